// Densifying a stroke to pixel neighbours and the sketch's export for recognition.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "model/Schizzo.h"
#include "recognition/EsportaTratti.h"

namespace {

TEST(Densifica, InsertsThePixelsOfTheLine) {
  struct Caso {
    Tratto prima;
    Tratto dopo;
  };
  const Caso casi[] = {
      // Halves go to the smaller integer: 0.5 at x = 1 and 1.5 at x = 3.
      {{{0, 0}, {4, 2}}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {{{0, 0}, {5, 2}}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      // y is the major axis; 2 / (4/3 as a double) lies just above 1.5 in long double.
      {{{0, 0}, {3, 4}}, {{0, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}}},
      // Drawn the other way the stored t is not 0 and y = 2 falls just below the half.
      {{{3, 4}, {0, 0}}, {{3, 4}, {2, 3}, {1, 2}, {1, 1}, {0, 0}}},
      {{{0, 0}, {0, 5}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
      {{{0, 0}, {-3, 0}}, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}}},
      {{{0, 0}, {3, -3}}, {{0, 0}, {1, -1}, {2, -2}, {3, -3}}},
      // Neighbours stay as they are; each gap is filled on its own.
      {{{0, 0}, {1, 1}, {4, 1}, {4, 2}}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}},
      {{{7, 7}}, {{7, 7}}},
      {{}, {}},
      // At the edge of 32 bits the differences are taken without overflow.
      {{{2147483647, -2147483648}, {2147483645, -2147483646}},
       {{2147483647, -2147483648}, {2147483646, -2147483647}, {2147483645, -2147483646}}},
      // A gap no drawing surface can produce is left as it is rather than filled with
      // billions of pixels.
      {{{-2147483647 - 1, 0}, {2147483647, 5}}, {{-2147483647 - 1, 0}, {2147483647, 5}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.prima.size() << " points from "
                                      << (c.prima.empty() ? Coord{} : c.prima.front()));
    Tratto t = c.prima;
    Densifica(t);
    EXPECT_EQ(t, c.dopo);
  }
}

TEST(Densifica, LeavesOnlyEightNeighbours) {
  Tratto t{{0, 0}, {17, 3}, {-5, 40}, {-5, 39}, {30, -21}, {31, 60}};
  const Tratto originale = t;
  Densifica(t);
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << t[i] << " to " << t[i + 1]);
    EXPECT_LE(std::abs(t[i + 1].x - t[i].x), 1);
    EXPECT_LE(std::abs(t[i + 1].y - t[i].y), 1);
    EXPECT_NE(t[i], t[i + 1]);
  }
  // The drawn points are all kept, in order.
  std::size_t k = 0;
  for (const Coord& p : t) {
    if (k < originale.size() && p == originale[k]) ++k;
  }
  EXPECT_EQ(k, originale.size());
}

TEST(EsportaTratti, DropsShortStrokesAndLogsTheOthersAsDrawn) {
  schizzo s;
  s.AggiungiTratto({{0, 0}, {5, 0}});
  s.Tratti().push_back({{10, 20}, {11, 22}, {13, 23}, {14, 25}});
  s.Tratti().push_back({{0, 5}, {1, 5}, {2, 5}});
  s.Tratti().push_back({{0, 100}, {10, 100}, {20, 100}, {30, 100}, {40, 100}});
  std::ostringstream log;
  const schizzo::Esportazione e = s.EsportaTratti(log);
  EXPECT_EQ(log.str(),
            "(10,20)-(11,22)-(13,23)-(14,25)-Pen Up\r\n"
            "(0,100)-(10,100)-(20,100)-(30,100)-(40,100)-Pen Up\r\n");
  EXPECT_EQ(e.registrati, 2);
  EXPECT_EQ(&e.tratti, &s.TrattiPronti());
  EXPECT_EQ(e.tratti.size(), 2u);
  EXPECT_TRUE(s.Tratti().empty());
  EXPECT_TRUE(s.Consumato());
  EXPECT_EQ(s.TrattiDaDisegnare(), nullptr);
}

TEST(EsportaTratti, PreparesDensifiedStrokes) {
  schizzo s;
  s.AggiungiTratto({{0, 10}, {10, 10}, {20, 10}, {30, 10}});
  s.NuovoTratto();
  std::ostringstream log;
  const schizzo::Esportazione e = s.EsportaTratti(log);
  Tratto atteso;
  for (int x = 0; x <= 30; ++x) atteso.push_back({x, 10});
  ASSERT_EQ(e.tratti.size(), 1u);
  EXPECT_EQ(e.tratti.front(), atteso);
  EXPECT_EQ(e.registrati, 1);
}

TEST(EsportaTratti, EmptySketchIsStillConsumed) {
  schizzo s;
  std::ostringstream log;
  const schizzo::Esportazione e = s.EsportaTratti(log);
  EXPECT_EQ(log.str(), "");
  EXPECT_EQ(e.registrati, 0);
  EXPECT_TRUE(e.tratti.empty());
  EXPECT_TRUE(s.Consumato());
  s.Pulisci();
  EXPECT_FALSE(s.Consumato());
}

}  // namespace
