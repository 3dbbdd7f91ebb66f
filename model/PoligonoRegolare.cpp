// The regular polygon element: its outline is computed from the centre, the first vertex
// and the number of sides whenever it is needed.
#include "model/PoligonoRegolare.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Linea.h"

using numeri::L;

PoligonoRegolare::PoligonoRegolare(int cx, int cy, int vx, int vy, int lati_, const Penna& pen)
    : Elemento(pen), vertice{vx, vy}, centro{cx, cy}, lati(lati_) {}

int PoligonoRegolare::LatiTracciati(double raggio, int lati) {
  // With m traced sides two consecutive points lie 2R sin(pi/m) < 2 pi R / m apart on the
  // circle. From m = 4 * ceil(2 pi R) on that is at most a quarter pixel, so consecutive
  // rounded points are equal or neighbouring pixels and the outline passes through every
  // pixel that the circle crosses along more than a quarter pixel of its arc: more sides
  // only add or drop pixels at the corners the circle barely clips, the same pixels of the
  // same circle. The 16 more keep the smallest circles, whose few pixels each span a wide
  // angle, traced with many sides. A polygon drawn by hand has far fewer sides than that,
  // each side being at least a few pixels long.
  const long double circonferenza = std::ceil(L(numeri::DuePi) * L(raggio));
  const long double limite = L(4.0) * circonferenza + L(16.0);
  const int massimo =
      limite < L(MassimoLatiTracciati) ? static_cast<int>(limite) : MassimoLatiTracciati;
  return std::min(lati, massimo);
}

void PoligonoRegolare::PercorriVertici(Coord c, Coord v, int n,
                                       const std::function<bool(Coord)>& visita) {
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

  // Of a run of equal points only one is handed on.
  if (!visita(v)) return;
  Coord ultimo = v;
  const int tracciati = LatiTracciati(raggio, n);
  for (int i = 1; i < tracciati; ++i) {
    phi = static_cast<double>(phi + L(numeri::DuePi) / tracciati);
    const Coord p{numeri::ArrotondaInt(c.x + L(raggio) * std::cos(L(phi))),
                  numeri::ArrotondaInt(c.y + L(raggio) * std::sin(L(phi)))};
    if (p == ultimo) continue;
    if (!visita(p)) return;
    ultimo = p;
  }
  if (v != ultimo) visita(v);
}

std::vector<Coord> PoligonoRegolare::CalcolaVertici(Coord c, Coord v, int n) {
  std::vector<Coord> punti;
  PercorriVertici(c, v, n, [&punti](Coord p) {
    punti.push_back(p);
    return true;
  });
  return punti;
}

std::vector<Coord> PoligonoRegolare::Vertici() const {
  return CalcolaVertici(centro, vertice, lati);
}

void PoligonoRegolare::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  bool primo = true;
  PercorriVertici(centro, vertice, lati, [&canvas, &primo](Coord p) {
    if (primo)
      canvas.MuoviA(p.x, p.y);
    else
      canvas.LineaA(p.x, p.y);
    primo = false;
    return true;
  });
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

ElementoPtr PoligonoRegolare::Clona() const { return std::make_unique<PoligonoRegolare>(*this); }
