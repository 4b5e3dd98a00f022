// Output files of the generator: created with permission 0664, and closed with
// every write error reported, so that no file is left short without a word.
#ifndef JAVAGEN_JAVAFILES_H
#define JAVAGEN_JAVAFILES_H

#include <ostream>
#include <string>

#include "hubkit6/OutputFile.h"

namespace javagen {

class JavaFile {
 public:
  // Opens name or ends the run with "cannot open output file".
  explicit JavaFile(const std::string& name);
  // Closes without a report; call Close(). A file left by an error on its way to main
  // keeps only what had reached it: what is still buffered is dropped.
  ~JavaFile();
  JavaFile(const JavaFile&) = delete;
  JavaFile& operator=(const JavaFile&) = delete;
  std::ostream& Out() { return file_.Stream(); }
  // Flushes and closes; a write error ends the run with a clear message.
  void Close();

 private:
  hubkit6::OutputFile file_;
  int uncaught_;  // exceptions in flight when the file was opened
};

}  // namespace javagen

#endif
