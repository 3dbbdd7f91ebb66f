// The drawing surface widget and its backing image.
#include "app/AreaDisegno.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "app/ConversioniQt.h"

namespace {

// Press and release both pass through this test, so a button refused on press is refused on
// release too.
bool PulsanteDelDisegno(Qt::MouseButton pulsante) {
  return pulsante == Qt::LeftButton || pulsante == Qt::MiddleButton || pulsante == Qt::RightButton;
}

}  // namespace

TPaintBox::TPaintBox(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Paint"));
  setCursor(Qt::CrossCursor);
  setStatusTip(tr("Click and Drad To Draw"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(1, 1);
  setFocusPolicy(Qt::ClickFocus);
  NuovaImmagine(QSize(1, 1));
}

// tela is declared after immagine and so is destroyed first: the canvas goes while the image it
// points to still exists.
TPaintBox::~TPaintBox() = default;

void TPaintBox::NuovaImmagine(QSize dimensione) {
  // A size of 0 by 0 becomes 1 by 1, since a QImage without area is null and cannot be painted on.
  dimensione = dimensione.expandedTo(QSize(1, 1));
  const double rapporto = std::max(1.0, devicePixelRatioF());
  // The old canvas works on this same image object, so it is closed before the image is replaced.
  if (tela) tela->Termina();
  // The image is sized in device pixels: 801 by 601 at ratio 1.5 gives 1202 by 902, rounded.
  immagine = QImage(dimensione * rapporto, QImage::Format_RGB32);
  immagine.setDevicePixelRatio(rapporto);
  immagine.fill(Qt::white);
  // Fills in a clip still at its default; one already set stays as it is through a new image.
  if (clipVista == Riquadro{}) clipVista = Riquadro{0, 0, dimensione.width(), dimensione.height()};
  NuovaTela();
}

void TPaintBox::NuovaTela() {
  std::unique_ptr<QtCanvas> vecchia = std::move(tela);
  if (vecchia) vecchia->Termina();
  tela = std::make_unique<QtCanvas>(&immagine, clipVista, vista);
  if (vecchia) tela->CopiaStato(*vecchia);
}

void TPaintBox::ImpostaVista(const VistaTela& nuova, const Riquadro& clip) {
  if (nuova == vista && clip == clipVista) return;
  vista = nuova;
  clipVista = clip;
  NuovaTela();
}

void TPaintBox::MostraModifiche() {
  // Takes the changed area even when nothing of it is visible; update() then only queues a paint
  // of that part.
  const QRect area = tela->PrendiAreaModificata().intersected(rect());
  if (!area.isEmpty()) update(area);
}

void TPaintBox::paintEvent(QPaintEvent* evento) {
  // Moved to a screen of another scale: the image is made anew at the new ratio, once.
  if (std::max(1.0, devicePixelRatioF()) != immagine.devicePixelRatio() && !rifacendo) {
    // Set until the timer fires, so that further paints in between do not queue a second rebuild.
    // This paint still shows the old image at its own ratio.
    rifacendo = true;
    QTimer::singleShot(0, this, [this] {
      rifacendo = false;
      NuovaImmagine(size());
      emit DaRidisegnare();
      update();
    });
  }
  QPainter p(this);
  const double rapporto = immagine.devicePixelRatio();
  const QRect r = evento->rect();
  // The source rectangle counts image pixels and the target widget pixels: at ratio 2, x 10 and
  // width 30 read from x 20 and width 60.
  p.drawImage(
      QRectF(r), immagine,
      QRectF(r.x() * rapporto, r.y() * rapporto, r.width() * rapporto, r.height() * rapporto));
}

void TPaintBox::resizeEvent(QResizeEvent* evento) {
  const QSize dispositivo = evento->size() * std::max(1.0, devicePixelRatioF());
  // With the same count of device pixels the image and what is drawn on it are kept.
  if (dispositivo == immagine.size()) return;
  NuovaImmagine(evento->size());
  emit DaRidisegnare();
  update();
}

void TPaintBox::wheelEvent(QWheelEvent* evento) {
  emit Rotella(evento->angleDelta(), evento->position().toPoint(), evento->modifiers());
  // Accepted, so the wheel does not pass on to the parent widget as well.
  evento->accept();
}

void TPaintBox::mousePressEvent(QMouseEvent* evento) {
  if (!PulsanteDelDisegno(evento->button())) return;
  const QPoint p = evento->position().toPoint();
  // Stored before the signal, so that its receivers already read this press's modifiers from
  // ModificatoriPressione.
  modificatori = evento->modifiers();
  emit Premuto(evento->button(), p.x(), p.y());
  MostraModifiche();
}

void TPaintBox::mouseMoveEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  emit Mosso(p.x(), p.y());
  MostraModifiche();
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* evento) {
  if (!PulsanteDelDisegno(evento->button())) return;
  const QPoint p = evento->position().toPoint();
  emit Rilasciato(evento->button(), p.x(), p.y());
  MostraModifiche();
}
