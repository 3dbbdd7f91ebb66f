// The command line of quila-cli: exit statuses, the option parser every command shares, the
// --set handling of the recognition settings and the output of a result.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class schizzo;

namespace cli {

enum Esito : int {
  Successo = 0,
  FileNonValido = 1,  // an input cannot be read or is not a valid file
  UsoErrato = 2,      // a bad command line
};

// An option of a command; every option takes exactly one value, the next argument.
struct Opzione {
  const char* nome;  // "--set", "-o", ...
  bool ripetibile;   // may be given more than once (kept in order)
};

// The positional arguments and the options given, in command-line order.
struct Argomenti {
  std::vector<std::string> posizionali;
  std::vector<std::pair<std::string, std::string>> opzioni;

  // The value of an option given once, or none.
  std::optional<std::string> Valore(const std::string& nome) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> Valori(const std::string& nome) const;
};

// Splits the arguments after the command name. False, with a message, for an unknown
// option, an option without its value, or a non-repeatable option given twice.
bool Analizza(const std::vector<std::string>& args, const std::vector<Opzione>& ammesse,
              Argomenti& risultato, std::string& errore);

// Sets one recognition setting from "NAME=VALUE", NAME as in the code: the fractions take a
// number from 0 to 1, the switches 0 or 1, SpostamentoMassimo a whole number of pixels.
// False, with a message and nothing changed, for an unknown name or a bad value.
bool ApplicaImpostazione(const std::string& assegnazione, std::string& errore);
// Every --set of the command line, in order.
bool ApplicaImpostazioni(const Argomenti& argomenti, std::string& errore);

// A whole decimal number from minimo to massimo, nothing else in the text.
std::optional<int> LeggiIntero(const std::string& testo, int minimo, int massimo);

// Writes a whole line to standard error at once, so that the lines of workers never mix.
void RiportaRiga(const std::string& riga);

// Reports a bad command line with the command's usage line; returns UsoErrato.
int ErroreUso(const std::string& messaggio, const std::string& uso);
// Reports a file that cannot be read or written; returns FileNonValido.
int ErroreFile(const std::string& messaggio);

// Imports the point file into the sketch. Returns Successo, or FileNonValido (reported)
// when it cannot be read or memory runs out while reading it.
int ImportaIngresso(schizzo& s, const std::string& file);

// Writes the bytes to the file given with -o, or to standard output without it. Returns
// Successo, or FileNonValido (reported) when the file cannot be written.
int ScriviRisultato(const Argomenti& argomenti, const std::string& testo);
// Writes the bytes to the named file, replacing it only once they are all written. Returns
// Successo, or FileNonValido (reported, the file as it was) when it cannot be written.
int ScriviFile(const std::string& nome, const std::string& testo);

}  // namespace cli
