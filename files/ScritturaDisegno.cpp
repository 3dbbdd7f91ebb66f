// The writer of the drawing language: "Start", one block per plane with one statement per
// element, "End"; every line ends with CR LF and is flushed as soon as it is complete.
#include "files/ScritturaDisegno.h"

namespace {

bool LetteraOCifra(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void Riga(std::ostream& os, const std::string& testo) {
  os << testo << FineRiga;
  os.flush();
}

}  // namespace

std::string NomePianoPerFile(const std::string& nome) {
  std::string lettere;
  for (char c : nome)
    if (LetteraOCifra(c)) lettere += c;
  // Occurrences of "Start" cannot overlap, so one left-to-right pass breaks them all.
  static const std::string chiave = "Start";
  std::string scritto;
  for (std::size_t i = 0; i < lettere.size();) {
    if (lettere.compare(i, chiave.size(), chiave) == 0) {
      scritto += "St art";
      i += chiave.size();
    } else {
      scritto += lettere[i++];
    }
  }
  return scritto;
}

std::ostream& operator<<(std::ostream& os, const PianoLavoro& piano) {
  Riga(os, "Piano (_" + NomePianoPerFile(piano.Nome()) + "_) {");
  for (const ElementoPtr& e : piano.Elementi()) Riga(os, "    " + e->Scrivi());
  Riga(os, "}");
  return os;
}

std::ostream& operator<<(std::ostream& os, const Piani& piani) {
  Riga(os, "Start");
  for (const auto& piano : piani.ListaPiani()) os << *piano;
  Riga(os, "End");
  return os;
}
