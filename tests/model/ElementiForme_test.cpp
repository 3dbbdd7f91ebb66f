// The rectangle with its angle type, the regular polygon and the curve: corners and outlines,
// statements, sides, moves and drawing calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Impostazioni.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "support/RecordingCanvas.h"

namespace {

using Testi = std::vector<std::string>;
using Punti = std::vector<Coord>;

// Drawn with highlighting off. The lists compared with this result hold no pen entries, so a test
// that must see pen or brush calls reads the canvas's chiamate instead.
Testi Disegno(const Elemento& e) {
  test::RecordingCanvas canvas;
  e.Disegna(canvas, false);
  return canvas.Tracciato();
}

// Restores the recognition settings a test changes.
class ConImpostazioni : public ::testing::Test {
 protected:
  // GoogleTest runs this after a failed test too, so a setting changed in one test cannot alter
  // the outlines of the next.
  void TearDown() override { ImpostazioniCorrenti() = salvate; }
  // Copied while the fixture is constructed, before the test body runs. It must hold a copy, since
  // a reference would follow the test's own changes and restore nothing.
  Impostazioni salvate = ImpostazioniCorrenti();
};

// Whole half-turns are removed, since a direction repeats after 180 degrees: 135 - 180 = -45, and
// 360135.25 - 2001 · 180 = -44.75. The range is open at the bottom, so -90 becomes 90.
TEST(Angolo, DaGradiFoldsIntoMinus90To90) {
  struct Caso {
    double in, atteso;
  };
  const Caso casi[] =
      {
          {135, -45},  {-90, 90},  {270, 90}, {90, 90},   {-89.5, -89.5},
          {0, 0},      {-270, 90}, {450, 90}, {-135, 45}, {360135.25, -44.75},
          {1e18, -80},  // 1e18 = 180 · 5555555555555555 + 100: folds without stepping there
      };
  // Exact comparison is possible because the inputs and results, quarters of a degree at the
  // finest, are represented exactly in a double.
  for (const Caso& c : casi) EXPECT_EQ(Angolo::DaGradi(c.in).Gradi(), c.atteso) << c.in;
}

TEST(Angolo, RadiansUseTheProgramsPi) {
  // Half of 3.141592654 is 1.570796327, about 2e-10 away from the true value. With a tolerance of
  // 1e-15, a more precise pi would fail here.
  EXPECT_NEAR(Angolo::DaGradi(90).Radianti(), 1.570796327, 1e-15);
  EXPECT_NEAR(Angolo::DaRadianti(1.570796327).Gradi(), 90.0, 1e-12);
  EXPECT_NEAR(Angolo::DaRadianti(-3.141592654 * 3).Gradi(), -540.0, 1e-9);  // not folded
}

TEST(Rettangolo, CornersAreTruncated) {
  struct Caso {
    int x, y, base, altezza;
    double gradi;
    std::array<Coord, 4> angoli;
  };
  // At -45 degrees the base of 60 spans 42.43 pixels both ways, so the second corner is (142.43,
  // 57.57) and becomes (142, 57); rounding would give 58. At 30 degrees the same corner has y = 60
  // + 120 · sin 30, and a sine just below 0.5 would truncate it to 119.
  const Caso casi[] = {
      {10, 10, 100, 50, 0, {{{10, 10}, {110, 10}, {110, 60}, {10, 60}}}},
      {100, 100, 60, 40, -45, {{{100, 100}, {142, 57}, {170, 85}, {128, 128}}}},
      {50, 60, 120, 80, 30, {{{50, 60}, {153, 120}, {113, 189}, {10, 129}}}},  // sin 30 just above
                                                                               // 0.5
      {0, 0, 10, 20, 90, {{{0, 0}, {0, 10}, {-20, 10}, {-20, 0}}}},
  };
  for (const Caso& c : casi) {
    const Rettangolo r(c.x, c.y, c.base, c.altezza, Angolo::DaGradi(c.gradi), PennaCorrente());
    SCOPED_TRACE(r.Scrivi());
    EXPECT_EQ(r.Vertici(), c.angoli);
    const auto& v = c.angoli;
    // The sides follow the corner order, and the last one returns to the first corner. Both order
    // and direction matter, because the lists are compared element by element.
    EXPECT_EQ(r.Segmenti(), (std::vector<Retta>{Retta(v[0], v[1]), Retta(v[1], v[2]),
                                                Retta(v[2], v[3]), Retta(v[3], v[0])}));
  }
}

TEST(Rettangolo, Operations) {
  Rettangolo r(10, 10, 100, 50, Angolo::DaGradi(0), PennaCorrente());
  // Four sides take five calls: the path has to go back to the first corner to close.
  EXPECT_EQ(Disegno(r),
            (Testi{"move 10,10", "line 110,10", "line 110,60", "line 10,60", "line 10,10"}));
  EXPECT_EQ(r.Scrivi(), "Rettangolo da (10,10) - 100 - 50 - 0 ;");
  EXPECT_EQ(r.ScriviSegmenti(),
            (Testi{"Linea da (10,10) a (110,10);", "Linea da (110,10) a (110,60);",
                   "Linea da (110,60) a (10,60);", "Linea da (10,60) a (10,10);"}));
  EXPECT_EQ(r.Tipo(), tipo::Chiuso);
  EXPECT_EQ(r.NumeroSegmenti(), 4);
  // A move shifts the anchor corner and leaves the two lengths alone: (10 - 10, 10 + 5) gives (0,
  // 15).
  r.Trasla(-10, 5);
  EXPECT_EQ(r.Angolo0(), (Coord{0, 15}));
  EXPECT_EQ(r.Base(), 100);
  EXPECT_EQ(r.Altezza(), 50);
}

TEST(Rettangolo, ScriviRoundsTheAngleHalvesUp) {
  struct Caso {
    double gradi;
    const char* fine;
  };
  // Halves go toward positive infinity, so -29.5 prints as -29 where std::round would give -30.
  // Folding comes before printing: 135 is already -45, while -89.6 may still print as -90, a value
  // the fold itself does not produce.
  const Caso casi[] = {{29.6, " - 30 ;"}, {-29.6, " - -30 ;"}, {-89.6, " - -90 ;"},
                       {-30, " - -30 ;"}, {29.5, " - 30 ;"},   {-29.5, " - -29 ;"},
                       {135, " - -45 ;"}};
  for (const Caso& c : casi) {
    const Rettangolo r(50, 60, 120, 80, Angolo::DaGradi(c.gradi), PennaCorrente());
    EXPECT_EQ(r.Scrivi(), std::string("Rettangolo da (50,60) - 120 - 80") + c.fine) << c.gradi;
  }
}

using PoligonoRegolareTest = ConImpostazioni;

TEST_F(PoligonoRegolareTest, VerticiRunClockwiseAndClose) {
  // Fixed at false so that the expected points do not depend on whatever value is in force when
  // the test starts.
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  struct Caso {
    Coord centro, vertice;
    int lati;
    Punti vertici;
  };
  // Screen y grows downward, so increasing angles run clockwise. For three sides from (150,100),
  // the next vertex is at 120 degrees: 100 + 50 · cos 120 = 75 and 100 + 50 · sin 120 = 143.3,
  // rounded to (75,143). Counts below 2 leave just the given vertex, without a closing repeat.
  const Caso casi[] = {
      {{100, 100}, {100, 50}, 4, {{100, 50}, {150, 100}, {100, 150}, {50, 100}, {100, 50}}},
      {{100, 100}, {150, 100}, 3, {{150, 100}, {75, 143}, {75, 57}, {150, 100}}},
      {{100, 100}, {100, 150}, 3, {{100, 150}, {57, 75}, {143, 75}, {100, 150}}},
      {{0, 0}, {10, 0}, 2, {{10, 0}, {-10, 0}, {10, 0}}},
      {{0, 0}, {10, 0}, 1, {{10, 0}}},
      {{0, 0}, {10, 0}, 0, {{10, 0}}},
      {{0, 0}, {10, 0}, -3, {{10, 0}}},
      {{5, 5}, {5, 5}, 6, {{5, 5}}},  // no radius: every point is the vertex
  };
  for (const Caso& c : casi) {
    const PoligonoRegolare p(c.centro.x, c.centro.y, c.vertice.x, c.vertice.y, c.lati,
                             PennaCorrente());
    SCOPED_TRACE(p.Scrivi());
    EXPECT_EQ(p.Vertici(), c.vertici);
    std::vector<Retta> lati;
    // Neighbouring points form the sides, so a one-point outline gives an empty list. Segmenti
    // must still hold a value then, because an absent one would not equal the empty list.
    for (std::size_t i = 1; i < c.vertici.size(); ++i)
      lati.emplace_back(c.vertici[i - 1], c.vertici[i]);
    EXPECT_EQ(p.Segmenti(), lati);
    // The count comes from the requested sides, not from the outline: the polygon without radius
    // reports 6 although it has no segment. Negative requests report 0.
    EXPECT_EQ(p.NumeroSegmenti(), c.lati < 1 ? 0 : c.lati);
  }
}

TEST_F(PoligonoRegolareTest, Operations) {
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  PoligonoRegolare p(100, 100, 100, 50, 4, PennaCorrente());
  EXPECT_EQ(Disegno(p),
            (Testi{"move 100,50", "line 150,100", "line 100,150", "line 50,100", "line 100,50"}));
  EXPECT_EQ(p.Scrivi(), "Poligono Regolare (100,100) - (100,50) , 4;");
  EXPECT_EQ(p.ScriviSegmenti()->front(), "Linea da (100,50) a (150,100);");
  EXPECT_EQ(p.ScriviSegmenti()->size(), 4u);
  EXPECT_EQ(p.Tipo(), tipo::Chiuso);
  p.Trasla(5, -5);
  EXPECT_EQ(p.Centro(), (Coord{105, 95}));
  EXPECT_EQ(p.Vertice(), (Coord{105, 45}));

  const PoligonoRegolare uno(0, 0, 10, 0, 1, PennaCorrente());
  EXPECT_EQ(Disegno(uno), (Testi{"move 10,0"}));  // nothing visible
  // One side is a special case: the statement is that of a line from centre to vertex, and the
  // count is 1, yet drawing and Segmenti give no side. With zero sides the polygon statement is
  // used again.
  EXPECT_EQ(uno.Scrivi(), "Linea da (0,0) a (10,0);");
  EXPECT_EQ(uno.NumeroSegmenti(), 1);
  EXPECT_TRUE(uno.Segmenti()->empty());
  EXPECT_EQ(PoligonoRegolare(0, 0, 10, 0, 0, PennaCorrente()).Scrivi(),
            "Poligono Regolare (0,0) - (10,0) , 0;");
}

TEST_F(PoligonoRegolareTest, SmallPolygonLosesCoincidentVertices) {
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  const PoligonoRegolare p(0, 0, 1, 0, 12, PennaCorrente());
  const Punti v = p.Vertici();
  // At radius 1 the rounded coordinates can be just -1, 0 or 1, so neighbours such as (0.87, 0.5)
  // and (0.5, 0.87) fall on the same pixel and are merged. The requested count of 12 must survive
  // that.
  EXPECT_LT(p.Segmenti()->size(), 12u);
  EXPECT_EQ(p.NumeroSegmenti(), 12);
  EXPECT_EQ(v.front(), (Coord{1, 0}));
  EXPECT_EQ(v.back(), (Coord{1, 0}));
  for (std::size_t i = 1; i < v.size(); ++i) EXPECT_NE(v[i - 1], v[i]) << i;
}

TEST_F(PoligonoRegolareTest, HugeSideCountStaysBounded) {
  // A drawing file may ask for two billion sides; the outline is traced with a bounded
  // number of them, and the polygon keeps its side count.
  for (bool assesta : {false, true}) {
    ImpostazioniCorrenti().AssestamentoPoligoni = assesta;
    const PoligonoRegolare p(300, 300, 340, 300, 2000000000, PennaCorrente());
    EXPECT_EQ(p.NumeroSegmenti(), 2000000000);
    EXPECT_EQ(p.Scrivi(), "Poligono Regolare (300,300) - (340,300) , 2000000000;");
    const Punti v = p.Vertici();
    // The extra point is the first vertex, repeated at the end to close the outline.
    EXPECT_LE(v.size(), static_cast<std::size_t>(PoligonoRegolare::MassimoLatiTracciati) + 1);
    EXPECT_EQ(v.front(), v.back());
    for (const Coord& q : v) EXPECT_NEAR(Distanza(q, {300, 300}), 40.0, 1.0);
  }
  // The extremes of the coordinate range give an outline without overflow.
  const PoligonoRegolare estremo(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, 5,
                                 PennaCorrente());
  // The radius here is about 6.07e9, too large for an int, so points of the circle can lie outside
  // the coordinate range. At least one side must still come out.
  EXPECT_GE(estremo.Vertici().size(), 2u);
}

// The outline traced with exactly that many sides, without any bound: the vertex, the
// points of the circle to the nearest pixel, the vertex again, consecutive repeats removed.
Punti TracciaDiretta(Coord c, Coord v, int lati) {
  using numeri::L;
  const double raggio = Distanza(c, v);
  double phi;
  // Equal x would make the slope divide by zero. A vertex above the centre is at three quarters of
  // a turn, since the sine there is -1 and y grows downward. A vertex equal to the centre also
  // lands here, where the angle has no effect because the radius is 0.
  if (v.x == c.x) {
    phi = v.y < c.y ? numeri::TreMezziPi : numeri::MezzoPi;
  } else {
    long double a = std::atan((L(c.y) - v.y) / (L(c.x) - v.x));
    // The arctangent covers just the right half of the circle, so a vertex on the left needs half
    // a turn more. For centre (0,0) and vertex (-10,0) it gives 0, and adding pi points left.
    if (v.x < c.x) a += L(numeri::Pi);
    phi = static_cast<double>(a);
  }
  Punti punti{v};
  for (int i = 1; i < lati; ++i) {
    // The angle is accumulated and narrowed to double at each step. Computing it afresh from i
    // could differ in the last bits and push a borderline point to another pixel, and the tests
    // compare these outlines exactly.
    phi = static_cast<double>(phi + L(numeri::DuePi) / lati);
    punti.push_back({numeri::ArrotondaInt(c.x + L(raggio) * std::cos(L(phi))),
                     numeri::ArrotondaInt(c.y + L(raggio) * std::sin(L(phi)))});
  }
  // The given vertex is used again instead of a computed last point, so the outline closes exactly
  // despite the accumulated rounding.
  punti.push_back(v);
  // Adjacent repeats are dropped, while a pixel met again later stays. With radius 0, or fewer
  // than two sides, the list shrinks to the single vertex.
  punti.erase(std::unique(punti.begin(), punti.end()), punti.end());
  return punti;
}

TEST_F(PoligonoRegolareTest, TracedSidesAreBoundedByTheCircle) {
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  struct Caso {
    Coord centro, vertice;
    int limite;  // four sides per pixel of the circumference, plus 16
  };
  // The circumference is rounded up to whole pixels before multiplying: radius 5 gives 31.4, then
  // 32, and 32 · 4 + 16 = 144. Radius 5000 would give 125680, and there the fixed maximum is
  // expected instead.
  const Caso casi[] = {
      {{0, 0}, {1, 0}, 44},           {{10, 20}, {13, 24}, 144},
      {{300, 300}, {330, 260}, 1276}, {{600, 600}, {900, 1000}, 12584},
      {{0, 0}, {0, -1234}, 31032},    {{0, 0}, {5000, 0}, PoligonoRegolare::MassimoLatiTracciati},
      {{7, 7}, {7, 7}, 16},
  };
  for (const Caso& c : casi) {
    const double raggio = Distanza(c.centro, c.vertice);
    SCOPED_TRACE(testing::Message() << "radius " << raggio);
    EXPECT_EQ(PoligonoRegolare::LatiTracciati(raggio, 2147483647), c.limite);
    // Up to the bound the outline is the one of that many sides.
    for (int lati : {c.limite - 1, c.limite}) {
      const PoligonoRegolare p(c.centro.x, c.centro.y, c.vertice.x, c.vertice.y, lati,
                               PennaCorrente());
      EXPECT_EQ(p.Vertici(), TracciaDiretta(c.centro, c.vertice, lati)) << lati;
    }
    // Beyond it the outline is the one of the bound's sides: once round the same circle
    // through neighbouring pixels.
    for (int lati : {c.limite + 1, 2000000000}) {
      const PoligonoRegolare p(c.centro.x, c.centro.y, c.vertice.x, c.vertice.y, lati,
                               PennaCorrente());
      const Punti v = p.Vertici();
      EXPECT_EQ(p.NumeroSegmenti(), lati);
      // One call per point: a move to the first, then a line to each of the others.
      EXPECT_EQ(Disegno(p).size(), v.size());
      EXPECT_EQ(v, TracciaDiretta(c.centro, c.vertice, c.limite)) << lati;
      EXPECT_EQ(v.front(), c.vertice);
      EXPECT_EQ(v.back(), c.vertice);
      long double giro = 0;
      for (std::size_t i = 1; i < v.size(); ++i) {
        EXPECT_LE(std::abs(v[i].x - v[i - 1].x), 1) << v[i];
        EXPECT_LE(std::abs(v[i].y - v[i - 1].y), 1) << v[i];
        // Rounding shifts each coordinate by at most half a pixel, so a point can leave the circle
        // by at most the square root of 0.5, about 0.70711.
        EXPECT_LE(std::fabs(Distanza(v[i], c.centro) - raggio), 0.7072) << v[i];
        // The turn about the centre from one point to the next, clockwise on the screen.
        const long double a0 = std::atan2(v[i - 1].y - c.centro.y, v[i - 1].x - c.centro.x);
        const long double a1 = std::atan2(v[i].y - c.centro.y, v[i].x - c.centro.x);
        long double passo = a1 - a0;
        // atan2 jumps from pi to -pi on the left of the centre. A step from 3.1 to -3.1 reads as
        // -6.2, and adding a full turn restores the true step of about 0.08.
        if (passo < -numeri::Pi) passo += 2 * numeri::Pi;
        if (passo > numeri::Pi) passo -= 2 * numeri::Pi;
        EXPECT_GE(passo, 0) << v[i];
        giro += passo;
      }
      if (raggio > 0) {
        // The steps must add up to a single turn; an outline going round twice would pass the
        // neighbour checks but give 4 pi here. With radius 0 there is one point and nothing to add
        // up.
        EXPECT_NEAR(static_cast<double>(giro), 2 * numeri::Pi, 1e-6) << lati;
      }
    }
  }
}

TEST_F(PoligonoRegolareTest, ConstructorKeepsTheVertexGiven) {
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  EXPECT_EQ(PoligonoRegolare(100, 100, 150, 110, 4, PennaCorrente()).Vertice(), (Coord{150, 110}));
}

// The ends are stored as given and may lie off the circle: (71,251), used below, is 49.01 from the
// centre (70,300) although the radius is 50.
Arco Arc(Coord centro, int raggio, Coord inizio, Coord fine, bool orario) {
  Arco a;
  a.Centro = centro;
  a.Raggio = raggio;
  a.Inizio = inizio;
  a.Fine = fine;
  a.Orario = orario;
  return a;
}

TEST(Curva, OneArcWithMeetingEndsIsAFullCircle) {
  struct Caso {
    Coord fineArco;
    Testi chiamate;
  };
  // Closeness is judged per axis: (71,251) is 1.41 pixels from (70,250) in a straight line, yet 1
  // in x and 1 in y still count as meeting.
  const Caso casi[] = {
      // ends 1 pixel apart: the circle, no line to the curve's last point
      {{71, 251}, {"pen 0,0,0 w1 solid", "move 70,250", "nobrush", "ellipse 20,250,120,350"}},
      // ends 2 pixels apart: the arc, then the line
      {{72, 250},
       {"pen 0,0,0 w1 solid", "move 70,250", "line 70,250", "arc 20,250,120,350 70,250 72,250",
        "move 72,250", "line 90,260"}},
  };
  // The complete call list is compared, pen included, so the current pen must have its start
  // values before the curve is built with it.
  CreaPenne();
  for (const Caso& c : casi) {
    const Curva curva({Arc({70, 300}, 50, {70, 250}, c.fineArco, false)}, {70, 250}, {90, 260},
                      PennaCorrente());
    test::RecordingCanvas canvas;
    curva.Disegna(canvas, false);
    EXPECT_EQ(canvas.chiamate, c.chiamate);
  }
}

TEST(Curva, ArcsAreGivenCounterClockwiseOnTheScreen) {
  const Curva curva({Arc({70, 300}, 50, {20, 300}, {120, 300}, true),
                     Arc({170, 300}, 50, {120, 300}, {220, 300}, false)},
                    {10, 290}, {230, 310}, PennaCorrente());
  // The box is the centre plus and minus the radius: 70 ± 50 and 300 ± 50. After an arc the
  // position moves to that arc's own end, even when its points were swapped for the canvas, so the
  // line to the next arc starts from the right place.
  EXPECT_EQ(Disegno(curva),
            (Testi{"move 10,290", "line 20,300",
                   "arc 20,250,120,350 120,300 20,300",  // clockwise: end first
                   "move 120,300", "line 120,300", "arc 120,250,220,350 120,300 220,300",
                   "move 220,300", "line 230,310"}));
  test::RecordingCanvas evidenziata;
  curva.Disegna(evidenziata, true);
  EXPECT_EQ(evidenziata.chiamate.front(), "pen 0,0,255 w1 solid");
}

TEST(Curva, Operations) {
  Curva curva({Arc({70, 300}, 50, {20, 300}, {120, 300}, true),
               Arc({170, 300}, 50, {120, 300}, {220, 300}, false)},
              {20, 300}, {220, 300}, PennaCorrente());
  // The digit closing each arc is its direction: 1 for clockwise, 0 for counter-clockwise.
  EXPECT_EQ(curva.Scrivi(),
            "Curva da (20,300) a (220,300),{(70,300) - 50da(20,300)a(120,300)- 1}-{(170,300) - "
            "50da(120,300)a(220,300)- 0};");
  // A curve has no list of straight sides at all, which differs from the empty list of a
  // degenerate polygon. NumeroSegmenti counts the arcs instead.
  EXPECT_FALSE(curva.Segmenti().has_value());
  EXPECT_FALSE(curva.ScriviSegmenti().has_value());
  EXPECT_EQ(curva.Tipo(), tipo::NonRetto);
  EXPECT_EQ(curva.NumeroSegmenti(), 2);
  curva.Trasla(1, -1);
  EXPECT_EQ(curva.Inizio(), (Coord{21, 299}));
  EXPECT_EQ(curva.Fine(), (Coord{221, 299}));
  // A move must carry the centre and both ends of an arc together, keeping radius and direction;
  // otherwise the ends would leave the circle.
  EXPECT_EQ(curva.Archi()[1], Arc({171, 299}, 50, {121, 299}, {221, 299}, false));
}

TEST(Curva, HugeRadiusSaturatesTheBox) {
  const Curva curva({Arc({0, 0}, 2147483647, {5, 0}, {5, 1}, false)}, {5, 0}, {5, 1},
                    PennaCorrente());
  // The ends are 1 pixel apart, so this takes the full circle path. The box corners fit in an int,
  // but its width of 4294967294 does not.
  EXPECT_EQ(Disegno(curva).back(), "ellipse -2147483647,-2147483647,2147483647,2147483647");
}

}  // namespace
