// A numeric spin edit whose change event is raised also when its value is set from code,
// as the options dialog expects of it.
#pragma once

#include <QDoubleSpinBox>

class TRxSpinEdit : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit TRxSpinEdit(QWidget* padre = nullptr);

  double Value() const { return value(); }
  // Sets the value (clamped to the range) and raises Change even when it stays the same.
  void SetValue(double valore);

 signals:
  // Raised by every change of the value: typed, stepped or set from code.
  void Change();
};
