// Test helper for death tests of code that ends a run through hubkit6::FatalError:
// runs the body as a program's main would, so that the process ends with the status
// the error carries. The child ends with _Exit after flushing: what the interrupted
// run still holds is not a leak of the test, and leak checking stays on for the rest.
//   EXPECT_EXIT(hubkit6::AsProgram([&] { Read(text); }), testing::ExitedWithCode(1), "...");
#ifndef HUBKIT6_TESTS_ASPROGRAM_H
#define HUBKIT6_TESTS_ASPROGRAM_H

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "hubkit6/FatalError.h"

namespace hubkit6 {

template <class Body>
void AsProgram(Body body) {
  try {
    body();
  } catch (const FatalError& error) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(error.Status());
  }
}

}  // namespace hubkit6

#endif
