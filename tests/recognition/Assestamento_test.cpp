// The plane adjustment: the graph built from the elements, the gaps it closes and those it
// leaves, the order of the moves, the moved flag, and planes at the edge of the coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/Grafo.h"

namespace {

// Fetched at each call, because the fixture's SetUp runs CreaPenne before each test body and the
// builders below must use the pen that is current then.
const Penna& P() { return PennaCorrente(); }

ElementoPtr L(int x1, int y1, int x2, int y2) {
  return std::make_unique<Linea>(x1, y1, x2, y2, P());
}
ElementoPtr S(std::vector<Coord> punti) {
  return std::make_unique<Spezzata>(std::move(punti), P());
}
ElementoPtr Pol(std::vector<Coord> punti) {
  return std::make_unique<PoligonoIrregolare>(std::move(punti), P());
}
// At angle 0, (x, y) is the first corner, base runs along growing x and altezza along growing y:
// R(60, 60, 10, 5, 0) has its opposite corner at (70, 65).
ElementoPtr R(int x, int y, int base, int altezza, double gradi) {
  return std::make_unique<Rettangolo>(x, y, base, altezza, Angolo::DaGradi(gradi), P());
}
// Makes a one-arc curve whose chord is a diameter. Centre and radius are cut to whole pixels: from
// (103,4) to (150,50) the centre is (253/2, 54/2) = (126,27) and the radius 65.76/2 = 32. The sums
// of the coordinates must fit an int.
ElementoPtr C(Coord inizio, Coord fine) {
  Arco a;
  a.Centro = {(inizio.x + fine.x) / 2, (inizio.y + fine.y) / 2};
  a.Inizio = inizio;
  a.Fine = fine;
  a.Raggio = static_cast<int>(Distanza(inizio, fine) / 2);
  return std::make_unique<Curva>(std::vector<Arco>{a}, inizio, fine, P());
}

// Each element's statement, marked "*" once it has moved.
std::string Stato(const std::vector<ElementoPtr>& elementi) {
  std::ostringstream s;
  for (const ElementoPtr& e : elementi) s << e->Scrivi() << (e->Spostato() ? "*" : "") << "\n";
  return s.str();
}

// Takes the pointers by value and moves them in one by one, in argument order, since a vector's
// initializer list could only copy its entries.
template <typename... E>
std::vector<ElementoPtr> Elementi(E... e) {
  std::vector<ElementoPtr> v;
  (v.push_back(std::move(e)), ...);
  return v;
}

// The adjustment as a plain full search of every pass, for comparison on many planes.
struct Riferimento {
  // One side of an element. prec and succ index the sides that share its start and its end, or are
  // -1 where that end is free; comp is the index of the element's list in the outer comp.
  struct N {
    Retta s;
    bool bloccato;
    int prec, succ, comp;
  };
  // A possible move: end e of side d (0 the start, 1 the end) lies at distance t from side j. tipo
  // tells the target on j: 0 its start, 1 its end, 2 the foot of the perpendicular.
  struct Cand {
    double t;
    int e, tipo, d, j;
  };
  std::vector<N> nodi;
  // The node numbers of each element that has sides. Elements skipped by the constructor get no
  // entry, so an index here is not a position in the input.
  std::vector<std::vector<int>> comp;

