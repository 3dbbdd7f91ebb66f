// The preparation of drawn strokes for recognition: the export of a sketch's strokes and
// the densifying of each.
#pragma once

#include <ostream>

#include "geometry/Coord.h"
#include "model/Schizzo.h"

// Drops strokes of three points or fewer, logs the others as drawn, densifies them, joins
// and closes them, and keeps the result as the sketch's prepared strokes; marks the sketch
// consumed.
schizzo::Esportazione EsportaTratti(schizzo& s, std::ostream& log);

// Makes consecutive points of the stroke 8-neighbours by inserting the pixels between them,
// for every gap (larger coordinate difference) of up to 64 pixels. A wider gap g gets 63 of
// its pixels, evenly spaced: those ⌊m·g/64⌋ steps along its major axis, m = 1 … 63.
void Densifica(Tratto& tratto);
