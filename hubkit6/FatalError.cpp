// Fatal errors of library code and the main-side catch.
#include "hubkit6/FatalError.h"

#include <cstdio>
#include <iostream>

namespace hubkit6 {

void Fail(int status) { throw FatalError(status); }

int RunProgram(int (*body)(int, char**), int argc, char** argv) {
  int status;
  try {
    status = body(argc, argv);
  } catch (const FatalError& error) {
    status = error.Status();
  }
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  return status;
}

}  // namespace hubkit6
