// Repainting a drawing of 10,000 elements into an offscreen image through the QPainter
// canvas, as the main window repaints after a command: fill with white, then every plane;
// at 100% and 400% and with antialiasing; and one frame of a drag of 1,000 selected
// elements through the editor's view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <memory>
#include <random>

#include "app/AreaDisegno.h"
#include "app/Documento.h"
#include "app/QtCanvas.h"
#include "app/Vista.h"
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

// The same repaint through a view: zoom in percent, antialiasing 0 or 1. At 400% the view
// shows the middle sixteenth of the drawing, the clip takes the rest away.
void BM_RidisegnoVista(benchmark::State& stato) {
  const Piani piani = Disegno(10000);
  const double scala = static_cast<double>(stato.range(0)) / 100.0;
  const bool antialias = stato.range(1) != 0;
  const QPointF origine(Larghezza / 2.0 - Larghezza / (2 * scala),
                        Altezza / 2.0 - Altezza / (2 * scala));
  QImage immagine(Larghezza, Altezza, QImage::Format_RGB32);
  const Riquadro clip{static_cast<int>(origine.x()), static_cast<int>(origine.y()),
                      static_cast<int>(origine.x() + Larghezza / scala) + 1,
                      static_cast<int>(origine.y() + Altezza / scala) + 1};
  QtCanvas canvas(&immagine, clip, VistaTela{scala, origine, antialias});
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
BENCHMARK(BM_RidisegnoVista)
    ->Args({100, 0})
    ->Args({400, 0})
    ->Args({100, 1})
    ->Args({400, 1})
    ->Unit(benchmark::kMillisecond);

// The editor's own repaint through its view, which leaves out, zoomed in, the elements
// outside the area shown: zoom in percent.
void BM_RidisegnoEditor(benchmark::State& stato) {
  TDocumento documento(std::filesystem::temp_directory_path());
  documento.SostituisciPiani(Disegno(10000));
  TVista vista;
  vista.resize(Larghezza + 20, Altezza + 20);
  vista.show();
  QApplication::processEvents();
  const double scala = static_cast<double>(stato.range(0)) / 100.0;
  vista.ImpostaZoom(scala, QPoint(Larghezza / 2, Altezza / 2));
  for (auto _ : stato) {
    vista.Ridisegna(documento);
    benchmark::DoNotOptimize(vista.Superficie()->Immagine().constBits());
  }
  stato.SetItemsProcessed(stato.iterations() * 10000);
}
BENCHMARK(BM_RidisegnoEditor)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// One frame of a drag: 1,000 selected elements of the current plane move by a pixel and the
// view puts back the still drawing kept at the drag's start and paints the selection over
// it; and, for comparison, the same frame as a whole repaint.
void BM_TrascinaSelezione1000(benchmark::State& stato) {
  TDocumento documento(std::filesystem::temp_directory_path());
  documento.SostituisciPiani(Disegno(10000));
  std::vector<int> scelti;
  for (int i = 0; i < 1000; ++i) scelti.push_back(i * 2);
  documento.ImpostaSelezione(scelti);
  TVista vista;
  vista.resize(Larghezza + 20, Altezza + 20);
  vista.show();
  QApplication::processEvents();
  PianoLavoro& piano = *documento.PianiDisegno().PianoCorrente();
  int passo = 1;
  vista.IniziaTrascinamento(documento);
  for (auto _ : stato) {
    for (int i : documento.Selezione())
      piano.Elementi()[static_cast<std::size_t>(i)]->Trasla(passo, 0);
    passo = -passo;
    vista.RidisegnaTrascinamento(documento);
    benchmark::DoNotOptimize(vista.Superficie()->Immagine().constBits());
  }
}
BENCHMARK(BM_TrascinaSelezione1000)->Unit(benchmark::kMillisecond);

void BM_TrascinaSelezione1000Intero(benchmark::State& stato) {
  TDocumento documento(std::filesystem::temp_directory_path());
  documento.SostituisciPiani(Disegno(10000));
  std::vector<int> scelti;
  for (int i = 0; i < 1000; ++i) scelti.push_back(i * 2);
  documento.ImpostaSelezione(scelti);
  TVista vista;
  vista.resize(Larghezza + 20, Altezza + 20);
  vista.show();
  QApplication::processEvents();
  PianoLavoro& piano = *documento.PianiDisegno().PianoCorrente();
  int passo = 1;
  for (auto _ : stato) {
    for (int i : documento.Selezione())
      piano.Elementi()[static_cast<std::size_t>(i)]->Trasla(passo, 0);
    passo = -passo;
    vista.Ridisegna(documento);
    benchmark::DoNotOptimize(vista.Superficie()->Immagine().constBits());
  }
}
BENCHMARK(BM_TrascinaSelezione1000Intero)->Unit(benchmark::kMillisecond);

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
  QApplication applicazione(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
