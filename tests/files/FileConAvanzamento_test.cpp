// A file read through the stream that tells its progress: the readers get the same bytes
// as from the plain file, the reports count its bytes up to its size, and a stop ends the
// stream so that the reader fails and the stop is told apart from a bad file.
#include "files/FileConAvanzamento.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "support/TestData.h"

namespace {

// A drawing of a few hundred kilobytes: several blocks of the stream.
std::string DisegnoGrande() {
  std::string testo = "Start\r\nPiano (_NoName01_) {\r\n";
  for (int i = 0; i < 8000; ++i) {
    testo += "    Linea da (" + std::to_string(i) + ",0) a (" + std::to_string(i) + ",500);\r\n";
  }
  return testo + "}\r\nEnd\r\n";
}

std::string Testo(const Piani& piani) {
  std::ostringstream s;
  s << piani;
  return s.str();
}

TEST(FileConAvanzamento, ReadersGetTheFileAndTheReportsCountItsBytes) {
  test::CartellaTemporanea cartella;
  CreaPenne();
  const std::string disegno = DisegnoGrande();
  test::ScriviFile("grande.QSK", disegno);
  Piani diretto;
  ASSERT_TRUE(diretto.Carica(std::string("grande.QSK")));

  std::vector<std::int64_t> letti;
  FileConAvanzamento file("grande.QSK", [&letti](std::int64_t f, std::int64_t t) {
    EXPECT_LE(f, t);
    letti.push_back(f);
    return true;
  });
  ASSERT_TRUE(file.Aperto());
  Piani piani;
  ASSERT_TRUE(piani.Carica(file));
  EXPECT_FALSE(file.Fermato());
  EXPECT_EQ(Testo(piani), Testo(diretto));
  ASSERT_GE(letti.size(), 3u);
  EXPECT_EQ(letti.back(), static_cast<std::int64_t>(disegno.size()));
  for (std::size_t i = 1; i < letti.size(); ++i) EXPECT_GT(letti[i], letti[i - 1]);

  // A point file through it gives the reader's strokes.
  const std::string punti = (test::DataDir() / "riconosci-disegno.PTI").string();
  FileConAvanzamento pti(punti, {});
  EXPECT_EQ(FilePTI::Leggi(pti), FilePTI::Leggi(punti));
}

TEST(FileConAvanzamento, AStopEndsTheStreamAndIsToldApart) {
  test::CartellaTemporanea cartella;
  CreaPenne();
  test::ScriviFile("grande.QSK", DisegnoGrande());
  for (int ferma = 0; ferma < 3; ++ferma) {
    SCOPED_TRACE(ferma);
    int n = 0;
    FileConAvanzamento file("grande.QSK",
                            [&n, ferma](std::int64_t, std::int64_t) { return n++ < ferma; });
    Piani piani;
    EXPECT_FALSE(piani.Carica(file));
    EXPECT_TRUE(file.Fermato());
  }
  FileConAvanzamento assente("assente.QSK", {});
  EXPECT_FALSE(assente.Aperto());
  EXPECT_FALSE(assente.Fermato());
  Piani piani;
  EXPECT_FALSE(piani.Carica(assente));
}

}  // namespace
