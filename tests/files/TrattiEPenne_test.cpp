// What a drawing file keeps beyond the geometry: the strokes not yet recognised, the pens of
// the elements, the vertex of a regular polygon; and that files without them read and write
// as they always have.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/LetturaDisegno.h"
#include "files/ScritturaDisegno.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/OrientaPoligoniRegolari.h"

namespace {

// Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation could not
// be written directly as an int constant.
constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Max = 2147483647;

std::string Testo(const Piani& piani) {
  std::ostringstream s;
  s << piani;
  return s.str();
}

// senzaClausola is the pen for elements whose line has no pen clause; the tests pass another one
// where they need to see which pen was taken.
bool Leggi(const std::string& testo, Piani& piani, const Penna& senzaClausola = PennaIniziale) {
  std::istringstream in(testo);
  return LeggiDisegno(in, piani, senzaClausola);
}

// Puts statements into the only plane of a complete file. The caller supplies the line ends, since
// the closing brace follows righe directly.
std::string UnPiano(const std::string& righe) {
  return "Start\r\nPiano (_P_) {\r\n" + righe + "}\r\nEnd\r\n";
}

// The pens and the settings are shared by the whole program. They are set back before each test
// and again after it, so a test may change the current pen without touching its neighbours.
class TrattiEPenne : public ::testing::Test {
 protected:
  void SetUp() override {
    CreaPenne();
    ImpostazioniCorrenti() = Impostazioni{};
  }
  void TearDown() override {
    CreaPenne();
    ImpostazioniCorrenti() = Impostazioni{};
  }
};

TEST_F(TrattiEPenne, StrokesAreWrittenInTheirPlanesBlockAndReadBackIntoItsSketch) {
  // Short strokes anywhere (the eraser leaves them), the 32-bit limits, and plane names made
  // of the new words.
  const std::vector<Tratto> primi{
      {{Min, Max}, {Max, Min}, {0, 0}},
      {{5, 5}},
      {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}},
  };
  const std::vector<Tratto> secondi{{{-1, -2}, {-3, -4}}};
  Piani piani;
  piani.AggiungiPiano("Tratto Penna Continua");
  piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(1, 2, 3, 4, PennaIniziale));
  // Pushed straight into the list, so that strokes of one, two or three points stand in the sketch
  // exactly as given.
  for (const Tratto& t : primi) piani.PianoCorrente()->Schizzo().Tratti().push_back(t);
  piani.PianoCorrente()->Schizzo().Tratti().emplace_back();  // an empty stroke is not written
  piani.AggiungiPiano("TrattoPunto");
  for (const Tratto& t : secondi) piani.PianoCorrente()->Schizzo().Tratti().push_back(t);
  piani.AggiungiPiano("Vuoto");

  const std::string scritto = Testo(piani);
  // Within a block the elements come first and the strokes after them, in the order they have in
  // the sketch. The plane name loses its spaces, and the empty stroke leaves no line at all.
  EXPECT_EQ(scritto,
            "Start\r\n"
            "Piano (_TrattoPennaContinua_) {\r\n"
            "    Linea da (1,2) a (3,4);\r\n"
            "    Tratto (-2147483648,2147483647) - (2147483647,-2147483648) - (0,0);\r\n"
            "    Tratto (5,5);\r\n"
            "    Tratto (1,2) - (3,4) - (5,6) - (7,8) - (9,10);\r\n"
            "}\r\n"
            "Piano (_TrattoPunto_) {\r\n"
            "    Tratto (-1,-2) - (-3,-4);\r\n"
            "}\r\n"
            "Piano (_Vuoto_) {\r\n"
            "}\r\n"
            "End\r\n");

  Piani letti;
  ASSERT_TRUE(Leggi(scritto, letti));
  ASSERT_EQ(letti.NumeroPiani(), 3);
  EXPECT_EQ(letti.NomeDi(0), "TrattoPennaContinua");
  EXPECT_EQ(letti.NomeDi(1), "TrattoPunto");
  // Equal to primi, without the empty stroke that was added after it: that one is lost in the file
  // by design of the format.
  EXPECT_EQ(letti.Piano(0)->Schizzo().Tratti(), primi);
  EXPECT_EQ(letti.Piano(0)->Elementi().size(), 1u);
  EXPECT_EQ(letti.Piano(1)->Schizzo().Tratti(), secondi);
  EXPECT_TRUE(letti.Piano(2)->Schizzo().Tratti().empty());
  // Strokes that were read count as still waiting for recognition, just as if they had been drawn.
  EXPECT_FALSE(letti.Piano(0)->Schizzo().Consumato());
  EXPECT_EQ(Testo(letti), scritto);
}

