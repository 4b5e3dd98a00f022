/*
 * Checks that a fatal error raised inside a program body unwinds the stack before RunProgram turns
 * it into the returned status, that an ordinary return value passes through unchanged, and that
 * the error can be caught as a std::exception.
 */
#include "hubkit6/FatalError.h"

#include <gtest/gtest.h>

#include <string>

namespace hubkit6 {
namespace {

// The bodies take only main's arguments, so the status goes in and the proof of unwinding comes
// out through these two globals.
int gStatus;
bool gDestroyed;

struct Guard {
  ~Guard() { gDestroyed = true; }
};

int FailingBody(int, char**) {
  Guard guard;
  Fail(gStatus);
}

int ReturningBody(int argc, char**) { return argc; }

TEST(FatalError, BecomesTheStatusAfterUnwinding) {
  for (int status : {0, 1, 15, 255}) {
    gStatus = status;
    gDestroyed = false;
    EXPECT_EQ(RunProgram(FailingBody, 0, nullptr), status) << "status " << status;
    EXPECT_TRUE(gDestroyed) << "status " << status;
  }
}

TEST(FatalError, NormalReturnKeepsItsStatus) {
  EXPECT_EQ(RunProgram(ReturningBody, 3, nullptr), 3);
}

TEST(FatalError, CarriesStatusAndText) {
  try {
    throw FatalError(7, "reader");
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "reader");
    EXPECT_EQ(dynamic_cast<const FatalError&>(e).Status(), 7);
  }
}

}  // namespace
}  // namespace hubkit6
