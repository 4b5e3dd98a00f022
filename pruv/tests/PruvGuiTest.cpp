// The lines that the signal handlers of GUI mode write, formatted before any
// handler runs, and the version text of get_info.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "hubkit6/version.h"
#include "pruv/PruvGui.h"

using namespace pruv;

using namespace hubkit6;

namespace {
// Compares the prepared signal texts and the version text with literal strings. The signal tests
// call PrepareSignalTexts before they ask for a text, because BrokenPipeText and CrashText are
// read after that step. These two constants hold error 15 before and after the signal name, so one
// pair serves both the broken pipe and the crash cases.
const std::string Error15Head = "*** pruv: Error #36.4.15: \n        An internal error occured. Signal ";
const std::string Error15Tail =
    " received, execution aborted.\n        Please send a bug report to pruv-support@quorin.org\n";

TEST(PruvGuiSignals, BrokenPipeLines) {
  PrepareSignalTexts();
  // No signal name is put between head and tail here, so the sentence reads "Signal  received"
  // with two spaces.
  EXPECT_EQ(BrokenPipeText(),
            "*** pruv: Fatal internal error !\n*** pruv: Process communication problem... " +
                Error15Head + Error15Tail);
}

struct CrashCase {
  int sig;
  const char* name;
};

// gtest finds this overload through the argument's namespace and labels a failing case with the
// signal name instead of its raw bytes.
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class PruvGuiCrash : public testing::TestWithParam<CrashCase> {};

TEST_P(PruvGuiCrash, NamesTheSignal) {
  PrepareSignalTexts();
  const char* text = CrashText(GetParam().sig);
  // Stops the test on null, since the next line compares the pointer with a std::string.
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text, Error15Head + GetParam().name + Error15Tail);
}

INSTANTIATE_TEST_SUITE_P(Signals, PruvGuiCrash,
                         testing::Values(CrashCase{SIGILL, "SIGILL"}, CrashCase{SIGBUS, "SIGBUS"},
                                         CrashCase{SIGSEGV, "SIGSEGV"}, CrashCase{SIGSYS, "SIGSYS"}));

TEST(PruvGuiSignals, OtherSignalsHaveNoCrashText) {
  PrepareSignalTexts();
  EXPECT_EQ(CrashText(SIGTERM), nullptr);
  // SIGPIPE has its own text in BrokenPipeText, so the crash lookup must give null for it.
  EXPECT_EQ(CrashText(SIGPIPE), nullptr);
}

TEST(PruvGuiInfo, VersionText) {
  Information::SetProcessorInformation("pruv", "blif --> kelv, fc2");
  std::string text = GuiInfoText();
  EXPECT_EQ(text.substr(0, text.find('\n')), "---     pruv:  version v6_01");
  // The text after "with: " and "by: " is left unchecked; only the labels must be present.
  EXPECT_NE(text.find("\n     formats: blif --> kelv, fc2\n       vedez: 3.0\n    released: 23/10/2000"
                      "\n    rcs name: r56\n compiled on: PCi586/Linux 2.2.17pre19 i686\n        with: "),
            std::string::npos);
  EXPECT_NE(text.find("\n          by: "), std::string::npos);
}
}  // namespace
