// The commands of the command process, the help table, state words and the
// test-sequence generator.
#ifndef PRUV_PRUVCOMMANDS_H
#define PRUV_PRUVCOMMANDS_H

#include <tcl.h>

#include <string>
#include <vector>

#include "pruv/PruvFsm.h"

namespace pruv {

// One help entry: three borrowed texts. The name serves as syntax when none is given.
class TclNewCommand {
 public:
  TclNewCommand(const char* name, const char* description, const char* syntax)
      : name_(name), description_(description), syntax_(syntax ? syntax : name) {}
  const char* GetName() const { return name_; }
  const char* GetDescription() const { return description_; }
  const char* GetSyntax() const { return syntax_; }

 private:
  const char* name_;
  const char* description_;
  const char* syntax_;
};

// The help list, built once and sorted by name; empty until the first help.
extern std::vector<TclNewCommand> tclNewCommandList;
void FillNewTclCommandList();
int NewCommandCompare(const TclNewCommand& a, const TclNewCommand& b);

int TclToGUI(ClientData, Tcl_Interp*, int, const char**);
int TclHelp(ClientData, Tcl_Interp*, int, const char**);
int TclReadBlif(ClientData, Tcl_Interp*, int, const char**);
int TclReadSequentialCareSetBlif(ClientData, Tcl_Interp*, int, const char**);
int TclModifySignalList(ClientData, Tcl_Interp*, int, const char**);
int TclReachableStates(ClientData, Tcl_Interp*, int, const char**);
int TclCheckOutputs(ClientData, Tcl_Interp*, int, const char**);
int TclFsmMinimize(ClientData, Tcl_Interp*, int, const char**);
int TclSaveFsm(ClientData, Tcl_Interp*, int, const char**);
int TclFsmProp(ClientData, Tcl_Interp*, int, const char**);
int TclCallOstra(ClientData, Tcl_Interp*, int, const char**);
int TclSetTgrTraceFlags(ClientData, Tcl_Interp*, int, const char**);
int TclGetFsmStats(ClientData, Tcl_Interp*, int, const char**);
int TclGetFsmTestCases(ClientData, Tcl_Interp*, int, const char**);
int TclLatchOrderToBddOrderStates(ClientData, Tcl_Interp*, int, const char**);
int TclPrintStateBdd(ClientData, Tcl_Interp*, int, const char**);

// Appends every piece of text between single blanks (two blanks: an empty name).
void FillSignalListWithString(const char* text, PruvNameList& list);

// A failing command: the text as the result, TCL_ERROR.
int CommandFail(Tcl_Interp* interp, const std::string& text);
// An abandoned command: the reset lines, an empty result, TCL_OK.
int CommandAbandoned(Tcl_Interp* interp);

// Sends the "No FSM in current context" line; true when there is no machine.
bool NoFsmInContext();

// ---------------------------------------------------------------- state words
// The machine's state variables in BDD order: one character of a state word each.
kit::Tgr_LabelList StateWordVariables(PruvFsm* fsm);
// One state word as a BDD; the word must have one character per state variable.
kit::Tgr_Bdd GetStateBddFromString(PruvFsm* fsm, const char* word);
// Writes every state of bdd as a state word over variables on the error stream.
void PrintTgrBddEnum(const kit::Tgr_Bdd& bdd, const kit::Tgr_LabelList& variables);

// A text file read as lines of any length (newline removed). A line whose length
// is not width makes it fail with a message naming the file and the line.
struct StateFileLines {
  bool opened = false;
  std::vector<std::string> lines;
  std::string error;  // empty when every line has the right length
};
StateFileLines ReadStateFileLines(const char* fileName, size_t width);

}  // namespace pruv

#endif
