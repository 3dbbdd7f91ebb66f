// The end-point adjustment of a work plane and of the current plane of the set.
#include <new>

#include "model/PianoDiLavoro.h"
#include "recognition/Grafo.h"

bool PianoLavoro::Assesta(int soglia) {
  return Assesta(soglia, Avanzamento{}) == Conclusione::Completato;
}

Conclusione PianoLavoro::Assesta(int soglia, const Avanzamento& avanzamento) {
  try {
    grafo g(elementi);
    return g.Esegui(soglia, avanzamento);
  } catch (const std::bad_alloc&) {
    return Conclusione::MemoriaEsaurita;  // the graph was being built: nothing moved
  }
}

bool Piani::AssestaCorrente(int soglia) {
  return AssestaCorrente(soglia, Avanzamento{}) == Conclusione::Completato;
}

Conclusione Piani::AssestaCorrente(int soglia, const Avanzamento& avanzamento) {
  PianoLavoro* piano = PianoCorrente();
  return piano == nullptr ? Conclusione::Completato : piano->Assesta(soglia, avanzamento);
}
