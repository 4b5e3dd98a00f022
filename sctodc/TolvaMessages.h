// tolva's numbered messages (processor row wexor) and one operation per message
// the program prints. Every error-level message ends the program with status 1.
#ifndef SCTODC_TOLVAMESSAGES_H
#define SCTODC_TOLVAMESSAGES_H

#include "hubkit6/message.h"

namespace tolva {

extern hubkit6::Message WarningMessages;
extern hubkit6::Message ErrorMessages;
extern hubkit6::Message SyntaxMessages;
extern hubkit6::Message SystemMessages;
extern hubkit6::Message InfoMessages;
extern hubkit6::Message ModuleInfoMessages;
extern hubkit6::SimpleMessage InternalMessage;

// The exit callback of the error levels: runs the exit hook, then ends with status 1.
void exitWithError();
// Registered by the driver: flushes and closes the output files before any exit.
void setExitHook(void (*hook)());

void optionNotRecognised(const char* option);
void noSpecificCode(const char* actionKind);
[[noreturn]] void syntaxError(const char* file, int line, const char* token);
[[noreturn]] void badOcVersion();
[[noreturn]] void usageOfD();
[[noreturn]] void usageOfB();
[[noreturn]] void incompatibleOptions(const char* first, const char* second);
[[noreturn]] void incompatibleCall(const char* operation, const char* option);
[[noreturn]] void outOfMemory();
[[noreturn]] void cannotOpenInput(const char* name);
[[noreturn]] void cannotOpenOutput(const char* name);
[[noreturn]] void outputIsInput(const char* name);
void timeAndMemory(const char* time, long kbytes);
void automatonSize(long states, long actions, long transitions);
void producingCode(const char* module);
[[noreturn]] void internalError(const char* file, int line, const char* text);
[[noreturn]] void undefinedIndex(const char* operation);
[[noreturn]] void noDefinedFlow(const char* operation);
[[noreturn]] void wrongExpressionSort(const char* operation);
[[noreturn]] void unexpectedAction(const char* operation);
[[noreturn]] void unexpectedSignal(const char* operation);
[[noreturn]] void noPredefinedFunction(long number);
[[noreturn]] void unexpectedDefinition(const char* operation);
[[noreturn]] void unexpectedPragma(const char* operation);
[[noreturn]] void noFlowForNet(const char* net);

}  // namespace tolva

#endif
