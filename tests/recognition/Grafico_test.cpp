// Tests of the segmentation of a stroke into straight runs and arcs and of its verdict.
#include "recognition/Grafico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "geometry/Geometria.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "recognition/ComandoRiconoscimento.h"

namespace {

// Joins the vertices by 8-neighbour pixels, as strokes reach recognition.
Tratto Denso(const std::vector<Coord>& vertici) {
  Tratto t{vertici.front()};
  for (std::size_t k = 1; k < vertici.size(); ++k) {
    const Coord a = vertici[k - 1];
    const Coord b = vertici[k];
    const int passi = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int s = 1; s <= passi; ++s) {
      const double f = static_cast<double>(s) / passi;
      t.push_back({a.x + static_cast<int>(std::lround((b.x - a.x) * f)),
                   a.y + static_cast<int>(std::lround((b.y - a.y) * f))});
    }
  }
  return t;
}

// The vertices of an arc about (cx, cy) from angle da to a in degrees, every 5 degrees.
std::vector<Coord> VerticiArco(int cx, int cy, int r, int da, int a) {
  std::vector<Coord> v;
  const int verso = a > da ? 1 : -1;
  for (int g = da;; g += 5 * verso) {
    const double rad = g * 3.14159265358979 / 180.0;
    v.push_back({cx + static_cast<int>(std::lround(r * std::cos(rad))),
                 cy + static_cast<int>(std::lround(r * std::sin(rad)))});
    if (g == a) break;
  }
  return v;
}

// A closed loop about (cx, cy): the last point is a neighbour of the first.
Tratto Cerchio(int cx, int cy, int r) {
  Tratto t = Denso(VerticiArco(cx, cy, r, 0, 360));
  t.pop_back();
  return t;
}

// An arc about (cx, cy) through a, m and b, in that order with a shrinking angle: passi
// points from a to m, as many from m to b, so that m is the middle point of the stroke.
Tratto ArcoPer(Coord a, Coord m, Coord b, double cx, double cy, int passi) {
  const double r = std::hypot(a.x - cx, a.y - cy);
  const auto angolo = [&](Coord p) { return std::atan2(p.y - cy, p.x - cx); };
  const double dueGiri = 6.283185307179586;
  double da = angolo(a), medio = angolo(m), a2 = angolo(b);
  while (medio >= da) medio -= dueGiri;
  while (a2 >= medio) a2 -= dueGiri;
  Tratto t;
  for (int k = 0; k < 2 * passi; ++k) {
    const double g =
        k < passi ? da + (medio - da) * k / passi : medio + (a2 - medio) * (k - passi) / passi;
    t.push_back({static_cast<int>(std::lround(cx + r * std::cos(g))),
                 static_cast<int>(std::lround(cy + r * std::sin(g)))});
  }
  t[0] = a;
  t[static_cast<std::size_t>(passi)] = m;
  t.push_back(b);
  return t;
}

// The settings as they are at start, restored after each test.
class GraficoTest : public ::testing::Test {
 protected:
  void SetUp() override { ImpostazioniCorrenti() = Impostazioni{}; }
  void TearDown() override { ImpostazioniCorrenti() = Impostazioni{}; }

  static grafico Riconosciuto(const Tratto& t) {
    grafico g(t);
    g.Riconosci();
    return g;
  }
};

int Indice(const Tratto& t, Coord c) {
  for (std::size_t k = 0; k < t.size(); ++k)
    if (t[k] == c) return static_cast<int>(k);
  return -1;
}

