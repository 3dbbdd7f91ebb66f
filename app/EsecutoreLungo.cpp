// The runner of long core work: a worker thread, a filter that holds back the user's input,
// and the progress dialog shown after a delay.
#include "app/EsecutoreLungo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

namespace {

int ritardo = 500;

// Holds back the user's input, except what goes to the progress dialog and its children,
// and the closing of windows, which it notes to be done once the work has ended.
class FiltroInput : public QObject {
 public:
  QPointer<QWidget> dialogo;
  // The windows (a widget, or the toolkit's window behind it) asked to close.
  QList<QPointer<QObject>> daChiudere;
  bool rilasciato = false;  // a mouse button was let go

  // Whether the receiver is the widget, one of its children, or the toolkit's window that
  // shows it (which receives the input first).
  static bool Dentro(QObject* oggetto, QWidget* w) {
    if (auto* finestra = qobject_cast<QWindow*>(oggetto)) return finestra == w->windowHandle();
    for (QObject* o = oggetto; o; o = o->parent()) {
      if (o == w) return true;
    }
    return false;
  }

  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::Close:
        break;
      default:
        return false;
    }
    if (dialogo && Dentro(oggetto, dialogo)) {
      return evento->type() == QEvent::Close;  // it closes only when the work is done
    }
    // A modal window that something else opened meanwhile (the message of a timer) is
    // answered and closed as usual.
    if (QWidget* modale = QApplication::activeModalWidget();
        modale && modale != dialogo && Dentro(oggetto, modale)) {
      return false;
    }
    if (evento->type() == QEvent::MouseButtonRelease) rilasciato = true;
    if (evento->type() == QEvent::Close) {
      if ((qobject_cast<QWidget*>(oggetto) || qobject_cast<QWindow*>(oggetto)) &&
          !daChiudere.contains(oggetto))
        daChiudere.append(oggetto);
    }
    evento->ignore();
    return true;
  }
};

}  // namespace

int EsecutoreLungo::Ritardo() { return ritardo; }
void EsecutoreLungo::ImpostaRitardo(int millisecondi) { ritardo = millisecondi; }

bool EsecutoreLungo::Esegui(QWidget* finestra, const QString& testo,
                            const std::function<void(const Avanzamento&)>& lavoro) {
  std::atomic<bool> annulla{false};
  std::atomic<std::int64_t> fatto{0};
  std::atomic<std::int64_t> totale{0};
  const Avanzamento avanzamento = [&](std::int64_t f, std::int64_t t) {
    fatto = f;
    totale = t;
    return !annulla.load();
  };

  FiltroInput filtro;
  qApp->installEventFilter(&filtro);
  QEventLoop ciclo;
  std::unique_ptr<QThread> filo(QThread::create([&] { lavoro(avanzamento); }));
  QObject::connect(filo.get(), &QThread::finished, &ciclo, &QEventLoop::quit);

  std::unique_ptr<QProgressDialog> dialogo;
  QTimer mostra;
  mostra.setSingleShot(true);
  QTimer aggiorna;
  QObject::connect(&mostra, &QTimer::timeout, [&] {
    dialogo = std::make_unique<QProgressDialog>(
        testo, QCoreApplication::translate("EsecutoreLungo", "Annulla"), 0, 0, finestra);
    dialogo->setWindowModality(Qt::ApplicationModal);
    dialogo->setMinimumDuration(0);
    dialogo->setAutoClose(false);
    dialogo->setAutoReset(false);
    filtro.dialogo = dialogo.get();
    // The dialog hides itself; the work stops at its next report, and the window waits.
    QObject::connect(dialogo.get(), &QProgressDialog::canceled, [&] { annulla = true; });
    // Escape reaching the dialog before its shortcut does only rejects it: a stop as well.
    QObject::connect(dialogo.get(), &QDialog::rejected, [&] { annulla = true; });
    dialogo->show();
    aggiorna.start(50);
  });
  QObject::connect(&aggiorna, &QTimer::timeout, [&] {
    const std::int64_t t = totale.load();
    if (!dialogo || t <= 0) return;
    // The dialog counts in ints: the work is told in thousandths.
    dialogo->setMaximum(1000);
    dialogo->setValue(static_cast<int>(1000 * std::min(fatto.load(), t) / t));
  });

  filo->start();
  mostra.start(ritardo);
  ciclo.exec();
  filo->wait();
  mostra.stop();
  aggiorna.stop();
  filtro.dialogo = nullptr;
  dialogo.reset();
  qApp->removeEventFilter(&filtro);
  // The windows asked to close meanwhile close as soon as the caller is done.
  for (const QPointer<QObject>& o : filtro.daChiudere) {
    if (!o) continue;
    QTimer::singleShot(0, o, [o] {
      if (auto* w = qobject_cast<QWidget*>(o.data())) {
        w->close();
      } else if (auto* f = qobject_cast<QWindow*>(o.data())) {
        f->close();
      }
    });
  }
  return filtro.rilasciato;
}
