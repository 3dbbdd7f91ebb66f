// The commands of quila-cli; each takes the arguments after its name and returns the exit
// status.
#pragma once

#include <string>
#include <vector>

namespace cli {

// recognize IN.PTI... [--set NAME=VALUE]... [--log FILE]
//           [-o OUT.QSK | --out-dir DIR [--log-dir LOGDIR] [-j N]]
extern const char* const UsoRiconosci;
int Riconosci(const std::vector<std::string>& args);

// erase IN.PTI PATH.PTI [--half N] [-o OUT.PTI]
extern const char* const UsoCancella;
int Cancella(const std::vector<std::string>& args);

// adjust IN.QSK... [--soglia N] [--set NAME=VALUE]... [-o OUT.QSK | --out-dir DIR [-j N]]
extern const char* const UsoAssesta;
int Assesta(const std::vector<std::string>& args);

// convert IN.QSK... [--set NAME=VALUE]... [-o OUT.QSK | --out-dir DIR [-j N]]
extern const char* const UsoConverti;
int Converti(const std::vector<std::string>& args);

}  // namespace cli
