// mirra's driver and its per-module hook.
#include "scversion/MirraDriver.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "hubkit6/FatalError.h"
#include "hubkit6/version.h"
#include "tessil/OutputVersion.h"
#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"

using namespace hubkit6;

namespace scversion {

int MirraDriver::Run(int argc, char** argv) {
  // Version 6 is chosen before anything is printed.
  tessil::SetSc6Output();
  Information::SetProcessorInformation("mirra", "sc8--> sc6");
  // Only "-info" and "-version" mean something; the first of the two wins and nothing
  // is read. Every other word, file names included, is ignored.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-info") == 0) {
      Information::DisplayInfo();
      return 0;
    }
    if (std::strcmp(argv[i], "-version") == 0) {
      Information::DisplayVersion();
      return 0;
    }
  }
  tessil::ScReaderRestart(stdin);
  yyparse();
  if (!tessil::ScFlushStandardOutput()) {
    std::fputs("*** mirra : cannot write standard output\n", stderr);
    return 1;
  }
  return 0;
}

void MirraDriver::ProcessModule(tessil::ScModule* module) {
  if (module->IsMain()) {
    module->Print(std::cout);
    return;
  }
  // Modules printed before this one stay on the standard output.
  tessil::ScFlushStandardOutput();
  std::fputs("*** mirra : sc module should be a main module\n", stderr);
  Fail(1);
}

}  // namespace scversion

void tessil::ProcessScModule(tessil::ScModule* module) {
  scversion::MirraDriver::ProcessModule(module);
}
