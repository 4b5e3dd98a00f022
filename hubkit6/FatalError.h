// The one way library code ends a program. The message has been printed where
// the error was found; the exception carries the status to the program's main,
// which catches it (RunProgram does), lets every destructor and clean-up run and
// returns the status. Nothing below main calls exit().
#ifndef HUBKIT6_FATALERROR_H
#define HUBKIT6_FATALERROR_H

#include <exception>
#include <string>

namespace hubkit6 {

class FatalError : public std::exception {
 public:
  explicit FatalError(int status, std::string what = "fatal error")
      : status_(status), what_(std::move(what)) {}
  int Status() const { return status_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int status_;
  std::string what_;
};

// Throws FatalError(status). A status of 0 ends a program that has done all it
// was asked (e.g. after "-version").
[[noreturn]] void Fail(int status);

// Runs a program's body and returns its status; a FatalError becomes its
// status. The standard streams are flushed either way.
int RunProgram(int (*body)(int, char**), int argc, char** argv);

}  // namespace hubkit6

#endif
