// The help window over the manual in the resources.
#include "app/FinestraAiuto.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/IconeBottoni.h"
#include "app/PosizioneFinestre.h"

namespace aiuto {

namespace {

// The manual in the editor's language. Each translation names the folder of its own
// manual (the English one is in help/en/), so the pages follow the translation installed
// as every other text does; the pages, their names and their anchors are the same in
// every language.
QUrl Pagina(const QString& pagina) {
  //: The folder of the manual in the resources, where the manual in this language is.
  const QString cartella = QCoreApplication::translate("aiuto", "help/");
  return QUrl(QStringLiteral("qrc:/") + cartella + pagina);
}

}  // namespace

QUrl PaginaContenuti() { return Pagina(QStringLiteral("contenuti.html")); }
QUrl PaginaIndice() { return Pagina(QStringLiteral("indice.html")); }

QUrl PaginaDelContesto(int contesto) {
  switch (contesto) {
    case ContestoFinestra:
      return Pagina(QStringLiteral("finestra.html"));
    case ContestoFile:
    case ContestoConferma:
      return Pagina(QStringLiteral("file.html"));
    case ContestoModifica:
      return Pagina(QStringLiteral("modifica.html"));
    case ContestoPiani:
      return Pagina(QStringLiteral("piani.html"));
    case ContestoOpzioni:
      return Pagina(QStringLiteral("opzioni.html"));
    case ContestoAiuto:
      return Pagina(QStringLiteral("aiuto.html"));
    case ContestoGestionePiani:
      return Pagina(QStringLiteral("piani.html#gestione"));
    case ContestoOpzioniGenerali:
      return Pagina(QStringLiteral("opzioni.html#generale"));
    case ContestoOpzioniRiconoscimento:
      return Pagina(QStringLiteral("opzioni.html#riconoscimento"));
    case ContestoPenna:
      return Pagina(QStringLiteral("opzioni.html#penna"));
    case ContestoListato:
      return Pagina(QStringLiteral("opzioni.html#listato"));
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
