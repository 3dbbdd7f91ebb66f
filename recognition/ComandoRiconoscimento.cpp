// The recognition command over the current plane, and the settings it starts from.
#include "recognition/ComandoRiconoscimento.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Curva.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "recognition/CostruisciElemento.h"
#include "recognition/EsportaTratti.h"
#include "recognition/Grafico.h"
#include "recognition/avanzato/ComandoAvanzato.h"

namespace {

// The element of a segmented stroke.
ElementoPtr ElementoDi(const grafico& g, const Tratto& tratto, const Penna& pen) {
  if (g.Poligonale()) {
    const std::optional<std::vector<Retta>> rette = g.Rette();
    if (!rette) return nullptr;
    return CostruisciElemento(*rette, pen);
  }
  const std::optional<std::vector<ArcoStat>> archi = g.Archi();
  // The test for an empty stroke must come before front() and back(), which need at least one
  // point.
  if (!archi || tratto.empty()) return nullptr;
  // The curve keeps the Arco part of each arc, not its error.
  return std::make_unique<Curva>(std::vector<Arco>(archi->begin(), archi->end()), tratto.front(),
                                 tratto.back(), pen);
}

}  // namespace

ElementoPtr RiconosciTratto(const Tratto& tratto, const Penna& pen) {
  grafico g(tratto);
  g.Riconosci();
  return ElementoDi(g, tratto, pen);
}

std::optional<ElementoPtr> RiconosciTratto(const Tratto& tratto, const Penna& pen,
                                           const std::function<bool(double)>& continua) {
  grafico g(tratto);
  std::function<bool()> chiedi;
  // The wrapper reads the progress of g at the moment it is asked; without continua, chiedi stays
  // empty.
  if (continua) chiedi = [&] { return continua(g.Avanzato()); };
  g.Riconosci(chiedi);
  // Two kinds of nothing are kept apart: an empty optional means stopped, while a null pointer
  // inside it means the stroke gave no element.
  if (g.Fermato()) return std::nullopt;
  return ElementoDi(g, tratto, pen);
}

int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna) {
  // Only the count survives here, so running out of memory looks the same as a recognition that
  // logged nothing.
  return RiconosciCorrente(piani, log, ridisegna, Avanzamento{}).registrati;
}

namespace {

// The recognition of the sketch's copy; none when avanzamento stops it.
std::optional<RiconoscimentoPronto> Prepara(const PianoLavoro& piano,
                                            const Avanzamento& avanzamento) {
  RiconoscimentoPronto r;
  r.conPiano = true;
  if (ImpostazioniCorrenti().RiconoscimentoAvanzato) {
    std::ostringstream righe;
    if (!Continua(avanzamento, 0, 1)) return std::nullopt;
    // The advanced mode works on a plane set: one of its own, with the sketch alone.
    Piani prova;
    prova.AggiungiPiano(piano.Nome());
    // The sketch is copied, not moved, because piano is read only and must stay intact if the work
    // is stopped.
    prova.PianoCorrente()->Schizzo() = piano.Schizzo();
    r.registrati = avanzato::RiconosciCorrente(prova, righe, {});
    r.lavoro = std::move(prova.PianoCorrente()->Schizzo());
    r.elementi = std::move(prova.PianoCorrente()->Elementi());
    // A refusal here still throws away the finished work, since r has not reached the drawing yet.
    if (!Continua(avanzamento, 1, 1)) return std::nullopt;
    r.log = righe.str();
  } else {
    r.lavoro = piano.Schizzo();
    // The export consumes the copy in r.lavoro, and esportazione.tratti refers to strokes that
    // copy owns, so r.lavoro must not be emptied or moved before the loop ends.
    const schizzo::Esportazione esportazione = EsportaTratti(r.lavoro, r.log);
    r.registrati = esportazione.registrati;
    const auto totale = static_cast<std::int64_t>(esportazione.tratti.size());
    r.elementi.reserve(esportazione.tratti.size());
    std::int64_t k = 0;
    // A long stroke is asked about inside its segmentation too, the progress told in
    // 1/1024 of a stroke.
    constexpr std::int64_t parti = 1024;
    std::function<bool(double)> continua;
    if (avanzamento) {
      // k is captured by reference, so the same function serves every stroke of the loop below.
      continua = [&](double parte) {
        // Scaling by 1023 rather than 1024 keeps a stroke's progress below the start of the next.
        // With k = 2 of 4 strokes and parte = 0.5, 511.5 is cut to 511 and the report is 2559 of
        // 4096.
        const auto dentro = static_cast<std::int64_t>(std::clamp(parte, 0.0, 1.0) * (parti - 1));
        return avanzamento(k * parti + dentro, totale * parti);
      };
    }
    for (; k < totale; ++k) {
      if (!Continua(avanzamento, k * parti, totale * parti)) return std::nullopt;
      const Tratto& tratto = esportazione.tratti[static_cast<std::size_t>(k)];
      std::optional<ElementoPtr> e = RiconosciTratto(tratto, PennaCorrente(), continua);
      if (!e) return std::nullopt;
      // A null element is stored too, so elementi keeps one entry per prepared stroke, in stroke
      // order.
      r.elementi.push_back(std::move(*e));
    }
    if (!Continua(avanzamento, totale * parti, totale * parti)) return std::nullopt;
  }
  return r;
}

}  // namespace

