// Fuzz target: a point file's strokes recognised in the advanced mode (and, when they lie
// on an ordinary drawing surface, in the exact mode too); the drawing made of them is
// written, read back and written again to the same text, and every stroke either went into
// an element and the log or stayed in the sketch.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "recognition/ComandoRiconoscimento.h"

namespace {

// Enough for any drawing by hand, few enough for a fuzzer's pace.
constexpr std::size_t PuntiMassimi = 20000;

std::string Scrivi(const Piani& piani) {
  std::ostringstream out;
  out << piani;
  return out.str();
}

void Riconosci(const std::vector<Tratto>& tratti, bool avanzato) {
  ImpostazioniCorrenti() = Impostazioni{};
  ImpostazioniCorrenti().RiconoscimentoAvanzato = avanzato;
  Piani piani;
  piani.Reimposta();
  std::size_t lunghi = 0;
  for (const Tratto& t : tratti) {
    piani.PianoCorrente()->Schizzo().AggiungiTratto(t);
  }
  for (const Tratto& t : piani.PianoCorrente()->Schizzo().Tratti()) lunghi += t.size() > 3;
  std::ostringstream log;
  const int registrati = RiconosciCorrente(piani, log, {});
  if (registrati < 0 || static_cast<std::size_t>(registrati) > lunghi) __builtin_trap();
  if (avanzato) {
    // Strokes either went into an element and the log, or stayed.
    const std::size_t rimasti = piani.PianoCorrente()->Schizzo().Tratti().size();
    if (rimasti + static_cast<std::size_t>(registrati) != lunghi) __builtin_trap();
    if (registrati == 0 && piani.ElementiAggiunti() != 0) __builtin_trap();
  }
  const std::string scritto = Scrivi(piani);
  Piani riletti;
  riletti.Reimposta();
  std::istringstream rilettura(scritto);
  ImpostazioniCorrenti().AssestamentoPoligoni = false;
  if (!riletti.Carica(rilettura) || Scrivi(riletti) != scritto) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
  CreaPenne();
  std::istringstream in(std::string(reinterpret_cast<const char*>(dati), dimensione));
  const auto tratti = FilePTI::Leggi(in);
  if (!tratti) return 0;
  std::size_t punti = 0;
  bool superficie = true;
  for (const Tratto& t : *tratti) {
    punti += t.size();
    for (const Coord& c : t)
      superficie = superficie && c.x >= 0 && c.y >= 0 && c.x < 4096 && c.y < 4096;
  }
  if (punti > PuntiMassimi) return 0;
  Riconosci(*tratti, true);
  if (superficie) Riconosci(*tratti, false);
  return 0;
}
