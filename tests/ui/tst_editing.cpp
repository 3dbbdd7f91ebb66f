// The editing model: every change is a command whose undo and redo give the drawing back
// exactly, at 100% and at 250%; the selection by click, Shift+click and rubber band; moves
// by drag and by keys; the clean state and the title; the undo of recognition beside the
// stack; zoom and scrolling in drawing coordinates.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include "app/AreaDisegno.h"
#include "app/MainForm.h"
#include "app/QtCanvas.h"
#include "app/Vista.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"
#include "files/ScritturaDisegno.h"
#include "model/Linea.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/EditorDiProva.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

namespace {

using Azione = std::function<void()>;

}  // namespace

class TestEditing : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<ScriptedDialoghi> dialoghi;
  std::unique_ptr<TTextForm> listato;
  std::unique_ptr<TPlanes> dialogoPiani;
  std::unique_ptr<TOptions> opzioni;
  std::unique_ptr<TDialogPen> penna;
  std::unique_ptr<TMainForm> finestra;

  Piani& P() { return finestra->PianiDisegno(); }
  PianoLavoro& Corrente() { return *P().PianoCorrente(); }
  TVista& V() { return finestra->Vista(); }
  QUndoStack& Pila() { return finestra->Documento().Pila(); }
  const std::vector<int>& Scelti() { return finestra->Documento().Selezione(); }

  // The drawing as the writer writes it, with what the file leaves out: visibility, the
  // current plane, pens and the strokes of every plane.
  std::string Stato() {
    std::ostringstream s;
    s << P() << "corrente " << P().Corrente() << '\n';
    for (const auto& piano : P().ListaPiani()) {
      s << piano->Nome() << (piano->Visibile() ? "" : " nascosto") << '\n';
      for (const ElementoPtr& e : piano->Elementi()) {
        const Penna& p = e->PennaPropria();
        s << int{p.colore.r} << ',' << int{p.colore.g} << ',' << int{p.colore.b} << ' '
          << p.larghezza << ' ' << static_cast<int>(p.stile) << '\n';
      }
      for (const Tratto& t : piano->Schizzo().Tratti()) {
        for (Coord c : t) s << c << ' ';
        s << '\n';
      }
    }
    return s.str();
  }

  // The surface pixel whose drawing pixel is p at the current zoom.
  QPoint Schermo(Coord p) {
    const QPointF s = V().ASchermo(QPointF(p.x, p.y));
    return QPoint(static_cast<int>(std::ceil(s.x() - 1e-9)),
                  static_cast<int>(std::ceil(s.y() - 1e-9)));
  }
  QList<QPoint> Schermo(const QList<QPoint>& disegno) {
    QList<QPoint> punti;
    for (QPoint p : disegno) punti << Schermo(Coord{p.x(), p.y()});
    return punti;
  }
  void Trascina(const QList<QPoint>& disegno, Qt::KeyboardModifiers m = Qt::NoModifier) {
    const QList<QPoint> punti = Schermo(disegno);
    QTest::mousePress(finestra->Paint, Qt::LeftButton, m, punti.first());
    for (qsizetype i = 1; i < punti.size(); ++i) QTest::mouseMove(finestra->Paint, punti[i]);
    QTest::mouseRelease(finestra->Paint, Qt::LeftButton, m, punti.last());
  }
  void Clic(Coord p, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseClick(finestra->Paint, Qt::LeftButton, m, Schermo(p));
  }
  void Riconosci() { QTest::mouseClick(finestra->Paint, Qt::RightButton, Qt::NoModifier, {5, 5}); }
  // Keys reach the window's shortcuts once it is active again (after a modal dialog).
  void Tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    if (QApplication::activeWindow() != finestra.get()) {
      finestra->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(finestra.get()));
    }
    QTest::keyClick(finestra.get(), k, m);
  }

  // A line, a square and a line, recognised: the closed square comes first (element 0),
  // then the line at y 30 (1) and the one at y 140 (2).
  void Disegno() {
    Trascina(prova::Orizzontale({20, 30}, 180, 5));
    Trascina(prova::Quadrato({40, 60}, 60));
    Trascina(prova::Orizzontale({130, 140}, 80, 5));
    Riconosci();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
  }

 private slots:
  void init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    dialoghi = std::make_unique<ScriptedDialoghi>();
    listato = std::make_unique<TTextForm>();
    dialogoPiani = std::make_unique<TPlanes>();
    opzioni = std::make_unique<TOptions>();
    penna = std::make_unique<TDialogPen>();
    finestra = prova::EditorDiProva(
        FinestreEditor{nullptr, listato.get(), opzioni.get(), penna.get(), dialogoPiani.get()});
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    PennaCorrente() = Penna{};
  }

  void cleanup() {
    finestra.reset();
    penna.reset();
    opzioni.reset();
    dialogoPiani.reset();
    listato.reset();
    dialoghi.reset();
    cartella.reset();
    PennaCorrente() = Penna{};
  }

  void everyCommandUndoesAndRedoes_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("comando");
    const char* comandi[] = {
        "tratto", "riconoscimento", "gomma",    "assestamento", "sposta",
        "frecce", "elimina",        "taglia",   "incolla",      "duplica",
        "penna",  "spessore",       "nascondi", "nuovo piano",  "annulla riconoscimento"};
    for (double zoom : {1.0, 2.5})
      for (const char* c : comandi)
        QTest::newRow(qPrintable(QStringLiteral("%1 at %2%").arg(c).arg(zoom * 100)))
            << zoom << QString(c);
  }
  void everyCommandUndoesAndRedoes() {
    QFETCH(double, zoom);
    QFETCH(QString, comando);
    V().ImpostaZoom(zoom);
    QCOMPARE(V().Zoom(), zoom);
    // What each command needs before it runs (part of the drawing before), and the command.
    const std::map<QString, std::pair<Azione, Azione>> azioni{
        {"tratto",
         {[] {},
          [&] {
            Trascina({{10, 150}, {30, 155}, {50, 150}, {70, 158}});
          }}},
        {"riconoscimento",
         {[&] {
            Trascina(prova::Orizzontale({20, 150}, 150, 5));
          },
          [&] { Riconosci(); }}},
        {"gomma",
         {[&] {
            // Three strokes; the eraser cuts the middle one only.
            Trascina(prova::Orizzontale({20, 150}, 40, 5));
            Trascina(prova::Orizzontale({70, 150}, 40, 5));
            Trascina(prova::Orizzontale({130, 150}, 40, 5));
            finestra->AttivaGomma1->trigger();
          },
          [&] {
            Trascina({{90, 140}, {90, 150}, {90, 160}});
          }}},
        {"assestamento",
         {[&] {
            // Two lines whose ends nearly meet: the adjustment joins them.
            finestra->IncollaElementi(QStringLiteral(
                "Linea da (20,160) a (100,160);\r\nLinea da (104,163) a (150,130);"));
          },
          [&] { finestra->SpeedButton4->click(); }}},
        {"sposta",
         {[&] { finestra->SelezioneClick(); },
          [&] {
            Trascina({{100, 30}, {105, 35}, {112, 41}});
          }}},
        {"frecce",
         {[&] {
            finestra->SelezioneClick();
            Clic({100, 30});
          },
          [&] { Tasto(Qt::Key_Right, Qt::ShiftModifier); }}},
        {"elimina",
         {[&] {
            finestra->SelezioneClick();
            Clic({100, 30});
          },
          [&] { Tasto(Qt::Key_Delete); }}},
        {"taglia",
         {[&] {
            finestra->SelezioneClick();
            Clic({40, 80});
          },
          [&] { Tasto(Qt::Key_X, Qt::ControlModifier); }}},
        {"incolla",
         {[&] {
            finestra->SelezioneClick();
            Clic({40, 80});
            Tasto(Qt::Key_C, Qt::ControlModifier);
          },
          [&] { Tasto(Qt::Key_V, Qt::ControlModifier); }}},
        {"duplica",
         {[&] {
            finestra->SelezioneClick();
            Tasto(Qt::Key_A, Qt::ControlModifier);
          },
          [&] { Tasto(Qt::Key_D, Qt::ControlModifier); }}},
        {"penna",
         {[&] {
            finestra->SelezioneClick();
            Clic({100, 30});
          },
          [&] { penna->ComboBox1->setEditText("TrattoPunto"); }}},
        {"spessore",
         {[&] {
            finestra->SelezioneClick();
            Tasto(Qt::Key_A, Qt::ControlModifier);
          },
          [&] { penna->Spessore->setValue(5); }}},
        {"nascondi", {[] {}, [&] { finestra->Attivo->click(); }}},
        {"nuovo piano",
         {[] {},
          [&] {
            prova::QuandoModale([](QWidget* w) {
              auto* d = qobject_cast<TPlanes*>(w);
              QVERIFY(d);
              d->ButtonAggiungi->click();
              d->accept();
            });
            finestra->NewWindow1->trigger();
          }}},
        {"annulla riconoscimento",
         {// After a stroke the undo of recognition is a command of its own.
          [&] {
            Trascina({{10, 150}, {30, 155}, {50, 150}, {70, 158}});
          },
          [&] { finestra->Undo1->trigger(); }}},
    };
    Disegno();
    const auto& [preparazione, azione] = azioni.at(comando);
    preparazione();
    const std::string prima = Stato();
    const int inizio = Pila().index();
    azione();
    const std::string dopo = Stato();
    QVERIFY2(dopo != prima, "the command changed nothing");
    QVERIFY(finestra->Modificato());
    QCOMPARE(Pila().index(), inizio + 1);
    finestra->Annulla->trigger();
    QCOMPARE(Stato(), prima);
    finestra->Ripeti->trigger();
    QCOMPARE(Stato(), dopo);
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Stato(), prima);
    Tasto(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Stato(), dopo);
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    Tasto(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Stato(), dopo);
  }

  void theUndoItemNamesTheCommand() {
    Disegno();
    QCOMPARE(finestra->Annulla->text(), QStringLiteral("A&nnulla: Riconoscimento"));
    // The menu's two items that undo the recognition read differently.
    QCOMPARE(finestra->Undo1->text(), QStringLiteral("&Annulla Riconoscimento"));
    QVERIFY(finestra->Annulla->text().remove(u'&') != finestra->Undo1->text().remove(u'&'));
    finestra->SelezioneClick();
    Trascina({{100, 30}, {110, 40}});
    QCOMPARE(finestra->Annulla->text(), QStringLiteral("A&nnulla: Sposta"));
    finestra->Annulla->trigger();
    QCOMPARE(finestra->Ripeti->text(), QStringLiteral("&Ripeti: Sposta"));
  }

  void theSameShapeAtAnyZoomHoldsTheSamePoints() {
    const QList<QPoint> forma{{20, 30}, {25, 33}, {31, 37}, {44, 41}, {57, 50}, {61, 52}};
    Tratto attesi;
    for (QPoint p : forma) attesi.push_back({p.x(), p.y()});
    for (double zoom : {1.0, 2.0, 2.5, 0.5 * 4}) {
      V().ImpostaZoom(zoom);
      Trascina(forma);
      QCOMPARE(Corrente().Schizzo().Tratti().back(), attesi);
    }
    // Recognised at 250% the drawing is the one made at 100%.
    std::string al100;
    for (double zoom : {1.0, 2.5}) {
      finestra->SelezionaTutto1->trigger();
      dialoghi->risposteConferma = {true};
      if (Corrente().Schizzo().Tratti().size()) Corrente().Schizzo().Svuota();
      V().ImpostaZoom(zoom);
      Trascina(prova::Quadrato({40, 60}, 60));
      Riconosci();
      std::ostringstream s;
      s << P();
      if (zoom == 1.0)
        al100 = s.str();
      else
        QCOMPARE(s.str(), al100);
    }
  }

  void selectionByClickShiftClickAndBand_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("250%") << 2.5;
  }
  void selectionByClickShiftClickAndBand() {
    QFETCH(double, zoom);
    V().ImpostaZoom(zoom);
    Disegno();
    finestra->SelezioneClick();
    QCOMPARE(finestra->AttrezzoAttivo(), TMainForm::Attrezzo::Selezione);
    QVERIFY(finestra->SpeedButtonSelezione->isChecked());
    // On the outline within a few screen pixels; not inside the square, not far away.
    Clic({100, 31});
    QCOMPARE(Scelti(), std::vector<int>{1});
    Clic({70, 90});
    QVERIFY(Scelti().empty());
    Clic({40, 80});
    QCOMPARE(Scelti(), std::vector<int>{0});
    Clic({150, 140}, Qt::ShiftModifier);
    QCOMPARE(Scelti(), (std::vector<int>{0, 2}));
    Clic({40, 80}, Qt::ShiftModifier);
    QCOMPARE(Scelti(), std::vector<int>{2});
    // The listing shows the same selection.
    QVERIFY(!listato->VoceSelezionata(0) && !listato->VoceSelezionata(1));
    QVERIFY(listato->VoceSelezionata(2));
    // A band from empty space takes the elements wholly inside it.
    Trascina({{30, 20}, {120, 90}, {115, 135}});
    QCOMPARE(Scelti(), std::vector<int>{0});
    Trascina({{10, 10}, {250, 170}});
    QCOMPARE(Scelti(), (std::vector<int>{0, 1, 2}));
    Tasto(Qt::Key_Escape);
    QVERIFY(Scelti().empty());
    Tasto(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Scelti(), (std::vector<int>{0, 1, 2}));
    // Selecting lines in the listing selects the elements.
    listato->ListBox1->clearSelection();
    listato->ListBox1->item(1)->setSelected(true);
    QCOMPARE(Scelti(), std::vector<int>{1});
    // The selection is drawn in its own colour.
    const QPoint su = Schermo(Coord{100, 30});
    QCOMPARE(finestra->Paint->Immagine().pixel(su), qRgb(255, 128, 0));
    // Nothing of it is a change of the drawing: the stack holds the three strokes and the
    // recognition.
    QCOMPARE(Pila().count(), 4);
  }

  void moveByDragAndKeys_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("250%") << 2.5;
  }
  void moveByDragAndKeys() {
    QFETCH(double, zoom);
    V().ImpostaZoom(zoom);
    Disegno();
    const std::string linea = Corrente().Elementi()[1]->Scrivi();
    finestra->SelezioneClick();
    Clic({100, 30});
    auto atteso = Corrente().Elementi()[1]->Clona();
    const std::string quadrato = Corrente().Elementi()[0]->Scrivi();
    Trascina({{100, 30}, {104, 33}, {110, 37}});
    atteso->Trasla(10, 7);
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), atteso->Scrivi());
    Tasto(Qt::Key_Left);
    Tasto(Qt::Key_Down, Qt::ShiftModifier);
    atteso->Trasla(-1, 10);
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), atteso->Scrivi());
    QCOMPARE(Corrente().Elementi()[0]->Scrivi(), quadrato);
    // The steps of the keys are one move: one undo takes both back.
    QCOMPARE(Pila().count(), 6);
    finestra->Annulla->trigger();
    atteso->Trasla(1, -10);
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), atteso->Scrivi());
    finestra->Annulla->trigger();
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), linea);
    QCOMPARE(Scelti(), std::vector<int>{1});
  }

  // While a drag lasts the selection is drawn where it is now over the still drawing; the
  // other elements stay on the screen; one command comes at the release.
  void dragFramesShowTheSelectionWhereItIs() {
    Disegno();
    finestra->SelezioneClick();
    const QImage& immagine = finestra->Paint->Immagine();
    QTest::mousePress(finestra->Paint, Qt::LeftButton, Qt::NoModifier, {100, 30});
    QTest::mouseMove(finestra->Paint, {100, 45});
    QTest::mouseMove(finestra->Paint, {100, 60});
    QCOMPARE(immagine.pixel(150, 60), qRgb(255, 128, 0));
    QCOMPARE(immagine.pixel(150, 30), qRgb(255, 255, 255));
    QCOMPARE(immagine.pixel(150, 140), qRgb(0, 0, 255));  // the other line, unselected
    QCOMPARE(Pila().count(), 4);
    QTest::mouseRelease(finestra->Paint, Qt::LeftButton, Qt::NoModifier, {100, 60});
    QCOMPARE(Pila().count(), 5);
    QCOMPARE(immagine.pixel(150, 60), qRgb(255, 128, 0));
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), std::string("Linea da (20,60) a (200,60);"));
  }

  void snappingOntoAnotherElement() {
    Disegno();
    finestra->AgganciaEstremi->setChecked(true);
    finestra->SelezioneClick();
    // The short line's left end (130, 140) dropped 5 pixels from the square's corner.
    const std::optional<std::vector<Retta>> lati = Corrente().Elementi()[0]->Segmenti();
    QVERIFY(lati);
    const Coord angolo = lati->front().Inizio;
    const Coord estremo = Corrente().Elementi()[2]->Segmenti()->front().Inizio;
    Trascina({{150, 140}, {150 + angolo.x - estremo.x + 4, 140 + angolo.y - estremo.y + 3}});
    QCOMPARE(Corrente().Elementi()[2]->Segmenti()->front().Inizio, angolo);
    // Off, the same move lands where the pointer put it.
    finestra->Annulla->trigger();
    finestra->AgganciaEstremi->setChecked(false);
    Trascina({{150, 140}, {150 + angolo.x - estremo.x + 4, 140 + angolo.y - estremo.y + 3}});
    QCOMPARE(Corrente().Elementi()[2]->Segmenti()->front().Inizio,
             (Coord{angolo.x + 4, angolo.y + 3}));
  }

  // The listing may go before the main window at the end of the run; a selection left at
  // the end reaches it no more.
  void aSelectionLeftAtTheEnd() {
    Disegno();
    finestra->SelezioneClick();
    Tasto(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!Scelti().empty());
    listato.reset();
    finestra.reset();
  }

  void cleanStateAndTitle() {
    QCOMPARE(finestra->windowTitle(), QStringLiteral("Senza nome[*] - QUILA: Sketch Editor"));
    Disegno();
    QVERIFY(finestra->isWindowModified());
    const QString nome = cartella->File("disegno.QSK");
    dialoghi->fileDaSalvare = {nome};
    finestra->Save1->trigger();
    QVERIFY(!finestra->Modificato());
    QVERIFY(!finestra->isWindowModified());
    QCOMPARE(finestra->windowTitle(), QStringLiteral("disegno.QSK[*] - QUILA: Sketch Editor"));
    finestra->SelezioneClick();
    Clic({100, 30});
    Tasto(Qt::Key_Delete);
    QVERIFY(finestra->Modificato());
    QVERIFY(finestra->isWindowModified());
    // Undoing back to the saved state clears the mark; undoing past it sets it again.
    finestra->Annulla->trigger();
    QVERIFY(!finestra->Modificato());
    finestra->Annulla->trigger();
    QVERIFY(finestra->Modificato());
    finestra->Ripeti->trigger();
    QVERIFY(!finestra->isWindowModified());
    // "Nuovo" clears the stack.
    dialoghi->risposteConferma = {true};
    finestra->Ripeti->trigger();
    finestra->SelezionaTutto1->trigger();
    QVERIFY(!Pila().canUndo() && !Pila().canRedo());
    QVERIFY(!finestra->Modificato());
    QCOMPARE(finestra->windowTitle(), QStringLiteral("Senza nome[*] - QUILA: Sketch Editor"));
  }

  void undoOfRecognitionStaysInStepWithTheStack() {
    Trascina(prova::Quadrato({40, 60}, 60));
    Riconosci();
    QCOMPARE(Pila().count(), 2);
    // Right after the recognition it is the stack's undo: the strokes come back from the log.
    finestra->Undo1->trigger();
    QCOMPARE(Pila().index(), 1);
    QVERIFY(Corrente().Elementi().empty());
    QCOMPARE(Corrente().Schizzo().Tratti().size(), std::size_t{1});
    QCOMPARE(prova::Righe(prova::LeggiFile(cartella->File("temporaneo.tmp"))),
             QList<QByteArray>{"Start"});
    QCOMPARE(prova::Righe(prova::LeggiFile(cartella->File("Annulla.tmp"))).size(), 3);
    // Redone, the same strokes are recognised again and logged again.
    const std::string strokes = Stato();
    finestra->Ripeti->trigger();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    QCOMPARE(finestra->RigheLog(), 2);
    // Ctrl+Z is the same undo.
    Tasto(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Stato(), strokes);
    QCOMPARE(finestra->RigheLog(), 1);
    // Nothing left to undo from the log: the item does nothing, the stack is untouched.
    finestra->Undo1->trigger();
    QCOMPARE(Pila().index(), 1);
    QCOMPARE(Stato(), strokes);
    // After another change, the undo of recognition is its own command and leaves the
    // recognition on the stack, which then puts the plane back without the log.
    finestra->Ripeti->trigger();
    Trascina({{10, 150}, {30, 155}, {50, 150}, {70, 158}});
    finestra->Undo1->trigger();
    QCOMPARE(Pila().count(), 4);
    QCOMPARE(finestra->Annulla->text(), QStringLiteral("A&nnulla: Annulla Riconoscimento"));
    QVERIFY(Corrente().Elementi().empty());
    finestra->Annulla->trigger();
    finestra->Annulla->trigger();
    finestra->Annulla->trigger();
    QCOMPARE(Stato(), strokes);
  }

  void newAndOpenShowTheDrawingAtFullSize_data() {
    QTest::addColumn<bool>("apri");
    QTest::newRow("nuovo") << false;
    QTest::newRow("apri") << true;
  }
  void newAndOpenShowTheDrawingAtFullSize() {
    QFETCH(bool, apri);
    Disegno();
    const QString nome = cartella->File(QStringLiteral("vista.QSK"));
    dialoghi->fileDaSalvare = {nome};
    finestra->SaveAs1->trigger();
    QVERIFY(QFileInfo::exists(nome));
    finestra->AdattaFinestra->trigger();
    V().Scorri({30, 20});
    QVERIFY(V().Zoom() != 1.0);
    QVERIFY(V().Origine() != QPointF(0, 0));
    if (apri) {
      dialoghi->fileDaAprire = {nome};
      finestra->Open1->trigger();
      QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
    } else {
      finestra->SelezionaTutto1->trigger();
      QVERIFY(Corrente().Elementi().empty());
    }
    QCOMPARE(V().Zoom(), 1.0);
    QCOMPARE(V().Origine(), QPointF(0, 0));
    QCOMPARE(V().ADisegno({50, 70}), (Coord{50, 70}));
  }

  void zoomAndScroll() {
    QCOMPARE(V().Zoom(), 1.0);
    QVERIFY(!V().BarraOrizzontale()->isVisible());
    Disegno();
    const QPoint perno(100, 100);
    const Coord sotto = V().ADisegno(perno);
    V().ImpostaZoom(2.0, perno);
    QCOMPARE(V().ADisegno(perno), sotto);  // zoom about the point
    finestra->ZoomAvanti->trigger();
    QCOMPARE(V().Zoom(), 2.5);
    finestra->ZoomIndietro->trigger();
    finestra->ZoomIndietro->trigger();
    QCOMPARE(V().Zoom(), 1.5);
    V().ImpostaZoom(100.0);
    QCOMPARE(V().Zoom(), TVista::ZoomMassimo);
    V().ImpostaZoom(0.001);
    QCOMPARE(V().Zoom(), TVista::ZoomMinimo);
    Tasto(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(V().Zoom(), 1.0);
    // Ctrl+wheel about the pointer.
    QWheelEvent rotella(QPointF(200, 150), finestra->Paint->mapToGlobal(QPointF(200, 150)),
                        QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                        Qt::NoScrollPhase, false);
    const Coord prima = V().ADisegno({200, 150});
    QApplication::sendEvent(finestra->Paint, &rotella);
    QCOMPARE(V().Zoom(), 1.5);
    const Coord dopo = V().ADisegno({200, 150});
    QVERIFY(std::abs(dopo.x - prima.x) <= 1 && std::abs(dopo.y - prima.y) <= 1);
    // A small window shows scroll bars that reach the whole drawing.
    Tasto(Qt::Key_0, Qt::ControlModifier);
    V().ImpostaZoom(1.0, {0, 0});
    finestra->resize(160, 160);
    QTRY_VERIFY(V().BarraVerticale()->isVisible() || V().BarraOrizzontale()->isVisible());
    QScrollBar* h = V().BarraOrizzontale();
    h->setValue(h->maximum());
    const Riquadro visibile = V().AreaVisibile();
    QVERIFY(visibile.right >= 210);  // the right end of the last line
    // Fit to the window shows every element.
    finestra->resize(640, 480);
    V().ImpostaZoom(8.0);
    finestra->AdattaFinestra->trigger();
    const Riquadro tutto = V().AreaVisibile();
    for (const ElementoPtr& e : Corrente().Elementi()) QVERIFY(Contenuto(e->Ingombro(), tutto));
  }

  // Zoomed in, the elements outside the area shown are left out of the repaint: the picture
  // is the one of drawing them all.
  void zoomedRepaintLeavesOutOnlyWhatIsNotShown() {
    Penna larga;
    larga.larghezza = 8;
    for (int i = 0; i < 60; ++i) {
      const int x = (i * 37) % 600, y = (i * 53) % 400;
      Corrente().AggiungiElemento(std::make_unique<Linea>(x, y, x + 40 + i, y + 25, larga));
      P().Piano(0)->AggiungiElemento(
          std::make_unique<Linea>(x + 5, y + 60, x + 5, y + 61 + i % 7, Penna{}));
    }
    P().AggiungiPiano("B");
    Corrente().AggiungiElemento(std::make_unique<Linea>(0, 100, 640, 110, Penna{}));
    finestra->AggiornaSelettore();
    for (double zoom : {2.0, 4.0, 12.0}) {
      V().ImpostaZoom(zoom, {0, 0});
      V().Scorri({static_cast<int>(150 * zoom), static_cast<int>(80 * zoom)});
      finestra->Ridisegna();
      const QImage& vista = finestra->Paint->Immagine();
      QImage tutto(vista.size(), vista.format());
      {
        QtCanvas tela(&tutto, V().AreaVisibile(), finestra->Paint->Vista());
        tela.ImpostaColorePenna(colori::Verde);
        tela.ImpostaPennello(colori::Bianco);
        tela.RiempiRettangolo(tela.RettangoloClip());
        P().DisegnaTutti(tela);
      }
      QCOMPARE(vista, tutto);
    }
  }

  void panWithSpaceAndMiddleButton() {
    Disegno();
    V().ImpostaZoom(4.0, {0, 0});
    QVERIFY(V().Scorrevole());
    const QPointF origine = V().Origine();
    // The middle button pans when there is somewhere to pan.
    QTest::mousePress(finestra->Paint, Qt::MiddleButton, Qt::NoModifier, {200, 200});
    QTest::mouseMove(finestra->Paint, {180, 170});
    QTest::mouseRelease(finestra->Paint, Qt::MiddleButton, Qt::NoModifier, {180, 170});
    QCOMPARE(V().Origine(), origine + QPointF(20, 30) / 4.0);
    const std::size_t tratti = Corrente().Schizzo().Tratti().size();
    // With Space held the left button pans too and draws nothing.
    QTest::keyPress(finestra.get(), Qt::Key_Space);
    QTest::mousePress(finestra->Paint, Qt::LeftButton, Qt::NoModifier, {200, 200});
    QTest::mouseMove(finestra->Paint, {220, 200});
    QTest::mouseRelease(finestra->Paint, Qt::LeftButton, Qt::NoModifier, {220, 200});
    QTest::keyRelease(finestra.get(), Qt::Key_Space);
    QCOMPARE(V().Origine(), origine + QPointF(0, 30) / 4.0);
    QCOMPARE(Corrente().Schizzo().Tratti().size(), tratti);
  }

  void statusLineSaysWhatWasMade() {
    Trascina(prova::Quadrato({40, 60}, 60));
    Trascina(prova::Orizzontale({20, 30}, 180, 5));
    Trascina(prova::Orizzontale({130, 140}, 80, 5));
    Trascina({{5, 5}, {6, 6}});  // too short to be recognised
    Riconosci();
    const QString atteso = QStringLiteral("3 elementi: ");
    QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
    QVERIFY(finestra->StatusLine->currentMessage().startsWith(atteso));
    QVERIFY(finestra->StatusLine->currentMessage().contains(QStringLiteral("2 Linea")));
    QVERIFY(
        finestra->StatusLine->currentMessage().endsWith(QStringLiteral("; 1 tratto troppo corto")));
  }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
