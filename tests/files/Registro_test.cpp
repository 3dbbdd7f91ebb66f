// The working log and the undo of the last recognition, on real files in a fresh
// directory: the log's content after each step, the extract, the strokes brought back and
// the elements taken away.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <string>

#include "files/Registro.h"
#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/PianoDiLavoro.h"
#include "recognition/ComandoRiconoscimento.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;

// An element that only carries a tag, so the tests see which elements are left.
class Segno : public Elemento {
 public:
  // The base gets a default pen, since the undo tests look only at which tags remain and in what
  // order.
  explicit Segno(int n) : Elemento(Penna{}), numero(n) {}
  ElementoPtr Clona() const override { return std::make_unique<Segno>(*this); }
  void Disegna(Canvas&, bool) const override {}
  std::string Scrivi() const override { return std::to_string(numero); }
  // Empty braces build an optional without a value here, not an optional holding an empty list;
  // Segmenti below does the same.
  std::optional<std::vector<std::string>> ScriviSegmenti() const override { return {}; }
  int Tipo() const override { return tipo::NonRetto; }
  std::optional<std::vector<Retta>> Segmenti() const override { return {}; }
  int NumeroSegmenti() const override { return 0; }
  void Trasla(int, int) override {}

 private:
  int numero;
};

// Joins the tags in plane order without a separator, so elements 1 and 2 give "12". That stays
// unambiguous only while the tests use one-digit tags.
std::string Elementi(const PianoLavoro& piano) {
  std::string testo;
  for (const ElementoPtr& e : piano.Elementi()) testo += e->Scrivi();
  return testo;
}

// A stroke line of the log for a stroke of four points starting at (n, n).
std::string Riga(int n) {
  // Only x moves with k, so Riga(1) is "(1,1)-(2,1)-(3,1)-(4,1)-Pen Up" followed by CR LF. This
  // must match the text a real recognition logs, because the undo parses it back into points.
  std::string riga;
  for (int k = 0; k < 4; ++k) {
    riga += "(" + std::to_string(n + k) + "," + std::to_string(n) + ")-";
  }
  return riga + "Pen Up\r\n";
}

// Holds the state an undo needs between calls: the planes, the log, the two line counters and the
// index of the plane last recognised on. The tests change it through Riconosci and Annulla and
// check it against the files on disk.
class Registro : public ::testing::Test {
 protected:
  void SetUp() override {
    piani.AggiungiPiano("NoName01");
    // Both counters are passed by reference and come back as 1, because the "Start" line already
    // counts as a logged line.
    log.Riavvia(righeLog, righePrimaUltimo);
  }

  // What a recognition does around the log: it logs one line per stroke and adds one
  // element per stroke to the current plane.
  void Riconosci(std::initializer_list<int> tratti) {
    // The count of added elements must cover this recognition alone; without the reset, elements
    // added earlier would be counted with it and the undo could take them too.
    piani.AzzeraContatore();
    // Remembered now because the current plane may change before the undo, which has to take the
    // elements from the plane they were added to.
    pianoUltimo = piani.Corrente();
    for (int n : tratti) {
      log.Scrivi() << Riga(n);
      piani.AggiungiElemento(std::make_unique<Segno>(n));
    }
    // Moves the old total into righePrimaUltimo and adds the new lines to righeLog. From 1 and 1,
    // two strokes give 1 and 3; three more strokes then give 3 and 6.
    ContaRigheRegistrate(static_cast<int>(tratti.size()), righePrimaUltimo, righeLog);
  }
  bool Annulla() { return Esito() == EsitoAnnulla::Annullato; }
  EsitoAnnulla Esito() {
    // The lines after the first righePrimaUltimo, up to righeLog, are the ones to undo. Both
    // counters go in by reference and are equal again after a successful undo.
    return AnnullaRiconoscimento(piani, log, righePrimaUltimo, righeLog, pianoUltimo);
  }
  // What an undo that refuses must leave as it was.
  std::string Stato() {
    // After Riconosci({1, 2}) on a fresh fixture this is "12|3,1|": the tags, the two counters and
    // no strokes.
    std::string s = Elementi(*piani.PianoCorrente()) + "|" + std::to_string(righeLog) + "," +
                    std::to_string(righePrimaUltimo) + "|";
    // Only the number of points of each stroke goes in, which is enough to notice strokes added or
    // removed by an undo that should have refused.
    for (const Tratto& t : Tratti()) s += std::to_string(t.size()) + " ";
    return s;
  }
  std::string Log() {
    // The log is still open while the file is read by name, so buffered text has to reach the disk
    // first.
    log.Scrivi().flush();
    return test::LeggiFile(cartella.Percorso() / "temporaneo.tmp");
  }
  std::string Estratto() const { return test::LeggiFile(cartella.Percorso() / "Annulla.tmp"); }
  // Returns a copy, so a list taken before a later change to the sketch does not follow that
  // change.
  std::vector<Tratto> Tratti() { return piani.PianoCorrente()->Schizzo().Tratti(); }

