// quila-cli as a user runs it: exit statuses, output to a file or standard output, the
// working log, the settings by name, and the eraser over a point file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "recognition/ComandoRiconoscimento.h"
#include "support/EseguiCli.h"
#include "support/TestData.h"
#include "tools/GeneratoreTratti.h"

namespace {

using test::Esito;

Esito Esegui(const std::string& argomenti) { return test::EseguiCli(argomenti); }

// The quotes keep the path one argument even when the data folder has spaces in its name.
std::string Dati(const std::string& nome) { return "'" + (test::DataDir() / nome).string() + "'"; }

// The drawing the core makes of a point file with the settings as they are now.
std::string RiconosciInProcesso(const std::string& nome) {
  // The plane has to exist before the import, which fills the sketch of the current plane. Its
  // name must be the one the command gives, because the results are compared as whole texts and
  // the name is written in them. The settings are read from the process, so the caller sets them
  // first; the log is collected and dropped.
  CreaPenne();
  Piani piani;
  piani.AggiungiPiano("NoName01");
  ImportaPunti(piani.PianoCorrente()->Schizzo(), (test::DataDir() / nome).string());
  std::ostringstream log;
  RiconosciCorrente(piani, log, {});
  std::ostringstream testo;
  testo << piani;
  return testo.str();
}

// Counts line feeds, so a log of Start, one stroke and End gives 3 when each line is ended.
int Righe(const std::string& testo) {
  int n = 0;
  for (char c : testo) n += c == '\n';
  return n;
}

}  // namespace

TEST(CliRecognize, WritesTheDrawingToStandardOutputOrToTheFile) {
  test::CartellaTemporanea cartella;
  const std::string atteso = test::LeggiFile(test::DataDir() / "riconosci-disegno.QSK");
  // Stops here on an empty reference, which an empty output would match.
  ASSERT_FALSE(atteso.empty());

  const Esito suSchermo = Esegui("recognize " + Dati("riconosci-disegno.PTI"));
  EXPECT_EQ(suSchermo.stato, 0) << suSchermo.errori;
  EXPECT_EQ(suSchermo.uscita, atteso);
  EXPECT_EQ(suSchermo.errori, "");

  const Esito suFile = Esegui("recognize " + Dati("riconosci-disegno.PTI") + " -o out.QSK");
  EXPECT_EQ(suFile.stato, 0) << suFile.errori;
  EXPECT_EQ(suFile.uscita, "");
  EXPECT_EQ(test::LeggiFile("out.QSK"), atteso);
}

TEST(CliRecognize, LogHoldsStartTheDrawnStrokesAndEnd) {
  test::CartellaTemporanea cartella;
  // A file of one stroke, written as the log writes it, comes back byte for byte.
  const Esito e =
      Esegui("recognize " + Dati("riconosci-quadrato.PTI") + " --log lavoro.tmp -o out.QSK");
  EXPECT_EQ(e.stato, 0) << e.errori;
  EXPECT_EQ(test::LeggiFile("lavoro.tmp"),
            test::LeggiFile(test::DataDir() / "riconosci-quadrato.PTI"));

  // A stroke of just two points does not reach the log, yet the run succeeds and the log file is
  // still written, with its first and last lines alone.
  test::ScriviFile("corti.PTI", "Start\r\n(1,1)-(2,2)-Pen Up\r\nEnd\r\n");
  EXPECT_EQ(Esegui("recognize corti.PTI --log vuoto.tmp").stato, 0);
  EXPECT_EQ(test::LeggiFile("vuoto.tmp"), "Start\r\nEnd\r\n");
}

TEST(CliRecognize, SettingsByNameActAsInTheCore) {
  test::CartellaTemporanea cartella;
  // Each case states one change twice, as options for the command and as a function on the
  // settings of this process. The lambdas capture nothing, which lets them convert to the plain
  // function pointer.
  struct Caso {
    const char* set;
    void (*imposta)(Impostazioni&);
  };
  const Caso casi[] = {
      {"--set AssestamentoPoligoni=0", [](Impostazioni& s) { s.AssestamentoPoligoni = false; }},
      {"--set VelocitaLinee=1 --set PerfezionamentoLinee=0.9",
       [](Impostazioni& s) {
         s.VelocitaLinee = 1.0;
         s.PerfezionamentoLinee = 0.9;
       }},
      {"--set RiconoscimentoAvanzato=1", [](Impostazioni& s) { s.RiconoscimentoAvanzato = true; }},
      {"--set RiconoscimentoAvanzato=1 --set AllineaAgliAssi=0",
       [](Impostazioni& s) {
         s.RiconoscimentoAvanzato = true;
         s.AllineaAgliAssi = false;
       }},
      {"--set FiltroAttivo=0 --set SpostamentoMassimo=2 --set VelocitaCurve=0.75",
       [](Impostazioni& s) {
         s.FiltroAttivo = false;
         s.SpostamentoMassimo = 2;
         s.VelocitaCurve = 0.75;
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.set);
    // Back to the starting values before each case, or changes would pile up: the VelocitaLinee of
    // the second case would still hold in the third, while the command line names only that case's
    // own options.
    ImpostazioniDiAvvio();
    c.imposta(ImpostazioniCorrenti());
    const std::string atteso = RiconosciInProcesso("riconosci-disegno.PTI");
    // Reset again as soon as the expected text is made, so the last case leaves no changed setting
    // to the tests that follow in this process.
    ImpostazioniDiAvvio();
    const Esito e = Esegui("recognize " + Dati("riconosci-disegno.PTI") + " " + c.set);
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, atteso);
  }
  // The first case does change the drawing (the triangle keeps its drawn vertex), so the
  // settings really reach the recognition.
  EXPECT_NE(
      Esegui("recognize " + Dati("riconosci-disegno.PTI") + " --set AssestamentoPoligoni=0").uscita,
      test::LeggiFile(test::DataDir() / "riconosci-disegno.QSK"));
}

