// The reader of the drawing language: a longest-match scanner with the states start, body
// and name, and a parser of the drawing grammar that builds each element as soon as its
// pieces are complete.
#include "files/LetturaDisegno.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"
#include "recognition/Arco.h"

namespace {

enum class Simbolo {
  Start,
  End,
  Piano,
  Linea,
  Rettangolo,
  Spezzata,
  Poligono,
  Regolare,
  Curva,
  Ellisse,
  Da,
  A,
  Aperta,         // "("
  Chiusa,         // ")"
  Virgola,        // ","
  Meno,           // "-"
  PuntoEVirgola,  // ";"
  GraffaAperta,   // "{"
  GraffaChiusa,   // "}"
  Cifra,          // one decimal digit
  Nome,           // a plane name between two underscores
  Fine,           // end of input
};

enum class Stato { Inizio, Corpo, Nome };

struct ParolaChiave {
  const char* testo;
  Simbolo simbolo;
};

// No keyword is the beginning of another, so at most one of them matches at a position.
constexpr ParolaChiave ParoleChiave[] = {
    {"Start", Simbolo::Start},
    {"End", Simbolo::End},
    {"Piano", Simbolo::Piano},
    {"Linea", Simbolo::Linea},
    {"Rettangolo", Simbolo::Rettangolo},
    {"Spezzata", Simbolo::Spezzata},
    {"Poligono", Simbolo::Poligono},
    {"Regolare", Simbolo::Regolare},
    {"Curva", Simbolo::Curva},
    {"Ellisse", Simbolo::Ellisse},
    {"da", Simbolo::Da},
    {"a", Simbolo::A},
};

// The scanner reads the stream in blocks of 16384 bytes; a keyword cut by the end of a block is
// completed from the next one before it is matched.
class Scanner {
 public:
  explicit Scanner(std::istream& testo) : in(testo) {}

  Simbolo Prossimo();
  int ValoreCifra() const { return cifra; }
  const std::string& TestoNome() const { return nome; }
  // The stream failed while it was read (not its end).
  bool Guasto() const { return guasto; }

 private:
  static constexpr std::size_t Blocco = 16384;

  // Makes n characters available from pos unless the input ends first.
  void Riempi(std::size_t n);
  bool Combacia(const char* parola);
  bool FineInput() {
    Riempi(1);
    return pos >= buffer.size();
  }