TEST_F(GraficoTest, StraightStrokesGiveOneRun) {
  struct Caso {
    Coord da, a;
    bool senzaArchi;  // any three points are collinear, so no circle exists
  };
  const Caso casi[] = {
      {{100, 100}, {300, 100}, true},   // horizontal
      {{100, 100}, {100, 300}, true},   // vertical
      {{100, 100}, {250, 250}, true},   // diagonal
      {{100, 100}, {300, 150}, false},  // shallow slope: short stretches bend
      {{300, 400}, {120, 100}, false},  // steep, drawn upwards
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.da << "-" << c.a);
    const Tratto t = Denso({c.da, c.a});
    const grafico g = Riconosciuto(t);
    ASSERT_EQ(g.RetteStat().size(), 1u);
    EXPECT_EQ(g.RetteStat()[0].Inizio, t.front());
    EXPECT_LE(std::abs(Indice(t, g.RetteStat()[0].Fine) - static_cast<int>(t.size()) + 1), 3);
    EXPECT_LT(g.RetteStat()[0].Errore, 0.2);
    if (c.senzaArchi) {
      EXPECT_TRUE(g.Archi()->empty());
    }
    EXPECT_TRUE(g.Poligonale());
  }
}

TEST_F(GraficoTest, HorizontalRunKeepsItsFarthestEnd) {
  // The shorter candidate has the same error 0, which is no improvement.
  Tratto t;
  for (int x = 0; x < 100; ++x) t.push_back({x + 50, 200});
  const grafico g = Riconosciuto(t);
  ASSERT_EQ(g.RetteStat().size(), 1u);
  EXPECT_EQ(g.RetteStat()[0], RettaStat({50, 200}, {149, 200}, 0.0));
}

TEST_F(GraficoTest, LShapeGivesTwoRunsMeetingAtTheCorner) {
  const Tratto t = Denso({{100, 100}, {200, 100}, {200, 180}});
  const grafico g = Riconosciuto(t);
  const auto rette = g.Rette();
  ASSERT_TRUE(rette);
  ASSERT_EQ(rette->size(), 2u);
  EXPECT_EQ((*rette)[0].Inizio, t.front());
  EXPECT_EQ((*rette)[0].Fine, (*rette)[1].Inizio);
  EXPECT_EQ((*rette)[1].Fine, t.back());
  const int angolo = Indice(t, {200, 100});
  EXPECT_LE(std::abs(Indice(t, (*rette)[0].Fine) - angolo), 4);
  EXPECT_TRUE(g.Poligonale());
}

TEST_F(GraficoTest, SquareIsFourRunsClosedAndPolygonal) {
  const Tratto t = Denso({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 101}});
  const grafico g = Riconosciuto(t);
  EXPECT_TRUE(g.Chiuso());
  EXPECT_TRUE(g.Poligonale());
  const auto& rette = g.RetteStat();
  ASSERT_EQ(rette.size(), 4u);
  const Coord angoli[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_LE(std::abs(Indice(t, rette[k].Inizio) - Indice(t, angoli[k])), 4);
    EXPECT_LT(rette[k].Errore, 1.0);
    if (k > 0) {
      EXPECT_EQ(rette[k].Inizio, rette[k - 1].Fine);
    }
  }
}

TEST_F(GraficoTest, CircleIsOneWholeArcAndACurve) {
  const Tratto t = Cerchio(300, 250, 50);
  ASSERT_GT(t.size(), 270u);
  ASSERT_LT(t.size(), 300u);
  const grafico g = Riconosciuto(t);
  EXPECT_TRUE(g.Chiuso());
  EXPECT_FALSE(g.Poligonale());
  const auto archi = g.Archi();
  ASSERT_TRUE(archi);
  ASSERT_EQ(archi->size(), 1u);
  const ArcoStat& a = (*archi)[0];
  EXPECT_EQ(a.Inizio, t.front());
  EXPECT_EQ(a.Fine, t.back());
  EXPECT_LE(std::abs(a.Centro.x - 300), 1);
  EXPECT_LE(std::abs(a.Centro.y - 250), 1);
  EXPECT_LE(std::abs(a.Raggio - 50), 1);
  EXPECT_TRUE(a.Orario);  // drawn with a growing angle, clockwise on the screen
  EXPECT_GE(a.Errore, 0.0);
  EXPECT_LT(a.Errore, 1.0);
}