TEST(CliRecognize, TheAdvancedModeMakesEllipsesAndKeepsInk) {
  test::CartellaTemporanea cartella;
  generatore::Maniera m;
  m.aspetto = 2.0;
  m.rotazione = 25;
  m.tremore = 0.8;
  const generatore::Disegno ellisse = generatore::Genera(generatore::Forma::Ellisse, m, 3);
  m.x = 1200;
  const generatore::Disegno scarabocchio =
      generatore::Genera(generatore::Forma::Scarabocchio, m, 3);
  std::ostringstream pti;
  pti << "Start\r\n";
  // Every point is followed by a dash, the last one too, which gives the form the reader wants
  // before the pen is lifted: (1,1)-(2,2)-Pen Up.
  for (const Tratto& t : {ellisse.tratti[0], scarabocchio.tratti[0]}) {
    for (const Coord& c : t) pti << c << '-';
    pti << "Pen Up\r\n";
  }
  pti << "End\r\n";
  test::ScriviFile("in.PTI", pti.str());
  const Esito esatto = Esegui("recognize in.PTI");
  EXPECT_EQ(esatto.stato, 0) << esatto.errori;
  // The same file in the default mode has to give no ellipse, so the one found below is due to the
  // setting.
  EXPECT_EQ(esatto.uscita.find("Ellisse"), std::string::npos);
  const Esito avanzato = Esegui("recognize in.PTI --set RiconoscimentoAvanzato=1 --log log.tmp");
  EXPECT_EQ(avanzato.stato, 0) << avanzato.errori;
  // The line break and the four spaces tie the match to the start of a statement inside a plane.
  EXPECT_NE(avanzato.uscita.find("\r\n    Ellisse ("), std::string::npos) << avanzato.uscita;
  // The scribble stays a stroke of the drawing, and only the ellipse's stroke is logged.
  EXPECT_NE(avanzato.uscita.find("\r\n    Tratto ("), std::string::npos) << avanzato.uscita;
  // Start, the one stroke and End; a logged scribble would make it 4.
  EXPECT_EQ(Righe(test::LeggiFile("log.tmp")), 3);
}

TEST(CliErase, CutsTheStrokesAlongThePath) {
  test::CartellaTemporanea cartella;
  test::ScriviFile("in.PTI", "Start\r\n(40,100)-(60,100)-(100,100)-(140,100)-Pen Up\r\nEnd\r\n");
  test::ScriviFile("path.PTI", "Start\r\n(100,100)-Pen Up\r\nEnd\r\n");
  // A one-point stroke before another: the store would drop it, the path keeps it.
  test::ScriviFile("path2.PTI", "Start\r\n(100,100)-Pen Up\r\n(400,400)-Pen Up\r\nEnd\r\n");
  test::ScriviFile("tutto.PTI", "Start\r\n(50,100)-(100,100)-(130,100)-Pen Up\r\nEnd\r\n");
  struct Caso {
    const char* argomenti;
    const char* atteso;
  };
  // The path is a single point on the stroke at x = 100. By default the cut leaves ends at 84 and
  // 116, 16 away; with --half 5 they are at 94 and 106, 6 away. The drawn point at 100 goes and
  // the new ends are added. In path2 the points are separate strokes: a sweep joined from
  // (100,100) to (400,400) would cut further right than 116. The last path, with 100 on each side,
  // covers the stroke from 40 to 140.
  const Caso casi[] = {
      {"erase in.PTI path.PTI",
       "Start\r\n(40,100)-(60,100)-(84,100)-Pen Up\r\n(116,100)-(140,100)-Pen Up\r\nEnd\r\n"},
      {"erase in.PTI path.PTI --half 5",
       "Start\r\n(40,100)-(60,100)-(94,100)-Pen Up\r\n(106,100)-(140,100)-Pen Up\r\nEnd\r\n"},
      {"erase in.PTI path2.PTI",
       "Start\r\n(40,100)-(60,100)-(84,100)-Pen Up\r\n(116,100)-(140,100)-Pen Up\r\nEnd\r\n"},
      {"erase in.PTI tutto.PTI --half 100", "Start\r\nEnd\r\n"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.argomenti);
    const Esito e = Esegui(c.argomenti);
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, c.atteso);
  }
  EXPECT_EQ(Esegui("erase in.PTI path.PTI -o out.PTI").stato, 0);
  EXPECT_EQ(test::LeggiFile("out.PTI"), casi[0].atteso);

  // What is left when everything is erased is a point file of its own: erased again, or
  // recognised, it gives nothing, and no error.
  ASSERT_EQ(Esegui("erase in.PTI tutto.PTI --half 100 -o niente.PTI").stato, 0);
  const Esito ancora = Esegui("erase niente.PTI path.PTI");
  EXPECT_EQ(ancora.stato, 0) << ancora.errori;
  EXPECT_EQ(ancora.uscita, "Start\r\nEnd\r\n");
  const Esito riconosciuto = Esegui("recognize niente.PTI");
  EXPECT_EQ(riconosciuto.stato, 0) << riconosciuto.errori;
  // Recognising no strokes still writes the plane, with nothing between its braces.
  EXPECT_EQ(riconosciuto.uscita, "Start\r\nPiano (_NoName01_) {\r\n}\r\nEnd\r\n");
}

