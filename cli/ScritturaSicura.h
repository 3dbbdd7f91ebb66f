// Writing a result file so that a failure or a kill never leaves a cut or emptied file: the
// bytes go to a temporary file in the target's folder, which replaces the target only when
// it is complete and on disk.
#pragma once

#include <optional>
#include <string>

namespace cli {

// A result file written beside its target and put in its place later, so that files that
// belong together (a drawing and its log) replace the old ones only once all are complete.
class FileInSospeso {
 public:
  FileInSospeso() = default;
  FileInSospeso(const FileInSospeso&) = delete;
  FileInSospeso& operator=(const FileInSospeso&) = delete;
  // A file never put in its place leaves no temporary file behind.
  ~FileInSospeso();

  // Writes the bytes to a temporary file beside the target; a target that is no regular
  // file (a device, a pipe) keeps them until Sostituisci, since it cannot be replaced.
  // Returns none on success, or what went wrong; nothing is left behind then.
  std::optional<std::string> Prepara(const std::string& nome, const std::string& testo);
  // Puts the prepared file in the target's place: a target that exists keeps its
  // permissions, a symbolic link stays a link and its file is replaced. Returns none on
  // success, or what went wrong; the target is then as it was.
  std::optional<std::string> Sostituisci();

 private:
  std::string bersaglio;
  std::string temporaneo;              // while prepared and not yet in place
  std::optional<std::string> diretto;  // the bytes for a target written directly
};

// Prepara and Sostituisci of one file.
std::optional<std::string> ScriviSicuro(const std::string& nome, const std::string& testo);

// Whether the two names denote one existing file (the same file under any spelling, or
// through a link).
bool StessoFile(const std::string& a, const std::string& b);

}  // namespace cli
