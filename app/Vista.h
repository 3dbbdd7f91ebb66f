// The view of a drawing: the drawing surface with its scroll bars, the zoom, the mapping
// between drawing coordinates and the surface's pixels, and the painting of the drawing
// with its selection.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>

#include "app/QtCanvas.h"
#include "geometry/Coord.h"
#include "model/Canvas.h"

class QScrollBar;
class TDocumento;
class TPaintBox;

class TVista : public QWidget {
  Q_OBJECT

 public:
  static constexpr double ZoomMinimo = 0.1;
  static constexpr double ZoomMassimo = 32.0;

  explicit TVista(QWidget* padre = nullptr);

  TPaintBox* Superficie() const { return superficie; }
  QScrollBar* BarraOrizzontale() const { return barraH; }
  QScrollBar* BarraVerticale() const { return barraV; }

  double Zoom() const { return zoom; }
  // The drawing point at the surface's top left.
  QPointF Origine() const { return origine; }
  // The drawing pixel under a point of the surface.
  Coord ADisegno(QPoint schermo) const;
  QPointF ASchermo(QPointF disegno) const;
  // How many drawing pixels a number of screen pixels spans at this zoom.
  double DaSchermo(double pixel) const { return pixel / zoom; }
  // The drawing area the surface shows.
  Riquadro AreaVisibile() const;

  // Zooms to the factor (clamped to 10%-3200%) keeping the drawing point under perno still.
  void ImpostaZoom(double fattore, QPoint perno);
  void ImpostaZoom(double fattore);
  // One step of the zoom ladder in or out about the point.
  void ZoomAvanti(QPoint perno);
  void ZoomIndietro(QPoint perno);
  // The whole box in the window, centred.
  void Adatta(const Riquadro& disegno);
  // Back to 100% with the drawing's origin at the top left, as at start-up.
  void Riparti();
  // Moves the view by a number of screen pixels (a pan drag).
  void Scorri(QPoint pixel);
  // Whether the drawing reaches beyond the surface, so that there is somewhere to pan.
  bool Scorrevole() const;

  bool Antialias() const { return antialias; }
  void ImpostaAntialias(bool attivo);

  // The drawing's extent, so that the scroll bars reach all of it.
  void ImpostaEstensione(const Riquadro& contenuto);

  // Paints the current plane's strokes, the planes' elements and the selection. With
  // fascia, the rubber band of a selection drag (drawing coordinates).
  void Ridisegna(const TDocumento& doc, const std::optional<Riquadro>& fascia = std::nullopt);
  // A drag of the selection: the drawing without the selection is painted once and kept;
  // each frame puts it back and paints the selection over it.
  void IniziaTrascinamento(const TDocumento& doc);
  void RidisegnaTrascinamento(const TDocumento& doc);
  void FineTrascinamento() { fondo.reset(); }

 signals:
  // The mapping changed (zoom or scroll): the drawing needs a repaint.
  void VistaCambiata();

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void AggiornaBarre();
  void BarraMossa();
  void ApplicaAllaSuperficie();
  // The strokes and elements, without the selected ones of the current plane when senza.
  void DisegnaDisegno(const TDocumento& doc, bool senzaSelezione);
  void DisegnaSelezione(const TDocumento& doc, const std::optional<Riquadro>& fascia);

  TPaintBox* superficie = nullptr;
  QScrollBar* barraH = nullptr;
  QScrollBar* barraV = nullptr;
  double zoom = 1.0;
  QPointF origine;
  Riquadro estensione;
  bool antialias = false;
  bool aggiornando = false;
  std::optional<QImage> fondo;  // the still part of a drag
  VistaTela vistaFondo;
};
