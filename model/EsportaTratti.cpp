// The export of a sketch's strokes for recognition: placeholder until it lands.
#include "model/Schizzo.h"

void Densifica(Tratto&) {}

schizzo::Esportazione schizzo::EsportaTratti(std::ostream&) {
  Svuota();
  consumato = true;
  return {trattiPronti, 0};
}
