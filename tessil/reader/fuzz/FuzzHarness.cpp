// Exit guard, null stream and input filter of the reader fuzzers.
#include "tessil/reader/fuzz/FuzzHarness.h"

#include <csetjmp>
#include <streambuf>

extern "C" [[noreturn]] void __real_exit(int status);

namespace {

std::jmp_buf backToHarness;
bool guarded = false;

class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};

}  // namespace

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (guarded) std::longjmp(backToHarness, 1);
  __real_exit(status);
}

bool RunGuarded(void (*read)(void*), void* context) {
  bool finished = false;
  guarded = true;
  if (setjmp(backToHarness) == 0) {
    read(context);
    finished = true;
  }
  guarded = false;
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