TEST_F(TrattiEPenne, StrokesAndElementsMayStandInAnyOrder) {
  Piani letti;
  ASSERT_TRUE(Leggi(
      UnPiano("Tratto (1,1) - (2,2);\r\nLinea da (0,0) a (1,1);\r\nTratto (3,3);\r\n"), letti));
  // The two strokes keep their order although an element stood between them; elements and strokes
  // go to separate lists of the plane.
  EXPECT_EQ(letti.Piano(0)->Schizzo().Tratti(), (std::vector<Tratto>{{{1, 1}, {2, 2}}, {{3, 3}}}));
  EXPECT_EQ(letti.Piano(0)->Elementi().size(), 1u);
}

TEST_F(TrattiEPenne, APenOtherThanTheStartUpPenIsWrittenAsAClause) {
  struct Caso {
    Penna penna;
    const char* atteso;
  };
  // The clause appears as soon as colour, width or style differs from the start-up pen, and then
  // it names all three. A pen that differs only in its mode gets no clause. The widths 0 and 255
  // are the ends of the accepted range.
  const Caso casi[] = {
      {PennaIniziale, "Linea da (1,2) a (3,4);"},
      // The mode is not kept: an element copies, whatever the pen says.
      {Penna{colori::Nero, 1, StilePenna::Continuo, ModoPenna::Xor}, "Linea da (1,2) a (3,4);"},
      {Penna{Colore{255, 0, 0}, 1, StilePenna::Continuo, ModoPenna::Copia},
       "Linea da (1,2) a (3,4) Penna (255,0,0) - 1 - Continua;"},
      {Penna{colori::Nero, 1, StilePenna::Tratteggio, ModoPenna::Copia},
       "Linea da (1,2) a (3,4) Penna (0,0,0) - 1 - Tratteggio largo;"},
      {Penna{colori::Nero, 1, StilePenna::Punto, ModoPenna::Copia},
       "Linea da (1,2) a (3,4) Penna (0,0,0) - 1 - Tratteggio stretto;"},
      {Penna{Colore{1, 2, 3}, 1, StilePenna::TrattoPunto, ModoPenna::Copia},
       "Linea da (1,2) a (3,4) Penna (1,2,3) - 1 - TrattoPunto;"},
      {Penna{colori::Bianco, 255, StilePenna::TrattoPuntoPunto, ModoPenna::Copia},
       "Linea da (1,2) a (3,4) Penna (255,255,255) - 255 - TrattoPuntoPunto;"},
      {Penna{colori::Nero, 0, StilePenna::Nullo, ModoPenna::Copia},
       "Linea da (1,2) a (3,4) Penna (0,0,0) - 0 - Nessuna;"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.atteso);
    const Linea linea(1, 2, 3, 4, c.penna);
    EXPECT_EQ(Istruzione(linea), c.atteso);
    Piani letti;
    // Istruzione gives the bare statement, so the indentation and the line end of a file line are
    // added here.
    ASSERT_TRUE(Leggi(UnPiano("    " + Istruzione(linea) + "\r\n"), letti));
    const Penna& letta = letti.Piano(0)->Elementi().at(0)->PennaPropria();
    EXPECT_EQ(letta.colore, c.penna.colore);
    EXPECT_EQ(letta.larghezza, c.penna.larghezza);
    EXPECT_EQ(letta.stile, c.penna.stile);
    // The mode comes back as copy in each case, also for the pen given with Xor, so it is compared
    // with a constant and not with the case's pen.
    EXPECT_EQ(letta.modo, ModoPenna::Copia);
  }
}