  std::istream& in;
  std::string buffer;
  std::size_t pos = 0;
  bool esaurito = false;
  bool guasto = false;
  Stato stato = Stato::Inizio;
  int cifra = 0;
  std::string nome;
};

void Scanner::Riempi(std::size_t n) {
  while (buffer.size() - pos < n && !esaurito) {
    buffer.erase(0, pos);
    pos = 0;
    const std::size_t prima = buffer.size();
    buffer.resize(prima + Blocco);
    in.read(buffer.data() + prima, static_cast<std::streamsize>(Blocco));
    const auto letti = static_cast<std::size_t>(in.gcount());
    buffer.resize(prima + letti);
    if (in.bad()) {
      guasto = true;
      esaurito = true;
    } else if (letti < Blocco) {
      esaurito = true;
    }
  }
}

bool Scanner::Combacia(const char* parola) {
  const std::string_view p(parola);
  Riempi(p.size());
  return buffer.compare(pos, p.size(), p) == 0 && buffer.size() - pos >= p.size();
}

bool EUnaLettera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EUnaCifra(char c) { return c >= '0' && c <= '9'; }

Simbolo Scanner::Prossimo() {
  for (;;) {
    if (FineInput()) return Simbolo::Fine;
    // "Start" is a token in every state; it ends a name that is being collected.
    if (Combacia("Start")) {
      pos += 5;
      stato = Stato::Corpo;
      return Simbolo::Start;
    }
    const char c = buffer[pos];
    switch (stato) {
      case Stato::Inizio:
        ++pos;
        break;
      case Stato::Nome:
        ++pos;
        if (c == '_') {
          stato = Stato::Corpo;
          return Simbolo::Nome;
        }
        // Only ASCII letters and digits belong to a name; every other character is dropped.
        if (EUnaLettera(c) || EUnaCifra(c)) nome.push_back(c);
        break;
      case Stato::Corpo:
        for (const ParolaChiave& k : ParoleChiave) {
          if (k.testo[0] == c && Combacia(k.testo)) {
            pos += std::string_view(k.testo).size();
            return k.simbolo;
          }
        }
        ++pos;
        switch (c) {
          case '(':
            return Simbolo::Aperta;
          case ')':
            return Simbolo::Chiusa;
          case ',':
            return Simbolo::Virgola;
          case '-':
            return Simbolo::Meno;
          case ';':
            return Simbolo::PuntoEVirgola;
          case '{':
            return Simbolo::GraffaAperta;
          case '}':
            return Simbolo::GraffaChiusa;
          case '_':
            nome.clear();
            stato = Stato::Nome;
            break;
          default:
            if (EUnaCifra(c)) {
              cifra = c - '0';
              return Simbolo::Cifra;
            }
            break;  // skipped
        }
        break;
    }
  }
}

// The parser follows the grammar
//   drawing    := "Start" plane-list "End"          (then the end of input)
//   plane-list := plane | plane-list plane
//   plane      := "Piano" "(" name ")" "{" element-list "}"
//   element    := line | rectangle | polygon | regular-polygon | polyline | curve | ellipse
//   line       := "Linea" "da" point "a" point ";"
//   rectangle  := "Rettangolo" "da" point "-" number "-" number "-" number ";"
//   polygon    := "Poligono" point-list ";"
//   regular    := "Poligono" "Regolare" point "-" point "," number ";"
//   polyline   := "Spezzata" point-list ";"
//   curve      := "Curva" "da" point "a" point "," arc-list ";"
//   ellipse    := "Ellisse" point "-" number "-" number "-" number ";"
//   point-list := point | point-list "-" point
//   point      := "(" number "," number ")"
//   arc-list   := arc | arc-list "-" arc
//   arc        := "{" point "-" number "da" point "a" point "-" number "}"
//   number     := digits | "-" digits
// and runs each action at the moment the piece it belongs to is complete, so an element is
// built (and appended) before the token after it is checked. Every repetition is
// left-recursive: a table-driven parser of this grammar never holds more than a few dozen
// states, far below its limit of 500, so the stack overflow can never happen and has no
// counterpart here.
class Lettore {
 public:
  Lettore(std::istream& testo, Piani& insieme) : scanner(testo), piani(insieme) {}

  // True when the whole drawing and the end of input were read.
  bool Disegno();

 private:
  Simbolo Guarda() {
    if (!letto) {
      avanti = scanner.Prossimo();
      letto = true;
    }
    return avanti;
  }
  bool Accetta(Simbolo s) {
    if (Guarda() != s) return false;
    letto = false;
    return true;
  }

  bool Piano();
  bool Elemento();
  bool Linea();
  bool Rettangolo();
  bool Poligono();
  bool Spezzata();
  bool Curva();
  bool Ellisse();
  bool Arco();
  bool ListaPunti();
  bool Punto();
  bool Numero(std::int32_t& valore);

  Scanner scanner;
  Piani& piani;
  Simbolo avanti = Simbolo::Fine;
  bool letto = false;

