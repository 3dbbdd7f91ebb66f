// The segmentation of one stroke into straight runs and circular arcs, and the verdict
// polygonal or curve.
#include "recognition/Grafico.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"

using numeri::L;

namespace {

static_assert(LDBL_MANT_DIG == 64, "the fits compute with a 64-bit mantissa");

long long Assoluto(long long v) { return v < 0 ? -v : v; }

__extension__ typedef __int128 Intero128;

// ⌊v⌋ exactly, without switching the rounding mode as the library floor does (that switch
// dominates the arc test): adding and taking away 1.5·2^63 rounds v to a whole number in
// the 64-bit mantissa when |v| < 2^62.
long double Pavimento(long double v) {
  constexpr long double limite = 4611686018427387904.0L;   // 2^62
  constexpr long double magico = 13835058055282163712.0L;  // 1.5·2^63
  if (!(v < limite && v > -limite)) return std::floor(v);
  const long double r = (v + magico) - magico;
  return r > v ? r - 1.0L : r;
}

// Follows the chord's coordinate across its major axis point by point as the line equation
// gives it (YPerX: a = A, b = B; XPerY: a = B, b = A), −⌊(a·u + c)/b⌋. When a, b and c are
// whole numbers and |a·u + c| < 2^52, that floor of the long double quotient is the exact
// floor of the fraction (the quotient lies at least 1/|b| from the next whole number, more
// than its rounding can cover), so whole-number arithmetic gives the same value. Along the
// major axis |a| ≤ |b|, and a step of one pixel moves the quotient by at most one: it is
// carried with its remainder instead of dividing at every point.
class Corda {
 public:
  Corda(const EquazioneRetta& equazione, bool lungoX, long double coordinataMassima)
      : retta(equazione), perX(lungoX) {
    const double ra = perX ? retta.A : retta.B;
    const double rb = perX ? retta.B : retta.A;
    const double rc = retta.C;
    constexpr long double soglia = 4503599627370496.0L;  // 2^52
    intera = rb != 0.0 && ra == std::trunc(ra) && rb == std::trunc(rb) && rc == std::trunc(rc) &&
             std::fabs(L(ra)) <= std::fabs(L(rb)) && std::fabs(L(rb)) < soglia &&
             std::fabs(L(ra)) * coordinataMassima + std::fabs(L(rc)) < soglia;
    if (!intera) return;
    // A positive divisor: ⌊p/b⌋ = ⌊(−p)/(−b)⌋.
    const long long segno = rb < 0.0 ? -1 : 1;
    a = segno * static_cast<long long>(ra);
    b = segno * static_cast<long long>(rb);
    c = segno * static_cast<long long>(rc);
  }

  long long Valore(int u) {
    if (!intera) return perX ? retta.YPerX(u) : retta.XPerY(u);
    const long long passo = static_cast<long long>(u) - precedente;
    if (avviata && passo >= -1 && passo <= 1) {
      resto += passo * a;
      if (resto < 0) {
        resto += b;
        --quoziente;
      } else if (resto >= b) {
        resto -= b;
        ++quoziente;
      }
    } else {
      const long long p = a * u + c;
      quoziente = p / b;
      if (p % b != 0 && p < 0) --quoziente;  // division truncates toward zero
      resto = p - quoziente * b;
      avviata = true;
    }
    precedente = u;
    return Saturato();
  }

  // Whether the whole-number form holds: Valore is then −⌊(a·u + c)/b⌋ exactly.
  bool Intera() const { return intera; }
  // The chord's exact coordinate −(a·u + c)/b as m·u + k, each rounded to a double: within
  // 2^-19 of the exact value for any 32-bit u (|m| ≤ 1, |k| < 2^33).
  double M() const {
    return static_cast<double>(-L(static_cast<double>(a)) / L(static_cast<double>(b)));
  }
  double K() const {
    return static_cast<double>(-L(static_cast<double>(c)) / L(static_cast<double>(b)));
  }

 private:
  long long Saturato() const {
    // Saturated to 32 bits as the line equation's own result is.
    return std::clamp(-quoziente, static_cast<long long>(INT32_MIN),
                      static_cast<long long>(INT32_MAX));
  }

  const EquazioneRetta& retta;
  bool perX;
  bool intera = false;
  long long a = 0;
  long long b = 1;
  long long c = 0;
  bool avviata = false;
  long long precedente = 0;
  long long quoziente = 0;  // ⌊(a·u + c)/b⌋ at u = precedente
  long long resto = 0;      // a·u + c − quoziente·b, in [0, b)
};

// The level of the largest aligned stretch of the pyramid that starts at k and ends by b
// (k ≤ b), at most livelli.
int Allineato(long long k, long long b, int livelli) {
  const int lunghezza = std::bit_width(static_cast<unsigned long long>(b - k + 1)) - 1;
  const int allineamento = k == 0 ? 63 : std::countr_zero(static_cast<unsigned long long>(k));
  return std::min({lunghezza, allineamento, livelli});
}

// Added to a double below 2^51 in size and taken away again, rounds it to a whole number.
constexpr double magico = 6755399441055744.0;  // 1.5·2^52

// ⌊(ca·u + cc)/cb⌋ of the double quotient, minus the chord's coordinate at u (see SommaScarti).
double PavimentoCorda(double u, double ca, double cb, double cc) {
  const double q = (ca * u + cc) / cb;
  const double vicino = (q + magico) - magico;
  return vicino > q ? vicino - 1.0 : vicino;
}

// Two doubles side by side, and their 64 bits each, for work done on two points at once.
__extension__ typedef double Coppia __attribute__((vector_size(16)));
__extension__ typedef std::uint64_t CoppiaBit __attribute__((vector_size(16)));
// Two points side by side (x, y, x, y), as whole numbers and as floats.
__extension__ typedef std::int32_t DuePunti __attribute__((vector_size(16)));
__extension__ typedef float DuePuntiF __attribute__((vector_size(16)));

// The least and the largest x and y of the points da[0 .. quanti − 1] (at least one).
void Estremi(const Coord* da, std::size_t quanti, std::int32_t& xmin, std::int32_t& xmax,
             std::int32_t& ymin, std::int32_t& ymax) {
  xmin = xmax = da[0].x;
  ymin = ymax = da[0].y;
  std::size_t k = 0;
  if (quanti >= 4) {
    // Two points at a time as floats, which keep every whole number below 2^24 in size as it
    // is and keep the order of any others (rounding is monotone): where the extremes found
    // are below 2^24 in size, so is every coordinate, and the extremes are exact.
    DuePunti v;
    std::memcpy(&v, da, sizeof v);
    DuePuntiF piccoli = __builtin_convertvector(v, DuePuntiF);
    DuePuntiF grandi = piccoli;
    for (k = 2; k + 2 <= quanti; k += 2) {
      std::memcpy(&v, da + k, sizeof v);
      const DuePuntiF f = __builtin_convertvector(v, DuePuntiF);
      piccoli = piccoli < f ? piccoli : f;
      grandi = grandi > f ? grandi : f;
    }
    const float x0 = std::min(piccoli[0], piccoli[2]), x1 = std::max(grandi[0], grandi[2]);
    const float y0 = std::min(piccoli[1], piccoli[3]), y1 = std::max(grandi[1], grandi[3]);
    constexpr float limite = 16777216.0F;  // 2^24
    if (std::max({-x0, x1, -y0, y1}) < limite) {
      xmin = static_cast<std::int32_t>(x0);
      xmax = static_cast<std::int32_t>(x1);
      ymin = static_cast<std::int32_t>(y0);
      ymax = static_cast<std::int32_t>(y1);
    } else {
      k = 0;
    }
  }
  for (; k < quanti; ++k) {
    xmin = std::min(xmin, da[k].x);
    xmax = std::max(xmax, da[k].x);
    ymin = std::min(ymin, da[k].y);
    ymax = std::max(ymax, da[k].y);
  }
}

// The deviations |−⌊(a·u + c)/b⌋ − w| of the points da..a from a chord, u and w their
// coordinates along and across its major axis (x and y when alongX), summed in order while
// the sum stays below the budget: the sum where the scan stops, or the whole sum. Needs whole
// a, b, c with b > 0, and |a·u| + |c| < 2^51 at every point: then a·u + c is exact in a
// double, and the floor of the double quotient is the exact floor of the fraction (a quotient
// that is not whole lies at least 1/b from the next whole number, more than its rounding can
// cover; a whole one is exact), so each deviation is the one the line equation gives. The
// points are summed eight at a time (six from the table of doubles, where there is one),
// without a test after each; the group that reaches the budget is summed again one by one,
// so that the scan stops where a point-by-point one does.
template <bool lungoX>
long long SommaScarti(const Coord* punti, const double* tabella, std::size_t passoTabella, int da,
                      int a, double ca, double cb, double cc, long long budget) {
  const auto scarto = [=](Coord c) {
    const double u = lungoX ? c.x : c.y;
    const double w = lungoX ? c.y : c.x;
    return std::fabs(PavimentoCorda(u, ca, cb, cc) + w);
  };
  long long sum = 0;
  int k = da;
  if (tabella != nullptr) {
    // From the table of the points by residue mod 3 (see grafico::campioniX), six points at a
    // time from a multiple of 3, two in each lane pair: each lane computes what scarto does,
    // in the same order.
    const Coppia a2 = {ca, ca}, b2 = {cb, cb}, c2 = {cc, cc};
    const Coppia m2 = {magico, magico};
    const CoppiaBit uno = std::bit_cast<CoppiaBit>(Coppia{1.0, 1.0});
    const CoppiaBit senzaSegno = {INT64_MAX, INT64_MAX};
    const double* us = tabella + (lungoX ? 0 : 3 * passoTabella);
    const double* ws = tabella + (lungoX ? 3 * passoTabella : 0);
    for (; k <= a && k % 3 != 0 && sum < budget; ++k) {
      sum += static_cast<long long>(scarto(punti[k]));
    }
    for (std::size_t m = static_cast<std::size_t>(k) / 3; k + 5 <= a && sum < budget;
         k += 6, m += 2) {
      Coppia parziale = {0.0, 0.0};
      for (std::size_t r = 0; r < 3; ++r) {
        Coppia u, w;
        std::memcpy(&u, us + r * passoTabella + m, sizeof u);
        std::memcpy(&w, ws + r * passoTabella + m, sizeof w);
        const Coppia q = (a2 * u + c2) / b2;
        const Coppia vicino = (q + m2) - m2;
        const CoppiaBit sopra = std::bit_cast<CoppiaBit>(vicino > q);
        const Coppia pavimento = vicino - std::bit_cast<Coppia>(sopra & uno);
        parziale += std::bit_cast<Coppia>(std::bit_cast<CoppiaBit>(pavimento + w) & senzaSegno);
      }
      const long long prima = sum;
      sum += static_cast<long long>(parziale[0] + parziale[1]);
      if (sum >= budget) {
        sum = prima;
        break;
      }
    }
  } else {
    constexpr int insieme = 8;
    // Eight deviations of at most 2^27 each: their sum is exact.
    for (; k + insieme - 1 <= a && sum < budget; k += insieme) {
      double parziale = 0.0;
      for (int m = 0; m < insieme; ++m) parziale += scarto(punti[k + m]);
      const long long prima = sum;
      sum += static_cast<long long>(parziale);
      if (sum >= budget) {
        sum = prima;
        break;
      }
    }
  }
  for (; k <= a && sum < budget; ++k) sum += static_cast<long long>(scarto(punti[k]));
  return sum;
}

// The bound of grafico::RettaEsclusa over a whole run from P to Q, q = Q − P not 0, from the
// sums (sx, sy) of the coordinates less P's of its N points, in 64 bits: only where
// |sx·qy|, |sy·qx|, N·|q| and budget·|q| stay far within them (grafico::sommePiccole).
bool SommaEsclude(long long qx, long long qy, long long sx, long long sy, long long quanti,
                  long long budget) {
  const bool perX = Assoluto(qx) > Assoluto(qy);
  const long long divisore = perX ? qx : qy;
  long long somma = perX ? sx * qy - sy * qx : sy * qx - sx * qy;
  if (divisore < 0) somma = -somma;
  const long long b = Assoluto(divisore);
  const long long soglia = (budget - 1) * b;
  return somma > soglia || -somma - quanti * (b - 1) > soglia;
}

// A fit's error as stored: sum / budget rounded to a double.
double Rapporto(long long sum, long long budget) {
  return static_cast<double>(static_cast<long double>(sum) / static_cast<long double>(budget));
}

}  // namespace

FinestraCentri::Asse::Asse(std::int64_t da_, std::int64_t a_)
    : da(da_), a(a_), daLibero(da_ <= INT32_MIN), aLibero(a_ >= INT32_MAX) {
  // v ≥ da holds when D ≤ 1 − 2·da, v < a + 1 when D > −1 − 2·a; each bound keeps a unit to
  // spare for the rounding of the enclosure's ends.
  dMassimo = static_cast<double>(2 - 2 * da);
  dMinimo = static_cast<double>(-2 - 2 * a);
}

bool FinestraCentri::Asse::Dentro(long double v) const {
  // Within the 32-bit range the saturated floor lies in da..a exactly when v does in
  // da..a + 1; a bound beyond that range holds for every pixel.
  return (daLibero || v >= static_cast<long double>(da)) &&
         (aLibero || v < static_cast<long double>(a) + 1.0L);
}

bool FinestraCentri::Asse::Fuori(const Intorno& d) const {
  return (!daLibero && d.centro - d.raggio > dMassimo) ||
         (!aLibero && d.centro + d.raggio < dMinimo);
}

FinestraCentri::FinestraCentri(std::int64_t ox_, std::int64_t oy_)
    : ox(ox_), oy(oy_), asseX(ox_ - 299, ox_ + 899), asseY(oy_ - 299, oy_ + 699) {}

FinestraCentri FinestraCentri::DelTratto(const std::vector<Coord>& punti) {
  if (punti.empty()) return {};
  std::int64_t xmin = punti.front().x, xmax = xmin, ymin = punti.front().y, ymax = ymin;
  for (const Coord& p : punti) {
    xmin = std::min<std::int64_t>(xmin, p.x);
    xmax = std::max<std::int64_t>(xmax, p.x);
    ymin = std::min<std::int64_t>(ymin, p.y);
    ymax = std::max<std::int64_t>(ymax, p.y);
  }
  return DelRiquadro(xmin, xmax, ymin, ymax);
}

FinestraCentri FinestraCentri::DelRiquadro(std::int64_t xmin, std::int64_t xmax, std::int64_t ymin,
                                           std::int64_t ymax) {
  // Halves toward −∞: the shift of a negative value keeps its sign.
  return {((xmin + xmax) >> 1) - 300, ((ymin + ymax) >> 1) - 200};
}

bool FinestraCentri::Dentro(std::int64_t x, std::int64_t y) const {
  return -300 < x - ox && x - ox < 900 && -300 < y - oy && y - oy < 700;
}

bool FinestraCentri::CentroDentro(double D, double E) const {
  // The centre's pixel is ⌊0.5 − D/2⌋, ⌊0.5 − E/2⌋, as CentroCerchio rounds it. A centre
  // that is no number fails.
  const long double v = L(0.5) - L(D) * L(0.5);
  const long double w = L(0.5) - L(E) * L(0.5);
  if (std::isnan(v) || std::isnan(w)) return false;
  return asseX.Dentro(v) && asseY.Dentro(w);
}

bool FinestraCentri::CentroFuori(const Intorno& D, const Intorno& E) const {
  return asseX.Fuori(D) || asseY.Fuori(E);
}

CampioniCerti::CampioniCerti(double d, double e, double f, long double coordinataMassima)
    : D(d), E(e), F(f) {
  // The test's two y at a sample are ⌊v⌋ of v = cy + s + 0.5 and of v = cy − s + 0.5, cy =
  // −E/2 and s half the square root of its disc; with the point's y, a y costs less than 30
  // only when −2 ≤ v − y < 3, that is when u = y − cy lies within 2.5 of s or of −s. So
  // whichever y the test follows, the sample costs 30 when | |u| − s | > 2.5, as it does
  // where the circle has no point. With G = x² + |D|·x + |F| + E² ≤ 2^44 the disc in doubles
  // lies within soglia = 2^-47·G of the test's (as in AdattaArco), below −soglia the test's
  // is negative, and s comes within ½√soglia ≤ 0.18 of the test's; u comes within 2^-30 of
  // its value: 2.75 covers both.
  const long double X = coordinataMassima;
  grandezza = X * X + std::fabs(L(D)) * X + std::fabs(L(F)) + L(E) * L(E);
  valida = grandezza <= 17592186044416.0L;  // 2^44
  if (!valida) return;
  cy = -E * 0.5;
  soglia = static_cast<double>(grandezza * 0x1p-47L) * (1.0 + 0x1p-20);
}

void grafico::Colonne::Prepara(std::int32_t xmin, std::int32_t xmax) {
  primaX = xmin;
  larghezza = static_cast<std::int64_t>(xmax) - xmin + 1;
}

bool grafico::Colonne::Tabella() {
  if (larghezza > 65536) return false;
  if (tabella.empty()) tabella.resize(static_cast<std::size_t>(larghezza));
  return true;
}

std::uint32_t grafico::Colonne::Turno() {
  if (++turno == 0) {
    // After 2^32 turns the marks start again from a table marked by none.
    for (Colonna& c : tabella) c.turnoArco = c.turnoCampioni = 0;
    turno = 1;
  }
  return turno;
}

double grafico::TolleranzaArchi() {
  return static_cast<double>(L(0.5) +
                             (L(10.0) - L(0.5)) * (L(1) - L(ImpostazioniCorrenti().VelocitaCurve)));
}

long long grafico::BudgetArco(int a, int b, double u) {
  const long double v = numeri::Arrotonda(static_cast<long double>(b - a) * L(u) / L(3));
  // Only settings outside 0..1 reach these bounds; they leave no fit possible or certain.
  if (v >= 9.0e18L) return 9000000000000000000LL;
  if (v <= 0.0L || std::isnan(v)) return 0;
  return static_cast<long long>(v);
}

std::ostream& operator<<(std::ostream& os, const RettaStat& r) {
  return os << static_cast<const Retta&>(r) << " e" << r.Errore;
}

grafico::grafico(const Tratto& tratto) : punti(tratto) {
  const std::size_t n = punti.size();
  if (n == 0) return;
  // The levels of the pyramid of boxes and where each begins (its boxes are made when first
  // needed), and the box of the whole stroke.
  std::size_t scatole = 1;
  for (std::size_t l = 1; (std::size_t{1} << (l - 1)) < n; ++l) {
    inizioLivello[l - 1] = scatole - 1;
    scatole += ((n - 1) >> l) + 1;
    livelli = static_cast<int>(l);
  }
  // The blocks and the groups are the levels of 2^bitBlocco and 2^bitGruppo points; a stroke
  // shorter than them has a single one, its whole box (the last of the pyramid).
  const auto primo = [&](int bit) { return livelli >= bit ? inizioLivello[bit - 1] : scatole - 1; };
  primoBlocco = primo(bitBlocco);
  primoGruppo = primo(bitGruppo);
  Estremi(punti.data(), n, ingombroTratto.xmin, ingombroTratto.xmax, ingombroTratto.ymin,
          ingombroTratto.ymax);
  const Ingombro tutto = ingombroTratto;
  finestra = FinestraCentri::DelRiquadro(tutto.xmin, tutto.xmax, tutto.ymin, tutto.ymax);
  colonne.Prepara(tutto.xmin, tutto.xmax);
  if (pixel.Prepara(punti, tutto) && pixel.PerArchi()) scorrevole.Prepara(punti, tutto);
  const long long massimo = std::max(
      {Assoluto(tutto.xmin), Assoluto(tutto.xmax), Assoluto(tutto.ymin), Assoluto(tutto.ymax)});
  coordinataMassima = static_cast<long double>(massimo);
  corde = massimo <= (1LL << 24);
  famiglie = massimo < (1LL << 19);
  long long* sommaX = nullptr;
  long long* sommaY = nullptr;
  if (corde) {
    // Each written once, so made without clearing; both in one room.
    sommeX = std::make_unique_for_overwrite<long long[]>(2 * (n + 1));
    sommaX = sommeX.get();
    sommaY = sommaX + (n + 1);
    sommeY = sommaY;
    sommaX[0] = 0;
    sommaY[0] = 0;
    // The sums and products of RettaEsclusa stay below 2·n·E² + 4·n·E for the box's larger
    // side E: within 64 bits when 8·n·(E + 1)² is.
    const long long lato = std::max(static_cast<long long>(tutto.xmax) - tutto.xmin,
                                    static_cast<long long>(tutto.ymax) - tutto.ymin) +
                           1;
    sommePiccole = Intero128{8} * static_cast<long long>(n) * lato * lato < Intero128{INT64_MAX};
  }
  if (!famiglie) {
    for (std::size_t k = 0; corde && k < n; ++k) {
      sommaX[k + 1] = sommaX[k] + punti[k].x;
      sommaY[k + 1] = sommaY[k] + punti[k].y;
    }
    return;
  }
  // The points as doubles, those of each residue of their index mod 3 together, x before y:
  // the samples of an arc test are then neighbours. Made with the sums (famiglie implies
  // corde) in one pass over the points.
  const std::size_t p = n / 3 + 2;
  passoCampioni = p;
  campioniX = std::make_unique_for_overwrite<double[]>(6 * p);
  double* const x = campioniX.get();
  double* const y = x + 3 * p;
  long long sx = 0, sy = 0;
  const auto metti = [&](std::size_t k, std::size_t r, std::size_t m) {
    const Coord c = punti[k];
    sx += c.x;
    sy += c.y;
    sommaX[k + 1] = sx;
    sommaY[k + 1] = sy;
    x[r * p + m] = c.x;
    y[r * p + m] = c.y;
  };
  std::size_t k = 0;
  for (std::size_t m = 0; k + 3 <= n; ++m, k += 3) {
    metti(k, 0, m);
    metti(k + 1, 1, m);
    metti(k + 2, 2, m);
  }
  for (std::size_t r = 0; k < n; ++r, ++k) metti(k, r, n / 3);
  // Beyond each residue's last point, zeros: a pair of lanes may read one there.
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t m = (n + 2 - r) / 3; m < p; ++m) x[r * p + m] = y[r * p + m] = 0.0;
  }
}

