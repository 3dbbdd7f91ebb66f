// The two process-wide pens, owned here for the whole run.
#include "model/Penna.h"

namespace {
Penna penneCorrente;
Penna penneEvidenza{colori::Blu, 1, StilePenna::Continuo, ModoPenna::Copia};
}  // namespace

Penna& PennaCorrente() { return penneCorrente; }
Penna& PennaEvidenza() { return penneEvidenza; }

void CreaPenne() {
  penneCorrente = Penna{};
  penneEvidenza = Penna{colori::Blu, 1, StilePenna::Continuo, ModoPenna::Copia};
}
