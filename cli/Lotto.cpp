// The batch runner: the list of inputs, their outputs, the checks before the run, the
// workers and the summary.
#include "cli/Lotto.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "cli/ScritturaSicura.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// The most workers the command line accepts.
constexpr int LavoratoriMassimi = 1024;

bool StessaEstensione(const fs::path& p, const char* estensione) {
  std::string e = p.extension().string();
  if (e.empty()) return false;
  e.erase(0, 1);
  std::string attesa = estensione;
  if (e.size() != attesa.size()) return false;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(e[i])) !=
        std::toupper(static_cast<unsigned char>(attesa[i])))
      return false;
  }
  return true;
}

// The inputs named on the command line, folders opened; an error for a folder that cannot
// be listed.
std::optional<std::vector<std::string>> Ingressi(const std::vector<std::string>& posizionali,
                                                 const char* estensione, std::string& errore) {
  std::vector<std::string> ingressi;
  for (const std::string& nome : posizionali) {
    std::error_code ec;
    if (!fs::is_directory(nome, ec)) {
      ingressi.push_back(nome);
      continue;
    }
    std::vector<std::string> trovati;
    for (fs::directory_iterator it(nome, ec), fine; !ec && it != fine; it.increment(ec)) {
      std::error_code ecFile;
      if (it->is_regular_file(ecFile) && StessaEstensione(it->path(), estensione)) {
        trovati.push_back(it->path().string());
      }
    }
    if (ec) {
      errore = "cannot list folder " + nome + ": " + ec.message();
      return std::nullopt;
    }
    std::sort(trovati.begin(), trovati.end());
    ingressi.insert(ingressi.end(), trovati.begin(), trovati.end());
  }
  return ingressi;
}

// A name that two spellings of one file share, as far as the file system can tell before
// the file exists.
std::string Chiave(const std::string& nome) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(nome, ec), ec);
  return ec ? nome : p.lexically_normal().string();
}

}  // namespace

bool InLotto(const Argomenti& argomenti) {
  return argomenti.Valore(OpzioneCartella.nome).has_value();
}

int EseguiLotto(const Argomenti& argomenti, const Lotto& lotto) {
  const std::string cartella = *argomenti.Valore(OpzioneCartella.nome);
  if (argomenti.Valore("-o")) {
    return ErroreUso("-o names one file; it cannot go with --out-dir", lotto.uso);
  }
  if (argomenti.Valore("--log")) {
    return ErroreUso("--log names one file; with --out-dir, --log-dir DIR writes one log per input",
                     lotto.uso);
  }
  int lavoratori = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (const std::optional<std::string> valore = argomenti.Valore(OpzioneLavoratori.nome)) {
    const std::optional<int> n = LeggiIntero(*valore, 1, LavoratoriMassimi);
    if (!n) return ErroreUso("-j takes a whole number of threads, not " + *valore, lotto.uso);
    lavoratori = *n;
  }
  if (argomenti.posizionali.empty()) return ErroreUso("no input given", lotto.uso);
  std::string errore;
  const std::optional<std::vector<std::string>> ingressi =
      Ingressi(argomenti.posizionali, lotto.estensioneIngresso, errore);
  if (!ingressi) return ErroreFile(errore);

  const std::optional<std::string> cartellaLog = argomenti.Valore(OpzioneCartellaLog.nome);

  // Every file to write is known, and checked against the others and against the inputs,
  // before anything is written.
  std::vector<Compito> compiti;
  std::set<std::string> chiaviScritte;
  std::set<std::string> chiaviIngressi;
  for (const std::string& i : *ingressi) chiaviIngressi.insert(Chiave(i));
  for (const std::string& ingresso : *ingressi) {
    // A drawing keeps its own name, the extension as it is spelt: "a.qsk" written as
    // "a.QSK" would replace another file in a folder that holds both.
    const fs::path nome = fs::path(ingresso).filename();
    Compito compito{
        ingresso,
        (fs::path(cartella) /
         (StessaEstensione(nome, "QSK") ? nome : fs::path(nome.stem().string() + ".QSK")))
            .string(),
        std::nullopt};
    // A log is a point file: it keeps the input's own name.
    if (cartellaLog) compito.log = (fs::path(*cartellaLog) / nome).string();
    for (const std::optional<std::string>& scritto : {std::optional(compito.uscita), compito.log}) {
      if (!scritto) continue;
      if (!chiaviScritte.insert(Chiave(*scritto)).second) {
        return ErroreUso("two inputs would write " + *scritto, lotto.uso);
      }
      const bool propria = StessoFile(*scritto, ingresso) || Chiave(*scritto) == Chiave(ingresso);
      const bool sulPosto = lotto.sulPosto && scritto == std::optional(compito.uscita);
      if ((propria && !sulPosto) || (!propria && chiaviIngressi.count(Chiave(*scritto)))) {
        return ErroreUso(std::string(scritto == compito.log ? "the log " : "the output ") +
                             *scritto + " would replace an input",
                         lotto.uso);
      }
    }
    compiti.push_back(std::move(compito));
  }
  for (const std::optional<std::string>& c : {std::optional(cartella), cartellaLog}) {
    if (!c) continue;
    std::error_code ec;
    fs::create_directories(*c, ec);
    if (ec || !fs::is_directory(*c, ec)) return ErroreFile("cannot make folder " + *c);
  }

  const auto inizio = std::chrono::steady_clock::now();
  std::vector<int> esiti(ingressi->size(), Successo);
  std::atomic<std::size_t> prossimo{0};
  const auto lavora = [&] {
    for (std::size_t i = prossimo++; i < ingressi->size(); i = prossimo++) {
      const std::string& ingresso = (*ingressi)[i];
      try {
        esiti[i] = lotto.lavoro(compiti[i]);
      } catch (const std::bad_alloc&) {
        RiportaRiga("quila-cli: out of memory while working on " + ingresso);
        esiti[i] = FileNonValido;
      }
    }
  };
  const std::size_t numero =
      std::min<std::size_t>(static_cast<std::size_t>(lavoratori), ingressi->size());
  if (numero <= 1) {
    lavora();
  } else {
    std::vector<std::thread> fili;
    fili.reserve(numero);
    try {
      for (std::size_t k = 0; k < numero; ++k) fili.emplace_back(lavora);
    } catch (const std::system_error&) {
      // Fewer threads than asked for: the ones there share the files.
    }
    if (fili.empty()) lavora();
    for (std::thread& f : fili) f.join();
  }
  const double secondi =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();

  const auto falliti = std::count_if(esiti.begin(), esiti.end(), [](int e) { return e != 0; });
  char tempo[32];
  std::snprintf(tempo, sizeof tempo, "%.3f", secondi);
  std::ostringstream riga;
  riga << "quila-cli: " << ingressi->size() << " files, " << falliti << " failed, " << tempo
       << " s";
  RiportaRiga(riga.str());
  return falliti > 0 ? FileNonValido : Successo;
}

}  // namespace cli
