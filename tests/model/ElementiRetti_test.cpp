// The straight elements (line, polyline, irregular polygon): drawing, statements, sides,
// moves, and the element's own pen against the highlight pen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/Spezzata.h"
#include "support/RecordingCanvas.h"

namespace {

using Testi = std::vector<std::string>;

// Keeps the geometry apart from the pen: the expected lists begin with a move, and the pen test
// below reads chiamate for the rest.
Testi Disegno(const Elemento& e) {
  test::RecordingCanvas canvas;
  e.Disegna(canvas, false);
  return canvas.Tracciato();
}

TEST(Linea, Operations) {
  const Linea l(-5, 10, 20, -3, PennaCorrente());
  EXPECT_EQ(Disegno(l), (Testi{"move -5,10", "line 20,-3"}));
  EXPECT_EQ(l.Scrivi(), "Linea da (-5,10) a (20,-3);");
  EXPECT_FALSE(l.ScriviSegmenti().has_value());  // none, not a list of one
  EXPECT_EQ(l.Tipo(), tipo::Linea);
  EXPECT_EQ(l.Segmenti(), (std::vector<Retta>{Retta(-5, 10, 20, -3)}));
  EXPECT_EQ(l.NumeroSegmenti(), 1);
}

TEST(Linea, Trasla) {
  Linea l(10, 10, 20, 40, PennaCorrente());
  l.Trasla(5, -3);
  EXPECT_EQ(l.Primo(), (Coord{15, 7}));
  EXPECT_EQ(l.Secondo(), (Coord{25, 37}));
  // At the edge of the coordinate range a move saturates instead of wrapping round.
  Linea bordo(2147483640, 0, 0, -2147483640, PennaCorrente());
  // Each coordinate saturates on its own: 2147483640 + 100 stops at 2147483647 while the other end
  // moves the full 100. The line therefore changes length and slope at the edge instead of jumping
  // to the opposite side.
  bordo.Trasla(100, -100);
  EXPECT_EQ(bordo.Primo(), (Coord{2147483647, -100}));
  EXPECT_EQ(bordo.Secondo(), (Coord{100, -2147483647 - 1}));
}

// One row of expectations, shared by the open and the closed chain so that both are checked on the
// same outputs.
struct CasoCatena {
  std::vector<Coord> punti;
  Testi disegno;
  std::string scrivi;
  std::vector<Retta> segmenti;
  Testi scriviSegmenti;
  int numero;
};

TEST(Spezzata, Operations) {
  // An open chain of n points has n - 1 sides, and both no points and one point must give 0. An
  // empty chain makes no drawing call, while a single point still makes its move.
  const CasoCatena casi[] = {
      {{}, {}, "Spezzata ;", {}, {}, 0},
      {{{3, 4}}, {"move 3,4"}, "Spezzata (3,4);", {}, {}, 0},
      {{{10, 10}, {40, 12}, {70, 45}},
       {"move 10,10", "line 40,12", "line 70,45"},
       "Spezzata (10,10) - (40,12) - (70,45);",
       {Retta(10, 10, 40, 12), Retta(40, 12, 70, 45)},
       {"Linea da (10,10) a (40,12);", "Linea da (40,12) a (70,45);"},
       2},
  };
  for (const CasoCatena& c : casi) {
    const Spezzata s(c.punti, PennaCorrente());
    SCOPED_TRACE(s.Scrivi());
    EXPECT_EQ(Disegno(s), c.disegno);
    EXPECT_EQ(s.Scrivi(), c.scrivi);
    EXPECT_EQ(s.Segmenti(), c.segmenti);
    // The expected list is empty for short chains but must be present, unlike a line, which
    // returns no value here.
    EXPECT_EQ(s.ScriviSegmenti(), c.scriviSegmenti);
    EXPECT_EQ(s.NumeroSegmenti(), c.numero);
    EXPECT_EQ(s.Tipo(), tipo::Aperto);
  }
}

TEST(PoligonoIrregolare, OperationsStartWithTheClosingSide) {
  // Sides and their statements begin with the one from the last point to the first, whereas
  // drawing begins at the first point and closes at the end. Two points therefore give two sides
  // over the same stretch in opposite directions: (5,6) to (1,2), then back.
  const CasoCatena casi[] = {
      {{}, {}, "Poligono ;", {}, {}, 0},
      {{{1, 2}, {5, 6}},
       {"move 1,2", "line 5,6", "line 1,2"},
       "Poligono (1,2) - (5,6);",
       {Retta(5, 6, 1, 2), Retta(1, 2, 5, 6)},
       {"Linea da (5,6) a (1,2);", "Linea da (1,2) a (5,6);"},
       2},
      {{{200, 200}, {260, 210}, {230, 260}},
       {"move 200,200", "line 260,210", "line 230,260", "line 200,200"},
       "Poligono (200,200) - (260,210) - (230,260);",
       {Retta(230, 260, 200, 200), Retta(200, 200, 260, 210), Retta(260, 210, 230, 260)},
       {"Linea da (230,260) a (200,200);", "Linea da (200,200) a (260,210);",
        "Linea da (260,210) a (230,260);"},
       3},
  };
  for (const CasoCatena& c : casi) {
    const PoligonoIrregolare p(c.punti, PennaCorrente());
    SCOPED_TRACE(p.Scrivi());
    EXPECT_EQ(Disegno(p), c.disegno);
    EXPECT_EQ(p.Scrivi(), c.scrivi);
    EXPECT_EQ(p.Segmenti(), c.segmenti);
    EXPECT_EQ(p.ScriviSegmenti(), c.scriviSegmenti);
    EXPECT_EQ(p.NumeroSegmenti(), c.numero);
    EXPECT_EQ(p.Tipo(), tipo::Chiuso);
  }
}

TEST(ElementiRetti, TraslaMovesEveryVertex) {
  Spezzata s({{0, 0}, {5, 5}}, PennaCorrente());
  PoligonoIrregolare p({{1, 1}, {2, 3}, {-4, 0}}, PennaCorrente());
  s.Trasla(5, -3);
  p.Trasla(-1, 2);
  // Compared point by point, so a vertex left behind by the move would show.
  EXPECT_EQ(s.Punti(), (std::vector<Coord>{{5, -3}, {10, 2}}));
  EXPECT_EQ(p.Punti(), (std::vector<Coord>{{0, 3}, {1, 5}, {-5, 2}}));
}

TEST(ElementiRetti, OwnPenIsACopyAndTheCurrentPlaneIsHighlighted) {
  // The current and highlight pens are shared by the whole program, so an earlier test may have
  // changed them.
  CreaPenne();
  Penna rossa{{255, 0, 0}, 3, StilePenna::Tratteggio, ModoPenna::Copia};
  const Spezzata s({{1, 1}, {2, 2}}, rossa);
  rossa.colore = colori::Verde;  // later changes do not reach the element
  // The current pen is changed as well, to show that the element draws neither with it nor with
  // the caller's changed variable.
  PennaCorrente().colore = colori::Verde;

  test::RecordingCanvas propria;
  s.Disegna(propria, false);
  EXPECT_EQ(propria.chiamate.front(), "pen 255,0,0 w3 dash");
  EXPECT_EQ(s.PennaPropria().colore, (Colore{255, 0, 0}));

  test::RecordingCanvas evidenziata;
  s.Disegna(evidenziata, true);
  EXPECT_EQ(evidenziata.chiamate.front(), "pen 0,0,255 w1 solid");
  // Highlighting replaces the pen and must leave the traced path as it was.
  EXPECT_EQ(evidenziata.Tracciato(), propria.Tracciato());

  // Segment statements are made with the element's pen, which never shows in a statement.
  EXPECT_EQ(s.ScriviSegmenti(), (Testi{"Linea da (1,1) a (2,2);"}));
  // Undoes the green set on the shared current pen, so that later tests start from the usual
  // values.
  CreaPenne();
}

}  // namespace
