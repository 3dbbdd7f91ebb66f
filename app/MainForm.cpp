// The main window: its construction, layout, the drawing surface's handlers and the
// commands of the tool bar and the menu.
#include "app/MainForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>

#include "app/AreaDisegno.h"
#include "app/Esportazione.h"
#include "app/FinestraAiuto.h"
#include "app/IconeBottoni.h"
#include "app/InfoBox.h"
#include "dialogs/Dialoghi.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/ProDlgs.h"
#include "dialogs/SelezionePenna.h"
#include "files/LetturaDisegno.h"
#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "recognition/ComandoRiconoscimento.h"

namespace {

std::filesystem::path CartellaCorrente() {
  std::error_code errore;
  std::filesystem::path cartella = std::filesystem::current_path(errore);
  return errore ? std::filesystem::path(".") : cartella;
}

std::string NomeLocale(const QString& nome) { return QFile::encodeName(nome).toStdString(); }

// Coordinates far outside the surface must not overflow the square's sides.
int Limitato(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The eraser square around (x, y) with half side h.
Riquadro QuadratoGomma(int x, int y, int h) {
  return {Limitato(std::int64_t{x} - h), Limitato(std::int64_t{y} - h),
          Limitato(std::int64_t{x} + h), Limitato(std::int64_t{y} + h)};
}

const char* const ProprietaContesto = "contestoAiuto";

// The drawing as its file would hold it.
std::string TestoDisegno(const Piani& piani) {
  std::ostringstream testo;
  testo << piani;
  return testo.str();
}

}  // namespace

QRect GeometriaRipristinata(QSize schermo) {
  const int larghezza = schermo.width() * 9 / 10;
  const int altezza = schermo.height() * 9 / 10;
  const int alto = schermo.height() / 2 - altezza / 2;
  const int sinistra = schermo.width() / 2 - larghezza / 2;
  return QRect(sinistra, alto, larghezza, altezza);
}

std::filesystem::path TMainForm::CartellaDiLavoro(std::unique_ptr<QLockFile>& blocco) {
  const std::filesystem::path avvio = CartellaCorrente();
  auto file = std::make_unique<QLockFile>(QFile::decodeName((avvio / "quila.lock").c_str()));
  // Only an editor that has ended leaves a stale lock; a live one keeps it however long.
  file->setStaleLockTime(0);
  if (file->tryLock(0)) {
    blocco = std::move(file);
    return avvio;
  }
  // Another editor works here: this one keeps its log apart, where it stays after the run.
  QTemporaryDir privata(QDir::temp().filePath(QStringLiteral("quila-lavoro-XXXXXX")));
  privata.setAutoRemove(false);
  if (privata.isValid()) return QFile::encodeName(privata.path()).toStdString();
  // Without a folder of its own the log cannot be written (and says so): it never falls
  // back on the other editor's files.
  return QFile::encodeName(QDir::temp().filePath(QStringLiteral("quila-lavoro-mancante/x")))
      .toStdString();
}

TMainForm::TMainForm(QWidget* padre) : QMainWindow(padre), FLog(CartellaDiLavoro(FBloccoLavoro)) {
  // 1. The window from its layout.
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(tr("QUILA: Sketch Editor"));
  setWindowIcon(icone::Programma());
  setProperty(ProprietaContesto, aiuto::ContestoFinestra);
  CreaToolBar();
  Paint = new TPaintBox(this);
  setCentralWidget(Paint);
  StatusLine = new QStatusBar(this);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  setStatusBar(StatusLine);
  CreaMenu();
  ProConfirmDialog1 = new TProConfirmDialog(
      this, TestiConferma{tr("richiesta di conferma"), tr("Attenzione:"),
                          tr("Il disegno non è stato salvato!"), tr("Procedere comunque ?")});
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

  connect(Paint, &TPaintBox::Premuto, this, &TMainForm::PaintMouseDown);
  connect(Paint, &TPaintBox::Mosso, this, &TMainForm::PaintMouseMove);
  connect(Paint, &TPaintBox::Rilasciato, this,
          [this](Qt::MouseButton, int x, int y) { PaintMouseUp(x, y); });
  connect(Paint, &TPaintBox::DaRidisegnare, this, &TMainForm::Ridisegna);

  // 2. Size and place; the window opens maximised, this is its restored geometry.
  if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
    const QRect geometria = GeometriaRipristinata(schermo->geometry().size());
    resize(geometria.size());
    move(geometria.topLeft());
  }
  setWindowState(Qt::WindowMaximized);

