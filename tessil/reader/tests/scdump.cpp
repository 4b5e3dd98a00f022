// Test driver of the sc reader: prints every module read from a file or the standard
// input, in sc version 8 (or 6 with -6), after the net sort with -sort.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "hubkit6/FatalError.h"
#include "tessil/OutputVersion.h"
#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"

namespace {
bool sortNets = false;
}

void tessil::ProcessScModule(tessil::ScModule* module) {
  if (sortNets) tessil::ScSort(module);
  module->Print(std::cout);
}

namespace {

int Dump(int argc, char** argv) {
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-6") == 0) {
      tessil::SetSc6Output();
    } else if (std::strcmp(argv[i], "-sort") == 0) {
      sortNets = true;
    } else if (argv[i][0] == '-' || path != nullptr) {
      std::fprintf(stderr, "usage: scdump [-6] [-sort] [file]\n");
      return 1;
    } else {
      path = argv[i];
    }
  }
  FILE* input = stdin;
  if (path != nullptr && (input = std::fopen(path, "r")) == nullptr) {
    std::fprintf(stderr, "scdump: cannot open %s\n", path);
    return 1;
  }
  tessil::ScReaderRestart(input);
  yyparse();
  if (!tessil::ScFlushStandardOutput()) {
    std::fprintf(stderr, "scdump: cannot write standard output\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return hubkit6::RunProgram(Dump, argc, argv); }
