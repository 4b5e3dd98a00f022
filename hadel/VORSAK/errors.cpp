// Error exits and message routines of the utility package.
#include "hadel/VORSAK/errors.h"

#include <cstdio>
#include <iostream>

#include "hubkit6/FatalError.h"

namespace vorsak {

namespace {
std::string TOOL_NAME = " ";  // printed before "Error" and "Warning"
int VERBOSE = 0;
int nb_global_error = 0;

void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// The message is out; what the program wrote before it goes out too, and the
// program's main ends with status 1.
[[noreturn]] void stop() {
  std::cout.flush();
  std::fflush(nullptr);
  hubkit6::Fail(1);
}
}  // namespace

void Error(const std::string& message) {
  put(TOOL_NAME + " Error :\n" + message + "\n");
  stop();
}

void IError(const std::string& message) {
  put("Sorry, Internal Error :\n" + message + "\n");
  stop();
}

void Warning(const std::string& message) { put(TOOL_NAME + " Warning :\n" + message + "\n"); }

void set_errors_tool_name(const std::string& name) { TOOL_NAME = name; }
void set_verbose_mode() { VERBOSE = 1; }

int Verbose(const std::string& message) {
  if (VERBOSE) put(message);
  return VERBOSE;
}

int Verbose() { return VERBOSE; }

void GError(const std::string& message) {
  put(message);
  ++nb_global_error;
}

void GErrorRecover() {
  if (nb_global_error == 0) return;
  std::fprintf(stderr, "*** %d Errors stop\n", nb_global_error);
  stop();
}

}  // namespace vorsak
