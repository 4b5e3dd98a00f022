// Numbered diagnostics in the tool chain's common form: message catalogues with
// argument lists, plural marks, source positions and exit callbacks.
#ifndef HUBKIT6_MESSAGE_H
#define HUBKIT6_MESSAGE_H

#include <ostream>
#include <string>

namespace hubkit6 {

// Rows of the processor table: the programs of the tool chain.
enum Processor {
  PROCESSOR_NONE = 0,
  PROCESSOR_QUORIN, PROCESSOR_VEMMA, PROCESSOR_POBRA, PROCESSOR_GOMEL, PROCESSOR_HIVA,
  PROCESSOR_LUNET, PROCESSOR_NARBO, PROCESSOR_FEXIL, PROCESSOR_DORVA, PROCESSOR_PALGO,
  PROCESSOR_RINME, PROCESSOR_SULTA, PROCESSOR_WABET, PROCESSOR_YORNE, PROCESSOR_ZELKO,
  PROCESSOR_KIMBU, PROCESSOR_LOTRA, PROCESSOR_MEMBA, PROCESSOR_NUFAR, PROCESSOR_ORVIC,
  PROCESSOR_PELSA, PROCESSOR_QUILBA, PROCESSOR_RAVOT, PROCESSOR_SABUN, PROCESSOR_TEBRI,
  PROCESSOR_ULMAR, PROCESSOR_VARNU, PROCESSOR_WEXOR, PROCESSOR_JOMBA, PROCESSOR_XILUM,
  PROCESSOR_YAVEL, PROCESSOR_ZORPA, PROCESSOR_ABRUN, PROCESSOR_BEXIL, PROCESSOR_CAVRO,
  PROCESSOR_PRUV, PROCESSOR_DULME, PROCESSOR_ELVOR, PROCESSOR_FAMU, PROCESSOR_GESKO,
  NUMBER_OF_PROCESSORS
};

enum MessageLevel {
  LEVEL_NONE = 0,
  LEVEL_MINOR_WARNING = 1,
  LEVEL_WARNING = 2,
  LEVEL_SYNTAX_ERROR = 3,
  LEVEL_ERROR = 4,
  LEVEL_SYSTEM_ERROR = 5,
  LEVEL_INTERNAL_ERROR = 6,
  LEVEL_STAR_INFO = 7,
  LEVEL_DASH_INFO = 8,
  NUMBER_OF_LEVELS = 8
};

// The package lines built from this one library. Hubkit5 (pruv's) names row 3
// "tirsa" and never cuts a position text other than the file-and-line form.
enum class MessageLine { Hubkit6, Hubkit5 };

extern const char* const NOTHING;                    // ""
extern const char* const SEPARATOR;                  // ", "
extern const char* const TAB;                        // eight blanks
extern const char* const MULTI_LINE_MESSAGE_MARKER;  // "***"
constexpr int HEADER_BUFFER_LENGTH = 80;
constexpr int INTEGER_BUFFER_LENGTH = 20;
constexpr int FILE_BUFFER_LENGTH = 132;       // position texts hold at most 131 characters
constexpr int DIRECTORY_BUFFER_LENGTH = 256;  // the directory form at most 255

class ArgumentListIterator;

// Ordered message arguments. A number weighs its value and a text weighs 1; an
// item that other values were joined to weighs the sum. Plural marks read weights.
class ArgumentList {
 public:
  class Argument {
   public:
    explicit Argument(long n);
    explicit Argument(const char* s);
    void Concat(const char* s);
    void Concat(long n);
    const std::string& Text() const { return text_; }

   private:
    friend class ArgumentList;
    friend class ArgumentListIterator;
    std::string text_;
    long weight_;
    Argument* next_ = nullptr;
  };

  ArgumentList();
  ~ArgumentList();
  ArgumentList(const ArgumentList&) = delete;
  ArgumentList& operator=(const ArgumentList&) = delete;

  int Size() const { return size_; }
  void Append(Argument* item);
  void Append(long n);
  void Append(const char* s);
  void AddToLast(long n);
  void AddToLast(const char* s);
  // True when the weights of items from..to (from 0, cut at the end) sum above 1.
  bool NeedsPlural(int from, int to) const;
  void Clear();
  // Text of item i (from 0); the empty text out of range. Increasing reads are linear.
  const char* operator[](int i);

 private:
  friend class ArgumentListIterator;
  int size_ = 0;
  Argument* first_ = nullptr;
  Argument* last_ = nullptr;
  ArgumentListIterator* cached_ = nullptr;  // iterator of the last indexed read
  int cachedPosition_ = -1;
};

class ArgumentListIterator {
 public:
  explicit ArgumentListIterator(const ArgumentList& list);
  // Steps to the next item and returns its text; null past the end.
  const char* operator()();

 private:
  const ArgumentList& list_;
  const ArgumentList::Argument* current_ = nullptr;
  bool started_ = false;
};

// Pieces of the text printer that the older package line (hubkit3) shares; it reads
// the indexes and plural marks of its placeholders in its own way.
// One character of a message text: an end of line goes on after TAB on the next line.
void PrintMessageCharacter(char ch, std::ostream& out);
void PrintMessageString(const char* s, std::ostream& out);
// Each position on a line of its own after TAB, "- " before it, "= " before the last.
void PrintPositionList(ArgumentList& positions, std::ostream& out);
// The mark ('#', '%' or '@') at the start of a placeholder and the list it reads.
struct PlaceholderMark {
  char mark;
  ArgumentList* list;  // '%': the list arguments, else the arguments; null: printed as text
};
// Reads the mark at cursor. A mark that ends the text, or is doubled, prints as itself
// and gives a null list. The cursor is left after what was read.
PlaceholderMark ReadPlaceholderMark(const char*& cursor, ArgumentList& arguments,
                                    ArgumentList& listArguments, std::ostream& out);
// Items first to last of the mark's list (from 1), joined by SEPARATOR ("; " for '%');
// nothing when first is not an item.
void PrintArgumentItems(const PlaceholderMark& placeholder, int first, int last,
                        std::ostream& out);

// Base of the numbered diagnostics. Objects are static and live as long as the
// program; Print(n) writes message n, empties the argument lists and then runs the
// exit callback.
class MessagePackage {
 public:
  enum MessageType { NUMBERED_MESSAGE = 0, INFO_MESSAGE = 1 };

