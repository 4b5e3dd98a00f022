// The fc2 writer's pieces and minimisation on one machine run after run: state
// numbers, words, and results that do not drift from one run to the next.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "pruv/PruvFc2.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvShell.h"

using namespace pruv;
using namespace pruv::kit;

using namespace hubkit6;

namespace {

// The word for k is its 24 low bits, and 2^24 is 16777216, so the 1000001 words all differ and
// each new one must get the count of words met before it, which is k.
TEST(WordBddHashTable, NumbersWordsInFirstMetOrderPastOneMillion) {
  WordBddHashTable table(10007);
  const std::uint64_t n = 1000001;
  std::string word(24, '0');
  for (std::uint64_t k = 0; k < n; ++k) {
    // Lowest bit first: k = 6 becomes 011 followed by 21 zeros.
    for (int b = 0; b < 24; ++b) word[static_cast<size_t>(b)] = (k >> b) & 1 ? '1' : '0';
    ASSERT_EQ(table.GetNumber(word), k);
  }
  // Words met again keep their numbers.
  for (std::uint64_t k : {std::uint64_t{0}, std::uint64_t{999999}, std::uint64_t{1000000}}) {
    for (int b = 0; b < 24; ++b) word[static_cast<size_t>(b)] = (k >> b) & 1 ? '1' : '0';
    EXPECT_EQ(table.GetNumber(word), k);
  }
  // The three repeated lookups must not have added entries.
  EXPECT_EQ(table.GetCount(), n);
  // Counts of that size are written in full, never in exponent form.
  EXPECT_EQ(WholeNumberText(1000000.0), "1000000");
  // Default stream formatting keeps six significant digits and would give 1.04858e+06.
  EXPECT_EQ(WholeNumberText(1048576.0), "1048576");
}

TEST(WordBddHashTable, LongWordsWithOnesFarOutAreDistinct) {
  // Words of hundreds of latches: a 1 past position 63 still tells words apart.
  WordBddHashTable table(7);
  std::string base(300, '0');
  for (size_t pos = 0; pos < base.size(); ++pos) {
    std::string word = base;
    word[pos] = '1';
    EXPECT_EQ(table.GetNumber(word), pos);
  }
  for (size_t pos = 0; pos < base.size(); pos += 37) {
    std::string word = base;
    word[pos] = '1';
    EXPECT_EQ(table.GetNumber(word), pos);
  }
  // The all-zero word is new here, so it takes the next free number. Getting 300 also shows that
  // the second loop added nothing.
  EXPECT_EQ(table.GetNumber(base), 300u);
}

TEST(Fc2Words, ExpandStarsDepthFirstZeroBeforeOne) {
  std::string word = "*1*";
  std::string seen;
  // The leftmost star varies slowest: both words with a leading 0 come before those with a leading
  // 1.
  ExpandWord(word, 0, [&](const std::string& w) { seen += w + " "; });
  EXPECT_EQ(seen, "010 011 110 111 ");
  EXPECT_EQ(word, "*1*");
}

class Fc2MachineTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeTgrEnvironment();
    pruvVerboseHandler.SetStream(nullptr);
  }
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/pruvfc2XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  PruvFsm* Read(const std::string& name, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(Path(name)) << text;
    testing::internal::CaptureStdout();
    EXPECT_EQ(InitialisePruvFsm(TAMREL_PROCESSOR, Path(name).c_str(), nullptr), 0);
    ThePruvFsmPtr->SetReachableInfo();
    testing::internal::GetCapturedStdout();
    return ThePruvFsmPtr;
  }
  static std::string Reach(PruvFsm* fsm) {
    std::ostringstream out;
    fsm->SetStream(&out);
    fsm->PrintFc2();
    // The machine was handed a local stream, so its output must be ended before the text is taken
    // and the stream goes out of scope.
    fsm->CloseStream();
    return out.str();
  }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened yields an empty string, so a missing result shows up as a
    // failed text search.
    text << in.rdbuf();
    return text.str();
  }
  std::string dir_;
};

// A two-bit counter that starts in 3; with its carry hidden it has one class,
// represented by state 0, not by the initial state.
const char* const Counter =
    ".model counter\n.inputs en\n.outputs carry\n"
    ".latch n0 s0 1\n.latch n1 s1 1\n"
    ".names en s0 n0\n10 1\n01 1\n"
    ".names en s0 s1 n1\n0-1 1\n-01 1\n110 1\n"
    ".names en s0 s1 carry\n111 1\n.end\n";

