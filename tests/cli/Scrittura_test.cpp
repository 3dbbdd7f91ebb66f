// quila-cli never leaves a cut or emptied result file: a write that fails or is killed
// half-way leaves the old file as it was, a command may write over its own input when the
// input and the output are of one kind, and refuses when they are not.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/EseguiCli.h"
#include "support/TestData.h"

namespace {

using test::Esito;

// A drawing of a few kilobytes, larger than the file size allowed below.
std::string DisegnoGrande() {
  std::string testo = "Start\r\nPiano (_NoName01_) {\r\n";
  for (int i = 0; i < 200; ++i) {
    testo += "    Linea da (" + std::to_string(i) + ",0) a (" + std::to_string(i) + ",500);\r\n";
  }
  return testo + "}\r\nEnd\r\n";
}

// Runs quila-cli with files limited to one block of 512 bytes. With the signal of an
// oversized file ignored, the write fails as on a full disk; with it left alone, the
// process is killed in the middle of writing.
Esito EseguiConFileCorti(const std::string& argomenti, bool uccidi) {
  // The shell's own report of the signal goes nowhere.
  const std::string comando = std::string("exec 2> /dev/null; (") +
                              (uccidi ? "" : "trap '' XFSZ; ") + "ulimit -f 1; exec '" +
                              QUILA_CLI_PATH + "' " + argomenti + ") > uscita.txt 2> errori.txt";
  const int stato = std::system(comando.c_str());
  Esito e;
  e.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  e.errori = test::LeggiFile("errori.txt");
  return e;
}

// The temporary files beside the targets are hidden.
int FileNascosti(const char* cartella = ".") {
  int n = 0;
  for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
    n += voce.path().filename().string().front() == '.';
  }
  return n;
}

TEST(CliWrites, AFailedOrKilledWriteLeavesTheOldFile) {
  test::CartellaTemporanea cartella;
  test::ScriviFile("grande.QSK", DisegnoGrande());
  test::ScriviFile("log.tmp", "il vecchio log\r\n");
  std::string tratto;
  for (int x = 0; x < 300; x += 2) tratto += "(" + std::to_string(x) + ",10)-";
  test::ScriviFile("punti.PTI", "Start\r\n" + tratto + "Pen Up\r\nEnd\r\n");
  const std::string vecchio = "il vecchio disegno\r\n";
  struct Caso {
    const char* argomenti;
    const char* bersaglio;
  };
  const Caso casi[] = {
      {"convert grande.QSK -o out.QSK", "out.QSK"},
      {"adjust grande.QSK -o out.QSK", "out.QSK"},
      {"convert grande.QSK -o grande.QSK", "grande.QSK"},
      {"adjust grande.QSK -o grande.QSK", "grande.QSK"},
      // A log longer than the limit: the old log stays, and no drawing is written.
      {"recognize punti.PTI --log log.tmp -o out.QSK", "log.tmp"},
  };
  for (const bool uccidi : {false, true}) {
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(c.argomenti) + (uccidi ? " (killed)" : " (failed)"));
      const std::string bersaglio = c.bersaglio;
      const std::string prima = bersaglio == "out.QSK" ? vecchio : test::LeggiFile(c.bersaglio);
      if (bersaglio == "out.QSK") test::ScriviFile("out.QSK", vecchio);

      const Esito e = EseguiConFileCorti(c.argomenti, uccidi);
      EXPECT_EQ(test::LeggiFile(c.bersaglio), prima);
      EXPECT_EQ(test::LeggiFile("out.QSK"), vecchio);
      if (uccidi) {
        // The shell reports the signal as 128 + its number.
        EXPECT_EQ(e.stato, 128 + SIGXFSZ);
      } else {
        // Reported, naming the file, and nothing left behind.
        EXPECT_EQ(e.stato, 1);
        EXPECT_NE(e.errori.find(c.bersaglio), std::string::npos) << e.errori;
        EXPECT_EQ(FileNascosti(), 0);
      }
    }
  }
}

