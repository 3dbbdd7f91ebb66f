// The sketch's own state: emptying it and what the repaint may draw of it.
#include "model/Schizzo.h"

#include <utility>

void schizzo::Pulisci() {
  Svuota();
  trattiPronti.clear();
  consumato = false;
}

void schizzo::ConservaPronti(std::vector<Tratto> pronti) {
  trattiPronti = std::move(pronti);
  Svuota();
  consumato = true;
}

int schizzo::ImportaTratti(const std::vector<Tratto>& letti) {
  int aggiunti = 0;
  for (const Tratto& t : letti) {
    if (t.empty()) continue;
    AggiungiTratto(t);
    ++aggiunti;
  }
  consumato = false;
  return aggiunti;
}

const std::vector<Tratto>* schizzo::TrattiDaDisegnare() const {
  if (consumato) return nullptr;
  return &Tratti();
}
