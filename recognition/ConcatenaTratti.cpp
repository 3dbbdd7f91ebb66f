// Stroke filtering and concatenation: placeholder that passes the strokes through.
#include "recognition/ConcatenaTratti.h"

std::vector<Tratto> ConcatenaTratti(std::vector<Tratto>& tratti) {
  std::vector<Tratto> pronti = std::move(tratti);
  tratti.clear();
  return pronti;
}
