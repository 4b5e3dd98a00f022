// Indexes, lists, the string pool, action numbering and action trees.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/Module.h"
#include "common/tests/ReadText.h"
#include "hubkit6/tests/AsProgram.h"

using namespace common;

namespace {

// Checks the value types by direct calls, and action numbering and trees by reading small oc5
// modules through ReadText. What a read produced is seen in two ways: an observer copies facts out
// of the current module into the globals below while a hook runs, and the returned dump text is
// searched for its "--" lines. Switches are global, so a test that changes them calls
// ResetSwitches, sets them, reads, and resets again at its end.
TEST(Index, Forms) {
  Index u;
  EXPECT_FALSE(u.IsDefined());
  EXPECT_EQ(u.RawNumber(), -1);
  Index p(3, true);
  EXPECT_TRUE(p.IsPredefined());
  EXPECT_EQ(p.Num(), 3);
  EXPECT_EQ(p.GetTag(), 1);
  EXPECT_FALSE(Index(3).IsPredefined());
  // The first argument is the tag: 2 for an ordinary index, 1 for a predefined one. Ordering
  // compares it before the number, which is why $7 sorts below 0.
  EXPECT_TRUE(Index(3).Equals(2, 3));
  EXPECT_LT(Index(7, true), Index(0));  // tag first
}

TEST(Index, UndefinedReadAsNumberIsAnInternalError) {
  // EXPECT_EXIT runs the statement in a child process, so the exit with code 1 does not end the
  // test run; the text is matched against the child's standard error.
  EXPECT_EXIT(hubkit6::AsProgram([&] { Index().Num(); }), testing::ExitedWithCode(1),
              "internal error: Index.cpp: Index not defined");
  // Comparing needs a defined index too. Only RawNumber is shown to accept an undefined one,
  // answering -1.
  EXPECT_EXIT(hubkit6::AsProgram([&] { Index().Equals(2, 0); }), testing::ExitedWithCode(1),
              "Index not defined");
}

std::string Printed(const IndexList& l, const char* sep = ", ") {
  std::ostringstream o;
  l.Print(o, sep);
  return o.str();
}

TEST(IndexList, SortedInsertKeepsOrderWithoutDuplicates) {
  IndexList l;
  // Six inserts leave five entries: the second 3 is dropped, while $0 and 0 both stay because
  // their tags differ.
  for (Index i : {Index(3), Index(1), Index(3), Index(0, true), Index(2), Index(0)}) l.SortedInsert(i);
  EXPECT_EQ(l.Size(), 5);
  EXPECT_EQ(Printed(l), "0, 0, 1, 2, 3");  // $0 in front of 0
  // Print writes $0 and 0 alike, so the order of the two can only be checked through the tag.
  EXPECT_TRUE((*l.begin()).IsPredefined());
}

TEST(IndexList, PrintConcatAppendAll) {
  IndexList l;
  EXPECT_EQ(Printed(l), "");
  l.Append(Index(3));
  l.Append(Index(1));
  l.Append(Index(2));
  EXPECT_EQ(Printed(l), "3, 1, 2");
  IndexList m(Index(9));
  m.Concat(l);
  EXPECT_EQ(m.Size(), 4);
  EXPECT_EQ(Printed(m, " "), "9 3 1 2");
  // l still yields its three entries after Concat, giving 4 + 3 = 7. Neither call sorts or drops
  // duplicates, unlike SortedInsert.
  m.AppendAll(l);
  EXPECT_EQ(m.Size(), 7);
  IndexList copy(m);
  EXPECT_EQ(Printed(copy, ""), "9312312");
}

TEST(intList, PushPopHead) {
  // Append adds at the tail and Push at the head, so the list holds 0, 1, 2 and Pop takes them
  // from the front in that order.
  intList l;
  l.Append(1);
  l.Push(0);
  l.Append(2);
  EXPECT_EQ(l.Head(), 0);
  EXPECT_EQ(l.Pop(), 0);
  EXPECT_EQ(l.Pop(), 1);
  EXPECT_EQ(l.Size(), 1);
  l.Pop();
  EXPECT_TRUE(l.IsEmpty());
  l.Push(5);  // the list works again after being emptied
  EXPECT_EQ(l.Head(), 5);
}

TEST(StringPool, LongerThanAnyFixedBufferAndEveryMember) {
  std::string longText(5000, 'x');
  char* s = PoolString("%s_out", longText.c_str());
  EXPECT_EQ(std::string(s), longText + "_out");
  EXPECT_STREQ(PoolString("%s/%s.%s", "d", "b", "java"), "d/b.java");
  EXPECT_STREQ(PoolString("%d-%d", 1, 2), "1-2");
  EXPECT_STREQ(PoolString("%d%d%d", 1, 2, 3), "123");
  EXPECT_STREQ(PoolString("%d%d%d%d%d", 1, 2, 3, 4, 5), "12345");
  EXPECT_STREQ(PoolString("Misplaced wire %d", 7), "Misplaced wire 7");
  // Must follow the last use of s and the other results, which are strings of the pool.
  ReleaseStringPool();
}

// --- action numbering under the processor's switches --------------------------------------

struct Numbering {
  // Also becomes the suffix of the generated test name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  bool test, change;
  int count;
  // Ordinary actions plus predefined ones: one more for the test action, two more for the change
  // actions.
  int slots;
  std::vector<std::pair<int, int>> numbers;  // slot, generated number
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Numbering.
void PrintTo(const Numbering& n, std::ostream* os) {
  *os << n.name << " (test " << n.test << ", change " << n.change << ", " << n.count << " actions)";
}

TEST(ActionNumbering, CasesPrintReadably) {
  EXPECT_EQ(testing::PrintToString(Numbering{"none", false, true, 2, 2, {}}), "none (test 0, change 1, 2 actions)");
}

// Global because a HookObserver is a plain function pointer and cannot capture a test's locals.
std::vector<std::pair<int, int>> gNumbers;
int gSlots;
// Called at every hook but acts on one. The numbers are copied here because the module is current
// only while the hook runs.
void RecordNumbers(const char* hook, StateBase*) {
  if (std::string(hook) != "EndDeclarations") return;
  ActionTable* t = CurrentModule()->Actions();
  gSlots = t->Count();
  gNumbers.clear();
  // Empty slots are skipped. RawNumber gives -1 for an action without a number, where Num would
  // stop the program.
  for (int i = 0; i < t->Count(); ++i)
    if (t->At(i)) gNumbers.push_back({i, t->At(i)->GetGeneratedNumber().RawNumber()});
}

std::string ActionsModule(int count) {
  std::string s = "oc5:\nmodule: m\nsignals: 1\n0: input: I - pure:\nend:\n";
  // A count of 0 leaves out the whole section, not just its entries; the no_section case depends
  // on this.
  if (count) {
    s += "actions: " + std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) s += std::to_string(i) + ": present: 0\n";
    s += "end:\n";
  }
  return s + "states: 1 startpoint: 0 calls: 0\n0: <0>\nend:\nendmodule:\n";
}

class ActionNumbering : public testing::TestWithParam<Numbering> {};

// The switches must be set before ReadText, as numbering happens during the read. The checks are
// EXPECTs, which do not return on failure, so the final reset is still reached.
TEST_P(ActionNumbering, SlotsAndNumbers) {
  const Numbering& c = GetParam();
  ResetSwitches();
  CommonSettings().predefinedTestAction = c.test;
  CommonSettings().subDagChangeActions = c.change;
  ReadText(ActionsModule(c.count), RecordNumbers);
  EXPECT_EQ(gSlots, c.slots);
  EXPECT_EQ(gNumbers, c.numbers);
  ResetSwitches();
}

// Predefined actions are numbered first and ordinary ones continue in slot order: in "both" the
// predefined three take 1 to 3, so slots 0 and 1 get 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    Switches, ActionNumbering,
    testing::Values(
        // The Java generator's switches: the test action takes the last slot and number 1.
        Numbering{"test_only", true, false, 3, 4, {{0, 2}, {1, 3}, {2, 4}, {3, 1}}},
        // Both: closed change at n, open change at n + 1, test at n + 2; open numbered first.
        Numbering{"both", true, true, 2, 5, {{0, 4}, {1, 5}, {2, 2}, {3, 1}, {4, 3}}},
        Numbering{"change_only", false, true, 2, 4, {{0, 3}, {1, 4}, {2, 2}, {3, 1}}},
        Numbering{"none", false, false, 2, 2, {{0, 1}, {1, 2}}},
        // Without a section the table still holds the predefined slots.
        Numbering{"no_section", true, false, 0, 1, {{0, 1}}}),
    [](const testing::TestParamInfo<Numbering>& i) { return i.param.name; });