  // Must stay declared before log: members are built in this order and log takes its directory
  // from here. Destruction runs the other way, so the log goes before its folder.
  test::CartellaTemporanea cartella;
  Piani piani;
  RegistroLavoro log{cartella.Percorso()};
  int righeLog = 0;
  int righePrimaUltimo = 0;
  int pianoUltimo = 0;
};

// A restart throws away the lines of the earlier recognition along with the counts, and a second
// close adds no second "End".
TEST_F(Registro, RestartAndCloseWriteStartAndEndOnce) {
  EXPECT_EQ(Log(), "Start\r\n");
  EXPECT_EQ(righeLog, 1);
  EXPECT_EQ(righePrimaUltimo, 1);
  Riconosci({1});
  log.Riavvia(righeLog, righePrimaUltimo);
  EXPECT_EQ(Log(), "Start\r\n");
  EXPECT_EQ(righeLog, 1);
  EXPECT_EQ(righePrimaUltimo, 1);
  Riconosci({2});
  log.Chiudi();
  log.Chiudi();
  EXPECT_EQ(Log(), "Start\r\n" + Riga(2) + "End\r\n");
}

// Element 0 is added before the recognition, so it must survive the undo while 1 and 2 go.
TEST_F(Registro, UndoBringsBackTheStrokesAndTakesTheElements) {
  piani.AggiungiElemento(std::make_unique<Segno>(0));
  Riconosci({1, 2});
  EXPECT_EQ(righePrimaUltimo, 1);
  EXPECT_EQ(righeLog, 3);
  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n");
  // The extract is framed by "Start" and "End" with a bare line feed, while the stroke lines
  // between them keep their CR LF from the log.
  EXPECT_EQ(Estratto(), "Start\n" + Riga(1) + Riga(2) + "End\n");
  EXPECT_EQ(Elementi(*piani.PianoCorrente()), "0");
  EXPECT_EQ(righePrimaUltimo, 1);
  EXPECT_EQ(righeLog, 1);
  const std::vector<Tratto> atteso = {{{1, 1}, {2, 1}, {3, 1}, {4, 1}},
                                      {{2, 2}, {3, 2}, {4, 2}, {5, 2}}};
  EXPECT_EQ(Tratti(), atteso);
  // The log is open again, for appending.
  Riconosci({3});
  log.Chiudi();
  EXPECT_EQ(Log(), "Start\r\n" + Riga(3) + "End\r\n");
}

// The second recognition moves the counters to 3 and 6, so the undo keeps three lines, "Start" and
// strokes 1 and 2, and brings back 3, 4 and 5. A further undo is refused: it does not step back to
// the first recognition.
TEST_F(Registro, OnlyTheLastRecognitionAndOnlyOnce) {
  Riconosci({1, 2});
  Riconosci({3, 4, 5});
  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n" + Riga(1) + Riga(2));
  EXPECT_EQ(Elementi(*piani.PianoCorrente()), "12");
  EXPECT_EQ(Tratti().size(), 3u);
  EXPECT_EQ(Tratti().front().front(), (Coord{3, 3}));

  EXPECT_FALSE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n" + Riga(1) + Riga(2));
  EXPECT_EQ(Elementi(*piani.PianoCorrente()), "12");
  EXPECT_EQ(Tratti().size(), 3u);
}

