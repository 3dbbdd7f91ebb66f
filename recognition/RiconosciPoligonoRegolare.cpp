// The regular polygon fit of a closed stroke: centre from the corners' mean, circumradius
// from the fan area, and the corner whose projection gives the outline nearest the stroke.
#include "recognition/RiconosciPoligonoRegolare.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "recognition/OrientaPoligoniRegolari.h"

using numeri::L;

namespace poligono_regolare {
namespace {

// Saturates instead of casting directly, because converting a NaN or an out-of-range value to an
// integer is undefined. The limits sit just inside the 64-bit range, so whatever passes them fits;
// the cast then drops any fraction.
long long ALongLong(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18L) return LLONG_MAX;
  if (v <= -9.2e18L) return LLONG_MIN;
  return static_cast<long long>(v);
}

// Heron's formula; a product made negative by rounding counts as no area.
long double AreaTriangolo(Coord p, Coord q, Coord r) {
  const double a = Distanza(p, q);
  const double b = Distanza(q, r);
  const double c = Distanza(r, p);
  const double s = static_cast<double>((L(a) + b + c) / L(2.0));
  const long double prodotto = L(s) * (s - L(a)) * (s - L(b)) * (s - L(c));
  return prodotto < 0 ? 0.0L : std::sqrt(prodotto);
}

}  // namespace

// The points must not be empty, since the sums are divided by their count;
// RiconosciPoligonoRegolare returns early to ensure this. Summing in floating point keeps large
// coordinates from overflowing an int.
Coord Baricentro(const std::vector<Coord>& punti) {
  long double sx = 0, sy = 0;
  for (const Coord& p : punti) {
    sx += p.x;
    sy += p.y;
  }
  const auto n = static_cast<long double>(punti.size());
  return {numeri::ArrotondaInt(static_cast<double>(sx / n)),
          numeri::ArrotondaInt(static_cast<double>(sy / n))};
}

// Each triangle's area counts as positive, whichever way the points turn around the centre, so the
// direction of the stroke does not matter.
long long AreaVentaglio(const std::vector<Coord>& punti, Coord centro) {
  const std::size_t n = punti.size();
  double somma = 0.0;
  for (std::size_t i = 0; i + 1 < n; ++i)
    somma = static_cast<double>(somma + AreaTriangolo(punti[i], punti[i + 1], centro));
  if (n > 0) somma = static_cast<double>(somma + AreaTriangolo(punti[0], punti[n - 1], centro));
  return ALongLong(numeri::Arrotonda(somma));
}

// Inverts area = lati / 2 · r² · sin(2π / lati). For lati = 4 and area 100 this is sqrt(200 / 4) =
// 7.07, so 7. It needs at least three sides, as the sine is practically zero at two.
int RaggioDaArea(long long area, int lati) {
  return numeri::ArrotondaInt(
      std::sqrt(L(2.0) * area / (lati * std::sin(L(numeri::DuePi) / lati))));
}

Coord ProiettaSuCerchio(Coord p, Coord centro, int raggio) {
  const long double dx = L(p.x) - centro.x;
  const long double dy = L(centro.y) - p.y;  // y taken upward
  if (dx == 0) {
    if (dy > 0) return {centro.x, numeri::Somma(centro.y, -static_cast<std::int64_t>(raggio))};
    if (dy < 0) return {centro.x, numeri::Somma(centro.y, raggio)};
    // p lies on the centre and gives no direction, so the leftmost point of the circle is taken.
    return {numeri::Somma(centro.x, -static_cast<std::int64_t>(raggio)), centro.y};
  }
  // The arctangent covers only the right half plane; for a p left of the centre both offsets
  // change sign below. With centre (5,5), raggio 7 and p (0,0), alfa is -45 degrees, cr is 5 and
  // sr is -5, giving (0,0).
  const double alfa = static_cast<double>(std::atan(dy / dx));
  const long double cr = numeri::Arrotonda(std::cos(L(alfa)) * raggio);
  const long double sr = numeri::Arrotonda(std::sin(L(alfa)) * raggio);
  if (dx > 0) return {numeri::AInt32(centro.x + cr), numeri::AInt32(centro.y - sr)};
  return {numeri::AInt32(centro.x - cr), numeri::AInt32(centro.y + sr)};
}

long long Scarto(const std::vector<Coord>& candidato, const std::vector<Coord>& punti, int inizio) {
  const int n = static_cast<int>(punti.size());
  long long somma = 0;
  int k = inizio;
  for (const Coord& c : candidato) {
    // Wraps from the first corner to the last: with four corners and inizio 1 the order is 1, 0,
    // 3, 2.
    if (k < 0) k = n - 1;
    const Coord& p = punti[static_cast<std::size_t>(k)];
    somma += std::llabs(static_cast<long long>(c.x) - p.x) +
             std::llabs(static_cast<long long>(c.y) - p.y);
    --k;
  }
  return somma;
}

}  // namespace poligono_regolare

std::unique_ptr<PoligonoRegolare> RiconosciPoligonoRegolare(const std::vector<Retta>& runs,
                                                            const Penna& pen) {
  using namespace poligono_regolare;
  if (runs.empty()) return nullptr;  // no corner to start from
  std::vector<Coord> angoli;
  angoli.reserve(runs.size());
  for (const Retta& r : runs) angoli.push_back(r.Inizio);
  const int n = static_cast<int>(angoli.size());

  const Coord centro = Baricentro(angoli);
  const int raggio = RaggioDaArea(AreaVentaglio(angoli, centro), n);

  Coord migliore{};
  long long scartoMinimo = 0;
  for (int i = 0; i < n; ++i) {
    const Coord v = ProiettaSuCerchio(angoli[static_cast<std::size_t>(i)], centro, raggio);
    // Passing i starts the comparison at the corner v was projected from.
    const long long s = Scarto(PoligonoRegolare::CalcolaVertici(centro, v, n), angoli, i);
    // The first pass must always be taken: scartoMinimo starts at 0, and no sum is below that.
    if (i == 0 || s < scartoMinimo) {  // on equal sums the earlier corner stays
      scartoMinimo = s;
      migliore = v;
    }
  }
  return PoligonoOrientato(centro.x, centro.y, migliore.x, migliore.y, n, pen);
}
