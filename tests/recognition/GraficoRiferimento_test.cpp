// The segmentation against a plain, unoptimised copy of its searches: runs, arcs, errors
// and verdicts must come out identical bit for bit on many kinds of strokes and settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/FilePTI.h"
#include "geometry/Geometria.h"
#include "geometry/Numeri.h"
#include "model/Impostazioni.h"
#include "model/Schizzo.h"
#include "recognition/EsportaTratti.h"
#include "recognition/Grafico.h"
#include "support/SegmentazioneSemplice.h"
#include "support/TestData.h"

namespace {

using numeri::L;

// ---- Strokes.

class Casuale {
 public:
  explicit Casuale(std::uint64_t seme) : stato(seme * 2862933555777941757ULL + 3037000493ULL) {}
  double Uniforme() {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(stato >> 11) / 9007199254740992.0;
  }
  int Intero(int da, int a) {
    return da + static_cast<int>(Uniforme() * (static_cast<double>(a) - da + 1));
  }

 private:
  std::uint64_t stato;
};

enum class Forma { Cerchio, Rettangolo, Scarabocchio, Cammino, Spirale };

// Mouse positions along a shape of scale s about c, with a pixel of jitter, densified.
Tratto Disegna(Forma forma, double s, Coord c, Casuale& caso) {
  Tratto t;
  const auto aggiungi = [&](double x, double y) {
    const Coord p{static_cast<int>(std::lround(x)) + caso.Intero(-1, 1),
                  static_cast<int>(std::lround(y)) + caso.Intero(-1, 1)};
    if (t.empty() || !(t.back() == p)) t.push_back(p);
  };
  const double dueGiri = 6.283185307179586;
  switch (forma) {
    case Forma::Cerchio: {
      const double giro = dueGiri * (0.5 + caso.Uniforme());  // half a turn to one and a half
      for (double a = 0.0; a < giro; a += (2.0 + 3.0 * caso.Uniforme()) / s) {
        aggiungi(c.x + s * std::cos(a), c.y + s * std::sin(a));
      }
      break;
    }
    case Forma::Rettangolo: {
      const double lati[4][2] = {{2 * s, 0}, {0, s}, {-2 * s, 0}, {0, -s + 3}};
      double x = c.x - s;
      double y = c.y - s / 2;
      for (const auto& l : lati) {
        const double lunghezza = std::hypot(l[0], l[1]);
        for (double d = 0.0; d < lunghezza; d += 2.0 + 3.0 * caso.Uniforme()) {
          aggiungi(x + l[0] * d / lunghezza, y + l[1] * d / lunghezza);
        }
        x += l[0];
        y += l[1];
      }
      break;
    }
    case Forma::Scarabocchio: {
      double x = c.x;
      double y = c.y;
      double direzione = caso.Uniforme() * dueGiri;
      double svolta = 0.05;
      for (int k = 0; k < static_cast<int>(s); ++k) {
        if (caso.Uniforme() < 0.02) svolta = (caso.Uniforme() - 0.5) * 0.4;
        direzione += svolta;
        const double passo = 2.0 + 3.0 * caso.Uniforme();
        x += passo * std::cos(direzione);
        y += passo * std::sin(direzione);
        aggiungi(x, y);
      }
      break;
    }
    case Forma::Cammino: {
      // Pixel neighbours with a drifting direction.
      Coord p = c;
      int dx = 1;
      int dy = 0;
      for (int k = 0; k < static_cast<int>(s); ++k) {
        if (caso.Uniforme() < 0.1) dx = caso.Intero(-1, 1);
        if (caso.Uniforme() < 0.1) dy = caso.Intero(-1, 1);
        if (dx == 0 && dy == 0) dx = 1;
        p = {p.x + dx, p.y + dy};
        t.push_back(p);
      }
      return t;
    }
    case Forma::Spirale:
      for (double a = 0.0; a < 1.5 * dueGiri; a += 2.0 / (s * (1 + a))) {
        aggiungi(c.x + s * (1 + a) / 6 * std::cos(a), c.y + s * (1 + a) / 6 * std::sin(a));
      }
      break;
  }
  Densifica(t);
  return t;
}

Tratto Spostato(Tratto t, int dx, int dy) {
  for (Coord& c : t) {
    c.x = numeri::Somma(c.x, dx);
    c.y = numeri::Somma(c.y, dy);
  }
  return t;
}

// The k-th of `colonne` columns centred under c on the top of the circle about c of radius
// r, at the circle's rounded y.
Coord SullaCima(Coord c, int r, int colonne, int k) {
  const int x = c.x - colonne / 2 + k;
  const double h = std::sqrt(static_cast<double>(r) * r - static_cast<double>(x - c.x) * (x - c.x));
  return {x, static_cast<int>(std::lround(c.y - h))};
}

// The top of a circle about c, one point per column, moved d pixels down from the circle's
// rounded y everywhere except at its first, middle and last points, through which the arc
// search fits its first circle: every other sample then costs exactly what d gives.
Tratto Spostamento(Coord c, int r, int d, int colonne) {
  Tratto t;
  for (int k = 0; k < colonne; ++k) {
    const bool fisso = k == 0 || k == (colonne - 1) / 2 || k == colonne - 1;
    const Coord p = SullaCima(c, r, colonne, k);
    t.push_back({p.x, p.y + (fisso ? 0 : d)});
  }
  return t;
}

// A straight stroke of the given slope (rise over run, |pendenza| ≤ 1) whose points, but
// for its ends, lie d pixels off the chord across its major axis; along y when verticale.
Tratto Scostata(Coord da, int lunghezza, double pendenza, int d, bool verticale) {
  Tratto t;
  for (int k = 0; k <= lunghezza; ++k) {
    const int trasversale =
        static_cast<int>(std::lround(k * pendenza)) + (k == 0 || k == lunghezza ? 0 : d);
    t.push_back(verticale ? Coord{da.x + trasversale, da.y + k}
                          : Coord{da.x + k, da.y + trasversale});
  }
  return t;
}

std::vector<Tratto> TrattiDiProva() {
  std::vector<Tratto> tratti;
  Casuale caso(2026);
  const Forma forme[] = {Forma::Cerchio, Forma::Rettangolo, Forma::Scarabocchio, Forma::Cammino,
                         Forma::Spirale};
  // Small strokes of every kind and size, near and inside the window of arc centres.
  for (const Forma f : forme) {
    for (const double s : {2.0, 4.0, 7.0, 12.0, 20.0, 35.0, 60.0, 100.0}) {
      for (int k = 0; k < 3; ++k) {
        const Coord c{caso.Intero(-400, 1000), caso.Intero(-400, 800)};
        const double scala = f == Forma::Scarabocchio || f == Forma::Cammino ? s * 3
                             : f == Forma::Spirale                           ? s * 0.4
                                                                             : s;
        tratti.push_back(Disegna(f, scala, c, caso));
      }
    }
  }
  // The same kinds anywhere on a large surface, and far beyond it: the window follows them.
  for (const Forma f : forme) {
    for (const double s : {7.0, 20.0, 60.0, 100.0}) {
      for (int k = 0; k < 3; ++k) {
        const Coord c = k < 2 ? Coord{caso.Intero(0, 2560), caso.Intero(0, 1440)}
                              : Coord{caso.Intero(-300000, 300000), caso.Intero(-300000, 300000)};
        tratti.push_back(
            Disegna(f, f == Forma::Scarabocchio || f == Forma::Cammino ? s * 3 : s, c, caso));
      }
    }
  }
  // A few long ones.
  tratti.push_back(Disegna(Forma::Rettangolo, 180, {400, 300}, caso));
  tratti.push_back(Disegna(Forma::Scarabocchio, 300, {400, 300}, caso));
  tratti.push_back(Disegna(Forma::Cerchio, 150, {400, 300}, caso));
  tratti.push_back(Disegna(Forma::Cammino, 900, {300, 200}, caso));
  // Straight lines and an L in every direction.
  for (int d = 0; d < 8; ++d) {
    const int dx = d % 3 - 1 == 0 && d / 3 - 1 == 0 ? 1 : d % 3 - 1;
    Tratto linea;
    for (int k = 0; k < 120; ++k) linea.push_back({200 + dx * k, 200 + (d / 3 - 1) * k / 2});
    tratti.push_back(linea);
  }
  // Stretches that lie a fixed few pixels off their circle.
  for (const int r : {60, 250, 700}) {
    for (const int d : {-3, -2, -1, 1, 2, 3}) {
      tratti.push_back(Spostamento({400, 300 + r}, r, d, r));
      tratti.push_back(Spostamento({300, 100 + r / 2}, r, d, r * 3 / 2));
    }
  }
  for (const int d : {-3, -2, -1, 1, 2, 3}) {
    tratti.push_back(Spostamento({400, 650}, 5000, d, 600));  // nearly flat
  }
  for (const double pendenza : {0.0, 0.13, -0.5, 0.9}) {
    for (const int d : {-3, -2, -1, 1, 2, 3}) {
      tratti.push_back(Scostata({100, 300}, 400, pendenza, d, false));
      tratti.push_back(Scostata({100, 300}, 170, pendenza, d, true));
    }
  }
  // Strokes whose first points lie on a line through the origin, then bend away: circles
  // through two of them have an exact zero pivot that rounding leaves as a remainder.
  for (const auto& v : {std::array<int, 2>{3, 4}, {30, 1}, {43, 58}, {-5, 12}, {7, -7}}) {
    for (const int curva : {1, 3}) {
      Tratto t;
      for (int k = 1; k <= 40; ++k) t.push_back({v[0] * k, v[1] * k});
      for (int k = 1; k <= 40; ++k) {
        t.push_back(
            {v[0] * 40 + v[1] * k * curva / 4 + k, v[1] * 40 - v[0] * k * curva / 4 + k * k / 8});
      }
      tratti.push_back(t);
    }
  }
  // Points that are not neighbours: jumps and repeated points.
  for (int k = 0; k < 6; ++k) {
    Tratto salti;
    for (int m = 0; m < 40 + 20 * k; ++m) {
      salti.push_back({caso.Intero(0, 40 * k + 3), caso.Intero(0, 30 * k + 3)});
      if (m % 7 == 0) salti.push_back(salti.back());
    }
    tratti.push_back(salti);
  }
  // Far from the origin, up to the ends of the coordinate range.
  const int lontani[][2] = {{1000000, -1000000},
                            {-50000000, 3000000},
                            {2147480000, 0},
                            {0, -2147480000},
                            {2147480000, 2147480000}};
  for (const auto& o : lontani) {
    tratti.push_back(Spostato(Disegna(Forma::Rettangolo, 40, {0, 0}, caso), o[0], o[1]));
    tratti.push_back(Spostato(Disegna(Forma::Cerchio, 30, {0, 0}, caso), o[0], o[1]));
    tratti.push_back(Spostato(Disegna(Forma::Scarabocchio, 150, {0, 0}, caso), o[0], o[1]));
  }
  // The recorded strokes of the fixtures.
  for (const auto& voce : std::filesystem::directory_iterator(test::DataDir())) {
    if (voce.path().extension() != ".PTI") continue;
    const auto letti = FilePTI::Leggi(voce.path().string());
    if (!letti) continue;
    for (Tratto t : *letti) {
      tratti.push_back(t);
      Densifica(t);
      tratti.push_back(t);
    }
  }
  return tratti;
}

std::string Descrivi(const Tratto& t) {
  std::string s = std::to_string(t.size()) + " points from (";
  if (!t.empty()) s += std::to_string(t.front().x) + "," + std::to_string(t.front().y);
  return s + ")";
}

void ConfrontaConRiferimento(const std::vector<Tratto>& tratti) {
  for (std::size_t k = 0; k < tratti.size(); ++k) {
    const Tratto& t = tratti[k];
    SCOPED_TRACE(::testing::Message() << "stroke " << k << ": " << Descrivi(t));
    grafico g(t);
    g.Riconosci();
    const semplice::Esito atteso = semplice::Riconosci(t);
    ASSERT_EQ(g.RetteStat(), atteso.rette);
    const std::vector<ArcoStat> archi = *g.Archi();
    ASSERT_EQ(archi.size(), atteso.archi.size());
    for (std::size_t a = 0; a < archi.size(); ++a) {
      SCOPED_TRACE(::testing::Message() << "arc " << a);
      EXPECT_EQ(static_cast<const Arco&>(archi[a]), static_cast<const Arco&>(atteso.archi[a]));
      EXPECT_EQ(archi[a].Errore, atteso.archi[a].Errore);
    }
    EXPECT_EQ(g.Poligonale(), atteso.poligonale);
  }
}

class GraficoRiferimentoTest : public ::testing::Test {
 protected:
  void SetUp() override { ImpostazioniCorrenti() = Impostazioni{}; }
  void TearDown() override { ImpostazioniCorrenti() = Impostazioni{}; }
};

TEST_F(GraficoRiferimentoTest, SameRunsArcsAndVerdicts) {
  const std::vector<Tratto> tratti = TrattiDiProva();
  ASSERT_GT(tratti.size(), 150u);
  ConfrontaConRiferimento(tratti);
}

TEST_F(GraficoRiferimentoTest, SameResultsUnderEverySetting) {
  // The search steps and tolerances at both ends of their ranges, and beyond.
  struct Caso {
    double linee, curve, perfezionamento;
  };
  const Caso casi[] = {
      {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {0.55, 0.7, 0.5}, {-0.5, 1.5, 3.0}, {1.5, -0.5, -1.0}};
  std::vector<Tratto> tratti;
  Casuale caso(77);
  for (const Forma f : {Forma::Cerchio, Forma::Rettangolo, Forma::Scarabocchio, Forma::Cammino}) {
    for (const double s : {5.0, 25.0, 70.0}) {
      tratti.push_back(Disegna(f, f == Forma::Scarabocchio ? s * 3 : s, {300, 250}, caso));
    }
  }
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message()
                 << "settings " << c.linee << " " << c.curve << " " << c.perfezionamento);
    ImpostazioniCorrenti().VelocitaLinee = c.linee;
    ImpostazioniCorrenti().VelocitaCurve = c.curve;
    ImpostazioniCorrenti().PerfezionamentoLinee = c.perfezionamento;
    ConfrontaConRiferimento(tratti);
  }
}

TEST_F(GraficoRiferimentoTest, ShortStrokesWhoseFarEndsLieInANarrowBoxGiveTheSameRuns) {
  // A straight lead, then a tangle of points in a small box away from the start: the run
  // search bounds its first ranges of ends by the box of their points, taken point by point
  // on strokes of a few hundred points and from the pyramid of boxes on longer ones.
  Casuale caso(29);
  std::vector<Tratto> tratti;
  for (const int lead : {12, 30, 60}) {
    for (const auto& v : {std::array<int, 2>{1, 0}, {1, 1}, {0, -1}, {-1, 1}}) {
      for (const int groviglio : {150, 200, 250, 400}) {
        Tratto t;
        Coord p{300, 300};
        for (int k = 0; k < lead; ++k) {
          t.push_back(p);
          p = {p.x + v[0], p.y + v[1]};
        }
        // A walk of neighbours within an 8×6 box, now and then along the lead's line.
        const Coord angolo = p;
        for (int k = 0; k < groviglio; ++k) {
          t.push_back(p);
          const int dx = caso.Intero(-1, 1), dy = caso.Intero(-1, 1);
          p = {std::clamp(p.x + dx, angolo.x, angolo.x + 7),
               std::clamp(p.y + dy, angolo.y - 3, angolo.y + 2)};
        }
        tratti.push_back(t);
      }
    }
  }
  for (const double linee : {0.0, 0.2, 1.0}) {
    SCOPED_TRACE(::testing::Message() << "run step setting " << linee);
    ImpostazioniCorrenti().VelocitaLinee = linee;
    ConfrontaConRiferimento(tratti);
  }
}

