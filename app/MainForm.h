// The main window of the editor: it wires the document (planes, file, working log, undo
// stack, selection), the view with its drawing surface, the tools, the tool bar, the menu
// and the other windows, and turns the menu's commands into the document's commands.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include <memory>

#include "app/Documento.h"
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
class TVista;
class StrumentoGomma;
class StrumentoMatita;
class StrumentoSelezione;
class Strumento;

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

  // The tools of the drawing surface.
  enum class Attrezzo { Matita, Gomma, Selezione };

  // Read access to the window's state.
  TDocumento& Documento() { return *documento; }
  TVista& Vista() { return *vista; }
  Piani& PianiDisegno() { return documento->PianiDisegno(); }
  const Piani& PianiDisegno() const { return documento->PianiDisegno(); }
  const AlberoPunti& TracciaGomma() const;
  bool Tracciando() const;
  bool ModoMatita() const { return FModoMatita; }
  Attrezzo AttrezzoAttivo() const { return attrezzo; }
  int MezzoLatoGomma() const { return FMezzoLatoGomma; }
  const RegistroLavoro& Log() const { return documento->Log(); }
  RegistroLavoro& Log() { return documento->Log(); }
  int RighePrimaUltimo() const { return documento->righePrimaUltimo; }
  int RigheLog() const { return documento->righeLog; }
  int PianoSelezionato() const { return FPianoSelezionato; }
  int PianoUltimoRiconoscimento() const { return documento->pianoUltimoRiconoscimento; }
  Riquadro UltimoQuadratoGomma() const;
  const QString& CartellaIniziale() const { return FCartellaIniziale; }
  const QString& NomeFile() const { return documento->NomeFile(); }
  bool Modificato() const { return documento->Modificato(); }
  QTimer* Timer() const { return Timer1; }

  // The drawing surface's handlers, in the surface's pixels.
  void PaintMouseDown(Qt::MouseButton pulsante, int x, int y);
  void PaintMouseMove(int x, int y);
  void PaintMouseUp(int x, int y);
  void Ridisegna();
  void PaintWheel(QPoint angolo, QPoint punto, Qt::KeyboardModifiers modificatori);

  // Tool-bar and menu commands.
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void AttivaGomma1Click();
  void DisattivaGomma1Click();
  void SelezioneClick();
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
  // The stack's redo; a recognition to redo is made off the window's thread first.
  void RipetiClick();
  void Exit1Click();
  void EsportaSVG1Click();
  void EsportaPNG1Click();
  void EsportaPDF1Click();
  // Opens a drawing (.QSK) or imports a point file (.PTI), told apart by the extension
  // whatever its case, as "&Apri..." and "Importa &PTI" do after their choosers (with the
  // same question first for an unsaved drawing). A file that cannot be used is named in a
  // message; false then, and when the user keeps the drawing.
  bool ApriFile(const QString& nomeFile);
  // Puts a drawing recovered after a crash in place of the one shown: it has no file name
  // and is marked modified.
  void RipristinaDisegno(Piani piani, const QString& nomeFile = QString());
  // Opens the manual at the topic of a help context.
  void MostraAiuto(int contesto);
  // The help window, when it is made, opens at this place, remembered from an earlier run;
  // its place once it has one, to be remembered for the next run.
  void RicordaPostoAiuto(QPoint posizione);
  std::optional<QPoint> PostoAiuto() const;

  // The listing window's requests.
  void TagliaElementi(const QList<int>& righe);
  void IncollaElementi(const QString& testo);

  // The editing commands on the selection of the current plane.
  void SelezionaTuttoClick();
  void DeselezionaClick();
  void EliminaClick();
  void DuplicaClick();
  void TagliaClick();
  void CopiaClick();
  void IncollaClick();
  void SpostaClick(int dx, int dy);
  // The pen dialog's choices, applied to the selection as well.
  void ApplicaPenna(const Penna& nuova, bool colore, bool stile, bool larghezza);

  // The view.
  void ZoomAvantiClick();
  void ZoomIndietroClick();
  void Zoom100Click();
  void AdattaClick();

  // Controls.
  QToolBar* ToolBar = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButtonSelezione = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* LayerSelector = nullptr;
  QToolButton* Disattivo = nullptr;
  QToolButton* Attivo = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  TPaintBox* Paint = nullptr;  // the view's drawing surface
  QStatusBar* StatusLine = nullptr;

  QMenu* File1 = nullptr;
  QAction* SelezionaTutto1 = nullptr;  // "&Nuovo"
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* ImportPTI1 = nullptr;
  QAction* EsportaSVG1 = nullptr;
  QAction* EsportaPNG1 = nullptr;
  QAction* EsportaPDF1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Modifica1 = nullptr;
  QAction* Undo1 = nullptr;  // "&Annulla Riconoscimento"
  QAction* AttivaGomma1 = nullptr;
  QAction* DisattivaGomma1 = nullptr;
  QAction* Annulla = nullptr;  // the undo stack's, "Annulla <command>"
  QAction* Ripeti = nullptr;
  QAction* Selezione1 = nullptr;
  QAction* SelezionaTutto = nullptr;
  QAction* Deseleziona = nullptr;
  QAction* Taglia = nullptr;
  QAction* Copia = nullptr;
  QAction* Incolla = nullptr;
  QAction* Duplica = nullptr;
  QAction* Elimina = nullptr;
  QAction* AgganciaEstremi = nullptr;
  QList<QAction*> Frecce;  // left, right, up, down; with Shift, ten pixels
  QMenu* Vista1 = nullptr;
  QAction* ZoomAvanti = nullptr;
  QAction* ZoomIndietro = nullptr;
  QAction* Zoom100 = nullptr;
  QAction* AdattaFinestra = nullptr;
  QAction* Antialiasing = nullptr;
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
  std::optional<QPoint> postoAiuto;  // where the help window opens, when remembered

 signals:
  // The window has closed for good: the run ends.
  void Chiusa();
  // A drawing was opened from or saved to this file.
  void DisegnoUsato(const QString& nomeFile);
  // A recognition of that many strokes of the current plane is about to run.
  void PrimaDelRiconoscimento(int tratti);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;

 private:
  // The help window of the main window, made at its first use.
  TFinestraAiuto& Guida();
  void CreaToolBar();
  void CreaMenu();
  QToolButton* CreaBottone(const QString& nome, const QIcon& icona, const QString& suggerimento);
  QAction* CreaVoce(QMenu* menu, const QString& nome, const QString& testo, int contesto);
  void CreaMenuModifica();
  void CreaMenuVista();
  void Timer1Timer();
  void PremiModo(bool matita);
  void ScegliAttrezzo(Attrezzo nuovo);
  void PremiVisibilita(bool visibile);
  void CambiaVisibilita(bool visibile);
  // Shows the plane dialog; what it changed becomes one command.
  void EseguiDialogoPiani(const QString& nome);
  // How the reading of the drawing ended; none when it was stopped.
  std::optional<EsitoLettura> Carica(const QString& nomeFile);
  bool ApriDisegno(const QString& nomeFile);
  bool ImportaPunti(const QString& nomeFile);
  void Esporta(const QString& filtro, const QString& estensione);
  bool Scrivi(const QString& nomeFile);
  // False, after saying so, when the name is a working file of this editor or of the
  // folder it was started in: a drawing written there would be emptied with the log.
  bool ScrivibileComeDisegno(const QString& nomeFile);
  void RipristinaCartella();
  void AggiornaListato();
  void AggiornaSelezioneListato();
  void SelezioneDalListato();
  void AggiornaTitolo();
  void AggiornaAzioni();
  void DocumentoCambiato();
  void AggiornaEstensione();
  // The clipboard's statements as elements (the drawing-file reader reads them).
  std::vector<ElementoPtr> ElementiDiTesto(const QString& testo) const;
  QString TestoSelezione() const;
  QPoint PernoZoom() const;
  QString Avviso(const QString& testo, const QString& file);
  // After every step that writes the log: the undo is on only while the log holds what was
  // written; the first failure is reported once, until the log works again.
  void ControllaRegistro();
  // The folder of this editor's working files: the start-up folder when this editor holds
  // its lock, otherwise a private folder of its own.
  static std::filesystem::path CartellaDiLavoro(std::unique_ptr<QLockFile>& blocco);
  void MostraEsito(const class ComandoRiconoscimento& comando);

  // The window's state.
  std::unique_ptr<QLockFile> FBloccoLavoro;  // held while the working files are this editor's
  std::unique_ptr<TDocumento> documento;
  bool FModoMatita = true;
  int FMezzoLatoGomma = 15;
  int FPianoSelezionato = 0;
  QString FCartellaIniziale;

  TVista* vista = nullptr;
  std::unique_ptr<StrumentoMatita> matita;
  std::unique_ptr<StrumentoGomma> gomma;
  std::unique_ptr<StrumentoSelezione> selezione;
  Attrezzo attrezzo = Attrezzo::Matita;
  Strumento* StrumentoAttivo() const;
  // A pan drag (middle button, or any button with Space held) in surface pixels.
  bool spazio = false;
  std::optional<QPoint> panoramica;

  FinestreEditor finestre;
  bool chiusuraConfermata = false;
  bool aggiornandoListato = false;
  bool registroAvvisato = false;
  QPoint posizionePuntatore;  // the last press or move on the drawing surface
};