TEST_F(GraficoTest, SCurveIsTwoArcsOfOppositeSense) {
  // A third of the circle about (300, 300) clockwise over its top, then a third of the
  // circle about (404, 240) anticlockwise under its bottom, meeting tangentially at (352, 270).
  std::vector<Coord> v = VerticiArco(300, 300, 60, 210, 330);
  const std::vector<Coord> seconda = VerticiArco(404, 240, 60, 150, 30);
  v.insert(v.end(), seconda.begin() + 1, seconda.end());
  const Tratto t = Denso(v);
  const grafico g = Riconosciuto(t);
  EXPECT_FALSE(g.Poligonale());
  const auto archi = g.Archi();
  ASSERT_EQ(archi->size(), 2u);
  const ArcoStat& a = (*archi)[0];
  const ArcoStat& b = (*archi)[1];
  EXPECT_EQ(a.Inizio, t.front());
  EXPECT_EQ(a.Fine, b.Inizio);
  EXPECT_EQ(b.Fine, t.back());
  EXPECT_NE(a.Orario, b.Orario);
  EXPECT_TRUE(a.Orario);
  EXPECT_LE(std::abs(a.Centro.x - 300) + std::abs(a.Centro.y - 300), 6);
  EXPECT_LE(std::abs(b.Centro.x - 404) + std::abs(b.Centro.y - 240), 6);
  EXPECT_LE(std::abs(Indice(t, a.Fine) - Indice(t, {352, 270})), 8);
}

TEST_F(GraficoTest, ShortStrokesAreOneRunWithoutArcs) {
  const Tratto arco = Denso(VerticiArco(200, 200, 30, 180, 360));
  for (std::size_t n : {2u, 14u}) {
    SCOPED_TRACE(n);
    const Tratto t(arco.begin(), arco.begin() + static_cast<std::ptrdiff_t>(n));
    const grafico g = Riconosciuto(t);
    ASSERT_EQ(g.RetteStat().size(), 1u);
    EXPECT_EQ(g.RetteStat()[0], RettaStat(t.front(), t.back(), 0.1));
    EXPECT_TRUE(g.Archi()->empty());
    EXPECT_TRUE(g.Poligonale());
  }
  // From 15 points on the search runs: this run's error is measured.
  const Tratto t(arco.begin(), arco.begin() + 15);
  const grafico g = Riconosciuto(t);
  ASSERT_FALSE(g.RetteStat().empty());
  EXPECT_NE(g.RetteStat()[0].Errore, 0.1);
}

TEST_F(GraficoTest, EmptyStrokeIsPolygonalWithoutRuns) {
  const grafico g = Riconosciuto({});
  EXPECT_TRUE(g.Rette()->empty());
  EXPECT_TRUE(g.Archi()->empty());
  EXPECT_TRUE(g.Poligonale());
  EXPECT_FALSE(g.Chiuso());
}

TEST_F(GraficoTest, VersoArco) {
  struct Caso {
    Coord a, m, b, centro;
    bool orario;
  };
  const Caso casi[] = {
      {{100, 50}, {50, 100}, {0, 50}, {50, 50}, true},  // right, bottom, left
      {{100, 50}, {50, 0}, {0, 50}, {50, 50}, false},   // right, top, left
      {{0, 50}, {50, 0}, {100, 50}, {50, 50}, true},    // left, top, right
      {{50, 0}, {100, 50}, {50, 100}, {50, 50}, true},  // top, right, bottom
      {{50, 100}, {100, 50}, {50, 0}, {50, 50}, false},
      {{50, 0}, {0, 50}, {100, 50}, {50, 50}, false},  // past the end, then back
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.a << c.m << c.b);
    EXPECT_EQ(grafico::VersoArco(c.a, c.m, c.b, c.centro), c.orario);
  }
}

