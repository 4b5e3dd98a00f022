// The commands of the command process run through a Tcl interpreter: abandoning
// an interruptible command from a second thread, and the pieces of the command
// layer that the golden cases cannot reach one by one.
#include <gtest/gtest.h>
#include <tcl.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "pruv/PruvAbort.h"
#include "pruv/PruvCommands.h"
#include "pruv/PruvFsm.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvShell.h"
#include "pruv/PruvTclShell.h"

using namespace pruv;
using namespace pruv::kit;

namespace {

// An n-bit counter that counts when en is present: 2^n states in 2^n - 1 steps,
// far more than any test waits for when n is large.
std::string Counter(int n) {
  std::ostringstream blif;
  blif << ".model counter" << n << "\n.inputs en\n.outputs top\n";
  for (int k = 0; k < n; ++k) blif << ".latch n" << k << " s" << k << " 0\n";
  blif << ".names en c0\n1 1\n";
  for (int k = 0; k < n; ++k) {
    blif << ".names c" << k << " s" << k << " n" << k << "\n10 1\n01 1\n";
    blif << ".names c" << k << " s" << k << " c" << k + 1 << "\n11 1\n";
  }
  blif << ".names s" << n - 1 << " top\n1 1\n.end\n";
  return blif.str();
}

class PruvCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    InitializeTgrEnvironment();
    char pattern[] = "/tmp/pruvcmdXXXXXX";
    dir_ = mkdtemp(pattern);
    interp_ = Tcl_CreateInterp();
    AddTclUserCommands(interp_, childNewCommands);
    toGui = &gui_;
    std::ofstream(dir_ + "/big.blif") << Counter(40);
    std::ofstream(dir_ + "/small.blif") << Counter(2);
    // A care set whose reset never fires: the product has the machine's states.
    std::ofstream(dir_ + "/care.blif") << ".model care\n.inputs en\n.outputs rst\n.names rst\n.end\n";
  }
  void TearDown() override {
    toGui = nullptr;
    Tcl_DeleteInterp(interp_);
    delete ThePruvFsmPtr;
    ThePruvFsmPtr = nullptr;
  }
  int Run(const std::string& script) {
    gui_.str("");
    return Tcl_Eval(interp_, script.c_str());
  }
  std::string Result() { return Tcl_GetStringResult(interp_); }
  // Runs script while a second thread keeps requesting an abort until it returns.
  int RunAborted(const std::string& script) {
    std::atomic<bool> done{false};
    std::thread aborter([&done] {
      while (!done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done.load()) PruvRequestAbort();
      }
    });
    int status = Run(script);
    done.store(true);
    aborter.join();
    return status;
  }
  std::string dir_;
  Tcl_Interp* interp_ = nullptr;
  std::ostringstream gui_;
};

const char* const AbortReset =
    "DestroyScale\nEnableButtons\nEnableSignalSelection\n"
    "catch \"DismissResultPanel $blifName(CurrentResultPanel)\"\n";

struct AbortCase {
  const char* name;
  const char* command;
  const char* finished;  // a GUI line of a complete run, null when it sends none
};

void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class PruvAbortTest : public PruvCommandsTest, public testing::WithParamInterface<AbortCase> {
 protected:
  // The command with @ standing for the test directory.
  std::string Command() {
    std::string command = GetParam().command;
    for (size_t at; (at = command.find('@')) != std::string::npos;) command.replace(at, 1, dir_);
    return command;
  }
};

