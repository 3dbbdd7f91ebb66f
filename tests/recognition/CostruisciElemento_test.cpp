// The element builder: which element a list of straight runs becomes, and the three tests
// that decide it at their boundaries.
#include "recognition/CostruisciElemento.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"

namespace {

// Runs joining the corners in order, the last one ending at fine.
std::vector<Retta> Catena(const std::vector<Coord>& angoli, Coord fine) {
  // The list has as many runs as corners. Since fine is passed separately, a case can set the gap
  // between the last end and the first start without moving a corner.
  std::vector<Retta> runs;
  for (std::size_t i = 0; i < angoli.size(); ++i) {
    runs.emplace_back(angoli[i], i + 1 < angoli.size() ? angoli[i + 1] : fine);
  }
  return runs;
}

// Horizontal runs of the given lengths, each starting at the origin: only the lengths count.
std::vector<Retta> DiLunghezze(const std::vector<int>& lunghezze) {
  std::vector<Retta> runs;
  // Lying flat from the origin, a run is exactly l long, so no rounding blurs the boundary cases
  // below. Such lists say nothing about closure, because their ends do not meet the next start.
  for (int l : lunghezze) runs.emplace_back(0, 0, l, 0);
  return runs;
}

// The element tests compare this pen with PennaPropria() to show that the pen handed to the
// builder reaches the element.
const Penna penna{colori::Verde, 2, StilePenna::Punto, ModoPenna::Copia};

// Tests that build elements use this fixture because the current settings are shared state. The
// tests of the three predicates do without it.
class CostruisciElementoTest : public ::testing::Test {
 protected:
  // Resetting before as well as after keeps a test independent of earlier ones and leaves nothing
  // behind for later ones.
  void SetUp() override { ImpostazioniCorrenti() = Impostazioni{}; }
  void TearDown() override { ImpostazioniCorrenti() = Impostazioni{}; }
};

}  // namespace

