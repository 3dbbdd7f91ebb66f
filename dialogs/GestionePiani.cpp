// The plane management dialog: every button acts on the borrowed plane set at once.
#include "dialogs/GestionePiani.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "dialogs/Aiuto.h"
#include "dialogs/Dialoghi.h"
#include "model/PianoDiLavoro.h"

// Keeps a list of plane names in step with a borrowed plane set: each button changes the set first
// and then the matching row, so nothing is left to apply on OK. Row i must stand for plane i,
// since rows are passed to the set as plane indices. Each showing reloads the rows through
// FormActivate. Changes made by the code raise selezioneDaCodice, which keeps SelezioneCambiata
// from treating them as the user's. The slots do nothing while no set is lent.
int TPlanes::ContatoreNomi = 2;

namespace {

QPushButton* NuovoBottone(QWidget* padre, const QString& testo, int x, int y) {
  auto* bottone = new QPushButton(testo, padre);
  bottone->setGeometry(x, y, 75, 25);
  return bottone;
}

}  // namespace

TPlanes::TPlanes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Planes"));
  setWindowTitle(tr("Gestione Piani"));
  setFixedSize(336, 267);
  setModal(true);

  Label1 = new QLabel(tr("Nuovo piano:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 16);
  Label1->adjustSize();
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(92, 12, 145, 21);
  Label1->setBuddy(Edit1);
  ButtonAggiungi = NuovoBottone(this, tr("Aggiungi"), 248, 10);
  ButtonAggiungi->setObjectName(QStringLiteral("ButtonAggiungi"));

  auto* riga = new QFrame(this);
  riga->setFrameShape(QFrame::HLine);
  riga->setFrameShadow(QFrame::Sunken);
  riga->setGeometry(8, 44, 320, 2);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(8, 56, 201, 89);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ButtonElimina = NuovoBottone(this, tr("Elimina"), 224, 56);
  ButtonElimina->setObjectName(QStringLiteral("ButtonElimina"));
  ButtonNascondi = NuovoBottone(this, tr("Nascondi"), 224, 88);
  ButtonNascondi->setObjectName(QStringLiteral("ButtonNascondi"));

  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setGeometry(8, 156, 201, 21);
  ButtonRinonima = NuovoBottone(this, tr("Rinonima"), 224, 154);
  ButtonRinonima->setObjectName(QStringLiteral("ButtonRinonima"));

  BitBtn3 = NuovoBottone(this, tr("OK"), 168, 228);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  // Enter outside the two text fields therefore closes the dialog; keyPressEvent takes the key
  // first for the fields.
  BitBtn3->setDefault(true);
  BitBtn1 = NuovoBottone(this, tr("&Help"), 252, 228);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

  connect(ButtonAggiungi, &QPushButton::clicked, this, &TPlanes::ButtonAggiungiClick);
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TPlanes::SelezioneCambiata);
  // A click on the row already selected changes no selection but refreshes all the same.
  connect(ListBox1, &QListWidget::itemClicked, this, &TPlanes::ListBox1Click);
  connect(ButtonElimina, &QPushButton::clicked, this, &TPlanes::ButtonEliminaClick);
  connect(ButtonNascondi, &QPushButton::clicked, this, &TPlanes::ButtonNascondiClick);
  connect(ButtonRinonima, &QPushButton::clicked, this, &TPlanes::ButtonRinonimaClick);
  connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);
  aiuto::CollegaAiuto(this, BitBtn1, [] { return aiuto::ContestoGestionePiani; });
}

