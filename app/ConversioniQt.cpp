// Conversions between the core's drawing records and Qt's.
#include "app/ConversioniQt.h"

#include <algorithm>

namespace qtconv {

QRect ARect(const Riquadro& r) {
  // With both edges held within 2^29 either way, a width is at most 2^30 and the subtraction
  // cannot overflow an int.
  static constexpr int limite = 1 << 29;
  const auto entro = [](int v) { return std::clamp(v, -limite, limite); };
  const int left = entro(r.left);
  const int top = entro(r.top);
  // Width is right minus left, as right is exclusive: from 10 to 110 gives 100, and QRect's
  // right() is then 109.
  return QRect(left, top, entro(r.right) - left, entro(r.bottom) - top);
}

Colore AColore(const QColor& c) {
  // Brings a colour given in another model, such as HSV, to RGB first; its alpha is dropped.
  const QColor rgb = c.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

Qt::PenStyle AStile(StilePenna stile) {
  switch (stile) {
    case StilePenna::Continuo:
      return Qt::SolidLine;
    case StilePenna::Tratteggio:
      return Qt::DashLine;
    case StilePenna::Punto:
      return Qt::DotLine;
    case StilePenna::TrattoPunto:
      return Qt::DashDotLine;
    case StilePenna::TrattoPuntoPunto:
      return Qt::DashDotDotLine;
    case StilePenna::Nullo:
      return Qt::NoPen;
  }
  // Reached by a value outside the enumeration, which is drawn solid.
  return Qt::SolidLine;
}

StilePenna AStile(Qt::PenStyle stile) {
  switch (stile) {
    case Qt::DashLine:
      return StilePenna::Tratteggio;
    case Qt::DotLine:
      return StilePenna::Punto;
    case Qt::DashDotLine:
      return StilePenna::TrattoPunto;
    case Qt::DashDotDotLine:
      return StilePenna::TrattoPuntoPunto;
    case Qt::NoPen:
      return StilePenna::Nullo;
    // Takes in the solid line and also custom dashes, which have no counterpart here.
    default:
      return StilePenna::Continuo;
  }
}

QPen AQPen(const Penna& penna) {
  QPen pen(AColore(penna.colore));
  pen.setWidth(std::max(1, penna.larghezza));
  // Cosmetic, so the width stays the same under any painter scale.
  pen.setCosmetic(true);
  pen.setStyle(AStile(penna.stile));
  // Flat caps end the line at its end points; square ones would lengthen it by half the width.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

Penna APenna(const QPen& pen) {
  // A QPen holds no mode, so the record keeps its default one.
  Penna p;
  p.colore = AColore(pen.color());
  p.larghezza = std::max(1, pen.width());
  p.stile = AStile(pen.style());
  return p;
}

}  // namespace qtconv
