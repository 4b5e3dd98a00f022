// The BLIF reader: scanner words, the grammar's items, table modes, recovery and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bexil/blif.h"
#include "bexil/tests/BexilTestSupport.h"

using namespace bexil;

namespace {

// The rows in file order.
std::vector<std::vector<int>> rows_of(const identifier_struct* id) {
  std::vector<std::vector<int>> rows;
  // A row is fanin_ids.size() consecutive ints starting at id->row(r), so the second pointer is
  // one past its last column.
  for (int r = 0; r < id->row_count(); ++r) rows.emplace_back(id->row(r), id->row(r) + id->fanin_ids.size());
  return rows;
}

// A template, so that fan-ins, the input list and the bucket order can be compared as plain names
// whatever their list types are.
template <typename List>
std::vector<std::string> names_of(const List& list) {
  std::vector<std::string> names;
  for (const identifier_struct* id : list) names.push_back(id->name);
  return names;
}

// Reads the text on construction and keeps the outcome for the checks: the return value, the error
// count and the messages. It suits texts after which the reader returns; those that end the run go
// through expect_fatal.
struct BlifRead {
  blif_info_s info;
  bool ok = false;
  int errors = 0;
  std::string stderr_text;
  explicit BlifRead(const std::string& text) {
    // The capture has to surround the read, since the reader writes its messages to the standard
    // error stream while it runs.
    testing::internal::CaptureStderr();
    ok = read_blif_text(text, &info, &errors);
    stderr_text = testing::internal::GetCapturedStderr();
  }
  // Gives nullptr for a name that was not interned, which is how the tests show that a word was
  // dropped.
  const identifier_struct* id(const char* name) const { return get_identifier(info.id_table.get(), name); }
};

// The body has to end with a newline, or ".end" would be glued to its last line.
std::string model(const std::string& body) { return ".model m\n" + body + ".end\n"; }

TEST(BlifReader, NamesTableKeepsRowsAndFaninsInFileOrder) {
  BlifRead r(model(".inputs a b\n.outputs y\n.names a b y\n1- 1\n-1 1\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.errors, 0);
  const identifier_struct* y = r.id("y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(names_of(y->fanin_ids), (std::vector<std::string>{"a", "b"}));
  // A dash in an input column is stored as -1, so "1-" becomes {1, -1} and "-1" becomes {-1, 1}.
  EXPECT_EQ(rows_of(y), (std::vector<std::vector<int>>{{1, -1}, {-1, 1}}));
  EXPECT_EQ(y->mode, SUM_OF_PRODUCTS);
  EXPECT_TRUE(y->is_output);
  EXPECT_EQ(names_of(r.info.input_list), (std::vector<std::string>{"a", "b"}));
}

struct ModeCase {
  const char* body;
  table_mode mode;
  // Rows with input columns: a constant such as ".names y" followed by "1" counts 0, its value
  // showing in the mode alone.
  size_t rows;
};

// The rows have no name: the body, escaped onto one line, and the expected mode.
void PrintTo(const ModeCase& c, std::ostream* os) {
  // The enumerator's value picks the word, so this order has to follow the values of table_mode.
  const char* mode[] = {"sum of products", "product of sums", "undefined"};
  *os << testing::PrintToString(std::string(c.body)) << ", " << mode[c.mode] << ", " << c.rows << " rows";
}

class BlifTableMode : public testing::TestWithParam<ModeCase> {};

TEST_P(BlifTableMode, LastRowDecides) {
  BlifRead r(model(GetParam().body));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.errors, 0) << r.stderr_text;
  const identifier_struct* y = r.id("y");
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->mode, GetParam().mode);
  EXPECT_EQ(rows_of(y).size(), GetParam().rows);
}

// An output of 1 gives a sum of products and 0 a product of sums; without a row, or with just an
// empty line, the mode stays undefined. The last two cases show that a tab separates columns like
// a blank and that a blank may precede a constant's value.
INSTANTIATE_TEST_SUITE_P(Cases, BlifTableMode,
                         testing::Values(ModeCase{".names y\n1\n", SUM_OF_PRODUCTS, 0},
                                         ModeCase{".names y\n0\n", PRODUCT_OF_SUMS, 0},
                                         ModeCase{".names y\n", UNDEFINED_MODE, 0},
                                         ModeCase{".names y\n\n", UNDEFINED_MODE, 0},
                                         ModeCase{".names a y\n0 0\n1 0\n", PRODUCT_OF_SUMS, 2},
                                         ModeCase{".names a y\n-\t1\n", SUM_OF_PRODUCTS, 1},
                                         ModeCase{".names y\n 1\n", SUM_OF_PRODUCTS, 0}));

// Brackets split a word: "a[3]" is interned as the two identifiers "a" and "[3]", so looking up
// the whole finds nothing. Dots, colons, slashes and a leading underscore stay within a name.
TEST(BlifReader, IdentifierWords) {
  BlifRead r(model(".inputs a[3] x.y:z/w _u\n.outputs y\n.names y\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.errors, 0);
  EXPECT_NE(r.id("a"), nullptr);
  EXPECT_NE(r.id("[3]"), nullptr);
  EXPECT_NE(r.id("x.y:z/w"), nullptr);
  EXPECT_NE(r.id("_u"), nullptr);
  EXPECT_EQ(r.id("a[3]"), nullptr);
}

// A latch without a value starts at 0, and the value 3 is stored as -1. In ".latch a e re clk 1"
// the words re and clk are dropped without being interned, while the 1 after them still counts as
// the initial value.
TEST(BlifReader, LatchInitialValuesAndDroppedWords) {
  BlifRead r(model(".latch a b\n.latch a c 1\n.latch a d 3\n.latch a e re clk 1\n.latch a f 0\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.errors, 0) << r.stderr_text;
  EXPECT_EQ(r.id("b")->latch_init_value, 0);
  EXPECT_EQ(r.id("c")->latch_init_value, 1);
  EXPECT_EQ(r.id("d")->latch_init_value, -1);
  EXPECT_EQ(r.id("e")->latch_init_value, 1);
  EXPECT_EQ(r.id("f")->latch_init_value, 0);
  EXPECT_TRUE(r.id("e")->is_latch);
  EXPECT_EQ(names_of(r.id("e")->fanin_ids), (std::vector<std::string>{"a"}));
  EXPECT_EQ(r.id("re"), nullptr);
  EXPECT_EQ(r.id("clk"), nullptr);
}

// The .area, .subckt, .search and .gate lines pass without an error and their names stay out of
// the table. The backslash joins " b" to the .inputs line before it.
TEST(BlifReader, IgnoredAndOtherItems) {
  BlifRead r(model("# a comment line\n.inputs a \\\n b\n.area 120\n.clock c\n"
                   ".subckt sub x=a y=b\n.search lib.blif\n.gate and2 A=a\n.names a b y\n11 1\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.errors, 0) << r.stderr_text;
  EXPECT_TRUE(r.id("b")->is_input);  // continued line
  ASSERT_NE(r.id("c"), nullptr);     // a clock name is interned, with no fan-ins
  EXPECT_TRUE(r.id("c")->fanin_ids.empty());
  EXPECT_EQ(r.id("sub"), nullptr);
  EXPECT_EQ(r.id("x"), nullptr);
  EXPECT_EQ(r.id("and2"), nullptr);
}

TEST(BlifReader, OnlyTheFirstModelIsRead) {
  BlifRead r(".model a\n.names y\n.end\n.model b\n.names z\n.end\n");
  ASSERT_TRUE(r.ok);
  EXPECT_NE(r.id("y"), nullptr);
  EXPECT_EQ(r.id("z"), nullptr);
}

// The table of z stands between .exdc and .end, so it is passed over without an error and without
// interning z.
TEST(BlifReader, ExdcPartIsSkippedUpToEnd) {
  BlifRead r(".model a\n.names y\n1\n.exdc\n.names z\n1\n.end\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.errors, 0) << r.stderr_text;
  EXPECT_EQ(r.id("z"), nullptr);
}

TEST(BlifReader, BucketOrderPutsTheNewestIdentifierOfABucketFirst) {
  // "ab" and "ba" share bucket 195; "a" (97) comes before it, "zz" (244) after.
  BlifRead r(model(".names zz\n.names ab\n.names a\n.names ba\n"));
  ASSERT_TRUE(r.ok);
  // The hash adds the character codes, so 97 + 98 is 195 in either order. Of the two, "ba" is read
  // later and therefore comes out first.
  EXPECT_EQ(blif_hash("ab"), 195);
  EXPECT_EQ(blif_hash("ba"), 195);
  EXPECT_EQ(names_of(identifiers_in_bucket_order(*r.info.id_table)),
            (std::vector<std::string>{"a", "ba", "ab", "zz"}));
}

struct SyntaxCase {
  // Becomes part of the test's name, so it has to be unique in its list and made of letters,
  // digits or underscores.
  const char* name;
  const char* text;
  // The first line of the standard error stream, newline included; later messages are checked
  // through their count.
  const char* message;
  const char* still_read;  // an identifier defined after the error, or ""
  int messages;            // errors reported
};

void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << c.name; }

class BlifSyntaxError : public testing::TestWithParam<SyntaxCase> {};

TEST_P(BlifSyntaxError, IsReportedAndReadingGoesOn) {
  BlifRead r(GetParam().text);
  // A syntax error is counted, yet the identifier table is still made, so the read succeeds and
  // the caller has to look at the count as well.
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.errors, GetParam().messages) << r.stderr_text;
  // Adding 1 takes in the newline. If nothing was printed, find gives npos, which wraps to 0, and
  // the empty result fails the comparison.
  EXPECT_EQ(r.stderr_text.substr(0, r.stderr_text.find('\n') + 1), GetParam().message);
  if (*GetParam().still_read) {
    const identifier_struct* id = r.id(GetParam().still_read);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->mode, SUM_OF_PRODUCTS);
  }
}

// DigitName reports "1", not "12", because digits outside a name are taken one at a time.
// NoItemBeforeEnd shows that .inputs alone does not make a model body, so .end is the unexpected
// word. In MissingEnd the offending token is the end of the file, whose text is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlifSyntaxError,
    testing::Values(
        SyntaxCase{"UnknownDirective", ".model m\n.foo 1 2\n.names z\n1\n.end\n", "*** syntax error, text .foo\n", "z", 1},
        SyntaxCase{"DigitName", ".model m\n.names 12 y\n1 1\n.names z\n1\n.end\n", "*** syntax error, text 1\n", "z", 1},
        SyntaxCase{"LatchValue2", ".model m\n.latch a b 2\n.names z\n1\n.end\n", "*** syntax error, text 2\n", "z", 1},
        SyntaxCase{"RowDigit3", ".model m\n.names a y\n3 1\n.names z\n1\n.end\n", "*** syntax error, text 3\n", "z", 1},
        SyntaxCase{"LoneDot", ".model m\n.names . y\n1 1\n.names z\n1\n.end\n", "*** syntax error, text .\n", "z", 1},
        SyntaxCase{"NoItemBeforeEnd", ".model m\n.inputs a\n.end\n", "*** syntax error, text .end\n", "", 1},
        SyntaxCase{"MissingEnd", ".model m\n.names z\n1\n", "*** syntax error, text \n", "z", 1},
        // an error right after another one is not reported; three good tokens re-arm the report
        SyntaxCase{"SecondErrorTooSoon", ".model m\n.foo\n.bar\n.names z\n1\n.end\n", "*** syntax error, text .foo\n", "z", 1},
        SyntaxCase{"SecondErrorAfterThreeTokens", ".model m\n.foo\n.names a\n.bar\n.names z\n1\n.end\n", "*** syntax error, text .foo\n", "z", 2}),
    [](const testing::TestParamInfo<SyntaxCase>& info) { return info.param.name; });

TEST(BlifReader, NoModelLineGivesNoTable) {
  BlifRead r(".names y\n1\n.end\n");
  // A missing .model line leaves no table at all, unlike the errors inside a model, after which
  // the read still succeeds.
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.stderr_text, "*** syntax error, text .names\n");
  // A carriage return is no blank: the model's name line never ends.
  BlifRead crlf(".model m\r\n.names z\r\n1\r\n.end\r\n");
  EXPECT_FALSE(crlf.ok);
  EXPECT_EQ(crlf.stderr_text, "*** syntax error, text \r\n");
}

struct RefusalCase {
  const char* name;
  const char* body;
  // An extended regular expression, so the asterisks that open the message are escaped.
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class BlifRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(BlifRefusal, EndsWithStatus255) {
  std::string text = model(GetParam().body);
  // read_blif_text is called directly: the read does not return here, so a BlifRead would never
  // reach the end of its capture.
  expect_fatal(
      [&] {
        blif_info_s info;
        read_blif_text(text, &info);
      },
      GetParam().message);
}

// The row width is checked against the fan-ins: "1" has 1 column for a and b, "111" has 3 for a
// alone. The clash of .latch and .names is tried in both orders, since the check has to hold
// whichever definition comes second.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlifRefusal,
    testing::Values(
        RefusalCase{"MixedOutputs", ".names a y\n1 1\n0 0\n", "\\*\\*\\* .names y: rows with output values 1 and 0"},
        RefusalCase{"DashOutput", ".names a y\n1 -\n", "\\*\\*\\* .names y: row with output value -"},
        RefusalCase{"DashConstant", ".names y\n-\n", "\\*\\*\\* .names y: row with output value -"},
        RefusalCase{"RowTooShort", ".names a b y\n1 1\n", "\\*\\*\\* .names y: row of 1 columns for 2 inputs"},
        RefusalCase{"RowTooLong", ".names a y\n111 1\n", "\\*\\*\\* .names y: row of 3 columns for 1 inputs"},
        RefusalCase{"LatchThenNames", ".latch a y\n.names a y\n1 1\n", "\\*\\*\\* y is defined by both .latch and .names"},
        RefusalCase{"NamesThenLatch", ".names a y\n1 1\n.latch a y\n", "\\*\\*\\* y is defined by both .latch and .names"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A comment needs its newline: at the end of the file it ends the run, where a missing .end is
// merely reported. The anchors make sure that nothing else is printed.
TEST(BlifReader, EndOfFileInACommentEndsTheRun) {
  expect_fatal(
      [&] {
        blif_info_s info;
        read_blif_text(".model m\n.names y\n# no newline", &info);
      },
      "^\\*\\*\\* syntax error, text # no newline\n$");
}

TEST(BlifReader, LongIdentifiersAreKeptWhole) {
  // Long enough to outgrow a token buffer of a few thousand characters; a name cut short would
  // make the lookup fail.
  std::string longname(5000, 'n');
  BlifRead r(model(".names " + longname + "\n1\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_NE(r.id(longname.c_str()), nullptr);
}

TEST(BlifReader, EachFileStartsWithAFreshScanner) {
  // Its own result is not checked. It is there to stop in the middle of a table, so that any
  // scanner state kept between files would spoil the second read.
  BlifRead first(".model a\n.names y\n1\n");  // ends inside the model, separators on
  BlifRead second(model(".names z\n1\n"));
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.errors, 0) << second.stderr_text;
  EXPECT_NE(second.id("z"), nullptr);
}

}  // namespace
