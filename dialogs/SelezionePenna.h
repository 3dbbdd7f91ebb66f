// The pen dialog: a small tool window that sets the line type and the colour of the
// current pen at once.
#pragma once

#include <QColor>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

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

 private:
  void ComboBox1Change(const QString& testo);
  void BottoneColoreClick();
};
