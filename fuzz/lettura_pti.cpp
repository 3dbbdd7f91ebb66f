// Fuzz target: the point-file reader on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/FilePTI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(dati), dimensione));
  const auto tratti = FilePTI::Leggi(in);
  // A file that reads always ends with the empty stroke after its last "Pen Up".
  if (tratti && (tratti->size() < 2 || !tratti->back().empty())) __builtin_trap();
  return 0;
}
