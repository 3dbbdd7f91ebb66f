// The working log of recognised strokes ("temporaneo.tmp", a point file), the extraction of
// its last lines into a point file, and the undo of the last recognition.
#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include "model/PianoDiLavoro.h"

// The working files, named relative to the start-up directory.
namespace registro {
inline constexpr const char* NomeLog = "temporaneo.tmp";
inline constexpr const char* NomeAppoggio = "appoggio.tmp";
inline constexpr const char* NomeAnnulla = "Annulla.tmp";
}  // namespace registro

// Everything written to the log goes to the file and is kept in memory too, so that an undo
// can tell whether the file still holds what was written. A write that does not reach the
// file marks the buffer failed.
class BufferRegistro : public std::streambuf {
 public:
  bool Apri(const std::filesystem::path& file, std::ios::openmode modo);
  void Chiudi();
  // Closes the file and forgets what was written and every failure.
  void Azzera();
  void SegnaGuasto() { guasto = true; }
  bool Aperto() const { return file.is_open(); }
  bool Guasto() const { return guasto; }
  // What was written since the log was last restarted.
  const std::string& Scritto() const { return scritto; }
  std::string& Scritto() { return scritto; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  std::filebuf file;
  std::string scritto;
  bool guasto = false;
};

// The log stream and the directory its files live in. No operation throws; a log that
// cannot be created or written is reported by Integro, and the undo then refuses to act.
class RegistroLavoro {
 public:
  // The stream stays closed until the first Riavvia.
  explicit RegistroLavoro(std::filesystem::path cartellaIniziale);
  // Chiudi.
  ~RegistroLavoro();
  RegistroLavoro(const RegistroLavoro&) = delete;
  RegistroLavoro& operator=(const RegistroLavoro&) = delete;

  // Closes the log if open, creates or empties "temporaneo.tmp", writes "Start" and a line
  // end; righeLog = righePrimaUltimo = 1, so there is nothing to undo. False when the file
  // cannot be created or written.
  bool Riavvia(int& righeLog, int& righePrimaUltimo);
  // The stream the recognition writes its stroke lines to.
  std::ostream& Scrivi() { return flusso; }
  // Flushes what was written and tells whether every write since the last restart reached
  // the file.
  bool Integro();
  // Writes "End" and a line end and closes the log; a second call writes nothing.
  void Chiudi();

  const std::filesystem::path& Cartella() const { return cartella; }
  // A working file's full name.
  std::filesystem::path File(const char* nome) const { return cartella / nome; }

 private:
  friend class AnnullaRegistro;

  std::filesystem::path cartella;
  BufferRegistro buffer;
  std::ostream flusso{&buffer};
  bool chiuso = true;  // "End" written, or never opened
};

// After a recognition that logged n stroke lines: the last recognition's lines are the
// ones after the first righePrimaUltimo.
inline void ContaRigheRegistrate(int n, int& righePrimaUltimo, int& righeLog) {
  righePrimaUltimo = righeLog;
  righeLog += n;
}

// Keeps the first righeTenute lines of the log in cartella (through "appoggio.tmp") and
// writes the lines after them, between "Start" and "End", to the point file estratto
// (relative to cartella unless absolute). Byte for byte; the log stream must be closed.
// False (and the log left as it was, when it could not be read) on any failure.
bool Recupera(const std::filesystem::path& cartella, int righeTenute,
              const std::filesystem::path& estratto);

// What an undo of the last recognition did.
enum class EsitoAnnulla {
  Annullato,          // strokes back, elements gone, log shortened
  NienteDaAnnullare,  // the counters are equal
  RegistroGuasto,     // the log could not be written or cannot be read: nothing changed
  RegistroCambiato,   // the log no longer holds that recognition's strokes: nothing changed
};

// Undoes the last recognition: when the counters differ and the log still holds exactly
// the strokes that recognition wrote (their number and every byte), cuts them into
// "Annulla.tmp", brings them back into the current plane's sketch, deletes the elements it
// added from the plane pianoUltimoRiconoscimento, sets righeLog = righePrimaUltimo and
// reopens the log for appending. Otherwise changes nothing and says why. The caller
// repaints only after Annullato.
EsitoAnnulla AnnullaRiconoscimento(Piani& piani, RegistroLavoro& log, int& righePrimaUltimo,
                                   int& righeLog, int pianoUltimoRiconoscimento);