TEST_F(GraficoRiferimentoTest, LongStrokesGiveTheSameRunsWhereWholeRangesOfEndsAreRejected) {
  // Strokes long enough that the run search rejects ranges of ends at once: curves whose far
  // ends are hopeless, near-misses at the tolerance, zig-zags, collinear and repeated points,
  // loops back to their start, and coordinates on both sides of the size up to which every
  // chord's deviations are exact (2^24).
  Casuale caso(13);
  std::vector<Tratto> tratti;
  const int limite = 1 << 24;
  const Coord centri[] = {{400, 300},
                          {limite - 700, 700 - limite},
                          {limite - 699, 0},
                          {limite + 3, 5},
                          {-limite - 400, 0}};
  for (const Coord c : centri) {
    tratti.push_back(Disegna(Forma::Cerchio, 350, c, caso));
    tratti.push_back(Disegna(Forma::Scarabocchio, 600, c, caso));
  }
  // A point exactly at the size limit, on a curve of its own.
  {
    Tratto t = Disegna(Forma::Spirale, 300, {limite - 900, 0}, caso);
    t.push_back({limite, t.back().y});
    Densifica(t);
    tratti.push_back(t);
  }
  // Nearly straight: a parabola so flat that runs reach far, and lines off their chord by
  // exactly the tolerance (3 per point fits, 4 does not) or a pixel either side of it.
  for (const double curvatura : {0.00002, 0.0001, 0.0005}) {
    Tratto t;
    for (int k = 0; k < 2500; ++k) {
      t.push_back(
          {100 + k, 300 + static_cast<int>(std::lround(curvatura * (k - 1250.0) * (k - 1250.0)))});
    }
    tratti.push_back(t);
  }
  for (const int d : {2, 3, 4}) {
    tratti.push_back(Scostata({0, 0}, 2000, 0.3, d, false));
    tratti.push_back(Scostata({0, 0}, 1500, -0.8, -d, true));
  }
  // Zig-zags of a few pixels, whose chords all nearly fit.
  for (const int ampiezza : {3, 6}) {
    Tratto t;
    for (int k = 0; k < 2000; ++k) {
      const int fase = k % (4 * ampiezza);
      t.push_back({k, fase < 2 * ampiezza ? fase : 4 * ampiezza - fase});
    }
    tratti.push_back(t);
  }
  // Every point twice, and a loop that ends where it began.
  {
    Tratto t;
    for (int k = 0; k < 1200; ++k) {
      const Coord p{50 + k, 80 + k / 3};
      t.push_back(p);
      t.push_back(p);
    }
    tratti.push_back(t);
    Tratto anello = Disegna(Forma::Cerchio, 250, {300, 300}, caso);
    anello.push_back(anello.front());
    tratti.push_back(anello);
  }
  tratti.push_back(Disegna(Forma::Rettangolo, 400, {400, 300}, caso));
  tratti.push_back(Disegna(Forma::Cammino, 3000, {300, 200}, caso));
  // A long line whose first stretch is lifted off it: the farthest end fits by a few pixels
  // of budget, while the bound over the lifted stretch, taken for a whole range of ends at
  // once, comes within a pixel per point of the budget.
  for (const int alzata : {-9, 6, 8, 9, 10}) {
    for (const int alzati : {900, 1000, 1100}) {
      for (const int margine : {1, 7, 40}) {
        const int fine = (std::abs(alzata) * alzati + 2) / 3 + margine;
        Tratto t;
        for (int k = 0; k <= fine; ++k) t.push_back({k, 1 <= k && k <= alzati ? alzata : 0});
        tratti.push_back(t);
        if (margine == 7) {
          for (Coord& c : t) c = {c.y + 500, c.x - 700};  // the same along y
          tratti.push_back(t);
        }
      }
    }
  }
  // Down to the edge of the coordinates, along it and back: beyond the last point the chord
  // from the first point to the last leaves the 32 bits, where its coordinate stops at the
  // edge, so the points folded back along the edge lie on it and the whole stroke is one run.
  for (const int edge : {INT32_MIN, INT32_MAX}) {
    const int verso = edge < 0 ? 1 : -1;
    Tratto t;
    for (int x = 0; x <= 150; x += 10) t.push_back({x, edge + verso * (100 - 100 * x / 150)});
    for (int x = 160; x <= 400; x += 40) t.push_back({x, edge});
    for (int x = 360; x >= 150; x -= 30) t.push_back({x, edge});
    Densifica(t);
    tratti.push_back(t);
  }
  for (const double linee : {0.2, 0.0, 1.0}) {
    SCOPED_TRACE(::testing::Message() << "line speed " << linee);
    ImpostazioniCorrenti().VelocitaLinee = linee;
    for (std::size_t k = 0; k < tratti.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "stroke " << k << ": " << Descrivi(tratti[k]));
      grafico g(tratti[k]);
      g.TrovaRette();
      ASSERT_EQ(g.RetteStat(), semplice::Rette(tratti[k]));
    }
  }
  // The whole recognition of a few of them, arcs and verdicts included.
  ImpostazioniCorrenti() = Impostazioni{};
  ConfrontaConRiferimento({tratti[0], tratti[1], tratti[2], tratti.back()});
}

// The top of a circle of radius r about c, one point per column, then a tail of zig-zags
// away from it that no arc reaches. The arc search's circle from the first point through the
// middle and the last one of the top is nearly the circle itself, and every other point is
// placed by the test's own rounded y on it: on it (a sample there costs 0) but for a
// stretch lontano below (costing 30 from 3 on) from the start, or from sulCerchio points
// after it, then a stretch 2 below
// (costing 6) and a few samples 1 below (costing 3): together they bring the top to margine
// below its budget (above it, for a negative margin). The middle points of the ends from
// the second third of the top on lie on the circle. The tail is as long that
// the end of the top is the farthest end of the second half of the ends that the search tries from
// the first point, give or take spostamento ends.
Tratto ArcoAlLimite(Coord c, int r, int colonne, int margine, int lontano, int spostamento,
                    int sulCerchio = 0) {
  int coda = colonne - 60;
  while (coda < colonne + 60) {
    const int ultimo = (colonne + coda - 7) / 5;
    if (coda == 5 * (ultimo / 2 + 1)) break;
    ++coda;
  }
  coda += 5 * spostamento;
  const auto cima = [&](int k) { return SullaCima(c, r, colonne, k); };
  const int medio = (colonne - 1) / 2;
  double D = 0.0, E = 0.0, F = 0.0;
  EXPECT_TRUE(CerchioPerTrePunti(cima(0), cima(medio), cima(colonne - 1), D, E, F));
  // Samples are the points 1, 4, …: an eighth of them 2 below, as many far below as the
  // rest of the budget allows, then a few 1 below.
  const long long obiettivo =
      grafico::BudgetArco(0, colonne - 1, grafico::TolleranzaArchi()) - margine;
  const long long vicini = (colonne - 3) / 3 / 8;
  const long long lontani = (obiettivo - 6 * vicini) / 30;
  long long terzi = (obiettivo - 6 * vicini - 30 * lontani) / 3;
  Tratto tratto;
  for (int k = 0; k < colonne; ++k) {
    if (k == 0 || k == medio || k == colonne - 1) {
      tratto.push_back(cima(k));
      continue;
    }
    const long double x = c.x - colonne / 2 + k;
    const double q = static_cast<double>(x * x + L(D) * x + L(F));
    const double disc = static_cast<double>(L(E) * L(E) - L(4) * L(q));
    const long double y = std::floor((-L(E) - std::sqrt(L(disc))) * L(0.5) + L(0.5));
    int d = 0;
    if (k <= sulCerchio) {
      d = 0;
    } else if (k < sulCerchio + 3 * lontani) {
      d = lontano;
    } else if (k < sulCerchio + 3 * (lontani + vicini)) {
      d = 2;
    } else if (k % 3 == 1 && terzi > 0) {
      d = 1;
      --terzi;
    }
    tratto.push_back({static_cast<int>(x), static_cast<int>(y) + d});
  }
  const Coord fine = tratto.back();
  for (int k = 0; k < coda; ++k) {
    const int fase = k % 40;
    tratto.push_back({fine.x + 100 + k / 2, fine.y + 150 + (fase < 20 ? fase : 40 - fase)});
  }
  return tratto;
}

TEST_F(GraficoRiferimentoTest, LongStrokesGiveTheSameArcsWhereWholeRangesOfEndsAreRejected) {
  // Strokes long enough that the arc search rejects ranges of ends at once, by the window of
  // centres or by the samples that every circle of a range misses: circles, rectangles and
  // scribbles at several places (coordinates on both sides of 2^19, beyond which every range
  // is searched end by end), arcs that fit by a hair with hopeless ends beyond them, samples
  // just off the tolerance, nearly straight strokes whose circles have their centres just
  // inside or outside the window, repeated points, tiny loops, and starts on the y axis.
  Casuale caso(19);
  std::vector<Tratto> tratti;
  const int limite = 1 << 19;
  // Moved so that the largest coordinate in size is exactly grandezza (on the side of segno).
  const auto alLimite = [](Tratto t, int grandezza, int segno, bool lungoX) {
    int estremo = segno > 0 ? INT32_MIN : INT32_MAX;
    for (const Coord& c : t) {
      const int v = lungoX ? c.x : c.y;
      estremo = segno > 0 ? std::max(estremo, v) : std::min(estremo, v);
    }
    const int spostamento = segno * grandezza - estremo;
    return Spostato(t, lungoX ? spostamento : 0, lungoX ? 0 : spostamento);
  };
  for (const Forma f : {Forma::Rettangolo, Forma::Scarabocchio, Forma::Cerchio}) {
    const double s = f == Forma::Rettangolo ? 330 : f == Forma::Scarabocchio ? 700 : 300;
    const Tratto t = Disegna(f, s, {400, 300}, caso);
    tratti.push_back(t);
    tratti.push_back(alLimite(t, limite - 1, 1, true));
    tratti.push_back(alLimite(t, limite, 1, true));
    tratti.push_back(alLimite(t, limite - 1, -1, false));
    tratti.push_back(alLimite(t, limite, -1, false));
  }
  tratti.push_back(Disegna(Forma::Rettangolo, 500, {-2000, 9000}, caso));
  tratti.push_back(Disegna(Forma::Scarabocchio, 900, {5000, -3000}, caso));
  // Arcs that fit by a hair, or fail by it, followed by tails of several lengths, so that
  // the fitting end falls at different places within the ranges of ends.
  for (const int margine : {0, 1, 5, -1}) {
    for (const int lontano : {4, 200}) {
      for (const int spostamento : {0, -7}) {
        tratti.push_back(ArcoAlLimite({600, 900}, 700, 1300, margine, lontano, spostamento));
      }
    }
  }
  tratti.push_back(ArcoAlLimite({-300, 200}, 640, 1250, 2, 5, 3));
  // Flat parabolas: the circles' centres lie about 1/(2·curvatura) below the vertex, just
  // outside the window for 0.0005 and just inside for 0.0006; and polylines with slight
  // bends, whose circles are nearly straight.
  for (const double curvatura : {0.00002, 0.0005, 0.0006}) {
    Tratto t;
    for (int k = 0; k < 2500; ++k) {
      t.push_back(
          {100 + k, 300 + static_cast<int>(std::lround(curvatura * (k - 1250.0) * (k - 1250.0)))});
    }
    Densifica(t);
    tratti.push_back(t);
  }
  for (const double svolta : {0.01, 0.05, 0.3}) {
    Tratto t{{0, 0}};
    double direzione = 0.0;
    for (int lato = 0; lato < 3; ++lato) {
      const Coord da = t.back();
      for (int k = 1; k <= 900; ++k) {
        t.push_back({da.x + static_cast<int>(std::lround(k * std::cos(direzione))),
                     da.y + static_cast<int>(std::lround(k * std::sin(direzione)))});
      }
      direzione += svolta;
    }
    Densifica(t);
    tratti.push_back(t);
  }
  // Every point twice along a half circle, tiny loops along a line, and circles about the
  // origin (starts with x = 0).
  {
    const Tratto arco = Disegna(Forma::Cerchio, 260, {500, 400}, caso);
    Tratto t;
    for (const Coord& c : arco) {
      t.push_back(c);
      t.push_back(c);
    }
    tratti.push_back(t);
    Tratto anelli;
    for (int k = 0; k < 2400; ++k) {
      const double a = k * 0.35;
      anelli.push_back({static_cast<int>(std::lround(k * 0.6 + 4 * std::cos(a))),
                        static_cast<int>(std::lround(200 + 4 * std::sin(a)))});
    }
    Densifica(anelli);
    tratti.push_back(anelli);
    tratti.push_back(Disegna(Forma::Cerchio, 320, {0, 0}, caso));
    tratti.push_back(Disegna(Forma::Scarabocchio, 700, {0, 100}, caso));
  }
  ConfrontaConRiferimento(tratti);
  // The tolerance at both ends of its range moves the budgets of every range.
  for (const double curve : {0.0, 1.0}) {
    SCOPED_TRACE(::testing::Message() << "curve speed " << curve);
    ImpostazioniCorrenti().VelocitaCurve = curve;
    ConfrontaConRiferimento({tratti[0], tratti[5], tratti[15], tratti[20], tratti.back()});
  }
}

// The stroke with a straight stretch added at its end that moves the window of centres so
// that the pixel centro lies dentro pixels inside the window's edge on side lato (0 left,
// 1 right, 2 top, 3 bottom; a negative dentro puts it outside). The window's pixels are
// x − M within −599..599 and y − N within −499..499 of M, N the halves (toward −∞) of the
// stroke's x and y extremes; the stretch moves one extreme, so it goes where M or N must.
Tratto AlBordo(Tratto t, Coord centro, int lato, int dentro, int colonne = 1300) {
  int xmin = t.front().x, xmax = xmin, ymin = t.front().y, ymax = ymin;
  for (const Coord& c : t) {
    xmin = std::min(xmin, c.x);
    xmax = std::max(xmax, c.x);
    ymin = std::min(ymin, c.y);
    ymax = std::max(ymax, c.y);
  }
  const bool lungoX = lato < 2;
  const int mezzo = lungoX ? 599 : 499;
  const int v = lungoX ? centro.x : centro.y;
  // The half of the extremes that puts the edge there.
  const int meta = lato % 2 == 0 ? v - dentro + mezzo : v + dentro - mezzo;
  const int da = lungoX ? xmin : ymin, a = lungoX ? xmax : ymax;
  const int ora = (da + a) >> 1;
  EXPECT_NE(meta, ora);
  // A lower half comes from a lower minimum, a higher one from a higher maximum.
  const int estremo = meta < ora ? 2 * meta - a : 2 * meta - da;
  // Pixel by pixel there (along y in a zig-zag of 200 pixels, which no arc follows), then
  // back and forth by a pixel until the top's last point (the first colonne points) is
  // again one of the ends that the search tries from point 0.
  const Coord ultimo = t.back();
  const int passo = estremo > (lungoX ? ultimo.x : ultimo.y) ? 1 : -1;
  for (int u = (lungoX ? ultimo.x : ultimo.y) + passo, k = 1; u != estremo + passo;
       u += passo, ++k) {
    const int fase = k % 400;
    t.push_back(lungoX ? Coord{u, ultimo.y}
                       : Coord{ultimo.x + (fase < 200 ? fase : 400 - fase), u});
  }
  for (int k = 0; (t.size() - static_cast<std::size_t>(colonne)) % 5 != 0; ++k) {
    t.push_back(t[t.size() - 2]);
  }
  return t;
}

TEST_F(GraficoRiferimentoTest, LongStrokesGiveTheSameArcsWhereOnlyCentresInTheWindowAreBounded) {
  // The bounds over ranges of ends count only the circles whose centres lie in the window.
  // Arcs that fit by a unit or a few of their budget with the centre on the last pixel
  // inside each edge of the window, one pixel outside it, or a few pixels inside, and
  // rectangles, near-rectangles (sides bowed by a few pixels) and scribbles of several
  // sizes and places, larger than the window or about as large.
  std::vector<Tratto> tratti;
  struct Caso {
    Coord c;
    int margine, spostamento, sulCerchio;
  };
  const Caso casi[] = {{{600, 900}, 1, 0, 0}, {{-2500, 40000}, 5, 3, 0}, {{600, 900}, 1, -3, 20}};
  for (const Caso& caso : casi) {
    // With sulCerchio, the points next to the start lie on the circle and the far ones
    // after them: the samples that every circle of a range misses then lie beyond the
    // smallest boxes about the start.
    const Tratto cima = ArcoAlLimite(caso.c, 700, 1300, caso.margine, caso.sulCerchio ? 200 : 4,
                                     caso.spostamento, caso.sulCerchio);
    // Upside down, without its tail, the top is the bottom of a circle, whose centre the
    // window's top edge reaches with a short stretch down (one to the top edge of the top's
    // window would make the stroke as long as a circle's circumference, and the whole stroke
    // would be taken as one circle first).
    Tratto fondo(cima.begin(), cima.begin() + 1300);
    for (Coord& c : fondo) c.y = -c.y;
    for (int lato = 0; lato < 4; ++lato) {
      const Tratto& arco = lato == 2 ? fondo : cima;
      double D = 0.0, E = 0.0, F = 0.0;
      ASSERT_TRUE(CerchioPerTrePunti(arco[0], arco[649], arco[1299], D, E, F));
      const Coord centro = CentroCerchio(D, E);
      for (const int dentro : {0, -1, 3}) {
        Tratto t = AlBordo(arco, centro, lato, dentro);
        ASSERT_EQ(grafico(t).Finestra().Dentro(centro.x, centro.y), dentro >= 0)
            << "side " << lato << " inside " << dentro;
        // Where the centre lies inside, the top is the first arc.
        if (dentro >= 0) {
          grafico g(t);
          g.Riconosci();
          ASSERT_FALSE(g.Archi()->empty());
          EXPECT_EQ(g.Archi()->front().Fine, arco[1299]) << "side " << lato;
        }
        tratti.push_back(std::move(t));
      }
    }
  }
  // Short arcs on strokes wider than the window, where ranges of ends from 100 points beyond
  // the start on are bounded: fitting by one unit of budget, or failing by one.
  for (const int colonne : {300, 640}) {
    for (const int margine : {1, -1}) {
      const Tratto arco = ArcoAlLimite({600, 900}, 700, colonne, margine, 4, 0);
      double D = 0.0, E = 0.0, F = 0.0;
      ASSERT_TRUE(CerchioPerTrePunti(arco[0], arco[static_cast<std::size_t>((colonne - 1) / 2)],
                                     arco[static_cast<std::size_t>(colonne - 1)], D, E, F));
      const Coord centro = CentroCerchio(D, E);
      for (const int lato : {0, 1}) {
        // Down first, the window's bottom edge 100 pixels below the centre, then along x.
        Tratto t = AlBordo(AlBordo(arco, centro, 3, 100, colonne), centro, lato, 3, colonne);
        ASSERT_TRUE(grafico(t).Finestra().Dentro(centro.x, centro.y));
        const auto [xmin, xmax] = std::minmax_element(
            t.begin(), t.end(), [](const Coord& a, const Coord& b) { return a.x < b.x; });
        ASSERT_GE(xmax->x - xmin->x, 1200);
        if (margine > 0) {
          grafico g(t);
          g.Riconosci();
          ASSERT_FALSE(g.Archi()->empty());
          EXPECT_EQ(g.Archi()->front().Fine, arco[static_cast<std::size_t>(colonne - 1)]);
        }
        tratti.push_back(std::move(t));
      }
    }
  }
  Casuale caso(31);
  const int limite = 1 << 19;
  // Rectangles as wide as the window or wider, flat and tall.
  for (const Coord lati : {Coord{1300, 160}, Coord{1250, 1050}, Coord{200, 1100}}) {
    Tratto t;
    const Coord angoli[] = {{0, 0}, {lati.x, 0}, {lati.x, lati.y}, {0, lati.y}, {0, 3}};
    for (int k = 0; k + 1 < 5; ++k) {
      const Coord da = angoli[k], a = angoli[k + 1];
      const int passi = std::abs(a.x - da.x) + std::abs(a.y - da.y);
      for (int p = 0; p < passi; p += 3) {
        t.push_back({da.x + (a.x - da.x) * p / passi + caso.Intero(-1, 1) - 300,
                     da.y + (a.y - da.y) * p / passi + caso.Intero(-1, 1) + 200});
      }
    }
    Densifica(t);
    tratti.push_back(t);
  }
  for (const double s : {260.0, 420.0, 560.0}) {
    tratti.push_back(Disegna(Forma::Rettangolo, s, {400, 300}, caso));
  }
  tratti.push_back(Disegna(Forma::Rettangolo, 420, {limite - 900, -limite + 500}, caso));
  tratti.push_back(Disegna(Forma::Rettangolo, 380, {-7000, 2000}, caso));
  tratti.push_back(Disegna(Forma::Scarabocchio, 1200, {400, 300}, caso));
  // Near-rectangles: each side bowed outward or inward by a few pixels along a parabola.
  for (const int freccia : {3, -2, 6}) {
    Tratto t;
    const int lati[4][2] = {{1200, 0}, {0, 600}, {-1200, 0}, {0, -600}};
    Coord da{-200, -100};
    for (const auto& l : lati) {
      const int lunghezza = std::abs(l[0]) + std::abs(l[1]);
      for (int k = 0; k < lunghezza; ++k) {
        const double u = static_cast<double>(k) / lunghezza;
        const int fuori = static_cast<int>(std::lround(4.0 * freccia * u * (1.0 - u)));
        // Outward is left of the direction of travel, which goes clockwise on the screen.
        const int nx = l[1] != 0 ? (l[1] > 0 ? fuori : -fuori) : 0;
        const int ny = l[0] != 0 ? (l[0] > 0 ? -fuori : fuori) : 0;
        t.push_back({da.x + l[0] * k / lunghezza + nx, da.y + l[1] * k / lunghezza + ny});
      }
      da = {da.x + l[0], da.y + l[1]};
    }
    Densifica(t);
    tratti.push_back(t);
  }
  ConfrontaConRiferimento(tratti);
  ImpostazioniCorrenti().VelocitaCurve = 1.0;
  ConfrontaConRiferimento({tratti[0], tratti[2], tratti.back()});
}

