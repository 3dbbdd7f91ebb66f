// A run of the editor as a desktop program: the command line, files given at start and
// dropped on the window, the recent files, the settings that last from one run to the
// next, the recovery copy after a crash, the language, where the tool windows open and the
// mnemonics of the menus.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <optional>

#include "app/AreaDisegno.h"
#include "app/Editor.h"
#include "app/FileRecenti.h"
#include "app/FinestraAiuto.h"
#include "app/MainForm.h"
#include "app/MemoriaImpostazioni.h"
#include "app/PosizioneFinestre.h"
#include "app/Recupero.h"
#include "app/RigaComando.h"
#include "app/RilascioFile.h"
#include "dialogs/ListatoForm.h"
#include "dialogs/OptionForm.h"
#include "dialogs/SelezionePenna.h"
#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "ui/support/AmbienteFinestra.h"
#include "ui/support/ScriptedDialoghi.h"

using prova::CartellaDiLavoro;

namespace {

// Runs editors inside the test process and checks what they show, what they store in the settings
// file and what they leave in the recovery folder. The editors of one test share an ini file and a
// recovery folder, so a second one built after Termina plays the next run of the program. Editor
// only builds one, Avviato also starts it. Questions go to the scripted dialogs, so a wanted
// answer must be queued before the action that asks. The command line tests read the arguments
// directly, and one launches the real executable.
const QString Dati = QStringLiteral(QUILA_TEST_DATA_DIR);

// Drawings are compared through the text their stream operator writes, so two of them count as
// equal when they would be stored alike.
QString Testo(const Piani& piani) {
  std::ostringstream testo;
  testo << piani;
  return QString::fromStdString(testo.str());
}

// A drop of these local files on the widget; whether it was accepted.
bool Trascina(QWidget* w, const QStringList& file, bool rilascia) {
  // The events keep a pointer to this object, not a copy. It may live on the stack because
  // sendEvent returns after the handlers have run.
  QMimeData dati;
  QList<QUrl> url;
  for (const QString& f : file) url << QUrl::fromLocalFile(f);
  dati.setUrls(url);
  QDragEnterEvent entra(QPoint(50, 50), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &entra);
  // The drop follows only an accepted enter event, as in a real drag. With rilascia false the
  // result is the answer to the enter event alone.
  if (!entra.isAccepted() || !rilascia) return entra.isAccepted();
  QDropEvent rilascio(QPointF(50, 50), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &rilascio);
  return rilascio.isAccepted();
}

}  // namespace