TEST_F(GraficoTest, DentroFinestraIsStrict) {
  struct Caso {
    std::int64_t ox, oy;  // the window's origin
    int x, y;
    bool dentro;
  };
  const Caso casi[] = {
      {0, 0, 899, 0, true},         {0, 0, 900, 0, false},          {0, 0, -299, 0, true},
      {0, 0, -300, 0, false},       {0, 0, 0, 699, true},           {0, 0, 0, 700, false},
      {0, 0, 0, -299, true},        {0, 0, 0, -300, false},         {0, 0, 450, 200, true},
      {0, 0, -5000, 200, false},    {800, 550, 1699, 550, true},    {800, 550, 1700, 550, false},
      {800, 550, 501, 251, true},   {800, 550, 500, 251, false},    {800, 550, 900, 1249, true},
      {800, 550, 900, 1250, false}, {-302, -201, -601, -500, true}, {-302, -201, -602, 0, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.ox << "," << c.oy << ": " << c.x << ',' << c.y);
    EXPECT_EQ(FinestraCentri(c.ox, c.oy).Dentro(c.x, c.y), c.dentro);
  }
}

TEST_F(GraficoTest, TheWindowIsPlacedOnTheStrokesBox) {
  struct Caso {
    Tratto punti;
    std::int64_t ox, oy;
  };
  const Caso casi[] = {
      {{{250, 180}, {350, 220}, {300, 200}}, 0, 0},  // centred on (300, 200): as it always was
      {{{1100, 800}, {1300, 900}}, 900, 650},
      {{{-3, -1}, {0, 0}}, -302, -201},  // halves toward −∞
      {{{2147483647, -2147483647 - 1}, {2147483646, -2147483647 - 1}},
       2147483346,
       -2147483647LL - 1 - 200},
      {{}, 0, 0},
  };
  for (const Caso& c : casi) {
    const FinestraCentri f = FinestraCentri::DelTratto(c.punti);
    EXPECT_EQ(f.OrigineX(), c.ox);
    EXPECT_EQ(f.OrigineY(), c.oy);
  }
  EXPECT_EQ(grafico(Tratto{{1100, 800}, {1300, 900}}).Finestra().OrigineX(), 900);
}

TEST_F(GraficoTest, TheStrokesBoxIsExactAtEveryLengthAndSize) {
  // The box the grafico takes of its points, seen through its window, against the window
  // placed on the same points: strokes of 1 to 9 points with their extremes first, last or
  // between, and coordinates about ±2^24, beyond which floats no longer keep every whole
  // number, and at the ends of the 32-bit range.
  const std::int32_t valori[] = {
      0,         3,         -7,        16777215,   16777216,       16777217,
      -16777215, -16777216, -16777217, 2147483647, -2147483647 - 1};
  std::uint64_t stato = 5;
  const auto caso = [&stato](std::size_t quanti) {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>((stato >> 33) % quanti);
  };
  for (int prova = 0; prova < 4000; ++prova) {
    Tratto t(static_cast<std::size_t>(1 + prova % 9));
    // Mostly small coordinates, now and then one of the large ones, anywhere in the stroke.
    for (Coord& c : t) {
      const bool grande = caso(4) == 0;
      c = {grande ? valori[caso(std::size(valori))] : static_cast<std::int32_t>(caso(200)) - 100,
           grande ? valori[caso(std::size(valori))] : static_cast<std::int32_t>(caso(200)) - 100};
    }
    const FinestraCentri atteso = FinestraCentri::DelTratto(t);
    const grafico g(t);
    ASSERT_EQ(g.Finestra().OrigineX(), atteso.OrigineX()) << t.size() << " points, try " << prova;
    ASSERT_EQ(g.Finestra().OrigineY(), atteso.OrigineY()) << t.size() << " points, try " << prova;
  }
}

