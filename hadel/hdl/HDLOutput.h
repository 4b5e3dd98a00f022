// The output file of one package. A file that printing abandons through a
// fatal error is removed, so that no half-written module is ever left behind.
#ifndef HADEL_HDL_HDLOUTPUT_H
#define HADEL_HDL_HDLOUTPUT_H

#include <ostream>
#include <string>

#include "hubkit6/OutputFile.h"

namespace hadel::hdl {

class HDLOutput {
 public:
  // Creates or truncates path with permission 0664; a failure ends the program
  // with "<who>: can't open<path>".
  HDLOutput(const std::string& path, const std::string& who);
  // Removes the file unless Close() kept it: an error unwinds through here.
  ~HDLOutput();
  HDLOutput(const HDLOutput&) = delete;
  HDLOutput& operator=(const HDLOutput&) = delete;

  std::ostream& Stream() { return file_.Stream(); }
  // Flushes and closes; from then on the file is a result and stays. A write
  // error ends the program (and removes the file).
  void Close();

 private:
  hubkit6::OutputFile file_;
  std::string who_;
  bool kept_ = false;
};

}  // namespace hadel::hdl

#endif
