// The main window: its construction, layout and wiring, the drawing surface's handlers and
// the commands of the tool bar and the menu, each of which becomes a command on the
// document's undo stack.
#include "app/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "app/AreaDisegno.h"
#include "app/Comandi.h"
#include "app/EsecutoreLungo.h"
#include "app/Esportazione.h"
#include "app/FileDisegno.h"
#include "app/FinestraAiuto.h"
#include "app/IconeBottoni.h"
#include "app/InfoBox.h"
#include "app/Strumenti.h"
#include "app/Vista.h"
#include "dialogs/Aiuto.h"
#include "dialogs/Dialoghi.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/ProDlgs.h"
#include "dialogs/SelezionePenna.h"
#include "files/FileConAvanzamento.h"
#include "files/FilePTI.h"
#include "files/LetturaDisegno.h"
#include "files/ScritturaDisegno.h"
#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/ComandoRiconoscimento.h"
#include "recognition/Grafo.h"

namespace {

// Uses the overload with an error code, so a working folder that was deleted or cannot be read
// gives "." instead of an exception. That matters because the constructor reaches this from its
// initialiser list.
std::filesystem::path CartellaCorrente() {
  std::error_code errore;
  std::filesystem::path cartella = std::filesystem::current_path(errore);
  return errore ? std::filesystem::path(".") : cartella;
}

// Converts with the encoding Qt itself uses for file names, so that the standard library's streams
// and paths reach the same file as Qt does.
std::string NomeLocale(const QString& nome) { return QFile::encodeName(nome).toStdString(); }

// Where pasted and duplicated elements land from the ones they copy, in drawing pixels.
constexpr int ScostamentoCopia = 10;

// The kind of an element as the status line names it.
QString NomeTipo(const Elemento& e) {
  // The first cast that succeeds decides the name. A class derived from another one tested here
  // has to stand before its base, or its elements would be named as the base; keep that in mind
  // when adding a kind.
  if (dynamic_cast<const Rettangolo*>(&e))
    return QCoreApplication::translate("TMainForm", "Rettangolo");
  if (dynamic_cast<const PoligonoRegolare*>(&e))
    return QCoreApplication::translate("TMainForm", "Poligono regolare");
  if (dynamic_cast<const PoligonoIrregolare*>(&e))
    return QCoreApplication::translate("TMainForm", "Poligono irregolare");
  if (dynamic_cast<const Spezzata*>(&e))
    return QCoreApplication::translate("TMainForm", "Spezzata");
  if (dynamic_cast<const Linea*>(&e)) return QCoreApplication::translate("TMainForm", "Linea");
  if (dynamic_cast<const Curva*>(&e)) return QCoreApplication::translate("TMainForm", "Curva");
  if (dynamic_cast<const Ellisse*>(&e)) return QCoreApplication::translate("TMainForm", "Ellisse");
  return QCoreApplication::translate("TMainForm", "Elemento");
}

// A plane set as text: every plane's name, visibility, elements with their pens and strokes,
// and the current index, so that two sets compare equal exactly when nothing differs.
std::string Impronta(const Piani& piani) {
  std::ostringstream s;
  s << piani.Corrente() << '\n';
  for (const auto& piano : piani.ListaPiani()) {
    s << piano->Nome() << '|' << piano->Visibile() << '|' << piano->Schizzo().Tratti().size()
      << '\n';
    for (const Tratto& t : piano->Schizzo().Tratti()) s << t.size() << ' ';
    for (const ElementoPtr& e : piano->Elementi()) {
      const Penna& p = e->PennaPropria();
      // The int{} conversions make the colour components print as numbers even where their type
      // would be streamed as a character.
      s << e->Scrivi() << ' ' << int{p.colore.r} << ',' << int{p.colore.g} << ',' << int{p.colore.b}
        << ',' << p.larghezza << ',' << static_cast<int>(p.stile) << '\n';
    }
  }
  return s.str();
}

// The dynamic property that carries a help context. CreaVoce and the menu builders set it, and
// eventFilter reads it back from the menu in which F1 was pressed; a menu without it would give
// context 0.
const char* const ProprietaContesto = "contestoAiuto";

}  // namespace

// Nine tenths of the screen, centred. On 1920 x 1080 the window gets 1728 x 972, with its left
// edge at 960 - 864 = 96 and its top at 540 - 486 = 54.
QRect GeometriaRipristinata(QSize schermo) {
  const int larghezza = schermo.width() * 9 / 10;
  const int altezza = schermo.height() * 9 / 10;
  const int alto = schermo.height() / 2 - altezza / 2;
  const int sinistra = schermo.width() / 2 - larghezza / 2;
  return QRect(sinistra, alto, larghezza, altezza);
}

// Chooses the folder for the log and working files. When the start folder can be locked, the lock
// is handed out through blocco; otherwise blocco stays null, which the rest of the class reads as
// "working in a private folder". The constructor passes a member here while initialising
// documento, so FBloccoLavoro has to be declared before documento.
std::filesystem::path TMainForm::CartellaDiLavoro(std::unique_ptr<QLockFile>& blocco) {
  const std::filesystem::path avvio = CartellaCorrente();
  auto file = std::make_unique<QLockFile>(QFile::decodeName((avvio / "quila.lock").c_str()));
  // Only an editor that has ended leaves a stale lock; a live one keeps it however long.
  file->setStaleLockTime(0);
  // A timeout of 0 makes the attempt return at once instead of holding up the start while another
  // editor keeps the lock.
  if (file->tryLock(0)) {
    // Destroying a QLockFile releases it, so the lock moves to the caller, which keeps it for as
    // long as the window lives.
    blocco = std::move(file);
    return avvio;
  }
  // Another editor works here (or the folder takes no lock file): this one keeps its log
  // apart, where it stays after the run.
  QTemporaryDir privata(QDir::temp().filePath(QStringLiteral("quila-lavoro-XXXXXX")));
  // The QTemporaryDir is local and would delete its folder on return; the destructor of the main
  // window decides later whether the folder goes.
  privata.setAutoRemove(false);
  if (privata.isValid()) return QFile::encodeName(privata.path()).toStdString();
  // Without a folder of its own the log cannot be written (and says so): it never falls
  // back on the other editor's files.
  return QFile::encodeName(QDir::temp().filePath(QStringLiteral("quila-lavoro-mancante/x")))
      .toStdString();
}

TMainForm::TMainForm(QWidget* padre)
    : QMainWindow(padre), documento(std::make_unique<TDocumento>(CartellaDiLavoro(FBloccoLavoro))) {
  // 1. The window from its layout.
  setObjectName(QStringLiteral("MainForm"));
  setWindowIcon(icone::Programma());
  setProperty(ProprietaContesto, aiuto::ContestoFinestra);
  // The order of construction matters. The tool bar creates the selector and buttons that later
  // steps set, the view has to exist before the tools that borrow it, and CreaMenu connects to the
  // view and reads the document's undo stack.
  CreaToolBar();
  vista = new TVista(this);
  Paint = vista->Superficie();
  setCentralWidget(vista);
  StatusLine = new QStatusBar(this);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  setStatusBar(StatusLine);
  matita = std::make_unique<StrumentoMatita>(*documento, *vista);
  gomma = std::make_unique<StrumentoGomma>(*documento, *vista);
  selezione = std::make_unique<StrumentoSelezione>(*documento, *vista);
  CreaMenu();
  ProConfirmDialog1 = new TProConfirmDialog(
      this, TestiConferma{tr("richiesta di conferma"), tr("Attenzione:"),
                          tr("Il disegno non è stato salvato!"), tr("Procedere comunque ?")});
  // The timer repeats by default; Timer1Timer stops it at the first tick, so the about box comes
  // up once, half a second after the start.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

  connect(Paint, &TPaintBox::Premuto, this, &TMainForm::PaintMouseDown);
  connect(Paint, &TPaintBox::Mosso, this, &TMainForm::PaintMouseMove);
  connect(Paint, &TPaintBox::Rilasciato, this,
          [this](Qt::MouseButton, int x, int y) { PaintMouseUp(x, y); });
  connect(Paint, &TPaintBox::DaRidisegnare, this, &TMainForm::Ridisegna);
  connect(Paint, &TPaintBox::Rotella, this, &TMainForm::PaintWheel);
  connect(vista, &TVista::VistaCambiata, this, &TMainForm::Ridisegna);
  connect(documento.get(), &TDocumento::Cambiato, this, &TMainForm::DocumentoCambiato);
  connect(documento.get(), &TDocumento::Ridisegno, this, &TMainForm::Ridisegna);
  // A change of selection touches the listing and the enabled state of the commands. The repaint
  // is not made here: handlers such as DeselezionaClick and SelezioneDalListato call Ridisegna
  // themselves.
  connect(documento.get(), &TDocumento::SelezioneCambiata, this, [this] {
    AggiornaSelezioneListato();
    AggiornaAzioni();
  });
  connect(documento.get(), &TDocumento::NomeCambiato, this, &TMainForm::AggiornaTitolo);
  connect(documento.get(), &TDocumento::ModificatoCambiato, this, &TMainForm::AggiornaTitolo);

  // 2. Size and place; the window opens maximised, this is its restored geometry.
  if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
    const QRect geometria = GeometriaRipristinata(schermo->geometry().size());
    resize(geometria.size());
    move(geometria.topLeft());
  }
  setWindowState(Qt::WindowMaximized);

  // 3.
  FPianoSelezionato = 0;
  documento->pianoUltimoRiconoscimento = 0;
  // 4.
  PianiDisegno().AggiungiPiano("NoName01");
  LayerSelector->addItem(QStringLiteral("NoName01"));
  // Setting the index from code does not emit QComboBox::activated, so LayerSelectorChange does
  // not run here or in AggiornaSelettore.
  LayerSelector->setCurrentIndex(0);
  Disattivo->setChecked(true);
  // 5.
  FModoMatita = true;
  AttivaGomma1->setEnabled(true);
  DisattivaGomma1->setEnabled(false);
  // 6.
  FMezzoLatoGomma = 15;
  // The half side is kept both in the window and in the tool, and the two have to be set together.
  gomma->mezzoLato = FMezzoLatoGomma;
  ImpostazioniCorrenti().AssestamentoPoligoni = true;
  // 7.
  CreaPenne();
  // 8.
  FCartellaIniziale = QDir::currentPath();
  // 9, 10.
  documento->Log().Riavvia(documento->righeLog, documento->righePrimaUltimo);
  if (!FBloccoLavoro)
    StatusLine->showMessage(
        tr("I file di lavoro di questa cartella sono di un altro editor o non si possono "
           "scrivere: quelli di questo editor sono in %1")
            .arg(QDir::toNativeSeparators(QFile::decodeName(Log().Cartella().c_str()))));
  // Comes after Riavvia because it reads whether the log is intact: it enables or disables the
  // undo of recognition accordingly, and warns of a log that cannot be written.
  ControllaRegistro();
  ImpostazioniCorrenti().AngoliPreferiti = Impostazioni::AngoliPreferitiIniziali();
  ImpostazioniCorrenti().SpostamentoMassimo = 15;
  AggiornaTitolo();
  AggiornaAzioni();
  // 11.
  Timer1->start();
  // The dialogs' help buttons and F1 inside them open the manual here.
  aiuto::ImpostaMostraAiuto([this](int contesto) { MostraAiuto(contesto); });
}

