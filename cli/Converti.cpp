// quila-cli convert: reads a drawing file and writes it back as the editor saves it; the
// settings given with --set act while the elements are built (a regular polygon read from a
// file is turned when AssestamentoPoligoni is on).
#include <fstream>
#include <new>
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Disegno.h"
#include "cli/Lotto.h"
#include "files/ScritturaDisegno.h"
#include "model/Penna.h"
#include "recognition/ComandoRiconoscimento.h"

namespace cli {

const char* const UsoConverti =
    "quila-cli convert IN.QSK... [--set NAME=VALUE]... [-o OUT.QSK | --out-dir DIR [-j N]]";

int PreparaImpostazioni(const Argomenti& argomenti, const char* uso) {
  ImpostazioniDiAvvio();
  std::string errore;
  if (!ApplicaImpostazioni(argomenti, errore)) return ErroreUso(errore, uso);
  CreaPenne();
  return Successo;
}

int CaricaDisegno(const std::string& ingresso, Piani& piani) {
  std::ifstream file(ingresso, std::ios::binary);
  if (!file) return ErroreFile("cannot read drawing file " + ingresso);
  // The set starts as the editor's does, so that the first plane read is current.
  piani.AggiungiPiano("NoName01");
  switch (piani.CaricaConEsito(file)) {
    case EsitoLettura::Letto:
      break;
    case EsitoLettura::MemoriaEsaurita:
      return ErroreFile("out of memory while reading " + ingresso);
    case EsitoLettura::NonValido:
      return ErroreFile(ingresso + " is not a valid drawing file");
  }
  piani.ImpostaCorrente(0);
  return Successo;
}

std::string TestoDisegno(const Piani& piani) {
  std::ostringstream testo;
  testo << piani;
  // A string stream that runs out of memory only stops taking text: a part is no drawing.
  if (!testo) throw std::bad_alloc();
  return testo.str();
}

int ControllaSingolo(const Argomenti& argomenti, const char* messaggio, const char* uso) {
  if (argomenti.posizionali.size() != 1) return ErroreUso(messaggio, uso);
  if (argomenti.Valore(OpzioneLavoratori.nome)) return ErroreUso("-j goes with --out-dir", uso);
  return Successo;
}

int Converti(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(args, {{"--set", true}, {"-o", false}, OpzioneCartella, OpzioneLavoratori},
                argomenti, errore)) {
    return ErroreUso(errore, UsoConverti);
  }
  const auto converti = [](const Compito& compito) {
    Piani piani;
    if (const int esito = CaricaDisegno(compito.ingresso, piani); esito != Successo) return esito;
    return ScriviFile(compito.uscita, TestoDisegno(piani));
  };
  if (!InLotto(argomenti)) {
    if (const int e = ControllaSingolo(argomenti, "expected one drawing file", UsoConverti))
      return e;
  }
  if (const int esito = PreparaImpostazioni(argomenti, UsoConverti); esito != Successo)
    return esito;
  if (InLotto(argomenti)) return EseguiLotto(argomenti, {UsoConverti, "QSK", true, converti});

  Piani piani;
  if (const int esito = CaricaDisegno(argomenti.posizionali.front(), piani); esito != Successo)
    return esito;
  return ScriviRisultato(argomenti, TestoDisegno(piani));
}

}  // namespace cli
