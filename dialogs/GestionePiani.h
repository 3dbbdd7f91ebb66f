// The plane management dialog: lists the planes of the drawing and adds, deletes, renames,
// hides and shows them in the borrowed plane set at once.
#pragma once

#include <QDialog>

class Piani;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TPlanes : public QDialog {
  Q_OBJECT

 public:
  explicit TPlanes(QWidget* padre = nullptr);

  // Lends the plane set edited by the next showings (not owned; may be null).
  void ImpostaPiani(Piani* piani) { FPiani = piani; }
  // Makes the next activation propose a new plane name.
  void ProponiNome() { FProponiNome = true; }

  // The next number of the proposed names "NoName2", "NoName3", ...: grows by one at each
  // proposal and is never reset.
  static int ContatoreNomi;

  // Refills the list from the plane set; runs at each showing.
  void FormActivate();

  Piani* FPiani = nullptr;
  bool FProponiNome = false;

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* ButtonAggiungi = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* ButtonElimina = nullptr;
  QPushButton* ButtonNascondi = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* ButtonRinonima = nullptr;
  QPushButton* BitBtn3 = nullptr;  // OK
  QPushButton* BitBtn1 = nullptr;  // Help

 protected:
  void showEvent(QShowEvent* evento) override;
  // Enter in "Nuovo piano:" adds the plane, in the name field renames: neither closes.
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void ButtonAggiungiClick();
  void SelezioneCambiata();
  void ListBox1Click();
  void ButtonNascondiClick();
  void ButtonRinonimaClick();
  void ButtonEliminaClick();
  // The selected row, or -1.
  int RigaSelezionata() const;
  // Selects a row without running ListBox1Click.
  void SelezionaRiga(int riga);
  void RiempiRighe();

  // True while the program itself changes the rows or the selection.
  bool selezioneDaCodice = false;
};
