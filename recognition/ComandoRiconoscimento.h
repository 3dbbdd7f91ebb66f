// The recognition command: every stroke of the current plane becomes at most one element.
#pragma once

#include <functional>
#include <ostream>

#include "model/PianoDiLavoro.h"

// Resets the element counter, exports the current plane's strokes to the log, builds one
// element per prepared stroke with PennaCorrente, calls ridisegna while the sketch is still
// consumed, then empties the sketch. Returns the number of stroke lines logged.
int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna);
