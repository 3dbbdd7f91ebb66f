// The listing window with its popup commands.
#include "dialogs/ListatoForm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "dialogs/Aiuto.h"
#include "dialogs/ProDlgs.h"

// Shows drawing entries twice, as lines in a list and as nodes in a tree, and offers undo, cut,
// copy and paste from a popup menu on the list. The window never edits the drawing: undo, cut and
// paste leave as signals, and the receiver calls back to add or remove lines. Copy alone is
// completed here, on the clipboard. The selected lines drive both the commands and the line
// numbers sent with a cut.
TTextForm::TTextForm(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TextForm"));
  setWindowTitle(tr("Listato"));
  resize(134, 412);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setFixedHeight(153);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  ThreeText = new QTreeWidget(this);
  ThreeText->setObjectName(QStringLiteral("ThreeText"));
  ThreeText->setHeaderHidden(true);
  ThreeText->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ThreeText->setIndentation(19);

  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  colonna->addWidget(ListBox1);
  colonna->addWidget(ThreeText, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Every entry has a mnemonic of its own.
  Annulla1 = PopupMenu1->addAction(tr("&Annulla ultima azione"));
  N1 = PopupMenu1->addSeparator();
  Taglia1 = PopupMenu1->addAction(tr("&Taglia"));
  Copia1 = PopupMenu1->addAction(tr("&Copia"));
  Incolla1 = PopupMenu1->addAction(tr("&Incolla"));

  ProConfirmDialog1 = new TProConfirmDialog(
      this,
      TestiConferma{tr("Richiesta di conferma"), tr("Attenzione"),
                    tr("Questa operazione eliminerà gli elementi selezionati"), tr("Procedere ?")});

  if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
    // Places the window at the top right, 2 pixels from the edge: on a screen 1920 wide, a window
    // 134 wide starts at x 1784.
    move(schermo->geometry().width() - width() - 2, 0);
  }

  connect(ListBox1, &QWidget::customContextMenuRequested, this, &TTextForm::MostraMenu);
  connect(Annulla1, &QAction::triggered, this, &TTextForm::Annulla1Click);
  connect(Taglia1, &QAction::triggered, this, &TTextForm::Button1Click);
  connect(Copia1, &QAction::triggered, this, &TTextForm::Copia1Click);
  connect(Incolla1, &QAction::triggered, this, &TTextForm::Incolla1Click);
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TTextForm::AggiornaComandi);
  // No selection signal has come yet, so the first state of the commands, disabled, is set by
  // hand.
  AggiornaComandi();
  // There is no help button here, so F1 is the one way to this section.
  aiuto::CollegaAiuto(this, nullptr, [] { return aiuto::ContestoListato; });
}

void TTextForm::AggiornaComandi() {
  const bool scelte = !RigheSelezionate().isEmpty();
  Taglia1->setEnabled(scelte);
  Copia1->setEnabled(scelte);
}

// The newest entry is the last line of the list but the first node of the tree, so a list index
// does not name the same entry in the tree. Missing and empty sottoTesti both give a node without
// children.
void TTextForm::AggiungiVoce(const QString& testo, std::optional<QStringList> sottoTesti) {
  ListBox1->addItem(testo);
  auto* nodo = new QTreeWidgetItem(QStringList{testo});
  ThreeText->insertTopLevelItem(0, nodo);
  if (!sottoTesti) return;
  for (const QString& sottoTesto : std::as_const(*sottoTesti)) {
    nodo->addChild(new QTreeWidgetItem(QStringList{sottoTesto}));
  }
}

void TTextForm::CancellaVoce(int indice) {
  if (indice < 0 || indice >= ListBox1->count()) return;
  delete ListBox1->takeItem(indice);
}

void TTextForm::SvuotaVoci() {
  ListBox1->clear();
  // Clearing the list resets its selection without a selection signal, so the commands are updated
  // explicitly.
  AggiornaComandi();
}

bool TTextForm::VoceSelezionata(int indice) const {
  if (indice < 0 || indice >= ListBox1->count()) return false;
  return ListBox1->item(indice)->isSelected();
}

// Walks the lines from the top, which gives the ascending order RichiestaTaglia promises whatever
// order the user selected them in.
QList<int> TTextForm::RigheSelezionate() const {
  QList<int> righe;
  for (int i = 0; i < ListBox1->count(); ++i) {
    if (ListBox1->item(i)->isSelected()) righe.append(i);
  }
  return righe;
}

void TTextForm::MostraMenu(const QPoint& punto) {
  // The point arrives in the coordinates of the list's viewport, not of the window.
  PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(punto));
}

void TTextForm::Annulla1Click() { emit RichiestaAnnulla(); }

// A cut puts the statements on the clipboard, as "Copia" does, before the elements go, so
// that "Incolla" brings them back.
void TTextForm::Button1Click() {
  // Taken before the question, so the signal carries the lines the user chose when asking for the
  // cut.
  const QList<int> righe = RigheSelezionate();
  if (righe.isEmpty()) return;
  if (!ProConfirmDialog1->Execute()) return;
  Copia1Click();
  emit RichiestaTaglia(righe);
}

// The selected statements as drawing-language text: one statement per line, CR LF.
void TTextForm::Copia1Click() {
  const QList<int> righe = RigheSelezionate();
  if (righe.isEmpty()) return;
  QString testo;
  // The last statement gets its line end too, so texts pasted one after another do not run
  // together.
  for (int riga : righe) testo += ListBox1->item(riga)->text() + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(testo);
}

// The text is passed on unchecked, even when the clipboard holds none and it is empty; the
// receiver has to cope with that.
void TTextForm::Incolla1Click() { emit RichiestaIncolla(QGuiApplication::clipboard()->text()); }
