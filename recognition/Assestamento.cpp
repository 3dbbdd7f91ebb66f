// The end-point adjustment of a work plane and of the current plane of the set.
#include <new>

#include "model/PianoDiLavoro.h"
#include "recognition/Grafo.h"

bool PianoLavoro::Assesta(int soglia) {
  try {
    grafo g(elementi);
    return g.Esegui(soglia);
  } catch (const std::bad_alloc&) {
    return false;  // the graph was being built: nothing moved
  }
}

bool Piani::AssestaCorrente(int soglia) {
  PianoLavoro* piano = PianoCorrente();
  return piano == nullptr || piano->Assesta(soglia);
}
