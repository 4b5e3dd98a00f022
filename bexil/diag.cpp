// Fatal input errors of the converter.
#include "bexil/diag.h"

#include <cstdarg>
#include <cstdio>

#include "hubkit6/FatalError.h"

namespace bexil {

void bexil_fatal(const char* format, ...) {
  std::fflush(stdout);
  std::fputs("*** ", stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  hubkit6::Fail(255);
}

}  // namespace bexil
