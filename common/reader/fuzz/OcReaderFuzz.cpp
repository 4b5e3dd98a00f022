// libFuzzer target of the oc5/ssc5 reader: reads each input through the test
// processor's hooks (dumping into a discarded stream), with every processor switch on
// for one half of the inputs. The reader ends the program on every error by design, so
// this target is linked with exit() wrapped (-Wl,--wrap=exit): an exit while an input is
// read jumps back here and the next input starts afresh. Sanitizer reports and aborts
// stay fatal: those are the findings.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <streambuf>

#include "common/Common.h"
#include "common/reader/Reader.h"
#include "common/tests/DumpProcessor.h"

extern "C" [[noreturn]] void __real_exit(int status);

namespace {
std::jmp_buf backToHarness;
bool readingInput = false;

class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};
NullBuffer nullBuffer;
std::ostream nullStream(&nullBuffer);

// A declared count of seven digits or more only measures how fast tables allocate.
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || HasLongNumber(data, size)) return 0;
  static bool ready = false;
  if (!ready) {
    common::reader::InitializeKeywords();
    SetDumpStream(&nullStream);
    std::freopen("/dev/null", "w", stderr);
    ready = true;
  }
  bool all = data[0] & 1;
  common::Settings& s = common::CommonSettings();
  s.predefinedTestAction = all;
  s.subDagChangeActions = all;
  s.subDagSupport = all;
  s.emittedInLeafCodes = all;
  TheDumpOptions().suppressReset = !all;
  TheDumpOptions().fanouts = all;
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (!in) return 0;
  readingInput = true;
  if (setjmp(backToHarness) == 0) common::reader::ReadStream(in, "fuzz");
  readingInput = false;
  common::reader::ResetReader();
  std::fclose(in);
  return 0;
}
