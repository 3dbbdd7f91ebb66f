// Long commands off the window's thread: the runner holds back the user's input while the
// window keeps handling its other events, shows its progress dialog after the delay, and
// "Annulla" stops the work; a recognition stopped so leaves the plane set, the sketch, the
// working log and the undo stack as they were, also when it is the redo of one, and keeps a
// pencil stroke under way whole.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <memory>
#include <sstream>

#include "app/AreaDisegno.h"
#include "app/Documento.h"
#include "app/EsecutoreLungo.h"
#include "app/MainForm.h"
#include "files/ScritturaDisegno.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/Spezzata.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

namespace {

QProgressDialog* DialogoAvanzamento() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) return d;
  }
  return nullptr;
}

// Presses "Annulla" as soon as the progress dialog is up (or, with tasto, the Escape key,
// while the mouse button of a drag stays down); counts how often it looked.
class Annullatore : public QObject {
 public:
  explicit Annullatore(bool tasto = false) {
    QObject::connect(&timer, &QTimer::timeout, [this, tasto] {
      ++giri;
      if (QProgressDialog* d = DialogoAvanzamento()) {
        visto = true;
        testo = d->labelText();
        if (tasto) {
          QTest::keyClick(d, Qt::Key_Escape);
        } else if (auto* b = d->findChild<QPushButton*>()) {
          // Through the toolkit's window, as a real click comes.
          QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, b->mapTo(d, b->rect().center()));
        }
        timer.stop();
      }
    });
    timer.start(1);
  }
  QTimer timer;
  int giri = 0;
  bool visto = false;
  QString testo;
};

std::string Stato(const Piani& piani) {
  std::ostringstream s;
  s << piani << piani.Corrente() << " " << piani.ElementiAggiunti() << "\n";
  for (int i = 0; i < piani.NumeroPiani(); ++i) {
    for (const Tratto& t : piani.Piano(i)->Schizzo().Tratti()) {
      for (const Coord& c : t) s << c << "-";
      s << "\n";
    }
  }
  return s.str();
}

// Enough strokes that the recognition takes a while: circles of 70 points.
void Cerchi(Piani& piani) {
  for (int k = 0; k < 3000; ++k) {
    Tratto t;
    for (int i = 0; i < 70; ++i) {
      const double a = i * 6.283185307179586 / 70;
      t.push_back({100 + (k % 50) * 10 + static_cast<int>(40 * std::cos(a)),
                   100 + (k / 50) * 10 + static_cast<int>(40 * std::sin(a))});
    }
    piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
  }
}

}  // namespace

