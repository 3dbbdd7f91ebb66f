// The recognition command in the advanced mode.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "model/Elemento.h"
#include "model/PianoDiLavoro.h"

namespace avanzato {

// The elements of a plane's strokes: one per group of joined strokes that fits a shape, in
// the order the groups were begun. usati[i] tells whether stroke i went into an element.
std::vector<ElementoPtr> RiconosciTratti(const std::vector<Tratto>& tratti, const Penna& pen,
                                         std::vector<bool>& usati);

// As RiconosciCorrente: resets the element counter, recognises the current plane's strokes
// of four points or more and adds the elements to the plane (counted). The strokes that went
// into an element are written to the log as drawn and leave the sketch; strokes that nothing
// fits stay in the sketch as they were drawn. Calls ridisegna (when given) once the sketch
// holds only those. Returns the number of stroke lines logged.
int RiconosciCorrente(Piani& piani, std::ostream& log, const std::function<void()>& ridisegna);

}  // namespace avanzato
