// The advanced recognition in the editor: switched on, the recognition command keeps the
// strokes that fit no shape on the surface, and its undo brings the others back.
#include <QAction>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/AreaDisegno.h"
#include "app/MainForm.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"
#include "model/Impostazioni.h"
#include "model/Rettangolo.h"
#include "recognition/ComandoRiconoscimento.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/EditorDiProva.h"

using prova::CartellaDiLavoro;

// Draws a square and a run of handwriting with the mouse, presses the recognition button and
// checks the model, the log file and the painted pixels, then undoes it. The main window gets raw
// pointers to dialogs owned by the test, so init builds them first and cleanup destroys the window
// before them. The switch under test lives in settings shared by the whole process, which outlast
// a window, so cleanup ends by setting up the starting values.
class TestAvanzato : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<TTextForm> listato;
  std::unique_ptr<TPlanes> dialogoPiani;
  std::unique_ptr<TOptions> opzioni;
  std::unique_ptr<TDialogPen> penna;
  std::unique_ptr<TMainForm> finestra;

  PianoLavoro& Corrente() { return *finestra->PianiDisegno().PianoCorrente(); }
  const std::vector<Tratto>& Tratti() { return Corrente().Schizzo().Tratti(); }
  QList<QByteArray> Log() {
    return prova::Righe(prova::LeggiFile(cartella->File("temporaneo.tmp")));
  }
  static Tratto ComeTratto(const QList<QPoint>& punti) {
    Tratto t;
    // A point equal to the one just before it is skipped, while a point met again later is kept;
    // the comparison with the stored stroke is exact.
    for (QPoint p : punti)
      if (t.empty() || t.back() != Coord{p.x(), p.y()}) t.push_back({p.x(), p.y()});
    return t;
  }
  // Five loops of handwriting from (300, 200) to the right.
  static QList<QPoint> Anelli() {
    QList<QPoint> punti;
    for (int i = 0; i <= 150; ++i) {
      const double t = i / 150.0;
      // w makes five full turns while t goes from 0 to 1, which is 30 points a loop. The first
      // point is (300, 260); at i = 15, half a turn, it is (325, 200).
      const double w = 2 * 3.14159265358979323846 * 5 * t;
      punti << QPoint(static_cast<int>(std::lround(300 + 250 * t - 20 * std::sin(w))),
                      static_cast<int>(std::lround(260 - 30 * (1 - std::cos(w)))));
    }
    return punti;
  }

 private slots:
  void init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    listato = std::make_unique<TTextForm>();
    dialogoPiani = std::make_unique<TPlanes>();
    opzioni = std::make_unique<TOptions>();
    penna = std::make_unique<TDialogPen>();
    finestra = prova::EditorDiProva(
        FinestreEditor{nullptr, listato.get(), opzioni.get(), penna.get(), dialogoPiani.get()});
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
  }

  void cleanup() {
    finestra.reset();
    penna.reset();
    opzioni.reset();
    dialogoPiani.reset();
    listato.reset();
    cartella.reset();
    ImpostazioniDiAvvio();
  }

  void offAtFirstStart() { QVERIFY(!ImpostazioniCorrenti().RiconoscimentoAvanzato); }

  void inkStaysAndUndoBringsTheShapeBack() {
    ImpostazioniCorrenti().RiconoscimentoAvanzato = true;
    const QList<QPoint> quadrato = prova::Quadrato({50, 50}, 120);
    const QList<QPoint> anelli = Anelli();
    prova::Trascina(finestra->Paint, quadrato);
    prova::Trascina(finestra->Paint, anelli);
    finestra->SpeedButton1->click();

    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    QVERIFY(dynamic_cast<const Rettangolo*>(Corrente().Elementi()[0].get()));
    // Only the square's stroke is logged; the loops stay on the surface as drawn, in green.
    QCOMPARE(Log().size(), 2);
    QCOMPARE(Tratti(), std::vector<Tratto>{ComeTratto(anelli)});
    // Point 40 is (349, 215), in the second loop and clear of the square.
    const QPoint inchiostro = anelli[40];
    QCOMPARE(finestra->Paint->Immagine().pixel(inchiostro), qRgb(0, 128, 0));
    QCOMPARE(finestra->Paint->Immagine().pixel(50, 110), qRgb(0, 0, 255));

    finestra->Undo1->trigger();
    QVERIFY(Corrente().Elementi().empty());
    QCOMPARE(Tratti().size(), std::size_t{2});
    // Counting instead of comparing the whole vector leaves the order of the two strokes open
    // after the undo.
    QVERIFY(std::count(Tratti().begin(), Tratti().end(), ComeTratto(quadrato)) == 1);
    QVERIFY(std::count(Tratti().begin(), Tratti().end(), ComeTratto(anelli)) == 1);
  }
};

QTEST_MAIN(TestAvanzato)
#include "tst_avanzato.moc"
