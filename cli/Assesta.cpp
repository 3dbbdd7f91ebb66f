// quila-cli adjust: reads a drawing file, snaps the loose ends of its current plane (the
// first one) as the editor's adjustment button does, and writes the drawing.
#include <optional>

#include "cli/Comandi.h"
#include "cli/Disegno.h"
#include "cli/Lotto.h"

namespace cli {

namespace {

// The editor's threshold, in pixels.
constexpr int SogliaEditor = 8;
// The largest threshold the command line accepts, in pixels.
constexpr int SogliaMassima = 1000000;

// Reads, adjusts and gives the drawing's text, or the exit status of a failure.
int AssestaFile(const std::string& ingresso, int soglia, std::string& testo) {
  Piani piani;
  if (const int esito = CaricaDisegno(ingresso, piani); esito != Successo) return esito;
  if (!piani.AssestaCorrente(soglia))
    return ErroreFile("out of memory while adjusting " + ingresso);
  testo = TestoDisegno(piani);
  return Successo;
}

}  // namespace

const char* const UsoAssesta =
    "quila-cli adjust IN.QSK... [--soglia N] [--set NAME=VALUE]... "
    "[-o OUT.QSK | --out-dir DIR [-j N]]";

int Assesta(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(
          args,
          {{"--soglia", false}, {"--set", true}, {"-o", false}, OpzioneCartella, OpzioneLavoratori},
          argomenti, errore)) {
    return ErroreUso(errore, UsoAssesta);
  }
  int soglia = SogliaEditor;
  if (const std::optional<std::string> valore = argomenti.Valore("--soglia")) {
    const std::optional<int> n = LeggiIntero(*valore, 0, SogliaMassima);
    if (!n) return ErroreUso("--soglia takes a whole number of pixels, not " + *valore, UsoAssesta);
    soglia = *n;
  }
  if (!InLotto(argomenti)) {
    if (const int e = ControllaSingolo(argomenti, "expected one drawing file", UsoAssesta))
      return e;
  }
  if (const int esito = PreparaImpostazioni(argomenti, UsoAssesta); esito != Successo) return esito;
  if (InLotto(argomenti)) {
    const auto assesta = [soglia](const Compito& compito) {
      std::string testo;
      if (const int esito = AssestaFile(compito.ingresso, soglia, testo); esito != Successo)
        return esito;
      return ScriviFile(compito.uscita, testo);
    };
    return EseguiLotto(argomenti, {UsoAssesta, "QSK", true, assesta});
  }
  std::string testo;
  if (const int esito = AssestaFile(argomenti.posizionali.front(), soglia, testo);
      esito != Successo)
    return esito;
  return ScriviRisultato(argomenti, testo);
}

}  // namespace cli