TEST_F(GraficoRiferimentoTest, ConsecutiveArcsBeyondTheWindowGiveTheSameArcs) {
  // Half circles one after the other, each turning the other way (an S, a wave), on strokes
  // wider than the window with every centre inside it: the ranges of far ends bounded from
  // the first start, and the boxes their circles missed there, are met again from the start
  // after the first arc, whose arc to the far end does not test the first arc's samples.
  // The radii differ, so that no circle's circumference matches the whole stroke's length.
  std::vector<Tratto> tratti;
  Casuale caso(47);
  const std::vector<std::vector<int>> onde = {{400, 250}, {250, 400}, {226, 420}, {300, 200, 300}};
  for (const std::vector<int>& raggi : onde) {
    for (const bool scossa : {false, true}) {
      Tratto t;
      double cx = 300.0;
      for (std::size_t a = 0; a < raggi.size(); ++a) {
        if (a > 0) cx += raggi[a - 1] + raggi[a];
        const double verso = a % 2 == 0 ? -1.0 : 1.0;
        const int passi = static_cast<int>(3.2 * raggi[a]);
        for (int k = 0; k <= passi; ++k) {
          const double angolo = 3.141592653589793 * (1.0 - static_cast<double>(k) / passi);
          const int jx = scossa ? caso.Intero(-1, 1) : 0;
          const int jy = scossa ? caso.Intero(-1, 1) : 0;
          const Coord c{
              static_cast<int>(std::lround(cx + raggi[a] * std::cos(angolo))) + jx,
              static_cast<int>(std::lround(300.0 + verso * raggi[a] * std::sin(angolo))) + jy};
          if (t.empty() || !(t.back() == c)) t.push_back(c);
        }
      }
      Densifica(t);
      const auto [xmin, xmax] = std::minmax_element(
          t.begin(), t.end(), [](const Coord& a, const Coord& b) { return a.x < b.x; });
      ASSERT_GE(xmax->x - xmin->x, 1200);
      if (!scossa) {
        // The search goes through the starts after each arc: every half circle is found.
        grafico g(t);
        g.Riconosci();
        EXPECT_GE(g.Archi()->size(), raggi.size()) << Descrivi(t);
      }
      tratti.push_back(std::move(t));
    }
  }
  ConfrontaConRiferimento(tratti);
}

// A run from P to Q whose points sum to exactly budget − 1 + margine of deviation, where the
// bounds from the sums of the coordinates are tight: Q = P + (sx·b, sy) along x (b ≥ 2); a
// point of kind '+' lies d below P (the chord's coordinate is whole there, so the point is
// off it by t = d exactly), a point of kind '-' lies 1 + d above P's neighbour column sx·sy
// (there the chord's coordinate is 1/b, and the point's deviation d is −t − 1 + 1/b). Every
// point is off by 3, the first by 5 + margine. The whole moved by origine, then its x and y
// exchanged when lungoY.
Tratto Stretta(const std::string& tipi, int b, int sx, int sy, bool lungoY, Coord origine,
               int margine) {
  Tratto t;
  const auto aggiungi = [&](long long u, long long w) {
    const int x = static_cast<int>(origine.x + u);
    const int y = static_cast<int>(origine.y + w);
    t.push_back(lungoY ? Coord{y, x} : Coord{x, y});
  };
  aggiungi(0, 0);
  for (std::size_t k = 0; k < tipi.size(); ++k) {
    const int d = k == 0 ? 5 + margine : 3;
    if (tipi[k] == '+') {
      aggiungi(0, -d);
    } else {
      aggiungi(sx * sy, 1 + d);
    }
  }
  aggiungi(static_cast<long long>(sx) * b, sy);
  return t;
}

TEST_F(GraficoRiferimentoTest, RunsThatFitByOneUnitOfBudgetAreNotRejected) {
  // The run search rejects an end without a scan where a lower bound of the deviation sum,
  // taken from the sums of the points' coordinates, reaches the budget: over the whole run,
  // and over stretches of 32 points from the start. Here those bounds equal the sum itself,
  // which falls short of the budget by one (the end fits and is the first one tried) or
  // reaches it: on both sides of the chord, in stretches that cancel each other in the whole
  // sum, along both axes, in every direction, at negative coordinates and at 2^24, beyond
  // which the bounds are not used.
  const int limite = 1 << 24;
  const auto ripeti = [](char c, int volte) {
    return std::string(static_cast<std::size_t>(volte), c);
  };
  // The start and the end alone in stretches of their own kind: P in the first, Q in the
  // last, of a single point.
  const std::string tipi[] = {
      ripeti('+', 127),
      ripeti('+', 31) + ripeti('-', 96),
      ripeti('+', 31) + ripeti('-', 32) + ripeti('+', 32) + ripeti('-', 64) + ripeti('+', 32),
      ripeti('-', 127),
      ripeti('+', 40) + ripeti('-', 60) + ripeti('+', 27),
      ripeti('-', 10) + ripeti('+', 20),
  };
  std::vector<Tratto> tratti;
  std::vector<bool> adatti;  // whether the run from the first to the last point fits
  const auto aggiungi = [&](const Tratto& t, int margine) {
    tratti.push_back(t);
    adatti.push_back(margine == 0);
  };
  for (const std::string& k : tipi) {
    for (const int b : {2, 3, 7, 64, 1000}) {
      for (const int segni : {0, 1, 2, 3}) {
        const int sx = segni & 1 ? -1 : 1;
        const int sy = segni & 2 ? -1 : 1;
        for (const bool lungoY : {false, true}) {
          for (const Coord o : {Coord{0, 0}, Coord{-3000, -5000}, Coord{limite - 1000, 20}}) {
            for (const int margine : {0, 1}) {
              aggiungi(Stretta(k, b, sx, sy, lungoY, o, margine), margine);
            }
          }
        }
      }
    }
  }
  // Chords as long as the exact form allows, and one pixel longer.
  for (const std::string& k : {tipi[0], tipi[2], tipi[3]}) {
    for (const int margine : {0, 1}) {
      for (const bool lungoY : {false, true}) {
        aggiungi(Stretta(k, 2 * limite, 1, 1, lungoY, {-limite, -limite + 10}, margine), margine);
        aggiungi(Stretta(k, 2 * limite, -1, -1, lungoY, {limite, limite - 10}, margine), margine);
        aggiungi(Stretta(k, 2 * limite + 1, 1, 1, lungoY, {-limite, -limite + 10}, margine),
                 margine);
      }
    }
  }
  // Whole ranges of ends: a line whose first third is lifted by 9 (one point by 8 + margine)
  // on the side where each point's deviation is its exact offset, so that the bound over the
  // covered points, the same for every end of the line, is the deviation sum of the farthest
  // end: one short of its budget, or equal to it. To the right and to the left, along x and
  // along y, at negative coordinates and up to 2^24.
  for (const int alzati : {300, 1000}) {
    for (const int verso : {1, -1}) {
      for (const bool lungoY : {false, true}) {
        for (const Coord o : {Coord{0, 0}, Coord{-20000, -30000}, Coord{limite - 3000, limite},
                              Coord{limite - 2999, limite}}) {
          for (const int margine : {0, 1}) {
            Tratto t;
            for (int k = 0; k <= 3 * alzati; ++k) {
              const int alzata = k == 0 || k > alzati ? 0 : k == 1 ? 8 + margine : 9;
              const int u = verso > 0 ? o.x + k : o.x + 3 * alzati - k;
              const int w = o.y - alzata;
              t.push_back(lungoY ? Coord{w, u} : Coord{u, w});
            }
            aggiungi(t, margine);
          }
        }
      }
    }
  }
  // A line with a spike near its end, whose last point fits: the chords to the spike's top
  // miss the line by far, so a range of ends is kept only for its ends back on the line.
  // The tails put the spike's top where a range of ends begins, under each line speed; along
  // x, along y and along the diagonal.
  for (const int coda : {96, 116, 250, 268, 632, 641, 648}) {
    for (const int altezza : {20, 40}) {
      for (const int direzione : {0, 1, 2}) {
        Tratto t;
        const auto metti = [&](int u, int w) {
          t.push_back(direzione == 0   ? Coord{u - 7000, w - 9000}
                      : direzione == 1 ? Coord{w + 300, u + 200}
                                       : Coord{u, u + w});
        };
        for (int k = 0; k <= 2000; ++k) metti(k, 0);
        for (int h = 1; h <= altezza; ++h) metti(2000, -h);
        for (int h = altezza - 1; h >= 0; --h) metti(2000, -h);
        for (int k = 2001; k <= 2000 + coda; ++k) metti(k, 0);
        aggiungi(t, 0);
      }
    }
  }
  // The same spike near the start, at several places, of up to 60 pixels: the stretch that
  // holds it points away from the line, so a bound along that direction alone is far above
  // the budget, while the line itself fits.
  for (const int inizio : {1, 40, 150, 400}) {
    for (const int altezza : {20, 40, 60}) {
      for (const bool lungoY : {false, true}) {
        Tratto t;
        const auto metti = [&](int u, int w) {
          t.push_back(lungoY ? Coord{w - 50, u + 70} : Coord{u + 70, w - 50});
        };
        for (int k = 0; k < inizio; ++k) metti(k, 0);
        for (int h = 1; h <= altezza; ++h) metti(inizio, -h);
        for (int h = altezza - 1; h >= 0; --h) metti(inizio, -h);
        for (int k = inizio + 1; k <= 2100; ++k) metti(k, 0);
        aggiungi(t, 0);
      }
    }
  }
  for (const double linee : {0.2, 0.0, 1.0}) {
    SCOPED_TRACE(::testing::Message() << "line speed " << linee);
    ImpostazioniCorrenti().VelocitaLinee = linee;
    for (std::size_t k = 0; k < tratti.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "stroke " << k << ": " << Descrivi(tratti[k]));
      grafico g(tratti[k]);
      g.TrovaRette();
      ASSERT_EQ(g.RetteStat(), semplice::Rette(tratti[k]));
    }
  }
  // The first end tried fits exactly when the sum is one short of the budget.
  for (std::size_t k = 0; k < tratti.size(); ++k) {
    const Tratto& t = tratti[k];
    const int j = static_cast<int>(t.size()) - 1;
    EXPECT_EQ(semplice::Retta(t, 0, j, 3LL * j).adatta, adatti[k])
        << "stroke " << k << ": " << Descrivi(t);
  }
}

TEST_F(GraficoRiferimentoTest, RunBoundsOverWideStrokesAreTheSameOnBothSidesOfSixtyFourBits) {
  // The bound over a whole run from the sums of the coordinates is taken in 64 bits where the
  // stroke's length and box keep its products within them (8·n·(side + 1)² below 2^63), and
  // in 128 bits otherwise. Strokes as wide as the exact chords allow, with just fewer and
  // just more points than that limit, and so many that 64 bits would overflow: an L whose
  // chords from the first leg to the second leave the first leg's points far off, and a
  // diagonal, whose every chord fits while its sums times the chord's sides are huge.
  const int limite = 1 << 24;
  for (const int punti : {1000, 1023, 1024, 1030, 70000}) {
    for (const bool diagonale : {false, true}) {
      for (const bool lungoY : {false, true}) {
        for (const int verso : {1, -1}) {
          Tratto t;
          const auto metti = [&](long long u, long long w) {
            const int x = static_cast<int>(verso * u);
            const int y = static_cast<int>(verso * w);
            t.push_back(lungoY ? Coord{y, x} : Coord{x, y});
          };
          const int gamba = punti / 2;
          if (diagonale) {
            // From (−2^24, −2^24) to (2^24, 2^24), a pixel off now and then.
            for (int k = 0; k < punti; ++k) {
              const long long u = -limite + 2LL * limite * k / (punti - 1);
              metti(u, u - (k % 3 == 1 ? 1 : 0));
            }
          } else {
            // From (−2^24, −2^24 + 3) to (2^24, −2^24) with a pixel of wobble, then up to
            // (2^24, 2^24).
            for (int k = 0; k < gamba; ++k) {
              metti(-limite + 2LL * limite * k / gamba, -limite + 3 * (k % 2));
            }
            for (int k = 0; k <= gamba; ++k) {
              metti(limite - (k % 2), -limite + 2LL * limite * k / gamba);
            }
          }
          SCOPED_TRACE(::testing::Message() << Descrivi(t) << (lungoY ? " along y" : " along x"));
          grafico g(t);
          g.TrovaRette();
          ASSERT_EQ(g.RetteStat(), semplice::Rette(t));
          EXPECT_GE(g.RetteStat().size(), diagonale ? 1U : 2U);
        }
      }
    }
  }
}

TEST_F(GraficoRiferimentoTest, FitTestsGiveTheSameVerdictAndError) {
  // Single fit tests over random stretches, budgets and circles, rejections included.
  Casuale caso(5);
  std::vector<Tratto> tratti;
  for (const Forma f : {Forma::Cerchio, Forma::Rettangolo, Forma::Scarabocchio, Forma::Cammino}) {
    tratti.push_back(Disegna(f, f == Forma::Scarabocchio ? 200 : 60, {300, 250}, caso));
  }
  tratti.push_back(Spostato(tratti[1], 2000000000, -2000000000));
  for (const Tratto& t : tratti) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    for (int prova = 0; prova < 400; ++prova) {
      const int i = caso.Intero(0, n - 2);
      const int j = caso.Intero(i + 1, n - 1);
      const long long budget = prova % 10 == 0 ? caso.Intero(-2, 3) : caso.Intero(0, 4 * (j - i));
      const Adattamento r = g.AdattaRetta(i, j, budget);
      const Adattamento rr = semplice::Retta(t, i, j, budget);
      EXPECT_EQ(r.adatta, rr.adatta) << i << ".." << j << " budget " << budget;
      EXPECT_EQ(r.errore, rr.errore) << i << ".." << j << " budget " << budget;
      double D = 0.0;
      double E = 0.0;
      double F = 0.0;
      const int h = caso.Intero(0, n - 1);
      if (!semplice::Cerchio(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(h)],
                             t[static_cast<std::size_t>(j)], D, E, F)) {
        continue;
      }
      const long long budgetArco = caso.Intero(-1, 3 * (j - i));
      const Adattamento a = g.AdattaArco(D, E, F, i, j, budgetArco);
      const Adattamento aa = semplice::Arco(t, D, E, F, i, j, budgetArco);
      EXPECT_EQ(a.adatta, aa.adatta) << i << ".." << j << " budget " << budgetArco;
      EXPECT_EQ(a.errore, aa.errore) << i << ".." << j << " budget " << budgetArco;
    }
  }
}

