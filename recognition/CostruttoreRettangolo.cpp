// Squares four corners into a rectangle and derives its corner, sides and base direction.
#include "recognition/CostruttoreRettangolo.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Angolo.h"

using numeri::ArrotondaInt;
using numeri::L;

namespace {

// The crossing of two lines through 32-bit points is a ratio of whole numbers of up to 99
// bits.
__extension__ typedef __int128 Intero128;

// A line y = m·x + q, or x = costante for two points with equal x (no division by zero).
struct RettaDiagonale {
  bool verticale = false;
  double m = 0.0;
  double q = 0.0;
  double costante = 0.0;
};

RettaDiagonale Per(Coord a, Coord b) {
  RettaDiagonale r;
  if (a.x == b.x) {
    r.verticale = true;
    r.costante = a.x;
    return r;
  }
  // Differences of far-apart coordinates may exceed 32 bits.
  r.m = static_cast<double>((L(b.y) - a.y) / (L(b.x) - a.x));
  r.q = static_cast<double>(a.y - static_cast<long double>(a.x) * r.m);
  return r;
}

// The corner with the smallest y, the smaller x on equal y, the earlier index on a full tie.
int IndiceAngolo(const std::array<Coord, 4>& p) {
  int k = 0;
  for (int i = 1; i < 4; ++i) {
    if (p[i].y < p[k].y || (p[i].y == p[k].y && p[i].x < p[k].x)) k = i;
  }
  return k;
}

}  // namespace

