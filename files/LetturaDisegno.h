// The reader of the drawing language: a scanner with three states and a parser that
// rebuilds planes and elements while it recognises the statements.
#pragma once

#include <istream>

#include "model/PianoDiLavoro.h"

// Reads a whole drawing from the text and appends its planes to the set with AccodaPiano,
// each with its elements (not counted in ElementiAggiunti) and its strokes. An element
// statement without a pen clause gives its element the pen passed here. At the first error
// (a token out of place, a number outside 32 signed bits, a pen clause out of range, a read
// failure of the stream) the set is reset by Ricrea to the single plane "NoName01" and false
// is returned. Piani::Carica empties the set first and then runs this with the start-up pen:
// an opened drawing looks as it was saved, whatever pen is chosen now.
bool LeggiDisegno(std::istream& testo, Piani& piani,
                  const Penna& pennaSenzaClausola = PennaIniziale);
// The same, telling a lack of memory (the set is reset as on any failure) from a text that
// is not a drawing.
EsitoLettura LeggiDisegnoConEsito(std::istream& testo, Piani& piani,
                                  const Penna& pennaSenzaClausola = PennaIniziale);
