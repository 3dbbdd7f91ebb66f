// The working log and the undo of the last recognition: the log stream's life, the split
// of the log through the scratch file into the extract, and the undo steps.
#include "files/Registro.h"

#include <istream>
#include <string>
#include <utility>

#include "files/ScritturaDisegno.h"

RegistroLavoro::RegistroLavoro(std::filesystem::path cartellaIniziale)
    : cartella(std::move(cartellaIniziale)) {}

RegistroLavoro::~RegistroLavoro() { Chiudi(); }

void RegistroLavoro::Riavvia(int& righeLog, int& righePrimaUltimo) {
  flusso.close();
  flusso.clear();
  flusso.open(File(registro::NomeLog), std::ios::out | std::ios::trunc | std::ios::binary);
  flusso << "Start" << FineRiga << std::flush;
  chiuso = false;
  righeLog = 1;
  righePrimaUltimo = 1;
}

void RegistroLavoro::Chiudi() {
  if (chiuso) return;
  flusso << "End" << FineRiga;
  flusso.close();
  chiuso = true;
}

void RegistroLavoro::Sospendi() { flusso.close(); }

void RegistroLavoro::RiapriInCoda() {
  flusso.clear();
  flusso.open(File(registro::NomeLog), std::ios::out | std::ios::app | std::ios::binary);
  chiuso = false;
}

namespace {

// Copies what is left of the source, byte for byte, except bytes of value 255 (the log is
// text the program wrote and holds none).
void CopiaResto(std::streambuf& da, std::ostream& a) {
  for (auto c = da.sbumpc(); c != std::char_traits<char>::eof(); c = da.sbumpc()) {
    if (c != 255) a.put(static_cast<char>(c));
  }
}

}  // namespace

void Recupera(const std::filesystem::path& cartella, int righeTenute,
              const std::filesystem::path& estratto) {
  constexpr auto binario = std::ios::binary;
  {
    std::ifstream log(cartella / registro::NomeLog, std::ios::in | binario);
    std::ofstream appoggio(cartella / registro::NomeAppoggio,
                           std::ios::out | std::ios::trunc | binario);
    std::ofstream uscita(cartella / estratto, std::ios::out | std::ios::trunc | binario);
    std::streambuf& da = *log.rdbuf();
    // The kept lines, up to and with their k-th line feed.
    int righe = 0;
    while (righe < righeTenute) {
      const auto c = da.sbumpc();
      if (c == std::char_traits<char>::eof()) break;
      appoggio.put(static_cast<char>(c));
      if (c == '\n') ++righe;
    }
    uscita << "Start\n";
    CopiaResto(da, uscita);
    uscita << "End\n";
  }
  std::ofstream log(cartella / registro::NomeLog, std::ios::out | std::ios::trunc | binario);
  std::ifstream appoggio(cartella / registro::NomeAppoggio, std::ios::in | binario);
  CopiaResto(*appoggio.rdbuf(), log);
}

bool AnnullaRiconoscimento(Piani& piani, RegistroLavoro& log, int& righePrimaUltimo, int& righeLog,
                           int pianoUltimoRiconoscimento) {
  if (righePrimaUltimo == righeLog) return false;
  log.Sospendi();
  Recupera(log.Cartella(), righePrimaUltimo, registro::NomeAnnulla);
  if (PianoLavoro* piano = piani.PianoCorrente()) {
    piano->Schizzo().ImportaPunti(log.File(registro::NomeAnnulla).string());
  }
  piani.AnnullaUltimi(pianoUltimoRiconoscimento);
  righeLog = righePrimaUltimo;
  log.RiapriInCoda();
  return true;
}
