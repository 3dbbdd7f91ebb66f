// What the editor counts as a change of the drawing: which commands mark it modified, which
// ways out then ask before anything is lost, and what a save leaves on disk.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "app/AreaDisegno.h"
#include "app/MainForm.h"
#include "dialogs/GestionePiani.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"
#include "files/Registro.h"
#include "files/ScritturaDisegno.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/EditorDiProva.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

namespace {

// Plane A: two lines whose ends the adjustment joins, and a stroke; plane B empty.
const QByteArray Disegno =
    "Start\r\nPiano (_A_) {\r\n    Linea da (20,40) a (200,40);\r\n"
    "    Linea da (203,43) a (203,200);\r\n"
    "    Tratto (300,300) - (310,300) - (320,300) - (330,300);\r\n}\r\n"
    "Piano (_B_) {\r\n}\r\nEnd\r\n";

}  // namespace

// QtTest calls init and cleanup around each test and each data row, so every row starts with a new
// editor, new dialogs and a working folder of its own.
class TestModifiche : public QObject {
  Q_OBJECT

 private:
  // The editor is given plain pointers to the forms below, so they have to outlive it. finestra is
  // declared last and is therefore destroyed first, the same order that cleanup follows.
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<ScriptedDialoghi> dialoghi;
  std::unique_ptr<TTextForm> listato;
  std::unique_ptr<TPlanes> dialogoPiani;
  std::unique_ptr<TOptions> opzioni;
  std::unique_ptr<TDialogPen> penna;
  std::unique_ptr<TMainForm> finestra;
  // Path of the drawing that init writes to disk. The editor does not know it until Apri has
  // opened it.
  QString nome;

  Piani& P() { return finestra->PianiDisegno(); }
  // The drawing in the text form of its file, so the result can be compared both with an earlier
  // state and with the bytes a save leaves on disk.
  QByteArray Testo() {
    std::ostringstream s;
    s << P();
    return QByteArray::fromStdString(s.str());
  }
  void Riconosci() { QTest::mouseClick(finestra->Paint, Qt::RightButton, Qt::NoModifier, {5, 5}); }
  // Switches the eraser off again after a drag of one pixel, so that later drags in the same test
  // draw instead of erasing.
  void Gomma(QPoint dove) {
    finestra->AttivaGomma1->trigger();
    prova::Trascina(finestra->Paint, {dove, dove + QPoint(1, 0)});
    finestra->DisattivaGomma1->trigger();
  }
  // Shows the plane dialog and acts in it.
  void NelDialogoPiani(std::function<void(TPlanes*)> azione) {
    // The action is registered before the dialog is triggered, because a modal dialog holds up the
    // caller until it closes. The window is closed even when it is not a TPlanes; otherwise the
    // test would hang instead of failing.
    prova::QuandoModale([azione](QWidget* w) {
      auto* d = qobject_cast<TPlanes*>(w);
      if (d) azione(d);
      w->close();
    });
    finestra->SelezionaPiano->trigger();
  }
  // Opens the drawing of the file: nothing is unsaved afterwards.
  void Apri() {
    // The scripted chooser answers with the drawing written by init. A check that fails in this
    // helper returns from the helper only: the calling test goes on, but is already recorded as
    // failed.
    dialoghi->fileDaAprire = {nome};
    finestra->Open1->trigger();
    QVERIFY(!finestra->Modificato());
    QCOMPARE(finestra->NomeFile(), nome);
    // Forgets this opening, so that a test which counts choosers sees only its own.
    dialoghi->aperture.clear();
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
    nome = cartella->File("disegno.QSK");
    // Written for each test, even for those that start from the unnamed drawing and never call
    // Apri.
    prova::ScriviFile(nome, Disegno);
  }

  void cleanup() {
    if (finestra) finestra->PianiDisegno().Ricrea();
    // A question asked while the window is being torn down gets a yes.
    dialoghi->risposteConferma = {true};
    // The window goes first, while the forms it points to, the scripted answers and the folder
    // still exist.
    finestra.reset();
    penna.reset();
    opzioni.reset();
    dialogoPiani.reset();
    listato.reset();
    dialoghi.reset();
    cartella.reset();
  }

