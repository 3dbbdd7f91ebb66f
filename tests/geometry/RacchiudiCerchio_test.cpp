// The enclosure of a circle's D and E against the solver itself: wherever an enclosure is
// given, the solver's stored D and E lie inside it, on random and adversarial triples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/Coord.h"
#include "geometry/Geometria.h"
#include "recognition/Grafico.h"

namespace {

struct Terna {
  Coord p1, p2, p3;
};

// The enclosure holds the solver's values; where it puts the centre certainly outside the
// window (with the unit to spare the search keeps), the solver's centre is outside too.
// Points without a circle may get any enclosure: the search rejects them either way.
// Returns whether an enclosure was given.
bool Verifica(const Terna& t) {
  const RigaCerchio prima(t.p1);
  Intorno dD, dE;
  const bool racchiuso = RacchiudiCerchio(prima, t.p2, t.p3, dD, dE);
  double D = 0.0, E = 0.0, F = 0.0;
  const bool risolto = CerchioPerTrePunti(prima, t.p2, t.p3, D, E, F);
  if (!racchiuso || !risolto) return racchiuso;
  EXPECT_LE(std::fabs(D - dD.centro), dD.raggio) << t.p1 << t.p2 << t.p3;
  EXPECT_LE(std::fabs(E - dE.centro), dE.raggio) << t.p1 << t.p2 << t.p3;
  const bool fuori = dD.centro - dD.raggio > 600.0 || dD.centro + dD.raggio < -1800.0 ||
                     dE.centro - dE.raggio > 600.0 || dE.centro + dE.raggio < -1400.0;
  if (fuori) {
    const FinestraCentri finestra;  // the window about (300, 200)
    EXPECT_TRUE(finestra.CentroFuori(dD, dE)) << t.p1 << t.p2 << t.p3;
    EXPECT_FALSE(finestra.CentroDentro(D, E)) << t.p1 << t.p2 << t.p3;
    const Coord c = CentroCerchio(D, E);
    EXPECT_FALSE(finestra.Dentro(c.x, c.y)) << t.p1 << t.p2 << t.p3;
  }
  return true;
}

TEST(RacchiudiCerchio, HoldsTheSolversCentreOnRandomPoints) {
  std::mt19937 caso(7);
  const int g = (1 << 20) - 1;
  int racchiusi = 0;
  for (const int ampiezza : {3, 40, 1000, 100000, g}) {
    std::uniform_int_distribution<int> c(-ampiezza, ampiezza);
    for (int prova = 0; prova < 20000; ++prova) {
      const Terna t{{c(caso), c(caso)}, {c(caso), c(caso)}, {c(caso), c(caso)}};
      racchiusi += Verifica(t) ? 1 : 0;
    }
  }
  // Most triples get an enclosure, or the search would gain nothing from it.
  EXPECT_GT(racchiusi, 80000);
}

TEST(RacchiudiCerchio, HoldsTheSolversCentreOnAdversarialPoints) {
  std::mt19937 caso(13);
  std::uniform_int_distribution<int> piccolo(-50, 50);
  std::uniform_int_distribution<int> medio(-2000, 2000);
  std::uniform_int_distribution<int> grande(-(1 << 19), 1 << 19);
  std::vector<Terna> terne;
  for (int prova = 0; prova < 20000; ++prova) {
    const Coord p1{grande(caso), grande(caso)};
    const int dx = medio(caso), dy = medio(caso);
    // Collinear and one unit off the line.
    terne.push_back({p1, {p1.x + dx, p1.y + dy}, {p1.x + 2 * dx, p1.y + 2 * dy}});
    terne.push_back({p1, {p1.x + dx, p1.y + dy}, {p1.x + 2 * dx + 1, p1.y + 2 * dy}});
    terne.push_back({p1, {p1.x + dx, p1.y + dy}, {p1.x + 3 * dx, p1.y + 3 * dy - 1}});
    // The first two points on a line through the origin: the second pivot is a rounding
    // leftover.
    const Coord q{piccolo(caso), piccolo(caso)};
    const int m = piccolo(caso);
    terne.push_back({q, {q.x * m, q.y * m}, {grande(caso), grande(caso)}});
    terne.push_back({q, {q.x * m, q.y * m}, {q.x * (m + 1), q.y * (m + 1) + 1}});
    terne.push_back({{q.x * 1000 + 1, q.y * 1000}, {q.x * m, q.y * m}, {medio(caso), medio(caso)}});
    // Points on the y axis, after the first.
    terne.push_back({p1, {0, grande(caso)}, {grande(caso), grande(caso)}});
    terne.push_back({p1, {grande(caso), grande(caso)}, {0, grande(caso)}});
    terne.push_back({p1, {0, 0}, {0, grande(caso)}});
    // Circles whose centres lie near the edges of the window, through rounded points.
    const double cx = std::vector<double>{-300.0, -299.5, 899.5, 900.0, 300.0}[prova % 5];
    const double cy = std::vector<double>{-300.0, -299.5, 699.5, 700.0, 200.0}[(prova / 5) % 5];
    const double r = 3.0 + (prova % 997) * 7.0;
    const auto sulCerchio = [&](double a) {
      return Coord{static_cast<int>(std::floor(cx + r * std::cos(a) + 0.5)),
                   static_cast<int>(std::floor(cy + r * std::sin(a) + 0.5))};
    };
    const double a0 = (prova % 31) * 0.2;
    terne.push_back({sulCerchio(a0), sulCerchio(a0 + 0.01 * (1 + prova % 50)),
                     sulCerchio(a0 + 0.02 * (1 + prova % 50))});
    // Up to the largest coordinates that are enclosed, and one beyond.
    const int g = (1 << 20) - 1 - (prova % 3);
    terne.push_back({{g, -g}, {-g, grande(caso)}, {grande(caso), g}});
    terne.push_back({{g, g - 1}, {g - 1, g}, {g - 2, g - 2}});
  }
  for (const Terna& t : terne) Verifica(t);
}

TEST(RacchiudiCerchio, GivesNoEnclosureBeyondItsRange) {
  const int g = 1 << 20;
  Intorno dD, dE;
  // A first point on the y axis, or a point of 2^20 or more in size.
  EXPECT_FALSE(RacchiudiCerchio(RigaCerchio({0, 5}), {3, 4}, {7, 1}, dD, dE));
  EXPECT_FALSE(RacchiudiCerchio(RigaCerchio({g, 5}), {3, 4}, {7, 1}, dD, dE));
  EXPECT_FALSE(RacchiudiCerchio(RigaCerchio({5, 5}), {3, -g}, {7, 1}, dD, dE));
  EXPECT_FALSE(RacchiudiCerchio(RigaCerchio({5, 5}), {3, 4}, {2147483647, 1}, dD, dE));
  EXPECT_FALSE(
      RacchiudiCerchio(RigaCerchio({-2147483647 - 1, 5}), {3, 4}, {7, -2147483647 - 1}, dD, dE));
  // The first two points on a line through the origin, which leaves the second pivot 0 in
  // exact arithmetic.
  EXPECT_FALSE(RacchiudiCerchio(RigaCerchio({3, 7}), {6, 14}, {100, -40}, dD, dE));
  // An ordinary triangle is enclosed tightly about its circle (centre (100, 40)).
  ASSERT_TRUE(RacchiudiCerchio(RigaCerchio({125, 40}), {100, 15}, {80, 55}, dD, dE));
  EXPECT_NEAR(dD.centro, -200.0, 1e-9);
  EXPECT_NEAR(dE.centro, -80.0, 1e-9);
  EXPECT_LT(dD.raggio, 1e-6);
  EXPECT_LT(dE.raggio, 1e-6);
}

TEST(RacchiudiCerchio, BatchMatchesOneAtATime) {
  std::mt19937 caso(5);
  std::uniform_int_distribution<int> c(-3000, 3000);
  for (int prova = 0; prova < 2000; ++prova) {
    const RigaCerchio prima({c(caso) | 1, c(caso)});
    Coord p2[cerchiInsieme], p3[cerchiInsieme];
    for (int k = 0; k < cerchiInsieme; ++k) {
      p2[k] = {c(caso), c(caso)};
      p3[k] = k == 2 ? Coord{1 << 21, 0} : Coord{c(caso), c(caso)};
    }
    bool esito[cerchiInsieme];
    Intorno D[cerchiInsieme], E[cerchiInsieme];
    RacchiudiCerchi(prima, p2, p3, esito, D, E);
    for (int k = 0; k < cerchiInsieme; ++k) {
      Intorno d, e;
      ASSERT_EQ(esito[k], RacchiudiCerchio(prima, p2[k], p3[k], d, e));
      if (!esito[k]) continue;
      ASSERT_EQ(D[k].centro, d.centro);
      ASSERT_EQ(D[k].raggio, d.raggio);
      ASSERT_EQ(E[k].centro, e.centro);
      ASSERT_EQ(E[k].raggio, e.raggio);
    }
  }
}

}  // namespace
