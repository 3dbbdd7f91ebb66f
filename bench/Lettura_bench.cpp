// Reading speed of the two readers on texts of about 1 MB and 16 MB: a point file of strokes
// of 1,000 points, and a drawing of lines, polylines, pens and strokes. Both readers take the
// text as a stream in blocks, so their memory is what they build, not the text (peak memory
// is measured on whole processes, with /usr/bin/time -v, not here).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/FilePTI.h"
#include "files/LetturaDisegno.h"
#include "model/PianoDiLavoro.h"

namespace {

std::string FilePunti(std::size_t byte) {
  std::string riga;
  for (int i = 0; i < 1000; ++i)
    riga += "(" + std::to_string(1000 + i % 900) + "," + std::to_string(2000 + i % 700) + ")-";
  riga += "Pen Up\r\n";
  std::string testo = "Start\r\n";
  while (testo.size() < byte) testo += riga;
  return testo + "End\r\n";
}

std::string Disegno(std::size_t byte) {
  const std::string elementi =
      "    Linea da (1234,5678) a (2345,6789);\r\n"
      "    Spezzata (1,2) - (3,4) - (5,6) - (7,8) - (9,10) Penna (255,0,0) - 1 - TrattoPunto;\r\n"
      "    Tratto (10,10) - (11,12) - (13,13) - (14,15);\r\n";
  std::string testo = "Start\r\nPiano (_P_) {\r\n";
  while (testo.size() < byte) testo += elementi;
  return testo + "}\r\nEnd\r\n";
}

void BM_LetturaPunti(benchmark::State& stato) {
  const std::string testo = FilePunti(static_cast<std::size_t>(stato.range(0)) << 20);
  for (auto _ : stato) {
    std::istringstream in(testo);
    benchmark::DoNotOptimize(FilePTI::Leggi(in));
  }
  stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations() * testo.size()));
}
BENCHMARK(BM_LetturaPunti)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_LetturaDisegno(benchmark::State& stato) {
  const std::string testo = Disegno(static_cast<std::size_t>(stato.range(0)) << 20);
  for (auto _ : stato) {
    std::istringstream in(testo);
    Piani piani;
    benchmark::DoNotOptimize(LeggiDisegno(in, piani));
  }
  stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations() * testo.size()));
}
BENCHMARK(BM_LetturaDisegno)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
