// The regular polygon fit of a closed stroke and the orientation onto preferred angles.
#include <gtest/gtest.h>

#include <vector>

#include "recognition/Impostazioni.h"
#include "recognition/OrientaPoligoniRegolari.h"
#include "recognition/RiconosciPoligonoRegolare.h"

namespace {

using Punti = std::vector<Coord>;

// Restores the recognition settings a test changes.
class ConImpostazioni : public ::testing::Test {
 protected:
  void TearDown() override { ImpostazioniCorrenti() = salvate; }
  Impostazioni salvate = ImpostazioniCorrenti();
};

// The runs of a closed stroke through the corners, in order.
std::vector<Retta> Lati(const Punti& angoli) {
  std::vector<Retta> runs;
  for (std::size_t i = 0; i < angoli.size(); ++i)
    runs.emplace_back(angoli[i], angoli[(i + 1) % angoli.size()]);
  return runs;
}

TEST(RiconosciPoligonoRegolare, Steps) {
  using namespace poligono_regolare;
  const Punti antiorario{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  const Punti orario{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_EQ(Baricentro(antiorario), (Coord{50, 50}));
  EXPECT_EQ(AreaVentaglio(antiorario, {50, 50}), 10000);
  EXPECT_EQ(RaggioDaArea(10000, 4), 71);
  EXPECT_EQ(ProiettaSuCerchio({0, 0}, {50, 50}, 71), (Coord{0, 0}));
  const Punti quadrato = PoligonoRegolare::CalcolaVertici({50, 50}, {0, 0}, 4);
  EXPECT_EQ(Scarto(quadrato, antiorario, 0), 0);
  for (int i = 0; i < 4; ++i) {
    const Coord v = ProiettaSuCerchio(orario[static_cast<std::size_t>(i)], {50, 50}, 71);
    EXPECT_EQ(Scarto(PoligonoRegolare::CalcolaVertici({50, 50}, v, 4), orario, i), 400) << i;
  }

  const Punti triangolo{{100, 20}, {40, 120}, {160, 125}};
  EXPECT_EQ(Baricentro(triangolo), (Coord{100, 88}));
  EXPECT_EQ(AreaVentaglio(triangolo, {100, 88}), 6150);
  EXPECT_EQ(RaggioDaArea(6150, 3), 69);
  EXPECT_EQ(ProiettaSuCerchio({100, 20}, {100, 88}, 69), (Coord{100, 19}));
}

TEST(RiconosciPoligonoRegolare, ProiettaSuCerchio) {
  struct Caso {
    Coord p, atteso;
  };
  const Caso casi[] = {
      {{60, 50}, {60, 50}}, {{40, 50}, {40, 50}},  // on the horizontal through the centre
      {{53, 46}, {56, 42}}, {{47, 54}, {44, 58}},  // a 3-4-5 direction either side
      {{50, 0}, {50, 40}},  {{50, 90}, {50, 60}},  // straight above and below
      {{50, 50}, {40, 50}},                        // the centre itself goes left
  };
  for (const Caso& c : casi)
    EXPECT_EQ(poligono_regolare::ProiettaSuCerchio(c.p, {50, 50}, 10), c.atteso) << c.p;
}

using RiconosciPoligonoRegolareTest = ConImpostazioni;

TEST_F(RiconosciPoligonoRegolareTest, SquaresInEitherSenseStartAtTheFirstCorner) {
  for (const Punti& angoli : {Punti{{0, 0}, {0, 100}, {100, 100}, {100, 0}},
                              Punti{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}) {
    const auto p = RiconosciPoligonoRegolare(Lati(angoli), PennaCorrente());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Centro(), (Coord{50, 50}));
    EXPECT_EQ(p->Vertice(), (Coord{0, 0}));
    EXPECT_EQ(p->Lati(), 4);
  }
}

TEST_F(RiconosciPoligonoRegolareTest, TriangleIsTurnedOntoTheHorizontal) {
  const Punti angoli{{100, 20}, {40, 120}, {160, 125}};
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  const auto libero = RiconosciPoligonoRegolare(Lati(angoli), PennaCorrente());
  EXPECT_EQ(libero->Vertice(), (Coord{100, 19}));
  EXPECT_EQ(libero->Vertici(), (Punti{{100, 19}, {160, 123}, {40, 122}, {100, 19}}));
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  const auto orientato = RiconosciPoligonoRegolare(Lati(angoli), PennaCorrente());
  EXPECT_EQ(orientato->Centro(), (Coord{100, 88}));
  EXPECT_EQ(orientato->Vertice(), (Coord{160, 122}));
}

TEST_F(RiconosciPoligonoRegolareTest, CleanHexagon) {
  const Punti angoli{{340, 300}, {320, 335}, {280, 335}, {260, 300}, {280, 265}, {320, 265}};
  const auto p = RiconosciPoligonoRegolare(Lati(angoli), PennaCorrente());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Centro(), (Coord{300, 300}));
  EXPECT_EQ(p->Lati(), 6);
  EXPECT_EQ(p->Vertice(), (Coord{340, 300}));
  EXPECT_EQ(p->Vertici().size(), 7u);
  EXPECT_FALSE(RiconosciPoligonoRegolare({}, PennaCorrente()));  // no corner at all
}

TEST(Orienta, Steps) {
  using namespace orienta;
  EXPECT_EQ(AngoloLato({5, 0}, {5, 9}), 90.0);
  EXPECT_NEAR(AngoloLato({160, 123}, {40, 122}), 0.4774, 1e-4);
  EXPECT_NEAR(AngoloLato({150, 110}, {90, 150}), -33.690, 1e-3);
  struct Caso {
    double preferito, direzione, scostamento;
  };
  const Caso casi[] = {
      {0, 0.48, 0},      {0, -0.48, 0},  // cut toward zero, either side
      {-45, -33.69, 11}, {45, 56.31, 11}, {0, 60.02, 60}, {45, 60.02, 15},
      {90, 90, 0},       {-90, -90, 0},   {-90, 90, 179},  // the program's π puts 90 and -90 just
                                                           // inside opposite ends
  };
  for (const Caso& c : casi)
    EXPECT_EQ(ScostamentoAngolare(c.preferito, c.direzione), c.scostamento)
        << c.preferito << " vs " << c.direzione;
  EXPECT_EQ(RuotaPunto({150, 110}, {100, 100}, -11.3099), (Coord{151, 100}));
  EXPECT_EQ(RuotaPunto({110, 102}, {100, 100}, 33.69), (Coord{107, 107}));
  EXPECT_EQ(RuotaPunto({100, 50}, {100, 100}, 90), (Coord{150, 100}));  // clockwise on screen
}

using OrientaTest = ConImpostazioni;

TEST_F(OrientaTest, TurnsOnlyWhenTheChordIsShort) {
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  struct Caso {
    const char* nome;
    Coord vertice;
    Coord atteso;
  };
  const Caso casi[] = {
      {"11 degrees from -45, chord 10", {150, 110}, {151, 100}},
      {"same turn, chord 20", {200, 120}, {200, 120}},
      {"already on 45", {150, 100}, {150, 100}},
  };
  for (const Caso& c : casi) {
    PoligonoRegolare p(100, 100, c.vertice.x, c.vertice.y, 4, PennaCorrente());
    Orienta(p);
    EXPECT_EQ(p.Vertice(), c.atteso) << c.nome;
    EXPECT_EQ(p.Centro(), (Coord{100, 100}));
  }
}

TEST_F(OrientaTest, LargestDisplacementIsStrict) {
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  // The chord of the square with vertex (150, 110) is about 10.05 pixels.
  for (int massimo : {10, 11}) {
    ImpostazioniCorrenti().SpostamentoMassimo = massimo;
    PoligonoRegolare p(100, 100, 150, 110, 4, PennaCorrente());
    Orienta(p);
    EXPECT_EQ(p.Vertice(), (massimo == 11 ? Coord{151, 100} : Coord{150, 110})) << massimo;
  }
}

TEST_F(OrientaTest, WithNoEnabledAngleTheFirstEntryIsUsed) {
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  for (AngoloPreferito& a : ImpostazioniCorrenti().AngoliPreferiti) a.attivo = false;
  // The first side lies at -33.69 degrees; it is turned onto 0, the first table entry,
  // not onto -45 as the default table would.
  PoligonoRegolare piccolo(100, 100, 110, 102, 4, PennaCorrente());
  Orienta(piccolo);
  EXPECT_EQ(piccolo.Vertice(), (Coord{107, 107}));
}

TEST_F(OrientaTest, CoincidentVerticesAreLeftAlone) {
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  const PoligonoRegolare p(7, 7, 7, 7, 5, PennaCorrente());
  EXPECT_EQ(p.Vertice(), (Coord{7, 7}));
}

}  // namespace
