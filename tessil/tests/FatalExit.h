// Death tests of fatal errors. Library code ends a program by printing its message and
// throwing hubkit6::FatalError; ExitOnFatal runs a statement in the death-test child and
// ends it as the program's main would, with the error's status, so that
//   EXPECT_EXIT(ExitOnFatal([&] { statement; }), testing::ExitedWithCode(1), "message")
// checks both the message and the status. A statement that returns fails the test.
#ifndef TESSIL_TESTS_FATALEXIT_H
#define TESSIL_TESTS_FATALEXIT_H

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "hubkit6/FatalError.h"

namespace tessil {

template <class Statement>
void ExitOnFatal(Statement statement) {
  try {
    statement();
  } catch (const hubkit6::FatalError& error) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(error.Status());
  }
}

}  // namespace tessil

#endif
