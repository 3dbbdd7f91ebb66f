// The drawing-file reader: what each statement builds, how the scanner cuts the text, and
// the reset to the single plane "NoName01" after every kind of failure.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <streambuf>
#include <string>

#include "files/LetturaDisegno.h"
#include "files/ScritturaDisegno.h"
#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Impostazioni.h"
#include "model/Linea.h"
#include "model/PianoDiLavoro.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "support/TestData.h"

namespace {

// Runs the points together with no separator, using the stream output of Coord: (3,4) and (5,-6)
// give "(3,4)(5,-6)", the form in which the expected texts below are written.
std::string Punti(const std::vector<Coord>& punti) {
  std::ostringstream os;
  for (const Coord& c : punti) os << c;
  return os.str();
}

// One element as a short text of its fields.
std::string Descrivi(const Elemento& e) {
  // The first cast that succeeds decides the text. An element of a kind without a branch here
  // gives an empty text, which shows in the text of its plane only as an extra blank, so a new
  // kind of element needs its own branch.
  std::ostringstream os;
  if (const auto* l = dynamic_cast<const Linea*>(&e)) {
    os << "Linea " << l->Primo() << l->Secondo();
  } else if (const auto* r = dynamic_cast<const Rettangolo*>(&e)) {
    os << "Rettangolo " << r->Angolo0() << ' ' << r->Base() << ' ' << r->Altezza() << ' '
       << r->Direzione().Gradi();
  } else if (const auto* pr = dynamic_cast<const PoligonoRegolare*>(&e)) {
    os << "Regolare " << pr->Centro() << pr->Vertice() << ' ' << pr->Lati();
  } else if (const auto* pi = dynamic_cast<const PoligonoIrregolare*>(&e)) {
    os << "Poligono " << Punti(pi->Punti());
  } else if (const auto* s = dynamic_cast<const Spezzata*>(&e)) {
    os << "Spezzata " << Punti(s->Punti());
  } else if (const auto* el = dynamic_cast<const Ellisse*>(&e)) {
    os << "Ellisse " << el->Centro() << ' ' << el->SemiasseA() << ' ' << el->SemiasseB() << ' '
       << el->Direzione().Gradi();
  } else if (const auto* c = dynamic_cast<const Curva*>(&e)) {
    os << "Curva " << c->Inizio() << c->Fine();
    for (const Arco& a : c->Archi()) {
      // The flag is brought down to 1 or 0, so an arc read with the flag 7 is described with 1.
      os << " {" << a.Centro << ' ' << a.Raggio << ' ' << a.Inizio << a.Fine << ' '
         << (a.Orario ? 1 : 0) << '}';
    }
  }
  return os.str();
}

// Every plane as "name:" followed by its elements, planes separated by " | ".
std::string Descrivi(const Piani& piani) {
  std::string testo;
  for (const auto& piano : piani.ListaPiani()) {
    // Testing the text instead of an index works because a plane adds at least its ":", even with
    // an empty name and no elements.
    if (!testo.empty()) testo += " | ";
    testo += piano->Nome() + ":";
    for (const ElementoPtr& e : piano->Elementi()) testo += " " + Descrivi(*e);
  }
  return testo;
}

// Loads from memory through the stream overload and hands back its result, so the cases need no
// file on disk.
bool Carica(Piani& piani, const std::string& testo) {
  std::istringstream in(testo);
  return piani.Carica(in);
}

// Wraps statements in an otherwise valid drawing with the one plane "P", so that a load fails or
// succeeds by the statements alone.
std::string UnPiano(const std::string& elementi) {
  return "Start\r\nPiano (_P_) {\r\n" + elementi + "\r\n}\r\nEnd\r\n";
}

// GoogleTest builds a new fixture for each test, but the cases looped over inside one test share
// the same set of planes.
class LetturaDisegno : public ::testing::Test {
 protected:
  void SetUp() override {
    CreaPenne();
    // The reader builds regular polygons as they stand in these cases.
    ImpostazioniCorrenti().AssestamentoPoligoni = false;
    piani.Reimposta();
  }
  // The settings outlive the fixture, so the defaults are put back here. This runs even after a
  // failed ASSERT, and a test that changes the settings need not restore them itself.
  void TearDown() override { ImpostazioniCorrenti() = Impostazioni{}; }
  Piani piani;
};

// The cases load one after another into the same set, so each load must also replace what the one
// before left there.
TEST_F(LetturaDisegno, EachStatementBuildsItsElement) {
  struct Caso {
    const char* testo;
    const char* atteso;
  };
  // Directions count modulo 180 degrees: 135 comes back as 135 - 180 = -45, while -30 and -90 stay
  // as they are. The sign of a side is kept, as the base of -10 shows.
  const Caso casi[] = {
      {"Linea da (-5,10) a (20,-3);", "P: Linea (-5,10)(20,-3)"},
      {"Rettangolo da (50,60) - 120 - 80 - -30 ;", "P: Rettangolo (50,60) 120 80 -30"},
      {"Rettangolo da (0,0) - 10 - 20 - 135 ;", "P: Rettangolo (0,0) 10 20 -45"},
      {"Rettangolo da (0,0) - -10 - 20 - 0 ;", "P: Rettangolo (0,0) -10 20 0"},
      {"Spezzata (3,4);", "P: Spezzata (3,4)"},
      {"Poligono (1,2) - (3,4) - (5,-6);", "P: Poligono (1,2)(3,4)(5,-6)"},
      {"Poligono Regolare (0,0) - (10,0) , 1;", "P: Regolare (0,0)(10,0) 1"},
      {"Poligono Regolare (300,300) - (340,300) , 6;", "P: Regolare (300,300)(340,300) 6"},
      // Inside the arcs the current point moves on; the head keeps both of its points.
      {"Curva da (0,0) a (99,99),{(5,5) - 5da(0,5)a(10,5)- 0}-{(7,7) - -2da(1,1)a(2,2)- 7};",
       "P: Curva (0,0)(99,99) {(5,5) 5 (0,5)(10,5) 0} {(7,7) -2 (1,1)(2,2) 1}"},
      // Digits apart, "-0", the 32-bit bounds.
      {"Linea da (1 0,2x0) a (-0,0);", "P: Linea (10,20)(0,0)"},
      {"Linea da (2147483647,-2147483648) a (0,0);", "P: Linea (2147483647,-2147483648)(0,0)"},
      // Keywords inside longer words: "Lineare" is "Linea", "dato" is "da".
      {"Lineare dato (1,2) a (3,4);", "P: Linea (1,2)(3,4)"},
      {"", "P:"},
      // The ellipse: centre, the two semi-axes, the direction of the first.
      {"Ellisse (300,200) - 80 - 40 - 30 ;", "P: Ellisse (300,200) 80 40 30"},
      {"Ellisse (-3,4) - 5 - 6 - 135 ;", "P: Ellisse (-3,4) 5 6 -45"},
      {"Ellisse (0,0) - 7 - 7 - -90 ;", "P: Ellisse (0,0) 7 7 -90"},
      {"Linea da (1,2) a (3,4);\r\n    Spezzata (0,0) - (1,1);",
       "P: Linea (1,2)(3,4) Spezzata (0,0)(1,1)"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    EXPECT_TRUE(Carica(piani, UnPiano(c.testo)));
    EXPECT_EQ(Descrivi(piani), c.atteso);
    // Elements that come from a file do not count as added.
    EXPECT_EQ(piani.ElementiAggiunti(), 0);
  }
}

TEST_F(LetturaDisegno, AnEllipseStatementCutShortFailsTheLoad) {
  // In turn: no direction, no closing semicolon, a "da" that this statement does not take, and no
  // "-" after the centre.
  for (const char* testo : {"Ellisse (1,2) - 3 - 4 ;", "Ellisse (1,2) - 3 - 4 - 5",
                            "Ellisse da (1,2) - 3 - 4 - 5 ;", "Ellisse (1,2) 3 - 4 - 5 ;"}) {
    SCOPED_TRACE(testo);
    EXPECT_FALSE(Carica(piani, UnPiano(testo)));
    EXPECT_EQ(Descrivi(piani), "NoName01:");
  }
}

TEST_F(LetturaDisegno, NamesAndPlanes) {
  struct Caso {
    std::string testo;
    const char* atteso;
  };
  // A name keeps its ASCII letters and digits and loses blanks, punctuation and other bytes, so
  // "Piano 1" becomes "Piano1"; it may even be empty. After "End" only text without tokens may
  // follow: "fine del file" has none, while "_coda" holds a "da" that goes unseen because the open
  // name swallows it.
  const Caso casi[] = {
      {"Start\nPiano (_Piano 1_) {\n}\nPiano (_Vuoto_) {\n}\nEnd\n", "Piano1: | Vuoto:"},
      {"Start\nPiano (__) {\n}\nEnd\n", ":"},
      {"Start\nPiano (_Caff\xC3\xA8-2, (x)_) {\n}\nEnd\n", "Caff2x:"},
      // A preamble without "Start" is skipped, tokens of the body included.
      {"Quila End 12 (,-); _x_ Sta rt\nStart\nPiano (_A_) {\n}\nEnd\n", "A:"},
      // Only line feeds, nothing between the tokens, skipped text after "End".
      {"Start Piano(_A_){Linea da(1,2)a(3,4);}End", "A: Linea (1,2)(3,4)"},
      {"Start\nPiano (_A_) {\n}\nEnd\nfine del file\n", "A:"},
      // A name still open at the end of input is no token, so the drawing is complete.
      {"Start\nPiano (_A_) {\n}\nEnd _coda", "A:"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    EXPECT_TRUE(Carica(piani, c.testo));
    EXPECT_EQ(Descrivi(piani), c.atteso);
    // The first plane is the current one after a load, also when the file holds several.
    EXPECT_EQ(piani.Corrente(), 0);
  }
}

TEST_F(LetturaDisegno, EveryFailureLeavesTheSinglePlaneNoName01) {
  // A drawing needs at least one plane, so "Start" and "End" alone are refused. In "Pianoforte"
  // the scanner finds the keyword "Piano", which may not stand inside a plane. The last count of
  // sides, 4294967302, is 2^32 + 6: cut to 32 bits it would pass for a hexagon, so the range has
  // to be checked before the number is narrowed.
  const std::string casi[] = {
      "",
      "Piano (_A_) {\n}\nEnd\n",
      "Start\r\nEnd\r\n",
      "Start\nPiano (_A_) {\n}\n",
      "Start\nPiano (_A_) {\n}\nEnd\nStart\n",
      "Start\nPiano (_A_) {\n}\nEnd\n;",
      "Start\nPiano (_A_) {\n}\nEnd\n7",
      "Start\nPiano (_A_) {\n}\nEnd\n_B_",
      "Start\nPiano (_A_) {\n}\nStart\nEnd\n",
      "Start\nPiano (_A_) {\n",
      "Start\nPiano (_A_B_) {\n}\nEnd\n",
      "Start\nPiano (_AStartB_) {\n}\nEnd\n",
      "Start\nPiano (A) {\n}\nEnd\n",
      "Start\nPiano (_A_) \n}\nEnd\n",
      UnPiano("Linea da (1,2) a (3,4)"),
      UnPiano("Linea da (1,2) alla (3,4);"),  // "alla" holds two "a"
      UnPiano("Linea da (1,2) (3,4);"),
      UnPiano("Linea da (1,2,3) a (3,4);"),
      UnPiano("Linea da (,2) a (3,4);"),
      UnPiano("Linea da (--1,2) a (3,4);"),
      UnPiano("Rettangolo da (0,0) - 10 - 20 ;"),
      UnPiano("Rettangolo da (0,0) 10 - 20 - 30 ;"),
      UnPiano("Poligono ;"),
      UnPiano("Poligono (1,2) (3,4);"),
      UnPiano("Poligono (1,2) - ;"),
      UnPiano("Poligono Regolare (0,0) - (10,0) 6;"),
      UnPiano("Poligono Regolare (0,0) - (10,0) , 6"),
      UnPiano("Spezzata ;"),
      UnPiano("Curva da (0,0) a (1,1);"),
      UnPiano("Curva da (0,0) a (1,1),{(5,5) - 5da(0,5)a(10,5)- 0}{(5,5) - 5da(0,5)a(10,5)- 0};"),
      UnPiano("Curva da (0,0) a (1,1),{(5,5) - 5da(0,5)a(10,5) 0};"),
      UnPiano("Linea da (1,2) a (3,4); Pianoforte"),
      // Numbers outside 32 signed bits.
      UnPiano("Linea da (2147483648,0) a (0,0);"),
      UnPiano("Linea da (-2147483649,0) a (0,0);"),
      UnPiano("Linea da (99999999999999999999999,0) a (0,0);"),
      UnPiano("Poligono Regolare (0,0) - (10,0) , 4294967302;"),
  };
  for (const std::string& testo : casi) {
    SCOPED_TRACE(testo);
    // The round before left the set already reset, so a plane and an element are put in first;
    // without them the checks below would pass even if the failed load touched nothing.
    piani.AggiungiPiano("vecchio");
    piani.AggiungiElemento(std::make_unique<Linea>(0, 0, 1, 1, PennaCorrente()));
    EXPECT_FALSE(Carica(piani, testo));
    EXPECT_EQ(Descrivi(piani), "NoName01:");
    EXPECT_EQ(piani.Corrente(), 0);
    EXPECT_EQ(piani.ElementiAggiunti(), 0);
  }
}

TEST_F(LetturaDisegno, AFailedLoadDoesNotReachTheNextOne) {
  // The text stops where the second point is due, with the name "A" and half a line already read:
  // both the state of the grammar and the collected name are left in the middle.
  EXPECT_FALSE(Carica(piani, "Start\nPiano (_A_) {\n  Linea da (1,2) a"));
  // The next load starts in the start state with an empty name: a good file reads whole.
  EXPECT_TRUE(Carica(piani, "Start\nPiano (_B_) {\n  Linea da (1,2) a (3,4);\n}\nEnd\n"));
  EXPECT_EQ(Descrivi(piani), "B: Linea (1,2)(3,4)");
}

TEST_F(LetturaDisegno, TheWritersExampleReadsBackByteForByte) {
  const std::string esempio =
      "Start\r\n"
      "Piano (_NoName01_) {\r\n"
      "    Linea da (10,20) a (110,20);\r\n"
      "    Rettangolo da (50,60) - 120 - 80 - 30 ;\r\n"
      "    Spezzata (10,10) - (40,12) - (70,45);\r\n"
      "    Poligono (200,200) - (260,210) - (230,260);\r\n"
      "    Poligono Regolare (300,300) - (340,300) , 6;\r\n"
      "    Curva da (20,300) a (220,300),{(70,300) - 50da(20,300)a(120,300)- "
      "1}-{(170,300) - 50da(120,300)a(220,300)- 0};\r\n"
      "}\r\n"
      "Piano (_Sfondo_) {\r\n"
      "}\r\n"
      "End\r\n";
  // With the settings as they start, too: the hexagon already stands on a preferred angle.
  for (bool assesta : {false, true}) {
    // The hexagon has its centre at (300,300) and its vertex at (340,300), so the direction
    // between them is 0 degrees and settling has nothing to turn.
    ImpostazioniCorrenti().AssestamentoPoligoni = assesta;
    ASSERT_TRUE(Carica(piani, esempio));
    ASSERT_EQ(piani.NumeroPiani(), 2);
    // The count guards against a reader and a writer that lose the same thing; the empty second
    // plane must survive the round trip too.
    EXPECT_EQ(piani.ListaPiani()[0]->Elementi().size(), 6u);
    EXPECT_TRUE(piani.ListaPiani()[1]->Elementi().empty());
    std::ostringstream scritto;
    scritto << piani;
    EXPECT_EQ(scritto.str(), esempio);
  }
}

TEST_F(LetturaDisegno, LongTextAcrossTheReadBlocks) {
  // A keyword cut by the end of the first block of 16384 bytes, and a name of a megabyte.
  const std::string nome(1 << 20, 'n');
  // 16382 blanks and the letters "St" fill the first 16384 bytes, so "art" arrives with the second
  // block. The name of 1048576 characters then spans dozens of blocks and must come out in one
  // piece.
  const std::string testo = std::string(16382, ' ') + "Start Piano (_" + nome +
                            "_) {Rettangolo da (1,2) - 3 - 4 - 5 ;}End";
  ASSERT_TRUE(Carica(piani, testo));
  ASSERT_EQ(piani.NumeroPiani(), 1);
  EXPECT_EQ(piani.NomeDi(0), nome);
  EXPECT_EQ(Descrivi(*piani.ListaPiani()[0]->Elementi().at(0)), "Rettangolo (1,2) 3 4 5");
}

// Gives its text, then fails the way a broken disk does.
class FlussoGuasto : public std::streambuf {
 public:
  // The read pointers must point into the member, not into the argument, which has been moved
  // from. A copy of this object would still point into the text of the first one, so it is used in
  // place.
  explicit FlussoGuasto(std::string t) : testo(std::move(t)) {
    setg(testo.data(), testo.data(), testo.data() + testo.size());
  }

 protected:
  // Called once the text is used up. Throwing, where a return of end-of-file would be usual, makes
  // the failure differ from a normal end of input.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string testo;
};

TEST_F(LetturaDisegno, AReadFailureIsAFailedLoad) {
  // The text is a complete, valid drawing, so nothing but the failure at its end can make the load
  // fail.
  FlussoGuasto buffer("Start\nPiano (_A_) {\n}\nEnd\n");
  std::istream in(&buffer);
  EXPECT_FALSE(piani.Carica(in));
  EXPECT_EQ(Descrivi(piani), "NoName01:");
}

// Gives its text, then runs out of memory.
class FlussoSenzaMemoria : public std::streambuf {
 public:
  explicit FlussoSenzaMemoria(std::string t) : testo(std::move(t)) {
    setg(testo.data(), testo.data(), testo.data() + testo.size());
  }

 protected:
  // The type of this exception is the one difference from FlussoGuasto, and it is what the results
  // below are told apart by.
  int_type underflow() override { throw std::bad_alloc(); }

 private:
  std::string testo;
};

TEST_F(LetturaDisegno, ALackOfMemoryIsToldFromAFileThatIsNoDrawing) {
  const std::string testo = "Start\nPiano (_A_) {\n    Linea da (1,2) a (3,4);\n}\nEnd\n";
  std::istringstream buono(testo);
  EXPECT_EQ(piani.CaricaConEsito(buono), EsitoLettura::Letto);
  EXPECT_EQ(Descrivi(piani), "A: Linea (1,2)(3,4)");

  std::istringstream cattivo("Start\nPiano (_A_) {\n    Linea da (1,2);\n}\nEnd\n");
  EXPECT_EQ(piani.CaricaConEsito(cattivo), EsitoLettura::NonValido);
  EXPECT_EQ(Descrivi(piani), "NoName01:");

  // The first 30 characters end just after "Linea ", so the source breaks inside a statement.
  FlussoGuasto guasto(testo.substr(0, 30));
  std::istream rotto(&guasto);
  // A standard stream catches what its buffer throws and sets badbit; with badbit in the mask it
  // throws the same exception on. That lets the reader see which kind of error it was.
  rotto.exceptions(std::ios::badbit);
  EXPECT_EQ(piani.CaricaConEsito(rotto), EsitoLettura::NonValido);

  // Memory that runs out halfway leaves the set reset, as any failure does.
  std::istringstream prima(testo);
  // A good drawing goes in first, so that the reset after the lack of memory has something to
  // clear.
  ASSERT_TRUE(piani.Carica(prima));
  // 40 characters reach as far as the "a" before the second point.
  FlussoSenzaMemoria senza(testo.substr(0, 40));
  std::istream finito(&senza);
  finito.exceptions(std::ios::badbit);
  EXPECT_EQ(piani.CaricaConEsito(finito), EsitoLettura::MemoriaEsaurita);
  EXPECT_EQ(Descrivi(piani), "NoName01:");
  FlussoSenzaMemoria ancora(testo.substr(0, 40));
  // The same source without the exception mask: the stream turns the bad_alloc into a plain
  // badbit, its type is lost, and the result can only be NonValido.
  std::istream senzaEccezioni(&ancora);
  EXPECT_EQ(LeggiDisegnoConEsito(senzaEccezioni, piani), EsitoLettura::NonValido)
      << "a stream that keeps the error to itself only fails";
}

TEST_F(LetturaDisegno, AFileThatCannotBeOpenedResetsTheSet) {
  test::CartellaTemporanea cartella;
  // The added plane makes the reset visible, since a fresh set would already look like the
  // expected one.
  piani.AggiungiPiano("vecchio");
  EXPECT_FALSE(piani.Carica((cartella.Percorso() / "manca.QSK").string()));
  EXPECT_EQ(Descrivi(piani), "NoName01:");
  EXPECT_EQ(piani.Corrente(), 0);

  // A good file loaded by name into the same set shows that the failed opening leaves nothing
  // behind that hinders the next load.
  test::ScriviFile(cartella.Percorso() / "uno.QSK", "Start\r\nPiano (_Uno_) {\r\n}\r\nEnd\r\n");
  EXPECT_TRUE(piani.Carica((cartella.Percorso() / "uno.QSK").string()));
  EXPECT_EQ(Descrivi(piani), "Uno:");
}

}  // namespace