  // 3.
  FTracciando = false;
  FPianoSelezionato = 0;
  FPianoUltimoRiconoscimento = 0;
  // 4.
  FPiani.AggiungiPiano("NoName01");
  LayerSelector->addItem(QStringLiteral("NoName01"));
  LayerSelector->setCurrentIndex(0);
  Disattivo->setChecked(true);
  // 5.
  FModoMatita = true;
  AttivaGomma1->setEnabled(true);
  DisattivaGomma1->setEnabled(false);
  // 6.
  FMezzoLatoGomma = 15;
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  FModificato = false;
  // 7.
  CreaPenne();
  // 8.
  FCartellaIniziale = QDir::currentPath();
  // 9, 10.
  FLog.Riavvia(FRigheLog, FRighePrimaUltimo);
  if (!FBloccoLavoro)
    StatusLine->showMessage(
        tr("Un altro editor usa i file di lavoro di questa cartella: questi sono in %1")
            .arg(QDir::toNativeSeparators(QFile::decodeName(FLog.Cartella().c_str()))));
  ControllaRegistro();
  ImpostazioniCorrenti().AngoliPreferiti = Impostazioni::AngoliPreferitiIniziali();
  ImpostazioniCorrenti().SpostamentoMassimo = 15;
  // 11.
  Timer1->start();
  // The dialogs' help buttons and F1 inside them open the manual here.
  aiuto::ImpostaMostraAiuto([this](int contesto) { MostraAiuto(contesto); });
}

TMainForm::~TMainForm() {
  aiuto::ImpostaMostraAiuto(nullptr);
  Timer1->stop();
  FLog.Chiudi();
  // A private folder whose log holds no stroke keeps nothing worth finding again.
  if (!FBloccoLavoro && FRigheLog <= 1) {
    std::error_code errore;
    std::filesystem::remove_all(FLog.Cartella(), errore);
  }
}

void TMainForm::ImpostaFinestre(const FinestreEditor& altre) {
  finestre = altre;
  if (finestre.listato) {
    connect(finestre.listato, &TTextForm::RichiestaAnnulla, this, &TMainForm::Undo1Click);
    connect(finestre.listato, &TTextForm::RichiestaTaglia, this, &TMainForm::TagliaElementi);
    connect(finestre.listato, &TTextForm::RichiestaIncolla, this, &TMainForm::IncollaElementi);
    AggiornaListato();
  }
}

// ---- layout

QToolButton* TMainForm::CreaBottone(const QString& nome, const QIcon& icona,
                                    const QString& suggerimento) {
  auto* bottone = new QToolButton(ToolBar);
  bottone->setObjectName(nome);
  bottone->setIcon(icona);
  bottone->setIconSize(QSize(21, 21));
  bottone->setFixedSize(25, 25);
  bottone->setAutoRaise(true);
  bottone->setToolTip(suggerimento);
  bottone->setStatusTip(suggerimento);
  ToolBar->addWidget(bottone);
  return bottone;
}

void TMainForm::CreaToolBar() {
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  ToolBar->setFixedHeight(32);
  ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  ToolBar->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, ToolBar);

  SpeedButton1 =
      CreaBottone(QStringLiteral("SpeedButton1"), icone::Riconoscimento(), tr("Riconoscimento"));
  SpeedButton3 = CreaBottone(QStringLiteral("SpeedButton3"), icone::Matita(), tr("Matita"));
  SpeedButton2 = CreaBottone(QStringLiteral("SpeedButton2"), icone::Gomma(), tr("Gomma"));
  auto* gruppo1 = new QButtonGroup(this);
  for (QToolButton* b : {SpeedButton3, SpeedButton2}) {
    b->setCheckable(true);
    gruppo1->addButton(b);
  }
  SpeedButton3->setChecked(true);

  ToolBar->addSeparator();
  Label1 = new QLabel(tr("piano:"), ToolBar);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setContentsMargins(2, 0, 4, 0);
  ToolBar->addWidget(Label1);
  LayerSelector = new QComboBox(ToolBar);
  LayerSelector->setObjectName(QStringLiteral("LayerSelector"));
  LayerSelector->setEditable(false);
  LayerSelector->setFixedWidth(145);
  LayerSelector->setToolTip(tr("Seleziona piano attivo"));
  LayerSelector->setStatusTip(tr("Seleziona piano attivo"));
  ToolBar->addWidget(LayerSelector);

  Disattivo =
      CreaBottone(QStringLiteral("Disattivo"), icone::PianoVisibile(), tr("Piano visibile"));
  Attivo = CreaBottone(QStringLiteral("Attivo"), icone::PianoInvisibile(), tr("Piano invisibile"));
  auto* gruppo2 = new QButtonGroup(this);
  for (QToolButton* b : {Disattivo, Attivo}) {
    b->setCheckable(true);
    gruppo2->addButton(b);
  }
  ToolBar->addSeparator();
  SpeedButton4 = CreaBottone(QStringLiteral("SpeedButton4"), icone::Assestamento(), QString());

  connect(SpeedButton1, &QToolButton::clicked, this, &TMainForm::SpeedButton1Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TMainForm::SpeedButton3Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TMainForm::SpeedButton2Click);
  connect(LayerSelector, &QComboBox::activated, this, &TMainForm::LayerSelectorChange);
  connect(Disattivo, &QToolButton::clicked, this, &TMainForm::DisattivoClick);
  connect(Attivo, &QToolButton::clicked, this, &TMainForm::AttivoClick);
  connect(SpeedButton4, &QToolButton::clicked, this, &TMainForm::SpeedButton4Click);
}