// An empty recognition still becomes the last one. It logged no line, so the undo refuses instead
// of reaching back to stroke 1.
TEST_F(Registro, ARecognitionWithoutStrokesLeavesNothingToUndo) {
  Riconosci({1});
  Riconosci({});
  EXPECT_FALSE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n" + Riga(1));
}

TEST_F(Registro, UndoAgainAfterRecognisingTheSameStrokes) {
  Riconosci({1, 2});
  ASSERT_TRUE(Annulla());
  // Riconosci in this fixture does not take strokes out of the sketch, so the two brought back by
  // the first undo must go here; otherwise the count at the end would be four.
  piani.PianoCorrente()->Schizzo().Svuota();
  Riconosci({1, 2});
  EXPECT_EQ(Log(), "Start\r\n" + Riga(1) + Riga(2));
  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n");
  EXPECT_EQ(Tratti().size(), 2u);
  EXPECT_EQ(Elementi(*piani.PianoCorrente()), "");
}

// The recognition runs on plane 0 and the undo on plane 1. Element 1 leaves plane 0, the stroke
// lands in the sketch of plane 1, and element 9 stays, although it is on the plane current at the
// undo.
TEST_F(Registro, ElementsLeaveTheirPlaneAndStrokesComeToTheCurrentOne) {
  piani.AggiungiPiano("Secondo");
  piani.AggiungiElemento(std::make_unique<Segno>(9));
  piani.ImpostaCorrente(0);
  Riconosci({1});
  piani.ImpostaCorrente(1);
  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Elementi(*piani.Piano(0)), "");
  EXPECT_EQ(Elementi(*piani.Piano(1)), "9");
  EXPECT_TRUE(piani.Piano(0)->Schizzo().Tratti().empty());
  EXPECT_EQ(piani.Piano(1)->Schizzo().Tratti().size(), 1u);
}

TEST_F(Registro, UndoUsesTheStartUpDirectoryWhereverTheProcessIs) {
  Riconosci({1});
  // A second temporary directory exists while the undo runs; the extract must still land beside
  // the log, in the directory the log was built with.
  test::CartellaTemporanea altrove;
  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n");
  EXPECT_EQ(Estratto(), "Start\n" + Riga(1) + "End\n");
  EXPECT_FALSE(fs::exists(altrove.Percorso() / "Annulla.tmp"));
  EXPECT_EQ(Tratti().size(), 1u);
}

// A log that cannot be written: the folder is missing, or a folder stands in the file's
// place. Nothing throws, the failure is reported, and an undo changes nothing.
TEST_F(Registro, WithoutALogUndoChangesNothing) {
  // Two ways to fail: "manca" is never created, and "cartella" holds a directory under the log's
  // own file name, so neither can be opened as a log file.
  fs::create_directory(cartella.Percorso() / "cartella");
  fs::create_directory(cartella.Percorso() / "cartella" / "temporaneo.tmp");
  for (const fs::path& dove : {cartella.Percorso() / "manca", cartella.Percorso() / "cartella"}) {
    SCOPED_TRACE(dove.string());
    RegistroLavoro senza(dove);
    EXPECT_FALSE(senza.Riavvia(righeLog, righePrimaUltimo));
    EXPECT_FALSE(senza.Integro());
    piani.AggiungiElemento(std::make_unique<Segno>(7));
    senza.Scrivi() << Riga(7);
    // The lines are counted although none reached a file, so the refusal has to come from the
    // state of the log and not from counters that show nothing to undo.
    ContaRigheRegistrate(1, righePrimaUltimo, righeLog);
    const std::string prima = Stato();
    EXPECT_EQ(AnnullaRiconoscimento(piani, senza, righePrimaUltimo, righeLog, 0),
              EsitoAnnulla::RegistroGuasto);
    // The refused undo leaves the element in place, so the second pass starts with one 7 already
    // on the plane and compares against that.
    EXPECT_EQ(Stato(), prima);
    EXPECT_FALSE(Recupera(dove, 1, "Annulla.tmp"));
    senza.Chiudi();
  }
  EXPECT_TRUE(fs::is_directory(cartella.Percorso() / "cartella" / "temporaneo.tmp"));
}

