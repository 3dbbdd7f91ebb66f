// The point-format reader: a longest-match scanner and a parser of the grammar
//   point-file := "Start" stroke* "End",  stroke := point ("-" point)* "-" "Pen Up",
//   point := "(" number "," number ")",  number := "-"? digit+
// and the import of a point file into a sketch.
#include "files/FilePTI.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <new>
#include <string>
#include <string_view>

#include "model/Schizzo.h"

namespace {

enum class Simbolo { Start, End, PenUp, Aperta, Chiusa, Virgola, Meno, Cifra, FineTesto };

// Splits the text into tokens. Keywords are case-sensitive and count wherever their
// letters stand; every character that starts no token is skipped on its own. The stream is
// read in blocks, so a file of any size needs no more than a block and a keyword in memory.
class Scanner {
 public:
  explicit Scanner(std::istream& sorgente) : in(sorgente) {}

  // The next token; for a digit, its value goes to cifra.
  Simbolo Prossimo(int& cifra) {
    for (;;) {
      Riempi(1);
      if (pos >= buffer.size()) return Simbolo::FineTesto;
      const char c = buffer[pos];
      switch (c) {
        case '(':
          ++pos;
          return Simbolo::Aperta;
        case ')':
          ++pos;
          return Simbolo::Chiusa;
        case ',':
          ++pos;
          return Simbolo::Virgola;
        case '-':
          ++pos;
          return Simbolo::Meno;
        default:
          break;
      }
      if (c >= '0' && c <= '9') {
        ++pos;
        cifra = c - '0';
        return Simbolo::Cifra;
      }
      if (c == 'S' && Parola("Start")) return Simbolo::Start;
      if (c == 'E' && Parola("End")) return Simbolo::End;
      if (c == 'P' && Parola("Pen Up")) return Simbolo::PenUp;  // exactly one space
      ++pos;
    }
  }

  // The stream failed while it was read (not its end).
  bool Guasto() const { return guasto; }

 private:
  static constexpr std::size_t Blocco = 16384;

  // Makes n characters available from pos unless the input ends first.
  void Riempi(std::size_t n) {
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

  bool Parola(std::string_view parola) {
    Riempi(parola.size());
    if (std::string_view(buffer).substr(pos, parola.size()) != parola) return false;
    pos += parola.size();
    return true;
  }

  std::istream& in;
  std::string buffer;
  std::size_t pos = 0;
  bool esaurito = false;
  bool guasto = false;
};

// Reads the token sequence with one token of lookahead and builds the strokes; false at
// the first token the grammar does not allow there, at a number outside 32 signed bits, or
// when the stream fails.
class Parser {
 public:
  explicit Parser(std::istream& testo) : scanner(testo) { Avanza(); }

  // "Start", any number of strokes (none too: a file of everything erased), "End".
  bool FilePunti() {
    if (!Accetta(Simbolo::Start)) return false;
    tratti.emplace_back();
    while (simbolo != Simbolo::End) {
      if (!TrattoPunti()) return false;
    }
    Avanza();
    return simbolo == Simbolo::FineTesto && !scanner.Guasto();
  }

  std::vector<Tratto> tratti;

 private:
  void Avanza() { simbolo = scanner.Prossimo(cifra); }

  bool Accetta(Simbolo atteso) {
    if (simbolo != atteso) return false;
    Avanza();
    return true;
  }

  // point ("-" point)* "-" "Pen Up"; the Pen Up begins the next (empty) stroke.
  bool TrattoPunti() {
    for (;;) {
      Coord punto;
      if (!Punto(punto)) return false;
      tratti.back().push_back(punto);
      if (!Accetta(Simbolo::Meno)) return false;
      if (Accetta(Simbolo::PenUp)) {
        tratti.emplace_back();
        return true;
      }
      if (simbolo != Simbolo::Aperta) return false;
    }
  }

  bool Punto(Coord& punto) {
    return Accetta(Simbolo::Aperta) && Numero(punto.x) && Accetta(Simbolo::Virgola) &&
           Numero(punto.y) && Accetta(Simbolo::Chiusa);
  }

  bool Numero(std::int32_t& valore) {
    const bool negativo = Accetta(Simbolo::Meno);
    if (simbolo != Simbolo::Cifra) return false;
    // The magnitude of the most negative 32-bit value, the largest one that can fit.
    constexpr std::int64_t Massimo = std::int64_t{INT32_MAX} + 1;
    std::int64_t v = 0;
    while (simbolo == Simbolo::Cifra) {
      v = v * 10 + cifra;
      if (v > Massimo) return false;
      Avanza();
    }
    if (negativo) v = -v;
    if (v > INT32_MAX) return false;
    valore = static_cast<std::int32_t>(v);
    return true;
  }

  Scanner scanner;
  Simbolo simbolo = Simbolo::FineTesto;
  int cifra = 0;
};

}  // namespace

namespace FilePTI {

std::optional<std::vector<Tratto>> Leggi(std::istream& in) {
  Lettura letti = LeggiConEsito(in);
  if (letti.esito != EsitoLettura::Letto) return std::nullopt;
  return std::move(letti.tratti);
}

std::optional<std::vector<Tratto>> Leggi(const std::string& nomeFile) {
  std::ifstream in(nomeFile, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  return Leggi(in);
}

Lettura LeggiConEsito(std::istream& in) {
  Lettura letti;
  try {
    // A stream that cannot be read is a failed read, like a syntax error.
    Parser parser(in);
    if (parser.FilePunti()) {
      letti.tratti = std::move(parser.tratti);
      letti.esito = EsitoLettura::Letto;
    }
  } catch (const std::bad_alloc&) {
    letti.esito = EsitoLettura::MemoriaEsaurita;
  } catch (const std::exception&) {
    // A stream set to throw.
    letti.esito = EsitoLettura::NonValido;
  }
  return letti;
}

Lettura LeggiConEsito(const std::string& nomeFile) {
  std::ifstream in(nomeFile, std::ios::binary);
  if (!in.is_open()) return {};
  return LeggiConEsito(in);
}

}  // namespace FilePTI

std::optional<int> ImportaFilePunti(schizzo& s, const std::string& nomeFile) {
  const std::optional<std::vector<Tratto>> letti = FilePTI::Leggi(nomeFile);
  if (!letti) return std::nullopt;
  return s.ImportaTratti(*letti);
}

EsitoLettura ImportaFilePunti(schizzo& s, const std::string& nomeFile, int& aggiunti) {
  const FilePTI::Lettura letti = FilePTI::LeggiConEsito(nomeFile);
  if (letti.esito != EsitoLettura::Letto) return letti.esito;
  try {
    // Into a copy, so that running out of memory halfway changes nothing.
    schizzo importato = s;
    const int n = importato.ImportaTratti(letti.tratti);
    s = std::move(importato);
    aggiunti = n;
  } catch (const std::bad_alloc&) {
    return EsitoLettura::MemoriaEsaurita;
  }
  return EsitoLettura::Letto;
}

bool ImportaPunti(schizzo& s, const std::string& nomeFile) {
  return ImportaFilePunti(s, nomeFile).value_or(0) > 0;
}
