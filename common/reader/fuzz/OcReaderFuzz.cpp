// libFuzzer target of the oc5/ssc5 reader: reads each input through the test
// processor's hooks (dumping into a discarded stream), with every processor switch on
// for one half of the inputs. An input the reader refuses ends in hubkit6::FatalError,
// which the shared harness catches; the null stream and the input filter are shared too.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "common/Common.h"
#include "common/reader/Reader.h"
#include "common/tests/DumpProcessor.h"
#include "tessil/reader/fuzz/FuzzHarness.h"

namespace {
void ReadInput(void* in) { common::reader::ReadStream(static_cast<std::FILE*>(in), "fuzz"); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || tessil::HasLongNumber(data, size)) return 0;
  static bool ready = false;
  if (!ready) {
    common::reader::InitializeKeywords();
    common::SetDumpStream(&tessil::NullStream());
    std::freopen("/dev/null", "w", stderr);
    ready = true;
  }
  bool all = data[0] & 1;
  common::Settings& s = common::CommonSettings();
  s.predefinedTestAction = all;
  s.subDagChangeActions = all;
  s.subDagSupport = all;
  s.emittedInLeafCodes = all;
  common::TheDumpOptions().suppressReset = !all;
  common::TheDumpOptions().fanouts = all;
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (!in) return 0;
  tessil::RunGuarded(ReadInput, in);
  common::reader::ResetReader();
  std::fclose(in);
  return 0;
}
