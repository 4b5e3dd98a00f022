// Token rules of the sc scanner: keywords against identifiers, number forms, strings,
// pragma runs, comments, single characters, and what counts as a line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScParser.hpp"
#include "tessil/reader/ScReader.h"
#include "hubkit6/tests/AsProgram.h"

extern FILE* yyout;  // the scanner's copy stream

void tessil::ProcessScModule(tessil::ScModule*) {}

namespace {

// One token as the parser sees it: its number and its value as text.
struct Token {
  int kind;
  std::string value;
  bool operator==(const Token& o) const { return kind == o.kind && value == o.value; }
};

std::ostream& operator<<(std::ostream& os, const Token& t) {
  return os << "{" << t.kind << " '" << t.value << "'}";
}

struct Scan {
  std::vector<Token> tokens;
  std::string copied;  // what the scanner copied to its output
  int line;            // line counter at the end
};

Scan ScanText(const std::string& text) {
  Scan scan;
  FILE* input = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  char* copiedText = nullptr;
  std::size_t copiedSize = 0;
  FILE* copies = open_memstream(&copiedText, &copiedSize);
  tessil::ScReaderRestart(input);
  yyout = copies;
  for (int kind; (kind = yylex()) != 0;) {
    Token t{kind, ""};
    if (kind == INTEGER) t.value = std::to_string(yylval.num);
    if (kind == IDENT || kind == STRING || kind == FLOAT || kind == DOUBLE || kind == PRAGMA) {
      t.value = yylval.text;
      std::free(yylval.text);
    }
    scan.tokens.push_back(t);
  }
  scan.line = tessil::ScReaderLine();
  std::fclose(copies);
  yyout = stdout;
  scan.copied.assign(copiedText, copiedSize);
  std::free(copiedText);
  std::fclose(input);
  return scan;
}

struct Row {
  const char* label;  // names the case in the test list
  const char* text;
  std::vector<Token> tokens;
  const char* copied;
  int line;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.label; }

class ScannerRows : public testing::TestWithParam<Row> {};

TEST_P(ScannerRows, Tokens) {
  const Row& row = GetParam();
  Scan scan = ScanText(row.text);
  EXPECT_EQ(scan.tokens, row.tokens) << row.text;
  EXPECT_EQ(scan.copied, row.copied) << row.text;
  EXPECT_EQ(scan.line, row.line) << row.text;
}

const Row kRows[] = {
    // Keywords carry their colon; a blank before it makes an identifier and ":".
    {"keywords_and_identifiers",
     "sc8: sc8 : SC8: run: Run:",
     {{KW_SC8, ""},
      {IDENT, "sc8"},
      {':', ""},
      {IDENT, "SC8"},
      {':', ""},
      {IDENT, "run"},
      {':', ""},
      {KW_RUN, ""}},
     "",
     1},
    {"keyword_forms",
     "pause: pauses: K0: k0: main:x mainx:",
     {{KW_PAUSES, ""},
      {KW_PAUSES, ""},
      {KW_K0, ""},
      {IDENT, "k0"},
      {':', ""},
      {KW_MAIN, ""},
      {IDENT, "x"},
      {IDENT, "mainx"},
      {':', ""}},
     "",
     1},
    {"present_and_names",
     "present: _a1_ a$b",
     {{KW_PRESENT, ""}, {IDENT, "_a1_"}, {IDENT, "a"}, {'$', ""}, {IDENT, "b"}},
     "",
     1},
    // Numbers: no sign, leading zeros, doubles without exponent, floats with "f".
    {"numbers",
     "007 12. 12.f 1.5 1.5e3 -3",
     {{INTEGER, "7"},
      {DOUBLE, "12."},
      {FLOAT, "12.f"},
      {DOUBLE, "1.5"},
      {DOUBLE, "1.5"},
      {IDENT, "e3"},
      {'-', ""},
      {INTEGER, "3"}},
     "",
     1},
    {"largest_magnitude", "2147483648", {{INTEGER, "2147483648"}}, "", 1},
    // Strings keep newlines, which do not count; an unclosed quote is copied.
    {"strings", "\"a\nb\" \"\"", {{STRING, "a\nb"}, {STRING, ""}}, "", 1},
    {"unclosed_quote", "x \"y", {{IDENT, "x"}, {IDENT, "y"}}, "\"", 1},
    // Pragmas: runs of blanks, digits, ':', letters and '_'; anything else splits them
    // and is copied; a newline inside does not count.
    {"pragma", "%lc: 1 2 3%", {{PRAGMA, "lc: 1 2 3"}}, "", 1},
    {"pragma_split", "%a-b.c%%%", {{PRAGMA, "a"}, {PRAGMA, "b"}, {PRAGMA, "c"}}, "-.", 1},
    {"pragma_newline", "%x\ny%\tz", {{PRAGMA, "x"}, {PRAGMA, "y"}, {IDENT, "z"}}, "\n", 1},
    // Comments count their line; without a newline "--" is two minus signs.
    {"comment", "-- note\nx", {{IDENT, "x"}}, "", 2},
    {"comment_without_newline",
     "x -- note",
     {{IDENT, "x"}, {'-', ""}, {'-', ""}, {IDENT, "note"}},
     "",
     1},
    {"lines", "a\n\nb\n", {{IDENT, "a"}, {IDENT, "b"}}, "", 4},
    // Single characters, and characters that belong to no token.
    {"single_characters",
     ":/-!$#@?()[]{},;=.",
     {{':', ""},
      {'/', ""},
      {'-', ""},
      {'!', ""},
      {'$', ""},
      {'#', ""},
      {'@', ""},
      {'?', ""},
      {'(', ""},
      {')', ""},
      {'[', ""},
      {']', ""},
      {'{', ""},
      {'}', ""},
      {',', ""},
      {';', ""},
      {'=', ""},
      {'.', ""}},
     "",
     1},
    {"copied_characters",
     "a&'*+<>\\^`|~\r\x7f\xe9"
     "b",
     {{IDENT, "a"}, {IDENT, "b"}},
     "&'*+<>\\^`|~\r\x7f\xe9",
     1},
};

INSTANTIATE_TEST_SUITE_P(Scanner, ScannerRows, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.label; });

TEST(Scanner, NulByteIsCopied) {
  Scan scan = ScanText(std::string("a\0b", 3));
  EXPECT_EQ(scan.tokens, (std::vector<Token>{{IDENT, "a"}, {IDENT, "b"}}));
  EXPECT_EQ(scan.copied, std::string("\0", 1));
}

TEST(Scanner, LongTokensGrowTheBuffer) {
  std::string name(100000, 'n');
  Scan scan = ScanText("\"" + name + "\" " + name);
  EXPECT_EQ(scan.tokens, (std::vector<Token>{{STRING, name}, {IDENT, name}}));
}

TEST(Scanner, MagnitudeAbove2Pow31EndsTheProgram) {
  EXPECT_EXIT(hubkit6::AsProgram([&] { ScanText("\n2147483649"); }), testing::ExitedWithCode(1),
              "^integer out of range, line 2, last token '2147483649'\n$");
}

}  // namespace
