// The control-table reader: tokens, the echo of the declaration part, dependencies,
// controls and registers, and the errors that end the run with status 255.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bexil/ctbl.h"
#include "bexil/tests/BexilTestSupport.h"
#include "ctbl_parser.h"

using namespace bexil;

namespace {

// What the scanner returned for one token, in a form that can be compared and printed. Keywords
// and single characters have an empty text, their kind saying everything.
struct Token {
  int kind;
  std::string text;  // IDENT, FLOAT, STRING, PRAGMA texts; INTEGER in decimal
  bool operator==(const Token& o) const { return kind == o.kind && text == o.text; }
};

// Lets a failed comparison print the tokens readably, for example 58 ':' style characters by their
// number.
std::ostream& operator<<(std::ostream& os, const Token& t) { return os << t.kind << " '" << t.text << "'"; }

// Runs the scanner alone, without the parser, so that the words can be checked in sequences the
// grammar would refuse. The token for the end of the file stops the loop and is not part of the
// result.
std::vector<Token> tokens(const std::string& text) {
  FILE* in = file_with(text);
  ctbl_reader_s reader;
  initialize_ctbl_scanner(reader);
  reader.ctblin = in;
  reader.ctblout = stdout;
  std::vector<Token> out;
  CTBLYYSTYPE lval;
  for (int kind; (kind = ctblyylex(&lval, reader)) != CTBL_YYEOF;) {
    // One lval serves the whole loop, so it is read just for the kinds that carry a value; for the
    // others it could still hold that of an earlier token.
    std::string value;
    if (kind == CTBL_IDENT || kind == CTBL_FLOAT || kind == CTBL_STRING || kind == CTBL_PRAGMA) value = lval.text;
    // Going through the number drops leading zeros, so "007" compares as "7".
    if (kind == CTBL_INTEGER) value = std::to_string(lval.value);
    out.push_back({kind, value});
  }
  std::fclose(in);
  return out;
}

struct LexCase {
  const char* name;
  const char* text;
  std::vector<Token> expected;
};

void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }

class CtblScanner : public testing::TestWithParam<LexCase> {};