TEST_F(TrattiEPenne, EveryElementKeepsItsPenThroughAFile) {
  const Penna rossa{Colore{200, 10, 0}, 2, StilePenna::TrattoPunto, ModoPenna::Copia};
  // A half circle around (5,5) with radius 5, from (0,5) to (10,5); Orario is left at its default,
  // which the file shows as the final 0 of each arc.
  Arco arco;
  arco.Centro = {5, 5};
  arco.Raggio = 5;
  arco.Inizio = {0, 5};
  arco.Fine = {10, 5};
  Piani piani;
  piani.AggiungiPiano("P");
  PianoLavoro& p = *piani.PianoCorrente();
  p.AggiungiElemento(std::make_unique<Linea>(1, 2, 3, 4, rossa));
  p.AggiungiElemento(std::make_unique<Rettangolo>(0, 0, 10, 20, Angolo::DaGradi(-30), rossa));
  p.AggiungiElemento(std::make_unique<Spezzata>(std::vector<Coord>{{0, 0}, {1, 1}}, rossa));
  p.AggiungiElemento(
      std::make_unique<PoligonoIrregolare>(std::vector<Coord>{{0, 0}, {9, 0}, {0, 9}}, rossa));
  p.AggiungiElemento(std::make_unique<PoligonoRegolare>(0, 0, 10, 0, 6, rossa));
  // With one side the polygon is written as a line and so read back as one. The second writing
  // still gives the same text, which is why the comparison at the end holds.
  p.AggiungiElemento(std::make_unique<PoligonoRegolare>(0, 0, 10, 0, 1, rossa));
  p.AggiungiElemento(
      std::make_unique<Curva>(std::vector<Arco>{arco, arco}, Coord{0, 5}, Coord{10, 5}, rossa));
  const std::string scritto = Testo(piani);
  // The clause stands between the geometry and the semicolon in each statement; the rectangle
  // keeps its space before the semicolon, as in files without a clause.
  EXPECT_EQ(
      scritto,
      UnPiano("    Linea da (1,2) a (3,4) Penna (200,10,0) - 2 - TrattoPunto;\r\n"
              "    Rettangolo da (0,0) - 10 - 20 - -30 Penna (200,10,0) - 2 - TrattoPunto ;\r\n"
              "    Spezzata (0,0) - (1,1) Penna (200,10,0) - 2 - TrattoPunto;\r\n"
              "    Poligono (0,0) - (9,0) - (0,9) Penna (200,10,0) - 2 - TrattoPunto;\r\n"
              "    Poligono Regolare (0,0) - (10,0) , 6 Penna (200,10,0) - 2 - TrattoPunto;\r\n"
              "    Linea da (0,0) a (10,0) Penna (200,10,0) - 2 - TrattoPunto;\r\n"
              "    Curva da (0,5) a (10,5),{(5,5) - 5da(0,5)a(10,5)- 0}-{(5,5) - "
              "5da(0,5)a(10,5)- 0} Penna (200,10,0) - 2 - TrattoPunto;\r\n"));
  // Read with any other pen chosen: the clause decides.
  PennaCorrente() = Penna{colori::Blu, 1, StilePenna::Punto, ModoPenna::Copia};
  Piani letti;
  ASSERT_TRUE(Leggi(scritto, letti, PennaCorrente()));
  ASSERT_EQ(letti.Piano(0)->Elementi().size(), 7u);
  // Compares whole pens. If a statement ignored its clause, its element would have the blue pen
  // passed to Leggi.
  for (const ElementoPtr& e : letti.Piano(0)->Elementi()) EXPECT_EQ(e->PennaPropria(), rossa);
  EXPECT_EQ(Testo(letti), scritto);
}

TEST_F(TrattiEPenne, AnElementWithoutClauseTakesThePenTheCallerGives) {
  // Differs from the start-up pen in colour and style, so the two ways of loading below cannot
  // give the same result by chance.
  PennaCorrente() = Penna{Colore{255, 0, 0}, 1, StilePenna::Tratteggio, ModoPenna::Copia};
  const std::string testo = UnPiano("    Linea da (1,2) a (3,4);\r\n");
  // Opening a drawing: the start-up pen, not the one chosen now.
  Piani aperti;
  std::istringstream in(testo);
  ASSERT_TRUE(aperti.Carica(in));
  EXPECT_EQ(aperti.Piano(0)->Elementi().at(0)->PennaPropria(), PennaIniziale);
  // A paste: the pen chosen now, as for an element drawn now.
  Piani incollati;
  ASSERT_TRUE(Leggi(testo, incollati, PennaCorrente()));
  EXPECT_EQ(incollati.Piano(0)->Elementi().at(0)->PennaPropria(), PennaCorrente());
}

