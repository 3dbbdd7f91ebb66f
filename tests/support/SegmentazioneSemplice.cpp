// The plain searches of the segmentation: every deviation computed from the line equation or
// the circle, every floor the library's, every candidate scanned from its first point.
#include "support/SegmentazioneSemplice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"

using numeri::L;

namespace semplice {

// Shared mutable state, read by Risolvi and Archi on every call: a caller that changes a rule must
// put it back, or later recognitions follow the changed rule too.
Regole regole;

namespace {

long long Assoluto(long long v) { return v < 0 ? -v : v; }

// A pivot counts as zero when it is at most 2^-40 of the largest left-hand coefficient of its
// row before the elimination began.
bool Nullo(double pivot, const std::array<double, 3>& riga) {
  // For a row 100, 50, 1 the limit is 100 * 2^-40, about 9.1e-11. The scale comes from the row
  // itself, so large coordinates do not make rounding residue look like a usable pivot.
  const long double m =
      std::max({std::fabs(L(riga[0])), std::fabs(L(riga[1])), std::fabs(L(riga[2]))});
  return std::fabs(L(pivot)) <= m * std::ldexp(1.0L, -40);
}

// The elimination exactly as written out step by step, on copies.
bool Risolvi(std::array<std::array<double, 3>, 3> a, std::array<double, 3> b, double& x0,
             double& x1, double& x2) {
  // The starting coefficients are kept because the elimination overwrites the rows, while Nullo
  // needs their original size. They must be exchanged together with the rows.
  std::array<std::array<double, 3>, 3> originali = a;
  const double det =
      static_cast<double>(L(a[0][0]) * a[1][1] * a[2][2] + L(a[0][1]) * a[1][2] * a[2][0] +
                          L(a[0][2]) * a[1][0] * a[2][1] - L(a[2][0]) * a[1][1] * a[0][2] -
                          L(a[1][0]) * a[0][1] * a[2][2] - L(a[0][0]) * a[2][1] * a[1][2]);
  // Besides zero and NaN, any determinant of magnitude below 1 is refused, and the outputs stay
  // untouched. Collinear points end here: (0,0), (1,1), (2,2) give 2 - 2 = 0.
  if (det == 0 || std::trunc(L(det)) == 0 || std::isnan(det)) return false;
  const std::size_t altra = a[1][0] != 0 ? 1 : 2;
  // Under the relative rule a tiny but nonzero pivot is exchanged only if the other row offers a
  // nonzero one; an exactly zero pivot is exchanged regardless. The former rule looks at exact
  // zero alone.
  if (regole.pivotRelativo ? Nullo(a[0][0], originali[0]) && (a[0][0] == 0 || a[altra][0] != 0)
                           : a[0][0] == 0) {
    std::swap(a[0], a[altra]);
    std::swap(b[0], b[altra]);
    std::swap(originali[0], originali[altra]);
  }
  a[0][1] = static_cast<double>(L(a[0][1]) / a[0][0]);
  a[0][2] = static_cast<double>(L(a[0][2]) / a[0][0]);
  b[0] = static_cast<double>(L(b[0]) / a[0][0]);
  for (std::size_t r = 1; r <= 2; ++r) {
    // Row 0 is already divided by its pivot, so subtracting a[r][0] times it clears the first
    // column. That column is not written back as zero, because nothing reads it again.
    if (a[r][0] != 0) {
      a[r][1] = static_cast<double>(a[r][1] - L(a[r][0]) * a[0][1]);
      a[r][2] = static_cast<double>(a[r][2] - L(a[r][0]) * a[0][2]);
      b[r] = static_cast<double>(b[r] - L(a[r][0]) * b[0]);
    }
  }
  if (regole.pivotRelativo ? Nullo(a[1][1], originali[1]) && (a[1][1] == 0 || a[2][1] != 0)
                           : a[1][1] == 0) {
    // Only columns 1 and 2 and the right-hand side move, as column 0 is finished with by now.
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
  // Back-substitution runs from the last unknown to the first. Each intermediate is rounded to
  // double where written, except r0, which stays long double until the end; moving a cast can
  // change the last bits of the result.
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

}  // namespace

// Solves x² + y² + Dx + Ey + F = 0 for the three points, one row x, y, 1 with right-hand side -(x²
// + y²) for each. Points (0,0), (2,0), (0,2) give D = -2, E = -2, F = 0, hence centre (1,1) and
// radius 1 after rounding 1.41. On false, D, E and F keep their former values.
bool Cerchio(Coord p1, Coord p2, Coord p3, double& D, double& E, double& F) {
  std::array<std::array<double, 3>, 3> a{};
  std::array<double, 3> b{};
  const Coord p[3] = {p1, p2, p3};
  for (std::size_t k = 0; k < 3; ++k) {
    a[k] = {static_cast<double>(p[k].x), static_cast<double>(p[k].y), 1.0};
    b[k] = static_cast<double>(-(L(p[k].x) * p[k].x + L(p[k].y) * p[k].y));
  }
  return Risolvi(a, b, D, E, F);
}

// The centre is (-D/2, -E/2) with halves rounded up: D = -3 gives floor(2.0) = 2, and D = 3 gives
// floor(-1.0) = -1.
Coord Centro(double D, double E) {
  return {numeri::AInt32(std::floor(L(0.5) - L(D) / L(2.0))),
          numeri::AInt32(std::floor(L(0.5) - L(E) / L(2.0)))};
}

int Raggio(double D, double E, double F) {
  const long double r = std::sqrt(L(D) * D / L(4.0) + L(E) * E / L(4.0) - F);
  // A negative radicand gives NaN, and a root beyond the float range must not reach the narrowing
  // below, so both go straight to AInt32.
  if (std::isnan(r) || r > 3.4028234663852886e38L) return numeri::AInt32(r);
  const float singola = static_cast<float>(r);
  return numeri::AInt32(std::floor(singola + L(0.5)));
}

// Solves Ax + By + C = 0 for y. Negating the floor rounds the result up: an exact y of 2.3 is
// -floor(-2.3) = 3. A vertical line has no single y and yields ValoreAssente.
int YPerX(const EquazioneRetta& r, int x) {
  if (r.B == 0) return numeri::ValoreAssente;
  return numeri::AInt32(-std::floor((L(r.A) * x + L(r.C)) / L(r.B)));
}

int XPerY(const EquazioneRetta& r, int y) {
  if (r.A == 0) return numeri::ValoreAssente;
  return numeri::AInt32(-std::floor((L(r.B) * y + L(r.C)) / L(r.A)));
}

// Adds up the deviations of points i to j from the chord between them, measured along y for mostly
// horizontal chords and along x otherwise, ties included. The sum stops once it reaches the
// budget. The error is the share of budget used: 12 out of 30 fits with 0.4, while 30 out of 30
// does not fit.
Adattamento Retta(const Tratto& p, int i, int j, long long budget) {
  const Coord a = p[static_cast<std::size_t>(i)];
  const Coord b = p[static_cast<std::size_t>(j)];
  const EquazioneRetta retta(a, b);
  const long long dx = Assoluto(static_cast<long long>(a.x) - b.x);
  const long long dy = Assoluto(static_cast<long long>(a.y) - b.y);
  long long sum = 0;
  for (int k = i; k <= j && sum < budget; ++k) {
    const Coord c = p[static_cast<std::size_t>(k)];
    sum += dx > dy ? Assoluto(static_cast<long long>(YPerX(retta, c.x)) - c.y)
                   : Assoluto(static_cast<long long>(XPerY(retta, c.y)) - c.x);
  }
  if (budget <= 0) return {false, 0.0};
  return {sum < budget,
          static_cast<double>(static_cast<long double>(sum) / static_cast<long double>(budget))};
}

// Checks every third point strictly between first and last against the circle, by solving for y at
// the point's x. The error is the share of the budget spent, as in Retta.
Adattamento Arco(const Tratto& p, double D, double E, double F, int first, int last,
                 long long budget) {
  const long double e = L(E);
  long long sum = 0;
  long double prevY = p[static_cast<std::size_t>(first)].y;
  for (int k = first + 1; k < last && sum < budget; k += 3) {
    const Coord c = p[static_cast<std::size_t>(k)];
    const long double x = c.x;
    const double q = static_cast<double>(x * x + L(D) * x + L(F));
    const double disc = static_cast<double>(e * e - L(4) * L(q));
    // The column x misses the circle altogether: the highest penalty is charged and prevY keeps
    // the last root found.
    if (disc < 0.0) {
      sum += 30;
      continue;
    }
    const long double radice = std::sqrt(L(disc));
    const long double y1 = std::floor((radice - e) * L(0.5) + L(0.5));
    const long double y2 = std::floor((-e - radice) * L(0.5) + L(0.5));
    // Of the two roots the one nearer the previous y is taken, y2 on a tie, so the check follows
    // one half of the circle instead of jumping to whichever half suits the point.
    prevY = std::fabs(y1 - prevY) < std::fabs(y2 - prevY) ? y1 : y2;
    const long double dev = std::fabs(prevY - static_cast<long double>(c.y));
    // The roots are floored, so deviations are whole: 0 costs nothing, 1 costs 3, 2 costs 6, and 3
    // or more costs 30.
    sum += dev < 1.0L ? 0 : dev < 2.0L ? 3 : dev < 3.0L ? 6 : 30;
  }
  if (budget <= 0) return {false, 0.0};
  return {sum < budget,
          static_cast<double>(static_cast<long double>(sum) / static_cast<long double>(budget))};
}

// A third of the index span times u, rounded half up: a span of 60 with u = 2 allows 40. The
// limits come before the cast, since converting NaN or an out-of-range value to long long is
// undefined.
long long BudgetArco(int a, int b, double u) {
  const long double v = std::floor(static_cast<long double>(b - a) * L(u) / L(3) + L(0.5));
  if (v >= 9.0e18L) return 9000000000000000000LL;
  if (v <= 0.0L || std::isnan(v)) return 0;
  return static_cast<long long>(v);
}

std::vector<RettaStat> Rette(const Tratto& p) {
  std::vector<RettaStat> rette;
  const int n = static_cast<int>(p.size());
  // The step is 1 at speed 0 and 10 at speed 1, capped at a quarter of the points and never below
  // 1: 20 points at speed 1 step by 5.
  long double passoReale = std::floor(L(9) * L(ImpostazioniCorrenti().VelocitaLinee) + L(1.5));
  const long double quarto = static_cast<long double>(n) * L(0.25);
  if (passoReale > quarto) passoReale = std::trunc(quarto);
  const int passo = passoReale >= 1.0L ? static_cast<int>(passoReale) : 1;
  int i = 0;
  while (static_cast<long long>(i) < static_cast<long long>(n) - passo - 1) {
    int j = n - 1;
    Adattamento prova = Retta(p, i, j, 3LL * (j - i));
    bool trovata = prova.adatta;
    while (!trovata) {
      j -= passo;
      if (static_cast<long long>(i) + passo >= j) break;
      prova = Retta(p, i, j, 3LL * (j - i));
      trovata = prova.adatta;
    }
    if (!trovata) {
      // No end fitted, so the search resumes at the last j reached, and the points before it
      // belong to no run from this start.
      i = j == i ? i + 1 : j;
      continue;
    }
    int migliore = j;
    double erroreMigliore = prova.errore;
    int miglioramenti = 0;
    // Having found a fitting end, tries shorter ones point by point. Ends that do not fit are
    // skipped; the first fitting one that is no better, or the third improvement, stops the
    // search. The result is therefore a nearby minimum, not the best over the whole run.
    for (int c = j - 1; c > i + 1; --c) {
      const Adattamento r = Retta(p, i, c, 3LL * (c - i));
      if (!r.adatta) continue;
      if (!(r.errore < erroreMigliore)) break;
      migliore = c;
      erroreMigliore = r.errore;
      if (++miglioramenti == 3) break;
    }
    rette.emplace_back(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(migliore)],
                       erroreMigliore);
    // The next run starts on the point where this one ends, so neighbouring runs share it.
    i = migliore;
  }
  return rette;
}

// Measures the angles of a and m from b, wrapped into one turn. With a, m, b at 10, 50 and 90
// degrees the differences are 280 and 320, so the result is true; in the opposite order, 90, 50
// and 10, they are 80 and 40 and it is false.
bool Verso(Coord a, Coord m, Coord b, Coord centro) {
  const double a1 = AngoloPolare(a.x, a.y, centro.x, centro.y);
  const double a2 = AngoloPolare(m.x, m.y, centro.x, centro.y);
  const double a3 = AngoloPolare(b.x, b.y, centro.x, centro.y);
  double d1 = static_cast<double>(L(a1) - L(a3));
  if (d1 < 0.0) d1 = static_cast<double>(L(d1) + L(360));
  double d2 = static_cast<double>(L(a2) - L(a3));
  if (d2 < 0.0) d2 = static_cast<double>(L(d2) + L(360));
  return d1 < d2;
}

std::vector<ArcoStat> Archi(const Tratto& p) {
  std::vector<ArcoStat> archi;
  const int n = static_cast<int>(p.size());
  // The tolerance falls from 10 at speed 0 to 0.5 at speed 1, and scales the budget of each arc.
  const double t = static_cast<double>(
      L(0.5) + (L(10.0) - L(0.5)) * (L(1) - L(ImpostazioniCorrenti().VelocitaCurve)));
  const auto punto = [&p](int k) { return p[static_cast<std::size_t>(k)]; };
  double D = 0.0;
  double E = 0.0;
  double F = 0.0;
  // The window of centres placed on the stroke's box.
  long long xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    xmin = k == 0 ? p[k].x : std::min<long long>(xmin, p[k].x);
    xmax = k == 0 ? p[k].x : std::max<long long>(xmax, p[k].x);
    ymin = k == 0 ? p[k].y : std::min<long long>(ymin, p[k].y);
    ymax = k == 0 ? p[k].y : std::max<long long>(ymax, p[k].y);
  }
  long long ox = static_cast<long long>(std::floor((L(xmin) + L(xmax)) / L(2))) - 300;
  long long oy = static_cast<long long>(std::floor((L(ymin) + L(ymax)) / L(2))) - 200;
  // With the origin at 0 the limits in candidato are fixed surface coordinates; otherwise they
  // admit centres less than 600 across and 500 down or up from the middle of the box.
  if (!regole.finestraMobile) ox = oy = 0;
  // Leaves its circle in the shared D, E and F, which the fit and the arco lambda then read, so it
  // must succeed just before either is used.
  const auto candidato = [&](int i, int h, int j) {
    if (!Cerchio(punto(i), punto(h), punto(j), D, E, F)) return false;
    if (std::isnan(D) || std::isnan(E)) return false;
    const Coord c = Centro(D, E);
    return -300 < c.x - ox && c.x - ox < 900 && -300 < c.y - oy && c.y - oy < 700;
  };
  // The arc from point i to point fine, fitted through points i, h and j.
  const auto arco = [&](int i, int h, int j, int fine, double errore) {
    ArcoStat a;
    a.Centro = Centro(D, E);
    a.Inizio = punto(i);
    a.Fine = punto(fine);
    a.Raggio = Raggio(D, E, F);
    a.Orario = Verso(punto(i), punto(h), punto(j), a.Centro);
    a.Errore = errore;
    return a;
  };
  const long double lati = static_cast<long double>(n - 1);
  // First tries the whole stroke as one circle. The third point starts at three quarters of the
  // way, since the ends of a closed stroke nearly coincide and would not fix a circle.
  for (int j = static_cast<int>(std::floor(lati * L(0.75) + L(0.5))); 5 < j; j -= 10) {
    const int h = j / 2;
    if (!candidato(0, h, j)) continue;
    const int r = Raggio(D, E, F);
    const double c = static_cast<double>(static_cast<long double>(r) * L(6.283185308));
    // The circumference must lie within 20% of the number of steps: for 100 steps, radii 13 to 19
    // pass. The fit then gets three times the usual tolerance.
    if (!(L(0.8) * lati < L(c) && L(c) < L(1.2) * lati)) continue;
    const Adattamento prova =
        Arco(p, D, E, F, 0, n - 1, BudgetArco(0, n - 1, static_cast<double>(L(3) * L(t))));
    if (!prova.adatta) continue;
    // The arc ends at the last point, although the circle was fitted through j, and it is returned
    // alone.
    archi.push_back(arco(0, h, j, n - 1, prova.errore));
    return archi;
  }
  int i = 0;
  while (i < n - 6) {
    int j = n - 1;
    while (true) {
      const int h = static_cast<int>((static_cast<long long>(i) + j) / 2);
      if (candidato(i, h, j)) {
        const Adattamento prova = Arco(p, D, E, F, i, j, BudgetArco(i, j, t));
        if (prova.adatta) {
          archi.push_back(arco(i, h, j, j, prova.errore));
          break;
        }
      }
      j -= 5;
      // Ends five points or fewer from i are not tried; the next search starts at the j reached,
      // whether or not an arc was found.
      if (!(i + 5 < j)) break;
    }
    i = j == i ? i + 1 : j;
  }
  return archi;
}

Esito Riconosci(const Tratto& p) {
  Esito e;
  if (p.size() >= 15) {
    e.rette = Rette(p);
    grafico::PerfezionaRette(e.rette, ImpostazioniCorrenti().PerfezionamentoLinee);
    e.archi = Archi(p);
  } else if (!p.empty()) {
    // Under 15 points there is no search: one run joins the two ends with a fixed error of 0.1,
    // and there are no arcs.
    e.rette.emplace_back(p.front(), p.back(), 0.1);
  }
  const bool chiuso = !p.empty() && DistanzaMax(p.front(), p.back()) < 3;
  e.poligonale = grafico::DecidiPoligonale(e.rette, e.archi, chiuso);
  return e;
}

}  // namespace semplice
