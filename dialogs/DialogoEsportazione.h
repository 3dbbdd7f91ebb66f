// The question before an export: a transparent background or a white one and, for a PNG,
// the scale of the picture (1x to 4x).
#pragma once

#include <QDialog>

#include "dialogs/Dialoghi.h"

class QCheckBox;
class QComboBox;

class TDialogoEsportazione : public QDialog {
  Q_OBJECT

 public:
  explicit TDialogoEsportazione(bool conScala, QWidget* padre = nullptr);

  SceltaEsportazione Scelta() const;

  QCheckBox* Trasparente = nullptr;
  QComboBox* Scala = nullptr;  // none without a scale
};