// --- groups, composed entries and suppressed resets ----------------------------------------

TEST(Actions, ComposedGotoOnlyAndSuppressed) {
  ResetSwitches();
  TheDumpOptions().suppressReset = true;
  std::string dump = ReadText(
      "oc5:\nmodule: m\nsignals: 1\n0: output: O - pure:\nend:\nvariables: 1\n0: $2\nend:\n"
      "actions: 6\n0: reset: 0\n1: present: 0\n2: present: 0 output: 0\n5: goto:\nend:\n"
      "states: 1 startpoint: 0 calls: 0\n0: 0 1 2 <0>\nend:\nendmodule:\n");
  // Reset is stored but grouped nowhere; the goto-only entry leaves slot 5 empty.
  EXPECT_NE(dump.find("-- action 0: number -, parts -1@-"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("-- action 5:"), std::string::npos);
  // One number covers both parts of the composed entry. It is 2 because the suppressed reset takes
  // none and action 1 takes 1.
  EXPECT_NE(dump.find("-- action 2: number 2, parts 0@2 reads  writes  1@2"), std::string::npos);
  EXPECT_NE(dump.find("-- group Composed: 2\n"), std::string::npos);
  EXPECT_EQ(dump.find("-- group Reset"), std::string::npos);
  EXPECT_NE(dump.find("-- action table: 6 slots, 2 generated"), std::string::npos);
  // The suppressed action is left out of the tree's action list.
  EXPECT_NE(dump.find("0:\n1 2 <0>"), std::string::npos) << dump;
  ResetSwitches();
}

// --- trees: contexts and code sizes ------------------------------------------------------------

struct Leaf {
  std::string emitted, started, killed;
};
std::vector<std::string> gTrees;
// Appends one size per state and never clears, so a test empties gTrees before reading.
void RecordTree(const char* hook, StateBase* s) {
  if (std::string(hook) != "State") return;
  std::ostringstream o;
  o << s->GetTree()->CodeSize();
  gTrees.push_back(o.str());
}

TEST(Trees, ContextOfEachLeafAndCodeSizes) {
  ResetSwitches();
  gTrees.clear();
  // Closed test: actions 1 and 2, test 7, then action 3 and state 4, else action 5 and state 6.
  std::string dump = ReadText(
      "oc5:\nmodule: m\nsignals: 6\n0: output: A - pure:\n1: output: B - pure:\n"
      "2: output: C - pure:\n3: output: D - pure:\n4: output: E - pure:\n5: output: F - pure:\nend:\n"
      "actions: 8\n1: output: 1\n2: output: 2\n3: output: 3\n5: output: 5\n7: output: 0\nend:\n"
      "states: 1 startpoint: 0 calls: 0\n0: 1 2 7 (3 <4>) (5 <6>)\nend:\nendmodule:\n",
      RecordTree);
  // The leaf's own branch comes first (3), then the test's signal (0), then those of the actions
  // ahead of the test (1, 2). Signal 5 belongs to the other branch and must not appear.
  EXPECT_NE(dump.find("-- leaf <4>: emitted 3 0 1 2;"), std::string::npos) << dump;
  EXPECT_NE(dump.find("-- leaf <6>: emitted 5 0 1 2;"), std::string::npos) << dump;
  // 2 actions + (1 + 2) + 0 + (1 + 2) + 2
  ASSERT_EQ(gTrees.size(), 1u);
  // Each branch is one action plus a leaf of 2, the 0 is the jump a closed then-branch does not
  // need, and the last 2 is the test itself.
  EXPECT_EQ(gTrees[0], "10");
}

TEST(Trees, ElseJumpAndOpenChains) {
  ResetSwitches();
  CommonSettings().subDagSupport = true;
  CommonSettings().subDagChangeActions = true;
  gTrees.clear();
  std::string dump = ReadText(
      "oc5:\nmodule: m\nactions: 2\n0: present: $0\n1: present: $0\nend:\n"
      // open dag: an open test (then open, else non-empty: jump 2) continued by action 1
      "dags: 2 calls: 1\n0: 0 (1) (1) 1 ;\n"
      // then open, else empty: jump 0
      "1: 0 (1) () ;\nend:\n"
      "states: 1 startpoint: 0 calls: 2\n0: 0 ([0]) ({1} 1 <0>)\nend:\nendmodule:\n",
      RecordTree);
  // dag 0: 0 + 1 + 2 + 1 + 2 + continuation 1 = 7
  EXPECT_NE(dump.find("-- open dag 0: size 7"), std::string::npos) << dump;
  // Then-action 1, no jump, empty else, test 2: 1 + 0 + 0 + 2 = 3.
  EXPECT_NE(dump.find("-- open dag 1: size 3"), std::string::npos) << dump;
  // state: closed test, then a closed-dag leaf (0 + 2), else an open dag whose own size
  // leaves out its continuation (2): 0 + 2 + 0 + 2 + 2 = 6; the change actions are
  // numbered 1 (open), 2 (closed)
  EXPECT_NE(dump.find("-- state 0: size 6"), std::string::npos) << dump;
  EXPECT_NE(dump.find("-- leaf [0]: emitted ; started ; killed ; suspended ; activated ; size 2; change 2"),
            std::string::npos);
  EXPECT_NE(dump.find("-- leaf {1}: emitted ; started ; killed ; suspended ; activated ; size 2; change 1"),
            std::string::npos) << dump;
  // The calls add up over both sections: 1 from the dags and 2 from the states.
  EXPECT_NE(dump.find("-- automaton: 2 dags, 1 states, start 0, sink -1, calls 3"), std::string::npos);
  ResetSwitches();
}

TEST(Trees, EmittedSignalsInLeafCodes) {
  ResetSwitches();
  CommonSettings().emittedInLeafCodes = true;
  std::string dump = ReadText(
      "oc5:\nmodule: m\nstates: 1 startpoint: 0 calls: 0\n0: <0> %emitted: 3 4%\nend:\nendmodule:\n");
  // The module has no actions, so 3 and 4 come from the leaf's annotation alone. With the switch
  // on they count in the size: 5, against 2 for a plain leaf.
  EXPECT_NE(dump.find("-- leaf <0>: emitted 3 4; started ; killed ; suspended ; activated ; size 5"),
            std::string::npos) << dump;
  ResetSwitches();
}

TEST(Trees, AppendToANonOpenTreeIsAnInternalError) {
  IndexList none;
  TreeContext c;
  NewState leaf(none, 1, c, nullptr);
  EXPECT_EXIT(hubkit6::AsProgram([&] { leaf.AppendContinuation(nullptr); }),
              testing::ExitedWithCode(1), "Cannot append continuation on non open test");
}

TEST(Awaited, OnlyTheLastLeafReachesTheState) {
  ResetSwitches();
  std::string dump = ReadText(
      "oc5:\nmodule: m\nsignals: 2\n0: input: A - pure:\n1: input: B - pure:\nend:\n"
      "actions: 1\n0: present: 0\nend:\n"
      "states: 3 startpoint: 0 calls: 0\n"
      "0: 0 (<1> %awaited: 1%) (<2> %awaited: 0%)\n"
      "1: 0 (<1> %awaited: 1%) (<2>)\n"
      "2: <0> %computed: awaited:%\nend:\nendmodule:\n");
  // Signal 1 of the first leaf is dropped. The newline in the pattern makes the check fail if
  // anything follows the 0.
  EXPECT_NE(dump.find("-- state 0: size 6, haltset , awaited 0\n"), std::string::npos) << dump;
  // The last leaf has none: the default, the module's input signals.
  EXPECT_NE(dump.find("-- state 1: size 6, haltset , awaited 0 1\n"), std::string::npos) << dump;
  // "computed: awaited:" empties the default.
  EXPECT_NE(dump.find("-- state 2: size 2, haltset , awaited \n"), std::string::npos) << dump;
}

}  // namespace
