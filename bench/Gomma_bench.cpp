// Eraser speed: a path of n short drags over a sketch of n strokes of 30 points, spread
// over a square that grows with n so that the density stays the same; and one long stroke
// erased from its head to its tail by n positions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Schizzo.h"

namespace {

class Casuale {
 public:
  explicit Casuale(std::uint32_t seme) : stato(seme) {}
  int Tra(int a, int b) {
    stato = stato * 1664525u + 1013904223u;
    return a + static_cast<int>((stato >> 8) % static_cast<std::uint32_t>(b - a + 1));
  }

 private:
  std::uint32_t stato;
};

std::vector<Tratto> Tratti(int numero, int punti, int lato, std::uint32_t seme) {
  Casuale caso(seme);
  std::vector<Tratto> tratti;
  for (int k = 0; k < numero; ++k) {
    Coord p{caso.Tra(0, lato), caso.Tra(0, lato)};
    Tratto t;
    for (int i = 0; i < punti; ++i) {
      t.push_back(p);
      p.x += caso.Tra(-2, 2);
      p.y += caso.Tra(-2, 2);
    }
    tratti.push_back(std::move(t));
  }
  return tratti;
}

void BM_GommaSuSchizzo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int lato = static_cast<int>(std::sqrt(1000.0 * n));
  const std::vector<Tratto> tratti = Tratti(n, 30, lato, 3);
  const std::vector<Tratto> percorso = Tratti(n, 3, lato, 4);
  for (auto _ : state) {
    schizzo s;
    s.Tratti() = tratti;
    benchmark::DoNotOptimize(s.CancellaLungo(percorso, 15));
  }
}

void BM_GommaLungoUnTratto(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Tratto lungo;
  for (int x = 0; x < 2 * n; ++x) lungo.push_back({x, (x / 5) % 3});
  std::vector<Tratto> percorso(1);
  for (int x = 0; x < 2 * n; x += 2) percorso.front().push_back({x, 1});
  for (auto _ : state) {
    schizzo s;
    s.Tratti() = {lungo};
    benchmark::DoNotOptimize(s.CancellaLungo(percorso, 15));
  }
}

}  // namespace

// The argument is the number of strokes (and of drags), or of positions.
BENCHMARK(BM_GommaSuSchizzo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GommaLungoUnTratto)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
