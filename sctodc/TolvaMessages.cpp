// tolva's message catalogues and the operations that print them.
#include "sctodc/TolvaMessages.h"

#include "hubkit6/FatalError.h"

using namespace hubkit6;

namespace sctodc {

namespace {

// Each catalogue ends with a null pointer, and its messages are numbered from 1 by position:
// Print(2) on this one gives the text about missing specific code. A text inserted in the middle
// shifts every later number, so the numbers used in the functions below would have to change with
// it.
const char* const WarningTexts[] = {"unknown option: #1", "no specific code generated for: #1",
                                    nullptr};
const char* const ErrorTexts[] = {"bad oc version", nullptr};
const char* const SyntaxTexts[] = {"last token \"#1\"", nullptr};
// The functions below use these positions directly, for example 11 for an undefined index and 19
// for a net without flow. Each #1 or #2 is a place for an argument.
const char* const SystemTexts[] = {
    "out of memory",
    "cannot open input file: #1",
    "cannot open output file: #1",
    "cannot insert file: #1",
    "output file is an input file: #1",
    "cannot reopen standard input",
    "incompatible options: #1 and #2",
    "incompatible call of Print::#1 with option #2",
    "usage: -D dirname",
    "usage: -B basename",
    "#1: undefined index",
    "#1: variable has no defined flow",
    "#1: wrong SC expression sort",
    "#1: unexpected action sort",
    "#1: unexpected signal sort",
    "no predefined function for index: #1",
    "#1: unexpected definition sort",
    "#1: unexpected pragma sort",
    "no flow defined for net: #1",
    nullptr};
const char* const InfoTexts[] = {
    "time: #1  memory: #2 KBytes", "states: #1 actions: #2 transitions: #3",
    "#1 version #2 (#3)",
    "processor compiled: on #1/#2\n   with: #3\n     at: #4\n     by: #5", nullptr};
const char* const ModuleInfoTexts[] = {"producing code for module: #1", nullptr};

// Error messages are the last thing the program prints; the callback throws.
[[noreturn]] void PrintError(Message& object, int number) {
  object.Print(number);
  Fail(1);
}

// The argument must be set before printing, since it fills the #1 of the text. Texts without a
// place for an argument go straight to PrintError.
[[noreturn]] void SystemError(int number, const char* argument) {
  SystemMessages.Arg(argument);
  PrintError(SystemMessages, number);
}

}  // namespace

// The last constructor argument is called for errors; warnings and information pass null, so the
// program continues after them.
Message WarningMessages(PROCESSOR_WEXOR, LEVEL_WARNING, WarningTexts, nullptr);
Message ErrorMessages(PROCESSOR_WEXOR, LEVEL_ERROR, ErrorTexts, exitWithError);
Message SyntaxMessages(PROCESSOR_WEXOR, LEVEL_SYNTAX_ERROR, SyntaxTexts, exitWithError);
Message SystemMessages(PROCESSOR_WEXOR, LEVEL_SYSTEM_ERROR, SystemTexts, exitWithError);
Message InfoMessages(PROCESSOR_WEXOR, LEVEL_DASH_INFO, InfoTexts, nullptr);
Message ModuleInfoMessages(PROCESSOR_WEXOR, LEVEL_DASH_INFO, ModuleInfoTexts, nullptr);
SimpleMessage InternalMessage(PROCESSOR_WEXOR, LEVEL_INTERNAL_ERROR, "#1", exitWithError);

void exitWithError() { Fail(1); }

// Returns to its caller, unlike the error functions below, so the translation of the module goes
// on.
void noSpecificCode(const char* actionKind) {
  WarningMessages.Arg(actionKind);
  WarningMessages.Print(2);
}

void usageOfB() { PrintError(SystemMessages, 10); }

void outOfMemory() { PrintError(SystemMessages, 1); }
void cannotOpenInput(const char* name) { SystemError(2, name); }
void cannotOpenOutput(const char* name) { SystemError(3, name); }
void outputIsInput(const char* name) { SystemError(5, name); }

// The checks in the translation rely on this not returning: they use the index right after the
// call without another test.
void undefinedIndex(const char* operation) { SystemError(11, operation); }
void noDefinedFlow(const char* operation) { SystemError(12, operation); }
void wrongExpressionSort(const char* operation) { SystemError(13, operation); }
void unexpectedAction(const char* operation) { SystemError(14, operation); }
void unexpectedSignal(const char* operation) { SystemError(15, operation); }

void unexpectedDefinition(const char* operation) { SystemError(17, operation); }
void unexpectedPragma(const char* operation) { SystemError(18, operation); }
void noFlowForNet(const char* net) { SystemError(19, net); }

}  // namespace sctodc
