// pruv's message objects: rows, levels, printed forms, the exit callback and the
// allocation failure handler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "hubkit6/FatalError.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvShell.h"

using namespace pruv;

using namespace hubkit6;

namespace {

// Exercises the global message objects: first their tables, rows and headers, then the text they
// print, and last how an error ends the program. Arguments are loaded with Arg and stay in the
// object until a print or Clear empties them, so tests that share an object must leave its lists
// empty and its stream detached. The exit tests let the thrown error reach RunProgram, which turns
// it into the exit status, or catch it themselves to look at the output.
int Count(const char* const* table) {
  // The null that ends the table is not counted, so a table holding only that null gives 0.
  int n = 0;
  while (table[n]) ++n;
  return n;
}

TEST(PruvCatalogues, SizesAndLineOfThePackage) {
  EXPECT_EQ(Count(pruvErrorMessages), 20);
  EXPECT_EQ(Count(pruvVerboseMessages), 20);
  EXPECT_EQ(Count(pruvWarningMessages), 6);
  EXPECT_EQ(MessagePackage::Line(), MessageLine::Hubkit5);
  EXPECT_STREQ(MessagePackage::ProcessorName(3), "tirsa");
}

// One expected row per object: the processor it belongs to, its level and the header that opens
// its messages.
struct ObjectRow {
  MessagePackage* object;
  Processor row;
  MessageLevel level;
  const char* header;
};

TEST(PruvCatalogues, TwelveObjectsWithTheirRowsAndLevels) {
  // Verbose, warning and help objects of one processor share level and header, so these columns
  // can't tell them apart; only the error objects have a header of their own. nuvoHelpSyntaxError
  // sits on the dulme row, although its usage text is the one for vornek.
  const ObjectRow rows[] = {
      {&pruvErrorHandler, PROCESSOR_PRUV, LEVEL_ERROR, "*** pruv: Error"},
      {&vnkErrorHandler, PROCESSOR_DULME, LEVEL_ERROR, "*** dulme: Error"},
      {&fsmErrorHandler, PROCESSOR_ELVOR, LEVEL_ERROR, "*** elvor: Error"},
      {&pruvVerboseHandler, PROCESSOR_PRUV, LEVEL_DASH_INFO, "--- pruv: "},
      {&vnkVerboseHandler, PROCESSOR_DULME, LEVEL_DASH_INFO, "--- dulme: "},
      {&fsmVerboseHandler, PROCESSOR_ELVOR, LEVEL_DASH_INFO, "--- elvor: "},
      {&pruvWarningHandler, PROCESSOR_PRUV, LEVEL_DASH_INFO, "--- pruv: "},
      {&vnkWarningHandler, PROCESSOR_DULME, LEVEL_DASH_INFO, "--- dulme: "},
      {&fsmWarningHandler, PROCESSOR_ELVOR, LEVEL_DASH_INFO, "--- elvor: "},
      {&pruvHelpSyntaxError, PROCESSOR_PRUV, LEVEL_DASH_INFO, "--- pruv: "},
      {&fsmHelpSyntaxError, PROCESSOR_ELVOR, LEVEL_DASH_INFO, "--- elvor: "},
      {&nuvoHelpSyntaxError, PROCESSOR_DULME, LEVEL_DASH_INFO, "--- dulme: "},
  };
  for (const ObjectRow& r : rows) {
    // The header is streamed into the failure message because all rows share this line and the
    // line number would not tell which one failed.
    EXPECT_EQ(r.object->GetProcessor(), r.row) << r.header;
    EXPECT_EQ(r.object->Level(), r.level) << r.header;
    EXPECT_STREQ(r.object->Header(), r.header);
  }
  EXPECT_STREQ(pruvHelpSyntaxError.GetMessage(1), pruvUsageText);
  EXPECT_STREQ(fsmHelpSyntaxError.GetMessage(1), tamrelUsageText);
  EXPECT_STREQ(nuvoHelpSyntaxError.GetMessage(1), vornekUsageText);
}

// Printed forms, worked out from the catalogue texts and the package's layout.
struct PrintRow {
  // The object is shared by several rows and by other tests, so a row must not leave arguments
  // behind in it.
  MessagePackage* object;
  int number;
  const char* arg1;  // null: no argument
  const char* arg2;
  std::string expected;
};

// Loads the arguments in order, prints to a local stream and returns the text. The object is a
// global, so its state outlives the call.
std::string Printed(const PrintRow& r) {
  std::ostringstream out;
  // Const Print: the object's callback does not run, its lists stay loaded.
  if (r.arg1) r.object->Arg(r.arg1);
  if (r.arg2) r.object->Arg(r.arg2);
  r.object->Print(r.number, out, 0);
  // Without this the arguments of one row would still be loaded for the next row on the same
  // object, such as "d/o.kelv" of error 6 when error 20 is printed with none.
  r.object->Clear();
  return out.str();
}

TEST(PruvCatalogues, PrintedForms) {
  // The expected texts are built from the same constant as the messages, so a changed report
  // address needs no edit here.
  const std::string address = PruvReportAddress;
  // Arguments fill places by position, not in reading order: verbose message 1 with "c.blif" and
  // "blif" prints "from blif file c.blif". A place with no argument prints as nothing, which gives
  // the double space in error 15 and the lone " :" in verbose message 12.
  const PrintRow rows[] = {
      {&pruvErrorHandler, 2, nullptr, nullptr, "*** pruv: Error #36.4.2: \n        Out of memory\n"},
      {&vnkErrorHandler, 6, "d/o.kelv", nullptr,
       "*** dulme: Error #37.4.6: \n        Can not open file d/o.kelv for writing\n"},
      {&pruvErrorHandler, 15, nullptr, nullptr,
       "*** pruv: Error #36.4.15: \n        An internal error occured. Signal  received, execution "
       "aborted.\n        Please send a bug report to " + address + "\n"},
      {&pruvErrorHandler, 16, "VeDeZ failure", nullptr,
       "*** pruv: Error #36.4.16: \n        An internal error occured: VeDeZ failure.\n"
       "        Please send a bug report to " + address + " by sending:\n"
       "        - the result of the call \"pruv -info\"\n"
       "        - a description of the bug.\n        Thank you.\n"},
      {&pruvErrorHandler, 17, "GUI", "invalid command name \"Foo\"",
       "*** pruv: Error #36.4.17: \n        GUI Tcl/Tk interpretor error.\n"
       "        Please send a bug report to " + address + " by sending:\n"
       "        - the result of the call \"pruv -info\"\n"
       "        - the following message:\n        Interpretor says:\n"
       "        \"invalid command name \"Foo\"\"\n        Thank you.\n"},
      {&vnkErrorHandler, 20, nullptr, nullptr,
       "*** dulme: Error #37.4.20: \n        Bad input condition. Incompatible with the relations.\n"},
      {&vnkVerboseHandler, 7, "the FSM reachable states", nullptr,
       "--- dulme: Computing the FSM reachable states\n"},
      {&pruvVerboseHandler, 1, "c.blif", "blif", "--- pruv: Building the FSM from blif file c.blif\n"},
      {&pruvVerboseHandler, 12, "3", "o1", "--- pruv: Loop number: 3 -- Splitting using : o1  \n"},
      {&vnkVerboseHandler, 10, "O", "POSSIBLY EMITTED", "--- dulme: Output O POSSIBLY EMITTED\n"},
      {&vnkVerboseHandler, 11, "O.kelv", nullptr,
       "--- dulme: ==> Scenario saved in file O.kelv (formatted for lumo)\n"},
      {&vnkWarningHandler, 2, "-x", nullptr, "--- dulme: Unknown option -x (ignored)\n"},
      {&vnkWarningHandler, 5, "zz", nullptr, "--- dulme: \"zz\" is a bad signal name\n"},
      {&vnkWarningHandler, 6, "i", nullptr, "--- dulme: \"i\" is not an output signal name\n"},
      {&pruvWarningHandler, 3, nullptr, nullptr,
       "--- pruv: Warning: the first file name is considered only!\n"},
  };
  for (const PrintRow& r : rows) EXPECT_EQ(Printed(r), r.expected);
}

TEST(PruvProgress, RefinementLevelReadsLoopNameAndKind) {
  std::ostringstream out;
  // Sends the global object's output to a local stream. It has to be detached before the function
  // returns, or the object would keep a pointer to a destroyed stream.
  pruvVerboseHandler.SetStream(&out);
  PrintRefinementLevel(3, "o1", "output");
  pruvVerboseHandler.SetStream(nullptr);
  // The kind is printed before the name, although it is passed after it: 3, "o1", "output" gives
  // "Loop number: 3 -- Splitting using output: o1".
  EXPECT_EQ(out.str(), "--- pruv: Loop number: 3 -- Splitting using output: o1  \n");
  // A silenced object still empties its lists.
  PrintRefinementLevel(4, "r", "register");
  pruvVerboseHandler.SetStream(&out);
  // Drops the loop line printed earlier, so that the last check sees message 14 alone.
  out.str("");
  // Printed with no arguments of its own; the bare header expected below shows that "4", "r" and
  // "register" from the silent call are gone.
  pruvVerboseHandler.Print(14);
  pruvVerboseHandler.SetStream(nullptr);
  EXPECT_EQ(out.str(), "--- pruv: \n");
}

TEST(PruvProgress, WholeNumbersPrintInFull) {
  EXPECT_EQ(WholeNumberText(0.0), "0");
  EXPECT_EQ(WholeNumberText(1024.0), "1024");
  EXPECT_EQ(WholeNumberText(4294967296.0), "4294967296");
  // The value is 2 to the power 100, which a double holds exactly, so all 31 digits can be
  // compared. It is far beyond any 64-bit integer, so the text can't come from a cast to one.
  EXPECT_EQ(WholeNumberText(1267650600228229401496703205376.0), "1267650600228229401496703205376");
  // 1e300 has no exact double, so only the length is checked: one leading digit and 300 more make
  // 301.
  EXPECT_EQ(WholeNumberText(1e300).size(), 301u);
}

TEST(PruvExit, ErrorFlushesStandardOutputThenEndsWithStatusOne) {
  // As the program's main runs it: the error thrown becomes the status.
  auto asProgram = [](int (*body)(int, char**)) { std::exit(hubkit6::RunProgram(body, 0, nullptr)); };
  // EXPECT_EXIT runs the statement in a child process and matches its standard error only, which
  // is why the pending standard output is checked separately further down. If Print came back, the
  // body would return 0 and the expected status 1 would not be met.
  EXPECT_EXIT(asProgram([](int, char**) {
                std::cout << "pending output";
                pruvErrorHandler.Print(4);
                return 0;
              }),
              testing::ExitedWithCode(1), "Error #36.4.4: \n        File is missing");
  // A usage message ends the program with status 1 as well, although its level is LEVEL_DASH_INFO
  // like that of the verbose objects.
  EXPECT_EXIT(asProgram([](int, char**) {
                nuvoHelpSyntaxError.Print(1);
                return 0;
              }),
              testing::ExitedWithCode(1), "--- dulme: Usage: vornek");
  // The standard output is flushed before the error leaves.
  testing::internal::CaptureStdout();
  // Standard error is captured too, to keep the error text out of the test log.
  testing::internal::CaptureStderr();
  std::cout << "pending output";
  try {
    pruvErrorHandler.Print(4);
    // Reached only if Print returns instead of throwing.
    ADD_FAILURE() << "error 4 returned";
  } catch (const hubkit6::FatalError& error) {
    EXPECT_EQ(error.Status(), 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "pending output");
  // Ends the capture begun above; the text is discarded because the child process checks have
  // already matched it.
  testing::internal::GetCapturedStderr();
}

TEST(PruvExit, OutOfMemoryWritesThePreformattedError) {
  EXPECT_STREQ(OutOfMemoryText(), "*** pruv: Error #36.4.2: \n        Out of memory\n");
  // The pattern is anchored at both ends, so nothing else may appear on standard error. The
  // asterisks are escaped because they are repeat operators in a regular expression.
  EXPECT_EXIT(std::exit(hubkit6::RunProgram(
                  [](int, char**) {
                    PruvOutOfStore();
                    return 0;
                  },
                  0, nullptr)),
              testing::ExitedWithCode(1),
              "^\\*\\*\\* pruv: Error #36.4.2: \n        Out of memory\n$");
}

}  // namespace
