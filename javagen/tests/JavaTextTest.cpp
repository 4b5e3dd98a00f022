// Identifiers from module names, and the mode chosen by the program name.
#include <gtest/gtest.h>

#include "javagen/JavaDriver.h"
#include "javagen/JavaText.h"

namespace {

struct NameCase {
  const char* name;
  bool standalone;
  bool valid;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.name << '"' << (c.standalone ? " standalone" : " in a longer name");
}

TEST(JavaNameTest, CasesPrintReadably) {
  EXPECT_EQ(testing::PrintToString(NameCase{"a-b", false, false}), "\"a-b\" in a longer name");
}

class JavaNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(JavaNameTest, AcceptsIdentifiersAndRefusesTheRest) {
  const NameCase& c = GetParam();
  if (c.valid) {
    EXPECT_EQ(javagen::JavaName(c.name, "signal", c.standalone), c.name);
  } else {
    EXPECT_EXIT(javagen::JavaName(c.name, "signal", c.standalone), testing::ExitedWithCode(1),
                "cannot be written as a Java identifier");
  }
}

INSTANTIATE_TEST_SUITE_P(Names, JavaNameTest,
                         testing::Values(NameCase{"Tick", true, true}, NameCase{"_x9", true, true},
                                         NameCase{"a$b", true, true}, NameCase{"class", true, false},
                                         NameCase{"class", false, true},  // "inputclass" is fine
                                         NameCase{"true", true, false}, NameCase{"_", true, false},
                                         NameCase{"9lives", false, false}, NameCase{"a-b", false, false},
                                         NameCase{"", false, false}, NameCase{"sp ace", true, false},
                                         NameCase{"\xc3\xa9t\xc3\xa9", true, false}));

TEST(JavaKeywordTest, KeywordsAndLiterals) {
  for (const char* w : {"int", "boolean", "new", "null", "goto", "const", "enum", "var", "yield"}) {
    EXPECT_TRUE(javagen::IsJavaKeyword(w)) << w;
  }
  for (const char* w : {"Int", "main", "String", "run", "input"}) EXPECT_FALSE(javagen::IsJavaKeyword(w)) << w;
}

TEST(ProgramNameTest, OnlyDravikSelectsSortedEquations) {
  EXPECT_TRUE(javagen::IsSscProgramName("dravik"));
  EXPECT_TRUE(javagen::IsSscProgramName("/usr/local/bin/dravik"));
  EXPECT_FALSE(javagen::IsSscProgramName("juvra"));
  EXPECT_FALSE(javagen::IsSscProgramName("jomba"));
  EXPECT_FALSE(javagen::IsSscProgramName("dravik2"));
  EXPECT_FALSE(javagen::IsSscProgramName("/opt/dravik/juvra"));
  EXPECT_FALSE(javagen::IsSscProgramName(""));
}

}  // namespace
