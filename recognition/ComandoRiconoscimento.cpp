// The recognition command: placeholder until the recogniser lands.
#include "recognition/ComandoRiconoscimento.h"

int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna) {
  piani.AzzeraContatore();
  PianoLavoro* piano = piani.PianoCorrente();
  if (!piano) return 0;
  const int n = piano->Schizzo().EsportaTratti(log).registrati;
  if (ridisegna) ridisegna();
  piano->Schizzo().Pulisci();
  return n;
}
