// The regular polygon element: its outline is computed from the centre, the first vertex
// and the number of sides whenever it is needed.
#include "model/PoligonoRegolare.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "model/Linea.h"
#include "model/Numeri.h"
#include "recognition/Geometria.h"
#include "recognition/Impostazioni.h"

using numeri::L;

PoligonoRegolare::PoligonoRegolare(int cx, int cy, int vx, int vy, int lati_, const Penna& pen)
    : Elemento(pen), vertice{vx, vy}, centro{cx, cy}, lati(lati_) {
  if (lati > 2 && ImpostazioniCorrenti().AssestamentoPoligoni) Orienta(*this);
}

std::vector<Coord> PoligonoRegolare::CalcolaVertici(Coord c, Coord v, int n) {
  const double raggio = Distanza(c, v);
  // The direction from the centre to the vertex on the screen.
  double phi;
  if (v.x == c.x) {
    phi = v.y < c.y ? numeri::TreMezziPi : numeri::MezzoPi;
  } else {
    long double a = std::atan((L(c.y) - v.y) / (L(c.x) - v.x));
    if (v.x < c.x) a += L(numeri::Pi);
    phi = static_cast<double>(a);
  }

  const int tracciati = std::min(n, MassimoLatiTracciati);
  std::vector<Coord> punti;
  punti.reserve(tracciati > 1 ? static_cast<std::size_t>(tracciati) + 1 : 2);
  punti.push_back(v);
  for (int i = 1; i < tracciati; ++i) {
    phi = static_cast<double>(phi + L(numeri::DuePi) / tracciati);
    punti.push_back({numeri::ArrotondaInt(c.x + L(raggio) * std::cos(L(phi))),
                     numeri::ArrotondaInt(c.y + L(raggio) * std::sin(L(phi)))});
  }
  punti.push_back(v);
  // Of a run of equal points only the last stays.
  punti.erase(std::unique(punti.begin(), punti.end()), punti.end());
  return punti;
}

std::vector<Coord> PoligonoRegolare::Vertici() const {
  return CalcolaVertici(centro, vertice, lati);
}

void PoligonoRegolare::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  const std::vector<Coord> v = Vertici();
  canvas.MuoviA(v[0].x, v[0].y);
  for (std::size_t i = 1; i < v.size(); ++i) canvas.LineaA(v[i].x, v[i].y);
}

std::string PoligonoRegolare::Scrivi() const {
  // A polygon of one side is written, and read back, as the line from centre to vertex.
  if (lati == 1) return Linea(centro.x, centro.y, vertice.x, vertice.y, PennaPropria()).Scrivi();
  std::ostringstream s;
  s << "Poligono Regolare " << centro << " - " << vertice << " , " << lati << ";";
  return s.str();
}

std::optional<std::vector<std::string>> PoligonoRegolare::ScriviSegmenti() const {
  std::vector<std::string> testi;
  const std::optional<std::vector<Retta>> segmenti = Segmenti();
  for (const Retta& r : *segmenti)
    testi.push_back(Linea(r.Inizio.x, r.Inizio.y, r.Fine.x, r.Fine.y, PennaPropria()).Scrivi());
  return testi;
}

int PoligonoRegolare::Tipo() const { return tipo::Chiuso; }

std::optional<std::vector<Retta>> PoligonoRegolare::Segmenti() const {
  const std::vector<Coord> v = Vertici();
  std::vector<Retta> lato;
  for (std::size_t i = 1; i < v.size(); ++i) lato.emplace_back(v[i - 1], v[i]);
  return lato;
}

int PoligonoRegolare::NumeroSegmenti() const { return lati < 1 ? 0 : lati; }

void PoligonoRegolare::Trasla(int dx, int dy) {
  centro = {numeri::Somma(centro.x, dx), numeri::Somma(centro.y, dy)};
  vertice = {numeri::Somma(vertice.x, dx), numeri::Somma(vertice.y, dy)};
}
