// The rectangle element: corners from the corner point, the two sides and the base angle.
// (The rectangle made from four drawn corners is built with the rectangle construction.)
#include "model/Rettangolo.h"

#include <cmath>
#include <sstream>

#include "geometry/Numeri.h"
#include "model/Linea.h"

using numeri::L;

// Stores a rectangle as a corner, two lengths and an angle, and computes the four corners in
// Vertici each time drawing or the side list needs them. Scrivi writes the stored values instead
// of the corners, with the angle rounded to whole degrees. Trasla moves only the stored corner,
// and the other three follow from it.
Rettangolo::Rettangolo(int x_, int y_, int base_, int altezza_, Angolo angolo_, const Penna& pen)
    : Elemento(pen), x(x_), y(y_), altezza(altezza_), base(base_), angolo(angolo_) {}

// Each corner is truncated toward zero; C is taken from the already truncated D.
std::array<Coord, 4> Rettangolo::Vertici() const {
  const double theta = angolo.Radianti();
  const Coord a{x, y};
  const Coord b{numeri::TroncaInt(std::cos(L(theta)) * base + a.x),
                numeri::TroncaInt(std::sin(L(theta)) * base + a.y)};
  // The cosine of the complement is the sine of theta and its sine is the cosine, so D lies at A
  // plus altezza times (-sin, cos), at a right angle to the base.
  const long double complemento = L(numeri::MezzoPi) - theta;
  const Coord d{numeri::TroncaInt(a.x - std::cos(complemento) * altezza),
                numeri::TroncaInt(std::sin(complemento) * altezza + a.y)};
  // While the sums are positive, truncation drops the same fraction from B and C, so side DC
  // repeats AB exactly: an offset of 70.7 becomes 70 from both A and D.
  const Coord c{numeri::TroncaInt(std::cos(L(theta)) * base + d.x),
                numeri::TroncaInt(std::sin(L(theta)) * base + d.y)};
  return {a, b, c, d};
}

void Rettangolo::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  const std::array<Coord, 4> v = Vertici();
  canvas.MuoviA(v[0].x, v[0].y);
  // The remainder turns step 4 into corner 0, which closes the outline.
  for (int i = 1; i <= 4; ++i) canvas.LineaA(v[i % 4].x, v[i % 4].y);
}

std::string Rettangolo::Scrivi() const {
  std::ostringstream s;
  s << "Rettangolo da " << Coord{x, y} << " - " << base << " - " << altezza << " - "
    << numeri::ArrotondaInt(angolo.Gradi()) << " ;";
  return s.str();
}

std::optional<std::vector<std::string>> Rettangolo::ScriviSegmenti() const {
  std::vector<std::string> testi;
  const std::optional<std::vector<Retta>> segmenti = Segmenti();
  for (const Retta& r : *segmenti)
    testi.push_back(Linea(r.Inizio.x, r.Inizio.y, r.Fine.x, r.Fine.y, PennaPropria()).Scrivi());
  return testi;
}

int Rettangolo::Tipo() const { return tipo::Chiuso; }

std::optional<std::vector<Retta>> Rettangolo::Segmenti() const {
  const std::array<Coord, 4> v = Vertici();
  return std::vector<Retta>{Retta(v[0], v[1]), Retta(v[1], v[2]), Retta(v[2], v[3]),
                            Retta(v[3], v[0])};
}

int Rettangolo::NumeroSegmenti() const { return 4; }

void Rettangolo::Trasla(int dx, int dy) {
  x = numeri::Somma(x, dx);
  y = numeri::Somma(y, dy);
}

ElementoPtr Rettangolo::Clona() const { return std::make_unique<Rettangolo>(*this); }