TEST_F(GraficoRiferimentoTest, ChordScansStopWhereThePointByPointScanStops) {
  // The chord test sums its deviations several points at a time; every budget from 0 past
  // the whole sum shows whether it stops at the same point with the same sum. Chords of every
  // direction, through whole-number points of their line (exact quotients) and between them,
  // negative coordinates (floors below zero), points off the chord by far, jumps between
  // points, coordinates just below 2^19, where the points are also kept as doubles, and at
  // 2^24 and just beyond, where the whole-number form ends.
  Casuale caso(41);
  std::vector<Tratto> tratti;
  const int limite = 1 << 24;
  const int doppi = 1 << 19;
  for (const Coord c :
       {Coord{300, 250}, Coord{-5000, -7000}, Coord{limite - 400, 10}, Coord{10, -limite + 400},
        Coord{limite - 200, limite - 200}, Coord{limite + 1000, 0},
        Coord{doppi - 400, -doppi + 400}, Coord{-doppi + 300, doppi - 300}}) {
    tratti.push_back(Disegna(Forma::Scarabocchio, 150, c, caso));
    tratti.push_back(Disegna(Forma::Cammino, 200, c, caso));
  }
  // A point exactly at 2^24 and exactly at −2^24.
  tratti.push_back({{limite - 30, 5}, {limite, 9}, {limite - 7, 40}, {limite - 60, 13}});
  tratti.push_back({{-limite, 0}, {-limite + 17, 3}, {-limite + 40, -25}, {-limite + 3, 9}});
  for (Tratto& t : tratti) Densifica(t);
  // Lines through lattice points, with points jumping off them by up to 40 pixels.
  for (const auto& [qx, qy] : {std::pair{12, 4}, std::pair{-9, 3}, std::pair{5, -15},
                               std::pair{0, 7}, std::pair{8, 0}, std::pair{-6, -6}}) {
    Tratto t;
    for (int k = 0; k <= 40; ++k) {
      const int fuori = k % 5 == 0 ? 0 : caso.Intero(-40, 40);
      t.push_back({-300 + qx * k + (qy != 0 ? fuori : 0), 200 + qy * k + (qy == 0 ? fuori : 0)});
    }
    tratti.push_back(t);
  }
  for (const Tratto& t : tratti) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    for (int prova = 0; prova < 60; ++prova) {
      const int i = caso.Intero(0, n - 2);
      const int j = std::min(n - 1, i + 1 + caso.Intero(0, prova % 3 == 0 ? n : 40));
      // Under a budget of 2^60 the error is the whole sum divided by a power of two: exact.
      const Adattamento intero = semplice::Retta(t, i, j, 1LL << 60);
      const long long tutto = static_cast<long long>(static_cast<long double>(intero.errore) *
                                                     static_cast<long double>(1LL << 60));
      const long long passo = std::max(1LL, tutto / 60);
      for (long long budget = -1; budget <= tutto + 2; budget += budget < 40 ? 1 : passo) {
        const Adattamento r = g.AdattaRetta(i, j, budget);
        const Adattamento rr = semplice::Retta(t, i, j, budget);
        ASSERT_EQ(r.adatta, rr.adatta) << i << ".." << j << " budget " << budget;
        ASSERT_EQ(r.errore, rr.errore) << i << ".." << j << " budget " << budget;
      }
    }
  }
  // Whole recognitions of some of them.
  ConfrontaConRiferimento({tratti[0], tratti[2], tratti[4], tratti[6], tratti[10]});
}

TEST_F(GraficoRiferimentoTest, SamplesToldToCostThirtyCostThirtyOnEitherY) {
  // Points at every vertical offset from both of the circle's y across its whole width and
  // a little beyond (where it has no point), for circles of every size, with coordinates up
  // to where the telling stops (2^44 for x² + |D|·x + |F| + E²): each sample told to cost 30
  // does so in the arc test's own arithmetic whichever y the test follows.
  Casuale caso(23);
  long long detti = 0;
  long long vicini = 0;
  for (int prova = 0; prova < 3000; ++prova) {
    const int scala = prova % 5 == 0 ? 3 : prova % 5 == 1 ? 40 : prova % 5 == 2 ? 600 : 5000;
    const int base = prova % 7 == 0 ? caso.Intero(-2000000, 2000000) : caso.Intero(-500, 1500);
    const auto punto = [&] {
      return Coord{base + caso.Intero(-scala, scala), base / 2 + caso.Intero(-scala, scala)};
    };
    const Coord a = punto(), b = punto(), c = punto();
    double D = 0.0, E = 0.0, F = 0.0;
    if (!semplice::Cerchio(a, b, c, D, E, F)) continue;
    const long double cx = -L(D) / 2, cy = -L(E) / 2;
    const long double r2 = cx * cx + cy * cy - L(F);
    if (!(r2 > 0.0L) || r2 > 1e10L) continue;
    const long double r = std::sqrt(r2);
    std::vector<Coord> campioni;
    const int larghezza = static_cast<int>(r) + 4;
    for (int k = 0; k < 40; ++k) {
      const int x = static_cast<int>(std::floor(cx)) + caso.Intero(-larghezza, larghezza);
      const long double h = std::sqrt(std::max(0.0L, r2 - (x - cx) * (x - cx)));
      for (int d = -6; d <= 6; ++d) {
        campioni.push_back({x, static_cast<int>(std::floor(cy + h)) + d});
        campioni.push_back({x, static_cast<int>(std::floor(cy - h)) + d});
      }
      campioni.push_back(
          {x, static_cast<int>(std::floor(cy)) + caso.Intero(-larghezza, larghezza)});
    }
    long double massimo = 0.0L;
    for (const Coord& p : campioni) {
      massimo = std::max({massimo, std::fabs(L(p.x)), std::fabs(L(p.y))});
    }
    for (const Coord& p : {a, b, c})
      massimo = std::max({massimo, std::fabs(L(p.x)), std::fabs(L(p.y))});
    const CampioniCerti certi(D, E, F, massimo);
    if (!certi.Valida()) continue;
    for (const Coord& p : campioni) {
      // The test's two y at this x, as it computes them.
      const long double x = p.x;
      const double q = static_cast<double>(x * x + L(D) * x + L(F));
      const double disc = static_cast<double>(L(E) * L(E) - L(4) * L(q));
      bool trenta = disc < 0.0;
      if (!trenta) {
        const long double radice = std::sqrt(L(disc));
        const long double y1 = std::floor((radice - L(E)) * L(0.5) + L(0.5));
        const long double y2 = std::floor((-L(E) - radice) * L(0.5) + L(0.5));
        trenta = std::fabs(y1 - p.y) >= 3.0L && std::fabs(y2 - p.y) >= 3.0L;
        vicini += std::min(std::fabs(y1 - p.y), std::fabs(y2 - p.y)) == 3.0L ? 1 : 0;
      }
      if (certi.Trenta(p)) {
        ++detti;
        ASSERT_TRUE(trenta) << "circle " << D << " " << E << " " << F << " point " << p.x << ","
                            << p.y;
      }
    }
  }
  // The telling is not empty, and samples just 3 pixels off were among those tried.
  EXPECT_GT(detti, 100000);
  EXPECT_GT(vicini, 1000);
}

// A stroke folded into a box of lato × lato pixels from (x0, y0): each step moves passo
// pixels along x or y (back where the box ends) and anywhere within passo along the other.
Tratto Ripiegato(Coord da, int lato, int passo, int passi, Casuale& caso) {
  Tratto t;
  int x = 0;
  int y = 0;
  for (int k = 0; k < passi; ++k) {
    int& lungo = caso.Intero(0, 1) == 0 ? x : y;
    int& largo = &lungo == &x ? y : x;
    lungo = lungo + passo <= lato - 1 ? lungo + passo : std::max(0, lungo - passo);
    largo = caso.Intero(std::max(0, largo - passo), std::min(lato - 1, largo + passo));
    t.push_back({da.x + x, da.y + y});
  }
  Densifica(t);
  return t;
}

TEST_F(GraficoRiferimentoTest, FoldedStrokesGiveTheSameArcsAndFits) {
  // Strokes folded into small boxes have more samples than columns: the arc tests then take
  // what they compute for each column from a table. Boxes of 3 to 40 pixels, one of them a
  // single column, near the origin and at negative coordinates; whole recognitions, and
  // single fit tests with random circles and budgets, failing ones included.
  Casuale caso(31);
  std::vector<Tratto> tratti;
  for (const auto& [lato, passo, passi] :
       {std::array{3, 2, 200}, std::array{5, 4, 150}, std::array{9, 8, 120}, std::array{12, 3, 300},
        std::array{30, 29, 50}, std::array{40, 7, 150}}) {
    tratti.push_back(Ripiegato({300, 250}, lato, passo, passi, caso));
    tratti.push_back(Ripiegato({-700, -20}, lato, passo, passi, caso));
  }
  Tratto colonna;
  for (int k = 0; k < 400; ++k) colonna.push_back({50, 100 + (k % 40 < 20 ? k % 20 : 20 - k % 20)});
  tratti.push_back(colonna);
  ConfrontaConRiferimento(tratti);
  for (const Tratto& t : tratti) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    for (int prova = 0; prova < 300; ++prova) {
      const int i = caso.Intero(0, n - 2);
      const int j = caso.Intero(i + 1, n - 1);
      const int h = caso.Intero(0, n - 1);
      double D = 0.0;
      double E = 0.0;
      double F = 0.0;
      if (!semplice::Cerchio(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(h)],
                             t[static_cast<std::size_t>(j)], D, E, F)) {
        continue;
      }
      const long long budget = caso.Intero(-1, 4 * (j - i));
      const Adattamento a = g.AdattaArco(D, E, F, i, j, budget);
      const Adattamento aa = semplice::Arco(t, D, E, F, i, j, budget);
      ASSERT_EQ(a.adatta, aa.adatta) << i << ".." << j << " budget " << budget;
      ASSERT_EQ(a.errore, aa.errore) << i << ".." << j << " budget " << budget;
    }
  }
}

// The least cost of every sample first + 1, first + 4, … below last against the circle, as the
// arc test's own arithmetic gives its two y.
long long MinimoCampioni(const Tratto& t, double D, double E, double F, int first, int last) {
  const long double e = L(E);
  long long somma = 0;
  for (int k = first + 1; k < last; k += 3) {
    const Coord c = t[static_cast<std::size_t>(k)];
    const long double x = c.x;
    const double q = static_cast<double>(x * x + L(D) * x + L(F));
    const double disc = static_cast<double>(e * e - L(4) * L(q));
    if (disc < 0.0) {
      somma += 30;
      continue;
    }
    const long double radice = std::sqrt(L(disc));
    const long double y1 = std::floor((radice - e) * L(0.5) + L(0.5));
    const long double y2 = std::floor((-e - radice) * L(0.5) + L(0.5));
    const auto costo = [&](long double y) {
      const long double dev = std::fabs(y - static_cast<long double>(c.y));
      return dev < 1.0L ? 0 : dev < 2.0L ? 3 : dev < 3.0L ? 6 : 30;
    };
    somma += std::min(costo(y1), costo(y2));
  }
  return somma;
}

// A circle of radius 2000 to 5000 through about a, nearly straight along its row there, with
// its centre below a (sotto) or above it.
void QuasiDiritto(Casuale& caso, Coord a, bool sotto, double& D, double& E, double& F) {
  const double r = 2000.0 + caso.Intero(0, 3000);
  const double cx = a.x + caso.Intero(-20, 20);
  const double cy = a.y + (sotto ? r : -r) + caso.Intero(-1, 1) * 0.5;
  D = -2.0 * cx;
  E = -2.0 * cy;
  F = cx * cx + cy * cy - r * r;
}

// The plain run test's whole deviation sum over i..j.
long long SommaSemplice(const Tratto& t, int i, int j) {
  constexpr long long grande = 1LL << 62;
  const Adattamento a = semplice::Retta(t, i, j, grande);
  return static_cast<long long>(static_cast<long double>(a.errore) *
                                static_cast<long double>(grande));
}

// Folded strokes of many shapes for the bounds taken pixel by pixel: boxes of 3 to 40 pixels
// at both signs of the coordinates, a box 5 wide and 70 tall, a stroke on a single row, and a
// box of 200 pixels.
std::vector<Tratto> TrattiRipiegati(Casuale& caso) {
  std::vector<Tratto> tratti;
  for (const auto& [lato, passo, passi] :
       {std::array{3, 2, 900}, std::array{9, 8, 400}, std::array{16, 15, 250},
        std::array{30, 29, 150}, std::array{40, 7, 700}}) {
    tratti.push_back(Ripiegato({300, 250}, lato, passo, passi, caso));
    tratti.push_back(Ripiegato({-700, -20}, lato, passo, passi, caso));
  }
  Tratto alto;
  for (int k = 0; k < 3000; ++k) {
    alto.push_back({40 + (k / 70) % 5, 10 + (k % 140 < 70 ? k % 70 : 139 - k % 140)});
  }
  tratti.push_back(alto);
  Tratto riga;
  for (int k = 0; k < 3000; ++k) riga.push_back({k % 40 < 20 ? k % 20 : 39 - k % 40, 77});
  tratti.push_back(riga);
  // A box of 200 pixels with gaps of 64: too wide for a table of every pixel, its arc bound
  // counts bands of rows.
  tratti.push_back(Ripiegato({100, 100}, 200, 64, 400, caso));
  return tratti;
}

// An arc of radius r about c from angle a0 to a1 through pixel neighbours. Its first, middle
// and last points stay where they are, so that the arc search's first circle passes through
// them; every other point is moved to 2 pixels off the y that the arc test follows there
// (the circle's y at its x nearer to the point): towards verso (1 down, −1 up), or with verso
// 0 to the side away from the circle's exact y, where it lies nearly 2.5 pixels off it and
// still costs only 6.
Tratto AlMargine(Coord c, int r, double a0, double a1, int verso) {
  Tratto t;
  for (double a = a0; a <= a1; a += 0.5 / r) {
    const Coord p{c.x + static_cast<int>(std::lround(r * std::cos(a))),
                  c.y + static_cast<int>(std::lround(r * std::sin(a)))};
    if (t.empty() || !(t.back() == p)) t.push_back(p);
  }
  const std::size_t n = t.size();
  double D = 0.0;
  double E = 0.0;
  double F = 0.0;
  if (n < 10 || !semplice::Cerchio(t.front(), t[(n - 1) / 2], t.back(), D, E, F)) return t;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if (k == (n - 1) / 2) continue;
    const long double x = t[k].x;
    const double q = static_cast<double>(x * x + L(D) * x + L(F));
    const double disc = static_cast<double>(L(E) * L(E) - L(4) * L(q));
    if (disc < 0.0) continue;
    const long double radice = std::sqrt(L(disc));
    const long double v1 = (radice - L(E)) * L(0.5), v2 = (-L(E) - radice) * L(0.5);
    const long double y1 = std::floor(v1 + L(0.5)), y2 = std::floor(v2 + L(0.5));
    const bool primo = std::fabs(y1 - t[k].y) <= std::fabs(y2 - t[k].y);
    const long double y = primo ? y1 : y2;
    const long double v = primo ? v1 : v2;
    const int lato = verso != 0 ? verso : v > y ? -1 : 1;
    t[k].y = static_cast<int>(y) + 2 * lato;
  }
  return t;
}

TEST_F(GraficoRiferimentoTest, HandSizedArcsWithSamplesJustInsideTheToleranceStayArcs) {
  // Hand-sized arcs whose samples all cost 6, each as far from the circle as a sample of that
  // cost can lie: told without solving, none of them may be taken for a sample of 30. Small
  // and larger radii, arcs about every side of the circle (where it runs steeply too), both
  // sides of it, near the origin, at negative coordinates and near 2^19; the tolerance at
  // its default and just above the samples' cost.
  std::vector<Tratto> tratti;
  const double quarto = 1.5707963267948966;
  for (const int r : {5, 8, 13, 21, 34, 55, 89}) {
    for (const Coord c : {Coord{300, 220}, Coord{-1500, -40000}, Coord{524000, 300}}) {
      for (const double a0 : {0.0, quarto * 0.5, quarto, quarto * 2.2, quarto * 3}) {
        for (const double ampiezza : {quarto, quarto * 2, quarto * 2.9}) {
          for (const int verso : {0, 1, -1}) {
            tratti.push_back(AlMargine(c, r, a0, a0 + ampiezza, verso));
          }
        }
      }
    }
  }
  for (const double curve : {0.2, 0.42}) {
    SCOPED_TRACE(::testing::Message() << "curve speed " << curve);
    ImpostazioniCorrenti().VelocitaCurve = curve;
    ConfrontaConRiferimento(tratti);
  }
}

