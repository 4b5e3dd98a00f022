// GUI mode: the four pipes, the fork, the standard streams of both processes,
// the command process and the signal handlers.
#include "pruv/PruvGui.h"

#include <fcntl.h>
#include <signal.h>
#include <tk.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "pruv/PruvAbort.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"

namespace pruv {

using namespace hubkit6;

pid_t childPid = 0;
int guiPipeReadFd = -1, verPipeReadFd = -1;

namespace {
// The pipes, created in this order before the fork: [0] read end, [1] write end.
int guiPipe[2], comPipe[2], errPipe[2], verPipe[2];

// An output stream buffer on a file descriptor; each flush writes it all.
class FdOutBuffer : public std::streambuf {
 public:
  explicit FdOutBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

 protected:
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* p = pbase();
    while (p < pptr()) {
      ssize_t n = ::write(fd_, p, static_cast<size_t>(pptr() - p));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      p += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
  }
  int fd_;
  char buffer_[4096];
};

void WriteAll(int fd, const char* text, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, text, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    size -= static_cast<size_t>(n);
  }
}

void Complain(const char* text) {
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
}

void Redirect(int from, int to, const char* failure) {
  if (::dup2(from, to) < 0) Complain(failure);
  if (from != to) ::close(from);
}

// Installs a handler that stays installed and restarts interrupted reads.
void Handle(int sig, void (*handler)(int)) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, nullptr);
}

// ------------------------------------------------------------ signal texts
std::string brokenPipeText;
struct CrashSignal {
  int sig;
  const char* name;
  std::string text;
};
CrashSignal crashSignals[] = {
    {SIGILL, "SIGILL", {}}, {SIGBUS, "SIGBUS", {}}, {SIGSEGV, "SIGSEGV", {}}, {SIGSYS, "SIGSYS", {}}};

std::string Error15(const char* signalName) {
  std::ostringstream text;
  if (signalName) pruvErrorHandler.Arg(signalName);
  pruvErrorHandler.Print(15, text, 0);
  pruvErrorHandler.Clear();
  return text.str();
}

// ---------------------------------------------------------- command process
// The child of the fork is pruv's command process for the rest of its life: it
// returns its status to main like the program it is (the parent has flushed
// every stream before the fork, so nothing is written twice).
int RunCommandProcess(int argc, char** argv) {
  Redirect(comPipe[0], 0, "*** pruv: duplication of stdin failed in command process");
  Redirect(verPipe[1], 1, "*** pruv: duplication of stdout failed in command process");
  std::setbuf(stdout, nullptr);
  ::close(comPipe[1]);
  ::close(errPipe[0]);
  ::close(guiPipe[0]);
  ::close(verPipe[0]);
  // Tcl ignores SIGPIPE when it starts its subsystems: start them first, so that
  // the handlers below stay.
  Tcl_FindExecutable(argv[0]);
  Handle(SIGUSR1, ResumeFromAbort);
  Handle(SIGPIPE, FatalInternalError);
  Handle(SIGILL, KillSignalReceived);
  Handle(SIGBUS, KillSignalReceived);
  Handle(SIGSEGV, KillSignalReceived);
  Handle(SIGSYS, KillSignalReceived);
  static FdOutBuffer guiBuffer(guiPipe[1]);
  static std::ostream guiStream(&guiBuffer);
  if (::fcntl(guiPipe[1], F_GETFD) < 0) {
    Complain("*** pruv: Error: can not open GUI pipe");
    return 1;
  }
  toGui = &guiStream;
  Tcl_Main(argc, argv, GraphicChildAppInit);  // ends the process through Tcl_Exit
  return 0;
}

// ------------------------------------------------------------- GUI process
int RunGuiProcess(const std::string& scriptName, const char* programName) {
  ::close(0);
  Redirect(comPipe[1], 1, "*** pruv: duplication of stdout failed in GUI process");
  ::close(comPipe[0]);
  ::close(errPipe[1]);
  ::close(verPipe[1]);
  ::close(guiPipe[1]);
  guiPipeReadFd = guiPipe[0];
  verPipeReadFd = verPipe[0];
  Tcl_FindExecutable(programName);
  Handle(SIGPIPE, FatalInternalError);
  static std::string program = programName, script = scriptName;
  static char* words[] = {&program[0], &script[0], nullptr};
  Tcl_Interp* interp = Tcl_CreateInterp();
  Tk_MainEx(2, words, FatherAppInit, interp);  // ends the process through Tcl_Exit
  return 0;
}
}  // namespace

int GraphicChildAppInit(Tcl_Interp* interp) { return ChildAppInit(interp); }

int StartPruvGuiMode(int argc, char** argv, const std::string& scriptName) {
  PrepareSignalTexts();
  if (::pipe(guiPipe) < 0 || ::pipe(comPipe) < 0 || ::pipe(errPipe) < 0 || ::pipe(verPipe) < 0)
    pruvErrorHandler.Print(13);
  std::cout.flush();
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) pruvErrorHandler.Print(12);
  if (pid == 0) return RunCommandProcess(argc, argv);
  childPid = pid;
  return RunGuiProcess(scriptName, argv[0]);
}

void PrepareSignalTexts() {
  if (!brokenPipeText.empty()) return;
  brokenPipeText = "*** pruv: Fatal internal error !\n*** pruv: Process communication problem... " +
                   Error15(nullptr);
  for (CrashSignal& s : crashSignals) s.text = Error15(s.name);
}

const std::string& BrokenPipeText() { return brokenPipeText; }

const char* CrashText(int sig) {
  for (const CrashSignal& s : crashSignals)
    if (s.sig == sig) return s.text.c_str();
  return nullptr;
}

// The handlers allocate nothing and take no lock: they write bytes formatted
// before they were installed and end the process at once, with _exit, the one
// way out that is safe in a signal handler.
void FatalInternalError(int) {
  WriteAll(2, brokenPipeText.data(), brokenPipeText.size());
  ::_exit(1);
}

void KillSignalReceived(int sig) {
  const char* text = CrashText(sig);
  if (text) WriteAll(2, text, std::strlen(text));
  ::_exit(1);
}

void ResumeFromAbort(int) {
  // Only the request: the running command leaves at its next safe point, between
  // BDD operations, and sends the reset lines once it has unwound.
  PruvRequestAbort();
}

}  // namespace pruv
