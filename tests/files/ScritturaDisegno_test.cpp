// The drawing-file writer: the whole file against a golden file, the line layout, and the
// plane names written so that the reader reads them back.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>

#include "files/LetturaDisegno.h"
#include "files/ScritturaDisegno.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "support/TestData.h"

namespace {

std::string Testo(const Piani& piani) {
  std::ostringstream s;
  s << piani;
  return s.str();
}

// Returns an owning pointer because AccodaPiano takes the plane over.
std::unique_ptr<PianoLavoro> Piano(const std::string& nome) {
  return std::make_unique<PianoLavoro>(nome);
}

Arco Arc(Coord centro, int raggio, Coord inizio, Coord fine, bool orario) {
  Arco a;
  a.Centro = centro;
  a.Raggio = raggio;
  a.Inizio = inizio;
  a.Fine = fine;
  a.Orario = orario;
  return a;
}

// Two planes: one with an element of every kind, one empty.
Piani Esempio() {
  // The elements take the pen chosen at this moment, so the example matches the golden file only
  // while that is the start-up pen; another one would add a pen clause to each line.
  const Penna& pen = PennaCorrente();
  auto primo = Piano("NoName01");
  primo->AggiungiElemento(std::make_unique<Linea>(10, 20, 110, 20, pen));
  // The angle is not a whole number on purpose: the file holds whole degrees, so the rounding is
  // part of what the golden file checks.
  primo->AggiungiElemento(
      std::make_unique<Rettangolo>(50, 60, 120, 80, Angolo::DaGradi(29.6), pen));
  primo->AggiungiElemento(
      std::make_unique<Spezzata>(std::vector<Coord>{{10, 10}, {40, 12}, {70, 45}}, pen));
  primo->AggiungiElemento(std::make_unique<PoligonoIrregolare>(
      std::vector<Coord>{{200, 200}, {260, 210}, {230, 260}}, pen));
  primo->AggiungiElemento(std::make_unique<PoligonoRegolare>(300, 300, 340, 300, 6, pen));
  // The two arcs meet at (120,300), where the first ends and the second begins, and run in
  // opposite directions. The curve's own ends repeat the start of the first arc and the end of the
  // second.
  primo->AggiungiElemento(
      std::make_unique<Curva>(std::vector<Arco>{Arc({70, 300}, 50, {20, 300}, {120, 300}, true),
                                                Arc({170, 300}, 50, {120, 300}, {220, 300}, false)},
                              Coord{20, 300}, Coord{220, 300}, pen));
  Piani piani;
  piani.AccodaPiano(std::move(primo));
  piani.AccodaPiano(Piano("Sfondo"));
  return piani;
}

TEST(ScritturaDisegno, ExampleFileMatchesTheGolden) {
  const std::string scritto = Testo(Esempio());
  EXPECT_TRUE(test::UgualeAlGolden(scritto, "esempio.QSK"));
  // Line by line, so that a mismatch names the line.
  std::istringstream atteso(test::LeggiFile(test::DataDir() / "esempio.QSK"));
  std::istringstream ottenuto(scritto);
  std::string a, o;
  int riga = 0;
  while (std::getline(atteso, a)) {
    ++riga;
    // Stops the test at the first missing line; going on would compare the rest with a stale o.
    ASSERT_TRUE(std::getline(ottenuto, o)) << "missing line " << riga;
    EXPECT_EQ(o, a) << "line " << riga;
  }
  // The loop ends with the golden text, so lines written beyond it show up only here.
  EXPECT_FALSE(std::getline(ottenuto, o)) << "extra line " << o;
}

TEST(ScritturaDisegno, Layout) {
  Piani piani;
  piani.AccodaPiano(Piano("NoName01"));
  EXPECT_EQ(Testo(piani), "Start\r\nPiano (_NoName01_) {\r\n}\r\nEnd\r\n");

  Piani senzaNome;
  senzaNome.AccodaPiano(Piano(""));
  // A regular polygon with one side is written as a line from its centre to its vertex, (0,0) to
  // (10,0).
  senzaNome.Piano(0)->AggiungiElemento(
      std::make_unique<PoligonoRegolare>(0, 0, 10, 0, 1, PennaCorrente()));
  EXPECT_EQ(Testo(senzaNome),
            "Start\r\nPiano (__) {\r\n    Linea da (0,0) a (10,0);\r\n}\r\nEnd\r\n");
}

TEST(ScritturaDisegno, NomePianoPerFile) {
  struct Caso {
    std::string nome, scritto;
  };
  // The order of the steps matters: unwanted characters go first, then each "Start" is broken by a
  // space. "Sta_rt" first turns into "Start" and only then into "St art"; the other way round the
  // keyword would slip through.
  const Caso casi[] = {
      {"NoName01", "NoName01"},
      {"", ""},
      {"piano_1", "piano1"},  // "_" would end the name
      {"Piano 1", "Piano1"},
      {"Citt\xc3\xa0", "Citt"},  // the reader drops what is not an ASCII letter or digit
      {"Start", "St art"},       // the reader takes "Start" for the keyword, even in a name
      {"MyStartStart9", "MySt artSt art9"},
      {"Sta_rt", "St art"},  // becomes "Start" once the underscore is left out
      {"start STart", "startSTart"},
      {"x_) {\r\n    Linea da (1,1) a (2,2);", "xLineada11a22"},
  };
  for (const Caso& c : casi) EXPECT_EQ(NomePianoPerFile(c.nome), c.scritto) << c.nome;
}

// The space put into "St art" is not part of the name for the reader, which drops it, so "Sta_rt"
// comes back as "Start".
TEST(ScritturaDisegno, EveryNameReadsBackAsItsLettersAndDigits) {
  const std::string nomi[] = {"NoName01",  "piano_1",
                              "Start",     "StartStart",
                              "Sta_rt",    "a_) {\r\n}\r\nPiano (_b",
                              "End",       "\xc3\xa0Start\xc3\xa0",
                              "S t a r t", ""};
  for (const std::string& nome : nomi) {
    Piani piani;
    piani.AccodaPiano(Piano(nome));
    piani.Piano(0)->AggiungiElemento(std::make_unique<Linea>(1, 2, 3, 4, PennaCorrente()));
    // A second plane shows that the first name ended where it should and did not take in the text
    // behind it.
    piani.AccodaPiano(Piano("Secondo"));
    std::istringstream file(Testo(piani));

    Piani letti;
    ASSERT_TRUE(LeggiDisegno(file, letti)) << nome;
    std::string lettere;
    // Builds the expected name on its own, without NomePianoPerFile. The cast is needed because
    // isalnum is undefined for negative values, and the limit of 128 keeps out letters a locale
    // might add.
    for (char c : nome)
      if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128)
        lettere += c;
    ASSERT_EQ(letti.NumeroPiani(), 2) << nome;
    EXPECT_EQ(letti.NomeDi(0), lettere);
    EXPECT_EQ(letti.NomeDi(1), "Secondo");
    // One element means that the braces and the "Piano" inside a name did not close or open a
    // block.
    EXPECT_EQ(letti.ListaPiani()[0]->Elementi().size(), 1u) << nome;
  }
}

// Compares texts, not objects: what is rounded in the first writing, such as the angle 29.6, must
// not move again in the second.
TEST(ScritturaDisegno, ExampleReadsBackToTheSameFile) {
  const std::string scritto = Testo(Esempio());
  std::istringstream file(scritto);
  Piani letti;
  ASSERT_TRUE(LeggiDisegno(file, letti));
  EXPECT_EQ(Testo(letti), scritto);
}

}  // namespace
