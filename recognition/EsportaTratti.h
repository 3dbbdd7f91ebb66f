// The preparation of drawn strokes for recognition. The sketch's own export
// (schizzo::EsportaTratti) is defined with it, in EsportaTratti.cpp.
#pragma once

#include "geometry/Coord.h"

// Makes consecutive points of the stroke 8-neighbours by inserting the pixels between them.
void Densifica(Tratto& tratto);
