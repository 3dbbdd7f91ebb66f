// Densifying a stroke to pixel neighbours and the sketch's export for recognition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/ScritturaDisegno.h"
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
  // Gaps of up to 64 pixels are filled completely.
  Tratto t{{0, 0}, {17, 3}, {-5, 40}, {-5, 39}, {30, -21}, {31, 43}, {-33, 43}};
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

// Every pixel between p and q, as a gap is filled up to 64 pixels: the line y = s·x + t of
// stored doubles, its value at each major coordinate in long double, a half to the smaller.
Tratto TuttiIPixel(Coord p, Coord q) {
  const auto L = [](double v) { return static_cast<long double>(v); };
  const long long dx = static_cast<long long>(q.x) - p.x, dy = static_cast<long long>(q.y) - p.y;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
  Tratto t;
  const double s = dx != 0 ? static_cast<double>(static_cast<long double>(dy) / dx) : 0.0;
  const double c = static_cast<double>(L(p.y) - L(p.x) * L(s));
  for (long long k = 1; k < n; ++k) {
    if (dx == 0 || dy == 0 || std::llabs(dx) == std::llabs(dy)) {
      t.push_back({static_cast<int>(p.x + sx * k), static_cast<int>(p.y + sy * k)});
    } else if (std::llabs(dx) > std::llabs(dy)) {
      const long long x = p.x + sx * k;
      t.push_back({static_cast<int>(x),
                   static_cast<int>(std::ceil(L(s) * static_cast<long double>(x) + L(c) - 0.5L))});
    } else {
      const long long y = p.y + sy * k;
      t.push_back({static_cast<int>(std::ceil((static_cast<long double>(y) - L(c)) / L(s) - 0.5L)),
                   static_cast<int>(y)});
    }
  }
  return t;
}

TEST(Densifica, GapsUpToTheBoundAreFilledAsAlways) {
  std::uint64_t stato = 3;
  const auto caso = [&stato](int da, int a) {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return da + static_cast<int>((stato >> 33) % static_cast<std::uint64_t>(a - da + 1));
  };
  for (int prova = 0; prova < 5000; ++prova) {
    const int base = prova % 3 == 0 ? 2000000000 : prova % 3 == 1 ? -1000 : 0;
    const Coord p{base + caso(-500, 500), -base + caso(-500, 500)};
    const Coord q{p.x + caso(-64, 64), p.y + caso(-64, 64)};
    Tratto t{p, q};
    Densifica(t);
    Tratto atteso{p};
    const Tratto mezzo = TuttiIPixel(p, q);
    atteso.insert(atteso.end(), mezzo.begin(), mezzo.end());
    atteso.push_back(q);
    if (p == q) atteso = {p, q};
    ASSERT_EQ(t, atteso) << p << " to " << q;
  }
}

// Every shape of gap up to the bound (each difference from −64 to 64 on each axis), drawn
// from points near the origin, at odd places and at both ends of the 32-bit range: the
// exact halves among them fall on either side of the half in the doubles' line.
TEST(Densifica, EveryGapShapeAnywhereIsFilledAsAlways) {
  const Coord basi[] = {{0, 0},
                        {-1000, 333},
                        {12345, -678},
                        {2000000001, -1999999999},
                        {-2147483647 - 1 + 64, 2147483647 - 64},
                        {2147483647 - 64, -2147483647 - 1 + 64}};
  for (const Coord& p : basi) {
    // One stroke through every gap from p and back to it: the gaps are filled one after
    // the other into the same stroke.
    Tratto t{p};
    Tratto atteso{p};
    for (int dy = -64; dy <= 64; ++dy) {
      for (int dx = -64; dx <= 64; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) <= 1) continue;
        const Coord q{p.x + dx, p.y + dy};
        for (const auto& [da, a] : {std::pair{p, q}, std::pair{q, p}}) {
          const Tratto mezzo = TuttiIPixel(da, a);
          atteso.insert(atteso.end(), mezzo.begin(), mezzo.end());
          atteso.push_back(a);
          t.push_back(a);
        }
      }
    }
    Densifica(t);
    ASSERT_EQ(t.size(), atteso.size()) << "from " << p;
    for (std::size_t k = 0; k < t.size(); ++k) ASSERT_EQ(t[k], atteso[k]) << "from " << p;
  }
}

