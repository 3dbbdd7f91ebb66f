// What the editing commands ask of the model: taking elements and planes out and putting
// them back at an index, copies of planes and elements, each element's box and hit test,
// and the snapping of moved ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/Aggancio.h"
#include "model/Curva.h"
#include "model/ElementoProva.h"
#include "model/Linea.h"
#include "model/PianoDiLavoro.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"

// Boxes print as their corners in a failure message.
void PrintTo(const Riquadro& r, std::ostream* os) {
  *os << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
}

namespace {

using test::Prova;

// Names, "*" for the current plane, "~" for a hidden one, element statements, strokes.
std::string Descrivi(const Piani& piani) {
  // QuattroPiani(0) reads "A*[1]/0 B[2]/0 C[3]/0 D[4]/0 ". The space after the last plane belongs
  // to the text, so literals compared with it must end in one. The element counter is not part of
  // it.
  std::ostringstream s;
  for (int i = 0; i < piani.NumeroPiani(); ++i) {
    const PianoLavoro& p = *piani.ListaPiani()[static_cast<std::size_t>(i)];
    s << p.Nome() << (i == piani.Corrente() ? "*" : "") << (p.Visibile() ? "" : "~") << '[';
    for (std::size_t k = 0; k < p.Elementi().size(); ++k)
      s << (k ? "," : "") << p.Elementi()[k]->Scrivi();
    s << ']' << '/' << p.Schizzo().Tratti().size() << ' ';
  }
  return s.str();
}

// The ids follow each other without a separator, so a test using this needs one-digit ids: "13"
// means elements 1 and 3.
std::string Ids(const PianoLavoro& p) {
  std::string s;
  for (const ElementoPtr& e : p.Elementi()) s += e->Scrivi();
  return s;
}

// Planes A to D hold elements 1 to 4. The elements go in through the plane and not through the
// set, which leaves the set's counter at 0.
Piani QuattroPiani(int corrente) {
  Piani piani;
  int id = 1;
  for (const char* nome : {"A", "B", "C", "D"}) {
    piani.AggiungiPiano(nome);
    piani.PianoCorrente()->AggiungiElemento(Prova(id++));
  }
  // Comes last because each AggiungiPiano moves the current index to the plane it adds.
  piani.ImpostaCorrente(corrente);
  return piani;
}

// The order is fixed: the expected boxes and the hit cases below address these elements by index,
// 0 for the line up to 5 for the curve.
std::vector<ElementoPtr> UnoPerClasse() {
  std::vector<ElementoPtr> e;
  e.push_back(std::make_unique<Linea>(10, 20, 110, 20, Penna{}));
  e.push_back(std::make_unique<Spezzata>(std::vector<Coord>{{0, 0}, {50, 0}, {50, 40}}, Penna{}));
  // The first vertex is given again at the end to close the outline.
  e.push_back(std::make_unique<PoligonoIrregolare>(
      std::vector<Coord>{{0, 0}, {60, 10}, {30, 50}, {0, 0}}, Penna{}));
  e.push_back(std::make_unique<Rettangolo>(Coord{10, 10}, Coord{90, 10}, Coord{90, 50},
                                           Coord{10, 50}, Penna{}));
  // Centre (100,100) and a vertex at (100,60), so the radius is 40 and one corner points straight
  // up.
  e.push_back(std::make_unique<PoligonoRegolare>(100, 100, 100, 60, 6, Penna{}));
  e.push_back(
      std::make_unique<Curva>(std::vector<Arco>{Arco{{100, 100}, {60, 100}, {140, 100}, 40, true}},
                              Coord{60, 100}, Coord{140, 100}, Penna{}));
  return e;
}

// Removal gives the element to the caller, and insertion takes it back. An index outside the list
// removes nothing and returns null.
TEST(ModificaPiano, RimuoviElementoHandsOverAndInserisciElementoPutsBack) {
  PianoLavoro piano("A");
  for (int id : {1, 2, 3}) piano.AggiungiElemento(Prova(id));
  EXPECT_EQ(piano.RimuoviElemento(3), nullptr);
  EXPECT_EQ(piano.RimuoviElemento(-1), nullptr);
  // Index 1 is the second element, the one with id 2.
  ElementoPtr due = piano.RimuoviElemento(1);
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(due->Scrivi(), "2");
  EXPECT_EQ(Ids(piano), "13");
  piano.InserisciElemento(1, std::move(due));
  EXPECT_EQ(Ids(piano), "123");
  // Index 0 puts the element before the first; the null inserted further down leaves no gap in the
  // list.
  piano.InserisciElemento(0, Prova(0));
  piano.InserisciElemento(99, Prova(9));  // beyond the end: appended
  piano.InserisciElemento(1, nullptr);
  EXPECT_EQ(Ids(piano), "01239");
}

// The set is first given a hidden plane, a stroke, a second element in one plane and a counted
// element, so that losing one of them in the copy shows up.
TEST(ModificaPiano, CopiaIsDeepAndEqual) {
  Piani piani = QuattroPiani(2);
  piani.Piano(1)->Nascondi();
  piani.PianoCorrente()->Schizzo().NuovoTratto();
  piani.PianoCorrente()->Schizzo().AggiungiPunto(3, 4);
  piani.Piano(0)->AggiungiElemento(std::make_unique<Linea>(0, 0, 5, 5, Penna{}));
  // Goes through the set, so it lands in the current plane C and raises the counter to 1, unlike
  // the elements added to a plane directly.
  piani.AggiungiElemento(Prova(7));
  Piani copia = piani.Copia();
  EXPECT_EQ(Descrivi(copia), Descrivi(piani));
  EXPECT_EQ(copia.Corrente(), 2);
  // Checked on its own because Descrivi does not print the counter here.
  EXPECT_EQ(copia.ElementiAggiunti(), 1);
  // The copy owns its own elements: moving one leaves the original as it was.
  copia.Piano(0)->Elementi()[1]->Trasla(10, 10);
  copia.Piano(3)->Rinomina("Z");
  // A shared element would now read from (10,10) to (15,15).
  EXPECT_EQ(piani.Piano(0)->Elementi()[1]->Scrivi(), "Linea da (0,0) a (5,5);");
  EXPECT_EQ(piani.NomeDi(3), "D");
}

TEST(ModificaPiano, TogliPianoAndInserisciPianoAreInverse) {
  // Every plane taken out of every current position and put back gives the set it was.
  for (int corrente = 0; corrente < 4; ++corrente) {
    for (int indice = 0; indice < 4; ++indice) {
      SCOPED_TRACE(::testing::Message() << "current " << corrente << " taken " << indice);
      Piani piani = QuattroPiani(corrente);
      const std::string prima = Descrivi(piani);
      std::unique_ptr<PianoLavoro> tolto = piani.TogliPiano(indice);
      ASSERT_NE(tolto, nullptr);
      EXPECT_EQ(piani.NumeroPiani(), 3);
      // Holds also when the current plane was the one taken: another takes its place.
      ASSERT_NE(piani.PianoCorrente(), nullptr);
      // A plane other than the taken one stays current.
      if (corrente != indice) {
        // Compares the name because the index may shift: with C current at 2 and plane 0 taken, C
        // is found at 1.
        EXPECT_EQ(piani.PianoCorrente()->Nome(), std::string(1, static_cast<char>('A' + corrente)));
      }
      piani.InserisciPiano(indice, std::move(tolto));
      // Taking out the current plane made another one current, and putting it back does not undo
      // that, so the test selects it again.
      if (corrente == indice) piani.ImpostaCorrente(corrente);
      EXPECT_EQ(Descrivi(piani), prima);
    }
  }
  Piani piani = QuattroPiani(0);
  // The valid indices are 0 to 3, so 4 is the first that names no plane.
  EXPECT_EQ(piani.TogliPiano(4), nullptr);
  piani.InserisciPiano(0, nullptr);
  EXPECT_EQ(piani.NumeroPiani(), 4);
  Piani vuoto;
  // An index beyond the end appends, and in an empty set the inserted plane becomes current.
  vuoto.InserisciPiano(5, std::make_unique<PianoLavoro>("X"));
  EXPECT_EQ(Descrivi(vuoto), "X*[]/0 ");
}

TEST(ModificaElemento, IngombroHoldsTheOutline) {
  const std::vector<ElementoPtr> elementi = UnoPerClasse();
  const Riquadro attesi[] = {
      {10, 20, 111, 21},  // a line: one pixel high
      {0, 0, 51, 41},     {0, 0, 61, 51},
      {10, 10, 91, 51},   {65, 60, 136, 141},  // the hexagon's vertices, not its circle
      {60, 60, 141, 101},  // the clockwise half circle over the centre (y down: top half)
  };
  // Element and expected box are paired by index, so a class added to UnoPerClasse needs its box
  // at the same place.
  for (std::size_t i = 0; i < elementi.size(); ++i) {
    SCOPED_TRACE(elementi[i]->Scrivi());
    EXPECT_EQ(elementi[i]->Ingombro(), attesi[i]);
  }
  EXPECT_EQ(Prova(1)->Ingombro(), Riquadro{});
}

// The tolerance is a distance to the outline, limit included: (60,23) is 3 from the line and hits,
// (60,24) misses. It also counts past the ends, where (113,20) is 3 from (110,20). The inside of a
// closed shape is no hit: (50,30) is 20 from the nearest sides of the rectangle.
TEST(ModificaElemento, ColpitoOnTheOutlineWithinTheTolerance) {
  const std::vector<ElementoPtr> elementi = UnoPerClasse();
  struct Caso {
    std::size_t elemento;
    Coord p;
    double tolleranza;
    bool atteso;
  };
  const Caso casi[] = {
      {0, {60, 23}, 3, true},    {0, {60, 24}, 3, false}, {0, {114, 20}, 3, false},
      {0, {113, 20}, 3, true},   {1, {50, 20}, 2, true},  {1, {25, 20}, 2, false},
      {2, {45, 30}, 2, true},    {2, {30, 25}, 2, false},  // inside, far from the sides
      {3, {90, 30}, 1, true},    {3, {50, 30}, 4, false}, {4, {100, 60}, 1, true},
      {4, {100, 100}, 5, false}, {5, {100, 60}, 1, true},  // on the drawn half
      {5, {100, 140}, 1, false},                           // on the other half
      {5, {100, 100}, 5, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message()
                 << elementi[c.elemento]->Scrivi() << " at " << c.p.x << ',' << c.p.y);
    EXPECT_EQ(elementi[c.elemento]->Colpito(c.p, c.tolleranza), c.atteso);
  }
}

TEST(ModificaElemento, ClonaKeepsPenAndMovedFlagAndTraslaIsUndone) {
  // The vector returned here lives until the loop ends, so the references into it stay valid.
  for (ElementoPtr& e : UnoPerClasse()) {
    SCOPED_TRACE(e->Scrivi());
    Penna rossa;
    rossa.colore = Colore{255, 0, 0};
    rossa.stile = StilePenna::Punto;
    e->ImpostaPenna(rossa);
    e->SegnaSpostato();
    // Cloned after the pen and the flag are set and before the move, so the copy must carry both
    // and keep the old position.
    const ElementoPtr copia = e->Clona();
    EXPECT_EQ(copia->Scrivi(), e->Scrivi());
    EXPECT_EQ(copia->PennaPropria(), rossa);
    EXPECT_TRUE(copia->Spostato());
    const std::string prima = e->Scrivi();
    const Riquadro box = e->Ingombro();
    e->Trasla(7, -3);
    EXPECT_EQ(e->Ingombro(), (Riquadro{box.left + 7, box.top - 3, box.right + 7, box.bottom - 3}));
    EXPECT_EQ(copia->Scrivi(), prima);  // the copy stays where it was
    // The opposite move must give back the same text exactly, with no rounding left behind.
    e->Trasla(-7, 3);
    EXPECT_EQ(e->Scrivi(), prima);
  }
}

TEST(ModificaElemento, BoxHelpers) {
  // The two boxes share the single pixel (9,9).
  EXPECT_TRUE(Sovrapposti({0, 0, 10, 10}, {9, 9, 20, 20}));
  EXPECT_FALSE(Sovrapposti({0, 0, 10, 10}, {10, 0, 20, 10}));  // right is exclusive
  // Edges that coincide still count as contained.
  EXPECT_TRUE(Contenuto({1, 1, 10, 10}, {0, 0, 10, 10}));
  EXPECT_FALSE(Contenuto({1, 1, 11, 10}, {0, 0, 10, 10}));
  // A segment of no length is a point: the distance from (3,4) to (0,0) is 5.
  EXPECT_DOUBLE_EQ(DistanzaDaSegmento({3, 4}, Retta(0, 0, 0, 0)), 5.0);
  EXPECT_DOUBLE_EQ(DistanzaDaSegmento({5, 4}, Retta(0, 0, 10, 0)), 4.0);
  // Past the end the distance is to the end point (10,0), 3 across and 4 down, so 5; the endless
  // line would give 4.
  EXPECT_DOUBLE_EQ(DistanzaDaSegmento({13, 4}, Retta(0, 0, 10, 0)), 5.0);
}

}  // namespace

