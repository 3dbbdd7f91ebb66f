// The ellipse element: its statement, how it is drawn along the axes and turned, its move,
// and that it offers no straight sides to the adjustment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Angolo.h"
#include "model/Ellisse.h"
#include "model/Penna.h"
#include "support/RecordingCanvas.h"

namespace {

std::vector<std::string> Disegno(const Elemento& e) {
  test::RecordingCanvas canvas;
  e.Disegna(canvas, false);
  return canvas.chiamate;
}

// Where p lies against the ellipse: 1 on it, less inside, more outside.
double Livello(const Ellisse& e, Coord p) {
  const double t = e.Direzione().Radianti();
  const double dx = p.x - e.Centro().x;
  const double dy = p.y - e.Centro().y;
  const double u = dx * std::cos(t) + dy * std::sin(t);
  const double v = -dx * std::sin(t) + dy * std::cos(t);
  return std::hypot(u / e.SemiasseA(), v / e.SemiasseB());
}

}  // namespace

TEST(Ellisse, Statement) {
  CreaPenne();
  EXPECT_EQ(Ellisse({300, 200}, 80, 40, Angolo::DaGradi(30), PennaCorrente()).Scrivi(),
            "Ellisse (300,200) - 80 - 40 - 30 ;");
  EXPECT_EQ(Ellisse({-5, 7}, 3, 9, Angolo::DaGradi(-29.6), PennaCorrente()).Scrivi(),
            "Ellisse (-5,7) - 3 - 9 - -30 ;");
}

TEST(Ellisse, AlongTheAxesTheCanvasDrawsItInItsBox) {
  CreaPenne();
  const std::vector<std::string> orizzontale =
      Disegno(Ellisse({100, 50}, 30, 10, Angolo::DaGradi(0), PennaCorrente()));
  ASSERT_EQ(orizzontale.size(), 3u);
  EXPECT_EQ(orizzontale[1], "nobrush");
  EXPECT_EQ(orizzontale[2], "ellipse 70,40,130,60");
  // Turned a right angle the first semi-axis runs down the screen.
  EXPECT_EQ(Disegno(Ellisse({100, 50}, 30, 10, Angolo::DaGradi(90), PennaCorrente())).back(),
            "ellipse 90,20,110,80");
}

TEST(Ellisse, TurnedItIsAClosedChainOnItsOutline) {
  CreaPenne();
  const Ellisse e({400, 300}, 120, 45, Angolo::DaGradi(-35), PennaCorrente());
  const std::vector<Coord> contorno = e.Contorno();
  ASSERT_GE(contorno.size(), 17u);
  EXPECT_EQ(contorno.front(), contorno.back());
  for (const Coord& p : contorno) EXPECT_NEAR(Livello(e, p), 1.0, 0.02) << p.x << "," << p.y;
  // The first point lies at the end of the first semi-axis.
  EXPECT_EQ(contorno.front(), (Coord{498, 231}));
  const std::vector<std::string> chiamate = Disegno(e);
  EXPECT_EQ(chiamate[1], "move 498,231");
  EXPECT_EQ(chiamate.size(), contorno.size() + 1);
  EXPECT_EQ(chiamate.back(), "line 498,231");
}

TEST(Ellisse, MovesByItsCentreAndHasNoStraightSides) {
  CreaPenne();
  Ellisse e({10, 20}, 5, 3, Angolo::DaGradi(10), PennaCorrente());
  e.Trasla(5, -3);
  EXPECT_EQ(e.Centro(), (Coord{15, 17}));
  EXPECT_EQ(e.SemiasseA(), 5);
  EXPECT_EQ(e.Tipo(), tipo::NonRetto);
  EXPECT_FALSE(e.Segmenti());
  EXPECT_FALSE(e.ScriviSegmenti());
  EXPECT_EQ(e.NumeroSegmenti(), 0);
  // At the edge of the 32-bit range the move and the outline saturate.
  Ellisse lontana({INT32_MAX - 1, INT32_MIN + 1}, INT32_MAX, INT32_MAX, Angolo::DaGradi(45),
                  PennaCorrente());
  lontana.Trasla(10, -10);
  EXPECT_EQ(lontana.Centro(), (Coord{INT32_MAX, INT32_MIN}));
  EXPECT_LE(lontana.Contorno().size(), static_cast<std::size_t>(Ellisse::MassimoCorde) + 1);
  EXPECT_FALSE(Disegno(lontana).empty());
}

TEST(Ellisse, BoxHitTestAndCopyFollowTheOutline) {
  CreaPenne();
  const Ellisse e({200, 100}, 50, 20, Angolo::DaGradi(90), PennaCorrente());
  // Turned a right angle: 20 to each side, 50 up and down; right and bottom one beyond.
  EXPECT_EQ(e.Ingombro(), (Riquadro{180, 50, 221, 151}));
  EXPECT_TRUE(e.Colpito({200, 50}, 1.0));
  EXPECT_TRUE(e.Colpito({221, 100}, 1.5));
  // The inside of a closed outline is no hit.
  EXPECT_FALSE(e.Colpito({200, 100}, 3.0));
  EXPECT_FALSE(e.Colpito({230, 100}, 3.0));
  const ElementoPtr copia = e.Clona();
  EXPECT_EQ(copia->Scrivi(), e.Scrivi());
  EXPECT_EQ(copia->Ingombro(), e.Ingombro());
}