TEST(CliErrors, UnreadableInputsExitOneNamingTheFile) {
  test::CartellaTemporanea cartella;
  test::ScriviFile("buono.PTI", "Start\r\n(1,1)-(2,2)-(3,3)-(4,4)-Pen Up\r\nEnd\r\n");
  // The dash between the point and Pen Up is left out, which makes the file unreadable.
  test::ScriviFile("rotto.PTI", "Start\r\n(1,1)Pen Up\r\nEnd\r\n");
  // For erase either input can be the broken one, and the message has to name that one. The last
  // case reads well and fails on writing, as the output folder does not exist.
  const char* const casi[][2] = {
      {"recognize assente.PTI", "assente.PTI"},
      {"recognize rotto.PTI", "rotto.PTI"},
      {"erase assente.PTI buono.PTI", "assente.PTI"},
      {"erase buono.PTI rotto.PTI", "rotto.PTI"},
      {"recognize buono.PTI -o nessuna/cartella/out.QSK", "nessuna/cartella/out.QSK"},
  };
  for (const auto& [argomenti, file] : casi) {
    SCOPED_TRACE(argomenti);
    const Esito e = Esegui(argomenti);
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(Righe(e.errori), 1) << e.errori;
    EXPECT_NE(e.errori.find(file), std::string::npos) << e.errori;
  }
}

TEST(CliErrors, BadCommandLinesExitTwoWithTheUsage) {
  test::CartellaTemporanea cartella;
  test::ScriviFile("buono.PTI", "Start\r\n(1,1)-(2,2)-(3,3)-(4,4)-Pen Up\r\nEnd\r\n");
  // The input named is readable, so status 2 comes from the arguments alone. VelocitaLinee takes
  // numbers from 0 to 1, FiltroAttivo just 0 or 1 and not the word true, SpostamentoMassimo whole
  // numbers. The other cases cover a wrong number of inputs, an option without its value or given
  // twice, and options that belong to the other command.
  const char* const casi[] = {
      "",
      "draw buono.PTI",
      "recognize",
      "recognize buono.PTI altro.PTI",
      "recognize buono.PTI --set Sconosciuta=1",
      "recognize buono.PTI --set VelocitaLinee",
      "recognize buono.PTI --set VelocitaLinee=1.5",
      "recognize buono.PTI --set VelocitaLinee=-0.1",
      "recognize buono.PTI --set VelocitaLinee=abc",
      "recognize buono.PTI --set FiltroAttivo=2",
      "recognize buono.PTI --set FiltroAttivo=true",
      "recognize buono.PTI --set SpostamentoMassimo=1.5",
      "recognize buono.PTI --set",
      "recognize buono.PTI -o",
      "recognize buono.PTI -o a.QSK -o b.QSK",
      "recognize buono.PTI --half 3",
      "erase buono.PTI",
      "erase buono.PTI buono.PTI --half -1",
      "erase buono.PTI buono.PTI --half x",
      "erase buono.PTI buono.PTI --set VelocitaLinee=0.5",
  };
  for (const char* argomenti : casi) {
    SCOPED_TRACE(argomenti);
    const Esito e = Esegui(argomenti);
    EXPECT_EQ(e.stato, 2);
    EXPECT_NE(e.errori.find("usage:"), std::string::npos) << e.errori;
    // Nothing may reach standard output, where a caller would take it for a result.
    EXPECT_EQ(e.uscita, "");
  }
}
