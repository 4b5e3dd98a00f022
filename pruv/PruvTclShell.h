// The command process's Tcl interpreter: command tables, its initialisation and
// the batch shell on standard input and output.
#ifndef PRUV_PRUVTCLSHELL_H
#define PRUV_PRUVTCLSHELL_H

#include <tcl.h>

#include "pruv/PruvGuiChannel.h"

// One row of a command table; a table ends with a row whose name is null.
struct Tcl_UserCommand {
  const char* name;
  Tcl_CmdProc* proc;
  ClientData clientData;         // always null
  Tcl_CmdDeleteProc* deleteProc;  // always null
};

// The commands of the command process, registered by ChildAppInit in table order.
extern Tcl_UserCommand childNewCommands[];

// Registers every row up to the end row; returns 0.
int AddTclUserCommands(Tcl_Interp* interp, const Tcl_UserCommand* table);

// Initialisation of the command process: Tcl, the kit, the commands, and
// "read_blif" of the file named on the command line.
int ChildAppInit(Tcl_Interp* interp);

// Runs the Tcl main loop on the given argument list; never returns.
[[noreturn]] void RunBatchShell(int argc, char** argv);

#endif
