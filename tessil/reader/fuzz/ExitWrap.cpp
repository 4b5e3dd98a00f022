// For readers that still end the program through exit(): linked with
// -Wl,--wrap=exit, an exit during RunGuarded jumps back to it.
#include <csetjmp>

extern std::jmp_buf gFuzzBackToHarness;
extern bool gFuzzGuarded;

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (gFuzzGuarded) std::longjmp(gFuzzBackToHarness, 1);
  __real_exit(status);
}
