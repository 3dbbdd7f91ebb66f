// The writer of the drawing language: "Start", one block per plane, "End", CR LF line ends.
#pragma once

#include <ostream>
#include <string>

#include "model/PianoDiLavoro.h"

// The whole file.
std::ostream& operator<<(std::ostream& os, const Piani& piani);
// One plane's block: header line, one indented line per element, closing line.
std::ostream& operator<<(std::ostream& os, const PianoLavoro& piano);

// A plane name as the header line holds it, so that the reader reads the same letters back:
// only ASCII letters and digits are kept (the reader drops every other character and stops
// the name at "_"), and every "Start", which the reader would take for the keyword even
// inside a name, is written "St art" (the reader skips the space). A name of letters and
// digits without "Start" is written as held.
std::string NomePianoPerFile(const std::string& nome);

// The line end of every file the program writes.
inline constexpr const char* FineRiga = "\r\n";
