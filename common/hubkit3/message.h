// hubkit3: the older line of the numbered message package. It shares the argument
// lists, level names, position texts of the file forms and the version record
// (Information, hubkit6/version.h) with hubkit6 and keeps its own printing: a "$" in a
// text asks for the trailing positions, "@0" and "@-1" count positions, and raw output
// is a member flag.
//
//   hubkit3::Message errors(PROCESSOR_JOMBA, LEVEL_ERROR, texts, exitCallback);
//   errors.FileLine("x.oc", 3); errors.Arg("tok"); errors.Print(1);
//   hubkit3::PrintAllRegisteredMessages(std::cout);   // "-messages"
#ifndef COMMON_HUBKIT3_MESSAGE_H
#define COMMON_HUBKIT3_MESSAGE_H

#include <ostream>
#include <string>

#include "hubkit6/message.h"

namespace hubkit3 {

// The argument lists, processor rows and levels are hubkit6's.
using hubkit6::ArgumentList;
using hubkit6::MessageLevel;
using hubkit6::Processor;

// Rows 0 to 30 of the processor table, row 3 "tirsa"; the empty text beyond.
const char* ProcessorName(int row);
constexpr int NUMBER_OF_HUBKIT3_PROCESSORS = 31;
constexpr int MAX_REGISTERED_PACKAGES = 20;

class MessagePackage {
 public:
  MessagePackage(Processor processor, MessageLevel level, void (*exit)());
  virtual ~MessagePackage() = default;
  MessagePackage(const MessagePackage&) = delete;
  MessagePackage& operator=(const MessagePackage&) = delete;

  virtual const char* Header() const { return header_.c_str(); }
  virtual const char* GetMessage(int n) const = 0;
  virtual void Print(int n, std::ostream& out);
  virtual void PrintAllMessages(std::ostream& out) = 0;
  // Prints on the package's stream (only clears without one), then runs the callback.
  virtual void Print(int n);

  void SetStream(std::ostream* out) { stream_ = out; }
  std::ostream* Stream() const { return stream_; }
  void ChangeProcessorName(const char* name);
  void Clear();

  void Arg(long n) { arguments_.Append(n); }
  void Arg(int n) { Arg(static_cast<long>(n)); }
  void Arg(long long n) { Arg(static_cast<long>(n)); }
  void Arg(unsigned n) { Arg(static_cast<long>(n)); }
  void Arg(unsigned long n) { Arg(static_cast<long>(n)); }
  void Arg(const char* s) { arguments_.Append(s ? s : ""); }
  void Arg(const std::string& s) { Arg(s.c_str()); }
  template <class A, class B>
  void Arg(A a, B b) {
    Arg(a);
    Arg(b);
  }
  void NewListArg() { listArguments_.Append(""); }
  void AddListArg(long n) { listArguments_.AddToLast(n); }
  void AddListArg(int n) { AddListArg(static_cast<long>(n)); }
  void AddListArg(const char* s) { listArguments_.AddToLast(s ? s : ""); }
  void AddListArg(const std::string& s) { AddListArg(s.c_str()); }

  void FileLine(const char* file, int line);
  void FileLineColumn(const char* file, int line, int col);
  void DirFileLineColumn(const char* dir, const char* file, int line, int col);
  void DirFileLineColumnInstance(const char* dir, const char* file, int line, int col,
                                 int instance);
  void FileLine2(const char* file, int line);
  void FileLineColumn2(const char* file, int line, int col);
  void DirFileLineColumn2(const char* dir, const char* file, int line, int col);
  void DirFileLineColumnInstance2(const char* dir, const char* file, int line, int col,
                                  int instance);
  void DirFileLineColumnInstance2(const char* dir, const char* file, int line, int col,
                                  int instance, int halt);

  MessageLevel Level() const { return level_; }
  Processor GetProcessor() const { return processor_; }
  bool IsInformation() const { return information_; }

 protected:
  bool raw_ = false;  // set while PrintAllMessages runs: texts print as they stand

 private:
  void PrintText(const char* text, std::ostream& out);
  const char* PrintPlaceholder(const char* cursor, std::ostream& out);

  bool positionsRequested_ = false;
  MessageLevel level_;
  Processor processor_;
  ArgumentList arguments_, listArguments_, headerPositions_, trailingPositions_;
  std::ostream* stream_;
  bool information_;
  void (*exit_)();
  std::string header_;
};

// A catalogue of texts numbered from 1, ended by a null entry.
class Message : public MessagePackage {
 public:
  Message(Processor processor, MessageLevel level, const char* const* texts, void (*exit)());
  const char* GetMessage(int n) const override;
  void PrintAllMessages(std::ostream& out) override;
  int Count() const { return count_; }

 private:
  const char* const* texts_;
  int count_ = 0;
};

// One text, returned for every number.
class SimpleMessage : public MessagePackage {
 public:
  SimpleMessage(Processor processor, MessageLevel level, const char* text, void (*exit)());
  const char* GetMessage(int) const override { return text_; }
  void PrintAllMessages(std::ostream& out) override;

 private:
  const char* text_;
};

// Every registered package's catalogue, in registration (construction) order.
void PrintAllRegisteredMessages(std::ostream& out);
int RegisteredPackageCount();

}  // namespace hubkit3

#endif
