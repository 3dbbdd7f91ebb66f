// The writer of the drawing language: "Start", one block per plane with one statement per
// element, "End"; every line ends with CR LF and is flushed as soon as it is complete.
#include "files/ScritturaDisegno.h"

#include <sstream>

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

std::string ClausolaPenna(const Penna& penna) {
  std::ostringstream s;
  s << "Penna (" << int{penna.colore.r} << ',' << int{penna.colore.g} << ',' << int{penna.colore.b}
    << ") - " << penna.larghezza << " - " << NomeStile(penna.stile);
  return s.str();
}

std::string Istruzione(const Elemento& elemento) {
  std::string testo = elemento.Scrivi();
  if (ComePennaIniziale(elemento.PennaPropria()) || testo.empty() || testo.back() != ';')
    return testo;
  // The clause goes before the ";"; a statement that ends " ;" keeps that space before it.
  const std::size_t fine = testo.size() - 1;
  const bool spazio = fine > 0 && testo[fine - 1] == ' ';
  testo.insert(fine, spazio ? ClausolaPenna(elemento.PennaPropria()) + " "
                            : " " + ClausolaPenna(elemento.PennaPropria()));
  return testo;
}

std::string IstruzioneTratto(const Tratto& tratto) {
  std::ostringstream s;
  s << "Tratto ";
  for (std::size_t i = 0; i < tratto.size(); ++i) {
    if (i > 0) s << " - ";
    s << tratto[i];
  }
  s << ";";
  return s.str();
}

std::ostream& operator<<(std::ostream& os, const PianoLavoro& piano) {
  Riga(os, "Piano (_" + NomePianoPerFile(piano.Nome()) + "_) {");
  for (const ElementoPtr& e : piano.Elementi()) Riga(os, "    " + Istruzione(*e));
  for (const Tratto& t : piano.Schizzo().Tratti())
    if (!t.empty()) Riga(os, "    " + IstruzioneTratto(t));
  Riga(os, "}");
  return os;
}

std::ostream& operator<<(std::ostream& os, const Piani& piani) {
  Riga(os, "Start");
  for (const auto& piano : piani.ListaPiani()) os << *piano;
  Riga(os, "End");
  return os;
}
