// Repainting a drawing of 10,000 elements into an offscreen image through the QPainter
// canvas, as the main window repaints after a command: fill with white, then every plane.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <random>

#include "app/QtCanvas.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Linea.h"
#include "model/PianoDiLavoro.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"

namespace {

constexpr int Larghezza = 1728;
constexpr int Altezza = 972;  // the restored window on a 1920 x 1080 screen

// Four planes of 2,500 elements each, every kind of element in turn, spread over the
// surface; the last plane is current (drawn highlighted).
Piani Disegno(int elementi) {
  Piani piani;
  std::mt19937 caso(7);
  std::uniform_int_distribution<int> x(20, Larghezza - 120), y(20, Altezza - 120), lato(5, 100);
  const Penna penna{};
  for (int p = 0; p < 4; ++p) {
    piani.AggiungiPiano("Piano" + std::to_string(p));
    PianoLavoro& piano = *piani.PianoCorrente();
    for (int i = 0; i < elementi / 4; ++i) {
      const int a = x(caso), b = y(caso), l = lato(caso);
      switch (i % 6) {
        case 0:
          piano.AggiungiElemento(std::make_unique<Linea>(a, b, a + l, b + l / 2, penna));
          break;
        case 1:
          piano.AggiungiElemento(
              std::make_unique<Rettangolo>(a, b, l, l / 2 + 3, Angolo::DaGradi(30), penna));
          break;
        case 2:
          piano.AggiungiElemento(std::make_unique<PoligonoIrregolare>(
              std::vector<Coord>{{a, b}, {a + l, b}, {a + l / 2, b + l}, {a, b}}, penna));
          break;
        case 3:
          piano.AggiungiElemento(std::make_unique<Spezzata>(
              std::vector<Coord>{{a, b}, {a + l, b + 7}, {a + 3, b + l}, {a + l, b + l}}, penna));
          break;
        case 4:
          piano.AggiungiElemento(
              std::make_unique<PoligonoRegolare>(a + 50, b + 50, a + 50 + l / 2, b + 50, 6, penna));
          break;
        case 5: {
          const Coord c{a + 50, b + 50};
          const int r = l / 2 + 2;
          std::vector<Arco> archi{{c, {c.x + r, c.y}, {c.x, c.y - r}, r, false},
                                  {c, {c.x, c.y - r}, {c.x - r, c.y}, r, false}};
          piano.AggiungiElemento(std::make_unique<Curva>(std::move(archi), Coord{c.x + r, c.y},
                                                         Coord{c.x - r, c.y}, penna));
          break;
        }
      }
    }
  }
  return piani;
}

void BM_Ridisegno10000(benchmark::State& stato) {
  const Piani piani = Disegno(10000);
  QImage immagine(Larghezza, Altezza, QImage::Format_RGB32);
  QtCanvas canvas(&immagine, Riquadro{0, 0, Larghezza, Altezza});
  for (auto _ : stato) {
    canvas.ImpostaColorePenna(colori::Verde);
    canvas.ImpostaPennello(colori::Bianco);
    canvas.RiempiRettangolo(canvas.RettangoloClip());
    piani.DisegnaTutti(canvas);
    canvas.Scarica();
    benchmark::DoNotOptimize(immagine.constBits());
  }
  stato.SetItemsProcessed(stato.iterations() * 10000);
}
BENCHMARK(BM_Ridisegno10000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Takes every call and draws nothing: what the elements cost by themselves.
class CanvasMuto : public Canvas {
 public:
  void ImpostaPenna(const Penna& p) override { penna = p; }
  void ImpostaColorePenna(Colore c) override { penna.colore = c; }
  Penna PennaAttuale() const override { return penna; }
  void ImpostaPennello(Colore) override {}
  void PennelloVuoto() override {}
  void MuoviA(int x, int) override { benchmark::DoNotOptimize(x); }
  void LineaA(int x, int) override { benchmark::DoNotOptimize(x); }
  void RiempiRettangolo(const Riquadro&) override {}
  void DisegnaRettangolo(const Riquadro&) override {}
  void Ellisse(int x1, int, int, int) override { benchmark::DoNotOptimize(x1); }
  void DisegnaArco(int x1, int, int, int, int, int, int, int) override {
    benchmark::DoNotOptimize(x1);
  }
  Riquadro RettangoloClip() const override { return {}; }

 private:
  Penna penna;
};

void BM_SoloElementi10000(benchmark::State& stato) {
  const Piani piani = Disegno(10000);
  CanvasMuto canvas;
  for (auto _ : stato) piani.DisegnaTutti(canvas);
}
BENCHMARK(BM_SoloElementi10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication applicazione(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
