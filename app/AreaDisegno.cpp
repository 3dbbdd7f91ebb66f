// The drawing surface widget and its backing image.
#include "app/AreaDisegno.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "app/ConversioniQt.h"

namespace {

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
  NuovaImmagine(QSize(1, 1));
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::NuovaImmagine(QSize dimensione) {
  dimensione = dimensione.expandedTo(QSize(1, 1));
  std::unique_ptr<QtCanvas> vecchia = std::move(tela);
  if (vecchia) vecchia->Termina();
  immagine = QImage(dimensione, QImage::Format_RGB32);
  immagine.fill(Qt::white);
  tela = std::make_unique<QtCanvas>(&immagine,
                                    Riquadro{0, 0, dimensione.width(), dimensione.height()});
  if (vecchia) tela->CopiaStato(*vecchia);
}

void TPaintBox::MostraModifiche() {
  const QRect area = tela->PrendiAreaModificata().intersected(rect());
  if (!area.isEmpty()) update(area);
}

void TPaintBox::paintEvent(QPaintEvent* evento) {
  QPainter p(this);
  p.drawImage(evento->rect(), immagine, evento->rect());
}

void TPaintBox::resizeEvent(QResizeEvent* evento) {
  if (evento->size() == immagine.size()) return;
  NuovaImmagine(evento->size());
  emit DaRidisegnare();
  update();
}

void TPaintBox::mousePressEvent(QMouseEvent* evento) {
  if (!PulsanteDelDisegno(evento->button())) return;
  const QPoint p = evento->position().toPoint();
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
