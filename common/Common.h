// The common library of the oc5/ssc5 processors: start-up, common options, input and
// output files, and the contract with the processor.
//
// A processor sets its switches (CommonSettings()), adds CommonLibraryName() to the
// version record, calls InitializeCommon (and stops with status 0 when it returns
// false), then ReadInputFile for every file argument (ReadStandardInput when there is
// none). An error ends the run by throwing hubkit6::FatalError after its message: the
// processor's main catches it (hubkit6::RunProgram) and returns its status. While
// it reads, the library calls these functions, which the processor defines, each at
// one fixed point of every module:
//   int  ProcessorCheckFormat(const char* word)   format word ("oc5:"); 0 refuses it
//   void ProcessorBeginModule(std::ostream*)      module created and current
//   void ProcessorEndDeclarations(std::ostream*)  actions numbered, before the body
//   void ProcessorState(common::StateBase*, std::ostream*)  each sub-DAG, then each
//                                                 state; deleted when the call returns
//   void ProcessorEndBody(std::ostream*)          after states / nets / equations
//   void ProcessorNetworkBody(std::ostream*)      never reached ("bad oc version")
//   void ProcessorEndModule(std::ostream*)        at "endmodule:"; module deleted after
// The stream is the common default output, null when the processor does not want one.
// The processor also defines the message emitters below, the PrintJava/Self bodies of
// the model (Action.h, Expression.h, Equation.h) and the variable names (Equation.h).
#ifndef COMMON_COMMON_H
#define COMMON_COMMON_H

#include <ostream>

#include "common/Module.h"

namespace common {

struct Settings {
  bool verbose = false;
  bool statistics = false;
  bool nullOutput = false;
  const char* outputDirectory = ".";
  const char* outputBaseName = nullptr;  // then "<processor>_out"
  bool defaultOutputWanted = false;
  bool predefinedTestAction = false;
  bool subDagChangeActions = false;
  bool subDagSupport = false;
  bool emittedInLeafCodes = false;
  const char* outputExtension = "java";
};
Settings& CommonSettings();

// False when a common option has done all the run asks ("-version", "-info",
// "-messages"): the processor then ends with status 0 without reading input.
bool InitializeCommon(int argc, char** argv, const char* processorName, const char* formats);
bool ParseCommonOptions(int argc, char** argv);
void OpenDefaultOutput();
std::ostream* DefaultOutput();  // null until OpenDefaultOutput
// Opens name for writing with mode 0664; failure is "cannot open output file". The
// library keeps the file; CloseOutputFile flushes and closes it.
std::ostream* OpenOutputFile(const char* name);
// False when a write or the close failed.
bool CloseOutputFile(std::ostream* out);
bool CloseAllOutputFiles();
void ReadInputFile(const char* name);
void ReadStandardInput();
const char* CommonLibraryName();  // "common (p41)"
void VerboseModule(const char* name);
void PrintNewLines(std::ostream& out, int n);
void PrintLines(std::ostream& out, const char* const* lines);  // null-terminated
// The name of the current input ("stdin" until ReadInputFile) and its line.
const char* CurrentInputName();
int CurrentLine();

// Ends the run through the processor's InternalError with the place of the check.
[[noreturn]] void InternalError(const char* text, const char* unit = __builtin_FILE(),
                                int line = __builtin_LINE());

}  // namespace common

// Hooks, defined by the processor.
int ProcessorCheckFormat(const char* word);
void ProcessorBeginModule(std::ostream* out);
void ProcessorEndDeclarations(std::ostream* out);
void ProcessorState(common::StateBase* state, std::ostream* out);
void ProcessorEndBody(std::ostream* out);
void ProcessorNetworkBody(std::ostream* out);
void ProcessorEndModule(std::ostream* out);

// Message emitters, defined by the processor; all but InfoProducingCode end the program
// with status 1 by throwing hubkit6::FatalError (the library throws it itself should
// one return).
void SyntaxErrorLastToken(const char* inputName, int line, const char* tokenText);
void ErrorBadOcVersion();
void OptionDirnameMissing();
void OptionBasenameMissing();
void SystemErrorOutOfMemory();
void SystemErrorCannotOpenInputFile(const char* name);
void SystemErrorCannotOpenOutputFile(const char* name);
void SystemErrorCannotHandleSubDags();
void InternalError(const char* sourceUnit, int line, const char* text);
void InfoProducingCode(const char* moduleName);
void ListAllMessages();

#endif