  void everyCommandThatChangesTheDrawingMarksIt_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("modifica");
    // Each name must also be a key of the comandi map in the test. The flag is the state of the
    // mark after the command, and it also decides whether leaving must ask.
    const std::pair<const char*, bool> righe[] = {
        {"nothing", false},
        {"pencil stroke", true},
        {"eraser over a stroke", true},
        {"eraser over nothing", false},
        {"recognition", true},
        {"undo of a saved recognition", true},
        {"adjustment that joins ends", true},
        {"adjustment with nothing to join", false},
        {"selecting a plane", false},
        {"hiding a plane", false},
        {"new plane in the dialog", true},
        {"Enter in the new plane's name", true},
        {"renaming a plane", true},
        {"deleting an empty plane", true},
        {"plane dialog closed untouched", false},
        {"cut in the listing", true},
        {"paste in the listing", true},
        {"import of a point file", true},
        {"import of a point file without strokes", false},
        {"options dialog", false},
        {"another pen", false},
    };
    for (const auto& [comando, modifica] : righe)
      QTest::newRow(comando) << QString::fromLatin1(comando) << modifica;
  }

  void everyCommandThatChangesTheDrawingMarksIt() {
    QFETCH(QString, comando);
    QFETCH(bool, modifica);
    Apri();
    const QString pti = cartella->File("punti.PTI");
    // A single stroke of four points. The second file has the same frame without strokes, so the
    // two imports differ only in whether there is something to add.
    prova::ScriviFile(pti, "Start\r\n(400,100)-(410,100)-(420,100)-(430,100)-Pen Up\r\nEnd\r\n");
    const QString vuoto = cartella->File("vuoto.PTI");
    prova::ScriviFile(vuoto, "Start\r\nEnd\r\n");
    // The lambdas capture locals by reference and so can run only inside this test. A failed check
    // inside one of them returns from the lambda, not from the test.
    const std::map<QString, std::function<void()>> comandi = {
        {"nothing", [] {}},
        {"pencil stroke",
         [&] {
           prova::Trascina(finestra->Paint, prova::Orizzontale({50, 400}, 40, 5));
         }},
        {"eraser over a stroke",
         [&] {
           // The stroke of plane A runs from x 300 to 330 at y 300, so this point lies on it,
           // halfway between two of its recorded points.
           Gomma({315, 300});
         }},
        {"eraser over nothing",
         [&] {
           // Far from everything drawn in plane A: the eraser is used but finds nothing to remove.
           Gomma({600, 450});
         }},
        {"recognition", [&] { Riconosci(); }},
        {"undo of a saved recognition",
         [&] {
           // Saving clears the mark, so the file now holds the recognised drawing. Undoing then
           // moves away from what is on disk, and that has to count as a change although it goes
           // back to an earlier state.
           Riconosci();
           finestra->Save1->trigger();
           QVERIFY(!finestra->Modificato());
           finestra->Undo1->trigger();
         }},
        {"adjustment that joins ends", [&] { finestra->SpeedButton4->click(); }},
        {"adjustment with nothing to join",
         [&] {
           // Moves to plane B, which is empty. In plane A the same button finds the ends (200,40)
           // and (203,43), three units apart on each axis, and joins them.
           emit finestra->LayerSelector->activated(1);
           finestra->SpeedButton4->click();
         }},
        {"selecting a plane", [&] { emit finestra->LayerSelector->activated(1); }},
        {"hiding a plane", [&] { finestra->Attivo->click(); }},
        {"new plane in the dialog",
         [&] {
           NelDialogoPiani([](TPlanes* d) {
             d->Edit1->setText("C");
             d->ButtonAggiungi->click();
           });
         }},
        {"Enter in the new plane's name",
         [&] {
           NelDialogoPiani([](TPlanes* d) {
             d->Edit1->setFocus();
             d->Edit1->setText("C");
             // Return in the name field must add the plane and leave the dialog open. If the key
             // closed the dialog instead, the visibility check would fail.
             QTest::keyClick(d->Edit1, Qt::Key_Return);
             QVERIFY(d->isVisible());
           });
           // Planes A and B of the file plus the new one.
           QCOMPARE(P().NumeroPiani(), 3);
         }},
        {"renaming a plane",
         [&] {
           NelDialogoPiani([](TPlanes* d) {
             // Row 1 is the second plane, the empty B.
             d->ListBox1->setCurrentRow(1);
             d->Edit2->setText("Sfondo");
             d->ButtonRinonima->click();
           });
         }},
        {"deleting an empty plane",
         [&] {
           NelDialogoPiani([](TPlanes* d) {
             d->ListBox1->setCurrentRow(1);
             d->ButtonElimina->click();
           });
           // The file has two planes, so exactly one must be left.
           QCOMPARE(P().NumeroPiani(), 1);
         }},
        {"plane dialog closed untouched", [&] { NelDialogoPiani([](TPlanes*) {}); }},
        {"cut in the listing", [&] { emit listato->RichiestaTaglia({0}); }},
        {"paste in the listing",
         [&] { emit listato->RichiestaIncolla(QStringLiteral("Linea da (5,300) a (250,300);")); }},
        {"import of a point file",
         [&] {
           dialoghi->fileDaAprire = {pti};
           finestra->ImportPTI1->trigger();
         }},
        {"import of a point file without strokes",
         [&] {
           dialoghi->fileDaAprire = {vuoto};
           finestra->ImportPTI1->trigger();
           // A point file without strokes is still a valid one: the import adds nothing and raises
           // no warning.
           QVERIFY(dialoghi->avvisi.isEmpty());
         }},
        {"options dialog",
         [&] {
           // The handler changes a bar and presses OK. Settings belong to the editor and not to
           // the drawing, so even an accepted change must leave the mark alone.
           prova::QuandoModale([this](QWidget*) {
             opzioni->TrackBar1->setValue(50);
             opzioni->BitBtn1->click();
           });
           finestra->GeneralOption1->trigger();
         }},
        {"another pen", [&] { penna->ComboBox1->setEditText("TrattoPunto"); }},
    };
    // at() throws for a name that is not in the map, so a mistyped row cannot pass by doing
    // nothing.
    comandi.at(comando)();
    QCOMPARE(finestra->Modificato(), modifica);

    // Leaving asks exactly when something would be lost; "No" keeps the window and all.
    const QByteArray prima = Testo();
    QSignalSpy chiusa(finestra.get(), &TMainForm::Chiusa);
    // Drops any question the command itself may have asked, so that the count below covers leaving
    // alone.
    dialoghi->conferme.clear();
    if (modifica) {
      dialoghi->risposteConferma = {false};
      finestra->Exit1->trigger();
      QCOMPARE(dialoghi->conferme.size(), 1);
      QCOMPARE(chiusa.count(), 0);
      QCOMPARE(Testo(), prima);
      // Saving writes what is drawn, strokes and all, and clears the mark.
      finestra->Save1->trigger();
      QVERIFY(!finestra->Modificato());
      // The file must match the text taken before the refused exit, byte for byte.
      QCOMPARE(prova::LeggiFile(nome), prima);
      dialoghi->conferme.clear();
    }
    // In the rows that changed something this is the second attempt, now after a save; in the
    // others it is the first. Either way it must close without asking.
    finestra->Exit1->trigger();
    QCOMPARE(dialoghi->conferme.size(), 0);
    QCOMPARE(chiusa.count(), 1);
    // What is on disk reads back as the drawing that was left.
    Piani riletti;
    // Reads the file into a fresh drawing. In rows that saved nothing, this also shows that the
    // command altered nothing the file records: after hiding a plane, for example, the text still
    // equals that of the file as opened.
    QVERIFY(riletti.Carica(nome.toStdString()));
    std::ostringstream s;
    s << riletti;
    QCOMPARE(QByteArray::fromStdString(s.str()), prima);
  }

  void everyWayOutAsksWhenSomethingIsUnsaved_data() {
    QTest::addColumn<QString>("uscita");
    QTest::addColumn<int>("stato");  // 0 untouched, 1 a stroke only, 2 a recognition
    // Four ways out in three states give twelve rows.
    for (const char* uscita : {"Nuovo", "Apri", "Esci", "close box"}) {
      for (int stato : {0, 1, 2}) {
        QTest::newRow(QStringLiteral("%1, state %2").arg(uscita).arg(stato).toLatin1())
            << QString::fromLatin1(uscita) << stato;
      }
    }
  }

  void everyWayOutAsksWhenSomethingIsUnsaved() {
    QFETCH(QString, uscita);
    QFETCH(int, stato);
    // Apri is not called here, so the drawing has no file name. State 2 builds on state 1: the
    // stroke is drawn first and then recognised.
    if (stato >= 1) prova::Trascina(finestra->Paint, prova::Orizzontale({50, 400}, 40, 5));
    if (stato == 2) Riconosci();
    const bool chiede = stato != 0;
    const QByteArray prima = Testo();
    QSignalSpy chiusa(finestra.get(), &TMainForm::Chiusa);
    const std::map<QString, std::function<void()>> uscite = {
        {"Nuovo", [&] { finestra->SelezionaTutto1->trigger(); }},
        {"Apri", [&] { finestra->Open1->trigger(); }},  // the chooser is cancelled
        {"Esci", [&] { finestra->Exit1->trigger(); }},
        {"close box", [&] { finestra->close(); }},
    };
    // First "No": nothing happens.
    dialoghi->risposteConferma = {false};
    // In state 0 nothing is asked and this first call already takes the way out. In the other
    // states it is refused and repeated below, so in the end each row has left exactly once.
    uscite.at(uscita)();
    QCOMPARE(dialoghi->conferme.size(), chiede ? 1 : 0);
    if (chiede) {
      QCOMPARE(Testo(), prima);
      QCOMPARE(chiusa.count(), 0);
      // The question comes before the file chooser: after a "No" the chooser must not have been
      // shown.
      QVERIFY(dialoghi->aperture.isEmpty());
      QVERIFY(finestra->Modificato());
      // Then "Sì": the way out is taken.
      dialoghi->risposteConferma = {true};
      uscite.at(uscita)();
      // One question for each attempt, the refused one and the accepted one.
      QCOMPARE(dialoghi->conferme.size(), 2);
    }
    if (uscita == "Nuovo") {
      QVERIFY(P().PianoCorrente()->Elementi().empty());
      QVERIFY(P().PianoCorrente()->Schizzo().Tratti().empty());
      QVERIFY(!finestra->Modificato());
    } else if (uscita == "Apri") {
      // Counts the chooser shown by the attempt that went through; the refused one added none.
      QCOMPARE(dialoghi->aperture.size(), 1);
    } else {
      QCOMPARE(chiusa.count(), 1);
    }
  }

  void saveWritesEvenWhenNothingChanged() {
    Apri();
    // With the file gone, finding it again after the save proves that it was written.
    QVERIFY(QFile::remove(nome));
    finestra->Save1->trigger();
    // Opening and saving without changes gives back the same bytes, line ends included.
    QCOMPARE(prova::LeggiFile(nome), Disegno);
    // The drawing already has a name, so Save must not ask for one.
    QVERIFY(dialoghi->salvataggi.isEmpty());
    QVERIFY(!finestra->Modificato());
    // The strokes of the file came back into plane A and went out again.
    QCOMPARE(P().Piano(0)->Schizzo().Tratti().size(), std::size_t{1});
  }

  void aFailedSaveKeepsTheMark() {
    Apri();
    prova::Trascina(finestra->Paint, prova::Orizzontale({50, 400}, 40, 5));
    QVERIFY(QFile::remove(nome));
    // A folder of the same name cannot be opened for writing, whatever the permissions of the user
    // running the test.
    QVERIFY(QDir(cartella->Percorso()).mkdir("disegno.QSK"));  // a folder in its place
    finestra->Save1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(finestra->Modificato());
  }

  // A drawing saved or exported under a working file's name would be emptied with the log:
  // the editor refuses, names the file and keeps the drawing modified.
  void aWorkingFileIsNoNameForADrawing() {
    prova::Trascina(finestra->Paint, prova::Orizzontale({50, 400}, 40, 5));
    // Gives an empty array when the file cannot be opened, so a missing log compares as empty.
    const auto leggi = [](const QString& percorso) {
      QFile f(percorso);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString log = QFile::decodeName(finestra->Log().File(registro::NomeLog).c_str());
    const QByteArray primaDelLog = leggi(log);
    // filePath only joins the parts, so "./" stays in the result. The editor has to recognise its
    // working file under this longer spelling too.
    const QString appoggio =
        QDir(QFile::decodeName(finestra->Log().Cartella().c_str())).filePath("./appoggio.tmp");
    const std::function<void()> comandi[] = {
        [&] { finestra->SaveAs1->trigger(); },
        [&] { finestra->EsportaSVG1->trigger(); },
    };
    // Two names and two commands give four attempts. The warnings are cleared each time, so every
    // attempt must raise exactly one of its own.
    for (const QString& lavoro : {log, appoggio}) {
      for (const auto& comando : comandi) {
        dialoghi->avvisi.clear();
        dialoghi->fileDaSalvare = {lavoro};
        comando();
        QCOMPARE(dialoghi->avvisi.size(), 1);
        QVERIFY(dialoghi->avvisi[0].testo.contains(QStringLiteral("file di lavoro")));
        QVERIFY(finestra->Modificato());
        // The refused name must not become the name of the drawing, or the next Save would write
        // there.
        QVERIFY(finestra->NomeFile().isEmpty());
      }
    }
    QCOMPARE(leggi(log), primaDelLog);
    // The refusal has to come before anything is opened for writing, so the file must not even
    // have been created.
    QVERIFY(!QFile::exists(appoggio));
  }

  void anUnreadablePointFileIsNamedAndChangesNothing() {
    const QString rotto = cartella->File("rotto.PTI");
    // The dash that separates the last point from "Pen Up" in the valid file is left out here.
    prova::ScriviFile(rotto, "Start\r\n(1,1)Pen Up\r\nEnd\r\n");
    dialoghi->fileDaAprire = {rotto};
    finestra->ImportPTI1->trigger();
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains(QDir::toNativeSeparators(rotto)));
    QVERIFY(!finestra->Modificato());
    // The point read before the error must not stay behind as part of a stroke.
    QVERIFY(P().PianoCorrente()->Schizzo().Tratti().empty());
  }

  void openingGivesElementsWithoutPenTheStartUpPen() {
    // A pen unlike the initial one, so the two rules below can be told apart: elements of the
    // opened file must not take it, a pasted one must.
    PennaCorrente() = Penna{Colore{255, 0, 0}, 1, StilePenna::Tratteggio, ModoPenna::Copia};
    Apri();
    for (const ElementoPtr& e : P().Piano(0)->Elementi())
      QCOMPARE(e->PennaPropria() == PennaIniziale, true);
    // A paste without a clause takes the pen chosen now; the listing shows the clause.
    emit listato->RichiestaIncolla(QStringLiteral("Linea da (5,300) a (250,300);"));
    // The paste goes to the end of the current plane, so the new line is the last element here and
    // the last row of the listing.
    QCOMPARE(P().Piano(0)->Elementi().back()->PennaPropria() == PennaCorrente(), true);
    QCOMPARE(
        listato->ListBox1->item(listato->ListBox1->count() - 1)->text(),
        QStringLiteral("Linea da (5,300) a (250,300) Penna (255,0,0) - 1 - Tratteggio largo;"));
    // The current pen is kept outside the members of this class, so the pens are set up again for
    // the tests that follow.
    CreaPenne();
  }
};

QTEST_MAIN(TestModifiche)
#include "tst_modifiche.moc"
