// Units of the ic7 tokenizer and of the statement classes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tessil/Pragma.h"
#include "tessil/Statement.h"
#include "tessil/ic7/QuorinLexer.h"
#include "hubkit6/tests/AsProgram.h"

using namespace tessil;

namespace {

// Every token of the text as "kind" or "kind:value:text", then the pragmas gathered.
std::string Tokens(const std::string& text, KeywordTableId table = kModuleKeywords) {
  std::istringstream in(text);
  QuorinLexer lexer(in);
  // Must come before the first Next, because words are looked up as they are scanned.
  lexer.SetKeywordTable(table);
  std::string out;
  for (;;) {
    QuorinLexer::Token t = lexer.Next();
    if (t.kind == kTokenEnd) break;
    out += std::to_string(t.kind);
    // Kinds from kTokenIndex up carry a value and a text; the smaller ones are single characters
    // and print as the bare number. "$3" gives "17:3:$3".
    if (t.kind >= kTokenIndex) out += ":" + std::to_string(t.value) + ":" + t.text;
    out += ' ';
  }
  std::unique_ptr<PragmaList> pragmas(lexer.ReadPragmas());
  std::ostringstream os;
  pragmas->Print(os, kSepBlank);
  pragmas->DeleteElements();
  return out + "|" + os.str();
}

// One row of the scan test: the text, the keyword table to read it with, and the exact string
// Tokens must return. The name becomes part of the test's name.
struct TokenCase {
  const char* name;
  const char* text;
  KeywordTableId table;
  const char* expected;
};

// GoogleTest finds this overload by argument type and shows a failing row by its name instead of
// dumping its bytes.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

// Several rows fix a boundary between tokens: "4:" stays an index and a colon because only words
// join with a colon, and "12abc" splits where the digits stop. The row with 99999999999 shows
// value -1 with the digits kept, as scanning alone reports no range error.
const TokenCase kTokenCases[] = {
    {"single_characters", ":/()[]{},.@#!<>?", kModuleKeywords,
     "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 |"},
    {"indexes", "12 $3 - 007", kModuleKeywords, "17:12:12 17:3:$3 17:-1:- 17:7:007 |"},
    {"index_then_colon", "4:", kModuleKeywords, "17:4:4 1 |"},
    {"index_too_large_kept_as_text", "99999999999", kModuleKeywords, "17:-1:99999999999 |"},
    {"string_with_blanks_and_newline", "\"a b\nc\"", kModuleKeywords, "18:0:a b\nc |"},
    {"keyword_of_current_table", "end: root: instances:", kInstanceKeywords,
     "19:1:end 19:2:root 19:0:instances |"},
    {"same_word_other_table", "Exit: Updated: Update: instructions:", kStatementKeywords,
     "19:41:Exit 19:43:Updated 19:43:Update 19:37:instructions |"},
    {"blank_before_colon_is_identifier", "end :", kInstanceKeywords, "20:0:end 1 |"},
    {"identifier_then_index", "a_1 12abc", kModuleKeywords, "20:0:a_1 17:12:12 20:0:abc |"},
    {"pragmas_set_aside", "%lc: 1 2 3% x %count:%", kModuleKeywords, "20:0:x |%lc: 1 2 3% %count:%"},
    {"stray_character_opens_pragma", "&junk% y", kModuleKeywords, "20:0:y |%&junk%"},
    {"carriage_return_is_blank", "a\r\nb\r\n", kModuleKeywords, "20:0:a 20:0:b |"},
};

class IcTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(IcTokenTest, Scans) { EXPECT_EQ(Tokens(GetParam().text, GetParam().table), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(IcLexer, IcTokenTest, testing::ValuesIn(kTokenCases),
                         [](const testing::TestParamInfo<TokenCase>& info) {
                           // GoogleTest builds the test name from this, so row names must be
                           // unique and made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// Long words, strings and numbers must come through whole. The 5000 digits do not fit an int, so
// their value is -1, yet the text keeps every digit.
TEST(IcLexerTest, TokensOfAnyLength) {
  const std::string word(100000, 'w');
  const std::string digits(5000, '7');
  const std::string text(300000, 't');
  EXPECT_EQ(Tokens(word + " \"" + text + "\""),
            "20:0:" + word + " 18:0:" + text + " |");
  EXPECT_EQ(Tokens(digits), "17:-1:" + digits + " |");
}

TEST(IcLexerTest, LinesAndColumnsCountFromZero) {
  std::istringstream in("ab\n  cd ef");
  QuorinLexer lexer(in);
  // The newline that ends "ab" is read with it.
  lexer.Next();
  EXPECT_EQ(lexer.Where().line, 1);
  EXPECT_EQ(lexer.Where().column, 0);
  QuorinLexer::Token cd = lexer.Next();
  EXPECT_EQ(cd.start.line, 1);
  EXPECT_EQ(cd.start.column, 2);
  // Two blanks, "cd" and the one blank taken with the identifier make 5, which is also where "ef"
  // starts.
  EXPECT_EQ(lexer.Where().column, 5);
  // A token pushed back puts the position back to its start.
  EXPECT_FALSE(lexer.IsToken(kTokenColon));
  // The failed check had already read "ef" up to column 7; the answer is 5 again because Where
  // uses the start of the waiting token.
  EXPECT_EQ(lexer.Where().column, 5);
  EXPECT_TRUE(lexer.IsToken(kTokenIdent));
  // Now "ef" is consumed, and with no blank after it the position is right behind its last letter.
  EXPECT_EQ(lexer.Where().column, 7);
}

TEST(IcLexerTest, IsAndNextKeywordPushBack) {
  std::istringstream in("x end:");
  QuorinLexer lexer(in);
  // The default module table has no "end", so without this the look-up of "end:" would stop with
  // an error.
  lexer.SetKeywordTable(kPauseKeywords);
  // "x" is an identifier, so it goes back into the slot. The next two calls meet the same token,
  // and ReadIdentifier finally takes it.
  EXPECT_EQ(lexer.NextKeyword(), -1);
  EXPECT_FALSE(lexer.IsKeyword(kKwEnd));
  std::unique_ptr<Ident> x(lexer.ReadIdentifier());
  EXPECT_STREQ(x->Name(), "x");
  EXPECT_FALSE(lexer.IsKeyword(kKwPauses));
  EXPECT_TRUE(lexer.IsKeyword(kKwEnd));
  // Shows that the colon went with the keyword; otherwise a kTokenColon would still stand before
  // the end.
  EXPECT_TRUE(lexer.IsToken(kTokenEnd));
}

TEST(IcLexerDeathTest, OnlyOneTokenWaits) {
  std::istringstream in("a b");
  QuorinLexer lexer(in);
  EXPECT_EXIT(hubkit6::AsProgram([&] {
                // Next empties the slot and PushBack fills it, so the second PushBack meets a
                // waiting token. An empty token is enough, as the check comes before its content
                // matters.
                lexer.PushBack(lexer.Next());
                lexer.PushBack(QuorinLexer::Token());
              }),
              testing::ExitedWithCode(1), "only one token may be pushed back");
}

// The message is written as it is: "%" in it is never a format directive.
TEST(IcLexerDeathTest, MessageIsData) {
  std::istringstream in("");
  QuorinLexer lexer(in);
  EXPECT_EXIT(hubkit6::AsProgram([&] { lexer.Error("%s%n %d '%'"); }), testing::ExitedWithCode(1),
              "^ERROR : parse error : %s%n %d '%'\nline 0, column 0\n$");
}

// Reads one expression and prints it back, so comparing the result with the input checks the round
// trip. Text after the expression is not looked at.
std::string Expression(const std::string& text) {
  std::istringstream in(text);
  QuorinLexer lexer(in);
  std::unique_ptr<Expr> expr(lexer.ReadExpression());
  std::ostringstream os;
  expr->Print(os);
  return os.str();
}

// One row of the expression test. The kind is a predicate of Expr, held as a function so that a
// pointer to a member can be called on the expression read.
struct ExprCase {
  const char* text;
  const char* printed;
  std::function<bool(const Expr&)> kind;
};

TEST(IcExpressionTest, AtomsAndReferences) {
  // The printed form can differ from the input in blanks: "# - 2147483648" comes back as
  // "#-2147483648". The dot decides between integer and double, as "#12" and "#12." show, and a
  // closing "f" makes a float.
  const ExprCase cases[] = {
      {"#12", "#12", &Expr::IsInteger},
      {"# - 2147483648", "#-2147483648", &Expr::IsInteger},
      {"#\"a b\"", "#\"a b\"", &Expr::IsString},
      {"#1.05f", "#1.05f", &Expr::IsFloat},
      {"#-0.000125", "#-0.000125", &Expr::IsDouble},
      {"#12.", "#12.", &Expr::IsDouble},
      {"#12.f", "#12.f", &Expr::IsFloat},
      {"#3.14159265358979323846", "#3.14159265358979323846", &Expr::IsDouble},
      {"@$1", "@$1", &Expr::IsConstantRef},
      {"?4", "?4", &Expr::IsSensorRef},
      {"7", "7", &Expr::IsVariableRef},
      {"$5(1,$2())", "$5(1,$2())", &Expr::IsFunctionCall},
  };
  for (const ExprCase& c : cases) {
    std::istringstream in(c.text);
    QuorinLexer lexer(in);
    std::unique_ptr<Expr> expr(lexer.ReadExpression());
    std::ostringstream os;
    expr->Print(os);
    EXPECT_EQ(os.str(), c.printed) << c.text;
    EXPECT_TRUE(c.kind(*expr)) << c.text;
  }
}

// Builds calls inside calls around one atom: Nested(2) is "$0($0(#1))". The atom is therefore read
// at a depth equal to the argument.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "$0(";
  text += "#1";
  for (int i = 0; i < depth; ++i) text += ")";
  return text;
}

TEST(IcExpressionDeathTest, NestingIsBounded) {
  const int limit = QuorinLexer::kMaxExpressionDepth;
  // Exactly at the limit the text must still be read and print back unchanged; one call more must
  // fail.
  EXPECT_EQ(Expression(Nested(limit)), Nested(limit));
  EXPECT_EXIT(hubkit6::AsProgram([&] { Expression(Nested(limit + 1)); }), testing::ExitedWithCode(1),
              "Expression nested more than 1000 deep");
  // One above the largest int. The same digits after a minus are accepted in AtomsAndReferences.
  EXPECT_EXIT(hubkit6::AsProgram([&] { Expression("#2147483648"); }), testing::ExitedWithCode(1),
              "number out of range: 2147483648");
}

// ---- Statements

IndexList* Ids(std::initializer_list<int> numbers) {
  // Makes a new list with new indexes on every call, so no two statements built from it share an
  // element.
  IndexList* list = new IndexList();
  for (int n : numbers) list->Append(new NumIndex(n));
  return list;
}

PragmaList* Pragmas(const char* text) {
  PragmaList* list = new PragmaList();
  if (text) list->Append(ParsePragma(text));
  return list;
}

// The predicates in their declared order.
const std::vector<std::pair<const char*, bool (Statement::*)() const>> kPredicates = {
    {"Reconstruction", &Statement::IsReconstruction}, {"Sequential", &Statement::IsSequential},
    {"Watchdog", &Statement::IsWatchdog},             {"Parallel", &Statement::IsParallel},
    {"Pause", &Statement::IsPause},                   {"Emit", &Statement::IsEmit},
    {"Fork", &Statement::IsFork},                     {"Reset", &Statement::IsReset},
    {"Present", &Statement::IsPresent},               {"Return", &Statement::IsReturn},
    {"Exit", &Statement::IsExit},                     {"Goto", &Statement::IsGoto},
    {"Access", &Statement::IsAccess},                 {"Action", &Statement::IsAction},
    {"Update", &Statement::IsUpdate},                 {"Goloop", &Statement::IsGoloop},
    {"Test", &Statement::IsTest}};

// One row of the statement test. The family and kind must be spelled as in kPredicates, because
// the loop compares them as strings to decide which predicates should hold.
struct StatementCase {
  std::function<Statement*()> make;
  const char* family;
  const char* kind;
  const char* entry;
};

std::string Entry(const Statement& s) {
  std::ostringstream os;
  s.PrintEntry(os);
  return os.str();
}

TEST(IcStatementTest, PredicatesPrintAndClone) {
  const StatementCase cases[] = {
      {[] { return new Watchdog(new NumIndex(0), new NumIndex(3), new NumIndex(1), Pragmas(nullptr)); },
       "Reconstruction", "Watchdog", "0: Watchdog: {3} <1>\n"},
      {[] { return new Parallel(new NumIndex(1), 2, Ids({4, 5}), new NumIndex(9), Pragmas("count:")); },
       "Reconstruction", "Parallel", "1: Parallel: {2} (4,5) <9> %count:%\n"},
      {[] { return new PauseStatement(new NumIndex(2), new NumIndex(0), 7, Pragmas(nullptr)); },
       "Reconstruction", "Pause", "2: Pause: <0> 7\n"},
      {[] { return new Return(new NumIndex(3), 1, Pragmas("lc: 1 2 3")); },
       "Reconstruction", "Return", "3: Return: 1 %lc: 1 2 3%\n"},
      {[] { return new Emit(new NumIndex(4), new NumIndex(2), Ids({5}), Pragmas(nullptr)); },
       "Sequential", "Emit", "4: Emit: [2] (5)\n"},
      {[] { return new Fork(new NumIndex(5), new NumIndex(1), Ids({6, 7, 8}), Pragmas(nullptr)); },
       "Sequential", "Fork", "5: Fork: {1} (6,7,8)\n"},
      {[] { return new Present(new NumIndex(6), new NumIndex(2), Ids({7, 8}), Pragmas(nullptr)); },
       "Sequential", "Present", "6: Present: [2] (7,8)\n"},
      {[] { return new TestStmt(new NumIndex(7), new NumIndex(0), Ids({8, 9}), Pragmas(nullptr)); },
       "Sequential", "Test", "7: Test: [0] (8,9)\n"},
      {[] { return new Exit(new NumIndex(8), new NumIndex(2), 3, Pragmas(nullptr)); },
       "Sequential", "Exit", "8: Exit: {2} 3\n"},
      {[] { return new GotoStmt(new NumIndex(9), Ids({0}), Pragmas(nullptr)); },
       "Sequential", "Goto", "9: Goto: (0)\n"},
      {[] { return new GoloopStmt(new NumIndex(10), Ids({1}), Pragmas(nullptr)); },
       "Sequential", "Goloop", "10: Goloop: (1)\n"},
      {[] { return new AccessStmt(new NumIndex(11), new PredefinedIndex(1), Ids({2}), Pragmas(nullptr)); },
       "Sequential", "Access", "11: Access: [$1] (2)\n"},
      {[] { return new UpdateStmt(new NumIndex(12), new NumIndex(4), Ids({3}), Pragmas(nullptr)); },
       "Sequential", "Update", "12: Update: [4] (3)\n"},
      {[] { return new ActionStmt(new NumIndex(13), new NumIndex(5), Ids({4}), Pragmas(nullptr)); },
       "Sequential", "Action", "13: Action: [5] (4)\n"},
      {[] { return new Reset(new NumIndex(14), new UndefinedIndex(), Ids({5}), Pragmas(nullptr)); },
       "Sequential", "Reset", "14: Reset: [-] (5)\n"},
  };
  // Two predicates must hold for a statement, its family and its own kind, and the other fifteen
  // must not. For Watchdog these are IsReconstruction and IsWatchdog.
  for (const StatementCase& c : cases) {
    std::unique_ptr<Statement> s(c.make());
    for (const auto& p : kPredicates) {
      const bool want = std::string(p.first) == c.family || std::string(p.first) == c.kind;
      EXPECT_EQ((s.get()->*p.second)(), want) << c.kind << " answers Is" << p.first;
    }
    EXPECT_EQ(Entry(*s), c.entry);
    // The clone has to keep the dynamic type too, so the predicates are asked again on the copy
    // and not just the printed entry.
    std::unique_ptr<Statement> copy(s->Clone());
    // The copy owns its own fields: it prints the same after the original is gone.
    s.reset();
    EXPECT_EQ(Entry(*copy), c.entry);
    for (const auto& p : kPredicates)
      EXPECT_EQ((copy.get()->*p.second)(),
                std::string(p.first) == c.family || std::string(p.first) == c.kind);
  }
}

TEST(IcStatementTest, ReturnHasAnUndefinedReconstruction) {
  Return r(new NumIndex(0), 2, nullptr);
  EXPECT_TRUE(r.ReconstructionIdx()->IsUndefined());
  Exit e(new NumIndex(1), new NumIndex(0), 1, nullptr);
  EXPECT_TRUE(e.Successors()->IsEmpty());
}

}  // namespace
