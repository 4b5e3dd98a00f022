// libFuzzer target of the sc reader: reads each input as sc text, sorts and prints every
// module it yields; an error of the reader returns to the harness (FuzzHarness.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"
#include "tessil/reader/fuzz/FuzzHarness.h"

extern FILE* yyout;  // where the scanner copies the characters it does not know

void tessil::ProcessScModule(tessil::ScModule* module) {
  tessil::ScSort(module);
  module->Print(tessil::NullStream());
  delete module;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || tessil::HasLongNumber(data, size)) return 0;
  static FILE* devNull = std::fopen("/dev/null", "w");
  yyout = devNull;
  FILE* input = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (input == nullptr) return 0;
  tessil::RunGuarded(
      [](void* in) {
        tessil::ScReaderRestart(static_cast<FILE*>(in));
        yyparse();
      },
      input);
  std::fclose(input);
  return 0;
}