void grafico::CostruisciPiramide() const {
  const std::size_t n = punti.size();
  // Each level from the one below; level 1 from the points. A level pairs the boxes below
  // it; an odd one left over is taken as it is. Last the box of the whole stroke.
  piramide =
      std::make_unique_for_overwrite<Ingombro[]>(livelli > 0 ? inizioLivello[livelli - 1] + 2 : 1);
  Ingombro* const scatole = piramide.get();
  for (int l = 1; l <= livelli; ++l) {
    Ingombro* const qui = scatole + inizioLivello[l - 1];
    const std::size_t numero = ((n - 1) >> l) + 1;
    if (l == 1) {
      for (std::size_t k = 0; k + 1 < n; k += 2) {
        const Coord a = punti[k];
        const Coord b = punti[k + 1];
        qui[k / 2] = {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                      std::max(a.y, b.y)};
      }
      if (n % 2 != 0) {
        const Coord a = punti[n - 1];
        qui[numero - 1] = {a.x, a.x, a.y, a.y};
      }
    } else {
      const Ingombro* const sotto = scatole + inizioLivello[l - 2];
      const std::size_t quantiSotto = ((n - 1) >> (l - 1)) + 1;
      for (std::size_t k = 0; k + 1 < quantiSotto; k += 2) {
        const Ingombro& a = sotto[k];
        const Ingombro& b = sotto[k + 1];
        qui[k / 2] = {std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax), std::min(a.ymin, b.ymin),
                      std::max(a.ymax, b.ymax)};
      }
      if (quantiSotto % 2 != 0) qui[numero - 1] = sotto[quantiSotto - 1];
    }
  }
  scatole[livelli > 0 ? inizioLivello[livelli - 1] + 1 : 0] = ingombroTratto;
}

void grafico::Margini() const {
  Piramide();
  const std::size_t n = punti.size();
  const std::size_t blocchi = livelli >= bitBlocco ? ((n - 1) >> bitBlocco) + 1 : 1;
  margini.resize(4 * blocchi);
  for (std::size_t b = 0; b < blocchi; ++b) {
    const Ingombro& q = piramide[primoBlocco + b];
    margini[b] = q.xmin - 2.0;
    margini[blocchi + b] = q.xmax + 2.0;
    margini[2 * blocchi + b] = q.ymin - 4.0;
    margini[3 * blocchi + b] = q.ymax + 4.0;
  }
}

grafico::Ingombro grafico::Scatola(int livello, long long numero) const {
  if (livello == 0) {
    const Coord c = punti[static_cast<std::size_t>(numero)];
    return {c.x, c.x, c.y, c.y};
  }
  return piramide[inizioLivello[livello - 1] + static_cast<std::size_t>(numero)];
}

namespace {

// The points whose boxes Riquadro takes one by one before it makes the pyramid.
constexpr long long senzaPiramide = 256;

}  // namespace

grafico::Ingombro grafico::Riquadro(long long a, long long b) const {
  Ingombro r = Scatola(0, a);
  // A few hundred points in all are sooner taken one by one than the pyramid made.
  if (!piramide && lettiSenzaPiramide + (b - a) <= senzaPiramide) {
    lettiSenzaPiramide += b - a;
    Estremi(punti.data() + a, static_cast<std::size_t>(b - a + 1), r.xmin, r.xmax, r.ymin, r.ymax);
    return r;
  }
  Piramide();
  for (long long k = a; k <= b;) {
    const int l = Allineato(k, b, livelli);
    const Ingombro s = Scatola(l, k >> l);
    r = {std::min(r.xmin, s.xmin), std::max(r.xmax, s.xmax), std::min(r.ymin, s.ymin),
         std::max(r.ymax, s.ymax)};
    k += 1LL << l;
  }
  return r;
}

grafico::Ingombro grafico::ScatolaFini(int livello, long long numero) const {
  if (livello == 0) {
    const Coord c =
        punti[static_cast<std::size_t>(static_cast<long long>(punti.size()) - 1 - 5 * numero)];
    return {c.x, c.x, c.y, c.y};
  }
  return piramideFini[static_cast<std::size_t>(livello - 1)][static_cast<std::size_t>(numero)];
}

grafico::Ingombro grafico::RiquadroFini(int basso, int alto) const {
  // An aligned stretch of ends has its own box; any other range the box of all the points
  // from its lowest end to its highest.
  const long long n = static_cast<long long>(punti.size());
  const long long mDa = (n - 1 - alto) / 5;
  const long long quanti = (static_cast<long long>(alto) - basso) / 5 + 1;
  const int l = std::countr_zero(static_cast<unsigned long long>(quanti));
  if ((quanti & (quanti - 1)) == 0 && l <= static_cast<int>(piramideFini.size()) &&
      (mDa & (quanti - 1)) == 0 && (n - 1 - alto) % 5 == 0) {
    return ScatolaFini(l, mDa >> l);
  }
  return Riquadro(basso, alto);
}

bool grafico::RetteEscluse(int i, const Ingombro& fini, long long basso, long long alto,
                           long long budget) const {
  if (!corde) return false;
  Piramide();
  const long long coperti = basso;
  // With the deviations exact, a point deviates across the chord's major axis by a whole
  // number of at least ⌊δ⌋, δ its distance from the chord along that axis: the chord's
  // rounded-up coordinate less the point's is ⌈δ⌉ when the chord lies beyond the point, the
  // point's less it ⌊δ⌋ otherwise. With c = p − P and q = Q − P, δ = |cross(c, q)| / |q|'s
  // component along the axis. When every end lies within the quarter to the right or to the
  // left of P (|dx| > |dy|), δ = |cy − cx·qy/qx|: linear in c and in the slope qy/qx, whose
  // extremes over the box of ends lie at its corners, so its extremes over a box of points
  // and the box of ends lie at their corners; likewise along x within the quarter above or
  // below P (|dy| ≥ |dx|). Elsewhere δ is at least the Euclidean distance, |cross| over the
  // farthest corner of the box of ends, and the cross product is bilinear. An end equal to P
  // makes 0 a possible value, and the bound 0. Within a quarter only the two extreme slopes
  // matter: they are taken over the corners of the boxes of a few aligned stretches that
  // cover the ends, each cut down to the box of ends, which is far narrower than the box's
  // own corners give where the ends follow a curve.
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long qxa = static_cast<long long>(fini.xmin) - p.x;
  const long long qxb = static_cast<long long>(fini.xmax) - p.x;
  const long long qya = static_cast<long long>(fini.ymin) - p.y;
  const long long qyb = static_cast<long long>(fini.ymax) - p.y;
  const long long lx = std::max(-qxa, qxb);
  const long long ly = std::max(-qya, qyb);
  const bool perX = qxa > std::max(-qya, qyb) || -qxb > std::max(-qya, qyb);
  const bool perY = qya >= std::max(-qxa, qxb) || -qyb >= std::max(-qxa, qxb);
  const bool asse = perX || perY;
  long long qx[4] = {qxa, qxa, qxb, qxb};
  long long qy[4] = {qya, qyb, qya, qyb};
  int direzioni = 4;
  // Elsewhere, when the ends lie within a half-plane about the direction r of the middle of
  // their box, the directions of the chords lie within the angle of two extreme ones, and a
  // point's distance |c|·|sin| from a chord is least at one of them.
  const long long rx = qxa + qxb;
  const long long ry = qya + qyb;
  bool cono = !asse;
  {
    // Within a quarter: the slope along the major axis, v/u, compared as fractions whose
    // denominators u share their sign, v1/u1 < v2/u2 when v1·u2 < v2·u1. Within the
    // half-plane: v1 turns before v2 when cross(v1, v2) > 0.
    const auto minore = [&](long long ux1, long long uy1, long long ux2, long long uy2) {
      if (!asse) return ux1 * uy2 - uy1 * ux2 > 0;
      return perX ? uy1 * ux2 < uy2 * ux1 : ux1 * uy2 < ux2 * uy1;
    };
    int l = 0;
    while ((alto >> l) - (basso >> l) >= 16) ++l;
    bool primo = true;
    long long ex[2] = {0, 0};
    long long ey[2] = {0, 0};
    for (long long k = basso >> l; k <= alto >> l; ++k) {
      const Ingombro b = Scatola(l, k);
      const long long xa = std::max(b.xmin, fini.xmin) - static_cast<long long>(p.x);
      const long long xb = std::min(b.xmax, fini.xmax) - static_cast<long long>(p.x);
      const long long ya = std::max(b.ymin, fini.ymin) - static_cast<long long>(p.y);
      const long long yb = std::min(b.ymax, fini.ymax) - static_cast<long long>(p.y);
      if (xa > xb || ya > yb) continue;  // no end of the range in this box
      const long long ux[4] = {xa, xa, xb, xb};
      const long long uy[4] = {ya, yb, ya, yb};
      for (int c = 0; c < 4; ++c) {
        if (!asse && ux[c] * rx + uy[c] * ry <= 0) cono = false;
        if (primo || minore(ux[c], uy[c], ex[0], ey[0])) {
          ex[0] = ux[c];
          ey[0] = uy[c];
        }
        if (primo || minore(ex[1], ey[1], ux[c], uy[c])) {
          ex[1] = ux[c];
          ey[1] = uy[c];
        }
        primo = false;
      }
    }
    if (asse || cono) {
      direzioni = 2;
      for (int b = 0; b < 2; ++b) {
        qx[b] = ex[b];
        qy[b] = ey[b];
      }
    }
    if (asse && ((perX ? qx[0] : qy[0]) == 0 || (perX ? qx[1] : qy[1]) == 0)) return false;
  }
  // Along the axis: 1/q along it; within the angle: 1/|q|.
  double inversi[4];
  for (int b = 0; b < direzioni; ++b) {
    inversi[b] = cono ? 1.0 / std::sqrt(static_cast<double>(qx[b] * qx[b] + qy[b] * qy[b]))
                      : 1.0 / static_cast<double>(perX ? qx[b] : qy[b]);
  }
  const double lunghezza = std::sqrt(static_cast<double>(lx * lx + ly * ly));
  if (!asse && !(lunghezza > 0.0)) return false;
  const double inverso = 1.0 / lunghezza;
  // Each quotient below is within 2^-51 of its exact size; a factor 1 − 2^-40 takes it below.
  constexpr double riduzione = 1.0 - 0x1p-40;
  const long long n = static_cast<long long>(punti.size());
  // Boxes below 32 points are not bounded: their points are as soon scanned.
  constexpr int livelloMinimo = 5;
  // The deviations of the points primo..ultimo, summed, from any of the chords: as
  // RettaEsclusa bounds them for one chord, at least the sum of their t and at least minus
  // that sum less their number. With S the sums of c, the sum of t is cross(S, q)/qx along x,
  // −cross(S, q)/qy along y: linear in the slope, so its extremes lie at the extreme slopes.
  // Elsewhere |t| is at least |cross|/|q|, whose sum is at least |cross(S, q)|/|q|: within
  // the angle least at one of its sides, and otherwise at least its least value over the box
  // of ends (cross(S, q) is linear in q) over the farthest corner. The quotients are taken
  // in long double: below
  // 2^62 their error stays below one, so that the floor of the one computed is at most the
  // ceiling of the exact one, which the whole-number sum reaches.
  const auto limiteSomme = [&](long long primo, long long ultimo) -> long long {
    const long long quanti = ultimo - primo + 1;
    const std::size_t da = static_cast<std::size_t>(primo);
    const std::size_t a = static_cast<std::size_t>(ultimo) + 1;
    const Intero128 sx = Intero128{sommeX[a] - sommeX[da]} - Intero128{quanti} * p.x;
    const Intero128 sy = Intero128{sommeY[a] - sommeY[da]} - Intero128{quanti} * p.y;
    long double croci[4];
    for (int b = 0; b < direzioni; ++b)
      croci[b] = static_cast<long double>(sx * qy[b] - sy * qx[b]);
    long double limite = 0.0L;
    if (asse) {
      long double minimo = 0.0L;
      long double massimo = 0.0L;
      for (int b = 0; b < direzioni; ++b) {
        const long double t = perX ? croci[b] / static_cast<long double>(qx[b])
                                   : -croci[b] / static_cast<long double>(qy[b]);
        minimo = b == 0 ? t : std::min(minimo, t);
        massimo = b == 0 ? t : std::max(massimo, t);
      }
      limite = std::max(minimo, -massimo - static_cast<long double>(quanti));
    } else if (cono) {
      const long double w0 = croci[0] * static_cast<long double>(inversi[0]);
      const long double w1 = croci[1] * static_cast<long double>(inversi[1]);
      const long double croce = w0 > 0.0L && w1 > 0.0L   ? std::min(w0, w1)
                                : w0 < 0.0L && w1 < 0.0L ? -std::max(w0, w1)
                                                         : 0.0L;
      limite = croce * static_cast<long double>(riduzione) - static_cast<long double>(quanti);
    } else {
      const long double minimo = std::min({croci[0], croci[1], croci[2], croci[3]});
      const long double massimo = std::max({croci[0], croci[1], croci[2], croci[3]});
      const long double croce = minimo > 0.0L ? minimo : massimo < 0.0L ? -massimo : 0.0L;
      limite =
          croce * static_cast<long double>(inverso * riduzione) - static_cast<long double>(quanti);
    }
    if (!(limite >= 1.0L)) return 0;
    if (limite > 4.0e18L) return 4000000000000000000LL;
    return static_cast<long long>(limite);
  };
  // First the whole covered stretch at once: on a curve that bends one way every chord leaves
  // all of it on one side.
  if (limiteSomme(i, coperti) >= budget) return true;
  long long somma = 0;
  struct Voce {
    int livello;
    long long numero;
  };
  Voce pila[128];
  int cima = 0;
  for (long long k = i; k <= coperti;) {
    const int l = Allineato(k, coperti, livelli);
    pila[cima++] = {l, k >> l};
    k += 1LL << l;
    while (cima > 0) {
      const Voce voce = pila[--cima];
      const Ingombro scatola = Scatola(voce.livello, voce.numero);
      const long long cxa = static_cast<long long>(scatola.xmin) - p.x;
      const long long cxb = static_cast<long long>(scatola.xmax) - p.x;
      const long long cya = static_cast<long long>(scatola.ymin) - p.y;
      const long long cyb = static_cast<long long>(scatola.ymax) - p.y;
      long long distanza = 0;
      if (asse) {
        const long long cx[4] = {cxa, cxa, cxb, cxb};
        const long long cy[4] = {cya, cyb, cya, cyb};
        double minimo = 0.0;
        double massimo = 0.0;
        for (int a = 0; a < 4; ++a) {
          for (int b = 0; b < direzioni; ++b) {
            const double w = static_cast<double>(cx[a] * qy[b] - cy[a] * qx[b]) * inversi[b];
            minimo = a + b == 0 ? w : std::min(minimo, w);
            massimo = a + b == 0 ? w : std::max(massimo, w);
          }
        }
        const double vicino = minimo > 0.0 ? minimo : massimo < 0.0 ? -massimo : 0.0;
        if (vicino > 0.0) {
          // Whole distances are common: the floor is taken from above and checked in whole
          // numbers, d·|q along the axis| ≤ |cross| at every pair of corners. Taken from
          // above by less than one, one step down always holds.
          const long long d = static_cast<long long>(vicino * (1.0 + 0x1p-50));
          bool vale = true;
          for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < direzioni; ++b) {
              const long long c = Assoluto(cx[a] * qy[b] - cy[a] * qx[b]);
              vale = vale && d * Assoluto(perX ? qx[b] : qy[b]) <= c;
            }
          }
          distanza = vale ? d : d - 1;
        }
      } else if (cono) {
        const long long cx[4] = {cxa, cxa, cxb, cxb};
        const long long cy[4] = {cya, cyb, cya, cyb};
        double minimo = 0.0;
        double massimo = 0.0;
        for (int a = 0; a < 4; ++a) {
          for (int b = 0; b < 2; ++b) {
            const double w = static_cast<double>(cx[a] * qy[b] - cy[a] * qx[b]) * inversi[b];
            minimo = a + b == 0 ? w : std::min(minimo, w);
            massimo = a + b == 0 ? w : std::max(massimo, w);
          }
        }
        const double vicino = minimo > 0.0 ? minimo : massimo < 0.0 ? -massimo : 0.0;
        distanza = static_cast<long long>(vicino * riduzione);
      } else {
        // cross = cx·qy − cy·qx, the two products over separate coordinates.
        const long long u1 = cxa * qya, u2 = cxa * qyb, u3 = cxb * qya, u4 = cxb * qyb;
        const long long v1 = cya * qxa, v2 = cya * qxb, v3 = cyb * qxa, v4 = cyb * qxb;
        const long long minimo = std::min({u1, u2, u3, u4}) - std::max({v1, v2, v3, v4});
        const long long massimo = std::max({u1, u2, u3, u4}) - std::min({v1, v2, v3, v4});
        const long long croce = minimo > 0 ? minimo : massimo < 0 ? -massimo : 0;
        distanza = static_cast<long long>(static_cast<double>(croce) * inverso * riduzione);
      }
      if (distanza > 0) {
        const long long primo = voce.numero << voce.livello;
        const long long ultimo = std::min(n, (voce.numero + 1) << voce.livello) - 1;
        somma += distanza * (ultimo - primo + 1);
        if (somma >= budget) return true;
      } else if (voce.livello > livelloMinimo) {
        pila[cima++] = {voce.livello - 1, 2 * voce.numero + 1};
        pila[cima++] = {voce.livello - 1, 2 * voce.numero};
      }
    }
  }
  return false;
}

bool grafico::RettaEsclusa(int i, int j, long long budget, bool aPezzi) const {
  if (!corde) return false;
  // With the deviations exact, point k deviates by |⌈t⌉|, t = s − w the chord's exact
  // coordinate across its major axis less the point's: ⌈t⌉ ≥ t when t > 0, and ⌊−t⌋ ≥ −t − 1 +
  // 1/|b| when t < 0, since t·b is a whole number for the chord's length b along its major
  // axis. So the N points i..j deviate by at least the sum of their t, and by at least minus
  // that sum less N·(1 − 1/|b|). With c = point − P and q = Q − P, t = (cx·qy − cy·qx)/qx
  // along x, (cy·qx − cx·qy)/qy along y: the sums of the coordinates give the sum of t.
  const Coord p = punti[static_cast<std::size_t>(i)];
  const Coord q = punti[static_cast<std::size_t>(j)];
  const long long qx = static_cast<long long>(q.x) - p.x;
  const long long qy = static_cast<long long>(q.y) - p.y;
  const bool perX = Assoluto(qx) > Assoluto(qy);
  const long long divisore = perX ? qx : qy;
  if (divisore == 0) return false;  // two equal ends: the scan's sentinel decides
  const long long quanti = static_cast<long long>(j) - i + 1;
  const std::size_t da = static_cast<std::size_t>(i);
  const std::size_t a = static_cast<std::size_t>(j) + 1;
  // Each sum at most 2^31 points of 2^25: within 64 bits; the products within 128.
  const long long sx = sommeX[a] - sommeX[da] - quanti * p.x;
  const long long sy = sommeY[a] - sommeY[da] - quanti * p.y;
  if (sommePiccole) {
    if (SommaEsclude(qx, qy, sx, sy, quanti, budget)) return true;
  } else {
    Intero128 somma =
        perX ? Intero128{sx} * qy - Intero128{sy} * qx : Intero128{sy} * qx - Intero128{sx} * qy;
    if (divisore < 0) somma = -somma;
    const Intero128 b = Assoluto(divisore);
    // The whole deviation sum reaches the budget when a lower bound of it exceeds budget − 1.
    const Intero128 soglia = Intero128{budget - 1} * b;
    if (somma > soglia || -somma - Intero128{quanti} * (b - 1) > soglia) return true;
  }
  if (!aPezzi) return false;
  // The same bound over stretches of 32 points, each on its own, from point i on: where t
  // changes its sign along the run the parts do not cancel. Counted in units of 1/|b|; a
  // stretch's sums are below 2^30 and their products below 2^56, and the total stops
  // before 2^59.
  const long long bb = Assoluto(divisore);
  const long long limite = (budget - 1) * bb;
  const long long cx = perX ? qy : -qy;  // t·|b| = cx·sx + cy·sy for the stretch's sums
  const long long cy = perX ? -qx : qx;
  const long long segno = divisore < 0 ? -1 : 1;
  long long totale = 0;
  constexpr long long pezzo = 32;
  for (long long k = i; k <= j;) {
    const long long fine = std::min<long long>(j, (k | (pezzo - 1)));
    const long long m = fine - k + 1;
    const std::size_t u = static_cast<std::size_t>(k);
    const std::size_t v = static_cast<std::size_t>(fine) + 1;
    const long long px = sommeX[v] - sommeX[u] - m * p.x;
    const long long py = sommeY[v] - sommeY[u] - m * p.y;
    const long long t = segno * (cx * px + cy * py);
    totale += std::max({t, -t - m * (bb - 1), 0LL});
    if (totale > limite) return true;
    k = fine + 1;
  }
  return false;
}

