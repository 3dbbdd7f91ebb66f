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
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/Arco.h"
#include "model/Angolo.h"
#include "model/Curva.h"
#include "model/Ellisse.h"
#include "model/Linea.h"
#include "model/Penna.h"
#include "model/PoligonoIrregolare.h"
#include "model/PoligonoRegolare.h"
#include "model/Rettangolo.h"
#include "model/Spezzata.h"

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
  Tratto,     // "Tratto", only where an element may begin
  Ellisse,    // "Ellisse", only where an element may begin
  Penna,      // "Penna", only where an element's statement may end
  TipoLinea,  // a line type's name, only after the width of a pen clause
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

// Where the parser stands when it asks for the next token. The words of the two optional
// statements are tokens only where the parser can take them: anywhere else they scan as they
// always have (skipped letters and the keyword "a"), so every text that read before reads
// the same.
enum class Contesto { Normale, InizioElemento, FineElemento, TipoLinea };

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
    {"da", Simbolo::Da},
    {"a", Simbolo::A},
};

// The scanner reads the stream in blocks of 16384 bytes; a keyword cut by the end of a block is
// completed from the next one before it is matched.
class Scanner {
 public:
  explicit Scanner(std::istream& testo) : in(testo) {}

  Simbolo Prossimo(Contesto contesto);
  int ValoreCifra() const { return cifra; }
  StilePenna Stile() const { return stile; }
  const std::string& TestoNome() const { return nome; }
  // The stream failed while it was read (not its end).
  bool Guasto() const { return guasto; }

 private:
  static constexpr std::size_t Blocco = 16384;

