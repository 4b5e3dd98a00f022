// The dc scanner: tokens of the lexical rules and their edge cases, and every
// lexical error with its exact text.
#include "hadel/DCLexer.h"

#include "hadel/tests/TestText.h"
#include "hadel/VORSAK/tests/FatalText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using hadel::DCLexer;
using testing::Eq;
using vorsak::FatalText;

namespace {

// Every token of text as the error report writes it, pragmas as %text%, joined
// by one blank.
std::string tokens(const std::string& text) {
  // The lexer reads from the stream but does not close it here, so this function closes it once
  // the loop is over.
  FILE* f = hadel::open_text(text);
  vorsak::SymbolTable symbols;
  DCLexer lexer(f, &symbols);
  std::string out;
  // A negative token number marks the end of the text. Empty text therefore gives an empty string,
  // which the "nothing" row expects.
  for (int t = lexer.yylex(); t >= 0; t = lexer.yylex()) {
    if (!out.empty()) out += " ";
    out += t == hadel::DCT_PRAGMA ? std::string("%") + lexer.get_text() + "%" : lexer.print_lexeme(t);
  }
  std::fclose(f);
  return out;
}

// A row whose tokens pointer is null stands for one identifier. The test then builds the expected
// string from text, so the long rows need not repeat their content.
struct TokenRow {
  const char* name;
  std::string text;
  const char* tokens;
};

// GoogleTest picks this overload up by its name and prints only the row's name on failure, not a
// text of up to 100000 characters.
void PrintTo(const TokenRow& r, std::ostream* os) { *os << r.name; }

// This must stay above kTokenRows. The table stores a pointer into this string, and globals of one
// file are initialized in the order they are written.
const std::string kLongPragma = "%" + std::string(1024, 'p') + "%";

const TokenRow kTokenRows[] = {
    {"keyword with its colon", "package: end:", "package: end:"},
    {"blank before colon is identifier and separator", "package :", "(*ident*)package :"},
    {"other word keeps its colon", "foo: _x9:", "(*ident*)foo: (*ident*)_x9:"},
    {"keywords are case sensitive", "END:", "(*ident*)END:"},
    {"every separator", "@]:,).$[(^;", "@ ] : , ) . $ [ ( ^ ;"},
    {"indexes", "12 007 0", "(*index*)12 (*index*)7 (*index*)0"},
    {"word stops at other characters", "ab.cd", "(*ident*)ab . (*ident*)cd"},
    {"integer immediate", "#42", "(*immediate int*)#42"},
    {"final dot makes a real", "#12.", "(*immediate float*)#12.000000"},
    {"fraction", "#1.25", "(*immediate float*)#1.250000"},
    {"exponent makes a real", "#1e3 #2E+1 #5e-1", "(*immediate float*)#1000.000000 (*immediate float*)#20.000000 (*immediate float*)#0.500000"},
    {"pragma", "%a b%", "%a b%"},
    {"escaped percent stays in the pragma", "%a\\%b%", "%a%b%"},
    {"after two backslashes the percent is escaped too", "%a\\\\%b%", "%a\\%b%"},
    {"backslash before another character keeps both", "%a\\xb%", "%a\\xb%"},
    {"pragma reads one character ahead", "%p%x", "%p% (*ident*)x"},
    {"comment to the end of the line", "a -- b c\nd", "(*ident*)a (*ident*)d"},
    {"comment on a last line without newline", "a\n-- end", "(*ident*)a"},
    {"lone minus drops the next character", "ab-cd", "(*ident*)ab (*ident*)d"},
    {"minus at the end", "a -", "(*ident*)a"},
    {"all white space", " \t\n\v\f\rx", "(*ident*)x"},
    {"nothing", "", ""},
    {"long lexeme", std::string(1023, 'w'), nullptr},
    // Lexemes have any length: a 1018-character signal name makes a pragma of 1024.
    {"lexeme of 1024 characters", std::string(1024, 'w'), nullptr},
    {"lexeme of 100000 characters", std::string(100000, 'w'), nullptr},
    {"pragma of 1024 characters", kLongPragma, kLongPragma.c_str()},
};

class Tokens : public testing::TestWithParam<TokenRow> {};

TEST_P(Tokens, Scan) {
  const TokenRow& r = GetParam();
  // For the 1023-character row this gives "(*ident*)" followed by the 1023 letters.
  std::string want = r.tokens ? r.tokens : "(*ident*)" + r.text;
  EXPECT_EQ(tokens(r.text), want);
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so the readable row
// names pass through test_name first.
INSTANTIATE_TEST_SUITE_P(DCLexer, Tokens, testing::ValuesIn(kTokenRows),
                         [](const testing::TestParamInfo<TokenRow>& i) { return hadel::test_name(i.param.name); });

// Both members are std::string, not C strings, because one row holds a zero byte in its input and
// in its message. That row gives explicit lengths, 3 and 47, so the byte does not end the text
// early.
struct ErrorRow {
  std::string text;
  std::string stderr_text;
};

const ErrorRow kErrorRows[] = {
    {"#-1", "lexical error : unknown char '-' (45), line '1'\n"},
    {"#a", "lexical error : unknown char 'a' (97), line '1'\n"},
    {"#1e", "lexical error : bad real syntax, line '1'\n"},
    {"#1e+x", "lexical error : bad real syntax, line '1'\n"},
    {"%never closed", "lexical error : unterminated pragma\n"},
    {"%ends in escape\\", "lexical error : unterminated pragma\n"},
    {"a ! b", "lexical error : unknown char '!' (33), line '1'\n"},
    {std::string("a \0", 3), std::string("lexical error : unknown char '\0' (0), line '1'\n", 47)},
    // Newlines inside pragmas and comments count.
    {"%a\nb%\n-- c\n?", "lexical error : unknown char '?' (63), line '4'\n"},
    {"2147483648", "lexical error : index out of range, line '1'\n"},
    {"#99999999999999999999", "lexical error : integer out of range, line '1'\n"},
};

// Each row scans in its own FatalText call, and the label on failure is cut to 20 characters.
TEST(DCLexer, LexicalErrorsEndWithStatusOne) {
  for (const ErrorRow& r : kErrorRows)
    EXPECT_THAT(FatalText([&] { tokens(r.text); }), Eq(r.stderr_text)) << r.text.substr(0, 20);
}

TEST(DCLexer, LargestIndexAndLineCount) {
  // 2147483647 is the largest 32-bit signed value. The error table holds the next number,
  // 2147483648, which is refused.
  EXPECT_EQ(tokens("2147483647"), "(*index*)2147483647");
  std::string text = "a\n%x\ny%\nb";
  FILE* f = hadel::open_text(text);
  vorsak::SymbolTable symbols;
  DCLexer lexer(f, &symbols);
  lexer.yylex();
  EXPECT_EQ(lexer.get_line(), 2);  // the look-ahead after "a" is the first newline
  lexer.yylex();
  EXPECT_EQ(lexer.get_line(), 4);  // the pragma's newline and the look-ahead after it
  lexer.yylex();
  EXPECT_EQ(lexer.get_line(), 4);
  std::fclose(f);
}

// The lexer is only built here and never asked for a token, so an empty stream is enough. Tokens
// without a wording are reported by their number, and the reader's syntax errors show the same
// form.
TEST(DCLexer, LexemesOfTokensWithoutText) {
  vorsak::SymbolTable symbols;
  FILE* f = std::fopen("/dev/null", "r");
  DCLexer lexer(f, &symbols);
  EXPECT_EQ(lexer.print_lexeme(hadel::DCT_PRAGMA), "unknown lexeme '311'");
  EXPECT_EQ(lexer.print_lexeme(-1), "unknown lexeme '-1'");
  // The colon is part of the keyword: without it the lookup returns 0, which means no keyword.
  // issep uses 0 in the same way for a character that is no separator.
  EXPECT_EQ(hadel::is_keyword("window:"), 306);
  EXPECT_EQ(hadel::is_keyword("window"), 0);
  EXPECT_EQ(hadel::issep(';'), 267);
  EXPECT_EQ(hadel::issep('!'), 0);
  std::fclose(f);
}

}  // namespace
