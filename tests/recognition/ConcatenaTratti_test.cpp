// Joining strokes whose ends meet, closing strokes whose ends nearly meet, and the steps
// behind them: end steps, extensions, contact searches and translations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"
#include "model/Schizzo.h"
#include "recognition/ConcatenaTratti.h"
#include "recognition/EsportaTratti.h"

namespace {

using namespace concatena;
using Tratti = std::vector<Tratto>;

// Restores the process-wide settings after a test that changes them.
class ConImpostazioni : public ::testing::Test {
 protected:
  ~ConImpostazioni() override { ImpostazioniCorrenti() = salvate; }
  Impostazioni salvate = ImpostazioniCorrenti();
};

// The pixels from one corner to the next, corners included.
Tratto Percorso(const Tratto& angoli) {
  Tratto t = angoli;
  Densifica(t);
  return t;
}

Tratto Orizzontale(int da, int a, int y) { return Percorso({{da, y}, {a, y}}); }

Tratto Concatena(Tratti tratti) {
  Tratti pronti = ConcatenaTratti(tratti);
  EXPECT_TRUE(tratti.empty());
  return pronti.size() == 1 ? pronti.front() : Tratto{};
}

Tratto Unisci(const Tratto& a, const Tratto& b) {
  Tratto t = a;
  t.insert(t.end(), b.begin(), b.end());
  return t;
}

TEST_F(ConImpostazioni, RaggioRicercaFollowsDistanzaRicerca) {
  const struct {
    double v;
    int raggio;
  } casi[] = {{0.3, 19},
              {0.0, 10},
              {1.0, 40},
              {0.15, 14}};  // the stored 0.15 lies below 0.15: 30·v + 10.5 stays below 15
  for (const auto& c : casi) {
    ImpostazioniCorrenti().DistanzaRicerca = c.v;
    EXPECT_EQ(RaggioRicerca(), c.raggio) << c.v;
  }
}

TEST_F(ConImpostazioni, WithTheFilterOffShortStrokesComeFirstUnchanged) {
  ImpostazioniCorrenti().FiltroAttivo = false;
  const Tratto lungo = Orizzontale(0, 20, 0);
  const Tratto seguito = Orizzontale(21, 40, 0);  // would be joined with the filter on
  const Tratto quattro{{0, 5}, {1, 5}, {2, 5}, {3, 5}};
  const Tratto chiuso = Percorso({{0, 50}, {30, 50}, {30, 80}, {0, 80}, {0, 52}});
  Tratti tratti{lungo, quattro, seguito, chiuso};
  EXPECT_EQ(ConcatenaTratti(tratti), (Tratti{quattro, lungo, seguito, chiuso}));
  EXPECT_TRUE(tratti.empty());
}

TEST(ConcatenaTratti, FourPointStrokesAreNeverJoinedOrClosed) {
  const Tratto quattro{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  const Tratto vicino = Orizzontale(4, 30, 0);
  const Tratto chiuso{{0, 10}, {1, 10}, {1, 11}, {0, 11}};
  Tratti tratti{quattro, vicino, chiuso};
  EXPECT_EQ(ConcatenaTratti(tratti), (Tratti{quattro, chiuso, vicino}));
}

TEST(ConcatenaTratti, DirectContactJoinsInTheRightOrientation) {
  // S ends next to where T begins; every orientation of the two meets at x = 20 and 21.
  const Tratto avanti = Orizzontale(0, 20, 0);
  const Tratto indietro = Orizzontale(20, 0, 0);
  const Tratto tAvanti = Orizzontale(21, 40, 0);
  const Tratto tIndietro = Orizzontale(40, 21, 0);
  const struct {
    const char* coppia;
    Tratto s, t, atteso;
  } casi[] = {
      // S loses its end point; T keeps its first point but loses its last one.
      {"UltimoPrimo", avanti, tAvanti, Unisci(Orizzontale(0, 19, 0), Orizzontale(21, 40, 0))},
      {"UltimoUltimo", avanti, tIndietro, Unisci(Orizzontale(0, 19, 0), Orizzontale(22, 40, 0))},
      {"PrimoPrimo", indietro, tAvanti, Unisci(Orizzontale(40, 21, 0), Orizzontale(19, 0, 0))},
      {"PrimoUltimo", indietro, tIndietro, Unisci(Orizzontale(40, 22, 0), Orizzontale(19, 0, 0))},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.coppia);
    EXPECT_EQ(Concatena({c.s, c.t}), c.atteso);
  }
}

TEST(ConcatenaTratti, CollinearStrokesWithAGapJoinAfterOneExtension) {
  // A gap of 12: each end grows by 6 pixels, the two extensions touch at x = 26.
  EXPECT_EQ(Concatena({Orizzontale(0, 20, 0), Orizzontale(32, 52, 0)}), Orizzontale(0, 52, 0));
  // Met the other way round, T's end is its last point and loses the contact pixel too.
  EXPECT_EQ(Concatena({Orizzontale(32, 52, 0), Orizzontale(0, 20, 0)}),
            Unisci(Orizzontale(0, 25, 0), Orizzontale(27, 52, 0)));
}

TEST(ConcatenaTratti, TiesGoToTheEarlierStroke) {
  const Tratto s = Orizzontale(0, 20, 0);
  const Tratto destra = Orizzontale(21, 40, 0);
  const Tratto giu = Percorso({{20, 1}, {20, 20}});  // also 1 pixel from S's end
  Tratti tratti{s, destra, giu};
  const Tratti pronti = ConcatenaTratti(tratti);
  ASSERT_EQ(pronti.size(), 2u);
  EXPECT_EQ(pronti[0].back(), (Coord{40, 0}));
  EXPECT_EQ(pronti[1], giu);
}

TEST(ConcatenaTratti, AnOverlapBeyondTheStartIsCutOff) {
  // A square drawn once round and 5 pixels on: the stroke ends where it began.
  const Tratto quadrato = Percorso({{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}});
  Tratto oltre = quadrato;
  for (int x = 1; x <= 5; ++x) oltre.push_back({x, 0});
  EXPECT_EQ(Concatena({oltre}), quadrato);
}

TEST(ConcatenaTratti, ClosingsThatOnlyMeetOnTheExtensionsLeaveTheStroke) {
  // The gap of 6 is bridged by the extensions of the two ends; they are removed again.
  const Tratto aperto = Percorso({{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 6}});
  EXPECT_EQ(Concatena({aperto}), aperto);
}

TEST(ConcatenaTratti, EndsFurtherApartThanTheRadiusAreNotClosed) {
  const Tratto u = Percorso({{0, 0}, {0, 30}, {25, 30}, {25, 0}});
  EXPECT_EQ(Concatena({u}), u);
  // It still takes a partner whose end touches one of its own.
  EXPECT_EQ(Concatena({u, Percorso({{25, -1}, {25, -30}})}).back(), (Coord{25, -30}));
}

TEST(PassoEstremo, SpansThePointsTwoToSevenFromTheEnd) {
  const Tratto t{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
  const Passo primo = PassoEstremo(t, Estremo::Primo);
  const Passo ultimo = PassoEstremo(t, Estremo::Ultimo);
  EXPECT_EQ(primo.dx, -1.0);  // (x2 − x6) / 4
  EXPECT_EQ(primo.dy, -0.5);  // (y3 − y7) / 4
  EXPECT_EQ(ultimo.dx, 1.0);  // (x5 − x1) / 4
  EXPECT_EQ(ultimo.dy, 0.5);  // (y4 − y0) / 4
  // Seven points have no y estimate, six none at all.
  const Tratto sette(t.begin(), t.begin() + 7);
  EXPECT_EQ(PassoEstremo(sette, Estremo::Primo).dx, -1.0);
  EXPECT_EQ(PassoEstremo(sette, Estremo::Primo).dy, 0.0);
  const Tratto sei(t.begin(), t.begin() + 6);
  EXPECT_EQ(PassoEstremo(sei, Estremo::Ultimo).dx, 0.0);
  EXPECT_EQ(PassoEstremo(sei, Estremo::Ultimo).dy, 0.0);
}

TEST(Prolunga, RoundsHalvesUpwardAndSkipsRepeatedPixels) {
  const Tratto t{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
  Tratto avanti = t;
  EXPECT_EQ(Prolunga(avanti, Estremo::Ultimo, 4), 4);
  EXPECT_EQ(avanti, Unisci(t, {{8, 4}, {9, 4}, {10, 5}, {11, 5}}));
  Tratto indietro = t;
  EXPECT_EQ(Prolunga(indietro, Estremo::Primo, 4), 4);
  // −0.5 rounds to 0 and −1.5 to −1.
  EXPECT_EQ(indietro, Unisci({{-4, -2}, {-3, -1}, {-2, -1}, {-1, 0}}, t));

  // A quarter step: four steps reach only one new pixel.
  Tratto lento{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 0}, {0, 0}};
  EXPECT_EQ(Prolunga(lento, Estremo::Primo, 4), 1);
  EXPECT_EQ(lento.front(), (Coord{1, 0}));
  Tratto corto = Orizzontale(0, 5, 0);
  EXPECT_EQ(Prolunga(corto, Estremo::Ultimo, 4), 0);
}

TEST_F(ConImpostazioni, CercaContattoProprioNeedsPointsThatAreNotNeighbours) {
  ImpostazioniCorrenti().PrecisioneFiltro = 1.0;  // both searches cover the whole stroke
  ContattoProprio c;
  // On a straight stroke only a point and itself or its neighbour lie 1 pixel apart.
  EXPECT_FALSE(CercaContattoProprio(Orizzontale(0, 4, 0), 40, c));
  // A hook: (1,0) touches (1,1), three positions further on.
  const Tratto gancio{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {5, 5}, {6, 6}};
  ASSERT_TRUE(CercaContattoProprio(gancio, 40, c));
  EXPECT_EQ(c.primo, 1);
  EXPECT_EQ(c.ultimo, 4);
  // The limit bounds the depth from either end.
  EXPECT_FALSE(CercaContattoProprio(gancio, 0, c));
}

TEST_F(ConImpostazioni, PointsTouchAtMostOnePixelApart) {
  // The first and the last point of a stroke at every offset up to 2 pixels, and far apart
  // at the ends of the 32-bit range: a contact exactly where their distance is at most 1.
  ImpostazioniCorrenti().PrecisioneFiltro = 1.0;
  const std::int32_t grande = 2147483647;
  const std::int32_t piccolo = -2147483647 - 1;
  std::vector<std::pair<Coord, Coord>> coppie;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) coppie.push_back({{0, 0}, {dx, dy}});
  }
  coppie.push_back({{grande, grande}, {piccolo, piccolo}});
  coppie.push_back({{grande, 0}, {piccolo, 1}});
  coppie.push_back({{grande, grande}, {grande - 1, grande}});
  coppie.push_back({{piccolo, piccolo}, {piccolo + 1, piccolo + 1}});
  for (const auto& [a, b] : coppie) {
    const Tratto t{a, {1000, 1000}, {-1000, 1000}, b};
    ContattoProprio c;
    EXPECT_EQ(CercaContattoProprio(t, 40, c), Distanza(a, b) <= 1.0)
        << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
}

TEST_F(ConImpostazioni, CercaContattoProprioFindsThePairThatEveryPairInTurnFinds) {
  // The search passes over ends too far from a point to touch it, by the largest step
  // between neighbouring ends: against every pair tried in turn, on strokes of neighbouring
  // pixels that wind back on themselves, with repeated points, with jumps of a few pixels
  // and of thousands, far out in the coordinate range, under several depths and limits.
  const auto ognuna = [](const Tratto& s, int limite, ContattoProprio& contatto) {
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(
        std::floor(static_cast<long double>(n) * ImpostazioniCorrenti().PrecisioneFiltro + 0.5L));
    const int fine = std::min({m, limite, n - 1});
    for (int a = 0; a <= fine; ++a) {
      for (int b = 0; b <= fine; ++b) {
        const int e = n - 1 - b;
        if (a + 1 < e &&
            Distanza(s[static_cast<std::size_t>(a)], s[static_cast<std::size_t>(e)]) <= 1.0) {
          contatto = {a, e};
          return true;
        }
      }
    }
    return false;
  };
  std::uint64_t stato = 12345;
  const auto caso = [&](int da, int a) {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return da + static_cast<int>((stato >> 33) % static_cast<std::uint64_t>(a - da + 1));
  };
  int trovati = 0;
  for (int prova = 0; prova < 3000; ++prova) {
    const int salto = prova % 5 == 0 ? 5000 : prova % 5 == 1 ? 4 : prova % 5 == 2 ? 2 : 1;
    const Coord origine = prova % 7 == 0 ? Coord{2147480000, -2147480000} : Coord{300, 200};
    Tratto t{origine};
    const int lunghezza = caso(4, 160);
    for (int k = 1; k < lunghezza; ++k) {
      const Coord u = t.back();
      if (caso(0, 9) == 0) {
        t.push_back(u);  // a repeated point
        continue;
      }
      const int passo = caso(0, 19) == 0 ? salto : 1;
      t.push_back({numeri::Somma(u.x, caso(-passo, passo)), numeri::Somma(u.y, caso(-1, 1))});
    }
    // Half of them bent back to pass near their start.
    if (prova % 2 == 0 && t.size() > 10) {
      const Coord v = t[static_cast<std::size_t>(caso(0, 3))];
      t.back() = {numeri::Somma(v.x, caso(-2, 2)), numeri::Somma(v.y, caso(-2, 2))};
    }
    ImpostazioniCorrenti().PrecisioneFiltro = prova % 3 == 0 ? 1.0 : prova % 3 == 1 ? 0.15 : 0.4;
    const int limite = caso(0, 60);
    ContattoProprio atteso;
    ContattoProprio trovato;
    const bool c = ognuna(t, limite, atteso);
    ASSERT_EQ(CercaContattoProprio(t, limite, trovato), c) << "stroke " << prova;
    if (c) {
      ++trovati;
      EXPECT_EQ(trovato.primo, atteso.primo) << "stroke " << prova;
      EXPECT_EQ(trovato.ultimo, atteso.ultimo) << "stroke " << prova;
    }
  }
  EXPECT_GT(trovati, 500);
}

TEST_F(ConImpostazioni, CercaContattoGoesAsDeepAsTheFractionAndTheLimit) {
  // S runs right to (20,0); T starts 1 pixel below one of S's last points and runs down.
  const struct {
    double precisione;
    int lunghezza;  // S runs from x = 0 to lunghezza − 1
    int limite;
    int xT;  // T's first point is (xT, 1)
    bool trovato;
    int inS;
  } casi[] = {
      {0.15, 21, 19, 17, true, 17},  // 21 points reach 3 steps in: (17,0)
      {0.15, 21, 19, 16, false, 0},  // 4 steps in is too deep
      {0.15, 21, 2, 17, false, 0},   // the limit stops at 2 steps
      {1.0, 5, 19, 1, true, 1},      // the whole stroke, but never its far end point
      {1.0, 5, 19, 0, false, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.precisione << " " << c.limite << " " << c.xT);
    ImpostazioniCorrenti().PrecisioneFiltro = c.precisione;
    Contatto contatto;
    const Tratto s = Orizzontale(0, c.lunghezza - 1, 0);
    const Tratto t = Percorso({{c.xT, 1}, {c.xT, 20}});
    ASSERT_EQ(CercaContatto(s, t, CoppiaEstremi::UltimoPrimo, c.limite, contatto), c.trovato);
    if (c.trovato) {
      EXPECT_EQ(contatto.inS, c.inS);
      EXPECT_EQ(contatto.inT, 0);
    }
  }
}

TEST(AffrontatiTratti, EndsMustNotPointTheSameWayOnEitherAxis) {
  const Tratto destra = Orizzontale(0, 30, 0);            // its last end points (+1, 0)
  const Tratto diagonale = Percorso({{0, 0}, {30, 30}});  // its last end points (+1, +1)
  const struct {
    const char* nome;
    Tratto s, t;
    bool affrontati;
  } casi[] = {
      {"opposite in x", destra, Orizzontale(40, 60, 5), true},
      {"same way in x", destra, Orizzontale(60, 40, 5), false},
      {"square to each other", destra, Percorso({{40, 5}, {40, 30}}), true},
      {"opposite in x, same way in y", diagonale, Percorso({{40, 40}, {70, 10}}), false},
      {"opposite on both axes", diagonale, Percorso({{40, 40}, {70, 70}}), true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(AffrontatiTratti(c.s, c.t, CoppiaEstremi::UltimoPrimo), c.affrontati);
  }
}

TEST(UnisciTratti, DivergingEndsThatPointTheSameWayAreNotJoined) {
  // S's end runs right, T's first end runs right and down: the extensions part, but the
  // ends do not face each other, so nothing is moved.
  Tratto s = Orizzontale(0, 30, 0);
  Tratto t = Percorso({{30, 10}, {10, -10}});
  const Tratto s0 = s;
  const Tratto t0 = t;
  EXPECT_FALSE(UnisciTratti(s, t, CoppiaEstremi::UltimoPrimo, 10.0));
  EXPECT_EQ(s, s0);
  EXPECT_EQ(t, t0);
}

TEST(Avvicina, MovesBothStrokesPastTheTruncatedMidpoint) {
  Tratto s{{0, 0}, {10, 0}};
  Tratto t{{20, 4}, {30, 4}};
  Avvicina(s, t, CoppiaEstremi::UltimoPrimo);
  EXPECT_EQ(s, (Tratto{{6, 3}, {16, 3}}));
  EXPECT_EQ(t, (Tratto{{14, 1}, {24, 1}}));
  // The midpoint of −3 and 0 truncates to −1, not −2.
  Tratto a{{-3, 0}, {-9, 0}};
  Tratto b{{0, 0}, {5, 0}};
  Avvicina(a, b, CoppiaEstremi::PrimoPrimo);
  EXPECT_EQ(a, (Tratto{{0, 1}, {-6, 1}}));
  EXPECT_EQ(b, (Tratto{{-3, -1}, {2, -1}}));
}

TEST(ChiudiSpostando, MovesTheTwoHalvesAndKeepsTheMiddlePoint) {
  Tratto t{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {10, 0}};
  ChiudiSpostando(t);
  EXPECT_EQ(t, (Tratto{{6, 1}, {7, 1}, {2, 0}, {-3, -1}, {4, -1}}));
}

TEST(UnisciTratti, AFailedJoinLeavesBothStrokesAsTheyWere) {
  // Parallel strokes side by side, 10 pixels apart: their extensions run side by side too.
  Tratto s = Orizzontale(0, 30, 0);
  Tratto t = Orizzontale(0, 30, 10);
  const Tratto s0 = s;
  const Tratto t0 = t;
  EXPECT_FALSE(UnisciTratti(s, t, CoppiaEstremi::UltimoUltimo, 10.0));
  EXPECT_EQ(s, s0);
  EXPECT_EQ(t, t0);
}

TEST(ConcatenaTratti, DivergingEndsThatFaceEachOtherAreMovedTogether) {
  // S runs right along y = 0, T right along y = 10 from below S's end: the extensions part,
  // so both strokes are moved towards the midpoint of the two ends, then joined.
  EXPECT_EQ(Concatena({Orizzontale(0, 30, 0), Orizzontale(30, 60, 10)}),
            Unisci(Orizzontale(1, 31, 6), Orizzontale(29, 59, 4)));
}

TEST(ConcatenaTratti, ANearlyClosedStrokeWhoseEndsPartIsClosedByMovingItsHalves) {
  // A narrow V: the ends are 15 pixels apart but point away from each other.
  const Tratto v = Percorso({{0, 0}, {10, 30}, {15, 0}});
  ASSERT_EQ(v.size(), 61u);
  const Tratto chiuso = Concatena({v});
  ASSERT_EQ(chiuso.size(), v.size());
  // The first 30 points move 8 right and 1 down, the last 30 the other way, the tip stays.
  EXPECT_EQ(chiuso.front(), (Coord{8, 1}));
  EXPECT_EQ(chiuso[29], (Coord{v[29].x + 8, v[29].y + 1}));
  EXPECT_EQ(chiuso[30], (Coord{10, 30}));
  EXPECT_EQ(chiuso[31], (Coord{v[31].x - 8, v[31].y - 1}));
  EXPECT_EQ(chiuso.back(), (Coord{7, -1}));
}

}  // namespace
