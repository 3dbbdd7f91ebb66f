// quila-cli recognize: imports a point file into a fresh drawing, recognises it once as the
// editor's recognition command does, and writes the drawing file.
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Opzioni.h"
#include "cli/ScritturaSicura.h"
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
  // The outputs are of other kinds than the point file read: writing one over it would
  // lose the strokes.
  const std::string& ingresso = argomenti.posizionali.front();
  const std::optional<std::string> uscita = argomenti.Valore("-o");
  const std::optional<std::string> nomeLog = argomenti.Valore("--log");
  for (const std::optional<std::string>& nome : {uscita, nomeLog}) {
    if (nome && StessoFile(*nome, ingresso)) {
      return ErroreUso("the output " + *nome + " would replace the point file " + ingresso,
                       UsoRiconosci);
    }
  }
  if (uscita && nomeLog && (*uscita == *nomeLog || StessoFile(*uscita, *nomeLog))) {
    return ErroreUso("the drawing and the log would go to the same file " + *uscita, UsoRiconosci);
  }
  ImpostazioniDiAvvio();
  if (!ApplicaImpostazioni(argomenti, errore)) return ErroreUso(errore, UsoRiconosci);
  CreaPenne();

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
  if (nomeLog) {
    if (const int esito = ScriviFile(*nomeLog, log.str()); esito != Successo) return esito;
  }

  std::ostringstream disegno;
  disegno << piani;
  return ScriviRisultato(argomenti, disegno.str());
}

}  // namespace cli