  // Kind 0 gives a lone side, kind 1 a closed ring, kind 2 an open chain, and higher kinds such as
  // curves are left out. Nodes are numbered in input order, which later decides between equal
  // distances.
  explicit Riferimento(const std::vector<ElementoPtr>& elementi) {
    for (const ElementoPtr& el : elementi) {
      const int k = el->Tipo();
      if (k > 2) continue;
      // An element that gives no sides counts as an empty one and is skipped before comp grows, so
      // that comp.back() below belongs to the element at hand.
      const std::vector<Retta> lati = el->Segmenti().value_or(std::vector<Retta>{});
      const int b = static_cast<int>(nodi.size());
      const int n = static_cast<int>(lati.size());
      if (n == 0) continue;
      comp.emplace_back();
      for (int i = 0; i < n; ++i) {
        int p = b + i - 1, s = b + i + 1;
        if (k == 0) p = s = -1;
        // In a ring the first side follows the last: with b = 1 and n = 3, node 1 gets prec 3 and
        // node 3 gets succ 1. A ring of one side links to itself.
        if (k == 1 && i == 0) p = b + n - 1;
        if (k == 1 && i == n - 1) s = b;
        if (k == 2 && i == 0) p = -1;
        if (k == 2 && i == n - 1) s = -1;
        // An element moved by an earlier adjustment starts with its sides blocked, which is what
        // limits it to one move over several runs.
        nodi.push_back({lati[i], el->Spostato(), p, s, static_cast<int>(comp.size()) - 1});
        comp.back().push_back(b + i);
      }
    }
    if (nodi.size() < 2) nodi.clear();
  }
  // Length of the whole element n belongs to, summed from sides rounded one by one, not rounded at
  // the end: three sides of 10.4 give 30, not 31. The sum is 64-bit because a side across the
  // whole coordinate range is already longer than an int can hold.
  std::int64_t Lung(int n) const {
    std::int64_t l = 0;
    for (int i : comp[nodi[n].comp])
      l += static_cast<std::int64_t>(
          numeri::Arrotonda(numeri::L(Distanza(nodi[i].s.Inizio, nodi[i].s.Fine))));
    return l;
  }
  // One blocked side holds the whole element, so Sposta can mark a single node and still fix the
  // rest.
  bool Mob(int n) const {
    for (int i : comp[nodi[n].comp])
      if (nodi[i].bloccato) return false;
    return true;
  }
  // Shifts both ends of all the element's sides, which keeps its shape and its joints. The sums go
  // through numeri::Somma because a plain int addition would overflow when a far end is pushed
  // past the largest coordinate.
  void Sposta(int n, int dx, int dy) {
    nodi[n].bloccato = true;
    for (int i : comp[nodi[n].comp]) {
      for (Coord* c : {&nodi[i].s.Inizio, &nodi[i].s.Fine})
        *c = {numeri::Somma(c->x, dx), numeri::Somma(c->y, dy)};
    }
  }
  // Makes one move per pass, then searches again from the start, because a move changes the
  // distances. It ends: each move blocks an element that was free until then, so there are at most
  // as many moves as elements.
  void Esegui(int soglia) {
    const int numero = static_cast<int>(nodi.size());
    for (;;) {
      std::vector<Cand> lista;
      for (int d = 0; d < numero; ++d) {
        for (int e = 0; e < 2; ++e) {
          const Coord p = e == 0 ? nodi[d].s.Inizio : nodi[d].s.Fine;
          // The neighbour that shares this very end is left out below, since the two are joined
          // already. Other sides of the same element still count, so a polyline can be drawn
          // towards itself.
          const int a = e == 0 ? nodi[d].prec : nodi[d].succ;
          for (int j = 0; j < numero; ++j) {
            if (j == d || j == a) continue;
            const Retta& s = nodi[j].s;
            double t = Distanza(p, s.Inizio);
            // Both limits are strict. Ends that meet have distance 0 and need no move, and with a
            // threshold of 8 a gap of exactly 8 stays open.
            if (0 < t && t < soglia) lista.push_back({t, e, 0, d, j});
            t = Distanza(p, s.Fine);
            if (0 < t && t < soglia) lista.push_back({t, e, 1, d, j});
            // The foot comes back in whole pixels and the distance is taken to that point. For
            // (52,30) and the side (0,0)-(100,50) the exact foot (53.6, 26.8) becomes (53,26), at
            // distance 4.12 rather than 3.58.
            const Coord f = Proiezione(EquazioneRetta(s.Inizio, s.Fine), p.x, p.y);
            t = Distanza(p, f);
            if (s.DentroRiquadro(f.x, f.y) && 0 < t && t < soglia) lista.push_back({t, e, 2, d, j});
          }
        }
      }
      // The sort must be stable: candidates at equal distance keep the order in which they were
      // found, by d, then end, then j, then kind of target, and the first that can move wins.
      std::stable_sort(lista.begin(), lista.end(),
                       [](const Cand& a, const Cand& b) { return a.t < b.t; });
      // Where two neighbours in the list are the same pair of ends seen from both sides, the
      // earlier is dropped. The later one has the higher d, so between elements of equal length
      // the later numbered moves. Mirrors with another candidate between them both stay. A foot
      // has no mirror, as tipo 2 equals no end.
      for (std::size_t i = 1; i < lista.size(); ++i) {
        const Cand& x = lista[i];
        const Cand& y = lista[i - 1];
        if (x.d == y.j && y.d == x.j && x.e == y.tipo && y.e == x.tipo)
          lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i - 1));
      }
      bool mosso = false;
      for (const Cand& c : lista) {
        const Coord p = c.e == 0 ? nodi[c.d].s.Inizio : nodi[c.d].s.Fine;
        const Retta& s = nodi[c.j].s;
        // The target can be worked out again from the nodes, since nothing has moved between
        // building the list and the first move, which ends the pass.
        const Coord q = c.tipo == 0   ? s.Inizio
                        : c.tipo == 1 ? s.Fine
                                      : Proiezione(EquazioneRetta(s.Inizio, s.Fine), p.x, p.y);
        // The 64-bit difference cannot overflow, and it fits back into an int because the distance
        // is below the int threshold. For the same reason -dx and -dy further down are
        // representable.
        const int dx = static_cast<int>(std::int64_t{q.x} - p.x);
        const int dy = static_cast<int>(std::int64_t{q.y} - p.y);
        // The shorter element moves, and d moves on a tie. If the one chosen is blocked, the other
        // does not move in its place: the candidate is passed over and the next is tried.
        if (Lung(c.d) <= Lung(c.j)) {
          if (Mob(c.d)) Sposta(c.d, dx, dy), mosso = true;
        } else if (Mob(c.j)) {
          // Here j comes to d's end instead, so the vector from p to q is applied reversed.
          Sposta(c.j, -dx, -dy), mosso = true;
        }
        if (mosso) break;
      }
      if (!mosso) return;
    }
  }
};

