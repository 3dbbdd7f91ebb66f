// Work planes and the plane set: current index, removal, visibility, the element counter
// and its undo, drawing order and highlight, and the two resets.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "model/ElementoProva.h"
#include "model/PianoDiLavoro.h"
#include "support/RecordingCanvas.h"

namespace {

using test::Prova;

// One word per plane: its name, "*" when current, "~" when hidden, its element ids in
// brackets, then "/n" for n strokes; after the planes the element counter.
std::string Descrivi(const Piani& piani) {
  // Unlike the counter, which is printed even at 0, the stroke count is left out for an empty
  // sketch: "A~[1] B*~[2] C[3] n=0" has no strokes.
  std::ostringstream s;
  for (int i = 0; i < piani.NumeroPiani(); ++i) {
    const PianoLavoro& p = *piani.ListaPiani()[static_cast<std::size_t>(i)];
    s << p.Nome() << (i == piani.Corrente() ? "*" : "") << (p.Visibile() ? "" : "~") << '[';
    for (std::size_t k = 0; k < p.Elementi().size(); ++k)
      s << (k ? "," : "") << p.Elementi()[k]->Scrivi();
    s << ']';
    if (!p.Schizzo().Tratti().empty()) s << '/' << p.Schizzo().Tratti().size();
    s << ' ';
  }
  s << "n=" << piani.ElementiAggiunti();
  return s.str();
}

// Planes A, B, C with elements 1, 2, 3 and the given one current.
Piani TrePiani(int corrente) {
  // Elements are added to the planes directly, so the set's counter is still 0 and the texts
  // expected after TrePiani end in "n=0".
  Piani piani;
  int id = 1;
  for (const char* nome : {"A", "B", "C"}) {
    piani.AggiungiPiano(nome);
    piani.PianoCorrente()->AggiungiElemento(Prova(id++));
  }
  // Needed after the loop, since the plane added last is the current one.
  piani.ImpostaCorrente(corrente);
  return piani;
}

// With no plane, queries give fixed answers and commands change nothing. The element handed over
// is neither kept nor counted, which the closing "n=0" shows.
TEST(Piani, EmptySetHasNoCurrentPlane) {
  Piani piani;
  EXPECT_EQ(piani.Corrente(), -1);
  EXPECT_EQ(piani.PianoCorrente(), nullptr);
  EXPECT_FALSE(piani.CorrenteVisibile());
  EXPECT_EQ(piani.NomeDi(0), "-Out Of Index-");
  piani.AggiungiElemento(Prova(1));
  piani.NascondiCorrente();
  piani.MostraCorrente();
  piani.CambiaVisibilita(0);
  piani.Rinomina(0, "x");
  piani.AnnullaUltimi(0);
  piani.EliminaPiano(0);  // an empty set keeps no current index
  test::RecordingCanvas canvas;
  piani.DisegnaTutti(canvas);
  // Not even a pen change reaches the canvas.
  EXPECT_TRUE(canvas.chiamate.empty());
  EXPECT_EQ(Descrivi(piani), "n=0");
  EXPECT_EQ(piani.Corrente(), -1);
}

// The two ways of adding differ in the current index alone: AggiungiPiano moves it to the new
// plane, AccodaPiano leaves it where it was.
TEST(Piani, AggiungiPianoMakesTheNewPlaneCurrentAccodaPianoDoesNot) {
  Piani piani;
  piani.AggiungiPiano("A");
  piani.AggiungiPiano("A");  // names need not be unique
  EXPECT_EQ(Descrivi(piani), "A[] A*[] n=0");
  piani.AccodaPiano(std::make_unique<PianoLavoro>("letto"));
  // A null plane is ignored and takes no place in the list.
  piani.AccodaPiano(nullptr);
  EXPECT_EQ(Descrivi(piani), "A[] A*[] letto[] n=0");
  piani.AggiungiPiano("C");
  // The planes are A, A, letto and C, so the new one is at index 3.
  EXPECT_EQ(piani.Corrente(), 3);
}

// Removing a plane before the current one must lower the index as well: with C current at 2 and
// plane 0 deleted, C moves to 1 and the index has to follow. An index that names no plane changes
// nothing while a plane is current.
TEST(Piani, EliminaPianoKeepsTheCurrentIndexOnAPlane) {
  struct Caso {
    int corrente;
    int indice;
    const char* dopo;
  };
  const Caso casi[] = {
      {2, 2, "A[1] B*[2] n=0"},       // the current plane goes: the one before it
      {0, 0, "B*[2] C[3] n=0"},       // the first and current goes: the new first
      {2, 0, "B[2] C*[3] n=0"},       // one before the current: the same plane stays current
      {1, 2, "A[1] B*[2] n=0"},       // one after the current
      {0, 1, "A*[1] C[3] n=0"},       //
      {1, 3, "A[1] B*[2] C[3] n=0"},  // no such plane
      {1, -1, "A[1] B*[2] C[3] n=0"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << "current " << c.corrente << ", delete " << c.indice);
    Piani piani = TrePiani(c.corrente);
    piani.EliminaPiano(c.indice);
    EXPECT_EQ(Descrivi(piani), c.dopo);
  }
}

// AccodaPiano leaves both planes without a current one. The call then deletes nothing, as 5 names
// no plane, but it still moves the current index from -1 to 0. In an empty set it stays at -1.
TEST(Piani, EliminaPianoWithoutCurrentMakesTheFirstCurrent) {
  Piani piani;
  piani.AccodaPiano(std::make_unique<PianoLavoro>("A"));
  piani.AccodaPiano(std::make_unique<PianoLavoro>("B"));
  piani.EliminaPiano(5);
  EXPECT_EQ(Descrivi(piani), "A*[] B[] n=0");
}

// A set with one plane is not left empty: the plane loses its elements and its name, while the
// stroke and the hidden state remain, as "~" and "/1" show.
TEST(Piani, EliminaPianoOnTheOnlyPlaneKeepsItRenamed) {
  Piani piani;
  piani.AggiungiPiano("solo");
  PianoLavoro& p = *piani.PianoCorrente();
  p.AggiungiElemento(Prova(1));
  p.AggiungiElemento(Prova(2));
  p.Schizzo().AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  p.Nascondi();
  piani.EliminaPiano(0);
  EXPECT_EQ(Descrivi(piani), "NoName01*~[]/1 n=0");
}

TEST(Piani, OutOfRangeIndicesNameNoPlane) {
  Piani piani = TrePiani(1);
  // Hides B first, so that a toggle or a show applied to the current plane by mistake would change
  // the text.
  piani.PianoCorrente()->Nascondi();
  // 3 is the first index past the end, and INT_MIN the lowest an int can hold.
  for (int i : {3, 4, -1, INT_MIN}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(piani.NomeDi(i), "-Out Of Index-");
    EXPECT_FALSE(piani.VisibileDi(i));
    EXPECT_EQ(piani.Piano(i), nullptr);
    piani.Rinomina(i, "x");
    piani.CambiaVisibilita(i);
    // A bad index does not clear the selection: B stays current.
    piani.ImpostaCorrente(i);
  }
  EXPECT_EQ(Descrivi(piani), "A[1] B*~[2] C[3] n=0");
  EXPECT_EQ(piani.NomeDi(2), "C");
  EXPECT_TRUE(piani.VisibileDi(0));
  EXPECT_FALSE(piani.VisibileDi(1));
}

// CambiaVisibilita toggles, so the second call on plane 0 brings it back. NascondiCorrente and
// MostraCorrente set a fixed state on the current plane.
TEST(Piani, VisibilityCommands) {
  Piani piani = TrePiani(1);
  piani.CambiaVisibilita(0);
  piani.NascondiCorrente();
  EXPECT_FALSE(piani.CorrenteVisibile());
  EXPECT_EQ(Descrivi(piani), "A~[1] B*~[2] C[3] n=0");
  piani.CambiaVisibilita(0);
  piani.MostraCorrente();
  EXPECT_TRUE(piani.CorrenteVisibile());
  piani.Rinomina(2, "nuovo");
  EXPECT_EQ(Descrivi(piani), "A[1] B*[2] nuovo[3] n=0");

  // Index 0 is valid here; it is the missing current plane that makes the toggle do nothing.
  Piani senzaCorrente;
  senzaCorrente.AccodaPiano(std::make_unique<PianoLavoro>("A"));
  senzaCorrente.CambiaVisibilita(0);  // nothing while no plane is current
  EXPECT_TRUE(senzaCorrente.VisibileDi(0));
}

// The undo takes as many elements from the end of the given plane as the counter says and then
// sets the counter to 0, which also happens when the index names no plane.
TEST(Piani, AnnullaUltimiRemovesTheCountedElements) {
  struct Caso {
    // How many of the five elements are added after the last reset of the counter.
    int contati;
    int indice;
    const char* dopo;
  };
  const Caso casi[] = {
      {3, 0, "A*[1,2] n=0"},        {0, 0, "A*[1,2,3,4,5] n=0"}, {5, 0, "A*[] n=0"},
      {3, 1, "A*[1,2,3,4,5] n=0"},  // no such plane: only the counter is reset
      {3, -1, "A*[1,2,3,4,5] n=0"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.contati << " counted, plane " << c.indice);
    Piani piani;
    piani.AggiungiPiano("A");
    for (int id = 1; id <= 5; ++id) {
      // Resets just before the first element that is to count: for 3 that is id 3, so elements 3,
      // 4 and 5 count. For 0 it would be id 6, which the loop does not reach, so the reset is done
      // after it.
      if (id == 6 - c.contati) piani.AzzeraContatore();
      piani.AggiungiElemento(Prova(id));
    }
    if (c.contati == 0) piani.AzzeraContatore();
    EXPECT_EQ(piani.ElementiAggiunti(), c.contati);
    piani.AnnullaUltimi(c.indice);
    EXPECT_EQ(Descrivi(piani), c.dopo);
  }
}

// Removing an element through the plane does not lower the counter: it still says 3 with two
// elements left, and the undo must end when the list is empty.
TEST(Piani, AnnullaUltimiStopsAtAnEmptyPlane) {
  Piani piani;
  piani.AggiungiPiano("A");
  for (int id = 1; id <= 3; ++id) piani.AggiungiElemento(Prova(id));
  piani.PianoCorrente()->RimuoviUltimoElemento();
  piani.AnnullaUltimi(0);
  EXPECT_EQ(Descrivi(piani), "A*[] n=0");
}

// Were the null counted, the counter would be 2 and the undo would take element 1 as well.
TEST(Piani, AbsentElementIsNotCounted) {
  Piani piani;
  piani.AggiungiPiano("A");
  piani.AggiungiElemento(Prova(1));
  // Leaves element 1 outside the count, so the undo has something it must not touch.
  piani.AzzeraContatore();
  piani.AggiungiElemento(nullptr);
  piani.AggiungiElemento(Prova(2));
  EXPECT_EQ(piani.ElementiAggiunti(), 1);
  piani.AnnullaUltimi(0);  // takes the new element only
  EXPECT_EQ(Descrivi(piani), "A*[1] n=0");
}

// For the current plane the highlight pen replaces each element's own. Planes are drawn in list
// order and elements in the order they were added, with the pen set before each one.
TEST(Piani, DisegnaTuttiDrawsVisiblePlanesAndTheCurrentHighlighted) {
  CreaPenne();
  // Differs from the highlight in colour, width and style, so the recorded pen tells which of the
  // two was used.
  const Penna rossa{{255, 0, 0}, 2, StilePenna::Tratteggio, ModoPenna::Copia};
  Piani piani;
  for (const char* nome : {"A", "B", "C"}) piani.AggiungiPiano(nome);
  for (int i = 0; i < 3; ++i) {
    // The id returns as the x of the recorded move, so the tens tell the plane and the units the
    // element: "move 12,0" is the second element of plane 1.
    piani.Piano(i)->AggiungiElemento(std::make_unique<test::ElementoProva>(10 * i + 1, rossa));
    piani.Piano(i)->AggiungiElemento(std::make_unique<test::ElementoProva>(10 * i + 2, rossa));
  }
  piani.Piano(1)->Nascondi();

  struct Caso {
    int corrente;
    std::vector<std::string> chiamate;
  };
  const std::string proprio = "pen 255,0,0 w2 dash";
  const std::string evidenza = "pen 0,0,255 w1 solid";
  const Caso casi[] = {
      // a hidden current plane is drawn, highlighted
      {1,
       {proprio, "move 1,0", proprio, "move 2,0", evidenza, "move 11,0", evidenza, "move 12,0",
        proprio, "move 21,0", proprio, "move 22,0"}},
      // once another plane is current it is not drawn
      {2, {proprio, "move 1,0", proprio, "move 2,0", evidenza, "move 21,0", evidenza, "move 22,0"}},
  };
  // The planes are not changed between the cases apart from the current index, so B stays hidden
  // in both.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.corrente);
    piani.ImpostaCorrente(c.corrente);
    // A new canvas for each case, as the calls recorded for one must not run into the next.
    test::RecordingCanvas canvas;
    piani.DisegnaTutti(canvas);
    EXPECT_EQ(canvas.chiamate, c.chiamate);
  }
}