TEST_F(TrattiEPenne, MalformedClausesAndStrokesFailTheLoad) {
  // Each line breaks one rule: numbers from 0 to 255, three colour parts, the exact spelling of
  // the style with a single space, a dash between the parts, one clause at most, the closing
  // semicolon, no pen on a stroke, at least one point, coordinates within 32 bits.
  const char* const casi[] = {
      "Linea da (1,2) a (3,4) Penna (256,0,0) - 1 - Continua;",
      "Linea da (1,2) a (3,4) Penna (-1,0,0) - 1 - Continua;",
      "Linea da (1,2) a (3,4) Penna (0,0,0) - 256 - Continua;",
      "Linea da (1,2) a (3,4) Penna (0,0,0) - -1 - Continua;",
      "Linea da (1,2) a (3,4) Penna (0,0,0) - 1 - continua;",
      "Linea da (1,2) a (3,4) Penna (0,0,0) - 1 - Tratteggio  largo;",
      "Linea da (1,2) a (3,4) Penna (0,0) - 1 - Continua;",
      "Linea da (1,2) a (3,4) Penna (0,0,0) 1 - Continua;",
      "Linea da (1,2) a (3,4) Penna (0,0,0) - 1 - Continua",
      "Linea da (1,2) a (3,4) Penna (0,0,0) - 1 - Continua Penna (0,0,0) - 1 - Continua;",
      "Tratto (1,2) - (3,4) Penna (0,0,0) - 1 - Continua;",
      "Tratto ;",
      "Tratto (1,2) (3,4);",
      "Tratto (1,2) - (3,4)",
      "Tratto (2147483648,0);",
  };
  for (const char* riga : casi) {
    SCOPED_TRACE(riga);
    Piani letti;
    EXPECT_FALSE(Leggi(UnPiano(std::string(riga) + "\r\n"), letti));
    // The plane was opened before the faulty line and stays after the failure. A stroke reaches
    // its sketch only once it has been read whole, so the one that lacks only its semicolon leaves
    // nothing.
    EXPECT_EQ(letti.NumeroPiani(), 1);
    EXPECT_TRUE(letti.Piano(0)->Schizzo().Tratti().empty());
  }
}

// The new words mean something only where their statements can stand; anywhere else they
// scan as before (letters skipped, "a" a keyword), so texts that read before read the same.
TEST_F(TrattiEPenne, TheNewWordsElsewhereReadAsTheyAlwaysHave) {
  struct Caso {
    const char* righe;
    bool letto;
    std::size_t elementi;
  };
  // Each of the three words contains an "a", and a line or a curve needs one between its two
  // points, so the first three texts read as complete statements. In the fourth, "Tratto" stands
  // where a statement may begin and so needs points; in the fifth it follows a complete rectangle,
  // where only a pen clause may come.
  const Caso casi[] = {
      {"Linea da (1,2) Tratto (3,4);\r\n", true, 1},  // "Tratto" holds the "a" of the line
      {"Linea da (1,2) Penna (3,4);\r\n", true, 1},
      {"Curva da (0,0) Continua (1,1),{(5,5) - 5da(0,5)a(10,5)- 0};\r\n", true, 1},
      {"Linea da (1,2) a (3,4);Tratto\r\n", false, 0},
      {"Rettangolo da (0,0) - 1 - 2 - 3 Tratto ;\r\n", false, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.righe);
    Piani letti;
    EXPECT_EQ(Leggi(UnPiano(c.righe), letti), c.letto);
    // A failed load leaves no element in the plane, not even the complete line that stands before
    // the bad statement.
    EXPECT_EQ(letti.Piano(0)->Elementi().size(), c.elementi);
  }
}