// Runs the reference and grafo on the same elements and compares them node by node, the blocked
// flag included, so a wrong choice of mover shows even where the gap closes.
void ConfrontaColRiferimento(std::vector<ElementoPtr>& elementi, int soglia) {
  // The reference must copy the sides and flags before grafo runs, because Esegui changes the
  // elements themselves.
  Riferimento rif(elementi);
  rif.Esegui(soglia);
  grafo g(elementi);
  g.Esegui(soglia);
  // A fatal check, since the loop indexes both lists with the same i. It leaves this helper but
  // not the test that called it.
  ASSERT_EQ(static_cast<std::size_t>(g.NumeroNodi()), rif.nodi.size());
  for (std::size_t i = 0; i < rif.nodi.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.Nodi()[i].segmento, rif.nodi[i].s);
    EXPECT_EQ(g.Nodi()[i].bloccatoInizio, rif.nodi[i].bloccato);
  }
}

// The tests start the adjustment themselves, with AssestamentoPoligoni off. TearDown sets it to
// true rather than to the value it found, so a test that follows starts from true.
class Assestamento : public ::testing::Test {
 protected:
  void SetUp() override {
    CreaPenne();
    ImpostazioniCorrenti().AssestamentoPoligoni = false;
  }
  void TearDown() override { ImpostazioniCorrenti().AssestamentoPoligoni = true; }

  // Adjusts a plane of these elements with the threshold; returns the elements' state.
  static std::string Assesta(std::vector<ElementoPtr> elementi, int soglia = 8) {
    PianoLavoro piano("P");
    for (ElementoPtr& e : elementi) piano.AggiungiElemento(std::move(e));
    piano.Assesta(soglia);
    return Stato(piano.Elementi());
  }
};

