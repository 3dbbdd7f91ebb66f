// The recognition command: every stroke of the current plane becomes at most one element.
// One operation serves the editor and the command-line tool.
#pragma once

#include <functional>
#include <ostream>

#include "geometry/Coord.h"
#include "model/Elemento.h"
#include "model/PianoDiLavoro.h"

// Resets the element counter, exports the current plane's strokes to the log, builds one
// element per prepared stroke with PennaCorrente and adds it to the current plane (counted
// in ElementiAggiunti), calls ridisegna (when given) while the sketch is still consumed, then
// empties the sketch. Returns the number of stroke lines logged. Nothing without a current
// plane. With the setting RiconoscimentoAvanzato on, the advanced recogniser does the work
// instead (recognition/avanzato/ComandoAvanzato.h).
int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna);

// The element of one prepared stroke: the builder's for a polygonal stroke, a curve of its
// arcs otherwise; none when the stroke gives no element.
ElementoPtr RiconosciTratto(const Tratto& tratto, const Penna& pen);

// Puts the recognition settings back to the values the editor starts with.
void ImpostazioniDiAvvio();
