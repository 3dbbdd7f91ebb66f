// Reading a drawing file for the commands that work on a whole drawing (adjust, convert).
#pragma once

#include "cli/Opzioni.h"
#include "model/PianoDiLavoro.h"

namespace cli {

// Starts from the default settings, applies every --set, then reads the drawing named by the
// single positional argument into piani, whose first plane becomes current. Returns Successo,
// or the exit status after reporting a bad command line (with the usage line) or a file that
// cannot be read or is no valid drawing.
int CaricaDisegno(const Argomenti& argomenti, const char* uso, Piani& piani);

// Writes the drawing to -o or standard output.
int ScriviDisegno(const Argomenti& argomenti, const Piani& piani);

}  // namespace cli
