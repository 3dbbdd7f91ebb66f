// The plane management dialog over a real plane set: proposed names, adding, deleting,
// renaming, hiding and showing, and that the rows always stand for the planes.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "dialogs/Aiuto.h"
#include "dialogs/GestionePiani.h"
#include "model/Linea.h"
#include "model/PianoDiLavoro.h"
#include "ui/support/ScriptedDialoghi.h"

namespace {

// Reads the rows from top to bottom, so that one comparison with Nomi() checks number, order and
// text together.
QStringList Righe(const QListWidget* lista) {
  QStringList righe;
  for (int i = 0; i < lista->count(); ++i) righe.append(lista->item(i)->text());
  return righe;
}

// Lists the names by plane index, the same order in which Righe() lists the rows. An empty set
// gives an empty list.
QStringList Nomi(const Piani& piani) {
  QStringList nomi;
  for (int i = 0; i < piani.NumeroPiani(); ++i)
    nomi.append(QString::fromStdString(piani.NomeDi(i)));
  return nomi;
}

// A click on a row, as the user makes it.
void ClickRiga(QListWidget* lista, int riga) {
  // The rectangle is in viewport coordinates, which is why the click goes to the viewport and not
  // to the list itself. The row must exist and the list must be laid out, so call Apri() first.
  const QRect rettangolo = lista->visualItemRect(lista->item(riga));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, rettangolo.center());
}

// Asks for the selection and not for the current row, because a list can have a current row with
// nothing selected. The list allows a single selection, so the first item is the only one; -1
// means none.
int Selezionata(const QListWidget* lista) {
  const QList<QListWidgetItem*> scelte = lista->selectedItems();
  return scelte.isEmpty() ? -1 : lista->row(scelte.first());
}

}  // namespace

// Each test starts from the planes NoName01, B and C and a dialog that does not know them yet;
// Apri() hands them over and shows it. The tests then work the widgets and compare the list with
// the plane set, since row i must stand for plane i. The test object owns both sides and the
// dialog gets a plain pointer, so the set has to outlive the dialog's use of it.
class TestPlanes : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: the name counter is process-wide and starts at 2.
  void proposedNamesCountUpAndAreNeverReused();
  void init();
  void cleanup();
  void layoutAndTexts();
  void addAppendsARowAndMakesThePlaneCurrent();
  void addWithEmptyNameDoesNothing();
  void clickShowsNameAndVisibility();
  void clickOnTheSelectedRowRefreshes();
  void deleteSelectsThePreviousRow_data();
  void deleteSelectsThePreviousRow();
  void deletingTheOnlyPlaneKeepsItsRow();
  void toggleTwiceRestoresThePlane();
  void rename_data();
  void rename();
  void buttonsWithoutSelectionDoNothing();
  void enterInTheNewNameAddsThePlane();
  void deletingAPlaneThatHoldsSomethingAsks_data();
  void deletingAPlaneThatHoldsSomethingAsks();
  void helpButtonAndF1OpenThePlanesSection();
  void withoutAPlaneSetNothingHappens();

 private:
  // Declared before the dialog, so that implicit destruction, which runs in reverse order, would
  // also take the dialog first.
  std::unique_ptr<Piani> piani;
  std::unique_ptr<TPlanes> dialogo;

  // Hands over the set before showing, as the tests expect the rows to be there once the dialog is
  // visible. It can be called again after Chiudi() to check what a second showing keeps.
  void Apri(bool proponi = false) {
    dialogo->ImpostaPiani(piani.get());
    if (proponi) dialogo->ProponiNome();
    dialogo->show();
  }
  // Presses the button instead of calling close(), so that the dialog's own way out is what gets
  // tested.
  void Chiudi() { dialogo->BitBtn3->click(); }
};

void TestPlanes::enterInTheNewNameAddsThePlane() {
  Apri();
  dialogo->activateWindow();
  dialogo->Edit1->setFocus();
  QTest::keyClicks(dialogo->Edit1, "Nuovo");
  // Enter in a dialog normally presses the default button; here it has to add the plane and leave
  // the dialog open.
  QTest::keyClick(dialogo->Edit1, Qt::Key_Return);
  QVERIFY(dialogo->isVisible());
  QCOMPARE(Nomi(*piani).last(), QString("Nuovo"));
  QCOMPARE(Righe(dialogo->ListBox1).last(), QString("Nuovo"));
  QCOMPARE(dialogo->Edit1->text(), QString());
  // Enter in the name field renames the selected plane.
  ClickRiga(dialogo->ListBox1, 0);
  dialogo->Edit2->setFocus();
  dialogo->Edit2->setText("Primo");
  // Key_Enter is the keypad key and Key_Return the main one; between them the two name fields
  // cover both.
  QTest::keyClick(dialogo->Edit2, Qt::Key_Enter);
  QVERIFY(dialogo->isVisible());
  QCOMPARE(Nomi(*piani).first(), QString("Primo"));
  // Enter elsewhere still closes with OK.
  dialogo->ListBox1->setFocus();
  QTest::keyClick(dialogo->ListBox1, Qt::Key_Return);
  QVERIFY(!dialogo->isVisible());
}

