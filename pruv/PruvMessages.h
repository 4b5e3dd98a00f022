// pruv's diagnostics: the three catalogues built for three processor rows, the
// three usage texts, the exit callback and the progress printers.
#ifndef PRUV_PRUVMESSAGES_H
#define PRUV_PRUVMESSAGES_H

#include "hubkit6/message.h"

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
extern Message pruvErrorHandler;
extern Message vnkErrorHandler;
extern Message fsmErrorHandler;
extern Message pruvVerboseHandler;  // silenced at start-up; "-v" gives it stderr back
extern Message vnkVerboseHandler;
extern Message fsmVerboseHandler;
extern Message pruvWarningHandler;
extern Message vnkWarningHandler;
extern Message fsmWarningHandler;
extern SimpleMessage pruvHelpSyntaxError;
extern SimpleMessage fsmHelpSyntaxError;
extern SimpleMessage nuvoHelpSyntaxError;

// Flushes the standard output and ends the program with status 1.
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

#endif
