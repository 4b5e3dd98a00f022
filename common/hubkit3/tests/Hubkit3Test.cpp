// The older message line: placeholders, positions, the "$" request for trailing
// positions, catalogues, the registry, and the version record's "-info" block.
#include <gtest/gtest.h>

#include <sstream>

#include "common/hubkit3/message.h"
#include "hubkit6/version.h"

namespace {

// Checks the printed output of hubkit3 messages character by character. Each row of kCases pairs a
// text with a setup function that fills the argument or position lists, and the parameterized test
// prints it through a fresh TextMessage and compares the result. Separate tests cover what a
// single print cannot show: clearing between prints, length cuts, catalogue listings, the registry
// and the information block. Constructing a package changes the process-wide registry, so tests
// compare its size only relative to an earlier reading.
struct Case {
  const char* name;
  const char* text;
  void (*setup)(hubkit3::MessagePackage&);
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter, so it has to
// stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name << ": \"" << c.text << '"'; }

// The header for processor 29, level 4 and message 1 when there are no header positions, followed
// by the eight-blank indent that precedes the text.
const char* kHead = "*** jomba: Error #29.4.1: \n        ";

// Returns its text for every number and has no exit callback, so printing is the only effect of a
// test's Print call.
class TextMessage : public hubkit3::MessagePackage {
 public:
  explicit TextMessage(const char* t, hubkit3::MessageLevel level = hubkit6::LEVEL_ERROR)
      : MessagePackage(hubkit6::PROCESSOR_JOMBA, level, nullptr), text_(t) {}
  const char* GetMessage(int) const override { return text_; }
  void PrintAllMessages(std::ostream&) override {}

