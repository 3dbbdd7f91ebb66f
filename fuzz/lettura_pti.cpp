// Fuzz target: the point-file reader on arbitrary text; what it reads, written again in the
// point format, reads back the same.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/FilePTI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(dati), dimensione));
  const auto tratti = FilePTI::Leggi(in);
  if (!tratti) return 0;
  // A file that reads always ends with the empty stroke after its last "Pen Up" (or after
  // "Start", when it holds no stroke).
  if (tratti->empty() || !tratti->back().empty()) __builtin_trap();

  std::ostringstream scritto;
  scritto << "Start\r\n";
  for (std::size_t i = 0; i + 1 < tratti->size(); ++i) {
    for (const Coord& c : (*tratti)[i]) scritto << c << '-';
    scritto << "Pen Up\r\n";
  }
  scritto << "End\r\n";
  std::istringstream rilettura(scritto.str());
  if (FilePTI::Leggi(rilettura) != tratti) __builtin_trap();
  return 0;
}
