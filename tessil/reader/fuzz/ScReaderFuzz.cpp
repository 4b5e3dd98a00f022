// libFuzzer target of the sc reader: reads each input as sc text, sorts and prints every
// module it yields. The reader ends the program on every error by design, so this target
// is linked with exit() wrapped (-Wl,--wrap=exit): an exit while an input is being read
// jumps back here and the next input starts afresh. Aborts (failed assertions) and
// sanitizer reports stay fatal: those are the findings.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <streambuf>

#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"

extern FILE* yyout;  // where the scanner copies the characters it does not know

extern "C" [[noreturn]] void __real_exit(int status);

namespace {

std::jmp_buf backToHarness;
bool readingInput = false;

// A stream that discards everything, so that printing costs no output.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};
NullBuffer nullBuffer;
std::ostream nullStream(&nullBuffer);

// Inputs holding a number of seven digits or more are skipped: a declared count that
// large only measures how fast the tables allocate.
bool HasLongNumber(const std::uint8_t* data, std::size_t size) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < size; ++i) {
    run = (data[i] >= '0' && data[i] <= '9') ? run + 1 : 0;
    if (run >= 7) return true;
  }
  return false;
}

}  // namespace

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (readingInput) std::longjmp(backToHarness, 1);
  __real_exit(status);
}

void ProcessScModule(tessil::ScModule* module) {
  tessil::ScSort(module);
  module->Print(nullStream);
  delete module;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || HasLongNumber(data, size)) return 0;
  static FILE* devNull = std::fopen("/dev/null", "w");
  yyout = devNull;
  FILE* input = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (input == nullptr) return 0;
  readingInput = true;
  if (setjmp(backToHarness) == 0) {
    ScReaderRestart(input);
    yyparse();
  }
  readingInput = false;
  std::fclose(input);
  return 0;
}
