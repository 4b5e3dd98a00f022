#include "hadel/VORSAK/symbols.h"
#include <gtest/gtest.h>
TEST(SymbolTable, Placeholder) { vorsak::SymbolTable t; EXPECT_EQ(t.add("a"), 1); }
