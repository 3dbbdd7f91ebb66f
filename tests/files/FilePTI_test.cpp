// The point-file reader (tokens, grammar, numbers, failures) and the import into a sketch.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "files/FilePTI.h"
#include "model/Schizzo.h"
#include "recognition/EsportaTratti.h"
#include "support/TestData.h"

namespace {

using Tratti = std::vector<Tratto>;
using namespace std::string_literals;

std::optional<Tratti> Leggi(const std::string& testo) {
  std::istringstream in(testo);
  return FilePTI::Leggi(in);
}

TEST(FilePTI, ReadsTheStrokesOfValidFiles) {
  struct Caso {
    std::string testo;
    Tratti tratti;
  };
  const Caso casi[] = {
      {"Start\r\n(10,20)-(11,22)-Pen Up\r\nEnd\r\n", {{{10, 20}, {11, 22}}, {}}},
      {"Start\n(1,2)-Pen Up\r\n(3,4)-(5,6)-Pen Up\r\nEnd\n", {{{1, 2}}, {{3, 4}, {5, 6}}, {}}},
      {"Start(-5,3)-Pen UpEnd", {{{-5, 3}}, {}}},
      // Every character that starts no token is skipped, also inside a number.
      {"Start (1 0,2 0)-Pen Up End", {{{10, 20}}, {}}},
      {"Start ( - 7 ,\t0 0 9 ) - Pen Up End", {{{-7, 9}}, {}}},
      {"Start\0(1,\0002)-Pen Up End\x1a"s, {{{1, 2}}, {}}},
      // Keywords count wherever their letters stand; other letters are skipped.
      {"xxStartyy(1,2)-zzPen UpqqEndZ", {{{1, 2}}, {}}},
      {"Hello world Start(1,2)-Pen Up End bye", {{{1, 2}}, {}}},
      {"SStart(1,2)-PPen UpEEnd", {{{1, 2}}, {}}},
      // The extreme 32-bit values fit.
      {"Start(2147483647,-2147483648)-Pen Up End", {{{2147483647, -2147483647 - 1}}, {}}},
      {"Start(000000000000007,-0)-Pen Up End", {{{7, 0}}, {}}},
      // A file without strokes, as the eraser leaves one when everything is erased.
      {"Start\r\nEnd\r\n", {{}}},
      {"StartEnd", {{}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    EXPECT_EQ(Leggi(c.testo), std::optional<Tratti>(c.tratti));
  }
}

TEST(FilePTI, TextsTheGrammarRefusesGiveNone) {
  const char* const casi[] = {
      "",
      "Start\r\n(11,22)Pen Up\r\nEnd\r\n",    // Pen Up without its "-"
      "Start\r\n(1,2)-Pen  Up\r\nEnd\r\n",    // two spaces: no Pen Up at all
      "Start\r\n(1,2)-Pen\r\nUp\r\nEnd\r\n",  // a line end is no space
      "Start\r\n(1,2)-pen up\r\nEnd\r\n",     // keywords are case-sensitive
      "start(1,2)-Pen Up End",
      "Start(1,2)-Pen Up END",
      "Start(1,2)-Pen Up",             // no End
      "(1,2)-Pen Up End",              // no Start
      "1 Start(1,2)-Pen Up End",       // a digit before Start is a token
      "Ending Start(1,2)-Pen Up End",  // so is End inside a word
      "Start(1,2)-Pen Up End -",       // any token after End
      "Start(1,2)-Pen Up End End",
      "Start(1,2)-Pen Up End Start(1,2)-Pen Up End",
      "Start(1,2)- End",  // a stroke without Pen Up
      "Start(1,2)-(3,4) Pen Up End",
      "Start-Pen Up End",  // a stroke without points
      "Start(1,2)-Pen UpPen Up End",
      "Start(--5,3)-Pen Up End",
      "Start(-,3)-Pen Up End",
      "Start(1,2,3)-Pen Up End",
      "Start(1)-Pen Up End",
      "Start(,2)-Pen Up End",
      "Start((1,2)-Pen Up End",
      "Start(1,2))-Pen Up End",
      "StartStart(1,2)-Pen Up End",
      // Numbers outside 32 signed bits.
      "Start(2147483648,0)-Pen Up End",
      "Start(0,-2147483649)-Pen Up End",
      "Start(99999999999999999999999,0)-Pen Up End",
  };
  for (const char* c : casi) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Leggi(c), std::nullopt);
  }
}

// A stream whose source breaks after the first few characters.
class FonteRotta : public std::streambuf {
 public:
  explicit FonteRotta(std::string inizio) : testo(std::move(inizio)) {
    setg(testo.data(), testo.data(), testo.data() + testo.size());
  }

 protected:
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string testo;
};

// A stream that runs out of memory after the first few characters.
class FonteSenzaMemoria : public std::streambuf {
 public:
  explicit FonteSenzaMemoria(std::string inizio) : testo(std::move(inizio)) {
    setg(testo.data(), testo.data(), testo.data() + testo.size());
  }