TEST_F(Fc2MachineTest, MinimisationTwiceInARowLeavesTheMachineAsItWas) {
  PruvFsm* fsm = Read("counter.blif", Counter);
  // A copy, since the pointer leads to the machine's own BDD, which the runs below might change.
  const Tgr_Bdd initial = *fsm->GetInitialStateBdd();
  const std::string before = Reach(fsm);
  // The initial state has number 0 but is not listed first: v0 carries 0,1, both latches set,
  // which is 3, while v1 carries ~0,~1, which is state 0. Each has two moves: en = 0 stays, en = 1
  // advances, so 3 wraps to 0.
  EXPECT_NE(before.find("h \"automaton\" l\"initial\">0\nV 4\nv1 s ~0,~1 E2\n"), std::string::npos)
      << before;
  EXPECT_NE(before.find("\nv0 s 0,1 E2\n"), std::string::npos) << before;
  std::string files[2];
  testing::internal::CaptureStderr();
  for (int run = 0; run < 2; ++run) {
    // Hidden again in each run, because clearing the signal lists below empties this list.
    fsm->GetOutputNameList(PRUV_HIDE).push_back("carry");
    files[run] = Path("min" + std::to_string(run) + ".fc2");
    EXPECT_EQ(fsm->SymbolicBisimulation(files[run].c_str()), 0);
    fsm->ClearSignalLists();
    // The count of the run just finished must be gone, so that the next run starts afresh.
    EXPECT_EQ(fsm->EquivalenceClassNumber(), -1.0);
  }
  testing::internal::GetCapturedStderr();
  const std::string first = Contents(files[0]);
  EXPECT_NE(first.find("V 1\nv0 s ~0,~1 E1\ne b tau r 0\n"), std::string::npos) << first;
  // Two missing files would also compare equal; the search above rules that out.
  EXPECT_EQ(first, Contents(files[1]));
  // The machine keeps its own initial state: the reachable automaton starts in 3 again.
  EXPECT_TRUE(*fsm->GetInitialStateBdd() == initial);
  EXPECT_EQ(Reach(fsm), before);
}

TEST_F(Fc2MachineTest, FileThatCannotBeCreatedIsReportedAndLeavesNoFile) {
  PruvFsm* fsm = Read("counter.blif", Counter);
  const std::string path = Path("nodir/x.fc2");
  testing::internal::CaptureStderr();
  EXPECT_EQ(fsm->SymbolicBisimulation(path.c_str()), 1);
  testing::internal::GetCapturedStderr();
  struct stat info;
  EXPECT_NE(stat(path.c_str(), &info), 0);
  // The failed run must not leave a partition behind on the machine.
  EXPECT_EQ(fsm->GetEquivalenceBdd(), nullptr);
}

TEST_F(Fc2MachineTest, UnknownHiddenOutputIsReportedWithHiddenInputs) {
  PruvFsm* fsm = Read("counter.blif", Counter);
  fsm->GetInputNameList(PRUV_HIDE).push_back("en");
  fsm->GetOutputNameList(PRUV_HIDE).push_back("no_such_output");
  testing::internal::CaptureStderr();
  // A bad name is reported and skipped, so the minimisation still succeeds.
  EXPECT_EQ(fsm->SymbolicBisimulation(Path("h.fc2").c_str()), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"no_such_output\" is a bad signal name"), std::string::npos) << err;
  fsm->ClearSignalLists();
}

TEST_F(Fc2MachineTest, CommandProcessSendsTheProgressLinesToTheGui) {
  PruvFsm* fsm = Read("counter.blif", Counter);
  // Switched only after reading, and the channel is opened later still, so no loading lines reach
  // the expected text.
  fsm->SetProcessor(PRUV_PROCESSOR);
  std::ostringstream gui;
  toGui = &gui;
  EXPECT_EQ(fsm->SymbolicBisimulation(Path("gui.fc2").c_str()), 0);
  // The channel is global and points at a local stream, so it is reset before that stream dies.
  toGui = nullptr;
  std::string loop;
  // Carry is visible here and splits off state 3. Loop 1 separates 2, which steps to 3; loop 2
  // separates 1 from 0; loop 3 finds nothing more to split, leaving four classes.
  for (int level = 1; level <= 3; ++level)
    loop += "ShowScale \"Equivalence partitionning. Loop " + std::to_string(level) +
            "\"\nSetScaleSlider 0\nSetScaleSlider 50\nSetScaleSlider 100\n";
  // The whole text is compared, so order counts and extra lines fail. The reachable states message
  // is expected even though Read has already computed them.
  EXPECT_EQ(gui.str(),
            "DisplayWhatMessage \"Computing Reachable States...\"\n"
            "DisplayStateSizes 4\n"
            "DisplayWhatMessage \"Computing FSM Minimisation...\"\n"
            "ShowTextualScale \"Output signals partitioning\"\n"
            "SetTextualScaleSlider \"Splitting using carry\"\n"
            "DestroyScale\n" +
                loop +
                "DestroyScale\n"
                "DisplayEquivalenceSizes 4\n"
                "DisplayWhatMessage \"Generating the FSM in FC2 format...\"\n"
                "ShowScale \"FSM generation\"\n"
                "SetScaleSlider 25\nSetScaleSlider 50\nSetScaleSlider 75\nSetScaleSlider 100\n"
                "DestroyScale\n");
}

}  // namespace