// Takes things down in an order that leaves nothing calling into a half-destroyed window: the
// global help callback, which captures this, goes first, then the timer, then the document's
// signals. Only after that is the undo stack emptied and the log closed.
TMainForm::~TMainForm() {
  aiuto::ImpostaMostraAiuto(nullptr);
  Timer1->stop();
  // The other windows may be gone already: the document's last signals reach no one.
  QObject::disconnect(documento.get(), nullptr, this, nullptr);
  // The commands on the stack borrow the document; the tools borrow the document and view.
  documento->Ricomincia();
  // The log is closed before its folder may be removed below, since some systems refuse to delete
  // a file that is still open.
  documento->Log().Chiudi();
  // A private folder whose log holds no stroke keeps nothing worth finding again.
  if (!FBloccoLavoro && documento->righeLog <= 1) {
    // The overload with an error code does not report failure by an exception, which must not
    // leave a destructor. A folder that cannot be removed simply stays.
    std::error_code errore;
    std::filesystem::remove_all(Log().Cartella(), errore);
  }
}

// The window borrows the other windows through plain pointers, and each may be null, so the
// handlers test them before use. Call it once: a second call with the same windows would add the
// connections again, and one request from the listing would then undo or paste twice.
void TMainForm::ImpostaFinestre(const FinestreEditor& altre) {
  finestre = altre;
  if (finestre.listato) {
    connect(finestre.listato, &TTextForm::RichiestaAnnulla, &documento->Pila(), &QUndoStack::undo);
    connect(finestre.listato, &TTextForm::RichiestaTaglia, this, &TMainForm::TagliaElementi);
    connect(finestre.listato, &TTextForm::RichiestaIncolla, this, &TMainForm::IncollaElementi);
    // This signal also fires when the program itself changes the rows, which is why
    // SelezioneDalListato checks aggiornandoListato.
    connect(finestre.listato->ListBox1, &QListWidget::itemSelectionChanged, this,
            &TMainForm::SelezioneDalListato);
    AggiornaListato();
  }
  if (finestre.penna)
    connect(finestre.penna, &TDialogPen::PennaScelta, this, &TMainForm::ApplicaPenna);
}

// ---- layout

QToolButton* TMainForm::CreaBottone(const QString& nome, const QIcon& icona,
                                    const QString& suggerimento) {
  // Adds the button at the current end of the tool bar, so the order of the calls in CreaToolBar
  // is the order on screen. The bar has to exist before the first call.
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
  // Together with the hidden toggle action below, this keeps the user from hiding the tool bar
  // through the context menu that QMainWindow offers for its bars.
  ToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  ToolBar->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, ToolBar);

  SpeedButton1 =
      CreaBottone(QStringLiteral("SpeedButton1"), icone::Riconoscimento(), tr("Riconoscimento"));
  SpeedButton3 = CreaBottone(QStringLiteral("SpeedButton3"), icone::Matita(), tr("Matita"));
  SpeedButton2 = CreaBottone(QStringLiteral("SpeedButton2"), icone::Gomma(), tr("Gomma"));
  SpeedButtonSelezione =
      CreaBottone(QStringLiteral("SpeedButtonSelezione"), icone::Selezione(), tr("Selezione (S)"));
  // A QButtonGroup is exclusive by default, so checking one tool releases the other two.
  // SpeedButton1 stays out of the group because recognition is a command and not a mode.
  auto* gruppo1 = new QButtonGroup(this);
  for (QToolButton* b : {SpeedButton3, SpeedButton2, SpeedButtonSelezione}) {
    b->setCheckable(true);
    gruppo1->addButton(b);
  }
  SpeedButton3->setChecked(true);
  // Keys for the tools: P the pencil, G the eraser (S, the selection, is its menu item's).
  SpeedButton3->setShortcut(QKeySequence(Qt::Key_P));
  SpeedButton2->setShortcut(QKeySequence(Qt::Key_G));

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
  // The second exclusive pair shows the visibility of the current plane: Disattivo is checked for
  // a visible plane and Attivo for a hidden one, so the names read the opposite way to the
  // pictures.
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
  connect(SpeedButtonSelezione, &QToolButton::clicked, this, &TMainForm::SelezioneClick);
  // activated reports choices made by the user, not changes made by code. With
  // currentIndexChanged, each refill in AggiornaSelettore would switch the plane and clear the
  // selection.
  connect(LayerSelector, &QComboBox::activated, this, &TMainForm::LayerSelectorChange);
  connect(Disattivo, &QToolButton::clicked, this, &TMainForm::DisattivoClick);
  connect(Attivo, &QToolButton::clicked, this, &TMainForm::AttivoClick);
  connect(SpeedButton4, &QToolButton::clicked, this, &TMainForm::SpeedButton4Click);
}

// Creates the item at the end of the menu, with an object name by which it can be looked up and
// the help context of its section. The menu owns the action.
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
  // Despite its name this item starts a new drawing, as does its handler SelezionaTutto1Click. The
  // command that selects everything is SelezionaTutto, without the digit, in CreaMenuModifica.
  SelezionaTutto1 = CreaVoce(File1, QStringLiteral("SelezionaTutto1"), tr("&Nuovo"), ContestoFile);
  Open1 = CreaVoce(File1, QStringLiteral("Open1"), tr("&Apri..."), ContestoFile);
  Save1 = CreaVoce(File1, QStringLiteral("Save1"), tr("&Salva"), ContestoFile);
  SaveAs1 = CreaVoce(File1, QStringLiteral("SaveAs1"), tr("Salva &Con nome..."), ContestoFile);
  File1->addSeparator();
  ImportPTI1 = CreaVoce(File1, QStringLiteral("ImportPTI1"), tr("Importa &PTI"), ContestoFile);
  // Every item of a menu has a mnemonic of its own: "&Salva" keeps S, so leaving is E.
  EsportaSVG1 = CreaVoce(File1, QStringLiteral("EsportaSVG1"), tr("Esporta S&VG..."), ContestoFile);
  EsportaPNG1 = CreaVoce(File1, QStringLiteral("EsportaPNG1"), tr("Esporta PN&G..."), ContestoFile);
  EsportaPDF1 = CreaVoce(File1, QStringLiteral("EsportaPDF1"), tr("Esporta P&DF..."), ContestoFile);
  File1->addSeparator();
  Exit1 = CreaVoce(File1, QStringLiteral("Exit1"), tr("&Esci"), ContestoFile);

  // The Modifica and Vista menus are built in the middle because menus appear in the bar in the
  // order they are added. Both also have to exist before the loop below that installs the event
  // filter on them.
  CreaMenuModifica();

  PianiDiLavoro1 = menuBar()->addMenu(tr("&Piani di Lavoro"));
  PianiDiLavoro1->setObjectName(QStringLiteral("PianiDiLavoro1"));
  PianiDiLavoro1->setProperty(ProprietaContesto, ContestoPiani);
  NewWindow1 =
      CreaVoce(PianiDiLavoro1, QStringLiteral("NewWindow1"), tr("&Nuovo Piano"), ContestoPiani);
  SelezionaPiano = CreaVoce(PianiDiLavoro1, QStringLiteral("SelezionaPiano"), tr("&Gestione Piani"),
                            ContestoPiani);
  PianiDiLavoro1->addSeparator();
  // "&Nuovo Piano" has N.
  Hide1 = CreaVoce(PianiDiLavoro1, QStringLiteral("Hide1"), tr("Na&scondi"), ContestoPiani);
  Show1 = CreaVoce(PianiDiLavoro1, QStringLiteral("Show1"), tr("&Mostra"), ContestoPiani);

  CreaMenuVista();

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
  Opzioni1->addSeparator();
  Antialiasing =
      CreaVoce(Opzioni1, QStringLiteral("Antialiasing"), tr("Linee s&fumate"), ContestoOpzioni);
  Antialiasing->setCheckable(true);
  Antialiasing->setChecked(false);

  Aiuto1 = menuBar()->addMenu(tr("&Aiuto"));
  Aiuto1->setObjectName(QStringLiteral("Aiuto1"));
  Aiuto1->setProperty(ProprietaContesto, ContestoAiuto);
  Contents1 =
      CreaVoce(Aiuto1, QStringLiteral("Contents1"), tr("&Contenuti della Guida"), ContestoAiuto);
  SearchforHelpOn1 =
      CreaVoce(Aiuto1, QStringLiteral("SearchforHelpOn1"), tr("&Indice..."), ContestoAiuto);
  About1 = CreaVoce(Aiuto1, QStringLiteral("About1"), tr("&Autori..."), ContestoAiuto);

  SelezionaTutto1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  AiutoContestuale = new QAction(this);
  AiutoContestuale->setObjectName(QStringLiteral("AiutoContestuale"));
  AiutoContestuale->setShortcut(QKeySequence(Qt::Key_F1));
  AiutoContestuale->setShortcutContext(Qt::WindowShortcut);
  // The action sits in no menu, so it has to be added to the window itself for its F1 shortcut to
  // work.
  addAction(AiutoContestuale);

  // An open menu receives the keys itself, so F1 has to be caught on the menu for eventFilter to
  // open that menu's topic.
  for (QMenu* menu : {File1, Modifica1, PianiDiLavoro1, Vista1, Opzioni1, Aiuto1})
    menu->installEventFilter(this);

  connect(SelezionaTutto1, &QAction::triggered, this, &TMainForm::SelezionaTutto1Click);
  connect(Open1, &QAction::triggered, this, &TMainForm::Open1Click);
  connect(Save1, &QAction::triggered, this, &TMainForm::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, &TMainForm::SaveAs1Click);
  connect(ImportPTI1, &QAction::triggered, this, &TMainForm::ImportPTI1Click);
  connect(EsportaSVG1, &QAction::triggered, this, &TMainForm::EsportaSVG1Click);
  connect(EsportaPNG1, &QAction::triggered, this, &TMainForm::EsportaPNG1Click);
  connect(EsportaPDF1, &QAction::triggered, this, &TMainForm::EsportaPDF1Click);
  connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
  connect(NewWindow1, &QAction::triggered, this, &TMainForm::NewWindow1Click);
  connect(SelezionaPiano, &QAction::triggered, this, &TMainForm::SelezionaPianoClick);
  connect(Hide1, &QAction::triggered, this, &TMainForm::Hide1Click);
  connect(Show1, &QAction::triggered, this, &TMainForm::Show1Click);
  connect(GeneralOption1, &QAction::triggered, this, &TMainForm::GeneralOption1Click);
  connect(RiconoscimentoLinee1, &QAction::triggered, this, &TMainForm::RiconoscimentoLinee1Click);
  connect(PenEditor1, &QAction::triggered, this, &TMainForm::PenEditor1Click);
  connect(TextWindow1, &QAction::triggered, this, &TMainForm::TextWindow1Click);
  // The check mark goes straight to the view, without a handler in this class. Smoothing is a
  // matter of display and makes no undo command.
  connect(Antialiasing, &QAction::toggled, vista, &TVista::ImpostaAntialias);
  connect(Contents1, &QAction::triggered, this, &TMainForm::Contents1Click);
  connect(SearchforHelpOn1, &QAction::triggered, this, &TMainForm::SearchforHelpOn1Click);
  connect(About1, &QAction::triggered, this, &TMainForm::About1Click);
  connect(AiutoContestuale, &QAction::triggered, this,
          [this] { MostraAiuto(aiuto::ContestoFinestra); });
}

