// Conversions between the core's drawing records (points, rectangles, colours, pens) and
// their Qt counterparts, kept in one place.
#pragma once

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QRect>

#include "geometry/Coord.h"
#include "model/Canvas.h"
#include "model/Penna.h"

namespace qtconv {

inline QPoint APunto(Coord c) { return {c.x, c.y}; }
inline Coord ACoord(QPoint p) { return {p.x(), p.y()}; }

// Riquadro keeps right and bottom exclusive; QRect's right() is inclusive. Coordinates
// far beyond any surface are brought to the edge of the range QRect can hold.
QRect ARect(const Riquadro& r);
inline Riquadro ARiquadro(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

inline QColor AColore(Colore c) { return QColor(c.r, c.g, c.b); }
Colore AColore(const QColor& c);

Qt::PenStyle AStile(StilePenna stile);
StilePenna AStile(Qt::PenStyle stile);

// A cosmetic pen of the record's colour, width (at least one pixel) and style. The mode is
// not part of a QPen; the canvas applies it as the painter's composition mode.
QPen AQPen(const Penna& penna);
// The record of a QPen, in copy mode.
Penna APenna(const QPen& pen);

}  // namespace qtconv
