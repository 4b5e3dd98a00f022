// Test-only program: reads dc files and dumps the structure of each package chain
// on the standard output ("-lex" prints the tokens instead).
#include <cstdio>
#include <cstring>
#include <iostream>

#include "hadel/DCReader.h"
#include "hadel/VORSAK/errors.h"
#include "hadel/tests/DCDump.h"
#include "hubkit6/FatalError.h"

namespace {
int DumpFiles(int argc, char** argv) {
  bool lex = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-lex") == 0) {
      lex = true;
      continue;
    }
    FILE* file = std::fopen(argv[i], "r");
    if (file == nullptr) vorsak::Error(std::string("dcdump : can't open ") + argv[i] + "\n");
    if (lex) {
      hadel::testlex(file);
    } else {
      hadel::DCPackage* chain = hadel::dc_parse(file);
      if (chain == nullptr) vorsak::Error("dcdump : parse errors, abort ...\n");
      hadel::dump_chain(std::cout, chain, hadel::dc_pragmas());
    }
    std::fclose(file);
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) { return hubkit6::RunProgram(DumpFiles, argc, argv); }