class TestLungo : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<ScriptedDialoghi> dialoghi;
  std::unique_ptr<TMainForm> finestra;

 private slots:
  void init() {
    EsecutoreLungo::ImpostaRitardo(500);
    cartella = std::make_unique<CartellaDiLavoro>();
    dialoghi = std::make_unique<ScriptedDialoghi>();
    CreaPenne();
    finestra = std::make_unique<TMainForm>();
    finestra->Timer()->stop();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
  }
  void cleanup() {
    finestra.reset();
    dialoghi.reset();
    cartella.reset();
    EsecutoreLungo::ImpostaRitardo(500);
  }

  void shortWorkShowsNoDialog() {
    bool visto = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] { visto = visto || DialogoAvanzamento(); });
    guarda.start(1);
    std::atomic<bool> fatto{false};
    EsecutoreLungo::Esegui(nullptr, QStringLiteral("breve"), [&](const Avanzamento& a) {
      QVERIFY(Continua(a, 0, 1));
      fatto = true;
    });
    QVERIFY(fatto);
    QVERIFY(!visto);
  }

  void annullaStopsTheWorkAndInputWaits() {
    EsecutoreLungo::ImpostaRitardo(20);
    QWidget altra;
    altra.resize(200, 100);
    altra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&altra));
    // A click on a window while the work runs never reaches it.
    int clic = 0;
    struct Conta : QObject {
      int* n;
      explicit Conta(int* c) : n(c) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++*n;
        return false;
      }
    } conta(&clic);
    altra.installEventFilter(&conta);
    QTimer::singleShot(5, [&] { QTest::mousePress(&altra, Qt::LeftButton); });
    // Closing it waits for the end of the work.
    bool apertaDurante = false;
    QTimer::singleShot(6, [&] {
      altra.close();
      apertaDurante = altra.isVisible();
    });

    Annullatore annullatore;
    std::atomic<bool> fermato{false};
    QElapsedTimer tempo;
    tempo.start();
    EsecutoreLungo::Esegui(&altra, QStringLiteral("lungo"), [&](const Avanzamento& a) {
      for (int i = 0; i < 20000; ++i) {
        if (!Continua(a, i, 20000)) {
          fermato = true;
          return;
        }
        QThread::msleep(1);
      }
    });
    QVERIFY(annullatore.visto);
    QCOMPARE(annullatore.testo, QStringLiteral("lungo"));
    QVERIFY(fermato);
    QVERIFY(tempo.elapsed() < 15000);
    // The window's thread went on with its timers while the work ran.
    QVERIFY(annullatore.giri > 0);
    QCOMPARE(clic, 0);
    QVERIFY(!DialogoAvanzamento());
    QVERIFY(apertaDurante);
    QTRY_VERIFY(!altra.isVisible());
  }

  void cancelledRecognitionLeavesPlanesLogAndStack() {
    Piani& piani = finestra->PianiDisegno();
    Cerchi(piani);
    const std::string prima = Stato(piani);
    const QByteArray logPrima = prova::LeggiFile(cartella->File("temporaneo.tmp"));
    const bool modificatoPrima = finestra->Modificato();
    const int passiPrima = finestra->Documento().Pila().count();

    EsecutoreLungo::ImpostaRitardo(0);
    Annullatore annullatore;
    finestra->SpeedButton1->click();
    QVERIFY(annullatore.visto);
    QCOMPARE(annullatore.testo, QStringLiteral("Riconoscimento in corso..."));
    QCOMPARE(Stato(finestra->PianiDisegno()), prima);
    QCOMPARE(prova::LeggiFile(cartella->File("temporaneo.tmp")), logPrima);
    QCOMPARE(finestra->Modificato(), modificatoPrima);
    QCOMPARE(finestra->Documento().Pila().count(), passiPrima);
    QCOMPARE(dialoghi->avvisi.size(), 0);

    // Not stopped, the same strokes are recognised.
    EsecutoreLungo::ImpostaRitardo(500);
    finestra->SpeedButton1->click();
    QVERIFY(finestra->PianiDisegno().PianoCorrente()->Elementi().size() > 0);
    QVERIFY(finestra->PianiDisegno().PianoCorrente()->Schizzo().Tratti().empty());
    QVERIFY(prova::LeggiFile(cartella->File("temporaneo.tmp")).size() > logPrima.size());
    QCOMPARE(finestra->Documento().Pila().count(), passiPrima + 1);
  }

  void redoOfARecognitionRunsOffTheWindowAndCanBeStopped() {
    Cerchi(finestra->PianiDisegno());
    finestra->SpeedButton1->click();
    const std::string riconosciuto = Stato(finestra->PianiDisegno());
    const QByteArray logRiconosciuto = prova::LeggiFile(cartella->File("temporaneo.tmp"));
    QUndoStack& pila = finestra->Documento().Pila();
    const int indice = pila.index();
    finestra->Annulla->trigger();
    QCOMPARE(pila.index(), indice - 1);
    const std::string annullato = Stato(finestra->PianiDisegno());
    const QByteArray logAnnullato = prova::LeggiFile(cartella->File("temporaneo.tmp"));
    QVERIFY(annullato != riconosciuto);

    // Stopped: the redo is still to be done, and nothing changed.
    EsecutoreLungo::ImpostaRitardo(0);
    {
      Annullatore annullatore;
      finestra->Ripeti->trigger();
      QVERIFY(annullatore.visto);
      QCOMPARE(annullatore.testo, QStringLiteral("Riconoscimento in corso..."));
      QVERIFY(annullatore.giri > 0);
    }
    QCOMPARE(pila.index(), indice - 1);
    QVERIFY(pila.canRedo());
    QCOMPARE(Stato(finestra->PianiDisegno()), annullato);
    QCOMPARE(prova::LeggiFile(cartella->File("temporaneo.tmp")), logAnnullato);
    QCOMPARE(dialoghi->avvisi.size(), 0);

    // Run to its end, it gives what the first run gave, to the byte.
    EsecutoreLungo::ImpostaRitardo(500);
    finestra->Ripeti->trigger();
    QCOMPARE(pila.index(), indice);
    QCOMPARE(Stato(finestra->PianiDisegno()), riconosciuto);
    QCOMPARE(prova::LeggiFile(cartella->File("temporaneo.tmp")), logRiconosciuto);
  }

  void recognitionDuringAPencilDrag_data() {
    QTest::addColumn<bool>("ferma");
    QTest::addColumn<bool>("rilascia");  // the button is let go while the work runs
    QTest::newRow("stopped, button held") << true << false;
    QTest::newRow("stopped, button let go") << true << true;
    QTest::newRow("done, button let go") << false << true;
  }
  void recognitionDuringAPencilDrag() {
    QFETCH(bool, ferma);
    QFETCH(bool, rilascia);
    Piani& piani = finestra->PianiDisegno();
    Cerchi(piani);
    const std::size_t tratti = piani.PianoCorrente()->Schizzo().Tratti().size();
    QUndoStack& pila = finestra->Documento().Pila();
    const int passi = pila.count();
    QWidget* p = finestra->Paint;
    Tratto atteso{{10, 10}};
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    for (int x = 14; x <= 98; x += 4) {
      QTest::mouseMove(p, QPoint(x, 10));
      atteso.push_back({x, 10});
    }

    // The recognition as the keyboard starts it, the pencil's button still down.
    EsecutoreLungo::ImpostaRitardo(ferma ? 0 : 500);
    std::unique_ptr<Annullatore> annullatore =
        ferma ? std::make_unique<Annullatore>(true) : nullptr;
    if (rilascia)
      QTimer::singleShot(0, [p] { QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(98, 10)); });
    finestra->SpeedButton1->click();
    if (ferma) QVERIFY(annullatore->visto);
    QCOMPARE(finestra->Tracciando(), !rilascia);
    if (!rilascia) {
      for (int y = 30; y <= 50; y += 20) {
        QTest::mouseMove(p, QPoint(100, y));
        atteso.push_back({100, y});
      }
      QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
      atteso.push_back({100, 60});
    }
    const std::vector<Tratto>& dopo = piani.PianoCorrente()->Schizzo().Tratti();
    if (ferma) {
      // The drag's stroke is whole, the last of the sketch, and one step undoes it.
      QCOMPARE(dopo.size(), tratti + 1);
      QCOMPARE(dopo.back(), atteso);
      QCOMPARE(pila.count(), passi + 1);
      finestra->Annulla->trigger();
      QCOMPARE(piani.PianoCorrente()->Schizzo().Tratti().size(), tratti);
    } else {
      // The stroke went into the recognition, and the drag ended there.
      QVERIFY(dopo.empty());
      QCOMPARE(pila.count(), passi + 2);
    }
    // The next press begins a stroke of its own.
    prova::Trascina(p, prova::Orizzontale({20, 300}, 40));
    QCOMPARE(piani.PianoCorrente()->Schizzo().Tratti().back().front(), (Coord{20, 300}));
  }

  void cancelledAdjustmentMovesNothing() {
    // A polyline of 100,000 one-pixel sides and a line a gap away: a long adjustment.
    Piani& piani = finestra->PianiDisegno();
    std::vector<Coord> punti;
    for (int i = 0; i <= 100000; ++i) punti.push_back({i, (i / 50) % 2});
    piani.PianoCorrente()->AggiungiElemento(
        std::make_unique<Spezzata>(std::move(punti), PennaCorrente()));
    piani.PianoCorrente()->AggiungiElemento(
        std::make_unique<Linea>(103, 4, 103, 50, PennaCorrente()));
    const std::string prima = Stato(piani);
    const int passiPrima = finestra->Documento().Pila().count();

    EsecutoreLungo::ImpostaRitardo(0);
    Annullatore annullatore;
    finestra->SpeedButton4->click();
    QVERIFY(annullatore.visto);
    QCOMPARE(annullatore.testo, QStringLiteral("Assestamento in corso..."));
    QCOMPARE(Stato(finestra->PianiDisegno()), prima);
    QCOMPARE(finestra->Documento().Pila().count(), passiPrima);
    for (const ElementoPtr& e : finestra->PianiDisegno().PianoCorrente()->Elementi())
      QVERIFY(!e->Spostato());

    EsecutoreLungo::ImpostaRitardo(500);
    finestra->SpeedButton4->click();
    QVERIFY(Stato(finestra->PianiDisegno()) != prima);
    QCOMPARE(finestra->Documento().Pila().count(), passiPrima + 1);
  }

  void stoppedOpeningAndImportLeaveTheDrawing() {
    // A drawing and a point file of some megabytes.
    QByteArray disegno = "Start\r\nPiano (_Grande_) {\r\n";
    QByteArray punti = "Start\r\n";
    for (int i = 0; i < 150000; ++i) {
      disegno += "    Linea da (" + QByteArray::number(i) + ",0) a (" + QByteArray::number(i) +
                 ",500);\r\n";
      punti += "(" + QByteArray::number(i) + ",1)-(" + QByteArray::number(i) + ",9)-Pen Up\r\n";
    }
    disegno += "}\r\nEnd\r\n";
    punti += "End\r\n";
    prova::ScriviFile(cartella->File("grande.QSK"), disegno);
    prova::ScriviFile(cartella->File("grande.PTI"), punti);
    Piani& piani = finestra->PianiDisegno();
    piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(1, 2, 3, 4, PennaCorrente()));
    piani.PianoCorrente()->Schizzo().AggiungiTratto({{5, 5}, {6, 6}, {7, 7}, {8, 8}});
    const std::string prima = Stato(piani);
    const int passiPrima = finestra->Documento().Pila().count();
    dialoghi->risposteConferma = {true, true, true};

    EsecutoreLungo::ImpostaRitardo(0);
    for (const char* nome : {"grande.QSK", "grande.PTI"}) {
      Annullatore annullatore;
      QVERIFY(!finestra->ApriFile(cartella->File(QString::fromLatin1(nome))));
      QVERIFY(annullatore.visto);
      QCOMPARE(Stato(finestra->PianiDisegno()), prima);
      QCOMPARE(finestra->Documento().Pila().count(), passiPrima);
      QCOMPARE(dialoghi->avvisi.size(), 0);
    }
    EsecutoreLungo::ImpostaRitardo(500);
    QVERIFY(finestra->ApriFile(cartella->File(QStringLiteral("grande.QSK"))));
    QCOMPARE(finestra->PianiDisegno().PianoCorrente()->Elementi().size(), std::size_t{150000});
  }
};

QTEST_MAIN(TestLungo)
#include "tst_lungo.moc"
