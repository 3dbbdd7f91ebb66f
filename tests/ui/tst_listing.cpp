// The listing window: entries in the list and the tree, and the popup commands.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "dialogs/Aiuto.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/ProDlgs.h"
#include "ui/support/ScriptedDialoghi.h"

namespace {

// Flattens the list into its row texts, so that one QCOMPARE checks count, wording and order
// together.
QStringList Righe(const QListWidget* lista) {
  QStringList righe;
  for (int i = 0; i < lista->count(); ++i) righe.append(lista->item(i)->text());
  return righe;
}

// Reads column 0 of the direct children only; anything nested deeper would not show up in the
// result.
QStringList Figli(const QTreeWidgetItem* nodo) {
  QStringList figli;
  for (int i = 0; i < nodo->childCount(); ++i) figli.append(nodo->child(i)->text(0));
  return figli;
}

}  // namespace

// QtTest runs each private slot as a test, with init() and cleanup() around each data row as well,
// so no entry or selection carries over from one case to the next. A slot ending in _data supplies
// the rows for the test of the same name. Riempi and Seleziona sit outside the slots section, so
// they are not run as tests.
class TestListing : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    finestra = std::make_unique<TTextForm>();
    finestra->show();
  }
  void cleanup() { finestra.reset(); }

  void layoutAndTexts();
  void entriesOldestFirstInTheListNewestFirstInTheTree();
  void svuotaVociKeepsTheTree();
  void cancellaVoce_data();
  void cancellaVoce();
  void voceSelezionata();
  void tagliaAsksThenReportsTheSelectedLines_data();
  void tagliaAsksThenReportsTheSelectedLines();
  void copiaPutsTheStatementsOnTheClipboard();
  void incollaAndAnnullaAreReported();
  void cutAndCopyOnlyWithASelection();
  void f1OpensTheListingsSection();

 private:
  std::unique_ptr<TTextForm> finestra;

  // Numbering starts at 0, so Riempi(3) adds "voce 0" to "voce 2" and each text names its own row
  // until one is deleted.
  void Riempi(int quante) {
    for (int i = 0; i < quante; ++i) finestra->AggiungiVoce(QStringLiteral("voce %1").arg(i), {});
  }
  // Adds to the current selection without clearing it. The rows must already exist, because item()
  // returns null outside the list and the result is dereferenced; call Riempi first.
  void Seleziona(const QList<int>& righe) {
    for (int riga : righe) finestra->ListBox1->item(riga)->setSelected(true);
  }
};

