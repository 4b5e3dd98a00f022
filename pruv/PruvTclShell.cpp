// The Tcl side of the command process: command registration, initialisation and
// the batch shell.
#include "pruv/PruvTclShell.h"

#include <cstdlib>
#include <string>

#include "pruv/PruvShell.h"

int AddTclUserCommands(Tcl_Interp* interp, const Tcl_UserCommand* table) {
  for (const Tcl_UserCommand* row = table; row->name; ++row)
    Tcl_CreateCommand(interp, row->name, row->proc, row->clientData, row->deleteProc);
  return 0;
}

int ChildAppInit(Tcl_Interp* interp) {
  if (Tcl_Init(interp) == TCL_ERROR) return TCL_ERROR;
  InitializeTgrEnvironment();
  AddTclUserCommands(interp, childNewCommands);
  if (blifFileName) {
    // The names are quoted as Tcl words, so no file name is ever run as script.
    std::string script = "read_blif " + TclWord(*blifFileName);
    if (relationFileName) script += " " + TclWord(*relationFileName);
    // The result is not looked at: read_blif reports its own failures.
    Tcl_Eval(interp, script.c_str());
    Tcl_ResetResult(interp);
  }
  return TCL_OK;
}

void RunBatchShell(int argc, char** argv) {
  Tcl_Main(argc, argv, ChildAppInit);
  std::exit(0);
}
