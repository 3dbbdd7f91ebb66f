// Recognition of small point files whose consecutive points lie far apart: a file of about
// 10 KB with gaps of 65,536 pixels, and one stroke of the same size with every gap at 16 and
// at 64 pixels (the widest gap that is filled pixel by pixel), with gaps of 64 in random
// directions, and folded into small boxes, each through the export and the recognition
// command.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "files/FilePTI.h"
#include "model/PianoDiLavoro.h"
#include "model/Schizzo.h"
#include "recognition/ComandoRiconoscimento.h"

namespace {

// The point file's text of these strokes.
std::string Testo(const std::vector<Tratto>& tratti) {
  std::ostringstream os;
  os << "Start\r\n";
  for (const Tratto& t : tratti) {
    for (const Coord& c : t) os << c << '-';
    os << "Pen Up\r\n";
  }
  os << "End\r\n";
  return os.str();
}

// Squares of side 65,536 until the file reaches about 10 KB.
std::vector<Tratto> Quadrati() {
  std::vector<Tratto> tratti;
  for (int k = 0; Testo(tratti).size() < 10000; ++k) {
    tratti.push_back({{k, 0}, {65536 + k, 0}, {65536 + k, 65536}, {k, 65536}, {k, 1}});
  }
  return tratti;
}

// One stroke that turns slowly, each step `passo` pixels along its larger coordinate, until
// the file reaches about 10 KB.
std::vector<Tratto> Scarabocchio(int passo) {
  Tratto t;
  std::uint32_t stato = 7;
  double direzione = 0.0, svolta = 0.05;
  int x = 500, y = 500;
  while (Testo({t}).size() < 10000) {
    stato = stato * 1664525u + 1013904223u;
    if ((stato >> 8) % 20 == 0)
      svolta = (static_cast<double>((stato >> 8) % 1000) / 1000.0 - 0.5) * 0.6;
    direzione += svolta;
    const double c = std::cos(direzione), s = std::sin(direzione);
    const double m = std::max(std::fabs(c), std::fabs(s));
    const int nx = x + static_cast<int>(std::lround(passo * c / m));
    const int ny = y + static_cast<int>(std::lround(passo * s / m));
    if (nx < 0 || nx > 999 || ny < 0 || ny > 999) {
      direzione += 3.141592653589793;
      continue;
    }
    x = nx;
    y = ny;
    t.push_back({x, y});
  }
  return {t};
}

// One stroke of random steps of `passo` pixels along its larger coordinate, in a new
// direction at every step, inside a box of `lato` pixels, until the file reaches about 10 KB.
std::vector<Tratto> Cammino(int passo, int lato = 1000) {
  Tratto t;
  std::uint32_t stato = 11;
  int x = lato / 2, y = lato / 2;
  while (Testo({t}).size() < 10000) {
    stato = stato * 1664525u + 1013904223u;
    const double direzione = static_cast<double>(stato >> 8) / 16777216.0 * 6.283185307179586;
    const double c = std::cos(direzione), s = std::sin(direzione);
    const double m = std::max(std::fabs(c), std::fabs(s));
    const int nx = x + static_cast<int>(std::lround(passo * c / m));
    const int ny = y + static_cast<int>(std::lround(passo * s / m));
    if (nx < 0 || nx > lato - 1 || ny < 0 || ny > lato - 1) continue;
    x = nx;
    y = ny;
    t.push_back({x, y});
  }
  return {t};
}

// One stroke folded into a box of lato × lato pixels: each step moves `passo` pixels along x
// or y (back when the box ends there) and anywhere within `passo` along the other, until the
// file reaches about 10 KB. Every circle through three of its points has its centre near it.
std::vector<Tratto> Ripiegato(int lato, int passo) {
  Tratto t;
  std::uint32_t stato = 5;
  const auto caso = [&stato](int da, int a) {
    stato = stato * 1664525u + 1013904223u;
    return da + static_cast<int>((stato >> 8) % static_cast<std::uint32_t>(a - da + 1));
  };
  int x = 0, y = 0;
  while (Testo({t}).size() < 10000) {
    int& lungo = caso(0, 1) == 0 ? x : y;
    int& largo = &lungo == &x ? y : x;
    lungo = lungo + passo <= lato - 1 ? lungo + passo : std::max(0, lungo - passo);
    largo = caso(std::max(0, largo - passo), std::min(lato - 1, largo + passo));
    t.push_back({x, y});
  }
  return {t};
}

void Riconosci(benchmark::State& state, const std::vector<Tratto>& tratti) {
  ImpostazioniDiAvvio();
  std::istringstream in(Testo(tratti));
  const std::vector<Tratto> letti = *FilePTI::Leggi(in);
  std::ostringstream log;
  for (auto _ : state) {
    Piani piani;
    piani.AggiungiPiano("NoName01");
    piani.PianoCorrente()->Schizzo().Tratti() = letti;
    log.str("");
    benchmark::DoNotOptimize(RiconosciCorrente(piani, log, {}));
  }
  state.counters["bytes"] = static_cast<double>(Testo(tratti).size());
}

void BM_FileVuoti65536(benchmark::State& state) { Riconosci(state, Quadrati()); }
void BM_FileVuoti16(benchmark::State& state) { Riconosci(state, Scarabocchio(16)); }
void BM_FileVuoti64(benchmark::State& state) { Riconosci(state, Scarabocchio(64)); }
void BM_FileCammino64(benchmark::State& state) { Riconosci(state, Cammino(64)); }
void BM_FileCammino64In300(benchmark::State& state) { Riconosci(state, Cammino(64, 300)); }
void BM_FileCammino64In350(benchmark::State& state) { Riconosci(state, Cammino(64, 350)); }
void BM_FileRipiegato(benchmark::State& state) {
  Riconosci(state, Ripiegato(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

}  // namespace

BENCHMARK(BM_FileVuoti65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileVuoti16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileVuoti64)->Unit(benchmark::kMillisecond)->Iterations(1);
// The slowest kinds of 10 KB files found: gaps of 64 in every direction (in boxes of 1,000,
// 350 and 300 pixels), and strokes folded into small boxes (gaps of 8 in 9 × 9, 15 in
// 16 × 16, 29 in 30 × 30, 16 in 99 × 99, 64 in 65 × 65, 100 × 100, 200 × 200 and
// 350 × 350 pixels, 32 in 300 × 300, and 64 in 400 × 400 and 600 × 600, too sparse for
// tables of their pixels but for the runs).
BENCHMARK(BM_FileCammino64)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FileCammino64In300)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FileCammino64In350)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FileRipiegato)
    ->Args({9, 8})
    ->Args({16, 15})
    ->Args({30, 29})
    ->Args({99, 16})
    ->Args({65, 64})
    ->Args({100, 64})
    ->Args({200, 64})
    ->Args({300, 32})
    ->Args({350, 64})
    ->Args({400, 64})
    ->Args({600, 64})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