Preparazione PreparaRiconoscimento(const Piani& piani, const Avanzamento& avanzamento) {
  const PianoLavoro* piano = piani.PianoCorrente();
  // A missing plane counts as completed, with conPiano left false, so that ApplicaRiconoscimento
  // still resets the counter.
  if (!piano) return {Conclusione::Completato, RiconoscimentoPronto{}};
  return PreparaRiconoscimento(*piano, avanzamento);
}

Preparazione PreparaRiconoscimento(const PianoLavoro& piano, const Avanzamento& avanzamento) {
  // Copying the sketch, exporting and building elements may all run out of memory; they touch only
  // local objects, so there is nothing to undo in the plane.
  try {
    std::optional<RiconoscimentoPronto> pronto = Prepara(piano, avanzamento);
    if (!pronto) return {Conclusione::Annullato, std::nullopt};
    return {Conclusione::Completato, std::move(pronto)};
  } catch (const std::bad_alloc&) {
    return {Conclusione::MemoriaEsaurita, std::nullopt};
  }
}

Riconoscimento ApplicaRiconoscimento(Piani& piani, RiconoscimentoPronto pronto, std::ostream& log,
                                     const std::function<void()>& ridisegna) {
  PianoLavoro* piano = piani.PianoCorrente();
  if (!piano || !pronto.conPiano) {
    piani.AzzeraContatore();
    return {};
  }
  try {
    // The room for all new elements is taken before the first change, so a failure returns with
    // counter, log and sketch untouched. With 10 elements present and 3 prepared, it reserves 13.
    piano->Elementi().reserve(piano->Elementi().size() + pronto.elementi.size());
  } catch (const std::bad_alloc&) {
    return {Conclusione::MemoriaEsaurita, 0};
  }
  // From here on nothing allocates: the drawing and the log take the result whole.
  piani.AzzeraContatore();
  log.write(pronto.log.data(), static_cast<std::streamsize>(pronto.log.size()));
  // The sketch goes in before the repaint: in the exact mode it arrives consumed, so
  // TrattiDaDisegnare gives nothing and the strokes are not drawn along with their elements.
  piano->Schizzo() = std::move(pronto.lavoro);
  for (ElementoPtr& e : pronto.elementi) piani.AggiungiElemento(std::move(e));
  if (ridisegna) ridisegna();
  // The exact mode empties the sketch once the drawing is repainted; the advanced one keeps
  // the strokes nothing fitted.
  if (!ImpostazioniCorrenti().RiconoscimentoAvanzato) piano->Schizzo().Pulisci();
  return {Conclusione::Completato, pronto.registrati};
}

Riconoscimento RiconosciCorrente(Piani& piani, std::ostream& log,
                                 const std::function<void()>& ridisegna,
                                 const Avanzamento& avanzamento) {
  Preparazione p = PreparaRiconoscimento(piani, avanzamento);
  // pronto holds a value only when the conclusion is Completato, so this test must precede the
  // dereference below.
  if (p.conclusione != Conclusione::Completato) return {p.conclusione, 0};
  return ApplicaRiconoscimento(piani, std::move(*p.pronto), log, ridisegna);
}

// This replaces the whole settings object, so settings read elsewhere, such as FiltroAttivo and
// DistanzaRicerca, return to their defaults too.
void ImpostazioniDiAvvio() { ImpostazioniCorrenti() = Impostazioni{}; }
