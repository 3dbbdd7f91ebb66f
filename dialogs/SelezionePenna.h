// The pen dialog: a small tool window that sets the line type, the colour and the width of
// the current pen at once, and tells the editor so that it restyles the selection too.
#pragma once

#include <QColor>
#include <QWidget>

#include "model/Penna.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The rounded square that shows the pen colour.
class TEsempio : public QWidget {
  Q_OBJECT

 public:
  explicit TEsempio(QWidget* padre = nullptr);

  QColor Riempimento() const { return riempimento; }
  QColor Bordo() const { return bordo; }
  void Imposta(QColor riempimento, QColor bordo);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QColor riempimento = Qt::black;
  QColor bordo = Qt::white;
};

class TDialogPen : public QWidget {
  Q_OBJECT

 public:
  explicit TDialogPen(QWidget* padre = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* BottoneColore = nullptr;
  TEsempio* Esempio = nullptr;
  QLabel* LabelSpessore = nullptr;
  QSpinBox* Spessore = nullptr;  // the line width, 1 to 8 pixels

 signals:
  // The current pen changed: which of its colour, line type and width were chosen.
  void PennaScelta(const Penna& penna, bool colore, bool stile, bool larghezza);

 private:
  void ComboBox1Change(const QString& testo);
  void BottoneColoreClick();
  void SpessoreChange(int valore);
};
