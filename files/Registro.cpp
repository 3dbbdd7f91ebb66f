// The working log and the undo of the last recognition: placeholder bodies.
#include "files/Registro.h"

#include <utility>

RegistroLavoro::RegistroLavoro(std::filesystem::path cartellaIniziale)
    : cartella(std::move(cartellaIniziale)) {}

RegistroLavoro::~RegistroLavoro() { Chiudi(); }

void RegistroLavoro::Riavvia(int& righeLog, int& righePrimaUltimo) {
  righeLog = 1;
  righePrimaUltimo = 1;
}

void RegistroLavoro::Chiudi() {}
void RegistroLavoro::Sospendi() {}
void RegistroLavoro::RiapriInCoda() {}

void Recupera(const std::filesystem::path&, int, const std::filesystem::path&) {}

bool AnnullaRiconoscimento(Piani&, RegistroLavoro&, int& righePrimaUltimo, int& righeLog, int) {
  if (righePrimaUltimo == righeLog) return false;
  righeLog = righePrimaUltimo;
  return true;
}
