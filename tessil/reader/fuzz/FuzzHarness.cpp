// Fatal-error guard, null stream and input filter of the reader fuzzers.
#include "tessil/reader/fuzz/FuzzHarness.h"

#include <streambuf>

#include "hubkit6/FatalError.h"

namespace tessil {
namespace {

// Helpers for running one fuzz input: a filter on digit runs, a guard that turns a thrown
// FatalError into false, and an ostream that drops its output.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};

}  // namespace

bool RunGuarded(void (*read)(void*), void* context) {
  try {
    read(context);
    return true;
  } catch (const hubkit6::FatalError&) {
    return false;
  }
}

std::ostream& NullStream() {
  static NullBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

bool HasLongNumber(const std::uint8_t* data, std::size_t size) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Any other byte resets the run: "123456 789" gives false, "0000001" gives true.
    run = (data[i] >= '0' && data[i] <= '9') ? run + 1 : 0;
    if (run >= 7) return true;
  }
  return false;
}

}  // namespace tessil
