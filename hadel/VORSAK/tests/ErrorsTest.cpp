// Error exits of the utility package: exact texts, stream and status.
#include "hadel/VORSAK/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hadel/VORSAK/args.h"
#include "hadel/VORSAK/tests/FatalText.h"

using testing::Eq;
using vorsak::FatalText;

// Checks the exact standard error text of the error calls and how command-line arguments reach
// their handlers. Calls that end the program run inside FatalText, which puts a note before the
// text unless the status is 1, so one comparison checks both; calls that return are checked
// through captured output. The argument test collects its handler calls in the string seen, which
// it clears first.
TEST(Errors, ErrorAndInternalErrorTexts) {
  struct Row {
    void (*call)(const std::string&);
    const char* message;
    const char* stderr_text;
  } rows[] = {
      // A message with its own newline is followed by an empty line.
      {vorsak::Error, "bad index\n", "  Error :\nbad index\n\n"},
      {vorsak::Error, "no newline", "  Error :\nno newline\n"},
      {vorsak::Error, "%s%n", "  Error :\n%s%n\n"},
      {vorsak::IError, "lost\n", "Sorry, Internal Error :\nlost\n\n"},
  };
  // The "%s%n" row must come out unchanged: the message is text, not a format.
  for (const Row& r : rows) EXPECT_THAT(FatalText([&] { r.call(r.message); }), Eq(r.stderr_text)) << r.message;
}

TEST(Errors, WarningGoesOnAndGErrorsStopTogether) {
  testing::internal::CaptureStderr();
  vorsak::Warning("w\n");
  vorsak::GError("first\n");
  vorsak::GError("second\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "  Warning :\nw\n\nfirst\nsecond\n");
  EXPECT_THAT(FatalText([&] { vorsak::GErrorRecover(); }), Eq("*** 2 Errors stop\n"));
}

TEST(Errors, VerboseOnlyAfterVerboseMode) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(vorsak::Verbose("quiet\n"), 0);
  vorsak::set_verbose_mode();
  EXPECT_EQ(vorsak::Verbose("loud\n"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "loud\n");
}

namespace {
std::string seen;
void take(vorsak::ArgsMng& m, int param) {
  seen += std::to_string(param) + m.current();
  if (param == 2) {
    // Taking the next argument here consumes it, so "out" gets no call of its own; the null result
    // after the last argument is recorded as "(none)".
    const char* value = m.next();
    seen += std::string("=") + (value ? value : "(none)");
  }
  seen += ";";
}
}  // namespace

TEST(ArgsMng, DispatchesOnKeysAndTheClosingRow) {
  const vorsak::ArgToken table[] = {
      {vorsak::ARG_SECTION, 1, "", nullptr, 0, "Options:"},
      {vorsak::ARG_ATOME, 1, "-a", take, 1, "first"},
      {vorsak::ARG_ATOME, 0, "-B", take, 2, "base name"},
      {vorsak::ARG_ATOME, 0, "", take, 9, ""},
  };
  const char* args[] = {"tool", "-a", "file", "-B", "out", "-B"};
  vorsak::ArgsMng m;
  seen.clear();
  m.parse(6, const_cast<char**>(args), table);
  // "file" matches no key and so goes to the row with the empty key, whose parameter is 9.
  EXPECT_EQ(seen, "1-a;9file;2-B=out;2-B=(none);");
  EXPECT_STREQ(m.tool(), "tool");
  testing::internal::CaptureStderr();
  // Of the keys, only "-a" has 1 in its second field and is listed; "-B" has 0.
  m.usage(false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Options:\n    -a first\n");
}