TEST_F(GraficoTest, TheSameCircleAnywhereGivesTheSameCurve) {
  // Drawn at (400, 300) and at (1200, 850), beyond where a fixed window would take arcs.
  const Penna penna;
  const Tratto qui = Cerchio(400, 300, 90);
  Tratto altrove = qui;
  for (Coord& c : altrove) c = {c.x + 800, c.y + 550};
  const ElementoPtr curva = RiconosciTratto(qui, penna);
  const ElementoPtr spostata = RiconosciTratto(altrove, penna);
  ASSERT_TRUE(curva && spostata);
  EXPECT_EQ(curva->Scrivi().rfind("Curva", 0), 0u) << curva->Scrivi();
  curva->Trasla(800, 550);
  EXPECT_EQ(spostata->Scrivi(), curva->Scrivi());
}

TEST_F(GraficoTest, AnArcWhoseFirstTwoPointsLineUpWithTheOriginIsFound) {
  // An arc over the top of a circle about (441, 274) of radius 299. The first circle tried
  // runs through its first, middle and last points, (600,20), (300,10) and (187,116): the
  // first two lie on a line through the origin, so the second pivot is an exact zero that
  // rounding leaves as a remainder, which must not be taken for a pivot.
  const Tratto t = ArcoPer({600, 20}, {300, 10}, {187, 116}, 441.3, 274.6, 100);
  double D = 0, E = 0, F = 0;
  ASSERT_TRUE(CerchioPerTrePunti(t.front(), t[100], t.back(), D, E, F));
  EXPECT_EQ(CentroCerchio(D, E), (Coord{441, 274}));
  const grafico g = Riconosciuto(t);
  const auto archi = g.Archi();
  ASSERT_EQ(archi->size(), 1u);
  EXPECT_EQ((*archi)[0].Inizio, t.front());
  EXPECT_EQ((*archi)[0].Fine, t.back());
  EXPECT_EQ((*archi)[0].Centro, (Coord{441, 274}));
  EXPECT_EQ((*archi)[0].Raggio, 299);
  EXPECT_FALSE(g.Poligonale());
}

TEST_F(GraficoTest, WholeCircleToleranceIsStoredBeforeItsBudget) {
  // 3·t is handed to the budget as a double: with VelocitaCurve 0.42 and 51 points the
  // budget is 301, where 3·t kept in long double would give 300.
  ImpostazioniCorrenti().VelocitaCurve = 0.42;
  const double t = grafico::TolleranzaArchi();
  const long double treT = static_cast<long double>(3.0) * static_cast<long double>(t);
  EXPECT_EQ(grafico::BudgetArco(0, 50, static_cast<double>(treT)), 301);
  EXPECT_EQ(std::floor(50.0L * treT / 3.0L + 0.5L), 300.0L);
  // The piecewise search hands t itself.
  ImpostazioniCorrenti().VelocitaCurve = 0.2;
  EXPECT_EQ(grafico::TolleranzaArchi(), 8.1);
  EXPECT_EQ(grafico::BudgetArco(10, 40, grafico::TolleranzaArchi()), 81);
}

TEST_F(GraficoTest, AdattaRettaBudget) {
  // The chord from (0,0) to (3,1) lies at y = 1 over x = 1 and x = 2 once rounded up.
  const grafico g(Tratto{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {4, 1}, {3, 0}, {0, 0}});
  struct Caso {
    int i, j;
    long long budget;
    bool adatta;
    double errore;
  };
  const Caso casi[] = {
      {0, 3, 1, false, 1.0},        // the one pixel of deviation spends a budget of one
      {0, 3, 2, true, 0.5},         //
      {0, 3, 9, true, 1.0 / 9},     //
      {4, 5, 3, true, 0.0},         // vertical chord, measured across x
      {3, 6, 3, true, 2.0 / 3},     //
      {3, 6, 2, false, 1.0},        //
      {0, 7, 1000000, false, 0.0},  // equal ends: the line's sentinel spends any budget
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.i << ".." << c.j << " budget " << c.budget);
    const Adattamento r = g.AdattaRetta(c.i, c.j, c.budget);
    EXPECT_EQ(r.adatta, c.adatta);
    if (c.adatta) {
      EXPECT_DOUBLE_EQ(r.errore, c.errore);
    }
  }
}