TEST_F(GraficoRiferimentoTest, ArcsWithWholeBlocksOffTheCircleJustWithinTheBudgetStayArcs) {
  // Arcs with some whole blocks of 16 points (as the segmentation cuts them) moved 20 pixels
  // away from the centre: those samples certainly cost 30, and a box test may count them
  // without reading them. With as many such blocks as the widest tolerance leaves within
  // the budget, and one more, each block's samples must be counted exactly (5 or 6 by where
  // it starts).
  std::vector<Tratto> tratti;
  for (const int r : {300, 317}) {
    Tratto arco;
    for (double a = 3.3; a <= 6.1; a += 0.5 / r) {
      const Coord p{400 + static_cast<int>(std::lround(r * std::cos(a))),
                    420 + static_cast<int>(std::lround(r * std::sin(a)))};
      if (arco.empty() || !(arco.back() == p)) arco.push_back(p);
    }
    const std::size_t n = arco.size();
    for (int quanti = 15; quanti <= 21; ++quanti) {
      for (const std::size_t primo : {1, 2}) {
        Tratto t = arco;
        int spostati = 0;
        for (std::size_t b = primo; spostati < quanti && 16 * b + 16 < n; b += 3) {
          if (16 * b <= n / 2 && n / 2 < 16 * b + 16) continue;
          for (std::size_t k = 16 * b; k < 16 * b + 16; ++k) {
            Coord& q = t[k];
            const double dx = q.x - 400.0, dy = q.y - 420.0, d = std::hypot(dx, dy);
            q = {static_cast<int>(std::lround(400.0 + dx * (d + 20.0) / d)),
                 static_cast<int>(std::lround(420.0 + dy * (d + 20.0) / d))};
          }
          ++spostati;
        }
        tratti.push_back(t);
      }
    }
  }
  for (const double curve : {0.0, 0.04}) {
    SCOPED_TRACE(::testing::Message() << "curve speed " << curve);
    ImpostazioniCorrenti().VelocitaCurve = curve;
    ConfrontaConRiferimento(tratti);
  }
}

TEST_F(GraficoRiferimentoTest, FoldedStrokesBoundTheArcTestByEachSamplesLeastCost) {
  // Where a folded stroke's samples far outnumber its columns, the arc search rejects a
  // candidate from the least its test can sum: each sample against the nearer of the
  // circle's two y at its column. That sum, taken pixel by pixel over whole stretches of
  // points, must be the one sample by sample: circles through three of the stroke's points,
  // small ones inside the box, ones whose centre lies far away or just beyond an edge, and
  // stretches that start and end on every side of the table's stretches.
  Casuale caso(47);
  long long risposte = 0;
  for (const Tratto& t : TrattiRipiegati(caso)) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    const auto vicino = [&](int k) { return std::clamp(k, 0, n - 1); };
    for (int prova = 0; prova < 400; ++prova) {
      int i = caso.Intero(0, n - 2);
      int j = caso.Intero(i + 1, n - 1);
      // Ends on and about the multiples of 16 and 32 points.
      if (prova % 3 == 0) i = vicino(caso.Intero(0, n / 32) * 32 + caso.Intero(-2, 1));
      if (prova % 4 == 0) j = vicino(caso.Intero(0, n / 16) * 16 + caso.Intero(-1, 1));
      if (j <= i) std::swap(i, j);
      if (j == i) continue;
      double D = 0.0;
      double E = 0.0;
      double F = 0.0;
      const Coord a = t[static_cast<std::size_t>(caso.Intero(0, n - 1))];
      const Coord b = t[static_cast<std::size_t>(caso.Intero(0, n - 1))];
      const Coord c = t[static_cast<std::size_t>(caso.Intero(0, n - 1))];
      if (prova % 5 == 4) {
        // A centre far away or beside the box, and a radius that brings the circle near it.
        const double cx = a.x + caso.Intero(-900, 900) * (prova % 2 == 0 ? 1.0 : 0.03);
        const double cy = a.y + caso.Intero(-700, 700) * (prova % 2 == 0 ? 1.0 : 0.03);
        const double r = std::hypot(cx - b.x, cy - b.y) + caso.Intero(-3, 3) * 0.37;
        D = -2.0 * cx;
        E = -2.0 * cy;
        F = cx * cx + cy * cy - r * r;
      } else if (!semplice::Cerchio(a, b, c, D, E, F)) {
        continue;
      }
      const std::optional<long long> m = g.MinimoArco(D, E, F, i, j);
      if (!m) continue;
      ++risposte;
      ASSERT_EQ(*m, MinimoCampioni(t, D, E, F, i, j))
          << i << ".." << j << " D " << D << " E " << E << " F " << F;
    }
  }
  EXPECT_GT(risposte, 1000);
}

TEST_F(GraficoRiferimentoTest, WholeCirclesAtTheEdgesOfTheirMeasureAreTheSame) {
  // A stroke is one circle when a circle through three of its points has a circumference of
  // 0.8 to 1.2 times its length; circles far out of that measure are passed over without
  // solving. Pixel circles of a few radii, drawn over 0.85 to 1.45 turns in small steps, so
  // that their circumference crosses both ends of the measure, near the origin and at
  // negative coordinates.
  std::vector<Tratto> tratti;
  for (const int r : {8, 20, 45, 90}) {
    for (const Coord c : {Coord{300, 220}, Coord{-2000, -700}}) {
      for (int giri = 85; giri <= 145; ++giri) {
        Tratto t;
        const double fine = 6.283185307179586 * giri / 100.0;
        for (double a = 0.0; a <= fine; a += 0.3 / r) {
          const Coord p{c.x + static_cast<int>(std::lround(r * std::cos(a))),
                        c.y + static_cast<int>(std::lround(r * std::sin(a)))};
          if (t.empty() || !(t.back() == p)) t.push_back(p);
        }
        tratti.push_back(t);
      }
    }
  }
  ConfrontaConRiferimento(tratti);
}

TEST_F(GraficoRiferimentoTest, FoldedStrokesBoundEveryArcAndRunOverTheirCommonPoints) {
  // A range of ends is rejected from what any circle, or any line, must leave over the
  // points that all of its candidates test. Each bound must stay at or below the least sum
  // of circles through the start and points beyond, of near-straight circles along the
  // stroke's rows, and of chords from the start to every end from the range's nearest on;
  // the run test's sum taken pixel by pixel must be the plain scan's. A stroke on a single
  // row fits a straight circle exactly: its arc bound must be 0 there.
  Casuale caso(53);
  long long archi = 0, rette = 0, somme = 0;
  for (const Tratto& t : TrattiRipiegati(caso)) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    const auto vicino = [&](int k) { return std::clamp(k, 0, n - 1); };
    for (int prova = 0; prova < 150; ++prova) {
      int i = caso.Intero(0, n / 2);
      if (prova % 3 == 0) i = vicino(caso.Intero(0, n / 32) * 32 + caso.Intero(-2, 1));
      int basso = caso.Intero(i + 1, n - 1);
      if (prova % 2 == 0) basso = vicino(caso.Intero(0, n / 16) * 16 + caso.Intero(-2, 1));
      if (basso <= i || basso >= n) continue;
      const long long minimoArchi = g.MinimoArchi(i, basso, INT64_MAX);
      const long long minimoRette = g.MinimoRette(i, basso, INT64_MAX);
      archi += minimoArchi > 0 ? 1 : 0;
      rette += minimoRette > 0 ? 1 : 0;
      for (int k = 0; k < 12; ++k) {
        const int j = k == 0 ? basso : caso.Intero(basso, n - 1);
        const Coord pi = t[static_cast<std::size_t>(i)];
        const Coord pj = t[static_cast<std::size_t>(j)];
        double D = 0.0, E = 0.0, F = 0.0;
        if (k % 3 == 2) {
          // Nearly straight along a row of the stroke, bending either way.
          QuasiDiritto(caso, t[static_cast<std::size_t>(caso.Intero(i, n - 1))], k % 2 == 0, D, E,
                       F);
        } else if (!semplice::Cerchio(pi, t[static_cast<std::size_t>((i + j) / 2)], pj, D, E, F)) {
          D = E = F = 0.0;
        }
        if (D != 0.0 || E != 0.0 || F != 0.0) {
          ASSERT_LE(minimoArchi, MinimoCampioni(t, D, E, F, i, j))
              << i << " " << basso << ".." << j;
        }
        const long long somma = SommaSemplice(t, i, j);
        ASSERT_LE(minimoRette, somma) << i << " " << basso << ".." << j;
        if (const std::optional<long long> s = g.SommaRetta(i, j)) {
          ++somme;
          ASSERT_EQ(*s, somma) << i << ".." << j;
        }
      }
      if (t.front().y == t.back().y && t.front().y == t[static_cast<std::size_t>(n / 2)].y) {
        ASSERT_EQ(minimoArchi, 0) << i << " " << basso;
      }
      if (prova % 10 == 0) {
        // Neither bound reads a point that its candidates need not test: the points before
        // the arcs' first sample and from basso on, before the runs' start and after basso,
        // reversed in place (the box stays the same).
        Tratto altro = t;
        std::reverse(altro.begin(), altro.begin() + i + 1);
        std::reverse(altro.begin() + basso, altro.end());
        ASSERT_EQ(grafico(altro).MinimoArchi(i, basso, INT64_MAX), minimoArchi)
            << i << " " << basso;
        altro = t;
        std::reverse(altro.begin(), altro.begin() + i);
        std::reverse(altro.begin() + basso + 1, altro.end());
        ASSERT_EQ(grafico(altro).MinimoRette(i, basso, INT64_MAX), minimoRette)
            << i << " " << basso;
      }
    }
  }
  EXPECT_GT(archi, 100);
  EXPECT_GT(rette, 100);
  EXPECT_GT(somme, 1000);
  // The box of 200 pixels has the table of bands for the arcs and run tables of its own,
  // which the checks above took through; four times as many points leave room only for run
  // tables of long stretches within their 2^22 counts: the same checks on a few ranges.
  const Tratto largo = TrattiRipiegati(caso).back();
  {
    const grafico g(largo);
    const int n = static_cast<int>(largo.size());
    EXPECT_GT(g.MinimoArchi(0, n - 1, INT64_MAX), 0);
    EXPECT_GT(g.MinimoRette(0, n - 1, INT64_MAX), 0);
    ASSERT_TRUE(g.SommaRetta(0, n - 1).has_value());
    EXPECT_EQ(*g.SommaRetta(0, n - 1), SommaSemplice(largo, 0, n - 1));
  }
  const Tratto piuLargo = Ripiegato({100, 100}, 200, 64, 1700, caso);
  const grafico g(piuLargo);
  const int n = static_cast<int>(piuLargo.size());
  EXPECT_GT(g.MinimoArchi(0, n - 1, INT64_MAX), 0);
  long long lunghe = 0;
  for (const auto& [i, basso] : {std::pair{0, n - 1}, std::pair{3, n / 2}, std::pair{n / 4, n - 7},
                                 std::pair{n / 3, n / 3 + 40000}}) {
    const long long minimo = g.MinimoRette(i, basso, INT64_MAX);
    lunghe += minimo > 0 ? 1 : 0;
    for (const int j : {basso, (basso + n - 1) / 2, n - 1}) {
      const long long somma = SommaSemplice(piuLargo, i, j);
      ASSERT_LE(minimo, somma) << i << " " << basso << ".." << j;
      ASSERT_TRUE(g.SommaRetta(i, j).has_value()) << i << ".." << j;
      ASSERT_EQ(*g.SommaRetta(i, j), somma) << i << ".." << j;
    }
    Tratto altro = piuLargo;
    std::reverse(altro.begin(), altro.begin() + i);
    std::reverse(altro.begin() + basso + 1, altro.end());
    ASSERT_EQ(grafico(altro).MinimoRette(i, basso, INT64_MAX), minimo) << i << " " << basso;
  }
  EXPECT_EQ(lunghe, 4);
}

TEST_F(GraficoRiferimentoTest, SparseFoldedStrokesBoundRunsToFarEndsOverLongStretches) {
  // A box of fewer points than half its pixels has no table for the arcs, but run tables of
  // long stretches: what any line must leave over the whole stretches between a start and
  // the nearest end of a range bounds every run of the range. The bound must stay at or
  // below the plain sums of the chords from the start to every end from there on, read no
  // point outside them, and the run test's sum taken from the tables must be the plain
  // scan's. Then whole recognitions against the plain copy.
  Casuale caso(71);
  std::vector<Tratto> tratti;
  tratti.push_back(Ripiegato({50, 60}, 350, 64, 150, caso));
  tratti.push_back(Ripiegato({-900, -400}, 420, 48, 200, caso));
  // Back and forth along the diagonal of a box of 400 pixels, two rows off it on average:
  // runs to far ends fit, with a bound near half their budget.
  Tratto diagonale;
  for (int passata = 0; passata < 14; ++passata) {
    for (int k = 0; k < 400; ++k) {
      const int x = passata % 2 == 0 ? k : 399 - k;
      constexpr int scarti[4] = {-3, -1, 1, 3};
      diagonale.push_back({30 + x, 40 + x + scarti[(7 * k + 3 * passata) % 4]});
    }
  }
  tratti.push_back(diagonale);
  long long rette = 0, somme = 0;
  for (const Tratto& t : tratti) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    ASSERT_EQ(g.MinimoArchi(0, n - 1, INT64_MAX), 0);
    for (int prova = 0; prova < 60; ++prova) {
      const int i = caso.Intero(0, n / 3);
      const int basso = caso.Intero(i + 1, n - 1);
      const long long minimo = g.MinimoRette(i, basso, INT64_MAX);
      rette += minimo > 0 ? 1 : 0;
      for (int k = 0; k < 8; ++k) {
        const int j = k == 0 ? basso : caso.Intero(basso, n - 1);
        const long long somma = SommaSemplice(t, i, j);
        ASSERT_LE(minimo, somma) << i << " " << basso << ".." << j;
        if (const std::optional<long long> s = g.SommaRetta(i, j)) {
          ++somme;
          ASSERT_EQ(*s, somma) << i << ".." << j;
        }
      }
      if (prova % 10 == 0) {
        Tratto altro = t;
        std::reverse(altro.begin(), altro.begin() + i);
        std::reverse(altro.begin() + basso + 1, altro.end());
        ASSERT_EQ(grafico(altro).MinimoRette(i, basso, INT64_MAX), minimo) << i << " " << basso;
      }
    }
  }
  EXPECT_GT(rette, 40);
  EXPECT_GT(somme, 40);
  ConfrontaConRiferimento(tratti);
}

TEST_F(GraficoRiferimentoTest, BandsBoundArcsWhoseSamplesStraddleTwoBandsAtBothTheirY) {
  // A box of 200 pixels counts bands of rows for its arcs. After a folded stretch, the stroke
  // goes round a circle of radius 4 many times, one turn a row lower than the next: in the
  // circle's middle columns its samples lie on two rows at the top and two at the bottom,
  // each pair across the border of two bands for some of the eight heights. A circle
  // between the two rows keeps nearly all of them, so the bound over those turns must take
  // two bands about each of its two y.
  Casuale caso(73);
  for (int riga = 0; riga < 8; ++riga) {
    Tratto t = Ripiegato({100, 100}, 200, 64, 400, caso);
    const int ymin =
        std::min_element(t.begin(), t.end(), [](Coord a, Coord b) { return a.y < b.y; })->y;
    // A centre 4 rows below a border of bands of 4 or 8 counted from the box's top, moved by
    // riga rows.
    const Coord c{200, ymin + 8 * 8 + 4 + riga};
    const int inizio = static_cast<int>(t.size());
    for (int giro = 0; giro < 300; ++giro) {
      const int dy = giro % 2;
      for (double a = 0.0; a < 6.283185307179586; a += 0.1) {
        const Coord p{c.x + static_cast<int>(std::lround(4.0 * std::cos(a))),
                      c.y + dy + static_cast<int>(std::lround(4.0 * std::sin(a)))};
        if (!(t.back() == p)) t.push_back(p);
      }
    }
    const int n = static_cast<int>(t.size());
    const grafico g(t);
    // The circle between the two rows of each side.
    const double cx = c.x, cy = c.y + 0.5, r = 4.0;
    const double D = -2.0 * cx, E = -2.0 * cy, F = cx * cx + cy * cy - r * r;
    for (const int i : {inizio, inizio + 1, inizio + 2, inizio + 500}) {
      for (const int basso : {n - 1, n - 700, inizio + 4000}) {
        ASSERT_LE(g.MinimoArchi(i, basso, INT64_MAX), MinimoCampioni(t, D, E, F, i, basso))
            << riga << " " << i << " " << basso;
      }
    }
  }
}

