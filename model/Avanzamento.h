// The progress of a long command and the way to stop it early, for the editor to run it off
// the window's thread; the core itself starts no thread.
#pragma once

#include <cstdint>
#include <functional>

// Told now and then how far a long command has got (fatto out of totale, in a unit of the
// command's own; totale may grow as the work reveals more). Returning false asks the command
// to stop; a command stopped so leaves everything as it was before it began. An empty one
// lets the command run to its end.
using Avanzamento = std::function<bool(std::int64_t fatto, std::int64_t totale)>;

// How a long command ended.
enum class Conclusione {
  Completato,
  Annullato,        // stopped through its Avanzamento: nothing changed
  MemoriaEsaurita,  // memory ran out: nothing changed
};

// Whether the command goes on: asks the Avanzamento, when there is one.
inline bool Continua(const Avanzamento& avanzamento, std::int64_t fatto, std::int64_t totale) {
  return !avanzamento || avanzamento(fatto, totale);
}