// The items of the Parts first, as they always were; the editing commands after them.
void TMainForm::CreaMenuModifica() {
  using namespace aiuto;
  Modifica1 = menuBar()->addMenu(tr("&Modifica"));
  Modifica1->setObjectName(QStringLiteral("Modifica1"));
  Modifica1->setProperty(ProprietaContesto, ContestoModifica);
  Undo1 =
      CreaVoce(Modifica1, QStringLiteral("Undo1"), tr("&Annulla Riconoscimento"), ContestoModifica);
  Modifica1->addSeparator();
  AttivaGomma1 =
      CreaVoce(Modifica1, QStringLiteral("AttivaGomma1"), tr("Attiva &Gomma"), ContestoModifica);
  // Every item of the menu has a letter of its own ("&Duplica" has D).
  DisattivaGomma1 = CreaVoce(Modifica1, QStringLiteral("DisattivaGomma1"), tr("Di&sattiva Gomma"),
                             ContestoModifica);
  Selezione1 =
      CreaVoce(Modifica1, QStringLiteral("Selezione1"), tr("Sele&zione"), ContestoModifica);
  Modifica1->addSeparator();

  // The stack's items name the change after a colon ("Annulla: Riconoscimento"), as desktop
  // programs do, which also tells them from "&Annulla Riconoscimento" above. A redo goes
  // through RipetiClick.
  QUndoStack& pila = documento->Pila();
  Annulla = new QAction(this);
  // Builds the item's text from the name of the next command to undo: with "Taglia" on top of the
  // stack it reads "A&nnulla: Taglia", and with nothing to undo the bare word.
  const auto testoAnnulla = [this](const QString& comando) {
    Annulla->setText(comando.isEmpty() ? tr("A&nnulla") : tr("A&nnulla: %1").arg(comando));
  };
  // The stack's signals report later changes only, so the text and the enabled state are first set
  // by hand from its present state. Ripeti below does the same.
  testoAnnulla(pila.undoText());
  Annulla->setEnabled(pila.canUndo());
  connect(&pila, &QUndoStack::undoTextChanged, Annulla, testoAnnulla);
  connect(&pila, &QUndoStack::canUndoChanged, Annulla, &QAction::setEnabled);
  connect(Annulla, &QAction::triggered, &pila, &QUndoStack::undo);
  Annulla->setObjectName(QStringLiteral("Annulla"));
  Annulla->setProperty(ProprietaContesto, ContestoModifica);
  Annulla->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Ripeti = new QAction(this);
  const auto testoRipeti = [this](const QString& comando) {
    Ripeti->setText(comando.isEmpty() ? tr("&Ripeti") : tr("&Ripeti: %1").arg(comando));
  };
  testoRipeti(pila.redoText());
  Ripeti->setEnabled(pila.canRedo());
  connect(&pila, &QUndoStack::redoTextChanged, Ripeti, testoRipeti);
  connect(&pila, &QUndoStack::canRedoChanged, Ripeti, &QAction::setEnabled);
  // Undo is connected to the stack directly, but redo is not: redoing a recognition first has to
  // compute it again in RipetiClick, with progress and the chance to stop.
  connect(Ripeti, &QAction::triggered, this, &TMainForm::RipetiClick);
  Ripeti->setObjectName(QStringLiteral("Ripeti"));
  Ripeti->setProperty(ProprietaContesto, ContestoModifica);
  Ripeti->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // These two actions were made by hand rather than by CreaVoce, so they enter the menu here;
  // their place after the separator depends on this point in the sequence.
  Modifica1->addAction(Annulla);
  Modifica1->addAction(Ripeti);
  Modifica1->addSeparator();
  Taglia = CreaVoce(Modifica1, QStringLiteral("Taglia"), tr("&Taglia"), ContestoModifica);
  Copia = CreaVoce(Modifica1, QStringLiteral("Copia"), tr("&Copia"), ContestoModifica);
  Incolla = CreaVoce(Modifica1, QStringLiteral("Incolla"), tr("&Incolla"), ContestoModifica);
  Duplica = CreaVoce(Modifica1, QStringLiteral("Duplica"), tr("&Duplica"), ContestoModifica);
  Elimina = CreaVoce(Modifica1, QStringLiteral("Elimina"), tr("&Elimina"), ContestoModifica);
  Modifica1->addSeparator();
  SelezionaTutto = CreaVoce(Modifica1, QStringLiteral("SelezionaTutto"), tr("Seleziona t&utto"),
                            ContestoModifica);
  Deseleziona =
      CreaVoce(Modifica1, QStringLiteral("Deseleziona"), tr("Dese&leziona"), ContestoModifica);
  Modifica1->addSeparator();
  AgganciaEstremi = CreaVoce(Modifica1, QStringLiteral("AgganciaEstremi"), tr("Aggancia estre&mi"),
                             ContestoModifica);
  AgganciaEstremi->setCheckable(true);

  Selezione1->setShortcut(QKeySequence(Qt::Key_S));
  Taglia->setShortcut(QKeySequence::Cut);
  Copia->setShortcut(QKeySequence::Copy);
  Incolla->setShortcut(QKeySequence::Paste);
  Duplica->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // Shortcuts without a modifier, such as these and Escape, would claim the keys across the
  // window. AggiornaAzioni disables the actions while nothing is selected, which leaves the keys
  // free then.
  Elimina->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
  SelezionaTutto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  Deseleziona->setShortcut(QKeySequence(Qt::Key_Escape));

  // The arrow keys move the selection by one pixel, ten with Shift.
  const struct {
    Qt::Key tasto;
    int dx, dy;
  } frecce[] = {
      {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
  for (const auto& f : frecce) {
    // Four keys with two steps each make eight actions. Shift+Left, for instance, gets dx = -1 *
    // 10 = -10 and dy = 0. The actions are collected in Frecce so that AggiornaAzioni can enable
    // them together.
    for (const int passo : {1, 10}) {
      auto* azione = new QAction(this);
      azione->setShortcut(passo == 1 ? QKeySequence(f.tasto) : QKeySequence(Qt::SHIFT | f.tasto));
      const int dx = f.dx * passo, dy = f.dy * passo;
      // dx and dy are captured by value because they are locals of the loop; a reference would
      // dangle by the time the key is pressed.
      connect(azione, &QAction::triggered, this, [this, dx, dy] { SpostaClick(dx, dy); });
      addAction(azione);
      Frecce.append(azione);
    }
  }

  connect(Undo1, &QAction::triggered, this, &TMainForm::Undo1Click);
  connect(AttivaGomma1, &QAction::triggered, this, &TMainForm::AttivaGomma1Click);
  connect(DisattivaGomma1, &QAction::triggered, this, &TMainForm::DisattivaGomma1Click);
  connect(Selezione1, &QAction::triggered, this, &TMainForm::SelezioneClick);
  connect(Taglia, &QAction::triggered, this, &TMainForm::TagliaClick);
  connect(Copia, &QAction::triggered, this, &TMainForm::CopiaClick);
  connect(Incolla, &QAction::triggered, this, &TMainForm::IncollaClick);
  connect(Duplica, &QAction::triggered, this, &TMainForm::DuplicaClick);
  connect(Elimina, &QAction::triggered, this, &TMainForm::EliminaClick);
  connect(SelezionaTutto, &QAction::triggered, this, &TMainForm::SelezionaTuttoClick);
  connect(Deseleziona, &QAction::triggered, this, &TMainForm::DeselezionaClick);
  // Snapping is a setting of the selection tool, so the check mark is written to the tool
  // directly. The tool is created before CreaMenu runs.
  connect(AgganciaEstremi, &QAction::toggled, this,
          [this](bool attivo) { selezione->aggancia = attivo; });
}

void TMainForm::CreaMenuVista() {
  using namespace aiuto;
  Vista1 = menuBar()->addMenu(tr("&Vista"));
  Vista1->setObjectName(QStringLiteral("Vista1"));
  Vista1->setProperty(ProprietaContesto, ContestoFinestra);
  ZoomAvanti = CreaVoce(Vista1, QStringLiteral("ZoomAvanti"), tr("&Ingrandisci"), ContestoFinestra);
  ZoomIndietro = CreaVoce(Vista1, QStringLiteral("ZoomIndietro"), tr("&Riduci"), ContestoFinestra);
  Zoom100 = CreaVoce(Vista1, QStringLiteral("Zoom100"), tr("&Dimensione reale"), ContestoFinestra);
  AdattaFinestra = CreaVoce(Vista1, QStringLiteral("AdattaFinestra"), tr("&Adatta alla finestra"),
                            ContestoFinestra);
  // Two keys for the same command, because on many keyboards the plus sign shares its key with the
  // equals sign and would otherwise need Shift.
  ZoomAvanti->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ZoomIndietro->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  Zoom100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(ZoomAvanti, &QAction::triggered, this, &TMainForm::ZoomAvantiClick);
  connect(ZoomIndietro, &QAction::triggered, this, &TMainForm::ZoomIndietroClick);
  connect(Zoom100, &QAction::triggered, this, &TMainForm::Zoom100Click);
  connect(AdattaFinestra, &QAction::triggered, this, &TMainForm::AdattaClick);
}

// F1 inside an open menu opens the topic of that menu rather than the window's.
bool TMainForm::eventFilter(QObject* oggetto, QEvent* evento) {
  auto* menu = qobject_cast<QMenu*>(oggetto);
  // Both event types tested here are delivered as QKeyEvent, and the test comes before the cast,
  // so other events are not misread.
  const bool f1 =
      (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1;
  if (menu && f1) {
    if (evento->type() == QEvent::ShortcutOverride) {
      evento->accept();  // the key goes to the menu, not to the window's shortcut
      return true;
    }
    // The context is read and the menu closed before the manual opens, since an open popup keeps
    // hold of keyboard and mouse.
    const int contesto = menu->property(ProprietaContesto).toInt();
    menu->close();
    MostraAiuto(contesto);
    return true;
  }
  return QMainWindow::eventFilter(oggetto, evento);
}

// Space held turns a drag on the surface into a pan.
void TMainForm::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Space) {
    // A held key produces a stream of repeated presses; only the first real one counts. The event
    // is accepted either way, so that Space goes no further.
    if (!evento->isAutoRepeat()) spazio = true;
    evento->accept();
    return;
  }
  QMainWindow::keyPressEvent(evento);
}

void TMainForm::keyReleaseEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Space) {
    // Auto-repeat also sends releases while the key is still down; taking them seriously would end
    // the panning mode under the user's finger. A pan already under way does not depend on spazio
    // and lasts until the mouse button is let go.
    if (!evento->isAutoRepeat()) spazio = false;
    evento->accept();
    return;
  }
  QMainWindow::keyReleaseEvent(evento);
}