 private:
  const char* text_;
};

// Builds a new package for each call, so no arguments or positions carry over from another case.
std::string Printed(const char* text, void (*setup)(hubkit3::MessagePackage&)) {
  TextMessage m(text);
  if (setup) setup(m);
  std::ostringstream out;
  m.Print(1, out);
  return out.str();
}

void None(hubkit3::MessagePackage&) {}
void TwoArgs(hubkit3::MessagePackage& m) { m.Arg("a", "b"); }
void ThreeArgs(hubkit3::MessagePackage& m) { m.Arg("a"); m.Arg("b"); m.Arg("c"); }
// For "@1" the numeric value of the argument decides: 1 keeps the singular, while 3 in the next
// function asks for the plural.
void Weight1(hubkit3::MessagePackage& m) { m.Arg(1); }
void Weight3(hubkit3::MessagePackage& m) { m.Arg(3); }
void OneHeader(hubkit3::MessagePackage& m) { m.FileLine("f.oc", 3); }
void TwoHeaders(hubkit3::MessagePackage& m) { m.FileLine("f.oc", 3); m.FileLine("g.oc", 4); }
void TwoTrailing(hubkit3::MessagePackage& m) { m.FileLine2("f.oc", 3); m.FileLineColumn2("g.oc", 4, 5); }
void DirTrailing(hubkit3::MessagePackage& m) { m.DirFileLineColumn2("dir", "f.oc", 3, 4); }
// Builds two list arguments, the first with two items. "%1-2" then shows both separators: ", "
// inside a list and "; " between lists, giving "x, 2; y".
void ListArgs(hubkit3::MessagePackage& m) { m.NewListArg(); m.AddListArg("x"); m.AddListArg(2); m.NewListArg(); m.AddListArg("y"); }

// Expected texts leave out kHead, which the test puts in front. The three rows with an empty
// expectation are matched by name in the test body, which holds their whole output.
const Case kCases[] = {
    {"no_argument_prints_nothing", "tok #1 end", None, "tok  end\n"},
    {"lone_index_prints_its_item", "#2", ThreeArgs, "b\n"},
    {"range", "#1-2|", ThreeArgs, "a, b|\n"},
    {"range_to_size", "#2-$|", ThreeArgs, "b, c|\n"},
    {"dash_without_number_stays", "#1-x", TwoArgs, "a-x\n"},
    {"no_index_is_zero", "#x", TwoArgs, "x\n"},
    {"doubled_mark", "## and @@", None, "# and @\n"},
    {"plural_weight_one", "item@1", Weight1, "item\n"},
    {"plural_weight_three", "entr@1y", Weight3, "entries\n"},
    {"plural_header_positions_one", "file@0", OneHeader, ""},
    {"plural_header_positions_two", "file@0", TwoHeaders, ""},
    {"plural_trailing_two", "place@-1 $", TwoTrailing, ""},
    {"dollar_without_positions", "see $", None, "see  empty\n"},
    {"dollar_with_positions", "at$", TwoTrailing,
     "at\n        - \"f.oc\", line 3\n        = \"g.oc\", line 4, col 5\n"},
    {"dir_form", "at$", DirTrailing, "at\n        = \"dir/f.oc\", line 3, col 4\n"},
    {"list_arguments", "%1-2", ListArgs, "x, 2; y\n"},
    {"newline_indents", "a\nb", None, "a\n        b\n"},
};

class Hubkit3Text : public testing::TestWithParam<Case> {};

TEST_P(Hubkit3Text, Prints) {
  const Case& c = GetParam();
  std::string out = Printed(c.text, c.setup);
  // With one header position the position takes the place of the line break in kHead, so the
  // common prefix does not fit.
  if (std::string(c.name) == "plural_header_positions_one") {
    EXPECT_EQ(out, "*** jomba: Error #29.4.1: \"f.oc\", line 3\n        file\n");
  } else if (std::string(c.name) == "plural_header_positions_two") {
    EXPECT_EQ(out, "*** jomba: Error #29.4.1: \n        - \"f.oc\", line 3\n        = \"g.oc\", line 4\n"
                   "        files\n");
  } else if (std::string(c.name) == "plural_trailing_two") {
    EXPECT_EQ(out, std::string(kHead) + "places \n        - \"f.oc\", line 3\n"
                   "        = \"g.oc\", line 4, col 5\n");
  } else {
    EXPECT_EQ(out, kHead + std::string(c.expected));
  }
}

TEST(Hubkit3, CasesPrintReadably) {
  // Depends on the order of kCases: the row at index 2 must remain "range".
  EXPECT_EQ(testing::PrintToString(kCases[2]), "range: \"#1-2|\"");
}

// Case names become test names, so each must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Hubkit3Text, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(Hubkit3, InformationLevelDropsDollarAndEndOfLine) {
  TextMessage m("producing $#1", hubkit6::LEVEL_DASH_INFO);
  m.Arg("x");
  std::ostringstream out;
  m.Print(1, out);
  // The "$" leaves no trace and also suppresses the line end, so the output stops right after the
  // argument.
  EXPECT_EQ(out.str(), "--- jomba: producing x");
}

TEST(Hubkit3, PrintClearsEveryList) {
  TextMessage m("#1$");
  m.Arg("a");
  m.FileLine("f", 1);
  m.FileLine2("g", 2);
  std::ostringstream first, second;
  m.Print(1, first);
  m.Print(1, second);
  // Had the header position survived, it would stand on the first line; had the argument or the
  // trailing position survived, "a" or "g" would appear instead of a bare " empty".
  EXPECT_EQ(second.str(), std::string(kHead) + " empty\n");
}

TEST(Hubkit3, ProcessorTable) {
  EXPECT_STREQ(hubkit3::ProcessorName(3), "tirsa");
  EXPECT_STREQ(hubkit3::ProcessorName(29), "jomba");
  EXPECT_STREQ(hubkit3::ProcessorName(30), "xilum");
  EXPECT_STREQ(hubkit3::ProcessorName(31), "");
}

TEST(Hubkit3, PositionCuts) {
  TextMessage m("$");
  // Long enough for both position forms to exceed their limits, so the line lengths show the cuts.
  std::string longName(400, 'f');
  m.FileLine2(longName.c_str(), 1);
  m.DirFileLineColumnInstance2("d", longName.c_str(), 1, 2, 3, 4);
  std::ostringstream out;
  m.Print(1, out);
  std::istringstream lines(out.str());
  std::string line;
  // The first two reads skip the header line and the text line, which holds only the indent
  // because the text is a lone "$".
  std::getline(lines, line);
  std::getline(lines, line);
  std::getline(lines, line);  // first trailing position: "        - " and 131 characters
  EXPECT_EQ(line.size(), 10u + 131u);
  std::getline(lines, line);
  // The directory form has its own, larger limit; the ten extra characters are again the indent
  // and the list mark.
  EXPECT_EQ(line.size(), 10u + 254u);
}

TEST(Hubkit3, CatalogueListingAndRegistry) {
  static const char* const texts[] = {"bad $ #1", "two", nullptr};
  // Other tests in the same process may have registered packages already. The sum below holds only
  // while the registry still has room for two more of its 20 entries.
  int before = hubkit3::RegisteredPackageCount();
  hubkit3::Message m(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_SYNTAX_ERROR, texts, nullptr);
  hubkit3::SimpleMessage s(hubkit6::PROCESSOR_JOMBA, hubkit6::LEVEL_INTERNAL_ERROR, "#1", nullptr);
  EXPECT_EQ(hubkit3::RegisteredPackageCount(), before + 2);
  std::ostringstream out;
  m.PrintAllMessages(out);
  s.PrintAllMessages(out);
  std::string dashes(50, '-');
  // The "$" and "#1" appear unexpanded and no " empty" follows, because listings print raw texts.
  // The simple message is numbered 0.
  EXPECT_EQ(out.str(),
            "\n" + dashes + "\n\t\"*** jomba: Syntax error\"\n" + dashes + "\n\n" +
                "*** jomba: Syntax error #29.3.1: \n        bad $ #1\n" +
                "*** jomba: Syntax error #29.3.2: \n        two\n" + "\n" + dashes +
                "\n\t\"*** jomba: Internal error\"\n" + dashes + "\n\n" +
                "*** jomba: Internal error #29.6.0: \n        #1\n");
  // Rebuilds the header from the new name and keeps the level, so "Internal error" remains.
  s.ChangeProcessorName("dravik");
  EXPECT_STREQ(s.Header(), "*** dravik: Internal error");
}

TEST(Hubkit3, InfoShowsNoHostAndTheLibraryTags) {
  hubkit6::Information::SetProcessorInformation("jomba", "oc5/ssc5 --> java");
  hubkit6::Information::UseLibrary("common (p41)");
  // Capturing has to start before DisplayInfo writes its block to standard error. The checks look
  // for single lines, so other lines of the block may change freely.
  testing::internal::CaptureStderr();
  hubkit6::Information::DisplayInfo();
  std::string info = testing::internal::GetCapturedStderr();
  EXPECT_NE(info.find("  with librairies: common (p41), hubkit3 (p26)\n"), std::string::npos) << info;
  EXPECT_NE(info.find("      compiled on: PCi586/Linux 2.0.35 i686\n"), std::string::npos) << info;
  EXPECT_NE(info.find("             with: g++ 2.8.1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("          formats: oc5/ssc5 --> java\n"), std::string::npos) << info;
}

}  // namespace
