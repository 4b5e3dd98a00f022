// The program shell of pruv, tamrel and vornek: personality by program name,
// command-line analysis, the kit start-up and the program entry.
#ifndef PRUV_PRUVSHELL_H
#define PRUV_PRUVSHELL_H

#include <optional>
#include <string>
#include <vector>

namespace pruv {

// Operations that tamrel's options request.
constexpr int FSM_REACH_STATES = 1;  // "-reach"
constexpr int FSM_BISIM_RED = 2;     // "-reduce"

// Process-wide command-line state, set once by the option analysis.
extern std::optional<std::string> blifFileName;      // always ends with ".blif"
extern std::optional<std::string> relationFileName;  // "-rel"
extern std::optional<std::string> baseName;          // "-B" of tamrel and vornek
extern int optionBitset;
extern int noGraphic;
extern int naiveTestCaseFlag;
extern std::vector<std::string> inputSignalList;   // names of tamrel and vornek, no repeats
extern std::vector<std::string> outputSignalList;
extern int inputVisibilityType;   // -1 no list, 0 hide list, 1 see list
extern int outputVisibilityType;

enum class Personality { Pruv, Tamrel, Vornek };

// The text after the last "/" of programName compared with name; 0 when equal.
int TestProcessorName(const char* programName, const char* name);
Personality PersonalityOf(const char* programName);

// Name rule of the BLIF and relation files: ".blif" appended unless already there.
std::string CompleteBlifName(const std::string& word);

// Chooses the personality and reads its command line. The pruv personality
// replaces argc/argv by the list it hands to the Tcl interpreter; the vector owns
// those words and must outlive them.
Personality OptionAnalysis(int& argc, char**& argv);
void PruvOptionAnalysis(int& argc, char**& argv);
void TamrelOptionAnalysis(int argc, char** argv);
void VornekOptionAnalysis(int argc, char** argv);

// Starts the kit once per process and arms its failure path (error 16).
void InitializeTgrEnvironment();

// Allocation failure handler: writes error 2 without allocating anything and
// ends the program with status 1 (hubkit6::FatalError).
void PruvOutOfStore();

// Path of the GUI script: $PRUV_LIB/pruv-src.tcl, else pruv-src.tcl.
std::string GuiScriptName();

// Batch drivers of tamrel and vornek: 1 when the input file could not be read.
int RunTamrelProcessor(const char* blifFile, const char* relationFile);
int RunVornekProcessor(const char* blifFile, const char* relationFile);

// GUI mode, given the command process's argument list and the script name.
// Null until GUI mode is linked in; pruv then refuses GUI mode with a clear error.
extern int (*StartGuiMode)(int argc, char** argv, const std::string& scriptName);

// Flushes the standard streams at the end of the program: false when something
// written to them was lost, after one line on the error stream saying so.
bool FlushStandardStreams();

// The whole program; returns the exit status (the Tcl shell ends the process
// itself, through Tcl_Exit).
int PruvMain(int argc, char** argv);

}  // namespace pruv

#endif