// Each interruptible command stops at a safe point of the breadth-first search:
// TCL_OK, an empty result, the reset lines, the machine as before (its reachable
// states still unknown, its lists empty), and the next commands work.
TEST_P(PruvAbortTest, CommandReturnsAndTheNextOneWorks) {
  ASSERT_EQ(Run("read_blif " + dir_ + "/big.blif"), TCL_OK);
  PruvFsm* machine = ThePruvFsmPtr;
  Tcl_SetResult(interp_, const_cast<char*>("stale"), TCL_STATIC);
  ASSERT_EQ(RunAborted(Command()), TCL_OK);
  EXPECT_EQ(Result(), "");
  const std::string lines = gui_.str();
  ASSERT_GE(lines.size(), std::strlen(AbortReset));
  EXPECT_EQ(lines.substr(lines.size() - std::strlen(AbortReset)), AbortReset) << lines;
  EXPECT_EQ(ThePruvFsmPtr, machine);
  EXPECT_EQ(Tgr_FsmGetStatus(machine->GetFsm()) & TGR_FSM_REACH_KNOWN, 0);
  EXPECT_EQ(machine->GetStateSpaceBdd(), nullptr);
  for (int status : {PRUV_HIDE, PRUV_ZERO, PRUV_ONE}) {
    EXPECT_TRUE(machine->GetInputNameList(status).empty());
    EXPECT_TRUE(machine->GetOutputNameList(status).empty());
  }
  // Statistics without states, then the same command again, abandoned again.
  ASSERT_EQ(Run("get_fsm_stats"), TCL_OK);
  EXPECT_EQ(gui_.str().find("SetStats states"), std::string::npos);
  ASSERT_EQ(RunAborted(Command()), TCL_OK);
  EXPECT_NE(gui_.str().find(AbortReset), std::string::npos);
  // A small machine then runs the command to its end.
  ASSERT_EQ(Run("read_blif " + dir_ + "/small.blif"), TCL_OK);
  ASSERT_EQ(Run(Command()), TCL_OK);
  if (GetParam().finished) {
    EXPECT_NE(gui_.str().find(GetParam().finished), std::string::npos) << gui_.str();
  }
  EXPECT_EQ(gui_.str().find("EnableSignalSelection"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptible, PruvAbortTest,
    testing::Values(
        AbortCase{"reachable_states", "reachable_states", "DisplayStateSizes 4\n"},
        AbortCase{"check_outputs", "check_outputs {} {} en {} {} top", "DisplayStateSizes 4\n"},
        AbortCase{"fsm_prop", "fsm_prop can idle {} {} {} {} {} top", "DisplayStateSizes 4\n"},
        AbortCase{"fsm_minimize", "fsm_minimize {} {} {} {} {} {} /dev/null", "DisplayStateSizes 4\n"},
        AbortCase{"read_seqdc", "read_seqdc @/care.blif rst -print", nullptr}),
    [](const testing::TestParamInfo<AbortCase>& info) { return std::string(info.param.name); });

// A request made while no interruptible command runs is dropped.
TEST_F(PruvCommandsTest, AbortOutsideACommandIsDropped) {
  ASSERT_EQ(Run("read_blif " + dir_ + "/small.blif"), TCL_OK);
  PruvRequestAbort();
  ASSERT_EQ(Run("reachable_states"), TCL_OK);
  EXPECT_NE(gui_.str().find("EndOfReachableStates"), std::string::npos);
  EXPECT_EQ(gui_.str().find("EnableSignalSelection"), std::string::npos);
}

// The kit's clean between fixpoint steps is a safe point, only inside a command.
TEST_F(PruvCommandsTest, StateCleanIsASafePoint) {
  PruvRequestAbort();
  EXPECT_NO_THROW(Tgr_TgrStateClean());
  {
    PruvInterruptible running;
    EXPECT_NO_THROW(Tgr_TgrStateClean());
    PruvRequestAbort();
    EXPECT_THROW(Tgr_TgrStateClean(), PruvAborted);
    // Once left, the way out meets no second abort.
    EXPECT_NO_THROW(Tgr_TgrStateClean());
  }
  EXPECT_NO_THROW(PruvSafePoint());
}

// "-naive" stays in force for the later calls without it.
TEST_F(PruvCommandsTest, NaiveFlagIsNeverCleared) {
  ASSERT_EQ(Run("read_blif " + dir_ + "/small.blif"), TCL_OK);
  naiveTestCaseFlag = 0;
  ASSERT_EQ(Run("get_fsm_tests -naive " + dir_ + "/none"), TCL_OK);
  EXPECT_EQ(naiveTestCaseFlag, 1);
  ASSERT_EQ(Run("get_fsm_tests " + dir_ + "/none"), TCL_OK);
  EXPECT_EQ(naiveTestCaseFlag, 1);
  naiveTestCaseFlag = 0;
}

// A state word: "-" is 0, "*" and every other character 1, in BDD order.
TEST_F(PruvCommandsTest, StateWordsReadInBddOrder) {
  ASSERT_EQ(Run("read_blif " + dir_ + "/small.blif"), TCL_OK);
  PruvFsm* fsm = ThePruvFsmPtr;
  Tgr_LabelList order = StateWordVariables(fsm);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_LT(Tgr_LabelCompareOrder(order[0], order[1]), 0);
  Tgr_Bdd first = Tgr_BddCreateAtomic(order[0]), second = Tgr_BddCreateAtomic(order[1]);
  EXPECT_EQ(GetStateBddFromString(fsm, "*-"), first & !second);
  EXPECT_EQ(GetStateBddFromString(fsm, "-x"), (!first) & second);
}

// The list arguments: cut at every single blank.
TEST(FillSignalListWithString, CutsAtEverySingleBlank) {
  struct {
    const char* text;
    PruvNameList names;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a b", {"a", "b"}},
      {"a  b", {"a", "", "b"}},
      {" a", {"", "a"}},
      {"[exec touch x]", {"[exec", "touch", "x]"}},
  };
  for (const auto& c : cases) {
    PruvNameList names{"kept"};
    FillSignalListWithString(c.text, names);
    PruvNameList expected{"kept"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    EXPECT_EQ(names, expected) << '"' << c.text << '"';
  }
}

// The help list is sorted once and keeps its twelve entries over repeated helps.
TEST_F(PruvCommandsTest, HelpListIsBuiltOnceAndSorted) {
  ASSERT_EQ(Run("help"), TCL_OK);
  ASSERT_EQ(Run("help help"), TCL_OK);
  ASSERT_EQ(tclNewCommandList.size(), 12u);
  for (size_t k = 1; k < tclNewCommandList.size(); ++k)
    EXPECT_LT(NewCommandCompare(tclNewCommandList[k - 1], tclNewCommandList[k]), 0);
  EXPECT_STREQ(TclNewCommand("x", "d", nullptr).GetSyntax(), "x");
}

}  // namespace