// ---- start and end

void TMainForm::Timer1Timer() {
  // Stopped before the box opens: exec runs an event loop of its own, in which the next tick would
  // open the box again.
  Timer1->stop();
  if (!finestre.about) return;
  finestre.about->Centra();
  finestre.about->exec();
  activateWindow();  // the keyboard comes back to the drawing
}

void TMainForm::Exit1Click() { close(); }

void TMainForm::closeEvent(QCloseEvent* evento) {
  // An unsaved drawing closes only after the user confirms. chiusuraConfermata remembers the
  // answer, so that a second close event does not ask again.
  if (!chiusuraConfermata && Modificato() && !ProConfirmDialog1->Execute()) {
    evento->ignore();
    return;
  }
  chiusuraConfermata = true;
  documento->Log().Chiudi();
  evento->accept();
  // Sent last, once the log is closed and the event accepted, so that listeners find the closing
  // decided.
  emit Chiusa();
}

// ---- feedback

// "name.QSK[*] - QUILA: Sketch Editor"; the toolkit shows the mark while the drawing differs
// from its saved state.
void TMainForm::AggiornaTitolo() {
  // QFileInfo reduces the path to its last part; a drawing without a file shows "Senza nome". The
  // "[*]" placeholder has to be in the title for setWindowModified to show its mark.
  const QString nome = NomeFile().isEmpty() ? tr("Senza nome") : QFileInfo(NomeFile()).fileName();
  setWindowTitle(nome + QStringLiteral("[*] - ") + tr("QUILA: Sketch Editor"));
  setWindowModified(Modificato());
}

// Sets the state of the commands that need a selection. It runs after changes of the selection and
// of the document, since undoing or cutting can alter what is selected.
void TMainForm::AggiornaAzioni() {
  const bool scelti = !documento->Selezione().empty();
  for (QAction* a : {Taglia, Copia, Duplica, Elimina}) a->setEnabled(scelti);
  for (QAction* a : std::as_const(Frecce)) a->setEnabled(scelti);
  Deseleziona->setEnabled(scelti);
}

// "3 elementi: 1 Rettangolo, 1 Curva, 1 Linea", the kinds in the order they were first made,
// and the strokes too short to be recognised.
void TMainForm::MostraEsito(const ComandoRiconoscimento& comando) {
  // A vector searched in sequence, rather than a map, keeps the kinds in the order of their first
  // appearance; there are only a handful of them, so the search costs little.
  std::vector<std::pair<QString, int>> tipi;
  for (const Elemento* e : comando.Nuovi()) {
    const QString nome = NomeTipo(*e);
    auto trovato =
        std::find_if(tipi.begin(), tipi.end(), [&](const auto& t) { return t.first == nome; });
    if (trovato == tipi.end())
      tipi.emplace_back(nome, 1);
    else
      ++trovato->second;
  }
  const int quanti = static_cast<int>(comando.Nuovi().size());
  // One element has a singular text of its own. With none the line reads "0 elementi", without a
  // colon, because the list of kinds is empty.
  QString testo = quanti == 1 ? tr("1 elemento") : tr("%1 elementi").arg(quanti);
  QStringList parti;
  for (const auto& [nome, n] : tipi) parti << QStringLiteral("%1 %2").arg(n).arg(nome);
  if (!parti.isEmpty()) testo += QStringLiteral(": ") + parti.join(QStringLiteral(", "));
  const int corti = comando.TrattiCorti();
  if (corti == 1)
    testo += tr("; 1 tratto troppo corto");
  else if (corti > 1)
    testo += tr("; %1 tratti troppo corti").arg(corti);
  StatusLine->showMessage(testo);
}

// ---- drawing surface

const AlberoPunti& TMainForm::TracciaGomma() const { return gomma->Traccia(); }
Riquadro TMainForm::UltimoQuadratoGomma() const { return gomma->UltimoQuadrato(); }

Strumento* TMainForm::StrumentoAttivo() const {
  switch (attrezzo) {
    case Attrezzo::Matita:
      return matita.get();
    case Attrezzo::Gomma:
      return gomma.get();
    case Attrezzo::Selezione:
      return selezione.get();
  }
  // Reached only by a value outside the enumeration; it gives the function a result on each path.
  return matita.get();
}

// True while a tool drag or a pan is under way, that is, while a mouse button holds the surface.
bool TMainForm::Tracciando() const { return StrumentoAttivo()->Trascinando() || panoramica; }

// Decides what a press starts: the right button runs recognition, Space or a middle button with
// room to scroll starts a pan, and anything else goes to the active tool. The pointer position is
// stored first because SpeedButton1Click needs it to continue a stroke that is still being drawn.
void TMainForm::PaintMouseDown(Qt::MouseButton pulsante, int x, int y) {
  posizionePuntatore = QPoint(x, y);
  if (pulsante == Qt::RightButton) {
    SpeedButton1Click();
    return;
  }
  // A second button pressed during a drag is ignored; it would otherwise begin a new action inside
  // the one still open. The right button is handled before this test, so recognition can run in
  // the middle of a pencil stroke.
  if (StrumentoAttivo()->Trascinando()) return;
  // The middle button pans when there is somewhere to pan; otherwise it draws, as it always did.
  if (spazio || (pulsante == Qt::MiddleButton && vista->Scorrevole())) {
    // The optional holds the last pointer position of the pan, and its having a value is what
    // marks a pan as active.
    panoramica = QPoint(x, y);
    Paint->setCursor(Qt::ClosedHandCursor);
    return;
  }
  StrumentoAttivo()->Premi(vista->ADisegno({x, y}), Paint->ModificatoriPressione());
}

void TMainForm::PaintMouseMove(int x, int y) {
  posizionePuntatore = QPoint(x, y);
  if (panoramica) {
    // Scrolls by the old position minus the new one: moving the pointer from x = 100 to x = 110
    // passes -10. The stored position is then advanced, so each move adds only its own step. These
    // are surface pixels and are not converted by ADisegno.
    vista->Scorri(*panoramica - QPoint(x, y));
    panoramica = QPoint(x, y);
    return;
  }
  StrumentoAttivo()->Muovi(vista->ADisegno({x, y}));
}

void TMainForm::PaintMouseUp(int x, int y) {
  // A pan ends here without reaching the tool, which got no Premi for it and so must get no
  // Rilascia.
  if (panoramica) {
    panoramica.reset();
    Paint->setCursor(Qt::CrossCursor);
    return;
  }
  StrumentoAttivo()->Rilascia(vista->ADisegno({x, y}));
}

void TMainForm::PaintWheel(QPoint angolo, QPoint punto, Qt::KeyboardModifiers modificatori) {
  // With Ctrl the wheel zooms about the pointer, one step per event whatever the angle. A purely
  // horizontal turn has y = 0 and does nothing.
  if (modificatori.testFlag(Qt::ControlModifier)) {
    if (angolo.y() > 0)
      vista->ZoomAvanti(punto);
    else if (angolo.y() < 0)
      vista->ZoomIndietro(punto);
    return;
  }
  // An eighth of a degree per unit; a notch of 15 degrees scrolls 40 pixels.
  QPoint pixel = -angolo / 3;
  // A notch away from the user gives y = 120 and so pixel = (0, -40); Shift swaps the axes to
  // (-40, 0), which lets an ordinary wheel scroll sideways.
  if (modificatori.testFlag(Qt::ShiftModifier)) pixel = QPoint(pixel.y(), pixel.x());
  vista->Scorri(pixel);
}

void TMainForm::Ridisegna() { vista->Ridisegna(*documento, selezione->Fascia()); }

// Brings the whole window into step with the planes, after a command and also after changes made
// directly. The extent is updated before the repaint, which uses it. Calling it twice does no
// harm, as it only reads the document.
void TMainForm::DocumentoCambiato() {
  AggiornaEstensione();
  const Piani& piani = PianiDisegno();
  // The selector is refilled when the number of planes or the current one differs; otherwise
  // refreshing the two visibility buttons is enough. Names are not compared, so code that may have
  // changed them, like EseguiDialogoPiani, calls AggiornaSelettore itself.
  if (LayerSelector->count() != piani.NumeroPiani() || FPianoSelezionato != piani.Corrente())
    AggiornaSelettore();
  else
    PremiVisibilita(piani.CorrenteVisibile());
  Ridisegna();
  AggiornaListato();
  AggiornaAzioni();
}

// The surface grows to hold every element and stroke.
void TMainForm::AggiornaEstensione() {
  const Piani& piani = PianiDisegno();
  std::vector<Coord> angoli;
  for (const auto& piano : piani.ListaPiani()) {
    for (const ElementoPtr& e : piano->Elementi()) {
      const Riquadro r = e->Ingombro();
      // An element with an empty box contributes no corners; otherwise right - 1 would lie to the
      // left of the box.
      if (r.right <= r.left) continue;
      angoli.push_back({r.left, r.top});
      // The right and bottom edges lie one past the last pixel: a box from 5 to 15 contributes the
      // points 5 and 14.
      angoli.push_back({r.right - 1, r.bottom - 1});
    }
  }
  // Sketch strokes count for the current plane alone, while elements count for hidden planes too,
  // so that hiding a plane does not shrink the surface.
  if (const PianoLavoro* corrente = piani.PianoCorrente())
    for (const Tratto& t : corrente->Schizzo().Tratti())
      for (Coord c : t) angoli.push_back(c);
  vista->ImpostaEstensione(RiquadroDiPunti(angoli));
}

// ---- modes

void TMainForm::PremiModo(bool matita_) {
  (matita_ ? SpeedButton3 : SpeedButton2)->setChecked(true);
  // Each eraser item is enabled only when it would change the mode: "Attiva Gomma" with the
  // pencil, "Disattiva Gomma" with the eraser.
  AttivaGomma1->setEnabled(matita_);
  DisattivaGomma1->setEnabled(!matita_);
}

// The one place where the active tool changes. It refuses during a drag, because the tool that
// received Premi also has to receive the matching Rilascia.
void TMainForm::ScegliAttrezzo(Attrezzo nuovo) {
  if (StrumentoAttivo()->Trascinando()) return;
  attrezzo = nuovo;
  FModoMatita = nuovo == Attrezzo::Matita;
  Paint->setCursor(nuovo == Attrezzo::Selezione ? Qt::ArrowCursor : Qt::CrossCursor);
  // Only the selection tool keeps a selection; choosing another one empties it and repaints, so
  // that no marks stay behind.
  if (nuovo != Attrezzo::Selezione && !documento->Selezione().empty()) {
    documento->SvuotaSelezione();
    Ridisegna();
  }
}

