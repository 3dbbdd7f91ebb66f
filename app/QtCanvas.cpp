// The core's drawing interface over a QPainter. Rectangles and ellipse boxes keep the right
// and bottom edge outside, as the core's Riquadro does.
#include "app/QtCanvas.h"

#include <QImage>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/ConversioniQt.h"
#include "app/RasterVeloce.h"

namespace {

// The box (x1, y1)-(x2, y2) without its right and bottom edge, in real arithmetic so that
// no coordinate overflows.
QRectF Scatola(int x1, int y1, int x2, int y2) {
  return QRectF(x1, y1, static_cast<double>(x2) - x1 - 1, static_cast<double>(y2) - y1 - 1);
}

// The pixel before an exclusive edge.
int Precedente(int v) { return v == INT32_MIN ? v : v - 1; }

bool Quadrata(int x1, int y1, int x2, int y2) {
  const std::int64_t larghezza = std::int64_t{x2} - x1;
  return larghezza > 0 && larghezza == std::int64_t{y2} - y1;
}

}  // namespace

QtCanvas::QtCanvas(QPaintDevice* dispositivo, Riquadro clip_, VistaTela vista_)
    : vista(vista_), clip(clip_) {
  if (dispositivo) rapporto = dispositivo->devicePixelRatioF();
  trasformazione = QTransform(vista.scala, 0, 0, vista.scala, -vista.origine.x() * vista.scala,
                              -vista.origine.y() * vista.scala);
  // The fast paths write image pixels: only where a drawing pixel is exactly one of them.
  const QPoint intero = vista.origine.toPoint();
  unoAUno = vista.scala == 1.0 && QPointF(intero) == vista.origine;
  spostamento = unoAUno ? intero : QPoint();
  if (unoAUno && rapporto == 1.0 && !vista.antialias && dispositivo &&
      dispositivo->devType() == QInternal::Image) {
    auto* image = static_cast<QImage*>(dispositivo);
    if (raster::Adatta(*image)) immagine = image;
  }
  painter.begin(dispositivo);
  painter.setRenderHint(QPainter::Antialiasing, vista.antialias);
  if (painter.isActive() && !trasformazione.isIdentity()) painter.setTransform(trasformazione);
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
  QPen pen = qtconv::AQPen(penna);
  // Cosmetic widths are device pixels: a line keeps its width on the screen at any scale.
  if (rapporto != 1.0) pen.setWidthF(pen.widthF() * rapporto);
  painter.setPen(pen);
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

void QtCanvas::Segna(QPoint a, QPoint b) {
  // Far beyond any surface is as good as the edge of the range.
  static constexpr int limite = 1 << 28;
  int margine = std::clamp(penna.larghezza, 1, 1000) + 1;
  QRect r;
  if (unoAUno) {
    // One drawing pixel per logical pixel: a whole-pixel shift, in integers.
    const auto entro = [](int v) { return std::clamp(v, -limite, limite); };
    const QPoint s = spostamento;
    r = QRect(QPoint(entro(a.x()) - s.x(), entro(a.y()) - s.y()),
              QPoint(entro(b.x()) - s.x(), entro(b.y()) - s.y()))
            .normalized();
  } else {
    const auto entro = [](double v) {
      return static_cast<int>(std::clamp<double>(v, -limite, limite));
    };
    const QPointF da = trasformazione.map(QPointF(a));
    const QPointF a2 = trasformazione.map(QPointF(b));
    // A drawing pixel covers scala logical pixels.
    margine += static_cast<int>(std::ceil(vista.scala));
    r = QRect(QPoint(entro(std::floor(da.x())), entro(std::floor(da.y()))),
              QPoint(entro(std::floor(a2.x())), entro(std::floor(a2.y()))))
            .normalized();
  }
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
    raster::Linea(*immagine, qtconv::ARect(clip).translated(-spostamento), NellImmagine(posizione),
                  NellImmagine(fine), qtconv::AColore(penna.colore).rgb());
  } else {
    if (polilinea.isEmpty()) polilinea.append(posizione);
    polilinea.append(fine);
  }
  Segna(posizione, fine);
  posizione = fine;
}

