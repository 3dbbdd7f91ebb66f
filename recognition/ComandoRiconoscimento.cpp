// The recognition command over the current plane, and the settings it starts from.
#include "recognition/ComandoRiconoscimento.h"

#include <memory>
#include <optional>
#include <vector>

#include "model/Curva.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "recognition/CostruisciElemento.h"
#include "recognition/Grafico.h"
#include "recognition/avanzato/ComandoAvanzato.h"

ElementoPtr RiconosciTratto(const Tratto& tratto, const Penna& pen) {
  grafico g(tratto);
  g.Riconosci();
  if (g.Poligonale()) {
    const std::optional<std::vector<Retta>> rette = g.Rette();
    if (!rette) return nullptr;
    return CostruisciElemento(*rette, pen);
  }
  const std::optional<std::vector<ArcoStat>> archi = g.Archi();
  if (!archi || tratto.empty()) return nullptr;
  // The curve keeps the Arco part of each arc, not its error.
  return std::make_unique<Curva>(std::vector<Arco>(archi->begin(), archi->end()), tratto.front(),
                                 tratto.back(), pen);
}

int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna) {
  if (ImpostazioniCorrenti().RiconoscimentoAvanzato) {
    return avanzato::RiconosciCorrente(piani, log, ridisegna);
  }
  piani.AzzeraContatore();
  PianoLavoro* piano = piani.PianoCorrente();
  if (!piano) return 0;
  const schizzo::Esportazione esportazione = piano->Schizzo().EsportaTratti(log);
  for (const Tratto& tratto : esportazione.tratti) {
    piani.AggiungiElemento(RiconosciTratto(tratto, PennaCorrente()));
  }
  if (ridisegna) ridisegna();
  piano->Schizzo().Pulisci();
  return esportazione.registrati;
}

void ImpostazioniDiAvvio() { ImpostazioniCorrenti() = Impostazioni{}; }
