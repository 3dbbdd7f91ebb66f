// The confirmation component and its window.
#include "dialogs/ProDlgs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "dialogs/Aiuto.h"

// Asks the user a yes/no question in a modal window. A TProConfirmDialog keeps the texts and hands
// them to DialoghiCorrenti() when it is executed, while Chiedi builds the window itself and turns
// the result of exec() into a bool. Sì ends in accept() and No in reject(); Esc and the close box
// also reject, so only an explicit Sì gives true.
TFinestraConferma::TFinestraConferma(QWidget* padre, const TestiConferma& testi) : QDialog(padre) {
  setWindowTitle(testi.caption);
  setModal(true);
  setMinimumWidth(300);
  Condizione = new QLabel(testi.condizione, this);
  QFont grassetto = Condizione->font();
  grassetto.setBold(true);
  Condizione->setFont(grassetto);
  Descrizione = new QLabel(testi.descrizione, this);
  Descrizione->setWordWrap(true);
  Domanda = new QLabel(testi.domanda, this);
  BottoneSi = new QPushButton(tr("&Sì"), this);
  BottoneNo = new QPushButton(tr("&No"), this);
  // Declining is the safe answer, so it is the default button.
  BottoneNo->setDefault(true);
  connect(BottoneSi, &QPushButton::clicked, this, &QDialog::accept);
  connect(BottoneNo, &QPushButton::clicked, this, &QDialog::reject);

  // Created without a parent: addLayout below hands the row to colonna, which the window owns.
  auto* bottoni = new QHBoxLayout;
  bottoni->addStretch();
  bottoni->addWidget(BottoneSi);
  bottoni->addWidget(BottoneNo);
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(Condizione);
  colonna->addWidget(Descrizione);
  colonna->addWidget(Domanda);
  colonna->addLayout(bottoni);
  // F1: the plane dialog's section for its deletions, the file commands' for the rest.
  const int contesto =
      padre && padre->inherits("TPlanes") ? aiuto::ContestoGestionePiani : aiuto::ContestoConferma;
  aiuto::CollegaAiuto(this, nullptr, [contesto] { return contesto; });
}

bool TFinestraConferma::Chiedi(QWidget* padre, const TestiConferma& testi) {
  TFinestraConferma finestra(padre, testi);
  return finestra.exec() == QDialog::Accepted;
}

// padre is also the QObject parent, so the window deletes a component made with new.
TProConfirmDialog::TProConfirmDialog(QWidget* padre_) : QObject(padre_), padre(padre_) {}

TProConfirmDialog::TProConfirmDialog(QWidget* padre_, TestiConferma testi_)
    : QObject(padre_), padre(padre_), testi(std::move(testi_)) {}

// The texts are read at this moment, so a setter called before Execute still counts.
bool TProConfirmDialog::Execute() { return DialoghiCorrenti().Conferma(padre, testi); }
