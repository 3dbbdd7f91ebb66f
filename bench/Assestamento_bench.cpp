// Plane adjustment speed on planes of about 1,000 to 1,000,000 sides: a grid of rectangles
// with a line stopping short of a corner of each (every line moves), the same grid with
// every gap already closed (the search alone), and a row of lines each a few pixels short of
// the next (one element moves per pass, in a chain); a dense polyline and scattered lines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Angolo.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"

namespace {

// Cells of 120 pixels, each with a 60 x 40 rectangle and a line ending near its corner, gap
// (gap, gap): five sides per cell.
std::unique_ptr<PianoLavoro> Griglia(int celle, int gap) {
  auto piano = std::make_unique<PianoLavoro>("P");
  int lato = 1;
  while (lato * lato < celle) ++lato;
  for (int k = 0; k < celle; ++k) {
    const int x = (k % lato) * 120;
    const int y = (k / lato) * 120;
    piano->AggiungiElemento(
        std::make_unique<Rettangolo>(x + 40, y + 40, 60, 40, Angolo::DaGradi(0), PennaCorrente()));
    piano->AggiungiElemento(
        std::make_unique<Linea>(x + 5, y + 5, x + 40 - gap, y + 40 - gap, PennaCorrente()));
  }
  return piano;
}

// Lines of growing length along a row, each starting 3 pixels after the previous one ends.
std::unique_ptr<PianoLavoro> Fila(int linee) {
  auto piano = std::make_unique<PianoLavoro>("P");
  int x = 0;
  for (int k = 0; k < linee; ++k) {
    const int lunghezza = 20 + k % 7;
    piano->AggiungiElemento(
        std::make_unique<Linea>(x, k % 2, x + lunghezza, k % 2, PennaCorrente()));
    x += lunghezza + 3;
  }
  return piano;
}

// One polyline of sides a pixel long, straight with a step every 50 pixels: every end lies
// within the threshold of a dozen others.
std::unique_ptr<PianoLavoro> SpezzataDensa(int lati) {
  auto piano = std::make_unique<PianoLavoro>("P");
  std::vector<Coord> punti;
  for (int i = 0; i <= lati; ++i) punti.push_back({i, (i / 50) % 2});
  piano->AggiungiElemento(std::make_unique<Spezzata>(std::move(punti), PennaCorrente()));
  return piano;
}

// Lines up to 30 pixels long at random places, about one per 1,000 square pixels.
std::unique_ptr<PianoLavoro> LineeSparse(int linee) {
  auto piano = std::make_unique<PianoLavoro>("P");
  const int lato = static_cast<int>(std::sqrt(1000.0 * linee));
  std::uint32_t stato = 7;
  const auto tra = [&stato](int a, int b) {
    stato = stato * 1664525u + 1013904223u;
    return a + static_cast<int>((stato >> 8) % static_cast<std::uint32_t>(b - a + 1));
  };
  for (int k = 0; k < linee; ++k) {
    const int x = tra(0, lato), y = tra(0, lato);
    piano->AggiungiElemento(
        std::make_unique<Linea>(x, y, x + tra(-30, 30), y + tra(-30, 30), PennaCorrente()));
  }
  return piano;
}

template <typename Costruisci>
void Misura(benchmark::State& state, Costruisci costruisci) {
  CreaPenne();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<PianoLavoro> piano = costruisci(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    piano->Assesta(8);
    benchmark::DoNotOptimize(piano->Elementi().back()->Spostato());
  }
}

void BM_AssestaGriglia(benchmark::State& state) {
  Misura(state, [](int n) { return Griglia(n / 5, 3); });
}
void BM_AssestaGrigliaChiusa(benchmark::State& state) {
  Misura(state, [](int n) { return Griglia(n / 5, 0); });
}
void BM_AssestaFila(benchmark::State& state) {
  Misura(state, [](int n) { return Fila(n); });
}

void BM_AssestaSpezzataDensa(benchmark::State& state) {
  Misura(state, [](int n) { return SpezzataDensa(n); });
}
void BM_AssestaLineeSparse(benchmark::State& state) {
  Misura(state, [](int n) { return LineeSparse(n); });
}

}  // namespace

// The argument is the number of sides.
BENCHMARK(BM_AssestaGriglia)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssestaGrigliaChiusa)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssestaFila)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssestaSpezzataDensa)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssestaLineeSparse)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
