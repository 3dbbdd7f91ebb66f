// Long commands off the window's thread: the runner holds back the user's input while the
// window keeps handling its other events, shows its progress dialog after the delay, and
// "Annulla" stops the work; a recognition stopped so leaves the plane set, the sketch, the
// working log and the undo stack as they were.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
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

// Presses "Annulla" as soon as the progress dialog is up; counts how often it looked.
class Annullatore : public QObject {
 public:
  Annullatore() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      ++giri;
      if (QProgressDialog* d = DialogoAvanzamento()) {
        visto = true;
        testo = d->labelText();
        // Through the toolkit's window, as a real click comes.
        if (auto* b = d->findChild<QPushButton*>())
          QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, b->mapTo(d, b->rect().center()));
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
    // Enough strokes that the recognition takes a while: circles of 70 points.
    Piani& piani = finestra->PianiDisegno();
    for (int k = 0; k < 3000; ++k) {
      Tratto t;
      for (int i = 0; i < 70; ++i) {
        const double a = i * 6.283185307179586 / 70;
        t.push_back({100 + (k % 50) * 10 + static_cast<int>(40 * std::cos(a)),
                     100 + (k / 50) * 10 + static_cast<int>(40 * std::sin(a))});
      }
      piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
    }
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