TEST_F(GraficoTest, AdattaRettaSumsTheLineEquationsDeviations) {
  // Whatever the scale of the coordinates, the sum is the one of YPerX or XPerY point by
  // point; a budget of 2^50 leaves it exact in the error.
  const long long budget = 1LL << 50;
  std::uint64_t stato = 12345;
  const auto casuale = [&stato](long long ampiezza) {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>(static_cast<long long>(stato >> 33) % (2 * ampiezza + 1) - ampiezza);
  };
  for (const long long ampiezza : {3LL, 1000LL, 3000000LL, 2147483647LL}) {
    for (int prova = 0; prova < 200; ++prova) {
      // Scattered points, or a walk of pixel neighbours as strokes reach recognition.
      Tratto t{{casuale(ampiezza), casuale(ampiezza)}};
      const bool cammino = prova % 2 == 1;
      while (t.size() < 30) {
        const Coord p = t.back();
        t.push_back(cammino ? Coord{std::clamp(p.x + casuale(1), -2147483647, 2147483646),
                                    std::clamp(p.y + casuale(1), -2147483647, 2147483646)}
                            : Coord{casuale(ampiezza), casuale(ampiezza)});
      }
      const int i = prova % 3;
      const int j = 29 - prova % 4;
      const EquazioneRetta retta(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]);
      const bool perX = std::fabs(static_cast<double>(t[i].x) - t[j].x) >
                        std::fabs(static_cast<double>(t[i].y) - t[j].y);
      long long atteso = 0;
      for (int k = i; k <= j && atteso < budget; ++k) {
        const Coord c = t[static_cast<std::size_t>(k)];
        atteso += perX ? std::llabs(static_cast<long long>(retta.YPerX(c.x)) - c.y)
                       : std::llabs(static_cast<long long>(retta.XPerY(c.y)) - c.x);
      }
      SCOPED_TRACE(::testing::Message() << "scale " << ampiezza << " case " << prova);
      const Adattamento r = grafico(t).AdattaRetta(i, j, budget);
      EXPECT_EQ(r.adatta, atteso < budget);
      EXPECT_EQ(r.errore, static_cast<double>(static_cast<long double>(atteso) / budget));
    }
  }
}

TEST_F(GraficoTest, AdattaArcoBudget) {
  // The circle of radius 50 about the origin: x² + y² − 2500 = 0. Points 2 and 3 are not
  // sampled; the samples are points 1, 4 and 7.
  struct Caso {
    Coord campione;
    int last;
    long long budget;
    bool adatta;
    double errore;
  };
  const Caso casi[] = {
      {{0, 50}, 4, 1, true, 0.0},   // on the circle
      {{0, 52}, 4, 6, false, 1.0},  // two pixels off cost 6
      {{0, 52}, 4, 7, true, 6.0 / 7},
      {{0, 53}, 4, 30, false, 1.0},  // three pixels off cost 30
      {{0, 53}, 4, 31, true, 30.0 / 31},
      {{60, 0}, 4, 31, true, 30.0 / 31},  // no point of the circle at this x
      {{0, 51}, 8, 12, true, 9.0 / 12},   // samples 1, 4 and 7: 3 + 0 + 6
      {{0, 51}, 8, 9, false, 1.0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message()
                 << c.campione << " last " << c.last << " budget " << c.budget);
    const grafico g(Tratto{
        {-30, 40}, c.campione, {90, 90}, {90, 90}, {40, 30}, {0, 0}, {0, 0}, {-48, 12}, {0, 0}});
    const Adattamento r = g.AdattaArco(0.0, 0.0, -2500.0, 0, c.last, c.budget);
    EXPECT_EQ(r.adatta, c.adatta);
    EXPECT_DOUBLE_EQ(r.errore, c.errore);
  }
}

