// The geometry primitives: distances, polar angle, line equation, crossings, projections,
// the circle through three points and the 3x3 solver, with their sentinels.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"

namespace {

TEST(Geometria, Distanze) {
  EXPECT_DOUBLE_EQ(Distanza(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(Distanza(3, 4, 0, 0), 5.0);
  EXPECT_EQ(DistanzaMax(0, 0, -3, 7), 7);
  EXPECT_EQ(DistanzaMax(10, 2, 1, 5), 9);
  // Opposite corners of the coordinate range neither overflow nor lose the distance.
  EXPECT_NEAR(Distanza(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 4294967295.0 * std::sqrt(2.0), 1e-3);
  EXPECT_EQ(DistanzaMax(INT_MIN, 0, INT_MAX, 0), INT_MAX);
}

TEST(Geometria, AngoloPolareUsesTheProgramsPi) {
  struct Caso {
    int dx, dy;
    double gradi;
  };
  // The values carry the program's π (3.141592654); a true π would give 315 exactly.
  const Caso casi[] = {
      {5, 0, 0.0},
      {0, 5, 90.0},
      {-5, 0, 180.0},
      {0, -5, 270.0},
      {5, -5, 315.0000000058758},
      {0, 0, 180.0},  // no vector at all
      {-5, -5, 224.9999999941242},
      {-3, 4, 126.8698976527814},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << "(" << c.dx << "," << c.dy << ")");
    EXPECT_NEAR(AngoloPolare(c.dx + 7, c.dy - 2, 7, -2), c.gradi, 1e-10);
  }
}

TEST(Geometria, AngoloPolareStoresTheRadiansBeforeConverting) {
  struct Caso {
    int dx, dy;
    double gradi;
  };
  // The angle in radians is a stored double, after the arc tangent and again after the
  // half or whole turn is added; carried in long double instead, these come out an ulp off.
  const Caso casi[] = {
      {1, 5, 78.69006751570501},       // no turn added
      {-30, -24, 218.65980824904216},  // half a turn
      {1, -25, 272.29061005409096},    // a whole turn
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << "(" << c.dx << "," << c.dy << ")");
    EXPECT_EQ(AngoloPolare(c.dx, c.dy, 0, 0), c.gradi);
  }
}

TEST(Geometria, RettaDaDuePunti) {
  const EquazioneRetta orizzontale(0, 0, 10, 0);
  EXPECT_EQ(orizzontale.A, 0.0);
  EXPECT_EQ(orizzontale.B, -10.0);
  EXPECT_EQ(orizzontale.C, 0.0);
  const EquazioneRetta obliqua(2, 1, 5, 7);
  EXPECT_EQ(obliqua.A, 6.0);
  EXPECT_EQ(obliqua.B, -3.0);
  EXPECT_EQ(obliqua.C, -9.0);
  const EquazioneRetta punto(4, 4, 4, 4);
  EXPECT_EQ(punto.A, 0.0);
  EXPECT_EQ(punto.B, 0.0);
  EXPECT_EQ(punto.C, 0.0);
}

TEST(Geometria, XPerYAndYPerXRoundUp) {
  struct Caso {
    EquazioneRetta r;
    int v;
    int xPerY, yPerX;
  };
  const int assente = numeri::ValoreAssente;
  const Caso casi[] = {
      {EquazioneRetta(0, 0, 10, 0), 3, assente, 0},  // horizontal: no x for a y
      {EquazioneRetta(0, 0, 0, 10), 3, 0, assente},  // vertical: no y for an x
      {EquazioneRetta(0, 0, 2, 3), 1, 1, 2},         // x 0.67 and y 1.5 both go up
      {EquazioneRetta(0, 0, 2, 3), -1, 0, -1},       // x -0.67 and y -1.5 both go up
      {EquazioneRetta(0, 0, 3, 1), 2, 6, 1},         // exact x 6, y 0.67 up to 1
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.r << " at " << c.v);
    EXPECT_EQ(c.r.XPerY(c.v), c.xPerY);
    EXPECT_EQ(c.r.YPerX(c.v), c.yPerX);
  }
}

TEST(Geometria, PendenzaAndPerpendicolare) {
  EXPECT_EQ(EquazioneRetta(0, 0, 2, 3).Pendenza(), 1.5);
  EXPECT_EQ(EquazioneRetta(3, 0, 3, 9).Pendenza(), 2147483647.0);

  EquazioneRetta orizzontale(0, 0, 10, 0);
  orizzontale.Perpendicolare(4, 7);
  EXPECT_EQ(orizzontale.A, 1.0);
  EXPECT_EQ(orizzontale.B, 0.0);
  EXPECT_EQ(orizzontale.C, -4.0);

  EquazioneRetta diagonale(0, 0, 10, 10);
  diagonale.Perpendicolare(0, 10);
  EXPECT_EQ(diagonale.A, -1.0);
  EXPECT_EQ(diagonale.B, -1.0);
  EXPECT_EQ(diagonale.C, 10.0);
}

TEST(Geometria, ParalleleComparesSlopesExactly) {
  EXPECT_TRUE(Parallele(EquazioneRetta(0, 0, 0, 10), EquazioneRetta(5, 3, 5, 1)));
  EXPECT_TRUE(Parallele(EquazioneRetta(0, 0, 10, 10), EquazioneRetta(0, 5, 10, 15)));
  EXPECT_TRUE(Parallele(EquazioneRetta(0, 0, 10, 0), EquazioneRetta(10, 5, 0, 5)));
  EXPECT_FALSE(Parallele(EquazioneRetta(0, 0, 10, 10), EquazioneRetta(0, 10, 10, 0)));
  EXPECT_FALSE(Parallele(EquazioneRetta(0, 0, 30, 10), EquazioneRetta(0, 0, 31, 10)));
}

TEST(Geometria, IntersezioneTruncatesTowardZero) {
  struct Caso {
    EquazioneRetta l1, l2;
    Coord atteso;
  };
  const Caso casi[] = {
      {EquazioneRetta(0, 0, 10, 10), EquazioneRetta(0, 10, 10, 0), {5, 5}},
      {EquazioneRetta(0, 0, 0, 10), EquazioneRetta(4, 0, 4, 10), {-1, -1}},  // parallel
      {EquazioneRetta(0, 0, 10, 10), EquazioneRetta(0, 3, 10, 3), {3, 3}},   // A2 = 0
      // The crossing (-2.5, -2.5) truncates to (-2, -2), not down to (-3, -3).
      {EquazioneRetta(0, 0, 10, 10), EquazioneRetta(-5, 0, 0, -5), {-2, -2}},
      {EquazioneRetta(0, 0, 7, 0), EquazioneRetta(3, 1, 4, 4), {2, 0}},  // x 2.67
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.l1 << " and " << c.l2);
    EXPECT_EQ(Intersezione(c.l1, c.l2), c.atteso);
  }
}

