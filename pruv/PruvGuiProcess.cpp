// The GUI process: its Tk initialisation, the channels on the pipes from the
// command process, and its own commands (quit, abort, version text).
#include <signal.h>
#include <sys/wait.h>
#include <tk.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "hubkit6/version.h"
#include "pruv/PruvCommands.h"
#include "pruv/PruvGui.h"
#include "pruv/PruvMessages.h"

namespace pruv {

using namespace hubkit6;

Tcl_UserCommand fatherNewCommands[] = {
    {"quit_pruv", TclQuit, nullptr, nullptr},
    {"abort_pruv", TclAbort, nullptr, nullptr},
    {"abort_computation", TclAbortComputation, nullptr, nullptr},
    {"get_info", TclGetInfo, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

namespace {
Tcl_Channel guiChannel = nullptr;
Tcl_Channel verChannel = nullptr;
bool commandProcessEnded = false;

// The bodies of the initialisation and of the channel handlers, each run
// behind AtTclBoundary.
int InitializeGuiProcess(Tcl_Interp* interp);
void ReadGuiLines(ClientData data);
void ShowVerboseLines(ClientData data);

Tcl_Channel OpenReadChannel(Tcl_Interp* interp, int fd, Tcl_ChannelProc* handler,
                            const char* failure) {
  Tcl_Channel channel = Tcl_MakeFileChannel(reinterpret_cast<ClientData>(static_cast<intptr_t>(fd)),
                                            TCL_READABLE);
  if (!channel) {
    std::fputs(failure, stderr);
    std::fputc('\n', stderr);
    hubkit6::Fail(1);
  }
  Tcl_RegisterChannel(interp, channel);
  Tcl_SetChannelOption(interp, channel, "-buffering", "none");
  Tcl_SetChannelOption(interp, channel, "-blocking", "0");
  Tcl_CreateChannelHandler(channel, TCL_READABLE, handler, interp);
  return channel;
}

// End of file on a pipe: the command process has ended. The handler is not
// installed again (a closed channel is always readable), and the GUI is told
// once, so that it keeps only what still works: quitting.
void CommandProcessGone(Tcl_Interp* interp, Tcl_Channel channel, Tcl_ChannelProc* handler) {
  Tcl_DeleteChannelHandler(channel, handler, interp);
  if (commandProcessEnded) return;
  commandProcessEnded = true;
  if (Tcl_EvalEx(interp, "CommandProcessEnded", -1, TCL_EVAL_GLOBAL) != TCL_OK)
    std::fputs("*** pruv: the command process has ended\n", stderr);
  Tcl_ResetResult(interp);
}

// Reads every complete line the channel holds, up to the first empty one, and
// hands each to consume; false at end of file.
template <typename Consume>
bool ReadLines(Tcl_Channel channel, Consume consume) {
  Tcl_DString line;
  for (;;) {
    Tcl_DStringInit(&line);
    int length = Tcl_Gets(channel, &line);
    if (length <= 0) {
      Tcl_DStringFree(&line);
      break;
    }
    std::string text(Tcl_DStringValue(&line), static_cast<size_t>(length));
    Tcl_DStringFree(&line);
    consume(text);
  }
  return !Tcl_Eof(channel);
}

// Asks the user through the script; true when the answer is yes ("0").
int Ask(Tcl_Interp* interp, const char* question, bool& yes) {
  std::string script = std::string("YesNoQuestion \"") + question + "\"";
  if (Tcl_Eval(interp, script.c_str()) != TCL_OK) return TCL_ERROR;
  yes = std::strcmp(Tcl_GetStringResult(interp), "0") == 0;
  return TCL_OK;
}

// Ends both processes: the command process is told to exit and waited for, then
// the main window goes and Tk ends the GUI process.
int EndProgram(Tcl_Interp* interp) {
  signal(SIGCHLD, SIG_DFL);
  // A command process that has gone is not written to (the pipe would break).
  if (!commandProcessEnded && Tcl_Eval(interp, "SendCommand \"exit\"") != TCL_OK) return TCL_ERROR;
  // The pipes are still read while waiting: a command process that is finishing
  // a command with much output would otherwise block on a full pipe for ever.
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(childPid, &status, WNOHANG);
    if (done != 0 && !(done < 0 && errno == EINTR)) break;
    if (!Tcl_DoOneEvent(TCL_FILE_EVENTS | TCL_DONT_WAIT)) ::usleep(10000);
  }
  return Tcl_Eval(interp, "destroy .");
}
}  // namespace

void FatherSetCommunicationChannels(Tcl_Interp* interp) {
  guiChannel = OpenReadChannel(interp, guiPipeReadFd, StdinProc,
                               "*** pruv: can not create channel for GUI input pipe");
  verChannel = OpenReadChannel(interp, verPipeReadFd, ReadVerboseResult,
                               "*** pruv: can not create channel for verbose input pipe");
}

int FatherAppInit(Tcl_Interp* interp) {
  return AtTclBoundary([interp] { return InitializeGuiProcess(interp); });
}

namespace {
int InitializeGuiProcess(Tcl_Interp* interp) {
  FatherSetCommunicationChannels(interp);
  if (Tcl_Init(interp) == TCL_ERROR) return TCL_ERROR;
  if (Tk_Init(interp) == TCL_ERROR) return TCL_ERROR;
  Tcl_StaticPackage(interp, "Tk", Tk_Init, Tk_SafeInit);
  Tk_SetAppName(Tk_MainWindow(interp), "PRUV");
  AddTclUserCommands(interp, fatherNewCommands);
  Tcl_SetVar2(interp, "blifName", "UnderDevelopment", "0", TCL_GLOBAL_ONLY);
  return TCL_OK;
}
}  // namespace

void StdinProc(ClientData data, int) {
  AtTclBoundary([data] { ReadGuiLines(data); });
}

void ReadVerboseResult(ClientData data, int) {
  AtTclBoundary([data] { ShowVerboseLines(data); });
}

namespace {
void ReadGuiLines(ClientData data) {
  Tcl_Interp* interp = static_cast<Tcl_Interp*>(data);
  // No nested calls while a line is evaluated (a line may run "update").
  Tcl_CreateChannelHandler(guiChannel, 0, StdinProc, data);
  bool open = ReadLines(guiChannel, [interp](const std::string& line) {
    if (Tcl_RecordAndEval(interp, line.c_str(), TCL_EVAL_GLOBAL) == TCL_OK) return;
    const char* message = Tcl_GetStringResult(interp);
    if (!*message) return;
    pruvErrorHandler.Arg("GUI");
    pruvErrorHandler.Arg(message);
    pruvErrorHandler.Print(17);
  });
  if (!open) {
    CommandProcessGone(interp, guiChannel, StdinProc);
    return;
  }
  Tcl_CreateChannelHandler(guiChannel, TCL_READABLE, StdinProc, data);
  Tcl_ResetResult(interp);
}

void ShowVerboseLines(ClientData data) {
  Tcl_Interp* interp = static_cast<Tcl_Interp*>(data);
  Tcl_CreateChannelHandler(verChannel, 0, ReadVerboseResult, data);
  bool open = ReadLines(verChannel, [interp](const std::string& line) {
    // The line is one literal argument: nothing in it is substituted.
    Tcl_Obj* words[2] = {Tcl_NewStringObj("PutsToConsole", -1),
                         Tcl_NewStringObj((line + "\n").c_str(), static_cast<int>(line.size() + 1))};
    for (Tcl_Obj* w : words) Tcl_IncrRefCount(w);
    Tcl_EvalObjv(interp, 2, words, TCL_EVAL_GLOBAL);
    for (Tcl_Obj* w : words) Tcl_DecrRefCount(w);
  });
  if (!open) {
    CommandProcessGone(interp, verChannel, ReadVerboseResult);
    return;
  }
  Tcl_CreateChannelHandler(verChannel, TCL_READABLE, ReadVerboseResult, data);
  Tcl_ResetResult(interp);
}
}  // namespace

int TclQuit(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 1) return CommandFail(interp, std::string("wrong # args: usage: \"") + argv[0]);
  bool yes = false;
  if (Ask(interp, "Really Quit ?", yes) != TCL_OK) return TCL_ERROR;
  Tcl_ResetResult(interp);
  if (yes && EndProgram(interp) != TCL_OK) return TCL_ERROR;
  return TCL_OK;
}

int TclAbort(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 1) return CommandFail(interp, std::string("wrong # args: usage: \"") + argv[0]);
  return EndProgram(interp);
}