void TMainForm::SpeedButton3Click() {
  Paint->setCursor(Qt::CrossCursor);
  // The button belongs to an exclusive group, so a click leaves it checked; the test keeps tool
  // and button in agreement.
  if (SpeedButton3->isChecked()) {
    ScegliAttrezzo(Attrezzo::Matita);
    AttivaGomma1->setEnabled(true);
    DisattivaGomma1->setEnabled(false);
  }
}

void TMainForm::SpeedButton2Click() {
  Paint->setCursor(Qt::CrossCursor);
  if (SpeedButton2->isChecked()) {
    ScegliAttrezzo(Attrezzo::Gomma);
    AttivaGomma1->setEnabled(false);
    DisattivaGomma1->setEnabled(true);
  }
}

void TMainForm::AttivaGomma1Click() {
  // setChecked does not emit clicked, so pressing the button from the menu command does not run
  // SpeedButton2Click, and the tool is chosen explicitly on the next line.
  PremiModo(false);
  ScegliAttrezzo(Attrezzo::Gomma);
}

void TMainForm::DisattivaGomma1Click() {
  PremiModo(true);
  ScegliAttrezzo(Attrezzo::Matita);
}

// The selection tool: both eraser items stay available to leave it.
void TMainForm::SelezioneClick() {
  // The menu item and SelezionaTuttoClick also arrive here, with the button not yet pressed.
  // Setting it releases the other two tools through their group.
  SpeedButtonSelezione->setChecked(true);
  ScegliAttrezzo(Attrezzo::Selezione);
  AttivaGomma1->setEnabled(true);
  DisattivaGomma1->setEnabled(true);
}

// ---- recognition

void TMainForm::SpeedButton1Click() {
  // Announces how many strokes the current plane holds before anything changes. During a pencil
  // drag the stroke under way is recorded later, so the count is taken without that step.
  if (const PianoLavoro* piano = PianiDisegno().PianoCorrente())
    emit PrimaDelRiconoscimento(static_cast<int>(piano->Schizzo().Tratti().size()));
  // The recognition is made off the window's thread, which keeps repainting; the drawing and
  // the log take it only in the command, so a stop leaves both as they were.
  const bool tracciando = attrezzo == Attrezzo::Matita && matita->Trascinando();
  // The worker fills this local through the reference captured by the lambda, and it is read once
  // Esegui has returned. The value Esegui gives back tells whether the mouse button was let go in
  // the meantime.
  Preparazione preparazione;
  const bool rilasciato = EsecutoreLungo::Esegui(
      this, tr("Riconoscimento in corso..."),
      [&](const Avanzamento& a) { preparazione = PreparaRiconoscimento(PianiDisegno(), a); });
  // Read after the run because the pointer may have moved during it; the tools expect drawing
  // coordinates, not surface ones.
  const Coord puntatore = vista->ADisegno(posizionePuntatore);
  if (preparazione.conclusione != Conclusione::Completato) {
    // A pencil drag under way keeps its stroke whole: it goes on, or ends where the pointer
    // was when its button was let go meanwhile.
    if (tracciando && rilasciato) {
      matita->Rilascia(puntatore);
    } else if (tracciando) {
      matita->Prosegui(QPoint(puntatore.x, puntatore.y));
    }
    if (preparazione.conclusione == Conclusione::MemoriaEsaurita)
      DialoghiCorrenti().Avviso(this, windowTitle(),
                                tr("Memoria insufficiente: il disegno resta come era."));
    return;
  }
  // A pencil drag under way gives its stroke so far to the recognition and goes on into a
  // new stroke (or ends, when its button was let go meanwhile).
  if (tracciando) matita->Registra();
  // A log that failed starts again: the recognition to come can then be undone.
  if (!Log().Integro()) Log().Riavvia(documento->righeLog, documento->righePrimaUltimo);
  // The undo stack takes ownership of the command in Esegui. The pointer stays usable for
  // MostraEsito below because the command remains on the stack as its latest entry.
  auto* comando = new ComandoRiconoscimento(*documento);
  // The finished result has to be in the command before Esegui, which runs it; the moved-from
  // preparation is not used again.
  comando->Preparato(std::move(*preparazione.pronto));
  documento->Esegui(comando);
  // Carrying out the command writes to the log, so its state is checked afterwards: a failure
  // disables the undo of recognition and is reported once.
  ControllaRegistro();
  MostraEsito(*comando);
  // The drag continues or ends only after the command has taken the recorded strokes, so the next
  // stroke starts outside the recognition.
  if (tracciando && rilasciato) {
    matita->Termina();
  } else if (tracciando) {
    matita->Riprendi(QPoint(puntatore.x, puntatore.y));
  }
}

// The undo of recognition keeps its own rules and working files, and stays in step with the
// stack: right after the recognition its undo is the stack's undo of that recognition; after
// other changes it is a command of its own, which can be undone in turn.
void TMainForm::Undo1Click() {
  QUndoStack& pila = documento->Pila();
  // The last command carried out stands at index - 1: with index 3 it is command 2, and with index
  // 0 there is nothing below. QUndoStack hands out const pointers, while GiaAnnullato changes the
  // command, hence the const_cast.
  auto* cima = pila.index() > 0 ? dynamic_cast<ComandoRiconoscimento*>(
                                      const_cast<QUndoCommand*>(pila.command(pila.index() - 1)))
                                : nullptr;
  // The short way through the stack needs three things: the latest command is a recognition, the
  // log still describes that one, and its plane is the current plane. If one of them fails, the
  // undo is recorded as a command of its own.
  const bool inCima = cima && cima->DescrittoDalLog() && cima->Piano() == PianiDisegno().Corrente();
  // The full copy is taken only where ComandoPiani will need the state before the undo, and it has
  // to be taken now, because AnnullaRiconoscimento changes the planes in place.
  Piani prima = inCima ? Piani() : PianiDisegno().Copia();
  const QString log = QFile::decodeName(Log().File(registro::NomeLog).c_str());
  // This call does the real work from the log files. The three outcomes that return early leave
  // the stack alone, so it still matches the drawing.
  switch (AnnullaRiconoscimento(PianiDisegno(), Log(), documento->righePrimaUltimo,
                                documento->righeLog, documento->pianoUltimoRiconoscimento)) {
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
  if (inCima) {
    // The recognition was undone just now: the stack steps below it.
    cima->GiaAnnullato();
    // The command was told on the line before that its work is already undone; in the other order
    // the recognition would be taken back twice. The undo here just moves the stack down one
    // place.
    pila.undo();
  } else {
    // The planes already hold the result, so the command is given the state before and a copy of
    // the state after. The selection is cleared next because its indices refer to the elements as
    // they were.
    documento->Esegui(new ComandoPiani(*documento, tr("Annulla Riconoscimento"), std::move(prima),
                                       PianiDisegno().Copia()));
    documento->SvuotaSelezione();
    DocumentoCambiato();
  }
  ControllaRegistro();
}

void TMainForm::RipetiClick() {
  QUndoStack& pila = documento->Pila();
  if (!pila.canRedo()) return;
  // The command to redo stands at index itself, and canRedo above guarantees that there is one. A
  // command of another kind gives null here and goes straight to pila.redo().
  auto* comando =
      dynamic_cast<ComandoRiconoscimento*>(const_cast<QUndoCommand*>(pila.command(pila.index())));
  // Looks up the plane the recognition belongs to, which need not be the current one. Without such
  // a plane nothing is prepared.
  const PianoLavoro* piano = comando ? PianiDisegno().Piano(comando->Piano()) : nullptr;
  if (piano) {
    // The recognition of the redo, with the settings and pen of the first run, off the
    // window's thread as the first run was; a stop leaves the redo undone.
    const Impostazioni impostazioniUtente = ImpostazioniCorrenti();
    const Penna pennaUtente = PennaCorrente();
    // Settings and pen are global, so the values of the first run are put in their place for the
    // preparation. That way a redo is computed from the same settings even if the user has changed
    // them since.
    ImpostazioniCorrenti() = comando->ImpostazioniUsate();
    PennaCorrente() = comando->PennaUsata();
    Preparazione preparazione;
    EsecutoreLungo::Esegui(this, tr("Riconoscimento in corso..."), [&](const Avanzamento& a) {
      preparazione = PreparaRiconoscimento(*piano, a);
    });
    // The user's values come back before the outcome is examined, so the early return after a stop
    // cannot leave the old ones in force.
    ImpostazioniCorrenti() = impostazioniUtente;
    PennaCorrente() = pennaUtente;
    if (preparazione.conclusione == Conclusione::MemoriaEsaurita)
      DialoghiCorrenti().Avviso(this, windowTitle(),
                                tr("Memoria insufficiente: il disegno resta come era."));
    if (preparazione.conclusione != Conclusione::Completato) return;
    comando->Preparato(std::move(*preparazione.pronto));
  }
  pila.redo();
}

// ---- planes

void TMainForm::PremiVisibilita(bool visibile) {
  (visibile ? Disattivo : Attivo)->setChecked(true);
}

// Refills the selector from the planes and selects the current one. FPianoSelezionato is set along
// with it, since DocumentoCambiato compares it with the current plane to decide whether a refill
// is due.
void TMainForm::AggiornaSelettore() {
  const Piani& piani = PianiDisegno();
  LayerSelector->clear();
  for (int i = 0; i < piani.NumeroPiani(); ++i) {
    LayerSelector->addItem(QString::fromStdString(piani.NomeDi(i)));
    if (i == piani.Corrente()) {
      LayerSelector->setCurrentIndex(i);
      FPianoSelezionato = i;
      PremiVisibilita(piani.CorrenteVisibile());
    }
  }
}

// Choosing a plane makes no undo command. The selection has to be emptied because it consists of
// element indices in the current plane, and the same numbers would point to other elements in the
// new one.
void TMainForm::LayerSelectorChange(int indice) {
  FPianoSelezionato = indice;
  PianiDisegno().ImpostaCorrente(indice);
  documento->SvuotaSelezione();
  PremiVisibilita(PianiDisegno().CorrenteVisibile());
  Ridisegna();
  AggiornaListato();
}

void TMainForm::CambiaVisibilita(bool visibile) {
  Piani& piani = PianiDisegno();
  PremiVisibilita(visibile);
  // Pressing the button of the state already in force ends here, so that the undo stack gets no
  // command without effect.
  if (!piani.PianoCorrente() || piani.CorrenteVisibile() == visibile) return;
  documento->Esegui(new ComandoVisibilita(*documento, piani.Corrente(), visibile));
}

// Disattivo is the "Piano visibile" button and so shows the plane; Attivo below hides it. The menu
// items Show1 and Hide1 lead to the same two handlers.
void TMainForm::DisattivoClick() { CambiaVisibilita(true); }
void TMainForm::AttivoClick() { CambiaVisibilita(false); }
void TMainForm::Show1Click() { DisattivoClick(); }
void TMainForm::Hide1Click() { AttivoClick(); }

void TMainForm::NewWindow1Click() {
  if (finestre.piani) finestre.piani->ProponiNome();
  EseguiDialogoPiani(tr("Nuovo Piano"));
}

void TMainForm::SelezionaPianoClick() { EseguiDialogoPiani(tr("Gestione Piani")); }

void TMainForm::EseguiDialogoPiani(const QString& nome) {
  if (!finestre.piani) return;
  Piani& piani = PianiDisegno();
  // The dialog edits the planes directly, not through commands. The copy and its textual print,
  // both taken beforehand, make it possible to find out afterwards whether something changed and
  // to record it as one step.
  Piani prima = piani.Copia();
  const std::string improntaPrima = Impronta(prima);
  // The plane of the last recognition and its elements, to see whether the dialog moved or
  // emptied it: undo would then delete elements that the recognition did not make.
  const PianoLavoro* riconosciuto = piani.Piano(documento->pianoUltimoRiconoscimento);
  const std::size_t elementi = riconosciuto ? riconosciuto->Elementi().size() : 0;
  finestre.piani->ImpostaPiani(&piani);
  finestre.piani->exec();
  activateWindow();  // the keyboard comes back to the drawing
  const PianoLavoro* dopo = piani.Piano(documento->pianoUltimoRiconoscimento);
  // The old pointer is only compared and not followed, since the dialog may have deleted that
  // plane. A different plane at the same index, or another number of elements, makes the log
  // useless for undoing.
  if (dopo != riconosciuto || (dopo && dopo->Elementi().size() != elementi))
    documento->DimenticaUltimoRiconoscimento();
  // Only a change of the planes themselves is a command; a new current plane is not.
  Piani confronto = piani.Copia();
  // The print begins with the current index, so the copy gets the old one back before the
  // comparison. Moving from plane 0 to plane 1 and changing nothing else then gives equal prints.
  confronto.ImpostaCorrente(prima.Corrente());
  if (Impronta(confronto) != improntaPrima)
    documento->Esegui(new ComandoPiani(*documento, nome, std::move(prima), piani.Copia()));
  documento->SvuotaSelezione();
  // Needed in addition to DocumentoCambiato, which does not notice a plane that was merely
  // renamed.
  AggiornaSelettore();
  DocumentoCambiato();
}

void TMainForm::SpeedButton4Click() {
  Piani& piani = PianiDisegno();
  PianoLavoro* piano = piani.PianoCorrente();
  if (!piano) return;
  // The indices of the whole plane, for instance 0, 1, 2 for three elements. They serve for the
  // copies before and after and for the command.
  std::vector<int> tutti(piano->Elementi().size());
  std::iota(tutti.begin(), tutti.end(), 0);
  // The elements are moved in place further down, so their old state is copied first; undoing the
  // adjustment depends on it.
  std::vector<ElementoPtr> prima = CopieDi(*piano, tutti);
  // The passes run off the window's thread on the graph's own copy of the sides; the
  // elements move on this thread once they are over, so a stop leaves them as they were.
  Conclusione conclusione = Conclusione::MemoriaEsaurita;
  try {
    grafo g(piano->Elementi());
    EsecutoreLungo::Esegui(this, tr("Assestamento in corso..."),
                           [&](const Avanzamento& a) { conclusione = g.Calcola(8, a); });
    // Only a finished calculation is applied; a stop or a lack of memory during it leaves the
    // elements untouched.
    if (conclusione == Conclusione::Completato) g.ApplicaSpostamenti();
  } catch (const std::bad_alloc&) {
    conclusione = Conclusione::MemoriaEsaurita;
  }
  if (conclusione == Conclusione::Annullato) return;
  if (conclusione == Conclusione::MemoriaEsaurita) {
    DialoghiCorrenti().Avviso(this, windowTitle(),
                              tr("Memoria insufficiente: il piano resta come era."));
    return;
  }
  std::vector<ElementoPtr> dopo = CopieDi(*piano, tutti);
  // Compares the elements pairwise, by their text and their Spostato value. If no pair differs, no
  // command is made and the undo stack keeps its redo part.
  const bool cambiato =
      !std::equal(prima.begin(), prima.end(), dopo.begin(), dopo.end(),
                  [](const ElementoPtr& a, const ElementoPtr& b) {
                    return a->Scrivi() == b->Scrivi() && a->Spostato() == b->Spostato();
                  });
  if (cambiato)
    documento->Esegui(new ComandoSostituisci(*documento, tr("Assesta"), piani.Corrente(), tutti,
                                             std::move(prima), std::move(dopo), true));
  documento->SvuotaSelezione();
  DocumentoCambiato();
}

// ---- options, help, about, other windows

void TMainForm::GeneralOption1Click() {
  if (!finestre.opzioni) return;
  // Both option commands open the same dialog and differ in the page: 0 for the general options, 1
  // for recognition.
  finestre.opzioni->MostraPagina(0);
  finestre.opzioni->exec();
}

void TMainForm::RiconoscimentoLinee1Click() {
  if (!finestre.opzioni) return;
  finestre.opzioni->MostraPagina(1);
  finestre.opzioni->exec();
}

void TMainForm::MostraAiuto(int contesto) {
  // Asked from a modal dialog, the manual opens as a window of that dialog: the dialog
  // blocks every other window, its own ones excepted.
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) {
    // Looks for a help window that this dialog already has, so that asking twice reuses it. A null
    // name matches whatever the object is called, and the search stays with the dialog's direct
    // children.
    auto* sua = modale->findChild<TFinestraAiuto*>(QString(), Qt::FindDirectChildrenOnly);
    if (!sua) {
      sua = new TFinestraAiuto(modale);
      // Closing deletes the help window, so they do not pile up in a dialog that is kept and shown
      // again; the next request creates a new one.
      sua->setAttribute(Qt::WA_DeleteOnClose);
    }
    sua->MostraContesto(contesto);
    return;
  }
  Guida().MostraContesto(contesto);
}