TEST_F(GraficoRiferimentoTest, FoldedStrokesBoundsMeetTheCircleAndTheLineMadeToReachThem) {
  // Strokes built so that a bound is reached over whole columns that start and end with
  // whole stretches of the tables (multiples of 64 points). The arc bound equals the least
  // sum of a circle whose two y at every column hold, each, rows 4 above to 4 below them
  // alike and more on the y itself (every point three times, so that each residue of the
  // samples sees the same rows: 96 points a column). The run bound equals the sum of a level
  // chord along the median row of a band whose rows spread alike about it (64 points a
  // column, the first two and the last two on that row).
  const double cx = 20.3, cy = 25.6, r = 14.2;
  const double D = -2.0 * cx, E = -2.0 * cy, F = cx * cx + cy * cy - r * r;
  Tratto cerchio;
  for (int giro = 0; giro < 6; ++giro) {
    for (int x = 0; x <= 40; ++x) {
      // The y as the arc test takes them.
      const long double e = L(E);
      const double q = static_cast<double>(L(x) * x + L(D) * x + L(F));
      const double disc = static_cast<double>(e * e - L(4) * L(q));
      if (disc < 0.0) continue;
      const long double radice = std::sqrt(L(disc));
      const int y1 = static_cast<int>(std::floor((radice - e) * L(0.5) + L(0.5)));
      const int y2 = static_cast<int>(std::floor((-e - radice) * L(0.5) + L(0.5)));
      if (y1 - y2 < 9) continue;
      for (const int d : {-4, -3, -2, -1, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0}) {
        for (const int y : {y1 + d, y2 + d}) {
          for (int volta = 0; volta < 3; ++volta) cerchio.push_back({x, y});
        }
      }
    }
  }
  Tratto fascia;
  for (int giro = 0; fascia.size() < 6000; ++giro) {
    for (int x = 0; x < 20; ++x) {
      for (const int y : {50, 50}) fascia.push_back({x, y});
      for (int k = 0; k < 30; ++k) {
        const int d = 1 + (k + x) % 3;
        fascia.push_back({x, 50 + d});
        fascia.push_back({x, 50 - d});
      }
      for (const int y : {50, 50}) fascia.push_back({x, y});
    }
  }
  {
    const grafico g(cerchio);
    const int n = static_cast<int>(cerchio.size());
    for (int i = 191; i + 192 < n; i += 192 * 2) {
      for (int basso = i + 1 + 192; basso < n; basso += 192 * 3) {
        const long long atteso = MinimoCampioni(cerchio, D, E, F, i, basso);
        ASSERT_GT(atteso, 0);
        ASSERT_EQ(g.MinimoArchi(i, basso, INT64_MAX), atteso) << i << ".." << basso;
      }
    }
  }
  {
    const grafico g(fascia);
    const int n = static_cast<int>(fascia.size());
    // Over all 20 columns at least, or the rows bound a chord across y by less.
    for (int i = 0; i + 1280 < n; i += 64 * 7) {
      for (int basso = i + 1279; basso < n; basso += 64 * 5) {
        const long long atteso = SommaSemplice(fascia, i, basso);
        ASSERT_GT(atteso, 0);
        ASSERT_EQ(g.MinimoRette(i, basso, INT64_MAX), atteso) << i << ".." << basso;
      }
    }
  }
}

// A walk of `passi` steps of `passo` pixels along the larger coordinate, each in a new
// direction, inside a box of `lato` pixels from da, densified: a stroke that wanders through
// the window of centres.
Tratto Vagante(Coord da, int lato, int passo, int passi, Casuale& caso) {
  Tratto t;
  int x = lato / 2;
  int y = lato / 2;
  while (static_cast<int>(t.size()) < passi) {
    const double a = caso.Uniforme() * 6.283185307179586;
    const double c = std::cos(a), s = std::sin(a);
    const double m = std::max(std::fabs(c), std::fabs(s));
    const int nx = x + static_cast<int>(std::lround(passo * c / m));
    const int ny = y + static_cast<int>(std::lround(passo * s / m));
    if (nx < 0 || nx >= lato || ny < 0 || ny >= lato) continue;
    x = nx;
    y = ny;
    t.push_back({da.x + x, da.y + y});
  }
  Densifica(t);
  return t;
}

// The arc test's two y at column x, as it rounds them; false where it has none.
bool YDelTest(double D, double E, double F, int x, int& y1, int& y2) {
  const long double e = L(E);
  const double q = static_cast<double>(L(x) * x + L(D) * x + L(F));
  const double disc = static_cast<double>(e * e - L(4) * L(q));
  if (!(disc >= 0.0)) return false;
  const long double radice = std::sqrt(L(disc));
  y1 = static_cast<int>(std::floor((radice - e) * L(0.5) + L(0.5)));
  y2 = static_cast<int>(std::floor((-e - radice) * L(0.5) + L(0.5)));
  return true;
}

// The flat top of the circle about c of radius r over `colonne` columns, in blocks of 16
// points: on the circle through its first, middle and last point (which lie on it) as the
// arc test rounds it; or 2 rows off it in the blocks whose points all lie 2 to 2.5 rows off
// the exact circle on one side (each sample costs 6; as many as make up a third of the
// budget at 30 each); or 6 rows below it in as many of the first blocks as spend the budget
// together with the blocks 2 off taken for 30 each (each costs 30); then single samples 6, 2 or 1
// rows off (30, 6 or 3 each) until the test's sum is the largest multiple of 3 below the budget
// (fits) or, with oltre, the smallest one that reaches it. Then `coda` points that no arc reaches
// (a multiple of 5, so that the top's last point is an end that the search tries from point 0).
Tratto CimaABlocchi(Coord c, int r, int colonne, bool oltre, int coda) {
  const auto cima = [&](int k) { return SullaCima(c, r, colonne, k); };
  const int medio = (colonne - 1) / 2;
  double D = 0.0, E = 0.0, F = 0.0;
  EXPECT_TRUE(CerchioPerTrePunti(cima(0), cima(medio), cima(colonne - 1), D, E, F));
  const long long budget = grafico::BudgetArco(0, colonne - 1, grafico::TolleranzaArchi());
  const long long obiettivo = oltre ? (budget + 2) / 3 * 3 : (budget - 1) / 3 * 3;
  std::vector<int> y(static_cast<std::size_t>(colonne)), d(static_cast<std::size_t>(colonne), 0);
  std::vector<double> esatta(static_cast<std::size_t>(colonne));
  for (int k = 0; k < colonne; ++k) {
    int y1 = 0, y2 = 0;
    EXPECT_TRUE(YDelTest(D, E, F, c.x - colonne / 2 + k, y1, y2));
    y[static_cast<std::size_t>(k)] = y2;
    const long double x = c.x - colonne / 2 + k;
    esatta[static_cast<std::size_t>(k)] = static_cast<double>(
        (-L(E) - std::sqrt(L(E) * L(E) - L(4) * (x * x + L(D) * x + L(F)))) * L(0.5));
  }
  const auto fisso = [&](int k) { return k == 0 || k == medio || k == colonne - 1; };
  const auto campioni = [&](int da, int a) {
    int n = 0;
    for (int k = da; k < a; ++k) n += k % 3 == 1 && k < colonne - 1 ? 1 : 0;
    return n;
  };
  const int blocchi = colonne / 16;
  const auto libero = [&](int b) {
    bool si = true;
    for (int k = 16 * b; k < 16 * b + 16; ++k)
      si = si && !fisso(k) && d[static_cast<std::size_t>(k)] == 0;
    return si;
  };
  // First the blocks 2 rows off: rows 2 off the rounded y that lie 2 to 2.5 off the exact
  // circle, below where the rounding went up, above where it went down; a block only where
  // all its points go one way.
  long long somma = 0;
  int vicini = 0;
  for (int b = 1; b < blocchi && 30 * vicini < budget / 3; ++b) {
    if (!libero(b)) continue;
    int lato = 0;
    for (int k = 16 * b; k < 16 * b + 16 && lato != 2; ++k) {
      const double su = esatta[static_cast<std::size_t>(k)] - (y[static_cast<std::size_t>(k)] - 2);
      const double giu = y[static_cast<std::size_t>(k)] + 2 - esatta[static_cast<std::size_t>(k)];
      const int qui = giu > 2.0 ? 1 : su > 2.0 ? -1 : 2;
      lato = lato == 0 || lato == qui ? qui : 2;
    }
    if (lato == 2) continue;
    for (int k = 16 * b; k < 16 * b + 16; ++k) d[static_cast<std::size_t>(k)] = 2 * lato;
    somma += 6 * campioni(16 * b, 16 * b + 16);
    vicini += campioni(16 * b, 16 * b + 16);
  }
  EXPECT_GT(vicini, 0);
  // Then the blocks far off, until they would spend the budget were the blocks 2 off taken
  // for 30 each.
  long long lontani = 0;
  for (int b = 1; b < blocchi && lontani + 30 * vicini < budget; ++b) {
    if (!libero(b) || lontani + 30 * campioni(16 * b, 16 * b + 16) + 6 * vicini >= budget - 3) {
      continue;
    }
    for (int k = 16 * b; k < 16 * b + 16; ++k) d[static_cast<std::size_t>(k)] = 6;
    lontani += 30 * campioni(16 * b, 16 * b + 16);
  }
  EXPECT_GE(lontani + 30 * vicini, budget);
  somma += lontani;
  for (int k = colonne - 2; k > 0 && somma < obiettivo; --k) {
    if (k % 3 != 1 || d[static_cast<std::size_t>(k)] != 0 || fisso(k)) continue;
    const long long resta = obiettivo - somma;
    d[static_cast<std::size_t>(k)] = resta >= 30 ? 6 : resta >= 6 ? 2 : 1;
    somma += resta >= 30 ? 30 : resta >= 6 ? 6 : 3;
  }
  EXPECT_EQ(somma, obiettivo);
  Tratto tratto;
  for (int k = 0; k < colonne; ++k) {
    tratto.push_back(fisso(k) ? cima(k)
                              : Coord{c.x - colonne / 2 + k, y[static_cast<std::size_t>(k)] +
                                                                 d[static_cast<std::size_t>(k)]});
  }
  // A zig-zag at the height of the circle's centre, far to the right: the centre then lies
  // in the window, and no circle through the top and the zig-zag matches the stroke's length.
  const Coord fine = tratto.back();
  for (int k = 0; k < coda; ++k) {
    const int fase = k % 40;
    tratto.push_back({fine.x + 300 + k, c.y + (fase < 20 ? fase : 40 - fase)});
  }
  return tratto;
}

TEST_F(GraficoRiferimentoTest, LongArcsWhoseBlocksLieJustInsideTheToleranceStayArcs) {
  // Arcs long enough that each candidate's blocks of samples are told against the boxes of
  // their points without solving its circle: whole blocks far off the arc, whole blocks
  // just inside the margin the boxes are widened by, so that the arc fits by the least it
  // can or fails by it; tails of two lengths put its end at different places among the ends.
  // Under the default tolerance and the loosest one.
  for (const double curve : {0.2, 0.0}) {
    ImpostazioniCorrenti().VelocitaCurve = curve;
    SCOPED_TRACE(::testing::Message() << "curve speed " << curve);
    std::vector<Tratto> tratti;
    for (const int colonne : {400, 640, 860}) {
      for (const int coda : {300, 655}) {
        for (const bool oltre : {false, true}) {
          const Tratto t = CimaABlocchi({600, 900}, 700, colonne, oltre, coda);
          if (curve == 0.2) {
            // The top is the first arc just when it fits (under the loosest tolerance, arcs
            // from its start may reach beyond it).
            grafico g(t);
            g.Riconosci();
            ASSERT_FALSE(g.Archi()->empty());
            EXPECT_EQ(g.Archi()->front().Fine == t[static_cast<std::size_t>(colonne) - 1], !oltre)
                << colonne << " columns";
          }
          tratti.push_back(t);
        }
      }
    }
    ConfrontaConRiferimento(tratti);
  }
}

// A circle's lower side from `destra` columns right of its centre c to its leftmost column,
// then its upper side back, six points a column: 2 rows above and below the y that the arc
// test follows there, in turn, so that every sample costs 6 and each residue of the samples
// has both rows in each column. The test goes on with the lower y past the leftmost column
// unless both its y there round to one below the circle's centre: then it follows the upper
// side back, and each column holds two runs of five rows. The circle is the one through the
// first, the middle and the last of these points, which lie on it. With oltre, each column
// of the upper side has three points more, 3 rows beyond the y followed (away from the lower
// side): a sample of 30 for each residue. Then `coda` points that no arc reaches (a multiple
// of 5, so that the circle's last point is an end that the search tries from point 0).
Tratto DueRami(Coord c, int r, int destra, int coda, bool oltre = false) {
  struct Colonna {
    int x, lato;  // 1 on the lower side, −1 on the upper one
  };
  std::vector<Colonna> colonne;
  for (int x = c.x + destra; x >= c.x - r; --x) colonne.push_back({x, 1});
  for (int x = c.x - r + 1; x <= c.x + destra; ++x) colonne.push_back({x, -1});
  std::vector<Colonna> punto;  // the column of each point
  std::vector<int> posto;      // and its place in the column
  for (const Colonna& colonna : colonne) {
    for (int q = 0; q < (oltre && colonna.lato < 0 ? 9 : 6); ++q) {
      punto.push_back(colonna);
      posto.push_back(q);
    }
  }
  const int m = static_cast<int>(punto.size());
  const auto ideale = [&](int k) {
    const Colonna p = punto[static_cast<std::size_t>(k)];
    const double h =
        std::sqrt(static_cast<double>(r) * r - static_cast<double>(p.x - c.x) * (p.x - c.x));
    return Coord{p.x, c.y + p.lato * static_cast<int>(std::lround(h))};
  };
  const int j = m - 1;
  const int h = j / 2;
  double D = 0.0, E = 0.0, F = 0.0;
  EXPECT_TRUE(semplice::Cerchio(ideale(0), ideale(h), ideale(j), D, E, F));
  Tratto t;
  int seguito = ideale(0).y;
  for (int k = 0; k < m; ++k) {
    const int x = punto[static_cast<std::size_t>(k)].x;
    int y1 = 0, y2 = 0;
    if (YDelTest(D, E, F, x, y1, y2)) {
      seguito = std::abs(y1 - seguito) < std::abs(y2 - seguito) ? y1 : y2;
    }
    if (k == 0 || k == h || k == j) {
      t.push_back(ideale(k));
    } else if (posto[static_cast<std::size_t>(k)] >= 6) {
      t.push_back({x, seguito - 3});
    } else {
      t.push_back({x, seguito + (k % 2 == 0 ? -2 : 2)});
    }
  }
  const Coord fine = t.back();
  for (int k = 0; k < coda; ++k) {
    const int fase = k % 40;
    t.push_back({fine.x + 60 + k, c.y - r - 120 + (fase < 20 ? fase : 40 - fase)});
  }
  return t;
}

// DueRami about (900, 700) with the first radius from 290 on whose upper side the arc test
// follows.
Tratto DueRamiSeguiti(int coda, bool oltre) {
  for (int r = 290;; ++r) {
    Tratto t = DueRami({900, 700}, r, 250, coda, oltre);
    const int j = static_cast<int>(t.size()) - coda - 1;
    double D = 0.0, E = 0.0, F = 0.0;
    if (!semplice::Cerchio(t[0], t[static_cast<std::size_t>(j / 2)], t[static_cast<std::size_t>(j)],
                           D, E, F)) {
      continue;
    }
    int y1 = 0, y2 = 0;
    const Coord p = t[static_cast<std::size_t>(j - 10)];
    if (YDelTest(D, E, F, p.x, y1, y2) && std::abs(p.y - y2) <= 3) return t;
  }
}

TEST_F(GraficoRiferimentoTest, WanderingStrokesLoseOnlySamplesThatNoTwoRunsOfFiveRowsHold) {
  // On a long stroke that wanders about, a candidate arc is rejected from how many of its
  // samples any circle whatever must leave at 30: in each column no more than two runs of
  // five rows, about the circle's two y there, can cost less. That count must never exceed
  // the samples of 30 of the arc test of any circle from any start to any end (walks with
  // gaps of 32 and 64, scribbles, and strokes whose columns hold two such runs), it must be
  // 0 where every sample of a column lies within its circle's two runs, and it must count
  // each sample that lies one row beyond them.
  Casuale caso(71);
  std::vector<Tratto> tratti;
  tratti.push_back(Vagante({0, 0}, 1000, 64, 120, caso));
  tratti.push_back(Vagante({-3000, 200}, 3000, 32, 200, caso));
  tratti.push_back(Vagante({400, -900}, 600, 48, 130, caso));
  tratti.push_back(Disegna(Forma::Scarabocchio, 1600, {400, 300}, caso));
  tratti.push_back(DueRamiSeguiti(1000, false));
  long long contati = 0;
  for (const Tratto& t : tratti) {
    SCOPED_TRACE(Descrivi(t));
    grafico g(t);
    const int n = static_cast<int>(t.size());
    ASSERT_GE(n, 4096);
    const auto ogni = static_cast<int>(grafico::PassoAncore(n));
    for (int prova = 0; prova < 300; ++prova) {
      int i = caso.Intero(0, n - 2);
      if (prova % 3 == 0)
        i = std::clamp(caso.Intero(0, n / ogni) * ogni + caso.Intero(-2, 1), 0, n - 2);
      int j = caso.Intero(i + 1, n - 1);
      if (prova % 2 == 0)
        j = std::clamp(caso.Intero(0, n / 64) * 64 + caso.Intero(-1, 1), i + 1, n - 1);
      const long long persi = g.MancatiAlMeno(i, j);
      contati += persi > 0 ? 1 : 0;
      for (int k = 0; k < 4; ++k) {
        double D = 0.0, E = 0.0, F = 0.0;
        const Coord a = t[static_cast<std::size_t>(i)];
        const Coord b = t[static_cast<std::size_t>(caso.Intero(i, j))];
        const Coord c = t[static_cast<std::size_t>(k == 0 ? j : caso.Intero(0, n - 1))];
        if (!semplice::Cerchio(a, b, c, D, E, F)) continue;
        ASSERT_GE(MinimoCampioni(t, D, E, F, i, j), 30 * persi) << i << ".." << j;
      }
    }
  }
  EXPECT_GT(contati, 300);

  // Every sample of the circle's columns within its two runs: nothing is lost. With three
  // points more in each column of the upper side, 3 rows beyond the y followed, exactly
  // those are lost, up to each checkpoint.
  for (const bool oltre : {false, true}) {
    const Tratto cerchio = DueRamiSeguiti(1000, oltre);
    const int j = static_cast<int>(cerchio.size()) - 1001;
    double D = 0.0, E = 0.0, F = 0.0;
    ASSERT_TRUE(semplice::Cerchio(cerchio[0], cerchio[static_cast<std::size_t>(j / 2)],
                                  cerchio[static_cast<std::size_t>(j)], D, E, F));
    grafico g(cerchio);
    long long perduti = 0;
    const auto ogni =
        static_cast<int>(grafico::PassoAncore(static_cast<long long>(cerchio.size())));
    for (const int i : {0, 2 * ogni - 1, 4 * ogni - 1, 6 * ogni - 1}) {
      // The samples of 30 from the anchor at or after i + 1 to the checkpoint (every 64) at
      // or before fine, up to the columns of the upper side whose lower side lies before the
      // anchor.
      const int ancora = (i + ogni) / ogni * ogni;
      int ultimo = j;
      while (cerchio[static_cast<std::size_t>(ultimo)].x >=
             cerchio[static_cast<std::size_t>(ancora)].x) {
        --ultimo;
      }
      for (int fine = i + 1 + 640; fine <= ultimo; fine += 640) {
        long long trenta = 0;
        for (int k = ancora + ((i + 1 - ancora) % 3 + 3) % 3; k < fine / 64 * 64; k += 3) {
          const Coord p = cerchio[static_cast<std::size_t>(k)];
          // The middle point lies on the circle, in place of a sample 2 rows off: its
          // column's samples then fit two runs.
          if (p.x == cerchio[static_cast<std::size_t>(j / 2)].x && (k - j / 2) % 3 == 0) continue;
          int y1 = 0, y2 = 0;
          ASSERT_TRUE(YDelTest(D, E, F, p.x, y1, y2));
          trenta += std::min(std::abs(p.y - y1), std::abs(p.y - y2)) >= 3 ? 1 : 0;
        }
        if (!oltre) {
          ASSERT_EQ(trenta, 0);
        }
        EXPECT_EQ(g.MancatiAlMeno(i, fine), trenta) << i << ".." << fine;
        perduti += trenta;
      }
    }
    EXPECT_EQ(perduti > 0, oltre);
  }
}