namespace {

// The result is the shift to apply to the moved elements, not the target point: (103,4) moved by
// (-3,-4) lands on (100,0). An end goes before a side even when it is further off: (196,3) is 5
// from the corner (200,0) and 4 from the square's left side, and the corner wins.
TEST(Aggancio, TheNearestEndOrSideWithinTheThreshold) {
  struct Caso {
    const char* nome;
    std::vector<Coord> mossa;  // the moved polyline
    double soglia;
    // Empty when nothing lies within the threshold, as for (50,9), which is 9 from the line at a
    // threshold of 8.
    std::optional<Coord> atteso;
  };
  // The fixed elements: a line (0,0)-(100,0) and a square (200,0)-(260,60).
  const Caso casi[] = {
      {"end onto an end", {{103, 4}, {150, 50}}, 8, Coord{-3, -4}},
      {"end onto a side", {{50, 5}, {50, 60}}, 8, Coord{0, -5}},
      {"a vertex beats a nearer side", {{196, 3}, {150, 50}}, 8, Coord{4, -3}},
      {"beyond the threshold", {{50, 9}, {50, 60}}, 8, std::nullopt},
      {"the other end snaps", {{150, 50}, {98, 2}}, 8, Coord{2, -2}},
      {"a small threshold at a high zoom", {{103, 4}, {150, 50}}, 2, std::nullopt},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    PianoLavoro piano("A");
    piano.AggiungiElemento(std::make_unique<Linea>(0, 0, 100, 0, Penna{}));
    piano.AggiungiElemento(std::make_unique<Rettangolo>(Coord{200, 0}, Coord{260, 0},
                                                        Coord{260, 60}, Coord{200, 60}, Penna{}));
    // Added third, so it has index 2, the one passed to Aggancio as moved.
    piano.AggiungiElemento(std::make_unique<Spezzata>(c.mossa, Penna{}));
    const std::optional<Coord> scatto = Aggancio(piano, {2}, c.soglia);
    // Stops the test on a mismatch, so that c.atteso holds a value wherever scatto does.
    ASSERT_EQ(scatto.has_value(), c.atteso.has_value());
    if (scatto) {
      EXPECT_EQ(scatto->x, c.atteso->x);
      EXPECT_EQ(scatto->y, c.atteso->y);
    }
  }
  // The moved elements never snap onto each other.
  PianoLavoro piano("A");
  piano.AggiungiElemento(std::make_unique<Linea>(0, 0, 100, 0, Penna{}));
  // Its start (102,1) is about 2.2 from the other line's end (100,0), well within 8, yet with both
  // listed as moved there is no target left.
  piano.AggiungiElemento(std::make_unique<Linea>(102, 1, 150, 40, Penna{}));
  EXPECT_FALSE(Aggancio(piano, {0, 1}, 8).has_value());
  EXPECT_EQ(EstremiDi(*piano.Elementi()[0]), (std::vector<Coord>{{0, 0}, {100, 0}}));
}

}  // namespace
