// The about box.
#include "app/InfoBox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/FinestraAiuto.h"
#include "app/IconeBottoni.h"

// Builds a dialog whose labels and button are its children and are deleted with it. The layout
// alone fixes the size, so the user cannot resize the box, and OK, the default button, ends it
// through accept. Centra measures the finished box and moves it, which is why callers run it just
// before exec.
TAboutBox::TAboutBox(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));

  ProgramIcon = new QLabel(this);
  ProgramIcon->setPixmap(icone::Programma().pixmap(64, 64));
  ProductName = new QLabel(tr("Quila Sketch Editor"), this);
  QFont grande = ProductName->font();
  // The name's font is scaled from the label's own, so it follows the system font size: 10 points
  // become 14.
  grande.setPointSizeF(grande.pointSizeF() * 1.4);
  grande.setBold(true);
  ProductName->setFont(grande);
  Version = new QLabel(tr("Versione 1.0"), this);
  Comments = new QLabel(tr("Dagli schizzi a mano libera al disegno geometrico."), this);
  Autori = new QLabel(tr("Autori:"), this);
  NomiAutori = new QLabel(tr("Il gruppo di sviluppo di Quila"), this);
  OKButton = new QPushButton(tr("OK"), this);
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  // F1 opens the manual's help section, which the about box belongs to.
  aiuto::CollegaAiuto(this, nullptr, [] { return aiuto::ContestoAiuto; });

  auto* riquadro = new QGridLayout;
  riquadro->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
  riquadro->addWidget(ProductName, 0, 1);
  riquadro->addWidget(Version, 1, 1);
  riquadro->addWidget(Comments, 2, 0, 1, 2);
  riquadro->addWidget(Autori, 3, 0, 1, 2);
  riquadro->addWidget(NomiAutori, 4, 0, 1, 2);
  riquadro->setHorizontalSpacing(16);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(riquadro);
  layout->addSpacing(8);
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::Centra() {
  // Before the first showing the box may not have its final size yet; width() and height() below
  // need it.
  adjustSize();
  const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!schermo) return;
  const QSize s = schermo->geometry().size();
  // With a screen 1080 high and a box 300 high the top lands at 540 - 150 = 390.
  move(s.width() / 2 - width() / 2, s.height() / 2 - height() / 2);
}
