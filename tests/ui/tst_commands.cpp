// The main window's commands on the drawing: recognition and its undo, the file commands
// with their confirmations, failures and working directory, the plane commands with the
// plane dialog, the listing, the export and the help window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "app/AreaDisegno.h"
#include "app/Esportazione.h"
#include "app/FinestraAiuto.h"
#include "app/MainForm.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"
#include "model/Linea.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/EditorDiProva.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

namespace {

// File choosers that, like some real ones, leave another directory current.
class DialoghiCheCambianoCartella : public ScriptedDialoghi {
 public:
  // Folder that both choosers make current. init() sets it to the system temporary folder; it has
  // to differ from the working folder, or NellaCartellaIniziale() could not tell whether the
  // window went back.
  QString altrove;
  std::optional<QString> ApriFile(QWidget* padre, const RichiestaFile& richiesta) override {
    // The move comes before the scripted answer is taken, so a cancelled chooser leaves the other
    // folder current as well.
    QDir::setCurrent(altrove);
    return ScriptedDialoghi::ApriFile(padre, richiesta);
  }
  std::optional<QString> SalvaFile(QWidget* padre, const RichiestaFile& richiesta) override {
    QDir::setCurrent(altrove);
    return ScriptedDialoghi::SalvaFile(padre, richiesta);
  }
};

// Two planes: A holds one horizontal line at y = 20 from x = 10 to x = 300, B is empty. The open
// test relies on these numbers when it counts one element and looks for the line at pixel
// (150,20).
const QByteArray DueP =
    "Start\r\nPiano (_A_) {\r\n    Linea da (10,20) a (300,20);\r\n}\r\n"
    "Piano (_B_) {\r\n}\r\nEnd\r\n";

}  // namespace

// Each test gets a fresh window, fresh dialogs and a fresh folder from init(). It drives the
// window through its actions, buttons, keys and signals, then compares several views of the same
// state: the planes in memory, the log on disk, the selector, the listing and the pixels of the
// canvas. Questions and file choosers are answered from lists in dialoghi, which also records what
// was asked.
class TestCommands : public QObject {
  Q_OBJECT

 private:
  // The declaration order matters: members are destroyed in reverse, so the window would go before
  // the dialogs it was given by raw pointer, and the folder last. cleanup() follows the same order
  // explicitly.
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<DialoghiCheCambianoCartella> dialoghi;
  std::unique_ptr<TTextForm> listato;
  std::unique_ptr<TPlanes> dialogoPiani;
  std::unique_ptr<TOptions> opzioni;
  std::unique_ptr<TDialogPen> penna;
  std::unique_ptr<TMainForm> finestra;

  Piani& P() { return finestra->PianiDisegno(); }
  PianoLavoro& Corrente() { return *P().PianoCorrente(); }
  const std::vector<Tratto>& Tratti() { return Corrente().Schizzo().Tratti(); }
  // Reads the log from disk at every call, so a check sees what was really written and not a count
  // kept by the window. The file starts with the line "Start" and gains one line per recognised
  // element: two elements make three lines.
  QList<QByteArray> Log() {
    return prova::Righe(prova::LeggiFile(cartella->File("temporaneo.tmp")));
  }
  // canonicalPath() resolves symbolic links, so the comparison holds as long as Percorso() gives
  // its path in that resolved form too.
  bool NellaCartellaIniziale() { return QDir::current().canonicalPath() == cartella->Percorso(); }
  // Takes the names from the combo box and not from the planes, so a selector that was not
  // refreshed shows up as a difference.
  QStringList Selettore() {
    QStringList voci;
    for (int i = 0; i < finestra->LayerSelector->count(); ++i)
      voci << finestra->LayerSelector->itemText(i);
    return voci;
  }
  // A right click on the drawing area starts a recognition, as SpeedButton1 does. It turns the
  // strokes of the current plane into elements.
  void Riconosci() { QTest::mouseClick(finestra->Paint, Qt::RightButton, Qt::NoModifier, {5, 5}); }
  // Points as the stroke store keeps them: no point repeats the one before.
  static Tratto ComeTratto(const QList<QPoint>& punti) {
    // Only neighbours are compared: (1,1), (1,1), (2,1) becomes (1,1), (2,1), while a closed
    // figure keeps its last point even when it equals the first.
    Tratto t;
    for (QPoint p : punti)
      if (t.empty() || t.back() != Coord{p.x(), p.y()}) t.push_back({p.x(), p.y()});
    return t;
  }
  // A QComboBox emits activated for a choice made by the user and not for setCurrentIndex(), so
  // the signal is sent by hand. This does not move the combo's own index.
  void ScegliPiano(int indice) { emit finestra->LayerSelector->activated(indice); }

 private slots:
  void init() {
    // The folder is made first because the log is looked up in it, and the dialogs come before the
    // window because it receives pointers to them.
    cartella = std::make_unique<CartellaDiLavoro>();
    dialoghi = std::make_unique<DialoghiCheCambianoCartella>();
    dialoghi->altrove = QDir::tempPath();
    listato = std::make_unique<TTextForm>();
    dialogoPiani = std::make_unique<TPlanes>();
    opzioni = std::make_unique<TOptions>();
    penna = std::make_unique<TDialogPen>();
    finestra = prova::EditorDiProva(
        FinestreEditor{nullptr, listato.get(), opzioni.get(), penna.get(), dialogoPiani.get()});
    // Mouse events and pixel checks need a window that is on screen. When this fails, Qt Test
    // skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
  }

