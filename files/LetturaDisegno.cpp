// The reader of the drawing language: placeholder until the scanner and parser land.
#include <fstream>

#include "model/PianoDiLavoro.h"

bool Piani::Carica(std::istream&) {
  Ricrea();
  return false;
}

bool Piani::Carica(const std::string& nomeFile) {
  std::ifstream in(nomeFile, std::ios::binary);
  if (!in) {
    Ricrea();
    return false;
  }
  return Carica(in);
}