  PianoLavoro* bersaglio = nullptr;  // the plane created last
  Coord corrente;                    // the last point read
  Coord primo;                       // saved inside a line, regular polygon or curve
  Coord fine;                        // the second head point of a curve
  std::vector<Coord> puntiLetti;     // the vertices of a polygon or polyline
  std::vector<::Arco> archiLetti;    // the arcs of a curve
  ::Arco arco;                       // the arc being read
};

bool Lettore::Disegno() {
  if (!Accetta(Simbolo::Start)) return false;
  puntiLetti.clear();
  archiLetti.clear();
  do {
    if (!Piano()) return false;
  } while (Guarda() == Simbolo::Piano);
  if (!Accetta(Simbolo::End)) return false;
  puntiLetti.clear();
  archiLetti.clear();
  return Guarda() == Simbolo::Fine && !scanner.Guasto();
}

bool Lettore::Piano() {
  if (!Accetta(Simbolo::Piano) || !Accetta(Simbolo::Aperta) || !Accetta(Simbolo::Nome) ||
      !Accetta(Simbolo::Chiusa)) {
    return false;
  }
  auto piano = std::make_unique<PianoLavoro>(scanner.TestoNome());
  bersaglio = piano.get();
  piani.AccodaPiano(std::move(piano));
  if (!Accetta(Simbolo::GraffaAperta)) return false;
  while (Guarda() != Simbolo::GraffaChiusa) {
    if (!Elemento()) return false;
  }
  return Accetta(Simbolo::GraffaChiusa);
}

bool Lettore::Elemento() {
  switch (Guarda()) {
    case Simbolo::Linea:
      return Linea();
    case Simbolo::Rettangolo:
      return Rettangolo();
    case Simbolo::Poligono:
      return Poligono();
    case Simbolo::Spezzata:
      return Spezzata();
    case Simbolo::Curva:
      return Curva();
    case Simbolo::Ellisse:
      return Ellisse();
    default:
      return false;
  }
}

bool Lettore::Linea() {
  if (!Accetta(Simbolo::Linea) || !Accetta(Simbolo::Da) || !Punto()) return false;
  primo = corrente;
  if (!Accetta(Simbolo::A) || !Punto()) return false;
  bersaglio->AggiungiElemento(
      std::make_unique<::Linea>(primo.x, primo.y, corrente.x, corrente.y, PennaCorrente()));
  return Accetta(Simbolo::PuntoEVirgola);
}

bool Lettore::Rettangolo() {
  std::int32_t base = 0;
  std::int32_t altezza = 0;
  std::int32_t gradi = 0;
  if (!Accetta(Simbolo::Rettangolo) || !Accetta(Simbolo::Da) || !Punto() ||
      !Accetta(Simbolo::Meno) || !Numero(base) || !Accetta(Simbolo::Meno) || !Numero(altezza) ||
      !Accetta(Simbolo::Meno) || !Numero(gradi)) {
    return false;
  }
  bersaglio->AggiungiElemento(std::make_unique<::Rettangolo>(
      corrente.x, corrente.y, base, altezza, Angolo::DaGradi(gradi), PennaCorrente()));
  return Accetta(Simbolo::PuntoEVirgola);
}

bool Lettore::Poligono() {
  if (!Accetta(Simbolo::Poligono)) return false;
  if (Accetta(Simbolo::Regolare)) {
    std::int32_t lati = 0;
    if (!Punto()) return false;
    primo = corrente;
    if (!Accetta(Simbolo::Meno) || !Punto() || !Accetta(Simbolo::Virgola) || !Numero(lati)) {
      return false;
    }
    bersaglio->AggiungiElemento(std::make_unique<PoligonoRegolare>(
        primo.x, primo.y, corrente.x, corrente.y, lati, PennaCorrente()));
    return Accetta(Simbolo::PuntoEVirgola);
  }
  if (!ListaPunti() || !Accetta(Simbolo::PuntoEVirgola)) return false;
  bersaglio->AggiungiElemento(std::make_unique<PoligonoIrregolare>(puntiLetti, PennaCorrente()));
  puntiLetti.clear();
  return true;
}

bool Lettore::Spezzata() {
  if (!Accetta(Simbolo::Spezzata) || !ListaPunti() || !Accetta(Simbolo::PuntoEVirgola)) {
    return false;
  }
  bersaglio->AggiungiElemento(std::make_unique<::Spezzata>(puntiLetti, PennaCorrente()));
  puntiLetti.clear();
  return true;
}

bool Lettore::Curva() {
  if (!Accetta(Simbolo::Curva) || !Accetta(Simbolo::Da) || !Punto()) return false;
  primo = corrente;
  if (!Accetta(Simbolo::A) || !Punto()) return false;
  fine = corrente;
  if (!Accetta(Simbolo::Virgola)) return false;
  do {
    if (!Arco()) return false;
  } while (Accetta(Simbolo::Meno));
  if (!Accetta(Simbolo::PuntoEVirgola)) return false;
  bersaglio->AggiungiElemento(std::make_unique<::Curva>(archiLetti, primo, fine, PennaCorrente()));
  archiLetti.clear();
  return true;
}

bool Lettore::Ellisse() {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t gradi = 0;
  if (!Accetta(Simbolo::Ellisse) || !Punto() || !Accetta(Simbolo::Meno) || !Numero(a) ||
      !Accetta(Simbolo::Meno) || !Numero(b) || !Accetta(Simbolo::Meno) || !Numero(gradi)) {
    return false;
  }
  bersaglio->AggiungiElemento(
      std::make_unique<::Ellisse>(corrente, a, b, Angolo::DaGradi(gradi), PennaCorrente()));
  return Accetta(Simbolo::PuntoEVirgola);
}

bool Lettore::Arco() {
  std::int32_t raggio = 0;
  std::int32_t senso = 0;
  if (!Accetta(Simbolo::GraffaAperta) || !Punto() || !Accetta(Simbolo::Meno) || !Numero(raggio)) {
    return false;
  }
  arco.Centro = corrente;
  arco.Raggio = raggio;
  if (!Accetta(Simbolo::Da) || !Punto()) return false;
  arco.Inizio = corrente;
  if (!Accetta(Simbolo::A) || !Punto() || !Accetta(Simbolo::Meno) || !Numero(senso) ||
      !Accetta(Simbolo::GraffaChiusa)) {
    return false;
  }
  arco.Fine = corrente;
  arco.Orario = senso != 0;
  archiLetti.push_back(arco);
  return true;
}

bool Lettore::ListaPunti() {
  do {
    if (!Punto()) return false;
    puntiLetti.push_back(corrente);
  } while (Accetta(Simbolo::Meno));
  return true;
}

bool Lettore::Punto() {
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!Accetta(Simbolo::Aperta) || !Numero(x) || !Accetta(Simbolo::Virgola) || !Numero(y) ||
      !Accetta(Simbolo::Chiusa)) {
    return false;
  }
  corrente = {x, y};
  return true;
}

