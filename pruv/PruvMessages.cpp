// pruv's message objects with their catalogues, the exit callback and the
// progress printers.
#include "pruv/PruvMessages.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "hubkit6/FatalError.h"

namespace pruv {

using namespace hubkit6;

// The report address of the internal-error texts. Inside a catalogue text "@" is a
// plural mark, so the catalogue holds it with the mark doubled.
#define PRUV_REPORT_USER "pruv-support"
#define PRUV_REPORT_DOMAIN "quorin.org"
#define PRUV_REPORT_ADDRESS PRUV_REPORT_USER "@@" PRUV_REPORT_DOMAIN

// The mark stands once here because this is a plain string, not a catalogue text in which a single
// mark would be read as a plural sign.
const char* const PruvReportAddress = PRUV_REPORT_USER "@" PRUV_REPORT_DOMAIN;

namespace {
// pruv's line of the package: row 3 is "tirsa" and position texts are never cut.
// Selected here, before the message objects below build their headers.
struct SelectPruvLine {
  // This relies on objects at namespace scope in one source file being constructed in the order of
  // their definitions. Moving selectPruvLine below the Message objects would let them be built
  // before the line is selected.
  SelectPruvLine() { MessagePackage::SelectLine(MessageLine::Hubkit5); }
} selectPruvLine;
}  // namespace

// A message number is a position in this array counted from 1: Print(2) gives "Out of memory", at
// index 1, and Print(7) the missing brace. Inserting or removing a text shifts every later number,
// so callers and the null end must be kept in step. "#1" and "#2" are replaced by arguments.
const char* const pruvErrorMessages[] = {
    "Fatal tool error",
    "Out of memory",
    "Stop! VeDeZ failure",
    "File is missing. Sorry, can not continue",
    "Can not read blif file #1",
    "Can not open file #1 for writing",
    "Bad name list format: `}' missing",
    "VeDeZ can not create vertex to bdd hash table",
    "Basename is missing after option `-B'",
    "No output signal to check",
    "#1 is a bad blif file",
    "Can not fork. Sorry, can not continue",
    "Pipe creation failed. Sorry, can not continue",
    "Both see and hide name list specified. Use one only",
    "An internal error occured. Signal #1 received, execution aborted.\n"
    "Please send a bug report to " PRUV_REPORT_ADDRESS,
    "An internal error occured: #1.\n"
    "Please send a bug report to " PRUV_REPORT_ADDRESS " by sending:\n"
    "- the result of the call \"pruv -info\"\n"
    "- a description of the bug.\n"
    "Thank you.",
    "#1 Tcl/Tk interpretor error.\n"
    "Please send a bug report to " PRUV_REPORT_ADDRESS " by sending:\n"
    "- the result of the call \"pruv -info\"\n"
    "- the following message:\n"
    "Interpretor says:\n"
    "\"#2\"\n"
    "Thank you.",
    "Bad program name #1: should be one of pruv, pruv.bin, vornek, tamrel",
    "#1 is a bad output signal name",
    "Bad input condition. Incompatible with the relations.",
    nullptr};

// Numbered from 1 like the errors. Texts 5, 9 and 15 share one shape, a count as #1 and a node
// count as #2, which is what PrintCountAndNodes supplies.
const char* const pruvVerboseMessages[] = {
    "Building the FSM from #2 file #1",
    "Reading blif file",
    "Checking output #1 for emission",
    "Building the FSM",
    "Reachable states: <<#1>> -- BDD nodes: <<#2>>",
    "#2 : #1 BDD nodes",
    "Computing #1",
    "Propertie(s) not satisfied",
    "Propertie(s) satisfied by #1 state(s) -- BDD nodes: <<#2>>",
    "Output #1 #2",
    "==> Scenario saved in file #1 (formatted for lumo)",
    "Loop number: #1 -- Splitting using #3: #2  ",
    "Execution complete",
    "#1",
    "Equivalence classes: <<#1>> -- BDD nodes: <<#2>>",
    "FSM has NO #1 state",
    "FSM has #2 #1 state(s) -- BDD nodes: <<#3>>",
    "...done",
    "Initial Partition: #1 classes",
    "FSM #1 list:",
    nullptr};

// Numbered from 1 as well: the option analysis prints 2 and 3, and InputCareSet prints 5 for a
// name that is no input.
const char* const pruvWarningMessages[] = {
    "Warning!",
    "Unknown option #1 (ignored)",
    "Warning: the first file name is considered only!",
    "Can not open file #1 for writting (ignored).",
    "\"#1\" is a bad signal name",
    "\"#1\" is not an output signal name",
    nullptr};

const char* const pruvUsageText =
    "Usage: pruv [options] [wish_options] [file.[blif]] [-rel [file.[blif]]]\n"
    "       [wish_options] are those accepted by wish(1)\n"
    "\n"
    "       [options] can be:\n"
    "       -help: prints this help\n"
    "       -info: prints program information\n"
    "\n";

// One string rather than an array, so the option analysis prints it as message 1 of its
// SimpleMessage object.
const char* const tamrelUsageText =
    "Usage: tamrel [options] file[.blif]\n"
    "          -reach: computes reachable states of the FSM\n"
    "          -reduce: reduces the FSM wrt symbolic bisimulation\n"
    "          -[i|o]hide { <list> }: [input|output] signal list to hide\n"
    "          -[i|o]see  { <list> }: [input|output] list to let visible\n"
    "          -keep_[actwire | ifinwire | incr]: signals to keep visible\n"
    "          -sift: enables dynamic variable ordering of BDD variables\n"
    "     Miscellaneous options:\n"
    "          -B <name>: basename for file generation (default: input file)\n"
    "          -v: verbose mode (quite is the default)\n"
    "          -help: print this help\n"
    "\n";

const char* const vornekUsageText =
    "Usage: vornek [options] file[.blif]\n"
    "          -output { <list> }: output signal list to check for emission\n"
    "          -sift: enables dynamic variable ordering of BDD variables\n"
    "     Miscellaneous options:\n"
    "          -info: print processor informations\n"
    "\n"
    "          -help: print this help\n"
    "\n";

// std::cout is flushed before stdout because the C++ stream may still pass its characters on to
// the C buffer. Both must be emptied before Fail, which does not return.
void ExitHook() {
  std::cout.flush();
  std::fflush(stdout);
  Fail(1);
}

// The three error objects share one catalogue, so a number has the same text whichever object
// prints it and only the processor row differs. With ExitHook as callback, an ordinary Print on
// them does not come back to the caller.
Message pruvErrorHandler(PROCESSOR_PRUV, LEVEL_ERROR, pruvErrorMessages, ExitHook);
Message vnkErrorHandler(PROCESSOR_DULME, LEVEL_ERROR, pruvErrorMessages, ExitHook);
Message fsmErrorHandler(PROCESSOR_ELVOR, LEVEL_ERROR, pruvErrorMessages, ExitHook);
// Without a callback, Print returns and the program goes on; the warnings below are built the same
// way.
Message pruvVerboseHandler(PROCESSOR_PRUV, LEVEL_DASH_INFO, pruvVerboseMessages, nullptr);
Message vnkVerboseHandler(PROCESSOR_DULME, LEVEL_DASH_INFO, pruvVerboseMessages, nullptr);
Message fsmVerboseHandler(PROCESSOR_ELVOR, LEVEL_DASH_INFO, pruvVerboseMessages, nullptr);
Message pruvWarningHandler(PROCESSOR_PRUV, LEVEL_DASH_INFO, pruvWarningMessages, nullptr);
Message vnkWarningHandler(PROCESSOR_DULME, LEVEL_DASH_INFO, pruvWarningMessages, nullptr);
Message fsmWarningHandler(PROCESSOR_ELVOR, LEVEL_DASH_INFO, pruvWarningMessages, nullptr);
// ExitHook is the callback here too, so a usage text ends the program with status 1 even when the
// user asked for it with "-help".
SimpleMessage pruvHelpSyntaxError(PROCESSOR_PRUV, LEVEL_DASH_INFO, pruvUsageText, ExitHook);
SimpleMessage fsmHelpSyntaxError(PROCESSOR_ELVOR, LEVEL_DASH_INFO, tamrelUsageText, ExitHook);
SimpleMessage nuvoHelpSyntaxError(PROCESSOR_DULME, LEVEL_DASH_INFO, vornekUsageText, ExitHook);

namespace {
// Prints into a string stream instead of the error stream. Unlike an ordinary Print of an error,
// this call has to return so that the text can be kept.
std::string FormatOutOfMemory() {
  std::ostringstream text;
  pruvErrorHandler.Print(2, text, 0);
  return text.str();
}
// Must stay below pruvErrorHandler, since its initialiser prints through that object while the
// program is starting.
const std::string outOfMemoryText = FormatOutOfMemory();
}  // namespace

// The pointer refers to the stored string, so the caller must not free it.
const char* OutOfMemoryText() { return outOfMemoryText.c_str(); }

std::string WholeNumberText(double count) {
  // A NaN fails both comparisons and so ends as "nan".
  if (!std::isfinite(count)) return count < 0 ? "-inf" : (count > 0 ? "inf" : "nan");
  char small[64];
  // snprintf returns the full length even when the buffer is too small, so n both tells whether
  // the text was cut and gives the size for the second attempt.
  int n = std::snprintf(small, sizeof small, "%.0f", count);
  if (n >= 0 && n < static_cast<int>(sizeof small)) return small;
  // One more character is needed for the terminating null, which the resize below drops again. For
  // 1e70, n is 71: the 64-byte buffer is too small, 72 bytes are reserved and 71 digits are
  // returned.
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&big[0], big.size(), "%.0f", count);
  big.resize(static_cast<size_t>(n));
  return big;
}

