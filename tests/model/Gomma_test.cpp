// The eraser: how runs of points under the square shorten, split and remove strokes, and
// how a path erases from the current plane alone.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/ElementoProva.h"
#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"

namespace {

using Tratti = std::vector<Tratto>;

// A horizontal stroke at y with a point at every x from x0 to x1, step by step.
Tratto Orizzontale(int x0, int x1, int y, int passo = 1) {
  // The end x1 is included when passo divides x1 - x0: 0 to 80 by 10 gives nine points, the last
  // at 80. An x1 below x0 gives an empty stroke.
  Tratto t;
  for (int x = x0; x <= x1; x += passo) t.push_back({x, y});
  return t;
}

// Takes a by value, so the caller's stroke stays as it was. A point repeated at the joint is kept:
// 50..84 joined with {84, 100} ends in 84 twice, which the boundary case below expects.
Tratto Unisci(Tratto a, const Tratto& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each case erases once on a fresh sketch. With centre 100 and half-size 15 the points from 85 to
// 115 are inside, and the cuts land one step further out, at 84 and 116. The other coordinate of a
// cut is interpolated along the crossed segment: from (60,90) to (100,100) at x = 84 it is 90 + 10
// * 24 / 40 = 96.
TEST(Cancella, OnePosition) {
  struct Caso {
    const char* nome;
    Tratti prima;
    Coord centro;
    // Half the side of the square, its border included: at 15 the point 115 goes and 116 stays.
    int r;
    // Order counts: the left remainder keeps the stroke's place and the right one follows directly
    // after it.
    Tratti dopo;
  };
  // Two cases need more than 32 bits. From INT_MIN to INT_MAX the difference is 4294967295, which
  // would wrap to -1 and look near. With r = INT_MAX the cut at r + 1 has no int value.
  const Caso casi[] = {
      {"inner run splits the stroke",
       {{{40, 100}, {60, 100}, {100, 100}, {140, 100}}},
       {100, 100},
       15,
       {{{40, 100}, {60, 100}, {84, 100}}, {{116, 100}, {140, 100}}}},
      {"boundary points that repeat their outside neighbours are kept",
       {Orizzontale(50, 150, 100)},
       {100, 100},
       15,
       {Unisci(Orizzontale(50, 84, 100), {{84, 100}}),
        Unisci({{116, 100}}, Orizzontale(116, 150, 100))}},
      {"slanted sides",
       {{{60, 90}, {100, 100}, {140, 110}}},
       {100, 100},
       15,
       {{{60, 90}, {84, 96}}, {{116, 104}, {140, 110}}}},
      {"head run",
       {{{100, 100}, {101, 100}, {200, 100}}},
       {100, 100},
       15,
       {{{116, 100}, {200, 100}}}},
      {"head run whose boundary point is the outside neighbour",
       {{{100, 100}, {115, 100}, {116, 100}, {130, 100}}},
       {100, 100},
       15,
       {{{116, 100}, {130, 100}}}},
      {"tail run, a half rounds upward",
       {{{61, 81}, {101, 101}}},
       {100, 100},
       15,
       {{{61, 81}, {84, 93}}}},
      {"tail run whose boundary point repeats the outside neighbour",
       {{{84, 100}, {100, 100}}},
       {100, 100},
       15,
       {{{84, 100}, {84, 100}}}},
      {"head and tail run of one stroke",
       {{{100, 100}, {200, 100}, {100, 102}}},
       {100, 100},
       15,
       {{{116, 100}, {200, 100}, {116, 102}}}},
      {"wholly inside", {{{95, 95}, {105, 105}, {100, 90}}}, {100, 100}, 15, {}},
      {"a single point left goes", {{{100, 100}, {116, 100}}}, {100, 100}, 15, {}},
      {"a crossing segment without a point inside is kept",
       {{{0, 100}, {200, 100}}, {{84, 84}, {116, 116}}},
       {100, 100},
       15,
       {{{0, 100}, {200, 100}}, {{84, 84}, {116, 116}}}},
      {"strokes of fewer than two points go even away from the square",
       {{{0, 0}}, {{0, 0}, {1, 0}}, {}},
       {100, 100},
       15,
       {{{0, 0}, {1, 0}}}},
      {"the split-off part is erased next",
       {{{60, 100}, {100, 100}, {140, 100}, {100, 105}, {60, 105}}},
       {100, 100},
       15,
       {{{60, 100}, {84, 100}}, {{116, 100}, {140, 100}, {116, 103}}, {{84, 105}, {60, 105}}}},
      {"the other strokes keep their order",
       {{{0, 0}, {1, 1}},
        {{90, 100}, {110, 100}},
        {{40, 100}, {100, 100}, {160, 100}},
        {{5, 5}, {6, 6}}},
       {100, 100},
       15,
       {{{0, 0}, {1, 1}}, {{40, 100}, {84, 100}}, {{116, 100}, {160, 100}}, {{5, 5}, {6, 6}}}},
      // Coordinate differences beyond 32 bits must neither wrap nor overflow.
      {"far apart extreme points",
       {{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}},
       {INT_MAX, INT_MAX},
       15,
       {{{INT_MIN, INT_MIN}, {INT_MAX - 16, INT_MAX - 16}}}},
      {"a point across the whole range is not near",
       {{{INT_MAX, 0}, {INT_MAX - 1, 0}}},
       {INT_MIN, 0},
       15,
       {{{INT_MAX, 0}, {INT_MAX - 1, 0}}}},
      {"largest half-size", {{{INT_MAX, INT_MAX}, {0, 0}, {-INT_MAX, 7}}}, {0, 0}, INT_MAX, {}},
      {"negative half-size erases nothing",
       {{{100, 100}, {101, 100}}},
       {100, 100},
       -1,
       {{{100, 100}, {101, 100}}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    schizzo s;
    // The list is assigned directly, so the empty and one-point strokes of the cases reach
    // Cancella just as written.
    s.Tratti() = c.prima;
    s.Cancella(c.centro.x, c.centro.y, c.r);
    EXPECT_EQ(s.Tratti(), c.dopo);
  }
}

// The eraser acts at the points of the path and not along the way between them: after 100 and 200
// the points from 120 to 180 are still there.
TEST(CancellaConGomma, PathCutsTheCurrentPlaneOnly) {
  // 31 points, ten apart; both planes get this same stroke, so a cut in the wrong one would show.
  const Tratto tratto = Orizzontale(0, 300, 100, 10);
  Piani piani;
  piani.AggiungiPiano("altro");
  piani.Piano(0)->Schizzo().AggiungiTratto(tratto);
  piani.Piano(0)->AggiungiElemento(test::Prova(1));
  // Adding a plane makes it current, so from here PianoCorrente is plane 1, and "altro" is reached
  // by its index.
  piani.AggiungiPiano("corrente");
  piani.PianoCorrente()->Schizzo().AggiungiTratto(tratto);
  piani.PianoCorrente()->AggiungiElemento(test::Prova(2));

  AlberoPunti traccia;
  traccia.AggiungiPunto(100, 100);
  traccia.AggiungiPunto(200, 100);
  traccia.Tratti().push_back({{300, 100}});  // every stroke of the path is walked
  piani.CancellaConGomma(traccia, 15);

  // Each position works on what the one before left. At 100 the points 90 to 110 go, at 200 those
  // from 190 to 210. At 300 the points 290 and 300 end the stroke, so there is a cut at 284 and no
  // piece after it.
  EXPECT_EQ(piani.PianoCorrente()->Schizzo().Tratti(),
            (Tratti{Unisci(Orizzontale(0, 80, 100, 10), {{84, 100}}),
                    Unisci(Unisci({{116, 100}}, Orizzontale(120, 180, 100, 10)), {{184, 100}}),
                    Unisci(Unisci({{216, 100}}, Orizzontale(220, 280, 100, 10)), {{284, 100}})}));
  EXPECT_EQ(piani.Piano(0)->Schizzo().Tratti(), (Tratti{tratto}));
  // Elements are no part of erasing: they stay in the current plane too.
  ASSERT_EQ(piani.Piano(0)->Elementi().size(), 1u);
  ASSERT_EQ(piani.PianoCorrente()->Elementi().size(), 1u);
}

TEST(CancellaConGomma, NothingWithoutACurrentPlane) {
  Piani piani;
  AlberoPunti traccia;
  traccia.AggiungiPunto(0, 0);
  // With no plane to erase from, the call returns without creating one.
  piani.CancellaConGomma(traccia, 15);
  EXPECT_EQ(piani.NumeroPiani(), 0);
}

}  // namespace
