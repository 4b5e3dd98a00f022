// Output files of the HDL printers and their removal when printing fails.
#include "hadel/hdl/HDLOutput.h"

#include <cstdio>

#include "hadel/VORSAK/errors.h"

namespace hadel::hdl {

HDLOutput::HDLOutput(const std::string& path, const std::string& who) : who_(who) {
  if (!file_.Open(path)) vorsak::Error(who_ + ": can't open" + path + "\n");
}

HDLOutput::~HDLOutput() {
  if (kept_) return;
  file_.Close();  // a write error no longer matters: the file goes
  std::remove(file_.Path().c_str());
}

void HDLOutput::Close() {
  if (!file_.Close()) vorsak::Error(who_ + ": can't write " + file_.Path() + "\n");
  kept_ = true;
}

}  // namespace hadel::hdl