namespace {
// Counts fit a message number argument up to 2^62; larger ones go as text.
void CountArg(MessagePackage& message, double count) {
  // The limit lies a little under 2^62, which is about 4.61e18, so llround cannot overflow.
  // Infinities and NaN fail the comparison and go as text too.
  if (std::fabs(count) < 4.6e18)
    message.Arg(static_cast<long>(std::llround(count)));
  else
    message.Arg(WholeNumberText(count));
}
}  // namespace

// Writes straight to std::cerr, so silencing pruvVerboseHandler does not suppress this empty line.
void InitializeRefinementPrinting(const char*) { std::cerr << std::endl; }

// Arguments are given in the order of their numbers, not of their places in the text: text 12
// shows #3 before #2. Loop 3 with name "a" and kind "output" reads "Loop number: 3 -- Splitting
// using output: a".
void PrintRefinementLevel(int loop, const char* name, const char* kind) {
  pruvVerboseHandler.Arg(loop);
  pruvVerboseHandler.Arg(name);
  pruvVerboseHandler.Arg(kind);
  pruvVerboseHandler.Print(12);
}

// The two printers that read the machine live with it (PruvFsm.cpp) and use this.
void PrintCountAndNodes(int message, double count, long nodes) {
  // The count has to go first to become #1, and the nodes second to become #2.
  CountArg(pruvVerboseHandler, count);
  pruvVerboseHandler.Arg(nodes);
  pruvVerboseHandler.Print(message);
}

}  // namespace pruv