bool grafico::NessunaRetta(int i, long long coperti, long long budget) const {
  if (!corde) return false;
  // Whatever its direction, a chord from point i leaves each point deviating across its
  // major axis by at least the point's distance from it less one (⌈δ⌉ ≥ δ, ⌊δ⌋ > δ − 1,
  // and δ along the axis is at least the distance). With the points i..coperti cut into
  // stretches B and S_B the sum of c = point − P over B, the distances from the line through
  // P along u sum to at least f(u) = Σ |cross(S_B, u)|/|u| = Σ |S_B|·|sin(u, S_B)|, which is
  // concave between the directions of the S_B and their opposites: it is least along one of
  // them. Sums below 2^55, their cross products below 2^111; long double quotients within
  // 2^-58 of their size, taken below by 1 − 2^-40.
  // Four stretches: more give a tighter bound that costs more than it saves.
  constexpr int pezzi = 4;
  const long long quanti = coperti - i + 1;
  if (quanti < 2 * pezzi) return false;
  const Coord p = punti[static_cast<std::size_t>(i)];
  long long sx[pezzi];
  long long sy[pezzi];
  for (int b = 0; b < pezzi; ++b) {
    const long long da = i + quanti * b / pezzi;
    const long long a = i + quanti * (b + 1) / pezzi;  // one past the stretch
    const std::size_t u = static_cast<std::size_t>(da);
    const std::size_t v = static_cast<std::size_t>(a);
    sx[b] = sommeX[v] - sommeX[u] - (a - da) * p.x;
    sy[b] = sommeY[v] - sommeY[u] - (a - da) * p.y;
  }
  const long double soglia =
      (static_cast<long double>(budget) + static_cast<long double>(quanti)) / (1.0L - 0x1p-40L);
  long double minimo = -1.0L;
  for (int d = 0; d < pezzi; ++d) {
    if (sx[d] == 0 && sy[d] == 0) continue;
    long double f = 0.0L;
    for (int b = 0; b < pezzi; ++b) {
      const Intero128 croce = Intero128{sx[b]} * sy[d] - Intero128{sy[b]} * sx[d];
      f += static_cast<long double>(croce < 0 ? -croce : croce);
    }
    const long double lunghezza = std::sqrt(static_cast<long double>(sx[d]) * sx[d] +
                                            static_cast<long double>(sy[d]) * sy[d]);
    f /= lunghezza;
    if (!(f >= soglia)) return false;
    minimo = minimo < 0.0L ? f : std::min(minimo, f);
  }
  return minimo >= soglia;
}

int grafico::CercaRetta(int i, int passo, int mDa, int mA, Adattamento& esito) const {
  const auto fine = [&](int m) {
    return static_cast<int>(static_cast<long long>(punti.size()) - 1 -
                            static_cast<long long>(m) * passo);
  };
  if (pixel.PerRette() && !pixel.RetteLunghe()) return CercaRettaPerPixel(i, passo, mDa, mA, esito);
  constexpr int foglia = 64;
  if (mA - mDa < foglia) {
    // Near point i, where the ends lie all about it, first whatever the direction.
    if (mA - mDa >= 8 && NessunaRetta(i, fine(mA), 3LL * (fine(mDa) - i))) return -1;
    return ProvaRette(i, passo, mDa, mA, esito);
  }
  const int alto = fine(mDa);
  const int basso = fine(mA);
  if (NessunaRetta(i, basso, 3LL * (alto - i))) return -1;
  // Far from point i, whole stretches of the run tables lie between it and every end.
  if (pixel.PerRette() && MinimoRette(i, basso, 3LL * (alto - i)) >= 3LL * (alto - i)) return -1;
  // A box of ends that is wide beside its distance from point i spans chords of so many
  // directions that no stretch of points misses them all: its range is split untested.
  const Ingombro fini = Riquadro(basso, alto);
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long vx = std::max(
      {0LL, static_cast<long long>(fini.xmin) - p.x, static_cast<long long>(p.x) - fini.xmax});
  const long long vy = std::max(
      {0LL, static_cast<long long>(fini.ymin) - p.y, static_cast<long long>(p.y) - fini.ymax});
  const long long lx = static_cast<long long>(fini.xmax) - fini.xmin;
  const long long ly = static_cast<long long>(fini.ymax) - fini.ymin;
  const bool stretto = lx * lx + ly * ly <= 4 * (vx * vx + vy * vy);
  if (stretto && RetteEscluse(i, fini, basso, alto, 3LL * (alto - i))) return -1;
  const int mezzo = mDa + (mA - mDa) / 2;
  const int j = CercaRetta(i, passo, mDa, mezzo, esito);
  return j >= 0 ? j : CercaRetta(i, passo, mezzo + 1, mA, esito);
}

int grafico::ProvaRette(int i, int passo, int mDa, int mA, Adattamento& esito) const {
  const Coord p = punti[static_cast<std::size_t>(i)];
  const Coord* const tutti = punti.data();
  const long long* const sommaX = sommeX.get();
  const long long* const sommaY = sommeY;
  const bool piccole = sommePiccole;
  const long long ultimo = static_cast<long long>(punti.size()) - 1;
  for (int m = mDa; m <= mA; ++m) {
    const int j = static_cast<int>(ultimo - static_cast<long long>(m) * passo);
    const long long budget = 3LL * (j - i);
    // A candidate that a lower bound excludes is not scanned; its error is not needed. First
    // the bound over the whole run, which reads no point between the ends.
    if (piccole) {
      const Coord q = tutti[j];
      const long long qx = static_cast<long long>(q.x) - p.x;
      const long long qy = static_cast<long long>(q.y) - p.y;
      const long long quanti = static_cast<long long>(j) - i + 1;
      const long long sx = sommaX[j + 1] - sommaX[i] - quanti * p.x;
      const long long sy = sommaY[j + 1] - sommaY[i] - quanti * p.y;
      if ((qx != 0 || qy != 0) && SommaEsclude(qx, qy, sx, sy, quanti, budget)) continue;
    }
    const std::optional<long long> somma = SommaRetta(i, j);
    if (somma ? *somma >= budget : RettaEsclusa(i, j, budget)) continue;
    esito = ProvaRetta(i, j, budget, true);
    if (esito.adatta) return j;
  }
  return -1;
}

std::optional<std::vector<Retta>> grafico::Rette() const {
  return std::vector<Retta>(rette.begin(), rette.end());
}

void grafico::Riconosci(const std::function<bool()>& c) {
  continua = c ? &c : nullptr;
  Riconosci();
  continua = nullptr;
}

bool grafico::DaFermare() {
  // A try costs far more than this count; the question is asked once in 256 of them.
  if (continua && !fermato && (++tentativi & 255U) == 0) fermato = !(*continua)();
  return fermato;
}

void grafico::Riconosci() {
  const int n = static_cast<int>(punti.size());
  if (n >= 15) {
    TrovaRette();
    if (fermato) return;
    PerfezionaRette();
    TrovaArchi();
    if (fermato) return;
  } else if (n > 0) {
    // A short stroke is taken as a single run; an empty one has none.
    rette.emplace_back(punti.front(), punti.back(), 0.1);
  }
  poligonale = DecidiPoligonale();
}

Adattamento grafico::AdattaRetta(int i, int j, long long budget) const {
  return ProvaRetta(i, j, budget, false);
}

Adattamento grafico::ProvaRetta(int i, int j, long long budget, bool limite) const {
  const Coord p = punti[static_cast<std::size_t>(i)];
  const Coord q = punti[static_cast<std::size_t>(j)];
  const EquazioneRetta retta(p, q);
  const long long dx = Assoluto(static_cast<long long>(p.x) - q.x);
  const long long dy = Assoluto(static_cast<long long>(p.y) - q.y);
  const bool perX = dx > dy;
  long long sum = 0;
  // Two equal ends give a line without crossings: its sentinel spends the budget at once.
  const double divisore = perX ? retta.B : retta.A;
  if (corde && divisore != 0.0) {
    // Within 2^24 every chord's coefficients are whole numbers, A and B up to 2^25 and C up
    // to 2^50 in size, and the chord's coordinate stays within 32 bits, unsaturated: the
    // deviations are those of the whole-number form, with a positive divisor.
    const double segno = divisore < 0.0 ? -1.0 : 1.0;
    const double ca = segno * (perX ? retta.A : retta.B);
    const double cb = segno * divisore;
    const double cc = segno * retta.C;
    const double* tabella = campioniX.get();
    sum = perX ? SommaScarti<true>(punti.data(), tabella, passoCampioni, i, j, ca, cb, cc, budget)
               : SommaScarti<false>(punti.data(), tabella, passoCampioni, i, j, ca, cb, cc, budget);
  } else {
    Corda corda(retta, perX, coordinataMassima);
    // A stretch of fewer than two whole blocks is scanned sooner than bounded. Over a box the
    // chord's rounded-up coordinate v lies between ⌈y(ua)⌉ and ⌈y(ub)⌉ of its exact
    // coordinate y = m·u + k at the ends of the box's span: a point whose coordinate w lies in
    // wa..wb deviates by at least wa − ⌈max y⌉ ≥ ⌊wa − max y⌋ and by at least ⌈min y⌉ − wb.
    // Taken from the rounded m·u + k, less one for that rounding. Beyond 32 bits v stops at
    // the limit (a folded stroke's points there sit on the chord): y is held within them too.
    if (limite && budget > 0 && j - i >= (2 << bitBlocco) && corda.Intera()) {
      const double m = corda.M();
      const double k = corda.K();
      constexpr double piu = INT32_MAX;
      constexpr double meno = INT32_MIN;
      const auto costo = [&](const Ingombro& b, long long inizio, long long fine) {
        const double ua = perX ? b.xmin : b.ymin;
        const double ub = perX ? b.xmax : b.ymax;
        const double wa = perX ? b.ymin : b.xmin;
        const double wb = perX ? b.ymax : b.xmax;
        const double ya = std::clamp(m * ua + k, meno, piu);
        const double yb = std::clamp(m * ub + k, meno, piu);
        const long long sopra = static_cast<long long>(wa - std::max(ya, yb)) - 1;
        const long long sotto = static_cast<long long>(std::min(ya, yb) - wb) - 1;
        return std::max({0LL, sopra, sotto}) * (fine - inizio + 1);
      };
      if (SommaMinimaRaggiunge(i, j, budget, costo)) return {false, 0.0};
    }
    if (perX) {
      for (int k = i; k <= j && sum < budget; ++k) {
        const Coord c = punti[static_cast<std::size_t>(k)];
        sum += Assoluto(corda.Valore(c.x) - c.y);
      }
    } else {
      for (int k = i; k <= j && sum < budget; ++k) {
        const Coord c = punti[static_cast<std::size_t>(k)];
        sum += Assoluto(corda.Valore(c.y) - c.x);
      }
    }
  }
  if (budget <= 0) return {false, 0.0};
  return {sum < budget, Rapporto(sum, budget)};
}

void grafico::TrovaRette() {
  // A hand's stroke has a few runs: room for them at once.
  rette.reserve(16);
  const int n = static_cast<int>(punti.size());
  const long double velocita = L(ImpostazioniCorrenti().VelocitaLinee);
  long double passoReale = std::floor(L(9) * velocita + L(1.5));
  const long double quarto = static_cast<long double>(n) * L(0.25);
  if (passoReale > quarto) passoReale = numeri::Tronca(quarto);
  // A step below one (a setting outside 0..1, or none at all) would never move the search.
  const int passo = passoReale >= 1.0L ? numeri::TroncaInt(passoReale) : 1;

  int i = 0;
  while (static_cast<long long>(i) < static_cast<long long>(n) - passo - 1) {
    percorso = i;
    if (DaFermare()) return;
    // The ends n − 1, n − 1 − passo, … above i + passo are tried in this order; the first
    // that fits is taken. After giving up, j is the end below them, the last one tried.
    const int ultimo = static_cast<int>((static_cast<long long>(n) - 2 - i - passo) / passo);
    Adattamento esito;
    int j = CercaRetta(i, passo, 0, ultimo, esito);
    if (j < 0) {
      j = static_cast<int>(static_cast<long long>(n) - 1 -
                           static_cast<long long>(ultimo + 1) * passo);
      // No run from this start: the points up to the last end tried belong to no run.
      i = j == i ? i + 1 : j;
      continue;
    }
    int migliore = j;
    double erroreMigliore = esito.errore;
    int miglioramenti = 0;
    for (int c = j - 1; c > i + 1; --c) {
      // Next to a fitting end most candidates fit too: only the bound over the whole run,
      // which costs no pass over the points, before the scan; a failing candidate's error is
      // not needed.
      const std::optional<long long> somma = SommaRetta(i, c);
      if (somma ? *somma >= 3LL * (c - i) : RettaEsclusa(i, c, 3LL * (c - i), false)) continue;
      const Adattamento r = AdattaRetta(i, c, 3LL * (c - i));
      if (!r.adatta) continue;
      if (!(r.errore < erroreMigliore)) break;
      migliore = c;
      erroreMigliore = r.errore;
      if (++miglioramenti == 3) break;
    }
    rette.emplace_back(punti[static_cast<std::size_t>(i)],
                       punti[static_cast<std::size_t>(migliore)], erroreMigliore);
    i = migliore;
  }
}

void grafico::PerfezionaRette() {
  PerfezionaRette(rette, ImpostazioniCorrenti().PerfezionamentoLinee);
}

void grafico::PerfezionaRette(std::vector<RettaStat>& elencoRette, double tolleranza) {
  const long double p = L(tolleranza);
  bool unite = true;
  while (unite && elencoRette.size() >= 3) {
    unite = false;
    for (std::size_t k = 0; k + 1 < elencoRette.size(); ++k) {
      const RettaStat& r1 = elencoRette[k];
      const RettaStat& r2 = elencoRette[k + 1];
      const double a = Distanza(r1.Inizio, r1.Fine);
      const double b = Distanza(r2.Inizio, r2.Fine);
      const double g = Distanza(r1.Fine, r2.Inizio);
      const double d = Distanza(r1.Inizio, r2.Fine);
      if (!(L(g) < L(5.0) && L(a) + L(b) <= L(d) + L(d) * p * L(0.1))) continue;
      // The merged run's error: the two errors weighted by the lengths they were measured on.
      const long double lunghezza = L(a) + L(b);
      const double errore =
          lunghezza > 0.0L
              ? static_cast<double>((L(r1.Errore) * L(a) + L(r2.Errore) * L(b)) / lunghezza)
              : static_cast<double>((L(r1.Errore) + L(r2.Errore)) * L(0.5));
      const RettaStat unita(r1.Inizio, r2.Fine, errore);
      elencoRette[k] = unita;
      elencoRette.erase(elencoRette.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      unite = true;
      break;
    }
  }
}

namespace {

// The arc test's two y of the circle x² + y² + D·x + E·y + F = 0 at a column x, y1 ≥ y2, as
// the test defines them: the floors of (√disc − E)/2 + 1/2 and (−E − √disc)/2 + 1/2, disc =
// E² − 4·q rounded to a double, q = x² + D·x + F rounded to a double; none where disc < 0.
class RadiciArco {
 public:
  RadiciArco(double D_, double E_, double F_, long double coordinataMassima)
      : D(D_), E(E_), F(F_), d(L(D_)), e(L(E_)), f(L(F_)), e2(e * e) {
    const long double X = coordinataMassima;
    const long double grandezza = X * X + std::fabs(d) * X + std::fabs(f) + e2;
    veloci = grandezza <= 17592186044416.0L;  // 2^44
    if (!veloci) return;
    // Within these bounds the y of each sample comes from double arithmetic, which is faster,
    // whenever its error bound proves that it is the same whole number; otherwise from the
    // test's own arithmetic. With G = x² + |D|·x + |F| + E² ≤ 2^44 (x the largest
    // coordinate), the double disc and the test's disc both lie within 1.9·2^-49·G of the
    // exact E² − 4(x² + D·x + F), so within soglia = 2^-47·G of each other: below −soglia
    // the test's disc is negative for sure. From sicuro = (2^20·soglia)² up, the two roots
    // differ by less than 2^-20 + 2^-29, and the two values whose floor gives y by less than
    // 2^-20: when the double one lies farther than that from the nearest whole number, both
    // have the same floor.
    soglia = static_cast<double>(grandezza * 0x1p-47L) * (1.0 + 0x1p-20);
    sicuro = std::max(soglia, (soglia * 0x1p20) * (soglia * 0x1p20));
  }

  // Whether Veloci gives the y (every coordinate of the stroke within the bounds above).
  bool Veloci() const { return veloci; }

  // The test's y in its own arithmetic; false where the circle has none.
  bool Esatti(int xi, long double& y1, long double& y2) const {
    const long double x = xi;
    const double q = static_cast<double>(x * x + d * x + f);
    const double disc = static_cast<double>(e2 - L(4) * L(q));
    if (disc < 0.0) return false;
    const long double radice = std::sqrt(L(disc));
    y1 = Pavimento((radice - e) * L(0.5) + L(0.5));
    y2 = Pavimento((-e - radice) * L(0.5) + L(0.5));
    return true;
  }

  // The same y, from doubles where that is certain (only when Veloci).
  bool Veloci(int xi, double& y1, double& y2) const {
    constexpr double margine = 0x1p-20;
    const double x = xi;
    const double disc = E * E - 4.0 * (x * x + D * x + F);
    if (disc < -soglia) return false;
    bool certo = disc >= sicuro;
    if (certo) {
      const double radice = std::sqrt(disc);
      const double v1 = (radice - E) * 0.5 + 0.5;
      const double v2 = (-E - radice) * 0.5 + 0.5;
      // Away from whole numbers the floor is v − 0.5 rounded to the nearest; v is certain
      // when it lies more than the margin above that floor and below the next.
      y1 = ((v1 - 0.5) + magico) - magico;
      y2 = ((v2 - 0.5) + magico) - magico;
      const double f1 = v1 - y1;
      const double f2 = v2 - y2;
      certo = f1 > margine && f1 < 1.0 - margine && f2 > margine && f2 < 1.0 - margine;
    }
    if (!certo) {
      long double l1 = 0.0L;
      long double l2 = 0.0L;
      if (!Esatti(xi, l1, l2)) return false;
      y1 = static_cast<double>(l1);  // whole numbers below 2^24 here
      y2 = static_cast<double>(l2);
    }
    return true;
  }

 private:
  double D, E, F;
  long double d, e, f, e2;
  bool veloci = false;
  double soglia = 0.0;
  double sicuro = 0.0;
};

// The cost of a sample whose y lies dev pixels from the circle's: 3 per pixel up to 2
// pixels off, 30 beyond; the whole pixels are counted by comparisons, without branches or
// conversions.
constexpr auto costoArco = [](auto dev) {
  return 30 - 24 * (dev < 3) - 3 * (dev < 2) - 3 * (dev < 1);
};

}  // namespace

Adattamento grafico::AdattaArco(double D, double E, double F, int first, int last,
                                long long budget) const {
  const RadiciArco radici(D, E, F, coordinataMassima);
  long long sum = 0;
  if (!radici.Veloci()) {
    // The y of the circle that the test follows; whole numbers, kept wide so that far-away
    // circles cannot overflow.
    long double prevY = punti[static_cast<std::size_t>(first)].y;
    for (int k = first + 1; k < last && sum < budget; k += 3) {
      const Coord c = punti[static_cast<std::size_t>(k)];
      long double y1 = 0.0L;
      long double y2 = 0.0L;
      if (!radici.Esatti(c.x, y1, y2)) {
        sum += 30;  // no point of the circle at this x
        continue;
      }
      prevY = std::fabs(y1 - prevY) < std::fabs(y2 - prevY) ? y1 : y2;
      sum += costoArco(std::fabs(prevY - static_cast<long double>(c.y)));
    }
  } else {
    double prevY = punti[static_cast<std::size_t>(first)].y;
    const auto segui = [&](Coord c, bool ha, double y1, double y2) {
      if (!ha) {
        sum += 30;
        return;
      }
      prevY = std::fabs(y1 - prevY) < std::fabs(y2 - prevY) ? y1 : y2;
      sum += costoArco(std::fabs(prevY - static_cast<double>(c.y)));
    };
    if (Colonne::Servono(colonne, first, last)) {
      // A stroke narrower than it has samples here: the y of each of its columns once.
      const std::uint32_t turno = colonne.Turno();
      for (int k = first + 1; k < last && sum < budget; k += 3) {
        const Coord c = punti[static_cast<std::size_t>(k)];
        Colonne::Colonna& colonna = colonne.Di(c.x);
        if (colonna.turnoArco != turno) {
          colonna.turnoArco = turno;
          colonna.ha = radici.Veloci(c.x, colonna.y1, colonna.y2);
        }
        segui(c, colonna.ha, colonna.y1, colonna.y2);
      }
    } else {
      for (int k = first + 1; k < last && sum < budget; k += 3) {
        const Coord c = punti[static_cast<std::size_t>(k)];
        double y1 = 0.0;
        double y2 = 0.0;
        const bool ha = radici.Veloci(c.x, y1, y2);
        segui(c, ha, y1, y2);
      }
    }
  }
  if (budget <= 0) return {false, 0.0};
  return {sum < budget, Rapporto(sum, budget)};
}

template <class Costo>
bool grafico::SommaMinimaRaggiunge(long long da, long long a, long long budget, Costo costo) const {
  Piramide();
  constexpr long long bloccoPunti = 1LL << bitBlocco;
  constexpr long long puntiGruppo = 1LL << bitGruppo;
  const auto [b0, b1, g0, g1] = BlocchiInteri(da, a);
  const Ingombro* const blocchi = piramide.get() + primoBlocco;
  const Ingombro* const gruppi = piramide.get() + primoGruppo;
  const auto blocco = [&](long long b) {
    return costo(blocchi[static_cast<std::size_t>(b)], b << bitBlocco, ((b + 1) << bitBlocco) - 1);
  };
  const auto gruppo = [&](long long g) {
    return costo(gruppi[static_cast<std::size_t>(g)], g << bitGruppo, ((g + 1) << bitGruppo) - 1);
  };
  long long somma = 0;
  if (g0 > g1) {
    for (long long b = b0; b <= b1; ++b) {
      somma += blocco(b);
      if (somma >= budget) return true;
    }
    return false;
  }
  // First the groups whole, then the blocks before and after them; last the blocks of the
  // groups that gave nothing as a whole.
  for (long long g = g0; g <= g1; ++g) {
    somma += gruppo(g);
    if (somma >= budget) return true;
  }
  for (long long b = b0; b < g0 * blocchiGruppo; ++b) {
    somma += blocco(b);
    if (somma >= budget) return true;
  }
  for (long long b = (g1 + 1) * blocchiGruppo; b <= b1; ++b) {
    somma += blocco(b);
    if (somma >= budget) return true;
  }
  static_assert(puntiGruppo == bloccoPunti * blocchiGruppo);
  for (long long g = g0; g <= g1; ++g) {
    if (gruppo(g) > 0) continue;
    for (long long b = g * blocchiGruppo; b < (g + 1) * blocchiGruppo; ++b) {
      somma += blocco(b);
      if (somma >= budget) return true;
    }
  }
  return false;
}

bool grafico::Pixel::Prepara(const std::vector<Coord>& punti, const Ingombro& tutto) {
  soloRette = false;
  lunghe = false;
  tabella.clear();
  cumulate.clear();
  totali.clear();
  const long long n = static_cast<long long>(punti.size());
  const long long w = static_cast<long long>(tutto.xmax) - tutto.xmin + 1;
  const long long h = static_cast<long long>(tutto.ymax) - tutto.ymin + 1;
  // Worth it where the points outnumber the columns many times over; the table holds at most
  // 2^22 counts, a stretch at most 1024 points. Where that leaves it too large, a box with
  // at least one point for every two of its pixels gets a table of bands of 4 rows (8 where
  // 4 leave it too large) for the arcs alone, in stretches of up to 8192 points; a sparser
  // one only run tables.
  constexpr long long conteggiMassimi = 1LL << 22;
  if (w > 4096 || h > 4096 || n < 12 * w || n > (1LL << 32) / 4096) return false;
  banda = 1;
  area = w * h;
  passo = 16;
  while (passo <= 1024 && 7 * (n / passo + 1) * area > conteggiMassimi) passo *= 2;
  // A box with fewer points than half its pixels gets no table for the arcs, only run
  // tables of long stretches, which bound the runs to far ends.
  soloRette = passo > 1024 && 2 * n < w * h;
  if (passo > 1024 && !soloRette) {
    for (banda = 4; banda <= 8; banda *= 2) {
      area = w * ((h + banda - 1) / banda);
      passo = 64;
      while (passo <= 8192 && 3 * (n / passo + 1) * area > conteggiMassimi) passo *= 2;
      if (passo <= 8192) break;
    }
    if (passo > 8192) return false;
  }
  primaX = tutto.xmin;
  primaY = tutto.ymin;
  larghezza = static_cast<std::int32_t>(w);
  altezza = static_cast<std::int32_t>(h);
  if (soloRette) {
    bande = 0;
    area = 0;
    passo = 0;
  } else {
    bande = static_cast<std::int32_t>(area / w);
  }
  const long long tratti = soloRette ? 0 : n / passo + 1;
  tabella.assign(static_cast<std::size_t>(3 * tratti * area), 0);
  for (long long t = 1; t < tratti; ++t) {
    std::uint32_t* riga = tabella.data() + static_cast<std::size_t>(3 * t * area);
    std::copy_n(riga - 3 * area, 3 * area, riga);
    for (long long k = (t - 1) * passo; k < t * passo; ++k) {
      const Coord c = punti[static_cast<std::size_t>(k)];
      ++riga[static_cast<std::size_t>((k % 3) * area + (c.x - primaX) * bande +
                                      (c.y - primaY) / banda)];
    }
  }
  areaRette = w * h;
  // The run tables, cumulated down each column and along each row, from the counts of the
  // points k < t·passoRette on each pixel.
  const auto cumula = [&](long long t, const auto& conta) {
    std::uint32_t* cc = cumulate.data() + static_cast<std::size_t>(4 * t * areaRette);
    std::uint32_t* sc = cc + areaRette;
    std::uint32_t* cr = sc + areaRette;
    std::uint32_t* sr = cr + areaRette;
    for (long long x = 0; x < w; ++x) {
      std::uint32_t c = 0, somma = 0;
      for (long long y = 0; y < h; ++y) {
        const std::uint32_t q = conta(x, y);
        c += q;
        somma += q * static_cast<std::uint32_t>(y);
        cc[x * h + y] = c;
        sc[x * h + y] = somma;
      }
    }
    for (long long y = 0; y < h; ++y) {
      std::uint32_t c = 0, somma = 0;
      for (long long x = 0; x < w; ++x) {
        const std::uint32_t q = conta(x, y);
        c += q;
        somma += q * static_cast<std::uint32_t>(x);
        cr[y * w + x] = c;
        sr[y * w + x] = somma;
      }
    }
  };
  if (banda > 1 || soloRette) {
    // The runs count every pixel: a table of their own where one of at most 2^22 counts
    // holds stretches of up to 4096 points. Otherwise long stretches, of up to a third of
    // the stroke, which only bound the runs to far ends: within 2^22 counts beside bands,
    // within 2^23 (32 MB, what both tables of a box with bands may hold) with no table for
    // the arcs.
    const long long spazio = soloRette ? 2 * conteggiMassimi : conteggiMassimi;
    passoRette = 16;
    while (passoRette <= 4096 && 4 * (n / passoRette + 1) * areaRette > conteggiMassimi) {
      passoRette *= 2;
    }
    lunghe = soloRette || passoRette > 4096;
    if (lunghe) {
      passoRette = 16;
      while (passoRette <= n / 3 && 4 * (n / passoRette + 1) * areaRette > spazio) {
        passoRette *= 2;
      }
    }
    if (passoRette > (lunghe ? n / 3 : 4096)) {
      lunghe = false;
      return banda > 1;
    }
    const long long trattiRette = n / passoRette + 1;
    cumulate.assign(static_cast<std::size_t>(4 * trattiRette * areaRette), 0);
    std::vector<std::uint32_t> prima(static_cast<std::size_t>(areaRette), 0);
    for (long long t = 0; t < trattiRette; ++t) {
      if (t > 0) {
        for (long long k = (t - 1) * passoRette; k < t * passoRette; ++k) {
          const Coord c = punti[static_cast<std::size_t>(k)];
          ++prima[static_cast<std::size_t>((c.x - primaX) * h + (c.y - primaY))];
        }
      }
      cumula(t,
             [&](long long x, long long y) { return prima[static_cast<std::size_t>(x * h + y)]; });
    }
    return true;
  }
  passoRette = passo;
  // The counts of each column.
  totali.assign(static_cast<std::size_t>(3 * tratti * w), 0);
  for (long long t = 0; t < 3 * tratti; ++t) {
    const std::uint32_t* r = tabella.data() + static_cast<std::size_t>(t * area);
    for (long long x = 0; x < w; ++x) {
      std::uint32_t c = 0;
      for (long long y = 0; y < h; ++y) c += r[x * h + y];
      totali[static_cast<std::size_t>(t * w + x)] = c;
    }
  }
  cumulate.assign(static_cast<std::size_t>(4 * tratti * area), 0);
  for (long long t = 0; t < tratti; ++t) {
    const std::uint32_t* r = Riga(t, 0);
    cumula(t, [&](long long x, long long y) {
      const std::size_t k = static_cast<std::size_t>(x * h + y);
      return r[k] + r[k + static_cast<std::size_t>(area)] +
             r[k + static_cast<std::size_t>(2 * area)];
    });
  }
  return true;
}

bool grafico::Scorrevole::Prepara(const std::vector<Coord>& punti, const Ingombro& tutto) {
  const long long w = static_cast<long long>(tutto.xmax) - tutto.xmin + 1;
  const long long h = static_cast<long long>(tutto.ymax) - tutto.ymin + 1;
  // At most 2^20 pixels: 8 MB of counts and windows; and 40 bytes a point at most (some 14 as
  // a rule) for how many windows have each value.
  if (w * h > (1LL << 20)) return false;
  primaX = tutto.xmin;
  primaY = tutto.ymin;
  larghezza = static_cast<std::int32_t>(w);
  altezza = static_cast<std::int32_t>(h);
  conta.assign(static_cast<std::size_t>(w * h), 0);
  finestre.assign(static_cast<std::size_t>(w * (h + 4)), 0);
  quanti.assign(static_cast<std::size_t>(w), 0);
  massimi.assign(static_cast<std::size_t>(w), 0);
  // The samples counted at once are of one residue mod 3: in column x no more than the
  // points of that residue there, and a window holds at most 10 for each.
  std::vector<std::size_t> perResto(static_cast<std::size_t>(3 * w), 0);
  for (std::size_t k = 0; k < punti.size(); ++k) {
    ++perResto[static_cast<std::size_t>(3 * (punti[k].x - primaX)) + k % 3];
  }
  primoValore.assign(static_cast<std::size_t>(w) + 1, 0);
  for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) {
    const std::size_t piu = std::max({perResto[3 * x], perResto[3 * x + 1], perResto[3 * x + 2]});
    primoValore[x + 1] = primoValore[x] + 10 * piu + 1;
  }
  valori.assign(primoValore.back(), 0);
  // Every window is 0.
  for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) {
    valori[primoValore[x]] = static_cast<std::uint32_t>(h + 4);
  }
  somma = 0;
  inizio = -1;
  return true;
}

