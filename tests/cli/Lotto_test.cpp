// quila-cli over many inputs in one process: the outputs and the logs are the bytes of one
// run per file, whatever the number of threads; a failing file is named and the others go on; the
// command lines that could lose a file are refused before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/EseguiCli.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;
using test::Esito;

// The point files of the golden data, copied into in/ (with one name in small letters, as
// a folder may hold them), and two drawings with gaps to adjust.
std::vector<std::string> PreparaIngressi() {
  fs::create_directory("in");
  std::vector<std::string> nomi;
  for (const auto& voce : fs::directory_iterator(test::DataDir())) {
    const std::string nome = voce.path().filename().string();
    if (voce.path().extension() != ".PTI" && voce.path().extension() != ".QSK") continue;
    const std::string copia = nome == "riconosci-linea.PTI" ? "riconosci-linea.pti" : nome;
    fs::copy_file(voce.path(), fs::path("in") / copia);
    nomi.push_back(copia);
  }
  test::ScriviFile("in/gap.QSK",
                   "Start\r\nPiano (_A_) {\r\n    Linea da (0,0) a (100,0);\r\n"
                   "    Linea da (103,4) a (103,50);\r\n    Spezzata (0,10) - (50,10) - (50,40) - "
                   "(5,13);\r\n}\r\nEnd\r\n");
  nomi.push_back("gap.QSK");
  return nomi;
}

std::string Base(const std::string& nome) { return fs::path(nome).stem().string(); }

bool DiGenere(const std::string& nome, const char* estensione) {
  std::string e = fs::path(nome).extension().string();
  for (char& c : e) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return e == estensione;
}

TEST(CliBatch, OutputsAreTheBytesOfOneRunPerFile) {
  test::CartellaTemporanea cartella;
  const std::vector<std::string> nomi = PreparaIngressi();
  struct Caso {
    const char* comando;
    const char* opzioni;
    const char* estensione;
    bool log;  // each recognition's working log too
  };
  const Caso casi[] = {
      {"recognize", "", ".PTI", false},
      {"recognize", "", ".PTI", true},
      {"recognize", "--set VelocitaLinee=0.7 --set AssestamentoPoligoni=0", ".PTI", true},
      {"adjust", "--soglia 12", ".QSK", false},
      {"convert", "--set AssestamentoPoligoni=0", ".QSK", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.comando) + " " + c.opzioni + (c.log ? " with logs" : ""));
    int attesi = 0;
    for (const std::string& nome : nomi) {
      if (!DiGenere(nome, c.estensione)) continue;
      ++attesi;
      const Esito e = test::EseguiCli(
          std::string(c.comando) + " in/" + nome + " " + c.opzioni + " -o 'singolo-" + Base(nome) +
          ".QSK'" + (c.log ? " --log 'singolo-" + Base(nome) + ".log'" : std::string()));
      ASSERT_EQ(e.stato, 0) << nome << e.errori;
    }
    ASSERT_GE(attesi, 2);
    for (const char* j : {"-j 1", "-j 4", ""}) {
      SCOPED_TRACE(j);
      fs::remove_all("out");
      fs::remove_all("logs");
      const Esito e = test::EseguiCli(std::string(c.comando) + " in " + c.opzioni +
                                      " --out-dir out " + j + (c.log ? " --log-dir logs" : ""));
      EXPECT_EQ(e.stato, 0) << e.errori;
      EXPECT_NE(e.errori.find(std::to_string(attesi) + " files, 0 failed"), std::string::npos)
          << e.errori;
      int trovati = 0;
      for ([[maybe_unused]] const auto& voce : fs::directory_iterator("out")) ++trovati;
      EXPECT_EQ(trovati, attesi);
      for (const std::string& nome : nomi) {
        if (!DiGenere(nome, c.estensione)) continue;
        const std::string lotto = test::LeggiFile("out/" + Base(nome) + ".QSK");
        EXPECT_FALSE(lotto.empty()) << nome;
        EXPECT_EQ(lotto, test::LeggiFile("singolo-" + Base(nome) + ".QSK")) << nome;
        // The log keeps the point file's own name.
        if (c.log) {
          const std::string log = test::LeggiFile("logs/" + nome);
          EXPECT_NE(log.find("Start"), std::string::npos) << nome;
          EXPECT_EQ(log, test::LeggiFile("singolo-" + Base(nome) + ".log")) << nome;
        }
      }
      EXPECT_EQ(fs::exists("logs"), c.log);
    }
  }
}

