// libFuzzer target of the ic7 reader: reads each input as ic7 text and prints every module
// it yields; an error of the reader returns to the harness (FuzzHarness.h).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tessil/ic7/IcReader.h"
#include "tessil/reader/fuzz/FuzzHarness.h"

namespace {

void ReadAll(void* context) {
  tessil::QuorinLexer& lexer = *static_cast<tessil::QuorinLexer*>(context);
  while (!lexer.IsToken(tessil::kTokenEnd)) {
    tessil::QuorinModule* module = tessil::ReadQuorinModule(lexer);
    module->Print(tessil::NullStream());
    delete module;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || tessil::HasLongNumber(data, size)) return 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  tessil::QuorinLexer lexer(in);
  tessil::RunGuarded(ReadAll, &lexer);
  return 0;
}
