// The drawing surface of the main window: a white widget that shows a backing image, on
// which the window draws through a canvas, and that hands its mouse events on.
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

 signals:
  // Only the left, middle and right buttons are passed on.
  void Premuto(Qt::MouseButton pulsante, int x, int y);
  void Mosso(int x, int y);
  void Rilasciato(Qt::MouseButton pulsante, int x, int y);
  // The backing image was replaced by a blank one of the new size and needs a repaint.
  void DaRidisegnare();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  void NuovaImmagine(QSize dimensione);

  QImage immagine;
  std::unique_ptr<QtCanvas> tela;
};