TEST(CliBatch, AFailingFileIsNamedAndTheOthersGoOn) {
  test::CartellaTemporanea cartella;
  PreparaIngressi();
  test::ScriviFile("in/rotto.PTI", "Start\r\n(1,1)-(2,2");
  test::ScriviFile("in/rotto.QSK", "Start\r\nPiano (_A_) {\r\n");
  const Esito r = test::EseguiCli("recognize in in/assente.PTI --out-dir out -j 3");
  EXPECT_EQ(r.stato, 1);
  EXPECT_NE(r.errori.find("in/rotto.PTI"), std::string::npos) << r.errori;
  EXPECT_NE(r.errori.find("in/assente.PTI"), std::string::npos) << r.errori;
  EXPECT_NE(r.errori.find(" failed"), std::string::npos) << r.errori;
  EXPECT_NE(r.errori.find("2 failed"), std::string::npos) << r.errori;
  EXPECT_EQ(r.uscita, "");
  EXPECT_FALSE(fs::exists("out/rotto.QSK"));
  EXPECT_EQ(test::LeggiFile("out/riconosci-quadrato.QSK"),
            test::LeggiFile(test::DataDir() / "riconosci-quadrato.QSK"));

  // In place over a folder: the drawings that read are written back, the broken one stays.
  const std::string rotto = test::LeggiFile("in/rotto.QSK");
  const Esito c = test::EseguiCli("convert in --out-dir in -j 2");
  EXPECT_EQ(c.stato, 1);
  EXPECT_NE(c.errori.find("in/rotto.QSK"), std::string::npos) << c.errori;
  EXPECT_EQ(test::LeggiFile("in/rotto.QSK"), rotto);
  EXPECT_EQ(test::LeggiFile("in/esempio.QSK"), test::LeggiFile(test::DataDir() / "esempio.QSK"));
}

TEST(CliBatch, ADrawingKeepsItsOwnNameAndLeavesItsNamesakeAlone) {
  test::CartellaTemporanea cartella;
  PreparaIngressi();
  // Two files whose names differ only in the extension's letters: "minuscolo.qsk" is an
  // input, "minuscolo.QSK" another drawing that no output may replace.
  test::ScriviFile("in/minuscolo.qsk", test::LeggiFile("in/gap.QSK"));
  const std::string altro = test::LeggiFile(test::DataDir() / "esempio.QSK");
  test::ScriviFile("in/minuscolo.QSK", altro);
  const Esito e = test::EseguiCli("adjust in/minuscolo.qsk --out-dir in --soglia 12");
  EXPECT_EQ(e.stato, 0) << e.errori;
  EXPECT_EQ(test::LeggiFile("in/minuscolo.QSK"), altro);
  EXPECT_EQ(test::LeggiFile("in/minuscolo.qsk"),
            test::EseguiCli("adjust in/gap.QSK --soglia 12").uscita);
  EXPECT_EQ(test::EseguiCli("recognize in/riconosci-linea.pti --out-dir out").stato, 0);
  EXPECT_TRUE(fs::exists("out/riconosci-linea.QSK"));
}

TEST(CliBatch, CommandLinesThatCouldLoseAFileAreRefused) {
  test::CartellaTemporanea cartella;
  PreparaIngressi();
  fs::create_directory("altra");
  fs::copy_file("in/gap.QSK", "altra/gap.QSK");
  test::ScriviFile("in/punti.QSK", test::LeggiFile("in/riconosci-elle.PTI"));
  const std::string gap = test::LeggiFile("in/gap.QSK");
  const char* const casi[] = {
      "recognize in --out-dir out -o x.QSK",
      "recognize in --out-dir out --log x.tmp",
      "recognize in/riconosci-elle.PTI --log-dir out",
      "adjust in --out-dir out --log-dir x.QSK",
      // The logs would replace the point files.
      "recognize in --out-dir out --log-dir in",
      "recognize in/riconosci-elle.PTI --out-dir out --log-dir ./in/",
      // The drawing and the log of one input would go to one file.
      "recognize in/punti.QSK --out-dir out --log-dir out",
      "recognize in/riconosci-elle.PTI in/riconosci-linea.pti",
      "recognize in/riconosci-elle.PTI -j 2",
      "convert in --out-dir out -j 0",
      "convert in --out-dir out -j many",
      "convert in/gap.QSK altra/gap.QSK --out-dir out",
      "convert in/gap.QSK in/gap.QSK --out-dir out",
      // The drawing made of in/punti.QSK would replace it.
      "recognize in/punti.QSK --out-dir in",
  };
  for (const char* argomenti : casi) {
    SCOPED_TRACE(argomenti);
    const Esito e = test::EseguiCli(argomenti);
    EXPECT_EQ(e.stato, 2);
    EXPECT_NE(e.errori.find("usage:"), std::string::npos) << e.errori;
    EXPECT_FALSE(fs::exists("out"));
    EXPECT_FALSE(fs::exists("x.QSK"));
    EXPECT_EQ(test::LeggiFile("in/gap.QSK"), gap);
  }
}

}  // namespace
