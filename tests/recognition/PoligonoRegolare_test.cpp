// The regular polygon fit of a closed stroke and the orientation onto preferred angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"
#include "recognition/OrientaPoligoniRegolari.h"
#include "recognition/RiconosciPoligonoRegolare.h"

namespace {

using Punti = std::vector<Coord>;

// Restores the recognition settings a test changes.
class ConImpostazioni : public ::testing::Test {
 protected:
  void TearDown() override { ImpostazioniCorrenti() = salvate; }
  // Copied when gtest builds the fixture, before the test body runs, so TearDown puts back the
  // settings as they stood before the test, even when an ASSERT leaves it early.
  Impostazioni salvate = ImpostazioniCorrenti();
};

// The runs of a closed stroke through the corners, in order.
std::vector<Retta> Lati(const Punti& angoli) {
  std::vector<Retta> runs;
  // The index wraps, so the last run goes from the last corner back to the first and the outline
  // closes; with no corners the loop adds nothing and the result is empty.
  for (std::size_t i = 0; i < angoli.size(); ++i)
    runs.emplace_back(angoli[i], angoli[(i + 1) % angoli.size()]);
  return runs;
}

TEST(RiconosciPoligonoRegolare, Steps) {
  using namespace poligono_regolare;
  const Punti antiorario{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  const Punti orario{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  EXPECT_EQ(Baricentro(antiorario), (Coord{50, 50}));
  // The fan round the centre has four triangles of 100·50/2 = 2500 each, whichever way the corners
  // run.
  EXPECT_EQ(AreaVentaglio(antiorario, {50, 50}), 10000);
  // A regular polygon of n sides has area n/2·r²·sin(2π/n), so here r = √(2·10000/4) = 70.7,
  // rounded to 71.
  EXPECT_EQ(RaggioDaArea(10000, 4), 71);
  EXPECT_EQ(ProiettaSuCerchio({0, 0}, {50, 50}, 71), (Coord{0, 0}));
  const Punti quadrato = PoligonoRegolare::CalcolaVertici({50, 50}, {0, 0}, 4);
  EXPECT_EQ(Scarto(quadrato, antiorario, 0), 0);
  for (int i = 0; i < 4; ++i) {
    const Coord v = ProiettaSuCerchio(orario[static_cast<std::size_t>(i)], {50, 50}, 71);
    // Against the opposite sense two corners coincide and two land on the far corner, 100 + 100
    // apart, which makes 400. The four starting corners therefore tie for this order.
    EXPECT_EQ(Scarto(PoligonoRegolare::CalcolaVertici({50, 50}, v, 4), orario, i), 400) << i;
  }

  const Punti triangolo{{100, 20}, {40, 120}, {160, 125}};
  // The mean height is 265/3 = 88.3, rounded to a whole pixel; the area and the projection below
  // start from this rounded centre.
  EXPECT_EQ(Baricentro(triangolo), (Coord{100, 88}));
  EXPECT_EQ(AreaVentaglio(triangolo, {100, 88}), 6150);
  EXPECT_EQ(RaggioDaArea(6150, 3), 69);
  EXPECT_EQ(ProiettaSuCerchio({100, 20}, {100, 88}, 69), (Coord{100, 19}));
}

TEST(RiconosciPoligonoRegolare, ProiettaSuCerchio) {
  struct Caso {
    Coord p, atteso;
  };
  // For the 3-4-5 case, (53, 46) lies (3, -4) from the centre at distance 5; stretched to radius
  // 10 that is (6, -8), giving (56, 42).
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
    // The second corner order also has to give (0, 0), although its four starts tie in the Steps
    // test, so a tie must not move the start away from the first corner.
    EXPECT_EQ(p->Vertice(), (Coord{0, 0}));
    EXPECT_EQ(p->Lati(), 4);
  }
}

TEST_F(RiconosciPoligonoRegolareTest, TriangleIsTurnedOntoTheHorizontal) {
  const Punti angoli{{100, 20}, {40, 120}, {160, 125}};
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  const auto libero = RiconosciPoligonoRegolare(Lati(angoli), PennaCorrente());
  EXPECT_EQ(libero->Vertice(), (Coord{100, 19}));
  // The outline repeats its first vertex at the end, so three sides give four points.
  EXPECT_EQ(libero->Vertici(), (Punti{{100, 19}, {160, 123}, {40, 122}, {100, 19}}));
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  const auto orientato = RiconosciPoligonoRegolare(Lati(angoli), PennaCorrente());
  EXPECT_EQ(orientato->Centro(), (Coord{100, 88}));
  // The side from (160, 123) to (40, 122) is already within a degree of horizontal, so it is the
  // one turned, by about -0.48 degrees. Its first point becomes the polygon's vertex, which is why
  // the vertex moves from the top to the lower right.
  EXPECT_EQ(orientato->Vertice(), (Coord{160, 122}));
}

TEST_F(RiconosciPoligonoRegolareTest, CleanHexagon) {
  // The exact half height for radius 40 is 34.6, drawn here as 35; the fit still has to come back
  // to radius 40.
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
  // The angle belongs to the line, not to its direction: both differences are negative here, and
  // the slope 1/120 gives a small positive angle.
  EXPECT_NEAR(AngoloLato({160, 123}, {40, 122}), 0.4774, 1e-4);
  EXPECT_NEAR(AngoloLato({150, 110}, {90, 150}), -33.690, 1e-3);
  struct Caso {
    double preferito, direzione, scostamento;
  };
  // Deviations are whole degrees: 11.31 becomes 11, and anything under one degree counts as 0.
  // Sides or entries that differ only in the fraction therefore tie, and their order decides.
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
  // Orienta is called directly and turns the polygon even with this switch off, as the first case
  // shows.
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  struct Caso {
    const char* nome;
    Coord vertice;
    Coord atteso;
  };
  // A turn of 11.31 degrees moves a vertex at distance 50.99 by 2·50.99·sin(5.655°) = 10.05
  // pixels; at twice the distance it moves 20.1, which exceeds the default limit.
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
  // The turn is 33.69 degrees, so the small radius of 10.2 matters: its chord is about 5.9 pixels,
  // while at radius 51 it would be near 30.
  Orienta(piccolo);
  EXPECT_EQ(piccolo.Vertice(), (Coord{107, 107}));
}

// The orientation step by step as stated: every side of the outline with its best entry,
// the first side of least deviation, its turn and chord.
Coord OrientaDiretta(const PoligonoRegolare& p) {
  using namespace orienta;
  const Impostazioni& imp = ImpostazioniCorrenti();
  const Punti v = p.Vertici();
  // Sides are pairs of consecutive outline points, so fewer than two points leave no side to
  // choose, and lati[0] below would not exist.
  if (v.size() < 2) return p.Vertice();
  std::vector<Lato> lati;
  for (std::size_t k = 0; k + 1 < v.size(); ++k) {
    // 1000 is above any real deviation, so the first enabled entry always replaces it. With none
    // enabled, each side keeps entry 0 and they tie at 1000.
    Lato lato{v[k], v[k + 1], 1000.0, static_cast<double>(imp.AngoliPreferiti[0].gradi)};
    for (const AngoloPreferito& a : imp.AngoliPreferiti) {
      if (!a.attivo) continue;
      const double s = ScostamentoAngolare(a.gradi, AngoloLato(lato.primo, lato.secondo));
      // Strictly less: among entries with equal deviation the earlier one in the table stays. The
      // choice of side below follows the same rule.
      if (s < lato.scostamento) {
        lato.scostamento = s;
        lato.preferito = a.gradi;
      }
    }
    lati.push_back(lato);
  }
  const Lato* scelto = &lati[0];
  for (const Lato& l : lati)
    if (l.scostamento < scelto->scostamento) scelto = &l;
  // Passing through tan and atan folds the difference into -90 to 90, since a side turned by 180
  // degrees lies on the same line: from -80 to 90 the turn is -10, not 170.
  const long double gradi = std::atan(
      std::tan((numeri::L(scelto->preferito) - AngoloLato(scelto->primo, scelto->secondo)) *
               numeri::L(numeri::Pi) * (numeri::L(1.0) / numeri::L(180.0))));
  const double e =
      static_cast<double>(gradi * numeri::L(180.0) * (numeri::L(1.0) / numeri::L(numeri::Pi)));
  // The turn is about the centre, so the vertex moves along a chord of 2·d·sin(e/2); e·π/360 is
  // that half angle in radians.
  const double d = Distanza(p.Centro(), scelto->primo);
  const long double corda =
      std::fabs(numeri::L(2.0) * d * std::sin(e * numeri::L(numeri::Pi) / numeri::L(360.0)));
  // A zero turn must keep the present vertex: rotating by 0 would still return the first point of
  // the chosen side, which may be another vertex. A limit of 0 never turns, because the comparison
  // is strict.
  if (corda < imp.SpostamentoMassimo && e != 0) return RuotaPunto(scelto->primo, p.Centro(), e);
  return p.Vertice();
}

TEST_F(OrientaTest, AgreesWithTheStepByStepOrientation) {
  struct Regole {
    const char* nome;
    std::vector<int> attivi;  // enabled angles; empty: the default table
    int spostamento;
  };
  // The angle -1000 stands for no table entry, so it switches them all off, whereas an empty list
  // leaves the default table untouched.
  const Regole regole[] = {
      {"default", {}, 15},           {"none enabled", {-1000}, 15}, {"30 only", {30}, 15},
      {"60 and -30", {60, -30}, 40}, {"-90 and 90", {-90, 90}, 3},  {"default, far", {}, 1000},
      {"default, none", {}, 0},
  };
  std::mt19937 caso(20240611);
  std::uniform_int_distribution<int> centro(-500, 1500), scarto(-300, 300), pochi(3, 40);
  int girati = 0;
  for (const Regole& r : regole) {
    // Each rule starts from the saved settings; otherwise the angles enabled by one rule would
    // carry over into the next default one.
    ImpostazioniCorrenti() = salvate;
    if (!r.attivi.empty())
      for (AngoloPreferito& a : ImpostazioniCorrenti().AngoliPreferiti)
        a.attivo = std::find(r.attivi.begin(), r.attivi.end(), a.gradi) != r.attivi.end();
    ImpostazioniCorrenti().SpostamentoMassimo = r.spostamento;
    for (int i = 0; i < 300; ++i) {
      const int cx = centro(caso), cy = centro(caso);
      int dx = scarto(caso), dy = scarto(caso);
      // Integer division cuts offsets of up to 300 down to between -5 and 5, and both can become
      // 0, which puts the vertex on the centre.
      if (i % 5 == 0) {  // small ones, whose vertices coincide in part
        dx /= 60;
        dy /= 60;
      }
      // Mostly few sides, some beyond the traced bound of their circle.
      const int lati = i % 10 == 9 ? (i % 20 == 9 ? 2000000000 : 5000) : pochi(caso);
      ImpostazioniCorrenti().AssestamentoPoligoni = false;
      PoligonoRegolare p(cx, cy, cx + dx, cy + dy, lati, PennaCorrente());
      // Computed before Orienta, which changes p in place.
      const Coord atteso = OrientaDiretta(p);
      Orienta(p);
      ASSERT_EQ(p.Vertice(), atteso) << r.nome << ": centre " << Coord{cx, cy} << ", vertex "
                                     << Coord{cx + dx, cy + dy} << ", " << lati << " sides";
      if (atteso != Coord{cx + dx, cy + dy}) ++girati;
    }
  }
  EXPECT_GT(girati, 300);  // the cases turn polygons, not only leave them
}

TEST_F(OrientaTest, CoincidentVerticesAreLeftAlone) {
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  const PoligonoRegolare p(7, 7, 7, 7, 5, PennaCorrente());
  EXPECT_EQ(p.Vertice(), (Coord{7, 7}));
}

}  // namespace

TEST(PoligonoOrientato, TurnsOnlyWithMoreThanTwoSidesAndTheAdjustmentOn) {
  // There is no fixture here, so the settings are saved and restored by hand. EXPECT continues
  // after a failure and reaches the last line; an ASSERT would return before it and leave the
  // changes to later tests.
  const Impostazioni prima = ImpostazioniCorrenti();
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  EXPECT_EQ(PoligonoOrientato(100, 100, 150, 110, 4, PennaCorrente())->Vertice(),
            (Coord{151, 100}));
  EXPECT_EQ(PoligonoOrientato(100, 100, 150, 110, 2, PennaCorrente())->Vertice(),
            (Coord{150, 110}));
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  EXPECT_EQ(PoligonoOrientato(100, 100, 150, 110, 4, PennaCorrente())->Vertice(),
            (Coord{150, 110}));
  ImpostazioniCorrenti() = prima;
}
