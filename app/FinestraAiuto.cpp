// The help window over the manual in the resources.
#include "app/FinestraAiuto.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/IconeBottoni.h"
#include "app/PosizioneFinestre.h"

namespace aiuto {

QUrl PaginaContenuti() { return QUrl(QStringLiteral("qrc:/help/contenuti.html")); }
QUrl PaginaIndice() { return QUrl(QStringLiteral("qrc:/help/indice.html")); }

QUrl PaginaDelContesto(int contesto) {
  switch (contesto) {
    case ContestoFinestra:
      return QUrl(QStringLiteral("qrc:/help/finestra.html"));
    case ContestoFile:
    case ContestoConferma:
      return QUrl(QStringLiteral("qrc:/help/file.html"));
    case ContestoModifica:
      return QUrl(QStringLiteral("qrc:/help/modifica.html"));
    case ContestoPiani:
      return QUrl(QStringLiteral("qrc:/help/piani.html"));
    case ContestoOpzioni:
      return QUrl(QStringLiteral("qrc:/help/opzioni.html"));
    case ContestoAiuto:
      return QUrl(QStringLiteral("qrc:/help/aiuto.html"));
    case ContestoGestionePiani:
      return QUrl(QStringLiteral("qrc:/help/piani.html#gestione"));
    case ContestoOpzioniGenerali:
      return QUrl(QStringLiteral("qrc:/help/opzioni.html#generale"));
    case ContestoOpzioniRiconoscimento:
      return QUrl(QStringLiteral("qrc:/help/opzioni.html#riconoscimento"));
    case ContestoPenna:
      return QUrl(QStringLiteral("qrc:/help/opzioni.html#penna"));
    case ContestoListato:
      return QUrl(QStringLiteral("qrc:/help/opzioni.html#listato"));
    default:
      return PaginaContenuti();
  }
}

}  // namespace aiuto

TFinestraAiuto::TFinestraAiuto(QWidget* padre) : QWidget(padre, Qt::Window) {
  icone::Risorse();
  setObjectName(QStringLiteral("FinestraAiuto"));
  setWindowTitle(tr("Guida di Quila"));
  resize(640, 520);

  Testo = new QTextBrowser(this);
  Testo->setOpenExternalLinks(false);
  auto* contenuti = new QPushButton(tr("&Contenuti"), this);
  auto* indice = new QPushButton(tr("&Indice"), this);
  auto* indietro = new QPushButton(tr("Indie&tro"), this);
  connect(contenuti, &QPushButton::clicked, this, &TFinestraAiuto::MostraContenuti);
  connect(indice, &QPushButton::clicked, this, &TFinestraAiuto::MostraIndice);
  connect(indietro, &QPushButton::clicked, Testo, &QTextBrowser::backward);
  connect(Testo, &QTextBrowser::backwardAvailable, indietro, &QPushButton::setEnabled);
  indietro->setEnabled(false);

  auto* bottoni = new QHBoxLayout;
  bottoni->addWidget(contenuti);
  bottoni->addWidget(indice);
  bottoni->addWidget(indietro);
  bottoni->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bottoni);
  layout->addWidget(Testo);
}

void TFinestraAiuto::Mostra(const QUrl& pagina) {
  Testo->setSource(pagina);
  if (!collocata && parentWidget()) {
    Affianca(*this, *parentWidget()->window(), {});
    collocata = true;
  }
  show();
  raise();
  activateWindow();
}

void TFinestraAiuto::MostraContenuti() { Mostra(aiuto::PaginaContenuti()); }
void TFinestraAiuto::MostraIndice() { Mostra(aiuto::PaginaIndice()); }
void TFinestraAiuto::MostraContesto(int contesto) { Mostra(aiuto::PaginaDelContesto(contesto)); }

QUrl TFinestraAiuto::Pagina() const { return Testo->source(); }

void TFinestraAiuto::Colloca(QPoint posizione) {
  const QScreen* schermo = parentWidget() ? parentWidget()->window()->screen() : screen();
  if (!schermo) return;
  move(DentroLoSchermo(posizione, size(), schermo->availableGeometry()));
  collocata = true;
}
