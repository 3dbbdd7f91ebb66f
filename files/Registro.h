// The working log of recognised strokes ("temporaneo.tmp", a point file), the extraction of
// its last lines into a point file, and the undo of the last recognition.
#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>

#include "model/PianoDiLavoro.h"

// The working files, named relative to the start-up directory.
namespace registro {
inline constexpr const char* NomeLog = "temporaneo.tmp";
inline constexpr const char* NomeAppoggio = "appoggio.tmp";
inline constexpr const char* NomeAnnulla = "Annulla.tmp";
}  // namespace registro

// The log stream and the directory its files live in. Failures to open or write are
// silent: the writes are then lost, as the editor never reports them.
class RegistroLavoro {
 public:
  // The stream stays closed until the first Riavvia.
  explicit RegistroLavoro(std::filesystem::path cartellaIniziale);
  // Chiudi.
  ~RegistroLavoro();
  RegistroLavoro(const RegistroLavoro&) = delete;
  RegistroLavoro& operator=(const RegistroLavoro&) = delete;

  // Closes the log if open, creates or empties "temporaneo.tmp", writes "Start" and a line
  // end; righeLog = righePrimaUltimo = 1, so there is nothing to undo.
  void Riavvia(int& righeLog, int& righePrimaUltimo);
  // The stream the recognition writes its stroke lines to.
  std::ostream& Scrivi() { return flusso; }
  // Writes "End" and a line end and closes the log; a second call writes nothing.
  void Chiudi();

  const std::filesystem::path& Cartella() const { return cartella; }
  // A working file's full name.
  std::filesystem::path File(const char* nome) const { return cartella / nome; }

 private:
  friend bool AnnullaRiconoscimento(Piani&, RegistroLavoro&, int&, int&, int);
  // Closes the stream without writing "End" (the undo reopens it).
  void Sospendi();
  // Opens "temporaneo.tmp" for appending.
  void RiapriInCoda();

  std::filesystem::path cartella;
  std::ofstream flusso;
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
void Recupera(const std::filesystem::path& cartella, int righeTenute,
              const std::filesystem::path& estratto);

// Undoes the last recognition: when the counters differ, cuts its lines into
// "Annulla.tmp", imports them into the current plane's sketch, deletes the elements it
// added from the plane pianoUltimoRiconoscimento, sets righeLog = righePrimaUltimo and
// reopens the log for appending. Returns false (and does nothing) when the counters are
// equal; the caller repaints only after true.
bool AnnullaRiconoscimento(Piani& piani, RegistroLavoro& log, int& righePrimaUltimo, int& righeLog,
                           int pianoUltimoRiconoscimento);
