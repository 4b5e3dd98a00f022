// libFuzzer target of the dc reader. Every input is parsed from scratch; a
// lexical or index error ends the input through the reader's fatal error.
#include <cstdint>
#include <cstdio>

#include "hadel/DCReader.h"
#include "tessil/reader/fuzz/FuzzHarness.h"

namespace {
void ReadFile(void* file) { hadel::dc_parse(static_cast<FILE*>(file)); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = size == 0 ? std::fopen("/dev/null", "r") : fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (f == nullptr) return 0;
  tessil::RunGuarded(ReadFile, f);
  std::fclose(f);
  return 0;
}