TEST_F(Assestamento, ClosesTheGapsItShouldAndNoOther) {
  // The plane is a function and not a list because its elements are moved away by Assesta, and
  // each case needs the same plane twice.
  struct Caso {
    const char* nome;
    std::function<std::vector<ElementoPtr>()> piano;
    const char* atteso;
  };
  const Caso casi[] = {
      {"the shorter line's end moves onto the other's end (its mirror dropped)",
       [] { return Elementi(L(0, 0, 100, 0), L(103, 4, 103, 50)); },
       "Linea da (0,0) a (100,0);\nLinea da (100,0) a (100,46);*\n"},
      {"a line ending 3 px short of a rectangle's corner",
       [] { return Elementi(R(100, 100, 80, 60, 0), L(20, 97, 97, 97)); },
       "Rettangolo da (100,100) - 80 - 60 - 0 ;\nLinea da (23,100) a (100,100);*\n"},
      {"a rectangle shorter than the line it nearly touches moves onto the line",
       [] { return Elementi(L(0, 0, 400, 0), R(402, 3, 20, 20, 0)); },
       "Linea da (0,0) a (400,0);\nRettangolo da (400,0) - 20 - 20 - 0 ;*\n"},
      {"an end near a slanted side moves onto the foot; the moved line stays after",
       [] { return Elementi(L(0, 0, 100, 50), L(52, 30, 80, 90)); },
       "Linea da (0,0) a (100,50);\nLinea da (53,26) a (81,86);*\n"},
      {"a foot on a side parallel to an axis never lies inside its box",
       [] { return Elementi(L(0, 0, 100, 0), L(50, 3, 50, 60)); },
       "Linea da (0,0) a (100,0);\nLinea da (50,3) a (50,60);\n"},
      {"an open polyline whose last end nears its first moves as a whole, once",
       [] {
         // The last end (5,3) is 5.83 from the first (0,0). Both belong to one element, so the
         // whole polyline shifts by (-5,-3), the gap stays as wide, and the blocked flag stops a
         // second try.
         return Elementi(S({{0, 0}, {50, 0}, {50, 40}, {5, 3}}));
       },
       "Spezzata (-5,-3) - (45,-3) - (45,37) - (0,0);*\n"},
      {"a gap of exactly the threshold stays",
       [] { return Elementi(L(0, 0, 100, 0), L(108, 0, 108, 50)); },
       "Linea da (0,0) a (100,0);\nLinea da (108,0) a (108,50);\n"},
      {"ends that already meet stay", [] { return Elementi(L(0, 0, 100, 0), L(100, 0, 100, 50)); },
       "Linea da (0,0) a (100,0);\nLinea da (100,0) a (100,50);\n"},
      {"a plane of one line", [] { return Elementi(L(0, 0, 100, 0)); },
       "Linea da (0,0) a (100,0);\n"},
      {"curves take no part, even right at a line's end",
       [] {
         // The curves start 5 and 4 pixels from the line's end, well within the threshold of 8.
         // Left out, they leave a single side, too few for a graph.
         return Elementi(L(0, 0, 100, 0), C({103, 4}, {150, 50}), C({104, 0}, {150, 0}));
       },
       "Linea da (0,0) a (100,0);\n"
       "Curva da (103,4) a (150,50),{(126,27) - 32da(103,4)a(150,50)- 0};\n"
       "Curva da (104,0) a (150,0),{(127,0) - 23da(104,0)a(150,0)- 0};\n"},
      {"nearest gap first: the short line goes to the nearer end, then the other long line's "
       "gap moves the shorter long line",
       [] { return Elementi(L(0, 0, 100, 0), L(103, 2, 103, 40), L(107, 0, 300, 0)); },
       "Linea da (7,0) a (107,0);*\nLinea da (100,0) a (100,38);*\nLinea da (107,0) a (300,0);\n"},
      {"a short polyline between two longer lines snaps to the nearer one only: its other "
       "free end cannot move alone",
       [] {
         // The polyline is 31 + 31 = 62 long against 100 for each line. Its right end is 4.24 from
         // (139,0) and its left 5 from (100,0), so it moves by (3,-3). The left gap is then 7,
         // still under 8, but the polyline is blocked and the longer line does not move for it.
         return Elementi(L(0, 0, 100, 0), S({{104, 3}, {120, 30}, {136, 3}}), L(139, 0, 239, 0));
       },
       "Linea da (0,0) a (100,0);\nSpezzata (107,0) - (123,27) - (139,0);*\n"
       "Linea da (139,0) a (239,0);\n"},
      {"a gap whose mirror failed is tried again once a gap of equal length comes between",
       [] {
         std::vector<ElementoPtr> v =
             Elementi(L(0, 0, 100, 0), L(500, 6, 500, 40), L(103, 4, 103, 104), L(500, 0, 700, 0),
                      L(503, 30, 503, -300));
         v[2]->SegnaSpostato();
         return v;
       },
       "Linea da (3,4) a (103,4);*\nLinea da (500,0) a (500,34);*\nLinea da (103,4) a (103,104);*\n"
       "Linea da (500,0) a (700,0);\nLinea da (503,30) a (503,-300);\n"},
      {"a gap is not dropped for its mirror when an end numbered in between has a gap as long, "
       "even one between two moved lines",
       [] {
         std::vector<ElementoPtr> v = Elementi(L(0, 0, 20, 0), L(200, 0, 230, 0), L(23, 4, 23, 24),
                                               L(200, 1, 200, 30), L(197, -4, 170, -30));
         for (const std::size_t k : {1u, 3u, 4u}) v[k]->SegnaSpostato();
         return v;
       },
       "Linea da (3,4) a (23,4);*\nLinea da (200,0) a (230,0);*\nLinea da (23,4) a (23,24);\n"
       "Linea da (200,1) a (200,30);*\nLinea da (197,-4) a (170,-30);*\n"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Assesta(c.piano()), c.atteso);
    // The list built for Assesta is used up, so a fresh copy goes to the comparison, which also
    // checks the nodes and not just the printed result.
    std::vector<ElementoPtr> elementi = c.piano();
    ConfrontaColRiferimento(elementi, 8);
  }
}

