// quila-cli: batch work over the core (recognise, erase, adjust, convert).
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: quila-cli recognize|erase|adjust|convert ...\n";
    return 2;
  }
  std::cerr << "quila-cli: unknown command " << std::string(argv[1]) << "\n";
  return 2;
}
