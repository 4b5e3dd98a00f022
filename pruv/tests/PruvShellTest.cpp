// The program shell: personality by name, the name rule, the argument lists that
// the option analyses build, Tcl word quoting and command registration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubkit6/FatalError.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvShell.h"
#include "pruv/PruvTclShell.h"

using namespace pruv;

namespace {

// Drives the shell helpers with tables of inputs and expected results. The option analyses write
// their findings to globals, so each command line starts from a CommandLine object that resets the
// scalar options, and the test then reads the globals back. The Tcl tests each create an
// interpreter, evaluate scripts in it and delete it, covering quoting, command registration and
// the way a fatal error leaves a command. The last test changes the environment and restores it to
// unset.
TEST(PruvShell, PersonalityFromTheBaseNameOnly) {
  // The match is exact and case sensitive on what follows the last slash. "vornek/" has nothing
  // after it and "/tamrel/pruv" names tamrel only as a directory, so both fall back to Pruv.
  const struct {
    const char* program;
    Personality expected;
  } rows[] = {
      {"tamrel", Personality::Tamrel},     {"/usr/bin/tamrel", Personality::Tamrel},
      {"./vornek", Personality::Vornek},   {"a/b/vornek", Personality::Vornek},
      {"tamrel.bin", Personality::Pruv},   {"Tamrel", Personality::Pruv},
      {"pruv", Personality::Pruv},         {"vornek/", Personality::Pruv},
      {"/tamrel/pruv", Personality::Pruv}, {"", Personality::Pruv},
  };
  for (const auto& r : rows) EXPECT_EQ(PersonalityOf(r.program), r.expected) << r.program;
  // Zero means a match, as with strcmp.
  EXPECT_EQ(TestProcessorName("/x/tamrel", "tamrel"), 0);
  EXPECT_NE(TestProcessorName("/x/tamrel", "x"), 0);
}

TEST(PruvShell, NameRuleAppendsBlifUnlessPresent) {
  // Only the exact ending ".blif" counts: "a.BLIF" gets a second suffix, "dir.blif/x" has it only
  // in the directory part, and "blif" lacks the dot. An empty word becomes ".blif", which is then
  // left as it is.
  const struct {
    const char* word;
    const char* expected;
  } rows[] = {
      {"counter", "counter.blif"},        {"counter.blif", "counter.blif"},
      {"model.bddf", "model.bddf.blif"},  {".blif", ".blif"},
      {"blif", "blif.blif"},              {"a.BLIF", "a.BLIF.blif"},
      {"", ".blif"},                      {"dir.blif/x", "dir.blif/x.blif"},
  };
  for (const auto& r : rows) EXPECT_EQ(CompleteBlifName(r.word), r.expected) << r.word;
}

// Runs an option analysis on a fresh command-line state.
struct CommandLine {
  std::vector<std::string> words;
  // Points into the strings of words, so words must not be changed, nor the object copied, while
  // these pointers are in use.
  std::vector<char*> argv;
  explicit CommandLine(std::vector<std::string> w) : words(std::move(w)) {
    for (std::string& s : words) argv.push_back(&s[0]);
    // The closing null follows the argv convention of main; argc() counts words and so leaves it
    // out.
    argv.push_back(nullptr);
    blifFileName.reset();
    relationFileName.reset();
    baseName.reset();
    optionBitset = noGraphic = naiveTestCaseFlag = 0;
    // -1 means that no visibility option was given, as distinct from the 0 and 1 that -ohide and
    // -isee set.
    inputVisibilityType = outputVisibilityType = -1;
  }
  int argc() const { return static_cast<int>(words.size()); }
};

std::vector<std::string> Words(int argc, char** argv) { return {argv, argv + argc}; }

TEST(PruvShell, PruvArgumentListForTheInterpreter) {
  // In the third row -file keeps "s.tcl" with it for Tcl, so "top.blif" becomes the circuit, and
  // the second -rel replaces the first. In the fourth row -file takes the next word even though it
  // is "-rel", so no relation is set, while -geometry takes none and "m.bddf" becomes the circuit.
  const struct {
    std::vector<std::string> line;
    std::vector<std::string> tclWords;
    const char* blif;      // null: none
    const char* relation;  // null: none
    int noGraphic, naive;
  } rows[] = {
      {{"pruv", "-x", "-nographic"}, {"pruv", "-x"}, nullptr, nullptr, 1, 0},
      {{"pruv", "-nographic", "counter"}, {"pruv"}, "counter.blif", nullptr, 1, 0},
      {{"/bin/pruv", "-file", "s.tcl", "-naive_test", "top.blif", "-rel", "r", "-rel", "q.blif"},
       {"/bin/pruv", "-file", "s.tcl"}, "top.blif", "q.blif", 0, 1},
      {{"pruv", "-file", "-rel", "-geometry", "m.bddf"}, {"pruv", "-file", "-rel", "-geometry"},
       "m.bddf.blif", nullptr, 0, 0},
  };
  for (const auto& r : rows) {
    CommandLine line(r.line);
    int argc = line.argc();
    char** argv = line.argv.data();
    // Changes argc and argv in the caller: {"pruv", "-nographic", "counter"} comes back as the
    // single word "pruv" with argc 1.
    PruvOptionAnalysis(argc, argv);
    EXPECT_EQ(Words(argc, argv), r.tclWords);
    EXPECT_EQ(argv[argc], nullptr);
    // The placeholder makes an unset name comparable with a null in the table and keeps it
    // distinct from an empty name.
    EXPECT_EQ(blifFileName.value_or("<none>"), r.blif ? r.blif : "<none>");
    EXPECT_EQ(relationFileName.value_or("<none>"), r.relation ? r.relation : "<none>");
    EXPECT_EQ(noGraphic, r.noGraphic);
    EXPECT_EQ(naiveTestCaseFlag, r.naive);
  }
}

TEST(PruvShell, TamrelAndVornekNameListsAccumulateWithoutRepeats) {
  {
    // Names come as one word or between separate "{" and "}" words, while "{}" is an empty list in
    // a single word. The three -ohide options add up to a, b, c, with the repeated a dropped.
    CommandLine line({"tamrel", "-ohide", "{", "a", "b", "}", "-ohide", "a", "-ohide", "c", "-isee",
                      "{}", "-reach", "-reduce", "-B", "out.fc2", "top", "-v"});
    TamrelOptionAnalysis(line.argc(), line.argv.data());
    EXPECT_EQ(outputSignalList, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(inputSignalList.empty());
    EXPECT_EQ(outputVisibilityType, 0);
    EXPECT_EQ(inputVisibilityType, 1);
    // -reach and -reduce each add to the same bit set, and together they give 3.
    EXPECT_EQ(optionBitset, 3);
    EXPECT_EQ(baseName.value_or(""), "out");
    EXPECT_EQ(blifFileName.value_or(""), "top.blif");
  }
  {
    // CommandLine does not reset the signal lists, yet only this line's names are expected, so a,
    // b and c from the block above must not survive the analysis.
    CommandLine line({"vornek", "-input", "{", "i1", "i1", "}", "-output", "o1", "-B", "x.fc2.fc2",
                      "top.blif", "-output", "{", "o2", "o1", "}"});
    VornekOptionAnalysis(line.argc(), line.argv.data());
    EXPECT_EQ(inputSignalList, (std::vector<std::string>{"i1"}));
    // First appearance fixes the order: o1 comes from the first -output, then the second adds o2
    // and skips o1.
    EXPECT_EQ(outputSignalList, (std::vector<std::string>{"o1", "o2"}));
    EXPECT_EQ(inputVisibilityType, -1);
    // One ".fc2" is removed, not every one: "x.fc2.fc2" keeps its inner suffix.
    EXPECT_EQ(baseName.value_or(""), "x.fc2");
  }
}

TEST(PruvShell, TclWordsReadBackUnchanged) {
  Tcl_Interp* interp = Tcl_CreateInterp();
  // Each text holds something Tcl would otherwise act on: command or variable substitution,
  // braces, backslash, quotes, a separator or a newline. The empty text must still give a word,
  // because "set v " alone reads v and would return the previous value.
  const char* texts[] = {"o1", "a b", "x[exec ls]", "$v", "{", "}", "a\\b", "\"q\"", "s;t", "", "a\nb"};
  for (const char* text : texts) {
    std::string script = "set v " + TclWord(text);
    ASSERT_EQ(Tcl_Eval(interp, script.c_str()), TCL_OK) << script;
    // The set command returns the value it stored, so the result is the word as Tcl parsed it.
    EXPECT_STREQ(Tcl_GetStringResult(interp), text) << script;
    std::string quoted = "set v " + TclQuoted(text);
    ASSERT_EQ(Tcl_Eval(interp, quoted.c_str()), TCL_OK) << quoted;
    EXPECT_STREQ(Tcl_GetStringResult(interp), text) << quoted;
  }
  // A word with nothing special in it is passed through without quoting.
  EXPECT_EQ(TclWord("plain_name"), "plain_name");
  Tcl_DeleteInterp(interp);
}

int calls = 0;
int CountCall(ClientData, Tcl_Interp* interp, int argc, const char**) {
  // argc includes the command name, so "first_cmd a" adds 2 and "second_cmd" adds 1, which makes
  // the 3 expected below.
  calls += argc;
  Tcl_AppendResult(interp, "counted", nullptr);
  return TCL_OK;
}

TEST(PruvShell, CommandTableRegisteredUpToTheEndRow) {
  // A null name ends the table, so the row after it must stay unknown to the interpreter.
  Tcl_UserCommand table[] = {
      {"first_cmd", CountCall, nullptr, nullptr},
      {"second_cmd", CountCall, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr},
      {"after_end", CountCall, nullptr, nullptr},
  };
  Tcl_Interp* interp = Tcl_CreateInterp();
  EXPECT_EQ(AddTclUserCommands(interp, table), 0);
  EXPECT_EQ(Tcl_Eval(interp, "first_cmd a; second_cmd"), TCL_OK);
  EXPECT_EQ(calls, 3);
  // Tcl clears the result before each command, so "counted" appears once although both commands
  // append it.
  EXPECT_STREQ(Tcl_GetStringResult(interp), "counted");
  EXPECT_EQ(Tcl_Eval(interp, "after_end"), TCL_ERROR);
  Tcl_DeleteInterp(interp);
}

// Has no return statement, so it relies on Fail not returning.
int FailWithThree(ClientData, Tcl_Interp*, int, const char**) { hubkit6::Fail(3); }
int MissingFile(ClientData, Tcl_Interp*, int, const char**) {
  pruvErrorHandler.Print(4);
  return TCL_OK;
}

// A fatal error inside a command never unwinds through Tcl: the command's
// boundary ends the process with the error's status, as the error always did.
TEST(PruvShell, FatalErrorInACommandEndsTheProcessWithItsStatus) {
  static Tcl_UserCommand table[] = {
      {"fail_three", FailWithThree, nullptr, nullptr},
      {"missing_file", MissingFile, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr},
  };
  Tcl_Interp* interp = Tcl_CreateInterp();
  AddTclUserCommands(interp, table);
  EXPECT_EXIT(Tcl_Eval(interp, "fail_three"), testing::ExitedWithCode(3), "");
  // Tcl's catch would turn an ordinary command error into a normal result; the process must end
  // with status 1 all the same.
  EXPECT_EXIT(Tcl_Eval(interp, "catch missing_file"), testing::ExitedWithCode(1),
              "Error #36.4.4: \n        File is missing");
  Tcl_DeleteInterp(interp);
}

TEST(PruvShell, GuiScriptFromPruvLib) {
  // Clears a value inherited from the environment, so that the first check sees the default name
  // without a directory.
  unsetenv("PRUV_LIB");
  EXPECT_EQ(GuiScriptName(), "pruv-src.tcl");
  setenv("PRUV_LIB", "/opt/x", 1);
  EXPECT_EQ(GuiScriptName(), "/opt/x/pruv-src.tcl");
  unsetenv("PRUV_LIB");
}

}  // namespace
