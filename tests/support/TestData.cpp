// Helpers shared by the core tests.
#include "support/TestData.h"

#include <fstream>
#include <random>
#include <sstream>

namespace test {

std::filesystem::path DataDir() { return QUILA_TEST_DATA_DIR; }

std::string LeggiFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void ScriviFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool UgualeAlGolden(const std::string& text, const std::string& name) {
  const std::filesystem::path golden = DataDir() / name;
  if (LeggiFile(golden) == text) return true;
  std::filesystem::path out = golden;
  // The new extension goes before the old one: shape.txt becomes shape.out.txt.
  out.replace_extension(".out" + golden.extension().string());
  ScriviFile(out, text);
  return false;
}

// The current directory belongs to the whole process, so nested objects must be destroyed in
// reverse order of creation.
CartellaTemporanea::CartellaTemporanea() : precedente(std::filesystem::current_path()) {
  std::random_device rd;
  for (;;) {
    percorso = std::filesystem::temp_directory_path() / ("quila-test-" + std::to_string(rd()));
    // create_directory returns false for a directory that already exists, so a number already
    // taken leads to another draw; other failures throw.
    if (std::filesystem::create_directory(percorso)) break;
  }
  std::filesystem::current_path(percorso);
}

CartellaTemporanea::~CartellaTemporanea() {
  std::error_code ec;
  // Leaves the directory before deleting it, as some systems refuse to remove the current one. The
  // error_code forms keep filesystem errors from throwing out of the destructor.
  std::filesystem::current_path(precedente, ec);
  std::filesystem::remove_all(percorso, ec);
}

}  // namespace test