void TestListing::layoutAndTexts() {
  QCOMPARE(finestra->windowTitle(), QString("Listato"));
  QCOMPARE(finestra->size(), QSize(134, 412));
  QVERIFY(finestra->windowFlags().testFlag(Qt::Tool));
  QVERIFY(finestra->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(finestra->ListBox1->geometry(), QRect(0, 0, 134, 153));
  // The tree starts where the list ends and takes the remaining 259 of the 412 pixels, so the two
  // fill the window without gap or overlap.
  QCOMPARE(finestra->ThreeText->geometry(), QRect(0, 153, 134, 412 - 153));
  QCOMPARE(finestra->ThreeText->indentation(), 19);
  QCOMPARE(finestra->ThreeText->editTriggers(), QAbstractItemView::NoEditTriggers);
  QVERIFY(finestra->ListBox1->selectionMode() != QAbstractItemView::SingleSelection);
  QStringList voci;
  for (const QAction* a : finestra->PopupMenu1->actions()) {
    // A separator is written as "-" so that its position among the commands is compared too.
    voci.append(a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  QCOMPARE(voci, QStringList({"&Annulla ultima azione", "-", "&Taglia", "&Copia", "&Incolla"}));
  QCOMPARE(finestra->ProConfirmDialog1->Caption(), QString("Richiesta di conferma"));
  QCOMPARE(finestra->ProConfirmDialog1->Condition(), QString("Attenzione"));
  QCOMPARE(finestra->ProConfirmDialog1->Description(),
           QString("Questa operazione eliminerà gli elementi selezionati"));
  QCOMPARE(finestra->ProConfirmDialog1->Question(), QString("Procedere ?"));
}

void TestListing::entriesOldestFirstInTheListNewestFirstInTheTree() {
  // The three calls cover an entry with no list of children, one with three, and one with an empty
  // list; the first and last must both give a node without children.
  finestra->AggiungiVoce("Line (1,2,3,4);", std::nullopt);
  finestra->AggiungiVoce("Polygon", QStringList({"L1", "L2", "L3"}));
  finestra->AggiungiVoce("Curve", QStringList());
  QCOMPARE(Righe(finestra->ListBox1), QStringList({"Line (1,2,3,4);", "Polygon", "Curve"}));
  QCOMPARE(finestra->ThreeText->topLevelItemCount(), 3);
  // The tree runs opposite to the list: with three entries, list row i is top-level node 2 - i, so
  // "Curve", row 2, is node 0.
  QCOMPARE(finestra->ThreeText->topLevelItem(0)->text(0), QString("Curve"));
  QCOMPARE(finestra->ThreeText->topLevelItem(1)->text(0), QString("Polygon"));
  QCOMPARE(finestra->ThreeText->topLevelItem(2)->text(0), QString("Line (1,2,3,4);"));
  QCOMPARE(Figli(finestra->ThreeText->topLevelItem(1)), QStringList({"L1", "L2", "L3"}));
  QCOMPARE(finestra->ThreeText->topLevelItem(0)->childCount(), 0);
  QCOMPARE(finestra->ThreeText->topLevelItem(2)->childCount(), 0);
}

void TestListing::svuotaVociKeepsTheTree() {
  finestra->AggiungiVoce("A", QStringList({"a1"}));
  finestra->AggiungiVoce("B", std::nullopt);
  finestra->SvuotaVoci();
  QCOMPARE(finestra->ListBox1->count(), 0);
  QCOMPARE(finestra->ThreeText->topLevelItemCount(), 2);
  // "A" was added first, so it is node 1 here; its child must survive the emptying of the list.
  QCOMPARE(Figli(finestra->ThreeText->topLevelItem(1)), QStringList({"a1"}));
}

void TestListing::cancellaVoce_data() {
  QTest::addColumn<int>("indice");
  QTest::addColumn<QStringList>("restano");
  QTest::newRow("middle") << 1 << QStringList({"voce 0", "voce 2"});
  QTest::newRow("first") << 0 << QStringList({"voce 1", "voce 2"});
  // With three entries the last valid index is 2, so 3 is the nearest one outside. It and -1 must
  // leave the list as it was.
  QTest::newRow("past the end") << 3 << QStringList({"voce 0", "voce 1", "voce 2"});
  QTest::newRow("negative") << -1 << QStringList({"voce 0", "voce 1", "voce 2"});
}

void TestListing::cancellaVoce() {
  QFETCH(int, indice);
  QFETCH(QStringList, restano);
  Riempi(3);
  finestra->CancellaVoce(indice);
  QCOMPARE(Righe(finestra->ListBox1), restano);
  // Deleting an entry touches the list only: the tree still has three nodes even when the list is
  // down to two.
  QCOMPARE(finestra->ThreeText->topLevelItemCount(), 3);
}

void TestListing::voceSelezionata() {
  Riempi(3);
  // A click, then a control-click, as the user selects several lines.
  QListWidget* lista = finestra->ListBox1;
  // The click goes to the viewport because visualItemRect gives viewport coordinates and the
  // viewport receives the view's mouse events.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(0)).center());
  // The control key adds row 2 to the selection; a plain click would have dropped row 0.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    lista->visualItemRect(lista->item(2)).center());
  QVERIFY(finestra->VoceSelezionata(0));
  QVERIFY(!finestra->VoceSelezionata(1));
  QVERIFY(finestra->VoceSelezionata(2));
  QVERIFY(!finestra->VoceSelezionata(3));
  QVERIFY(!finestra->VoceSelezionata(-1));
}

void TestListing::tagliaAsksThenReportsTheSelectedLines_data() {
  QTest::addColumn<QList<int>>("selezione");
  QTest::addColumn<bool>("risposta");
  QTest::addColumn<int>("domande");
  QTest::addColumn<int>("richieste");
  QTest::addColumn<QString>("appunti");
  // The rows are selected as 2, then 0, yet the text is expected in list order, with each line
  // ended by CR LF.
  QTest::newRow("agreed") << QList<int>({2, 0}) << true << 1 << 1
                          << QString("voce 0\r\nvoce 2\r\n");
  QTest::newRow("declined") << QList<int>({1}) << false << 1 << 0 << QString("prima");
  // No question is expected here, so the scripted answer stays unused.
  QTest::newRow("nothing selected") << QList<int>() << true << 0 << 0 << QString("prima");
}

void TestListing::tagliaAsksThenReportsTheSelectedLines() {
  QFETCH(QList<int>, selezione);
  QFETCH(bool, risposta);
  QFETCH(int, domande);
  QFETCH(int, richieste);
  QFETCH(QString, appunti);
  // A known text put there first shows whether the cut wrote to the clipboard: "prima" must still
  // be there when nothing is cut.
  QGuiApplication::clipboard()->setText("prima");
  ScriptedDialoghi dialoghi;
  // The answer has to be queued before the action is triggered, since the question is asked during
  // trigger().
  dialoghi.risposteConferma.push_back(risposta);
  Riempi(3);
  Seleziona(selezione);
  QSignalSpy taglia(finestra.get(), &TTextForm::RichiestaTaglia);
  finestra->Taglia1->trigger();
  QCOMPARE(dialoghi.conferme.size(), domande);
  // Without a question the list of recorded confirmations is empty, and reading its first element
  // would be out of range.
  if (domande > 0) {
    QCOMPARE(dialoghi.conferme[0].caption, QString("Richiesta di conferma"));
    QCOMPARE(dialoghi.conferme[0].condizione, QString("Attenzione"));
    QCOMPARE(dialoghi.conferme[0].descrizione,
             QString("Questa operazione eliminerà gli elementi selezionati"));
    QCOMPARE(dialoghi.conferme[0].domanda, QString("Procedere ?"));
  }
  QCOMPARE(taglia.size(), richieste);
  // The signal carries row numbers in ascending order, whatever the order of selection: {2, 0}
  // arrives as {0, 2}.
  if (richieste > 0) QCOMPARE(taglia[0][0].value<QList<int>>(), QList<int>({0, 2}));
  // What is cut is on the clipboard, ready for "Incolla"; a cut not made leaves it alone.
  QCOMPARE(QGuiApplication::clipboard()->text(), appunti);
  // The receiver removes the lines; the window itself keeps them.
  QCOMPARE(finestra->ListBox1->count(), 3);
}

void TestListing::copiaPutsTheStatementsOnTheClipboard() {
  Riempi(3);
  Seleziona({2, 0});
  // Replaces whatever an earlier test left, which could otherwise be the very text expected below.
  QGuiApplication::clipboard()->setText("prima");
  finestra->Copia1->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("voce 0\r\nvoce 2\r\n"));
  // Nothing selected leaves the clipboard alone.
  finestra->ListBox1->clearSelection();
  finestra->Copia1->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("voce 0\r\nvoce 2\r\n"));
}

void TestListing::cutAndCopyOnlyWithASelection() {
  QVERIFY(!finestra->Taglia1->isEnabled());
  QVERIFY(!finestra->Copia1->isEnabled());
  Riempi(3);
  // Entries alone are not enough; the commands wait for a selection.
  QVERIFY(!finestra->Taglia1->isEnabled());
  Seleziona({1});
  QVERIFY(finestra->Taglia1->isEnabled());
  QVERIFY(finestra->Copia1->isEnabled());
  QVERIFY(finestra->Incolla1->isEnabled());
  finestra->ListBox1->clearSelection();
  QVERIFY(!finestra->Taglia1->isEnabled());
  QVERIFY(!finestra->Copia1->isEnabled());
  Seleziona({2});
  // Here the selected row itself disappears, a different path from clearSelection(), and the cut
  // must still be disabled.
  finestra->SvuotaVoci();
  QVERIFY(!finestra->Taglia1->isEnabled());
  QVERIFY(finestra->Incolla1->isEnabled());
}

void TestListing::f1OpensTheListingsSection() {
  QList<int> chiesti;
  // The handler is set outside the window and captures a local list by reference, so it is taken
  // away again before that list goes out of scope.
  aiuto::ImpostaMostraAiuto([&chiesti](int contesto) { chiesti.append(contesto); });
  finestra->activateWindow();
  // Activation is asynchronous, and the key press needs an active window to be handled as a user's
  // would be.
  QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
  QTest::keyClick(finestra->ListBox1, Qt::Key_F1);
  aiuto::ImpostaMostraAiuto(nullptr);
  // Comparing the whole list also checks that a single F1 asks for help exactly once.
  QCOMPARE(chiesti, QList<int>{aiuto::ContestoListato});
}

void TestListing::incollaAndAnnullaAreReported() {
  QSignalSpy incolla(finestra.get(), &TTextForm::RichiestaIncolla);
  QSignalSpy annulla(finestra.get(), &TTextForm::RichiestaAnnulla);
  // The request must carry the clipboard text unchanged, including its final CR LF.
  QGuiApplication::clipboard()->setText("Line (0,0,5,5);\r\n");
  finestra->Incolla1->trigger();
  finestra->Annulla1->trigger();
  QCOMPARE(incolla.size(), 1);
  QCOMPARE(incolla[0][0].toString(), QString("Line (0,0,5,5);\r\n"));
  QCOMPARE(annulla.size(), 1);
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestListing)
#include "tst_listing.moc"
