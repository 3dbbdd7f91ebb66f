// The options dialog: the recognition settings on the pages "Generale" and "Riconoscimento".
// Track bars and spin edits write their setting the moment they move; the check boxes are
// written back whenever the dialog closes.
#pragma once

#include <QDialog>

#include "model/Impostazioni.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;
class TRxSpinEdit;

class TOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TOptions(QWidget* padre = nullptr);

  // 0 brings "Generale" to the front, 1 "Riconoscimento"; other values change nothing.
  void MostraPagina(int pagina);

  // Fills every control from the settings without writing any of them.
  void FormActivate();

  // The language the editor speaks from its next start, "it" or "en".
  void ImpostaLingua(const QString& lingua);
  QString LinguaScelta() const;

  QTabWidget* PageControl1 = nullptr;
  QWidget* Generale = nullptr;
  QWidget* Rette = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QSlider* TrackBar5 = nullptr;
  QSlider* TrackBar7 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QSlider* TrackBar3 = nullptr;
  TRxSpinEdit* RxSpinEdit3 = nullptr;
  QCheckBox* CheckAssestamento = nullptr;
  QComboBox* Lingua = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QSlider* TrackBar8 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QSlider* TrackBar2 = nullptr;
  TRxSpinEdit* RxSpinEdit2 = nullptr;
  QCheckBox* CheckAvanzato = nullptr;  // "Riconoscimento avanzato"
  QCheckBox* CheckAllinea = nullptr;   // "Allinea agli assi", used by the advanced mode
  QPushButton* BitBtn1 = nullptr;      // OK
  QPushButton* BitBtn2 = nullptr;      // Cancel
  QPushButton* BitBtn3 = nullptr;      // Help

  // Every way of closing (OK, Cancel, the close box) passes here.
  void done(int risultato) override;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void CreaPaginaGenerale();
  void CreaPaginaRiconoscimento();
  void FormClose();
  void TrackBar1Change();
  void TrackBar8Change();
  void TrackBar2Change();
  void RxSpinEdit2Change();
  void TrackBar7Change();
  void TrackBar5Change();
  void TrackBar3Change();
  void RxSpinEdit3Change();

  // True while FormActivate fills the controls: their change events then write nothing.
  bool riempimento = false;
  // The settings as they were when the dialog opened: "Cancel" gives them back.
  Impostazioni allApertura;
};