void TestPlanes::deletingAPlaneThatHoldsSomethingAsks_data() {
  QTest::addColumn<int>("contenuto");  // 0 empty, 1 an element, 2 a stroke
  QTest::addColumn<bool>("risposta");
  // The scripted answer is No, yet the plane must go: an empty plane is deleted without a
  // question.
  QTest::newRow("empty") << 0 << false;
  QTest::newRow("element, No") << 1 << false;
  QTest::newRow("element, Yes") << 1 << true;
  QTest::newRow("stroke, No") << 2 << false;
  QTest::newRow("stroke, Yes") << 2 << true;
}

void TestPlanes::deletingAPlaneThatHoldsSomethingAsks() {
  QFETCH(int, contenuto);
  QFETCH(bool, risposta);
  ScriptedDialoghi dialoghi;
  dialoghi.risposteConferma = {risposta};
  // Plane 1 is B, the row clicked below. It gets its content before the dialog opens.
  PianoLavoro& b = *piani->Piano(1);
  if (contenuto == 1) b.AggiungiElemento(std::make_unique<Linea>(0, 0, 9, 9, PennaCorrente()));
  // A stroke belongs to the plane's sketch and not to its elements, so it is a separate kind of
  // content to ask about.
  if (contenuto == 2) b.Schizzo().AggiungiTratto({{1, 1}, {2, 2}});
  Apri();
  ClickRiga(dialogo->ListBox1, 1);
  dialogo->ButtonElimina->click();
  QCOMPARE(dialoghi.conferme.size(), contenuto == 0 ? 0 : 1);
  // An empty plane goes whatever the answer; otherwise the answer decides. Contents 0 with No
  // gives true, contents 1 with No gives false.
  const bool eliminato = contenuto == 0 || risposta;
  QCOMPARE(Nomi(*piani),
           eliminato ? QStringList({"NoName01", "C"}) : QStringList({"NoName01", "B", "C"}));
  QCOMPARE(Righe(dialogo->ListBox1), Nomi(*piani));
  // After a No the plane is still the one shown in the name field.
  if (!eliminato) QCOMPARE(dialogo->Edit2->text(), QString("B"));
}

void TestPlanes::helpButtonAndF1OpenThePlanesSection() {
  QList<int> chiesti;
  // The handler records the requested context instead of opening any help.
  aiuto::ImpostaMostraAiuto([&chiesti](int contesto) { chiesti.append(contesto); });
  Apri();
  dialogo->BitBtn1->click();
  dialogo->activateWindow();
  // Activation is answered by the window system later, so wait for it before sending F1.
  QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
  QTest::keyClick(dialogo->ListBox1, Qt::Key_F1);
  aiuto::ImpostaMostraAiuto(nullptr);
  // One entry comes from the button and one from F1, both with the same context.
  QCOMPARE(chiesti, (QList<int>{aiuto::ContestoGestionePiani, aiuto::ContestoGestionePiani}));
  QVERIFY(dialogo->isVisible());
}

// Uses its own set and dialog, not those of init(). The set is declared first and so is destroyed
// last.
void TestPlanes::proposedNamesCountUpAndAreNeverReused() {
  Piani set;
  set.AggiungiPiano("NoName01");
  TPlanes d;
  d.ImpostaPiani(&set);
  d.ProponiNome();
  d.show();
  QCOMPARE(d.Edit1->text(), QString("NoName2"));
  d.BitBtn3->click();
  // Not added, yet not proposed again.
  d.ProponiNome();
  d.show();
  QCOMPARE(d.Edit1->text(), QString("NoName3"));
  d.close();
  // Managing the planes proposes nothing and clears the field.
  d.show();
  QCOMPARE(d.Edit1->text(), QString());
  d.close();
  // Two proposals took 2 and 3, and the showing without a proposal took none, so 4 is next.
  QCOMPARE(TPlanes::ContatoreNomi, 4);
  QCOMPARE(set.NumeroPiani(), 1);
}

// Three planes give the deletion tests a first, a middle and a last one. Plane 0 is made current
// so that a move to a new plane shows. The dialog is left without a set, which
// withoutAPlaneSetNothingHappens() relies on.
void TestPlanes::init() {
  piani = std::make_unique<Piani>();
  piani->AggiungiPiano("NoName01");
  piani->AggiungiPiano("B");
  piani->AggiungiPiano("C");
  piani->ImpostaCorrente(0);
  dialogo = std::make_unique<TPlanes>();
}

