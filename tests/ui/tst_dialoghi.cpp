// The real modal dialogs behind Dialoghi: the confirmation window, the file choosers with
// their filters, and the switch to scripted answers.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "dialogs/Aiuto.h"
#include "dialogs/Dialoghi.h"
#include "dialogs/FiltroFile.h"
#include "dialogs/ProDlgs.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/ScriptedDialoghi.h"

namespace {

// Shared by the confirmation tests, which compare what a window shows or a script records with
// these same fields, so no text is repeated in the checks.
const TestiConferma testiNuovo{"richiesta di conferma",
                               "Attenzione:", "Il disegno non è stato salvato!",
                               "Procedere comunque ?"};

// Runs azione on the first modal window that opens, once the event loop shows it.
template <typename Finestra>
void QuandoSiApre(std::function<void(Finestra*)> azione) {
  // Must be armed before the blocking dialog call: the zero timer fires in the event loop which
  // that call runs. The action has to close the window, or the call never returns.
  QTimer::singleShot(0, [azione] {
    auto* finestra = qobject_cast<Finestra*>(QApplication::activeModalWidget());
    // With no modal window yet, or one of another type, the wait is armed again for the next turn
    // of the loop, without limit.
    if (finestra == nullptr) {
      QuandoSiApre<Finestra>(azione);
      return;
    }
    azione(finestra);
  });
}

}  // namespace

class TestDialoghi : public QObject {
  Q_OBJECT

 private slots:
  void filtroQt_data();
  void filtroQt();
  void filtroSenzaMaiuscole();
  void confirmationShowsItsTexts();
  void f1InTheConfirmationOpensTheFileSection();
  void confirmationAnswers_data();
  void confirmationAnswers();
  void scriptedDialogsStandInWhileInstalled();
  void openChooserAsksForAnExistingFile();
  void saveChooserAddsTheDefaultExtension();
};

void TestDialoghi::filtroQt_data() {
  QTest::addColumn<QString>("filtro");
  QTest::addColumn<QString>("atteso");
  QTest::newRow("drawing") << "File Quila |*.QSK"
                           << "File Quila (*.QSK)";
  QTest::newRow("points") << "File PTI |*.PTI"
                          << "File PTI (*.PTI)";
  // Parentheses already in the description stay, and the pattern is still appended in its own
  // pair.
  QTest::newRow("save") << "File Quila (.QSK)|*.QSK"
                        << "File Quila (.QSK) (*.QSK)";
  // Fields alternate between description and pattern, and Qt wants ";;" between the resulting
  // filters.
  QTest::newRow("two pairs") << "Quila|*.QSK|Tutti|*.*"
                             << "Quila (*.QSK);;Tutti (*.*)";
  // Inside one pattern field ";" separates alternatives, which Qt separates with a space.
  QTest::newRow("two patterns") << "Testo|*.txt;*.log"
                                << "Testo (*.txt *.log)";
}

void TestDialoghi::filtroQt() {
  QFETCH(QString, filtro);
  QFETCH(QString, atteso);
  QCOMPARE(FiltroQt(filtro), atteso);
}

void TestDialoghi::filtroSenzaMaiuscole() {
  QCOMPARE(FiltroQtSenzaMaiuscole(QStringLiteral("File Quila |*.QSK")),
           QStringLiteral("File Quila (*.[qQ][sS][kK])"));
  QCOMPARE(FiltroQtSenzaMaiuscole(QStringLiteral("Testo|*.txt;*.log")),
           QStringLiteral("Testo (*.[tT][xX][tT] *.[lL][oO][gG])"));
  // What the chooser lists with it.
  QTemporaryDir dir;
  // Three spellings of the extension should match; "d.PTI" has another one, and "e.qsk.txt" shows
  // that the pattern must cover the end of the name.
  for (const char* nome : {"a.QSK", "b.qsk", "c.Qsk", "d.PTI", "e.qsk.txt"})
    prova::ScriviFile(dir.filePath(QString::fromLatin1(nome)), "Start\r\nEnd\r\n");
  const QString filtro = FiltroQtSenzaMaiuscole(QStringLiteral("File Quila |*.QSK"));
  // Keeps what follows the first "(" and drops the closing ")", leaving "*.[qQ][sS][kK]". This
  // works because the description has no parenthesis and there is a single pattern.
  const QString modello = filtro.section(QLatin1Char('('), 1).chopped(1);
  QCOMPARE(QDir(dir.path()).entryList({modello}, QDir::Files, QDir::Name),
           (QStringList{"a.QSK", "b.qsk", "c.Qsk"}));
}

void TestDialoghi::confirmationShowsItsTexts() {
  TFinestraConferma finestra(nullptr, testiNuovo);
  QCOMPARE(finestra.windowTitle(), testiNuovo.caption);
  QCOMPARE(finestra.Condizione->text(), testiNuovo.condizione);
  QCOMPARE(finestra.Descrizione->text(), testiNuovo.descrizione);
  QCOMPARE(finestra.Domanda->text(), testiNuovo.domanda);
  // Enter alone must not drop a drawing.
  QVERIFY(finestra.BottoneNo->isDefault());
}

