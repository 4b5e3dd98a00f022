// The kit's run time: the failure path, kit assertions, the CPU clock and the
// package's silence on the standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include "hubkit6/tests/AsProgram.h"
#include "pruv/kit/tests/TgrTestSupport.h"
#include "pruv/kit/TgrBuddy.h"

using namespace pruv::kit;

namespace {

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
  }
};

// In the death tests the standard output is sent to the error stream, where
// the expectations read it.
TEST_F(RuntimeTest, AbortPrintsItsMessageThenRunsTheHandler) {
  EXPECT_EXIT(
      {
        dup2(2, 1);
        InstallExitingFailureHandler();
        Tgr_TransactionAbort("No BDD associated with vertex %s\n", "v%s");
      },
      testing::ExitedWithCode(1), "No BDD associated with vertex v%s\nfailure handler ran");
}

TEST_F(RuntimeTest, AbortWithoutHandlerOrWithAReturningOneEndsWithStatusOne) {
  EXPECT_EXIT(hubkit6::AsProgram([] {
                Tgr_SetFailureHandler(nullptr);
                Tgr_TransactionAbort("stop\n");
              }),
              testing::ExitedWithCode(1), "");
  EXPECT_EXIT(hubkit6::AsProgram([] {
                Tgr_SetFailureHandler([] {});
                Tgr_TransactionAbort("stop\n");
              }),
              testing::ExitedWithCode(1), "");
  // The status travels as the fatal-error type, for the program's main to return.
  Tgr_FailureHandler previous = Tgr_SetFailureHandler(nullptr);
  testing::internal::CaptureStderr();
  try {
    Tgr_TransactionAbort("stop\n");
  } catch (const hubkit6::FatalError& error) {
    EXPECT_EQ(error.Status(), 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "stop\n");
  Tgr_SetFailureHandler(previous);
}

TEST_F(RuntimeTest, KitAssertionsAndPackageErrorsTakeTheFailurePath) {
  EXPECT_EXIT(
      {
        dup2(2, 1);
        InstallExitingFailureHandler();
        Tgr_BddCreateAtomic(nullptr);
      },
      testing::ExitedWithCode(1), "kit assertion failed: label != nullptr.*\nfailure handler ran");
  EXPECT_EXIT(
      {
        dup2(2, 1);
        InstallExitingFailureHandler();
        Tgr_Bdd::FromRoot(1 << 30);  // not a node of the package
      },
      testing::ExitedWithCode(1), "BDD package error: .*\nfailure handler ran");
}

// A failure in the middle of a reachability that reorders switches reordering
// off before the handler runs, so that the caller's later work keeps its order.
TEST_F(RuntimeTest, FailureDuringReorderingReachSwitchesReorderingOff) {
  EXPECT_EXIT(
      {
        Tgr_Network* net = ReadBlifText(".model c\n.inputs i\n.outputs q\n.latch a q 0\n"
                                        ".names i b a\n11 1\n.names a b\n1 1\n.end\n");
        if (net == nullptr) std::exit(3);
        Tgr_SetFailureHandler([] {
          std::fprintf(stderr, "reorder method %d\n", bdd_getreorder_method());
          std::exit(1);
        });
        Tgr_TgrStateSetDynamicReordering(1);
        Tgr_FsmComputeReachableStates(Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne()));
        std::exit(2);
      },
      testing::ExitedWithCode(1), "reorder method 0\n");
}

TEST_F(RuntimeTest, TransactionClockAdvances) {
  Tgr_Transaction* t = Tgr_TransactionCreate(nullptr, TGR_UNLIMITED_SIZE);
  Tgr_TransactionSetCurrent(t);
  EXPECT_EQ(Tgr_TransactionGetCurrent(), t);
  Tgr_TransactionStats before, after;
  Tgr_TransactionGetStats(nullptr, &before);
  volatile double x = 0;
  for (int k = 0; k < 2000000; ++k) x = x + k;
  Tgr_TransactionGetStats(t, &after);
  EXPECT_GE(before.time, 0.0);
  EXPECT_GT(after.time, before.time);
  EXPECT_GT(after.peakMemory, 0u);
}

TEST_F(RuntimeTest, GarbageCollectionAndCleaningPrintNothing) {
  TruthSpace space(16);
  std::mt19937_64 rng(7);
  Tgr_TgrStateSetTraceFlags(TGR_TRACE_GC);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Enough dead nodes to make the package collect several times.
  for (int round = 0; round < 3000; ++round) {
    Tgr_Bdd f = Tgr_BddZero();
    for (int k = 0; k < 12; ++k)
      f = Tgr_BddXor(f, Tgr_BddAnd(Tgr_BddCreateAtomic(space.vars[rng() % 16]),
                                   Tgr_BddOr(Tgr_BddCreateAtomic(space.vars[rng() % 16]),
                                             Tgr_BddCreateAtomic(space.vars[rng() % 16]))));
    Tgr_TgrStateClean();
  }
  std::string err = testing::internal::GetCapturedStderr();
  std::string out = testing::internal::GetCapturedStdout();
  Tgr_TgrStateSetTraceFlags(0);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("kit: garbage collection #"), std::string::npos) << "the loop collected nothing";
}

TEST_F(RuntimeTest, CharacteristicFunctionEmptiedBySubstitutionIsZero) {
  TruthSpace space(2);
  Tgr_Bdd x = Tgr_BddCreateAtomic(space.vars[0]), y = Tgr_BddCreateAtomic(space.vars[1]);
  Tgr_Cbf f = Tgr_CbfCreate(Tgr_BddAnd(x, !y), {{space.vars[1], x}});
  EXPECT_EQ(Tgr_CbfTestIsZero(f), 1);
  EXPECT_EQ(Tgr_CbfTestIsZero(Tgr_CbfCreate(Tgr_BddAnd(x, !y), {})), 0);
}

}  // namespace