long long grafico::Scorrevole::Contributo(std::int32_t x) const {
  const long long q = 30LL * quanti[static_cast<std::size_t>(x)];
  return q - std::min(q, 6LL * massimi[static_cast<std::size_t>(x)]);
}

template <int verso>
void grafico::Scorrevole::Conta(Coord c) {
  const auto x = static_cast<std::size_t>(c.x - primaX);
  const auto y = static_cast<std::size_t>(c.y - primaY);
  const auto h = static_cast<std::size_t>(altezza);
  const long long prima = Contributo(static_cast<std::int32_t>(x));
  conta[x * h + y] += static_cast<std::uint32_t>(verso);
  quanti[x] += static_cast<std::uint32_t>(verso);
  // The column's windows, from the one about row −2; those about the rows y − 2 … y + 2.
  std::int32_t* f = finestre.data() + x * (h + 4) + y;
  std::uint32_t* quante = valori.data() + primoValore[x];
  std::int32_t massimo = massimi[x];
  constexpr std::int32_t pesi[5] = {8, 9, 10, 9, 8};
  std::int32_t era[5], ora[5];
  for (int d = 0; d < 5; ++d) {
    era[d] = f[d];
    ora[d] = era[d] + verso * pesi[d];
  }
  for (int d = 0; d < 5; ++d) {
    f[d] = ora[d];
    --quante[era[d]];
    ++quante[ora[d]];
    if constexpr (verso > 0) massimo = std::max(massimo, ora[d]);
  }
  if constexpr (verso < 0) {
    while (quante[massimo] == 0) --massimo;
  }
  massimi[x] = massimo;
  somma += Contributo(static_cast<std::int32_t>(x)) - prima;
}

void grafico::Scorrevole::Tutti(const std::vector<Coord>& punti, long long da, long long a,
                                int verso) {
  // The samples are inizio + 1, inizio + 4, …: the first of them from da on.
  const long long primo = static_cast<long long>(inizio) + 1;
  long long k = da <= primo ? primo : primo + (da - primo + 2) / 3 * 3;
  if (verso > 0) {
    for (; k < a; k += 3) Conta<1>(punti[static_cast<std::size_t>(k)]);
  } else {
    for (; k < a; k += 3) Conta<-1>(punti[static_cast<std::size_t>(k)]);
  }
}

void grafico::Scorrevole::Inizia(const std::vector<Coord>& punti, int i, int f) {
  // Taking the counted samples away leaves every count and window at 0 again.
  if (inizio >= 0) Tutti(punti, inizio + 1, fine, -1);
  inizio = i;
  fine = static_cast<long long>(i) + 1;
  Sposta(punti, f);
}

void grafico::Scorrevole::Inizia(const std::vector<Coord>& punti, const Pixel& tabella, int i,
                                 int f) {
  const long long passo = tabella.Passo();
  const long long s0 = static_cast<long long>(i) + 1;
  const long long t1 = (s0 + passo - 1) / passo;
  const long long t2 = f / passo;
  const long long area = static_cast<long long>(larghezza) * altezza;
  // A sample counted costs some 8 times a pixel of the box.
  if (!tabella.Pronta() || t1 >= t2 || (f - s0) / 3 * 8 < area + (2 * passo) / 3 * 8) {
    Inizia(punti, i, f);
    return;
  }
  const std::uint32_t* prima = tabella.Riga(t1, s0 % 3);
  const std::uint32_t* dopo = tabella.Riga(t2, s0 % 3);
  somma = 0;
  for (std::int32_t x = 0; x < larghezza; ++x) {
    const std::size_t base = static_cast<std::size_t>(x) * static_cast<std::size_t>(altezza);
    std::int32_t* colonna =
        finestre.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(altezza + 4);
    std::uint32_t* quante = valori.data() + primoValore[static_cast<std::size_t>(x)];
    for (std::int32_t y = 0; y < altezza + 4; ++y) --quante[colonna[y]];
    std::fill(colonna, colonna + altezza + 4, 0);
    std::uint32_t tutti = 0;
    for (std::int32_t y = 0; y < altezza; ++y) {
      const std::uint32_t q =
          dopo[base + static_cast<std::size_t>(y)] - prima[base + static_cast<std::size_t>(y)];
      conta[base + static_cast<std::size_t>(y)] = q;
      tutti += q;
      // The windows about the rows y − 2 … y + 2 are y … y + 4.
      const std::int32_t v = static_cast<std::int32_t>(q);
      colonna[y] += 8 * v;
      colonna[y + 1] += 9 * v;
      colonna[y + 2] += 10 * v;
      colonna[y + 3] += 9 * v;
      colonna[y + 4] += 8 * v;
    }
    std::int32_t massimo = 0;
    for (std::int32_t y = 0; y < altezza + 4; ++y) {
      ++quante[colonna[y]];
      massimo = std::max(massimo, colonna[y]);
    }
    quanti[static_cast<std::size_t>(x)] = tutti;
    massimi[static_cast<std::size_t>(x)] = massimo;
    somma += Contributo(x);
  }
  inizio = i;
  Tutti(punti, s0, t1 * passo, 1);
  fine = t2 * passo;
  Sposta(punti, f);
}

void grafico::Scorrevole::Sposta(const std::vector<Coord>& punti, int f) {
  const long long nuova = std::max<long long>(f, static_cast<long long>(inizio) + 1);
  if (nuova < fine) {
    Tutti(punti, nuova, fine, -1);
  } else {
    Tutti(punti, fine, nuova, 1);
  }
  fine = nuova;
}

long long grafico::MinimoArchiFino(int i, int j) const {
  if (!scorrevole.Pronta()) return 0;
  if (scorrevole.Inizio() != i) {
    scorrevole.Inizia(punti, pixel, i, j);
  } else {
    scorrevole.Sposta(punti, j);
  }
  return scorrevole.Minimo();
}

std::optional<long long> grafico::SommaRetta(int i, int j) const {
  if (!pixel.PerRette() || !corde) return std::nullopt;
  const Coord p = punti[static_cast<std::size_t>(i)];
  const Coord q = punti[static_cast<std::size_t>(j)];
  const long long dx = Assoluto(static_cast<long long>(p.x) - q.x);
  const long long dy = Assoluto(static_cast<long long>(p.y) - q.y);
  const bool perX = dx > dy;
  // Columns along x, rows along y: u runs across them, w along them.
  const long long linee = perX ? pixel.Larghezza() : pixel.Altezza();
  const long long lungo = perX ? pixel.Altezza() : pixel.Larghezza();
  if (static_cast<long long>(j) - i < 4 * linee) return std::nullopt;
  const EquazioneRetta retta(p, q);
  const double divisore = perX ? retta.B : retta.A;
  if (divisore == 0.0) return std::nullopt;
  // As ProvaRetta takes the chord: whole coefficients with a positive divisor.
  const double segno = divisore < 0.0 ? -1.0 : 1.0;
  const double ca = segno * (perX ? retta.A : retta.B);
  const double cb = segno * divisore;
  const double cc = segno * retta.C;
  const long long passo = pixel.PassoRette();
  const long long t1 = (static_cast<long long>(i) + passo - 1) / passo;
  const long long t2 = (static_cast<long long>(j) + 1) / passo;
  if (t1 >= t2) return std::nullopt;
  const auto scarto = [&](long long k) {
    const Coord c = punti[static_cast<std::size_t>(k)];
    const double u = perX ? c.x : c.y;
    const double w = perX ? c.y : c.x;
    return static_cast<long long>(std::fabs(PavimentoCorda(u, ca, cb, cc) + w));
  };
  long long somma = 0;
  for (long long k = i; k < t1 * passo; ++k) somma += scarto(k);
  for (long long k = t2 * passo; k <= j; ++k) somma += scarto(k);
  // The points of the whole stretches column by column: with f the chord's coordinate
  // there, those up to f deviate by f − w, the others by w − f; C and S count them and sum
  // their w up to a row, from the cumulated tables.
  const std::uint32_t* c1 = pixel.Conteggi(t1, perX);
  const std::uint32_t* c2 = pixel.Conteggi(t2, perX);
  const std::uint32_t* s1 = pixel.Somme(t1, perX);
  const std::uint32_t* s2 = pixel.Somme(t2, perX);
  const long long u0 = perX ? pixel.PrimaX() : pixel.PrimaY();
  const long long w0 = perX ? pixel.PrimaY() : pixel.PrimaX();
  for (long long u = 0; u < linee; ++u) {
    const std::size_t base = static_cast<std::size_t>(u * lungo);
    const std::size_t ultima = base + static_cast<std::size_t>(lungo - 1);
    const long long tutti = static_cast<long long>(c2[ultima]) - c1[ultima];
    if (tutti == 0) continue;
    const long long tuttiW = static_cast<long long>(s2[ultima]) - s1[ultima];
    const long long f =
        -static_cast<long long>(PavimentoCorda(static_cast<double>(u0 + u), ca, cb, cc)) - w0;
    long long sotto = 0, sottoW = 0;
    if (f >= 0) {
      const std::size_t k = base + static_cast<std::size_t>(std::min(f, lungo - 1));
      sotto = static_cast<long long>(c2[k]) - c1[k];
      sottoW = static_cast<long long>(s2[k]) - s1[k];
    }
    somma += f * sotto - sottoW + (tuttiW - sottoW) - f * (tutti - sotto);
  }
  return somma;
}

long long grafico::MinimoRette(int i, int basso, long long fino) const {
  if (!pixel.PerRette()) return 0;
  const long long passo = pixel.PassoRette();
  const long long t1 = (static_cast<long long>(i) + passo - 1) / passo;
  const long long t2 = (static_cast<long long>(basso) + 1) / passo;
  if (t1 >= t2) return 0;
  // Across x (a chord along x) and across y; a chord's coordinate is a whole number, and the
  // whole number nearest in sum to a column's points is their median.
  long long minimo = -1;
  for (const bool perX : {true, false}) {
    const long long linee = perX ? pixel.Larghezza() : pixel.Altezza();
    const long long lungo = perX ? pixel.Altezza() : pixel.Larghezza();
    const std::uint32_t* c1 = pixel.Conteggi(t1, perX);
    const std::uint32_t* c2 = pixel.Conteggi(t2, perX);
    const std::uint32_t* s1 = pixel.Somme(t1, perX);
    const std::uint32_t* s2 = pixel.Somme(t2, perX);
    long long somma = 0;
    for (long long u = 0; u < linee && somma < fino; ++u) {
      const std::size_t base = static_cast<std::size_t>(u * lungo);
      const auto fino_a = [&](long long f) {
        const std::size_t k = base + static_cast<std::size_t>(f);
        return static_cast<long long>(c2[k]) - c1[k];
      };
      const long long tutti = fino_a(lungo - 1);
      if (tutti == 0) continue;
      const std::size_t ultima = base + static_cast<std::size_t>(lungo - 1);
      const long long tuttiW = static_cast<long long>(s2[ultima]) - s1[ultima];
      // The least row f holding at least half of them, (tutti + 1)/2.
      long long da = 0, a = lungo - 1;
      while (da < a) {
        const long long mezzo = da + (a - da) / 2;
        if (fino_a(mezzo) >= (tutti + 1) / 2) {
          a = mezzo;
        } else {
          da = mezzo + 1;
        }
      }
      const long long f = da;
      const long long sotto = fino_a(f);
      const std::size_t k = base + static_cast<std::size_t>(f);
      const long long sottoW = static_cast<long long>(s2[k]) - s1[k];
      somma += f * sotto - sottoW + (tuttiW - sottoW) - f * (tutti - sotto);
    }
    minimo = minimo < 0 ? somma : std::min(minimo, somma);
  }
  return minimo;
}

int grafico::CercaRettaPerPixel(int i, int passo, int mDa, int mA, Adattamento& esito) const {
  const long long n = static_cast<long long>(punti.size());
  for (long long m = mDa; m <= mA;) {
    const long long alto = n - 1 - m * passo;
    const long long limite = i + (alto - i) * 7 / 8;
    const long long mFine = std::min<long long>(std::max((n - 1 - limite) / passo, m + 7), mA);
    const long long basso = n - 1 - mFine * passo;
    const long long budget = 3 * (alto - i);
    if (MinimoRette(i, static_cast<int>(basso), budget) < budget) {
      const int j = ProvaRette(i, passo, static_cast<int>(m), static_cast<int>(mFine), esito);
      if (j >= 0) return j;
    }
    m = mFine + 1;
  }
  return -1;
}

