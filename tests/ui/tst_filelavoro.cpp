// The editor's working files: two editors in one folder keep their logs apart, a log that
// cannot be written is reported once and turns the undo off, and an undo whose log changed
// refuses and says why.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/AreaDisegno.h"
#include "app/MainForm.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

class TestFileLavoro : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<ScriptedDialoghi> dialoghi;

  static std::unique_ptr<TMainForm> Finestra() {
    auto finestra = std::make_unique<TMainForm>();
    finestra->Timer()->stop();
    finestra->setWindowState(Qt::WindowNoState);
    finestra->resize(640, 480);
    finestra->show();
    return finestra;
  }
  static void Disegna(TMainForm& f, int y) {
    prova::Trascina(f.Paint, prova::Orizzontale({20, y}, 200, 5));
  }
  static void Riconosci(TMainForm& f) { f.SpeedButton1->click(); }
  static QString Cartella(const TMainForm& f) {
    return QDir(QFile::decodeName(f.Log().Cartella().c_str())).canonicalPath();
  }
  static QList<QByteArray> Log(const TMainForm& f) {
    return prova::Righe(
        prova::LeggiFile(QFile::decodeName(f.Log().File("temporaneo.tmp").c_str())));
  }
  static std::size_t Elementi(TMainForm& f) {
    return f.PianiDisegno().PianoCorrente()->Elementi().size();
  }
  static std::size_t Tratti(TMainForm& f) {
    return f.PianiDisegno().PianoCorrente()->Schizzo().Tratti().size();
  }

 private slots:
  void init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    dialoghi = std::make_unique<ScriptedDialoghi>();
    dialoghi->risposteConferma = {true, true, true, true};
  }
  void cleanup() {
    dialoghi.reset();
    cartella.reset();
  }

  void twoEditorsInOneFolderNeverShareTheirLog() {
    auto primo = Finestra();
    Disegna(*primo, 40);
    Riconosci(*primo);
    QCOMPARE(Cartella(*primo), cartella->Percorso());
    QCOMPARE(Log(*primo).size(), 2);

    // The second editor starts in the same folder: it neither empties nor reads the first
    // one's log, and says where its own working files are.
    auto secondo = Finestra();
    QVERIFY(Cartella(*secondo) != cartella->Percorso());
    QVERIFY(QFile::exists(QFile::decodeName(secondo->Log().File("temporaneo.tmp").c_str())));
    QVERIFY(secondo->StatusLine->currentMessage().contains(
        QDir::toNativeSeparators(QFile::decodeName(secondo->Log().Cartella().c_str()))));
    QCOMPARE(Log(*primo).size(), 2);
    Disegna(*secondo, 100);
    Disegna(*secondo, 200);
    Riconosci(*secondo);
    QCOMPARE(Log(*secondo).size(), 3);
    QCOMPARE(Log(*primo).size(), 2);

    // Each undo takes its own recognition back.
    secondo->Undo1->trigger();
    QCOMPARE(Elementi(*secondo), std::size_t{0});
    QCOMPARE(Tratti(*secondo), std::size_t{2});
    primo->Undo1->trigger();
    QCOMPARE(Elementi(*primo), std::size_t{0});
    QCOMPARE(Tratti(*primo), std::size_t{1});
    QCOMPARE(prova::LeggiFile(cartella->File("temporaneo.tmp")), QByteArray("Start\r\n"));
    QVERIFY(dialoghi->avvisi.isEmpty());

    // Once the first editor has ended, the next one works in the folder again.
    primo.reset();
    auto terzo = Finestra();
    QCOMPARE(Cartella(*terzo), cartella->Percorso());
    // A private folder keeps the log after the end when it holds strokes, as the
    // start-up folder does; one whose log holds none goes with its editor.
    const QString privata = Cartella(*secondo);
    Riconosci(*secondo);
    secondo.reset();
    QVERIFY(QFile::exists(QDir(privata).filePath("temporaneo.tmp")));
    QVERIFY(QDir(privata).removeRecursively());
    auto quarto = Finestra();
    const QString vuota = Cartella(*quarto);
    QVERIFY(vuota != cartella->Percorso());
    quarto.reset();
    QVERIFY(!QDir(vuota).exists());
    terzo.reset();
  }

  void aLogThatCannotBeWrittenIsReportedOnceAndTurnsTheUndoOff() {
    QVERIFY(QDir(cartella->Percorso()).mkdir("temporaneo.tmp"));
    auto finestra = Finestra();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains("temporaneo.tmp"));
    QVERIFY(!finestra->Undo1->isEnabled());
    // Recognition still works, and the failure is not repeated.
    Disegna(*finestra, 40);
    Riconosci(*finestra);
    QCOMPARE(Elementi(*finestra), std::size_t{1});
    QCOMPARE(dialoghi->avvisi.size(), 1);
    // An undo asked all the same changes nothing and says why.
    finestra->Undo1Click();
    QCOMPARE(Elementi(*finestra), std::size_t{1});
    QCOMPARE(dialoghi->avvisi.size(), 2);

    // The folder goes: the next recognition starts the log again and can be undone.
    QVERIFY(QDir(cartella->File("temporaneo.tmp")).removeRecursively());
    Disegna(*finestra, 100);
    Riconosci(*finestra);
    QVERIFY(finestra->Undo1->isEnabled());
    QCOMPARE(Log(*finestra).size(), 2);
    finestra->Undo1->trigger();
    QCOMPARE(Elementi(*finestra), std::size_t{1});
    QCOMPARE(Tratti(*finestra), std::size_t{1});
    QCOMPARE(dialoghi->avvisi.size(), 2);
  }

  void anUndoWhoseLogChangedRefusesAndSaysWhy() {
    auto finestra = Finestra();
    Disegna(*finestra, 40);
    Riconosci(*finestra);
    // Another program put another point file in the log's place.
    prova::ScriviFile(cartella->File("temporaneo.tmp"),
                      "Start\r\n(1,1)-(2,2)-(3,3)-(4,4)-Pen Up\r\n");
    finestra->Undo1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains("temporaneo.tmp"));
    QCOMPARE(Elementi(*finestra), std::size_t{1});
    QCOMPARE(Tratti(*finestra), std::size_t{0});
    QCOMPARE(prova::LeggiFile(cartella->File("temporaneo.tmp")),
             QByteArray("Start\r\n(1,1)-(2,2)-(3,3)-(4,4)-Pen Up\r\n"));
  }
};

QTEST_MAIN(TestFileLavoro)
#include "tst_filelavoro.moc"
