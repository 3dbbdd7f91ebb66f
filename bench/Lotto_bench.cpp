// A batch of 1,000 small point files through the real quila-cli: one process for all of
// them with one worker thread and with one per core, and one process per file as a job
// runner would start them. Wall-clock time, since the work runs in other processes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int NumeroFile = 1000;

// A temporary folder removed when the benchmarks end.
struct Cartella {
  fs::path percorso;
  ~Cartella() {
    std::error_code ec;
    fs::remove_all(percorso, ec);
  }
};

// A folder of small point files: a rectangle and a circle of about 70 points each, moved
// and scaled a little from file to file.
const fs::path& CartellaLotto() {
  static const Cartella cartella{[] {
    const fs::path c = fs::temp_directory_path() / ("quila-lotto-" + std::to_string(::getpid()));
    fs::create_directories(c / "in");
    for (int k = 0; k < NumeroFile; ++k) {
      std::ofstream f(c / "in" / ("f" + std::to_string(k) + ".PTI"), std::ios::binary);
      f << "Start\r\n";
      const int s = 40 + k % 17;
      for (int i = 0; i < 4 * s; i += 3) {
        const int x = i < s ? i : (i < 2 * s ? s : (i < 3 * s ? 3 * s - i : 0));
        const int y = i < s ? 0 : (i < 2 * s ? i - s : (i < 3 * s ? s : 4 * s - i));
        f << "(" << 100 + x + k % 5 << "," << 100 + y << ")-";
      }
      f << "Pen Up\r\n";
      for (int i = 0; i < 70; ++i) {
        const double a = i * 6.283185307179586 / 70;
        f << "(" << 400 + std::lround(s * std::cos(a)) << "," << 300 + std::lround(s * std::sin(a))
          << ")-";
      }
      f << "Pen Up\r\nEnd\r\n";
    }
    return c;
  }()};
  return cartella.percorso;
}

void Esegui(const std::string& comando) {
  if (std::system(comando.c_str()) != 0) std::abort();
}

void BM_LottoUnProcesso(benchmark::State& state) {
  const fs::path& c = CartellaLotto();
  const std::string comando = std::string("'") + QUILA_CLI_PATH + "' recognize '" +
                              (c / "in").string() + "' --out-dir '" + (c / "out").string() +
                              "' -j " + std::to_string(state.range(0)) + " 2> /dev/null";
  for (auto _ : state) Esegui(comando);
  state.counters["file/s"] =
      benchmark::Counter(NumeroFile, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LottoUnProcessoPerFile(benchmark::State& state) {
  const fs::path& c = CartellaLotto();
  const std::string comando = "cd '" + (c / "in").string() + "' && for f in *.PTI; do '" +
                              QUILA_CLI_PATH +
                              "' recognize \"$f\" -o \"../out/$f.QSK\" || exit 1; done";
  fs::create_directories(c / "out");
  for (auto _ : state) Esegui(comando);
  state.counters["file/s"] =
      benchmark::Counter(NumeroFile, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

// The argument is the number of worker threads.
BENCHMARK(BM_LottoUnProcesso)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LottoUnProcessoPerFile)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