// QtTest calls init and cleanup around each data row, not just around each test function, so rows
// cannot see each other's files, settings or answers. A slot whose name ends in _data supplies the
// rows for the slot named without it.
class TestAvvio : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CartellaDiLavoro> cartella;
  std::unique_ptr<ScriptedDialoghi> dialoghi;
  // Removed from disk when reset. The editors are locals of the test functions, so they are gone
  // before cleanup takes their folder away.
  std::unique_ptr<QTemporaryDir> luogo;

  // Gives the same two paths for the length of a test, which lets a later editor, or a
  // MemoriaImpostazioni opened directly, read what an earlier editor stored.
  TEditor::Luoghi Luoghi() const {
    return {luogo->filePath(QStringLiteral("quila.ini")), luogo->filePath(QStringLiteral("rec"))};
  }
  // An editor of this test's places, its splash held back.
  std::unique_ptr<TEditor> Editor(const OpzioniAvvio& opzioni = {}) {
    auto editor = std::make_unique<TEditor>(opzioni, Luoghi());
    editor->Finestra().Timer()->stop();
    return editor;
  }
  // The start can already ask a question, for example about a recovery copy, so the answer has to
  // be queued before this call.
  std::unique_ptr<TEditor> Avviato(const OpzioniAvvio& opzioni = {}) {
    auto editor = Editor(opzioni);
    editor->Avvia();
    return editor;
  }
  static OpzioniAvvio ConFile(const QString& file) {
    OpzioniAvvio o;
    o.file = file;
    return o;
  }
  // A copy of a data file in the working folder, under another name.
  QString Copia(const QString& dato, const QString& nome) {
    const QString file = cartella->File(nome);
    // QFile::copy does not overwrite, so the name must be new within the test. Its extension may
    // differ in case from the data file's, which is how the tests reach names such as disegno.qsk
    // and punti.Pti.
    QFile::copy(Dati + QLatin1Char('/') + dato, file);
    return file;
  }

 private slots:
  // From here on QStandardPaths answers with test locations, which keeps this process away from
  // the user's own configuration.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    cartella = std::make_unique<CartellaDiLavoro>();
    dialoghi = std::make_unique<ScriptedDialoghi>();
    luogo = std::make_unique<QTemporaryDir>();
    // Settings and pens belong to the process, not to an editor, so a value changed by an earlier
    // test would otherwise still be in force here.
    ImpostazioniCorrenti() = Impostazioni{};
    CreaPenne();
  }

  void cleanup() {
    // This must be empty before the next init. There make_unique installs the new object first,
    // and the assignment would then destroy an old one, whose destructor would uninstall the new
    // one.
    dialoghi.reset();
    luogo.reset();
    cartella.reset();
    ImpostazioniCorrenti() = Impostazioni{};
    CreaPenne();
  }

  // ---- the command line

  void commandLine_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("corsa");  // a run of the editor, not a text to print
    QTest::addColumn<int>("uscita");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("lingua");
    QTest::addColumn<bool>("azzera");
    QTest::newRow("nothing") << QStringList{"quila"} << true << 0 << ""
                             << "" << false;
    QTest::newRow("a drawing") << QStringList{"quila", "a.QSK"} << true << 0 << "a.QSK"
                               << "" << false;
    QTest::newRow("english") << QStringList{"quila", "--lang", "en", "p.pti"} << true << 0
                             << "p.pti"
                             << "en" << false;
    // Covers two things at once: the value may follow an equals sign, and EN has to come back as
    // en.
    QTest::newRow("language in capitals") << QStringList{"quila", "--lang=EN"} << true << 0 << ""
                                          << "en" << false;
    QTest::newRow("reset") << QStringList{"quila", "--reset-settings"} << true << 0 << ""
                           << "" << true;
    QTest::newRow("help") << QStringList{"quila", "--help"} << false << 0 << ""
                          << "" << false;
    QTest::newRow("version") << QStringList{"quila", "--version"} << false << 0 << ""
                             << "" << false;
    QTest::newRow("unknown language") << QStringList{"quila", "--lang", "fr"} << false << 2 << ""
                                      << "" << false;
    QTest::newRow("two files") << QStringList{"quila", "a.QSK", "b.QSK"} << false << 2 << ""
                               << "" << false;
    QTest::newRow("unknown option") << QStringList{"quila", "--colore"} << false << 2 << ""
                                    << "" << false;
  }

  void commandLine() {
    QFETCH(QStringList, argomenti);
    QFETCH(bool, corsa);
    QFETCH(int, uscita);
    const EsitoRigaComando esito = LeggiRigaComando(argomenti);
    QCOMPARE(esito.opzioni.has_value(), corsa);
    QCOMPARE(esito.uscita, uscita);
    // The error flag goes with a nonzero status. Help and version also end the program without a
    // run, but they count as success.
    QCOMPARE(esito.errore, uscita != 0);
    // Rows that do not start the editor have no options, so the return keeps them from
    // dereferencing an empty optional below. They must have a text to print instead.
    if (!corsa) {
      QVERIFY(!esito.testo.isEmpty());
      return;
    }
    // QTEST fetches the expected value by column name, which is why these three columns have no
    // QFETCH.
    QTEST(esito.opzioni->file, "file");
    QTEST(esito.opzioni->lingua, "lingua");
    QTEST(esito.opzioni->azzeraImpostazioni, "azzera");
  }

  void helpAndVersionTexts() {
    const EsitoRigaComando aiuto = LeggiRigaComando({"quila", "--help"});
    for (const char* parola : {"--lang", "--reset-settings", "--version", "file"})
      QVERIFY2(aiuto.testo.contains(QLatin1String(parola)), parola);
    const EsitoRigaComando versione = LeggiRigaComando({"quila", "--version"});
    QVERIFY(versione.testo.contains(QCoreApplication::applicationVersion()));
  }

  // The real editor prints its help and version and ends at once; a bad command line
  // ends with status 2 and the reason on the error stream.
  void commandLineOfTheEditor_data() {
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("uscita");
    // A text that must occur somewhere in the stream; an empty cell leaves that stream unchecked.
    QTest::addColumn<QString>("uscitaStandard");
    QTest::addColumn<QString>("errori");
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Quila Sketch Editor 1.0"
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--reset-settings"
                          << "";
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << 2 << ""
                                      << "fr";
    QTest::newRow("two files") << QStringList{"a.QSK", "b.QSK"} << 2 << ""
                               << "one file";
  }

  void commandLineOfTheEditor() {
    QFETCH(QStringList, argomenti);
    QProcess editor;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display. The test mode of QStandardPaths does not reach a
    // child process, so the two XDG folders are pointed into the temporary folder by hand.
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), luogo->filePath(QStringLiteral("config")));
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), luogo->filePath(QStringLiteral("data")));
    editor.setProcessEnvironment(ambiente);
    editor.start(QStringLiteral(QUILA_EDITOR_PATH), argomenti);
    // Also false when the program could not be started or is still running after 30 seconds, so
    // the checks below read the status of a process that has ended.
    QVERIFY(editor.waitForFinished(30000));
    // A crashed process has an exit code too, but not a meaningful one, so the kind of exit is
    // checked first.
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QTEST(editor.exitCode(), "uscita");
    QFETCH(QString, uscitaStandard);
    QFETCH(QString, errori);
    const QString fuori = QString::fromLocal8Bit(editor.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(editor.readAllStandardError());
    if (!uscitaStandard.isEmpty()) QVERIFY2(fuori.contains(uscitaStandard), qPrintable(fuori));
    if (!errori.isEmpty()) QVERIFY2(err.contains(errori), qPrintable(err));
    // Nothing to remember from a run that never started.
    QVERIFY(!QFileInfo::exists(luogo->filePath(QStringLiteral("config/Quila"))));
  }

  // ---- files given at start and dropped

  void commandLineOpensADrawing() {
    const QString file = Copia(QStringLiteral("esempio.QSK"), QStringLiteral("disegno.qsk"));
    auto editor = Avviato(ConFile(file));
    TMainForm& f = editor->Finestra();
    QCOMPARE(f.NomeFile(), file);
    QCOMPARE(f.PianiDisegno().PianoCorrente()->Elementi().size(), std::size_t{6});
    QVERIFY(!f.Modificato());
    QVERIFY(dialoghi->avvisi.isEmpty());
    // On screen: the current plane's elements in the highlight pen.
    QCOMPARE(f.Paint->Immagine().pixel(60, 20), qRgb(0, 0, 255));
    // The recent list holds absolute paths, whatever form the command line used.
    QCOMPARE(editor->Recenti().Elenco().File(), QStringList{QFileInfo(file).absoluteFilePath()});
  }

  void commandLineImportsAPointFile() {
    const QString file = Copia(QStringLiteral("importa.PTI"), QStringLiteral("punti.Pti"));
    auto editor = Avviato(ConFile(file));
    TMainForm& f = editor->Finestra();
    // The points arrive as two strokes in the sketch of the current plane. The drawing itself
    // stays without a name, since the point file is a source and not the place where the drawing
    // is stored.
    QCOMPARE(f.PianiDisegno().PianoCorrente()->Schizzo().Tratti().size(), std::size_t{2});
    QVERIFY(f.NomeFile().isEmpty());
    QVERIFY(dialoghi->avvisi.isEmpty());
    QVERIFY(editor->Recenti().Elenco().File().isEmpty());  // drawings only
  }

  void commandLineWithABadFile_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("contenuto");
    // The brace that opens the plane is never closed.
    QTest::newRow("not a drawing") << "rotto.QSK" << QByteArray("Start\r\nPiano (_a_) {\r\nEnd");
    // The frame of Start and End is right, but the second coordinate is not a number.
    QTest::newRow("not points") << "rotto.PTI" << QByteArray("Start\r\n(1,x)-Pen Up\r\nEnd\r\n");
    // Empty contents tell the test not to write the file at all.
    QTest::newRow("missing") << "manca.QSK" << QByteArray();
    // The text is framed like the others; here it is the extension that belongs to neither format.
    QTest::newRow("other kind") << "nota.txt" << QByteArray("Start\r\nEnd\r\n");
  }

  // A message naming the file, an empty drawing, and the editor ends as usual.
  void commandLineWithABadFile() {
    QFETCH(QString, nome);
    QFETCH(QByteArray, contenuto);
    const QString file = cartella->File(nome);
    if (!contenuto.isEmpty()) prova::ScriviFile(file, contenuto);
    auto editor = Editor(ConFile(file));
    TMainForm& f = editor->Finestra();
    // Esegui returns once the window is closed, so the close is queued beforehand and runs when
    // events are processed. The editor was built with Editor and not yet started, so the message
    // about the file has to come from within Esegui.
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    QCOMPARE(editor->Esegui(), 0);
    QCOMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(f.PianiDisegno().NumeroPiani(), 1);
    QVERIFY(f.PianiDisegno().PianoCorrente()->Elementi().empty());
    QVERIFY(f.PianiDisegno().PianoCorrente()->Schizzo().Tratti().empty());
    QVERIFY(f.NomeFile().isEmpty());
  }

  void droppedFiles() {
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    const QString disegno = Copia(QStringLiteral("esempio.QSK"), QStringLiteral("d.QSK"));
    const QString punti = Copia(QStringLiteral("importa.PTI"), QStringLiteral("p.pti"));
    const QString altro = cartella->File(QStringLiteral("note.txt"));
    prova::ScriviFile(altro, "Start\r\nEnd\r\n");
    // Only the two formats are taken, whatever the case of their extension.
    QVERIFY(!Trascina(&f, {altro}, false));
    // One usable file is enough for a mixed drop to be accepted.
    QVERIFY(Trascina(&f, {altro, punti}, false));
    QVERIFY(Trascina(&f, {punti}, true));
    // Polled instead of compared once, so the check also holds when the file is opened after the
    // drop event has returned.
    QTRY_COMPARE(f.PianiDisegno().PianoCorrente()->Schizzo().Tratti().size(), std::size_t{2});
    dialoghi->risposteConferma = {true};  // the imported strokes are not saved
    QVERIFY(Trascina(&f, {disegno}, true));
    QTRY_COMPARE(f.NomeFile(), disegno);
    QCOMPARE(f.PianiDisegno().PianoCorrente()->Elementi().size(), std::size_t{6});
    // Over an unsaved drawing the usual question comes first; "no" keeps the drawing.
    f.SpeedButton1Click();
    // The recognition has changed the drawing just opened, so the next drop has something to lose
    // and must ask.
    QVERIFY(f.Modificato());
    const QString prima = Testo(f.PianiDisegno());
    dialoghi->risposteConferma = {false};
    QVERIFY(Trascina(&f, {Copia(QStringLiteral("riconosci-linea.QSK"), QStringLiteral("l.QSK"))},
                     true));
    // The first question came from the drop of the drawing, the second from this one. Waiting for
    // the count shows that the drop was handled; comparing the text straight away could pass
    // before anything had happened.
    QTRY_COMPARE(dialoghi->conferme.size(), 2);
    QCOMPARE(Testo(f.PianiDisegno()), prima);
    QCOMPARE(f.NomeFile(), disegno);
    // Trascina always supplies data, so the null case is checked by a direct call.
    QVERIFY(FileDaAprire(nullptr).isEmpty());
  }

  // ---- recent files

  void recentList() {
    ElencoRecenti elenco;
    // Twelve names go in and the newest stands first. With f11 at the top and f2 at the bottom ten
    // are left, so f0 and f1 have dropped off the end.
    for (int i = 0; i < 12; ++i) elenco.Aggiungi(cartella->File(QStringLiteral("f%1.QSK").arg(i)));
    QCOMPARE(elenco.File().size(), ElencoRecenti::Massimo);
    QCOMPARE(QFileInfo(elenco.File().first()).fileName(), QStringLiteral("f11.QSK"));
    QCOMPARE(QFileInfo(elenco.File().last()).fileName(), QStringLiteral("f2.QSK"));
    // A file used again goes back to the top, once.
    elenco.Aggiungi(cartella->File(QStringLiteral("sub/../f5.QSK")));
    // sub/../f5.QSK names the same file as the stored f5.QSK. It must match that entry and move it
    // to the top, not add an eleventh or push another one out.
    QCOMPARE(QFileInfo(elenco.File().first()).fileName(), QStringLiteral("f5.QSK"));
    QCOMPARE(elenco.File().size(), ElencoRecenti::Massimo);
    QCOMPARE(elenco.File().count(elenco.File().first()), 1);
    // Read back as stored: the same order.
    ElencoRecenti letto;
    // Imposta takes the list in its stored order. Passing the same names one by one to Aggiungi
    // would reverse them, since each new one goes to the top.
    letto.Imposta(elenco.File());
    QCOMPARE(letto.File(), elenco.File());
  }

  void recentMenuDropsAMissingFile() {
    const QString a = Copia(QStringLiteral("esempio.QSK"), QStringLiteral("a.QSK"));
    const QString b = Copia(QStringLiteral("riconosci-linea.QSK"), QStringLiteral("b.QSK"));
    {
      // The inner block destroys the first editor before the next one is built, so the two behave
      // as separate runs.
      auto editor = Avviato(ConFile(a));
      editor->Finestra().ApriFile(b);
      QMenu* menu = editor->Recenti().Menu();
      QCOMPARE(menu->actions().size(), 2);
      // The number is the mnemonic, and b comes first because it was opened last.
      QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(b));
      QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(a));
      // "Recenti" sits in "File" after "Salva Con nome...".
      const QList<QAction*> voci = editor->Finestra().File1->actions();
      // If the menu were missing from File its index would be -1, which cannot equal the other
      // index plus one, as that is at least 0.
      QCOMPARE(voci.indexOf(menu->menuAction()), voci.indexOf(editor->Finestra().SaveAs1) + 1);
      // No event loop runs here to close the window, so the clean end is called directly.
      editor->Termina();
    }
    // The next run lists them; the missing one is dropped with a message when chosen.
    QVERIFY(QFile::remove(b));
    auto editor = Avviato();
    QMenu* menu = editor->Recenti().Menu();
    // A missing file is still listed after the start; it goes only when somebody chooses it.
    QCOMPARE(menu->actions().size(), 2);
    menu->actions()[0]->trigger();
    QTRY_COMPARE(dialoghi->avvisi.size(), 1);
    QVERIFY(dialoghi->avvisi[0].testo.contains(QDir::toNativeSeparators(b)));
    QCOMPARE(editor->Recenti().Elenco().File(), QStringList{a});
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(editor->Finestra().NomeFile().isEmpty());
    // Read through a separate object while the editor is still running, so the removal must have
    // been stored at once and not left for Termina.
    QCOMPARE(MemoriaImpostazioni(Luoghi().impostazioni).LeggiRecenti(), QStringList{a});
    // The one left opens.
    menu->actions()[0]->trigger();
    // The menu was rebuilt without b, so index 0 now stands for a.
    QTRY_COMPARE(editor->Finestra().NomeFile(), a);
  }

  // ---- settings that last

  void settingsRoundTrip() {
    const QString file = luogo->filePath(QStringLiteral("prova.ini"));
    Impostazioni scritte;
    scritte.FiltroAttivo = false;
    scritte.PrecisioneFiltro = 0.37;
    scritte.DistanzaRicerca = 0.3;  // the stored double, not 0.29 or 0.30000000000000004
    scritte.PrecisioneAngoli = 0.9;
    scritte.AssestamentoPoligoni = false;
    scritte.VelocitaLinee = 0.71;
    // This 1.0 and the 0.0 below must come back unchanged; a range check that shut out its own
    // ends would lose them.
    scritte.VelocitaCurve = 1.0;
    scritte.PerfezionamentoLinee = 0.0;
    const Penna penna{Colore{200, 10, 30}, 1, StilePenna::TrattoPunto, ModoPenna::Copia};
    {
      // The writer is destroyed at the end of the block, so the reader below depends on what was
      // stored and not on anything the writer still held.
      MemoriaImpostazioni memoria(file);
      memoria.ScriviRiconoscimento(scritte);
      memoria.ScriviPenna(penna);
      memoria.ScriviAntialiasing(true);
      memoria.ScriviLingua(QStringLiteral("en"));
      memoria.ScriviPosizione(QStringLiteral("listato"), QPoint(12, 34));
      memoria.ScriviRecenti({QStringLiteral("/a/b.QSK")});
      QVERIFY(memoria.Sincronizza());
    }
    MemoriaImpostazioni memoria(file);
    Impostazioni lette;
    memoria.LeggiRiconoscimento(lette);
    QCOMPARE(lette.FiltroAttivo, false);
    QCOMPARE(lette.PrecisioneFiltro, 0.37);
    QCOMPARE(lette.DistanzaRicerca, 0.3);
    QCOMPARE(lette.PrecisioneAngoli, 0.9);
    QCOMPARE(lette.AssestamentoPoligoni, false);
    QCOMPARE(lette.VelocitaLinee, 0.71);
    QCOMPARE(lette.VelocitaCurve, 1.0);
    QCOMPARE(lette.PerfezionamentoLinee, 0.0);
    QCOMPARE(memoria.LeggiPenna(), std::optional<Penna>(penna));
    QCOMPARE(memoria.LeggiAntialiasing(), std::optional<bool>(true));
    QCOMPARE(memoria.LeggiLingua(), std::optional<QString>(QStringLiteral("en")));
    QCOMPARE(memoria.LeggiPosizione(QStringLiteral("listato")), std::optional<QPoint>({12, 34}));
    // No place was written under this name. The answer is an empty optional and not (0, 0), which
    // would be a valid position.
    QCOMPARE(memoria.LeggiPosizione(QStringLiteral("penna")), std::optional<QPoint>());
    QCOMPARE(memoria.LeggiRecenti(), QStringList{QStringLiteral("/a/b.QSK")});
  }

  // A file edited by hand with values out of range or of the wrong kind changes nothing.
  void settingsOutOfRangeAreIgnored() {
    const QString file = luogo->filePath(QStringLiteral("rotto.ini"));
    // 7 is too large and -0.1 too small, while abc and forse are not of the right kind. The valid
    // 0.5 among them shows that a bad entry does not discard its neighbours.
    prova::ScriviFile(file,
                      "[riconoscimento]\nVelocitaLinee=7\nVelocitaCurve=abc\nFiltroAttivo=forse\n"
                      "PrecisioneFiltro=-0.1\nDistanzaRicerca=0.5\n[penna]\ncolore=nessuno\n");
    MemoriaImpostazioni memoria(file);
    Impostazioni lette;
    memoria.LeggiRiconoscimento(lette);
    // lette started from the defaults as well, so an ignored entry shows as a field still equal to
    // the one here.
    Impostazioni attese;
    attese.DistanzaRicerca = 0.5;
    QCOMPARE(lette.VelocitaLinee, attese.VelocitaLinee);
    QCOMPARE(lette.VelocitaCurve, attese.VelocitaCurve);
    QCOMPARE(lette.FiltroAttivo, attese.FiltroAttivo);
    QCOMPARE(lette.PrecisioneFiltro, attese.PrecisioneFiltro);
    QCOMPARE(lette.DistanzaRicerca, 0.5);
    QCOMPARE(memoria.LeggiPenna(), std::optional<Penna>());
  }

  // With nothing remembered the editor starts as it always has.
  void firstStartLooksAsBefore() {
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    // Comparing with a default object instead of written numbers keeps the test right when a
    // default changes.
    const Impostazioni attese;
    QCOMPARE(ImpostazioniCorrenti().VelocitaLinee, attese.VelocitaLinee);
    QCOMPARE(ImpostazioniCorrenti().DistanzaRicerca, attese.DistanzaRicerca);
    QCOMPARE(ImpostazioniCorrenti().FiltroAttivo, attese.FiltroAttivo);
    QCOMPARE(PennaCorrente(), Penna{});
    // Tested as a single bit, because a window state can carry other flags at the same time.
    QVERIFY(f.windowState() & Qt::WindowMaximized);
    QCOMPARE(editor->Penna().ComboBox1->currentText(), QStringLiteral("Continua"));
    QCOMPARE(editor->Recenti().Menu()->actions().size(), 0);
    // With no files the menu keeps its place but cannot be opened.
    QVERIFY(!editor->Recenti().Menu()->menuAction()->isEnabled());
    QVERIFY(dialoghi->domande.isEmpty());
    QVERIFY(dialoghi->avvisi.isEmpty());
  }

  // The recognition settings are remembered when the options close with OK only; the pen,
  // the window and the tool windows at the clean end.
  void settingsLastFromOneRunToTheNext() {
    {
      auto editor = Avviato();
      TOptions& opzioni = editor->Opzioni();
      opzioni.show();
      opzioni.TrackBar1->setValue(71);
      opzioni.reject();
      QCOMPARE(ImpostazioniCorrenti().VelocitaLinee, 0.2);  // given back by "Cancel"
      // The language serves as the probe: none is stored yet, so the cancelled dialog has not
      // saved its choice.
      QVERIFY(!MemoriaImpostazioni(Luoghi().impostazioni).LeggiLingua().has_value());
      opzioni.show();
      // Slider steps are hundredths: 35 here is the 0.35 expected in the second run.
      opzioni.TrackBar8->setValue(35);
      opzioni.CheckBox1->setChecked(false);
      opzioni.Lingua->setCurrentIndex(opzioni.Lingua->findData(QStringLiteral("en")));
      opzioni.accept();
      // Set on the current pen and not through the pen dialog, so what comes back later is the pen
      // in use, whatever the dialog's fields showed.
      PennaCorrente().colore = Colore{0, 128, 255};
      PennaCorrente().stile = StilePenna::Tratteggio;
      PennaCorrente().larghezza = 3;
      editor->Finestra().Antialiasing->setChecked(true);
      editor->Finestra().TextWindow1Click();
      // Moved by an offset from where it opened, since that place depends on the screen. For the
      // same reason the second run compares with the stored position and not with fixed numbers.
      editor->Listato().move(editor->Listato().pos() + QPoint(-7, 5));
      editor->Finestra().Contents1Click();
      TFinestraAiuto* guida = editor->Finestra().findChild<TFinestraAiuto*>();
      QVERIFY(guida);
      guida->move(guida->pos() + QPoint(-9, 4));
      // The window starts maximised. That state is cleared first so that the geometry set next is
      // the window's own, which the second run must bring back as 600 x 400.
      editor->Finestra().setWindowState(Qt::WindowNoState);
      editor->Finestra().setGeometry(40, 50, 600, 400);
      editor->Termina();
    }
    // A new process would begin with fresh values. Resetting them here proves that what the second
    // editor shows was read from the file and not left in memory.
    ImpostazioniCorrenti() = Impostazioni{};
    CreaPenne();
    OpzioniAvvio italiano;
    italiano.lingua = QStringLiteral("it");  // the remembered English is not wanted here
    auto editor = Avviato(italiano);
    QCOMPARE(ImpostazioniCorrenti().VelocitaCurve, 0.35);
    // Had the cancelled dialog been stored, this would be 0.71.
    QCOMPARE(ImpostazioniCorrenti().VelocitaLinee, 0.2);
    QCOMPARE(ImpostazioniCorrenti().FiltroAttivo, false);
    QCOMPARE(PennaCorrente().colore, (Colore{0, 128, 255}));
    QCOMPARE(PennaCorrente().stile, StilePenna::Tratteggio);
    QCOMPARE(PennaCorrente().larghezza, 3);
    QCOMPARE(editor->Penna().Spessore->value(), 3);
    QVERIFY(editor->Finestra().Antialiasing->isChecked());
    QCOMPARE(editor->Penna().ComboBox1->currentText(), QStringLiteral("Tratteggio largo"));
    QCOMPARE(editor->Penna().Esempio->Riempimento(), QColor(0, 128, 255));
    // The options still show the stored English although this run speaks Italian: the language on
    // the command line overrides the preference without replacing it.
    QCOMPARE(editor->Opzioni().LinguaScelta(), QStringLiteral("en"));
    QVERIFY(!(editor->Finestra().windowState() & Qt::WindowMaximized));
    QCOMPARE(editor->Finestra().size(), QSize(600, 400));
    const std::optional<QPoint> listato =
        MemoriaImpostazioni(Luoghi().impostazioni).LeggiPosizione(QStringLiteral("listato"));
    QVERIFY(listato.has_value());
    editor->Finestra().TextWindow1Click();
    QCOMPARE(editor->Listato().pos(), *listato);
    const std::optional<QPoint> guida =
        MemoriaImpostazioni(Luoghi().impostazioni).LeggiPosizione(QStringLiteral("aiuto"));
    QVERIFY(guida.has_value());
    editor->Finestra().MostraAiuto(aiuto::ContestoPiani);
    QCOMPARE(editor->Finestra().findChild<TFinestraAiuto*>()->pos(), *guida);
    editor->Termina();
    // --reset-settings starts clean.
    editor.reset();
    ImpostazioniCorrenti() = Impostazioni{};
    CreaPenne();
    OpzioniAvvio azzera;
    azzera.azzeraImpostazioni = true;
    editor = Avviato(azzera);
    QCOMPARE(ImpostazioniCorrenti().VelocitaCurve, Impostazioni{}.VelocitaCurve);
    QCOMPARE(PennaCorrente(), Penna{});
    // English was stored by the first run, so getting Italian here shows that the reset covers the
    // language too.
    QCOMPARE(editor->Lingua().Lingua(), QStringLiteral("it"));
    QVERIFY(editor->Finestra().windowState() & Qt::WindowMaximized);
    QVERIFY(!editor->Finestra().Antialiasing->isChecked());
  }

  // ---- recovery

  void recoveryIsWrittenWhileModified() {
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    // Two minutes, written out in milliseconds.
    QCOMPARE(editor->TimerRecupero()->interval(), 2 * 60 * 1000);
    QVERIFY(editor->TimerRecupero()->isActive());
    editor->AggiornaRecupero();
    // Nothing has been modified yet, so there must be no copy: either it has no path so far or no
    // file lies at that path.
    QVERIFY(editor->CopiaDiRecupero().FileProprio().isEmpty() ||
            !QFile::exists(editor->CopiaDiRecupero().FileProprio()));
    f.PianiDisegno().PianoCorrente()->AggiungiElemento(
        std::make_unique<Linea>(10, 10, 90, 40, PennaCorrente()));
    f.SpeedButton1Click();  // a recognition marks the drawing modified
    QVERIFY(f.Modificato());
    // Emits the timer's signal by name, which exercises the real connection without waiting two
    // minutes.
    QMetaObject::invokeMethod(editor->TimerRecupero(), "timeout");
    const QString copia = editor->CopiaDiRecupero().FileProprio();
    QVERIFY(copia.startsWith(Luoghi().recupero));
    // The copy holds the same text as a stored drawing, so it can be read back as one.
    QCOMPARE(QString::fromLatin1(prova::LeggiFile(copia)), Testo(f.PianiDisegno()));
    // A second editor keeps a copy of its own and does not take this one for abandoned.
    {
      auto secondo = Editor();
      QVERIFY(secondo->CopiaDiRecupero().CopieAbbandonate().empty());
      // At this call the second drawing is unmodified; the one after the recognition below is what
      // has something to save.
      secondo->AggiornaRecupero();
      secondo->Finestra().SpeedButton1Click();
      secondo->AggiornaRecupero();
      QVERIFY(!secondo->CopiaDiRecupero().FileProprio().isEmpty());
      // Both editors live in this one process, so the process number alone cannot tell their
      // copies apart.
      QVERIFY(secondo->CopiaDiRecupero().FileProprio() != copia);
      QVERIFY(secondo->CopiaDiRecupero().CopieAbbandonate().empty());
      secondo->Termina();
      QVERIFY(!QFile::exists(secondo->CopiaDiRecupero().FileProprio()));
    }
    // The second editor's clean end removed its own copy and must have left this one alone.
    QVERIFY(QFile::exists(copia));
    // A clean end removes the copy.
    editor->Termina();
    QVERIFY(!QFile::exists(copia));
  }

  void recoveryBeforeALongRecognition() {
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    schizzo& s = f.PianiDisegno().PianoCorrente()->Schizzo();
    for (int i = 0; i < Recupero::TrattiPerCopia; ++i) {
      s.NuovoTratto();
      // A stroke is four points on a level line, 5 apart. The height is (3 * i) % 400: stroke 133
      // lies at 399 and stroke 134 wraps round to 2, so the heights stay below 400.
      for (int k = 0; k < 4; ++k) s.AggiungiPunto(5 * k, 3 * i % 400);
    }
    // Connected before the click, since a spy records only what is emitted after it exists. The
    // argument checked below is the number of strokes.
    QSignalSpy prima(&f, &TMainForm::PrimaDelRiconoscimento);
    f.SpeedButton1Click();
    QCOMPARE(prima.size(), 1);
    QCOMPARE(prima[0][0].toInt(), Recupero::TrattiPerCopia);
    QVERIFY(editor->CopiaDiRecupero().FileProprio().isEmpty());  // not more than 1,000
    // The undo gives the recognised strokes back to the sketch. With the one added next, at height
    // 401 and so apart from the others, the count is one above the limit.
    f.Undo1Click();
    s.NuovoTratto();
    for (int k = 0; k < 4; ++k) s.AggiungiPunto(7 * k, 401);
    QCOMPARE(s.Tratti().size(), std::size_t{Recupero::TrattiPerCopia + 1});
    f.SpeedButton1Click();
    const QString copia = editor->CopiaDiRecupero().FileProprio();
    // Neither the timer nor AggiornaRecupero has been called here, so the copy comes from the
    // recognition command itself.
    QVERIFY(QFile::exists(copia));
    QVERIFY(prova::LeggiFile(copia).startsWith("Start\r\n"));
  }

  // A copy left by a run that did not end cleanly is offered at the next start, with the
  // time it was written; "Ripristina" brings it back, "Scarta" deletes it.
  void recoveryAfterACrash_data() {
    QTest::addColumn<std::optional<int>>("risposta");
    // The numbers are positions in the list of buttons, 0 for Ripristina and 1 for Scarta; an
    // empty optional is a dialog closed without a choice.
    QTest::newRow("Ripristina") << std::optional<int>(0);
    QTest::newRow("Scarta") << std::optional<int>(1);
    QTest::newRow("closed") << std::optional<int>();
  }

  void recoveryAfterACrash() {
    QFETCH(std::optional<int>, risposta);
    QString scritta;
    QString copia;
    {
      // What a crashed run leaves: its copy, and a lock that its ended process no longer
      // holds (here the lock is let go without the copy being removed).
      Recupero caduto(Luoghi().recupero);
      Piani piani;
      piani.AggiungiPiano("Salvato");
      piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(5, 6, 70, 80, Penna{}));
      QVERIFY(caduto.Scrivi(piani));
      // Under the number of a process that is gone.
      copia = QDir(Luoghi().recupero).filePath(QStringLiteral("recupero-99999999.QSK"));
      QVERIFY(QFile::rename(caduto.FileProprio(), copia));
      // Its lock names that process, on this machine.
      prova::ScriviFile(QDir(Luoghi().recupero).filePath(QStringLiteral("recupero-99999999.lock")),
                        "99999999\nquila\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
      // Kept as text because the planes themselves end with this block.
      scritta = Testo(piani);
    }
    // Read before the editor starts, since both restoring and discarding delete the file.
    const QDateTime quando = QFileInfo(copia).lastModified();
    // In the closed case this queues one empty optional, which is a prepared answer and not a
    // missing one.
    dialoghi->scelte = {risposta};
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    QCOMPARE(dialoghi->domande.size(), 1);
    QCOMPARE(dialoghi->domande[0].titolo, QStringLiteral("Copia di recupero"));
    QCOMPARE(dialoghi->domande[0].bottoni, (QStringList{"Ripristina", "Scarta"}));
    // Time and date are looked for separately, which leaves the wording around them free.
    QVERIFY(dialoghi->domande[0].testo.contains(quando.toString(QStringLiteral("HH:mm"))));
    QVERIFY(dialoghi->domande[0].testo.contains(quando.toString(QStringLiteral("dd/MM/yyyy"))));
    // An empty optional does not equal 0, so closing the dialog shares the other branch with
    // Scarta. Both start with an empty drawing, and they differ in whether the copy survives.
    if (risposta == 0) {
      QCOMPARE(Testo(f.PianiDisegno()), scritta);
      QVERIFY(f.Modificato());
      QVERIFY(f.NomeFile().isEmpty());
      QCOMPARE(f.LayerSelector->itemText(0), QStringLiteral("Salvato"));
      QVERIFY(!QFile::exists(copia));
      // The restored drawing has a copy of this run's own at once.
      QCOMPARE(QString::fromLatin1(prova::LeggiFile(editor->CopiaDiRecupero().FileProprio())),
               scritta);
    } else {
      QCOMPARE(f.PianiDisegno().NumeroPiani(), 1);
      QVERIFY(f.PianiDisegno().PianoCorrente()->Elementi().empty());
      QCOMPARE(QFile::exists(copia), !risposta.has_value());  // closed: asked again next time
    }
    editor->Termina();
    editor.reset();
    // Cleared so that the count below belongs to the next start alone.
    dialoghi->domande.clear();
    auto dopo = Avviato();
    // After a choice there is nothing left to offer. After a closed dialog the copy is still there
    // and the question returns; its queue is now empty, so it is closed once more.
    QCOMPARE(dialoghi->domande.size(), risposta.has_value() ? 0 : 1);
  }

  void recoveryRemembersTheFileName_data() {
    // Whether the copy has a side file next to it that keeps the path of the drawing.
    QTest::addColumn<bool>("laterale");
    // Whether the drawing that the path names is still on disk at the restart.
    QTest::addColumn<bool>("esiste");
    QTest::newRow("named") << true << true;
    QTest::newRow("named, file gone") << true << false;
    QTest::newRow("no side file") << false << false;
  }

  void recoveryRemembersTheFileName() {
    QFETCH(bool, laterale);
    QFETCH(bool, esiste);
    QTemporaryDir altrove;
    QVERIFY(altrove.isValid());
    // The accented letter checks that the path survives the side file, which is read back as UTF-8
    // below.
    const QString disegno = altrove.filePath(QStringLiteral("Pianta è.QSK"));
    if (esiste) prova::ScriviFile(disegno, "");
    const QString copia = QDir(Luoghi().recupero).filePath(QStringLiteral("recupero-99999998.QSK"));
    {
      Recupero caduto(Luoghi().recupero);
      Piani piani;
      piani.AggiungiPiano("Salvato");
      piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(5, 6, 70, 80, Penna{}));
      // An empty path stands for a drawing without a name, and for that no side file is written.
      QVERIFY(caduto.Scrivi(piani, laterale ? disegno : QString()));
      QCOMPARE(QFile::exists(Recupero::FileNome(caduto.FileProprio())), laterale);
      QVERIFY(QFile::rename(caduto.FileProprio(), copia));
      // FileNome derives the side file from the path of the copy. The two must be renamed
      // together, or the restored drawing would lose its name.
      if (laterale)
        QVERIFY(QFile::rename(Recupero::FileNome(caduto.FileProprio()), Recupero::FileNome(copia)));
      prova::ScriviFile(QDir(Luoghi().recupero).filePath(QStringLiteral("recupero-99999998.lock")),
                        "99999998\nquila\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
    }
    dialoghi->scelte = {std::optional<int>(0)};
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    QCOMPARE(dialoghi->domande.size(), 1);
    QCOMPARE(f.LayerSelector->itemText(0), QStringLiteral("Salvato"));
    // The name comes back, yet the drawing counts as modified, because its contents are in the
    // recovery copy and not in the file of that name.
    QVERIFY(f.Modificato());
    QVERIFY(f.isWindowModified());
    QVERIFY(!QFile::exists(copia));
    QVERIFY(!QFile::exists(Recupero::FileNome(copia)));
    const QString ownName = Recupero::FileNome(editor->CopiaDiRecupero().FileProprio());
    if (laterale) {
      QCOMPARE(f.NomeFile(), disegno);
      QVERIFY(f.windowTitle().startsWith(QStringLiteral("Pianta è.QSK[*]")));
      // This run's own copy keeps the name too.
      QCOMPARE(QString::fromUtf8(prova::LeggiFile(ownName)), disegno);
    } else {
      QVERIFY(f.NomeFile().isEmpty());
      QVERIFY(f.windowTitle().startsWith(QStringLiteral("Senza nome[*]")));
      QVERIFY(!QFile::exists(ownName));
    }
    // Restoring must leave the named file alone: one that was missing is not created, one that was
    // there is not removed.
    QCOMPARE(QFile::exists(disegno), esiste);
    editor->Termina();
    QVERIFY(!QFile::exists(ownName));
    QVERIFY(!QFile::exists(editor->CopiaDiRecupero().FileProprio()));
  }

  // ---- language

  void italianIsTheDefault() {
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    QCOMPARE(editor->Lingua().Lingua(), QStringLiteral("it"));
    QCOMPARE(f.Modifica1->title(), QStringLiteral("&Modifica"));
    QCOMPARE(f.Paint->statusTip(), QStringLiteral("Click and Drad To Draw"));
    QCOMPARE(editor->Opzioni().windowTitle(), QStringLiteral("Opzioni di sistema"));
    // Qt's own dialogs speak Italian.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Apri"));
    // No file is queued, so the chooser counts as cancelled; what matters here is the request it
    // recorded.
    f.Open1->trigger();
    QCOMPARE(dialoghi->aperture.last().filtro, QStringLiteral("File Quila |*.QSK"));
  }

  void englishByTheCommandLine() {
    OpzioniAvvio inglese;
    inglese.lingua = QStringLiteral("en");
    auto editor = Avviato(inglese);
    TMainForm& f = editor->Finestra();
    QCOMPARE(editor->Lingua().Lingua(), QStringLiteral("en"));
    // windowTitle() returns the [*] as it was set. Qt replaces it on screen, with a mark while the
    // window is modified and with nothing otherwise.
    QCOMPARE(f.windowTitle(), QStringLiteral("Untitled[*] - QUILA: Sketch Editor"));
    QCOMPARE(f.Modifica1->title(), QStringLiteral("&Edit"));
    QCOMPARE(f.Open1->text(), QStringLiteral("&Open..."));
    QCOMPARE(f.Exit1->text(), QStringLiteral("E&xit"));
    QCOMPARE(f.Paint->statusTip(), QStringLiteral("Click and Drag to Draw"));
    QCOMPARE(editor->Opzioni().windowTitle(), QStringLiteral("System Options"));
    QCOMPARE(editor->Penna().ComboBox1->currentText(), QStringLiteral("Solid"));
    QCOMPARE(editor->Recenti().Menu()->title(), QStringLiteral("&Recent"));
    // The Italian run expects Annulla from the same lookup, so this shows that no Italian
    // translation of Qt's own texts is active.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    f.Open1->trigger();  // the chooser is cancelled
    QCOMPARE(dialoghi->aperture.last().filtro, QStringLiteral("Quila files |*.QSK"));
    // The plane names in a drawing stay as they are.
    QCOMPARE(f.LayerSelector->itemText(0), QStringLiteral("NoName01"));
    // So do the undo items of the tools' changes.
    prova::Trascina(f.Paint, prova::Orizzontale({20, 30}, 100, 5));
    // The item names the last change, which is why a stroke was drawn first.
    QCOMPARE(f.Annulla->text(), QStringLiteral("&Undo: Stroke"));
    // The manual speaks English too.
    f.MostraAiuto(aiuto::ContestoModifica);
    QCOMPARE(f.FinestraAiuto->windowTitle(), QStringLiteral("Quila Help"));
    // The English pages lie in an en folder below help, the Italian ones directly in help under
    // the same names.
    QCOMPARE(f.FinestraAiuto->Pagina(), QUrl("qrc:/help/en/modifica.html"));
    QCOMPARE(f.FinestraAiuto->Testo->documentTitle(), QStringLiteral("The Edit menu"));
    // Translations belong to the application, which both editors share, so the English one is
    // destroyed before the next is built.
    editor.reset();
    // Back in Italian when the next run does not ask for English.
    auto italiano = Avviato();
    QCOMPARE(italiano->Finestra().Modifica1->title(), QStringLiteral("&Modifica"));
    italiano->Finestra().MostraAiuto(aiuto::ContestoModifica);
    QCOMPARE(italiano->Finestra().FinestraAiuto->Pagina(), QUrl("qrc:/help/modifica.html"));
  }

  void languageChosenInTheOptions() {
    {
      auto editor = Avviato();
      TOptions& opzioni = editor->Opzioni();
      QCOMPARE(opzioni.LinguaScelta(), QStringLiteral("it"));
      opzioni.show();
      opzioni.Lingua->setCurrentIndex(opzioni.Lingua->findData(QStringLiteral("en")));
      opzioni.accept();
      editor->Termina();
    }
    // Started without a language on the command line, so the stored choice decides.
    auto editor = Avviato();
    QCOMPARE(editor->Lingua().Lingua(), QStringLiteral("en"));
    QCOMPARE(editor->Finestra().File1->title(), QStringLiteral("&File"));
    QCOMPARE(editor->Finestra().PianiDiLavoro1->title(), QStringLiteral("&Work Planes"));
    editor->Finestra().Contents1->trigger();
    QCOMPARE(editor->Finestra().FinestraAiuto->Pagina(), QUrl("qrc:/help/en/contenuti.html"));
  }

  // ---- windows

  void placeBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("principale");
    QTest::addColumn<QList<QRect>>("occupati");
    QTest::addColumn<QRect>("atteso");
    const QRect schermo(0, 0, 1024, 768);
    Q_UNUSED(schermo);
    // A gap of 8 is kept: the main window takes 600 from the left, so the tool window starts at
    // 608, and 608 + 200 still fits in 1024.
    QTest::newRow("room on the right")
        << QRect(0, 0, 600, 500) << QList<QRect>{} << QRect(608, 0, 200, 300);
    // The right side would need 1000 + 8 + 200, more than 1024, so the window goes to the left at
    // 400 - 8 - 200 = 192, level with the main window's top.
    QTest::newRow("room on the left")
        << QRect(400, 10, 600, 500) << QList<QRect>{} << QRect(192, 10, 200, 300);
    // Neither side has room, so it lies over the main window, against the right edge at 1024 - 200
    // = 824 and 80 down.
    QTest::newRow("maximised: right edge below the bars")
        << QRect(0, 0, 1024, 768) << QList<QRect>{} << QRect(824, 80, 200, 300);
    // The other window ends at 60 + 350 = 410, and the gap of 8 gives 418.
    QTest::newRow("below another one")
        << QRect(0, 0, 1024, 768) << QList<QRect>{QRect(800, 60, 224, 350)}
        << QRect(824, 418, 200, 300);
    // Below the other window would be 60 + 600 + 8 = 668, and 668 + 300 passes the bottom at 768.
    // The place is pulled up to 768 - 300 = 468, where an overlap is accepted.
    QTest::newRow("kept inside the screen")
        << QRect(0, 0, 1024, 768) << QList<QRect>{QRect(800, 60, 224, 600)}
        << QRect(824, 468, 200, 300);
  }

  void placeBesideTheMainWindow() {
    QFETCH(QRect, principale);
    QFETCH(QList<QRect>, occupati);
    QFETCH(QRect, atteso);
    // The rows are worked out for this screen of 1024 x 768, a tool window of 200 x 300 and a
    // strip of 80 below the top; changing one of them means working out the expected places again.
    QCOMPARE(PostoAccanto(principale, QRect(0, 0, 1024, 768), QSize(200, 300), 80, occupati),
             atteso);
    // 5000 is pulled back to 1024 - 200 = 824 and -30 is raised to 0, so the whole window lies
    // inside.
    QCOMPARE(DentroLoSchermo(QPoint(5000, -30), QSize(200, 300), QRect(0, 0, 1024, 768)),
             QPoint(824, 0));
  }

  void toolWindowsOpenReadableAndApart() {
    auto editor = Avviato();
    TMainForm& f = editor->Finestra();
    // The listing opens first, so the pen dialog is the one that has to find a place clear of it.
    f.TextWindow1Click();
    f.PenEditor1Click();
    TTextForm& listato = editor->Listato();
    TDialogPen& penna = editor->Penna();
    QVERIFY(listato.isVisible() && penna.isVisible());
    const QRect schermo = f.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the window can also be grasped and
    // moved, not just read.
    QVERIFY(schermo.contains(listato.frameGeometry()));
    QVERIFY(schermo.contains(penna.frameGeometry()));
    QVERIFY(!listato.frameGeometry().intersects(penna.frameGeometry()));
    // Neither covers the main window's menu bar.
    const QRect barra(f.menuBar()->mapToGlobal(QPoint(0, 0)), f.menuBar()->size());
    QVERIFY(!listato.frameGeometry().intersects(barra));
    QVERIFY(!penna.frameGeometry().intersects(barra));
    // A statement fits the listing; every line type fits the pen dialog's field.
    const QFontMetrics metrica(listato.ListBox1->font());
    QVERIFY(listato.ListBox1->width() >
            metrica.horizontalAdvance(QStringLiteral("Linea da (1000,1000) a (1000,1000);")));
    for (int i = 0; i < penna.ComboBox1->count(); ++i) {
      // Measured in the field's own font, with 24 pixels required beyond the text.
      QVERIFY(
          penna.ComboBox1->width() >=
          QFontMetrics(penna.ComboBox1->font()).horizontalAdvance(penna.ComboBox1->itemText(i)) +
              24);
    }
    // The help window too keeps off the menu bar.
    f.Contents1Click();
    QVERIFY(f.FinestraAiuto);
    QVERIFY(!f.FinestraAiuto->frameGeometry().intersects(barra));
    QVERIFY(schermo.contains(f.FinestraAiuto->frameGeometry()));
  }

  // Within each menu every item has a mnemonic of its own.
  void uniqueMnemonics() {
    auto editor = Avviato();
    QList<QMenu*> menu;
    for (QAction* a : editor->Finestra().menuBar()->actions()) {
      if (a->menu()) menu << a->menu();
    }
    // These two are not reached through the bar's own actions: Recenti is a submenu of File and
    // the other belongs to the listing.
    menu << editor->Recenti().Menu() << editor->Listato().PopupMenu1;
    QSet<int> barra;
    for (QAction* a : editor->Finestra().menuBar()->actions()) {
      // The mnemonic of a title is a key sequence with Alt, and toCombined folds key and modifier
      // into one number that a set can hold.
      const int lettera = QKeySequence::mnemonic(a->text())[0].toCombined();
      QVERIFY2(!barra.contains(lettera), qPrintable(a->text()));
      barra.insert(lettera);
    }
    // Without an entry the Recenti menu would have no items to check. The list is changed
    // directly, so Aggiorna has to rebuild the menu from it.
    editor->Recenti().Elenco().Aggiungi(cartella->File(QStringLiteral("a.QSK")));
    editor->Recenti().Aggiorna();
    for (QMenu* m : menu) {
      // A new set for each menu: a letter may return in another menu, but not within the same one.
      QSet<int> lettere;
      for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        const QKeySequence tasto = QKeySequence::mnemonic(a->text());
        // Checked before the letter is used, since an item without a mnemonic gives an empty
        // sequence with no first key to read.
        QVERIFY2(!tasto.isEmpty(), qPrintable(m->title() + QStringLiteral(": ") + a->text()));
        QVERIFY2(!lettere.contains(tasto[0].toCombined()),
                 qPrintable(m->title() + QStringLiteral(": ") + a->text()));
        lettere.insert(tasto[0].toCombined());
      }
    }
  }
};

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
