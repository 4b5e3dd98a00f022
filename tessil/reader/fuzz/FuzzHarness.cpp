// Exit guard, null stream and input filter of the reader fuzzers.
#include "tessil/reader/fuzz/FuzzHarness.h"

#include <csetjmp>
#include <streambuf>

#include "hubkit6/FatalError.h"

std::jmp_buf gFuzzBackToHarness;
bool gFuzzGuarded = false;

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};

}  // namespace

bool RunGuarded(void (*read)(void*), void* context) {
  bool finished = false;
  gFuzzGuarded = true;
  try {
    if (setjmp(gFuzzBackToHarness) == 0) {
      read(context);
      finished = true;
    }
  } catch (const hubkit6::FatalError&) {
  }
  gFuzzGuarded = false;
  return finished;
}

std::ostream& NullStream() {
  static NullBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

bool HasLongNumber(const std::uint8_t* data, std::size_t size) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < size; ++i) {
    run = (data[i] >= '0' && data[i] <= '9') ? run + 1 : 0;
    if (run >= 7) return true;
  }
  return false;
}
