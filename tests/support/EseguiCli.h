// Runs the real quila-cli binary for the command-line tests.
#pragma once

#include <string>

namespace test {

struct Esito {
  int stato = -1;  // the exit status, -1 when the tool did not exit normally
  std::string uscita;
  std::string errori;
};

// Runs quila-cli in the current directory with the arguments as one shell word list; its
// standard output and error go through uscita.txt and errori.txt there.
Esito EseguiCli(const std::string& argomenti);

}  // namespace test
