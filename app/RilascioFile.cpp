// Drops of files on the main window.
#include "app/RilascioFile.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

// Watches the drag events of a window through an event filter and hands the path of the first
// usable file to a callback. The same test runs at enter, at each move and at the drop, so the
// pointer promises only what the drop will open. The callback runs from the event loop once the
// drop has been answered.
QString FileDaAprire(const QMimeData* dati) {
  if (!dati || !dati->hasUrls()) return {};
  for (const QUrl& url : dati->urls()) {
    if (!url.isLocalFile()) continue;
    const QString nome = url.toLocalFile();
    // Only what follows the last dot counts: "casa.old.qsk" gives "qsk".
    const QString estensione = QFileInfo(nome).suffix();
    if (estensione.compare(QLatin1String("QSK"), Qt::CaseInsensitive) == 0 ||
        estensione.compare(QLatin1String("PTI"), Qt::CaseInsensitive) == 0)
      return nome;
  }
  return {};
}

RilascioFile::RilascioFile(QWidget* finestra, std::function<void(const QString&)> apri_)
    : QObject(finestra), apri(std::move(apri_)) {
  finestra->setAcceptDrops(true);
  finestra->installEventFilter(this);
}

bool RilascioFile::eventFilter(QObject* oggetto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* trascinamento = static_cast<QDragMoveEvent*>(evento);
      if (FileDaAprire(trascinamento->mimeData()).isEmpty()) {
        trascinamento->ignore();
      } else {
        // Forced to a copy, so that a source proposing a move does not take its file for moved.
        trascinamento->setDropAction(Qt::CopyAction);
        trascinamento->accept();
      }
      // True for a refusal too: the window's own handlers do not see the event.
      return true;
    }
    case QEvent::Drop: {
      auto* rilascio = static_cast<QDropEvent*>(evento);
      const QString nome = FileDaAprire(rilascio->mimeData());
      if (nome.isEmpty()) {
        rilascio->ignore();
        return true;
      }
      rilascio->setDropAction(Qt::CopyAction);
      rilascio->accept();
      // Opened after the drop has ended, so that a question about the unsaved drawing
      // does not hold the dragging program.
      QTimer::singleShot(0, this, [this, nome] {
        if (apri) apri(nome);
      });
      return true;
    }
    default:
      return QObject::eventFilter(oggetto, evento);
  }
}
