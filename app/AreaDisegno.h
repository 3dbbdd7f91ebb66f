// The drawing surface of the main window: a white widget that shows a backing image at the
// screen's device pixel ratio, on which the view draws through a canvas in drawing
// coordinates, and that hands its mouse and wheel events on in its own pixels.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/QtCanvas.h"

class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* padre = nullptr);
  ~TPaintBox() override;

  // The canvas over the backing image; its pen and brush carry over between calls and
  // across a change of size.
  QtCanvas& Tela() { return *tela; }
  // Shows on the screen what was drawn on the canvas since the last call.
  void MostraModifiche();
  // The picture as it stands (for the tests and the export).
  const QImage& Immagine() const { return immagine; }
  // How the drawing is mapped onto the surface from now on; clip is the drawing area shown.
  // The canvas is made anew and keeps its pen, brush and pen position.
  void ImpostaVista(const VistaTela& vista, const Riquadro& clip);
  const VistaTela& Vista() const { return vista; }
  // The keyboard modifiers of the last button press.
  Qt::KeyboardModifiers ModificatoriPressione() const { return modificatori; }

 signals:
  // Only the left, middle and right buttons are passed on.
  void Premuto(Qt::MouseButton pulsante, int x, int y);
  void Mosso(int x, int y);
  void Rilasciato(Qt::MouseButton pulsante, int x, int y);
  // The backing image was replaced by a blank one of the new size and needs a repaint.
  void DaRidisegnare();
  // The wheel turned by the angle (eighths of a degree) over the point.
  void Rotella(QPoint angolo, QPoint punto, Qt::KeyboardModifiers modificatori);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  void NuovaImmagine(QSize dimensione);
  void NuovaTela();

  QImage immagine;
  VistaTela vista;
  Riquadro clipVista;
  Qt::KeyboardModifiers modificatori;
  bool rifacendo = false;
  std::unique_ptr<QtCanvas> tela;
};
