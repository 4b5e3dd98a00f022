// Unit tests of calls that end the program through a fatal error: the call runs
// in the test's own process, and the error's status and message are checked.
#ifndef HADEL_VORSAK_TESTS_FATALTEXT_H
#define HADEL_VORSAK_TESTS_FATALTEXT_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "hubkit6/tests/AsProgram.h"

namespace vorsak {

// What body writes on the standard error stream before it ends through a
// fatal error of status; a note in front when it ends otherwise, so that no
// expected text matches.
template <class Body>
std::string FatalText(Body body, int status = 1) {
  hubkit6::FatalRun run = hubkit6::RunToFatal(body);
  std::string end = run.status == status ? ""
                    : run.status < 0     ? "(returned) "
                                         : "(status " + std::to_string(run.status) + ") ";
  return end + run.errorText;
}

}  // namespace vorsak

#endif
