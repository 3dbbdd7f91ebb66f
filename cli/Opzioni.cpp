// The shared command-line handling of quila-cli: options, settings by name, results.
#include "cli/Opzioni.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <mutex>
#include <system_error>

#include "cli/ScritturaSicura.h"
#include "files/FilePTI.h"
#include "model/Impostazioni.h"

namespace cli {

namespace {

// Splits a command line into positionals and option pairs, writes --set values into the shared
// settings and turns outcomes into exit statuses. Analizza fills an Argomenti, which Valore and
// Valori then search; ApplicaImpostazioni passes each --set to ApplicaImpostazione, where a table
// row gives the kind of value and the member to write. Parsing problems come back as false plus a
// message for the caller to report, while file problems are printed here through ErroreFile. The
// settings are written without a lock, so apply them before worker threads read them.
enum class Genere { Frazione, Interruttore, Pixel };

// The settings the command line may change, by their names in the code.
struct Voce {
  const char* nome;
  Genere genere;
  // Only the pointer that genere selects is set in a row; ApplicaImpostazione follows it without a
  // null check, so a row whose kind and pointer disagree is undefined behaviour.
  double Impostazioni::*frazione = nullptr;
  bool Impostazioni::*interruttore = nullptr;
  int Impostazioni::*pixel = nullptr;
};

// The initialisers are positional: a switch needs one nullptr before its member, a pixel setting
// two.
const Voce voci[] = {
    {"FiltroAttivo", Genere::Interruttore, nullptr, &Impostazioni::FiltroAttivo},
    {"PrecisioneFiltro", Genere::Frazione, &Impostazioni::PrecisioneFiltro},
    {"DistanzaRicerca", Genere::Frazione, &Impostazioni::DistanzaRicerca},
    {"PrecisioneAngoli", Genere::Frazione, &Impostazioni::PrecisioneAngoli},
    {"AssestamentoPoligoni", Genere::Interruttore, nullptr, &Impostazioni::AssestamentoPoligoni},
    {"VelocitaLinee", Genere::Frazione, &Impostazioni::VelocitaLinee},
    {"VelocitaCurve", Genere::Frazione, &Impostazioni::VelocitaCurve},
    {"PerfezionamentoLinee", Genere::Frazione, &Impostazioni::PerfezionamentoLinee},
    {"SpostamentoMassimo", Genere::Pixel, nullptr, nullptr, &Impostazioni::SpostamentoMassimo},
    {"RiconoscimentoAvanzato", Genere::Interruttore, nullptr,
     &Impostazioni::RiconoscimentoAvanzato},
    {"AllineaAgliAssi", Genere::Interruttore, nullptr, &Impostazioni::AllineaAgliAssi},
};

// The largest displacement accepted on the command line, in pixels.
constexpr int PixelMassimi = 1000000;

// from_chars ignores the locale and skips no blanks, so "0.5" passes while " 0.5", "+0.5" and
// "0,5" (which stops at the comma) give none.
std::optional<double> LeggiFrazione(const std::string& testo) {
  double v = 0.0;
  const char* fine = testo.data() + testo.size();
  const auto [p, ec] = std::from_chars(testo.data(), fine, v);
  if (ec != std::errc() || p != fine || testo.empty()) return std::nullopt;
  // The negated form also refuses NaN, which from_chars can read from "nan": every ordered
  // comparison with it is false.
  if (!(v >= 0.0 && v <= 1.0)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::string> Argomenti::Valore(const std::string& nome) const {
  for (const auto& [n, v] : opzioni) {
    if (n == nome) return v;
  }
  return std::nullopt;
}

std::vector<std::string> Argomenti::Valori(const std::string& nome) const {
  std::vector<std::string> valori;
  for (const auto& [n, v] : opzioni) {
    if (n == nome) valori.push_back(v);
  }
  return valori;
}

bool Analizza(const std::vector<std::string>& args, const std::vector<Opzione>& ammesse,
              Argomenti& risultato, std::string& errore) {
  risultato = {};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" and an empty argument are positionals; a file named "-x" has to be given as
    // "./-x".
    if (a.size() < 2 || a[0] != '-') {
      risultato.posizionali.push_back(a);
      continue;
    }
    const Opzione* opzione = nullptr;
    for (const Opzione& o : ammesse) {
      if (a == o.nome) opzione = &o;
    }
    if (!opzione) {
      errore = "unknown option " + a;
      return false;
    }
    if (i + 1 >= args.size()) {
      errore = "option " + a + " needs a value";
      return false;
    }
    // Searches the pairs stored so far, so the second occurrence is the one refused.
    if (!opzione->ripetibile && risultato.Valore(a)) {
      errore = "option " + a + " given twice";
      return false;
    }
    // Takes the next argument whatever it looks like and steps past it: "-o --set" stores "--set"
    // as the value of -o.
    risultato.opzioni.emplace_back(a, args[++i]);
  }
  return true;
}

bool ApplicaImpostazione(const std::string& assegnazione, std::string& errore) {
  const std::size_t uguale = assegnazione.find('=');
  // Without '=' the position is npos and substr keeps the whole text, so an unknown name is
  // reported before a missing value.
  const std::string nome = assegnazione.substr(0, uguale);
  const Voce* voce = nullptr;
  for (const Voce& v : voci) {
    if (nome == v.nome) voce = &v;
  }
  if (!voce) {
    errore = "unknown setting " + nome;
    return false;
  }
  if (uguale == std::string::npos) {
    errore = "setting " + nome + " needs a value (NAME=VALUE)";
    return false;
  }
  // Only the first '=' splits: "A=b=c" has the value "b=c". An empty value gets this far and is
  // refused by the readers.
  const std::string valore = assegnazione.substr(uguale + 1);
  Impostazioni& impostazioni = ImpostazioniCorrenti();
  switch (voce->genere) {
    case Genere::Frazione:
      if (const std::optional<double> v = LeggiFrazione(valore)) {
        impostazioni.*(voce->frazione) = *v;
        return true;
      }
      errore = "setting " + nome + " takes a number from 0 to 1, not " + valore;
      return false;
    case Genere::Interruttore:
      if (const std::optional<int> v = LeggiIntero(valore, 0, 1)) {
        impostazioni.*(voce->interruttore) = *v == 1;
        return true;
      }
      errore = "setting " + nome + " takes 0 or 1, not " + valore;
      return false;
    case Genere::Pixel:
      if (const std::optional<int> v = LeggiIntero(valore, 0, PixelMassimi)) {
        impostazioni.*(voce->pixel) = *v;
        return true;
      }
      errore = "setting " + nome + " takes a whole number of pixels, not " + valore;
      return false;
  }
  return false;
}

// Stops at the first bad assignment; those before it stay applied. A name set twice keeps the
// later value.
bool ApplicaImpostazioni(const Argomenti& argomenti, std::string& errore) {
  for (const std::string& s : argomenti.Valori("--set")) {
    if (!ApplicaImpostazione(s, errore)) return false;
  }
  return true;
}

std::optional<int> LeggiIntero(const std::string& testo, int minimo, int massimo) {
  int v = 0;
  const char* fine = testo.data() + testo.size();
  const auto [p, ec] = std::from_chars(testo.data(), fine, v);
  // "12px" leaves p at the 'p' and fails; a number too large for int fails through ec, before the
  // range test.
  if (ec != std::errc() || p != fine || testo.empty()) return std::nullopt;
  if (v < minimo || v > massimo) return std::nullopt;
  return v;
}

int ErroreUso(const std::string& messaggio, const std::string& uso) {
  std::cerr << "quila-cli: " << messaggio << "\nusage: " << uso << "\n";
  return UsoErrato;
}

void RiportaRiga(const std::string& riga) {
  // One mutex for the whole process, so it orders only lines that go through this function;
  // ErroreUso writes to std::cerr without it.
  static std::mutex mutex;
  const std::lock_guard<std::mutex> blocco(mutex);
  std::cerr << riga << '\n' << std::flush;
}

int ErroreFile(const std::string& messaggio) {
  RiportaRiga("quila-cli: " + messaggio);
  return FileNonValido;
}

int ImportaIngresso(schizzo& s, const std::string& file) {
  int aggiunti = 0;
  switch (ImportaFilePunti(s, file, aggiunti)) {
    case EsitoLettura::Letto:
      return Successo;
    case EsitoLettura::MemoriaEsaurita:
      return ErroreFile("out of memory while reading " + file);
    case EsitoLettura::NonValido:
      break;
  }
  return ErroreFile("cannot read point file " + file);
}

int ScriviRisultato(const Argomenti& argomenti, const std::string& testo) {
  const std::optional<std::string> uscita = argomenti.Valore("-o");
  if (!uscita) {
    std::cout << testo << std::flush;
    // The flush comes first because a failed write of buffered text shows in the stream state only
    // once it is pushed out.
    return std::cout ? Successo : ErroreFile("cannot write to standard output");
  }
  return ScriviFile(*uscita, testo);
}

int ScriviFile(const std::string& nome, const std::string& testo) {
  if (const std::optional<std::string> errore = ScriviSicuro(nome, testo)) {
    return ErroreFile("cannot write " + nome + ": " + *errore);
  }
  return Successo;
}

}  // namespace cli
