// Reading and writing a drawing file for the commands that work on a whole drawing (adjust,
// convert), and the settings every recognising command starts from.
#pragma once

#include <string>

#include "cli/Opzioni.h"
#include "model/PianoDiLavoro.h"

namespace cli {

// Starts from the default settings, applies every --set and gives the pens their start
// values. Returns Successo, or UsoErrato after reporting a bad setting with the usage line.
int PreparaImpostazioni(const Argomenti& argomenti, const char* uso);

// Reads the drawing file into piani, whose first plane becomes current. Returns Successo, or
// FileNonValido after reporting a file that cannot be read or is no valid drawing.
int CaricaDisegno(const std::string& ingresso, Piani& piani);

// The drawing as the editor saves it.
std::string TestoDisegno(const Piani& piani);

// The one positional argument, or an error with the usage when there is not exactly one or
// -j comes without --out-dir.
int ControllaSingolo(const Argomenti& argomenti, const char* messaggio, const char* uso);

}  // namespace cli