// The gap runs from the last end to the first start, and the bound is strict: (6, 8) is √100 = 10
// away and fails, (7, 7) is √98 ≈ 9.9 away and passes. Two runs with a gap of 1 still fail, so the
// count is tested in its own right.
TEST(FiguraChiusa, NeedsThreeRunsAndAGapBelowTen) {
  struct Caso {
    const char* nome;
    std::vector<Retta> runs;
    bool atteso;
  };
  const Caso casi[] = {
      {"no run", {}, false},
      {"two runs back at the start", Catena({{0, 0}, {50, 0}}, {0, 1}), false},
      {"gap exactly 10.0", Catena({{0, 0}, {100, 0}, {50, 80}}, {6, 8}), false},
      {"gap 9.9", Catena({{0, 0}, {100, 0}, {50, 80}}, {7, 7}), true},
      {"gap 0", Catena({{0, 0}, {100, 0}, {50, 80}}, {0, 0}), true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(FiguraChiusa(c.runs), c.atteso);
  }
}

TEST(SembraRegolare, ToleranceGrowsWithTheRunsUpToItsCap) {
  struct Caso {
    std::vector<int> lunghezze;
    bool atteso;
  };
  // Twelve runs would earn 0.96 without the cap. Lengthening one of them also raises the mean,
  // which is why the limits below are worked out from 1270 and 1280 rather than 1200.
  std::vector<int> dodici(12, 100);
  std::vector<int> dodiciLunga = dodici, dodiciTroppo = dodici;
  dodiciLunga[5] = 170;   // 70 ≤ 1270/12 · 0.7 = 74.08
  dodiciTroppo[5] = 180;  // 80 > 1280/12 · 0.7 = 74.67, though 0.96 would pass it
  const Caso casi[] = {
      {{100, 90, 110}, true},        // 20 ≤ 100 · 0.24
      {{100, 75, 125}, false},       // 50 > 24
      {{84, 116, 100, 100}, true},   // 32 = 100 · 0.32 exactly
      {{83, 117, 100, 100}, false},  // 34
      {{100, 50, 100, 50}, false},   // 50 > 75 · 0.32
      {dodiciLunga, true},          {dodiciTroppo, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::PrintToString(c.lunghezze));
    EXPECT_EQ(SembraRegolare(DiLunghezze(c.lunghezze)), c.atteso);
  }
}

// Run 0 is compared with run 2 and run 1 with run 3, and both pairs must agree. Against 100, the
// lengths 71 and 129 pass while 70 and 130 fail. The slanted run of √5000 ≈ 70.71 would pass if
// its length were not truncated first.
TEST(SembraRettangolo, OppositeSidesWithinThirtyPercentOfTruncatedLengths) {
  struct Caso {
    const char* nome;
    std::vector<Retta> runs;
    bool atteso;
  };
  const Caso casi[] = {
      {"100 50 100 50", DiLunghezze({100, 50, 100, 50}), true},
      {"100 50 60 50", DiLunghezze({100, 50, 60, 50}), false},  // 60 · 1.3 = 78 < 100
      {"71 against 100", DiLunghezze({71, 50, 100, 50}), true},
      // (1.0 − 0.3) · 100 lies just above 70 in extended precision.
      {"70 against 100", DiLunghezze({70, 50, 100, 50}), false},
      {"129 against 100", DiLunghezze({129, 50, 100, 50}), true},
      {"130 against 100", DiLunghezze({130, 50, 100, 50}), false},
      {"second pair 130 against 100", DiLunghezze({100, 130, 100, 100}), false},
      // 70.71 counts as 70.
      {"70.71 against 100",
       {Retta(0, 0, 70, 10), Retta(0, 0, 50, 0), Retta(0, 0, 100, 0), Retta(0, 0, 50, 0)},
       false},
      {"three runs", DiLunghezze({100, 100, 100}), false},
      {"five runs", DiLunghezze({100, 100, 100, 100, 100}), false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(SembraRettangolo(c.runs), c.atteso);
  }
}

TEST_F(CostruisciElementoTest, NoRunNoElement) {
  // An empty list yields a null pointer, so a caller has to check before using the result.
  EXPECT_EQ(CostruisciElemento({}, penna), nullptr);
}

TEST_F(CostruisciElementoTest, OneRunIsALine) {
  const ElementoPtr e = CostruisciElemento({Retta(0, 0, 50, 20)}, penna);
  const auto* linea = dynamic_cast<const Linea*>(e.get());
  // The cast gives null for another element type, and the assertion stops the test before linea is
  // dereferenced.
  ASSERT_NE(linea, nullptr);
  EXPECT_EQ(linea->Primo(), (Coord{0, 0}));
  EXPECT_EQ(linea->Secondo(), (Coord{50, 20}));
  EXPECT_EQ(linea->PennaPropria(), penna);
}

// The vertices are the first run's start followed by the end of every run, so n runs give n + 1
// points. In the last case the starts (42, 1) and (81, 42) therefore vanish.
TEST_F(CostruisciElementoTest, OpenStrokesArePolylinesThroughTheRunEnds) {
  struct Caso {
    const char* nome;
    std::vector<Retta> runs;
    std::vector<Coord> vertici;
  };
  const Caso casi[] = {
      // Fewer than three runs are never closed, however near the end comes to the start.
      {"two runs", Catena({{0, 0}, {50, 0}}, {3, 2}), {{0, 0}, {50, 0}, {3, 2}}},
      {"three runs 10.0 apart",
       Catena({{0, 0}, {100, 0}, {50, 80}}, {6, 8}),
       {{0, 0}, {100, 0}, {50, 80}, {6, 8}}},
      // Runs need not share their junctions: the ends are taken.
      {"gaps between runs",
       {Retta(0, 0, 40, 0), Retta(42, 1, 80, 40), Retta(81, 42, 120, 40)},
       {{0, 0}, {40, 0}, {80, 40}, {120, 40}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const ElementoPtr e = CostruisciElemento(c.runs, penna);
    const auto* spezzata = dynamic_cast<const Spezzata*>(e.get());
    ASSERT_NE(spezzata, nullptr);
    EXPECT_EQ(spezzata->Punti(), c.vertici);
    EXPECT_EQ(spezzata->PennaPropria(), penna);
  }
}

// The square's opposite sides match as well, so it would also pass as a rectangle; the case pins
// down that regularity is decided first.
TEST_F(CostruisciElementoTest, ClosedFigureWithEqualSidesIsRegularEvenWithFourRuns) {
  struct Caso {
    const char* nome;
    std::vector<Retta> runs;
    int lati;
  };
  const Caso casi[] = {
      {"triangle 100 90 82", {Retta(0, 0, 100, 0), Retta(100, 0, 46, 72), Retta(46, 72, 2, 3)}, 3},
      {"square", Catena({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, {2, 1}), 4},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Checked first, so that a failure further down points at the builder's choice and not at the
    // side lengths.
    ASSERT_TRUE(SembraRegolare(c.runs));
    const ElementoPtr e = CostruisciElemento(c.runs, penna);
    const auto* poligono = dynamic_cast<const PoligonoRegolare*>(e.get());
    ASSERT_NE(poligono, nullptr);
    EXPECT_EQ(poligono->Lati(), c.lati);
    EXPECT_EQ(poligono->PennaPropria(), penna);
  }
}

TEST_F(CostruisciElementoTest, ClosedFourRunsWithSimilarOppositeSidesIsARectangle) {
  // The sides are 100, 50, 100 and 47: a spread of 53 exceeds 74.25 · 0.32 = 23.76, so the figure
  // is not regular, while both opposite pairs agree. The height is still 50, since the corners are
  // the run starts and the early stop at (0, 3) does not count.
  const ElementoPtr e =
      CostruisciElemento(Catena({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {0, 3}), penna);
  const auto* rettangolo = dynamic_cast<const Rettangolo*>(e.get());
  ASSERT_NE(rettangolo, nullptr);
  EXPECT_EQ(rettangolo->Angolo0(), (Coord{0, 0}));
  EXPECT_EQ(rettangolo->Base(), 100);
  EXPECT_EQ(rettangolo->Altezza(), 50);
  EXPECT_EQ(rettangolo->PennaPropria(), penna);
}

TEST_F(CostruisciElementoTest, OtherClosedFiguresAreIrregularPolygonsOfTheRunStarts) {
  struct Caso {
    const char* nome;
    std::vector<Coord> angoli;
  };
  const Caso casi[] = {
      {"four runs 100 53 60 53", {{0, 0}, {100, 0}, {80, 50}, {20, 50}}},
      {"five runs", {{0, 0}, {200, 0}, {200, 40}, {100, 100}, {0, 40}}},
      // Opposite sides match, but the diagonals are parallel: no centre to square about.
      {"parallel diagonals", {{0, 0}, {0, 50}, {100, 0}, {100, 50}}},
      // Opposite sides match, but the diagonals cross at the third corner.
      {"corner on the centre", {{100, -20}, {0, 0}, {50, 0}, {150, 0}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Ending √5 ≈ 2.2 from the first corner closes the figure without repeating that corner.
    const std::vector<Retta> runs = Catena(c.angoli, {c.angoli[0].x + 1, c.angoli[0].y + 2});
    const ElementoPtr e = CostruisciElemento(runs, penna);
    const auto* poligono = dynamic_cast<const PoligonoIrregolare*>(e.get());
    ASSERT_NE(poligono, nullptr);
    // Unlike an open stroke, a closed one drops its final end: four runs give four points, not
    // five.
    EXPECT_EQ(poligono->Punti(), c.angoli);
    EXPECT_EQ(poligono->PennaPropria(), penna);
  }
}
