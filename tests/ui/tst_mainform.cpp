// The main window: its state after start-up, its layout, the pencil and eraser on the
// drawing surface under awkward mouse input, the mode switches and the end of the run.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/AreaDisegno.h"
#include "app/FinestraAiuto.h"
#include "app/InfoBox.h"
#include "app/MainForm.h"
#include "model/Penna.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

// Drives the editor's main window through simulated clicks, drags, keys and menu actions, then
// compares the strokes it stored, the pixels it painted and the log it wrote. Qt Test runs init
// before a test and cleanup after it, so a test starts with a new working folder, scripted dialogs
// and a shown window whose start-up timer is stopped. Stored strokes are read from the current
// plane, paint from the surface's image, and the log from temporaneo.tmp on disk. The two tests of
// start-up behaviour build a second window in the same folder, because init has already changed
// the state of the first.
class TestMainForm : public QObject {
  Q_OBJECT

 private:
  // The order of these three counts: the window writes its log into the folder and puts its
  // questions to the scripted dialogs, so both are made before it and released after it. If a test
  // stops early, members are still destroyed in reverse order, which keeps the same rule.
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<ScriptedDialoghi> dialoghi;
  std::unique_ptr<TMainForm> finestra;

  // Gives a reference to the live strokes, not a snapshot. An erasure or a recognition changes
  // what it shows, so the tests call it again after such a step.
  const std::vector<Tratto>& Tratti() {
    return finestra->PianiDisegno().PianoCorrente()->Schizzo().Tratti();
  }
  // Reads the file anew at each call, so it sees what has reached the disk and not what the window
  // believes it wrote. It needs the folder to exist, but works after the window is gone, which the
  // exit tests rely on.
  QByteArray Log() { return prova::LeggiFile(cartella->File("temporaneo.tmp")); }
  // Takes the colour from the surface's own image, where both the live drawing of a drag and the
  // later repaint land, so no screen capture is needed.
  QRgb Pixel(int x, int y) { return finestra->Paint->Immagine().pixel(x, y); }

