// The export question.
#include "dialogs/DialogoEsportazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

// Builds a small form with a check box and, when conScala is set, a list of scales, then reads
// both back into a SceltaEsportazione; the caller runs the dialog and calls Scelta after it is
// accepted.
TDialogoEsportazione::TDialogoEsportazione(bool conScala, QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("DialogoEsportazione"));
  setWindowTitle(tr("Esporta"));
  auto* campi = new QFormLayout;
  Trasparente = new QCheckBox(tr("Sfondo &trasparente"), this);
  Trasparente->setObjectName(QStringLiteral("Trasparente"));
  campi->addRow(Trasparente);
  if (conScala) {
    Scala = new QComboBox(this);
    Scala->setObjectName(QStringLiteral("Scala"));
    // The number travels as item data, so Scelta never parses the label: "3x" carries 3.
    for (int s = 1; s <= 4; ++s) Scala->addItem(QStringLiteral("%1x").arg(s), s);
    campi->addRow(tr("&Scala:"), Scala);
  }
  auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(campi);
  layout->addWidget(bottoni);
}

SceltaEsportazione TDialogoEsportazione::Scelta() const {
  SceltaEsportazione scelta;
  scelta.sfondoTrasparente = Trasparente->isChecked();
  // Without the list, scala keeps its default of 1.
  if (Scala) scelta.scala = Scala->currentData().toInt();
  return scelta;
}