TEST(Geometria, ProiezioneIsTheFootOfThePerpendicular) {
  EXPECT_EQ(Proiezione(EquazioneRetta(0, 0, 10, 10), 0, 10), (Coord{5, 5}));
  EXPECT_EQ(Proiezione(EquazioneRetta(0, 0, 10, 0), 4, 7), (Coord{4, 0}));
  // A vertical line has the sentinel slope; its perpendicular comes out nearly horizontal.
  EXPECT_EQ(Proiezione(EquazioneRetta(0, 0, 0, 10), 4, 7), (Coord{0, 7}));
}

TEST(Geometria, CerchioPerTrePunti) {
  double D = 0, E = 0, F = 0;
  ASSERT_TRUE(CerchioPerTrePunti({0, 0}, {10, 0}, {0, 10}, D, E, F));
  EXPECT_DOUBLE_EQ(D, -10.0);
  EXPECT_DOUBLE_EQ(E, -10.0);
  EXPECT_NEAR(F, 0.0, 1e-12);
  EXPECT_EQ(CentroCerchio(D, E), (Coord{5, 5}));
  EXPECT_EQ(RaggioCerchio(D, E, F), 7);

  // The circle of centre (100, 40) and radius 25 through three of its points.
  ASSERT_TRUE(CerchioPerTrePunti({125, 40}, {100, 15}, {80, 55}, D, E, F));
  EXPECT_EQ(CentroCerchio(D, E), (Coord{100, 40}));
  EXPECT_EQ(RaggioCerchio(D, E, F), 25);

  // Collinear and coincident points leave the outputs as they were.
  D = E = F = 99.0;
  EXPECT_FALSE(CerchioPerTrePunti({0, 0}, {5, 5}, {10, 10}, D, E, F));
  EXPECT_FALSE(CerchioPerTrePunti({3, 3}, {3, 3}, {8, 1}, D, E, F));
  EXPECT_EQ(D, 99.0);
  EXPECT_EQ(E, 99.0);
  EXPECT_EQ(F, 99.0);
}

