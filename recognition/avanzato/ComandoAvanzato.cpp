// The advanced recognition command over the current plane.
#include "recognition/avanzato/ComandoAvanzato.h"

#include <utility>

#include "files/ScritturaDisegno.h"
#include "model/Penna.h"
#include "recognition/avanzato/Riconoscitore.h"

namespace avanzato {

std::vector<ElementoPtr> RiconosciTratti(const std::vector<Tratto>& tratti, const Penna& pen,
                                         std::vector<bool>& usati) {
  usati.assign(tratti.size(), false);
  std::vector<ElementoPtr> elementi;
  for (const Gruppo& g : Unisci(tratti)) {
    ElementoPtr e = RiconosciPercorso(g.percorso, pen);
    if (!e) continue;
    for (std::size_t i : g.tratti) usati[i] = true;
    elementi.push_back(std::move(e));
  }
  return elementi;
}

int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna) {
  piani.AzzeraContatore();
  PianoLavoro* piano = piani.PianoCorrente();
  if (!piano) return 0;
  // As in the exact mode, a stroke of three points or fewer is too short to recognise.
  std::vector<Tratto> tratti;
  for (Tratto& t : piano->Schizzo().Tratti()) {
    if (t.size() > 3) tratti.push_back(std::move(t));
  }
  piano->Schizzo().Pulisci();
  std::vector<bool> usati;
  std::vector<ElementoPtr> elementi = RiconosciTratti(tratti, PennaCorrente(), usati);
  int registrati = 0;
  for (std::size_t i = 0; i < tratti.size(); ++i) {
    if (usati[i]) {
      // The log receives the points as drawn, for the undo of this recognition.
      for (const Coord& p : tratti[i]) log << p << '-';
      log << "Pen Up" << FineRiga;
      ++registrati;
    } else {
      piano->Schizzo().AggiungiTratto(tratti[i]);
    }
  }
  for (ElementoPtr& e : elementi) piani.AggiungiElemento(std::move(e));
  if (ridisegna) ridisegna();
  return registrati;
}

}  // namespace avanzato
