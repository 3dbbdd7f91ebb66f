// The ellipse element.
#include "model/Ellisse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "geometry/Numeri.h"

// Holds an ellipse as centre, semi-axes and direction, and derives its outline from them on
// demand. Contorno builds a closed chain of chords that serves the box, the hit test and the
// drawing of turned ellipses, so moving the centre leaves nothing to refresh. Semi-axes keep their
// sign as given: the geometry uses absolute values, while Scrivi writes them as stored.
Ellisse::Ellisse(Coord c, int a, int b, Angolo direzione, const Penna& pen)
    : Elemento(pen), centro(c), semiasseA(a), semiasseB(b), angolo(direzione) {}

std::vector<Coord> Ellisse::Contorno() const {
  const long double a = std::abs(static_cast<long double>(semiasseA));
  const long double b = std::abs(static_cast<long double>(semiasseB));
  // Ramanujan's approximation of the perimeter; a chord every three pixels or so.
  const long double h = (a - b) * (a - b) / std::max((a + b) * (a + b), 1.0L);
  const long double perimetro =
      3.14159265358979323846L * (a + b) * (1.0L + 3.0L * h / (10.0L + std::sqrt(4.0L - 3.0L * h)));
  // Clamped before the cast, so a huge perimeter cannot overflow int. A circle of radius 30 has a
  // perimeter of about 188.5 and gets 62 chords.
  const int corde =
      static_cast<int>(std::clamp(perimetro / 3.0L, 16.0L, static_cast<long double>(MassimoCorde)));
  const long double t = static_cast<long double>(angolo.Radianti());
  const long double ct = std::cos(t);
  const long double st = std::sin(t);
  std::vector<Coord> punti;
  punti.reserve(static_cast<std::size_t>(corde) + 1);
  for (int i = 0; i <= corde; ++i) {
    // The modulo brings the last step back to u = 0, so the chain closes on exactly its first
    // point.
    const long double u = 2.0L * 3.14159265358979323846L * (i % corde) / corde;
    const long double ex = a * std::cos(u);
    const long double ey = b * std::sin(u);
    const Coord p{numeri::ArrotondaInt(centro.x + ex * ct - ey * st),
                  numeri::ArrotondaInt(centro.y + ex * st + ey * ct)};
    // Neighbours that round to the same pixel are merged, but the closing point is always added.
    // Even a zero-sized ellipse thus yields two points, which gives Colpito a segment to test.
    if (punti.empty() || !(punti.back() == p) || i == corde) punti.push_back(p);
  }
  return punti;
}

ElementoPtr Ellisse::Clona() const { return std::make_unique<Ellisse>(*this); }

Riquadro Ellisse::Ingombro() const { return RiquadroDiPunti(Contorno()); }

bool Ellisse::Colpito(Coord p, double tolleranza) const {
  const std::vector<Coord> punti = Contorno();
  for (std::size_t i = 1; i < punti.size(); ++i) {
    if (DistanzaDaSegmento(p, Retta(punti[i - 1], punti[i])) <= tolleranza) return true;
  }
  return false;
}

void Ellisse::Disegna(Canvas& canvas, bool evidenzia) const {
  ScegliPenna(canvas, evidenzia);
  const double gradi = angolo.Gradi();
  if (gradi == 0.0 || gradi == 90.0) {
    // Along the axes the canvas draws the ellipse itself, in the box of its two semi-axes.
    const std::int64_t ra = std::abs(static_cast<std::int64_t>(semiasseA));
    const std::int64_t rb = std::abs(static_cast<std::int64_t>(semiasseB));
    // At 90 degrees the axes swap: semi-axes 30 and 10 give a box 10 either side of the centre and
    // 30 above and below.
    const std::int64_t rx = gradi == 0.0 ? ra : rb;
    const std::int64_t ry = gradi == 0.0 ? rb : ra;
    canvas.PennelloVuoto();
    canvas.Ellisse(numeri::Somma(centro.x, -rx), numeri::Somma(centro.y, -ry),
                   numeri::Somma(centro.x, rx), numeri::Somma(centro.y, ry));
    return;
  }
  const std::vector<Coord> punti = Contorno();
  canvas.MuoviA(punti.front().x, punti.front().y);
  for (std::size_t i = 1; i < punti.size(); ++i) canvas.LineaA(punti[i].x, punti[i].y);
}

std::string Ellisse::Scrivi() const {
  std::ostringstream s;
  // The direction is written in whole degrees, so any fraction is lost in the text.
  s << "Ellisse " << centro << " - " << semiasseA << " - " << semiasseB << " - "
    << numeri::ArrotondaInt(angolo.Gradi()) << " ;";
  return s.str();
}

std::optional<std::vector<std::string>> Ellisse::ScriviSegmenti() const { return std::nullopt; }

int Ellisse::Tipo() const { return tipo::NonRetto; }

std::optional<std::vector<Retta>> Ellisse::Segmenti() const { return std::nullopt; }

int Ellisse::NumeroSegmenti() const { return 0; }

void Ellisse::Trasla(int dx, int dy) {
  centro = {numeri::Somma(centro.x, dx), numeri::Somma(centro.y, dy)};
}
