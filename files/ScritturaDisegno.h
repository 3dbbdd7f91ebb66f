// The writer of the drawing language: "Start", one block per plane, "End", CR LF line ends.
#pragma once

#include <ostream>
#include <string>

#include "model/PianoDiLavoro.h"

// The whole file.
std::ostream& operator<<(std::ostream& os, const Piani& piani);
// One plane's block: header line, one indented line per element, closing line.
std::ostream& operator<<(std::ostream& os, const PianoLavoro& piano);

// The line end of every file the program writes.
inline constexpr const char* FineRiga = "\r\n";