// The log changed between the recognition and the undo: the undo leaves the drawing, the
// counters and the file alone.
TEST_F(Registro, AnUndoChecksTheLogBeforeItChangesAnything) {
  // The counters stand at 2 and 4 for this text: "Start" and stroke 1 would be kept, strokes 2 and
  // 3 are the lines the undo compares with what was written.
  const std::string giusto = "Start\r\n" + Riga(1) + Riga(2) + Riga(3);
  struct Caso {
    const char* nome;
    std::string log;  // none: the file is deleted
    EsitoAnnulla esito;
  };
  // The cases cover a log with fewer lines than expected, one with more, and one with the right
  // number but other text. "last line cut" drops three characters, the final "p" and the CR LF, so
  // the last line differs and has no line feed.
  const Caso casi[] = {
      {"deleted", "", EsitoAnnulla::RegistroGuasto},
      {"emptied", "", EsitoAnnulla::RegistroCambiato},
      {"garbage", "\x89PNG\r\n\x1a\n garbage", EsitoAnnulla::RegistroCambiato},
      {"another point file", "Start\r\n" + Riga(1) + Riga(8) + Riga(9),
       EsitoAnnulla::RegistroCambiato},
      {"another editor restarted it", "Start\r\n", EsitoAnnulla::RegistroCambiato},
      {"last line cut", giusto.substr(0, giusto.size() - 3), EsitoAnnulla::RegistroCambiato},
      {"one digit changed", "Start\r\n" + Riga(1) + Riga(2) + Riga(4),
       EsitoAnnulla::RegistroCambiato},
      {"a line more", giusto + Riga(4), EsitoAnnulla::RegistroCambiato},
      {"ended with End", giusto + "End\r\n", EsitoAnnulla::RegistroCambiato},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The cases share one fixture, and a refused undo leaves its elements behind. Plane, sketch
    // and log are therefore set back before each case.
    piani.PianoCorrente()->SvuotaElementi();
    piani.PianoCorrente()->Schizzo().Svuota();
    log.Riavvia(righeLog, righePrimaUltimo);
    Riconosci({1});
    Riconosci({2, 3});
    // Besides checking the text, Log() flushes the stream, so no pending bytes reach the file
    // after it is replaced below.
    ASSERT_EQ(Log(), giusto);
    const fs::path file = cartella.Percorso() / "temporaneo.tmp";
    // The name decides here, because "deleted" and "emptied" both carry an empty text but expect
    // different results: no file at all is a broken log, an empty one is a changed log.
    if (std::string(c.nome) == "deleted")
      fs::remove(file);
    else
      test::ScriviFile(file, c.log);
    const std::string prima = Stato();
    EXPECT_EQ(Esito(), c.esito);
    EXPECT_EQ(Stato(), prima);
    EXPECT_EQ(Elementi(*piani.PianoCorrente()), "123");
    if (std::string(c.nome) != "deleted") {
      EXPECT_EQ(test::LeggiFile(file), c.log);
    }
  }
}

// The counters are 2 and 3. The replaced file still has three lines and its third is still stroke
// 2, so the undo goes ahead and cuts after the second line, whatever the first two say.
TEST_F(Registro, OnlyTheLastRecognitionsLinesMustBeAsWritten) {
  Riconosci({1});
  Riconosci({2});
  ASSERT_EQ(Log(), "Start\r\n" + Riga(1) + Riga(2));
  // The earlier lines were rewritten from outside: the undo keeps them as the file has them.
  const std::string altro = "Start\r\n" + Riga(5);
  test::ScriviFile(cartella.Percorso() / "temporaneo.tmp", altro + Riga(2));
  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Log(), altro);
  EXPECT_EQ(Estratto(), "Start\n" + Riga(2) + "End\n");
  EXPECT_EQ(Elementi(*piani.PianoCorrente()), "1");
}

