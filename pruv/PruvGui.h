// GUI mode of pruv: the GUI process (Tk, on the script pruv-src.tcl) and the
// command process (Tcl, the verification commands), made by one fork and joined
// by pipes, with the signals that stop, resume and abort a computation.
#ifndef PRUV_PRUVGUI_H
#define PRUV_PRUVGUI_H

#include <sys/types.h>
#include <tcl.h>

#include <string>

#include "pruv/PruvTclShell.h"

namespace pruv {

// Starts GUI mode: the pipes, the fork and both processes. The command process
// runs the Tcl loop on argv; the GUI process runs Tk on the script. Both end
// through Tcl_Exit; the status is returned only when a process cannot start.
int StartPruvGuiMode(int argc, char** argv, const std::string& scriptName);

// ------------------------------------------------------------ the GUI process
extern pid_t childPid;                        // the command process
// Read ends of the GUI pipe and of the command process's standard output.
extern int guiPipeReadFd, verPipeReadFd;
extern Tcl_UserCommand fatherNewCommands[];  // quit_pruv, abort_pruv, abort_computation, get_info

int FatherAppInit(Tcl_Interp* interp);
void FatherSetCommunicationChannels(Tcl_Interp* interp);
// Channel handlers of the GUI pipe (Tcl lines, evaluated) and of the command
// process's standard output (shown through PutsToConsole).
void StdinProc(ClientData interp, int mask);
void ReadVerboseResult(ClientData interp, int mask);

int TclQuit(ClientData, Tcl_Interp*, int, const char**);
int TclAbort(ClientData, Tcl_Interp*, int, const char**);
int TclAbortComputation(ClientData, Tcl_Interp*, int, const char**);
int TclGetInfo(ClientData, Tcl_Interp*, int, const char**);

// The version text of get_info.
std::string GuiInfoText();

// --------------------------------------------------------- the command process
int GraphicChildAppInit(Tcl_Interp* interp);

// ------------------------------------------------------------------- signals
// Formats every line the handlers write, once, before any handler is installed:
// a handler only writes these bytes and ends the process.
void PrepareSignalTexts();
// The preformatted texts (for tests): the broken-pipe lines, and the crash lines
// of SIGILL, SIGBUS, SIGSEGV or SIGSYS (null for any other signal).
const std::string& BrokenPipeText();
const char* CrashText(int sig);

void FatalInternalError(int sig);  // SIGPIPE: the other process has gone
void KillSignalReceived(int sig);  // crash signals of the command process
void ResumeFromAbort(int sig);     // SIGUSR1: abort the running command

}  // namespace pruv

#endif
