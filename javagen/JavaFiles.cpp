// Output files of the generator.
#include "javagen/JavaFiles.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include "javagen/JavaMessages.h"
#include "javagen/JavaText.h"

namespace javagen {

JavaFile::JavaFile(const std::string& name) : uncaught_(std::uncaught_exceptions()) {
  if (!file_.Open(name, 0664)) SystemErrorOpenOutput(name.c_str());
}

// Quietly: a destructor may run while the program is ending on another error.
JavaFile::~JavaFile() {
  if (std::uncaught_exceptions() > uncaught_) file_.Abandon();
  else if (file_.IsOpen()) file_.Close();
}

void JavaFile::Close() {
  if (!file_.IsOpen()) return;
  std::string name = file_.Path();
  if (!file_.Close()) GeneratorError("cannot write output file: " + name + " (" + std::strerror(errno) + ")");
}

}  // namespace javagen