  void cleanup() {
    // The window goes first because it was given plain pointers to the dialogs below, which the
    // fixture owns. The folder goes last, after everything that may use its files.
    finestra.reset();
    penna.reset();
    opzioni.reset();
    dialogoPiani.reset();
    listato.reset();
    dialoghi.reset();
    cartella.reset();
  }

  void recognitionAndUndo() {
    const QList<QPoint> quadrato = prova::Quadrato({50, 50}, 120);
    const QList<QPoint> linea = prova::Orizzontale({250, 300}, 200, 5);
    prova::Trascina(finestra->Paint, quadrato);
    prova::Trascina(finestra->Paint, linea);
    // Too short to give an element, yet the recognition still consumes it: three strokes go in,
    // two elements come out and no stroke remains. The undo further down brings back two strokes,
    // not three.
    prova::Trascina(finestra->Paint, {{400, 50}, {404, 50}, {408, 52}});  // three points
    finestra->SpeedButton1->click();

    QCOMPARE(Log().size(), 3);
    QCOMPARE(Log()[0], QByteArray("Start"));
    // The log had one line, "Start", before this recognition and has three after it. The
    // difference, 3 - 1 = 2, is the number of elements the undo has to take back.
    QCOMPARE(finestra->RighePrimaUltimo(), 1);
    QCOMPARE(finestra->RigheLog(), 3);
    QCOMPARE(finestra->PianoUltimoRiconoscimento(), 0);
    QVERIFY(Tratti().empty());
    QCOMPARE(Corrente().Elementi().size(), std::size_t{2});
    QCOMPARE(P().ElementiAggiunti(), 2);
    QVERIFY(finestra->Modificato());
    // The repaint shows the elements in the highlight pen and no strokes.
    QCOMPARE(finestra->Paint->Immagine().pixel(350, 300), qRgb(0, 0, 255));
    QCOMPARE(listato->ListBox1->count(), 2);
    QCOMPARE(listato->ListBox1->item(1)->text(),
             QString::fromStdString(Corrente().Elementi()[1]->Scrivi()));

    QTest::keyClick(finestra.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Log(), QList<QByteArray>{"Start"});
    // The undo moves the last recognition out of the log into this file, between its own "Start"
    // and "End": 1 + 2 + 1 = 4 lines. The log itself shrinks to "Start".
    const QList<QByteArray> estratto =
        prova::Righe(prova::LeggiFile(cartella->File("Annulla.tmp")));
    QCOMPARE(estratto.size(), 4);
    QCOMPARE(estratto.first(), QByteArray("Start"));
    QCOMPARE(estratto.last(), QByteArray("End"));
    QVERIFY(Corrente().Elementi().empty());
    QCOMPARE(finestra->RighePrimaUltimo(), 1);
    QCOMPARE(finestra->RigheLog(), 1);
    // The strokes come back as they were drawn, not densified.
    QCOMPARE(Tratti().size(), std::size_t{2});
    // The comparison is point by point, so it also fails if the restored stroke has extra points
    // between the drawn ones. ComeTratto() is needed because the helper's list may repeat a point.
    QCOMPARE(Tratti()[0], ComeTratto(quadrato));
    QCOMPARE(Tratti()[1], ComeTratto(linea));
    QCOMPARE(listato->ListBox1->count(), 0);
    // The same pixel was blue as an element and is now green, the colour of a stroke, which shows
    // that the undo repainted too.
    QCOMPARE(finestra->Paint->Immagine().pixel(350, 300), qRgb(0, 128, 0));

    // Nothing more to undo; the strokes can be recognised again and undone again.
    finestra->Undo1->trigger();
    // With the log back at one line there is no recognition left, so this undo must neither fail
    // nor touch the restored strokes.
    QCOMPARE(Tratti().size(), std::size_t{2});
    Riconosci();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{2});
    QCOMPARE(Log().size(), 3);
    finestra->Undo1->trigger();
    QCOMPARE(Tratti().size(), std::size_t{2});
    QVERIFY(Corrente().Elementi().empty());
  }

  void undoTakesOnlyTheLastRecognition() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 140}, 200, 5));
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 240}, 200, 5));
    Riconosci();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
    QCOMPARE(finestra->RighePrimaUltimo(), 2);
    QCOMPARE(finestra->RigheLog(), 4);
    finestra->Undo1->trigger();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    QCOMPARE(Tratti().size(), std::size_t{2});
    QCOMPARE(Log().size(), 2);
    // A recognition that logs nothing leaves nothing to undo.
    Riconosci();
    // The first of these two calls recognises the two restored strokes, giving three elements
    // again; the second finds no strokes. The undo then does nothing, so an empty recognition
    // still moves the mark forward: otherwise the undo would fall back on the earlier one and
    // leave a single element.
    Riconosci();
    finestra->Undo1->trigger();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
  }

  void undoDeletesFromThePlaneOfTheRecognition() {
    // An added plane becomes the current one, here at index 1, so the stroke and its recognition
    // land on B. The undo is then called with plane 0 current: the element must leave plane 1, by
    // the remembered index, while the stroke comes back on plane 0.
    P().AggiungiPiano("B");
    finestra->AggiornaSelettore();
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    QCOMPARE(finestra->PianoUltimoRiconoscimento(), 1);
    ScegliPiano(0);
    finestra->Undo1->trigger();
    QVERIFY(P().Piano(1)->Elementi().empty());
    QCOMPARE(P().Piano(0)->Schizzo().Tratti().size(), std::size_t{1});
  }

  void saveRightAfterStartAsksForAName() {
    // Saving always writes: an untouched drawing without a name asks for one.
    finestra->Save1->trigger();
    // No file name was scripted, so the chooser counts as cancelled; the request is recorded all
    // the same. A cancelled save must not mark an untouched drawing as modified.
    QCOMPARE(dialoghi->salvataggi.size(), 1);
    QVERIFY(!finestra->Modificato());
  }

  void saveAsksForANameThenWritesBack() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    const QString nome = cartella->File("disegno.QSK");
    // One answer for one question. The second save finds the list used up, so it can reach the
    // file only through the name remembered from the first.
    dialoghi->fileDaSalvare = {nome};
    finestra->Save1->trigger();
    QCOMPARE(dialoghi->salvataggi.size(), 1);
    QCOMPARE(dialoghi->salvataggi[0].filtro, QStringLiteral("File Quila (.QSK)|*.QSK"));
    QCOMPARE(dialoghi->salvataggi[0].estensione, QStringLiteral("QSK"));
    QVERIFY(!dialoghi->salvataggi[0].deveEsistere);
    QVERIFY(NellaCartellaIniziale());
    QCOMPARE(finestra->NomeFile(), nome);
    QVERIFY(!finestra->Modificato());
    const QList<QByteArray> righe = prova::Righe(prova::LeggiFile(nome));
    // "Start", the plane header, one line for the element, the closing brace and "End" make five.
    // The second save, with one more element, gives six.
    QCOMPARE(righe.size(), 5);
    QCOMPARE(righe[1], QByteArray("Piano (_NoName01_) {"));
    QVERIFY(righe[2].contains("Linea da"));

    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 140}, 200, 5));
    Riconosci();
    finestra->Save1->trigger();
    QCOMPARE(dialoghi->salvataggi.size(), 1);  // written back without asking
    QCOMPARE(prova::Righe(prova::LeggiFile(nome)).size(), 6);
    QVERIFY(!finestra->Modificato());
    // Only the drawing itself is left beside the working files: no temporary copies.
    QCOMPARE(QDir(cartella->Percorso()).entryList({"disegno*"}, QDir::Files),
             QStringList{"disegno.QSK"});
  }

  void aFailedSaveSaysSoAndKeepsTheDrawingModified() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    // The folder "manca" is never created, so the chooser returns a name but the write fails. The
    // drawing must not adopt that name: NomeFile() stays empty, and a later save would ask again.
    const QString fuori = cartella->File("manca/disegno.QSK");
    dialoghi->fileDaSalvare = {fuori};
    finestra->SaveAs1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains(QDir::toNativeSeparators(fuori)));
    QVERIFY(finestra->Modificato());
    QVERIFY(finestra->NomeFile().isEmpty());
    QVERIFY(NellaCartellaIniziale());

    // A file that was written once and whose folder has gone.
    QDir(cartella->Percorso()).mkdir("sotto");
    const QString nome = cartella->File("sotto/disegno.QSK");
    dialoghi->fileDaSalvare = {nome};
    finestra->SaveAs1->trigger();
    QVERIFY(!finestra->Modificato());
    QVERIFY(QDir(cartella->File("sotto")).removeRecursively());
    // No stroke is left here and the drawing has just been saved, yet it must count as modified
    // once the save below has failed. Unlike the first case, the name stays, because a save to it
    // did succeed once.
    Riconosci();
    finestra->Save1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 2);
    QVERIFY(dialoghi->avvisi[1].testo.contains(QDir::toNativeSeparators(nome)));
    QVERIFY(finestra->Modificato());
    QCOMPARE(finestra->NomeFile(), nome);
  }

  void openReadsTheDrawingAndRestartsTheLog() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    const QString nome = cartella->File("due.QSK");
    prova::ScriviFile(nome, DueP);
    // The recognised line is unsaved, so opening asks first. This answer agrees to lose it and
    // lets the command reach the chooser.
    dialoghi->risposteConferma = {true};
    dialoghi->fileDaAprire = {nome};
    finestra->Open1->trigger();
    QCOMPARE(dialoghi->conferme.size(), 1);
    QCOMPARE(dialoghi->aperture.size(), 1);
    QCOMPARE(dialoghi->aperture[0].filtro, QStringLiteral("File Quila |*.QSK"));
    QCOMPARE(dialoghi->aperture[0].estensione, QStringLiteral("QSK"));
    QVERIFY(dialoghi->aperture[0].deveEsistere);
    QVERIFY(NellaCartellaIniziale());
    QCOMPARE(Selettore(), (QStringList{"A", "B"}));
    QCOMPARE(finestra->LayerSelector->currentIndex(), 0);
    QCOMPARE(P().Corrente(), 0);
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    QCOMPARE(finestra->NomeFile(), nome);
    QCOMPARE(Log(), QList<QByteArray>{"Start"});
    // Both counts are back at 1, so 1 - 1 = 0 elements can be undone. If the old mark survived,
    // the undo at the end could delete the element that came from the file.
    QCOMPARE(finestra->RigheLog(), 1);
    QCOMPARE(finestra->RighePrimaUltimo(), 1);
    QCOMPARE(finestra->Paint->Immagine().pixel(150, 20), qRgb(0, 0, 255));
    QCOMPARE(listato->ListBox1->count(), 1);
    // The drawing is the file's: nothing is unsaved, nothing to undo.
    QVERIFY(!finestra->Modificato());
    QVERIFY(!finestra->Documento().Pila().canUndo());
    finestra->Undo1->trigger();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
  }

  void aFileThatIsNoDrawingIsRefused_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<bool>("esiste");
    // The line has a single point, and both the closing brace and "End" are absent. The refusal
    // must come before the present drawing is replaced.
    QTest::newRow("syntax error") << QByteArray("Start\r\nPiano (_A_) {\r\nLinea da (1,2);\r\n")
                                  << true;
    QTest::newRow("not a drawing") << QByteArray("\x89PNG\r\n\x1a\n") << true;
    // The file is not written at all: the chooser returns a name that cannot be opened, and the
    // expected result is the same as for bad content.
    QTest::newRow("missing") << QByteArray() << false;
  }
  void aFileThatIsNoDrawingIsRefused() {
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, esiste);
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    finestra->Save1->trigger();  // no name: cancelled
    const QString nome = cartella->File("rotto.QSK");
    if (esiste) prova::ScriviFile(nome, contenuto);
    dialoghi->risposteConferma = {true};
    dialoghi->fileDaAprire = {nome};
    finestra->Open1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains(QDir::toNativeSeparators(nome)));
    QVERIFY(finestra->NomeFile().isEmpty());
    // The drawing, its log and its undo are as they were.
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    // "Start" and one element. A successful open cuts the log back to "Start", so two lines, and
    // the undo that still works below, show that the failed one stopped before touching it.
    QCOMPARE(Log().size(), 2);
    QVERIFY(NellaCartellaIniziale());
    finestra->Undo1->trigger();
    QVERIFY(Corrente().Elementi().empty());
  }

  void cancelledOpenStillRefreshes() {
    // The plane is added without AggiornaSelettore(), so the combo still lists one name.
    // Cancelling the chooser must bring it in line with the planes, including the selected index,
    // since the added plane is now current.
    P().AggiungiPiano("Altro");  // changed behind the selector's back
    finestra->Open1->trigger();  // not modified: no question, the chooser is cancelled
    QCOMPARE(dialoghi->conferme.size(), 0);
    QCOMPARE(dialoghi->aperture.size(), 1);
    QCOMPARE(Selettore(), (QStringList{"NoName01", "Altro"}));
    QCOMPARE(finestra->LayerSelector->currentIndex(), 1);
    QCOMPARE(finestra->PianoSelezionato(), 1);
  }

  void modifiedDrawingAsksBeforeNewAndOpen() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    // One refusal for each command. A refused Open must stop before its chooser, hence no entry in
    // aperture.
    dialoghi->risposteConferma = {false, false};
    finestra->Open1->trigger();
    QCOMPARE(dialoghi->conferme.size(), 1);
    QCOMPARE(dialoghi->aperture.size(), 0);
    // This action is the one that starts a new drawing; refusing its question leaves the element
    // where it is.
    finestra->SelezionaTutto1->trigger();
    QCOMPARE(dialoghi->conferme.size(), 2);
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    QCOMPARE(dialoghi->conferme[1].descrizione, QStringLiteral("Il disegno non è stato salvato!"));
  }

  void newLeavesNothingOfTheOldDrawing() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 140}, 200, 5));
    // Before starting anew, something is put in each place that could keep a remnant: an element,
    // an unrecognised stroke, a renamed plane, a second plane, the selector and the tree of the
    // listing.
    P().Rinomina(0, "Primo");
    P().AggiungiPiano("Secondo");
    finestra->AggiornaSelettore();
    listato->ThreeText->addTopLevelItem(new QTreeWidgetItem(QStringList{"vecchio"}));
    dialoghi->risposteConferma = {true};
    QTest::keyClick(finestra.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(P().NumeroPiani(), 1);
    QCOMPARE(Selettore(), QStringList{"NoName01"});
    QVERIFY(Corrente().Elementi().empty());
    QVERIFY(Tratti().empty());
    QVERIFY(finestra->NomeFile().isEmpty());
    QCOMPARE(Log(), QList<QByteArray>{"Start"});
    QCOMPARE(finestra->RigheLog(), 1);
    QCOMPARE(listato->ListBox1->count(), 0);
    QVERIFY(listato->ThreeText->topLevelItemCount() > 0);  // the tree keeps its nodes
    QVERIFY(!finestra->Modificato());
    finestra->SelezionaTutto1->trigger();  // nothing to lose: no question
    // Still the one question from the first time: the new drawing is unmodified, so starting
    // another does not ask.
    QCOMPARE(dialoghi->conferme.size(), 1);
  }

  void importAddsStrokesAndMarksTheDrawing() {
    // QUILA_TEST_DATA_DIR must be a string literal set by the build, as it is joined to the file
    // name at compile time.
    const QString nome = QStringLiteral(QUILA_TEST_DATA_DIR "/importa.PTI");
    dialoghi->fileDaAprire = {nome};
    finestra->ImportPTI1->trigger();
    QCOMPARE(dialoghi->aperture.size(), 1);
    QCOMPARE(dialoghi->aperture[0].filtro, QStringLiteral("File PTI |*.PTI"));
    QCOMPARE(dialoghi->aperture[0].estensione, QStringLiteral("PTI"));
    QVERIFY(dialoghi->aperture[0].deveEsistere);
    QVERIFY(NellaCartellaIniziale());
    QVERIFY(!Tratti().empty());
    QCOMPARE(Tratti()[0].front(), (Coord{10, 20}));
    // Imported strokes are not logged; lines are added when a recognition turns strokes into
    // elements.
    QCOMPARE(finestra->RigheLog(), 1);
    QCOMPARE(finestra->Paint->Immagine().pixel(10, 20), qRgb(0, 128, 0));
    // The imported strokes are a change like drawn ones, and can be undone.
    QVERIFY(finestra->Modificato());
    // Annulla takes back the last change to the drawing, whatever wrote it, and with it the
    // modified state. Undo1 works from the log and would find nothing here, as no recognition took
    // place.
    finestra->Annulla->trigger();
    QVERIFY(Tratti().empty());
    QVERIFY(!finestra->Modificato());
  }

  void undoAfterSavingElsewhereUsesTheStartDirectory() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    // A second folder, removed when the test ends. Saving there must not draw the working files
    // along: the undo still has to find the log and write Annulla.tmp in the folder the program
    // started in.
    QTemporaryDir altra;
    dialoghi->fileDaSalvare = {QDir(altra.path()).filePath("x.QSK")};
    finestra->SaveAs1->trigger();
    QVERIFY(QFile::exists(QDir(altra.path()).filePath("x.QSK")));
    finestra->Undo1->trigger();
    QCOMPARE(Tratti().size(), std::size_t{1});
    QVERIFY(QFile::exists(cartella->File("Annulla.tmp")));
    QVERIFY(!QFile::exists(QDir(altra.path()).filePath("Annulla.tmp")));
  }

  void planeSelectorAndVisibility() {
    P().AggiungiPiano("B");
    finestra->AggiornaSelettore();
    QCOMPARE(finestra->PianoSelezionato(), 1);
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();
    // Attivo checked means hidden and Disattivo checked means visible. The line on B then has
    // three looks: blue while B is current, even if hidden; white, that is absent, when B is
    // hidden and another plane is current; black when B is visible but not current.
    finestra->Attivo->click();  // hide B: still drawn while current
    QVERIFY(!P().CorrenteVisibile());
    QVERIFY(finestra->Attivo->isChecked() && !finestra->Disattivo->isChecked());
    QCOMPARE(finestra->Paint->Immagine().pixel(100, 40), qRgb(0, 0, 255));
    ScegliPiano(0);
    QCOMPARE(finestra->PianoSelezionato(), 0);
    QCOMPARE(P().Corrente(), 0);
    QVERIFY(finestra->Disattivo->isChecked());
    QCOMPARE(finestra->Paint->Immagine().pixel(100, 40), qRgb(255, 255, 255));
    ScegliPiano(1);
    QVERIFY(finestra->Attivo->isChecked());
    QCOMPARE(finestra->Paint->Immagine().pixel(100, 40), qRgb(0, 0, 255));
    finestra->Show1->trigger();
    QVERIFY(P().CorrenteVisibile() && finestra->Disattivo->isChecked());
    finestra->Hide1->trigger();
    QVERIFY(!P().CorrenteVisibile() && finestra->Attivo->isChecked());
    finestra->Disattivo->click();
    QVERIFY(P().CorrenteVisibile());
    // Making B visible does not repaint by itself, as repaintOrNot() checks. Choosing a plane
    // does, so the pixel may be read only after this call.
    ScegliPiano(0);
    QCOMPARE(finestra->Paint->Immagine().pixel(100, 40), qRgb(0, 0, 0));  // its own pen
  }

  // Which commands repaint the drawing and which leave the screen as it is: a mark drawn
  // on the canvas by hand survives exactly the commands that do not repaint.
  void repaintOrNot_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("ridisegna");
    // Each name serves twice, as the row's title and as the key into the map in repaintOrNot(), so
    // a new row needs an entry there too. The flag is true when the hand-drawn mark must be gone
    // afterwards.
    const std::pair<const char*, bool> righe[] = {
        {"Attivo", false},
        {"Disattivo", false},
        {"Hide1", false},
        {"Show1", false},
        {"Undo1 with nothing to undo", false},
        {"Save1 unmodified", false},
        {"SaveAs1 cancelled", false},
        {"ImportPTI1 cancelled", false},
        {"AttivaGomma1", false},
        {"DisattivaGomma1", false},
        {"SpeedButton2", false},
        {"SpeedButton3", false},
        {"PenEditor1", false},
        {"TextWindow1", false},
        {"LayerSelector", true},
        {"Open1 cancelled", true},
        {"SelezionaTutto1", true},
        {"SpeedButton4", true},
        {"SpeedButton1", true},
    };
    for (const auto& [comando, ridisegna] : righe)
      QTest::newRow(comando) << QString::fromUtf8(comando) << ridisegna;
  }
  void repaintOrNot() {
    QFETCH(QString, comando);
    QFETCH(bool, ridisegna);
    // Commands with nothing to do are included on purpose: choosing the plane that is already
    // current and recognising without strokes still repaint. The choosers have no scripted answers
    // here, so they are cancelled.
    const std::map<QString, std::function<void()>> comandi{
        {"Attivo", [&] { finestra->Attivo->click(); }},
        {"Disattivo", [&] { finestra->Disattivo->click(); }},
        {"Hide1", [&] { finestra->Hide1->trigger(); }},
        {"Show1", [&] { finestra->Show1->trigger(); }},
        {"Undo1 with nothing to undo", [&] { finestra->Undo1->trigger(); }},
        {"Save1 unmodified", [&] { finestra->Save1->trigger(); }},
        {"SaveAs1 cancelled", [&] { finestra->SaveAs1->trigger(); }},
        {"ImportPTI1 cancelled", [&] { finestra->ImportPTI1->trigger(); }},
        {"AttivaGomma1", [&] { finestra->AttivaGomma1->trigger(); }},
        {"DisattivaGomma1", [&] { finestra->DisattivaGomma1->trigger(); }},
        {"SpeedButton2", [&] { finestra->SpeedButton2->click(); }},
        {"SpeedButton3", [&] { finestra->SpeedButton3->click(); }},
        {"PenEditor1", [&] { finestra->PenEditor1->trigger(); }},
        {"TextWindow1", [&] { finestra->TextWindow1->trigger(); }},
        {"LayerSelector", [&] { ScegliPiano(0); }},
        {"Open1 cancelled", [&] { finestra->Open1->trigger(); }},
        {"SelezionaTutto1", [&] { finestra->SelezionaTutto1->trigger(); }},
        {"SpeedButton4", [&] { finestra->SpeedButton4->click(); }},
        {"SpeedButton1", [&] { finestra->SpeedButton1->click(); }},
    };
    // The mark is drawn straight on the canvas and is no part of the drawing, so a repaint cannot
    // bring it back. It runs from (300,300) to (320,300), and the pixel checked is its middle.
    QtCanvas& tela = finestra->Paint->Tela();
    tela.ImpostaPenna(Penna{Colore{255, 0, 0}, 1, StilePenna::Continuo, ModoPenna::Copia});
    tela.MuoviA(300, 300);
    tela.LineaA(320, 300);
    finestra->Paint->MostraModifiche();
    // Proves that the mark is there to begin with; without this, a mark that was never drawn would
    // pass for a repaint.
    QCOMPARE(finestra->Paint->Immagine().pixel(310, 300), qRgb(255, 0, 0));
    // at() throws when the name is not in the map, so a mistyped row cannot pass silently.
    comandi.at(comando)();
    QCOMPARE(finestra->Paint->Immagine().pixel(310, 300) != qRgb(255, 0, 0), ridisegna);
  }

  void newPlaneThroughTheDialog() {
    QString proposto;
    // The callback must be set before the action is triggered, because trigger() does not return
    // until the dialog closes. That is also why it may capture local variables by reference.
    prova::QuandoModale([&](QWidget* w) {
      auto* d = qobject_cast<TPlanes*>(w);
      QVERIFY(d);
      proposto = d->Edit1->text();
      d->ButtonAggiungi->click();
      d->accept();
    });
    finestra->NewWindow1->trigger();
    QVERIFY(proposto.startsWith("NoName"));
    QCOMPARE(Selettore(), (QStringList{"NoName01", proposto}));
    QCOMPARE(finestra->LayerSelector->currentIndex(), 1);
    QCOMPARE(finestra->PianoSelezionato(), 1);
    QCOMPARE(P().Corrente(), 1);

    prova::QuandoModale([&](QWidget* w) {
      auto* d = qobject_cast<TPlanes*>(w);
      QVERIFY(d);
      // Opened by NewWindow1 the dialog proposes a name; opened by SelezionaPiano it leaves the
      // field empty and just lists the planes.
      QVERIFY(d->Edit1->text().isEmpty());
      QCOMPARE(d->ListBox1->count(), 2);
      d->accept();
    });
    finestra->SelezionaPiano->trigger();
    QCOMPARE(Selettore().size(), 2);
  }

  void deletingPlanesInTheDialogEndsTheUndo() {
    P().AggiungiPiano("B");
    finestra->AggiornaSelettore();
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    Riconosci();  // on B, index 1
    prova::QuandoModale([](QWidget* w) {
      auto* d = qobject_cast<TPlanes*>(w);
      // Deleting plane 0 moves B from index 1 to 0, so the index remembered by the recognition no
      // longer points to it. The undo is given up rather than applied to a wrong or absent plane,
      // and the element on B stays.
      d->ListBox1->setCurrentRow(0);
      d->ButtonElimina->click();
      d->accept();
    });
    finestra->SelezionaPiano->trigger();
    QCOMPARE(Selettore(), QStringList{"B"});
    finestra->Undo1->trigger();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
  }

  void adjustmentRepaints() {
    // The lines are put straight into the plane, which updates neither the listing nor the screen.
    // The two rows and the blue pixel checked below therefore come from the command. The ends
    // (200,40) and (203,43) nearly meet, 3 apart each way.
    Corrente().AggiungiElemento(std::make_unique<Linea>(20, 40, 200, 40, PennaCorrente()));
    Corrente().AggiungiElemento(std::make_unique<Linea>(203, 43, 203, 200, PennaCorrente()));
    finestra->SpeedButton4->click();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{2});
    QCOMPARE(listato->ListBox1->count(), 2);
    QCOMPARE(finestra->Paint->Immagine().pixel(100, 40), qRgb(0, 0, 255));
  }

  void optionsOpenOnTheirPage_data() {
    QTest::addColumn<bool>("riconoscimento");
    QTest::newRow("Opzioni Generali") << false;
    QTest::newRow("Riconoscimento") << true;
  }
  void optionsOpenOnTheirPage() {
    QFETCH(bool, riconoscimento);
    // Noted while the dialog is open and compared afterwards. Both commands show the same dialog,
    // so the page in front is what tells them apart.
    QWidget* pagina = nullptr;
    prova::QuandoModale([&](QWidget* w) {
      QCOMPARE(w, opzioni.get());
      pagina = opzioni->PageControl1->currentWidget();
      opzioni->reject();
    });
    (riconoscimento ? finestra->RiconoscimentoLinee1 : finestra->GeneralOption1)->trigger();
    QCOMPARE(pagina, riconoscimento ? opzioni->Rette : opzioni->Generale);
  }

  void penAndListingShowWithoutWaiting() {
    // No QuandoModale() here: these actions must return at once with the window still open.
    finestra->PenEditor1->trigger();
    QVERIFY(penna->isVisible());
    finestra->TextWindow1->trigger();
    QVERIFY(listato->isVisible());
    QVERIFY(!penna->isModal() && !listato->isModal());
  }

  void listingCutAndPaste() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 40}, 200, 5));
    prova::Trascina(finestra->Paint, prova::Orizzontale({20, 140}, 200, 5));
    Riconosci();
    QCOMPARE(listato->ListBox1->count(), 2);
    const std::string secondo = Corrente().Elementi()[1]->Scrivi();
    // The list holds row numbers, which match the indices of the elements. With row 0 gone, the
    // second element moves up to index 0, and that is how the test knows the right one was cut.
    emit listato->RichiestaTaglia({0});
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    QCOMPARE(Corrente().Elementi()[0]->Scrivi(), secondo);
    QCOMPARE(listato->ListBox1->count(), 1);
    // Undo would now delete the wrong element: it is no longer offered.
    finestra->Undo1->trigger();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});

    // Two statements on separate lines are added after the remaining element: 1 + 2 = 3. The first
    // runs from x = 5 to 250 at y = 300, so pixel (100,300) lies on it.
    emit listato->RichiestaIncolla(
        QStringLiteral("Linea da (5,300) a (250,300);\r\nRettangolo da (50,60) - 120 - 80 - 0 ;"));
    QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), std::string("Linea da (5,300) a (250,300);"));
    QCOMPARE(listato->ListBox1->count(), 3);
    QCOMPARE(finestra->Paint->Immagine().pixel(100, 300), qRgb(0, 0, 255));
    QVERIFY(finestra->Modificato());
    // Text that is no statement adds nothing.
    emit listato->RichiestaIncolla(QStringLiteral("Linea da (5,300);"));
    // This text closes the plane and opens another. The line inside it would be valid alone, but
    // it must not be picked out.
    emit listato->RichiestaIncolla(QStringLiteral("} Piano (_y_) { Linea da (1,1) a (9,9);"));
    QCOMPARE(Corrente().Elementi().size(), std::size_t{3});
    // "Annulla ultima azione" is the undo of the last change: the paste, then the cut.
    emit listato->RichiestaAnnulla();
    // From 3 to 1: the paste is undone as a single step, and the two refused texts left no steps
    // of their own.
    QCOMPARE(Corrente().Elementi().size(), std::size_t{1});
    emit listato->RichiestaAnnulla();
    QCOMPARE(Corrente().Elementi().size(), std::size_t{2});
    // The cut element returns to its old place at index 0, which pushes this one back to index 1.
    QCOMPARE(Corrente().Elementi()[1]->Scrivi(), secondo);
    QCOMPARE(listato->ListBox1->count(), 2);
  }

  void exportPictures() {
    P().AggiungiPiano("B");
    Corrente().AggiungiElemento(std::make_unique<Linea>(20, 40, 200, 40, PennaCorrente()));
    // Makes the first plane current before B is hidden. A hidden plane is still drawn on screen
    // while it is current, so B has to be neither current nor visible here.
    P().ImpostaCorrente(0);
    Corrente().AggiungiElemento(std::make_unique<Linea>(20, 80, 200, 80, PennaCorrente()));
    P().Piano(1)->Nascondi();
    const QString png = cartella->File("disegno.png");
    const QString svg = cartella->File("disegno.svg");
    const QString pdf = cartella->File("disegno.pdf");
    dialoghi->fileDaSalvare = {png, svg, pdf};
    finestra->EsportaPNG1->trigger();
    finestra->EsportaSVG1->trigger();
    finestra->EsportaPDF1->trigger();
    QCOMPARE(dialoghi->salvataggi[0].estensione, QStringLiteral("png"));
    QCOMPARE(dialoghi->salvataggi[1].estensione, QStringLiteral("svg"));
    QCOMPARE(dialoghi->salvataggi[2].estensione, QStringLiteral("pdf"));
    // Only the PNG asks for a scale.
    QCOMPARE(dialoghi->esportazioniConScala, (QList<bool>{true, false, false}));
    // The bounds of the visible line, plus the margin: the hidden plane is not in it.
    QImage immagine(png);
    const QRect area = AreaEsportata(P());
    QCOMPARE(immagine.size(), area.size());
    QVERIFY(area.contains(QPoint(20, 80)) && area.contains(QPoint(200, 80)));
    QVERIFY(!area.contains(QPoint(100, 40)));
    // The picture starts at the corner of the area, so a point of the drawing is found by
    // subtracting that corner: with a corner at (10,70), point (100,80) would be pixel (90,10). It
    // is black because the export uses the line's own pen, not the blue highlight of the current
    // plane.
    QCOMPARE(immagine.pixel(QPoint(100, 80) - area.topLeft()), qRgb(0, 0, 0));
    const QByteArray testo = prova::LeggiFile(svg);
    QVERIFY(testo.contains("<svg"));
    QVERIFY(testo.contains("polyline") || testo.contains("path") || testo.contains("line"));
    QVERIFY(prova::LeggiFile(pdf).startsWith("%PDF"));
    QVERIFY(dialoghi->avvisi.isEmpty());
    dialoghi->fileDaSalvare = {cartella->File("manca/x.png")};
    finestra->EsportaPNG1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    // Cancelling the export question writes nothing.
    const QString annullato = cartella->File("annullato.png");
    dialoghi->fileDaSalvare = {annullato};
    // A file name is available, so the cancel comes from the export question itself. The check
    // that no file appears would mean little if the chooser had been cancelled instead.
    dialoghi->esportazioni = {std::nullopt};
    finestra->EsportaPNG1->trigger();
    QVERIFY(!QFile::exists(annullato));
  }

  void helpOpensTheTopicInFocus() {
    finestra->Contents1->trigger();
    QVERIFY(finestra->FinestraAiuto && finestra->FinestraAiuto->isVisible());
    QCOMPARE(finestra->FinestraAiuto->Pagina(), aiuto::PaginaContenuti());
    QVERIFY(!finestra->FinestraAiuto->Testo->toPlainText().isEmpty());
    finestra->SearchforHelpOn1->trigger();
    QCOMPARE(finestra->FinestraAiuto->Pagina(), aiuto::PaginaIndice());
    finestra->Modifica1->popup(finestra->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(finestra->Modifica1->isVisible());
    // The key goes to the open menu, not to the window. It must show the topic of that menu and
    // close it; the same command with no menu open gives topic 5 below.
    QTest::keyClick(finestra->Modifica1, Qt::Key_F1);
    QCOMPARE(finestra->FinestraAiuto->Pagina(), aiuto::PaginaDelContesto(7));
    QVERIFY(!finestra->Modifica1->isVisible());
    finestra->AiutoContestuale->trigger();
    QCOMPARE(finestra->FinestraAiuto->Pagina(), aiuto::PaginaDelContesto(5));
    // A dialog's help opens its own section of the manual.
    aiuto::ChiediAiuto(aiuto::ContestoGestionePiani);
    QCOMPARE(finestra->FinestraAiuto->Pagina(), QUrl("qrc:/help/piani.html#gestione"));
    // From inside the modal plane dialog, as a window of that dialog, which it does not
    // block.
    TFinestraAiuto* dalDialogo = nullptr;
    // The search is limited to direct children of the dialog, so the main window's own help window
    // cannot be mistaken for it. The pointer is set inside the callback and later just compared
    // with null, since the window may be gone once the dialog has closed.
    prova::QuandoModale([&](QWidget* w) {
      QTest::keyClick(qobject_cast<TPlanes*>(w)->ListBox1, Qt::Key_F1);
      dalDialogo = w->findChild<TFinestraAiuto*>(QString(), Qt::FindDirectChildrenOnly);
      if (dalDialogo) {
        QVERIFY(dalDialogo->isVisible());
        QCOMPARE(dalDialogo->Pagina(), QUrl("qrc:/help/piani.html#gestione"));
        dalDialogo->close();
      }
      w->close();
    });
    finestra->SelezionaPiano->trigger();
    QVERIFY(dalDialogo != nullptr);
    // Asks for each context number from 5 to 15, both included, so that a topic without text is
    // noticed.
    for (int contesto = 5; contesto <= 15; ++contesto) {
      finestra->MostraAiuto(contesto);
      QVERIFY2(!finestra->FinestraAiuto->Testo->toPlainText().isEmpty(), "an empty topic");
    }
  }
};

// Makes the application object and runs the private slots as tests, with init() and cleanup()
// around each data row. The include after it is needed because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
