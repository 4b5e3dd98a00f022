// The command process's Tcl interpreter: command tables, its initialisation and
// the batch shell on standard input and output.
#ifndef PRUV_PRUVTCLSHELL_H
#define PRUV_PRUVTCLSHELL_H

#include <tcl.h>

// X11's headers, which tk.h brings in, define Status as a macro.
#pragma push_macro("Status")
#undef Status
#include "hubkit6/FatalError.h"
#pragma pop_macro("Status")
#include "pruv/PruvGuiChannel.h"

namespace pruv {

// One row of a command table; a table ends with a row whose name is null.
struct Tcl_UserCommand {
  const char* name;
  Tcl_CmdProc* proc;
  ClientData clientData;         // always null
  Tcl_CmdDeleteProc* deleteProc;  // always null
};

// The commands of the command process, registered by ChildAppInit in table order.
extern Tcl_UserCommand childNewCommands[];

// Ends the process from inside the Tcl loop with the status of a fatal error
// caught at a Tcl boundary (Tcl_Exit: the exit procedure of the shell runs).
[[noreturn]] void EndAfterFatalError(int status);

// Runs body, a piece of pruv called from Tcl's C code (a command, an
// initialisation, a channel handler): a fatal error never unwinds through
// Tcl's frames, it ends the process with its status here.
#pragma push_macro("Status")
#undef Status
template <typename Body>
auto AtTclBoundary(Body body) -> decltype(body()) {
  try {
    return body();
  } catch (const hubkit6::FatalError& error) {
    EndAfterFatalError(error.Status());
  }
}
#pragma pop_macro("Status")

// Registers every row up to the end row, each command behind AtTclBoundary;
// returns 0.
int AddTclUserCommands(Tcl_Interp* interp, const Tcl_UserCommand* table);

// Initialisation of the command process: Tcl, the kit, the commands, and
// "read_blif" of the file named on the command line.
int ChildAppInit(Tcl_Interp* interp);

// Runs the Tcl main loop on the given argument list; never returns.
[[noreturn]] void RunBatchShell(int argc, char** argv);

}  // namespace pruv

#endif
