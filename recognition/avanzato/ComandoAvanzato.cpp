// The advanced recognition command over the current plane.
#include "recognition/avanzato/ComandoAvanzato.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "files/ScritturaDisegno.h"
#include "model/Penna.h"
#include "recognition/avanzato/Riconoscitore.h"

namespace avanzato {

namespace {

// "(x,y)-(x,y)-...-Pen Up" and the line end, as the point format writes a stroke.
std::string RigaDelLog(const Tratto& tratto) {
  std::string riga;
  riga.reserve(tratto.size() * 12 + 10);
  char cifre[16];
  const auto numero = [&](std::int32_t v) {
    const auto [fine, errore] = std::to_chars(cifre, cifre + sizeof cifre, v);
    (void)errore;
    riga.append(cifre, fine);
  };
  for (const Coord& p : tratto) {
    riga.push_back('(');
    numero(p.x);
    riga.push_back(',');
    numero(p.y);
    riga.append(")-");
  }
  riga.append("Pen Up");
  riga.append(FineRiga);
  return riga;
}

}  // namespace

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
      // The log receives the points as drawn, for the undo of this recognition: the line
      // is put together in memory and written at once.
      log << RigaDelLog(tratti[i]);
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
