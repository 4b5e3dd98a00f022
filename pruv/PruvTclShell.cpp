// The Tcl side of the command process: command registration, initialisation and
// the batch shell.
#include "pruv/PruvTclShell.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pruv/PruvShell.h"

namespace pruv {

namespace {
// Set when a fatal error caught at a Tcl boundary ends the process (Tcl_Exit
// with its status), so that the exit procedure ends it as the error always did.
bool fatalErrorCaught = false;

// Every command of a table runs through this: the row is the client data.
int GuardedCommand(ClientData data, Tcl_Interp* interp, int argc, const char** argv) {
  const auto* row = static_cast<const Tcl_UserCommand*>(data);
  return AtTclBoundary([&] { return row->proc(row->clientData, interp, argc, argv); });
}
}  // namespace

void EndAfterFatalError(int status) {
  fatalErrorCaught = true;
  Tcl_Exit(status);
}

int AddTclUserCommands(Tcl_Interp* interp, const Tcl_UserCommand* table) {
  for (const Tcl_UserCommand* row = table; row->name; ++row)
    Tcl_CreateCommand(interp, row->name, GuardedCommand, const_cast<Tcl_UserCommand*>(row),
                      row->deleteProc);
  return 0;
}

namespace {
int InitializeCommandProcess(Tcl_Interp* interp) {
  if (Tcl_Init(interp) == TCL_ERROR) return TCL_ERROR;
  InitializeTgrEnvironment();
  AddTclUserCommands(interp, childNewCommands);
  if (blifFileName) {
    // The names are quoted as Tcl words, so no file name is ever run as script.
    std::string script = "read_blif " + TclWord(*blifFileName);
    if (relationFileName) script += " " + TclWord(*relationFileName);
    // read_blif reports the failures of reading itself; a command that fails
    // as a command (unknown, wrong arguments) is reported here.
    if (Tcl_Eval(interp, script.c_str()) != TCL_OK)
      std::fprintf(stderr, "*** pruv: start-up command \"%s\" failed: %s\n", script.c_str(),
                   Tcl_GetStringResult(interp));
    Tcl_ResetResult(interp);
  }
  return TCL_OK;
}
}  // namespace

int ChildAppInit(Tcl_Interp* interp) {
  return AtTclBoundary([interp] { return InitializeCommandProcess(interp); });
}

namespace {
// Output lost on the way (a puts to a full device) makes the shell's status 1.
bool shellOutputLost = false;

// Tcl's own output goes through its channels: a puts that fails reports
// "error writing" to the script, which may go on; the end of the shell
// flushes the channel and asks the standard streams too.
int RecordingPuts(ClientData original, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  auto* info = static_cast<Tcl_CmdInfo*>(original);
  int code = info->objProc(info->objClientData, interp, objc, objv);
  if (code == TCL_ERROR && std::strncmp(Tcl_GetStringResult(interp), "error writing", 13) == 0)
    shellOutputLost = true;
  return code;
}

// The status of the shell's normal end: what Tcl's own exit does (the exit
// handlers run and every open channel, files a script opened and did not close
// too, is flushed and closed), and 1 when output was lost.
int FinishShell(int code) {
  Tcl_Channel out = Tcl_GetStdChannel(TCL_STDOUT);
  bool lost = shellOutputLost || (out != nullptr && Tcl_Flush(out) != TCL_OK);
  if (lost) std::fprintf(stderr, "*** pruv: cannot write the standard output\n");
  Tcl_Finalize();
  if (!FlushStandardStreams()) lost = true;
  return lost && code == 0 ? 1 : code;
}

// Tcl's exit procedure of the batch shell: Tcl requires it to end the process
// and its callers are Tcl's own C frames, which nothing may unwind; so the shell
// ends the process here, the one place pruv's library does. After a fatal
// error the program ends as the error always ended it: the standard streams
// flushed, Tcl's own channels left as they are.
[[noreturn]] void ShellExit(ClientData status) {
  int code = static_cast<int>(reinterpret_cast<std::intptr_t>(status));
  if (fatalErrorCaught)
    std::fflush(nullptr);
  else
    code = FinishShell(code);
  std::exit(code);
}

int BatchAppInit(Tcl_Interp* interp) {
  static Tcl_CmdInfo puts;
  if (Tcl_GetCommandInfo(interp, "puts", &puts) && puts.isNativeObjectProc)
    Tcl_CreateObjCommand(interp, "puts", RecordingPuts, &puts, nullptr);
  return ChildAppInit(interp);
}
}  // namespace

void RunBatchShell(int argc, char** argv) {
  Tcl_SetExitProc(ShellExit);
  Tcl_Main(argc, argv, BatchAppInit);
  ShellExit(nullptr);
}

}  // namespace pruv
