// Test helper for death tests of code that ends a run through hubkit6::FatalError:
// runs the body as a program's main would, so that the process ends with the status
// the error carries. The child ends with _Exit after flushing: what the interrupted
// run still holds is not a leak of the test, and leak checking stays on for the rest.
//   EXPECT_EXIT(hubkit6::AsProgram([&] { Read(text); }), testing::ExitedWithCode(1), "...");
// RunToFatal runs such a body in the test's own process instead and reports the
// error's status and what the body wrote on the standard error stream.
#ifndef HUBKIT6_TESTS_ASPROGRAM_H
#define HUBKIT6_TESTS_ASPROGRAM_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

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

// What a body that should end through a fatal error did: the error's status (-1
// when the body returned) and its text on the standard error stream.
struct FatalRun {
  int status;
  std::string errorText;
};

template <class Body>
FatalRun RunToFatal(Body body) {
  testing::internal::CaptureStderr();
  int status = -1;
  try {
    body();
  } catch (const FatalError& error) {
    status = error.Status();
  }
  return {status, testing::internal::GetCapturedStderr()};
}

}  // namespace hubkit6

#endif
