// Runs the real quila-cli binary for the command-line tests.
#include "support/EseguiCli.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/TestData.h"

namespace test {

Esito EseguiCli(const std::string& argomenti) {
  const std::string comando =
      std::string("'") + QUILA_CLI_PATH + "' " + argomenti + " > uscita.txt 2> errori.txt";
  const int stato = std::system(comando.c_str());
  Esito e;
  e.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  e.uscita = LeggiFile("uscita.txt");
  e.errori = LeggiFile("errori.txt");
  return e;
}

}  // namespace test
