#include "hadel/VORSAK/errors.h"
#include <gtest/gtest.h>
TEST(Errors, Placeholder) { EXPECT_EXIT(vorsak::Error("x\n"), testing::ExitedWithCode(1), "Error"); }