void QtCanvas::RiempiRettangolo(const Riquadro& r) {
  Scarica();
  const QRect area = qtconv::ARect(r);
  if (pennello && painter.isActive() && area.isValid())
    painter.fillRect(area, qtconv::AColore(*pennello));
  Segna(area.topLeft(), area.bottomRight());
}

void QtCanvas::DisegnaRettangolo(const Riquadro& r) {
  Scarica();
  // The outline covers the pixels left .. right - 1 and top .. bottom - 1.
  if (painter.isActive() && r.right > r.left && r.bottom > r.top)
    painter.drawRect(Scatola(r.left, r.top, r.right, r.bottom));
  Segna({r.left, r.top}, {Precedente(r.right), Precedente(r.bottom)});
}

void QtCanvas::Ellisse(int x1, int y1, int x2, int y2) {
  Scarica();
  const QRectF box = Scatola(x1, y1, x2, y2);
  if (Diretto() && !pennello && Quadrata(x1, y1, x2, y2)) {
    raster::Cerchio(*immagine, qtconv::ARect(clip).translated(-spostamento),
                    box.center().x() - spostamento.x(), box.center().y() - spostamento.y(),
                    box.width() / 2, qtconv::AColore(penna.colore).rgb());
  } else if (painter.isActive()) {
    painter.drawEllipse(box.normalized());
  }
  Segna({x1, y1}, {Precedente(x2), Precedente(y2)});
}

void QtCanvas::DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Scarica();
  const QRectF box = Scatola(x1, y1, x2, y2);
  if (Diretto() && Quadrata(x1, y1, x2, y2)) {
    raster::ArcoCerchio(*immagine, qtconv::ARect(clip).translated(-spostamento),
                        box.center().x() - spostamento.x(), box.center().y() - spostamento.y(),
                        box.width() / 2, NellImmagine(QPoint(x3, y3)), NellImmagine(QPoint(x4, y4)),
                        qtconv::AColore(penna.colore).rgb());
  } else if (painter.isActive()) {
    const AngoliArco a = CalcolaAngoliArco(x1, y1, x2, y2, x3, y3, x4, y4);
    painter.drawArc(box.normalized(), a.inizio, a.ampiezza);
  }
  Segna({x1, y1}, {Precedente(x2), Precedente(y2)});
}

void QtCanvas::CopiaSfondo(const QImage& sfondo) {
  Scarica();
  if (!painter.isActive()) return;
  painter.save();
  painter.resetTransform();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPointF(0, 0), sfondo);
  painter.restore();
  const QSizeF logico = QSizeF(sfondo.size()) / sfondo.devicePixelRatio();
  const QRect tutto(0, 0, static_cast<int>(std::ceil(logico.width())),
                    static_cast<int>(std::ceil(logico.height())));
  modificata = modificata.isNull() ? tutto : modificata.united(tutto);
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
  const QRectF box = Scatola(x1, y1, x2, y2);
  const double cx = box.center().x();
  const double cy = box.center().y();
  const double a = std::abs(box.width()) / 2.0;
  const double b = std::abs(box.height()) / 2.0;
  const double inizio = AngoloSulloSchermo(cx, cy, a, b, x3, y3);
  const double fine = AngoloSulloSchermo(cx, cy, a, b, x4, y4);
  // Rays in the same direction give the whole ellipse; a ray from the centre itself
  // points to 3 o'clock.
  double sx = static_cast<double>(x3) - cx, sy = cy - y3;
  double ex = static_cast<double>(x4) - cx, ey = cy - y4;
  if (sx == 0 && sy == 0) sx = 1;
  if (ex == 0 && ey == 0) ex = 1;
  const bool stessoRaggio = sx * ey - sy * ex == 0 && sx * ex + sy * ey > 0;
  if (stessoRaggio) return {static_cast<int>(std::lround(inizio * 16.0)), 360 * 16};
  // Otherwise the counter-clockwise span in (0, 360): rays a hair apart keep a sliver of
  // at least one sixteenth of a degree rather than rounding to nothing or to a full turn.
  double gradi = std::fmod(fine - inizio, 360.0);
  if (gradi <= 0) gradi += 360.0;
  const int ampiezza = std::clamp(static_cast<int>(std::lround(gradi * 16.0)), 1, 360 * 16 - 1);
  return {static_cast<int>(std::lround(inizio * 16.0)), ampiezza};
}
