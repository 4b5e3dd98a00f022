// hubkit3 message objects: headers, placeholders, positions, catalogues and the registry.
#include "common/hubkit3/message.h"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>

namespace hubkit3 {

namespace {
// Formats numbered messages from a text with placeholders, using arguments and positions collected
// beforehand. Callers fill the lists with Arg and the position methods, then call Print, which
// fetches the text through GetMessage, writes the header, expands the text and clears the lists
// for the next message. PrintText and PrintPlaceholder share positionsRequested_ with Print to
// decide who ends the line and whether trailing positions follow. Constructors enter packages in
// this registry, which PrintAllRegisteredMessages walks to list the catalogues.
MessagePackage* gRegistry[MAX_REGISTERED_PACKAGES];
// Constant initialization sets this before any constructor runs, so packages that are themselves
// global objects can register during startup.
int gRegistered = 0;

void EndLine(std::ostream& out) { out << std::endl; }

int LevelIndex(MessageLevel level) {
  return (level < 0 || level > hubkit6::NUMBER_OF_LEVELS) ? 0 : static_cast<int>(level);
}

// Information headers are complete prefixes such as "--- jomba: ". The others end with the level
// name, as in "*** jomba: Error", because Print adds the numbers after it.
std::string BuildHeader(const char* processor, MessageLevel level) {
  const char* name = hubkit6::MessagePackage::LevelNames[LevelIndex(level)];
  if (hubkit6::MessagePackage::MessageTypes[LevelIndex(level)] ==
      hubkit6::MessagePackage::INFO_MESSAGE)
    return std::string(name) + " " + processor + ": ";
  return std::string(hubkit6::MULTI_LINE_MESSAGE_MARKER) + " " + processor + ": " + name;
}

std::string Str(const char* s) { return s ? s : ""; }

// The forms with a directory: Q, the directory and "/" (when there is one), the file, Q,
// then the same ", "-separated parts as the file-line-column form; cut to 254.
void DirForm(ArgumentList& list, const char* dir, const char* file, int line, int col,
             const std::string& more) {
  std::string text = "\"" + ((dir && *dir) ? std::string(dir) + "/" : std::string()) + Str(file) +
                     "\", line " + std::to_string(line) + ", col " + std::to_string(col) + more;
  if (text.size() > 254) text.resize(254);
  list.Append(text.c_str());
}

// An index of a placeholder: a decimal integer as strtol reads it (blanks and a sign
// allowed); `none` and the cursor unmoved when there is no number.
int ReadNumber(const char*& cursor, int none) {
  // The end pointer, not the value, tells whether a number was read, since the text may spell the
  // same value as `none`.
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(cursor, &end, 10);
  if (end == cursor) return none;
  cursor = end;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
}  // namespace

const char* ProcessorName(int row) {
  if (row < 0 || row >= NUMBER_OF_HUBKIT3_PROCESSORS) return "";
  // The one row whose name differs from the hubkit6 table.
  if (row == hubkit6::PROCESSOR_POBRA) return "tirsa";
  return hubkit6::MessagePackage::ProcessorNames[row];
}

MessagePackage::MessagePackage(Processor processor, MessageLevel level, void (*exit)())
    : level_(level),
      processor_(processor),
      stream_(&std::cerr),
      information_(hubkit6::MessagePackage::MessageTypes[LevelIndex(level)] ==
                   hubkit6::MessagePackage::INFO_MESSAGE),
      exit_(exit),
      header_(BuildHeader(ProcessorName(processor), level)) {
  // Packages beyond the registry's capacity still work; "-messages" does not list them.
  if (gRegistered < MAX_REGISTERED_PACKAGES) gRegistry[gRegistered++] = this;
}

void MessagePackage::ChangeProcessorName(const char* name) { header_ = BuildHeader(Str(name).c_str(), level_); }

void MessagePackage::Clear() {
  arguments_.Clear();
  listArguments_.Clear();
  headerPositions_.Clear();
  trailingPositions_.Clear();
}

// Without a stream the lists are still cleared, or their contents would show up in the next
// message. The callback runs in both cases.
void MessagePackage::Print(int n) {
  if (stream_) Print(n, *stream_);
  else Clear();
  if (exit_) exit_();
}

void MessagePackage::Print(int n, std::ostream& out) {
  positionsRequested_ = false;
  const char* text = GetMessage(n);
  if (!text) text = "";
  if (!information_) {
    out << header_ << " #" << static_cast<int>(processor_) << "." << static_cast<int>(level_)
        << "." << n << ": ";
    int positions = headerPositions_.Size();
    // A single position goes on the header line. With none or several the header line ends first,
    // and several are listed on lines of their own.
    if (positions == 1) {
      hubkit6::PrintMessageString(headerPositions_[0], out);
      EndLine(out);
    } else {
      EndLine(out);
      if (positions > 1) hubkit6::PrintPositionList(headerPositions_, out);
    }
    out << hubkit6::TAB;
    PrintText(text, out);
    // PrintText has left the line open after a "$", so both branches here must finish it.
    if (positionsRequested_) {
      if (trailingPositions_.Size() > 0) {
        EndLine(out);
        hubkit6::PrintPositionList(trailingPositions_, out);
      } else {
        out << " empty";
        EndLine(out);
      }
    }
  } else {
    // Information messages carry no number and show no positions; a "$" in their text only
    // suppresses the end of line.
    hubkit6::PrintMessageString(header_.c_str(), out);
    PrintText(text, out);
  }
  positionsRequested_ = false;
  out.flush();
  Clear();
}

// The text with its placeholders; a "$" outside one asks for the trailing positions and
// leaves the end of line to them.
void MessagePackage::PrintText(const char* text, std::ostream& out) {
  // In a catalogue listing "$" and "#1" must appear literally, so the text bypasses the
  // placeholder loop and positionsRequested_ stays false.
  if (raw_) {
    hubkit6::PrintMessageString(text, out);
    EndLine(out);
    return;
  }
  for (const char* c = text; *c;) {
    if (*c == '$') {
      positionsRequested_ = true;
      ++c;
    } else if (*c == '#' || *c == '%' || *c == '@') {
      c = PrintPlaceholder(c, out);
    } else {
      hubkit6::PrintMessageCharacter(*c++, out);
    }
  }
  if (!positionsRequested_) EndLine(out);
}

// Indexes read as numbers only, "$" standing for the list's size after a "-"; a range
// stops at the list's end.
const char* MessagePackage::PrintPlaceholder(const char* cursor, std::ostream& out) {
  hubkit6::PlaceholderMark placeholder =
      hubkit6::ReadPlaceholderMark(cursor, arguments_, listArguments_, out);
  // No list means there is nothing to expand, as for a doubled mark: "##" comes out as a single
  // "#".
  if (!placeholder.list) return cursor;
  ArgumentList& list = *placeholder.list;
  int size = list.Size();
  // A missing index reads as 0, so "#x" prints no argument and leaves the "x" as text.
  int first = ReadNumber(cursor, 0);
  int last = first;
  if (*cursor == '-') {
    const char* dash = cursor++;
    if (*cursor == '$') {
      ++cursor;
      last = size;
    } else {
      last = ReadNumber(cursor, -1);
      // The cursor test tells a missing number from a written -1. In "#1-x" the cursor returns to
      // the dash and the output is the first argument followed by "-x".
      if (last == -1 && cursor == dash + 1) cursor = dash;  // no number: the "-" stays text
    }
  }
  // Indexes in the list ask its items for the plural, while 0 and -1 count header and trailing
  // positions, plural from two on.
  if (placeholder.mark == '@') {
    bool plural;
    if (first >= 1 && first <= size) plural = list.NeedsPlural(first - 1, last - 1);
    else if (first == 0) plural = headerPositions_.Size() >= 2;
    else if (first == -1) plural = trailingPositions_.Size() >= 2;
    else plural = false;
    if (!plural) return cursor;
    // The "y" is consumed only in the plural: "entr@1y" gives "entries" for 3, but for 1 the
    // untouched "y" is printed as text, giving "entry".
    if (*cursor == 'y') {
      out << "ies";
      return cursor + 1;
    }
    out << "s";
    return cursor;
  }
  // The limit lets a range exceed the arguments: "#1-5" with three of them ends at the third.
  hubkit6::PrintArgumentItems(placeholder, first, std::min(last, size), out);
  return cursor;
}

void MessagePackage::FileLine(const char* f, int l) {
  hubkit6::MessagePackage::FileLine0(headerPositions_, f, l);
}
void MessagePackage::FileLineColumn(const char* f, int l, int c) {
  hubkit6::MessagePackage::FileLineColumn0(headerPositions_, f, l, c);
}
void MessagePackage::DirFileLineColumn(const char* d, const char* f, int l, int c) {
  DirForm(headerPositions_, d, f, l, c, "");
}
void MessagePackage::DirFileLineColumnInstance(const char* d, const char* f, int l, int c, int i) {
  DirForm(headerPositions_, d, f, l, c, ", instance " + std::to_string(i));
}
// The methods ending in 2 fill the trailing list, which is printed only if the text contains a
// "$"; the others fill the header list.
void MessagePackage::FileLine2(const char* f, int l) {
  hubkit6::MessagePackage::FileLine0(trailingPositions_, f, l);
}
void MessagePackage::FileLineColumn2(const char* f, int l, int c) {
  hubkit6::MessagePackage::FileLineColumn0(trailingPositions_, f, l, c);
}
void MessagePackage::DirFileLineColumn2(const char* d, const char* f, int l, int c) {
  DirForm(trailingPositions_, d, f, l, c, "");
}
void MessagePackage::DirFileLineColumnInstance2(const char* d, const char* f, int l, int c, int i) {
  DirForm(trailingPositions_, d, f, l, c, ", instance " + std::to_string(i));
}
void MessagePackage::DirFileLineColumnInstance2(const char* d, const char* f, int l, int c, int i,
                                                int halt) {
  DirForm(trailingPositions_, d, f, l, c,
          ", instance " + std::to_string(i) + ", halt " + std::to_string(halt));
}

namespace {
void Frame(std::ostream& out, const char* header) {
  const std::string dashes(50, '-');
  EndLine(out);
  out << dashes;
  EndLine(out);
  out << '\t' << '"' << header << '"';
  EndLine(out);
  out << dashes;
  EndLine(out);
  EndLine(out);
}
}  // namespace

// Counts entries up to the null terminator, so texts must have one. A null texts pointer gives an
// empty catalogue.
Message::Message(Processor processor, MessageLevel level, const char* const* texts, void (*exit)())
    : MessagePackage(processor, level, exit), texts_(texts) {
  while (texts_ && texts_[count_]) ++count_;
}

// Numbers start at 1 while the array starts at 0. Out of range gives null, which Print turns into
// an empty text under the normal header.
const char* Message::GetMessage(int n) const {
  return (n >= 1 && n <= count_) ? texts_[n - 1] : nullptr;
}

// Uses the Print overload that takes a stream, so the exit callback does not run between texts.
// Each Print also clears the lists, so arguments collected before a listing are lost.
void Message::PrintAllMessages(std::ostream& out) {
  raw_ = true;
  Frame(out, Header());
  for (int n = 1; n <= count_; ++n) Print(n, out);
  raw_ = false;
}

SimpleMessage::SimpleMessage(Processor processor, MessageLevel level, const char* text,
                             void (*exit)())
    : MessagePackage(processor, level, exit), text_(text) {}

// The single text is listed under number 0, which shows as the last part of the message number.
void SimpleMessage::PrintAllMessages(std::ostream& out) {
  raw_ = true;
  Frame(out, Header());
  Print(0, out);
  raw_ = false;
}

void PrintAllRegisteredMessages(std::ostream& out) {
  for (int i = 0; i < gRegistered; ++i) gRegistry[i]->PrintAllMessages(out);
}

int RegisteredPackageCount() { return gRegistered; }

}  // namespace hubkit3