QAction* TMainForm::CreaVoce(QMenu* menu, const QString& nome, const QString& testo, int contesto) {
  QAction* voce = menu->addAction(testo);
  voce->setObjectName(nome);
  voce->setProperty(ProprietaContesto, contesto);
  return voce;
}

void TMainForm::CreaMenu() {
  using namespace aiuto;
  File1 = menuBar()->addMenu(tr("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  File1->setProperty(ProprietaContesto, ContestoFile);
  SelezionaTutto1 = CreaVoce(File1, QStringLiteral("SelezionaTutto1"), tr("&Nuovo"), ContestoFile);
  Open1 = CreaVoce(File1, QStringLiteral("Open1"), tr("&Apri..."), ContestoFile);
  Save1 = CreaVoce(File1, QStringLiteral("Save1"), tr("&Salva"), ContestoFile);
  SaveAs1 = CreaVoce(File1, QStringLiteral("SaveAs1"), tr("Salva &Con nome..."), ContestoFile);
  File1->addSeparator();
  ImportPTI1 = CreaVoce(File1, QStringLiteral("ImportPTI1"), tr("Importa &PTI"), ContestoFile);
  EsportaSVG1 = CreaVoce(File1, QStringLiteral("EsportaSVG1"), tr("Esporta SVG..."), ContestoFile);
  EsportaPNG1 = CreaVoce(File1, QStringLiteral("EsportaPNG1"), tr("Esporta PNG..."), ContestoFile);
  File1->addSeparator();
  Exit1 = CreaVoce(File1, QStringLiteral("Exit1"), tr("E&sci"), ContestoFile);

  Modifica1 = menuBar()->addMenu(tr("&Modifica"));
  Modifica1->setObjectName(QStringLiteral("Modifica1"));
  Modifica1->setProperty(ProprietaContesto, ContestoModifica);
  Undo1 =
      CreaVoce(Modifica1, QStringLiteral("Undo1"), tr("&Annulla Riconoscimento"), ContestoModifica);
  Modifica1->addSeparator();
  AttivaGomma1 =
      CreaVoce(Modifica1, QStringLiteral("AttivaGomma1"), tr("Attiva Gomma"), ContestoModifica);
  DisattivaGomma1 = CreaVoce(Modifica1, QStringLiteral("DisattivaGomma1"), tr("Disattiva Gomma"),
                             ContestoModifica);

  PianiDiLavoro1 = menuBar()->addMenu(tr("&Piani di Lavoro"));
  PianiDiLavoro1->setObjectName(QStringLiteral("PianiDiLavoro1"));
  PianiDiLavoro1->setProperty(ProprietaContesto, ContestoPiani);
  NewWindow1 =
      CreaVoce(PianiDiLavoro1, QStringLiteral("NewWindow1"), tr("&Nuovo Piano"), ContestoPiani);
  SelezionaPiano = CreaVoce(PianiDiLavoro1, QStringLiteral("SelezionaPiano"), tr("&Gestione Piani"),
                            ContestoPiani);
  PianiDiLavoro1->addSeparator();
  Hide1 = CreaVoce(PianiDiLavoro1, QStringLiteral("Hide1"), tr("&Nascondi"), ContestoPiani);
  Show1 = CreaVoce(PianiDiLavoro1, QStringLiteral("Show1"), tr("&Mostra"), ContestoPiani);

  Opzioni1 = menuBar()->addMenu(tr("&Opzioni"));
  Opzioni1->setObjectName(QStringLiteral("Opzioni1"));
  Opzioni1->setProperty(ProprietaContesto, ContestoOpzioni);
  GeneralOption1 = CreaVoce(Opzioni1, QStringLiteral("GeneralOption1"), tr("&Opzioni Generali"),
                            ContestoOpzioni);
  RiconoscimentoLinee1 = CreaVoce(Opzioni1, QStringLiteral("RiconoscimentoLinee1"),
                                  tr("&Riconoscimento"), ContestoOpzioni);
  Opzioni1->addSeparator();
  PenEditor1 = CreaVoce(Opzioni1, QStringLiteral("PenEditor1"), tr("&Penna..."), ContestoOpzioni);
  TextWindow1 = CreaVoce(Opzioni1, QStringLiteral("TextWindow1"), tr("&Listato"), ContestoOpzioni);

  Aiuto1 = menuBar()->addMenu(tr("&Aiuto"));
  Aiuto1->setObjectName(QStringLiteral("Aiuto1"));
  Aiuto1->setProperty(ProprietaContesto, ContestoAiuto);
  Contents1 =
      CreaVoce(Aiuto1, QStringLiteral("Contents1"), tr("&Contenuti della Guida"), ContestoAiuto);
  SearchforHelpOn1 =
      CreaVoce(Aiuto1, QStringLiteral("SearchforHelpOn1"), tr("&Indice..."), ContestoAiuto);
  About1 = CreaVoce(Aiuto1, QStringLiteral("About1"), tr("&Autori..."), ContestoAiuto);

  // The toolkit's shortcut 16474 is Ctrl+Z; the others are the usual ones.
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  SelezionaTutto1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  AiutoContestuale = new QAction(this);
  AiutoContestuale->setObjectName(QStringLiteral("AiutoContestuale"));
  AiutoContestuale->setShortcut(QKeySequence(Qt::Key_F1));
  AiutoContestuale->setShortcutContext(Qt::WindowShortcut);
  addAction(AiutoContestuale);

  for (QMenu* menu : {File1, Modifica1, PianiDiLavoro1, Opzioni1, Aiuto1})
    menu->installEventFilter(this);

  connect(SelezionaTutto1, &QAction::triggered, this, &TMainForm::SelezionaTutto1Click);
  connect(Open1, &QAction::triggered, this, &TMainForm::Open1Click);
  connect(Save1, &QAction::triggered, this, &TMainForm::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, &TMainForm::SaveAs1Click);
  connect(ImportPTI1, &QAction::triggered, this, &TMainForm::ImportPTI1Click);
  connect(EsportaSVG1, &QAction::triggered, this, &TMainForm::EsportaSVG1Click);
  connect(EsportaPNG1, &QAction::triggered, this, &TMainForm::EsportaPNG1Click);
  connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
  connect(Undo1, &QAction::triggered, this, &TMainForm::Undo1Click);
  connect(AttivaGomma1, &QAction::triggered, this, &TMainForm::AttivaGomma1Click);
  connect(DisattivaGomma1, &QAction::triggered, this, &TMainForm::DisattivaGomma1Click);
  connect(NewWindow1, &QAction::triggered, this, &TMainForm::NewWindow1Click);
  connect(SelezionaPiano, &QAction::triggered, this, &TMainForm::SelezionaPianoClick);
  connect(Hide1, &QAction::triggered, this, &TMainForm::Hide1Click);
  connect(Show1, &QAction::triggered, this, &TMainForm::Show1Click);
  connect(GeneralOption1, &QAction::triggered, this, &TMainForm::GeneralOption1Click);
  connect(RiconoscimentoLinee1, &QAction::triggered, this, &TMainForm::RiconoscimentoLinee1Click);
  connect(PenEditor1, &QAction::triggered, this, &TMainForm::PenEditor1Click);
  connect(TextWindow1, &QAction::triggered, this, &TMainForm::TextWindow1Click);
  connect(Contents1, &QAction::triggered, this, &TMainForm::Contents1Click);
  connect(SearchforHelpOn1, &QAction::triggered, this, &TMainForm::SearchforHelpOn1Click);
  connect(About1, &QAction::triggered, this, &TMainForm::About1Click);
  connect(AiutoContestuale, &QAction::triggered, this,
          [this] { MostraAiuto(aiuto::ContestoFinestra); });
}

// F1 inside an open menu opens the topic of that menu rather than the window's.
bool TMainForm::eventFilter(QObject* oggetto, QEvent* evento) {
  auto* menu = qobject_cast<QMenu*>(oggetto);
  const bool f1 =
      (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1;
  if (menu && f1) {
    if (evento->type() == QEvent::ShortcutOverride) {
      evento->accept();  // the key goes to the menu, not to the window's shortcut
      return true;
    }
    const int contesto = menu->property(ProprietaContesto).toInt();
    menu->close();
    MostraAiuto(contesto);
    return true;
  }
  return QMainWindow::eventFilter(oggetto, evento);
}

// ---- start and end

void TMainForm::Timer1Timer() {
  Timer1->stop();
  if (!finestre.about) return;
  finestre.about->Centra();
  finestre.about->exec();
  activateWindow();  // the keyboard comes back to the drawing
}

void TMainForm::Exit1Click() { close(); }

void TMainForm::closeEvent(QCloseEvent* evento) {
  if (!chiusuraConfermata && CiSonoModificheNonSalvate() && !ProConfirmDialog1->Execute()) {
    evento->ignore();
    return;
  }
  chiusuraConfermata = true;
  FLog.Chiudi();
  evento->accept();
  emit Chiusa();
}

// ---- drawing surface

void TMainForm::PaintMouseDown(Qt::MouseButton pulsante, int x, int y) {
  posizionePuntatore = QPoint(x, y);
  if (pulsante == Qt::RightButton) {
    SpeedButton1Click();
    return;
  }
  FTracciando = true;
  QtCanvas& tela = Paint->Tela();
  if (FModoMatita) {
    schizzo& s = FPiani.PianoCorrente()->Schizzo();
    s.NuovoTratto();
    s.AggiungiPunto(x, y);
    SegnaModificato();
    tela.ImpostaPenna(PennaCorrente());
    tela.MuoviA(x, y);
  } else {
    FTracciaGomma.AggiungiPunto(x, y);
    MostraQuadratoGomma(tela, x, y);
  }
  Paint->MostraModifiche();
}

void TMainForm::PaintMouseMove(int x, int y) {
  posizionePuntatore = QPoint(x, y);
  if (!FTracciando) return;
  QtCanvas& tela = Paint->Tela();
  if (FModoMatita) {
    FPiani.PianoCorrente()->Schizzo().AggiungiPunto(x, y);
    tela.LineaA(x, y);
  } else {
    FTracciaGomma.AggiungiPunto(x, y);
    tela.RiempiRettangolo(FUltimoQuadratoGomma);  // with the brush as it is
    MostraQuadratoGomma(tela, x, y);
  }
  Paint->MostraModifiche();
}

// The new eraser square wipes the screen white, is outlined in black and is remembered, so
// that the next move can wipe its outline again.
void TMainForm::MostraQuadratoGomma(QtCanvas& tela, int x, int y) {
  const Riquadro quadrato = QuadratoGomma(x, y, FMezzoLatoGomma);
  tela.ImpostaPennello(colori::Bianco);
  tela.RiempiRettangolo(quadrato);
  tela.ImpostaColorePenna(colori::Nero);
  tela.DisegnaRettangolo(quadrato);
  FUltimoQuadratoGomma = quadrato;
}

void TMainForm::PaintMouseUp(int x, int y) {
  if (!FTracciando) return;
  if (FModoMatita) {
    FTracciando = false;
    FPiani.PianoCorrente()->Schizzo().AggiungiPunto(x, y);
    return;
  }
  QtCanvas& tela = Paint->Tela();
  FTracciaGomma.AggiungiPunto(x, y);
  tela.RiempiRettangolo(FUltimoQuadratoGomma);
  tela.ImpostaPennello(colori::Bianco);
  tela.RiempiRettangolo(QuadratoGomma(x, y, FMezzoLatoGomma));
  const std::vector<Tratto> prima = FPiani.PianoCorrente()->Schizzo().Tratti();
  FPiani.CancellaConGomma(FTracciaGomma, FMezzoLatoGomma);
  if (FPiani.PianoCorrente()->Schizzo().Tratti() != prima) SegnaModificato();
  FTracciaGomma.Svuota();
  FTracciando = false;
  Ridisegna();
}

void TMainForm::Ridisegna() {
  QtCanvas& tela = Paint->Tela();
  tela.ImpostaColorePenna(colori::Verde);
  tela.ImpostaPennello(colori::Bianco);
  tela.RiempiRettangolo(tela.RettangoloClip());
  if (const PianoLavoro* piano = FPiani.PianoCorrente()) {
    if (const std::vector<Tratto>* tratti = piano->Schizzo().TrattiDaDisegnare()) {
      for (const Tratto& tratto : *tratti) {
        if (tratto.empty()) continue;
        tela.MuoviA(tratto.front().x, tratto.front().y);
        for (std::size_t i = 1; i < tratto.size(); ++i) tela.LineaA(tratto[i].x, tratto[i].y);
      }
    }
  }
  FPiani.DisegnaTutti(tela);
  Paint->MostraModifiche();
}

// ---- modes

void TMainForm::PremiModo(bool matita) {
  (matita ? SpeedButton3 : SpeedButton2)->setChecked(true);
  AttivaGomma1->setEnabled(matita);
  DisattivaGomma1->setEnabled(!matita);
}

void TMainForm::SpeedButton3Click() {
  Paint->setCursor(Qt::CrossCursor);
  FModoMatita = SpeedButton3->isChecked();
  if (SpeedButton3->isChecked()) {
    AttivaGomma1->setEnabled(true);
    DisattivaGomma1->setEnabled(false);
  }
}

void TMainForm::SpeedButton2Click() {
  Paint->setCursor(Qt::CrossCursor);
  FModoMatita = !SpeedButton2->isChecked();
  if (SpeedButton2->isChecked()) {
    AttivaGomma1->setEnabled(false);
    DisattivaGomma1->setEnabled(true);
  }
}

void TMainForm::AttivaGomma1Click() {
  PremiModo(false);
  FModoMatita = false;
}

void TMainForm::DisattivaGomma1Click() {
  PremiModo(true);
  FModoMatita = true;
}

// ---- recognition

void TMainForm::SpeedButton1Click() {
  // A log that failed starts again: the recognition to come can then be undone.
  if (!FLog.Integro()) FLog.Riavvia(FRigheLog, FRighePrimaUltimo);
  FPianoUltimoRiconoscimento = FPianoSelezionato;
  const int registrati = RiconosciCorrente(FPiani, FLog.Scrivi(), [this] { Ridisegna(); });
  FLog.Scrivi().flush();
  ContaRigheRegistrate(registrati, FRighePrimaUltimo, FRigheLog);
  SegnaModificato();
  ControllaRegistro();
  AggiornaListato();
  // A pencil drag still under way goes on from the pointer in the pencil's pen, not from
  // wherever the repaint left the canvas.
  if (FTracciando && FModoMatita) {
    Paint->Tela().ImpostaPenna(PennaCorrente());
    Paint->Tela().MuoviA(posizionePuntatore.x(), posizionePuntatore.y());
  }
}

void TMainForm::DimenticaUltimoRiconoscimento() {
  FRighePrimaUltimo = FRigheLog;
  FPiani.AzzeraContatore();
}

// ---- planes

void TMainForm::PremiVisibilita(bool visibile) {
  (visibile ? Disattivo : Attivo)->setChecked(true);
}

void TMainForm::AggiornaSelettore() {
  LayerSelector->clear();
  for (int i = 0; i < FPiani.NumeroPiani(); ++i) {
    LayerSelector->addItem(QString::fromStdString(FPiani.NomeDi(i)));
    if (i == FPiani.Corrente()) {
      LayerSelector->setCurrentIndex(i);
      FPianoSelezionato = i;
      PremiVisibilita(FPiani.CorrenteVisibile());
    }
  }
}

void TMainForm::LayerSelectorChange(int indice) {
  FPianoSelezionato = indice;
  FPiani.ImpostaCorrente(indice);
  PremiVisibilita(FPiani.CorrenteVisibile());
  Ridisegna();
  AggiornaListato();
}

void TMainForm::DisattivoClick() {
  FPiani.MostraCorrente();
  PremiVisibilita(true);
}

void TMainForm::AttivoClick() {
  FPiani.NascondiCorrente();
  PremiVisibilita(false);
}

void TMainForm::Show1Click() { DisattivoClick(); }
void TMainForm::Hide1Click() { AttivoClick(); }

void TMainForm::NewWindow1Click() {
  if (finestre.piani) finestre.piani->ProponiNome();
  SelezionaPianoClick();
}

void TMainForm::SelezionaPianoClick() {
  if (!finestre.piani) return;
  // The plane of the last recognition and its elements, to see whether the dialog moved or
  // emptied it: undo would then delete elements that the recognition did not make.
  const PianoLavoro* riconosciuto = FPiani.Piano(FPianoUltimoRiconoscimento);
  const std::size_t elementi = riconosciuto ? riconosciuto->Elementi().size() : 0;
  // What a file keeps of the planes, to see whether the dialog added, deleted or renamed
  // one (hiding and showing is not kept).
  const std::string prima = TestoDisegno(FPiani);
  finestre.piani->ImpostaPiani(&FPiani);
  finestre.piani->exec();
  const PianoLavoro* dopo = FPiani.Piano(FPianoUltimoRiconoscimento);
  if (dopo != riconosciuto || (dopo && dopo->Elementi().size() != elementi))
    DimenticaUltimoRiconoscimento();
  if (TestoDisegno(FPiani) != prima) SegnaModificato();
  AggiornaSelettore();
  Ridisegna();
  AggiornaListato();
}

void TMainForm::SpeedButton4Click() {
  const std::string prima = TestoDisegno(FPiani);
  FPiani.AssestaCorrente(8);
  if (TestoDisegno(FPiani) != prima) SegnaModificato();
  Ridisegna();
  AggiornaListato();
}

// ---- options, help, about, other windows

void TMainForm::GeneralOption1Click() {
  if (!finestre.opzioni) return;
  finestre.opzioni->MostraPagina(0);
  finestre.opzioni->exec();
}

void TMainForm::RiconoscimentoLinee1Click() {
  if (!finestre.opzioni) return;
  finestre.opzioni->MostraPagina(1);
  finestre.opzioni->exec();
}

void TMainForm::MostraAiuto(int contesto) {
  if (!FinestraAiuto) FinestraAiuto = new TFinestraAiuto(this);
  FinestraAiuto->MostraContesto(contesto);
}

void TMainForm::Contents1Click() {
  if (!FinestraAiuto) FinestraAiuto = new TFinestraAiuto(this);
  FinestraAiuto->MostraContenuti();
}

void TMainForm::SearchforHelpOn1Click() {
  if (!FinestraAiuto) FinestraAiuto = new TFinestraAiuto(this);
  FinestraAiuto->MostraIndice();
}

void TMainForm::About1Click() {
  if (!finestre.about) return;
  finestre.about->Centra();
  finestre.about->exec();
  activateWindow();
}

void TMainForm::PenEditor1Click() {
  if (finestre.penna) finestre.penna->show();
}

void TMainForm::TextWindow1Click() {
  if (!finestre.listato) return;
  AggiornaListato();
  finestre.listato->show();
}

// The listing shows the current plane's elements, one entry each, in plane order.
void TMainForm::AggiornaListato() {
  TTextForm* listato = finestre.listato;
  if (!listato) return;
  listato->SvuotaVoci();
  listato->ThreeText->clear();
  const PianoLavoro* piano = FPiani.PianoCorrente();
  if (!piano) return;
  for (const ElementoPtr& e : piano->Elementi()) {
    std::optional<QStringList> sottoTesti;
    if (auto segmenti = e->ScriviSegmenti()) {
      sottoTesti.emplace();
      for (const std::string& s : *segmenti) sottoTesti->append(QString::fromStdString(s));
    }
    // The statement with its pen clause, so that "Copia" carries the pen along.
    listato->AggiungiVoce(QString::fromStdString(Istruzione(*e)), std::move(sottoTesti));
  }
}

void TMainForm::TagliaElementi(const QList<int>& righe) {
  PianoLavoro* piano = FPiani.PianoCorrente();
  if (!piano) return;
  QList<int> ordinate = righe;
  std::sort(ordinate.begin(), ordinate.end(), std::greater<int>());
  ordinate.erase(std::unique(ordinate.begin(), ordinate.end()), ordinate.end());
  auto& elementi = piano->Elementi();
  bool tagliato = false;
  for (int riga : ordinate) {
    if (riga < 0 || riga >= static_cast<int>(elementi.size())) continue;
    elementi.erase(elementi.begin() + riga);
    tagliato = true;
  }
  if (!tagliato) return;
  DimenticaUltimoRiconoscimento();
  SegnaModificato();
  Ridisegna();
  AggiornaListato();
}

void TMainForm::IncollaElementi(const QString& testo) {
  PianoLavoro* piano = FPiani.PianoCorrente();
  if (!piano || testo.trimmed().isEmpty()) return;
  // The statements become a drawing of one plane, read by the drawing-file reader.
  std::istringstream disegno("Start\r\nPiano (_x_) {\r\n" + testo.toStdString() +
                             "\r\n}\r\nEnd\r\n");
  // A statement without a pen clause takes the current pen, as if it were drawn now.
  Piani letti;
  if (!LeggiDisegno(disegno, letti, PennaCorrente()) || letti.NumeroPiani() != 1) return;
  auto& nuovi = letti.Piano(0)->Elementi();
  if (nuovi.empty()) return;
  for (ElementoPtr& e : nuovi) piano->AggiungiElemento(std::move(e));
  nuovi.clear();
  DimenticaUltimoRiconoscimento();
  SegnaModificato();
  Ridisegna();
  AggiornaListato();
}

// ---- files

void TMainForm::RipristinaCartella() { QDir::setCurrent(FCartellaIniziale); }

QString TMainForm::Avviso(const QString& testo, const QString& file) {
  const QString messaggio = testo.arg(QDir::toNativeSeparators(file));
  DialoghiCorrenti().Avviso(this, windowTitle(), messaggio);
  return messaggio;
}

void TMainForm::ControllaRegistro() {
  const bool integro = FLog.Integro();
  Undo1->setEnabled(integro);
  if (integro) {
    registroAvvisato = false;
    return;
  }
  if (registroAvvisato) return;
  registroAvvisato = true;
  Avviso(tr("Il file di lavoro %1 non si può scrivere. Il riconoscimento funziona, ma non "
            "si potrà annullare finché il file non si potrà scrivere di nuovo."),
         QFile::decodeName(FLog.File(registro::NomeLog).c_str()));
}

void TMainForm::Undo1Click() {
  const QString log = QFile::decodeName(FLog.File(registro::NomeLog).c_str());
  switch (AnnullaRiconoscimento(FPiani, FLog, FRighePrimaUltimo, FRigheLog,
                                FPianoUltimoRiconoscimento)) {
    case EsitoAnnulla::NienteDaAnnullare:
      return;
    case EsitoAnnulla::RegistroGuasto:
      Avviso(tr("Il riconoscimento non si può annullare: il file di lavoro %1 non si può "
                "leggere o scrivere. Il disegno non è stato cambiato."),
             log);
      return;
    case EsitoAnnulla::RegistroCambiato:
      Avviso(tr("Il riconoscimento non si può annullare: il file di lavoro %1 non contiene "
                "più i tratti dell'ultimo riconoscimento. Il disegno non è stato cambiato."),
             log);
      return;
    case EsitoAnnulla::Annullato:
      break;
  }
  SegnaModificato();
  Ridisegna();
  AggiornaListato();
  ControllaRegistro();
}

void TMainForm::SelezionaTutto1Click() {
  if (CiSonoModificheNonSalvate() && !ProConfirmDialog1->Execute()) return;
  FPiani.Reimposta();
  // A new drawing keeps nothing of the old one, its strokes neither.
  FPiani.PianoCorrente()->Schizzo().Pulisci();
  FModificato = false;
  if (finestre.listato) finestre.listato->SvuotaVoci();
  Ridisegna();
  AggiornaSelettore();
  FNomeFile.clear();
  FLog.Riavvia(FRigheLog, FRighePrimaUltimo);
  ControllaRegistro();
}

// Reads the file into a plane set of its own; the drawing is replaced only when the
// whole file was read, so a file that is no drawing leaves the work as it was.
bool TMainForm::Carica(const QString& nomeFile) {
  Piani letti;
  if (!letti.Carica(NomeLocale(nomeFile)) || letti.NumeroPiani() == 0) return false;
  FPiani = std::move(letti);
  FPiani.ImpostaCorrente(0);
  return true;
}

void TMainForm::Open1Click() {
  if (!CiSonoModificheNonSalvate() || ProConfirmDialog1->Execute()) {
    const std::optional<QString> scelto = DialoghiCorrenti().ApriFile(
        this, RichiestaFile{QStringLiteral("File Quila |*.QSK"), QStringLiteral("QSK"), true});
    if (scelto) {
      const bool letto = Carica(*scelto);
      RipristinaCartella();
      if (letto) {
        FNomeFile = *scelto;
        FModificato = false;  // the drawing is the file's
        FLog.Riavvia(FRigheLog, FRighePrimaUltimo);
        ControllaRegistro();
      } else {
        Avviso(tr("Il file %1 non si può leggere o non contiene un disegno."), *scelto);
      }
    }
  }
  Ridisegna();
  AggiornaSelettore();
  AggiornaListato();
}

// Writes the whole drawing through a temporary file in the same folder, which replaces
// the old file only once complete.
bool TMainForm::Scrivi(const QString& nomeFile) {
  std::ostringstream testo;
  testo << FPiani;
  const std::string byte = testo.str();
  QSaveFile file(nomeFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(byte.data(), static_cast<qint64>(byte.size())) !=
      static_cast<qint64>(byte.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// Always writes: a user who saves expects the file on disk, changed or not.
void TMainForm::Save1Click() {
  if (FNomeFile.isEmpty()) {
    SaveAs1Click();
    return;
  }
  if (Scrivi(FNomeFile))
    FModificato = false;
  else
    Avviso(tr("Il disegno non si può scrivere nel file %1."), FNomeFile);
}

void TMainForm::SaveAs1Click() {
  const std::optional<QString> scelto = DialoghiCorrenti().SalvaFile(
      this, RichiestaFile{QStringLiteral("File Quila (.QSK)|*.QSK"), QStringLiteral("QSK"), false});
  if (!scelto) return;
  const bool scritto = Scrivi(*scelto);
  RipristinaCartella();
  if (scritto) {
    FNomeFile = *scelto;
    FModificato = false;
  } else {
    Avviso(tr("Il disegno non si può scrivere nel file %1."), *scelto);
  }
}

void TMainForm::ImportPTI1Click() {
  const std::optional<QString> scelto = DialoghiCorrenti().ApriFile(
      this, RichiestaFile{QStringLiteral("File PTI |*.PTI"), QStringLiteral("PTI"), true});
  if (!scelto) return;
  const std::optional<int> aggiunti =
      FPiani.PianoCorrente()->Schizzo().ImportaFilePunti(NomeLocale(*scelto));
  RipristinaCartella();
  if (!aggiunti)
    Avviso(tr("Il file %1 non si può leggere o non è un file di punti."), *scelto);
  else if (*aggiunti > 0)
    SegnaModificato();
  Ridisegna();
}

void TMainForm::EsportaSVG1Click() {
  const std::optional<QString> scelto = DialoghiCorrenti().SalvaFile(
      this, RichiestaFile{QStringLiteral("File SVG |*.svg"), QStringLiteral("svg"), false});
  if (!scelto) return;
  const bool scritto = EsportaSVG(FPiani, Paint->size(), *scelto);
  RipristinaCartella();
  if (!scritto) Avviso(tr("Il disegno non si può esportare nel file %1."), *scelto);
}

void TMainForm::EsportaPNG1Click() {
  const std::optional<QString> scelto = DialoghiCorrenti().SalvaFile(
      this, RichiestaFile{QStringLiteral("File PNG |*.png"), QStringLiteral("png"), false});
  if (!scelto) return;
  const bool scritto = EsportaPNG(FPiani, Paint->size(), *scelto);
  RipristinaCartella();
  if (!scritto) Avviso(tr("Il disegno non si può esportare nel file %1."), *scelto);
}
