// Scenario file names, the input condition of the checks and the cycle sets of
// the idle check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "pruv/PruvFsm.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvProperty.h"
#include "pruv/PruvShell.h"

using namespace pruv;
using namespace pruv::kit;

using namespace hubkit6;

namespace {

struct FileNameCase {
  const char* blif;  // null: no BLIF file name
  const char* output;
  const char* file;
};

void PrintTo(const FileNameCase& c, std::ostream* os) {
  *os << (c.blif ? c.blif : "(none)") << " " << c.output;
}

class ScenarioFileName : public testing::TestWithParam<FileNameCase> {};

TEST_P(ScenarioFileName, BesideTheBlifFileAndNeverOutsideIt) {
  const FileNameCase& c = GetParam();
  EXPECT_EQ(GetOutputFileName(c.blif, c.output), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScenarioFileName,
    testing::Values(FileNameCase{"dir/circ.blif", "O", "dir/O.kelv"},
                    FileNameCase{"a/b/c.blif", "O", "a/b/O.kelv"},
                    FileNameCase{"circ.blif", "O", "O.kelv"},
                    FileNameCase{nullptr, "O", "O.kelv"},
                    // Only a "/" in first position: the current folder.
                    FileNameCase{"/circ.blif", "O", "O.kelv"},
                    FileNameCase{"/top/circ.blif", "O", "/top/O.kelv"},
                    // Names without "/" stand as they are, dots and "%" included.
                    FileNameCase{"d/c.blif", "a..b", "d/a..b.kelv"},
                    FileNameCase{"d/c.blif", "..", "d/...kelv"},
                    FileNameCase{"d/c.blif", "x%y", "d/x%y.kelv"},
                    // A "/" never reaches the file system as a separator.
                    FileNameCase{"d/c.blif", "../x", "d/..%2Fx.kelv"},
                    FileNameCase{"d/c.blif", "/etc/passwd", "d/%2Fetc%2Fpasswd.kelv"},
                    FileNameCase{"d/c.blif", "a%/b", "d/a%25%2Fb.kelv"},
                    FileNameCase{nullptr, "../../x", "..%2F..%2Fx.kelv"}));

class InputConditionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeTgrEnvironment();
    pruvVerboseHandler.SetStream(nullptr);
  }
  void SetUp() override {
    char pattern[] = "/tmp/pruvcareXXXXXX";
    dir_ = mkdtemp(pattern);
    std::string path = dir_ + "/c.blif";
    std::ofstream(path) << ".model c\n.inputs a b\n.outputs o\n.names a b o\n11 1\n.end\n";
    ASSERT_EQ(InitialisePruvFsm(VORNEK_PROCESSOR, path.c_str(), nullptr), 0);
    fsm_ = ThePruvFsmPtr;
  }
  void TearDown() override {
    std::string command = "rm -rf " + dir_;
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  Tgr_Bdd Var(const char* name) {
    return Tgr_BddCreateAtomic(
        Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(fsm_->GetNetwork(), name)));
  }
  std::string dir_;
  PruvFsm* fsm_ = nullptr;
};

TEST_F(InputConditionTest, ForcedInputsShapeTheCare) {
  PruvNameList absent{"a"}, present{"b"};
  InputCareSet care(fsm_, absent, present);
  EXPECT_TRUE(care.GetInputCareSetBdd() == ((!Var("a")) & Var("b")));
  EXPECT_TRUE(care.IsConsitent());
}

TEST_F(InputConditionTest, AnInputBothPresentAndAbsentIsInconsistent) {
  PruvNameList both{"a"};
  InputCareSet care(fsm_, both, both);
  EXPECT_TRUE(care.GetInputCareSetBdd().IsZero());
  EXPECT_FALSE(care.IsConsitent());
}

TEST_F(InputConditionTest, NamesOfNoInputAreReportedAndLeaveTheCare) {
  PruvNameList absent{"nosuch", "o"}, present{"b"};
  testing::internal::CaptureStderr();
  InputCareSet care(fsm_, absent, present);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "--- dulme: \"nosuch\" is a bad signal name\n"
            "--- dulme: \"o\" is a bad signal name\n");
  EXPECT_TRUE(care.GetInputCareSetBdd() == Var("b"));
}

// a is 0 in the initial state and 1 ever after; b follows a one step later:
// the reachable states 00, 10, 11 run into 11, which repeats forever.
class CycleSetTest : public InputConditionTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pruvcycleXXXXXX";
    dir_ = mkdtemp(pattern);
    std::string path = dir_ + "/chain.blif";
    std::ofstream(path) << ".model chain\n.inputs i\n.outputs o\n.latch one a 0\n"
                           ".latch a b 0\n.names one\n1\n.names a b i o\n111 1\n.end\n";
    ASSERT_EQ(InitialisePruvFsm(VORNEK_PROCESSOR, path.c_str(), nullptr), 0);
    fsm_ = ThePruvFsmPtr;
    testing::internal::CaptureStdout();
    fsm_->SetReachableInfo();
    testing::internal::GetCapturedStdout();
  }
};

TEST_F(CycleSetTest, RunsWithoutEndEndInTheRepeatingState) {
  const Tgr_Bdd space = *fsm_->GetStateSpaceBdd();
  EXPECT_TRUE(space == (Var("a") | !Var("b")));
  EXPECT_TRUE(fsm_->GetCycleSetBdd(space, Tgr_BddZero()) == (Var("a") & Var("b")));
  // Moves out of 11 avoided: no run goes on forever.
  EXPECT_TRUE(fsm_->GetCycleSetBdd(space, Var("a") & Var("b")).IsZero());
  // Only the moves under i avoided: 11 still repeats under the other input.
  EXPECT_TRUE(fsm_->GetCycleSetBdd(space, Var("i")) == (Var("a") & Var("b")));
}

TEST_F(CycleSetTest, GuidedSuccessorsSkipAvoidedPairs) {
  const Tgr_Cbf start((!Var("a")) & (!Var("b")));
  EXPECT_TRUE(Tgr_CbfGetEquivalentBdd(GetNextGuidedStateSet(fsm_, start, Tgr_BddZero())) ==
              (Var("a") & (!Var("b"))));
  EXPECT_TRUE(Tgr_CbfTestIsZero(GetNextGuidedStateSet(fsm_, start, Tgr_BddOne())));
}

TEST_F(CycleSetTest, MustIdleOnlyWithoutVisibleEmission) {
  // o = a b i: emitted in 11 under i.
  EXPECT_EQ(fsm_->FsmMustIdle(*fsm_->GetStateSpaceBdd()), 0);
  fsm_->GetOutputNameList(PRUV_HIDE).push_back("o");
  EXPECT_EQ(fsm_->FsmMustIdle(*fsm_->GetStateSpaceBdd()), 1);
}

}  // namespace
