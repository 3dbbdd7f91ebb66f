// The preparation of drawn strokes for recognition. The sketch's own export
// (schizzo::EsportaTratti) is defined with it, in EsportaTratti.cpp.
#pragma once

#include "geometry/Coord.h"

// Makes consecutive points of the stroke 8-neighbours by inserting the pixels between them,
// for every gap (larger coordinate difference) of up to 64 pixels. A wider gap g gets 63 of
// its pixels, evenly spaced: those ⌊m·g/64⌋ steps along its major axis, m = 1 … 63.
void Densifica(Tratto& tratto);
