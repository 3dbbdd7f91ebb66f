// quila-cli: batch work over the core. The first argument names the command; the table
// below maps it to the function that runs it.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/Comandi.h"
#include "cli/Opzioni.h"

namespace {

struct Comando {
  const char* nome;
  const char* const* uso;
  int (*esegui)(const std::vector<std::string>& args);
};

const Comando comandi[] = {
    {"recognize", &cli::UsoRiconosci, &cli::Riconosci},
    {"erase", &cli::UsoCancella, &cli::Cancella},
    {"adjust", &cli::UsoAssesta, &cli::Assesta},
    {"convert", &cli::UsoConverti, &cli::Converti},
};

int Uso() {
  std::cerr << "usage:\n";
  for (const Comando& c : comandi) std::cerr << "  " << *c.uso << "\n";
  return cli::UsoErrato;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Uso();
  const std::string nome = argv[1];
  for (const Comando& c : comandi) {
    if (nome != c.nome) continue;
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
      return c.esegui(args);
    } catch (const std::bad_alloc&) {
      // The commands report what they can; whatever else runs out of memory names the
      // whole command line, files included.
      std::string riga = "quila-cli: out of memory while running " + nome;
      for (const std::string& a : args) riga += " " + a;
      std::cerr << riga << "\n";
      return cli::FileNonValido;
    }
  }
  std::cerr << "quila-cli: unknown command " << nome << "\n";
  return Uso();
}