// The dialog goes first because it may still hold the pointer to the set.
void TestPlanes::cleanup() {
  dialogo.reset();
  piani.reset();
}

void TestPlanes::layoutAndTexts() {
  Apri();
  QCOMPARE(dialogo->windowTitle(), QString("Gestione Piani"));
  QCOMPARE(dialogo->size(), QSize(336, 267));
  QCOMPARE(dialogo->ListBox1->size(), QSize(201, 89));
  QCOMPARE(dialogo->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
  QCOMPARE(dialogo->Label1->text(), QString("Nuovo piano:"));
  QCOMPARE(dialogo->ButtonAggiungi->text(), QString("Aggiungi"));
  QCOMPARE(dialogo->ButtonElimina->text(), QString("Elimina"));
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Nascondi"));
  QCOMPARE(dialogo->ButtonRinonima->text(), QString("Rinonima"));
  QCOMPARE(Righe(dialogo->ListBox1), Nomi(*piani));
  // Opening selects no row, although plane 0 is the current one.
  QCOMPARE(Selezionata(dialogo->ListBox1), -1);
  QCOMPARE(dialogo->Edit2->text(), QString());
}

void TestPlanes::addAppendsARowAndMakesThePlaneCurrent() {
  Apri();
  dialogo->Edit1->setText("A");
  dialogo->ButtonAggiungi->click();
  QCOMPARE(Righe(dialogo->ListBox1), QStringList({"NoName01", "B", "C", "A"}));
  QCOMPARE(Nomi(*piani), Righe(dialogo->ListBox1));
  QCOMPARE(dialogo->Edit1->text(), QString());
  Chiudi();
  // Checked after closing: the new plane is the fourth, so its index is 3.
  QCOMPARE(piani->Corrente(), 3);
}

void TestPlanes::addWithEmptyNameDoesNothing() {
  Apri();
  // Apri() proposed no name, so the field is empty at this click.
  dialogo->ButtonAggiungi->click();
  QCOMPARE(piani->NumeroPiani(), 3);
  QCOMPARE(dialogo->ListBox1->count(), 3);
  QCOMPARE(piani->Corrente(), 0);
}

void TestPlanes::clickShowsNameAndVisibility() {
  // B is hidden before the dialog opens. The button names what a click would do, so a hidden plane
  // reads "Mostra".
  piani->CambiaVisibilita(1);
  Apri();
  ClickRiga(dialogo->ListBox1, 1);
  QCOMPARE(dialogo->Edit2->text(), QString("B"));
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Mostra"));
  // The keyboard moves the selection like a click.
  QTest::keyClick(dialogo->ListBox1, Qt::Key_Down);
  QCOMPARE(dialogo->Edit2->text(), QString("C"));
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Nascondi"));
  // Goes back to the hidden plane, so that "Mostra" is the text the next showing has to keep.
  ClickRiga(dialogo->ListBox1, 1);
  Chiudi();
  // The next showing selects nothing, so the button keeps its text.
  Apri();
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Mostra"));
  QCOMPARE(dialogo->Edit2->text(), QString());
}

// Every click on a row refreshes the name field and the button, also when the row was
// already selected (by an earlier click or by the program after a deletion).
void TestPlanes::clickOnTheSelectedRowRefreshes() {
  piani->CambiaVisibilita(0);
  Apri();
  ClickRiga(dialogo->ListBox1, 1);
  // Text typed by hand marks the field as stale. The second click leaves the selection as it is,
  // so a reaction to selection changes alone would not restore "B".
  dialogo->Edit2->setText("scritto a mano");
  ClickRiga(dialogo->ListBox1, 1);
  QCOMPARE(dialogo->Edit2->text(), QString("B"));
  dialogo->ButtonElimina->click();
  QCOMPARE(Selezionata(dialogo->ListBox1), 0);
  // After a deletion the name field shows the plane now selected.
  QCOMPARE(dialogo->Edit2->text(), QString("NoName01"));
  dialogo->Edit2->setText("scritto a mano");
  ClickRiga(dialogo->ListBox1, 0);
  QCOMPARE(dialogo->Edit2->text(), QString("NoName01"));
  // Row 0 is the plane hidden at the start, so the button has to follow the programmatic selection
  // as well.
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Mostra"));
  // Renaming with the refreshed field changes nothing; a stale one would have put "scritto a mano"
  // into the plane.
  dialogo->ButtonRinonima->click();
  QCOMPARE(Nomi(*piani), QStringList({"NoName01", "C"}));
}

// The row selected afterwards is one above the deleted row but never below 0: 1 gives 0, 0 stays 0
// and 2 gives 1.
void TestPlanes::deleteSelectsThePreviousRow_data() {
  QTest::addColumn<int>("riga");
  QTest::addColumn<QStringList>("restano");
  QTest::addColumn<int>("selezionata");
  QTest::newRow("second of three") << 1 << QStringList({"NoName01", "C"}) << 0;
  QTest::newRow("first of three") << 0 << QStringList({"B", "C"}) << 0;
  QTest::newRow("last of three") << 2 << QStringList({"NoName01", "B"}) << 1;
}

void TestPlanes::deleteSelectsThePreviousRow() {
  QFETCH(int, riga);
  QFETCH(QStringList, restano);
  QFETCH(int, selezionata);
  Apri();
  ClickRiga(dialogo->ListBox1, riga);
  const QString nomeCliccato = dialogo->Edit2->text();
  dialogo->ButtonElimina->click();
  QCOMPARE(Righe(dialogo->ListBox1), restano);
  QCOMPARE(Nomi(*piani), restano);
  QCOMPARE(Selezionata(dialogo->ListBox1), selezionata);
  // The name field follows the plane now selected.
  QVERIFY(dialogo->Edit2->text() != nomeCliccato);
  QCOMPARE(dialogo->Edit2->text(), restano[selezionata]);
}

void TestPlanes::deletingTheOnlyPlaneKeepsItsRow() {
  // Replaces the set from init() before Apri(), so the dialog never sees the old one.
  piani = std::make_unique<Piani>();
  piani->AggiungiPiano("Solo");
  Apri();
  ClickRiga(dialogo->ListBox1, 0);
  dialogo->ButtonElimina->click();
  // The set does not become empty: "Solo" is gone and a plane named NoName01 stands in its place,
  // with its row still selected.
  QCOMPARE(Nomi(*piani), QStringList({"NoName01"}));
  QCOMPARE(Righe(dialogo->ListBox1), QStringList({"NoName01"}));
  QCOMPARE(Selezionata(dialogo->ListBox1), 0);
  // The row still stands for the plane: renaming it renames that plane.
  dialogo->Edit2->setText("Z");
  dialogo->ButtonRinonima->click();
  QCOMPARE(Nomi(*piani), QStringList({"Z"}));
}

void TestPlanes::toggleTwiceRestoresThePlane() {
  Apri();
  ClickRiga(dialogo->ListBox1, 2);
  dialogo->ButtonNascondi->click();
  QVERIFY(!piani->VisibileDi(2));
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Mostra"));
  dialogo->ButtonNascondi->click();
  QVERIFY(piani->VisibileDi(2));
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Nascondi"));
  // The planes that were not selected must be untouched.
  QVERIFY(piani->VisibileDi(0));
  QVERIFY(piani->VisibileDi(1));
}

void TestPlanes::rename_data() {
  QTest::addColumn<QString>("nuovo");
  QTest::addColumn<QStringList>("nomi");
  QTest::newRow("new name") << "Tetto" << QStringList({"NoName01", "Tetto", "C"});
  QTest::newRow("empty changes nothing") << "" << QStringList({"NoName01", "B", "C"});
  // Names need not be unique, so a row has to find its plane by position and not by its text.
  QTest::newRow("name of another plane") << "C" << QStringList({"NoName01", "C", "C"});
}

void TestPlanes::rename() {
  QFETCH(QString, nuovo);
  QFETCH(QStringList, nomi);
  Apri();
  ClickRiga(dialogo->ListBox1, 1);
  dialogo->Edit2->setText(nuovo);
  dialogo->ButtonRinonima->click();
  QCOMPARE(Nomi(*piani), nomi);
  QCOMPARE(Righe(dialogo->ListBox1), nomi);
}

void TestPlanes::buttonsWithoutSelectionDoNothing() {
  Apri();
  // A name that is not empty makes sure that the missing selection stops the rename, not the rule
  // about empty names.
  dialogo->Edit2->setText("X");
  dialogo->ButtonRinonima->click();
  dialogo->ButtonNascondi->click();
  dialogo->ButtonElimina->click();
  QCOMPARE(Nomi(*piani), QStringList({"NoName01", "B", "C"}));
  QVERIFY(piani->VisibileDi(0) && piani->VisibileDi(1) && piani->VisibileDi(2));
  QCOMPARE(dialogo->ButtonNascondi->text(), QString("Nascondi"));
}

// Skips Apri(), so ImpostaPiani() is never called and the three planes of init() stay unknown to
// the dialog.
void TestPlanes::withoutAPlaneSetNothingHappens() {
  dialogo->Edit1->setText("A");
  dialogo->show();
  QCOMPARE(dialogo->ListBox1->count(), 0);
  dialogo->ButtonAggiungi->click();
  QCOMPARE(dialogo->ListBox1->count(), 0);
  QCOMPARE(piani->NumeroPiani(), 3);
}

// The slots run in the order they are declared, which the test of the name counter needs. The moc
// file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPlanes)
#include "tst_planes.moc"
