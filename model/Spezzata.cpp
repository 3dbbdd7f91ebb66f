// The open polyline element.
#include "model/Spezzata.h"

#include <sstream>

#include "geometry/Numeri.h"
#include "model/Linea.h"

// Keeps an open polyline as its ordered vertices and works out drawing, text and sides from them
// on each call, so Trasla only has to rewrite the points.
Spezzata::Spezzata(std::vector<Coord> p, const Penna& pen) : Elemento(pen), punti(std::move(p)) {}

void Spezzata::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  for (std::size_t i = 0; i < punti.size(); ++i) {
    if (i == 0)
      canvas.MuoviA(punti[i].x, punti[i].y);
    else
      canvas.LineaA(punti[i].x, punti[i].y);
  }
}

std::string Spezzata::Scrivi() const {
  std::ostringstream s;
  s << "Spezzata ";
  for (std::size_t i = 0; i < punti.size(); ++i) s << (i > 0 ? " - " : "") << punti[i];
  s << ";";
  return s.str();
}

std::optional<std::vector<std::string>> Spezzata::ScriviSegmenti() const {
  std::vector<std::string> testi;
  const std::optional<std::vector<Retta>> segmenti = Segmenti();
  // Segmenti of this class gives a list even with fewer than two points, an empty one, so the
  // dereference needs no test.
  for (const Retta& r : *segmenti)
    testi.push_back(Linea(r.Inizio.x, r.Inizio.y, r.Fine.x, r.Fine.y, PennaPropria()).Scrivi());
  return testi;
}

int Spezzata::Tipo() const { return tipo::Aperto; }

std::optional<std::vector<Retta>> Spezzata::Segmenti() const {
  std::vector<Retta> lati;
  // Starting at 1 pairs each point with the one before it: A, B, C give AB and BC, with no side
  // back to A.
  for (std::size_t i = 1; i < punti.size(); ++i) lati.emplace_back(punti[i - 1], punti[i]);
  return lati;
}

int Spezzata::NumeroSegmenti() const {
  // Without the empty case, no points would count as -1 sides; a single point gives 0, as in
  // Segmenti.
  return punti.empty() ? 0 : static_cast<int>(punti.size()) - 1;
}

void Spezzata::Trasla(int dx, int dy) {
  for (Coord& p : punti) p = {numeri::Somma(p.x, dx), numeri::Somma(p.y, dy)};
}

ElementoPtr Spezzata::Clona() const { return std::make_unique<Spezzata>(*this); }
