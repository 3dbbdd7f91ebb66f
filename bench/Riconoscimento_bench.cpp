// Recognition speed: single strokes of growing length (circle, rectangle, scribble), strokes
// of the size a hand draws, a drawing of 100 strokes through the recognition command, and the
// export with the joining of 100 strokes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <vector>

#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"
#include "recognition/ComandoRiconoscimento.h"
#include "recognition/EsportaTratti.h"

namespace {

enum class Forma { Cerchio, Rettangolo, Scarabocchio };

// A small deterministic generator, so that every run measures the same strokes.
class Casuale {
 public:
  explicit Casuale(std::uint32_t seme) : stato(seme) {}
  // A number in [0, 1).
  double Uniforme() {
    stato = stato * 1664525u + 1013904223u;
    return (stato >> 8) / 16777216.0;
  }
  int Scossa() { return static_cast<int>(Uniforme() * 3.0) - 1; }

 private:
  std::uint32_t stato;
};

// Mouse positions along the shape (a few pixels apart, a pixel of jitter), scaled by s.
Tratto Disegna(Forma forma, double s, Coord centro, std::uint32_t seme) {
  Casuale caso(seme);
  Tratto t;
  auto aggiungi = [&](double x, double y) {
    const Coord c{static_cast<int>(std::lround(x)) + caso.Scossa(),
                  static_cast<int>(std::lround(y)) + caso.Scossa()};
    if (t.empty() || !(t.back() == c)) t.push_back(c);
  };
  switch (forma) {
    case Forma::Cerchio:
      for (double a = 0.0; a < 2.0 * std::numbers::pi; a += (2.0 + 3.0 * caso.Uniforme()) / s) {
        aggiungi(centro.x + s * std::cos(a), centro.y + s * std::sin(a));
      }
      break;
    case Forma::Rettangolo: {
      const double lati[4][2] = {{2 * s, 0}, {0, s}, {-2 * s, 0}, {0, -s + 3}};
      double x = centro.x - s, y = centro.y - s / 2;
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
      double x = centro.x, y = centro.y, direzione = 0.0, svolta = 0.05;
      const int passi = static_cast<int>(s);
      for (int k = 0; k < passi; ++k) {
        if (caso.Uniforme() < 0.02) svolta = (caso.Uniforme() - 0.5) * 0.4;
        direzione += svolta;
        const double passo = 2.0 + 3.0 * caso.Uniforme();
        x += passo * std::cos(direzione);
        y += passo * std::sin(direzione);
        aggiungi(x, y);
      }
      break;
    }
  }
  return t;
}

std::size_t PuntiDensificati(Tratto t) {
  Densifica(t);
  return t.size();
}

// A stroke of about n pixel-neighbour points once densified.
Tratto TrattoDi(Forma forma, std::size_t n, Coord centro, std::uint32_t seme) {
  double s = forma == Forma::Scarabocchio ? n / 3.5 : n / 6.0;
  for (int k = 0; k < 3; ++k) {
    s *= static_cast<double>(n) / PuntiDensificati(Disegna(forma, s, centro, seme));
  }
  return Disegna(forma, s, centro, seme);
}

// Recognises the strokes as the editor's command does; the copy into the sketch is part of
// each iteration.
void Riconosci(benchmark::State& state, const std::vector<Tratto>& tratti) {
  ImpostazioniDiAvvio();
  std::size_t punti = 0;
  for (const Tratto& t : tratti) punti += PuntiDensificati(t);
  std::ostringstream log;
  for (auto _ : state) {
    Piani piani;
    piani.AggiungiPiano("NoName01");
    piani.PianoCorrente()->Schizzo().Tratti() = tratti;
    log.str("");
    benchmark::DoNotOptimize(RiconosciCorrente(piani, log, {}));
    benchmark::DoNotOptimize(piani.ElementiAggiunti());
  }
  state.counters["points"] = static_cast<double>(punti);
}

void BM_Tratto(benchmark::State& state, Forma forma) {
  const std::vector<Tratto> tratti{
      TrattoDi(forma, static_cast<std::size_t>(state.range(0)), {400, 300}, 7)};
  Riconosci(state, tratti);
}

// Strokes of the size a hand draws: about 70 mouse positions each (a few hundred points once
// densified), circles, rectangles and scribbles of five seeds; the argument picks one, so
// that each can be timed or counted on its own.
constexpr int trattiAMano = 15;

Tratto TrattoAMano(int k) {
  const Forma forma = static_cast<Forma>(k % 3);
  const double scala = forma == Forma::Cerchio ? 39.0 : forma == Forma::Rettangolo ? 41.0 : 70.0;
  const Coord centro{200 + 40 * (k % 5), 150 + 30 * (k / 5)};
  return Disegna(forma, scala, centro, static_cast<std::uint32_t>(100 + k));
}

void BM_TrattoAMano(benchmark::State& state) {
  Riconosci(state, {TrattoAMano(static_cast<int>(state.range(0)))});
}

// 100 strokes of a few hundred points each, spread over the drawing surface.
std::vector<Tratto> Disegno() {
  std::vector<Tratto> tratti;
  for (int k = 0; k < 100; ++k) {
    const Forma forma = static_cast<Forma>(k % 3);
    const std::size_t punti = 200 + static_cast<std::size_t>(k * 37 % 200);
    const Coord centro{100 + (k % 10) * 90, 100 + (k / 10) * 70};
    tratti.push_back(TrattoDi(forma, punti, centro, static_cast<std::uint32_t>(k + 1)));
  }
  return tratti;
}

void BM_Disegno100Tratti(benchmark::State& state) { Riconosci(state, Disegno()); }

void BM_Esportazione100Tratti(benchmark::State& state) {
  ImpostazioniDiAvvio();
  const std::vector<Tratto> tratti = Disegno();
  std::ostringstream log;
  for (auto _ : state) {
    schizzo s;
    s.Tratti() = tratti;
    log.str("");
    benchmark::DoNotOptimize(EsportaTratti(s, log).registrati);
  }
}

// One stroke recognised as the editor does it off the window's thread: with a progress
// callback that the searches ask now and then, against BM_Tratto without one.
void BM_TrattoConAvanzamento(benchmark::State& state) {
  ImpostazioniDiAvvio();
  const std::vector<Tratto> tratti{
      TrattoDi(Forma::Scarabocchio, static_cast<std::size_t>(state.range(0)), {400, 300}, 7)};
  std::ostringstream log;
  std::int64_t domande = 0;
  for (auto _ : state) {
    Piani piani;
    piani.AggiungiPiano("NoName01");
    piani.PianoCorrente()->Schizzo().Tratti() = tratti;
    log.str("");
    benchmark::DoNotOptimize(RiconosciCorrente(piani, log, {}, [&](std::int64_t, std::int64_t) {
      ++domande;
      return true;
    }));
  }
  state.counters["asked"] =
      benchmark::Counter(static_cast<double>(domande), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_TrattoConAvanzamento)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tratto, Cerchio, Forma::Cerchio)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tratto, Rettangolo, Forma::Rettangolo)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tratto, Scarabocchio, Forma::Scarabocchio)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrattoAMano)->DenseRange(0, trattiAMano - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Disegno100Tratti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Esportazione100Tratti)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
