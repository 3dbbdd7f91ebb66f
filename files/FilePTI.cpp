// The point-format reader: a longest-match scanner and a parser of the grammar
//   point-file := "Start" stroke+ "End",  stroke := point ("-" point)* "-" "Pen Up",
//   point := "(" number "," number ")",  number := "-"? digit+
// and the import of a point file into a sketch.
#include "files/FilePTI.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <string_view>

#include "model/Schizzo.h"

namespace {

enum class Simbolo { Start, End, PenUp, Aperta, Chiusa, Virgola, Meno, Cifra, FineTesto };

// Splits the text into tokens. Keywords are case-sensitive and count wherever their
// letters stand; every character that starts no token is skipped on its own.
class Scanner {
 public:
  explicit Scanner(std::string_view sorgente) : testo(sorgente) {}

  // The next token; for a digit, its value goes to cifra.
  Simbolo Prossimo(int& cifra) {
    while (pos < testo.size()) {
      const char c = testo[pos];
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
      if (Parola("Start")) return Simbolo::Start;
      if (Parola("End")) return Simbolo::End;
      if (Parola("Pen Up")) return Simbolo::PenUp;  // exactly one space
      ++pos;
    }
    return Simbolo::FineTesto;
  }

 private:
  bool Parola(std::string_view parola) {
    if (testo.substr(pos, parola.size()) != parola) return false;
    pos += parola.size();
    return true;
  }

  std::string_view testo;
  std::size_t pos = 0;
};

// Reads the token sequence with one token of lookahead and builds the strokes; false at
// the first token the grammar does not allow there, or at a number outside 32 signed bits.
class Parser {
 public:
  explicit Parser(std::string_view testo) : scanner(testo) { Avanza(); }

  bool FilePunti() {
    if (!Accetta(Simbolo::Start)) return false;
    tratti.emplace_back();
    do {
      if (!TrattoPunti()) return false;
    } while (simbolo != Simbolo::End);
    Avanza();
    return simbolo == Simbolo::FineTesto;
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
  try {
    std::string testo;
    char blocco[4096];
    while (in.read(blocco, sizeof blocco) || in.gcount() > 0) {
      testo.append(blocco, static_cast<std::size_t>(in.gcount()));
    }
    // A stream that cannot be read is a failed read, like a syntax error.
    if (in.bad()) return std::nullopt;
    Parser parser(testo);
    if (!parser.FilePunti()) return std::nullopt;
    return std::move(parser.tratti);
  } catch (const std::exception&) {
    // A stream set to throw, or no memory for the text.
    return std::nullopt;
  }
}

std::optional<std::vector<Tratto>> Leggi(const std::string& nomeFile) {
  std::ifstream in(nomeFile);
  if (!in.is_open()) return std::nullopt;
  return Leggi(in);
}

}  // namespace FilePTI

bool schizzo::ImportaPunti(const std::string& nomeFile) {
  const std::optional<std::vector<Tratto>> letti = FilePTI::Leggi(nomeFile);
  if (!letti) return false;
  bool aggiunto = false;
  for (const Tratto& t : *letti) {
    if (t.empty()) continue;
    AggiungiTratto(t);
    aggiunto = true;
  }
  consumato = false;
  return aggiunto;
}
