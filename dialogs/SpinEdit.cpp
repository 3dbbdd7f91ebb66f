// The spin edit of the options dialog.
#include "dialogs/SpinEdit.h"

#include <algorithm>

TRxSpinEdit::TRxSpinEdit(QWidget* padre) : QDoubleSpinBox(padre) {
  connect(this, &QDoubleSpinBox::valueChanged, this, &TRxSpinEdit::Change);
}

void TRxSpinEdit::SetValue(double valore) {
  const double limitato = std::clamp(valore, minimum(), maximum());
  // An unchanged value raises no valueChanged, but the change event still fires.
  if (valueFromText(textFromValue(limitato)) == value()) {
    emit Change();
  } else {
    setValue(limitato);
  }
}