int TclAbortComputation(ClientData, Tcl_Interp* interp, int argc, const char**) {
  if (argc != 1) return CommandFail(interp, "wrong # args: must be \"abort_computation\"");
  ::kill(childPid, SIGSTOP);
  bool yes = false;
  if (Ask(interp, "Really Abort ?", yes) != TCL_OK) {
    ::kill(childPid, SIGCONT);
    return TCL_ERROR;
  }
  ::kill(childPid, SIGCONT);
  if (yes) ::kill(childPid, SIGUSR1);
  Tcl_ResetResult(interp);
  return TCL_OK;
}

std::string GuiInfoText() {
  std::string text = "---     ";
  text += Information::ProcessorName();
  text += ":  version ";
  text += Information::VersionName();
  const char* format = Information::FormatString();
  if (format && *format) {
    text += "\n     formats: ";
    text += format;
  }
  text += "\n       vedez: 3.0";
  text += std::string("\n    released: ") + Information::VersionDate();
  text += std::string("\n    rcs name: ") + Information::RcsName();
  text += std::string("\n compiled on: ") + Information::MachineName() + "/" + Information::SystemName();
  text += std::string("\n        with: ") + Information::CompilerName();
  text += std::string("\n        date: ") + Information::CompilationDate();
  text += std::string("\n          by: ") + Information::CompilationUID();
  return text;
}

int TclGetInfo(ClientData, Tcl_Interp* interp, int argc, const char**) {
  if (argc != 1) return CommandFail(interp, "wrong # args: must be \"get_info\"");
  std::string text = GuiInfoText();
  Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), static_cast<int>(text.size())));
  return TCL_OK;
}

}  // namespace pruv
