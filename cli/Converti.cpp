// quila-cli convert: reads a drawing file and writes it back as the editor saves it; the
// settings given with --set act while the elements are built (a regular polygon read from a
// file is turned when AssestamentoPoligoni is on).
#include <fstream>
#include <sstream>

#include "cli/Comandi.h"
#include "cli/Disegno.h"
#include "files/ScritturaDisegno.h"
#include "model/Penna.h"
#include "recognition/ComandoRiconoscimento.h"

namespace cli {

const char* const UsoConverti = "quila-cli convert IN.QSK [--set NAME=VALUE]... [-o OUT.QSK]";

int CaricaDisegno(const Argomenti& argomenti, const char* uso, Piani& piani) {
  if (argomenti.posizionali.size() != 1) return ErroreUso("expected one drawing file", uso);
  ImpostazioniDiAvvio();
  std::string errore;
  if (!ApplicaImpostazioni(argomenti, errore)) return ErroreUso(errore, uso);
  CreaPenne();

  const std::string& ingresso = argomenti.posizionali.front();
  std::ifstream file(ingresso, std::ios::binary);
  if (!file) return ErroreFile("cannot read drawing file " + ingresso);
  // The set starts as the editor's does, so that the first plane read is current.
  piani.AggiungiPiano("NoName01");
  if (!piani.Carica(file)) return ErroreFile(ingresso + " is not a valid drawing file");
  piani.ImpostaCorrente(0);
  return Successo;
}

int ScriviDisegno(const Argomenti& argomenti, const Piani& piani) {
  std::ostringstream testo;
  testo << piani;
  return ScriviRisultato(argomenti, testo.str());
}

int Converti(const std::vector<std::string>& args) {
  Argomenti argomenti;
  std::string errore;
  if (!Analizza(args, {{"--set", true}, {"-o", false}}, argomenti, errore)) {
    return ErroreUso(errore, UsoConverti);
  }
  Piani piani;
  if (const int esito = CaricaDisegno(argomenti, UsoConverti, piani); esito != Successo) {
    return esito;
  }
  return ScriviDisegno(argomenti, piani);
}

}  // namespace cli
