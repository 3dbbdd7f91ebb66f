// quila-cli adjust: reads a drawing file, snaps the loose ends of its current plane (the
// first one) as the editor's adjustment button does, and writes the drawing.
#include <optional>

#include "cli/Comandi.h"
#include "cli/Disegno.h"

namespace cli {

namespace {

// The editor's threshold, in pixels.
constexpr int SogliaEditor = 8;
// The largest threshold the command line accepts, in pixels.
constexpr int SogliaMassima = 1000000;

}  // namespace

const char* const UsoAssesta =
    "quila-cli adjust IN.QSK [--soglia N] [--set NAME=VALUE]... [-o OUT.QSK]";

int Assesta(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(args, {{"--soglia", false}, {"--set", true}, {"-o", false}}, argomenti, errore)) {
    return ErroreUso(errore, UsoAssesta);
  }
  int soglia = SogliaEditor;
  if (const std::optional<std::string> valore = argomenti.Valore("--soglia")) {
    const std::optional<int> n = LeggiIntero(*valore, 0, SogliaMassima);
    if (!n) return ErroreUso("--soglia takes a whole number of pixels, not " + *valore, UsoAssesta);
    soglia = *n;
  }
  Piani piani;
  if (const int esito = CaricaDisegno(argomenti, UsoAssesta, piani); esito != Successo) {
    return esito;
  }
  piani.AssestaCorrente(soglia);
  return ScriviDisegno(argomenti, piani);
}

}  // namespace cli