TFinestraAiuto& TMainForm::Guida() {
  // The help window is created at the first request and kept afterwards. The remembered place is
  // applied at that moment, so RicordaPostoAiuto has to be called before the manual is first
  // opened.
  if (!FinestraAiuto) {
    FinestraAiuto = new TFinestraAiuto(this);
    if (postoAiuto) FinestraAiuto->Colloca(*postoAiuto);
  }
  return *FinestraAiuto;
}

void TMainForm::RicordaPostoAiuto(QPoint posizione) { postoAiuto = posizione; }

std::optional<QPoint> TMainForm::PostoAiuto() const {
  // Gives a place only once the window has been shown or placed; before that pos() would be a
  // meaningless default that would be remembered for the next run.
  if (FinestraAiuto && FinestraAiuto->Collocata()) return FinestraAiuto->pos();
  return std::nullopt;
}

void TMainForm::Contents1Click() { Guida().MostraContenuti(); }

void TMainForm::SearchforHelpOn1Click() { Guida().MostraIndice(); }

void TMainForm::About1Click() {
  if (!finestre.about) return;
  finestre.about->Centra();
  finestre.about->exec();
  activateWindow();
}

void TMainForm::PenEditor1Click() {
  // show, unlike exec, leaves the main window usable, so the pen can be applied to one selection
  // after another; the choice arrives through PennaScelta in ApplicaPenna.
  if (finestre.penna) finestre.penna->show();
}

void TMainForm::TextWindow1Click() {
  if (!finestre.listato) return;
  AggiornaListato();
  finestre.listato->show();
}

// The listing shows the current plane's elements, one entry each, in plane order; its
// selected lines are the selected elements.
void TMainForm::AggiornaListato() {
  TTextForm* listato = finestre.listato;
  if (!listato) return;
  // While the flag is up, SelezioneDalListato ignores the list's signals. Without it, emptying the
  // list would be taken for the user deselecting everything.
  aggiornandoListato = true;
  listato->SvuotaVoci();
  listato->ThreeText->clear();
  if (const PianoLavoro* piano = PianiDisegno().PianoCorrente()) {
    for (const ElementoPtr& e : piano->Elementi()) {
      std::optional<QStringList> sottoTesti;
      // Not every element has segments to list; without them the optional stays empty, which is
      // distinct from an empty list.
      if (auto segmenti = e->ScriviSegmenti()) {
        sottoTesti.emplace();
        for (const std::string& s : *segmenti) sottoTesti->append(QString::fromStdString(s));
      }
      // The statement with its pen clause, so that "Copia" carries the pen along.
      listato->AggiungiVoce(QString::fromStdString(Istruzione(*e)), std::move(sottoTesti));
    }
  }
  aggiornandoListato = false;
  // The rebuilt rows start unselected, so the document's selection is put back onto them.
  AggiornaSelezioneListato();
}

void TMainForm::AggiornaSelezioneListato() {
  TTextForm* listato = finestre.listato;
  if (!listato) return;
  aggiornandoListato = true;
  // Rows are changed one by one, and each change could report a half-set selection back to the
  // document. The blocker holds the list's signals until the function ends; row i stands for
  // element i.
  const QSignalBlocker blocco(listato->ListBox1);
  for (int i = 0; i < listato->ListBox1->count(); ++i)
    listato->ListBox1->item(i)->setSelected(documento->Selezionato(i));
  aggiornandoListato = false;
  listato->ListBox1->viewport()->update();
}

void TMainForm::SelezioneDalListato() {
  // Changes made by the program itself are ignored; otherwise the listing and the document would
  // keep answering each other.
  if (aggiornandoListato || !finestre.listato) return;
  std::vector<int> scelti;
  for (int i = 0; i < finestre.listato->ListBox1->count(); ++i)
    if (finestre.listato->ListBox1->item(i)->isSelected()) scelti.push_back(i);
  documento->ImpostaSelezione(std::move(scelti));
  Ridisegna();
}

void TMainForm::TagliaElementi(const QList<int>& righe) {
  const PianoLavoro* piano = PianiDisegno().PianoCorrente();
  if (!piano) return;
  std::vector<int> indici;
  // The row numbers come from the listing as indices into the plane; those outside it are dropped,
  // and if none is left no command is made.
  for (int riga : righe)
    if (riga >= 0 && riga < static_cast<int>(piano->Elementi().size())) indici.push_back(riga);
  if (indici.empty()) return;
  documento->Esegui(
      new ComandoTogli(*documento, tr("Taglia"), PianiDisegno().Corrente(), std::move(indici)));
}

std::vector<ElementoPtr> TMainForm::ElementiDiTesto(const QString& testo) const {
  // Blank text ends here. Callers take an empty result as "nothing to paste", the same answer they
  // get for text that cannot be read.
  if (testo.trimmed().isEmpty()) return {};
  // The statements become a drawing of one plane, read by the drawing-file reader.
  std::istringstream disegno("Start\r\nPiano (_x_) {\r\n" + testo.toStdString() +
                             "\r\n}\r\nEnd\r\n");
  // A statement without a pen clause takes the current pen, as if it were drawn now.
  Piani letti;
  // Requires exactly one plane, so text that closes the wrapping plane and opens another is
  // refused whole rather than pasted in part.
  if (!LeggiDisegno(disegno, letti, PennaCorrente()) || letti.NumeroPiani() != 1) return {};
  return std::move(letti.Piano(0)->Elementi());
}

