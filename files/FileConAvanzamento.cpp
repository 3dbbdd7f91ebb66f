// The file stream that tells its progress and can be cut short.
#include "files/FileConAvanzamento.h"

#include <utility>

namespace files_dettaglio {

namespace {

// Bytes read at a time, and so between two reports.
constexpr std::size_t Blocco = 1 << 16;

}  // namespace

BufferConAvanzamento::BufferConAvanzamento(const std::string& nomeFile, Avanzamento a)
    : avanzamento(std::move(a)) {
  if (!file.open(nomeFile, std::ios::in | std::ios::binary)) return;
  const std::streampos fine = file.pubseekoff(0, std::ios::end, std::ios::in);
  totale = fine == std::streampos(-1) ? 0 : static_cast<std::int64_t>(fine);
  file.pubseekpos(0, std::ios::in);
}

BufferConAvanzamento::int_type BufferConAvanzamento::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fermato || !file.is_open()) return traits_type::eof();
  blocco.resize(Blocco);
  const std::streamsize n = file.sgetn(blocco.data(), static_cast<std::streamsize>(Blocco));
  if (n <= 0) return traits_type::eof();
  letti += n;
  // A file that grows while it is read goes past its size: the whole grows with it.
  if (letti > totale) totale = letti;
  if (!Continua(avanzamento, letti, totale)) {
    fermato = true;
    return traits_type::eof();
  }
  setg(blocco.data(), blocco.data(), blocco.data() + n);
  return traits_type::to_int_type(*gptr());
}

}  // namespace files_dettaglio

FileConAvanzamento::FileConAvanzamento(const std::string& nomeFile, Avanzamento avanzamento)
    : files_dettaglio::ConBuffer(nomeFile, std::move(avanzamento)), std::istream(&buffer) {
  if (!buffer.Aperto()) setstate(std::ios::failbit);
}