// The blocked flag lives in the element, so it must hold when a second adjustment builds its graph
// anew.
TEST_F(Assestamento, AnElementMovesAtMostOnceOverAllAdjustments) {
  PianoLavoro piano("P");
  piano.AggiungiElemento(L(0, 0, 100, 0));
  piano.AggiungiElemento(L(103, 4, 103, 50));
  piano.Assesta(8);
  ASSERT_EQ(Stato(piano.Elementi()), "Linea da (0,0) a (100,0);\nLinea da (100,0) a (100,46);*\n");

  // A shorter line near the moved one is moved onto it; a longer one near it is not moved
  // and does not move the blocked line either.
  piano.AggiungiElemento(L(105, 50, 120, 50));
  piano.AggiungiElemento(L(97, 49, 97, 300));
  // The nearest gap, 4.24 from (100,46) to (97,49), would move the 46 long line, which is blocked,
  // and the 251 long one stays. The next, 6.40 from (100,46) to (105,50), moves the 15 long line
  // by (-5,-4).
  piano.Assesta(8);
  EXPECT_EQ(Stato(piano.Elementi()),
            "Linea da (0,0) a (100,0);\nLinea da (100,0) a (100,46);*\n"
            "Linea da (100,46) a (115,46);*\nLinea da (97,49) a (97,300);\n");
}

// The curve and the polyline of one point give no nodes, so the numbering runs on from the polygon
// to the polyline to the rectangle.
TEST_F(Assestamento, GraphHasOneNodePerSideLinkedWithinItsElement) {
  std::vector<ElementoPtr> elementi =
      Elementi(L(0, 0, 10, 0), C({0, 50}, {20, 50}), Pol({{0, 20}, {10, 20}, {5, 30}}),
               S({{40, 0}, {50, 0}, {50, 10}}), S({{90, 90}}), R(60, 60, 10, 5, 0));
  elementi[3]->SegnaSpostato();
  grafo g(elementi);
  ASSERT_EQ(g.NumeroNodi(), 1 + 3 + 2 + 4);
  // elemento is set on the first node of each element and null on its other nodes.
  struct Atteso {
    Retta segmento;
    int precedente, successivo;
    const Elemento* elemento;
    bool bloccato;
  };
  // The polygon's sides begin with the closing one, from its last point (5,30) to its first
  // (0,20), which is therefore node 1 and has node 3 before it.
  const Atteso attesi[] = {
      {Retta(0, 0, 10, 0), -1, -1, elementi[0].get(), false},
      {Retta(5, 30, 0, 20), 3, 2, elementi[2].get(), false},
      {Retta(0, 20, 10, 20), 1, 3, nullptr, false},
      {Retta(10, 20, 5, 30), 2, 1, nullptr, false},
      {Retta(40, 0, 50, 0), -1, 5, elementi[3].get(), true},
      {Retta(50, 0, 50, 10), 4, -1, nullptr, true},
      {Retta(60, 60, 70, 60), 9, 7, elementi[5].get(), false},
      {Retta(70, 60, 70, 65), 6, 8, nullptr, false},
      {Retta(70, 65, 60, 65), 7, 9, nullptr, false},
      {Retta(60, 65, 60, 60), 8, 6, nullptr, false},
  };
  for (int i = 0; i < g.NumeroNodi(); ++i) {
    SCOPED_TRACE(i);
    const grafo::Nodo& n = g.Nodi()[static_cast<std::size_t>(i)];
    const Atteso& a = attesi[i];
    EXPECT_EQ(n.segmento, a.segmento);
    EXPECT_EQ(n.precedente, a.precedente);
    EXPECT_EQ(n.successivo, a.successivo);
    EXPECT_EQ(n.elemento, a.elemento);
    EXPECT_EQ(n.bloccatoInizio, a.bloccato);
    EXPECT_EQ(n.bloccatoFine, a.bloccato);
  }
  EXPECT_EQ(g.Lunghezza(2), 10 + 11 + 11);  // 11.18 rounds to 11
  // A node stands for its whole element: node 9 is a side of 5, but the length is that of the
  // outline, 10 + 5 + 10 + 5.
  EXPECT_EQ(g.Lunghezza(9), 30);
  EXPECT_TRUE(g.Mobile(1));
  EXPECT_FALSE(g.Mobile(5));

  // Fewer than two sides give no graph at all.
  std::vector<ElementoPtr> uno = Elementi(L(0, 0, 10, 0), C({0, 50}, {20, 50}));
  EXPECT_EQ(grafo(uno).NumeroNodi(), 0);
}

