// Runs a fuzz target over every file of the directories given on the command line, so the
// saved corpus replays as an ordinary test without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  int file = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<fs::path> percorsi;
    for (const fs::directory_entry& voce : fs::recursive_directory_iterator(argv[i])) {
      if (voce.is_regular_file()) percorsi.push_back(voce.path());
    }
    for (const fs::path& percorso : percorsi) {
      std::ifstream in(percorso, std::ios::binary);
      const std::string dati((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dati.data()), dati.size());
      ++file;
    }
  }
  std::cout << file << " inputs replayed\n";
  return file > 0 ? 0 : 1;
}
