// The reader's limits and hooks: tokens and pragmas of any length, nesting bounds, the
// order of the hook calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/ReadText.h"
#include "hubkit6/tests/AsProgram.h"

using namespace common;

namespace {

// Builds module texts in memory, passes them through ReadText and checks the dump, the hook calls
// or the exit. Module supplies the frame around the declarations and states under test. Refused
// input ends the program with code 1, so those cases run inside EXPECT_EXIT, in a child process
// that leaves the test process alive. Settings are global, so each test starts with ResetSwitches,
// and tests that turn a switch on reset again at the end.
std::string Module(const std::string& declarations, const std::string& states = "0: <0>\n") {
  return "oc5:\nmodule: m\n" + declarations + "states: 1 startpoint: 0 calls: 0\n" + states +
         "end:\nendmodule:\n";
}

TEST(Reader, TokensLongerThanAnyFixedBuffer) {
  ResetSwitches();
  std::string name(300000, 'n');
  std::string text(200000, 's');
  std::string dump = ReadText(Module("instances: 1 root: 0\n0: " + name + " 0 \"" + text + "\" \"\"\nend:\n"));
  EXPECT_NE(dump.find("0: " + name + " 0 \"" + text + "\""), std::string::npos);
}

TEST(Reader, PragmaLengthLimit) {
  ResetSwitches();
  std::string fits = "%" + std::string(102397, 'z') + "%";
  EXPECT_NE(ReadText(Module("types: 1\n0: t - - - - " + fits + "\nend:\n")).find(fits), std::string::npos);
  std::string over = "%" + std::string(102398, 'z') + "%";
  EXPECT_EXIT(
      hubkit6::AsProgram([&] { ReadText(Module("types: 1\n0: t - - - - " + over + "\nend:\n")); }),
      testing::ExitedWithCode(1), "syntax error: \"t.oc\", line 4: last token \"%zzz");
}

// Nests calls of function 0 around constant 1: Nested(2) is "0(0(#1))".
std::string Nested(int depth) {
  std::string e;
  for (int i = 0; i < depth; ++i) e += "0(";
  e += "#1";
  for (int i = 0; i < depth; ++i) e += ")";
  return e;
}

TEST(Reader, ExpressionNestingBound) {
  ResetSwitches();
  std::string decl = "constants: 1\n0: c $2 value: ";
  // Function 0 takes and returns the same type, so its calls can nest to any depth. It is declared
  // after the constant that uses it, so the value refers forward.
  std::string functions = "\nend:\nfunctions: 1\n0: f ($2) : $2\nend:\n";
  std::string dump = ReadText(Module(decl + Nested(MAX_NESTING_DEPTH) + functions));
  EXPECT_NE(dump.find("value: " + Nested(MAX_NESTING_DEPTH)), std::string::npos);
  // One level beyond the bound; the message names the "#" of the innermost operand as the last
  // token.
  EXPECT_EXIT(hubkit6::AsProgram(
                  [&] { ReadText(Module(decl + Nested(MAX_NESTING_DEPTH + 1) + functions)); }),
              testing::ExitedWithCode(1), "syntax error: \"t.oc\", line 4: last token \"#\"");
}

TEST(Reader, LongAndChainsAndTreesBound) {
  ResetSwitches();
  // Gives 5001 operands in all for the single "and:" below.
  std::string operands = "0";
  for (int i = 0; i < 5000; ++i) operands += ", 0";
  EXPECT_EXIT(hubkit6::AsProgram([&] {
                ReadText(
                    "ssc5:\nmodule: m\nequations: 2 registers: 0 return: $0 $0 halting: $0\n"
                    "0: wire: $1\n1: wire: and: (" +
                    operands + ")\nend:\nendmodule:\n");
              }),
              testing::ExitedWithCode(1), "syntax error");
  std::string chain;
  for (int i = 0; i < 5000; ++i) chain += "{1} ";
  // Set in the test process before the child starts, so it stays on for the rest of this test
  // until the reset at the end.
  CommonSettings().subDagSupport = true;
  EXPECT_EXIT(hubkit6::AsProgram([&] { ReadText(Module("", "0: " + chain + "<0>\n")); }),
              testing::ExitedWithCode(1), "syntax error");
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "0 (";
  EXPECT_EXIT(hubkit6::AsProgram([&] {
                ReadText(Module("actions: 1\n0: present: $0\nend:\n", "0: " + deep + "\n"));
              }),
              testing::ExitedWithCode(1), "syntax error");
  ResetSwitches();
}

TEST(Reader, LongFlatInputs) {
  ResetSwitches();
  // Many parts in one action, many actions in one list, many tests in one chain within
  // the bound: built, printed and deleted without deep recursion.
  std::string parts;
  for (int i = 0; i < 20000; ++i) parts += "present: $0 ";
  std::string actions;
  for (int i = 0; i < 20000; ++i) actions += "0 ";
  std::string dump = ReadText(Module("actions: 1\n0: " + parts + "\nend:\n", "0: " + actions + "<0>\n"));
  // The size is the 20000 listed actions plus 2, so a lost or repeated action would change the
  // figure.
  EXPECT_NE(dump.find("-- state 0: size 20002"), std::string::npos);
}

// RecordHook has no context argument, so the calls are gathered here; a test must clear it before
// reading.
std::vector<std::string> gHooks;
// Records the hook name alone when there is no state, otherwise adds the sort and number, as in
// "State dag 0".
void RecordHook(const char* hook, StateBase* s) {
  std::string h = hook;
  if (s) h += s->IsState() ? " state " : " dag ";
  if (s) h += std::to_string(s->GetNumber());
  gHooks.push_back(h);
}

TEST(Reader, HookOrderAcrossModulesAndBodies) {
  ResetSwitches();
  CommonSettings().subDagSupport = true;
  gHooks.clear();
  // Three modules in one input: one with a dag and states, one with statements and one with
  // equations. Only the first yields State calls, dags before states, but the other hooks come in
  // the same order for each.
  ReadText("oc5:\nmodule: a\ndags: 1 calls: 0\n0: <1>\nend:\nstates: 2 startpoint: 0 calls: 0\n"
           "0: <1>\n1: <0>\nend:\nendmodule:\n"
           "oc5:\nmodule: b\nstatements:\nx y\nendmodule:\n"
           "ssc5:\nmodule: c\nequations: 1 registers: 0 return: $0 $0 halting: $0\n0: wire: $1\n"
           "end:\nendmodule:\n",
           RecordHook);
  std::vector<std::string> expected = {
      "BeginModule", "EndDeclarations", "State dag 0", "State state 0", "State state 1", "EndBody",
      "EndModule",   "BeginModule",     "EndDeclarations", "EndBody", "EndModule",
      "BeginModule", "EndDeclarations", "EndBody", "EndModule"};
  EXPECT_EQ(gHooks, expected);
  ResetSwitches();
}

TEST(Reader, SignalCountsResetPerModule) {
  ResetSwitches();
  // The first module declares an inputoutput signal and the second only an exception. Zero inputs
  // afterwards shows that the values describe the last module and do not add up.
  ReadText(Module("signals: 3\n0: inputoutput: A - - pure:\n1: sensor: S pure:\n2: local: pure:\nend:\n") +
           Module("signals: 1\n0: exception: pure:\nend:\n"));
  const ModuleValueSet& v = ModuleValues();
  EXPECT_EQ(v.inputs, 0);
  EXPECT_EQ(v.exceptions, 1);
  EXPECT_EQ(v.sinkState, -1);
}

}  // namespace
