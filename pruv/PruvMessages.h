// pruv's diagnostics: the three catalogues built for three processor rows, the
// three usage texts, the exit callback and the progress printers.
#ifndef PRUV_PRUVMESSAGES_H
#define PRUV_PRUVMESSAGES_H

#include "hubkit6/message.h"

namespace pruv {

class PruvFsm;

// Address named by the internal-error texts 15, 16 and 17.
extern const char* const PruvReportAddress;

extern const char* const pruvErrorMessages[];    // 20 texts and a null end
extern const char* const pruvVerboseMessages[];  // 20 texts and a null end
extern const char* const pruvWarningMessages[];  // 6 texts and a null end
extern const char* const pruvUsageText;
extern const char* const tamrelUsageText;
extern const char* const vornekUsageText;

// Built in this order at program start; error objects and usage texts end the
// program through ExitHook.
extern hubkit6::Message pruvErrorHandler;
extern hubkit6::Message vnkErrorHandler;
extern hubkit6::Message fsmErrorHandler;
extern hubkit6::Message pruvVerboseHandler;  // silenced at start-up; "-v" gives it stderr back
extern hubkit6::Message vnkVerboseHandler;
extern hubkit6::Message fsmVerboseHandler;
extern hubkit6::Message pruvWarningHandler;
extern hubkit6::Message vnkWarningHandler;
extern hubkit6::Message fsmWarningHandler;
extern hubkit6::SimpleMessage pruvHelpSyntaxError;
extern hubkit6::SimpleMessage fsmHelpSyntaxError;
extern hubkit6::SimpleMessage nuvoHelpSyntaxError;

// Flushes the standard output and ends the program with status 1 (throws
// hubkit6::FatalError(1) to the program's main).
[[noreturn]] void ExitHook();

// Error 2 exactly as pruvErrorHandler prints it, formatted at start-up so that the
// allocation failure handler can write it without allocating.
const char* OutOfMemoryText();

// Progress printers of the minimisation and of vornek.
void InitializeRefinementPrinting(const char* kind);
void PrintRefinementLevel(int loop, const char* name, const char* kind);
void PrintReachableStateNumber(PruvFsm* fsm);
void PrintBisimulationClassNumber(PruvFsm* fsm);

// Verbose message n of the pruv row with a count and a node count.
void PrintCountAndNodes(int message, double count, long nodes);

// A floating-point count holding a whole number, written in full ("16777216").
std::string WholeNumberText(double count);

}  // namespace pruv

#endif
