// How the read of a drawing or a point file ended.
#pragma once

enum class EsitoLettura {
  Letto,
  NonValido,        // not a file of its kind, or the stream failed
  MemoriaEsaurita,  // memory ran out while reading: nothing read is kept
};
