// Output files of the generator.
#include "javagen/JavaFiles.h"

#include <cerrno>
#include <cstring>

#include "javagen/JavaMessages.h"
#include "javagen/JavaText.h"

namespace javagen {

JavaFile::JavaFile(const std::string& name) {
  if (!file_.Open(name, 0664)) SystemErrorOpenOutput(name.c_str());
}

// Quietly: a destructor may run while the program is ending on another error.
JavaFile::~JavaFile() {
  if (file_.IsOpen()) file_.Close();
}

void JavaFile::Close() {
  if (!file_.IsOpen()) return;
  std::string name = file_.Path();
  if (!file_.Close()) FatalError("cannot write output file: " + name + " (" + std::strerror(errno) + ")");
}

}  // namespace javagen
