// The drawing interface of the core over a QPainter: on the drawing surface's backing
// image, on an image or SVG file for the export, on an offscreen image for the benchmark.
#pragma once

#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <optional>

#include "model/Canvas.h"

#include <QTransform>

class QImage;
class QPaintDevice;

// How the drawing lands on a device: the scale (1 = one drawing pixel per logical pixel),
// the drawing point shown at the device's top left, and whether lines are antialiased.
struct VistaTela {
  double scala = 1.0;
  QPointF origine;
  bool antialias = false;

  friend bool operator==(const VistaTela&, const VistaTela&) = default;
};

class QtCanvas : public Canvas {
 public:
  // Paints on the device until the canvas is destroyed; clip is the area RettangoloClip gives
  // (drawing coordinates). The core draws in drawing coordinates; the view maps them.
  QtCanvas(QPaintDevice* dispositivo, Riquadro clip, VistaTela vista = {});
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  void ImpostaPenna(const Penna& penna) override;
  void ImpostaColorePenna(Colore colore) override;
  Penna PennaAttuale() const override { return penna; }
  void ImpostaPennello(Colore colore) override;
  void PennelloVuoto() override;
  void MuoviA(int x, int y) override;
  void LineaA(int x, int y) override;
  void RiempiRettangolo(const Riquadro& r) override;
  void DisegnaRettangolo(const Riquadro& r) override;
  void Ellisse(int x1, int y1, int x2, int y2) override;
  void DisegnaArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  Riquadro RettangoloClip() const override { return clip; }

  // Covers the whole device with the picture, pixel for pixel (the still part of a drag).
  void CopiaSfondo(const QImage& sfondo);
  // Pen, brush and pen position of another canvas, so that they carry over when the
  // surface's image is replaced.
  void CopiaStato(const QtCanvas& altro);
  // Draws what is still pending, then gives the area drawn since the last call (logical
  // pixels of the device) and forgets it.
  QRect PrendiAreaModificata();
  // Draws what is still pending: consecutive lines wait to be drawn as one polyline.
  void Scarica();
  // Draws what is pending and ends painting (an image or file is complete afterwards).
  void Termina();

 private:
  // Solid one-pixel lines in copy mode on a 32-bit image are drawn straight into its pixels,
  // when one drawing pixel is one image pixel and antialiasing is off.
  bool Diretto() const;
  // A drawing point in the pixels of the image (the direct paths only).
  QPoint NellImmagine(QPoint p) const { return p - spostamento; }
  void AggiornaPenna();
  void AggiornaPennello();
  // Adds the box of two corners to the area drawn.
  void Segna(QPoint a, QPoint b);

  QPainter painter;
  QImage* immagine = nullptr;  // the device, when it can be drawn on directly
  VistaTela vista;
  QTransform trasformazione;  // drawing to logical device pixels
  bool unoAUno = true;        // scale 1 and a whole-pixel origin
  QPoint spostamento;         // that origin
  double rapporto = 1.0;      // device pixels per logical pixel
  Penna penna;
  std::optional<Colore> pennello;  // none: no fill
  QPoint posizione;
  Riquadro clip;
  QRect modificata;
  // What the painter was last given, to spare it repeated changes of state.
  std::optional<Penna> pennaApplicata;
  std::optional<std::optional<Colore>> pennelloApplicato;
  // The lines drawn since the last other call: a polyline from posizione onward.
  QList<QPoint> polilinea;
};

// The angles for QPainter::drawArc (1/16 degree, counter-clockwise from 3 o'clock) of the
// arc of the ellipse in the box (x1, y1)-(x2, y2), right and bottom exclusive, that runs
// counter-clockwise on the screen from the ray through (x3, y3) to the ray through
// (x4, y4). Equal rays give the whole ellipse.
struct AngoliArco {
  int inizio = 0;
  int ampiezza = 0;
};
AngoliArco CalcolaAngoliArco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