void TestDialoghi::f1InTheConfirmationOpensTheFileSection() {
  TFinestraConferma finestra(nullptr, testiNuovo);
  QList<int> chiesti;
  aiuto::ImpostaMostraAiuto([&chiesti](int contesto) { chiesti.append(contesto); });
  finestra.show();
  finestra.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&finestra));
  QTest::keyClick(finestra.BottoneNo, Qt::Key_F1);
  // Removed before the comparison, because a failing QCOMPARE returns at once and the handler
  // refers to the local list.
  aiuto::ImpostaMostraAiuto(nullptr);
  // Comparing the whole list also proves that one key press asks for help exactly once.
  QCOMPARE(chiesti, QList<int>{aiuto::ContestoConferma});
}

void TestDialoghi::confirmationAnswers_data() {
  // The gesture is a code for the switch in confirmationAnswers: 0 and 1 click a button, 2 presses
  // Escape, and 3 reaches the default branch, which presses Return.
  QTest::addColumn<int>("gesto");
  QTest::addColumn<bool>("atteso");
  QTest::newRow("yes") << 0 << true;
  QTest::newRow("no") << 1 << false;
  QTest::newRow("escape") << 2 << false;
  QTest::newRow("enter") << 3 << false;
}

void TestDialoghi::confirmationAnswers() {
  QFETCH(int, gesto);
  QFETCH(bool, atteso);
  QuandoSiApre<TFinestraConferma>([gesto](TFinestraConferma* f) {
    switch (gesto) {
      case 0:
        f->BottoneSi->click();
        break;
      case 1:
        f->BottoneNo->click();
        break;
      case 2:
        QTest::keyClick(f, Qt::Key_Escape);
        break;
      default:
        // Sent to the dialog rather than to a button, so the default button, No, answers and the
        // result is false.
        QTest::keyClick(f, Qt::Key_Return);
        break;
    }
  });
  QCOMPARE(DialoghiCorrenti().Conferma(nullptr, testiNuovo), atteso);
}

void TestDialoghi::scriptedDialogsStandInWhileInstalled() {
  // Only the address is kept, to check after the block that the same object is current again.
  Dialoghi* reali = &DialoghiCorrenti();
  {
    ScriptedDialoghi script;
    QCOMPARE(&DialoghiCorrenti(), static_cast<Dialoghi*>(&script));
    // One answer for two calls: the first Execute uses it up, the second returns false. Both are
    // recorded in conferme, but only the second counts in senzaRisposta.
    script.risposteConferma = {true};
    TProConfirmDialog domanda(nullptr, testiNuovo);
    QVERIFY(domanda.Execute());
    QVERIFY(!domanda.Execute());  // no answer left: declined
    QCOMPARE(script.conferme.size(), 2);
    QCOMPARE(script.conferme[0].descrizione, testiNuovo.descrizione);
    QCOMPARE(script.senzaRisposta, 1);
  }
  QCOMPARE(&DialoghiCorrenti(), reali);
}

void TestDialoghi::openChooserAsksForAnExistingFile() {
  QStringList filtri;
  QString suffisso;
  // Starts with a value the final check rejects, as soloDescrizioni does, so the test can't pass
  // if the action never ran.
  QFileDialog::FileMode modo = QFileDialog::AnyFile;
  bool soloDescrizioni = false;
  QuandoSiApre<QFileDialog>([&](QFileDialog* f) {
    filtri = f->nameFilters();
    soloDescrizioni = f->testOption(QFileDialog::HideNameFilterDetails);
    suffisso = f->defaultSuffix();
    modo = f->fileMode();
    // Cancelling ends the blocking call and must give an empty result; the settings are copied out
    // first, while the chooser is certainly still there.
    f->reject();
  });
  const auto scelto = DialoghiCorrenti().ApriFile(nullptr, {"File Quila |*.QSK", "QSK", true});
  QVERIFY(!scelto.has_value());
  // "x.qsk" is listed as well as "X.QSK"; the chooser shows "File Quila".
  QCOMPARE(filtri, QStringList({"File Quila (*.[qQ][sS][kK])"}));
  QVERIFY(soloDescrizioni);
  QCOMPARE(suffisso, QString("QSK"));
  QCOMPARE(modo, QFileDialog::ExistingFile);
}

void TestDialoghi::saveChooserAddsTheDefaultExtension() {
  QTemporaryDir cartella;
  QVERIFY(cartella.isValid());
  QuandoSiApre<QFileDialog>([&](QFileDialog* f) {
    f->setDirectory(cartella.path());
    // Typed without an extension, so the ".QSK" in the expected path can only come from the
    // default suffix.
    f->selectFile("disegno");
    // QFileDialog declares accept() protected; the cast reaches it through the public virtual of
    // QDialog, so the file dialog's own version still runs.
    static_cast<QDialog*>(f)->accept();  // as the "Save" button does
  });
  const auto scelto =
      DialoghiCorrenti().SalvaFile(nullptr, {"File Quila (.QSK)|*.QSK", "QSK", false});
  QVERIFY(scelto.has_value());
  QCOMPARE(*scelto, QDir(cartella.path()).filePath("disegno.QSK"));
}

QTEST_MAIN(TestDialoghi)
#include "tst_dialoghi.moc"
