// quila-cli erase: imports a point file, erases around every point of an eraser path and
// writes the strokes that remain as a point file.
#include <optional>
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Opzioni.h"
#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/AlberoPunti.h"
#include "model/PianoDiLavoro.h"

namespace cli {

namespace {

// The editor's eraser half-size, in pixels.
constexpr int MezzoLatoGomma = 15;
// The largest half-size the command line accepts, in pixels.
constexpr int MezzoLatoMassimo = 1000000;

}  // namespace

const char* const UsoCancella = "quila-cli erase IN.PTI PATH.PTI [--half N] [-o OUT.PTI]";

int Cancella(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(args, {{"--half", false}, {"-o", false}}, argomenti, errore)) {
    return ErroreUso(errore, UsoCancella);
  }
  if (argomenti.posizionali.size() != 2) {
    return ErroreUso("erase takes a point file and an eraser path", UsoCancella);
  }
  int mezzoLato = MezzoLatoGomma;
  if (const std::optional<std::string> valore = argomenti.Valore("--half")) {
    const std::optional<int> n = LeggiIntero(*valore, 0, MezzoLatoMassimo);
    if (!n) return ErroreUso("--half takes a whole number of pixels, not " + *valore, UsoCancella);
    mezzoLato = *n;
  }

  const std::string& ingresso = argomenti.posizionali[0];
  const std::string& percorso = argomenti.posizionali[1];
  Piani piani;
  piani.AggiungiPiano("NoName01");
  if (const int esito = ImportaIngresso(piani.PianoCorrente()->Schizzo(), ingresso);
      esito != Successo) {
    return esito;
  }
  // The path keeps every recorded position: it does not go through the store's rules.
  FilePTI::Lettura posizioni = FilePTI::LeggiConEsito(percorso);
  if (posizioni.esito == EsitoLettura::MemoriaEsaurita)
    return ErroreFile("out of memory while reading " + percorso);
  if (posizioni.esito != EsitoLettura::Letto)
    return ErroreFile("cannot read eraser path " + percorso);
  AlberoPunti traccia;
  traccia.Tratti() = std::move(posizioni.tratti);
  if (!piani.CancellaConGomma(traccia, mezzoLato)) {
    return ErroreFile("out of memory while erasing " + ingresso);
  }

  std::ostringstream testo;
  testo << "Start" << FineRiga;
  for (const Tratto& tratto : piani.PianoCorrente()->Schizzo().Tratti()) {
    if (tratto.empty()) continue;
    for (const Coord& c : tratto) testo << c << '-';
    testo << "Pen Up" << FineRiga;
  }
  testo << "End" << FineRiga;
  // A string stream that runs out of memory only stops taking text.
  if (!testo) return ErroreFile("out of memory while erasing " + ingresso);
  return ScriviRisultato(argomenti, testo.str());
}

}  // namespace cli
