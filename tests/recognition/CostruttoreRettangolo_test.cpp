// Squaring four hand-drawn corners into a rectangle: the centre of the diagonals, the
// straightened diagonals, and the corner, sides and direction that result.
#include "recognition/CostruttoreRettangolo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"

namespace {

struct Esempio {
  const char* nome;
  std::array<Coord, 4> angoli;
  Coord centro;
  std::array<Coord, 4> squadrati;
  Coord angolo;
  Coord vicinoBase;  // the corner the base runs to
  int base, altezza;
};

const Esempio esempi[] = {
    {"axis-parallel",
     {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
     {50, 25},
     {{{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
     {0, 0},  // wins the tie on y against (100, 0) by its smaller x
     {100, 0},
     100,
     50},
    {"slightly skewed",
     {{{10, 10}, {110, 12}, {112, 62}, {8, 60}}},
     {60, 36},
     {{{9, 11}, {8, 60}, {111, 61}, {112, 12}}},
     {9, 11},
     {112, 12},
     103,
     49},
    {"turned",
     {{{100, 20}, {160, 60}, {120, 120}, {60, 80}}},
     {110, 70},
     {{{100, 20}, {60, 80}, {120, 120}, {160, 60}}},
     {100, 20},
     {160, 60},
     72,
     72},
    {"vertical diagonal",
     {{{50, 0}, {100, 50}, {50, 100}, {0, 50}}},
     {50, 50},
     {{{50, 0}, {0, 50}, {50, 100}, {100, 50}}},
     {50, 0},
     {100, 50},
     71,
     71},
};

const Penna penna{colori::Blu, 3, StilePenna::Tratteggio, ModoPenna::Copia};

}  // namespace

TEST(CostruttoreRettangolo, CentreAndStraightenedDiagonals) {
  for (const Esempio& e : esempi) {
    SCOPED_TRACE(e.nome);
    const auto [p0, p1, p2, p3] = e.angoli;
    const std::optional<Coord> c = CentroDiagonali(p0, p1, p2, p3);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, e.centro);
    const double l = (Distanza(p0, p2) + Distanza(p1, p3)) * 0.5 * 0.5;
    std::array<Coord, 4> q = e.angoli;
    RaddrizzaDiagonale(q[0], q[2], *c, l);
    RaddrizzaDiagonale(q[1], q[3], *c, l);
    EXPECT_EQ(q, e.squadrati);
  }
}

// Hand-drawn corners often put the crossing on an exact half pixel; the crossing is taken
// exactly, so such a half goes up as the nearest integer has it.
TEST(CostruttoreRettangolo, CentreOnAHalfPixel) {
  struct Caso {
    const char* nome;
    std::array<Coord, 4> p;
    Coord centro;
  };
  const Caso casi[] = {
      {"x = 59.5", {{{10, 5}, {111, 4}, {109, 35}, {8, 36}}}, {60, 20}},
      {"x = 44.5 on slopes of one third", {{{18, 11}, {80, 8}, {75, 30}, {14, 30}}}, {45, 20}},
      {"(53.5, 15.5)", {{{17, 5}, {92, 5}, {90, 26}, {15, 26}}}, {54, 16}},
      {"y = 52.5 on a vertical diagonal", {{{51, 7}, {92, 53}, {51, 92}, {10, 52}}}, {51, 53}},
      {"y = 254.5", {{{352, 298}, {353, 210}, {528, 211}, {527, 299}}}, {440, 255}},
      {"(538.5, 221.5)", {{{412, 199}, {665, 201}, {665, 244}, {412, 242}}}, {539, 222}},
      {"(-10.5, -3.5)", {{{-21, -7}, {0, -7}, {0, 0}, {-21, 0}}}, {-10, -3}},
      {"(-0.5, -0.5) across the whole range",
       {{{-2147483647 - 1, -2147483647 - 1},
         {2147483647, -2147483647 - 1},
         {2147483647, 2147483647},
         {-2147483647 - 1, 2147483647}}},
       {0, 0}},
      {"a crossing beyond the range saturates",
       {{{0, 0}, {0, 4}, {2000000000, 1}, {2000000000, 3}}},
       {2147483647, 2}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(CentroDiagonali(c.p[0], c.p[1], c.p[2], c.p[3]), std::optional<Coord>(c.centro));
  }
}

// Quadrilaterals whose diagonals bisect each other cross at the diagonals' common middle;
// with odd sums of the corners' coordinates it lies on an exact half, which goes up.
TEST(CostruttoreRettangolo, CentreOfExactHalvesEverywhere) {
  std::uint64_t stato = 12345;
  const auto caso = [&stato](std::int64_t da, std::int64_t a) {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return da + static_cast<std::int64_t>((stato >> 20) % static_cast<std::uint64_t>(a - da + 1));
  };
  int provati = 0;
  for (const std::int64_t ampiezza : {1000LL, 1000000LL, 1000000000LL}) {
    for (int prova = 0; prova < 2000; ++prova) {
      // Twice the centre, and twice the half diagonals: p0, p2 = (s ∓ u)/2, p1, p3 = (s ∓ v)/2.
      const std::int64_t sx = caso(-ampiezza, ampiezza), sy = caso(-ampiezza, ampiezza);
      const std::int64_t m = ampiezza / 2;
      std::int64_t ux = caso(-m, m), uy = caso(-m, m), vx = caso(-m, m), vy = caso(-m, m);
      // Each corner a whole point: u and v of the parity of s.
      if ((ux - sx) % 2 != 0) ++ux;
      if ((uy - sy) % 2 != 0) ++uy;
      if ((vx - sx) % 2 != 0) ++vx;
      if ((vy - sy) % 2 != 0) ++vy;
      if (ux * vy - uy * vx == 0) continue;
      const auto punto = [](std::int64_t x, std::int64_t y) {
        return Coord{static_cast<std::int32_t>(x / 2), static_cast<std::int32_t>(y / 2)};
      };
      const Coord p0 = punto(sx - ux, sy - uy), p2 = punto(sx + ux, sy + uy);
      const Coord p1 = punto(sx - vx, sy - vy), p3 = punto(sx + vx, sy + vy);
      // ⌊s/2 + 1/2⌋ = ⌊(s + 1)/2⌋.
      const auto vicino = [](std::int64_t s) {
        return static_cast<std::int32_t>(s + 1 >= 0 ? (s + 1) / 2 : -((-(s + 1) + 1) / 2));
      };
      const std::optional<Coord> c = CentroDiagonali(p0, p1, p2, p3);
      if (!c) continue;  // slopes that round to the same double count as parallel
      ASSERT_EQ(*c, (Coord{vicino(sx), vicino(sy)})) << p0 << p1 << p2 << p3;
      ++provati;
    }
  }
  EXPECT_GT(provati, 5900);
}

// The unit vector of a diagonal is a stored pair of doubles: 0.6 lies just below 0.6, so
// 12.5 · 0.6 stays below 7.5 and its nearest integer is taken from there.
TEST(CostruttoreRettangolo, UnitVectorOfDoubles) {
  std::array<Coord, 4> q{{{91, 88}, {108, 94}, {106, 108}, {88, 109}}};
  RaddrizzaDiagonale(q[0], q[2], {100, 100}, 12.5);
  RaddrizzaDiagonale(q[1], q[3], {100, 100}, 12.5);
  EXPECT_EQ(q, (std::array<Coord, 4>{{{93, 90}, {90, 107}, {107, 110}, {110, 93}}}));
}

// Corners from a file may lie far apart: differences beyond 32 bits stay exact.
TEST(CostruttoreRettangolo, FarCorners) {
  const Coord p0{-1500000000, -1000000000}, p1{1500000000, -1000000000};
  const Coord p2{1500000000, 1000000000}, p3{-1500000000, 1000000000};
  EXPECT_EQ(CentroDiagonali(p0, p1, p2, p3), std::optional<Coord>(Coord{0, 0}));
  EXPECT_EQ(CentroDiagonali({-2000000000, 0}, {0, -2000000000}, {2000000000, 10}, {10, 2000000000}),
            std::optional<Coord>(Coord{5, 5}));
  Coord primo{-2000000000, 0}, secondo{2000000000, 0};
  RaddrizzaDiagonale(primo, secondo, {0, 0}, 2000000000.0);
  EXPECT_EQ(primo, (Coord{-2000000000, 0}));
  EXPECT_EQ(secondo, (Coord{2000000000, 0}));

  const Rettangolo r(p0, p1, p2, p3, penna);
  EXPECT_EQ(r.Angolo0(), p0);
  EXPECT_EQ(r.Altezza(), 2000000000);
  EXPECT_EQ(r.Direzione().Gradi(), 0.0);
  // A base leaning down to the right across more than 2^31 pixels.
  const Rettangolo inclinato({-1500000000, -1000000000}, {1500000000, -999999000},
                             {1500000000, 1000000000}, {-1500000000, 999999000}, penna);
  EXPECT_GT(inclinato.Direzione().Gradi(), 0.0);
  EXPECT_LT(inclinato.Direzione().Gradi(), 0.0001);
}

TEST(CostruttoreRettangolo, CornerSidesAndDirection) {
  for (const Esempio& e : esempi) {
    SCOPED_TRACE(e.nome);
    const auto [p0, p1, p2, p3] = e.angoli;
    const Rettangolo r(p0, p1, p2, p3, penna);
    EXPECT_EQ(r.Angolo0(), e.angolo);
    EXPECT_EQ(r.Base(), e.base);
    EXPECT_EQ(r.Altezza(), e.altezza);
    const double atteso = std::atan(static_cast<double>(e.vicinoBase.y - e.angolo.y) /
                                    (e.vicinoBase.x - e.angolo.x)) *
                          180.0 / numeri::Pi;
    EXPECT_NEAR(r.Direzione().Gradi(), atteso, 1e-9);
    EXPECT_EQ(r.PennaPropria(), penna);
  }
}

TEST(CostruttoreRettangolo, KnownDirections) {
  struct Caso {
    std::array<Coord, 4> angoli;
    double gradi;
  };
  const Caso casi[] = {
      {{{{10, 10}, {110, 12}, {112, 62}, {8, 60}}}, 0.5563},
      {{{{100, 20}, {160, 60}, {120, 120}, {60, 80}}}, 33.69},
      {{{{50, 0}, {100, 50}, {50, 100}, {0, 50}}}, 45.0},
  };
  for (const Caso& c : casi) {
    const Rettangolo r(c.angoli[0], c.angoli[1], c.angoli[2], c.angoli[3], penna);
    EXPECT_NEAR(r.Direzione().Gradi(), c.gradi, 0.001);
  }
}

TEST(CostruttoreRettangolo, OnlyFourRunsWithASquarableCentre) {
  auto runs = [](std::vector<Coord> p) {
    std::vector<Retta> r;
    for (std::size_t i = 0; i < p.size(); ++i) r.emplace_back(p[i], p[(i + 1) % p.size()]);
    return r;
  };
  const std::unique_ptr<Rettangolo> quattro =
      CostruisciRettangolo(runs({{0, 0}, {100, 0}, {100, 50}, {0, 50}}), penna);
  ASSERT_NE(quattro, nullptr);
  EXPECT_EQ(quattro->Base(), 100);
  EXPECT_EQ(CostruisciRettangolo(runs({{0, 0}, {100, 0}, {50, 50}}), penna), nullptr);
  EXPECT_EQ(CostruisciRettangolo(runs({{0, 0}, {100, 0}, {100, 50}, {50, 70}, {0, 50}}), penna),
            nullptr);
  EXPECT_EQ(CostruisciRettangolo(runs({{0, 0}, {0, 50}, {100, 0}, {100, 50}}), penna), nullptr);
}

TEST(CostruttoreRettangolo, DegenerateCorners) {
  struct Caso {
    const char* nome;
    std::array<Coord, 4> p;
    bool centro;
    bool squadrabile;
  };
  const Caso casi[] = {
      {"parallel diagonals", {{{0, 0}, {0, 50}, {100, 0}, {100, 50}}}, false, false},
      {"both diagonals vertical", {{{0, 0}, {10, 0}, {0, 50}, {10, 50}}}, false, false},
      {"a diagonal of one point", {{{0, 0}, {50, 0}, {0, 0}, {0, 50}}}, false, false},
      {"third corner on the centre", {{{100, -20}, {0, 0}, {50, 0}, {150, 0}}}, true, false},
      {"first corner on the centre", {{{50, 0}, {0, 0}, {100, -20}, {150, 0}}}, true, false},
      {"proper", {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}}, true, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(CentroDiagonali(c.p[0], c.p[1], c.p[2], c.p[3]).has_value(), c.centro);
    EXPECT_EQ(Squadrabile(c.p[0], c.p[1], c.p[2], c.p[3]), c.squadrabile);
    // The constructor stays defined even here.
    const Rettangolo r(c.p[0], c.p[1], c.p[2], c.p[3], penna);
    EXPECT_TRUE(std::isfinite(r.Direzione().Gradi()));
  }
}
