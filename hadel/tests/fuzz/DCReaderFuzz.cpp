// libFuzzer target of the dc reader. The reader ends the program on lexical and
// index errors; the fuzz binary is linked with --wrap=exit so that such an end
// returns here instead, and every input is parsed from scratch.
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "hadel/DCReader.h"

namespace {
std::jmp_buf back;
bool parsing = false;
}  // namespace

extern "C" void __real_exit(int status);

extern "C" void __wrap_exit(int status) {
  // Only the ends of error reports (status 1) come back; anything else is real.
  if (parsing && status == 1) std::longjmp(back, 1);
  __real_exit(status);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = size == 0 ? std::fopen("/dev/null", "r")
                      : fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (f == nullptr) return 0;
  if (setjmp(back) == 0) {
    parsing = true;
    hadel::dc_parse(f);
  }
  parsing = false;
  std::fclose(f);
  return 0;
}