// A small linear congruential generator. Its sequence depends on the seed alone, so a failing seed
// can be run again; the unsigned arithmetic wraps modulo 2^32 by definition.
class Casuale {
 public:
  explicit Casuale(std::uint32_t seme) : stato(seme) {}
  // Gives 0 to n - 1; n must be positive, as 0 would divide by zero. The lowest 8 bits are shifted
  // out because in a generator modulo a power of two they repeat after few steps.
  int Fino(int n) {
    stato = stato * 1664525u + 1013904223u;
    return static_cast<int>((stato >> 8) % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t stato;
};

TEST_F(Assestamento, MatchesAFullSearchOfEveryPassOnCrowdedPlanes) {
  // Small planes crowded with sides on a coarse grid, so that many gaps tie in distance.
  for (std::uint32_t seme = 1; seme <= 300; ++seme) {
    SCOPED_TRACE(seme);
    Casuale caso(seme);
    // x is a multiple of 5 from 0 to 75 and y one plus 0 to 2: few enough places for ends to
    // coincide, tie or miss each other by a pixel or two.
    const auto punto = [&caso] {
      return Coord{caso.Fino(16) * 5, caso.Fino(16) * 5 + caso.Fino(3)};
    };
    std::vector<ElementoPtr> elementi;
    const int quanti = 3 + caso.Fino(12);
    for (int k = 0; k < quanti; ++k) {
      switch (caso.Fino(5)) {
        case 0: {
          const Coord a = punto(), b = punto();
          elementi.push_back(L(a.x, a.y, b.x, b.y));
          break;
        }
        case 1:
          elementi.push_back(S({punto(), punto(), punto()}));
          break;
        case 2:
          elementi.push_back(Pol({punto(), punto(), punto(), punto()}));
          break;
        case 3:
          elementi.push_back(R(caso.Fino(80), caso.Fino(80), 5 + caso.Fino(30), 5 + caso.Fino(30),
                               caso.Fino(180) - 89));
          break;
        default:
          elementi.push_back(C(punto(), punto()));
          break;
      }
      // About one element in six starts blocked, so that candidates also fail and the search has
      // to go on to the next.
      if (caso.Fino(6) == 0) elementi.back()->SegnaSpostato();
    }
    ConfrontaColRiferimento(elementi, 6 + caso.Fino(10));
  }
}

TEST_F(Assestamento, MatchesAFullSearchOnCrowdedPlacesFarApartAndMixedInTheList) {
  // Small crowded places up to 2^30 pixels apart, their elements mixed in the list: the
  // search numbers the elements by place, far from their order in the list, and finds the
  // cells of so wide a plane through a table.
  const Coord posti[] = {{0, 0}, {1 << 26, -(1 << 27)}, {-(1 << 29), 1 << 25}, {1 << 30, 1 << 30}};
  for (std::uint32_t seme = 1; seme <= 150; ++seme) {
    SCOPED_TRACE(seme);
    Casuale caso(seme);
    const int quanti = 2 + caso.Fino(3);
    std::vector<ElementoPtr> elementi;
    for (int k = 6 + caso.Fino(16); k > 0; --k) {
      // Points of one place lie within 40 pixels of it and the places are millions of pixels
      // apart, so thresholds of at most 14 can link just elements of the same place.
      const Coord o = posti[caso.Fino(quanti)];
      const auto punto = [&] {
        return Coord{o.x + caso.Fino(10) * 4, o.y + caso.Fino(10) * 4 + caso.Fino(2)};
      };
      switch (caso.Fino(4)) {
        case 0: {
          const Coord a = punto();
          const int lunghezza = 8 + caso.Fino(3);
          elementi.push_back(caso.Fino(2) == 0 ? L(a.x, a.y, a.x + lunghezza, a.y)
                                               : L(a.x, a.y, a.x, a.y + lunghezza));
          break;
        }
        case 1:
          elementi.push_back(S({punto(), punto(), punto()}));
          break;
        case 2:
          elementi.push_back(Pol({punto(), punto(), punto()}));
          break;
        default: {
          const Coord a = punto();
          elementi.push_back(R(a.x, a.y, 8 + caso.Fino(3), 8, 0));
          break;
        }
      }
      if (caso.Fino(6) == 0) elementi.back()->SegnaSpostato();
    }
    ConfrontaColRiferimento(elementi, 3 + caso.Fino(12));
  }
}

TEST_F(Assestamento, MatchesAFullSearchWhereGapsTieAndMirrorsAreFarApartInTheOrder) {
  // Planes where most gaps have the same length, between elements of the same length, so
  // that the order comes down to the node numbers and a gap's mirror image decides which
  // element moves; elements already moved make many candidates fail, and each move brings
  // new gaps that may come between a gap and its mirror. Each plane is then adjusted a
  // second time, with a few lines added.
  struct Modo {
    const char* nome;
    // Fills the list from the generator it is given, so mode and seed together name a plane.
    std::function<void(Casuale&, std::vector<ElementoPtr>&)> riempi;
  };
  const Modo modi[] = {
      {"equal lines in rows and columns, all the rows first",
       [](Casuale& caso, std::vector<ElementoPtr>& v) {
         // The columns are held back until all the rows are in, so a row and the column next to it
         // get node numbers far apart and other gaps of equal length can sort between their
         // mirrors.
         std::vector<ElementoPtr> colonne;
         const int lato = 2 + caso.Fino(3);
         for (int gx = 0; gx < lato; ++gx) {
           for (int gy = 0; gy < lato; ++gy) {
             const int x = gx * 24 + caso.Fino(2), y = gy * 24 + caso.Fino(2);
             v.push_back(L(x, y, x + 18, y));
             colonne.push_back(
                 L(x + 18 + 1 + caso.Fino(3), y + 1 + caso.Fino(3), x + 21, y + 19 + caso.Fino(2)));
           }
         }
         for (ElementoPtr& e : colonne) v.push_back(std::move(e));
       }},
      {"crowded polylines of one-pixel steps, as long as each other",
       [](Casuale& caso, std::vector<ElementoPtr>& v) {
         const int quante = 2 + caso.Fino(3);
         for (int k = 0; k < quante; ++k) {
           std::vector<Coord> punti{{caso.Fino(12), caso.Fino(12)}};
           // Twelve steps of one pixel, right or down, make each polyline exactly 12 long, so that
           // length never decides and the order of the candidates does.
           for (int i = 0; i < 12; ++i) {
             const Coord u = punti.back();
             punti.push_back(caso.Fino(2) == 0 ? Coord{u.x + 1, u.y} : Coord{u.x, u.y + 1});
           }
           v.push_back(S(std::move(punti)));
         }
       }},
      {"short equal lines scattered over a small square, in every direction",
       [](Casuale& caso, std::vector<ElementoPtr>& v) {
         const int quante = 6 + caso.Fino(20);
         // The six steps are all 10 long, the slanted ones too: 6² + 8² = 10².
         static const Coord passi[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {6, 8}, {8, -6}};
         for (int k = 0; k < quante; ++k) {
           const Coord a{caso.Fino(10) * 3, caso.Fino(10) * 3};
           const Coord d = passi[caso.Fino(6)];
           v.push_back(L(a.x, a.y, a.x + d.x, a.y + d.y));
         }
       }},
      {"a row of lines each a few pixels short of the next: a chain of moves",
       [](Casuale& caso, std::vector<ElementoPtr>& v) {
         int x = 0;
         const int quante = 5 + caso.Fino(25);
         for (int k = 0; k < quante; ++k) {
           const int lunghezza = 10 + caso.Fino(3);
           v.push_back(L(x, k % 2, x + lunghezza, caso.Fino(2)));
           // The next line starts 1 to 4 pixels after this one ends, so the gaps repeat along the
           // row and closing one can widen or close the next.
           x += lunghezza + 1 + caso.Fino(4);
         }
       }},
      {"squares and triangles of one size, touching and nearly touching",
       [](Casuale& caso, std::vector<ElementoPtr>& v) {
         const int quanti = 3 + caso.Fino(8);
         for (int k = 0; k < quanti; ++k) {
           // Cells are 12 apart and the figures 10 wide, shifted by 0 to 2, so neighbours are 0 to
           // 4 pixels apart.
           const int x = caso.Fino(6) * 12 + caso.Fino(3), y = caso.Fino(6) * 12 + caso.Fino(3);
           if (caso.Fino(2) == 0) {
             v.push_back(Pol({{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}}));
           } else {
             // An open square, 39 long against 40 for the closed one, whose end stops 1 pixel
             // short of its own start: a gap within one element that competes with those to its
             // neighbours.
             v.push_back(S({{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}, {x, y + 1}}));
           }
         }
       }},
  };
  for (const Modo& modo : modi) {
    SCOPED_TRACE(modo.nome);
    for (std::uint32_t seme = 1; seme <= 150; ++seme) {
      SCOPED_TRACE(seme);
      Casuale caso(seme);
      std::vector<ElementoPtr> elementi;
      modo.riempi(caso, elementi);
      for (ElementoPtr& e : elementi) {
        if (caso.Fino(5) == 0) e->SegnaSpostato();
      }
      // Thresholds below 8 pixels and above, where distances share a bit of the search.
      ConfrontaColRiferimento(elementi, 3 + caso.Fino(30));
      // Again, with the moved elements blocked and a few new lines among them.
      for (int k = caso.Fino(4); k > 0; --k) {
        const Coord a{caso.Fino(60), caso.Fino(60)};
        // The end lies up to 10 pixels off in x and y, in either direction, and may coincide with
        // the start, which gives a line of no length.
        elementi.push_back(L(a.x, a.y, a.x + caso.Fino(21) - 10, a.y + caso.Fino(21) - 10));
      }
      ConfrontaColRiferimento(elementi, 3 + caso.Fino(30));
    }
  }
}

TEST_F(Assestamento, EndsAtTheEdgeOfTheCoordinatesWithoutOverflow) {
  // In the first case the short line's end (M-4, M) lies near the long line's corner (M, M) and
  // the foot (M-2, M-2). Going to either adds to x, while its other end already has x = M.
  const int M = INT_MAX, m = INT_MIN;
  struct Caso {
    const char* nome;
    std::function<std::vector<ElementoPtr>()> piano;
    int soglia;
  };
  const Caso casi[] = {
      {"a move that pushes a far end past the largest coordinate",
       [=] { return Elementi(L(M, M, M - 900, M - 900), L(M - 4, M, M, M - 27)); }, 8},
      {"and past the smallest",
       [=] { return Elementi(L(m, m, m + 900, m + 900), L(m + 4, m, m, m + 27)); }, 8},
      {"a threshold as large as an int over sides across the whole range",
       [=] {
         // The diagonals are about 6.07 billion long, beyond an int, and the turned rectangle
         // starts 10 pixels from the largest coordinate with sides of 100.
         return Elementi(L(m, m, M, M), L(0, 0, M - 1000, 0), L(m, M, M, m),
                         S({{m, 0}, {0, M}, {M, 0}}), Pol({{m, m}, {M, m}, {M, M}}),
                         R(M - 10, M - 10, 100, 100, 45));
       },
       INT_MAX},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<ElementoPtr> elementi = c.piano();
    ConfrontaColRiferimento(elementi, c.soglia);
  }
}

TEST_F(Assestamento, PolygonWithTwoBillionSidesIsAdjustedOverTheSidesItTraces) {
  std::vector<ElementoPtr> elementi;
  elementi.push_back(std::make_unique<PoligonoRegolare>(0, 0, 300, 0, 2000000000, P()));
  elementi.push_back(L(303, 4, 303, 104));
  // The count is taken from the sides the polygon really gives, since the graph gets one node for
  // each of them and not one for each of the two billion.
  const std::size_t lati = elementi[0]->Segmenti()->size();
  ASSERT_LE(lati, static_cast<std::size_t>(PoligonoRegolare::MassimoLatiTracciati));
  grafo g(elementi);
  EXPECT_EQ(static_cast<std::size_t>(g.NumeroNodi()), lati + 1);
  g.Esegui(8);
  // Its tiny sides lie within the threshold of each other, so the polygon moves onto itself
  // by a pixel or so; the short line then moves a few pixels onto its outline.
  EXPECT_TRUE(elementi[0]->Spostato());
  EXPECT_TRUE(elementi[1]->Spostato());
  const Coord inizio = elementi[1]->Segmenti()->front().Inizio;
  // The line moves once, by less than the threshold of 8, so its start must still be within 8 of
  // where it was.
  EXPECT_LT(Distanza(inizio, Coord{303, 4}), 8.0) << inizio;
}

}  // namespace