TEST_P(CtblScanner, Tokens) { EXPECT_EQ(tokens(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CtblScanner,
    testing::Values(
        LexCase{"KeywordWithColon", "end: end", {{CTBL_K_END, ""}, {CTBL_IDENT, "end"}}},
        LexCase{"UnknownWordKeepsColon", "foo: d_k1:", {{CTBL_IDENT, "foo:"}, {CTBL_K_D_K1, ""}}},
        LexCase{"ColonAfterBlankIsAToken", "end :", {{CTBL_IDENT, "end"}, {':', ""}}},
        LexCase{"Integer", "007 12", {{CTBL_INTEGER, "7"}, {CTBL_INTEGER, "12"}}},
        LexCase{"Floats", "1.5e3 1.5f 2e+4 12.", {{CTBL_FLOAT, "1.5e3"}, {CTBL_FLOAT, "1.5"}, {CTBL_FLOAT, "2e+4"}, {CTBL_FLOAT, "12."}}},
        LexCase{"StringWithDoubledQuote", "\"a\"\"b c\"", {{CTBL_STRING, "a\"b c"}}},
        LexCase{"Pragma", "%lc: 1 2-3%", {{CTBL_PRAGMA, "%lc: 1 2-3%"}}},
        LexCase{"CommentAndMinus", "-- note\n- 3", {{'-', ""}, {CTBL_INTEGER, "3"}}},
        LexCase{"CarriageReturnIsAToken", "end:\r\n", {{CTBL_K_END, ""}, {'\r', ""}}},
        LexCase{"PredefinedIndex", "$ 3", {{'$', ""}, {CTBL_INTEGER, "3"}}}),
    [](const testing::TestParamInfo<LexCase>& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  const char* text;
  const char* message;  // regex on the standard error stream
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class CtblError : public testing::TestWithParam<ErrorCase> {};

// Called without tables, since the run ends before there is a result to look at; expect_fatal
// checks the status as well as the message.
TEST_P(CtblError, EndsWithStatus255) {
  std::string text = GetParam().text;
  expect_fatal([&] { read_ctbl_text(text); }, GetParam().message);
}

// The shortest ending of a main module's table, to be put after the declarations. The 0 after
// "controls:" counts registers, so the return and halting controls do not go into it.
const char* kTail = "dependencies: 0\nend:\ncontrols: 0\nreturn: r 0 halting: h\nend:\nendmodule:\n";

// Nothing is put between the two parts, so head has to end with a newline of its own.
std::string with_tail(const std::string& head) { return head + kTail; }

// Lines are counted from 0, as the newlines read so far: the "1e" on the third line is reported
// with 2. The value 2147483648 is one more than a 32-bit int can hold. The anchors at both ends
// make sure that the message is the whole output.
INSTANTIATE_TEST_SUITE_P(
    Scanner, CtblError,
    testing::Values(
        ErrorCase{"ExponentWithoutDigits", "sc8:\nmodule: m\n1e", "^### 2 : Bad float number \\(exp missing\\)\n$"},
        ErrorCase{"StringWrapped", "\"ab\ncd\"", "^### 0 : string wrapped\n$"},
        ErrorCase{"EofInString", "\"ab", "^### 0 : EOF in string\n$"},
        ErrorCase{"PragmaWrapped", "%ab\n%", "^### 0 : Quorin pragma wrapped\n$"},
        ErrorCase{"EofInPragma", "%ab", "^### 0 : EOF in Quorin pragma\n$"},
        ErrorCase{"EofInComment", "sc8: -- note", "^### 0 : Unexpected EOF\n$"},
        ErrorCase{"Caret", "sc8: ^", "^### 0 : character \\^ not allowed\n$"},
        ErrorCase{"IntegerOutOfRange", "sc8:\nmodule: m\npauses: 2147483648", "^### 2 : integer out of range\n$"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Grammar, CtblError,
    testing::Values(
        ErrorCase{"FirstLine", "module: m\n", "^### 0 : syntax error\n$"},
        ErrorCase{"LineCountsNewlines", "sc8:\nmodule: m\n\nfoo\n", "^### 3 : syntax error\n$"},
        ErrorCase{"CarriageReturn", "sc8:\r\nmodule: m\n", "^### 0 : syntax error\n$"},
        ErrorCase{"SortedWithoutMain", "sc8: sorted:\nmodule: m\n", "^### 0 : syntax error\n$"},
        ErrorCase{"TablesOutOfOrder", "sc8:\nmodule: m\nvariables: 0\nend:\nsignals: 0\nend:\n", "^### 4 : syntax error\n$"},
        ErrorCase{"TokenAfterEndmodule", "sc8:\nmodule: m\ndependencies: 0\nend:\ncontrols: 0\nreturn: r 0 halting: h\nend:\nendmodule:\nx\n", "^### 8 : syntax error\n$"},
        ErrorCase{"UnknownKind", "sc8:\nmodule: m\ndependencies: 1\n0: a Foo : - : 0 0 0/0\nend:\n", "^\\*\\*\\* a\n$"},
        ErrorCase{"DoubleNetKindWord", "sc8:\nmodule: m\ndependencies: 1\n0: t Single y : 0 0 0/0\nend:\n", "^\\*\\*\\* y: dependency kind Single where DoubleNet is expected\n$"},
        ErrorCase{"ActNetKindWord", "sc8:\nmodule: m\ndependencies: 1\n0: a InNet : 0 0 0/0\nend:\n", "^\\*\\*\\* a: dependency kind InNet where ActNet is expected\n$"},
        ErrorCase{"MoreDependencies", "sc8:\nmodule: m\ndependencies: 1\n0: a ActNet : 0 0 0/0\n1: b ActNet : 0 0 0/0\nend:\n", "^### 5 : more dependencies than the 1 announced\n$"},
        ErrorCase{"FewerDependencies", "sc8:\nmodule: m\ndependencies: 2\n0: a ActNet : 0 0 0/0\nend:\n", "^### 4 : 2 dependencies announced, 1 given\n$"},
        ErrorCase{"MoreRegisters", "sc8:\nmodule: m\ndependencies: 0\nend:\ncontrols: 0\n0: r ext_out: a ext_in: b\nend:\n", "^### 5 : more registers than the 0 announced\n$"},
        ErrorCase{"FewerRegisters", "sc8:\nmodule: m\ndependencies: 0\nend:\ncontrols: 1\nend:\n", "^### 5 : 1 registers announced, 0 given\n$"},
        ErrorCase{"PredefinedOutOfRange", "sc8:\nmodule: m\ndependencies: 1\n0: a ActNet : $2147483647 0 0/0\nend:\n", "^### 3 : integer out of range\n$"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(CtblError, DeepNestingOverflowsTheParserStack) {
  std::string calls;
  // The calls are opened and not closed, so the parser has to keep each level on its stack. It
  // runs out of room before it reaches the end of the text, which would otherwise be a syntax
  // error.
  for (int i = 0; i < 20000; ++i) calls += "1(";
  std::string text = "sc8:\nmodule: m\nconstants: 1\n0: c 0 value: " + calls;
  expect_fatal([&] { read_ctbl_text(text); }, "^### 3 : yacc stack overflow\n$");
}

TEST(CtblReader, MinimalTableWithoutPausesEchoesTheDependenciesKeyword) {
  ctbl_tables_s tables;
  std::string echo = read_ctbl_text(
      "sc8: main: module: m dependencies: 0 end: controls: 0 return: r 0 halting: h end: endmodule:", &tables);
  // With no pause table to stop at, the echo runs through the keyword "dependencies:" and the one
  // character after it; the count 0 is no longer echoed.
  EXPECT_EQ(echo, "sc8: main: module: m dependencies: ");
  EXPECT_EQ(tables.controls.k0(), "r");
  EXPECT_EQ(tables.controls.k1(), "h");
}

TEST(CtblReader, EchoStopsAfterThePauseTableEndAndOneCharacter) {
  std::string head =
      "sc8: main:\n-- declarations\nmodule: m\nsignals: 1\n0: input: I 5 pure: bool: 2 3 previous: - %lc: 1 2 3%\nend:\n"
      "pauses: 1\n0: \nend:\n";
  EXPECT_EQ(read_ctbl_text(head + "\n" + kTail), head);
}

TEST(CtblReader, DeclarationTablesOfEveryKind) {
  // One table of each kind, in an order the grammar accepts; TablesOutOfOrder shows that signals
  // after variables are refused. The pause table stands last because the echo stops after it,
  // which lets the whole head be compared.
  std::string head = (
      "sc8: main: sorted:\nmodule: m\n"
      "instances: 1 root: 0\n0: m / p 1 \"f.q\" \"m\" %x%\nend:\n"
      "types: 1\n0: T - $1 2 -\nend:\n"
      "constants: 2\n0: c $1 value: #-5\n1: d 0 value: $13(2,#1.5e3,@$0,?1,#\"s\")\nend:\n"
      "functions: 1\n0: f ($1,0) : $2\nend:\n"
      "procedures: 1\n0: p (0) ()\nend:\n"
      "signals: 7\n0: input: I 5 pure: bool: 2 3 previous: -\n1: output: O 4 single: 3 - - - - previous: 2\n"
      "2: inputoutput: B 1 2 multiple: 4 - - - - $1 bool: 1 2 previous: -\n3: return: R 0 pure: bool: 1 1 previous: -\n"
      "4: sensor: S single: 2 - - - - bool: 1 1 previous: -\n5: local: L pure: previous: 7\n6: trap: T pure:\nend:\n"
      "implications: 1\n0: 1 2\nend:\nexclusions: 1\n0: (1,2,$3)\nend:\n"
      "variables: 1\n0: $0 value: #1 %sigbool: 0%\nend:\n"
      "tasks: 1\n0: t (1 $2) ()\nend:\nexecs: 1\n0: 0 1 (2,3) (#1,4)\nend:\n"
      "actions: 13\n0: goto: $1\n1: if: 3\n2: call: 0 (1,2) (#1,@$0)\n3: output: 1\n4: reset: 1\n5: combine: 1 #2\n"
      "6: start: 0\n7: kill: 0\n8: return: 0\n9: suspend: 0\n10: activate: 0\n11: dsz: 1\n12: input: 0\nend:\n"
      "pauses: 0\nend:\n");
  // The echo alone would not prove that the tail was accepted, but the read has to get through it
  // to return.
  EXPECT_EQ(read_ctbl_text(with_tail(head)), head);  // a syntax error would throw
}

TEST(CtblReader, DependencyForms) {
  ctbl_tables_s tables;
  // Covers the three shapes of an entry: a kind followed by a colon and an action, DoubleNet with
  // a second name, and ActNet with an access list.
  read_ctbl_text(
      "sc8:\nmodule: m\ndependencies: 3\n"
      "7: a InNet : - : 3 0 0/0\n"
      "8: t DoubleNet y 0 : $2 - trace: %p%\n"
      "9: z ActNet 2 0 : 4 2 1/2\n"
      "end:\ncontrols: 0\nend:\nendmodule:\n",
      &tables);
  ASSERT_EQ(tables.dependency_table.size(), 3u);
  const dependency_s* a = &tables.dependency_table[0];
  // The entry is numbered 7 in the text, but its index is its position in the table.
  EXPECT_EQ(a->index, 0);
  EXPECT_EQ(a->name, "a");
  EXPECT_EQ(a->type, DEP_IN);
  EXPECT_EQ(a->attr.action_index, UNDEFINED_INDEX);
  EXPECT_EQ(a->attr.signal_index, 3);
  EXPECT_EQ(a->instance_index, 0);
  EXPECT_EQ(a->l, 0);
  EXPECT_EQ(a->d, 0);

  const dependency_s* t = &tables.dependency_table[1];
  EXPECT_EQ(t->type, DEP_DOUBLE);
  // In this form the first name goes to other_name and the second, after the kind word, becomes
  // the entry's name.
  EXPECT_EQ(t->other_name, "t");
  EXPECT_EQ(t->name, "y");
  EXPECT_EQ(t->access_list, (std::vector<int>{0}));
  // A predefined index $n is stored as -1 - n, so $2 gives -3 and cannot be mistaken for a table
  // position.
  EXPECT_EQ(t->attr.action_index, -3);
  EXPECT_EQ(t->attr.signal_index, UNDEFINED_INDEX);
  EXPECT_EQ(t->instance_index, UNDEFINED_INDEX);
  // "trace:" stands in place of the l/d pair and makes both negative, which the net table takes as
  // no incarnation.
  EXPECT_EQ(t->l, -1);
  EXPECT_EQ(t->d, -1);

  const dependency_s* z = &tables.dependency_table[2];
  EXPECT_EQ(z->type, DEP_ACT);
  // The numbers before the colon, in the order written. After it come the action 4, the instance 2
  // and the pair 1/2.
  EXPECT_EQ(z->access_list, (std::vector<int>{2, 0}));
  EXPECT_EQ(z->attr.action_index, 4);
  EXPECT_EQ(z->instance_index, 2);
  EXPECT_EQ(z->l, 1);
  EXPECT_EQ(z->d, 2);
}

TEST(CtblReader, KindWordsOfTheFirstForm) {
  ctbl_tables_s tables;
  read_ctbl_text(
      "sc8:\nmodule: m\ndependencies: 7\n0: a InaNet : 1 : 2 0 0/0\n1: a OutNet : - : 2 0 0/0\n"
      "2: a OutuNet : 1 : 2 0 0/0\n3: a InNet : - : 2 0 0/0\n4: a InuNet : - : 2 0 0/0\n"
      "5: a K0 : - : - 0 0/0\n6: a K1 : - : - 0 0/0\nend:\ncontrols: 0\nend:\nendmodule:\n",
      &tables);
  // In the order of the entries above, since the loop compares by position.
  const dependency_type_e expected[] = {DEP_INA, DEP_OUT, DEP_OUTU, DEP_IN, DEP_INU, DEP_K0, DEP_K1};
  // An ASSERT, because the loop below would read past the end of a shorter table.
  ASSERT_EQ(tables.dependency_table.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(tables.dependency_table[i].type, expected[i]) << i;
}

TEST(CtblReader, SubmoduleControlsAndRegisters) {
  ctbl_tables_s tables;
  // The 2 after "controls:" announces the two registers and leaves out the control words before
  // them. "go:" is given twice to show which one stays, and just r0 has the optional "halt:" part.
  read_ctbl_text(
      "sc8:\nmodule: m\npauses: 0\nend:\ndependencies: 0\nend:\ncontrols: 2\n"
      "go: g res: r s_kill: sk d_kill: dk d_stay: ds s_k0: a d_k0: b s_k1: c d_k1: d sel: s go: g2\n"
      "0: r0 halt: 4 ext_out: o0 ext_in: i0\n1: r1 ext_out: o1 ext_in: i1\nend:\nendmodule:\n",
      &tables);
  const controls_u& c = tables.controls;
  EXPECT_EQ(c.go, "g2");  // a later control replaces an earlier one
  EXPECT_EQ(c.res, "r");
  EXPECT_EQ(c.skill, "sk");
  EXPECT_EQ(c.dkill, "dk");
  EXPECT_EQ(c.dstay, "ds");
  EXPECT_EQ(c.sk0, "a");
  EXPECT_EQ(c.dk0, "b");
  EXPECT_EQ(c.sk1, "c");
  EXPECT_EQ(c.dk1, "d");
  EXPECT_EQ(c.sel, "s");
  // Stops the test here if a register is missing, before the second one is addressed.
  ASSERT_EQ(tables.reg_table.size(), 2u);
  const register_s* r1 = &tables.reg_table[1];
  EXPECT_EQ(r1->index, 1);
  EXPECT_EQ(r1->name, "r1");
  EXPECT_EQ(r1->extout_name, "o1");
  EXPECT_EQ(r1->extin_name, "i1");
}

// The two controls may come in either order, each keyword deciding where its name goes: "return:"
// sets k0 and "halting:" k1. The number after the return name does not become part of it.
TEST(CtblReader, HaltingBeforeReturn) {
  ctbl_tables_s tables;
  read_ctbl_text("sc8:\nmodule: m\ndependencies: 0\nend:\ncontrols: 0\nhalting: h return: r 3\nend:\nendmodule:\n",
                 &tables);
  EXPECT_EQ(tables.controls.k0(), "r");
  EXPECT_EQ(tables.controls.k1(), "h");
}

}  // namespace
