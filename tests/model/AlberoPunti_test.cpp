// The stroke store's two rules and the sketch's consumed state.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "model/AlberoPunti.h"
#include "model/Schizzo.h"
#include "recognition/EsportaTratti.h"

namespace {

using Tratti = std::vector<Tratto>;

// No NuovoTratto call is needed first: a point added to an empty store opens a stroke for itself.
TEST(AlberoPunti, FirstPointBeginsTheFirstStroke) {
  AlberoPunti a;
  a.AggiungiPunto(3, 4);
  EXPECT_EQ(a.Tratti(), (Tratti{{{3, 4}}}));
}

TEST(AlberoPunti, OnlyTheImmediateRepeatIsDropped) {
  AlberoPunti a;
  // The second (1,1) is dropped, the one after (2,1) is kept because its predecessor differs, and
  // the repeat after that is dropped, so six points become four.
  for (Coord p : Tratto{{1, 1}, {1, 1}, {2, 1}, {1, 1}, {1, 1}, {1, 2}}) a.AggiungiPunto(p.x, p.y);
  EXPECT_EQ(a.Tratti(), (Tratti{{{1, 1}, {2, 1}, {1, 1}, {1, 2}}}));
}

TEST(AlberoPunti, NuovoTrattoReusesALastStrokeOfThreePointsOrFewer) {
  struct Caso {
    int punti;
    std::size_t trattiDopo;
  };
  // With 3 points the second stroke is emptied and reused, leaving 2 strokes; with 4 it is kept
  // and an empty third is added.
  const Caso casi[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.punti << " points");
    AlberoPunti a;
    // Four points put this stroke over the reuse limit, so the next NuovoTratto must leave it
    // alone.
    a.AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    a.NuovoTratto();
    // Stepping x by 10 keeps neighbouring points distinct; a dropped repeat would make the stroke
    // shorter than c.punti.
    for (int i = 0; i < c.punti; ++i) a.AggiungiPunto(10 * i, 5);
    a.NuovoTratto();
    ASSERT_EQ(a.Tratti().size(), c.trattiDopo);
    EXPECT_TRUE(a.Tratti().back().empty());
    EXPECT_EQ(a.Tratti().front(), (Tratto{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  }
}

TEST(AlberoPunti, NuovoTrattoTwiceAddsOneStroke) {
  AlberoPunti a;
  a.NuovoTratto();
  a.NuovoTratto();
  // The second call finds an empty last stroke, which falls under the reuse rule.
  EXPECT_EQ(a.Tratti(), (Tratti{{}}));
}

TEST(AlberoPunti, AggiungiTrattoCopiesThroughAggiungiPunto) {
  AlberoPunti a;
  a.AggiungiTratto({{0, 0}, {0, 1}});  // a short stroke, dropped by the next one
  const Tratto punti{{5, 5}, {5, 5}, {6, 5}, {7, 5}, {7, 5}, {8, 5}};
  a.AggiungiTratto(punti);
  EXPECT_EQ(a.Tratti(), (Tratti{{{5, 5}, {6, 5}, {7, 5}, {8, 5}}}));
  EXPECT_EQ(punti.size(), 6u);

  a.AggiungiTratto({});  // still begins a stroke
  EXPECT_EQ(a.Tratti(), (Tratti{{{5, 5}, {6, 5}, {7, 5}, {8, 5}}, {}}));
}

TEST(AlberoPunti, AggiungiTrattoOfItsOwnStroke) {
  AlberoPunti a;
  a.AggiungiTratto({{0, 0}, {1, 0}, {2, 0}});  // short: NuovoTratto empties it in place
  // The argument refers to the very stroke being emptied, so its points must survive until they
  // are copied.
  a.AggiungiTratto(a.Tratti().back());
  EXPECT_EQ(a.Tratti(), (Tratti{{{0, 0}, {1, 0}, {2, 0}}}));
  a.AggiungiTratto({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
  // Here the source is an element of the growing list, so a reallocation must not invalidate the
  // points still being read.
  for (int i = 0; i < 20; ++i) a.AggiungiTratto(a.Tratti().front());  // the list grows
  EXPECT_EQ(a.Tratti().size(), 21u);                                  // the short stroke was reused
  EXPECT_EQ(a.Tratti().back(), a.Tratti().front());
}

TEST(AlberoPunti, SvuotaLeavesAUsableEmptyStore) {
  AlberoPunti a;
  a.Svuota();
  EXPECT_TRUE(a.Tratti().empty());
  a.AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  a.Svuota();
  EXPECT_TRUE(a.Tratti().empty());
  // No stroke is left after Svuota, so this point has to open one again.
  a.AggiungiPunto(7, 7);
  EXPECT_EQ(a.Tratti(), (Tratti{{{7, 7}}}));
}

TEST(Schizzo, ConsumedSketchDrawsNoStrokesUntilPulisci) {
  std::ostringstream log;
  schizzo s;
  ASSERT_NE(s.TrattiDaDisegnare(), nullptr);
  EXPECT_FALSE(s.Consumato());

  // Exporting marks the sketch as consumed even when it holds no strokes.
  EsportaTratti(s, log);
  EXPECT_TRUE(s.Consumato());
  EXPECT_EQ(s.TrattiDaDisegnare(), nullptr);
  s.AggiungiPunto(1, 1);  // strokes arriving meanwhile stay hidden
  EXPECT_EQ(s.TrattiDaDisegnare(), nullptr);

  s.Pulisci();
  EXPECT_FALSE(s.Consumato());
  EXPECT_TRUE(s.TrattiPronti().empty());
  ASSERT_NE(s.TrattiDaDisegnare(), nullptr);
  // The point added while the sketch was consumed is gone too: Pulisci discards it instead of
  // revealing it.
  EXPECT_TRUE(s.TrattiDaDisegnare()->empty());
}

TEST(Schizzo, TrattiDaDisegnareIsTheStrokeList) {
  schizzo s;
  s.AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  s.NuovoTratto();
  ASSERT_NE(s.TrattiDaDisegnare(), nullptr);
  // Comparing addresses shows that the pointer leads to the live list and not to a copy.
  EXPECT_EQ(s.TrattiDaDisegnare(), &s.Tratti());
}

}  // namespace
