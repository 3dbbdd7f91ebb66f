// The core's drawing interface over a QPainter. Rectangles and ellipse boxes keep the right
// and bottom edge outside, as the core's Riquadro does.
#include "app/QtCanvas.h"

#include <QPaintDevice>
#include <cmath>
#include <numbers>

#include "app/ConversioniQt.h"

QtCanvas::QtCanvas(QPaintDevice* dispositivo, Riquadro clip_) : clip(clip_) {
  painter.begin(dispositivo);
  painter.setRenderHint(QPainter::Antialiasing, false);
  AggiornaPainter();
}

QtCanvas::~QtCanvas() { Termina(); }

void QtCanvas::Termina() {
  if (painter.isActive()) painter.end();
}

void QtCanvas::AggiornaPainter() {
  if (!painter.isActive()) return;
  painter.setPen(qtconv::AQPen(penna));
  if (pennello)
    painter.setBrush(QBrush(qtconv::AColore(*pennello)));
  else
    painter.setBrush(Qt::NoBrush);
  switch (penna.modo) {
    case ModoPenna::Copia:
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      break;
    case ModoPenna::Xor:
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      break;
    case ModoPenna::Inverti:
      painter.setCompositionMode(QPainter::RasterOp_NotDestination);
      break;
  }
}

void QtCanvas::Segna(const QRect& area) {
  const int margine = std::max(1, penna.larghezza) + 1;
  modificata |= area.normalized().adjusted(-margine, -margine, margine, margine);
}

void QtCanvas::ImpostaPenna(const Penna& p) {
  penna = p;
  AggiornaPainter();
}

void QtCanvas::ImpostaColorePenna(Colore colore) {
  penna.colore = colore;
  AggiornaPainter();
}

void QtCanvas::ImpostaPennello(Colore colore) {
  pennello = colore;
  AggiornaPainter();
}

void QtCanvas::PennelloVuoto() {
  pennello.reset();
  AggiornaPainter();
}

void QtCanvas::MuoviA(int x, int y) { posizione = QPoint(x, y); }

void QtCanvas::LineaA(int x, int y) {
  const QPoint fine(x, y);
  if (painter.isActive()) painter.drawLine(posizione, fine);
  Segna(QRect(posizione, fine));
  posizione = fine;
}

void QtCanvas::RiempiRettangolo(const Riquadro& r) {
  const QRect area = qtconv::ARect(r);
  if (pennello && painter.isActive() && area.isValid())
    painter.fillRect(area, qtconv::AColore(*pennello));
  Segna(area);
}

void QtCanvas::DisegnaRettangolo(const Riquadro& r) {
  // The outline covers the pixels left .. right - 1 and top .. bottom - 1.
  if (painter.isActive() && r.right > r.left && r.bottom > r.top)
    painter.drawRect(QRectF(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
  Segna(qtconv::ARect(r));
}

void QtCanvas::Ellisse(int x1, int y1, int x2, int y2) {
  const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
  if (painter.isActive()) painter.drawEllipse(box.normalized());
  Segna(box.toAlignedRect());
}

void QtCanvas::DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
  const AngoliArco a = CalcolaAngoliArco(x1, y1, x2, y2, x3, y3, x4, y4);
  if (painter.isActive()) painter.drawArc(box.normalized(), a.inizio, a.ampiezza);
  Segna(box.toAlignedRect());
}

void QtCanvas::CopiaStato(const QtCanvas& altro) {
  penna = altro.penna;
  pennello = altro.pennello;
  posizione = altro.posizione;
  AggiornaPainter();
}

QRect QtCanvas::PrendiAreaModificata() {
  const QRect area = modificata;
  modificata = QRect();
  return area;
}

namespace {

// The parametric angle, in degrees counter-clockwise on the screen, of the point where the
// ray from the centre through (x, y) meets the ellipse with half-axes a and b.
double AngoloSulloSchermo(double cx, double cy, double a, double b, int x, int y) {
  double dx = x - cx;
  double dy = cy - y;  // y grows downward on the screen
  if (a > 0 && b > 0) {
    dx /= a;
    dy /= b;
  }
  return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

}  // namespace

AngoliArco CalcolaAngoliArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const double cx = (x1 + (x2 - 1)) / 2.0;
  const double cy = (y1 + (y2 - 1)) / 2.0;
  const double a = std::abs(x2 - 1 - x1) / 2.0;
  const double b = std::abs(y2 - 1 - y1) / 2.0;
  const double inizio = AngoloSulloSchermo(cx, cy, a, b, x3, y3);
  const double fine = AngoloSulloSchermo(cx, cy, a, b, x4, y4);
  // Counter-clockwise span in (0, 360]; equal rays give the whole ellipse.
  int ampiezza = static_cast<int>(std::lround((fine - inizio) * 16.0));
  while (ampiezza <= 0) ampiezza += 360 * 16;
  while (ampiezza > 360 * 16) ampiezza -= 360 * 16;
  return {static_cast<int>(std::lround(inizio * 16.0)), ampiezza};
}