std::optional<long long> grafico::MinimoArco(double D, double E, double F, int first, int last,
                                             long long fino) const {
  const long long campioni = (static_cast<long long>(last) - first + 1) / 3;
  // The counts that follow the arc search's ends hold just this test's samples.
  const bool scorre = scorrevole.Per(first, last) && campioni >= 2LL * scorrevole.Larghezza();
  if (!scorre && (!pixel.Pronta() || campioni < 4LL * pixel.Larghezza())) return std::nullopt;
  const RadiciArco radici(D, E, F, coordinataMassima);
  if (!radici.Veloci()) return std::nullopt;
  const std::int32_t x0 = pixel.PrimaX(), y0 = pixel.PrimaY();
  const std::int32_t w = pixel.Larghezza(), h = pixel.Altezza();
  colonnePixel.resize(static_cast<std::size_t>(w));
  if (++turnoPixel == 0) {
    for (ColonnaPixel& c : colonnePixel) c.turno = 0;
    turnoPixel = 1;
  }
  // A column's two y, taken at its first need in this test.
  const auto colonna = [&](std::int32_t x) -> const ColonnaPixel& {
    ColonnaPixel& c = colonnePixel[static_cast<std::size_t>(x)];
    if (c.turno != turnoPixel) {
      c.turno = turnoPixel;
      c.ha = radici.Veloci(x0 + x, c.y1, c.y2);
    }
    return c;
  };
  // The least cost of a sample at c.
  const auto minimo = [&](Coord c) -> long long {
    const ColonnaPixel& k = colonna(c.x - x0);
    if (!k.ha) return 30;
    const double y = c.y;
    return std::min(costoArco(std::fabs(k.y1 - y)), costoArco(std::fabs(k.y2 - y)));
  };
  // The samples of a column, quanti of them, conteggio(y) on its row y: each costs 30 but
  // those within 2 rows of one of the circle's two y there.
  const auto perColonna = [&](std::int32_t x, long long quanti, const auto& conteggio) {
    const long long tutti = 30 * quanti;
    const ColonnaPixel& c = colonna(x);
    if (!c.ha) return tutti;
    // Rows relative to the box, kept within 3 of it: beyond, no row of it comes nearer.
    const int r1 = static_cast<int>(std::clamp(c.y1 - y0, -3.0, h + 2.0));
    const int r2 = static_cast<int>(std::clamp(c.y2 - y0, -3.0, h + 2.0));
    const auto risparmio = [&](int da, int a) {
      long long r = 0;
      for (int y = std::max(da, 0); y <= std::min(a, h - 1); ++y) {
        r += conteggio(y) *
             (30 - std::min(costoArco(std::abs(r1 - y)), costoArco(std::abs(r2 - y))));
      }
      return r;
    };
    return tutti - (r1 - r2 <= 4 ? risparmio(r2 - 2, r1 + 2)
                                 : risparmio(r2 - 2, r2 + 2) + risparmio(r1 - 2, r1 + 2));
  };
  long long somma = 0;
  if (scorre) {
    // Two y farther apart than 4 rows save what their windows hold.
    for (std::int32_t x = 0; x < w && somma < fino; ++x) {
      const long long quanti = scorrevole.Quanti(x);
      if (quanti == 0) continue;
      const ColonnaPixel& c = colonna(x);
      if (c.ha && c.y1 - c.y2 > 4.0) {
        const auto risparmia = [&](double y) -> long long {
          const double r = y - y0;
          return r < -2.0 || r > h + 1.0 ? 0 : scorrevole.Finestra(x, static_cast<std::int32_t>(r));
        };
        somma += 30 * quanti - risparmia(c.y1) - risparmia(c.y2);
        continue;
      }
      somma +=
          perColonna(x, quanti, [&](int y) -> long long { return scorrevole.Conteggio(x, y); });
    }
    return somma;
  }
  // The samples are first + 1, first + 4, … below last; those in the whole stretches
  // t1·passo … t2·passo − 1 are counted pixel by pixel, the others one by one. Every part
  // adds a cost, so the sum can stop wherever it reaches fino.
  const long long passo = pixel.Passo();
  const long long s0 = static_cast<long long>(first) + 1;
  const long long resto = s0 % 3;
  const long long t1 = (s0 + passo - 1) / passo;
  const long long t2 = last / passo;
  if (t1 >= t2) {
    for (long long k = s0; k < last && somma < fino; k += 3) {
      somma += minimo(punti[static_cast<std::size_t>(k)]);
    }
    return somma;
  }
  // Within the whole stretches, column by column, every sample costs 30 but those near one
  // of the circle's two y at their column, within 2 pixels.
  const std::uint32_t* prima = pixel.Riga(t1, resto);
  const std::uint32_t* dopo = pixel.Riga(t2, resto);
  const std::uint32_t* totaliPrima = pixel.Totali(t1, resto);
  const std::uint32_t* totaliDopo = pixel.Totali(t2, resto);
  for (std::int32_t x = 0; x < w && somma < fino; ++x) {
    const long long quanti = static_cast<long long>(totaliDopo[x]) - totaliPrima[x];
    if (quanti == 0) continue;
    const std::size_t base = static_cast<std::size_t>(x) * static_cast<std::size_t>(h);
    somma += perColonna(x, quanti, [&](int y) {
      return static_cast<long long>(dopo[base + static_cast<std::size_t>(y)]) -
             prima[base + static_cast<std::size_t>(y)];
    });
  }
  for (long long k = s0; k < t1 * passo && somma < fino; k += 3) {
    somma += minimo(punti[static_cast<std::size_t>(k)]);
  }
  // From the first sample at or after t2·passo.
  for (long long k = t2 * passo + (resto - t2 * passo % 3 + 3) % 3; k < last && somma < fino;
       k += 3) {
    somma += minimo(punti[static_cast<std::size_t>(k)]);
  }
  return somma;
}

long long grafico::MinimoArchi(int i, int basso, long long fino) const {
  if (!pixel.PerArchi()) return 0;
  // The samples i + 1, i + 4, … below basso within the whole stretches t1·passo …
  // t2·passo − 1, pixel by pixel. Against any circle a sample costs 30 but where its y lies
  // within 2 rows of one of the circle's two y at its column, where it saves 30, 27 or 24 of
  // them by its distance: the samples of a column save at most twice what the best window
  // of five rows holds, so weighted, and at most 30 each.
  const long long passo = pixel.Passo();
  const long long s0 = static_cast<long long>(i) + 1;
  const long long resto = s0 % 3;
  const long long t1 = (s0 + passo - 1) / passo;
  const long long t2 = basso / passo;
  if (t1 >= t2) return 0;
  // Starts in one stretch with the same residue, and ends in one stretch, share the sum.
  const long long chiave = ((t1 << 21) + t2) * 3 + resto;  // t1, t2 below 2^21
  const auto noto = minimiArchi.find(chiave);
  if (noto != minimiArchi.end() && (noto->second.esatto || noto->second.valore >= fino)) {
    return noto->second.valore;
  }
  const long long somma = MinimoArchiTratti(t1, t2, resto, fino);
  // At most 2^16 of them are kept (some 4 MB).
  if (noto != minimiArchi.end()) {
    noto->second = {somma, somma < fino};
  } else if (minimiArchi.size() < (std::size_t{1} << 16)) {
    minimiArchi.emplace(chiave, MinimoNoto{somma, somma < fino});
  }
  return somma;
}

long long grafico::MinimoArchiTratti(long long t1, long long t2, long long resto,
                                     long long fino) const {
  const std::uint32_t* prima = pixel.Riga(t1, resto);
  const std::uint32_t* dopo = pixel.Riga(t2, resto);
  const std::int32_t w = pixel.Larghezza(), h = pixel.Bande();
  // Two empty rows beyond each side.
  righePixel.assign(static_cast<std::size_t>(h) + 4, 0);
  const long long* r = righePixel.data() + 2;
  long long somma = 0;
  for (std::int32_t x = 0; x < w && somma < fino; ++x) {
    const std::size_t base = static_cast<std::size_t>(x) * static_cast<std::size_t>(h);
    long long quanti = 0;
    for (std::int32_t y = 0; y < h; ++y) {
      const long long q = static_cast<long long>(dopo[base + static_cast<std::size_t>(y)]) -
                          prima[base + static_cast<std::size_t>(y)];
      righePixel[static_cast<std::size_t>(y) + 2] = q;
      quanti += q;
    }
    if (quanti == 0) continue;
    long long massimo = 0;
    if (pixel.Banda() > 1) {
      // Bands of 4 or 8 rows: the five rows about a y lie within two bands next to each other.
      for (std::int32_t y = 0; y < h; ++y) massimo = std::max(massimo, 30 * (r[y] + r[y + 1]));
      somma += 30 * quanti - std::min(30 * quanti, 2 * massimo);
      continue;
    }
    for (std::int32_t y = 0; y < h; ++y) {
      massimo =
          std::max(massimo, 30 * r[y] + 27 * (r[y - 1] + r[y + 1]) + 24 * (r[y - 2] + r[y + 2]));
    }
    somma += 30 * quanti - std::min(30 * quanti, 2 * massimo);
  }
  return somma;
}

int grafico::CercaArcoPerPixel(int i, int mDa, int mA, double t, const RigaCerchio& prima,
                               RicercaArchi& stato, ArcoStat& arco) {
  const long long n = static_cast<long long>(punti.size());
  // The bound needs many samples in each column: nearer ends are only tried.
  const long long vicini = 6LL * pixel.Larghezza();
  for (long long m = mDa; m <= mA;) {
    const long long alto = n - 1 - 5 * m;
    const long long limite = i + (alto - i) * 7 / 8;
    const long long mFine = std::min<long long>(std::max((n - 1 - limite) / 5, m + 7), mA);
    const long long basso = n - 1 - 5 * mFine;
    if (DaFermare()) return -1;
    // The budget grows with the end; a setting outside 0..1 may turn that round.
    const long long budget = std::max(BudgetArco(i, static_cast<int>(alto), t),
                                      BudgetArco(i, static_cast<int>(basso), t));
    // From the first range that the whole stretches cannot reject on, every end is bounded
    // over all of its samples, counted as the ends move down.
    const bool scorri = scorrevole.Inizio() == i;
    if (budget > 0 && (scorri || basso - i < vicini ||
                       MinimoArchi(i, static_cast<int>(basso), budget) < budget)) {
      if (!scorri && scorrevole.Pronta()) {
        scorrevole.Inizia(punti, pixel, i, static_cast<int>(alto));
      }
      const int j = ProvaArchi(i, static_cast<int>(alto), static_cast<int>(basso), t, prima, stato,
                               arco, scorrevole.Inizio() == i);
      if (j >= 0 || fermato) return j;
    }
    m = mFine + 1;
  }
  return -1;
}

bool grafico::ScatoleMancate(long long s0, long long a, long long budget, double cx, double cy,
                             double r2) const {
  if (margini.empty()) Margini();
  const Ingombro* const blocchi = piramide.get() + primoBlocco;
  const Ingombro* const gruppi = piramide.get() + primoGruppo;
  constexpr long long bloccoPunti = 1LL << bitBlocco;
  const auto [b0, b1, g0, g1] = BlocchiInteri(s0, a);
  // A stretch of 16 (256) points from s0 on holds 5 (85) samples, and one more where its
  // first point is one of them.
  const auto campioni = [s0](long long primo, long long quanti) {
    return quanti / 3 + ((s0 - primo) % 3 == 0 ? 1 : 0);
  };
  // Every sample of a box costs 30 when the circle misses the box widened by a pixel to each
  // side and by 3 above and below: each y that the test rounds then lies at least 3 pixels
  // above or below every point of the box. Taken for two boxes at once, each exactly as for
  // one: the box's nearest point to the centre along each axis (none where it spans the
  // centre's) and its farthest.
  const Coppia cx2 = {cx, cx}, cy2 = {cy, cy}, r22 = {r2, r2};
  const Coppia zero = {0.0, 0.0}, due = {2.0, 2.0}, quattro = {4.0, 4.0};
  // Whether the circle misses each of two boxes, from their coordinates widened.
  const auto mancano = [&](Coppia xa, Coppia xb, Coppia ya, Coppia yb) {
    xa -= cx2;
    xb -= cx2;
    ya -= cy2;
    yb -= cy2;
    Coppia vx = xa > -xb ? xa : -xb;
    vx = vx > zero ? vx : zero;
    Coppia vy = ya > -yb ? ya : -yb;
    vy = vy > zero ? vy : zero;
    const Coppia lx = -xa < xb ? xb : -xa;
    const Coppia ly = -ya < yb ? yb : -ya;
    return (vx * vx + vy * vy > r22) | (lx * lx + ly * ly < r22);
  };
  const auto mancaScatola = [&](const Ingombro& p) {
    const double xa = p.xmin, xb = p.xmax, ya = p.ymin, yb = p.ymax;
    return mancano(Coppia{xa, xa} - due, Coppia{xb, xb} + due, Coppia{ya, ya} - quattro,
                   Coppia{yb, yb} + quattro)[0] != 0;
  };
  const std::size_t quanti = margini.size() / 4;
  const double* const xMinimi = margini.data();
  const double* const xMassimi = xMinimi + quanti;
  const double* const yMinimi = xMassimi + quanti;
  const double* const yMassimi = yMinimi + quanti;
  const auto coppia = [](const double* v, long long b) {
    Coppia c;
    std::memcpy(&c, v + b, sizeof c);
    return c;
  };
  long long somma = 0;
  // The blocks da..fino, two at a time; true once the sum reaches the budget. The samples of
  // a block: 5, or 6 where its first point is one of them, every third block.
  const auto blocchiDa = [&](long long da, long long fino) {
    long long resto = ((s0 - (da << bitBlocco)) % 3 + 3) % 3;
    const auto prossimo = [&resto]() {
      const long long n = resto == 0 ? 6 : 5;
      resto = resto == 0 ? 2 : resto - 1;
      return 30 * n;
    };
    long long b = da;
    for (; b < fino; b += 2) {
      const auto manca =
          mancano(coppia(xMinimi, b), coppia(xMassimi, b), coppia(yMinimi, b), coppia(yMassimi, b));
      const long long primo = prossimo(), secondo = prossimo();
      somma += (manca[0] != 0 ? primo : 0) + (manca[1] != 0 ? secondo : 0);
      if (somma >= budget) return true;
    }
    if (b == fino && mancaScatola(blocchi[static_cast<std::size_t>(b)])) somma += prossimo();
    return somma >= budget;
  };
  if (g0 > g1) return blocchiDa(b0, b1);
  // First the groups whole, then the blocks before and after them; last the blocks of the
  // groups that gave nothing as a whole.
  const auto gruppo = [&](long long g) {
    return mancaScatola(gruppi[static_cast<std::size_t>(g)]);
  };
  for (long long g = g0; g <= g1; ++g) {
    if (gruppo(g)) somma += 30 * campioni(g << bitGruppo, bloccoPunti * blocchiGruppo);
    if (somma >= budget) return true;
  }
  if (blocchiDa(b0, g0 * blocchiGruppo - 1)) return true;
  if (blocchiDa((g1 + 1) * blocchiGruppo, b1)) return true;
  for (long long g = g0; g <= g1; ++g) {
    if (gruppo(g)) continue;
    if (blocchiDa(g * blocchiGruppo, (g + 1) * blocchiGruppo - 1)) return true;
  }
  return false;
}

bool grafico::ArcoEscluso(double D, double E, double F, int first, int last,
                          long long budget) const {
  if (budget <= 0) return true;
  // The least sum decides as well as the bounds below would: each of them counts samples
  // that cost 30 whichever y the test follows. From the counts that follow the ends it costs
  // a pass over the box's columns; in a box far wider and taller than a block of points,
  // the box test below seldom costs as much: that first.
  const bool primaScatole = scorrevole.Per(first, last) && scorrevole.Larghezza() >= 48 &&
                            scorrevole.Altezza() >= 48 && scatolePrima.Provare();
  if (!primaScatole) {
    if (const std::optional<long long> minimo = MinimoArco(D, E, F, first, last, budget)) {
      return *minimo >= budget;
    }
  }
  // The samples' x², D·x and F, and E², stay below 2^44: the test's q and disc, each rounded
  // to a double, are then within 2^-4 of their exact values, and every y that it rounds
  // lies within 0.5 + 0.5·√(2^-4) < 0.9 of a point of the circle at that x (or at its
  // leftmost or rightmost x, less than a pixel away, where the circle has no point at x).
  const CampioniCerti certi(D, E, F, coordinataMassima);
  if (!certi.Valida()) {
    if (primaScatole) {
      if (const std::optional<long long> minimo = MinimoArco(D, E, F, first, last, budget)) {
        return *minimo >= budget;
      }
    }
    return false;
  }
  // The box test runs on doubles: with coordinates and the centre below 2^22 the squared
  // distances and the squared radius come within 0.2 of their exact values. Widened by 2
  // and by 4, the box's nearest and farthest squared distances lie at least 1 beyond those
  // of the box widened by 1 and by 3 (for a radius of at least 1), more than that error.
  const double cx = -D * 0.5;
  const double cy = -E * 0.5;
  const double r2 = static_cast<double>(L(cx) * L(cx) + L(cy) * L(cy) - L(F));
  // The samples are first + 1, first + 4, … below last.
  const long long s0 = static_cast<long long>(first) + 1;
  const auto campioniFinoA = [s0](long long t) { return (t - s0 + 3) / 3; };  // t ≥ s0 − 1
  // Every sample of a box costs 30 when the circle misses the box widened by a pixel to
  // each side and by 3 above and below: each y that the test rounds then lies at least 3
  // pixels above or below every point of the box.
  if (last - first >= (8 << bitBlocco) && std::fabs(cx) <= 0x1p22 && std::fabs(cy) <= 0x1p22 &&
      r2 >= 1.0) {
    const bool mancano = ScatoleMancate(s0, static_cast<long long>(last) - 1, budget, cx, cy, r2);
    if (primaScatole) scatolePrima.Esito(mancano);
    if (mancano) return true;
  }
  if (primaScatole) {
    if (const std::optional<long long> minimo = MinimoArco(D, E, F, first, last, budget)) {
      return *minimo >= budget;
    }
  }
  // Then sample by sample, until the samples of 30 spend the budget or those left cannot,
  // or as many others have come as are needed: beyond that the test itself, which stops
  // when the budget is spent, is the sooner answer.
  const long long servono = (budget + 29) / 30;
  long long concessi =
      std::min(campioniFinoA(static_cast<long long>(last) - 1) - servono, servono + 16);
  long long trovati = 0;
  if (Colonne::Servono(colonne, first, last)) {
    // A stroke narrower than it has samples here: each column's half chord once.
    const std::uint32_t turno = colonne.Turno();
    for (int k = first + 1; k < last && concessi >= 0; k += 3) {
      const Coord c = punti[static_cast<std::size_t>(k)];
      Colonne::Colonna& colonna = colonne.Di(c.x);
      if (colonna.turnoCampioni != turno) {
        colonna.turnoCampioni = turno;
        colonna.s = certi.MezzaCorda(c.x);
      }
      if (!certi.Trenta(c, colonna.s)) {
        --concessi;
      } else if (++trovati >= servono) {
        return true;
      }
    }
    return false;
  }
  for (int k = first + 1; k < last && concessi >= 0; k += 3) {
    if (!certi.Trenta(punti[static_cast<std::size_t>(k)])) {
      --concessi;
    } else if (++trovati >= servono) {
      return true;
    }
  }
  return false;
}

bool grafico::VersoArco(Coord a, Coord m, Coord b, Coord centro) {
  const double a1 = AngoloPolare(a.x, a.y, centro.x, centro.y);
  const double a2 = AngoloPolare(m.x, m.y, centro.x, centro.y);
  const double a3 = AngoloPolare(b.x, b.y, centro.x, centro.y);
  double d1 = static_cast<double>(L(a1) - L(a3));
  if (d1 < 0.0) d1 = static_cast<double>(L(d1) + L(360));
  double d2 = static_cast<double>(L(a2) - L(a3));
  if (d2 < 0.0) d2 = static_cast<double>(L(d2) + L(360));
  return d1 < d2;
}

namespace {

// Batches of circles solved without enclosures after a batch whose enclosures rejected fewer
// than all but one of them: they pay only where nearly all are rejected.
constexpr int lottiSenzaRacchiudere = 8;

// Ends less than this many points beyond the start are tried one by one, and so are those
// less than lunghezzaMinima beyond it but in ranges bounded by boxes: such ranges are seldom
// rejected. On a stroke that reaches beyond the window of centres in some direction, many
// circles near the start have their centres outside it: there the bounds start sooner.
constexpr int lunghezzaMinimaCandidati = 400;
constexpr int lunghezzaMinima = 1000;
constexpr int lunghezzaMinimaCandidatiOltre = 100;
constexpr int lunghezzaMinimaOltre = 200;

// Ranges of fewer ends than this are bounded candidate by candidate.
constexpr int candidatiUnoAUno = 32;

// After this many failures in a row, a range's bound by boxes waits 2^attesaMassima − 1
// starts before it is tried again.
constexpr int attesaMassima = 5;

}  // namespace

void grafico::TrovaArchi() {
  archi.reserve(16);
  const int n = static_cast<int>(punti.size());
  const double t = TolleranzaArchi();
  const auto punto = [this](int k) { return punti[static_cast<std::size_t>(k)]; };
  double D = 0.0;
  double E = 0.0;
  double F = 0.0;
  // The circle through points i, h and j, when there is one with its centre in the window.
  const auto candidato = [&](int i, int h, int j) {
    return CerchioPerTrePunti(punto(i), punto(h), punto(j), D, E, F) && CentroInFinestra(D, E);
  };

  percorso = n;
  // The whole stroke as one circle, when its length matches the circumference. Circles
  // certainly out of measure are passed over without solving.
  const long double lati = static_cast<long double>(n - 1);
  LimiteResiduo residuoPrimo;
  InizioArchi inizioPrimo;
  if (famiglie && n > 0) {
    residuoPrimo = Residuo(RigaCerchio(punto(0)));
    inizioPrimo = Inizio(0, residuoPrimo);
  }
  for (int j = numeri::TroncaInt(numeri::Arrotonda(lati * L(0.75))); 5 < j; j -= 10) {
    if (DaFermare()) return;
    const int h = j / 2;
    if (inizioPrimo.valido && CerchioFuoriMisura(inizioPrimo, residuoPrimo, h, j, lati)) continue;
    if (!candidato(0, h, j)) continue;
    const int r = RaggioCerchio(D, E, F);
    const double circonferenza = static_cast<double>(static_cast<long double>(r) * L(6.283185308));
    if (!(L(0.8) * lati < L(circonferenza) && L(circonferenza) < L(1.2) * lati)) continue;
    // The whole circle's tolerance is handed over as a double.
    const long long budget = BudgetArco(0, n - 1, static_cast<double>(L(3) * L(t)));
    if (ArcoEscluso(D, E, F, 0, n - 1, budget)) continue;
    const Adattamento prova = AdattaArco(D, E, F, 0, n - 1, budget);
    if (!prova.adatta) continue;
    ArcoStat arco;
    arco.Centro = CentroCerchio(D, E);
    arco.Inizio = punto(0);
    arco.Fine = punto(n - 1);
    arco.Raggio = r;
    arco.Orario = VersoArco(punto(0), punto(h), punto(j), arco.Centro);
    arco.Errore = prova.errore;
    archi.push_back(arco);
    return;
  }

  // Consecutive arcs, each the longest fitting stretch from its start.
  int i = 0;
  RicercaArchi stato;
  const Ingombro tutto = Tutto();
  {
    const bool oltre = static_cast<long long>(tutto.xmax) - tutto.xmin >= 1200 ||
                       static_cast<long long>(tutto.ymax) - tutto.ymin >= 1000;
    stato.oltre = oltre;
    sforzoCampioni = oltre ? sforzoCampioniOltre : sforzoCampioniDentro;
    stato.vicinoCandidati = oltre ? lunghezzaMinimaCandidatiOltre : lunghezzaMinimaCandidati;
    stato.vicinoScatole = oltre ? lunghezzaMinimaOltre : lunghezzaMinima;
  }
  // The boxes of aligned stretches of ends, m = k·2^l, …, (k + 1)·2^l − 1 (end n − 1 − 5m),
  // for the bounds over ranges of them.
  piramideFini.clear();
  const long long fini = n >= 1 ? (static_cast<long long>(n) - 1) / 5 + 1 : 0;
  if (famiglie && n - 1 >= lunghezzaMinima) {
    for (long long l = 1; (1LL << (l - 1)) < fini; ++l) {
      const long long numero = ((fini - 1) >> l) + 1;
      std::vector<Ingombro> livello(static_cast<std::size_t>(numero));
      for (long long k = 0; k < numero; ++k) {
        const Ingombro a = ScatolaFini(static_cast<int>(l - 1), 2 * k);
        const Ingombro b =
            ((2 * k + 1) << (l - 1)) < fini ? ScatolaFini(static_cast<int>(l - 1), 2 * k + 1) : a;
        livello[static_cast<std::size_t>(k)] = {std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax),
                                                std::min(a.ymin, b.ymin), std::max(a.ymax, b.ymax)};
      }
      piramideFini.push_back(std::move(livello));
    }
  }
  PreparaMancati();
  while (i < n - 6) {
    percorso = static_cast<long long>(n) + i;
    // The ends n − 1, n − 6, … above i + 5 are tried in this order; the first that fits is
    // taken. After giving up, j is the end below them, the last one tried.
    const int ultimo = (n - 7 - i) / 5;
    const RigaCerchio prima(punto(i));
    stato.residuoPronto = false;
    ++stato.avvii;
    ArcoStat arco;
    // Where ranges are bounded, the ends go in aligned stretches, in their order, each
    // searched (and halved) on its own; otherwise all at once.
    int j = -1;
    for (long long m = 0; m <= ultimo && j < 0 && !fermato;) {
      const int l = piramideFini.empty() ? 62 : Allineato(m, ultimo, 62);
      const long long fine = std::min<long long>(ultimo, m + (1LL << l) - 1);
      j = CercaArco(i, static_cast<int>(m), static_cast<int>(fine), t, prima, stato, arco);
      m = fine + 1;
    }
    if (fermato) return;
    if (j >= 0) {
      archi.push_back(arco);
    } else {
      j = n - 1 - 5 * (ultimo + 1);
    }
    // Consecutive arcs share their end points; after giving up, the points up to the last
    // end tried belong to no arc.
    i = j == i ? i + 1 : j;
  }
}