// A wider gap g keeps 63 of its pixels, those ⌊m·g/64⌋ steps along its major axis: a file of
// a few bytes with far-apart points costs a few hundred points, not billions.
TEST(Densifica, WiderGapsKeepSixtyThreeEvenlySpacedPixels) {
  const Coord casi[][2] = {{{0, 0}, {65, 0}},
                           {{0, 0}, {65536, 65536}},
                           {{10, 20}, {1000, 333}},
                           {{10, 20}, {-333, -1000}},
                           {{0, 0}, {65536, 1}},
                           {{-2147483647 - 1, 0}, {2147483647, 5}},
                           {{2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1}}};
  for (const auto& c : casi) {
    SCOPED_TRACE(::testing::Message() << c[0] << " to " << c[1]);
    Tratto t{c[0], c[1]};
    Densifica(t);
    ASSERT_EQ(t.size(), 65u);
    EXPECT_EQ(t.front(), c[0]);
    EXPECT_EQ(t.back(), c[1]);
    const long long dx = static_cast<long long>(c[1].x) - c[0].x;
    const long long dy = static_cast<long long>(c[1].y) - c[0].y;
    const long long g = std::max(std::llabs(dx), std::llabs(dy));
    // Each kept pixel is the one a complete fill has at its step; the complete fill of a
    // short stretch of the same line through the same first point gives it.
    for (long long m = 1; m < 64; ++m) {
      const long long k = m * g / 64;
      const Coord atteso = [&] {
        if (g <= 100000) return TuttiIPixel(c[0], c[1])[static_cast<std::size_t>(k - 1)];
        // The major coordinate, then the other one on the same line.
        const bool lungoX = std::llabs(dx) >= std::llabs(dy);
        const long long u =
            (lungoX ? c[0].x : c[0].y) + (lungoX ? (dx > 0 ? k : -k) : (dy > 0 ? k : -k));
        return lungoX ? Coord{static_cast<int>(u), t[static_cast<std::size_t>(m)].y}
                      : Coord{t[static_cast<std::size_t>(m)].x, static_cast<int>(u)};
      }();
      EXPECT_EQ(t[static_cast<std::size_t>(m)], atteso) << "m = " << m;
    }
  }
}

// The point file of a few bytes with gaps of 65,536 pixels that once took many seconds.
TEST(EsportaTratti, FarApartPointsGiveAFewHundredPoints) {
  schizzo s;
  for (int k = 0; k < 4; ++k) {
    s.AggiungiTratto({{0, 0}, {65536, 0}, {65536, 65536}, {0, 65536}, {0, 3}});
  }
  std::ostringstream log;
  const schizzo::Esportazione e = EsportaTratti(s, log);
  std::size_t punti = 0;
  for (const Tratto& t : e.tratti) punti += t.size();
  EXPECT_GT(punti, 4u * 4 * 63);
  EXPECT_LE(punti, 4u * (4 * 63 + 5));
}

TEST(EsportaTratti, DropsShortStrokesAndLogsTheOthersAsDrawn) {
  schizzo s;
  s.AggiungiTratto({{0, 0}, {5, 0}});
  s.Tratti().push_back({{10, 20}, {11, 22}, {13, 23}, {14, 25}});
  s.Tratti().push_back({{0, 5}, {1, 5}, {2, 5}});
  s.Tratti().push_back({{0, 100}, {10, 100}, {20, 100}, {30, 100}, {40, 100}});
  std::ostringstream log;
  const schizzo::Esportazione e = EsportaTratti(s, log);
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
  const schizzo::Esportazione e = EsportaTratti(s, log);
  Tratto atteso;
  for (int x = 0; x <= 30; ++x) atteso.push_back({x, 10});
  ASSERT_EQ(e.tratti.size(), 1u);
  EXPECT_EQ(e.tratti.front(), atteso);
  EXPECT_EQ(e.registrati, 1);
}

