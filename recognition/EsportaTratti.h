// The preparation of drawn strokes for recognition: the export of a sketch's strokes and
// the densifying of each.
#pragma once

#include <ostream>
#include <string>

#include "geometry/Coord.h"
#include "model/Schizzo.h"

// Drops strokes of three points or fewer, logs the others as drawn, densifies them, joins
// and closes them, and keeps the result as the sketch's prepared strokes; marks the sketch
// consumed.
schizzo::Esportazione EsportaTratti(schizzo& s, std::ostream& log);
// The same, appending the log lines to righe.
schizzo::Esportazione EsportaTratti(schizzo& s, std::string& righe);

// Appends the log line of a stroke: each point as "(x,y)-", then "Pen Up" and the line end,
// the bytes that the stream operators of the points write.
void RigaDelTratto(const Tratto& tratto, std::string& righe);

// Makes consecutive points of the stroke 8-neighbours by inserting the pixels between them,
// for every gap (larger coordinate difference) of up to 64 pixels. A wider gap g gets 63 of
// its pixels, evenly spaced: those ⌊m·g/64⌋ steps along its major axis, m = 1 … 63.
void Densifica(Tratto& tratto);