 protected:
  int_type underflow() override { throw std::bad_alloc(); }

 private:
  std::string testo;
};

TEST(FilePTI, AReadErrorIsAFailedReadNotTheEndOfTheProcess) {
  // What comes before the error is a whole file followed by blanks, and still the read
  // fails.
  const std::string buono = "Start\r\n(1,2)-Pen Up\r\nEnd\r\n" + std::string(10000, ' ');
  FonteRotta fonte(buono);
  std::istream in(&fonte);
  EXPECT_EQ(FilePTI::Leggi(in), std::nullopt);
  // Also from a stream set to throw on errors.
  FonteRotta altra(buono);
  std::istream lancia(&altra);
  lancia.exceptions(std::ios::badbit);
  EXPECT_EQ(FilePTI::Leggi(lancia), std::nullopt);
  // The next read starts afresh.
  EXPECT_EQ(Leggi("Start(3,4)-Pen Up End"), (std::optional<Tratti>(Tratti{{{3, 4}}, {}})));
}

TEST(FilePTI, ALackOfMemoryIsToldFromAFileThatIsNoPointFile) {
  std::istringstream buono("Start\r\n(1,2)-Pen Up\r\nEnd\r\n");
  const FilePTI::Lettura letti = FilePTI::LeggiConEsito(buono);
  EXPECT_EQ(letti.esito, EsitoLettura::Letto);
  EXPECT_EQ(letti.tratti, (Tratti{{{1, 2}}, {}}));
  std::istringstream cattivo("Start\r\n(1,2-Pen Up\r\nEnd\r\n");
  EXPECT_EQ(FilePTI::LeggiConEsito(cattivo).esito, EsitoLettura::NonValido);
  FonteRotta rotta("Start\r\n(1,2)-");
  std::istream lancia(&rotta);
  lancia.exceptions(std::ios::badbit);
  EXPECT_EQ(FilePTI::LeggiConEsito(lancia).esito, EsitoLettura::NonValido);
  FonteSenzaMemoria senza("Start\r\n(1,2)-");
  std::istream finita(&senza);
  finita.exceptions(std::ios::badbit);
  const FilePTI::Lettura esaurita = FilePTI::LeggiConEsito(finita);
  EXPECT_EQ(esaurita.esito, EsitoLettura::MemoriaEsaurita);
  EXPECT_TRUE(esaurita.tratti.empty());
  EXPECT_EQ(FilePTI::LeggiConEsito("/nessuna/cartella/manca.PTI").esito, EsitoLettura::NonValido);
}

TEST(FilePTI, ReadsAFileByName) {
  EXPECT_EQ(FilePTI::Leggi((test::DataDir() / "importa.PTI").string()),
            (std::optional<Tratti>(Tratti{{{10, 20}, {11, 22}, {13, 23}, {14, 25}},
                                          {{0, 0}},
                                          {{1, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
                                          {}})));
  EXPECT_EQ(FilePTI::Leggi((test::DataDir() / "manca.PTI").string()), std::nullopt);
}

TEST(FilePTI, ReadsBackWhatTheExportLogs) {
  const Tratti disegnati{{{10, 20}, {11, 22}, {13, 23}, {14, 25}},
                         {{-3, -4}, {100, 2000}, {-2147483647 - 1, 2147483647}, {0, 0}}};
  schizzo s;
  for (const Tratto& t : disegnati) s.Tratti().push_back(t);
  std::ostringstream log;
  EsportaTratti(s, log);
  Tratti attesi = disegnati;
  attesi.emplace_back();
  EXPECT_EQ(Leggi("Start\r\n" + log.str() + "End\r\n"), std::optional<Tratti>(attesi));
}

TEST(ImportaPunti, AddsTheStrokesUnderTheRulesOfTheStore) {
  schizzo s;
  std::ostringstream log;
  EsportaTratti(s, log);
  ASSERT_TRUE(s.Consumato());
  EXPECT_TRUE(ImportaPunti(s, (test::DataDir() / "importa.PTI").string()));
  // The one-point stroke is reused by the next one, whose repeated point is dropped.
  EXPECT_EQ(s.Tratti(),
            (Tratti{{{10, 20}, {11, 22}, {13, 23}, {14, 25}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}}));
  EXPECT_FALSE(s.Consumato());
}

TEST(ImportaPunti, AFileThatFailsChangesNothing) {
  test::CartellaTemporanea cartella;
  // The first stroke is good, the file is not.
  test::ScriviFile("rotto.PTI",
                   "Start\r\n(1,1)-(2,2)-(3,3)-(4,4)-Pen Up\r\n(5,5)Pen Up\r\nEnd\r\n");
  schizzo s;
  s.AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  const Tratti prima = s.Tratti();
  EXPECT_FALSE(ImportaPunti(s, "rotto.PTI"));
  EXPECT_FALSE(ImportaPunti(s, "manca.PTI"));
  EXPECT_EQ(s.Tratti(), prima);
}

}  // namespace
