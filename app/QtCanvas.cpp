// The core's drawing interface over a QPainter. Rectangles and ellipse boxes keep the right
// and bottom edge outside, as the core's Riquadro does.
#include "app/QtCanvas.h"

#include <QPaintDevice>
#include <cmath>
#include <numbers>

#include "app/ConversioniQt.h"
#include "app/RasterVeloce.h"

QtCanvas::QtCanvas(QPaintDevice* dispositivo, Riquadro clip_) : clip(clip_) {
  if (dispositivo && dispositivo->devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(dispositivo);
    if (raster::Adatta(*image)) immagine = image;
  }
  painter.begin(dispositivo);
  painter.setRenderHint(QPainter::Antialiasing, false);
  AggiornaPenna();
  AggiornaPennello();
}

QtCanvas::~QtCanvas() { Termina(); }

void QtCanvas::Termina() {
  Scarica();
  if (painter.isActive()) painter.end();
}

void QtCanvas::Scarica() {
  if (polilinea.size() > 1 && painter.isActive()) painter.drawPolyline(polilinea);
  polilinea.clear();
}

bool QtCanvas::Diretto() const {
  return immagine && painter.isActive() && penna.stile == StilePenna::Continuo &&
         penna.larghezza <= 1 && penna.modo == ModoPenna::Copia;
}

void QtCanvas::AggiornaPenna() {
  if (!painter.isActive() || pennaApplicata == penna) return;
  Scarica();
  painter.setPen(qtconv::AQPen(penna));
  if (!pennaApplicata || pennaApplicata->modo != penna.modo) {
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
  pennaApplicata = penna;
}

void QtCanvas::AggiornaPennello() {
  if (!painter.isActive() || pennelloApplicato == pennello) return;
  Scarica();
  if (pennello)
    painter.setBrush(QBrush(qtconv::AColore(*pennello)));
  else
    painter.setBrush(Qt::NoBrush);
  pennelloApplicato = pennello;
}

void QtCanvas::Segna(const QRect& area) {
  const int margine = std::max(1, penna.larghezza) + 1;
  const QRect r = area.normalized();
  if (modificata.isNull()) {
    modificata = r.adjusted(-margine, -margine, margine, margine);
    return;
  }
  modificata.setCoords(std::min(modificata.left(), r.left() - margine),
                       std::min(modificata.top(), r.top() - margine),
                       std::max(modificata.right(), r.right() + margine),
                       std::max(modificata.bottom(), r.bottom() + margine));
}

void QtCanvas::ImpostaPenna(const Penna& p) {
  penna = p;
  AggiornaPenna();
}

void QtCanvas::ImpostaColorePenna(Colore colore) {
  penna.colore = colore;
  AggiornaPenna();
}

void QtCanvas::ImpostaPennello(Colore colore) {
  pennello = colore;
  AggiornaPennello();
}

void QtCanvas::PennelloVuoto() {
  pennello.reset();
  AggiornaPennello();
}

void QtCanvas::MuoviA(int x, int y) {
  Scarica();
  posizione = QPoint(x, y);
}

void QtCanvas::LineaA(int x, int y) {
  const QPoint fine(x, y);
  if (Diretto()) {
    raster::Linea(*immagine, qtconv::ARect(clip), posizione, fine,
                  qtconv::AColore(penna.colore).rgb());
  } else {
    if (polilinea.isEmpty()) polilinea.append(posizione);
    polilinea.append(fine);
  }
  Segna(QRect(posizione, fine));
  posizione = fine;
}

void QtCanvas::RiempiRettangolo(const Riquadro& r) {
  Scarica();
  const QRect area = qtconv::ARect(r);
  if (pennello && painter.isActive() && area.isValid())
    painter.fillRect(area, qtconv::AColore(*pennello));
  Segna(area);
}

void QtCanvas::DisegnaRettangolo(const Riquadro& r) {
  Scarica();
  // The outline covers the pixels left .. right - 1 and top .. bottom - 1.
  if (painter.isActive() && r.right > r.left && r.bottom > r.top)
    painter.drawRect(QRectF(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
  Segna(qtconv::ARect(r));
}

void QtCanvas::Ellisse(int x1, int y1, int x2, int y2) {
  Scarica();
  const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
  if (Diretto() && !pennello && x2 - x1 == y2 - y1 && x2 > x1) {
    raster::Cerchio(*immagine, qtconv::ARect(clip), box.center().x(), box.center().y(),
                    box.width() / 2, qtconv::AColore(penna.colore).rgb());
  } else if (painter.isActive()) {
    painter.drawEllipse(box.normalized());
  }
  Segna(box.toAlignedRect());
}

void QtCanvas::DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Scarica();
  const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
  if (Diretto() && x2 - x1 == y2 - y1 && x2 > x1) {
    raster::ArcoCerchio(*immagine, qtconv::ARect(clip), box.center().x(), box.center().y(),
                        box.width() / 2, QPoint(x3, y3), QPoint(x4, y4),
                        qtconv::AColore(penna.colore).rgb());
  } else if (painter.isActive()) {
    const AngoliArco a = CalcolaAngoliArco(x1, y1, x2, y2, x3, y3, x4, y4);
    painter.drawArc(box.normalized(), a.inizio, a.ampiezza);
  }
  Segna(box.toAlignedRect());
}

void QtCanvas::CopiaStato(const QtCanvas& altro) {
  penna = altro.penna;
  pennello = altro.pennello;
  posizione = altro.posizione;
  AggiornaPenna();
  AggiornaPennello();
}

QRect QtCanvas::PrendiAreaModificata() {
  Scarica();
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
