// Output files of the HDL printers and their removal on an error exit.
#include "hadel/hdl/HDLOutput.h"

#include <cstdio>
#include <cstdlib>

#include "hadel/VORSAK/errors.h"

namespace hadel {

namespace {

// The file being written. Errors end the program through exit(), which
// unwinds no stack, so an exit handler removes the file. The name is never
// destroyed: static destructors may run before the handler.
std::string& unfinished() {
  static std::string* path = new std::string;
  return *path;
}

void removeUnfinished() {
  if (!unfinished().empty()) std::remove(unfinished().c_str());
}

void watch(const std::string& path) {
  static const bool registered = std::atexit(removeUnfinished) == 0;
  (void)registered;
  unfinished() = path;
}

}  // namespace

HDLOutput::HDLOutput(const std::string& path, const std::string& who) : who_(who) {
  if (!file_.Open(path)) vorsak::Error(who_ + ": can't open" + path + "\n");
  watch(path);
}

void HDLOutput::Close() {
  if (!file_.Close()) vorsak::Error(who_ + ": can't write " + file_.Path() + "\n");
  unfinished().clear();
}

}  // namespace hadel
