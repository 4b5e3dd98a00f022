// Test driver of the ic7 reader: prints every module read from a file or the standard
// input, then checks that the standard output took it all.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "hubkit6/FatalError.h"
#include "tessil/ic7/IcReader.h"

namespace {

int Dump(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
    std::cerr << "usage: icdump [file]\n";
    return 1;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (argc == 2) {
    std::error_code error;
    if (!std::filesystem::is_directory(argv[1], error)) file.open(argv[1], std::ios::binary);
    if (!file.is_open()) {
      std::cerr << "icdump: cannot open " << argv[1] << "\n";
      return 1;
    }
    in = &file;
  }
  tessil::QuorinLexer lexer(*in);
  while (!lexer.IsToken(tessil::kTokenEnd)) {
    std::unique_ptr<tessil::QuorinModule> module(tessil::ReadQuorinModule(lexer));
    module->Print(std::cout);
  }
  // A directory or a failing device on the standard input reads as an early end.
  if (in->bad() || (in == &std::cin && std::ferror(stdin))) {
    std::cerr << "icdump: cannot read the input\n";
    return 1;
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "icdump: cannot write standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return hubkit6::RunProgram(Dump, argc, argv); }
