// The working log and the undo of the last recognition: the log stream's life, the split
// of the log through the scratch file into the extract, and the undo steps, which check the
// log against what was written before they change anything.
#include "files/Registro.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FilePTI.h"
#include "files/ScritturaDisegno.h"

bool BufferRegistro::Apri(const std::filesystem::path& nome, std::ios::openmode modo) {
  file.close();
  if (file.open(nome, modo) == nullptr) guasto = true;
  return file.is_open();
}

void BufferRegistro::Chiudi() {
  if (file.is_open() && file.close() == nullptr) guasto = true;
}

void BufferRegistro::Azzera() {
  file.close();
  scritto.clear();
  guasto = false;
}

BufferRegistro::int_type BufferRegistro::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char carattere = traits_type::to_char_type(c);
  return xsputn(&carattere, 1) == 1 ? c : traits_type::eof();
}

std::streamsize BufferRegistro::xsputn(const char* s, std::streamsize n) {
  try {
    scritto.append(s, static_cast<std::size_t>(n));
  } catch (const std::exception&) {
    guasto = true;  // no memory for the copy: the undo can no longer check the log
  }
  if (!file.is_open() || file.sputn(s, n) != n) guasto = true;
  // The stream stays good: a recognition goes on whether or not its strokes were logged.
  return n;
}

int BufferRegistro::sync() {
  if (file.is_open() && file.pubsync() == -1) guasto = true;
  return 0;
}

RegistroLavoro::RegistroLavoro(std::filesystem::path cartellaIniziale)
    : cartella(std::move(cartellaIniziale)) {}

RegistroLavoro::~RegistroLavoro() { Chiudi(); }

bool RegistroLavoro::Riavvia(int& righeLog, int& righePrimaUltimo) {
  buffer.Azzera();
  flusso.clear();
  buffer.Apri(File(registro::NomeLog), std::ios::out | std::ios::trunc | std::ios::binary);
  flusso << "Start" << FineRiga << std::flush;
  chiuso = false;
  righeLog = 1;
  righePrimaUltimo = 1;
  return Integro();
}

bool RegistroLavoro::Integro() {
  flusso.flush();
  return buffer.Aperto() && !buffer.Guasto();
}

void RegistroLavoro::Chiudi() {
  if (chiuso) return;
  flusso << "End" << FineRiga << std::flush;
  buffer.Chiudi();
  chiuso = true;
}

