// quila-cli recognize: imports a point file into a fresh drawing, recognises it once as the
// editor's recognition command does, and writes the drawing file.
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Disegno.h"
#include "cli/Lotto.h"
#include "cli/Opzioni.h"
#include "cli/ScritturaSicura.h"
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
  if (const int esito = ImportaIngresso(piani.PianoCorrente()->Schizzo(), ingresso);
      esito != Successo) {
    return esito;
  }
  std::ostringstream righe;
  righe << "Start" << FineRiga;
  if (RiconosciCorrente(piani, righe, {}, Avanzamento{}).conclusione != Conclusione::Completato) {
    return ErroreFile("out of memory while recognising " + ingresso);
  }
  righe << "End" << FineRiga;
  // A string stream that runs out of memory only stops taking text.
  if (!righe) return ErroreFile("out of memory while recognising " + ingresso);
  log = righe.str();
  disegno = TestoDisegno(piani);
  return Successo;
}

// Writes the log (when named) and the drawing (to standard output without uscita) so that
// they stay a pair: both are complete beside their files before either replaces its own,
// and the drawing comes last. A failure leaves both files as they were.
int ScriviCoppia(const std::optional<std::string>& nomeLog, const std::string& log,
                 const std::optional<std::string>& uscita, const std::string& disegno) {
  FileInSospeso fileLog;
  FileInSospeso fileDisegno;
  if (nomeLog) {
    if (const std::optional<std::string> errore = fileLog.Prepara(*nomeLog, log))
      return ErroreFile("cannot write " + *nomeLog + ": " + *errore);
  }
  if (uscita) {
    if (const std::optional<std::string> errore = fileDisegno.Prepara(*uscita, disegno))
      return ErroreFile("cannot write " + *uscita + ": " + *errore);
  } else {
    std::cout << disegno << std::flush;
    if (!std::cout) return ErroreFile("cannot write to standard output");
  }
  if (nomeLog) {
    if (const std::optional<std::string> errore = fileLog.Sostituisci())
      return ErroreFile("cannot write " + *nomeLog + ": " + *errore);
  }
  if (uscita) {
    if (const std::optional<std::string> errore = fileDisegno.Sostituisci())
      return ErroreFile("cannot write " + *uscita + ": " + *errore);
  }
  return Successo;
}

}  // namespace

const char* const UsoRiconosci =
    "quila-cli recognize IN.PTI... [--set NAME=VALUE]... [--log FILE] "
    "[-o OUT.QSK | --out-dir DIR [--log-dir LOGDIR] [-j N]]";

int Riconosci(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(args,
                {{"--set", true},
                 {"--log", false},
                 {"-o", false},
                 OpzioneCartella,
                 OpzioneLavoratori,
                 OpzioneCartellaLog},
                argomenti, errore)) {
    return ErroreUso(errore, UsoRiconosci);
  }
  if (InLotto(argomenti)) {
    if (const int esito = PreparaImpostazioni(argomenti, UsoRiconosci); esito != Successo)
      return esito;
    const auto riconosci = [](const Compito& compito) {
      std::string disegno;
      std::string log;
      if (const int esito = RiconosciFile(compito.ingresso, disegno, log); esito != Successo)
        return esito;
      return ScriviCoppia(compito.log, log, compito.uscita, disegno);
    };
    return EseguiLotto(argomenti, {UsoRiconosci, "PTI", false, riconosci});
  }

  if (const int e = ControllaSingolo(argomenti, "recognize takes one point file", UsoRiconosci))
    return e;
  if (argomenti.Valore(OpzioneCartellaLog.nome))
    return ErroreUso("--log-dir goes with --out-dir", UsoRiconosci);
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
  return ScriviCoppia(nomeLog, log, uscita, disegno);
}

}  // namespace cli
