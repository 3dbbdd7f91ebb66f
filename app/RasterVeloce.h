// Direct drawing on a 32-bit image of what the editor draws most: solid one-pixel lines and
// circle arcs, far faster than going through QPainter one short segment at a time.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace raster {

// Whether the image can be drawn on directly (32 bits per pixel).
bool Adatta(const QImage& immagine);

// The pixels from da toward a, without the last one (a line of length zero draws nothing),
// inside clip. The pixel of a point is the one whose top-left corner it names.
void Linea(QImage& immagine, const QRect& clip, QPoint da, QPoint a, QRgb colore);

// The circle of centre (cx, cy) and radius r, or its arc running counter-clockwise on the
// screen from the ray through da to the ray through a; equal rays give the whole circle.
void Cerchio(QImage& immagine, const QRect& clip, double cx, double cy, double r, QRgb colore);
void ArcoCerchio(QImage& immagine, const QRect& clip, double cx, double cy, double r, QPoint da,
                 QPoint a, QRgb colore);

}  // namespace raster