// A full disk: the log is a device on which every write fails.
TEST_F(Registro, AFullDiskIsAFailedLogAndTheUndoIsOff) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::CartellaTemporanea piena;
  // The log opens a fixed name in its directory, so a link under that name sends its writes to the
  // device.
  fs::create_symlink("/dev/full", piena.Percorso() / "temporaneo.tmp");
  RegistroLavoro pieno(piena.Percorso());
  // Opening the device is not enough for success: "Start" has to be written out, and that already
  // fails.
  EXPECT_FALSE(pieno.Riavvia(righeLog, righePrimaUltimo));
  piani.AggiungiElemento(std::make_unique<Segno>(7));
  pieno.Scrivi() << Riga(7);
  ContaRigheRegistrate(1, righePrimaUltimo, righeLog);
  EXPECT_FALSE(pieno.Integro());
  const std::string prima = Stato();
  EXPECT_EQ(AnnullaRiconoscimento(piani, pieno, righePrimaUltimo, righeLog, 0),
            EsitoAnnulla::RegistroGuasto);
  EXPECT_EQ(Stato(), prima);
  // Space again: the log starts anew and works.
  fs::remove(piena.Percorso() / "temporaneo.tmp");
  // The removal took away the link, not the device, so the name is free for an ordinary file. The
  // same object recovers through Riavvia; it need not be built again.
  EXPECT_TRUE(pieno.Riavvia(righeLog, righePrimaUltimo));
  EXPECT_TRUE(pieno.Integro());

  // The same for the stream alone, and a write that fails only at its flush.
  BufferRegistro buffer;
  // Opening succeeds on this device; only the writing of bytes fails.
  ASSERT_TRUE(buffer.Apri("/dev/full", std::ios::out | std::ios::app | std::ios::binary));
  std::ostream flusso(&buffer);
  flusso << Riga(1);
  EXPECT_TRUE(flusso.good());  // the recognition goes on
  flusso.flush();
  EXPECT_TRUE(buffer.Guasto());
  // The buffer keeps its own record of what was sent to it, even when the device took none of it.
  EXPECT_EQ(buffer.Scritto(), Riga(1));
}

// Runs the real recognition in place of the Riconosci helper. The three-point stroke corto gets no
// log line and no element, so the counts are two strokes and 1 + 2 = 3 lines, and the undo brings
// back only lungo and angolo.
TEST_F(Registro, TheRecognitionCommandsStrokesComeBackAsDrawn) {
  CreaPenne();
  ImpostazioniDiAvvio();
  const Tratto lungo = {{10, 10}, {40, 12}, {70, 15}, {100, 20}, {130, 22}};
  const Tratto angolo = {{200, 200}, {260, 200}, {320, 200}, {320, 260}, {320, 320}};
  const Tratto corto = {{5, 5}, {6, 6}, {7, 7}};
  schizzo& s = piani.PianoCorrente()->Schizzo();
  for (const Tratto& t : {lungo, angolo, corto}) s.AggiungiTratto(t);
  // Done by hand, and before the recognition, since the helper that normally does it is not used
  // here.
  pianoUltimo = piani.Corrente();
  // The returned number of logged strokes goes straight into the counters; if it differed from the
  // lines written, the undo would cut the log in the wrong place.
  const int n = RiconosciCorrente(piani, log.Scrivi(), {});
  ContaRigheRegistrate(n, righePrimaUltimo, righeLog);
  EXPECT_EQ(righePrimaUltimo, 1);
  EXPECT_EQ(righeLog, 3);
  EXPECT_EQ(piani.ElementiAggiunti(), 2);
  EXPECT_EQ(Log(),
            "Start\r\n(10,10)-(40,12)-(70,15)-(100,20)-(130,22)-Pen Up\r\n"
            "(200,200)-(260,200)-(320,200)-(320,260)-(320,320)-Pen Up\r\n");

  ASSERT_TRUE(Annulla());
  EXPECT_EQ(Log(), "Start\r\n");
  EXPECT_TRUE(piani.PianoCorrente()->Elementi().empty());
  EXPECT_EQ(Tratti(), (std::vector<Tratto>{lungo, angolo}));
  EXPECT_EQ(righeLog, 1);
  EXPECT_EQ(righePrimaUltimo, 1);
}