int grafico::ProvaArchi(int i, int da, int a, double t, const RigaCerchio& prima,
                        RicercaArchi& stato, ArcoStat& arco, bool scorri) {
  const auto punto = [this](int k) { return punti[static_cast<std::size_t>(k)]; };
  double D = 0.0;
  double E = 0.0;
  double F = 0.0;
  if (famiglie && !stato.residuoPronto) {
    stato.residuo = Residuo(prima);
    stato.residuoPronto = true;
  }
  if (famiglie && stato.inizio.punto != i) stato.inizio = Inizio(i, stato.residuo);
  // Where the candidates are told without solving, their centres are checked there too.
  const bool senzaCerchio = famiglie && stato.inizio.valido;
  // Candidates that lose enough samples to any circle fail without solving.
  const bool conMancati = mancati.Pronta();
  int& pausa = stato.pausa;
  bool scarta[cerchiInsieme] = {};
  int lotto = cerchiInsieme;  // the next of them to use
  for (int j = da; j >= a; j -= 5) {
    if (DaFermare()) return -1;
    const int h = static_cast<int>((static_cast<long long>(i) + j) / 2);
    const long long budget = BudgetArco(i, j, t);
    // A circle whose centre certainly lies outside the window is rejected without solving.
    // The enclosures are taken for a few end points at once, down from j in steps of 5
    // (those below i + 1 are enclosed from point i, and never used).
    if (lotto == cerchiInsieme) {
      lotto = 0;
      if (pausa > 0 || senzaCerchio) {
        if (!senzaCerchio) --pausa;
        std::fill(std::begin(scarta), std::end(scarta), false);
      } else {
        Coord medi[cerchiInsieme], fini[cerchiInsieme];
        for (int k = 0; k < cerchiInsieme; ++k) {
          const int jk = std::max(j - 5 * k, i);
          medi[k] = punto(static_cast<int>((static_cast<long long>(i) + jk) / 2));
          fini[k] = punto(jk);
        }
        bool racchiuso[cerchiInsieme];
        Intorno dD[cerchiInsieme], dE[cerchiInsieme];
        RacchiudiCerchi(prima, medi, fini, racchiuso, dD, dE);
        int scartati = 0;
        for (int k = 0; k < cerchiInsieme; ++k) {
          scarta[k] = racchiuso[k] && finestra.CentroFuori(dD[k], dE[k]);
          scartati += scarta[k] ? 1 : 0;
        }
        if (scartati < cerchiInsieme - 1) pausa = lottiSenzaRacchiudere;
      }
    }
    const bool fuori = scarta[lotto];
    ++lotto;
    if (fuori) continue;
    if (conMancati && Mancanti(i, j) >= (budget + 29) / 30) {
      mancati.Servita();
      continue;
    }
    if (scorri) {
      // What any circle must leave over this end's samples.
      scorrevole.Sposta(punti, j);
      if (scorrevole.Minimo() >= budget) continue;
    }
    // On a stroke with a table of its pixels, ArcoLontano's boxes are taken while they tell
    // often enough (the table's bounds in ArcoEscluso tell otherwise).
    const bool lontano = budget > 30 * servonoAlPiu;
    const bool conTabella = senzaCerchio && lontano && pixel.PerArchi();
    const bool conLontano = !conTabella || lontanoPrima.Provare();
    const Verdetto verdetto =
        !senzaCerchio ? Verdetto::Nessuno
        : lontano     ? (conLontano ? ArcoLontano(stato.inizio, stato.residuo, i, h, j, budget)
                                    : Verdetto::Nessuno)
                      : ArcoMancato(stato.inizio, stato.residuo, i, h, j, j, budget);
    if (conTabella && conLontano) lontanoPrima.Esito(verdetto == Verdetto::Fallisce);
    if (verdetto == Verdetto::Fallisce || !CerchioPerTrePunti(prima, punto(h), punto(j), D, E, F) ||
        !CentroInFinestra(D, E) ||
        (verdetto == Verdetto::Nessuno && ArcoEscluso(D, E, F, i, j, budget))) {
      continue;
    }
    const Adattamento prova = AdattaArco(D, E, F, i, j, budget);
    if (!prova.adatta) continue;
    arco.Centro = CentroCerchio(D, E);
    arco.Inizio = punto(i);
    arco.Fine = punto(j);
    arco.Raggio = RaggioCerchio(D, E, F);
    arco.Orario = VersoArco(punto(i), punto(h), punto(j), arco.Centro);
    arco.Errore = prova.errore;
    return j;
  }
  return -1;
}

int grafico::CercaArco(int i, int mDa, int mA, double t, const RigaCerchio& prima,
                       RicercaArchi& stato, ArcoStat& arco) {
  const int n = static_cast<int>(punti.size());
  if (pixel.PerArchi()) return CercaArcoPerPixel(i, mDa, mA, t, prima, stato, arco);
  const int alto = n - 1 - 5 * mDa;
  const int basso = n - 1 - 5 * mA;
  if (mancati.Pronta()) {
    // Every end of the range loses at least as many samples as its nearest one does; the
    // budget grows with the end (a setting outside 0..1 may turn that round).
    const auto persi = [&](int da, int a) {
      const long long budget =
          std::max(BudgetArco(i, n - 1 - 5 * da, t), BudgetArco(i, n - 1 - 5 * a, t));
      return Mancanti(i, n - 1 - 5 * a) >= (budget + 29) / 30;
    };
    if (persi(mDa, mA)) {
      mancati.Servita();
      return -1;
    }
    // Where the far half is lost too, the near half is searched on its own.
    const int mezzo = mDa + (mA - mDa) / 2;
    if (mA > mDa && persi(mDa, mezzo)) return CercaArco(i, mezzo + 1, mA, t, prima, stato, arco);
  }
  // Below this many ends a range is sooner tried than bounded.
  constexpr int foglia = 16;
  if (mA - mDa < foglia || alto - i < stato.vicinoCandidati ||
      (alto - i < stato.vicinoScatole && mA - mDa >= candidatiUnoAUno)) {
    return ProvaArchi(i, alto, basso, t, prima, stato, arco);
  }
  // Where the bounds reject seldom (strokes that wind about within the window), they cost
  // more than they save: then only every eighth range is bounded, to notice when they
  // start to pay.
  if (stato.tenute > 4 * stato.escluse + 64 && stato.prove++ % 8 != 0) {
    return ProvaArchi(i, alto, basso, t, prima, stato, arco);
  }
  // A range of candidatiUnoAUno ends or more is bounded by boxes. On a stroke beyond the
  // window a smaller aligned range is bounded by boxes first too, which costs less than its
  // candidates' own circles when it rejects, and by the candidates where it does not. An
  // aligned range whose bound by boxes failed lately does without it for a while: then a
  // large range is split without any bound (and counts as bounded in vain).
  const bool pochi = (alto - basso) / 5 < candidatiUnoAUno;
  const long long quanti = static_cast<long long>(mA) - mDa + 1;
  RicercaArchi::Attesa* attesa = nullptr;
  if ((!pochi || stato.oltre) && (quanti & (quanti - 1)) == 0 && (mDa & (quanti - 1)) == 0) {
    const auto l =
        static_cast<std::size_t>(std::countr_zero(static_cast<unsigned long long>(quanti)));
    const auto k = static_cast<std::size_t>(mDa) >> l;
    if (stato.attese.size() <= l) stato.attese.resize(l + 1);
    if (stato.attese[l].size() <= k) stato.attese[l].resize(k + 1);
    attesa = &stato.attese[l][k];
  }
  const bool scatole = attesa != nullptr ? attesa->riprova <= stato.avvii : !pochi;
  if (!scatole && !pochi) {
    ++stato.tenute;
  } else {
    if (DaFermare()) return -1;
    // The budget grows with the end; a setting outside 0..1 may turn that round.
    const long long budget = std::max(BudgetArco(i, alto, t), BudgetArco(i, basso, t));
    if (!stato.residuoPronto) {
      stato.residuo = Residuo(prima);
      stato.residuoPronto = true;
    }
    bool escluso = false;
    traccia = attesa != nullptr ? &attesa->mancate : nullptr;
    if (scatole) {
      escluso = ArchiEsclusi(i, stato.residuo, basso, alto, budget, true);
      if (attesa != nullptr) {
        if (escluso) {
          attesa->fallite = 0;
          attesa->riprova = 0;
        } else {
          attesa->fallite = std::min(attesa->fallite + 1, attesaMassima);
          attesa->riprova = stato.avvii + (1LL << attesa->fallite);
        }
      }
    }
    if (!escluso && pochi) escluso = ArchiEsclusi(i, stato.residuo, basso, alto, budget);
    traccia = nullptr;
    if (escluso) {
      ++stato.escluse;
      return -1;
    }
    ++stato.tenute;
  }
  const int mezzo = mDa + (mA - mDa) / 2;
  const int j = CercaArco(i, mDa, mezzo, t, prima, stato, arco);
  return j >= 0 ? j : CercaArco(i, mezzo + 1, mA, t, prima, stato, arco);
}

namespace {

// A closed interval of whole numbers.
struct Intero {
  long long da = 0, a = 0;
};

Intero Per(Intero u, Intero v) {
  const long long p[4] = {u.da * v.da, u.da * v.a, u.a * v.da, u.a * v.a};
  return {std::min({p[0], p[1], p[2], p[3]}), std::max({p[0], p[1], p[2], p[3]})};
}

Intero Meno(Intero u, Intero v) { return {u.da - v.a, u.a - v.da}; }

Intero Quadrato(Intero u) {
  const long long m = std::max(Assoluto(u.da), Assoluto(u.a));
  const long long z = u.da > 0 ? u.da : u.a < 0 ? -u.a : 0;
  return {z * z, m * m};
}

long long Grande(Intero u) { return std::max(Assoluto(u.da), Assoluto(u.a)); }

// The quotients of the whole numbers u by the whole numbers d, which all have one sign, as
// an interval of reals taken a little wider than the long double quotients.
void Dividi(Intero u, Intero d, long double& da, long double& a) {
  const long double q[4] = {
      static_cast<long double>(u.da) / d.da, static_cast<long double>(u.da) / d.a,
      static_cast<long double>(u.a) / d.da, static_cast<long double>(u.a) / d.a};
  da = std::min({q[0], q[1], q[2], q[3]});
  a = std::max({q[0], q[1], q[2], q[3]});
  constexpr long double poco = 0x1p-60L;
  da -= std::fabs(da) * poco + poco;
  a += std::fabs(a) * poco + poco;
}

// An enclosure of D = −2·(the centre's x) from one of the centre's x, da..a.
Intorno IntornoD(long double da, long double a) {
  const double centro = static_cast<double>(-(da + a));
  const double raggio = static_cast<double>((a - da) * (1.0L + 0x1p-50L) +
                                            std::fabs(static_cast<long double>(centro)) * 0x1p-50L);
  return Intorno{centro, raggio};
}

}  // namespace

grafico::LimiteResiduo grafico::Residuo(const RigaCerchio& prima) const {
  // The solver's circle x² + y² + D·x + E·y + F = 0 is not the exact one. It eliminates on
  // the rows (x, y, 1 | −x² − y²) of P, h and j in this order without exchanging rows when
  // its second pivot a11 = y_h − x_h·(y_P/x_P), as it rounds it, certainly does not count as
  // zero; its factors are then L = (x_P, 0, 0; x_h, a11, 0; x_j, a21, p22) and
  // U = (1, y_P/x_P, 1/x_P; 0, 1, a12/a11; 0, 0, 1) as rounded. Gaussian elimination leaves
  // a residual r = b − A·x̂ with |r| ≤ γ·|L||U||x̂| row by row, γ = 9u/(1 − 9u), taken here
  // as 2^-48 for a unit roundoff u of 2^-53 (the long double steps in between add only
  // 2^-64 each). The residual of a row is minus the power of its point with respect to the
  // solver's circle. A candidate whose centre lies outside the window fails whatever its
  // circle, so only circles with their centre inside matter: their |D|, |E| and, through
  // the row of P, |F| are bounded, and with them ρ ≥ |r|. Every coordinate is at most X in
  // size; only the second pivot, cross(P, h)/x_P, changes from one middle point to another:
  // ρ = k0 + k1/|a11| with |a11| at least its least value.
  LimiteResiduo limite;
  if (!prima.utile) return limite;
  const Coord p = prima.punto;
  const long double X = coordinataMassima;
  const long double xP = std::fabs(static_cast<long double>(p.x));
  const long double yP = std::fabs(static_cast<long double>(p.y));
  const long double rY = std::fabs(L(prima.y));
  const long double rU = std::fabs(L(prima.uno));
  constexpr long double piu = 1.0L + 0x1p-50L;
  // |a11|, and likewise |a21|, is at most X + X·|y_P/x_P|; rounded as the solver takes it,
  // a11 lies within 2^-51 of that of the exact cross(P, h)/x_P.
  const long double a11Massimo = (X + X * rY) * piu;
  // a12 = 1 − x_h/x_P and a22 alike are at most this in size; q12 = a12/a11 at most
  // q/|a11|; p22 = a22 − a21·q12 at most (uno + a11Massimo·q/|a11|)·piu.
  const long double uno = (1.0L + X * rU) * piu;
  const long double q = uno * piu * piu;
  // |L||U| row by row, as coefficients of |D|, |E| and |F| (the row of j bounds them all):
  // X, X·|y_P/x_P| + a11Massimo, and X·|1/x_P| + a11Massimo·q12 + p22.
  const long double cD = X;
  const long double cE = X * rY + a11Massimo;
  const long double wxa = static_cast<long double>(finestra.OrigineX() - 300);
  const long double wxb = static_cast<long double>(finestra.OrigineX() + 900);
  const long double wya = static_cast<long double>(finestra.OrigineY() - 300);
  const long double wyb = static_cast<long double>(finestra.OrigineY() + 700);
  // A centre inside the window lies in these bounds (with half a pixel to spare).
  const long double dFinestra = 2.0L * std::max(std::fabs(wxa), std::fabs(wxb));
  const long double eFinestra = 2.0L * std::max(std::fabs(wya), std::fabs(wyb));
  // F = −|P|² − x_P·D − y_P·E − r_P, and |r_P| is far below 2^-40 of the rest.
  const long double fFinestra =
      (xP * xP + yP * yP + xP * dFinestra + yP * eFinestra) * (1.0L + 0x1p-40L);
  constexpr long double gamma = 0x1p-48L;
  const long double fattore = gamma * piu * piu;
  limite.k0 = fattore * (cD * dFinestra + cE * eFinestra + (X * rU + uno * piu) * fFinestra);
  limite.k1 = fattore * fFinestra * (a11Massimo * q + a11Massimo * q * piu);
  limite.a11Massimo = a11Massimo;
  limite.xP = xP;
  // The pivot counts as zero at 2^-40 of its row's largest coefficient, at most max(X, 1).
  limite.soglia = std::max(X, 1.0L) * 0x1p-39L;
  limite.valido = std::isfinite(limite.k0) && std::isfinite(limite.k1);
  return limite;
}

long double grafico::LimiteResiduo::Per(long long croceP) const {
  if (!valido) return -1.0L;
  const long double a11Minimo = static_cast<long double>(croceP) / xP - a11Massimo * 0x1p-50L;
  if (!(a11Minimo > soglia)) return -1.0L;
  const long double rho = (k0 + k1 / a11Minimo) * (1.0L + 0x1p-50L);
  return std::isfinite(rho) ? rho : -1.0L;
}

bool grafico::CandidatiEsclusi(int i, const LimiteResiduo& residuo, int basso, int alto,
                               long long budget, bool campioni) const {
  // Each candidate's exact centre relative to P, c = (|h|²·jy − |j|²·hy, |j|²·hx − |h|²·jx) /
  // (2·cross(h, j)) from whole numbers below 2^62, moved by the solver's error as in
  // ArchiEsclusi. A candidate whose three points are collinear, or whose centre certainly
  // lies outside the window, fails; the others' centres make the enclosure of the samples'
  // test.
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long px = p.x, py = p.y;
  const auto punto = [this](long long k) { return punti[static_cast<std::size_t>(k)]; };
  // The window relative to P, half a pixel beyond the centres whose pixel lies inside.
  const double fxa = static_cast<double>(finestra.OrigineX() - 300 - px);
  const double fxb = static_cast<double>(finestra.OrigineX() + 900 - px);
  const double fya = static_cast<double>(finestra.OrigineY() - 300 - py);
  const double fyb = static_cast<double>(finestra.OrigineY() + 700 - py);
  double xa = 0.0, xb = 0.0, ya = 0.0, yb = 0.0;
  bool qualcuno = false;
  // The enclosure with one bound rho of the solver's error for the whole range; false (and
  // nothing enclosed) when a middle point's |cross(P, h)| falls below croceMinima.
  const auto racchiudi = [&](long double rho, long long croceMinima) {
    qualcuno = false;
    for (int j = alto; j >= basso; j -= 5) {
      const Coord ph = punto((static_cast<long long>(i) + j) / 2);
      if (Assoluto(px * ph.y - py * ph.x) < croceMinima) return false;
      const Coord pj = punto(j);
      const long long hx = ph.x - px, hy = ph.y - py, jx = pj.x - px, jy = pj.y - py;
      const long long croce = hx * jy - hy * jx;
      if (croce == 0) continue;
      const auto [cx, cy, ex, ey, r] =
          CentroRelativo(hx, hy, jx, jy, croce, static_cast<double>(rho));
      if (cx + ex < fxa || cx - ex > fxb || cy + ey < fya || cy - ey > fyb) continue;
      xa = qualcuno ? std::min(xa, cx - ex) : cx - ex;
      xb = qualcuno ? std::max(xb, cx + ex) : cx + ex;
      ya = qualcuno ? std::min(ya, cy - ey) : cy - ey;
      yb = qualcuno ? std::max(yb, cy + ey) : cy + ey;
      qualcuno = true;
    }
    return true;
  };
  // The bound only falls as the second pivot cross(P, h)/x_P grows: the one for every
  // |cross(P, h)| from max(|x_P|, 1) up serves nearly every range; the others take the bound
  // of their smallest second pivot.
  const long long croceMinima = std::max<long long>(Assoluto(px), 1);
  long double rho = residuo.Per(croceMinima);
  if (!(rho >= 0.0L) || !racchiudi(rho, croceMinima)) {
    long long croceP = INT64_MAX;
    for (int j = alto; j >= basso; j -= 5) {
      const Coord ph = punto((static_cast<long long>(i) + j) / 2);
      croceP = std::min(croceP, Assoluto(px * ph.y - py * ph.x));
    }
    rho = residuo.Per(croceP);
    if (!(rho >= 0.0L)) return false;
    racchiudi(rho, 0);
  }
  if (!qualcuno) return true;
  // Rounded to doubles, the ends moved by less than 2^-50 of their size.
  const Centri centri{L(xa) - std::fabs(L(xa)) * 0x1p-50L - 0x1p-50L,
                      L(xb) + std::fabs(L(xb)) * 0x1p-50L + 0x1p-50L,
                      L(ya) - std::fabs(L(ya)) * 0x1p-50L - 0x1p-50L,
                      L(yb) + std::fabs(L(yb)) * 0x1p-50L + 0x1p-50L};
  return campioni && CampioniNellaFinestra(i, basso, budget, centri, rho);
}

