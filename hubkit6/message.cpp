// Message objects: headers, placeholder substitution, positions and catalogues.
#include "hubkit6/message.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

namespace hubkit6 {

// Builds and prints numbered diagnostics. Callers first gather arguments and positions in
// ArgumentLists; Print(n) then gets the text from the subclass through GetMessage and writes the
// header, the positions and the text with its placeholders replaced. Print(n) empties the lists
// afterwards, so arguments must be added again for the next message. The selected line, gLine, is
// shared by the whole process and is read when a header is built or a position is formatted, not
// when the message prints.
const char* const NOTHING = "";
const char* const SEPARATOR = ", ";
const char* const TAB = "        ";
const char* const MULTI_LINE_MESSAGE_MARKER = "***";

namespace {
MessageLine gLine = MessageLine::Hubkit6;

// An end of line is a newline followed by a flush.
void EndLine(std::ostream& out) { out << std::endl; }

// Position texts are cut to the form's length, except in the line that keeps them whole.
std::string Cut(std::string text, size_t limit) {
  if (gLine == MessageLine::Hubkit6 && text.size() > limit) text.resize(limit);
  return text;
}

// A null or empty directory adds no slash, so "a.c" does not turn into "/a.c".
std::string DirPart(const char* dir) {
  return (dir && *dir) ? std::string(dir) + "/" : std::string();
}

// Constructing a std::string from a null pointer is undefined, so null becomes the empty text
// here.
std::string Str(const char* s) { return s ? s : ""; }
}  // namespace

// --- ArgumentList -----------------------------------------------------------

ArgumentList::Argument::Argument(long n) : text_(std::to_string(n)), weight_(n) {}

// With weight 1, one text alone is singular and two texts together are plural.
ArgumentList::Argument::Argument(const char* s) : text_(Str(s)), weight_(1) {}

void ArgumentList::Argument::Concat(const char* s) {
  text_ += Str(s);
  weight_ += 1;
}

void ArgumentList::Argument::Concat(long n) {
  text_ += std::to_string(n);
  // Weights saturate rather than overflow.
  if (n > 0 && weight_ > LONG_MAX - n) weight_ = LONG_MAX;
  else if (n < 0 && weight_ < LONG_MIN - n) weight_ = LONG_MIN;
  else weight_ += n;
}

ArgumentList::ArgumentList() = default;

ArgumentList::~ArgumentList() { Clear(); }

// Takes ownership: Clear deletes the item, so it must come from new and be in no other list.
void ArgumentList::Append(Argument* item) {
  item->next_ = nullptr;
  if (last_) last_->next_ = item;
  else first_ = item;
  last_ = item;
  ++size_;
}

void ArgumentList::Append(long n) { Append(new Argument(n)); }

void ArgumentList::Append(const char* s) { Append(new Argument(s)); }

void ArgumentList::AddToLast(long n) {
  // Without an item to join, the value starts one.
  if (!last_) return Append(n);
  if (!last_->text_.empty()) last_->Concat(SEPARATOR);
  last_->Concat(n);
}

void ArgumentList::AddToLast(const char* s) {
  if (!last_) return Append(s);
  // An item begun by NewListArg has an empty text, so its first value gets no separator: adding
  // "a" and then "b" gives "a, b".
  if (!last_->text_.empty()) last_->Concat(SEPARATOR);
  last_->Concat(s);
}

bool ArgumentList::NeedsPlural(int from, int to) const {
  if (from < 0 || from >= size_) return false;
  // Summed wide so that large weights cannot overflow.
  long double sum = 0;
  int i = 0;
  for (const Argument* a = first_; a && i <= to; a = a->next_, ++i) {
    if (i < from) continue;
    sum += a->weight_;
  }
  // A single argument of 0 or 1 is singular and one of 3 is plural; two arguments of 1 sum to 2
  // and are plural as well.
  return sum > 1;
}

void ArgumentList::Clear() {
  for (Argument* a = first_; a;) {
    Argument* next = a->next_;
    delete a;
    a = next;
  }
  first_ = last_ = nullptr;
  size_ = 0;
  // The cached iterator points at an item just deleted, so it must go too. The next indexed read
  // then starts again from the first item.
  delete cached_;
  cached_ = nullptr;
  cachedPosition_ = -1;
}

const char* ArgumentList::operator[](int i) {
  if (i < 0 || i >= size_) return NOTHING;
  const char* text;
  // Reading the item after the last one read costs a single step. Other reads, even of the same
  // item again, walk from the start: after 0, 1, 2, a second read of 2 takes three steps. Items
  // appended between reads are still found, since the iterator follows next_ only when it steps.
  if (cached_ && i == cachedPosition_ + 1) {
    text = (*cached_)();
  } else {
    delete cached_;
    cached_ = new ArgumentListIterator(*this);
    text = nullptr;
    for (int step = 0; step <= i; ++step) text = (*cached_)();
  }
  cachedPosition_ = i;
  return text ? text : NOTHING;
}

ArgumentListIterator::ArgumentListIterator(const ArgumentList& list) : list_(list) {}

// The first call yields the first item instead of skipping it, and calls past the end keep
// returning null. The pointer refers to the item's own text, so it is good only until that item is
// changed or deleted.
const char* ArgumentListIterator::operator()() {
  if (!started_) {
    current_ = list_.first_;
    started_ = true;
  } else if (current_) {
    current_ = current_->next_;
  }
  return current_ ? current_->text_.c_str() : nullptr;
}

// --- Text printing shared with the older line ------------------------------------

void PrintMessageCharacter(char ch, std::ostream& out) {
  if (ch == '\n') {
    EndLine(out);
    out << TAB;
  } else {
    out << ch;
  }
}

void PrintMessageString(const char* s, std::ostream& out) {
  for (; s && *s; ++s) PrintMessageCharacter(*s, out);
}

// Three positions are marked "- ", "- " and "= "; a single one gets "= ".
void PrintPositionList(ArgumentList& positions, std::ostream& out) {
  int size = positions.Size();
  for (int i = 0; i < size; ++i) {
    out << TAB << (i == size - 1 ? "= " : "- ");
    PrintMessageString(positions[i], out);
    EndLine(out);
  }
}

PlaceholderMark ReadPlaceholderMark(const char*& cursor, ArgumentList& arguments,
                                    ArgumentList& listArguments, std::ostream& out) {
  char mark = *cursor++;
  // The cursor stays on the terminator, so the caller's loop ends there.
  if (*cursor == '\0') {
    out << mark;
    return {mark, nullptr};
  }
  if (*cursor == mark) {
    out << mark;
    ++cursor;
    return {mark, nullptr};
  }
  // '@' shares the list of '#', because a plural mark refers to the same arguments that the text
  // prints.
  return {mark, mark == '%' ? &listArguments : &arguments};
}

void PrintArgumentItems(const PlaceholderMark& placeholder, int first, int last,
                        std::ostream& out) {
  ArgumentList& list = *placeholder.list;
  // This also covers "#1-$" on an empty list: "$" is 0, item 1 does not exist, and nothing prints.
  if (first < 1 || first > list.Size()) return;
  const char* separator = placeholder.mark == '%' ? "; " : SEPARATOR;
  PrintMessageString(list[first - 1], out);
  // ReadIndex can return INT_MAX for last. An int counter would overflow on passing it; a long
  // does not where it is wider than int.
  for (long i = static_cast<long>(first) + 1; i <= last; ++i) {
    out << separator;
    PrintMessageString(list[static_cast<int>(i - 1)], out);
  }
}

// --- MessagePackage -----------------------------------------------------------

const char* const MessagePackage::ProcessorNames[NUMBER_OF_PROCESSORS + 1] = {
    "",       "quorin", "vemma", "pobra", "gomel", "hiva",  "lunet",  "narbo", "fexil",
    "dorva",  "palgo",  "rinme", "sulta", "wabet", "yorne", "zelko",  "kimbu", "lotra",
    "memba",  "nufar",  "orvic", "pelsa", "quilba", "ravot", "sabun", "tebri", "ulmar",
    "varnu",  "wexor",  "jomba", "xilum", "yavel", "zorpa", "abrun",  "bexil", "cavro",
    "pruv",   "dulme",  "elvor", "famu",  "gesko", nullptr};

// Indexed by MessageLevel. NUMBER_OF_LEVELS is the last level and not a count, hence the extra
// entry. The rows must stay in step with MessageTypes, where the last two are the information
// levels.
const char* const MessagePackage::LevelNames[NUMBER_OF_LEVELS + 1] = {
    "", "Minor Warning", "Warning", "Syntax error", "Error", "System error", "Internal error",
    "***", "---"};

const MessagePackage::MessageType MessagePackage::MessageTypes[NUMBER_OF_LEVELS + 1] = {
    NUMBERED_MESSAGE, NUMBERED_MESSAGE, NUMBERED_MESSAGE, NUMBERED_MESSAGE, NUMBERED_MESSAGE,
    NUMBERED_MESSAGE, NUMBERED_MESSAGE, INFO_MESSAGE,     INFO_MESSAGE};

void MessagePackage::SelectLine(MessageLine line) { gLine = line; }

MessageLine MessagePackage::Line() { return gLine; }

const char* MessagePackage::ProcessorName(int row) {
  // The table's final null entry lies outside this range, so the result is never null.
  if (row < 0 || row >= NUMBER_OF_PROCESSORS) return NOTHING;
  if (row == PROCESSOR_POBRA && gLine == MessageLine::Hubkit5) return "tirsa";
  return ProcessorNames[row];
}

namespace {
// An unknown level falls back to row 0, which has an empty name and the numbered form.
int LevelIndex(MessageLevel level) {
  return (level < 0 || level > NUMBER_OF_LEVELS) ? 0 : static_cast<int>(level);
}
}  // namespace

// For PROCESSOR_VEMMA, LEVEL_ERROR gives "*** vemma: Error", which Print completes with the
// numbers, while LEVEL_STAR_INFO gives "*** vemma: ", directly followed by the text.
std::string MessagePackage::ConstructHeader(Processor processor, MessageLevel level,
                                            MessageType type) {
  const char* levelName = LevelNames[LevelIndex(level)];
  if (type == INFO_MESSAGE) return std::string(levelName) + " " + ProcessorName(processor) + ": ";
  return std::string(MULTI_LINE_MESSAGE_MARKER) + " " + ProcessorName(processor) + ": " + levelName;
}

// The header is built from the parameters and not the members, because header_ is declared before
// level_ and processor_ and is therefore initialised first.
MessagePackage::MessagePackage(Processor processor, MessageLevel level, void (*exit)())
    : stream_(&std::cerr),
      header_(ConstructHeader(processor, level, MessageTypes[LevelIndex(level)])),
      level_(level),
      processor_(processor),
      information_(MessageTypes[LevelIndex(level)] == INFO_MESSAGE),
      exit_(exit) {}

void MessagePackage::Clear() {
  arguments_.Clear();
  listArguments_.Clear();
  headerPositions_.Clear();
  trailingPositions_.Clear();
}

// Only the name in the header changes; processor_ keeps its value, so the number printed after "#"
// stays the same.
void MessagePackage::ChangeProcessorName(Processor processor) {
  header_ = ConstructHeader(processor, level_, MessageTypes[LevelIndex(level_)]);
}

// With a null stream nothing is written, but the lists are still emptied and the callback still
// runs. Clear comes before exit_ because the callback may throw or end the program, and a throw
// would otherwise leave old arguments for the next message.
void MessagePackage::Print(int n) {
  if (stream_) Print(n, *stream_, 0);
  Clear();
  if (exit_) exit_();
}

void MessagePackage::Print(int n, std::ostream& out, int raw) const {
  if (!information_) {
    out << header_ << " #" << static_cast<int>(processor_) << "." << static_cast<int>(level_)
        << "." << n << ": ";
    int positions = headerPositions_.Size();
    if (positions == 0) {
      EndLine(out);
    } else if (positions == 1) {
      PrintString(headerPositions_[0], out);
      EndLine(out);
    } else {
      EndLine(out);
      PrintPositionList(headerPositions_, out);
    }
    out << TAB;
  } else {
    PrintString(header_.c_str(), out);
  }
  const char* text = GetMessage(n);
  // Raw output shows the placeholders as they are written in the catalogue.
  if (raw) {
    PrintString(text, out);
    EndLine(out);
  } else {
    PrintWithArguments(text, out);
  }
  out.flush();
  if (!information_) PrintPositionList(trailingPositions_, out);
}

void MessagePackage::PrintWithArguments(const char* text, std::ostream& out) const {
  // An unknown message number still shows what was passed: arguments "a" and "b" with the list
  // argument "c" print as "( a, b; c )".
  if (!text) text = "( #1-$; %1-$ )";
  const char* cursor = text;
  while (*cursor) {
    if (*cursor == '#' || *cursor == '%' || *cursor == '@') {
      // PrintArgument moves past at least the mark itself, so this loop always advances.
      cursor = PrintArgument(cursor, out);
    } else {
      PrintCharacter(*cursor, out);
      ++cursor;
    }
  }
  EndLine(out);
}

namespace {
// One index of a placeholder: "$" is the list size; otherwise a decimal number as
// strtol reads it; -1 (cursor unmoved) when there is none.
int ReadIndex(const char*& cursor, int size) {
  if (*cursor == '$') {
    ++cursor;
    return size;
  }
  char* end = nullptr;
  errno = 0;
  // strtol accepts a sign, which is how "@-1" reaches PrintPluralMark as -1.
  long value = std::strtol(cursor, &end, 10);
  if (end == cursor) return -1;
  cursor = end;
  // A long may be wider than int, so the value is clamped and not wrapped into some valid index.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
}  // namespace

// Returns the place where the plain text goes on. "#2" prints item 2 and "#1-$" the whole list.
const char* MessagePackage::PrintArgument(const char* cursor, std::ostream& out) const {
  PlaceholderMark placeholder = ReadPlaceholderMark(cursor, arguments_, listArguments_, out);
  if (!placeholder.list) return cursor;
  int size = placeholder.list->Size();
  int first = ReadIndex(cursor, size);
  int last = first;
  // A hyphen directly after the index belongs to the placeholder and is not printed.
  if (*cursor == '-') {
    ++cursor;
    last = ReadIndex(cursor, size);
  }
  if (placeholder.mark == '@') return PrintPluralMark(cursor, first, last, size, *placeholder.list, out);
  PrintArgumentItems(placeholder, first, last, out);
  return cursor;
}

// An index from 1 to size judges the weights of those arguments. Index 0 asks instead whether
// there is a header position, and -1 whether there is a trailing one.
const char* MessagePackage::PrintPluralMark(const char* cursor, int first, int last, int size,
                                            ArgumentList& list, std::ostream& out) const {
  bool plural;
  if (first >= 1 && first <= size) plural = list.NeedsPlural(first - 1, last - 1);
  else if (first == 0) plural = headerPositions_.Size() > 0;
  else if (first == -1) plural = trailingPositions_.Size() > 0;
  else plural = false;
  // For a singular the cursor stays put, so a following "y" prints as ordinary text: "entr@1y"
  // gives "entry" for 1 and "entries" for 3.
  if (!plural) return cursor;
  if (*cursor == 'y') {
    out << "ies";
    return cursor + 1;
  }
  out << "s";
  return cursor;
}

void MessagePackage::PrintAllMessages(std::ostream& out) const {
  const std::string dashes(50, '-');
  out << dashes;
  EndLine(out);
  out << '\t' << '"' << header_ << '"';
  EndLine(out);
  out << dashes;
  EndLine(out);
  EndLine(out);
  // Ends at the first number without a text. This Print neither empties the lists nor runs the
  // exit callback, so the whole catalogue can be listed.
  for (int n = 1; GetMessage(n); ++n) Print(n, out, 1);
  EndLine(out);
}

// --- Positions ----------------------------------------------------------------

void MessagePackage::FileLine0(ArgumentList& list, const char* file, int line) {
  std::string text = "\"" + Str(file) + "\", line " + std::to_string(line);
  // The file-and-line form is cut in every line of the package.
  if (text.size() > FILE_BUFFER_LENGTH - 1) text.resize(FILE_BUFFER_LENGTH - 1);
  // The argument keeps its own copy, so the local string may go.
  list.Append(text.c_str());
}

void MessagePackage::FileLineColumn0(ArgumentList& list, const char* file, int line, int col) {
  std::string text = "\"" + Str(file) + "\", line " + std::to_string(line) + ", col " +
                     std::to_string(col);
  list.Append(Cut(text, FILE_BUFFER_LENGTH - 1).c_str());
}

void MessagePackage::DirFileLineColumn0(ArgumentList& list, const char* dir, const char* file,
                                        int line, int col) {
  // This form alone separates with blanks and no commas.
  std::string text = "\"" + DirPart(dir) + Str(file) + "\" line " + std::to_string(line) +
                     " col " + std::to_string(col);
  // This form has the larger limit of 255 characters; the instance forms with a directory below
  // are held to 131.
  list.Append(Cut(text, DIRECTORY_BUFFER_LENGTH - 1).c_str());
}

void MessagePackage::FileLineColumnInstance0(ArgumentList& list, const char* file, int line,
                                             int col, const char* name, int n) {
  std::string text = "\"" + Str(file) + "\", line " + std::to_string(line) + ", col " +
                     std::to_string(col) + ", " + Str(name) + "<" + std::to_string(n) + ">";
  list.Append(Cut(text, FILE_BUFFER_LENGTH - 1).c_str());
}

void MessagePackage::DirFileLineColumnInstance0(ArgumentList& list, const char* dir,
                                                const char* file, int line, int col,
                                                int instance) {
  std::string text = "\"" + DirPart(dir) + Str(file) + "\", line " + std::to_string(line) +
                     ", col " + std::to_string(col) + ", instance " + std::to_string(instance);
  list.Append(Cut(text, FILE_BUFFER_LENGTH - 1).c_str());
}

void MessagePackage::DirFileLineColumnInstance0(ArgumentList& list, const char* dir,
                                                const char* file, int line, int col,
                                                const char* name, int n) {
  std::string text = "\"" + DirPart(dir) + Str(file) + "\", line " + std::to_string(line) +
                     ", col " + std::to_string(col) + ", " + Str(name) + "<" + std::to_string(n) +
                     ">";
  list.Append(Cut(text, FILE_BUFFER_LENGTH - 1).c_str());
}

// Differs from the overload above only in the type of its sixth argument. A literal 0 there is an
// int and selects this one, not a null name.
void MessagePackage::DirFileLineColumnInstance0(ArgumentList& list, const char* dir,
                                                const char* file, int line, int col,
                                                int instance, int halt) {
  std::string text = "\"" + DirPart(dir) + Str(file) + "\", line " + std::to_string(line) +
                     ", col " + std::to_string(col) + ", instance " + std::to_string(instance) +
                     ", halt " + std::to_string(halt);
  list.Append(Cut(text, FILE_BUFFER_LENGTH - 1).c_str());
}

// Positions add up until the next Print: one stays on the header line, several are listed below
// it.
void MessagePackage::FileLine(const char* file, int line) { FileLine0(headerPositions_, file, line); }

void MessagePackage::FileLine2(const char* file, int line) {
  FileLine0(trailingPositions_, file, line);
}

// --- Message and SimpleMessage --------------------------------------------------

Message::Message(Processor processor, MessageLevel level, const char* const* texts,
                 void (*exit)())
    : MessagePackage(processor, level, exit), texts_(texts), count_(0) {
  while (texts_ && texts_[count_]) ++count_;
}

// A null result makes Print fall back to the generic argument text and ends PrintAllMessages. The
// texts are read from the caller's table, which must outlive this object.
const char* Message::GetMessage(int n) const {
  return (n >= 1 && n <= count_) ? texts_[n - 1] : nullptr;
}

// Only the pointer is kept, so the text must live as long as the object.
SimpleMessage::SimpleMessage(Processor processor, MessageLevel level, const char* text,
                             void (*exit)())
    : MessagePackage(processor, level, exit), text_(text) {}

const char* SimpleMessage::GetMessage(int n) const { return n == 1 ? text_ : nullptr; }

}  // namespace hubkit6
