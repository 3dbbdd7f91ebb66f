// The about box: product name, version, a note on the program's origin and its authors.
// It serves once as the start-up splash and then on request.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* padre = nullptr);

  // Places the box in the middle of the screen: top = screen height / 2 - box height / 2,
  // left likewise with the widths.
  void Centra();

  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Comments = nullptr;
  QLabel* Autori = nullptr;
  QLabel* NomiAutori = nullptr;
  QPushButton* OKButton = nullptr;
};