TEST_F(Registro, InTheAdvancedModeUndoBringsBackTheRecognisedStrokesBesideTheInk) {
  CreaPenne();
  ImpostazioniDiAvvio();
  ImpostazioniCorrenti().RiconoscimentoAvanzato = true;
  const Tratto lungo = {{10, 10}, {40, 28}, {70, 46}, {100, 64}, {130, 82}};
  // Five loops of handwriting: nothing fits them.
  Tratto anelli;
  // Samples 201 points over five turns: x drifts from 300 to 500 with a swing of 20, y runs
  // between 240 and 300. At i = 20, w is pi and the point is (320,240).
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 200.0;
    const double w = 2 * 3.14159265358979323846 * 5 * t;
    anelli.push_back({static_cast<int>(std::lround(300 + 200 * t - 20 * std::sin(w))),
                      static_cast<int>(std::lround(300 - 30 * (1 - std::cos(w))))});
  }
  schizzo& s = piani.PianoCorrente()->Schizzo();
  // The ink is added before the line, so the checks show that a stroke is passed over and stays in
  // the sketch while a later one is recognised.
  s.AggiungiTratto(anelli);
  s.AggiungiTratto(lungo);
  pianoUltimo = piani.Corrente();
  const int n = RiconosciCorrente(piani, log.Scrivi(), {});
  ContaRigheRegistrate(n, righePrimaUltimo, righeLog);
  // The settings are shared by the whole program, so the advanced mode is switched off again
  // before the undo and the tests that follow.
  ImpostazioniDiAvvio();
  EXPECT_EQ(righeLog, 2);
  EXPECT_EQ(piani.ElementiAggiunti(), 1);
  EXPECT_EQ(Log(), "Start\r\n(10,10)-(40,28)-(70,46)-(100,64)-(130,82)-Pen Up\r\n");
  EXPECT_EQ(Tratti(), (std::vector<Tratto>{anelli}));

  ASSERT_TRUE(Annulla());
  EXPECT_TRUE(piani.PianoCorrente()->Elementi().empty());
  // The stroke brought back is added behind the ink already in the sketch and does not replace it.
  EXPECT_EQ(Tratti(), (std::vector<Tratto>{anelli, lungo}));
}

TEST(Recupera, SplitsTheLogByteForByte) {
  // tenute is the number of lines to keep in the log; everything after that many line feeds goes
  // to the extract.
  struct Caso {
    std::string log;
    int tenute;
    std::string restaNelLog;
    std::string estratto;
  };
  const std::string a = "Start\r\n";
  const std::string b = "(1,2)-Pen Up\r\n";
  const std::string c = "(3,4)-Pen Up\n";
  // With two lines kept of a + b + c, a and b stay and c moves with its bare line feed unchanged.
  // A last line without a line feed moves as it is, so "End" follows it directly. The literals
  // with 255 are split because a hex escape would otherwise swallow the "a" or "2" behind it.
  const Caso casi[] = {
      {a + b + c, 1, a, "Start\n" + b + c + "End\n"},
      {a + b + c, 2, a + b, "Start\n" + c + "End\n"},
      {a + b + c, 3, a + b + c, "Start\nEnd\n"},
      // Fewer line feeds than kept lines: the whole log stays, the extract is empty.
      {a + b, 5, a + b, "Start\nEnd\n"},
      {a + "(5,6)", 1, a, "Start\n(5,6)End\n"},
      {"", 1, "", "Start\nEnd\n"},
      // Bytes of value 255 do not pass the copies into the extract and back into the log.
      {"St\xFF"
       "art\r\n(1,\xFF"
       "2)\r\n",
       1, "Start\r\n", "Start\n(1,2)\r\nEnd\n"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.log);
    // A fresh directory for each case, so that an extract left by the case before cannot be taken
    // for this one's.
    test::CartellaTemporanea cartella;
    test::ScriviFile(cartella.Percorso() / "temporaneo.tmp", k.log);
    Recupera(cartella.Percorso(), k.tenute, "Annulla.tmp");
    EXPECT_EQ(test::LeggiFile(cartella.Percorso() / "temporaneo.tmp"), k.restaNelLog);
    EXPECT_EQ(test::LeggiFile(cartella.Percorso() / "Annulla.tmp"), k.estratto);
  }
}

}  // namespace
