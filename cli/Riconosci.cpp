// quila-cli recognize: imports a point file into a fresh drawing, recognises it once as the
// editor's recognition command does, and writes the drawing file.
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Disegno.h"
#include "cli/Lotto.h"
#include "cli/Opzioni.h"
#include "cli/ScritturaSicura.h"
#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"
#include "model/PianoDiLavoro.h"
#include "recognition/ComandoRiconoscimento.h"

namespace cli {

namespace {

// Imports and recognises the point file; gives the drawing's text and the working log as
// the editor writes it ("Start", one line per stroke, "End"), or the exit status of a
// failure.
int RiconosciFile(const std::string& ingresso, std::string& disegno, std::string& log) {
  Piani piani;
  piani.AggiungiPiano("NoName01");
  if (!ImportaFilePunti(piani.PianoCorrente()->Schizzo(), ingresso)) {
    return ErroreFile("cannot read point file " + ingresso);
  }
  std::ostringstream righe;
  righe << "Start" << FineRiga;
  if (RiconosciCorrente(piani, righe, {}, Avanzamento{}).conclusione != Conclusione::Completato) {
    return ErroreFile("out of memory while recognising " + ingresso);
  }
  righe << "End" << FineRiga;
  log = righe.str();
  disegno = TestoDisegno(piani);
  return Successo;
}

}  // namespace

const char* const UsoRiconosci =
    "quila-cli recognize IN.PTI... [--set NAME=VALUE]... [--log FILE] "
    "[-o OUT.QSK | --out-dir DIR [-j N]]";

int Riconosci(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(
          args,
          {{"--set", true}, {"--log", false}, {"-o", false}, OpzioneCartella, OpzioneLavoratori},
          argomenti, errore)) {
    return ErroreUso(errore, UsoRiconosci);
  }
  if (InLotto(argomenti)) {
    if (const int esito = PreparaImpostazioni(argomenti, UsoRiconosci); esito != Successo)
      return esito;
    const auto riconosci = [](const std::string& ingresso, const std::string& uscita) {
      std::string disegno;
      std::string log;
      if (const int esito = RiconosciFile(ingresso, disegno, log); esito != Successo) return esito;
      return ScriviFile(uscita, disegno);
    };
    return EseguiLotto(argomenti, {UsoRiconosci, "PTI", false, riconosci});
  }

  if (const int e = ControllaSingolo(argomenti, "recognize takes one point file", UsoRiconosci))
    return e;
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
  if (const int esito = PreparaImpostazioni(argomenti, UsoRiconosci); esito != Successo)
    return esito;

  std::string disegno;
  std::string log;
  if (const int esito = RiconosciFile(ingresso, disegno, log); esito != Successo) return esito;
  if (nomeLog) {
    if (const int esito = ScriviFile(*nomeLog, log); esito != Successo) return esito;
  }
  return ScriviRisultato(argomenti, disegno);
}

}  // namespace cli
