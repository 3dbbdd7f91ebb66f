// The closed irregular polygon element.
#include "model/PoligonoIrregolare.h"

#include <sstream>

#include "geometry/Numeri.h"
#include "model/Linea.h"

// Keeps the vertices in order and leaves the side from the last back to the first implied. Disegna
// and Segmenti each add that side themselves, and ScriviSegmenti words whatever Segmenti returns,
// so its texts follow the same order. With no vertices nothing is drawn and the side list is
// empty.
PoligonoIrregolare::PoligonoIrregolare(std::vector<Coord> p, const Penna& pen)
    : Elemento(pen), punti(std::move(p)) {}

void PoligonoIrregolare::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  if (punti.empty()) return;  // no vertex, no closing side either
  canvas.MuoviA(punti[0].x, punti[0].y);
  for (std::size_t i = 1; i < punti.size(); ++i) canvas.LineaA(punti[i].x, punti[i].y);
  canvas.LineaA(punti[0].x, punti[0].y);
}

std::string PoligonoIrregolare::Scrivi() const {
  std::ostringstream s;
  s << "Poligono ";
  for (std::size_t i = 0; i < punti.size(); ++i) s << (i > 0 ? " - " : "") << punti[i];
  s << ";";
  return s.str();
}

std::optional<std::vector<std::string>> PoligonoIrregolare::ScriviSegmenti() const {
  std::vector<std::string> testi;
  const std::optional<std::vector<Retta>> segmenti = Segmenti();
  // Reading the optional untested is valid because Segmenti returns a list on both of its paths,
  // an empty one when there are no vertices.
  for (const Retta& r : *segmenti)
    testi.push_back(Linea(r.Inizio.x, r.Inizio.y, r.Fine.x, r.Fine.y, PennaPropria()).Scrivi());
  return testi;
}

int PoligonoIrregolare::Tipo() const { return tipo::Chiuso; }

// The closing side (last vertex to first) comes first, then the sides in vertex order.
std::optional<std::vector<Retta>> PoligonoIrregolare::Segmenti() const {
  std::vector<Retta> lati;
  if (punti.empty()) return lati;
  // One vertex gives one side of zero length, so the list has as many sides as NumeroSegmenti
  // reports. Three vertices give 3-1, 1-2 and 2-3.
  lati.emplace_back(punti.back(), punti.front());
  for (std::size_t i = 1; i < punti.size(); ++i) lati.emplace_back(punti[i - 1], punti[i]);
  return lati;
}

int PoligonoIrregolare::NumeroSegmenti() const { return static_cast<int>(punti.size()); }

void PoligonoIrregolare::Trasla(int dx, int dy) {
  for (Coord& p : punti) p = {numeri::Somma(p.x, dx), numeri::Somma(p.y, dy)};
}

ElementoPtr PoligonoIrregolare::Clona() const {
  return std::make_unique<PoligonoIrregolare>(*this);
}