TEST_F(GraficoTest, AdattaArcoFollowsTheNearerHalf) {
  // Round the left end of the circle about (0, 0.5) of radius 50 the test crosses from the
  // top half to the bottom half with the stroke.
  const grafico g(
      Tratto{{-40, -30}, {-48, -13}, {0, 0}, {0, 0}, {-50, 1}, {0, 0}, {0, 0}, {-49, 10}, {0, 0}});
  const Adattamento r = g.AdattaArco(0.0, -1.0, -2499.75, 0, 8, 1);
  EXPECT_TRUE(r.adatta);
  EXPECT_DOUBLE_EQ(r.errore, 0.0);
}

TEST_F(GraficoTest, VelocitaLineeSetsTheStep) {
  // An outlier first point: the chords from it fit only to the nearest few points, so the
  // step decides where the first run starts and ends.
  Tratto t{{0, 60}};
  for (int x = 1; x < 20; ++x) t.push_back({x, 0});
  struct Caso {
    double velocita;
    Coord inizio, fine;
  };
  const Caso casi[] = {
      {0.0, {0, 60}, {3, 0}},   // step 1: first fit at 6, three improvements down to 3
      {0.2, {0, 60}, {2, 0}},   // step 3: first fit at 4, improved down to 2
      {1.0, {4, 0}, {19, 0}},   // step 10 is cut to 20·0.25 = 5: gives up at 4
      {-1.0, {0, 60}, {3, 0}},  // a step below one would stall the search: it is one
      {std::nan(""), {0, 60}, {3, 0}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.velocita);
    ImpostazioniCorrenti().VelocitaLinee = c.velocita;
    grafico g(t);
    g.TrovaRette();
    ASSERT_FALSE(g.RetteStat().empty());
    EXPECT_EQ(g.RetteStat()[0].Inizio, c.inizio);
    EXPECT_EQ(g.RetteStat()[0].Fine, c.fine);
  }
}

