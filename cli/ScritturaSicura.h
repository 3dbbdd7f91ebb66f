// Writing a result file so that a failure or a kill never leaves a cut or emptied file: the
// bytes go to a temporary file in the target's folder, which replaces the target only when
// it is complete and on disk.
#pragma once

#include <optional>
#include <string>

namespace cli {

// Writes the bytes to the file. A target that exists keeps its permissions; a symbolic link
// stays a link and its file is replaced; a target that is no regular file (a device, a
// pipe) is written directly, since it cannot be replaced. Returns none on success, or what
// went wrong; the target is then as it was, and no temporary file is left behind.
std::optional<std::string> ScriviSicuro(const std::string& nome, const std::string& testo);

// Whether the two names denote one existing file (the same file under any spelling, or
// through a link).
bool StessoFile(const std::string& a, const std::string& b);

}  // namespace cli