TEST(CliWrites, ADrawingAndItsLogAreReplacedTogether) {
  test::CartellaTemporanea cartella;
  namespace fs = std::filesystem;
  test::ScriviFile("punti.PTI", test::LeggiFile(test::DataDir() / "riconosci-elle.PTI"));
  // Stroke lines longer than the file size allowed below.
  std::string tratto;
  for (int x = 0; x < 300; x += 2) tratto += "(" + std::to_string(x) + ",10)-";
  test::ScriviFile("lungo.PTI", "Start\r\n" + tratto + "Pen Up\r\nEnd\r\n");
  fs::create_directory("cartella");
  fs::create_directory("o");
  fs::create_directory("l");
  const std::string vecchioLog = "il vecchio log\r\n";
  const std::string vecchio = "il vecchio disegno\r\n";
  struct Caso {
    const char* argomenti;
    const char* log;
    const char* disegno;
    bool fileCorti;  // run with files limited to 512 bytes
  };
  const Caso casi[] = {
      // The drawing cannot be written: the log, which could, stays as it was.
      {"recognize punti.PTI --log log.tmp -o manca/out.QSK", "log.tmp", "manca/out.QSK", false},
      {"recognize punti.PTI --log log.tmp -o cartella", "log.tmp", "cartella", false},
      // The log cannot be written: the drawing of a batch stays as it was.
      {"recognize lungo.PTI --out-dir o --log-dir l", "l/lungo.PTI", "o/lungo.QSK", true},
  };
  for (const bool uccidi : {false, true}) {
    for (const Caso& c : casi) {
      if (uccidi && !c.fileCorti) continue;
      SCOPED_TRACE(std::string(c.argomenti) + (uccidi ? " (killed)" : ""));
      test::ScriviFile(c.log, vecchioLog);
      if (fs::is_directory("o")) test::ScriviFile("o/lungo.QSK", vecchio);
      const Esito e =
          c.fileCorti ? EseguiConFileCorti(c.argomenti, uccidi) : test::EseguiCli(c.argomenti);
      EXPECT_EQ(test::LeggiFile(c.log), vecchioLog);
      EXPECT_EQ(test::LeggiFile("o/lungo.QSK"), vecchio);
      EXPECT_FALSE(fs::exists("manca"));
      if (uccidi) {
        EXPECT_EQ(e.stato, 128 + SIGXFSZ);
      } else {
        EXPECT_EQ(e.stato, 1);
        EXPECT_NE(e.errori.find(c.fileCorti ? c.log : c.disegno), std::string::npos) << e.errori;
        for (const char* d : {".", "o", "l", "cartella"}) EXPECT_EQ(FileNascosti(d), 0) << d;
      }
    }
  }

  // Both written: the pair of a plain run.
  test::ScriviFile("log.tmp", vecchioLog);
  test::ScriviFile("out.QSK", vecchio);
  ASSERT_EQ(test::EseguiCli("recognize punti.PTI --log log.tmp -o out.QSK").stato, 0);
  const Esito solo = test::EseguiCli("recognize punti.PTI --log solo.tmp");
  EXPECT_EQ(test::LeggiFile("out.QSK"), solo.uscita);
  EXPECT_EQ(test::LeggiFile("log.tmp"), test::LeggiFile("solo.tmp"));
  EXPECT_EQ(test::LeggiFile("out.QSK"), test::LeggiFile(test::DataDir() / "riconosci-elle.QSK"));
}

TEST(CliWrites, AnOutputOfTheInputsKindMayReplaceIt) {
  test::CartellaTemporanea cartella;
  const std::string gap =
      "Start\r\nPiano (_NoName01_) {\r\n    Linea da (0,0) a (100,0);\r\n"
      "    Linea da (103,4) a (103,50);\r\n}\r\nEnd\r\n";
  test::ScriviFile("gap.QSK", gap);
  ASSERT_EQ(test::EseguiCli("adjust gap.QSK -o atteso.QSK").stato, 0);
  ASSERT_EQ(test::EseguiCli("adjust gap.QSK -o gap.QSK").stato, 0);
  EXPECT_EQ(test::LeggiFile("gap.QSK"), test::LeggiFile("atteso.QSK"));
  EXPECT_NE(test::LeggiFile("gap.QSK"), gap);

  test::ScriviFile("esempio.QSK", test::LeggiFile(test::DataDir() / "esempio.QSK"));
  ASSERT_EQ(test::EseguiCli("convert esempio.QSK -o atteso.QSK").stato, 0);
  ASSERT_EQ(test::EseguiCli("convert esempio.QSK -o esempio.QSK").stato, 0);
  EXPECT_EQ(test::LeggiFile("esempio.QSK"), test::LeggiFile("atteso.QSK"));

  test::ScriviFile("in.PTI", "Start\r\n(40,100)-(60,100)-(100,100)-(140,100)-Pen Up\r\nEnd\r\n");
  test::ScriviFile("path.PTI", "Start\r\n(100,100)-Pen Up\r\nEnd\r\n");
  ASSERT_EQ(test::EseguiCli("erase in.PTI path.PTI -o in.PTI").stato, 0);
  EXPECT_EQ(test::LeggiFile("in.PTI"),
            "Start\r\n(40,100)-(60,100)-(84,100)-Pen Up\r\n(116,100)-(140,100)-Pen Up\r\nEnd\r\n");
}