bool grafico::ArchiEsclusi(int i, const LimiteResiduo& residuo, int basso, int alto,
                           long long budget, bool perScatole) const {
  // A budget of 0 leaves no arc fitting.
  if (budget <= 0) return true;
  if (!famiglie || !residuo.valido) return false;
  // Every end of the range tests the samples s0, s0 + 3, … up to the point before basso.
  const long long s0 = static_cast<long long>(i) + 1;
  const long long ultimo = static_cast<long long>(basso) - 1;
  const auto campioniFinoA = [s0](long long k) { return k < s0 ? 0 : (k - s0) / 3 + 1; };
  const long long campioni = campioniFinoA(ultimo);
  const bool contaCampioni = 30 * campioni >= budget;
  // Ranges of a few ends are bounded by each candidate's own circle.
  if (!perScatole && (alto - basso) / 5 < candidatiUnoAUno) {
    return CandidatiEsclusi(i, residuo, basso, alto, budget, contaCampioni);
  }

  // The circles through P = point i, a middle point h of the box medi and an end point j of
  // the box fini, in coordinates relative to P (whole numbers below 2^20 in size).
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long px = p.x, py = p.y;
  // The box of the middle points is taken over whole stretches of 8 points about them (the
  // bounds below hold for every h in a box that holds them all, and fewer boxes are joined).
  const long long ultimoPunto = static_cast<long long>(punti.size()) - 1;
  const Ingombro medi =
      Riquadro(((static_cast<long long>(i) + basso) / 2) & ~7LL,
               std::min(ultimoPunto, ((static_cast<long long>(i) + alto) / 2) | 7LL));
  const Ingombro fini = RiquadroFini(basso, alto);
  const Intero hx{medi.xmin - px, medi.xmax - px}, hy{medi.ymin - py, medi.ymax - py};
  const Intero jx{fini.xmin - px, fini.xmax - px}, jy{fini.ymin - py, fini.ymax - py};

  // hx·jy and hy·jx involve separate coordinates: the interval of cross is exact.
  const Intero croce = Meno(Per(hx, jy), Per(hy, jx));
  const bool quasiAllineati = croce.da <= 0 && croce.a >= 0;
  const auto vicino = [](Intero u) { return u.da > 0 ? u.da : u.a < 0 ? -u.a : 0LL; };
  // Only ends all farther from P than every middle point, at less than a right angle from
  // them, are bounded below when nearly collinear (see there).
  const bool lontane = quasiAllineati && [&] {
    const Intero a = Per(hx, jx), b = Per(hy, jy);
    return a.da + b.da > 0 && vicino(jx) * vicino(jx) + vicino(jy) * vicino(jy) >
                                  Grande(hx) * Grande(hx) + Grande(hy) * Grande(hy);
  }();
  // The second pivot of the solver (below) is cross(P, h)/x_P.
  const Intero croceP = Meno(Per(Intero{px, px}, Intero{medi.ymin, medi.ymax}),
                             Per(Intero{py, py}, Intero{medi.xmin, medi.xmax}));
  if (croceP.da <= 0 && croceP.a >= 0) return false;

  const long double rho = residuo.Per(std::min(Assoluto(croceP.da), Assoluto(croceP.a)));
  if (!(rho >= 0.0L)) return false;
  // Where the enclosure of the centres tells nothing, the samples may still be missed by
  // every circle whose centre lies in the window.
  const auto nellaFinestra = [&] {
    constexpr long double tutto = HUGE_VALL;
    return contaCampioni &&
           CampioniNellaFinestra(i, basso, budget, {-tutto, tutto, -tutto, tutto}, rho);
  };
  constexpr long double piu = 1.0L + 0x1p-50L;
  const long double wxa = static_cast<long double>(finestra.OrigineX() - 300);
  const long double wxb = static_cast<long double>(finestra.OrigineX() + 900);
  const long double wya = static_cast<long double>(finestra.OrigineY() - 300);
  const long double wyb = static_cast<long double>(finestra.OrigineY() + 700);

  // For the solver's circle with centre c (relative to P) the power of a point q is
  // |q|² − 2·q·c + π, with |π| ≤ ρ the power of P itself. At h and j it is at most ρ as
  // well, so 2·h·c lies within 2ρ of |h|², and 2·j·c within 2ρ of |j|².
  if (quasiAllineati) {
    // Nearly collinear: with u and v the directions of h and j, (v − u)·c lies within
    // ρ/|h| + ρ/|j| of (|j| − |h|)/2, and |v − u| ≤ √2·sin of their angle = √2·|cross| /
    // (|h|·|j|) while the angle stays below a right angle (h·j > 0). When j lies farther
    // than h, |c| ≥ (v − u)·c / |v − u| is then larger than any distance from P to the
    // window. A cross product of 0 leaves three collinear points, and no circle.
    const long double hMinimo =
        std::sqrt(static_cast<long double>(vicino(hx) * vicino(hx) + vicino(hy) * vicino(hy))) *
        (1.0L - 0x1p-60L);
    const long double jMinimo =
        std::sqrt(static_cast<long double>(vicino(jx) * vicino(jx) + vicino(jy) * vicino(jy))) *
        (1.0L - 0x1p-60L);
    const long double hMassimo =
        std::sqrt(static_cast<long double>(Grande(hx) * Grande(hx) + Grande(hy) * Grande(hy))) *
        (1.0L + 0x1p-60L);
    if (!lontane || !(hMinimo > 0.0L)) return nellaFinestra();
    const long double scarto = (jMinimo - hMassimo) * 0.5L - rho / hMinimo - rho / jMinimo;
    if (!(scarto > 0.0L)) return nellaFinestra();
    const long double croceMassima = static_cast<long double>(Grande(croce));
    const long double distanza =
        scarto * hMinimo * jMinimo / (croceMassima * 1.4142135623730951L) * (1.0L - 0x1p-50L);
    const long double fx = std::max(std::fabs(wxa - px), std::fabs(wxb - px));
    const long double fy = std::max(std::fabs(wya - py), std::fabs(wyb - py));
    if (distanza * distanza > (fx * fx + fy * fy) * (1.0L + 0x1p-40L)) return true;
    return nellaFinestra();
  }
  // Otherwise the exact circle has its centre at c = (|h|²·jy − |j|²·hy, |j|²·hx − |h|²·jx) /
  // (2·cross(h, j)), enclosed over the boxes by whole-number intervals (each product below
  // 2^62) and one division each. The difference of the two circles' powers, (ΔD, ΔE)·q + ΔF,
  // is at most ρ in size at P, h and j; solved for (ΔD, ΔE) through h and j by Cramer's rule,
  // the solver's centre lies within ρ·(|hy| + |jy|)/|cross| in x and ρ·(|hx| + |jx|)/|cross|
  // in y of the exact one.
  const Intero h2 = [&] {
    const Intero a = Quadrato(hx), b = Quadrato(hy);
    return Intero{a.da + b.da, a.a + b.a};
  }();
  const Intero j2 = [&] {
    const Intero a = Quadrato(jx), b = Quadrato(jy);
    return Intero{a.da + b.da, a.a + b.a};
  }();
  const Intero doppia{2 * croce.da, 2 * croce.a};
  long double cxa = 0.0L, cxb = 0.0L, cya = 0.0L, cyb = 0.0L;
  Dividi(Meno(Per(h2, jy), Per(j2, hy)), doppia, cxa, cxb);
  Dividi(Meno(Per(j2, hx), Per(h2, jx)), doppia, cya, cyb);
  const long double croceMinima =
      static_cast<long double>(std::min(Assoluto(croce.da), Assoluto(croce.a)));
  const long double ex =
      rho * static_cast<long double>(Grande(hy) + Grande(jy)) / croceMinima * piu;
  const long double ey =
      rho * static_cast<long double>(Grande(hx) + Grande(jx)) / croceMinima * piu;
  cxa -= ex;
  cxb += ex;
  cya -= ey;
  cyb += ey;
  if (!std::isfinite(cxa) || !std::isfinite(cxb) || !std::isfinite(cya) || !std::isfinite(cyb)) {
    return nellaFinestra();
  }

  // Every centre outside the window.
  if (finestra.CentroFuori(IntornoD(cxa + px, cxb + px), IntornoD(cya + py, cyb + py))) {
    return true;
  }
  if (!contaCampioni) return false;
  return CampioniNellaFinestra(i, basso, budget, {cxa, cxb, cya, cyb}, rho);
}

bool grafico::CampioniNellaFinestra(int i, int basso, long long budget, const Centri& centri,
                                    long double rho) const {
  // A candidate whose centre lies outside the window fails whatever its samples, so only
  // the centres inside it need to miss them: the window relative to P, half a pixel beyond
  // the centres whose pixel lies inside (the centre's pixel is ⌊c + 0.5⌋ of the centre c).
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long double fxa = static_cast<long double>(finestra.OrigineX() - 300 - p.x);
  const long double fxb = static_cast<long double>(finestra.OrigineX() + 900 - p.x);
  const long double fya = static_cast<long double>(finestra.OrigineY() - 300 - p.y);
  const long double fyb = static_cast<long double>(finestra.OrigineY() + 700 - p.y);
  const Centri dentro{std::max(centri.xa, fxa), std::min(centri.xb, fxb), std::max(centri.ya, fya),
                      std::min(centri.yb, fyb)};
  if (!(dentro.xa <= dentro.xb && dentro.ya <= dentro.yb)) return true;
  return CampioniLontani(i, basso, budget, dentro, rho);
}

bool grafico::CampioniLontani(int i, int basso, long long budget, const Centri& centri,
                              long double rho) const {
  Piramide();
  const long double cxa = centri.xa, cxb = centri.xb, cya = centri.ya, cyb = centri.yb;
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long px = p.x, py = p.y;
  const long double xP = std::fabs(static_cast<long double>(px));
  const long double yP = std::fabs(static_cast<long double>(py));
  const long long s0 = static_cast<long long>(i) + 1;
  const long long ultimo = static_cast<long long>(basso) - 1;
  const auto campioniFinoA = [s0](long long k) { return k < s0 ? 0 : (k - s0) / 3 + 1; };
  const long long campioni = campioniFinoA(ultimo);
  // Samples that every circle misses. For the solver's circle with centre c (relative to
  // P) the power of a point q is |q|² − 2·q·c + π, with |π| ≤ ρ the power of P itself. A
  // sample at (x, y) that does not cost 30 leaves a point (x, v) with |v − y| < 3 whose power
  // lies in 0..2^-6: the circle's point at x within 0.625 of the rounded y when the test's
  // disc (within 2^-4 of the exact E² − 4·(x² + D·x + F) for the sizes checked below) and
  // the exact one are not negative, the point at the centre's height otherwise. So when the
  // power exceeds 2^-6 over a box of points widened by 3 above and below, or stays below 0,
  // each sample in it costs 30. Over boxes of c and q, q² − 2·q·c splits into the two axes:
  // for one q it is linear in c, its least value at an end of the interval of c, where the
  // nearest q gives it; its largest value lies at ends of both.
  const long double dMassimo = 2.0L * std::max(std::fabs(cxa + px), std::fabs(cxb + px));
  const long double eMassimo = 2.0L * std::max(std::fabs(cya + py), std::fabs(cyb + py));
  const long double fMassimo = xP * xP + yP * yP + xP * dMassimo + yP * eMassimo + rho;
  const long double X = coordinataMassima;
  const long double grandezza = X * X + dMassimo * X + fMassimo + eMassimo * eMassimo;
  if (!(grandezza <= 17592186044416.0L * (1.0L - 0x1p-30L))) return false;  // 2^44
  constexpr long double limiteCentro = 0x1p22L;
  if (!(std::max({std::fabs(cxa), std::fabs(cxb), std::fabs(cya), std::fabs(cyb)}) <=
        limiteCentro)) {
    return false;
  }
  // In doubles (ends of c rounded to the nearest, moving them by less than 2^-30; sizes
  // below 2^46) each axis's value below is within 2^-4 of the exact one, the sum within 1/4.
  const double ca[2] = {static_cast<double>(cxa), static_cast<double>(cya)};
  const double cb[2] = {static_cast<double>(cxb), static_cast<double>(cyb)};
  const double sopra = static_cast<double>(rho) + 0x1p-6 + 0.25;
  const double sotto = -static_cast<double>(rho) - 0.25;
  const auto asse = [](double wa, double wb, double c1, double c2, double& minimo,
                       double& massimo) {
    const auto vicino = [&](double c) {
      const double d = c < wa ? wa - c : c > wb ? c - wb : 0.0;
      return d * d - c * c;
    };
    minimo = std::min(vicino(c1), vicino(c2));
    massimo = std::max({wa * wa - 2.0 * wa * c1, wa * wa - 2.0 * wa * c2, wb * wb - 2.0 * wb * c1,
                        wb * wb - 2.0 * wb * c2});
  };
  const auto manca = [&](const Ingombro& b) {
    double mx = 0.0, Mx = 0.0, my = 0.0, My = 0.0;
    asse(static_cast<double>(b.xmin - px), static_cast<double>(b.xmax - px), ca[0], cb[0], mx, Mx);
    asse(static_cast<double>(b.ymin - py) - 3.0, static_cast<double>(b.ymax - py) + 3.0, ca[1],
         cb[1], my, My);
    return mx + my > sopra || Mx + My < sotto;
  };
  // Boxes below 8 points are not tested (their samples count as lost). The others go from the
  // largest down, level by level, and a box that is not missed leaves its two halves to the
  // level below: the samples next to P, which every circle passes near, come last. After
  // sforzoCampioni box tests that have not decided, the range is sooner split than searched
  // further.
  constexpr int livelloMinimo = 3;
  const int sforzoMassimo = std::min(sforzoCampioni, sforzoCampioniMassimo);
  // Each level holds at most its two stretches of the first cut and the halves of the boxes
  // tested.
  constexpr int perLivello = 2 + 2 * sforzoCampioniMassimo;
  long long coda[64][perLivello];
  int quante[64];
  std::fill_n(quante, livelli + 1, 0);
  int cima = -1;
  long long lontani = 0;
  long long persi = 0;
  // The stretches lie within s0..ultimo; each of 8 points or more holds samples.
  const auto quantiIn = [&](int livello, long long numero) {
    const long long primo = numero << livello;
    return campioniFinoA(primo + (1LL << livello) - 1) - campioniFinoA(primo - 1);
  };
  // First the boxes missed from an earlier start, those still within s0..ultimo (they are
  // disjoint): when they alone spend the budget, nothing else is looked at.
  if (traccia != nullptr) {
    long long gia = 0;
    for (int c = 0; c < traccia->quante; ++c) {
      const int l = traccia->livello[c];
      const long long numero = traccia->numero[c];
      if ((numero << l) < s0 || ((numero + 1) << l) - 1 > ultimo) continue;
      if (manca(Scatola(l, numero))) {
        gia += quantiIn(l, numero);
        if (30 * gia >= budget) return true;
      }
    }
  }
  for (long long k = s0; k <= ultimo;) {
    const int l = Allineato(k, ultimo, livelli);
    if (l < livelloMinimo) {
      persi += quantiIn(l, k >> l);
    } else {
      coda[l][quante[l]++] = k >> l;
      cima = std::max(cima, l);
    }
    k += 1LL << l;
  }
  if (30 * (campioni - persi) < budget) return false;
  Mancate nuove;
  int sforzo = 0;
  for (int l = cima; l >= livelloMinimo; --l) {
    for (int q = 0; q < quante[l]; ++q) {
      const long long numero = coda[l][q];
      if (++sforzo > sforzoMassimo) return false;
      if (manca(Scatola(l, numero))) {
        lontani += quantiIn(l, numero);
        if (nuove.quante < Mancate::massimo) {
          nuove.livello[nuove.quante] = l;
          nuove.numero[nuove.quante++] = numero;
        }
        if (30 * lontani >= budget) {
          if (traccia != nullptr) *traccia = nuove;
          return true;
        }
      } else if (l > livelloMinimo) {
        coda[l - 1][quante[l - 1]++] = 2 * numero;
        coda[l - 1][quante[l - 1]++] = 2 * numero + 1;
      } else {
        persi += quantiIn(l, numero);
        if (30 * (campioni - persi) < budget) return false;
      }
    }
  }
  return false;
}

int grafico::Mancati::DueFinestre(const std::int32_t* righe, int quante, std::int32_t& uno) {
  // A run of five rows may as well begin at the first row it holds, and two runs that
  // overlap hold no more than a run and the next five rows. So the best pair is a run from
  // some row and the best run that ends before that row.
  int nelRun[limiteMassimo];
  int due = 0, meglioSotto = 0;
  uno = 0;
  for (int b = 0, e = 0, a = 0; b < quante; ++b) {
    const long long cima = static_cast<long long>(righe[b]) + 4;
    while (e < quante && righe[e] <= cima) ++e;
    nelRun[b] = e - b;
    uno = std::max(uno, nelRun[b]);
    while (static_cast<long long>(righe[a]) + 4 < righe[b])
      meglioSotto = std::max(meglioSotto, nelRun[a++]);
    due = std::max(due, nelRun[b] + meglioSotto);
  }
  return due;
}

void grafico::Mancati::Prepara(const std::vector<Coord>& punti, std::int32_t xmin_,
                               std::int32_t xmax) {
  const long long punte = static_cast<long long>(punti.size());
  const long long larghezza = static_cast<long long>(xmax) - xmin_ + 1;
  // Short strokes keep their samples near the start, where the bound cannot tell. The counts
  // of an anchor take a step per point beyond it: with at most 64 anchors, 64 steps a point.
  constexpr long long minimo = 4096, massimo = 1LL << 18;
  n = 0;  // no table
  if (punte < minimo || punte > massimo || larghezza > (1LL << 16)) return;
  *this = Mancati();
  n = punte;
  xmin = xmin_;
  potenzaTappe = 6;
  passoTappe = 1LL << potenzaTappe;
  tappe = n / passoTappe + 1;
  passoAncore = PassoAncore(n);
  potenzaAncore = std::countr_zero(static_cast<unsigned long long>(passoAncore));
  const long long ancore = (n + passoAncore - 1) / passoAncore;
  valori.assign(static_cast<std::size_t>(ancore * 3 * tappe), 0);
  pronte.assign(static_cast<std::size_t>(ancore * 3), 0);
  // Each column keeps up to 256 rows, fewer in a wide stroke: at most 2^21 in all.
  limite = static_cast<int>(std::clamp<long long>((1LL << 21) / larghezza, 32, limiteMassimo));
  // A column's rows are written before they are read.
  righe =
      std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(larghezza * limite));
  colonne.assign(static_cast<std::size_t>(larghezza), Colonna());
  // Where the columns hold few points, many hold at most two of a residue: those are left out
  // of the counts.
  if (n <= 4 * larghezza) Elenca(punti);
}

inline std::int32_t grafico::Mancati::Aggiungi(Colonna& c, std::int32_t* r, std::int32_t y) {
  const std::int32_t k = c.quante;
  if (c.verso == 0 && k > 0 && y != r[0]) c.verso = y > r[0] ? 1 : -1;
  if (c.verso != 2 && k > 0 && (c.verso > 0 ? y < r[k - 1] : c.verso < 0 && y > r[k - 1])) {
    // Out of order: from now on the rows are kept sorted.
    if (c.verso < 0) std::reverse(r, r + k);
    c.verso = 2;
  }
  ++c.quante;
  if (c.verso != 2) {
    // Rows in order, up or down: the best pair is a run ending at some row with the best run
    // wholly before that run (in the column's order). For the new row, that run holds the
    // rows from the first at most 4 rows before it; the rows before that leave their own
    // runs to the best before it.
    r[k] = y;
    // prima(a, b): row a comes more than 4 rows before row b in the column's order.
    const auto avanza = [&](auto prima) {
      while (prima(r[c.basso], y)) {
        const std::int32_t w = r[c.basso];
        while (prima(r[c.bassoPrima], w)) ++c.bassoPrima;
        c.sotto = std::max(c.sotto, c.basso - c.bassoPrima + 1);
        ++c.basso;
      }
    };
    if (c.verso < 0) {
      avanza([](long long a, long long b) { return a > b + 4; });
    } else {
      avanza([](long long a, long long b) { return a < b - 4; });
    }
    c.uno = std::max(c.uno, c.quante - c.basso);
    return std::max(c.vicine, c.quante - c.basso + c.sotto);
  }
  return AggiungiFraOrdinate(c, r, y);
}

std::int32_t grafico::Mancati::AggiungiFraOrdinate(Colonna& c, std::int32_t* r, std::int32_t y) {
  // The new row takes its place among the sorted ones.
  std::int32_t* const fine = r + c.quante - 1;
  std::int32_t* const posto = std::upper_bound(r, fine, y);
  const bool solo = (posto == r || static_cast<long long>(posto[-1]) + 4 < y) &&
                    (posto == fine || *posto > static_cast<long long>(y) + 4);
  std::copy_backward(posto, fine, fine + 1);
  *posto = y;
  if (solo) {
    // No other row lies within 4 rows of it, so every run that holds it holds it alone:
    // the best pair is the old one, or the old best run and the new row.
    c.uno = std::max(c.uno, 1);
    return std::max(c.vicine, c.uno + 1);
  }
  // Otherwise one more row raises the most that one or two runs hold by one at most: a
  // column of many rows takes that for its new best, and is counted again only when that
  // has happened for an eighth of its rows, so that a row costs a few rows.
  if (c.quante <= 16 || c.scarto >= c.quante / 8) {
    c.scarto = 0;
    return DueFinestre(r, c.quante, c.uno);
  }
  ++c.scarto;
  ++c.uno;
  return c.vicine + 1;
}

inline long long grafico::Mancati::Campione(Coord q, std::int32_t conta) {
  const auto c = static_cast<std::size_t>(static_cast<long long>(q.x) - xmin);
  Colonna& colonna = colonne[c];
  if (colonna.conta != conta) {
    // The column's first row in this count: one run holds it.
    colonna = Colonna();
    colonna.conta = conta;
    colonna.quante = 1;
    colonna.vicine = 1;
    colonna.uno = 1;
    righe[c * static_cast<std::size_t>(limite)] = q.y;
    return 1;
  }
  if (colonna.quante < limite) {
    const std::int32_t due =
        Aggiungi(colonna, righe.get() + c * static_cast<std::size_t>(limite), q.y);
    const long long presi = due - colonna.vicine;
    colonna.vicine = due;
    return presi;
  }
  // Beyond the rows kept, each new one may be near: one more can cost less.
  ++colonna.quante;
  ++colonna.vicine;
  return 1;
}

