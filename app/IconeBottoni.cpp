// The tool-bar pictures, drawn with QPainter on 21 x 21 pixmaps.
#include "app/IconeBottoni.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

// The resources live in the static library, whose initialiser the linker may drop.
static void CaricaRisorse() {
  // The lambda initialises a function-local static, so the registration runs at the first call and
  // later calls skip it. The function stands outside namespace icone because Q_INIT_RESOURCE
  // cannot be used inside a namespace.
  static const bool caricate = [] {
    Q_INIT_RESOURCE(quila);
    return true;
  }();
  (void)caricate;
}

namespace icone {

namespace {

constexpr int Lato = 21;

// One picture in both states: the pressed one on a pale blue ground.
QIcon DueStati(const std::function<void(QPainter&)>& disegna) {
  // Runs the same drawing function twice on fresh pixmaps, so both states share one shape and
  // differ in the ground alone. A checkable button shows the On picture while it is checked.
  QIcon icona;
  for (bool premuto : {false, true}) {
    QPixmap pixmap(Lato, Lato);
    // A new pixmap has undefined contents, so it is filled before painting, with transparency for
    // the released state.
    pixmap.fill(premuto ? QColor(200, 220, 245) : QColor(Qt::transparent));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    disegna(p);
    p.end();
    icona.addPixmap(pixmap, QIcon::Normal, premuto ? QIcon::On : QIcon::Off);
  }
  return icona;
}

}  // namespace

QIcon Riconoscimento() {
  return DueStati([](QPainter& p) {
    QPainterPath mano;
    mano.moveTo(2, 16);
    mano.cubicTo(5, 10, 7, 19, 10, 13);
    p.setPen(QPen(QColor(0, 128, 0), 1.5));
    p.drawPath(mano);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawRect(QRectF(11, 3, 7, 7));
    p.drawEllipse(QRectF(12, 12, 7, 7));
  });
}

QIcon Selezione() {
  return DueStati([](QPainter& p) {
    p.setPen(QPen(QColor(255, 128, 0), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // The half-pixel corner centres the one-pixel pen on whole pixels: at 2.5 it covers 2 to 3.
    p.drawRect(QRectF(2.5, 2.5, 12, 12));
    QPolygonF freccia;
    freccia << QPointF(8, 6) << QPointF(8, 20) << QPointF(11, 16) << QPointF(14, 20)
            << QPointF(16, 19) << QPointF(13, 15) << QPointF(18, 14);
    p.setPen(QPen(Qt::black, 1));
    // The white fill hides the dashed box behind the arrow, which is therefore drawn second.
    p.setBrush(Qt::white);
    p.drawPolygon(freccia);
  });
}

QIcon Matita() {
  return DueStati([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    QPolygonF corpo;
    corpo << QPointF(5, 19) << QPointF(4, 16) << QPointF(15, 3) << QPointF(18, 6) << QPointF(7, 18);
    p.setBrush(QColor(240, 200, 60));
    p.drawPolygon(corpo);
    p.setBrush(Qt::black);
    QPolygonF punta;
    punta << QPointF(5, 19) << QPointF(4, 16) << QPointF(7, 18);
    p.drawPolygon(punta);
  });
}

QIcon Gomma() {
  return DueStati([](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    // The origin moves to the centre (21 / 2 = 10.5) before the rotation, which would otherwise
    // turn about the top left corner.
    p.translate(10.5, 10.5);
    p.rotate(-35);
    p.setBrush(QColor(235, 120, 140));
    p.drawRect(QRectF(-8, -4, 10, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, -4, 6, 8));
  });
}

QIcon PianoVisibile() {
  return DueStati([](QPainter& p) {
    QPainterPath occhio;
    occhio.moveTo(2, 10.5);
    // A quadratic curve gets halfway to its control point: the lid peaks at 10.5 / 2 + 2 / 2 =
    // 6.25, clear of the iris, whose top is at 7.5.
    occhio.quadTo(10.5, 2, 19, 10.5);
    occhio.quadTo(10.5, 19, 2, 10.5);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(occhio);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(10.5, 10.5), 3, 3);
  });
}

QIcon PianoInvisibile() {
  return DueStati([](QPainter& p) {
    QPainterPath palpebra;
    palpebra.moveTo(2, 9);
    palpebra.quadTo(10.5, 17, 19, 9);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPath(palpebra);
    for (int x : {5, 10, 15}) p.drawLine(QPointF(x + 0.5, 12), QPointF(x, 15));
    p.setPen(QPen(Qt::red, 1.5));
    p.drawLine(QPointF(3, 18), QPointF(18, 3));
  });
}

QIcon Assestamento() {
  return DueStati([](QPainter& p) {
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawLine(QPointF(2, 18), QPointF(10, 6));
    p.drawLine(QPointF(19, 18), QPointF(11, 6));
    p.setPen(QPen(Qt::red, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 5.5), 3, 3);
  });
}

void Risorse() { CaricaRisorse(); }

QIcon Programma() {
  // The ":/" path resolves once the resources are registered, so this comes first.
  CaricaRisorse();
  return QIcon(QStringLiteral(":/icons/quila.svg"));
}

}  // namespace icone