TEST_F(TrattiEPenne, ARegularPolygonReadKeepsItsVertexAndARecognisedOneIsStillTurned) {
  // The turning depends on this setting; with it off, the comparison between a recognised and a
  // read polygon would show nothing.
  ASSERT_TRUE(ImpostazioniCorrenti().AssestamentoPoligoni);
  // Built anew, the square turns onto the preferred angle 0.
  EXPECT_EQ(PoligonoOrientato(100, 100, 150, 110, 4, PennaIniziale)->Vertice(), (Coord{151, 100}));
  Piani letti;
  ASSERT_TRUE(Leggi(UnPiano("    Poligono Regolare (100,100) - (150,110) , 4;\r\n"), letti));
  const auto* letto = dynamic_cast<const PoligonoRegolare*>(letti.Piano(0)->Elementi().at(0).get());
  // The cast gives null if the reader made another kind of element, so the test has to stop here
  // before letto is used.
  ASSERT_NE(letto, nullptr);
  EXPECT_EQ(letto->Vertice(), (Coord{150, 110}));
}

TEST_F(TrattiEPenne, TenSavesAndReopensGiveTenIdenticalFiles) {
  Piani piani;
  piani.AggiungiPiano("Disegno");
  PianoLavoro& p = *piani.PianoCorrente();
  // A hexagon as recognition turns it, a rectangle whose angle rounds to -90, pens, strokes.
  p.AggiungiElemento(std::make_unique<PoligonoRegolare>(300, 100, 340, 100, 6, PennaIniziale));
  p.AggiungiElemento(std::make_unique<PoligonoRegolare>(0, 0, 37, 11, 5, PennaIniziale));
  // The angles -89.7 and 89.7 round to -90 and 90 in the first writing. From then on they sit
  // exactly on the limits, where a change of sign would turn the rectangle over at the next
  // reading.
  p.AggiungiElemento(
      std::make_unique<Rettangolo>(10, 10, 40, 20, Angolo::DaGradi(-89.7),
                                   Penna{Colore{9, 9, 9}, 3, StilePenna::Punto, ModoPenna::Copia}));
  p.AggiungiElemento(
      std::make_unique<Rettangolo>(10, 10, 40, 20, Angolo::DaGradi(89.7), PennaIniziale));
  p.Schizzo().AggiungiTratto({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  piani.AggiungiPiano("Sfondo");

  std::vector<std::string> file{Testo(piani)};
  // The first text comes from the objects built above, and each of the nine others from reading
  // the one before it, so a drift of one unit per round would add up and show.
  for (int i = 1; i < 10; ++i) {
    Piani riaperti;
    ASSERT_TRUE(Leggi(file.back(), riaperti));
    file.push_back(Testo(riaperti));
  }
  for (const std::string& f : file) EXPECT_EQ(f, file.front());
  // The rectangle at -90 stays on its side of the corner: its base goes up from it.
  Piani riaperti;
  ASSERT_TRUE(Leggi(file.front(), riaperti));
  // Index 2 is the rectangle given at -89.7, behind the hexagon and the pentagon.
  const auto* r = dynamic_cast<const Rettangolo*>(riaperti.Piano(0)->Elementi().at(2).get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Direzione().Gradi(), -90.0);
  // The base of 40 starts at the corner (10,10) and y grows downwards, so at -90 degrees its other
  // end lies at 10 - 40 = -30.
  EXPECT_EQ(r->Vertici()[1], (Coord{9, -30}));
}

// The exact text matters: a drawing that uses neither strokes nor other pens must contain none of
// the new words.
TEST_F(TrattiEPenne, ADrawingWithoutStrokesOrPensIsWrittenAsBefore) {
  Piani piani;
  piani.AggiungiPiano("NoName01");
  piani.PianoCorrente()->AggiungiElemento(std::make_unique<Linea>(10, 20, 110, 20, PennaIniziale));
  piani.PianoCorrente()->Schizzo().Tratti().emplace_back();  // an empty stroke writes nothing
  EXPECT_EQ(Testo(piani),
            "Start\r\nPiano (_NoName01_) {\r\n    Linea da (10,20) a (110,20);\r\n}\r\nEnd\r\n");
}

}  // namespace
