// The writer of the drawing language: "Start", one block per plane, "End", CR LF line ends.
#pragma once

#include <ostream>
#include <string>

#include "model/PianoDiLavoro.h"

// The whole file.
std::ostream& operator<<(std::ostream& os, const Piani& piani);
// One plane's block: header line, one indented line per element, closing line.
std::ostream& operator<<(std::ostream& os, const PianoLavoro& piano);

// An element's statement as a drawing file holds it: its Scrivi, with the pen clause
// " Penna (r,g,b) - width - line type" before the closing ";" when the element's pen is not
// the start-up pen (black, width 1, solid). Elements drawn with the start-up pen are
// written exactly as Scrivi gives them.
std::string Istruzione(const Elemento& elemento);
// The pen clause of a pen, without the space before it: "Penna (255,0,0) - 1 - Continua".
std::string ClausolaPenna(const Penna& penna);
// The statement of a stroke not yet recognised: "Tratto (x,y) - (x,y) ... ;" with its points
// in order. A plane's block lists its strokes after its elements.
std::string IstruzioneTratto(const Tratto& tratto);

// A plane name as the header line holds it, so that the reader reads the same letters back:
// only ASCII letters and digits are kept (the reader drops every other character and stops
// the name at "_"), and every "Start", which the reader would take for the keyword even
// inside a name, is written "St art" (the reader skips the space). A name of letters and
// digits without "Start" is written as held.
std::string NomePianoPerFile(const std::string& nome);

// The line end of every file the program writes.
inline constexpr const char* FineRiga = "\r\n";
