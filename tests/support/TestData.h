// Helpers shared by the core tests: the golden data folder, a fresh temporary working
// directory, and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>

namespace test {

// tests/data in the source tree.
std::filesystem::path DataDir();

// Reads a whole file as bytes; empty when it cannot be opened.
std::string LeggiFile(const std::filesystem::path& path);
void ScriviFile(const std::filesystem::path& path, const std::string& bytes);

// Compares text with a golden file of tests/data; on a mismatch writes name.out.ext beside
// it (scripts/accept-golden takes it over) and returns false.
bool UgualeAlGolden(const std::string& text, const std::string& name);

// A fresh temporary directory that becomes the current directory for the object's life;
// the program writes its working files into the current directory.
class CartellaTemporanea {
 public:
  CartellaTemporanea();
  ~CartellaTemporanea();
  CartellaTemporanea(const CartellaTemporanea&) = delete;
  CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

  const std::filesystem::path& Percorso() const { return percorso; }

 private:
  std::filesystem::path percorso;
  std::filesystem::path precedente;
};

}  // namespace test
