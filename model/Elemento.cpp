// The parts of the element interface shared by every element class.
#include "model/Elemento.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/Numeri.h"

// Supplies the default box and hit test for elements made of straight sides, and the segment and
// box helpers that Curva and Ellisse use in their overrides. Both defaults ask the virtual
// Segmenti for the sides on each call, so nothing is cached here. An element that returns no sides
// gets the empty box and is never hit unless it overrides them.
bool Retta::DentroRiquadro(int x, int y) const {
  return std::min(Inizio.x, Fine.x) < x && x < std::max(Inizio.x, Fine.x) &&
         std::min(Inizio.y, Fine.y) < y && y < std::max(Inizio.y, Fine.y);
}

std::ostream& operator<<(std::ostream& os, const Retta& r) {
  return os << r.Inizio << '-' << r.Fine;
}

void Elemento::ScegliPenna(Canvas& canvas, bool evidenzia) const {
  canvas.ImpostaPenna(evidenzia ? PennaEvidenza() : penna);
}

double DistanzaDaSegmento(Coord p, const Retta& r) {
  // Widened before subtracting, since the difference of two 32-bit coordinates can overflow int.
  const long double ax = r.Inizio.x, ay = r.Inizio.y;
  const long double dx = static_cast<long double>(r.Fine.x) - ax;
  const long double dy = static_cast<long double>(r.Fine.y) - ay;
  const long double px = static_cast<long double>(p.x) - ax;
  const long double py = static_cast<long double>(p.y) - ay;
  const long double lunghezza2 = dx * dx + dy * dy;
  // A segment of one point is that point.
  long double t = lunghezza2 > 0 ? (px * dx + py * dy) / lunghezza2 : 0;
  // Clamping keeps the nearest point on the segment: for (0,0)-(10,0) and p = (13,4), t = 1.3
  // becomes 1 and the distance is hypot(3,4) = 5.
  t = std::clamp<long double>(t, 0, 1);
  return static_cast<double>(std::hypot(px - t * dx, py - t * dy));
}

Riquadro RiquadroDiPunti(const std::vector<Coord>& punti) {
  if (punti.empty()) return {};
  Riquadro r{punti.front().x, punti.front().y, punti.front().x, punti.front().y};
  for (Coord p : punti) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  // Right and bottom lie one pixel beyond the last point.
  r.right = numeri::Somma(r.right, 1);
  r.bottom = numeri::Somma(r.bottom, 1);
  return r;
}

bool Sovrapposti(const Riquadro& a, const Riquadro& b) {
  // Strict, because right and bottom are exclusive: boxes spanning 0 to 10 and 10 to 20 touch but
  // share no pixel.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contenuto(const Riquadro& dentro, const Riquadro& fuori) {
  return fuori.left <= dentro.left && dentro.right <= fuori.right && fuori.top <= dentro.top &&
         dentro.bottom <= fuori.bottom;
}

Riquadro Elemento::Ingombro() const {
  std::vector<Coord> punti;
  if (const std::optional<std::vector<Retta>> lati = Segmenti()) {
    for (const Retta& r : *lati) {
      punti.push_back(r.Inizio);
      punti.push_back(r.Fine);
    }
  }
  return RiquadroDiPunti(punti);
}

bool Elemento::Colpito(Coord p, double tolleranza) const {
  const std::optional<std::vector<Retta>> lati = Segmenti();
  if (!lati) return false;
  return std::any_of(lati->begin(), lati->end(),
                     [&](const Retta& r) { return DistanzaDaSegmento(p, r) <= tolleranza; });
}