TEST(CliWrites, AnOutputOfAnotherKindNeverReplacesAnInput) {
  test::CartellaTemporanea cartella;
  const std::string punti = test::LeggiFile(test::DataDir() / "riconosci-quadrato.PTI");
  test::ScriviFile("A.PTI", punti);
  std::filesystem::create_directory("sotto");
  const char* const casi[] = {
      "recognize A.PTI -o A.PTI",
      "recognize A.PTI --log A.PTI",
      "recognize A.PTI -o ./sotto/../A.PTI",
      "recognize sotto/../A.PTI -o A.PTI --log altro.tmp",
      "recognize A.PTI -o stesso.tmp --log stesso.tmp",
  };
  for (const char* argomenti : casi) {
    SCOPED_TRACE(argomenti);
    const Esito e = test::EseguiCli(argomenti);
    EXPECT_EQ(e.stato, 2);
    EXPECT_NE(e.errori.find("would"), std::string::npos) << e.errori;
    EXPECT_EQ(test::LeggiFile("A.PTI"), punti);
    EXPECT_FALSE(std::filesystem::exists("altro.tmp"));
    EXPECT_FALSE(std::filesystem::exists("stesso.tmp"));
  }
}

TEST(CliWrites, AReplacedFileKeepsItsPermissionsAndLinksStayLinks) {
  test::CartellaTemporanea cartella;
  namespace fs = std::filesystem;
  test::ScriviFile("esempio.QSK", test::LeggiFile(test::DataDir() / "esempio.QSK"));
  test::ScriviFile("vero.QSK", "vecchio");
  fs::permissions("vero.QSK",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("vero.QSK", "collegamento.QSK");
  ASSERT_EQ(test::EseguiCli("convert esempio.QSK -o collegamento.QSK").stato, 0);
  EXPECT_TRUE(fs::is_symlink("collegamento.QSK"));
  EXPECT_EQ(test::LeggiFile("vero.QSK"), test::LeggiFile("esempio.QSK"));
  EXPECT_EQ(fs::status("vero.QSK").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A device is written, not replaced.
  EXPECT_EQ(test::EseguiCli("convert esempio.QSK -o /dev/null").stato, 0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace

namespace {

// Under a sanitizer the tool reserves far more address space than any limit below allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ConSanificatore = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ConSanificatore = true;
#else
constexpr bool ConSanificatore = false;
#endif
#else
constexpr bool ConSanificatore = false;
#endif

TEST(CliMemory, AnAdjustmentThatRunsOutOfMemoryFailsNamingTheFile) {
  if (ConSanificatore) GTEST_SKIP() << "address space limits do not go with a sanitizer";
  test::CartellaTemporanea cartella;
  // One polyline of 1,000,000 sides of a pixel: the adjustment needs about a hundred bytes
  // per side, the drawing about ten.
  std::string testo = "Start\r\nPiano (_P_) {\r\n    Spezzata (0,0)";
  for (int i = 1; i < 1000000; ++i) {
    testo += " - (" + std::to_string(i) + "," + std::to_string((i / 50) % 2) + ")";
  }
  testo += ";\r\n}\r\nEnd\r\n";
  test::ScriviFile("denso.QSK", testo);
  test::ScriviFile("out.QSK", "vecchio");
  // 120 MB of address space: enough to read the drawing, not for the adjustment.
  const std::string comando = std::string("(ulimit -v 120000; exec '") + QUILA_CLI_PATH +
                              "' adjust denso.QSK -o out.QSK) > uscita.txt 2> errori.txt";
  const int stato = std::system(comando.c_str());
  ASSERT_TRUE(WIFEXITED(stato));
  EXPECT_EQ(WEXITSTATUS(stato), 1);
  const std::string errori = test::LeggiFile("errori.txt");
  EXPECT_NE(errori.find("out of memory while adjusting denso.QSK"), std::string::npos) << errori;
  EXPECT_EQ(test::LeggiFile("out.QSK"), "vecchio");
}

TEST(CliMemory, ADrawingWhoseTextRunsOutOfMemoryIsNotWrittenInPart) {
  if (ConSanificatore) GTEST_SKIP() << "address space limits do not go with a sanitizer";
  test::CartellaTemporanea cartella;
  // 1,000,000 points: 8 MB once read, 13 MB as text, which the text stream doubles as it
  // grows.
  std::string testo = "Start\r\nPiano (_P_) {\r\n    Spezzata (0,0)";
  for (int i = 1; i < 1000000; ++i)
    testo += " - (" + std::to_string(i % 1000) + "," + std::to_string(i / 1000) + ")";
  testo += ";\r\n}\r\nEnd\r\n";
  test::ScriviFile("grande.QSK", testo);
  ASSERT_EQ(test::EseguiCli("convert grande.QSK -o intero.QSK").stato, 0);
  const std::string intero = test::LeggiFile("intero.QSK");
  // From too little memory to read the drawing to enough to write it: whatever the limit,
  // the command either writes the whole drawing or fails naming the file and writes nothing
  // (a text stream out of memory stops taking text; that part was once written as a success).
  for (int limite = 24000; limite <= 72000; limite += 6000) {
    SCOPED_TRACE(limite);
    test::ScriviFile("out.QSK", "vecchio");
    const std::string comando = "(ulimit -v " + std::to_string(limite) + "; exec '" +
                                QUILA_CLI_PATH +
                                "' convert grande.QSK -o out.QSK) > uscita.txt 2> errori.txt";
    const int stato = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(stato));
    const std::string errori = test::LeggiFile("errori.txt");
    if (WEXITSTATUS(stato) == 0) {
      const std::string scritto = test::LeggiFile("out.QSK");
      EXPECT_TRUE(scritto == intero) << scritto.size() << " bytes written of " << intero.size();
    } else {
      EXPECT_EQ(WEXITSTATUS(stato), 1);
      EXPECT_NE(errori.find("out of memory"), std::string::npos) << errori;
      EXPECT_NE(errori.find("grande.QSK"), std::string::npos) << errori;
      EXPECT_EQ(test::LeggiFile("out.QSK"), "vecchio");
    }
  }
}

TEST(CliMemory, AReadingThatRunsOutOfMemoryFailsNamingTheFile) {
  if (ConSanificatore) GTEST_SKIP() << "address space limits do not go with a sanitizer";
  test::CartellaTemporanea cartella;
  // 2,000,000 points: 16 MB once read, in a drawing and in a point file.
  std::string punti = "(0,0)";
  std::string trattini;
  for (int i = 1; i < 2000000; ++i) {
    const std::string p = "(" + std::to_string(i % 1000) + "," + std::to_string(i / 1000) + ")";
    punti += " - " + p;
    trattini += p + "-";
  }
  test::ScriviFile("grande.QSK",
                   "Start\r\nPiano (_P_) {\r\n    Spezzata " + punti + ";\r\n}\r\nEnd\r\n");
  test::ScriviFile("grande.PTI", "Start\r\n" + trattini + "Pen Up\r\nEnd\r\n");
  test::ScriviFile("piccolo.PTI", "Start\r\n(1,1)-(2,2)-Pen Up\r\nEnd\r\n");
  struct Caso {
    const char* comando;
    const char* file;
  };
  const Caso casi[] = {
      {"convert grande.QSK -o out.txt", "grande.QSK"},
      {"adjust grande.QSK -o out.txt", "grande.QSK"},
      {"recognize grande.PTI -o out.txt", "grande.PTI"},
      {"erase grande.PTI piccolo.PTI -o out.txt", "grande.PTI"},
      {"erase piccolo.PTI grande.PTI -o out.txt", "grande.PTI"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.comando);
    test::ScriviFile("out.txt", "vecchio");
    // 20 MB of address space: enough to start, not to hold the points.
    const std::string comando = std::string("(ulimit -v 20000; exec '") + QUILA_CLI_PATH + "' " +
                                c.comando + ") > uscita.txt 2> errori.txt";
    const int stato = std::system(comando.c_str());
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 1);
    const std::string errori = test::LeggiFile("errori.txt");
    EXPECT_NE(errori.find(std::string("out of memory while reading ") + c.file), std::string::npos)
        << errori;
    EXPECT_EQ(test::LeggiFile("out.txt"), "vecchio");
  }
}

}  // namespace
