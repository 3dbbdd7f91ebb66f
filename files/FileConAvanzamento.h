// A file read as a stream that tells how much of it has been read, and that can be cut
// short: for the readers of long files, run off the editor's window thread.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "model/Avanzamento.h"

namespace files_dettaglio {

// Reads the file in blocks; after each block tells the Avanzamento the bytes read so far
// out of the file's size, and gives the end of the file once it answers false.
class BufferConAvanzamento : public std::streambuf {
 public:
  BufferConAvanzamento(const std::string& nomeFile, Avanzamento avanzamento);
  bool Aperto() const { return file.is_open(); }
  bool Fermato() const { return fermato; }

 protected:
  int_type underflow() override;

 private:
  std::filebuf file;
  Avanzamento avanzamento;
  std::vector<char> blocco;
  std::int64_t letti = 0;
  std::int64_t totale = 0;
  bool fermato = false;
};

// Holds the buffer, so that it is built before the stream that reads from it.
struct ConBuffer {
  ConBuffer(const std::string& nomeFile, Avanzamento avanzamento)
      : buffer(nomeFile, std::move(avanzamento)) {}
  BufferConAvanzamento buffer;
};

}  // namespace files_dettaglio

// The file as an input stream, binary. A stop through the Avanzamento ends the stream as if
// the file ended there: Fermato() then tells the reader's failure from a bad file.
class FileConAvanzamento : private files_dettaglio::ConBuffer, public std::istream {
 public:
  FileConAvanzamento(const std::string& nomeFile, Avanzamento avanzamento);
  bool Aperto() const { return buffer.Aperto(); }
  bool Fermato() const { return buffer.Fermato(); }
};
