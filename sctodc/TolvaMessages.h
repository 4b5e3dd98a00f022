// tolva's numbered messages (processor row wexor) and one operation per message
// the program prints. Every error-level message ends the program with status 1: its
// exit callback throws hubkit6::FatalError(1), which tolva's main turns into the status.
#ifndef SCTODC_TOLVAMESSAGES_H
#define SCTODC_TOLVAMESSAGES_H

#include "hubkit6/message.h"

namespace sctodc {

extern hubkit6::Message WarningMessages;
extern hubkit6::Message ErrorMessages;
extern hubkit6::Message SyntaxMessages;
extern hubkit6::Message SystemMessages;
extern hubkit6::Message InfoMessages;
extern hubkit6::Message ModuleInfoMessages;
extern hubkit6::SimpleMessage InternalMessage;

// The exit callback of the error levels: ends the program with status 1.
[[noreturn]] void exitWithError();

void noSpecificCode(const char* actionKind);
[[noreturn]] void usageOfB();
[[noreturn]] void outOfMemory();
[[noreturn]] void cannotOpenInput(const char* name);
[[noreturn]] void cannotOpenOutput(const char* name);
[[noreturn]] void outputIsInput(const char* name);
[[noreturn]] void undefinedIndex(const char* operation);
[[noreturn]] void noDefinedFlow(const char* operation);
[[noreturn]] void wrongExpressionSort(const char* operation);
[[noreturn]] void unexpectedAction(const char* operation);
[[noreturn]] void unexpectedSignal(const char* operation);
[[noreturn]] void unexpectedDefinition(const char* operation);
[[noreturn]] void unexpectedPragma(const char* operation);
[[noreturn]] void noFlowForNet(const char* net);

}  // namespace sctodc

#endif
