// Fuzz target: the drawing-file reader on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/Impostazioni.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
  CreaPenne();
  ImpostazioniCorrenti() = Impostazioni{};
  std::istringstream in(std::string(reinterpret_cast<const char*>(dati), dimensione));
  Piani piani;
  piani.Reimposta();
  const bool riuscito = piani.Carica(in);
  // Whatever happened, the set holds a plane and a valid current index.
  if (piani.NumeroPiani() < 1 || piani.PianoCorrente() == nullptr) __builtin_trap();
  if (!riuscito && (piani.NumeroPiani() != 1 || piani.NomeDi(0) != "NoName01")) __builtin_trap();
  return 0;
}