void TMainForm::IncollaElementi(const QString& testo) {
  if (!PianiDisegno().PianoCorrente()) return;
  std::vector<ElementoPtr> nuovi = ElementiDiTesto(testo);
  if (nuovi.empty()) return;
  // Text from the listing goes in at its own coordinates, unlike IncollaClick, which shifts the
  // elements and switches to the selection tool first.
  documento->Esegui(new ComandoInserisci(*documento, tr("Incolla"), PianiDisegno().Corrente(),
                                         std::move(nuovi), attrezzo == Attrezzo::Selezione));
}

// ---- editing the selection

void TMainForm::SelezionaTuttoClick() {
  const PianoLavoro* piano = PianiDisegno().PianoCorrente();
  if (!piano) return;
  // Switches the tool first, because a selection belongs to the selection tool: ScegliAttrezzo
  // empties it when another one is chosen.
  if (attrezzo != Attrezzo::Selezione) SelezioneClick();
  std::vector<int> tutti(piano->Elementi().size());
  std::iota(tutti.begin(), tutti.end(), 0);
  documento->ImpostaSelezione(std::move(tutti));
  Ridisegna();
}

void TMainForm::DeselezionaClick() {
  documento->SvuotaSelezione();
  Ridisegna();
}

void TMainForm::EliminaClick() {
  // The guard also keeps a command without effect from entering the stack, where it would discard
  // what could still be redone.
  if (documento->Selezione().empty()) return;
  documento->Esegui(new ComandoTogli(*documento, tr("Elimina"), PianiDisegno().Corrente(),
                                     documento->Selezione()));
}

void TMainForm::DuplicaClick() {
  const PianoLavoro* piano = PianiDisegno().PianoCorrente();
  if (!piano || documento->Selezione().empty()) return;
  std::vector<ElementoPtr> copie = CopieDi(*piano, documento->Selezione());
  // The copies, not the originals, are shifted by 10 in both directions: a point at (50, 60) is
  // duplicated at (60, 70).
  for (ElementoPtr& e : copie) e->Trasla(ScostamentoCopia, ScostamentoCopia);
  documento->Esegui(new ComandoInserisci(*documento, tr("Duplica"), PianiDisegno().Corrente(),
                                         std::move(copie), true));
}

// The selected statements as drawing-language text with their pen clauses: one statement
// per line, CR LF, as the listing copies them.
QString TMainForm::TestoSelezione() const {
  // The selection holds indices into the current plane, which are used here without a range check;
  // that is why changing plane clears the selection. Without a plane the text is empty.
  const PianoLavoro* piano = PianiDisegno().PianoCorrente();
  QString testo;
  if (!piano) return testo;
  for (int i : documento->Selezione())
    testo += QString::fromStdString(Istruzione(*piano->Elementi()[static_cast<std::size_t>(i)])) +
             QStringLiteral("\r\n");
  return testo;
}

void TMainForm::CopiaClick() {
  if (documento->Selezione().empty()) return;
  QGuiApplication::clipboard()->setText(TestoSelezione());
}

void TMainForm::TagliaClick() {
  if (documento->Selezione().empty()) return;
  // The text is taken before the command runs, because afterwards the selected elements are no
  // longer in the plane.
  QGuiApplication::clipboard()->setText(TestoSelezione());
  documento->Esegui(new ComandoTogli(*documento, tr("Taglia"), PianiDisegno().Corrente(),
                                     documento->Selezione()));
}

// Pasted elements land offset from where they were copied, so that they are seen.
void TMainForm::IncollaClick() {
  if (!PianiDisegno().PianoCorrente()) return;
  std::vector<ElementoPtr> nuovi = ElementiDiTesto(QGuiApplication::clipboard()->text());
  // A clipboard with foreign text or without text gives no elements, and the command then does
  // nothing, not even changing the tool.
  if (nuovi.empty()) return;
  for (ElementoPtr& e : nuovi) e->Trasla(ScostamentoCopia, ScostamentoCopia);
  // Done once there is something to paste, so that the new elements can be moved straight away.
  if (attrezzo != Attrezzo::Selezione) SelezioneClick();
  documento->Esegui(new ComandoInserisci(*documento, tr("Incolla"), PianiDisegno().Corrente(),
                                         std::move(nuovi), true));
}

void TMainForm::SpostaClick(int dx, int dy) { SpostaSelezione(*documento, dx, dy); }

// The three flags tell which properties of nuova are to be applied; the others stay as each
// element has them. With colore alone, two lines of widths 1 and 3 both take the new colour and
// keep their widths.
void TMainForm::ApplicaPenna(const Penna& nuova, bool colore, bool stile, bool larghezza) {
  const PianoLavoro* piano = PianiDisegno().PianoCorrente();
  if (!piano || documento->Selezione().empty()) return;
  // Two separate sets of copies are made for the same indices: one stays untouched for undo, the
  // other gets the new pen. The elements in the plane change only when the command runs.
  const std::vector<int> indici = documento->Selezione();
  std::vector<ElementoPtr> prima = CopieDi(*piano, indici);
  std::vector<ElementoPtr> dopo = CopieDi(*piano, indici);
  for (ElementoPtr& e : dopo) {
    Penna p = e->PennaPropria();
    if (colore) p.colore = nuova.colore;
    if (stile) p.stile = nuova.stile;
    if (larghezza) p.larghezza = nuova.larghezza;
    e->ImpostaPenna(p);
  }
  documento->Esegui(new ComandoSostituisci(*documento, tr("Penna"), PianiDisegno().Corrente(),
                                           indici, std::move(prima), std::move(dopo), false));
}

// ---- view

QPoint TMainForm::PernoZoom() const {
  // The zoom keeps the point under the pointer in place. When the pointer is elsewhere, as after
  // choosing the command from the menu, the centre of the surface serves instead.
  const QPoint puntatore = Paint->mapFromGlobal(QCursor::pos());
  return Paint->rect().contains(puntatore) ? puntatore : Paint->rect().center();
}

void TMainForm::ZoomAvantiClick() { vista->ZoomAvanti(PernoZoom()); }
void TMainForm::ZoomIndietroClick() { vista->ZoomIndietro(PernoZoom()); }
void TMainForm::Zoom100Click() { vista->ImpostaZoom(1.0, PernoZoom()); }

void TMainForm::AdattaClick() {
  std::vector<Coord> angoli;
  for (const auto& piano : PianiDisegno().ListaPiani()) {
    // Hidden planes do not count, except the current one. AggiornaEstensione differs here: it
    // includes the elements of hidden planes too.
    if (!piano->Visibile() && piano.get() != PianiDisegno().PianoCorrente()) continue;
    for (const ElementoPtr& e : piano->Elementi()) {
      const Riquadro r = e->Ingombro();
      if (r.right <= r.left) continue;
      angoli.push_back({r.left, r.top});
      angoli.push_back({r.right - 1, r.bottom - 1});
    }
  }
  if (const PianoLavoro* corrente = PianiDisegno().PianoCorrente())
    for (const Tratto& t : corrente->Schizzo().Tratti())
      for (Coord c : t) angoli.push_back(c);
  // An empty drawing has no box to fit, so the view stays as it is.
  if (angoli.empty()) return;
  vista->Adatta(RiquadroDiPunti(angoli));
}

// ---- files

void TMainForm::RipristinaCartella() { QDir::setCurrent(FCartellaIniziale); }

// The text needs a %1, where the file name goes in the separators of the platform. The message
// shown is also returned.
QString TMainForm::Avviso(const QString& testo, const QString& file) {
  const QString messaggio = testo.arg(QDir::toNativeSeparators(file));
  DialoghiCorrenti().Avviso(this, tr("QUILA: Sketch Editor"), messaggio);
  return messaggio;
}

// Call it after each step that writes or restarts the log. It keeps "Annulla Riconoscimento" in
// step with the log and warns once per failure: the flag suppresses repeats until the log is found
// intact again.
void TMainForm::ControllaRegistro() {
  const bool integro = Log().Integro();
  Undo1->setEnabled(integro);
  if (integro) {
    registroAvvisato = false;
    return;
  }
  if (registroAvvisato) return;
  registroAvvisato = true;
  Avviso(tr("Il file di lavoro %1 non si può scrivere. Il riconoscimento funziona, ma non "
            "si potrà annullare finché il file non si potrà scrivere di nuovo."),
         QFile::decodeName(Log().File(registro::NomeLog).c_str()));
}

void TMainForm::SelezionaTutto1Click() {
  // Starting a new drawing discards the old one together with its undo history, so unsaved work
  // needs a confirmation.
  if (Modificato() && !ProConfirmDialog1->Execute()) return;
  PianiDisegno().Reimposta();
  // A new drawing keeps nothing of the old one, its strokes neither.
  PianiDisegno().PianoCorrente()->Schizzo().Pulisci();
  // The commands on the stack describe the old drawing and are dropped with it.
  documento->Ricomincia();
  if (finestre.listato) finestre.listato->SvuotaVoci();
  vista->Riparti();
  AggiornaEstensione();
  Ridisegna();
  AggiornaSelettore();
  documento->ImpostaNomeFile(QString());
  // The log restarts as well, so that the undo of recognition cannot bring strokes of the previous
  // drawing into this one.
  documento->Log().Riavvia(documento->righeLog, documento->righePrimaUltimo);
  ControllaRegistro();
  AggiornaTitolo();
  AggiornaAzioni();
}

// Reads the file into a plane set of its own, off the window's thread; the drawing is
// replaced only when the whole file was read, so a file that is no drawing, a lack of
// memory, or a reading stopped with "Annulla" (none), leaves the work as it was.
std::optional<EsitoLettura> TMainForm::Carica(const QString& nomeFile) {
  // The worker reads into this separate set and leaves the drawing alone, so the window can go on
  // repainting the old one meanwhile.
  Piani letti;
  EsitoLettura esito = EsitoLettura::NonValido;
  bool fermato = false;
  const std::string nome = NomeLocale(nomeFile);
  // A lack of memory is caught inside the work itself and turned into an outcome, so that no
  // exception has to pass through the runner. A file that does not open leaves the outcome at
  // NonValido.
  EsecutoreLungo::Esegui(this, tr("Apertura in corso..."), [&](const Avanzamento& a) {
    try {
      FileConAvanzamento file(nome, a);
      if (file.Aperto()) esito = letti.CaricaConEsito(file);
      fermato = file.Fermato();
    } catch (const std::bad_alloc&) {
      esito = EsitoLettura::MemoriaEsaurita;
    }
  });
  // The stop is tested before the outcome, because a reading broken off halfway can look like an
  // invalid file, and the user would then get a warning for it.
  if (fermato) return std::nullopt;
  if (esito != EsitoLettura::Letto) return esito;
  // A file without planes is refused, since the next line needs a plane 0 to make current.
  if (letti.NumeroPiani() == 0) return EsitoLettura::NonValido;
  letti.ImpostaCorrente(0);
  documento->SostituisciPiani(std::move(letti));
  return EsitoLettura::Letto;
}

