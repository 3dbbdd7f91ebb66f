// The end-point adjustment of a plane: placeholder until the adjustment graph lands.
#include "model/PianoDiLavoro.h"

void PianoLavoro::Assesta(int) {}

void Piani::AssestaCorrente(int soglia) {
  if (PianoLavoro* piano = PianoCorrente()) piano->Assesta(soglia);
}