// The log line as the stream operators of the points write it.
std::string RigaDalloStream(const Tratto& t) {
  std::ostringstream os;
  for (const Coord& p : t) os << p << '-';
  os << "Pen Up" << FineRiga;
  return os.str();
}

TEST(RigaDelTratto, WritesTheBytesOfTheStreamOperators) {
  // Every number of digits and both signs, the ends of the 32-bit range, and random values.
  std::vector<std::int32_t> valori = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::min()};
  // Every value a drawing surface gives, and a little beyond.
  for (std::int32_t v = -10050; v <= 10050; ++v) valori.push_back(v);
  // Points whose two numbers both have the most characters.
  for (const std::int32_t v :
       {std::numeric_limits<std::int32_t>::min(), -1000000000, -1999999999}) {
    valori.push_back(v);
    valori.push_back(std::numeric_limits<std::int32_t>::min());
  }
  for (std::int64_t p = 1; p <= 1000000000; p *= 10) {
    for (const std::int64_t v : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) {
      valori.push_back(static_cast<std::int32_t>(v));
    }
  }
  std::uint32_t stato = 12345;
  for (int k = 0; k < 20000; ++k) {
    stato = stato * 1664525u + 1013904223u;
    const int cifre = static_cast<int>(stato % 10);
    std::int64_t v = stato >> 1;
    for (int c = 0; c < cifre; ++c) v /= 10;
    valori.push_back(static_cast<std::int32_t>(stato % 2 == 0 ? v : -v));
  }
  Tratto t;
  for (std::size_t k = 0; k + 1 < valori.size(); k += 2) t.push_back({valori[k], valori[k + 1]});
  for (std::size_t k = 0; k + 1 < valori.size(); k += 2) t.push_back({valori[k + 1], valori[k]});
  std::string righe = "Start\r\n";
  RigaDelTratto(t, righe);
  EXPECT_EQ(righe, "Start\r\n" + RigaDalloStream(t));
  // One point at a time, so that a wrong number shows as itself.
  for (const Coord& p : t) {
    std::string una;
    RigaDelTratto({p}, una);
    ASSERT_EQ(una, RigaDalloStream({p})) << p.x << " " << p.y;
  }
}

TEST(EsportaTratti, LogsTheSameBytesToAStringAndToAnyStream) {
  const std::vector<Tratto> tratti = {
      {{10, 20}, {11, 22}, {13, 23}, {14, 25}},
      {{-2000000000, 7}, {0, -1}, {5, 5}, {2147483647, -2147483647}},
      {{1, 1}, {2, 2}},
      {{300, 200}, {310, 200}, {320, 210}, {330, 220}, {340, 230}}};
  std::string atteso;
  for (const Tratto& t : tratti) {
    if (t.size() > 3) atteso += RigaDalloStream(t);
  }
  schizzo inStringa;
  inStringa.Tratti() = tratti;
  std::string righe;
  EXPECT_EQ(EsportaTratti(inStringa, righe).registrati, 3);
  EXPECT_EQ(righe, atteso);
  schizzo inStream;
  inStream.Tratti() = tratti;
  std::ostringstream log;
  EXPECT_EQ(EsportaTratti(inStream, log).registrati, 3);
  EXPECT_EQ(log.str(), atteso);
  EXPECT_EQ(inStream.TrattiPronti(), inStringa.TrattiPronti());
  // A stream set to another form writes the numbers in that form, as it always did.
  schizzo conSegno;
  conSegno.Tratti() = tratti;
  std::ostringstream segnato;
  segnato << std::showpos;
  EsportaTratti(conSegno, segnato);
  EXPECT_EQ(segnato.str().substr(0, 12), "(+10,+20)-(+");
}

TEST(EsportaTratti, EmptySketchIsStillConsumed) {
  schizzo s;
  std::ostringstream log;
  const schizzo::Esportazione e = EsportaTratti(s, log);
  EXPECT_EQ(log.str(), "");
  EXPECT_EQ(e.registrati, 0);
  EXPECT_TRUE(e.tratti.empty());
  EXPECT_TRUE(s.Consumato());
  s.Pulisci();
  EXPECT_FALSE(s.Consumato());
}

}  // namespace
