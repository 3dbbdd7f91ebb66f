// The safe replacement of a result file through a temporary file beside it.
#include "cli/ScritturaSicura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace cli {

namespace {

namespace fs = std::filesystem;

std::string Messaggio(int codice) { return std::generic_category().message(codice); }

// Writes every byte, going on after a write that takes only part of them.
bool ScriviTutto(int fd, const std::string& testo) {
  const char* p = testo.data();
  std::size_t resto = testo.size();
  while (resto > 0) {
    const ssize_t scritti = ::write(fd, p, resto);
    if (scritti < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += scritti;
    resto -= static_cast<std::size_t>(scritti);
  }
  return true;
}

// A fresh name beside the target: hidden, and different for every thread and process.
std::string NomeTemporaneo(const fs::path& bersaglio) {
  static std::atomic<unsigned> contatore{0};
  thread_local std::mt19937 caso{std::random_device{}()};
  const std::string nome = "." + bersaglio.filename().string() + "." + std::to_string(::getpid()) +
                           "-" + std::to_string(contatore++) + "-" + std::to_string(caso()) +
                           ".tmp";
  return (bersaglio.parent_path() / nome).string();
}

}  // namespace

FileInSospeso::~FileInSospeso() {
  if (!temporaneo.empty()) ::unlink(temporaneo.c_str());
}

std::optional<std::string> FileInSospeso::Prepara(const std::string& nome,
                                                  const std::string& testo) {
  std::error_code ec;
  fs::path reale = nome;
  // A link stays a link: the file it names is the one replaced.
  if (fs::is_symlink(fs::symlink_status(reale, ec))) {
    const fs::path nominato = fs::weakly_canonical(reale, ec);
    if (!ec) reale = nominato;
  }
  bersaglio = reale.string();
  struct stat info {};
  const bool esiste = ::stat(bersaglio.c_str(), &info) == 0;
  if (esiste && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) return Messaggio(EISDIR);
    // A device or a pipe cannot be replaced; it takes the bytes as they come.
    diretto = testo;
    return std::nullopt;
  }

  int fd = -1;
  std::string nomeTemporaneo;
  for (int tentativo = 0; tentativo < 100 && fd < 0; ++tentativo) {
    nomeTemporaneo = NomeTemporaneo(reale);
    fd = ::open(nomeTemporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Messaggio(errno);
  }
  if (fd < 0) return std::string("cannot make a temporary file beside it");

  int errore = 0;
  if (!ScriviTutto(fd, testo)) errore = errno;
  // The replaced file keeps who may read and write it.
  if (errore == 0 && esiste && ::fchmod(fd, info.st_mode & 07777) != 0) errore = errno;
  if (errore == 0 && ::fsync(fd) != 0) errore = errno;
  if (::close(fd) != 0 && errore == 0) errore = errno;
  if (errore != 0) {
    ::unlink(nomeTemporaneo.c_str());
    return Messaggio(errore);
  }
  temporaneo = nomeTemporaneo;
  return std::nullopt;
}

std::optional<std::string> FileInSospeso::Sostituisci() {
  if (diretto) {
    std::ofstream file(bersaglio, std::ios::binary);
    file << *diretto;
    file.close();
    diretto.reset();
    if (!file) return std::string("cannot write the bytes");
    return std::nullopt;
  }
  if (temporaneo.empty()) return std::string("nothing prepared");
  const int errore = std::rename(temporaneo.c_str(), bersaglio.c_str()) != 0 ? errno : 0;
  if (errore != 0) ::unlink(temporaneo.c_str());
  temporaneo.clear();
  if (errore != 0) return Messaggio(errore);
  return std::nullopt;
}

std::optional<std::string> ScriviSicuro(const std::string& nome, const std::string& testo) {
  FileInSospeso file;
  if (std::optional<std::string> errore = file.Prepara(nome, testo)) return errore;
  return file.Sostituisci();
}

bool StessoFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const bool uguali = fs::equivalent(a, b, ec);
  return !ec && uguali;
}

}  // namespace cli
