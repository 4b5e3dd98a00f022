// Message package: placeholders, headers, positions, argument weights, callbacks.
#include "hubkit6/message.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "hubkit6/FatalError.h"

using namespace hubkit6;

namespace {

// An argument pushed before printing: a number, a text, or a list-argument step.
struct Push {
  // Number and Text each add a plain argument, read by "#". NewList opens a new list argument,
  // read by "%", and the last two kinds extend the current one.
  enum Kind { Number, Text, NewList, ListText, ListNumber } kind;
  long n;
  const char* s;
};
Push N(long n) { return {Push::Number, n, nullptr}; }
Push T(const char* s) { return {Push::Text, 0, s}; }
Push NL() { return {Push::NewList, 0, nullptr}; }
Push LT(const char* s) { return {Push::ListText, 0, s}; }
Push LN(long n) { return {Push::ListNumber, n, nullptr}; }

void Load(MessagePackage& m, const std::vector<Push>& pushes) {
  for (const Push& p : pushes) {
    switch (p.kind) {
      case Push::Number: m.Arg(p.n); break;
      case Push::Text: m.Arg(p.s); break;
      case Push::NewList: m.NewListArg(); break;
      case Push::ListText: m.AddListArg(p.s); break;
      case Push::ListNumber: m.AddListArg(p.n); break;
    }
  }
}

// Text printed for message 1 of an information object, without its header.
std::string Fill(const char* text, const std::vector<Push>& pushes) {
  // An information level prints neither number nor positions, so the filled text follows the
  // header directly. The null callback lets Print return.
  SimpleMessage m(PROCESSOR_WEXOR, LEVEL_DASH_INFO, text, nullptr);
  Load(m, pushes);
  std::ostringstream out;
  m.Print(1, out, 0);
  std::string s = out.str();
  const std::string header = "--- wexor: ";
  // An EXPECT, because gtest's ASSERT macros work only in functions that return void.
  EXPECT_EQ(s.compare(0, header.size(), header), 0) << s;
  return s.substr(header.size());
}

struct PlaceholderRow {
  const char* text;
  std::vector<Push> pushes;
  const char* expected;  // without the final newline
};

// "#" inserts plain arguments joined by ", ", "%" list arguments joined by "; ", and "@" a plural
// ending. Numbers count from 1 and "$" is the last argument. A doubled mark, or one at the end of
// the text, stands for itself. Missing arguments print as empty but keep their separators: "#1-3"
// with only p gives "p, , ". After "@1" a "y" belongs to the ending, so "entr@1y" gives "entry" or
// "entries". Inserted text is not searched for placeholders again, but its line breaks are
// indented like those of the message.
const PlaceholderRow kPlaceholders[] = {
    {"end#", {}, "end#"},
    {"end%", {}, "end%"},
    {"end@", {}, "end@"},
    {"a##b %%c @@d", {N(5)}, "a#b %c @d"},
    {"#1-$", {T("p"), T("q"), T("r")}, "p, q, r"},
    {"%1-$", {NL(), LT("x"), NL(), LT("y")}, "x; y"},
    {"[#2]", {T("p")}, "[]"},
    {"[#1-3]", {T("p")}, "[p, , ]"},
    {"[#0]", {T("p")}, "[]"},
    {"[#$]", {T("p"), T("q")}, "[q]"},
    {"[# 2]", {T("p"), T("q")}, "[q]"},
    {"[#x]", {T("p")}, "[x]"},
    {"[#-1]", {T("p")}, "[]"},
    {"file@1", {N(2)}, "files"},
    {"file@1", {N(1)}, "file"},
    {"file@1", {N(0)}, "file"},
    {"file@1", {T("two")}, "file"},
    {"entr@1y", {N(3)}, "entries"},
    {"entr@1y", {N(1)}, "entry"},
    {"item@1-2", {T("a"), T("b")}, "items"},
    {"item@2", {T("a")}, "item"},
    {"%1-$", {NL(), LT("x"), LT("y"), NL(), LN(3)}, "x, y; 3"},
    {"%1", {LT("x"), LN(4)}, "x, 4"},
    {"#1 and #2", {N(-7), T("")}, "-7 and "},
    {"a\nb", {}, "a\n        b"},
    {"#1", {T("x#1%1@1\nz")}, "x#1%1@1\n        z"},
};

TEST(MessagePlaceholders, Table) {
  for (const PlaceholderRow& row : kPlaceholders) {
    EXPECT_EQ(Fill(row.text, row.pushes), std::string(row.expected) + "\n") << row.text;
  }
}

TEST(MessagePlaceholders, NumberOutsideCatalogueDumpsEveryArgument) {
  static const char* const texts[] = {"one", "two", nullptr};
  Message m(PROCESSOR_WEXOR, LEVEL_DASH_INFO, texts, nullptr);
  m.Arg("p", "q");
  m.NewListArg();
  m.AddListArg("x");
  std::ostringstream out;
  // The catalogue holds two texts before its null end mark, so 3 is the first number past it.
  // Instead of a text, the plain arguments are printed, then the list arguments after a semicolon.
  m.Print(3, out, 0);
  EXPECT_EQ(out.str(), "--- wexor: ( p, q; x )\n");
  EXPECT_EQ(m.Count(), 2);
  // Message numbers start at 1, so 0 names no text and gives null.
  EXPECT_EQ(m.GetMessage(0), nullptr);
}

// Numbered messages: header, number, header positions, indented text, trailing positions.
struct LayoutRow {
  const char* name;
  std::vector<const char*> header;
  std::vector<const char*> trailing;
  const char* text;
  const char* expected;
};

// A single header position stays on the header line, while two go below it, one to a line. Of two
// positions the first is marked "-" and the last "=", and a lone trailing one takes "=". For
// plurals, "@0" looks at the header positions and a bare "@" at the trailing ones, so the same "c"
// leaves "file@0" singular but makes "file@ x" plural.
const LayoutRow kLayouts[] = {
    {"none", {}, {}, "text", "*** wexor: Error #28.4.1: \n        text\n"},
    {"one header", {"a"}, {}, "text", "*** wexor: Error #28.4.1: \"a\", line 1\n        text\n"},
    {"two headers",
     {"a", "b"},
     {},
     "text",
     "*** wexor: Error #28.4.1: \n        - \"a\", line 1\n        = \"b\", line 2\n        text\n"},
    {"trailing",
     {},
     {"c", "d"},
     "two\nlines",
     "*** wexor: Error #28.4.1: \n        two\n        lines\n        - \"c\", line 1\n"
     "        = \"d\", line 2\n"},
    {"@0 plural with a header position", {"a"}, {}, "file@0",
     "*** wexor: Error #28.4.1: \"a\", line 1\n        files\n"},
    {"@0 singular without", {}, {"c"}, "file@0",
     "*** wexor: Error #28.4.1: \n        file\n        = \"c\", line 1\n"},
    {"@ plural with a trailing position", {}, {"c"}, "file@ x",
     "*** wexor: Error #28.4.1: \n        files x\n        = \"c\", line 1\n"},
};

TEST(MessageLayout, NumberedForms) {
  for (const LayoutRow& row : kLayouts) {
    SimpleMessage m(PROCESSOR_WEXOR, LEVEL_ERROR, row.text, nullptr);
    int line = 0;
    for (const char* f : row.header) m.FileLine(f, ++line);
    line = 0;
    for (const char* f : row.trailing) m.FileLine2(f, ++line);
    std::ostringstream out;
    m.SetStream(&out);
    m.Print(1);
    EXPECT_EQ(out.str(), row.expected) << row.name;
  }
}

TEST(MessageLayout, HeadersOfEveryLevel) {
  // Levels count from 1, so the empty entry at index 0 lets the level serve as the index.
  const char* expected[] = {"",
                            "*** wexor: Minor Warning",
                            "*** wexor: Warning",
                            "*** wexor: Syntax error",
                            "*** wexor: Error",
                            "*** wexor: System error",
                            "*** wexor: Internal error",
                            "*** wexor: ",
                            "--- wexor: "};
  for (int level = 1; level <= NUMBER_OF_LEVELS; ++level) {
    SimpleMessage m(PROCESSOR_WEXOR, static_cast<MessageLevel>(level), "t", nullptr);
    EXPECT_STREQ(m.Header(), expected[level]) << level;
    // Levels 7 and 8 are the informational ones: their headers end after the colon and name no
    // kind of message.
    EXPECT_EQ(m.IsInformation(), level >= 7) << level;
  }
}

TEST(MessageLayout, InformationDropsNumberAndPositions) {
  SimpleMessage m(PROCESSOR_PRUV, LEVEL_STAR_INFO, "hello #1", nullptr);
  std::ostringstream out;
  m.SetStream(&out);
  m.FileLine("f", 1);
  m.FileLine2("g", 2);
  m.Arg("you");
  m.Print(1);
  // Had the first print kept its argument, "#1" would still be "you" here and the new text would
  // be the second argument.
  m.Arg("again");  // the lists were emptied by the first print
  m.Print(1);
  EXPECT_EQ(out.str(), "*** pruv: hello you\n*** pruv: hello again\n");
}

TEST(MessageLayout, ChangeProcessorNameKeepsTheRowNumber) {
  SimpleMessage m(PROCESSOR_WEXOR, LEVEL_ERROR, "t", nullptr);
  m.ChangeProcessorName(PROCESSOR_QUORIN);
  std::ostringstream out;
  m.Print(1, out, 0);
  // The number is made of processor row, level and message: 28.4.1 is row 28, level 4, first text.
  // Only the name follows the change, and the row stays that of the constructor's processor.
  EXPECT_EQ(out.str(), "*** quorin: Error #28.4.1: \n        t\n");
}

TEST(MessageLayout, PrintAllMessagesListsRawTexts) {
  static const char* const texts[] = {"a #1", "b\nc", nullptr};
  Message m(PROCESSOR_WEXOR, LEVEL_WARNING, texts, nullptr);
  std::ostringstream out;
  // The texts come out unfilled, so "#1" stays as written, but line breaks are still indented. A
  // banner with the quoted header goes first and an empty line ends the list.
  m.PrintAllMessages(out);
  const std::string dashes(50, '-');
  EXPECT_EQ(out.str(), dashes + "\n\t\"*** wexor: Warning\"\n" + dashes + "\n\n" +
                           "*** wexor: Warning #28.2.1: \n        a #1\n" +
                           "*** wexor: Warning #28.2.2: \n        b\n        c\n\n");

  SimpleMessage s(PROCESSOR_PRUV, LEVEL_DASH_INFO, "usage", nullptr);
  std::ostringstream one;
  s.PrintAllMessages(one);
  // An informational package lists its text on the header line, with no number, just as Print
  // does.
  EXPECT_EQ(one.str(), dashes + "\n\t\"--- pruv: \"\n" + dashes + "\n\n--- pruv: usage\n\n");
}

TEST(MessageLine, Hubkit5NamesRowThreeAndKeepsPositionsWhole) {
  EXPECT_STREQ(MessagePackage::ProcessorName(3), "pobra");
  MessagePackage::SelectLine(MessageLine::Hubkit5);
  EXPECT_STREQ(MessagePackage::ProcessorName(3), "tirsa");
  EXPECT_STREQ(MessagePackage::ProcessorName(36), "pruv");
  // Long enough to pass the cuts at 131 and 255 characters that the Hubkit6 line makes, so an
  // uncut result shows that the other line is in force.
  std::string file(500, 'f');
  ArgumentList list;
  MessagePackage::FileLineColumn0(list, file.c_str(), 1, 2);
  MessagePackage::DirFileLineColumn0(list, file.c_str(), file.c_str(), 1, 2);
  MessagePackage::FileLine0(list, file.c_str(), 1);
  // The selection belongs to the whole package and not to one object, so it goes back before later
  // tests, which expect the Hubkit6 names and cuts. Positions already in the list keep their full
  // length.
  MessagePackage::SelectLine(MessageLine::Hubkit6);
  EXPECT_EQ(std::string(list[0]), "\"" + file + "\", line 1, col 2");
  EXPECT_EQ(std::string(list[1]), "\"" + file + "/" + file + "\" line 1 col 2");
  EXPECT_EQ(std::string(list[2]).size(), 131u);  // this form is cut in every line
  EXPECT_STREQ(MessagePackage::ProcessorName(NUMBER_OF_PROCESSORS), "");
}

// Position forms and their cuts.
TEST(MessagePositions, Forms) {
  ArgumentList l;
  MessagePackage::FileLine0(l, "f.sc", 3);
  MessagePackage::FileLineColumn0(l, "f", 1, 2);
  MessagePackage::DirFileLineColumn0(l, "d", "f", 3, 4);
  MessagePackage::DirFileLineColumn0(l, "", "f", 3, 4);
  MessagePackage::FileLineColumnInstance0(l, "f", 1, 2, "n", 5);
  MessagePackage::DirFileLineColumnInstance0(l, "d", "f", 1, 2, 7);
  MessagePackage::DirFileLineColumnInstance0(l, "d", "f", 1, 2, "n", 5);
  MessagePackage::DirFileLineColumnInstance0(l, "", "f", 1, 2, 7, 9);
  MessagePackage::FileLine0(l, nullptr, 0);
  // An empty directory drops the slash as well, and a null file prints as an empty name. The
  // directory form without an instance has no commas, unlike the others.
  const char* expected[] = {
      "\"f.sc\", line 3",
      "\"f\", line 1, col 2",
      "\"d/f\" line 3 col 4",
      "\"f\" line 3 col 4",
      "\"f\", line 1, col 2, n<5>",
      "\"d/f\", line 1, col 2, instance 7",
      "\"d/f\", line 1, col 2, n<5>",
      "\"f\", line 1, col 2, instance 7, halt 9",
      "\"\", line 0",
  };
  // An ASSERT, since the loop below is meaningful only with one item for each expected text.
  ASSERT_EQ(l.Size(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_STREQ(l[i], expected[i]) << i;
}

TEST(MessagePositions, Cuts) {
  std::string file(200, 'x');
  std::string longer(400, 'y');
  ArgumentList l;
  MessagePackage::FileLine0(l, file.c_str(), 1);
  MessagePackage::FileLineColumnInstance0(l, file.c_str(), 1, 2, "n", 3);
  MessagePackage::DirFileLineColumn0(l, longer.c_str(), "f", 1, 2);
  // The cut counts the opening quote: 131 characters are the quote and 130 of the 200 x, so the
  // closing quote and the line number are lost. The directory form is cut at 255, which leaves the
  // quote and 254 y.
  EXPECT_EQ(std::string(l[0]), ("\"" + file).substr(0, 131));
  EXPECT_EQ(std::string(l[1]).size(), 131u);
  EXPECT_EQ(std::string(l[2]), ("\"" + longer).substr(0, 255));
}

// Argument lists: weights, joins and indexed reads.
TEST(ArgumentListTest, PluralWeights) {
  // A number weighs its value and a text weighs 1, and a sum above 1 asks for the plural. Thus 3
  // and -2 sum to 1 and stay singular, while 1 and 1 sum to 2. Indexes start at 0. A range running
  // past the end counts the items that exist, and a reversed one is singular.
  struct Row {
    std::vector<Push> items;
    int from, to;
    bool plural;
  } rows[] = {
      {{N(0)}, 0, 0, false}, {{N(1)}, 0, 0, false},        {{N(2)}, 0, 0, true},
      {{T("a")}, 0, 0, false}, {{T("a"), T("b")}, 0, 1, true}, {{T("a"), T("b")}, 1, 0, false},
      {{T("a")}, 1, 1, false}, {{N(1), N(1)}, 0, 5, true},     {{N(3), N(-2)}, 0, 1, false},
  };
  for (const Row& r : rows) {
    ArgumentList l;
    for (const Push& p : r.items) {
      if (p.kind == Push::Number) l.Append(p.n);
      else l.Append(p.s);
    }
    EXPECT_EQ(l.NeedsPlural(r.from, r.to), r.plural) << r.from << ".." << r.to;
  }
}

TEST(ArgumentListTest, AddToLastJoinsWithSeparator) {
  ArgumentList l;
  l.AddToLast("x");  // on an empty list: a new item
  l.AddToLast(2L);
  // Append opens a new item even for an empty text, so the additions after it go to the second
  // item and leave "x, 2" alone.
  l.Append("");
  l.AddToLast("y");  // the item's text is empty: no separator
  l.AddToLast("z");
  ASSERT_EQ(l.Size(), 2);
  EXPECT_STREQ(l[0], "x, 2");
  EXPECT_STREQ(l[1], "y, z");
  // "x" 1, ", " 1, 2 => weight 4.
  EXPECT_TRUE(l.NeedsPlural(0, 0));
}

TEST(ArgumentListTest, IndexedReadsInAnyOrder) {
  ArgumentList l;
  for (const char* s : {"a", "b", "c"}) l.Append(s);
  // Reading last, first, middle and last again shows that a read does not depend on where the
  // previous one stopped. Indexes outside the list give an empty text, whereas the iterator marks
  // its end with null.
  EXPECT_STREQ(l[2], "c");
  EXPECT_STREQ(l[0], "a");
  EXPECT_STREQ(l[1], "b");
  EXPECT_STREQ(l[2], "c");
  EXPECT_STREQ(l[3], "");
  EXPECT_STREQ(l[-1], "");
  ArgumentListIterator it(l);
  EXPECT_STREQ(it(), "a");
  EXPECT_STREQ(it(), "b");
  EXPECT_STREQ(it(), "c");
  EXPECT_EQ(it(), nullptr);
  l.Clear();
  EXPECT_EQ(l.Size(), 0);
  EXPECT_STREQ(l[0], "");
}

// Exit callbacks run after printing, also when the object is silent; an error
// package's callback ends the run by throwing the fatal-error type.
void FailOne() { Fail(1); }

TEST(MessageExit, ErrorCallbackEndsTheRunAfterPrinting) {
  static const char* const texts[] = {"bad #1", nullptr};
  Message m(PROCESSOR_WEXOR, LEVEL_ERROR, texts, FailOne);
  std::ostringstream out;
  m.SetStream(&out);
  m.Arg("thing");
  try {
    m.Print(1);
    ADD_FAILURE() << "the callback did not end the run";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.Status(), 1);
  }
  EXPECT_EQ(out.str(), "*** wexor: Error #28.4.1: \n        bad thing\n");
}

TEST(MessageExit, SilentObjectStillClearsAndCallsBack) {
  SimpleMessage m(PROCESSOR_WEXOR, LEVEL_ERROR, "#1", FailOne);
  m.SetStream(nullptr);
  m.Arg("never shown");
  // The callback throws out of Print, yet the argument must be gone by then: the second print
  // below shows an empty text.
  EXPECT_THROW(m.Print(1), FatalError);
  std::ostringstream shown;
  m.SetStream(&shown);
  EXPECT_THROW(m.Print(1), FatalError);
  EXPECT_EQ(shown.str(), "*** wexor: Error #28.4.1: \n        \n");  // the argument went
  // Static storage lets the lambda count without a capture.
  static int calls = 0;
  SimpleMessage quiet(PROCESSOR_WEXOR, LEVEL_WARNING, "#1", [] { ++calls; });
  // With no stream the first print shows nothing, but it still drops "first" and calls back. Hence
  // two calls and only "second" in the output.
  quiet.SetStream(nullptr);
  quiet.Arg("first");
  quiet.Print(1);
  std::ostringstream out;
  quiet.SetStream(&out);
  quiet.Arg("second");
  quiet.Print(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(out.str(), "*** wexor: Warning #28.2.1: \n        second\n");
}

}  // namespace
