// quila-cli adjust and convert as a user runs them: the drawing written back, the threshold,
// the settings by name, and the exit statuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/EseguiCli.h"
#include "support/TestData.h"

namespace {

using test::Esito;

Esito Esegui(const std::string& argomenti) { return test::EseguiCli(argomenti); }

// Counts line feeds by adding the comparison as 0 or 1, so a last line without one is not counted:
// "a\nb" gives 1.
int Righe(const std::string& testo) {
  int n = 0;
  for (char c : testo) n += c == '\n';
  return n;
}

// Two planes with the same gap; only the first, current after a load, is adjusted. Written
// with bare line feeds, which the reader accepts.
const char* const DueGap =
    "Start\n"
    "Piano (_Primo_) {\n"
    "    Linea da (0,0) a (100,0);\n"
    "    Linea da (103,4) a (103,50);\n"
    "}\n"
    "Piano (_Secondo_) {\n"
    "    Linea da (0,0) a (100,0);\n"
    "    Linea da (103,4) a (103,50);\n"
    "}\n"
    "End\n";

// The bytes expected once the drawing of DueGap is written back, with a carriage return before
// every line feed. Only the second line of the first plane varies. The same line in the second
// plane is fixed, so comparing the whole text also proves that the plane not current was left
// alone.
std::string Disegno(const char* primaLinea) {
  return std::string("Start\r\n") +
         "Piano (_Primo_) {\r\n"
         "    Linea da (0,0) a (100,0);\r\n"
         "    " +
         primaLinea +
         "\r\n"
         "}\r\n"
         "Piano (_Secondo_) {\r\n"
         "    Linea da (0,0) a (100,0);\r\n"
         "    Linea da (103,4) a (103,50);\r\n"
         "}\r\n"
         "End\r\n";
}

TEST(CliAdjust, SnapsTheCurrentPlaneWithTheThreshold) {
  // Comes before any file is written: the files and the command lines below use bare relative
  // names, which have to meet in the same folder.
  test::CartellaTemporanea cartella;
  test::ScriviFile("gap.QSK", DueGap);
  // The gap runs from (100,0) to (103,4), 3 across and 4 down, so its length is 5. Closing it
  // moves the whole second line by (-3,-4): (103,4) becomes (100,0) and (103,50) becomes (100,46),
  // and the line keeps its length of 46.
  const std::string mosso = Disegno("Linea da (100,0) a (100,46);");
  const std::string fermo = Disegno("Linea da (103,4) a (103,50);");
  struct Caso {
    const char* argomenti;
    std::string atteso;
  };
  // Without --soglia the gap of 5 closes as it does with 6, so the default has to stay above 5. At
  // 0 no distance is strictly below the threshold and nothing moves. The convert case shows that
  // writing a drawing back does not snap it.
  const Caso casi[] = {
      {"adjust gap.QSK", mosso},
      {"adjust gap.QSK --soglia 6", mosso},
      {"adjust gap.QSK --soglia 5", fermo},  // the gap is exactly 5: strictly below only
      {"adjust gap.QSK --soglia 0", fermo},
      {"convert gap.QSK", fermo},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.argomenti);
    const Esito e = Esegui(c.argomenti);
    EXPECT_EQ(e.stato, 0) << e.errori;
    EXPECT_EQ(e.uscita, c.atteso);
    EXPECT_EQ(e.errori, "");
  }
  // With -o the drawing goes to the file and standard output stays empty; the bytes are those
  // printed without it.
  const Esito suFile = Esegui("adjust gap.QSK -o out.QSK");
  EXPECT_EQ(suFile.stato, 0) << suFile.errori;
  EXPECT_EQ(suFile.uscita, "");
  EXPECT_EQ(test::LeggiFile("out.QSK"), mosso);
}

TEST(CliConvert, WritesTheDrawingBackAsTheEditorSavesIt) {
  test::CartellaTemporanea cartella;
  const std::string esempio = test::LeggiFile(test::DataDir() / "esempio.QSK");
  // An empty sample would equal an empty output, and the comparison below would pass with nothing
  // tested.
  ASSERT_FALSE(esempio.empty());
  const std::string percorso = "'" + (test::DataDir() / "esempio.QSK").string() + "'";
  const Esito e = Esegui("convert " + percorso + " -o out.QSK");
  EXPECT_EQ(e.stato, 0) << e.errori;
  EXPECT_EQ(test::LeggiFile("out.QSK"), esempio);

  // A regular polygon read from a file keeps its vertex, whatever the polygon setting: the
  // file is written back as it was, and converting that again changes nothing.
  test::ScriviFile("poligono.QSK",
                   "Start\r\nPiano (_P_) {\r\n    Poligono Regolare (100,100) - (150,105) , 4;\r\n"
                   "}\r\nEnd\r\n");
  // The two runs differ only in AssestamentoPoligoni. The second is compared with the file and the
  // first with the second, so both have to equal the input.
  const Esito girato = Esegui("convert poligono.QSK");
  const Esito fermo = Esegui("convert poligono.QSK --set AssestamentoPoligoni=0");
  EXPECT_EQ(girato.stato, 0) << girato.errori;
  EXPECT_EQ(fermo.stato, 0) << fermo.errori;
  EXPECT_EQ(fermo.uscita, test::LeggiFile("poligono.QSK"));
  EXPECT_EQ(girato.uscita, fermo.uscita);
}