bool Lettore::Numero(std::int32_t& valore) {
  const bool negativo = Accetta(Simbolo::Meno);
  if (Guarda() != Simbolo::Cifra) return false;
  // The digits are gathered with a cap just past the 32-bit range, so no number overflows;
  // a number outside that range fails the load.
  constexpr std::int64_t Tetto = std::int64_t{INT32_MAX} + 2;
  std::int64_t v = 0;
  while (Guarda() == Simbolo::Cifra) {
    v = std::min(v * 10 + scanner.ValoreCifra(), Tetto);
    letto = false;
  }
  if (negativo) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  valore = static_cast<std::int32_t>(v);
  return true;
}

}  // namespace

bool LeggiDisegno(std::istream& testo, Piani& piani) {
  bool riuscito = false;
  try {
    Lettore lettore(testo, piani);
    riuscito = lettore.Disegno();
  } catch (const std::exception&) {
    // No memory for the input, a name or an element: the load fails like a syntax error.
    riuscito = false;
  }
  if (!riuscito) piani.Ricrea();
  return riuscito;
}

bool Piani::Carica(std::istream& testo) {
  listaPiani.clear();
  return LeggiDisegno(testo, *this);
}

bool Piani::Carica(const std::string& nomeFile) {
  listaPiani.clear();
  std::ifstream in(nomeFile, std::ios::binary);
  if (!in) {
    Ricrea();
    return false;
  }
  return LeggiDisegno(in, *this);
}
