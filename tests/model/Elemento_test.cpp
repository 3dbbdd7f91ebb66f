// The element interface's shared parts: the segment box test and the pens.
#include <gtest/gtest.h>

#include "model/Elemento.h"

TEST(Retta, DentroRiquadroIsStrict) {
  struct Caso {
    Retta r;
    int x, y;
    bool atteso;
  };
  const Caso casi[] = {
      {Retta(0, 0, 10, 10), 5, 5, true},
      {Retta(0, 0, 10, 10), 0, 5, false},  // on the edge of the box
      {Retta(0, 0, 10, 10), 5, 10, false},
      {Retta(10, 10, 0, 0), 5, 5, true},  // either direction spans the same box
      {Retta(0, 5, 10, 5), 5, 5, false},  // a flat box holds no point
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << c.r << " at " << c.x << ',' << c.y);
    EXPECT_EQ(c.r.DentroRiquadro(c.x, c.y), c.atteso);
  }
}

TEST(Penne, StartValues) {
  PennaCorrente().colore = colori::Verde;
  CreaPenne();
  EXPECT_EQ(PennaCorrente(), (Penna{colori::Nero, 1, StilePenna::Continuo, ModoPenna::Copia}));
  EXPECT_EQ(PennaEvidenza(), (Penna{colori::Blu, 1, StilePenna::Continuo, ModoPenna::Copia}));
}
