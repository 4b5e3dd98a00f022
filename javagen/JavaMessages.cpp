// The seven message objects of the Java generator on the older message line,
// and the emitters that the common library and the writers call.
#include "javagen/JavaMessages.h"

#include <iostream>

#include "common/Common.h"
#include "common/hubkit3/message.h"
#include "hubkit6/FatalError.h"
#include "hubkit6/version.h"

namespace {

// The exit callback of the error packages: the message is out, the run ends with 1.
[[noreturn]] void ExitOne() {
  // Sends out what std::cout still holds before the run is ended.
  std::cout.flush();
  hubkit6::Fail(1);
}

// Each table ends with nullptr, and Print counts its texts from 1. The "#1", "#2" marks are places
// for the values given by Arg.
const char* const kWarnings[] = {"unknown option: #1", nullptr};
const char* const kErrors[] = {"bad oc version", nullptr};
const char* const kSyntaxErrors[] = {"last token \"#1\"", nullptr};
// The position of a text is its number in the calls below: 1 is out of memory, 2 and 3 the files
// that cannot be opened, 8 and 9 the usage lines, 11 the sub dags, 12 the test action and 13 the
// argument count. A text put in the middle shifts the later ones, so add new texts at the end,
// before nullptr.
const char* const kSystemErrors[] = {
    "out of memory", "cannot open input file: #1", "cannot open output file: #1",
    "cannot insert file: #1", "output file is an input file: #1", "cannot reopen standard input",
    "incompatible options: #1 and #2", "usage: -D dirname", "usage: -B basename",
    "cannot lseek on the output file", "cannot handle sub dags",
    "no test action allowed in compound action", "wrong number of arguments: #1", nullptr};
const char* const kStatistics[] = {
    "time: #1  memory: #2 KBytes", "states: #1 actions: #2 transitions: #3", "#1 version #2 (#3)",
    "processor compiled: on #1/#2\n   with: #3\n     at: #4\n     by: #5", nullptr};
const char* const kProgress[] = {"producing code for module: #1", nullptr};

// Registered in this order, which is the order of "-messages".
hubkit3::Message warnings(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_WARNING, kWarnings, nullptr);
// Objects given ExitOne end the run once their message is printed; those given nullptr, such as
// the warnings and the progress line, let it go on.
hubkit3::Message errors(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_ERROR, kErrors, ExitOne);
hubkit3::Message syntaxErrors(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_SYNTAX_ERROR, kSyntaxErrors,
                              ExitOne);
hubkit3::Message systemErrors(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_SYSTEM_ERROR, kSystemErrors,
                              ExitOne);
hubkit3::Message statistics(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_DASH_INFO, kStatistics,
                            nullptr);
hubkit3::Message progress(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_DASH_INFO, kProgress, nullptr);
// Has a single text that is nothing but its argument, so InternalError supplies the whole wording.
hubkit3::SimpleMessage internalErrors(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_INTERNAL_ERROR, "#1",
                                      ExitOne);

// Arguments must be set with Arg before this call, because Print fills the marks and control does
// not come back. The ExitOne at the end makes [[noreturn]] hold for the compiler, which cannot see
// what a callback does.
[[noreturn]] void SystemError(int n) {
  systemErrors.Print(n);
  ExitOne();  // the callback has ended the run already
}

}  // namespace

void SyntaxErrorLastToken(const char* inputName, int line, const char* tokenText) {
  // Position and token are stored in the message object first and used by Print, so Print comes
  // last.
  syntaxErrors.FileLine(inputName, line);
  syntaxErrors.Arg(tokenText);
  syntaxErrors.Print(1);
}
// Relies on the ExitOne callback alone to end the run.
void ErrorBadOcVersion() { errors.Print(1); }
void OptionDirnameMissing() { SystemError(8); }
void OptionBasenameMissing() { SystemError(9); }
void SystemErrorOutOfMemory() { SystemError(1); }
void SystemErrorCannotOpenInputFile(const char* name) {
  systemErrors.Arg(name);
  SystemError(2);
}
void SystemErrorCannotOpenOutputFile(const char* name) {
  systemErrors.Arg(name);
  SystemError(3);
}
void SystemErrorCannotHandleSubDags() { SystemError(11); }
void InternalError(const char* sourceUnit, int line, const char* text) {
  internalErrors.FileLine(sourceUnit, line);
  internalErrors.Arg(text);
  internalErrors.Print(1);
}
// The progress object has no exit callback, so this one returns to its caller.
void InfoProducingCode(const char* moduleName) {
  progress.Arg(moduleName);
  progress.Print(1);
}
void ListAllMessages() { hubkit3::PrintAllRegisteredMessages(std::cout); }

namespace javagen {

void SystemErrorWrongArgumentCount(const char* text) {
  systemErrors.Arg(text);
  SystemError(13);
}
void SystemErrorTestInCompoundAction() { SystemError(12); }
// Wraps the common library's hook in a function that is declared [[noreturn]], so that callers
// need no code after it; the hook ends the run itself through SystemError.
void SystemErrorSubDags() {
  SystemErrorCannotHandleSubDags();
  ExitOne();
}
void SystemErrorOpenOutput(const char* name) {
  SystemErrorCannotOpenOutputFile(name);
  ExitOne();
}
void UseCommonLibrary() { hubkit6::Information::UseLibrary(common::CommonLibraryName()); }

}  // namespace javagen