// The drawing of the file replaces the one shown; a file that is no drawing leaves it.
bool TMainForm::ApriDisegno(const QString& nomeFile) {
  const std::optional<EsitoLettura> esito = Carica(nomeFile);
  // Goes back to the start folder whatever the outcome, since a file dialog may have changed the
  // current one.
  RipristinaCartella();
  if (!esito) return false;  // stopped: nothing changed, nothing to say
  const bool letto = *esito == EsitoLettura::Letto;
  if (letto) {
    // The old commands refer to planes that have just been replaced, so the stack is emptied;
    // name, log and view then start anew for the drawing read.
    documento->Ricomincia();
    vista->Riparti();
    documento->ImpostaNomeFile(nomeFile);
    documento->Log().Riavvia(documento->righeLog, documento->righePrimaUltimo);
    ControllaRegistro();
    emit DisegnoUsato(nomeFile);
  } else if (*esito == EsitoLettura::MemoriaEsaurita) {
    Avviso(tr("Memoria insufficiente per aprire %1: il disegno resta come era."), nomeFile);
  } else {
    Avviso(tr("Il file %1 non si può leggere o non contiene un disegno."), nomeFile);
  }
  return letto;
}

void TMainForm::Open1Click() {
  // The confirmation comes before the file dialog, so the user does not choose a file only to be
  // asked about losing work.
  if (!Modificato() || ProConfirmDialog1->Execute()) {
    const std::optional<QString> scelto = DialoghiCorrenti().ApriFile(
        this, RichiestaFile{tr("File Quila |*.QSK"), QStringLiteral("QSK"), true});
    if (scelto) ApriDisegno(*scelto);
  }
  DocumentoCambiato();
  AggiornaSelettore();
  AggiornaListato();
}

bool TMainForm::ApriFile(const QString& nomeFile) {
  // The suffix is what follows the last dot, so "a.b.QSK" counts as QSK; case does not matter.
  const QString estensione = QFileInfo(nomeFile).suffix();
  if (estensione.compare(QLatin1String("PTI"), Qt::CaseInsensitive) == 0)
    return ImportaPunti(nomeFile);
  if (estensione.compare(QLatin1String("QSK"), Qt::CaseInsensitive) != 0) {
    Avviso(tr("Il file %1 non è un disegno (.QSK) né un file di punti (.PTI)."), nomeFile);
    return false;
  }
  // Asked for a drawing only. A file of points merely adds strokes to the current plane and can be
  // undone, so it needs no confirmation.
  if (Modificato() && !ProConfirmDialog1->Execute()) return false;
  const bool letto = ApriDisegno(nomeFile);
  DocumentoCambiato();
  AggiornaSelettore();
  AggiornaListato();
  return letto;
}

// The recovered drawing comes as one change over the empty one: it is unsaved, and undoing
// it gives the empty drawing back. It takes the file name the drawing had, if any.
void TMainForm::RipristinaDisegno(Piani piani, const QString& nomeFile) {
  // Ensures that plane 0 exists before it is made current, even if nothing was recovered.
  if (piani.NumeroPiani() == 0) piani.AggiungiPiano("NoName01");
  piani.ImpostaCorrente(0);
  documento->Ricomincia();
  documento->ImpostaNomeFile(nomeFile);
  documento->Log().Riavvia(documento->righeLog, documento->righePrimaUltimo);
  ControllaRegistro();
  // The state before the recovery is copied first. The planes are then replaced and the change
  // recorded as a command; piani is moved from last, after its own copy has been taken.
  Piani prima = PianiDisegno().Copia();
  documento->SostituisciPiani(piani.Copia());
  documento->Esegui(
      new ComandoPiani(*documento, tr("Ripristina"), std::move(prima), std::move(piani)));
  DocumentoCambiato();
  AggiornaSelettore();
  AggiornaListato();
}

// Writes the whole drawing through a temporary file in the same folder, which replaces
// the old file only once complete.
bool TMainForm::Scrivi(const QString& nomeFile) { return ScriviDisegno(PianiDisegno(), nomeFile); }

bool TMainForm::ScrivibileComeDisegno(const QString& nomeFile) {
  namespace fs = std::filesystem;
  // Brings a path to one spelling: absolute, with links and ".." resolved as far as the path
  // exists. A target such as "x/../quila.lock" is then recognised as quila.lock, even if the file
  // has still to be created.
  const auto intero = [](const fs::path& p) {
    std::error_code ec;
    const fs::path assoluto = fs::absolute(p, ec);
    return ec ? p : fs::weakly_canonical(assoluto, ec).lexically_normal();
  };
  const fs::path file = intero(fs::path(NomeLocale(nomeFile)));
  // Both folders are checked because they differ when this editor works in a private one: the
  // start folder then holds the working files of another editor, which must not be overwritten
  // either.
  for (const fs::path& cartella : {Log().Cartella(), fs::path(NomeLocale(FCartellaIniziale))}) {
    for (const char* nome :
         {registro::NomeLog, registro::NomeAppoggio, registro::NomeAnnulla, "quila.lock"}) {
      if (intero(cartella / nome) == file) {
        Avviso(tr("Il file %1 è un file di lavoro dell'editor: il disegno non vi si può "
                  "scrivere."),
               nomeFile);
        return false;
      }
    }
  }
  return true;
}

// Always writes: a user who saves expects the file on disk, changed or not.
void TMainForm::Save1Click() {
  // A drawing without a name goes through the dialog, which has the same checks of its own.
  if (NomeFile().isEmpty()) {
    SaveAs1Click();
    return;
  }
  if (!ScrivibileComeDisegno(NomeFile())) return;
  if (Scrivi(NomeFile())) {
    // Marked as saved only after the writing has succeeded; after a failure the title keeps its
    // mark and closing still asks.
    documento->SegnaSalvato();
    emit DisegnoUsato(NomeFile());
  } else {
    Avviso(tr("Il disegno non si può scrivere nel file %1."), NomeFile());
  }
}

void TMainForm::SaveAs1Click() {
  const std::optional<QString> scelto = DialoghiCorrenti().SalvaFile(
      this, RichiestaFile{tr("File Quila (.QSK)|*.QSK"), QStringLiteral("QSK"), false});
  if (!scelto) return;
  if (!ScrivibileComeDisegno(*scelto)) {
    RipristinaCartella();
    return;
  }
  const bool scritto = Scrivi(*scelto);
  RipristinaCartella();
  if (scritto) {
    // The drawing takes the new name only after it was written there, so a failed "Salva con nome"
    // leaves the old file as the one "Salva" uses.
    documento->ImpostaNomeFile(*scelto);
    documento->SegnaSalvato();
    emit DisegnoUsato(*scelto);
  } else {
    Avviso(tr("Il disegno non si può scrivere nel file %1."), *scelto);
  }
}

bool TMainForm::ImportaPunti(const QString& nomeFile) {
  // The plane is used without a null test, so a current plane has to exist when this is called.
  PianoLavoro* piano = PianiDisegno().PianoCorrente();
  // The sketch before the import, kept for undo; further down it is moved into the command.
  schizzo prima = piano->Schizzo();
  // The file is read off the window's thread; the sketch takes its strokes after.
  FilePTI::Lettura letti;
  bool fermato = false;
  const std::string nome = NomeLocale(nomeFile);
  EsecutoreLungo::Esegui(this, tr("Importazione in corso..."), [&](const Avanzamento& a) {
    try {
      FileConAvanzamento file(nome, a);
      if (file.Aperto()) letti = FilePTI::LeggiConEsito(file);
      fermato = file.Fermato();
    } catch (const std::bad_alloc&) {
      letti = {EsitoLettura::MemoriaEsaurita, {}};
    }
  });
  RipristinaCartella();
  if (fermato) return false;  // stopped: nothing changed, nothing to say
  // Three outcomes in one value: empty when the file could not be used, 0 for a valid file that
  // added nothing, and the number of strokes otherwise. Only the last makes a command, but 0 also
  // counts as success for the caller.
  std::optional<int> aggiunti;
  if (letti.esito == EsitoLettura::Letto) {
    try {
      // Into a copy, so that running out of memory halfway leaves the sketch as it was.
      schizzo importato = piano->Schizzo();
      aggiunti = importato.ImportaTratti(letti.tratti);
      // The sketch is replaced in one step once the import into the copy is complete.
      piano->Schizzo() = std::move(importato);
    } catch (const std::bad_alloc&) {
      aggiunti.reset();
      letti.esito = EsitoLettura::MemoriaEsaurita;
    }
  }
  if (letti.esito == EsitoLettura::MemoriaEsaurita)
    Avviso(tr("Memoria insufficiente per importare %1: i tratti restano come erano."), nomeFile);
  else if (!aggiunti)
    Avviso(tr("Il file %1 non si può leggere o non è un file di punti."), nomeFile);
  else if (*aggiunti > 0)
    documento->Esegui(new ComandoSchizzo(*documento, tr("Importa PTI"), PianiDisegno().Corrente(),
                                         std::move(prima), piano->Schizzo()));
  DocumentoCambiato();
  return aggiunti.has_value();
}

void TMainForm::ImportPTI1Click() {
  const std::optional<QString> scelto = DialoghiCorrenti().ApriFile(
      this, RichiestaFile{tr("File PTI |*.PTI"), QStringLiteral("PTI"), true});
  if (!scelto) return;
  ImportaPunti(*scelto);
}

// The export asks for the file, then for the background (and the scale of a PNG).
void TMainForm::Esporta(const QString& filtro, const QString& estensione) {
  const std::optional<QString> scelto =
      DialoghiCorrenti().SalvaFile(this, RichiestaFile{filtro, estensione, false});
  // The folder is restored before the test for a cancelled dialog, so that it happens on each way
  // out.
  RipristinaCartella();
  if (!scelto || !ScrivibileComeDisegno(*scelto)) return;
  const bool png = estensione == QLatin1String("png");
  // The scale concerns the PNG only, so the dialog is told whether to offer it. Cancelling here
  // leaves the disk untouched, as nothing has been written yet.
  const std::optional<SceltaEsportazione> scelta =
      DialoghiCorrenti().OpzioniEsportazione(this, png);
  if (!scelta) return;
  const OpzioniEsportazione opzioni{scelta->sfondoTrasparente, scelta->scala};
  bool scritto = false;
  // The extension passed by the three callers, not the one in the chosen name, decides the format;
  // whatever is neither png nor svg is written as PDF.
  if (png)
    scritto = EsportaPNG(PianiDisegno(), *scelto, opzioni);
  else if (estensione == QLatin1String("svg"))
    scritto = EsportaSVG(PianiDisegno(), *scelto, opzioni);
  else
    scritto = EsportaPDF(PianiDisegno(), *scelto, opzioni);
  if (!scritto) Avviso(tr("Il disegno non si può esportare nel file %1."), *scelto);
}

void TMainForm::EsportaSVG1Click() { Esporta(tr("File SVG |*.svg"), QStringLiteral("svg")); }

void TMainForm::EsportaPNG1Click() { Esporta(tr("File PNG |*.png"), QStringLiteral("png")); }

void TMainForm::EsportaPDF1Click() { Esporta(tr("File PDF |*.pdf"), QStringLiteral("pdf")); }
