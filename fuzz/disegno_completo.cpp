// Fuzz target: a drawing read from arbitrary text with the settings as they start, then
// drawn, listed, written, read back from what was written, adjusted, drawn and written again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/ScritturaDisegno.h"
#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "support/RecordingCanvas.h"

namespace {

std::string Scrivi(const Piani& piani) {
  std::ostringstream out;
  out << piani;
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
  CreaPenne();
  ImpostazioniCorrenti() = Impostazioni{};
  std::istringstream in(std::string(reinterpret_cast<const char*>(dati), dimensione));
  Piani piani;
  piani.Reimposta();
  if (!piani.Carica(in)) return 0;

  test::RecordingCanvas tela;
  piani.DisegnaTutti(tela);
  // What the listing window asks of every element.
  for (const auto& piano : piani.ListaPiani()) {
    for (const ElementoPtr& e : piano->Elementi()) {
      e->Segmenti();
      e->ScriviSegmenti();
    }
  }
  const std::string scritto = Scrivi(piani);

  // What the writer writes reads back, with its strokes and pens, and writing that again
  // gives the same text: a regular polygon keeps its vertex, a rectangle its angle.
  Piani riletti;
  riletti.Reimposta();
  std::istringstream rilettura(scritto);
  if (!riletti.Carica(rilettura) || Scrivi(riletti) != scritto) __builtin_trap();

  piani.AssestaCorrente(8);
  piani.DisegnaTutti(tela);
  Scrivi(piani);
  return 0;
}