std::optional<Coord> CentroDiagonali(Coord p0, Coord p1, Coord p2, Coord p3) {
  // A diagonal of two equal points has no line, hence no crossing.
  if (p0 == p2 || p1 == p3) return std::nullopt;
  const RettaDiagonale d1 = Per(p0, p2);
  const RettaDiagonale d2 = Per(p1, p3);
  // Two vertical lines, or two of exactly equal slopes, are parallel.
  if (d1.verticale && d2.verticale) return std::nullopt;
  if (!d1.verticale && !d2.verticale && d1.m == d2.m) return std::nullopt;
  // Otherwise the lines cross at p0 + s·(p2 − p0) with s = ((p1 − p0) × (p3 − p1)) /
  // ((p2 − p0) × (p3 − p1)): each coordinate is a ratio of whole numbers, taken exactly.
  // Differences fit in 33 bits and cross products in 66, so x0·den + num·(x2 − x0) stays
  // below 2^99.
  const Intero128 ux = Intero128{p2.x} - p0.x, uy = Intero128{p2.y} - p0.y;
  const Intero128 vx = Intero128{p3.x} - p1.x, vy = Intero128{p3.y} - p1.y;
  const Intero128 wx = Intero128{p1.x} - p0.x, wy = Intero128{p1.y} - p0.y;
  Intero128 den = ux * vy - uy * vx;
  Intero128 num = wx * vy - wy * vx;
  if (den == 0) return std::nullopt;  // exactly parallel lines have equal slopes: not reached
  if (den < 0) {
    den = -den;
    num = -num;
  }
  // The nearest integer of n / den, a half upward: ⌊(2·n + den) / (2·den)⌋, saturated to 32
  // bits as every coordinate is.
  const auto vicino = [den](Intero128 n) {
    const Intero128 a = 2 * n + den;
    const Intero128 b = 2 * den;
    Intero128 q = a / b;
    if (a % b != 0 && a < 0) --q;  // division truncates toward zero
    if (q > INT32_MAX) return INT32_MAX;
    if (q < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(q);
  };
  return Coord{vicino(Intero128{p0.x} * den + num * ux), vicino(Intero128{p0.y} * den + num * uy)};
}

void RaddrizzaDiagonale(Coord& primo, Coord& secondo, Coord centro, double lunghezza) {
  const std::int64_t dx = std::int64_t{secondo.x} - centro.x;
  const std::int64_t dy = std::int64_t{secondo.y} - centro.y;
  if (dx == 0) {
    // Vertical; also the degenerate end on the centre, which has no direction.
    primo = {centro.x, ArrotondaInt(static_cast<long double>(centro.y) - lunghezza)};
    secondo = {centro.x, ArrotondaInt(static_cast<long double>(centro.y) + lunghezza)};
    return;
  }
  const double modulo = Distanza(centro, secondo);
  // The unit vector is a stored pair of doubles.
  double ux = static_cast<double>(static_cast<long double>(dx) / modulo);
  double uy = static_cast<double>(static_cast<long double>(dy) / modulo);
  if (ux < 0.0) {
    ux = -ux;
    uy = -uy;
  }
  primo = {ArrotondaInt(centro.x - L(lunghezza) * ux), ArrotondaInt(centro.y - L(lunghezza) * uy)};
  secondo = {ArrotondaInt(centro.x + L(lunghezza) * ux),
             ArrotondaInt(centro.y + L(lunghezza) * uy)};
}

bool Squadrabile(Coord p0, Coord p1, Coord p2, Coord p3) {
  const std::optional<Coord> c = CentroDiagonali(p0, p1, p2, p3);
  return c && *c != p0 && *c != p1 && *c != p2 && *c != p3;
}

Rettangolo::Rettangolo(Coord p0, Coord p1, Coord p2, Coord p3, const Penna& pen) : Elemento(pen) {
  // Corners that cannot be squared (CostruisciRettangolo never passes them) still give a
  // finite rectangle: the centre falls back to the middle of the first diagonal.
  const Coord c = CentroDiagonali(p0, p1, p2, p3)
                      .value_or(Coord{ArrotondaInt((L(p0.x) + p2.x) * L(0.5)),
                                      ArrotondaInt((L(p0.y) + p2.y) * L(0.5))});
  const double lunghezza = static_cast<double>(
      (static_cast<long double>(Distanza(p0, p2)) + Distanza(p1, p3)) * L(0.5) * L(0.5));
  std::array<Coord, 4> p{p0, p1, p2, p3};
  RaddrizzaDiagonale(p[0], p[2], c, lunghezza);
  RaddrizzaDiagonale(p[1], p[3], c, lunghezza);

  const int k = IndiceAngolo(p);
  // The neighbours in the cyclic order P0, P1, P2, P3; on equal x the higher index is the base.
  const int vicinoBasso = (k + 3) % 4 < (k + 1) % 4 ? (k + 3) % 4 : (k + 1) % 4;
  const int vicinoAlto = (k + 3) % 4 < (k + 1) % 4 ? (k + 1) % 4 : (k + 3) % 4;
  const int n = p[vicinoBasso].x > p[vicinoAlto].x ? vicinoBasso : vicinoAlto;
  const int m = n == vicinoBasso ? vicinoAlto : vicinoBasso;
  const Coord angoloK = p[k];
  const Coord baseN = p[n];

  base = ArrotondaInt(Distanza(angoloK, baseN));
  altezza = ArrotondaInt(Distanza(angoloK, p[m]));
  long double direzione = 0.0L;
  if (angoloK.x == baseN.x) {
    direzione = angoloK.y < baseN.y ? L(numeri::MezzoPi) : -L(numeri::MezzoPi);
  } else {
    direzione = std::atan((L(baseN.y) - angoloK.y) / (L(baseN.x) - angoloK.x));
  }
  angolo = Angolo::DaRadianti(static_cast<double>(direzione));
  x = angoloK.x;
  y = angoloK.y;
}

std::unique_ptr<Rettangolo> CostruisciRettangolo(const std::vector<Retta>& runs, const Penna& pen) {
  if (runs.size() != 4) return nullptr;
  const Coord p0 = runs[0].Inizio, p1 = runs[1].Inizio, p2 = runs[2].Inizio, p3 = runs[3].Inizio;
  if (!Squadrabile(p0, p1, p2, p3)) return nullptr;
  return std::make_unique<Rettangolo>(p0, p1, p2, p3, pen);
}