namespace {

// The whole file, or none when it cannot be opened or read (a folder in its place too).
std::optional<std::string> LeggiTutto(const std::filesystem::path& nome) {
  try {
    std::ifstream in(nome, std::ios::in | std::ios::binary);
    if (!in) return std::nullopt;
    std::string testo;
    char blocco[16384];
    while (in.read(blocco, sizeof blocco) || in.gcount() > 0)
      testo.append(blocco, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return testo;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Creates or empties the file and writes the text; false when any of it failed.
bool ScriviTutto(const std::filesystem::path& nome, std::string_view testo) {
  try {
    std::ofstream out(nome, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) return false;
    out.write(testo.data(), static_cast<std::streamsize>(testo.size()));
    out.close();
    return !out.fail();
  } catch (const std::exception&) {
    return false;
  }
}

// The text without bytes of value 255 (the log is text the program wrote and holds none).
std::string Senza255(std::string_view testo) {
  std::string pulito;
  pulito.reserve(testo.size());
  for (char c : testo)
    if (static_cast<unsigned char>(c) != 255) pulito += c;
  return pulito;
}

// The length of the first k lines, up to and with their k-th line feed; none when the
// text holds fewer line feeds.
std::optional<std::size_t> DopoRighe(std::string_view testo, int k) {
  std::size_t pos = 0;
  for (int riga = 0; riga < k; ++riga) {
    const std::size_t lf = testo.find('\n', pos);
    if (lf == std::string_view::npos) return std::nullopt;
    pos = lf + 1;
  }
  return pos;
}

// The log split after its first k lines: what stays, and the extract as a point file.
struct Divisione {
  std::string tenute;
  std::string estratto;
};

Divisione Dividi(std::string_view log, int k) {
  const std::size_t taglio = DopoRighe(log, k).value_or(log.size());
  return {std::string(log.substr(0, taglio)), "Start\n" + Senza255(log.substr(taglio)) + "End\n"};
}

}  // namespace

bool Recupera(const std::filesystem::path& cartella, int righeTenute,
              const std::filesystem::path& estratto) {
  try {
    const std::optional<std::string> log = LeggiTutto(cartella / registro::NomeLog);
    if (!log) return false;
    const Divisione d = Dividi(*log, righeTenute);
    const bool appoggio = ScriviTutto(cartella / registro::NomeAppoggio, d.tenute);
    const bool uscita = ScriviTutto(cartella / estratto, d.estratto);
    // The log keeps its first lines only once they are safe in the scratch file.
    if (!appoggio) return false;
    return ScriviTutto(cartella / registro::NomeLog, Senza255(d.tenute)) && uscita;
  } catch (const std::exception&) {
    return false;
  }
}

// The undo's access to the log's private parts.
class AnnullaRegistro {
 public:
  static EsitoAnnulla Esegui(Piani& piani, RegistroLavoro& log, int& righePrimaUltimo,
                             int& righeLog, int pianoUltimoRiconoscimento);
};

EsitoAnnulla AnnullaRegistro::Esegui(Piani& piani, RegistroLavoro& log, int& righePrimaUltimo,
                                     int& righeLog, int pianoUltimoRiconoscimento) {
  if (righePrimaUltimo == righeLog) return EsitoAnnulla::NienteDaAnnullare;
  if (!log.Integro()) return EsitoAnnulla::RegistroGuasto;
  const std::optional<std::string> letto = LeggiTutto(log.File(registro::NomeLog));
  if (!letto) return EsitoAnnulla::RegistroGuasto;

  // The lines of the last recognition, in the file and as they were written: the same
  // number of lines, byte for byte.
  const std::string& scritto = log.buffer.Scritto();
  const std::optional<std::size_t> nelFile = DopoRighe(*letto, righePrimaUltimo);
  const std::optional<std::size_t> nelloScritto = DopoRighe(scritto, righePrimaUltimo);
  if (!nelFile || !nelloScritto) return EsitoAnnulla::RegistroCambiato;
  const std::string_view coda = std::string_view(*letto).substr(*nelFile);
  if (coda != std::string_view(scritto).substr(*nelloScritto))
    return EsitoAnnulla::RegistroCambiato;
  const auto righe = std::count(coda.begin(), coda.end(), '\n');
  if (righe != righeLog - righePrimaUltimo) return EsitoAnnulla::RegistroCambiato;
  const Divisione d = Dividi(*letto, righePrimaUltimo);
  std::istringstream estratto(d.estratto);
  const std::optional<std::vector<Tratto>> tratti = FilePTI::Leggi(estratto);
  if (!tratti || tratti->size() != static_cast<std::size_t>(righe) + 1)
    return EsitoAnnulla::RegistroCambiato;

  // From here the strokes are safe in memory: the files follow as well as they can, and
  // a log that cannot be rewritten is reported by Integro afterwards.
  log.flusso.flush();
  log.buffer.Chiudi();
  ScriviTutto(log.File(registro::NomeAppoggio), d.tenute);
  ScriviTutto(log.File(registro::NomeAnnulla), d.estratto);
  const std::string tenute = Senza255(d.tenute);
  const bool riscritto = ScriviTutto(log.File(registro::NomeLog), tenute);
  if (PianoLavoro* piano = piani.PianoCorrente()) piano->Schizzo().ImportaTratti(*tratti);
  piani.AnnullaUltimi(pianoUltimoRiconoscimento);
  righeLog = righePrimaUltimo;
  log.buffer.Scritto() = tenute;
  log.flusso.clear();
  if (!log.buffer.Apri(log.File(registro::NomeLog),
                       std::ios::out | std::ios::app | std::ios::binary) ||
      !riscritto) {
    log.buffer.SegnaGuasto();
  }
  return EsitoAnnulla::Annullato;
}

EsitoAnnulla AnnullaRiconoscimento(Piani& piani, RegistroLavoro& log, int& righePrimaUltimo,
                                   int& righeLog, int pianoUltimoRiconoscimento) {
  try {
    return AnnullaRegistro::Esegui(piani, log, righePrimaUltimo, righeLog,
                                   pianoUltimoRiconoscimento);
  } catch (const std::exception&) {
    return EsitoAnnulla::RegistroGuasto;
  }
}