 private slots:
  void init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    dialoghi = std::make_unique<ScriptedDialoghi>();
    finestra = std::make_unique<TMainForm>();
    // Left running, the timer would fire 500 ms after construction and do its start-up work in the
    // middle of a test.
    finestra->Timer()->stop();
    // A new window is set to open maximised. Clearing that state first makes the 640 by 480 size
    // hold, so that layout and drawing positions don't depend on the screen.
    finestra->setWindowState(Qt::WindowNoState);
    finestra->resize(640, 480);
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
  }

  void cleanup() {
    // Destroying the window runs its exit, which completes the log, so the folder has to go last.
    finestra.reset();
    dialoghi.reset();
    cartella.reset();
  }

  void startUpState() {
    TMainForm nuova;  // a window as start-up leaves it, not yet shown
    QCOMPARE(nuova.LayerSelector->count(), 1);
    QCOMPARE(nuova.LayerSelector->itemText(0), QStringLiteral("NoName01"));
    QCOMPARE(nuova.LayerSelector->currentIndex(), 0);
    QCOMPARE(nuova.PianiDisegno().NumeroPiani(), 1);
    QCOMPARE(nuova.PianiDisegno().Corrente(), 0);
    QVERIFY(nuova.Disattivo->isChecked());
    QVERIFY(!nuova.Attivo->isChecked());
    QVERIFY(nuova.SpeedButton3->isChecked());
    QVERIFY(!nuova.SpeedButton2->isChecked());
    QVERIFY(nuova.AttivaGomma1->isEnabled());
    QVERIFY(!nuova.DisattivaGomma1->isEnabled());
    QVERIFY(nuova.TracciaGomma().Tratti().empty());
    QVERIFY(!nuova.Tracciando());
    QVERIFY(nuova.ModoMatita());
    QCOMPARE(nuova.MezzoLatoGomma(), 15);
    QCOMPARE(nuova.RighePrimaUltimo(), 1);
    // The opening "Start" line counts, so an empty drawing has one log line and not zero. The
    // tests of the right button build on this base.
    QCOMPARE(nuova.RigheLog(), 1);
    QCOMPARE(nuova.PianoSelezionato(), 0);
    QCOMPARE(nuova.PianoUltimoRiconoscimento(), 0);
    QCOMPARE(nuova.UltimoQuadratoGomma(), (Riquadro{0, 0, 0, 0}));
    // The canonical form resolves symbolic links, without which a temporary folder reached through
    // a link would compare as different.
    QCOMPARE(QDir(nuova.CartellaIniziale()).canonicalPath(), cartella->Percorso());
    QVERIFY(nuova.NomeFile().isEmpty());
    QVERIFY(!nuova.Modificato());
    QVERIFY(nuova.Timer()->isActive());
    QCOMPARE(nuova.Timer()->interval(), 500);
    QVERIFY(nuova.windowState() & Qt::WindowMaximized);
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as written, and
    // isWindowModified() tells whether the mark would show.
    QCOMPARE(nuova.windowTitle(), QStringLiteral("Senza nome[*] - QUILA: Sketch Editor"));
    QVERIFY(!nuova.isWindowModified());
    QVERIFY(PennaCorrente() == Penna{});
    QCOMPARE(PennaEvidenza().colore, colori::Blu);
    // Two windows have been built in this folder by now, init's and this one, yet the log holds a
    // single opening line.
    QCOMPARE(Log(), QByteArray("Start\r\n"));
  }

  void restoredGeometry_data() {
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<QRect>("atteso");
    // The figures fit nine tenths of the screen, truncated, centred by subtracting half sizes that
    // are truncated too: 1024 gives a width of 921, and 512 - 460 = 52 for the left edge.
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(52, 39, 921, 691);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(96, 54, 1728, 972);
    // Truncating the halves separately matters here: 1023 gives a width of 920 and 511 - 460 = 51,
    // one less than for 1024.
    QTest::newRow("odd sides truncate") << QSize(1023, 767) << QRect(51, 38, 920, 690);
  }
  void restoredGeometry() {
    QFETCH(QSize, schermo);
    QFETCH(QRect, atteso);
    QCOMPARE(GeometriaRipristinata(schermo), atteso);
  }

  void toolBarLayout() {
    QCOMPARE(finestra->ToolBar->height(), 32);
    struct Bottone {
      QToolButton* b;
      const char* suggerimento;
    };
    const Bottone bottoni[] = {
        {finestra->SpeedButton1, "Riconoscimento"}, {finestra->SpeedButton3, "Matita"},
        {finestra->SpeedButton2, "Gomma"},          {finestra->Disattivo, "Piano visibile"},
        {finestra->Attivo, "Piano invisibile"},     {finestra->SpeedButton4, ""}};
    // Starts below any valid position, so that the first button passes even at 0. From then on a
    // button must lie strictly to the right of the one before it in the table, which catches
    // swapped and overlapping buttons.
    int sinistra = -1;
    for (const Bottone& b : bottoni) {
      QCOMPARE(b.b->size(), QSize(25, 25));
      QCOMPARE(b.b->statusTip(), QString::fromUtf8(b.suggerimento));
      QVERIFY(b.b->geometry().left() > sinistra);  // left to right in this order
      sinistra = b.b->geometry().left();
    }
    QCOMPARE(finestra->LayerSelector->width(), 145);
    QCOMPARE(finestra->LayerSelector->statusTip(), QStringLiteral("Seleziona piano attivo"));
    QCOMPARE(finestra->Label1->text(), QStringLiteral("piano:"));
    QVERIFY(finestra->Label1->geometry().left() > finestra->SpeedButton2->geometry().left());
    QVERIFY(finestra->LayerSelector->geometry().left() < finestra->Disattivo->geometry().left());
    QCOMPARE(finestra->Paint->statusTip(), QStringLiteral("Click and Drad To Draw"));
    QVERIFY(finestra->Paint->toolTip().isEmpty());
    QCOMPARE(finestra->Paint->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(finestra->Paint->Immagine().pixel(5, 5), qRgb(255, 255, 255));
  }

  void statusLineShowsHint() {
    QStatusTipEvent evento(finestra->SpeedButton1->statusTip());
    // Sends the event that hovering would cause, without moving the pointer. Qt passes a status
    // tip up through the parents until the main window puts it in the status bar.
    QApplication::sendEvent(finestra->SpeedButton1, &evento);
    QCOMPARE(finestra->StatusLine->currentMessage(), QStringLiteral("Riconoscimento"));
  }

  void menus() {
    struct Menu {
      QMenu* menu;
      const char* titolo;
      int contesto;
      // The expected entries in order, with "-" standing for a separator. The ampersands are part
      // of the text, so a changed access key fails the comparison as well.
      QStringList voci;
    };
    const Menu menu[] = {
        {finestra->File1,
         "&File",
         6,
         {"&Nuovo", "&Apri...", "&Salva", "Salva &Con nome...", "-", "Importa &PTI",
          "Esporta S&VG...", "Esporta PN&G...", "Esporta P&DF...", "-", "&Esci"}},
        {finestra->Modifica1,
         "&Modifica",
         7,
         {"&Annulla Riconoscimento", "-", "Attiva &Gomma", "Di&sattiva Gomma", "Sele&zione", "-",
          "A&nnulla", "&Ripeti", "-", "&Taglia", "&Copia", "&Incolla", "&Duplica", "&Elimina", "-",
          "Seleziona t&utto", "Dese&leziona", "-", "Aggancia estre&mi"}},
        {finestra->PianiDiLavoro1,
         "&Piani di Lavoro",
         8,
         {"&Nuovo Piano", "&Gestione Piani", "-", "Na&scondi", "&Mostra"}},
        {finestra->Vista1,
         "&Vista",
         5,
         {"&Ingrandisci", "&Riduci", "&Dimensione reale", "&Adatta alla finestra"}},
        {finestra->Opzioni1,
         "&Opzioni",
         9,
         {"&Opzioni Generali", "&Riconoscimento", "-", "&Penna...", "&Listato", "-",
          "Linee s&fumate"}},
        {finestra->Aiuto1, "&Aiuto", 10, {"&Contenuti della Guida", "&Indice...", "&Autori..."}},
    };
    QList<QAction*> barra = finestra->menuBar()->actions();
    // Must come before the loop: QCOMPARE leaves the test on failure, so barra is not indexed past
    // its end when a menu is missing.
    QCOMPARE(barra.size(), 6);
    for (int m = 0; m < 6; ++m) {
      QCOMPARE(barra[m]->menu(), menu[m].menu);
      QCOMPARE(menu[m].menu->title(), QString::fromUtf8(menu[m].titolo));
      QCOMPARE(menu[m].menu->property("contestoAiuto").toInt(), menu[m].contesto);
      QStringList voci;
      for (QAction* a : menu[m].menu->actions()) {
        voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // The help context is stored on the items as well as on the menu, and both must agree.
        // Separators carry no text and are left out of this check.
        if (!a->isSeparator()) QCOMPARE(a->property("contestoAiuto").toInt(), menu[m].contesto);
      }
      QCOMPARE(voci, menu[m].voci);
    }
    // Ctrl+Z (the toolkit's 16474) belongs to the undo stack; the undo of recognition keeps
    // its item without a shortcut.
    QVERIFY(finestra->Undo1->shortcut().isEmpty());
    QCOMPARE(finestra->Annulla->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // 16474 is 0x4000 + 90, the code of 'Z'. Qt keeps Ctrl in a higher bit, 0x04000000, so the
    // combined value differs although the keys are the same.
    QCOMPARE(finestra->Annulla->shortcut()[0].toCombined(), 0x04000000 | 'Z');
    QCOMPARE(finestra->Ripeti->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QCOMPARE(finestra->Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(finestra->property("contestoAiuto").toInt(), 5);
  }

  void pencilDragStoresTheStroke() {
    // The repeated (20, 10) must be stored once, so five positions give four points.
    prova::Trascina(finestra->Paint, {{10, 10}, {20, 10}, {20, 10}, {30, 12}, {40, 20}});
    QVERIFY(!finestra->Tracciando());
    QCOMPARE(Tratti().size(), std::size_t{1});
    QCOMPARE(Tratti()[0], (Tratto{{10, 10}, {20, 10}, {30, 12}, {40, 20}}));
    // Drawn live with PennaCorrente (black); the release adds no segment.
    QCOMPARE(Pixel(15, 10), qRgb(0, 0, 0));
    // A full redraw paints stored strokes in green, while the drag itself drew in black. The
    // change of colour proves that the segment now comes from the stored stroke.
    finestra->Ridisegna();
    QCOMPARE(Pixel(15, 10), qRgb(0, 128, 0));
  }

  void clickStoresOnePoint() {
    // Press and release fall on the same position, so the release must not add a second, equal
    // point.
    QTest::mouseClick(finestra->Paint, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QCOMPARE(Tratti().size(), std::size_t{1});
    QCOMPARE(Tratti()[0], (Tratto{{50, 60}}));
  }

  void middleButtonDraws() {
    prova::Trascina(finestra->Paint, {{10, 10}, {20, 10}, {30, 10}, {40, 10}}, Qt::MiddleButton);
    QCOMPARE(Tratti().size(), std::size_t{1});
    QCOMPARE(Tratti()[0].size(), std::size_t{4});
  }

  void rightPressStoresNothing_data() {
    QTest::addColumn<bool>("gomma");
    QTest::newRow("pencil") << false;
    QTest::newRow("eraser") << true;
  }
  void rightPressStoresNothing() {
    QFETCH(bool, gomma);
    if (gomma) finestra->AttivaGomma1->trigger();
    // The right button starts no drag in either mode, so the moves that follow it have nothing to
    // extend.
    prova::Trascina(finestra->Paint, {{10, 10}, {60, 10}, {60, 60}}, Qt::RightButton);
    QVERIFY(Tratti().empty());
    QVERIFY(finestra->TracciaGomma().Tratti().empty());
    QVERIFY(!finestra->Tracciando());
    // It ran the recognition: nothing was logged, the drawing counts as modified.
    QVERIFY(finestra->Modificato());
    QCOMPARE(finestra->RigheLog(), 1);
  }

  void rightPressDuringDrag() {
    QWidget* p = finestra->Paint;
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The last move is at x = 98, giving a straight horizontal stroke long enough to be recognised
    // as one element.
    for (int x = 14; x <= 100; x += 4) QTest::mouseMove(p, QPoint(x, 10));
    QTest::mousePress(p, Qt::RightButton, Qt::NoModifier, QPoint(100, 10));
    // The stroke under way was taken by the recognition and logged.
    QVERIFY(Tratti().empty());
    // The "Start" line plus one line for the recognised element.
    QCOMPARE(finestra->RigheLog(), 2);
    QCOMPARE(finestra->PianiDisegno().PianoCorrente()->Elementi().size(), std::size_t{1});
    QVERIFY(finestra->Tracciando());
    // The drag goes on into a new stroke, drawn from the pointer in the pencil's pen.
    QTest::mouseMove(p, QPoint(100, 30));
    QTest::mouseMove(p, QPoint(100, 50));
    QCOMPARE(Tratti().size(), std::size_t{1});
    QCOMPARE(Tratti()[0], (Tratto{{100, 30}, {100, 50}}));
    QCOMPARE(Pixel(100, 40), qRgb(0, 0, 0));
    // Releasing either button ends the drag. This release adds (100, 60), and the left release at
    // (100, 70) then finds no drag under way and adds nothing.
    QTest::mouseRelease(p, Qt::RightButton, Qt::NoModifier, QPoint(100, 60));
    QVERIFY(!finestra->Tracciando());
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
    QCOMPARE(Tratti()[0], (Tratto{{100, 30}, {100, 50}, {100, 60}}));
  }

  void releaseWithoutPress() {
    QTest::mouseMove(finestra->Paint, QPoint(30, 30));
    QTest::mouseRelease(finestra->Paint, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // Calls the handlers directly as well, so the check that a drag is under way is tested in them
    // and not just in the surface that forwards the events.
    finestra->PaintMouseMove(50, 50);
    finestra->PaintMouseUp(60, 60);
    QVERIFY(Tratti().empty());
    finestra->AttivaGomma1->trigger();
    finestra->PaintMouseUp(60, 60);
    QVERIFY(finestra->TracciaGomma().Tratti().empty());
    QVERIFY(!finestra->Tracciando());
  }

  void dragLeavingTheSurface_data() {
    QTest::addColumn<bool>("gomma");
    QTest::newRow("pencil") << false;
    QTest::newRow("eraser") << true;
  }
  void dragLeavingTheSurface() {
    QFETCH(bool, gomma);
    prova::Trascina(finestra->Paint, prova::Orizzontale({10, 100}, 200));
    if (gomma) finestra->AttivaGomma1->trigger();
    // Positions outside the surface, far outside included, arrive as they are.
    const QList<QPoint> fuori = {
        {100, 100}, {-50, 100}, {-3000, -4000}, {5000, 9000}, {2147483000, -2147483000}, {60, 100}};
    prova::Trascina(finestra->Paint, fuori);
    QVERIFY(!finestra->Tracciando());
    if (gomma) {
      QVERIFY(finestra->TracciaGomma().Tratti().empty());
      // Only the positions over the stroke wiped it: around x = 100 and x = 60.
      QCOMPARE(Tratti().size(), std::size_t{3});
      for (const Tratto& t : Tratti()) {
        for (const Coord& c : t)
          QVERIFY2(std::abs(c.x - 100) > 15 && std::abs(c.x - 60) > 15, "a point under the eraser");
      }
    } else {
      QCOMPARE(Tratti().size(), std::size_t{2});
      // The six positions are all kept, unclipped and in order, although four lie outside the
      // surface.
      QCOMPARE(Tratti()[1].size(), std::size_t{6});
      QCOMPARE(Tratti()[1][3], (Coord{5000, 9000}));
    }
  }

  void eraserDrag() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({10, 100}, 200));
    finestra->Ridisegna();
    QCOMPARE(Pixel(100, 100), qRgb(0, 128, 0));
    finestra->SpeedButton2->click();
    QVERIFY(!finestra->ModoMatita());
    QWidget* p = finestra->Paint;
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The half side of 15 gives 100 - 15 = 85 and 100 + 15 = 115. The right edge is exclusive for
    // painting, so the outline's last column is 114, as checked below.
    QCOMPARE(finestra->UltimoQuadratoGomma(), (Riquadro{85, 85, 115, 115}));
    // A white square with a black outline; the stroke under it is wiped from the screen.
    QCOMPARE(Pixel(100, 100), qRgb(255, 255, 255));
    QCOMPARE(Pixel(85, 100), qRgb(0, 0, 0));
    QCOMPARE(Pixel(114, 100), qRgb(0, 0, 0));
    QTest::mouseMove(p, QPoint(130, 100));
    // The previous square's outline is filled white again.
    QCOMPARE(Pixel(85, 100), qRgb(255, 255, 255));
    QCOMPARE(Pixel(144, 100), qRgb(0, 0, 0));
    QCOMPARE(finestra->TracciaGomma().Tratti().size(), std::size_t{1});
    QVERIFY(Tratti().size() == 1);  // the strokes change only at the release
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(130, 100));
    QVERIFY(finestra->TracciaGomma().Tratti().empty());
    QVERIFY(!finestra->Tracciando());
    // The two squares join into one gap from 85 to 145, so the single stroke leaves two pieces.
    QCOMPARE(Tratti().size(), std::size_t{2});
    for (const Tratto& t : Tratti()) {
      for (const Coord& c : t) QVERIFY(c.x < 85 || c.x > 145);
    }
    // The repaint shows the surviving pieces in green and nothing under the path.
    QCOMPARE(Pixel(20, 100), qRgb(0, 128, 0));
    QCOMPARE(Pixel(100, 100), qRgb(255, 255, 255));
    // Column 144 carried the last square's outline during the drag, so white here proves that the
    // repaint removed the eraser as well as the stroke.
    QCOMPARE(Pixel(144, 100), qRgb(255, 255, 255));
  }

  void modeSwitching() {
    finestra->SpeedButton2->click();
    QVERIFY(!finestra->ModoMatita());
    // Buttons and menu items are two views of one mode. The test changes it from both sides and
    // expects the other side to follow.
    QVERIFY(finestra->SpeedButton2->isChecked() && !finestra->SpeedButton3->isChecked());
    QVERIFY(!finestra->AttivaGomma1->isEnabled() && finestra->DisattivaGomma1->isEnabled());
    finestra->SpeedButton3->click();
    QVERIFY(finestra->ModoMatita());
    QVERIFY(finestra->AttivaGomma1->isEnabled() && !finestra->DisattivaGomma1->isEnabled());
    // Clicking the pressed button keeps it pressed and the mode as it is.
    finestra->SpeedButton3->click();
    QVERIFY(finestra->ModoMatita() && finestra->SpeedButton3->isChecked());

    finestra->AttivaGomma1->trigger();
    QVERIFY(!finestra->ModoMatita());
    QVERIFY(finestra->SpeedButton2->isChecked() && !finestra->SpeedButton3->isChecked());
    QVERIFY(!finestra->AttivaGomma1->isEnabled() && finestra->DisattivaGomma1->isEnabled());
    finestra->DisattivaGomma1->trigger();
    QVERIFY(finestra->ModoMatita());
    QVERIFY(finestra->SpeedButton3->isChecked() && !finestra->SpeedButton2->isChecked());
    QVERIFY(finestra->AttivaGomma1->isEnabled() && !finestra->DisattivaGomma1->isEnabled());
    QCOMPARE(finestra->Paint->cursor().shape(), Qt::CrossCursor);
  }

  void exitWritesOneEnd() {
    // The spy must be connected before the exit, since Chiusa is sent while the action runs.
    QSignalSpy chiusa(finestra.get(), &TMainForm::Chiusa);
    finestra->Exit1->trigger();
    QCOMPARE(chiusa.count(), 1);
    QVERIFY(!finestra->isVisible());
    finestra.reset();  // destruction runs the exit once more
    // Read after the destruction on purpose: a second "End" from the repeated exit would show only
    // now.
    QCOMPARE(Log(), QByteArray("Start\r\nEnd\r\n"));
    QCOMPARE(dialoghi->conferme.size(), 0);
  }

  void closingTheWindowWritesOneEnd() {
    // Goes through the real Ctrl+Q shortcut, then closes and destroys the window. Of these three
    // ways to the end, only the first may write to the log.
    QTest::keyClick(finestra.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!finestra->isVisible());
    finestra->close();
    finestra.reset();
    QCOMPARE(Log(), QByteArray("Start\r\nEnd\r\n"));
  }

  void closingAModifiedDrawingAsks() {
    // Recognising an empty drawing is enough to mark it as modified, so no stroke is needed.
    finestra->SpeedButton1->click();
    QVERIFY(finestra->Modificato());
    dialoghi->risposteConferma = {false};
    QVERIFY(!finestra->close());
    QVERIFY(finestra->isVisible());
    QCOMPARE(dialoghi->conferme.size(), 1);
    QCOMPARE(dialoghi->conferme[0].descrizione, QStringLiteral("Il disegno non è stato salvato!"));
    QCOMPARE(dialoghi->conferme[0].domanda, QStringLiteral("Procedere comunque ?"));
    QCOMPARE(dialoghi->conferme[0].caption, QStringLiteral("richiesta di conferma"));
    QCOMPARE(dialoghi->conferme[0].condizione, QStringLiteral("Attenzione:"));
    // A refused close must leave the log open, without its "End", because the user goes on
    // drawing.
    QCOMPARE(Log(), QByteArray("Start\r\n"));

    dialoghi->risposteConferma = {true};
    finestra->Exit1->trigger();
    QVERIFY(!finestra->isVisible());
    finestra.reset();
    // One question for the refused close and one for the accepted exit. The destruction that
    // follows must not ask again.
    QCOMPARE(dialoghi->conferme.size(), 2);
    QCOMPARE(Log(), QByteArray("Start\r\nEnd\r\n"));
  }

  void f1InTheAboutBoxOpensTheHelpSection() {
    TAboutBox about;
    QList<int> chiesti;
    // Replaces the help display with a recorder, so that no help window opens and the requested
    // section can be checked.
    aiuto::ImpostaMostraAiuto([&chiesti](int contesto) { chiesti.append(contesto); });
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(about.OKButton, Qt::Key_F1);
    // Removed before the comparison, which leaves the test on failure: the lambda refers to the
    // local list and must not outlive it.
    aiuto::ImpostaMostraAiuto(nullptr);
    QCOMPARE(chiesti, QList<int>{aiuto::ContestoAiuto});
  }

  void aboutBoxShownOnceAtStart() {
    // Declared before the window that is given its address, so it is destroyed after that window.
    TAboutBox about;
    TMainForm nuova;
    nuova.ImpostaFinestre(FinestreEditor{&about, nullptr, nullptr, nullptr, nullptr});
    int mostrato = 0;
    QString titolo;
    // Set up before events are processed, since the box is modal and holds up its caller until it
    // is closed. Clicking OK from here is what lets the test go on.
    prova::QuandoModale([&](QWidget* w) {
      ++mostrato;
      titolo = w->windowTitle();
      static_cast<TAboutBox*>(w)->OKButton->click();
    });
    QTRY_COMPARE_WITH_TIMEOUT(mostrato, 1, 3000);
    QCOMPARE(titolo, QStringLiteral("About"));
    QVERIFY(!nuova.Timer()->isActive());
    // Longer than the timer's 500 ms interval, so a timer still running would show the box a
    // second time.
    QTest::qWait(700);
    QCOMPARE(mostrato, 1);
    QVERIFY(!about.isVisible());
    const QList<QLabel*> testi = about.findChildren<QLabel*>();
    QStringList righe;
    for (QLabel* l : testi) righe << l->text();
    QVERIFY(righe.contains("Quila Sketch Editor"));
    QVERIFY(righe.contains("Versione 1.0"));
    QVERIFY(righe.contains("Autori:"));
    QVERIFY(about.OKButton->isDefault());
  }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
