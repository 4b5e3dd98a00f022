// Identifiers from module names, the mode chosen by the program name, and the
// output file an error leaves behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hubkit6/FatalError.h"
#include "hubkit6/tests/AsProgram.h"
#include "javagen/JavaDriver.h"
#include "javagen/JavaFiles.h"
#include "javagen/JavaText.h"

namespace {

// Checks which module names pass into Java text, which program names select sorted equations, and
// what an output file holds after an error or a normal close. The name checks run from a table:
// each case gives a name, whether it stands alone and whether it must be accepted, and one
// parameterised test takes either the accepting or the refusing path.
struct NameCase {
  const char* name;
  bool standalone;
  bool valid;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// NameCase; without it a failing case would be shown as raw bytes.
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
    // The refusal ends the process, so EXPECT_EXIT runs it in a child and the remaining cases
    // still run; both status 1 and the message are required.
    EXPECT_EXIT(hubkit6::AsProgram([&] { javagen::JavaName(c.name, "signal", c.standalone); }),
                testing::ExitedWithCode(1), "cannot be written as a Java identifier");
  }
}

// "class" appears twice to show that only standing alone makes a keyword wrong, while "9lives",
// "a-b" and the empty name fail even as part of a longer one.
INSTANTIATE_TEST_SUITE_P(Names, JavaNameTest,
                         testing::Values(NameCase{"Tick", true, true}, NameCase{"_x9", true, true},
                                         NameCase{"a$b", true, true}, NameCase{"class", true, false},
                                         NameCase{"class", false, true},  // "inputclass" is fine
                                         NameCase{"true", true, false}, NameCase{"_", true, false},
                                         NameCase{"9lives", false, false}, NameCase{"a-b", false, false},
                                         NameCase{"", false, false}, NameCase{"sp ace", true, false},
                                         NameCase{"\xc3\xa9t\xc3\xa9", true, false}));

TEST(JavaKeywordTest, KeywordsAndLiterals) {
  // Reserved but unused words (goto, const), the literal null and the contextual var and yield all
  // count as keywords.
  for (const char* w : {"int", "boolean", "new", "null", "goto", "const", "enum", "var", "yield"}) {
    EXPECT_TRUE(javagen::IsJavaKeyword(w)) << w;
  }
  // The match is case-sensitive: "int" is a keyword, "Int" is not.
  for (const char* w : {"Int", "main", "String", "run", "input"}) EXPECT_FALSE(javagen::IsJavaKeyword(w)) << w;
}

TEST(ProgramNameTest, OnlyDravikSelectsSortedEquations) {
  EXPECT_TRUE(javagen::IsSscProgramName("dravik"));
  EXPECT_TRUE(javagen::IsSscProgramName("/usr/local/bin/dravik"));
  EXPECT_FALSE(javagen::IsSscProgramName("juvra"));
  EXPECT_FALSE(javagen::IsSscProgramName("jomba"));
  EXPECT_FALSE(javagen::IsSscProgramName("dravik2"));
  // Only the last path component decides, so a directory called dravik changes nothing.
  EXPECT_FALSE(javagen::IsSscProgramName("/opt/dravik/juvra"));
  EXPECT_FALSE(javagen::IsSscProgramName(""));
}

// A file that cannot be opened also reads as empty text.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file that an error leaves on its way to main keeps only what had reached it,
// not what was still buffered; one closed by its scope is complete.
TEST(JavaFileTest, AnErrorLeavesTheBufferedTextUnwritten) {
  std::string path = testing::TempDir() + "javagen_unwound.java";
  try {
    javagen::JavaFile file(path);
    file.Out() << "class Half {";
    // Fail throws, so the file is destroyed during unwinding with its 12 characters still
    // buffered.
    hubkit6::Fail(1);
  } catch (const hubkit6::FatalError&) {
  }
  EXPECT_EQ(Slurp(path), "");
  {
    // The inner scope closes the file before Slurp reads it.
    javagen::JavaFile file(path);
    file.Out() << "class Whole {}";
  }
  EXPECT_EQ(Slurp(path), "class Whole {}");
}

}  // namespace