TEST_F(GraficoTest, PerfezionaRette) {
  const RettaStat a({0, 0}, {10, 0}, 0.2);
  const RettaStat b({10, 0}, {30, 0}, 0.5);
  const RettaStat c({30, 0}, {40, 0}, 0.1);
  const RettaStat d({40, 0}, {50, 0}, 0.3);
  const RettaStat su({0, 0}, {50, 5}, 0.1);
  const RettaStat giu({50, 5}, {100, 0}, 0.1);
  const RettaStat lontana({100, 0}, {100, 90}, 0.1);
  const RettaStat l1({0, 0}, {10, 0}, 0.2);
  const RettaStat l2({14, 0}, {24, 0}, 0.2);  // gap 4
  const RettaStat l3({29, 0}, {39, 0}, 0.2);  // gap 5
  const RettaStat l4({39, 0}, {39, 50}, 0.2);
  struct Caso {
    const char* nome;
    std::vector<RettaStat> rette;
    double p;
    std::vector<RettaStat> attese;
  };
  const Caso casi[] = {
      {"two runs are left alone", {a, b}, 0.2, {a, b}},
      {"three in line become two", {a, b, c}, 0.2, {RettaStat({0, 0}, {30, 0}, 0.4), c}},
      {"each merge restarts from the first pair",
       {a, b, c, d},
       0.2,
       {RettaStat({0, 0}, {40, 0}, 0.325), d}},
      {"a slight bend within the tolerance",
       {su, giu, lontana},
       0.2,
       {RettaStat({0, 0}, {100, 0}, 0.1), lontana}},
      {"the same bend beyond a tighter one", {su, giu, lontana}, 0.04, {su, giu, lontana}},
      {"a gap below 5 pixels is bridged, 5 is not",
       {l1, l2, l3, l4},
       0.2,
       {RettaStat({0, 0}, {24, 0}, 0.2), l3, l4}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    std::vector<RettaStat> rette = k.rette;
    grafico::PerfezionaRette(rette, k.p);
    ASSERT_EQ(rette.size(), k.attese.size());
    for (std::size_t i = 0; i < rette.size(); ++i) {
      EXPECT_EQ(static_cast<const Retta&>(rette[i]), static_cast<const Retta&>(k.attese[i]));
      EXPECT_NEAR(rette[i].Errore, k.attese[i].Errore, 1e-12);
    }
  }
}

TEST_F(GraficoTest, DecidiPoligonale) {
  const auto Rette = [](std::vector<double> errori) {
    std::vector<RettaStat> r;
    for (double e : errori) r.emplace_back(Coord{0, 0}, Coord{10, 0}, e);
    return r;
  };
  const auto Archi = [](std::vector<double> errori) {
    std::vector<ArcoStat> a;
    for (double e : errori) {
      ArcoStat s;
      s.Errore = e;
      a.push_back(s);
    }
    return a;
  };
  struct Caso {
    const char* nome;
    std::vector<RettaStat> rette;
    std::vector<ArcoStat> archi;
    bool chiuso;
    bool poligonale;
  };
  const Caso casi[] = {
      {"no arcs", Rette({0.9, 0.9}), Archi({}), false, true},
      {"no arcs and no runs", Rette({}), Archi({}), true, true},
      {"no runs", Rette({}), Archi({0.9}), false, false},
      {"open, runs' errors below 1", Rette({0.5, 0.49}), Archi({0.0}), false, true},
      {"open, errors of 1 go to the comparison", Rette({0.5, 0.5}), Archi({0.0}), false, false},
      {"open, runs worse than arcs", Rette({0.6, 0.6}), Archi({0.5}), false, false},
      {"open, arcs worse than runs", Rette({0.6, 0.6}), Archi({0.9, 0.9, 0.9, 0.9}), false, true},
      {"open, a tie is polygonal", Rette({0.5, 0.5}), Archi({0.625, 0.625}), false, true},
      {"closed, one better arc", Rette({0.3, 0.3}), Archi({0.7}), true, false},
      {"closed, one arc no better", Rette({0.3, 0.3}), Archi({0.8}), true, true},
      {"closed, two arcs", Rette({0.9, 0.9}), Archi({0.0, 0.0}), true, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(grafico::DecidiPoligonale(c.rette, c.archi, c.chiuso), c.poligonale);
  }
}

TEST_F(GraficoTest, FarCoordinatesNeitherHangNorOverflow) {
  // Far from the origin a stroke gives the same runs as near it, moved along.
  const int dx = 2147483547 - 47;
  const int dy = -2147483647 - 1;
  Tratto vicino;
  Tratto lontano;
  for (int k = 0; k < 100; ++k) {
    vicino.push_back({47 + k, 1 + k / 3});
    lontano.push_back({vicino.back().x + dx, vicino.back().y + dy});
  }
  const grafico g = Riconosciuto(lontano);
  const grafico v = Riconosciuto(vicino);
  ASSERT_EQ(g.RetteStat().size(), v.RetteStat().size());
  for (std::size_t k = 0; k < g.RetteStat().size(); ++k) {
    const RettaStat& r = v.RetteStat()[k];
    EXPECT_EQ(g.RetteStat()[k], RettaStat({r.Inizio.x + dx, r.Inizio.y + dy},
                                          {r.Fine.x + dx, r.Fine.y + dy}, r.Errore));
  }

  // Jumps across the whole coordinate range.
  Tratto salti;
  for (int k = 0; k < 60; ++k) {
    const int s = k % 4;
    salti.push_back({s < 2 ? 2147483647 - k : -2147483647 - 1 + k, s % 2 ? 2147483647 : -k});
  }
  grafico h(salti);
  h.Riconosci();
  EXPECT_TRUE(h.Rette());
}

}  // namespace