  static const char* const ProcessorNames[NUMBER_OF_PROCESSORS + 1];
  static const char* const LevelNames[NUMBER_OF_LEVELS + 1];
  static const MessageType MessageTypes[NUMBER_OF_LEVELS + 1];

  MessagePackage(Processor processor, MessageLevel level, void (*exit)());
  MessagePackage(const MessagePackage&) = delete;
  MessagePackage& operator=(const MessagePackage&) = delete;

  // Selects the package line for the whole process, before any message prints.
  static void SelectLine(MessageLine line);
  static MessageLine Line();
  // Name of a processor row in the selected line; the empty text out of range.
  static const char* ProcessorName(int row);
  static std::string ConstructHeader(Processor processor, MessageLevel level, MessageType type);

  virtual const char* Header() const { return header_.c_str(); }
  virtual const char* GetMessage(int n) const = 0;
  virtual void Print(int n, std::ostream& out, int raw) const;
  virtual void Print(int n);

  void SetStream(std::ostream* out) { stream_ = out; }
  std::ostream* Stream() const { return stream_; }
  void Clear();
  void ChangeProcessorName(Processor processor);
  void PrintAllMessages(std::ostream& out) const;

  // Arguments read by "#" and "@".
  void Arg(long n) { arguments_.Append(n); }
  void Arg(int n) { Arg(static_cast<long>(n)); }
  void Arg(long long n) { Arg(static_cast<long>(n)); }
  void Arg(unsigned n) { Arg(static_cast<long>(n)); }
  void Arg(unsigned long n) { Arg(static_cast<long>(n)); }
  void Arg(const char* s) { arguments_.Append(Text(s)); }
  void Arg(const std::string& s) { Arg(s.c_str()); }
  template <class A, class B>
  void Arg(A a, B b) {
    Arg(a);
    Arg(b);
  }
  // List arguments read by "%": NewListArg starts one, AddListArg joins values to it.
  void NewListArg() { listArguments_.Append(NOTHING); }
  void AddListArg(long n) { listArguments_.AddToLast(n); }
  void AddListArg(int n) { AddListArg(static_cast<long>(n)); }
  void AddListArg(const char* s) { listArguments_.AddToLast(Text(s)); }
  void AddListArg(const std::string& s) { AddListArg(s.c_str()); }

  // A header position (printed on the first line) and a trailing one (after the text),
  // in the file-and-line form; the other forms are appended to a list with the
  // operations below.
  void FileLine(const char* file, int line);
  void FileLine2(const char* file, int line);

  // The position forms, appending the formatted text to a list.
  static void FileLine0(ArgumentList& list, const char* file, int line);
  static void FileLineColumn0(ArgumentList& list, const char* file, int line, int col);
  static void DirFileLineColumn0(ArgumentList& list, const char* dir, const char* file, int line,
                                 int col);
  static void FileLineColumnInstance0(ArgumentList& list, const char* file, int line, int col,
                                      const char* name, int n);
  static void DirFileLineColumnInstance0(ArgumentList& list, const char* dir, const char* file,
                                         int line, int col, int instance);
  static void DirFileLineColumnInstance0(ArgumentList& list, const char* dir, const char* file,
                                         int line, int col, const char* name, int n);
  static void DirFileLineColumnInstance0(ArgumentList& list, const char* dir, const char* file,
                                         int line, int col, int instance, int halt);

  MessageLevel Level() const { return level_; }
  Processor GetProcessor() const { return processor_; }
  bool IsInformation() const { return information_; }

 protected:
  // PrintMessageCharacter and PrintMessageString, for the package's own printing.
  void PrintCharacter(char ch, std::ostream& out) const { PrintMessageCharacter(ch, out); }
  void PrintString(const char* s, std::ostream& out) const { PrintMessageString(s, out); }
  void PrintWithArguments(const char* text, std::ostream& out) const;

 private:
  static const char* Text(const char* s) { return s ? s : NOTHING; }
  const char* PrintArgument(const char* cursor, std::ostream& out) const;
  const char* PrintPluralMark(const char* cursor, int first, int last, int size,
                              ArgumentList& list, std::ostream& out) const;

  std::ostream* stream_;
  std::string header_;
  MessageLevel level_;
  Processor processor_;
  bool information_;
  // Read while printing: the lists cache their last indexed position.
  mutable ArgumentList arguments_;
  mutable ArgumentList listArguments_;
  mutable ArgumentList headerPositions_;
  mutable ArgumentList trailingPositions_;
  void (*exit_)();
};

// A catalogue: a table of texts numbered from 1, ended by a null entry.
class Message : public MessagePackage {
 public:
  Message(Processor processor, MessageLevel level, const char* const* texts, void (*exit)());
  const char* GetMessage(int n) const override;
  int Count() const { return count_; }

 private:
  const char* const* texts_;
  int count_;
};

// One text, message number 1.
class SimpleMessage : public MessagePackage {
 public:
  SimpleMessage(Processor processor, MessageLevel level, const char* text, void (*exit)());
  const char* GetMessage(int n) const override;

 private:
  const char* text_;
};

}  // namespace hubkit6

#endif
