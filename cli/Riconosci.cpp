// quila-cli recognize: imports a point file into a fresh drawing, recognises it once as the
// editor's recognition command does, and writes the drawing file.
#include <fstream>
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Opzioni.h"
#include "files/ScritturaDisegno.h"
#include "model/Penna.h"
#include "model/PianoDiLavoro.h"
#include "recognition/ComandoRiconoscimento.h"

namespace cli {

const char* const UsoRiconosci =
    "quila-cli recognize IN.PTI [--set NAME=VALUE]... [--log FILE] [-o OUT.QSK]";

int Riconosci(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(args, {{"--set", true}, {"--log", false}, {"-o", false}}, argomenti, errore)) {
    return ErroreUso(errore, UsoRiconosci);
  }
  if (argomenti.posizionali.size() != 1) {
    return ErroreUso("recognize takes one point file", UsoRiconosci);
  }
  ImpostazioniDiAvvio();
  if (!ApplicaImpostazioni(argomenti, errore)) return ErroreUso(errore, UsoRiconosci);
  CreaPenne();

  const std::string& ingresso = argomenti.posizionali.front();
  Piani piani;
  piani.AggiungiPiano("NoName01");
  if (!piani.PianoCorrente()->Schizzo().ImportaFilePunti(ingresso)) {
    return ErroreFile("cannot read point file " + ingresso);
  }

  // The working log as the editor writes it: "Start", one line per stroke, "End".
  std::ostringstream log;
  log << "Start" << FineRiga;
  RiconosciCorrente(piani, log, {});
  log << "End" << FineRiga;
  if (const std::optional<std::string> nomeLog = argomenti.Valore("--log")) {
    std::ofstream file(*nomeLog, std::ios::binary | std::ios::trunc);
    file << log.str();
    file.close();
    if (!file) return ErroreFile("cannot write log " + *nomeLog);
  }

  std::ostringstream disegno;
  disegno << piani;
  return ScriviRisultato(argomenti, disegno.str());
}

}  // namespace cli
