// Seeded mutants of BLIF circuits and of bddf files through the kit's save and
// read: every bddf that is saved with success reads back, and saving what was
// read gives the same text again. A failing input is kept in the working
// directory (the build tree under CTest) and the failure names its seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include "pruv/kit/tests/TgrTestSupport.h"

using namespace pruv::kit;

namespace {

struct KitFailure : std::runtime_error {
  KitFailure() : std::runtime_error("kit failure") {}
};

const char* const kSeeds[] = {
    ".model c\n.inputs en x\n.outputs o p\n.latch n0 b0 0\n.latch n1 b1 1\n.latch x b2 2\n"
    ".names en b0 n0\n10 1\n01 1\n.names en b0 b1 n1\n0-1 1\n101 1\n110 1\n"
    ".names b0 b1 b2 o\n11- 1\n--1 1\n.names x p\n0 1\n.end\n",
    ".model t\n.inputs a\n.outputs o\n.latch d q 0\n.names a q d\n10 1\n.names q o\n1 1\n.end\n",
    ".model m\n.inputs a b\n.outputs y\n.names a b t\n00 0\n.names t y\n0 1\n.latch y s 3\n.end\n",
    ".model e\n.inputs a\n.end\n",
};

// One random edit: a byte replaced by one that matters to the formats, a byte
// deleted, a line duplicated or a line deleted.
std::string Mutate(const std::string& text, std::mt19937& rng) {
  static const char kBytes[] = " \n.-01!:#\\abq2x";
  std::string t = text;
  if (t.empty()) return t;
  std::size_t at = rng() % t.size();
  switch (rng() % 4) {
    case 0:
      t[at] = kBytes[rng() % (sizeof kBytes - 1)];
      break;
    case 1:
      t.erase(at, 1);
      break;
    default: {
      std::size_t begin = t.rfind('\n', at);
      begin = begin == std::string::npos ? 0 : begin + 1;
      std::size_t end = t.find('\n', at);
      end = end == std::string::npos ? t.size() : end + 1;
      std::string line = t.substr(begin, end - begin);
      if (rng() % 2)
        t.insert(begin, line);
      else
        t.erase(begin, end - begin);
    }
  }
  return t;
}

// A machine and its network, deleted together (long runs read many).
void Delete(Tgr_Fsm* fsm) {
  if (fsm == nullptr) return;
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  Tgr_FsmDelete(fsm);
  Tgr_NetworkDelete(net);
}

class SaveReadFuzzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
    previous_ = Tgr_SetFailureHandler([] { throw KitFailure(); });
  }
  void TearDown() override { Tgr_SetFailureHandler(previous_); }

  // Saves a machine as the program does (reachable states, then the table);
  // when the save succeeds its text must read back and save the same. Returns
  // the saved text ("" when the writer refused).
  static std::string Save(Tgr_Fsm* fsm, int* status) {
    Tgr_FsmComputeReachableStates(fsm);
    Tgr_FsmBuildVertexToBddTable(fsm);
    return WriteBddf(fsm, status);
  }
  // The failure is reported once the streams are no longer captured.
  std::string SaveMustReadBack(Tgr_Fsm* fsm, const std::string& input, unsigned seed) {
    int status = 0;
    std::string saved = Save(fsm, &status);
    if (status != 1) return "";
    Tgr_Fsm* back = ReadBddf(saved);
    if ((back == nullptr || Save(back, &status) != saved) && failure_.empty()) {
      std::ofstream("fuzz_failing_input.txt") << input;
      std::ofstream("fuzz_failing_save.bddf") << saved;
      failure_ = "seed " + std::to_string(seed) + ": a saved bddf does not read back the same; input kept in " +
                 "fuzz_failing_input.txt, its save in fuzz_failing_save.bddf";
    }
    Delete(back);
    return saved;
  }

  Tgr_FailureHandler previous_ = nullptr;
  std::string failure_;
};

// Quiet runs of one reader or writer: the refusals print their lines.
template <typename F>
auto Quietly(F f) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  auto r = f();
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  return r;
}

// The seeds: 1 to 300, or PRUV_FUZZ_SEEDS of them from PRUV_FUZZ_FIRST on for a
// longer run.
unsigned FromEnvironment(const char* name, unsigned otherwise) {
  const char* given = std::getenv(name);
  unsigned long n = given != nullptr ? std::strtoul(given, nullptr, 10) : 0;
  return n > 0 ? static_cast<unsigned>(n) : otherwise;
}

TEST_F(SaveReadFuzzTest, EverySavedBddfReadsBack) {
  int saves = 0;
  unsigned first = FromEnvironment("PRUV_FUZZ_FIRST", 1);
  for (unsigned seed = first, last = first - 1 + FromEnvironment("PRUV_FUZZ_SEEDS", 300); seed <= last; ++seed) {
    std::mt19937 rng(seed);
    std::string blif = kSeeds[seed % (sizeof kSeeds / sizeof *kSeeds)];
    for (int edits = 1 + static_cast<int>(rng() % 3); edits > 0; --edits) blif = Mutate(blif, rng);
    std::string saved = Quietly([&]() -> std::string {
      try {
        Tgr_Network* net = ReadBlifText(blif);
        if (net == nullptr) return "";
        Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
        std::string text = SaveMustReadBack(fsm, blif, seed);
        Delete(fsm);
        return text;
      } catch (const KitFailure&) {
        return "";  // a combinational cycle, say: refused, not saved
      }
    });
    if (saved.empty()) continue;
    ++saves;
    // Mutants of the saved file: refused, or read and saved again.
    for (int k = 0; k < 4; ++k) {
      std::string bddf = Mutate(saved, rng);
      Quietly([&] {
        try {
          Tgr_Fsm* fsm = ReadBddf(bddf);
          if (fsm != nullptr) SaveMustReadBack(fsm, bddf, seed);
          Delete(fsm);
        } catch (const KitFailure&) {
        }
        return 0;
      });
    }
  }
  EXPECT_EQ(failure_, "");
  EXPECT_GT(saves, 50) << "the mutants must mostly stay circuits";
}

}  // namespace
