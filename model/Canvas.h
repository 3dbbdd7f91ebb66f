// The drawing interface through which elements and the repaint draw. The editor implements
// it over QPainter; the tests implement it as a recorder.
#pragma once

#include "model/Penna.h"

// A rectangle of the drawing surface: left, top, right, bottom in pixels, right and
// bottom exclusive as the toolkit's rectangles are.
struct Riquadro {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const Riquadro&, const Riquadro&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The pen carries over from one call to the next.
  virtual void ImpostaPenna(const Penna& penna) = 0;
  virtual void ImpostaColorePenna(Colore colore) = 0;
  virtual Penna PennaAttuale() const = 0;

  // A solid brush of the colour, or no fill at all.
  virtual void ImpostaPennello(Colore colore) = 0;
  virtual void PennelloVuoto() = 0;

  virtual void MuoviA(int x, int y) = 0;
  // Draws with the pen from the pen position to (x, y), which becomes the pen position.
  virtual void LineaA(int x, int y) = 0;

  // Fills the rectangle with the brush, no outline.
  virtual void RiempiRettangolo(const Riquadro& r) = 0;
  // Outlines the rectangle with the pen and fills it with the brush.
  virtual void DisegnaRettangolo(const Riquadro& r) = 0;
  // The ellipse inscribed in the box (x1, y1)-(x2, y2), outlined with the pen, filled with the
  // brush.
  virtual void Ellisse(int x1, int y1, int x2, int y2) = 0;
  // The arc of the ellipse inscribed in the box (x1, y1)-(x2, y2), drawn counter-clockwise
  // on the screen from the ray through (x3, y3) to the ray through (x4, y4).
  virtual void DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

  // The area that needs drawing.
  virtual Riquadro RettangoloClip() const = 0;
};
