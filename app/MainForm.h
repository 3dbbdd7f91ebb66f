// The main window of the editor: the drawing, its planes and working log, the tool bar,
// the drawing surface, the menu and every command that acts on the drawing.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <filesystem>
#include <memory>

#include "files/Registro.h"
#include "model/AlberoPunti.h"
#include "model/Canvas.h"
#include "model/PianoDiLavoro.h"

class QAction;
class QtCanvas;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLockFile;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class TAboutBox;
class TDialogPen;
class TFinestraAiuto;
class TOptions;
class TPaintBox;
class TPlanes;
class TProConfirmDialog;
class TTextForm;

// The other windows of the run, made at start-up by their one owner; the main window only
// shows them. Any may be missing (a command that needs it then does nothing).
struct FinestreEditor {
  TAboutBox* about = nullptr;
  TTextForm* listato = nullptr;
  TOptions* opzioni = nullptr;
  TDialogPen* penna = nullptr;
  TPlanes* piani = nullptr;
};

// The restored size and place of the main window on a screen: nine tenths of each side,
// centred, in integer arithmetic (multiply first, each halving truncates).
QRect GeometriaRipristinata(QSize schermo);

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* padre = nullptr);
  ~TMainForm() override;

  void ImpostaFinestre(const FinestreEditor& finestre);

  // Read access to the window's state.
  Piani& PianiDisegno() { return FPiani; }
  const Piani& PianiDisegno() const { return FPiani; }
  const AlberoPunti& TracciaGomma() const { return FTracciaGomma; }
  bool Tracciando() const { return FTracciando; }
  bool ModoMatita() const { return FModoMatita; }
  int MezzoLatoGomma() const { return FMezzoLatoGomma; }
  const RegistroLavoro& Log() const { return FLog; }
  RegistroLavoro& Log() { return FLog; }
  int RighePrimaUltimo() const { return FRighePrimaUltimo; }
  int RigheLog() const { return FRigheLog; }
  int PianoSelezionato() const { return FPianoSelezionato; }
  int PianoUltimoRiconoscimento() const { return FPianoUltimoRiconoscimento; }
  Riquadro UltimoQuadratoGomma() const { return FUltimoQuadratoGomma; }
  const QString& CartellaIniziale() const { return FCartellaIniziale; }
  const QString& NomeFile() const { return FNomeFile; }
  bool Modificato() const { return FModificato; }
  QTimer* Timer() const { return Timer1; }

  // The drawing surface's handlers.
  void PaintMouseDown(Qt::MouseButton pulsante, int x, int y);
  void PaintMouseMove(int x, int y);
  void PaintMouseUp(int x, int y);
  void Ridisegna();

  // Tool-bar and menu commands.
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void AttivaGomma1Click();
  void DisattivaGomma1Click();
  void AggiornaSelettore();
  void LayerSelectorChange(int indice);
  void DisattivoClick();
  void AttivoClick();
  void Show1Click();
  void Hide1Click();
  void NewWindow1Click();
  void SelezionaPianoClick();
  void GeneralOption1Click();
  void RiconoscimentoLinee1Click();
  void Contents1Click();
  void SearchforHelpOn1Click();
  void About1Click();
  void PenEditor1Click();
  void TextWindow1Click();
  void SelezionaTutto1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void ImportPTI1Click();
  void Undo1Click();
  void Exit1Click();
  void EsportaSVG1Click();
  void EsportaPNG1Click();
  // Opens the manual at the topic of a help context.
  void MostraAiuto(int contesto);

  // The listing window's requests.
  void TagliaElementi(const QList<int>& righe);
  void IncollaElementi(const QString& testo);

  // Controls.
  QToolBar* ToolBar = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* LayerSelector = nullptr;
  QToolButton* Disattivo = nullptr;
  QToolButton* Attivo = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  TPaintBox* Paint = nullptr;
  QStatusBar* StatusLine = nullptr;

  QMenu* File1 = nullptr;
  QAction* SelezionaTutto1 = nullptr;  // "&Nuovo"
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* ImportPTI1 = nullptr;
  QAction* EsportaSVG1 = nullptr;
  QAction* EsportaPNG1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Modifica1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* AttivaGomma1 = nullptr;
  QAction* DisattivaGomma1 = nullptr;
  QMenu* PianiDiLavoro1 = nullptr;
  QAction* NewWindow1 = nullptr;
  QAction* SelezionaPiano = nullptr;
  QAction* Hide1 = nullptr;
  QAction* Show1 = nullptr;
  QMenu* Opzioni1 = nullptr;
  QAction* GeneralOption1 = nullptr;
  QAction* RiconoscimentoLinee1 = nullptr;
  QAction* PenEditor1 = nullptr;
  QAction* TextWindow1 = nullptr;
  QMenu* Aiuto1 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* SearchforHelpOn1 = nullptr;
  QAction* About1 = nullptr;
  QAction* AiutoContestuale = nullptr;  // F1

  TProConfirmDialog* ProConfirmDialog1 = nullptr;
  QTimer* Timer1 = nullptr;
  TFinestraAiuto* FinestraAiuto = nullptr;

 signals:
  // The window has closed for good: the run ends.
  void Chiusa();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CreaToolBar();
  void CreaMenu();
  QToolButton* CreaBottone(const QString& nome, const QIcon& icona, const QString& suggerimento);
  QAction* CreaVoce(QMenu* menu, const QString& nome, const QString& testo, int contesto);
  void Timer1Timer();
  void PremiModo(bool matita);
  void MostraQuadratoGomma(QtCanvas& tela, int x, int y);
  void PremiVisibilita(bool visibile);
  // The undo works on the working log of the last recognition: a change of the drawing
  // that is not a recognition takes that possibility away.
  void DimenticaUltimoRiconoscimento();
  // Every change of the drawing (elements, planes, strokes) passes here.
  void SegnaModificato() { FModificato = true; }
  // Whether closing, "&Nuovo" or "&Apri..." would lose anything: a change not saved, a
  // stroke drawn or erased included.
  bool CiSonoModificheNonSalvate() const { return FModificato; }
  bool Carica(const QString& nomeFile);
  bool Scrivi(const QString& nomeFile);
  void RipristinaCartella();
  void AggiornaListato();
  QString Avviso(const QString& testo, const QString& file);
  // After every step that writes the log: the undo is on only while the log holds what was
  // written; the first failure is reported once, until the log works again.
  void ControllaRegistro();
  // The folder of this editor's working files: the start-up folder when this editor holds
  // its lock, otherwise a private folder of its own.
  static std::filesystem::path CartellaDiLavoro(std::unique_ptr<QLockFile>& blocco);

  // The window's state, in this order.
  Piani FPiani;
  AlberoPunti FTracciaGomma;
  bool FTracciando = false;
  bool FModoMatita = true;
  int FMezzoLatoGomma = 15;
  std::unique_ptr<QLockFile> FBloccoLavoro;  // held while the working files are this editor's
  RegistroLavoro FLog;
  int FRighePrimaUltimo = 1;
  int FRigheLog = 1;
  int FPianoSelezionato = 0;
  int FPianoUltimoRiconoscimento = 0;
  Riquadro FUltimoQuadratoGomma;
  QString FCartellaIniziale;
  QString FNomeFile;
  bool FModificato = false;

  FinestreEditor finestre;
  bool chiusuraConfermata = false;
  bool registroAvvisato = false;  // the log's failure was reported
  QPoint posizionePuntatore;      // the last press or move on the drawing surface
};
