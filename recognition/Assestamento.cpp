// The end-point adjustment of a work plane and of the current plane of the set.
#include "model/PianoDiLavoro.h"
#include "recognition/Grafo.h"

void PianoLavoro::Assesta(int soglia) {
  grafo g(elementi);
  g.Esegui(soglia);
}

void Piani::AssestaCorrente(int soglia) {
  if (PianoLavoro* piano = PianoCorrente()) piano->Assesta(soglia);
}