TEST(Geometria, CentroCerchioRoundsHalvesUp) {
  struct Caso {
    double D, E;
    Coord atteso;
  };
  const Caso casi[] = {
      {-9.0, 9.0, {5, -4}},  // 4.5 up to 5, -4.5 up to -4
      {-10.0, 3.0, {5, -1}},
      {-8.98, 8.98, {4, -4}},
  };
  for (const Caso& c : casi) EXPECT_EQ(CentroCerchio(c.D, c.E), c.atteso) << c.D << "," << c.E;
}

TEST(Geometria, RaggioCerchioGoesThroughSinglePrecision) {
  // r = 2.49999998 rounds to 2.5f and then up to 3; in double it would give 2.
  EXPECT_EQ(RaggioCerchio(0.0, 0.0, -6.2499999), 3);
  EXPECT_EQ(RaggioCerchio(0.0, 0.0, -6.2499), 2);
  EXPECT_EQ(RaggioCerchio(-10.0, -10.0, 0.0), 7);
  // A radius beyond any coordinate saturates.
  EXPECT_EQ(RaggioCerchio(1e300, 0.0, 0.0), INT_MAX);
}

using Matrice = std::array<std::array<double, 3>, 3>;

TEST(Geometria, RisolviSistema3ExchangesRowsOnlyForZeroPivots) {
  struct Caso {
    const char* nome;
    Matrice a;
    std::array<double, 3> b;
  };
  // Every system has the solution (1, 2, 3).
  const Caso casi[] = {
      {"plain", {{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}}, {7, 13, 1}},
      {"a00 = 0: rows 0 and 1", {{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}}, {5, 4, 3}},
      {"a00 = a10 = 0: rows 0 and 2", {{{0, 1, 1}, {0, 1, 2}, {1, 1, 1}}}, {5, 8, 6}},
      {"a11 = 0 after elimination: rows 1 and 2", {{{1, 1, 0}, {1, 1, 1}, {0, 1, 1}}}, {3, 6, 5}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    double x0 = 0, x1 = 0, x2 = 0;
    ASSERT_TRUE(RisolviSistema3(c.a, c.b, x0, x1, x2));
    EXPECT_NEAR(x0, 1.0, 1e-6);
    EXPECT_NEAR(x1, 2.0, 1e-6);
    EXPECT_NEAR(x2, 3.0, 1e-6);
  }
}

TEST(Geometria, NearlyZeroPivotsCountAsZero) {
  // (387,522) and (86,116) lie on a line through the origin: the second pivot is an exact
  // zero that rounding leaves as a remainder, and the rows must still be exchanged.
  const Coord p1{387, 522}, p2{86, 116}, p3{233, 134};
  double D = 0, E = 0, F = 0;
  ASSERT_TRUE(CerchioPerTrePunti(p1, p2, p3, D, E, F));
  EXPECT_NEAR(D, -251.36996904024767, 1e-9);
  EXPECT_NEAR(E, -802.3119195046439, 1e-9);
  EXPECT_NEAR(F, 93834.0, 1e-6);
  EXPECT_EQ(CentroCerchio(D, E), (Coord{126, 401}));
  EXPECT_EQ(RaggioCerchio(D, E, F), 288);
  double Dp = 0, Ep = 0, Fp = 0;
  ASSERT_TRUE(CerchioPerTrePunti(RigaCerchio(p1), p2, p3, Dp, Ep, Fp));
  EXPECT_EQ(Dp, D);
  EXPECT_EQ(Ep, E);
  EXPECT_EQ(Fp, F);
}

TEST(Geometria, RisolviSistema3ExchangesRowsAtPivotsUpTo2PowMinus40OfTheirRow) {
  // A pivot p of a row whose largest coefficient is m counts as zero when |p| ≤ 2^-40·m: the
  // system is then solved exactly as the one with those rows exchanged beforehand.
  const auto risolvi = [](const Matrice& a, const std::array<double, 3>& b) {
    std::array<double, 3> x{};
    EXPECT_TRUE(RisolviSistema3(a, b, x[0], x[1], x[2]));
    return x;
  };
  struct Caso {
    const char* nome;
    double p;  // the pivot
    bool nullo;
  };
  const double soglia = std::ldexp(1.0, -40);
  const Caso casi[] = {
      {"at the bound", soglia, true},
      {"below it", soglia / 3, true},
      {"just above", std::nextafter(soglia, 1.0), false},
      {"negative at the bound", -soglia, true},
      {"far above", 1e-6, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The first pivot, in a row whose largest coefficient is 1.
    const Matrice a{{{c.p, 1, 1}, {1, 1, 0}, {1, 0, 1}}};
    const std::array<double, 3> b{5, 3, 4};
    const Matrice scambiata{{a[1], a[0], a[2]}};
    const auto x = risolvi(a, b);
    const auto s = risolvi(scambiata, {b[1], b[0], b[2]});
    EXPECT_EQ(x == s, c.nullo);
    // The second pivot: row 0 clears nothing, so p is left as it is in a row whose
    // largest coefficient is 1.
    const Matrice a2{{{2, 0, 0}, {1, c.p, 1}, {1, 1, 1}}};
    const std::array<double, 3> b2{2, 3, 4};
    const Matrice scambiata2{{a2[0], a2[2], a2[1]}};
    const auto y = risolvi(a2, b2);
    const auto z = risolvi(scambiata2, {b2[0], b2[2], b2[1]});
    EXPECT_EQ(y == z, c.nullo);
  }
  // A row whose entry is exactly 0 is not exchanged in for a pivot that only counts as zero:
  // the tiny pivot is the only one there is.
  double x0 = 0, x1 = 0, x2 = 0;
  ASSERT_TRUE(RisolviSistema3({{{1e-20, 1, 0}, {0, 1e30, 0}, {0, 0, 1e30}}}, {1e-20, 1e30, 1e30},
                              x0, x1, x2));
  EXPECT_NEAR(x1, 1.0, 1e-12);
  EXPECT_NEAR(x2, 1.0, 1e-12);
  EXPECT_TRUE(std::isfinite(x0));
}

TEST(Geometria, RisolviSistema3RejectsDeterminantsBelowOne) {
  struct Caso {
    Matrice a;
    bool risolto;
  };
  const Caso casi[] = {
      {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, true},
      {{{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, true},
      {{{{0.5, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, false},  // truncates to 0
      {{{{-0.999, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, false},
      {{{{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}}, false},  // exactly singular
  };
  for (const Caso& c : casi) {
    double x0 = 7, x1 = 8, x2 = 9;
    EXPECT_EQ(RisolviSistema3(c.a, {1, 2, 3}, x0, x1, x2), c.risolto) << c.a[0][0];
    if (!c.risolto) {
      EXPECT_TRUE(x0 == 7 && x1 == 8 && x2 == 9);
    }
  }
}

}  // namespace