// Plane 0 survives even though plane 2 was current. It loses its elements and its name but keeps
// its stroke and stays hidden; the other planes go with all they hold.
TEST(Piani, ReimpostaKeepsTheFirstPlaneEmptied) {
  Piani piani = TrePiani(2);
  piani.Piano(0)->Schizzo().AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  piani.Piano(0)->Nascondi();
  piani.Piano(1)->Schizzo().AggiungiTratto({{5, 0}, {6, 0}, {7, 0}, {8, 0}});
  // Brings the counter to 1, so that the "n=0" below shows it was reset.
  piani.AggiungiElemento(Prova(4));
  piani.Reimposta();
  EXPECT_EQ(Descrivi(piani), "NoName01*~[]/1 n=0");

  Piani vuoto;
  vuoto.Reimposta();  // still ends with one current plane
  EXPECT_EQ(Descrivi(vuoto), "NoName01*[] n=0");
}

// Starts much like the test before, but here the stroke and the hidden state of the first plane
// are gone too.
TEST(Piani, RicreaLeavesOneEmptyVisiblePlane) {
  Piani piani = TrePiani(2);
  piani.Piano(0)->Schizzo().AggiungiTratto({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  piani.Piano(0)->Nascondi();
  piani.AggiungiElemento(Prova(4));
  piani.Ricrea();
  EXPECT_EQ(Descrivi(piani), "NoName01*[] n=0");
}

TEST(PianoLavoro, ElementList) {
  PianoLavoro p("P");
  // On an empty list this does nothing.
  p.RimuoviUltimoElemento();
  p.AggiungiElemento(nullptr);
  EXPECT_TRUE(p.Elementi().empty());
  for (int id : {1, 2, 3}) p.AggiungiElemento(Prova(id));
  // Takes the last one added, id 3, so 1 and 2 are left to draw.
  p.RimuoviUltimoElemento();
  test::RecordingCanvas canvas;
  p.DisegnaElementi(canvas, false);
  EXPECT_EQ(canvas.Tracciato(), (std::vector<std::string>{"move 1,0", "move 2,0"}));
  p.SvuotaElementi();
  EXPECT_TRUE(p.Elementi().empty());
  // Emptying the list does not touch the visibility, which is on from the start.
  EXPECT_TRUE(p.Visibile());
}

}  // namespace