void grafico::Mancati::Conta(const std::vector<Coord>& punti, long long a, long long resto) {
  const auto conta = static_cast<std::int32_t>(fatte);
  std::int32_t* riga = valori.data() + (a * 3 + resto) * tappe;
  const long long ancora = a * passoAncore;
  long long visti = 0, presi = 0;
  if (elencate) {
    // The points of columns that hold at most two of this residue are left out: such a
    // column never loses anything.
    const std::vector<std::int32_t>& utili = contate[resto];
    auto p = std::lower_bound(utili.begin(), utili.end(), ancora);
    for (long long tappa = 0; tappa < tappe; ++tappa) {
      for (const long long fine = tappa * passoTappe; p != utili.end() && *p < fine; ++p) {
        ++visti;
        presi += Campione(punti[static_cast<std::size_t>(*p)], conta);
      }
      riga[tappa] = static_cast<std::int32_t>(visti - presi);
    }
    return;
  }
  long long k = ancora + ((resto - ancora % 3) + 3) % 3;
  for (long long tappa = 0; tappa < tappe; ++tappa) {
    for (const long long fine = std::min(tappa * passoTappe, n); k < fine; k += 3) {
      ++visti;
      presi += Campione(punti[static_cast<std::size_t>(k)], conta);
    }
    riga[tappa] = static_cast<std::int32_t>(visti - presi);
  }
}

void grafico::Mancati::Elenca(const std::vector<Coord>& punti) {
  // How many points of each residue each column holds, then the points of the columns that
  // hold more than two.
  const long long larghezza = static_cast<long long>(colonne.size());
  std::vector<std::int32_t> quante(static_cast<std::size_t>(3 * larghezza), 0);
  std::vector<std::int32_t> voci(static_cast<std::size_t>(n));
  for (long long k = 0, resto = 0; k < n; ++k, resto = resto == 2 ? 0 : resto + 1) {
    const long long x = static_cast<long long>(punti[static_cast<std::size_t>(k)].x) - xmin;
    voci[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(resto * larghezza + x);
    ++quante[static_cast<std::size_t>(voci[static_cast<std::size_t>(k)])];
  }
  for (long long k = 0, resto = 0; k < n; ++k, resto = resto == 2 ? 0 : resto + 1) {
    if (quante[static_cast<std::size_t>(voci[static_cast<std::size_t>(k)])] > 2) {
      contate[resto].push_back(static_cast<std::int32_t>(k));
    }
  }
  elencate = true;
}

long long grafico::PassoAncore(long long n) {
  long long passo = 512;
  while ((n + passo - 1) / passo > 64) passo *= 2;
  return passo;
}

void grafico::PreparaMancati() {
  if (mancatiPreparati) return;
  mancatiPreparati = true;
  // A stroke folded into a small box has its own bounds (the pixel table).
  if (pixel.PerArchi()) return;
  const Ingombro tutto = Tutto();
  mancati.Prepara(punti, tutto.xmin, tutto.xmax);
}

long long grafico::MancatiAlMeno(int i, int j) {
  const long long n = static_cast<long long>(punti.size());
  if (i < 0 || j <= i || j >= n) return 0;
  PreparaMancati();
  return mancati.AlMeno(punti, static_cast<long long>(i) + 1, j, (i + 1) % 3, true);
}

grafico::InizioArchi grafico::Inizio(int i, const LimiteResiduo& residuo) const {
  InizioArchi inizio;
  inizio.punto = i;
  if (!famiglie || !residuo.valido) return inizio;
  const std::size_t primo = static_cast<std::size_t>(i) + 1;
  inizio.primoCampione = (primo % 3) * passoCampioni + primo / 3;
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long px = p.x, py = p.y;
  // The window relative to P, half a pixel beyond the centres whose pixel lies inside.
  inizio.fxa = static_cast<double>(finestra.OrigineX() - 300 - px);
  inizio.fxb = static_cast<double>(finestra.OrigineX() + 900 - px);
  inizio.fya = static_cast<double>(finestra.OrigineY() - 300 - py);
  inizio.fyb = static_cast<double>(finestra.OrigineY() + 700 - py);
  // The top of the pyramid is the box of the whole stroke.
  const Ingombro tutto = Tutto();
  inizio.lx = static_cast<double>(std::max(tutto.xmax - px, px - tutto.xmin));
  inizio.ly = static_cast<double>(std::max(tutto.ymax - py, py - tutto.ymin) + 3);
  // Only circles whose centre lies inside the window can fit: their |D|, |E| and |F| are
  // bounded (as in Residuo), and with them the sizes of the arc test's sums, which bound
  // its disc's error as CampioniLontani takes it.
  const long double X = coordinataMassima;
  const long double xP = std::fabs(static_cast<long double>(px));
  const long double yP = std::fabs(static_cast<long double>(py));
  const long double dMassimo =
      2.0L * std::max(std::fabs(L(inizio.fxa) + px), std::fabs(L(inizio.fxb) + px)) + 2.0L;
  const long double eMassimo =
      2.0L * std::max(std::fabs(L(inizio.fya) + py), std::fabs(L(inizio.fyb) + py)) + 2.0L;
  const long double fMassimo =
      (xP * xP + yP * yP + xP * dMassimo + yP * eMassimo) * (1.0L + 0x1p-40L) + 1.0L;
  const long double grandezza = X * X + dMassimo * X + fMassimo + eMassimo * eMassimo;
  inizio.valido = grandezza <= 17592186044416.0L * (1.0L - 0x1p-30L);  // 2^44
  // The bound only falls as the second pivot cross(P, h)/x_P grows: one for all from 1 up.
  const long long croceMinima = std::max<long long>(Assoluto(px), 1);
  const long double rho = residuo.Per(croceMinima);
  if (rho >= 0.0L && rho <= 1.0L) {
    inizio.croceMinima = croceMinima;
    inizio.rho = static_cast<double>(rho) * (1.0 + 0x1p-50);
  }
  return inizio;
}

inline grafico::Candidato grafico::Centro(const InizioArchi& inizio, const LimiteResiduo& residuo,
                                          int i, int h, int j, CentroEsatto& centro) const {
  const Coord p = punti[static_cast<std::size_t>(i)];
  const Coord ph = punti[static_cast<std::size_t>(h)];
  const Coord pj = punti[static_cast<std::size_t>(j)];
  const long long px = p.x, py = p.y;
  const long long hx = ph.x - px, hy = ph.y - py, jx = pj.x - px, jy = pj.y - py;
  // The solver's determinant is this cross product (coordinates below 2^20): at 0 it finds
  // no circle.
  const long long croce = hx * jy - hy * jx;
  if (croce == 0) return Candidato::Fallisce;
  const long long croceP = Assoluto(px * ph.y - py * ph.x);
  if (croceP >= inizio.croceMinima) {
    centro.rho = inizio.rho;
  } else {
    const long double rho = residuo.Per(croceP);
    if (!(rho >= 0.0L && rho <= 1.0L)) return Candidato::Ignoto;
    centro.rho = static_cast<double>(rho) * (1.0 + 0x1p-50);
  }
  const CentroEsatto c = CentroRelativo(hx, hy, jx, jy, croce, centro.rho);
  if (c.cx + c.ex < inizio.fxa || c.cx - c.ex > inizio.fxb || c.cy + c.ey < inizio.fya ||
      c.cy - c.ey > inizio.fyb) {
    return Candidato::Fallisce;
  }
  centro = c;
  return Candidato::Noto;
}

inline grafico::CentroEsatto grafico::CentroRelativo(long long hx, long long hy, long long jx,
                                                     long long jy, long long croce, double rho) {
  // c = (|h|²·jy − |j|²·hy, |j|²·hx − |h|²·jx) / (2·cross(h, j)) in doubles: the whole
  // numerators rounded once, the quotient once more, each within 2^-53 of its size; the sums
  // of the error below round within its spare 2^-40.
  const long long h2 = hx * hx + hy * hy, j2 = jx * jx + jy * jy;
  const double inverso = 1.0 / (2.0 * static_cast<double>(croce));
  const double cx = static_cast<double>(h2 * jy - j2 * hy) * inverso;
  const double cy = static_cast<double>(j2 * hx - h2 * jx) * inverso;
  const double e = rho * (2.0 + 0x1p-40) * std::fabs(inverso);
  const double ex =
      e * static_cast<double>(Assoluto(hy) + Assoluto(jy)) + std::fabs(cx) * 0x1p-50 + 0x1p-50;
  const double ey =
      e * static_cast<double>(Assoluto(hx) + Assoluto(jx)) + std::fabs(cy) * 0x1p-50 + 0x1p-50;
  return {cx, cy, ex, ey, rho};
}

inline grafico::Verdetto grafico::ArcoMancato(const InizioArchi& inizio,
                                              const LimiteResiduo& residuo, int i, int h, int j,
                                              int last, long long budget) const {
  if (budget <= 0) return Verdetto::Fallisce;
  // A test that needs many samples of 30 is sooner told by boxes of blocks (ArcoLontano).
  if (budget > 30 * servonoAlPiu) return Verdetto::Nessuno;
  CentroEsatto centro;
  const Candidato candidato = Centro(inizio, residuo, i, h, j, centro);
  if (candidato != Candidato::Noto) {
    return candidato == Candidato::Fallisce ? Verdetto::Fallisce : Verdetto::Nessuno;
  }
  const double cx = centro.cx, cy = centro.cy, ex = centro.ex, ey = centro.ey;
  const double rho = centro.rho;
  const Coord p = punti[static_cast<std::size_t>(i)];
  const long long px = p.x, py = p.y;
  if (!(std::fabs(cx) + ex <= 0x1p21 && std::fabs(cy) + ey <= 0x1p21)) return Verdetto::Nessuno;
  // The solver's circle has its centre at c + δ, δ within (ex, ey), and the power |π| ≤ ρ at
  // P: the power of a point q (relative to P) is |q − c|² − |c|² − 2·q·δ + π. A sample that
  // does not cost 30 has its y at most 2 from the test's y, which lies within 0.625 of a
  // point of power 0..2^-6 (see CampioniLontani): so such a point lies within 2.75 above or
  // below the sample. The sample costs 30 when over those 5.5 pixels |q − c|² stays above
  // |c|² + 2^-6 + ρ + the most of 2·q·δ, or below |c|² − ρ − that. Here in the stroke's
  // own coordinates, with the centre C = P + c. With every coordinate below 2^19 and c
  // below 2^21 in size, |q − c| stays below 2^22: each term below (and |c|²) comes within
  // 2^-6 of its exact value, with the centre rounded, and the sums round by less than 2^-8:
  // together well within 1/4.
  const double r2 = cx * cx + cy * cy;
  const double pendenza = 2.0 * (inizio.lx * ex + inizio.ly * ey) * (1.0 + 0x1p-40);
  const double oltre = r2 + rho + 0x1p-6 + 0.25 + pendenza;
  const double entro = r2 - rho - 0.25 - pendenza;
  const double Cx = static_cast<double>(px) + cx;
  const double Cy = static_cast<double>(py) + cy;
  // As in ArcoEscluso: until the samples of 30 spend the budget or those left cannot, or as
  // many others have come as are needed.
  const long long campioni = last > i + 1 ? (static_cast<long long>(last) - i - 2) / 3 + 1 : 0;
  long long servono = (budget + 29) / 30;
  long long concessi = std::min(campioni - servono, servono + 16);
  if (concessi < 0) return Verdetto::Nessuno;
  // Two samples at a time, from the table of the points by residue: each lane computes what
  // the test of one sample computes, in the same order; a pair counts once both are told.
  const double* xs = campioniX.get() + inizio.primoCampione;
  const double* ys = xs + 3 * passoCampioni;
  const Coppia meno = {Cx, Cx};
  const Coppia menoY = {Cy, Cy};
  const Coppia oltreC = {oltre, oltre};
  const Coppia entroC = {entro, entro};
  const Coppia zero = {0.0, 0.0};
  const Coppia margine = {2.75, 2.75};
  const CoppiaBit senzaSegno = {INT64_MAX, INT64_MAX};
  // 1 for each sample of the pair that costs 30, 0 for the other: the sign of oltre − a is
  // that of a > oltre, of b − entro that of b < entro (two doubles differ by 0 only when
  // they are equal).
  const auto trenta = [&](std::size_t s) {
    Coppia x, y;
    std::memcpy(&x, xs + s, sizeof x);
    std::memcpy(&y, ys + s, sizeof y);
    const Coppia u = x - meno;
    const Coppia w =
        std::bit_cast<Coppia>(std::bit_cast<CoppiaBit>(y - menoY) & senzaSegno);  // |y − Cy|
    const Coppia d = w - margine;
    const Coppia m = d > zero ? d : zero;
    const Coppia u2 = u * u;
    const Coppia wm = w + margine;
    const CoppiaBit fuori = std::bit_cast<CoppiaBit>(oltreC - (u2 + m * m));
    const CoppiaBit dentro = std::bit_cast<CoppiaBit>((u2 + wm * wm) - entroC);
    return (fuori | dentro) >> 63;
  };
  const std::size_t tutti = static_cast<std::size_t>(campioni);
  std::size_t s = 0;
  // Four at a time, then the pair and the one left.
  const auto conta = [&](CoppiaBit t, long long insieme) {
    const long long quanti = static_cast<long long>(t[0] + t[1]);
    servono -= quanti;
    concessi -= insieme - quanti;
  };
  for (; s + 3 < tutti; s += 4) {
    conta(trenta(s) + trenta(s + 2), 4);
    if (servono <= 0) return Verdetto::Fallisce;
    if (concessi < 0) return Verdetto::Incerto;
  }
  if (s + 1 < tutti) {
    conta(trenta(s), 2);
    if (servono <= 0) return Verdetto::Fallisce;
    s += 2;
  }
  if (s < tutti && trenta(s)[0] != 0 && servono == 1) return Verdetto::Fallisce;
  return Verdetto::Incerto;
}

void grafico::LatiLontani() const {
  Piramide();
  const std::size_t n = punti.size();
  const std::size_t quantiBlocchi = n >> bitBlocco, quantiGruppi = n >> bitGruppo;
  latiLontani = std::make_unique_for_overwrite<double[]>(4 * (quantiBlocchi + quantiGruppi));
  primoGruppoLontano = 4 * quantiBlocchi;
  const auto lati = [](const Ingombro& b, double* q) {
    q[0] = b.xmin;
    q[1] = b.ymin - 2.75;
    q[2] = b.xmax;
    q[3] = b.ymax + 2.75;
  };
  for (std::size_t b = 0; b < quantiBlocchi; ++b) {
    lati(piramide[primoBlocco + b], latiLontani.get() + 4 * b);
  }
  for (std::size_t g = 0; g < quantiGruppi; ++g) {
    lati(piramide[primoGruppo + g], latiLontani.get() + primoGruppoLontano + 4 * g);
  }
}

grafico::Verdetto grafico::ArcoLontano(const InizioArchi& inizio, const LimiteResiduo& residuo,
                                       int i, int h, int j, long long budget) const {
  if (j - i < (8 << bitBlocco)) return Verdetto::Nessuno;
  // In a folded box not far wider and taller than a block of points, hardly any block's box
  // lies off a circle through it, and a long test crosses thousands of blocks: the table's
  // bounds in ArcoEscluso are the sooner answer.
  if (pixel.PerArchi() && (pixel.Larghezza() < 48 || pixel.Altezza() < 48)) {
    return Verdetto::Nessuno;
  }
  CentroEsatto centro;
  const Candidato candidato = Centro(inizio, residuo, i, h, j, centro);
  if (candidato != Candidato::Noto) {
    return candidato == Candidato::Fallisce ? Verdetto::Fallisce : Verdetto::Nessuno;
  }
  const double cx = centro.cx, cy = centro.cy, ex = centro.ex, ey = centro.ey;
  if (!(std::fabs(cx) + ex <= 0x1p21 && std::fabs(cy) + ey <= 0x1p21)) return Verdetto::Nessuno;
  // As in ArcoMancato (and on the same strokes and starts), a sample costs 30 when over the
  // 5.5 pixels about it |q − C|² stays above oltre or below entro, whatever the solver's
  // circle; so does every sample of a block when the box of its points, widened by 2.75
  // above and below (it holds those pixels of each), lies so: its nearest point from C
  // beyond oltre, or its farthest one within entro. The same sizes bound the roundings.
  const double r2 = cx * cx + cy * cy;
  const double pendenza = 2.0 * (inizio.lx * ex + inizio.ly * ey) * (1.0 + 0x1p-40);
  const double oltre = r2 + centro.rho + 0x1p-6 + 0.25 + pendenza;
  const double entro = r2 - centro.rho - 0.25 - pendenza;
  const Coord p = punti[static_cast<std::size_t>(i)];
  const double Cx = static_cast<double>(p.x) + cx;
  const double Cy = static_cast<double>(p.y) + cy;
  if (!latiLontani) LatiLontani();
  const double* const blocchi = latiLontani.get();
  const double* const gruppi = blocchi + primoGruppoLontano;
  // Both axes side by side: from C, the box's nearest point lies max(da, −a, 0) away along
  // each axis, its farthest max(−da, a).
  const Coppia centroC = {Cx, Cy};
  const Coppia zero = {0.0, 0.0};
  const auto manca = [&](const double* q) {
    Coppia da, a;
    std::memcpy(&da, q, sizeof da);
    std::memcpy(&a, q + 2, sizeof a);
    da -= centroC;
    a -= centroC;
    const Coppia menoA = -a;
    const Coppia menoDa = -da;
    const Coppia dentro = da > menoA ? da : menoA;
    const Coppia vicino = dentro > zero ? dentro : zero;
    const Coppia lontano = menoDa > a ? menoDa : a;
    const Coppia v2 = vicino * vicino;
    const Coppia l2 = lontano * lontano;
    return v2[0] + v2[1] > oltre || l2[0] + l2[1] < entro;
  };
  // The samples are i + 1, i + 4, … below j. A block of 16 points holds 5 of them, or 6 when
  // its first point is one (16 leaves 1 over 3): the residue of 16·b is that of b; so for a
  // group of 256 points, 85 or 86.
  const long long s0 = static_cast<long long>(i) + 1;
  const long long resto = s0 % 3;
  // (Block and group numbers stay below 2^27: the residue in 32 bits.)
  const auto terzo = [](long long k) {
    return static_cast<long long>(static_cast<std::uint32_t>(k) % 3U);
  };
  const auto nelBlocco = [&](long long b) { return 30 * (5 + (terzo(b) == resto ? 1 : 0)); };
  const auto nelGruppo = [&](long long g) { return 30 * (85 + (terzo(g) == resto ? 1 : 0)); };
  // The whole blocks b0..b1 and the whole groups g0..g1 of s0..j − 1, in the order of
  // SommaMinimaRaggiunge: the groups whole, the blocks before and after them, then the blocks
  // of the groups that gave nothing.
  const auto [b0, b1, g0, g1] = BlocchiInteri(s0, static_cast<long long>(j) - 1);
  long long somma = 0;
  const auto blocchiDa = [&](long long da, long long a) {
    for (long long b = da; b <= a; ++b) {
      if (manca(blocchi + 4 * b) && (somma += nelBlocco(b)) >= budget) return true;
    }
    return false;
  };
  bool fallisce = false;
  if (g0 > g1) {
    fallisce = blocchiDa(b0, b1);
  } else {
    for (long long g = g0; g <= g1 && !fallisce; ++g) {
      fallisce = manca(gruppi + 4 * g) && (somma += nelGruppo(g)) >= budget;
    }
    fallisce = fallisce || blocchiDa(b0, g0 * blocchiGruppo - 1) ||
               blocchiDa((g1 + 1) * blocchiGruppo, b1);
    for (long long g = g0; g <= g1 && !fallisce; ++g) {
      if (!manca(gruppi + 4 * g)) {
        fallisce = blocchiDa(g * blocchiGruppo, (g + 1) * blocchiGruppo - 1);
      }
    }
  }
  // Where they do not tell, ArcoEscluso's boxes of the solver's circle seldom tell either:
  // the test itself is the sooner answer, unless a table of the stroke's pixels may still.
  if (fallisce) return Verdetto::Fallisce;
  return pixel.Pronta() ? Verdetto::Nessuno : Verdetto::Incerto;
}

bool grafico::CerchioFuoriMisura(const InizioArchi& inizio, const LimiteResiduo& residuo, int h,
                                 int j, long double lati) const {
  CentroEsatto centro;
  const Candidato candidato = Centro(inizio, residuo, 0, h, j, centro);
  if (candidato != Candidato::Noto) return candidato == Candidato::Fallisce;
  // The solver's radius² is |c + δ|² − π (the power π of point 0, |π| ≤ ρ): its radius lies
  // within |δ| + √ρ of |c|. Taken through single precision and rounded to the nearest, the
  // whole radius r lies within another 3/4 of that: beyond a pixel more on either side the
  // circumference r·6.283185308 is certainly outside 0.8·lati .. 1.2·lati.
  const double raggio = std::sqrt(centro.cx * centro.cx + centro.cy * centro.cy);
  const double scarto = centro.ex + centro.ey + std::sqrt(centro.rho) + 1.0;
  constexpr double giro = 6.283185308;
  const double corto = static_cast<double>(L(0.8) * lati) * (1.0 - 0x1p-20);
  const double lungo = static_cast<double>(L(1.2) * lati) * (1.0 + 0x1p-20);
  return (raggio + scarto) * giro * (1.0 + 0x1p-40) < corto ||
         (raggio - scarto) * giro * (1.0 - 0x1p-40) > lungo;
}

bool grafico::Chiuso() const {
  if (punti.empty()) return false;
  return DistanzaMax(punti.front(), punti.back()) < 3;
}

bool grafico::DecidiPoligonale() const { return DecidiPoligonale(rette, archi, Chiuso()); }

bool grafico::DecidiPoligonale(const std::vector<RettaStat>& elencoRette,
                               const std::vector<ArcoStat>& elencoArchi, bool chiuso) {
  const std::size_t nR = elencoRette.size();
  const std::size_t nA = elencoArchi.size();
  if (nA == 0) return true;
  if (nR == 0) return false;
  double sR = 0.0;
  for (const RettaStat& r : elencoRette) sR = static_cast<double>(L(sR) + L(r.Errore));
  double somma = 0.0;
  for (const ArcoStat& a : elencoArchi) somma = static_cast<double>(L(somma) + L(a.Errore));
  const double sA = static_cast<double>(L(somma) * L(0.8));
  if (!chiuso && sR < 1.0) return true;
  if (chiuso) return !(nA == 1 && sA < sR);
  return static_cast<long double>(nR) * L(sR) <= static_cast<long double>(nA) * L(sA);
}