  // Makes n characters available from pos unless the input ends first.
  void Riempi(std::size_t n);
  bool Combacia(std::string_view parola);
  // The token of a word that only this place of the grammar knows, if one begins at pos.
  std::optional<Simbolo> Contestuale(Contesto contesto);
  // Whether the first character from pos + k on that is not a blank is "(".
  bool ParentesiDopo(std::size_t k);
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
  StilePenna stile = StilePenna::Continuo;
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

bool Scanner::Combacia(std::string_view p) {
  Riempi(p.size());
  return buffer.compare(pos, p.size(), p) == 0 && buffer.size() - pos >= p.size();
}

// The line types a pen clause may name, longest first where one name begins another.
constexpr StilePenna StiliClausola[] = {
    StilePenna::TrattoPuntoPunto, StilePenna::TrattoPunto, StilePenna::Continuo,
    StilePenna::Tratteggio,       StilePenna::Punto,       StilePenna::Nullo,
};

bool Scanner::ParentesiDopo(std::size_t k) {
  for (std::size_t i = k;; ++i) {
    Riempi(i + 1);
    if (buffer.size() - pos <= i) return false;
    const char c = buffer[pos + i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c == '(';
  }
}

std::optional<Simbolo> Scanner::Contestuale(Contesto contesto) {
  switch (contesto) {
    case Contesto::Normale:
      return std::nullopt;
    case Contesto::InizioElemento:
      if (Combacia("Ellisse") && ParentesiDopo(7)) {
        pos += 7;
        return Simbolo::Ellisse;
      }
      if (!Combacia("Tratto")) return std::nullopt;
      pos += 6;
      return Simbolo::Tratto;
    case Contesto::FineElemento:
      if (!Combacia("Penna")) return std::nullopt;
      pos += 5;
      return Simbolo::Penna;
    case Contesto::TipoLinea:
      for (StilePenna s : StiliClausola) {
        const std::string_view parola = NomeStile(s);
        if (Combacia(parola)) {
          pos += parola.size();
          stile = s;
          return Simbolo::TipoLinea;
        }
      }
      return std::nullopt;
  }
  return std::nullopt;
}

bool EUnaLettera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EUnaCifra(char c) { return c >= '0' && c <= '9'; }

Simbolo Scanner::Prossimo(Contesto contesto) {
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
        if (const std::optional<Simbolo> s = Contestuale(contesto)) return *s;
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
//   element    := line | rectangle | polygon | regular-polygon | polyline | curve | stroke
//                 | ellipse
//   line       := "Linea" "da" point "a" point end
//   rectangle  := "Rettangolo" "da" point "-" number "-" number "-" number end
//   polygon    := "Poligono" point-list end
//   regular    := "Poligono" "Regolare" point "-" point "," number end
//   polyline   := "Spezzata" point-list end
//   curve      := "Curva" "da" point "a" point "," arc-list end
//   end        := ";" | "Penna" "(" number "," number "," number ")" "-" number "-" type ";"
//   stroke     := "Tratto" point-list ";"
//   ellipse    := "Ellisse" point "-" number "-" number "-" number end
//   point-list := point | point-list "-" point
//   point      := "(" number "," number ")"
//   arc-list   := arc | arc-list "-" arc
//   arc        := "{" point "-" number "da" point "a" point "-" number "}"
//   number     := digits | "-" digits
// An element is built once its statement is complete, with the pen of its clause or, without
// one, the pen the caller gives; a stroke goes to the plane's sketch as it stands. Every repetition
// is left-recursive: a table-driven parser of this grammar never holds more than a few dozen
// states, far below its limit of 500, so the stack overflow can never happen and has no
// counterpart here.
class Lettore {
 public:
  Lettore(std::istream& testo, Piani& insieme, const Penna& senzaClausola)
      : scanner(testo), piani(insieme), pennaSenzaClausola(senzaClausola) {}

  // True when the whole drawing and the end of input were read.
  bool Disegno();

 private:
  // The next token; a token already looked at is given whatever the context.
  Simbolo Guarda(Contesto contesto = Contesto::Normale) {
    if (!letto) {
      avanti = scanner.Prossimo(contesto);
      letto = true;
    }
    return avanti;
  }
  bool Accetta(Simbolo s, Contesto contesto = Contesto::Normale) {
    if (Guarda(contesto) != s) return false;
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
  bool TrattoSchizzo();
  bool Ellisse();
  bool Arco();
  // The optional pen clause and the ";" that close an element's statement; the pen of the
  // element goes to penna.
  bool Chiusura();
  bool ListaPunti(Contesto dopo);
  bool Punto();
  // The context is the one of the token after the number.
  bool Numero(std::int32_t& valore, Contesto dopo = Contesto::Normale);

  Scanner scanner;
  Piani& piani;
  Penna pennaSenzaClausola;
  Penna penna;  // the pen of the statement just closed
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
  while (Guarda(Contesto::InizioElemento) != Simbolo::GraffaChiusa) {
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
    case Simbolo::Tratto:
      return TrattoSchizzo();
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
  const Coord secondo = corrente;
  Guarda(Contesto::FineElemento);
  if (!Chiusura()) return false;
  bersaglio->AggiungiElemento(
      std::make_unique<::Linea>(primo.x, primo.y, secondo.x, secondo.y, penna));
  return true;
}

bool Lettore::Rettangolo() {
  std::int32_t base = 0;
  std::int32_t altezza = 0;
  std::int32_t gradi = 0;
  if (!Accetta(Simbolo::Rettangolo) || !Accetta(Simbolo::Da) || !Punto() ||
      !Accetta(Simbolo::Meno) || !Numero(base) || !Accetta(Simbolo::Meno) || !Numero(altezza) ||
      !Accetta(Simbolo::Meno) || !Numero(gradi, Contesto::FineElemento)) {
    return false;
  }
  const Coord angolo = corrente;
  if (!Chiusura()) return false;
  bersaglio->AggiungiElemento(std::make_unique<::Rettangolo>(angolo.x, angolo.y, base, altezza,
                                                             Angolo::DaGradiLetti(gradi), penna));
  return true;
}

bool Lettore::Poligono() {
  if (!Accetta(Simbolo::Poligono)) return false;
  if (Accetta(Simbolo::Regolare)) {
    std::int32_t lati = 0;
    if (!Punto()) return false;
    primo = corrente;
    if (!Accetta(Simbolo::Meno) || !Punto() || !Accetta(Simbolo::Virgola) ||
        !Numero(lati, Contesto::FineElemento)) {
      return false;
    }
    const Coord vertice = corrente;
    if (!Chiusura()) return false;
    // The polygon keeps the vertex the file gives: turning it again at every reading would
    // move it a little at every save and reopen.
    bersaglio->AggiungiElemento(
        std::make_unique<PoligonoRegolare>(primo.x, primo.y, vertice.x, vertice.y, lati, penna));
    return true;
  }
  if (!ListaPunti(Contesto::FineElemento) || !Chiusura()) return false;
  bersaglio->AggiungiElemento(std::make_unique<PoligonoIrregolare>(puntiLetti, penna));
  puntiLetti.clear();
  return true;
}

bool Lettore::Spezzata() {
  if (!Accetta(Simbolo::Spezzata) || !ListaPunti(Contesto::FineElemento) || !Chiusura()) {
    return false;
  }
  bersaglio->AggiungiElemento(std::make_unique<::Spezzata>(puntiLetti, penna));
  puntiLetti.clear();
  return true;
}

bool Lettore::TrattoSchizzo() {
  if (!Accetta(Simbolo::Tratto) || !ListaPunti(Contesto::Normale) ||
      !Accetta(Simbolo::PuntoEVirgola)) {
    return false;
  }
  // The stroke as it was held, short or not: the store's rules applied when it was drawn.
  bersaglio->Schizzo().Tratti().push_back(std::move(puntiLetti));
  puntiLetti.clear();
  return true;
}

bool Lettore::Ellisse() {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t gradi = 0;
  if (!Accetta(Simbolo::Ellisse) || !Punto()) return false;
  const Coord centro = corrente;
  if (!Accetta(Simbolo::Meno) || !Numero(a) || !Accetta(Simbolo::Meno) || !Numero(b) ||
      !Accetta(Simbolo::Meno) || !Numero(gradi, Contesto::FineElemento)) {
    return false;
  }
  if (!Chiusura()) return false;
  bersaglio->AggiungiElemento(
      std::make_unique<::Ellisse>(centro, a, b, Angolo::DaGradiLetti(gradi), penna));
  return true;
}

bool Lettore::Chiusura() {
  penna = pennaSenzaClausola;
  if (Accetta(Simbolo::Penna)) {
    std::int32_t rosso = 0;
    std::int32_t verde = 0;
    std::int32_t blu = 0;
    std::int32_t larghezza = 0;
    if (!Accetta(Simbolo::Aperta) || !Numero(rosso) || !Accetta(Simbolo::Virgola) ||
        !Numero(verde) || !Accetta(Simbolo::Virgola) || !Numero(blu) || !Accetta(Simbolo::Chiusa) ||
        !Accetta(Simbolo::Meno) || !Numero(larghezza) || !Accetta(Simbolo::Meno) ||
        !Accetta(Simbolo::TipoLinea, Contesto::TipoLinea)) {
      return false;
    }
    const auto componente = [](std::int32_t v) { return v >= 0 && v <= 255; };
    if (!componente(rosso) || !componente(verde) || !componente(blu) || !componente(larghezza)) {
      return false;
    }
    penna = Penna{Colore{static_cast<std::uint8_t>(rosso), static_cast<std::uint8_t>(verde),
                         static_cast<std::uint8_t>(blu)},
                  larghezza, scanner.Stile(), ModoPenna::Copia};
  }
  return Accetta(Simbolo::PuntoEVirgola);
}

bool Lettore::Curva() {
  if (!Accetta(Simbolo::Curva) || !Accetta(Simbolo::Da) || !Punto()) return false;
  primo = corrente;
  if (!Accetta(Simbolo::A) || !Punto()) return false;
  fine = corrente;
  if (!Accetta(Simbolo::Virgola)) return false;
  do {
    if (!Arco()) return false;
  } while (Accetta(Simbolo::Meno, Contesto::FineElemento));
  if (!Chiusura()) return false;
  bersaglio->AggiungiElemento(std::make_unique<::Curva>(archiLetti, primo, fine, penna));
  archiLetti.clear();
  return true;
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

bool Lettore::ListaPunti(Contesto dopo) {
  do {
    if (!Punto()) return false;
    puntiLetti.push_back(corrente);
  } while (Accetta(Simbolo::Meno, dopo));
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

bool Lettore::Numero(std::int32_t& valore, Contesto dopo) {
  const bool negativo = Accetta(Simbolo::Meno);
  if (Guarda() != Simbolo::Cifra) return false;
  // The digits are gathered with a cap just past the 32-bit range, so no number overflows;
  // a number outside that range fails the load.
  constexpr std::int64_t Tetto = std::int64_t{INT32_MAX} + 2;
  std::int64_t v = 0;
  do {
    v = std::min(v * 10 + scanner.ValoreCifra(), Tetto);
    letto = false;
  } while (Guarda(dopo) == Simbolo::Cifra);
  if (negativo) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  valore = static_cast<std::int32_t>(v);
  return true;
}

}  // namespace

EsitoLettura LeggiDisegnoConEsito(std::istream& testo, Piani& piani,
                                  const Penna& pennaSenzaClausola) {
  EsitoLettura esito = EsitoLettura::NonValido;
  try {
    Lettore lettore(testo, piani, pennaSenzaClausola);
    if (lettore.Disegno()) esito = EsitoLettura::Letto;
  } catch (const std::bad_alloc&) {
    // No memory for the input, a name or an element.
    esito = EsitoLettura::MemoriaEsaurita;
  } catch (const std::exception&) {
    // A stream set to throw: the load fails like a syntax error.
    esito = EsitoLettura::NonValido;
  }
  if (esito != EsitoLettura::Letto) {
    // Freeing the planes read so far makes room for the empty one.
    try {
      piani.Ricrea();
    } catch (const std::bad_alloc&) {
      esito = EsitoLettura::MemoriaEsaurita;
    }
  }
  return esito;
}

bool LeggiDisegno(std::istream& testo, Piani& piani, const Penna& pennaSenzaClausola) {
  return LeggiDisegnoConEsito(testo, piani, pennaSenzaClausola) == EsitoLettura::Letto;
}

bool Piani::Carica(std::istream& testo) { return CaricaConEsito(testo) == EsitoLettura::Letto; }

EsitoLettura Piani::CaricaConEsito(std::istream& testo) {
  listaPiani.clear();
  return LeggiDisegnoConEsito(testo, *this, PennaIniziale);
}

bool Piani::Carica(const std::string& nomeFile) {
  listaPiani.clear();
  std::ifstream in(nomeFile, std::ios::binary);
  if (!in) {
    Ricrea();
    return false;
  }
  return LeggiDisegno(in, *this, PennaIniziale);
}
