// Plane geometry on the pixel grid: distances, the polar angle, the line equation with its
// crossings and projections, the circle through three points and the 3x3 solver.
//
// Differences of coordinates are taken in long double, so that no pair of 32-bit values can
// overflow; every conversion back to an integer saturates.
#include "geometry/Geometria.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "geometry/Numeri.h"

using numeri::L;

namespace {

long double Diff(int a, int b) { return static_cast<long double>(a) - static_cast<long double>(b); }

}  // namespace

double Distanza(int x1, int y1, int x2, int y2) {
  const long double dx = Diff(x1, x2);
  const long double dy = Diff(y1, y2);
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

int DistanzaMax(int x1, int y1, int x2, int y2) {
  const long double dx = std::fabs(Diff(x1, x2));
  const long double dy = std::fabs(Diff(y1, y2));
  return numeri::AInt32(dx > dy ? dx : dy);
}

double AngoloPolare(int x1, int y1, int x2, int y2) {
  const long double dx = Diff(x1, x2);
  const long double dy = Diff(y1, y2);
  // A vertical vector (or none at all) has no slope; its angle is fixed.
  if (dx == 0) {
    if (dy > 0) return 90.0;
    if (dy < 0) return 270.0;
    return 180.0;
  }
  // The radians are a stored value: the arc tangent is kept as a double, and so is the
  // angle once the half or whole turn is added.
  double a = static_cast<double>(std::atan(dy / dx));
  if (dx < 0)
    a = static_cast<double>(a + L(numeri::Pi));
  else if (dy < 0)
    a = static_cast<double>(a + L(numeri::DuePi));
  return static_cast<double>(a * L(180.0) * L(numeri::InversoPi));
}

EquazioneRetta::EquazioneRetta(int x1, int y1, int x2, int y2) {
  const long double a = Diff(y2, y1);
  const long double b = Diff(x1, x2);
  A = static_cast<double>(a);
  B = static_cast<double>(b);
  C = static_cast<double>(-L(B) * y1 - x1 * L(A));
}

int EquazioneRetta::XPerY(int y) const {
  if (A == 0) return numeri::ValoreAssente;  // a horizontal line meets no single x
  return numeri::AInt32(-numeri::Pavimento((L(B) * y + L(C)) / L(A)));
}

int EquazioneRetta::YPerX(int x) const {
  if (B == 0) return numeri::ValoreAssente;  // a vertical line meets no single y
  return numeri::AInt32(-numeri::Pavimento((L(A) * x + L(C)) / L(B)));
}

double EquazioneRetta::Pendenza() const {
  if (B == 0) return static_cast<double>(numeri::ValoreAssente);
  return static_cast<double>(-L(A) / L(B));
}

void EquazioneRetta::Perpendicolare(int x, int y) {
  if (A == 0) {
    A = 1.0;
    B = 0.0;
    C = static_cast<double>(-L(x));
    return;
  }
  const double m = Pendenza();
  A = static_cast<double>(-L(1.0) / L(m));
  B = -1.0;
  C = static_cast<double>(y + x / L(m));
}

std::ostream& operator<<(std::ostream& os, const EquazioneRetta& r) {
  return os << r.A << "x + " << r.B << "y + " << r.C;
}

bool Parallele(const EquazioneRetta& l1, const EquazioneRetta& l2) {
  return l1.Pendenza() == l2.Pendenza();  // exact: only equal slopes are parallel
}

Coord Intersezione(const EquazioneRetta& l1, const EquazioneRetta& l2) {
  if (Parallele(l1, l2)) return {-1, -1};
  const double t =
      static_cast<double>((L(l1.A) * l2.C - L(l2.A) * l1.C) / (L(l1.A) * l2.B - L(l2.A) * l1.B));
  const double s = l2.A != 0 ? static_cast<double>((l2.C - L(l2.B) * t) / l2.A)
                             : static_cast<double>((l1.C - L(l1.B) * t) / l1.A);
  return {numeri::TroncaInt(-L(s)), numeri::TroncaInt(-L(t))};
}

Coord Proiezione(const EquazioneRetta& l, int x, int y) {
  EquazioneRetta perpendicolare = l;
  perpendicolare.Perpendicolare(x, y);
  return Intersezione(l, perpendicolare);
}

namespace {

// Both coordinates below 2^20 in size.
bool Piccolo(Coord p) {
  constexpr int limite = 1 << 20;
  return -limite < p.x && p.x < limite && -limite < p.y && p.y < limite;
}

}  // namespace

RigaCerchio::RigaCerchio(Coord p) : punto(p), piccolo(Piccolo(p)) {
  if (p.x == 0) return;
  utile = true;
  y = static_cast<double>(L(static_cast<double>(p.y)) / p.x);
  uno = static_cast<double>(L(1.0) / p.x);
  noto = static_cast<double>(L(static_cast<double>(-(L(p.x) * p.x + L(p.y) * p.y))) / p.x);
}

namespace {

// The largest magnitude of a row's three left-hand coefficients.
long double Grandezza(const std::array<double, 3>& riga) {
  return std::max({std::fabs(L(riga[0])), std::fabs(L(riga[1])), std::fabs(L(riga[2]))});
}

// A pivot counts as zero when it is at most 2^-40 of the largest coefficient its row had
// before the elimination began: what is left of an exact zero after rounding lies far
// below that, and no pivot of a solvable system of whole coordinates comes near it.
bool PivotNullo(double pivot, long double grandezzaRiga) {
  return std::fabs(L(pivot)) <= grandezzaRiga * 0x1p-40L;
}

// The elimination after the first row has been divided by its pivot: the solver's remaining
// steps, shared by the general solver and the circle through a prepared first row. g1 is
// the size (Grandezza) that row 1 had before the elimination.
[[gnu::always_inline]] inline bool CompletaSistema3(std::array<std::array<double, 3>, 3>& a,
                                                    std::array<double, 3>& b, long double g1,
                                                    double& x0, double& x1, double& x2) {
  for (int r = 1; r <= 2; ++r) {
    if (a[r][0] != 0) {
      a[r][1] = static_cast<double>(a[r][1] - L(a[r][0]) * a[0][1]);
      a[r][2] = static_cast<double>(a[r][2] - L(a[r][0]) * a[0][2]);
      b[r] = static_cast<double>(b[r] - L(a[r][0]) * b[0]);
    }
  }

  // A row whose entry is exactly 0 is not exchanged in for a pivot that only counts as zero.
  if (PivotNullo(a[1][1], g1) && (a[1][1] == 0 || a[2][1] != 0)) {
    std::swap(a[1][1], a[2][1]);
    std::swap(a[1][2], a[2][2]);
    std::swap(b[1], b[2]);
  }
  a[1][2] = static_cast<double>(L(a[1][2]) / a[1][1]);
  b[1] = static_cast<double>(L(b[1]) / a[1][1]);
  if (a[2][1] != 0) {
    a[2][2] = static_cast<double>(a[2][2] - L(a[2][1]) * a[1][2]);
    b[2] = static_cast<double>(b[2] - L(a[2][1]) * b[1]);
  }

  const double r2 = static_cast<double>(L(b[2]) / a[2][2]);
  const double r1 = a[1][2] != 0 ? static_cast<double>(b[1] - L(a[1][2]) * r2) : b[1];
  long double r0 = b[0];
  if (a[0][2] != 0) r0 -= L(a[0][2]) * r2;
  if (a[0][1] != 0) r0 -= L(a[0][1]) * r1;
  x0 = static_cast<double>(r0);
  x1 = r1;
  x2 = r2;
  return true;
}

// Sarrus, as the solver takes it.
double Determinante3(const std::array<std::array<double, 3>, 3>& a) {
  return static_cast<double>(L(a[0][0]) * a[1][1] * a[2][2] + L(a[0][1]) * a[1][2] * a[2][0] +
                             L(a[0][2]) * a[1][0] * a[2][1] - L(a[2][0]) * a[1][1] * a[0][2] -
                             L(a[1][0]) * a[0][1] * a[2][2] - L(a[0][0]) * a[2][1] * a[1][2]);
}

}  // namespace

bool CerchioPerTrePunti(const RigaCerchio& prima, Coord p2, Coord p3, double& D, double& E,
                        double& F) {
  if (!prima.utile) return CerchioPerTrePunti(prima.punto, p2, p3, D, E, F);
  std::array<std::array<double, 3>, 3> a{};
  std::array<double, 3> b{};
  const Coord p[3] = {prima.punto, p2, p3};
  if (prima.piccolo && Piccolo(p2) && Piccolo(p3)) {
    // Below 2^20 every product of Sarrus stays below 2^40 and every partial sum below 2^43:
    // the determinant is the exact integer one, and it is at least 1 in size unless it is 0.
    // The squares are exact too.
    const std::int64_t x0 = prima.punto.x, y0 = prima.punto.y;
    const std::int64_t x1 = p2.x, y1 = p2.y, x2 = p3.x, y2 = p3.y;
    if (x0 * y1 + y0 * x2 + x1 * y2 - x2 * y1 - x1 * y0 - x0 * y2 == 0) return false;
    // The first row's own terms are replaced by the prepared ones below.
    a[0][0] = static_cast<double>(prima.punto.x);
    for (int k = 1; k < 3; ++k) {
      const std::int64_t x = p[k].x, y = p[k].y;
      a[k] = {static_cast<double>(p[k].x), static_cast<double>(p[k].y), 1.0};
      b[k] = static_cast<double>(-(x * x + y * y));
    }
  } else {
    for (int k = 0; k < 3; ++k) {
      a[k] = {static_cast<double>(p[k].x), static_cast<double>(p[k].y), 1.0};
      b[k] = static_cast<double>(-(L(p[k].x) * p[k].x + L(p[k].y) * p[k].y));
    }
    if (!(std::fabs(Determinante3(a)) >= 1.0)) return false;
  }
  // The first pivot is a whole number other than 0 and the row's other coefficients are
  // below 2^31 in size: it does not count as zero, and no rows are exchanged before its row
  // is divided by it.
  a[0][1] = prima.y;
  a[0][2] = prima.uno;
  b[0] = prima.noto;
  return CompletaSistema3(
      a, b, Grandezza({static_cast<double>(p2.x), static_cast<double>(p2.y), 1.0}), D, E, F);
}

namespace {

// The enclosure follows the solver's steps in double midpoint-radius arithmetic. Each step of
// the solver rounds a long double to a double, and the midpoints are rounded doubles as well:
// both stay within a few 2^-53 of the operands' sizes, well inside the margin of 2^-46 that
// each step adds for them. The radii themselves are computed to the nearest as well, so each
// is widened by 2^-40 of its own size. Every value here is 0 or above 2^-200 in size, so
// nothing underflows; a tiny absolute margin is added anyway.
constexpr double margine = 0x1p-46;
constexpr double allarga = 1.0 + 0x1p-40;
constexpr double minimo = 0x1p-900;

// Enclosures of the same value in a batch of circles, one per circle, step by step side by
// side, so that the processor overlaps them.
struct Intorni {
  double centro[cerchiInsieme];
  double raggio[cerchiInsieme];
};

// The same exact value in every circle.
Intorni Esatto(double v) {
  Intorni r;
  for (int k = 0; k < cerchiInsieme; ++k) {
    r.centro[k] = v;
    r.raggio[k] = 0.0;
  }
  return r;
}

// a − x·y, the solver's step of elimination.
[[gnu::always_inline]] inline Intorni MenoProdotto(const Intorni& a, const Intorni& x,
                                                   const Intorni& y) {
  Intorni r;
  for (int k = 0; k < cerchiInsieme; ++k) {
    const double p = x.centro[k] * y.centro[k];
    const double rp = std::fabs(x.centro[k]) * y.raggio[k] + x.raggio[k] * std::fabs(y.centro[k]) +
                      x.raggio[k] * y.raggio[k];
    r.centro[k] = a.centro[k] - p;
    r.raggio[k] = (a.raggio[k] + rp) * allarga + (std::fabs(a.centro[k]) + std::fabs(p)) * margine;
  }
  return r;
}

// The reciprocals of b's midpoints, each with whether b's enclosure certainly leaves out 0 by
// more than its radius (else esito becomes false).
[[gnu::always_inline]] inline void Reciproco(const Intorni& b, double (&inverso)[cerchiInsieme],
                                             bool (&esito)[cerchiInsieme]) {
  for (int k = 0; k < cerchiInsieme; ++k) {
    inverso[k] = 1.0 / b.centro[k];
    esito[k] &= std::fabs(b.centro[k]) > b.raggio[k] * allarga * 2.0;
  }
}

// a / b through the reciprocal of b's midpoint, for a b that leaves out 0 by more than its
// radius: |b| ≥ |b's midpoint| / 2 then bounds the error of the operands by 2·|inverso|·
// (a's radius + |quotient|·b's radius). The midpoint's two roundings are within the margin.
[[gnu::always_inline]] inline Intorni Quoziente(const Intorni& a, const Intorni& b,
                                                const double (&inverso)[cerchiInsieme]) {
  Intorni r;
  for (int k = 0; k < cerchiInsieme; ++k) {
    const double q = a.centro[k] * inverso[k];
    const double mq = std::fabs(q);
    r.centro[k] = q;
    r.raggio[k] = (a.raggio[k] + mq * b.raggio[k]) * std::fabs(inverso[k]) * (2.0 * allarga) +
                  mq * margine + minimo;
  }
  return r;
}

}  // namespace

void RacchiudiCerchi(const RigaCerchio& prima, const Coord (&p2)[cerchiInsieme],
                     const Coord (&p3)[cerchiInsieme], bool (&esito)[cerchiInsieme],
                     Intorno (&D)[cerchiInsieme], Intorno (&E)[cerchiInsieme]) {
  const Intorni Y = Esatto(prima.y), U = Esatto(prima.uno), N = Esatto(prima.noto);
  const Intorni uno = Esatto(1.0);
  for (int k = 0; k < cerchiInsieme; ++k) {
    esito[k] = prima.utile && prima.piccolo && Piccolo(p2[k]) && Piccolo(p3[k]);
  }
  // The rows of the second and third point after the first column is cleared. A point on
  // the y axis keeps its row in the solver; clearing it by 0 changes nothing but the margin.
  // The squares are exact below 2^20 (others give no enclosure).
  Intorni x[2], y[2], s[2];
  for (int k = 0; k < cerchiInsieme; ++k) {
    const Coord p[2] = {p2[k], p3[k]};
    for (int r = 0; r < 2; ++r) {
      const double px = p[r].x, py = p[r].y;
      x[r].centro[k] = px;
      y[r].centro[k] = py;
      s[r].centro[k] = -(px * px + py * py);
      x[r].raggio[k] = y[r].raggio[k] = s[r].raggio[k] = 0.0;
    }
  }
  const Intorni a11 = MenoProdotto(y[0], x[0], Y), a12 = MenoProdotto(uno, x[0], U);
  const Intorni b1 = MenoProdotto(s[0], x[0], N);
  const Intorni a21 = MenoProdotto(y[1], x[1], Y), a22 = MenoProdotto(uno, x[1], U);
  const Intorni b2 = MenoProdotto(s[1], x[1], N);
  // The second pivot must certainly not count as zero, that is lie beyond 2^-40 of its row's
  // largest coefficient max(|x|, |y|, 1): then the solver exchanges no rows.
  double inverso[cerchiInsieme];
  Reciproco(a11, inverso, esito);
  for (int k = 0; k < cerchiInsieme; ++k) {
    const double grandezza = std::max({std::fabs(x[0].centro[k]), std::fabs(y[0].centro[k]), 1.0});
    esito[k] &= std::fabs(a11.centro[k]) - a11.raggio[k] * allarga > grandezza * 0x1p-40 * allarga;
  }
  const Intorni q12 = Quoziente(a12, a11, inverso), c1 = Quoziente(b1, a11, inverso);
  // A third row whose second entry is 0 is left alone by the solver; subtracting 0 times the
  // second row gives the same, and so for the other products of 0 that the solver skips.
  const Intorni p22 = MenoProdotto(a22, a21, q12), c2 = MenoProdotto(b2, a21, c1);
  Reciproco(p22, inverso, esito);
  const Intorni F = Quoziente(c2, p22, inverso);
  const Intorni e = MenoProdotto(c1, q12, F);
  const Intorni d = MenoProdotto(MenoProdotto(N, U, F), Y, e);
  for (int k = 0; k < cerchiInsieme; ++k) {
    D[k] = {d.centro[k], d.raggio[k]};
    E[k] = {e.centro[k], e.raggio[k]};
    // Finite enclosures only; no number or no bound gives no enclosure.
    esito[k] &= d.raggio[k] <= 0x1p900 && e.raggio[k] <= 0x1p900;
  }
}

bool RacchiudiCerchio(const RigaCerchio& prima, Coord p2, Coord p3, Intorno& D, Intorno& E) {
  Coord secondi[cerchiInsieme], terzi[cerchiInsieme];
  for (int k = 0; k < cerchiInsieme; ++k) {
    secondi[k] = p2;
    terzi[k] = p3;
  }
  bool esito[cerchiInsieme];
  Intorno d[cerchiInsieme], e[cerchiInsieme];
  RacchiudiCerchi(prima, secondi, terzi, esito, d, e);
  D = d[0];
  E = e[0];
  return esito[0];
}

bool CerchioPerTrePunti(Coord p1, Coord p2, Coord p3, double& D, double& E, double& F) {
  std::array<std::array<double, 3>, 3> a{};
  std::array<double, 3> b{};
  const Coord p[3] = {p1, p2, p3};
  for (int k = 0; k < 3; ++k) {
    a[k] = {static_cast<double>(p[k].x), static_cast<double>(p[k].y), 1.0};
    b[k] = static_cast<double>(-(L(p[k].x) * p[k].x + L(p[k].y) * p[k].y));
  }
  return RisolviSistema3(a, b, D, E, F);
}

// Halving and quartering are exact in long double, so they are taken as products.
Coord CentroCerchio(double D, double E) {
  return {numeri::AInt32(numeri::Pavimento(L(0.5) - L(D) * L(0.5))),
          numeri::AInt32(numeri::Pavimento(L(0.5) - L(E) * L(0.5)))};
}

int RaggioCerchio(double D, double E, double F) {
  const long double r = std::sqrt(L(D) * D * L(0.25) + L(E) * E * L(0.25) - F);
  // A radius beyond single precision (or none) cannot be narrowed; it saturates instead.
  if (std::isnan(r) || r > FLT_MAX) return numeri::AInt32(r);
  const float singola = static_cast<float>(r);
  return numeri::AInt32(numeri::Pavimento(singola + L(0.5)));
}

bool RisolviSistema3(const std::array<std::array<double, 3>, 3>& ingresso,
                     const std::array<double, 3>& noti, double& x0, double& x1, double& x2) {
  std::array<std::array<double, 3>, 3> a = ingresso;
  std::array<double, 3> b = noti;

  // Sarrus.
  const double det = Determinante3(a);
  // Integer points give a whole determinant (twice the triangle's area): below 1 in size is
  // a degenerate triangle (its truncation is 0). A determinant that is no number at all is
  // singular too.
  if (!(std::fabs(det) >= 1.0)) return false;

  // Rows are exchanged only for a pivot that counts as zero; each row keeps the size it had.
  std::array<long double, 3> g = {Grandezza(a[0]), Grandezza(a[1]), Grandezza(a[2])};
  const int altra = a[1][0] != 0 ? 1 : 2;
  if (PivotNullo(a[0][0], g[0]) && (a[0][0] == 0 || a[altra][0] != 0)) {
    std::swap(a[0], a[altra]);
    std::swap(b[0], b[altra]);
    std::swap(g[0], g[altra]);
  }
  a[0][1] = static_cast<double>(L(a[0][1]) / a[0][0]);
  a[0][2] = static_cast<double>(L(a[0][2]) / a[0][0]);
  b[0] = static_cast<double>(L(b[0]) / a[0][0]);

  return CompletaSistema3(a, b, g[1], x0, x1, x2);
}
