// The sketch's own state: emptying it and what the repaint may draw of it.
#include "model/Schizzo.h"

void schizzo::Pulisci() {
  Svuota();
  trattiPronti.clear();
  consumato = false;
}

const std::vector<Tratto>* schizzo::TrattiDaDisegnare() const {
  if (consumato) return nullptr;
  return &Tratti();
}