// The samples that MancatiAlMeno(i, j) looks at (from the anchor at or after i + 1, below
// the checkpoint, every 64, at or before j), how many of them the most
// that two runs of five rows hold in each column keep, counted here pair by pair, and the
// rows of each column.
struct Tenute {
  long long visti = 0, tenuti = 0;
  std::map<int, std::vector<int>> colonne;
};

Tenute TenuteDaDueRun(const Tratto& t, int i, int j) {
  Tenute esito;
  const auto ogni = static_cast<int>(grafico::PassoAncore(static_cast<long long>(t.size())));
  const int ancora = (i + ogni) / ogni * ogni;
  for (int k = ancora + ((i + 1 - ancora) % 3 + 3) % 3; k < j / 64 * 64; k += 3, ++esito.visti) {
    const Coord p = t[static_cast<std::size_t>(k)];
    esito.colonne[p.x].push_back(p.y);
  }
  for (const auto& [x, righe] : esito.colonne) {
    std::vector<long long> dentro;
    for (const int a : righe) {
      dentro.push_back(
          std::count_if(righe.begin(), righe.end(), [&](int y) { return y >= a && y <= a + 4; }));
    }
    long long due = 0;
    for (std::size_t a = 0; a < righe.size(); ++a) {
      for (std::size_t b = 0; b < righe.size(); ++b) {
        if (righe[b] >= righe[a] + 5) due = std::max(due, dentro[a] + dentro[b]);
      }
      due = std::max(due, dentro[a]);
    }
    esito.tenuti += due;
  }
  return esito;
}

TEST_F(GraficoRiferimentoTest, ColumnsOfManySamplesLoseAtMostWhatNoTwoRunsHold) {
  // A comb of four columns, up and down 400 rows, then 3000 columns to the right: each column
  // of the comb holds hundreds of samples of every residue, more than it keeps in order. And
  // four columns whose rows fall within five rows in any order, but for one far row after
  // eighteen of them, among columns of one row each. The count of lost samples must never
  // exceed the samples less the most that two runs of five rows hold in each column, counted
  // here pair by pair, and may fall short of it by at most an eighth of each column's
  // samples, and by those beyond the rows a column keeps.
  Tratto pettine;
  for (int k = 0; k < 4000; ++k) {
    const int fase = k % 800;
    pettine.push_back({500 + (k / 400) % 4, 300 + (fase < 400 ? fase : 799 - fase)});
  }
  for (int k = 0; k < 3000; ++k) pettine.push_back({504 + k, 300 + (k / 7) % 5});
  Tratto mucchi;
  for (int k = 0; k < 1100; ++k) mucchi.push_back({1000 + k, 300 + k % 5});
  Casuale mucchio(7);
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < 19; ++k) {
      // Each row three times, once for each residue.
      const int y = k == 18 ? 400 : 300 + mucchio.Intero(0, 4);
      for (int volta = 0; volta < 3; ++volta) mucchi.push_back({900 + c, y});
    }
  }
  for (int k = 1100; k < 4000; ++k) mucchi.push_back({1000 + k, 300 + k % 5});
  for (const Tratto& t : {pettine, mucchi}) {
    grafico g(t);
    const int n = static_cast<int>(t.size());
    Casuale caso(5);
    for (int prova = 0; prova < 40; ++prova) {
      const int i = prova < 3 ? prova : caso.Intero(0, 2100);
      const int j = prova < 3 ? n - 1 : caso.Intero(i + 1, n - 1);
      const Tenute attese = TenuteDaDueRun(t, i, j);
      long long margine = 0;
      for (const auto& [x, righe] : attese.colonne) {
        // A column keeps 256 rows; those beyond them may each be near.
        const auto quante = static_cast<long long>(righe.size());
        if (quante > 16) margine += quante / 8 + 1 + std::max(0LL, quante - 256);
      }
      const long long persi = g.MancatiAlMeno(i, j);
      EXPECT_LE(persi, attese.visti - attese.tenuti) << i << ".." << j;
      EXPECT_GE(persi, attese.visti - attese.tenuti - margine) << i << ".." << j;
    }
  }
}

TEST_F(GraficoRiferimentoTest, ColumnsInOrderOrApartLoseExactlyWhatNoTwoRunsHold) {
  // Eight neighbouring columns whose rows only go up or only go down, in steps of 0 to 10
  // rows (repeated rows, steps of 4 and 5 at the edge of a run), the points visiting them in
  // random order, one column's rows all one row for a while before they fall; columns far
  // to the right whose few rows come in any order (up to 16 of each residue), or in order but
  // for one row; and columns of many rows in any order, each 7 rows or more from the others. Each
  // column holds at most the rows it keeps, so the count of lost samples must be exactly the
  // samples less the most that two runs of five rows hold in each column, from any start to any
  // end.
  const int passi[] = {0, 0, 1, 2, 3, 4, 4, 4, 5, 5, 5, 6, 9, 10};
  Casuale caso(29);
  int righe[8];
  for (int c = 0; c < 8; ++c) righe[c] = c < 4 ? 100 : 3000;
  std::vector<std::vector<int>> sparse(4);
  for (std::vector<int>& ordine : sparse) {
    for (int m = 0; m < 50; ++m) ordine.push_back(7 * m);
    for (int m = 49; m > 0; --m) std::swap(ordine[m], ordine[caso.Intero(0, m)]);
  }
  Tratto t;
  for (int k = 0; k < 6000; ++k) {
    if (k % 10 == 7) {
      // 48 points in each of these columns, rows in any order, mostly near each other.
      t.push_back({1700 + k / 480, 500 + caso.Intero(0, 20)});
      continue;
    }
    if (k % 10 == 4) {
      // 150 points in each of four columns: each row three times (once for each residue).
      const int colonna = k / 10 / 150, visita = k / 10 % 150;
      t.push_back({1800 + colonna, 500 + sparse[colonna][visita / 3]});
      continue;
    }
    if (k % 10 == 9) {
      // Eighteen points in each far column: rows in any order, or each row three times (once
      // for each residue), going up or down and back by one row once.
      const int lontana = k / 180, visita = k % 180 / 10;
      const int indietro[] = {0, 2, 6, 5, 10, 15};
      const int y = lontana % 2 == 0 ? caso.Intero(0, 12)
                                     : (lontana % 4 == 1 ? 1 : -1) * indietro[visita / 3];
      t.push_back({1600 + lontana, 500 + y});
      continue;
    }
    const int c = caso.Intero(0, 7);
    const int passo = c == 7 && k < 600 ? 0 : passi[caso.Intero(0, 13)];
    righe[c] += c < 4 ? passo : -passo;
    t.push_back({1000 + c, righe[c]});
  }
  // And a stroke of 40,000 points, whose anchors lie farther apart: columns of ten points,
  // three rows apart.
  Tratto lungo;
  for (int k = 0; k < 40000; ++k) lungo.push_back({k / 10, 100 + k % 10 * 3 + k / 10 % 7});
  ASSERT_GT(grafico::PassoAncore(static_cast<long long>(lungo.size())), 512);
  // And one of 3000 columns, most holding one point, every tenth nine: three rows 20 apart,
  // each three times (once for each residue), so that each residue loses one of them.
  Tratto largo;
  for (int x = 0; x < 3000; ++x) {
    for (int k = 0; k < (x % 10 == 0 ? 9 : 1); ++k) largo.push_back({x, 300 + x % 7 + k / 3 * 20});
  }
  for (const Tratto* tratto : {&t, &lungo, &largo}) {
    grafico g(*tratto);
    const int n = static_cast<int>(tratto->size());
    const auto ogni = static_cast<int>(grafico::PassoAncore(n));
    long long contati = 0;
    const int prove = tratto == &t ? 60 : 20;
    for (int prova = 0; prova < prove; ++prova) {
      int i = caso.Intero(0, n - 2);
      if (prova % 3 == 0)
        i = std::clamp(caso.Intero(0, n / ogni) * ogni + caso.Intero(-2, 1), 0, n - 2);
      const int j = prova % 4 == 0 ? n - 1 : caso.Intero(i + 1, n - 1);
      const Tenute attese = TenuteDaDueRun(*tratto, i, j);
      const long long persi = g.MancatiAlMeno(i, j);
      EXPECT_EQ(persi, attese.visti - attese.tenuti) << n << ": " << i << ".." << j;
      contati += persi > 0 ? 1 : 0;
    }
    EXPECT_GT(contati, prove / 2);
  }
}

TEST_F(GraficoRiferimentoTest, WanderingStrokesGiveTheSameArcsWhereColumnsLoseTheirSamples) {
  // Long strokes that wander through the window, on which whole ranges of ends are rejected
  // from the samples that no two runs of five rows of their columns hold: a walk with gaps
  // of 64 in a box of 1000 pixels at negative coordinates, a scribble, and circles whose
  // samples all lie 2 rows off the y followed, on both sides of each column, so that the two
  // runs hold them all and a fitting arc spans them; the first circle under two more arc
  // tolerances.
  Casuale caso(83);
  std::vector<Tratto> tratti;
  tratti.push_back(Vagante({-5000, -4000}, 1000, 64, 72, caso));
  tratti.push_back(Disegna(Forma::Scarabocchio, 1250, {400, 300}, caso));
  tratti.push_back(DueRami({900, 700}, 299, 250, 1000));
  tratti.push_back(DueRami({900, 700}, 300, 250, 1005));
  tratti.push_back(DueRami({900, 700}, 304, 250, 1005));
  for (const Tratto& t : tratti) ASSERT_GE(t.size(), 4096U);
  ConfrontaConRiferimento(tratti);
  for (const double v : {0.0, 1.0}) {
    SCOPED_TRACE(v);
    ImpostazioniCorrenti().VelocitaCurve = v;
    ConfrontaConRiferimento({tratti[2]});
  }
}

TEST_F(GraficoRiferimentoTest, LongSidesGiveTheSameArcsWhereColumnsLoseTheirSamples) {
  // Long strokes whose columns take their rows in order, on which whole ranges of ends are
  // rejected from the samples that no two runs of five rows of their columns hold: a
  // rectangle, densified, with a pixel of jitter, and a stadium, two long upright sides
  // joined by half circles that fit, densified.
  Casuale caso(37);
  std::vector<Tratto> tratti;
  Tratto rettangolo = Disegna(Forma::Rettangolo, 720, {400, 300}, caso);
  Densifica(rettangolo);
  tratti.push_back(rettangolo);
  Tratto stadio;
  const double dueGiri = 6.283185307179586;
  for (int k = 0; k < 1800; k += 3) stadio.push_back({100 + caso.Intero(0, 1), 200 + k});
  for (double a = 0.0; a < dueGiri / 2; a += 0.02) {
    stadio.push_back({static_cast<int>(std::lround(250 - 150 * std::cos(a))),
                      static_cast<int>(std::lround(2000 + 150 * std::sin(a)))});
  }
  for (int k = 1800; k > 0; k -= 3) stadio.push_back({400 + caso.Intero(0, 1), 200 + k});
  for (double a = 0.0; a < dueGiri / 2; a += 0.02) {
    stadio.push_back({static_cast<int>(std::lround(250 + 150 * std::cos(a))),
                      static_cast<int>(std::lround(200 - 150 * std::sin(a)))});
  }
  Densifica(stadio);
  tratti.push_back(stadio);
  for (const Tratto& t : tratti) {
    ASSERT_GE(t.size(), 4096U);
    grafico g(t);
    EXPECT_GT(g.MancatiAlMeno(0, static_cast<int>(t.size()) - 1), 300);
  }
  ConfrontaConRiferimento(tratti);
}

// The arc bound over every sample i + 1, i + 4, … below j, from scratch: per column 30 for
// each less at most twice the best window about one row (30, 27 and 24 for the rows 0, 1
// and 2 away), and at most 30 each.
long long MinimoArchiSemplice(const Tratto& t, int i, int j) {
  int xmin = t.front().x, xmax = xmin, ymin = t.front().y, ymax = ymin;
  for (const Coord c : t) {
    xmin = std::min(xmin, c.x);
    xmax = std::max(xmax, c.x);
    ymin = std::min(ymin, c.y);
    ymax = std::max(ymax, c.y);
  }
  const int w = xmax - xmin + 1, h = ymax - ymin + 1;
  std::vector<long long> conta(static_cast<std::size_t>(w * h), 0);
  for (int k = i + 1; k < j; k += 3) {
    const Coord c = t[static_cast<std::size_t>(k)];
    ++conta[static_cast<std::size_t>((c.x - xmin) * h + c.y - ymin)];
  }
  long long somma = 0;
  for (int x = 0; x < w; ++x) {
    const auto riga = [&](int y) {
      return y < 0 || y >= h ? 0LL : conta[static_cast<std::size_t>(x * h + y)];
    };
    long long quanti = 0, migliore = 0;
    for (int y = 0; y < h; ++y) {
      quanti += riga(y);
      migliore = std::max(migliore, 30 * riga(y) + 27 * (riga(y - 1) + riga(y + 1)) +
                                        24 * (riga(y - 2) + riga(y + 2)));
    }
    somma += 30 * quanti - std::min(30 * quanti, 2 * migliore);
  }
  return somma;
}

TEST_F(GraficoRiferimentoTest, FoldedStrokesBoundEveryArcOverAllItsSamplesWhileTheEndsMove) {
  // On a folded stroke the arc search bounds each end over all the samples its test takes,
  // from counts that follow the ends as they move. The bound must be the one taken from
  // scratch wherever the ends go: down in the search's steps of 5, back up, by jumps, and
  // to another start. It must stay at or below the least sum of circles through the start,
  // the middle and the end, and of near-straight ones along the rows; the arc test's least
  // sum taken from the same counts must be the one sample by sample.
  Casuale caso(59);
  long long limiti = 0, minimi = 0;
  for (const Tratto& t : TrattiRipiegati(caso)) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    for (int giro = 0; giro < 6; ++giro) {
      const int i = giro == 0 ? 0 : caso.Intero(0, n - 2);
      int j = caso.Intero(i + 1, n - 1);
      for (int passo = 0; passo < 60; ++passo) {
        if (passo % 20 == 19) {
          j = caso.Intero(i + 1, n - 1);
        } else if (passo % 7 == 6) {
          j = std::min(n - 1, j + caso.Intero(1, 400));
        } else {
          j = std::max(i + 1, j - 5);
        }
        const long long limite = g.MinimoArchiFino(i, j);
        ++limiti;
        ASSERT_EQ(limite, MinimoArchiSemplice(t, i, j)) << i << ".." << j;
        for (int k = 0; k < 3; ++k) {
          double D = 0.0, E = 0.0, F = 0.0;
          if (k == 2) {
            QuasiDiritto(caso, t[static_cast<std::size_t>(caso.Intero(i, n - 1))], passo % 2 == 0,
                         D, E, F);
          } else {
            const int h = k == 0 ? (i + j) / 2 : caso.Intero(0, n - 1);
            if (!semplice::Cerchio(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(h)],
                                   t[static_cast<std::size_t>(j)], D, E, F)) {
              continue;
            }
          }
          const long long atteso = MinimoCampioni(t, D, E, F, i, j);
          ASSERT_LE(limite, atteso) << i << ".." << j;
          if (const std::optional<long long> m = g.MinimoArco(D, E, F, i, j)) {
            ++minimi;
            ASSERT_EQ(*m, atteso) << i << ".." << j << " D " << D << " E " << E << " F " << F;
          }
        }
      }
    }
    // All the samples of each residue at once, from the first points and from the middle
    // (where the counts begin from the table or sample by sample): on the single row each
    // column holds its samples on one pixel, whose window reaches the most they can give.
    // Then down from there, as the best windows fall again.
    for (const int i : {0, 1, 2, n / 2, n / 2 + 1, n / 2 + 2}) {
      for (int j = n - 1; j > i; j -= std::max(7, n / 200)) {
        ASSERT_EQ(g.MinimoArchiFino(i, j), MinimoArchiSemplice(t, i, j)) << i << ".." << j;
      }
    }
  }
  EXPECT_GT(limiti, 4000);
  EXPECT_GT(minimi, 3000) << minimi;
  // The bound of a range over whole stretches is kept for the starts and ends that share
  // them; the three neighbouring starts share stretches but not their samples. Asked first
  // with a small fino, then in full, it must be what a new segmentation takes.
  Casuale altro(67);
  for (const Tratto& t : TrattiRipiegati(altro)) {
    SCOPED_TRACE(Descrivi(t));
    const grafico g(t);
    const int n = static_cast<int>(t.size());
    for (int prova = 0; prova < 4; ++prova) {
      const int i = altro.Intero(0, n / 2);
      const int basso = altro.Intero(i + 1, n - 1);
      for (int k = 0; k < 3 && i + k < basso; ++k) {
        const long long fino = altro.Intero(1, 3000);
        const long long presto = g.MinimoArchi(i + k, basso, fino);
        const long long atteso = grafico(t).MinimoArchi(i + k, basso, INT64_MAX);
        ASSERT_EQ(presto >= fino, atteso >= fino) << i + k << " " << basso;
        ASSERT_EQ(g.MinimoArchi(i + k, basso, INT64_MAX), atteso) << i + k << " " << basso;
      }
    }
  }
}