// Return is the main key and Enter the one on the keypad. The early returns keep the event from
// QDialog, which would otherwise press the default OK button and close the dialog.
void TPlanes::keyPressEvent(QKeyEvent* evento) {
  const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
  if (invio && focusWidget() == Edit1) {
    ButtonAggiungiClick();
    return;
  }
  if (invio && focusWidget() == Edit2) {
    ButtonRinonimaClick();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// The contents are refreshed before the base class handles the event, so planes changed between
// two showings are picked up.
void TPlanes::showEvent(QShowEvent* evento) {
  FormActivate();
  QDialog::showEvent(evento);
}

void TPlanes::FormActivate() {
  selezioneDaCodice = true;
  ListBox1->clear();
  selezioneDaCodice = false;
  Edit2->clear();
  if (FPiani != nullptr) {
    RiempiRighe();
    // The request is used up here, once. With the counter at 2 the field gets "NoName2" and the
    // counter becomes 3, even if the user never adds that plane. Without a plane set the request
    // stays pending.
    if (FProponiNome) {
      Edit1->setText(tr("NoName%1").arg(ContatoreNomi));
      ++ContatoreNomi;
      FProponiNome = false;
    } else {
      Edit1->clear();
    }
  }
  ListBox1Click();
}

// Needs a non-null FPiani; the callers check it. Rebuilds the rows in plane order, which restores
// the match between row and plane index, but leaves no row selected.
void TPlanes::RiempiRighe() {
  selezioneDaCodice = true;
  ListBox1->clear();
  for (int i = 0; i < FPiani->NumeroPiani(); ++i) {
    ListBox1->addItem(QString::fromStdString(FPiani->NomeDi(i)));
  }
  selezioneDaCodice = false;
}

// Reads the selected items rather than the current row, because a list can have a current row that
// is not selected.
int TPlanes::RigaSelezionata() const {
  const QList<QListWidgetItem*> scelte = ListBox1->selectedItems();
  if (scelte.isEmpty()) return -1;
  return ListBox1->row(scelte.first());
}

void TPlanes::SelezionaRiga(int riga) {
  if (riga < 0 || riga >= ListBox1->count()) return;
  selezioneDaCodice = true;
  // The flag around this call silences SelezioneCambiata, so a caller that wants the name field
  // and button refreshed runs ListBox1Click itself.
  ListBox1->setCurrentRow(riga, QItemSelectionModel::ClearAndSelect);
  selezioneDaCodice = false;
}

// An empty name adds nothing, and a name already in the list is not refused here. The row goes to
// the end, so the row and plane indices agree as long as the set appends too. Clearing the field
// lets the next name be typed at once.
void TPlanes::ButtonAggiungiClick() {
  if (FPiani == nullptr || Edit1->text().isEmpty()) return;
  FPiani->AggiungiPiano(Edit1->text().toStdString());
  selezioneDaCodice = true;
  ListBox1->addItem(Edit1->text());
  selezioneDaCodice = false;
  Edit1->clear();
}

// A click or the keyboard moved the selection; the program's own changes do not count.
void TPlanes::SelezioneCambiata() {
  if (!selezioneDaCodice) ListBox1Click();
}

// Copies the selected plane's state into the controls; with no selection they keep what they
// showed. The button names the action it would perform, so a visible plane reads "Nascondi".
// Running it twice for one click is harmless, as it only reads the set.
void TPlanes::ListBox1Click() {
  const int riga = RigaSelezionata();
  if (FPiani == nullptr || riga < 0) return;
  Edit2->setText(ListBox1->item(riga)->text());
  ButtonNascondi->setText(FPiani->VisibileDi(riga) ? tr("Nascondi") : tr("Mostra"));
}

void TPlanes::ButtonNascondiClick() {
  const int riga = RigaSelezionata();
  if (FPiani == nullptr || riga < 0) return;
  // Read before the toggle: a plane that was visible is now hidden, so the button must offer
  // "Mostra".
  const bool eraVisibile = FPiani->VisibileDi(riga);
  FPiani->CambiaVisibilita(riga);
  ButtonNascondi->setText(eraVisibile ? tr("Mostra") : tr("Nascondi"));
}

void TPlanes::ButtonRinonimaClick() {
  const int riga = RigaSelezionata();
  if (FPiani == nullptr || riga < 0 || Edit2->text().isEmpty()) return;
  // The set and the row get the same text, so the list needs no reload and the selection stays.
  FPiani->Rinomina(riga, Edit2->text().toStdString());
  ListBox1->item(riga)->setText(Edit2->text());
}

void TPlanes::ButtonEliminaClick() {
  const int riga = RigaSelezionata();
  if (FPiani == nullptr || riga < 0) return;
  // A plane that holds something goes only when the user agrees; an empty one at once.
  const PianoLavoro* piano = FPiani->Piano(riga);
  // Full means at least one element or one stroke that is not empty; strokes without content do
  // not call for the question.
  bool pieno = piano != nullptr && !piano->Elementi().empty();
  if (piano != nullptr)
    for (const Tratto& t : piano->Schizzo().Tratti()) pieno = pieno || !t.empty();
  if (pieno && !DialoghiCorrenti().Conferma(
                   this, TestiConferma{tr("Richiesta di conferma"), tr("Attenzione"),
                                       tr("Il piano \"%1\" contiene elementi o tratti che "
                                          "saranno eliminati.")
                                           .arg(ListBox1->item(riga)->text()),
                                       tr("Procedere ?")}))
    return;
  // The set changes before the list, so the count comparison further down sees the final number of
  // planes.
  FPiani->EliminaPiano(riga);
  selezioneDaCodice = true;
  // takeItem hands the item over to the caller, who must delete it. Removing the selected row also
  // moves the selection, hence the flag.
  delete ListBox1->takeItem(riga);
  selezioneDaCodice = false;
  // Deleting the only plane leaves the set with one emptied plane; its row comes back so
  // that row i keeps standing for plane i.
  if (ListBox1->count() != FPiani->NumeroPiani()) RiempiRighe();
  // Moves to the row above the deleted one: after deleting row 3, row 2 is selected; after row 0,
  // the new row 0.
  SelezionaRiga(std::max(riga - 1, 0));
  // The name field and the visibility button speak of the plane now selected.
  ListBox1Click();
}