TEST(CliConvert, ItsOwnOutputConvertsToTheSameBytes) {
  test::CartellaTemporanea cartella;
  // Every kind of statement, pens and strokes too, and a rectangle at -90 degrees, the
  // rounding of an angle just above -90.
  const std::string disegno =
      "Start\r\nPiano (_P_) {\r\n"
      "    Poligono Regolare (100,100) - (150,105) , 6;\r\n"
      "    Rettangolo da (50,60) - 120 - 80 - -90 ;\r\n"
      "    Rettangolo da (50,60) - 120 - 80 - 135 Penna (1,2,3) - 2 - TrattoPunto ;\r\n"
      "    Linea da (1,2) a (3,4) Penna (255,0,0) - 1 - Tratteggio largo;\r\n"
      "    Tratto (10,10) - (11,12) - (13,13);\r\n"
      "}\r\nEnd\r\n";
  test::ScriviFile("a.QSK", disegno);
  // Asserted rather than expected, since the second conversion reads the file made by the first.
  // That first pass may rewrite values, while the second has to find nothing left to change.
  ASSERT_EQ(Esegui("convert a.QSK -o b.QSK").stato, 0);
  ASSERT_EQ(Esegui("convert b.QSK -o c.QSK").stato, 0);
  EXPECT_EQ(test::LeggiFile("c.QSK"), test::LeggiFile("b.QSK"));
  // Equality of the two outputs alone would also hold if both had lost the same statement, so the
  // text is spelled out. Just one value differs from the input: the angle 135 comes back as -45,
  // half a turn less, while -90 stays as it is.
  EXPECT_EQ(test::LeggiFile("b.QSK"),
            "Start\r\nPiano (_P_) {\r\n"
            "    Poligono Regolare (100,100) - (150,105) , 6;\r\n"
            "    Rettangolo da (50,60) - 120 - 80 - -90 ;\r\n"
            "    Rettangolo da (50,60) - 120 - 80 - -45 Penna (1,2,3) - 2 - TrattoPunto ;\r\n"
            "    Linea da (1,2) a (3,4) Penna (255,0,0) - 1 - Tratteggio largo;\r\n"
            "    Tratto (10,10) - (11,12) - (13,13);\r\n"
            "}\r\nEnd\r\n");
}

TEST(CliAdjustConvert, UnreadableOrInvalidDrawingsExitOneNamingTheFile) {
  test::CartellaTemporanea cartella;
  test::ScriviFile("gap.QSK", DueGap);
  // A drawing with a start and an end but no plane counts as invalid, and so does the empty file.
  test::ScriviFile("rotto.QSK", "Start\r\nEnd\r\n");
  test::ScriviFile("vuoto.QSK", "");
  const char* const casi[][2] = {
      {"adjust assente.QSK", "assente.QSK"},
      {"convert assente.QSK", "assente.QSK"},
      {"adjust rotto.QSK", "rotto.QSK"},
      {"convert vuoto.QSK", "vuoto.QSK"},
      {"adjust gap.QSK -o nessuna/cartella/out.QSK", "nessuna/cartella/out.QSK"},
  };
  // Each case pairs a command line with the file its message has to name. In the last one the
  // input reads well and the output is at fault, its folder being absent, so the message names the
  // output path.
  for (const auto& [argomenti, file] : casi) {
    SCOPED_TRACE(argomenti);
    const Esito e = Esegui(argomenti);
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.uscita, "");
    // One line means the message alone, without the usage text that a bad command line brings.
    EXPECT_EQ(Righe(e.errori), 1) << e.errori;
    EXPECT_NE(e.errori.find(file), std::string::npos) << e.errori;
  }
}

TEST(CliAdjustConvert, BadCommandLinesExitTwoWithTheUsage) {
  test::CartellaTemporanea cartella;
  test::ScriviFile("gap.QSK", DueGap);
  // The input exists and is valid, so status 2 can come only from the arguments. The threshold has
  // to be a whole number, not negative and within range: 99999999999 is past what 32 bits hold.
  // Repeated options, unknown settings and options of another command are refused too.
  const char* const casi[][2] = {
      {"adjust", "adjust IN.QSK"},
      {"adjust gap.QSK gap.QSK", "adjust IN.QSK"},
      {"adjust gap.QSK --soglia", "adjust IN.QSK"},
      {"adjust gap.QSK --soglia -1", "adjust IN.QSK"},
      {"adjust gap.QSK --soglia 2.5", "adjust IN.QSK"},
      {"adjust gap.QSK --soglia 99999999999", "adjust IN.QSK"},
      {"adjust gap.QSK --soglia 3 --soglia 4", "adjust IN.QSK"},
      {"adjust gap.QSK --set Sconosciuta=1", "adjust IN.QSK"},
      {"adjust gap.QSK --half 3", "adjust IN.QSK"},
      {"convert", "convert IN.QSK"},
      {"convert gap.QSK --soglia 3", "convert IN.QSK"},
      {"convert gap.QSK --set AssestamentoPoligoni=2", "convert IN.QSK"},
      {"convert gap.QSK -o a.QSK -o b.QSK", "convert IN.QSK"},
  };
  for (const auto& [argomenti, uso] : casi) {
    SCOPED_TRACE(argomenti);
    const Esito e = Esegui(argomenti);
    EXPECT_EQ(e.stato, 2);
    EXPECT_EQ(e.uscita, "");
    // The usage shown is that of the command typed, so the second column changes between adjust
    // and convert.
    EXPECT_NE(e.errori.find(std::string("usage: quila-cli ") + uso), std::string::npos) << e.errori;
  }
  // The list of every command names the two.
  const Esito e = Esegui("");
  EXPECT_NE(e.errori.find("quila-cli adjust IN.QSK"), std::string::npos) << e.errori;
  EXPECT_NE(e.errori.find("quila-cli convert IN.QSK"), std::string::npos) << e.errori;
}

}  // namespace