TEST_F(GraficoRiferimentoTest, FoldedStrokesGiveTheSameArcsUnderEveryArcTolerance) {
  // The bounds of folded strokes decide by comparing with each end's budget: under tight
  // and loose tolerances some arcs fit just below it. Boxes of 4 to 66 pixels, with gaps
  // of up to their width, whole recognitions against the plain copy.
  Casuale caso(61);
  std::vector<Tratto> tratti;
  for (const auto& [lato, passo, passi] :
       {std::array{4, 3, 250}, std::array{9, 8, 150}, std::array{16, 15, 90},
        std::array{20, 6, 250}, std::array{66, 64, 40}}) {
    tratti.push_back(Ripiegato({120, 80}, lato, passo, passi, caso));
  }
  for (const double curve : {0.0, 0.5, 0.8, 0.95, 1.0}) {
    SCOPED_TRACE(::testing::Message() << "arc setting " << curve);
    ImpostazioniCorrenti().VelocitaCurve = curve;
    ConfrontaConRiferimento(tratti);
  }
}

TEST_F(GraficoRiferimentoTest, GeometryGivesTheSameCirclesAndChords) {
  Casuale caso(11);
  for (int prova = 0; prova < 20000; ++prova) {
    const int ampiezza = prova % 4 == 0   ? 3
                         : prova % 4 == 1 ? 1000
                         : prova % 4 == 2 ? 100000
                                          : 2147483647;
    const auto c = [&] {
      return Coord{caso.Intero(-ampiezza / 2, ampiezza / 2) * 2,
                   caso.Intero(-ampiezza / 2, ampiezza / 2) * 2};
    };
    const Coord p1 = c();
    const Coord p2 = prova % 7 == 0 ? Coord{p1.x, p1.y + 4} : c();
    const Coord p3 = prova % 11 == 0 ? Coord{0, p2.y} : c();
    double D = 1.0, E = 2.0, F = 3.0, Dr = 1.0, Er = 2.0, Fr = 3.0;
    const bool esito = CerchioPerTrePunti(p1, p2, p3, D, E, F);
    ASSERT_EQ(esito, semplice::Cerchio(p1, p2, p3, Dr, Er, Fr)) << p1 << p2 << p3;
    ASSERT_EQ(D, Dr);
    ASSERT_EQ(E, Er);
    ASSERT_EQ(F, Fr);
    // The same circle through a prepared first row.
    double Dp = 1.0, Ep = 2.0, Fp = 3.0;
    ASSERT_EQ(CerchioPerTrePunti(RigaCerchio(p1), p2, p3, Dp, Ep, Fp), esito) << p1 << p2 << p3;
    ASSERT_EQ(Dp, Dr);
    ASSERT_EQ(Ep, Er);
    ASSERT_EQ(Fp, Fr);
    if (!esito) continue;
    ASSERT_EQ(CentroCerchio(D, E), semplice::Centro(D, E));
    ASSERT_EQ(RaggioCerchio(D, E, F), semplice::Raggio(D, E, F));
    // The chord through two of the points, at the third one's coordinates.
    const EquazioneRetta retta(p1, p2);
    ASSERT_EQ(retta.YPerX(p3.x), semplice::YPerX(retta, p3.x)) << p1 << p2 << p3;
    ASSERT_EQ(retta.XPerY(p3.y), semplice::XPerY(retta, p3.y)) << p1 << p2 << p3;
  }
  // A prepared first row around the size where the determinant stops being taken in
  // integers, with first points on the y axis, collinear and coincident points, and points
  // at the ends of the int range.
  const int g = 1 << 20;
  const Coord scelti[] = {{g - 1, g - 1}, {g, 3},           {-g + 1, 7},
                          {-g, -g},       {0, 5},           {0, -g},
                          {1, 1},         {2, 2},           {3, 3},
                          {g - 1, 0},     {-g + 1, -g + 1}, {2147483647, -2147483647 - 1},
                          {-1, 1},        {7, -3}};
  for (const Coord p1 : scelti) {
    for (const Coord p2 : scelti) {
      for (const Coord p3 : scelti) {
        double Dr = 1.0, Er = 2.0, Fr = 3.0, Dp = 1.0, Ep = 2.0, Fp = 3.0;
        const bool esito = semplice::Cerchio(p1, p2, p3, Dr, Er, Fr);
        ASSERT_EQ(CerchioPerTrePunti(RigaCerchio(p1), p2, p3, Dp, Ep, Fp), esito) << p1 << p2 << p3;
        ASSERT_EQ(Dp, Dr) << p1 << p2 << p3;
        ASSERT_EQ(Ep, Er) << p1 << p2 << p3;
        ASSERT_EQ(Fp, Fr) << p1 << p2 << p3;
      }
    }
  }
  for (int prova = 0; prova < 20000; ++prova) {
    // Three points along a line, the last one moved off it by one unit or not at all.
    const int dx = caso.Intero(-(g / 2), g / 2), dy = caso.Intero(-(g / 2), g / 2);
    const Coord p1{caso.Intero(-g / 2, g / 2), caso.Intero(-g / 2, g / 2)};
    const Coord p2{p1.x + dx, p1.y + dy};
    const Coord p3{p1.x + 2 * dx + (prova % 3) - 1, p1.y + 2 * dy};
    double Dr = 1.0, Er = 2.0, Fr = 3.0, Dp = 1.0, Ep = 2.0, Fp = 3.0;
    const bool esito = semplice::Cerchio(p1, p2, p3, Dr, Er, Fr);
    ASSERT_EQ(CerchioPerTrePunti(RigaCerchio(p1), p2, p3, Dp, Ep, Fp), esito) << p1 << p2 << p3;
    ASSERT_EQ(Dp, Dr) << p1 << p2 << p3;
    ASSERT_EQ(Ep, Er) << p1 << p2 << p3;
    ASSERT_EQ(Fp, Fr) << p1 << p2 << p3;
  }
  // The window of arc centres at its edges, and a step of one unit in the last place off,
  // placed anywhere, up to where it reaches past the 32-bit range and the centre saturates.
  // Where the enclosure of a single value rejects the centre, the test rejects it too.
  const std::int64_t origini[][2] = {{0, 0},
                                     {800, 550},
                                     {-123456, 98765},
                                     {2147483647LL - 600, 2147483647LL - 400},
                                     {2147483647LL - 300, 2147483647LL - 200},
                                     {-2147483648LL - 300, -2147483648LL - 200},
                                     {-2147483648LL + 400, -2147483648LL + 250}};
  for (const auto& o : origini) {
    const FinestraCentri finestra(o[0], o[1]);
    // 0.5 − D/2 at the window's first and last pixel and one beyond each.
    const double x0 = static_cast<double>(o[0]), y0 = static_cast<double>(o[1]);
    for (const double D0 : {1 - 2 * (x0 - 299), 3 - 2 * (x0 - 299), -1 - 2 * (x0 + 899),
                            1 - 2 * (x0 + 899), -2 * x0, 1e300, -1e300}) {
      for (const double E0 : {1 - 2 * (y0 - 299), 3 - 2 * (y0 - 299), -1 - 2 * (y0 + 699),
                              1 - 2 * (y0 + 699), -2 * y0}) {
        for (const double D : {std::nextafter(D0, -1e300), D0, std::nextafter(D0, 1e300)}) {
          for (const double E : {std::nextafter(E0, -1e300), E0, std::nextafter(E0, 1e300)}) {
            const Coord c = semplice::Centro(D, E);
            const bool dentro = finestra.CentroDentro(D, E);
            ASSERT_EQ(dentro, finestra.Dentro(c.x, c.y))
                << o[0] << "," << o[1] << ": " << D << " " << E;
            if (finestra.CentroFuori({D, 0.0}, {E, 0.0})) {
              ASSERT_FALSE(dentro) << o[0] << "," << o[1] << ": " << D << " " << E;
            }
          }
        }
      }
    }
  }
  EXPECT_FALSE(FinestraCentri{}.CentroDentro(std::nan(""), 0.0));
  EXPECT_FALSE(FinestraCentri{}.CentroDentro(0.0, std::nan("")));
  // Centres and radii at rounding boundaries, and beyond any coordinate.
  for (const double D : {-1799.0, -1798.0, 598.0, 599.0, 599.5, -3.0, 1e300, -1e300}) {
    for (const double E : {-1.0, 0.0, 1.0, 1399.0, 7.5}) {
      ASSERT_EQ(CentroCerchio(D, E), semplice::Centro(D, E)) << D << " " << E;
      for (const double F : {-2500.0, 0.0, -0.25, 1e10}) {
        ASSERT_EQ(RaggioCerchio(D, E, F), semplice::Raggio(D, E, F)) << D << " " << E << " " << F;
      }
    }
  }
}

// Not a check: how many recognitions of generated strokes the window that follows the stroke
// and the relative zero pivot change, against the former rules. Run it by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*Misura*'.
TEST_F(GraficoRiferimentoTest, DISABLED_MisuraLeRegole) {
  struct Gruppo {
    const char* nome;
    int xmin, xmax, ymin, ymax;
  };
  const Gruppo gruppi[] = {{"within 0..900 x 0..700", 0, 900, 0, 700},
                           {"anywhere on 2560 x 1440", 0, 2560, 0, 1440},
                           {"beyond 900 x 700 on 2560 x 1440", 900, 2560, 700, 1440}};
  const Forma forme[] = {Forma::Cerchio, Forma::Rettangolo, Forma::Scarabocchio, Forma::Cammino,
                         Forma::Spirale};
  const char* const nomiForme[] = {"circle", "rectangle", "scribble", "walk", "spiral"};
  for (const Gruppo& gr : gruppi) {
    Casuale caso(99);
    struct Conto {
      int tratti = 0, finestra = 0, pivot = 0, insieme = 0, verdetto = 0, curveVecchie = 0,
          curveNuove = 0;
    };
    Conto conti[5];
    for (int f = 0; f < 5; ++f) {
      for (int k = 0; k < 2000; ++k) {
        const double s = 10.0 + 140.0 * caso.Uniforme();
        const Coord c{caso.Intero(gr.xmin, gr.xmax), caso.Intero(gr.ymin, gr.ymax)};
        const Forma forma = forme[f];
        const Tratto t = Disegna(forma,
                                 forma == Forma::Scarabocchio || forma == Forma::Cammino ? s * 3
                                 : forma == Forma::Spirale                               ? s * 0.4
                                                                                         : s,
                                 c, caso);
        const auto esito = [&t](bool finestra, bool pivot) {
          semplice::regole = {finestra, pivot};
          return semplice::Riconosci(t);
        };
        const auto uguali = [](const semplice::Esito& a, const semplice::Esito& b) {
          if (a.rette != b.rette || a.poligonale != b.poligonale) return false;
          if (a.archi.size() != b.archi.size()) return false;
          for (std::size_t m = 0; m < a.archi.size(); ++m) {
            if (!(static_cast<const Arco&>(a.archi[m]) == static_cast<const Arco&>(b.archi[m])) ||
                a.archi[m].Errore != b.archi[m].Errore) {
              return false;
            }
          }
          return true;
        };
        const semplice::Esito prima = esito(false, false);
        const semplice::Esito dopo = esito(true, true);
        Conto& n = conti[f];
        ++n.tratti;
        n.finestra += uguali(prima, esito(true, false)) ? 0 : 1;
        n.pivot += uguali(prima, esito(false, true)) ? 0 : 1;
        n.insieme += uguali(prima, dopo) ? 0 : 1;
        n.verdetto += prima.poligonale != dopo.poligonale ? 1 : 0;
        n.curveVecchie += prima.poligonale ? 0 : 1;
        n.curveNuove += dopo.poligonale ? 0 : 1;
      }
    }
    semplice::regole = {};
    std::printf("%s\n", gr.nome);
    for (int f = 0; f < 5; ++f) {
      const Conto& n = conti[f];
      std::printf(
          "  %-9s strokes %d: changed by the window %d, by the pivot %d, by both %d; verdict "
          "changed %d; curves %d before, %d after\n",
          nomiForme[f], n.tratti, n.finestra, n.pivot, n.insieme, n.verdetto, n.curveVecchie,
          n.curveNuove);
    }
  }
}

// Not a check: how often a generated stroke moved by (1100, 600) gives the same runs, arcs and
// verdict moved with it, under the former rules and today's. Run it by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*Spostati*'.
TEST_F(GraficoRiferimentoTest, DISABLED_MisuraTrattiSpostati) {
  const Forma forme[] = {Forma::Cerchio, Forma::Rettangolo, Forma::Scarabocchio, Forma::Cammino,
                         Forma::Spirale};
  const char* const nomiForme[] = {"circle", "rectangle", "scribble", "walk", "spiral"};
  const int dx = 1100, dy = 600;
  const auto sposta = [](Coord c, int x, int y) { return Coord{c.x + x, c.y + y}; };
  // The result of t moved equals the result of t, moved.
  const auto uguali = [&](const semplice::Esito& a, const semplice::Esito& b, bool tutto) {
    if (a.poligonale != b.poligonale) return false;
    if (!tutto) return true;
    if (a.rette.size() != b.rette.size() || a.archi.size() != b.archi.size()) return false;
    for (std::size_t m = 0; m < a.rette.size(); ++m) {
      if (!(sposta(a.rette[m].Inizio, dx, dy) == b.rette[m].Inizio) ||
          !(sposta(a.rette[m].Fine, dx, dy) == b.rette[m].Fine) ||
          a.rette[m].Errore != b.rette[m].Errore) {
        return false;
      }
    }
    for (std::size_t m = 0; m < a.archi.size(); ++m) {
      const ArcoStat& x = a.archi[m];
      const ArcoStat& y = b.archi[m];
      if (!(sposta(x.Centro, dx, dy) == y.Centro) || !(sposta(x.Inizio, dx, dy) == y.Inizio) ||
          !(sposta(x.Fine, dx, dy) == y.Fine) || x.Raggio != y.Raggio || x.Orario != y.Orario ||
          x.Errore != y.Errore) {
        return false;
      }
    }
    return true;
  };
  const auto esito = [](const Tratto& t) {
    grafico g(t);
    g.Riconosci();
    return semplice::Esito{g.RetteStat(), *g.Archi(), g.Poligonale()};
  };
  for (int f = 0; f < 5; ++f) {
    Casuale caso(123);
    int n = 0, verdettoOggi = 0, tuttoOggi = 0, verdettoPrima = 0, tuttoPrima = 0;
    for (int k = 0; k < 1000; ++k) {
      const double s = 10.0 + 140.0 * caso.Uniforme();
      const Coord c{caso.Intero(100, 800), caso.Intero(100, 600)};
      const Forma forma = forme[f];
      const Tratto t = Disegna(forma,
                               forma == Forma::Scarabocchio || forma == Forma::Cammino ? s * 3
                               : forma == Forma::Spirale                               ? s * 0.4
                                                                                       : s,
                               c, caso);
      const Tratto spostato = Spostato(t, dx, dy);
      ++n;
      const semplice::Esito a = esito(t), b = esito(spostato);
      verdettoOggi += uguali(a, b, false) ? 1 : 0;
      tuttoOggi += uguali(a, b, true) ? 1 : 0;
      semplice::regole = {false, false};
      const semplice::Esito pa = semplice::Riconosci(t), pb = semplice::Riconosci(spostato);
      semplice::regole = {};
      verdettoPrima += uguali(pa, pb, false) ? 1 : 0;
      tuttoPrima += uguali(pa, pb, true) ? 1 : 0;
    }
    std::printf(
        "  %-9s strokes %d moved by (%d, %d): same verdict %d before, %d now; same runs, arcs "
        "and verdict %d before, %d now\n",
        nomiForme[f], n, dx, dy, verdettoPrima, verdettoOggi, tuttoPrima, tuttoOggi);
  }
}

}  // namespace
