// The advanced recognition beside the exact one, both through the recognition command on
// the same strokes: one human-like stroke of each shape (about 70 points, as a median real
// stroke), and circles of 100 to 100,000 points to show how the time grows with the points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"
#include "recognition/ComandoRiconoscimento.h"
#include "recognition/EsportaTratti.h"
#include "recognition/avanzato/Riconoscitore.h"
#include "tools/GeneratoreTratti.h"

namespace {

void Riconosci(benchmark::State& state, const std::vector<std::vector<Tratto>>& disegni,
               bool avanzato) {
  CreaPenne();
  ImpostazioniDiAvvio();
  ImpostazioniCorrenti().RiconoscimentoAvanzato = avanzato;
  std::size_t punti = 0;
  for (const auto& d : disegni) {
    for (const Tratto& t : d) punti += t.size();
  }
  std::ostringstream log;
  Piani piani;
  piani.AggiungiPiano("NoName01");
  for (auto _ : state) {
    for (const auto& d : disegni) {
      piani.PianoCorrente()->SvuotaElementi();
      piani.PianoCorrente()->Schizzo().Pulisci();
      piani.PianoCorrente()->Schizzo().Tratti() = d;
      log.str("");
      benchmark::DoNotOptimize(RiconosciCorrente(piani, log, {}));
    }
  }
  ImpostazioniDiAvvio();
  state.counters["points"] = static_cast<double>(punti) / static_cast<double>(disegni.size());
  // Time per drawing rather than per pass over all of them.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(disegni.size()));
}

// One drawing of each single-stroke shape, drawn with middling care at a size that gives
// strokes of about 70 points.
std::vector<std::vector<Tratto>> Forme() {
  std::vector<std::vector<Tratto>> disegni;
  std::uint64_t seme = 1;
  for (generatore::Forma f : generatore::TutteLeForme()) {
    if (f == generatore::Forma::RettangoloDueTratti) continue;
    generatore::Maniera m;
    m.dimensione = 120;
    m.frequenza = 90;
    m.tremore = 1.0;
    m.vuoto = 0.05;
    m.rotazione = 10;
    disegni.push_back(generatore::Genera(f, m, seme++).tratti);
  }
  return disegni;
}

// A circle of n distinct points, its radius growing with n so that neighbours differ.
std::vector<std::vector<Tratto>> Cerchio(std::size_t n) {
  const double r = std::max(20.0, static_cast<double>(n) / 5.0);
  Tratto t;
  for (std::size_t i = 0; i < n; ++i) {
    const double a = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
    const Coord c{static_cast<int>(std::lround(r + 10 + r * std::cos(a))),
                  static_cast<int>(std::lround(r + 10 + r * std::sin(a)))};
    if (t.empty() || !(t.back() == c)) t.push_back(c);
  }
  return {{t}};
}

// 100 drawings of every kind on one plane, spread over a large surface: the joining looks at
// every pair of strokes that could meet.
std::vector<std::vector<Tratto>> Piano100() {
  std::vector<Tratto> tratti;
  std::uint64_t seme = 100;
  for (int k = 0; k < 100; ++k) {
    const auto forma =
        generatore::TutteLeForme()[static_cast<std::size_t>(k) % generatore::TutteLeForme().size()];
    generatore::Maniera m;
    m.dimensione = 120;
    m.frequenza = 90;
    m.tremore = 1.0;
    m.vuoto = 0.05;
    m.x = 150 + (k % 10) * 300;
    m.y = 150 + (k / 10) * 300;
    for (Tratto& t : generatore::Genera(forma, m, seme++).tratti) tratti.push_back(std::move(t));
  }
  return {tratti};
}

void BM_Piano100Disegni(benchmark::State& state, bool avanzato) {
  Riconosci(state, Piano100(), avanzato);
}

void BM_FormeUmane(benchmark::State& state, bool avanzato) { Riconosci(state, Forme(), avanzato); }

// The recognisers alone, one stroke at a time, without the command's log and sketch: the
// advanced one on the drawn points, the exact one on the densified stroke it receives.
void BM_SoloRiconoscitore(benchmark::State& state, bool avanzato) {
  CreaPenne();
  ImpostazioniDiAvvio();
  std::vector<Tratto> tratti;
  std::size_t punti = 0;
  for (const auto& d : Forme()) {
    tratti.push_back(d[0]);
    punti += d[0].size();
  }
  for (auto _ : state) {
    for (const Tratto& t : tratti) {
      if (avanzato) {
        benchmark::DoNotOptimize(avanzato::RiconosciPercorso(t, PennaCorrente()));
      } else {
        Tratto denso = t;
        Densifica(denso);
        benchmark::DoNotOptimize(RiconosciTratto(denso, PennaCorrente()));
      }
    }
  }
  state.counters["points"] = static_cast<double>(punti) / static_cast<double>(tratti.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tratti.size()));
}

// The advanced recogniser alone on the circles: how its own time grows with the points.
void BM_SoloCerchio(benchmark::State& state) {
  CreaPenne();
  ImpostazioniDiAvvio();
  const Tratto t = Cerchio(static_cast<std::size_t>(state.range(0)))[0][0];
  for (auto _ : state) benchmark::DoNotOptimize(avanzato::RiconosciPercorso(t, PennaCorrente()));
  state.counters["points"] = static_cast<double>(t.size());
}

void BM_Cerchio(benchmark::State& state, bool avanzato) {
  Riconosci(state, Cerchio(static_cast<std::size_t>(state.range(0))), avanzato);
}

}  // namespace

BENCHMARK_CAPTURE(BM_FormeUmane, esatto, false);
BENCHMARK_CAPTURE(BM_FormeUmane, avanzato, true);
BENCHMARK_CAPTURE(BM_Piano100Disegni, esatto, false);
BENCHMARK_CAPTURE(BM_Piano100Disegni, avanzato, true);
BENCHMARK_CAPTURE(BM_SoloRiconoscitore, esatto, false);
BENCHMARK_CAPTURE(BM_SoloRiconoscitore, avanzato, true);
BENCHMARK_CAPTURE(BM_Cerchio, esatto, false)->RangeMultiplier(10)->Range(100, 10000);
BENCHMARK_CAPTURE(BM_Cerchio, avanzato, true)->RangeMultiplier(10)->Range(100, 100000);
BENCHMARK(BM_SoloCerchio)->RangeMultiplier(10)->Range(100, 100000);
