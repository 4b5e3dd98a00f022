// Reader tests that look at the model itself: what the text does not print back
// (run entries, predefined parts, dumb fillers) and when the hook is called.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"
#include "hubkit6/tests/AsProgram.h"

namespace {

// Feeds sc text to the parser through an in-memory stream and checks the modules that come out, or
// the message and exit status when the text is refused. The parser hands each module to the hook
// defined here, which stores it in modules and notes it in calls together with the reader's line.
// Read empties both lists first, so a module pointer from one Read dangles after the next. Refused
// texts run inside EXPECT_EXIT, in a child process, so the error that ends such a read leaves this
// process and its reader state untouched.
struct HookCall {
  tessil::ScModule* module;
  int line;  // reader line at the moment of the call
};
// The pointers are borrowed: each is valid only while modules, filled by the same hook, still
// holds the object.
std::vector<HookCall> calls;
// The reader hands the modules over; they live until the next read.
std::vector<std::unique_ptr<tessil::ScModule>> modules;

// Reads text completely and returns the modules handed to the hook, in order.
std::vector<HookCall> Read(const std::string& text) {
  calls.clear();
  modules.clear();
  // The stream works directly on the bytes of text, which outlives it because the stream is closed
  // before returning. Mode "r" keeps the const_cast harmless.
  FILE* input = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EXPECT_NE(input, nullptr);
  // Line counter, scanner and builder are process-wide. Without the restart a second Read would go
  // on counting from the previous text and would not be reading the new stream.
  tessil::ScReaderRestart(input);
  // Reader errors throw instead of returning a nonzero value, so a refused text never gets as far
  // as this check or the fclose.
  EXPECT_EQ(yyparse(), 0);
  std::fclose(input);
  // Returns a copy of the list, but the modules themselves stay owned by the global vector.
  return calls;
}

// Returns null when no module arrived, which is why callers assert on the pointer before using it.
// With several modules the count check fails and the first one is returned.
tessil::ScModule* ReadOne(const std::string& text) {
  std::vector<HookCall> got = Read(text);
  EXPECT_EQ(got.size(), 1u);
  return got.empty() ? nullptr : got[0].module;
}

}  // namespace

// Takes ownership of the module. The line has to be sampled here, during the call, because the
// counter moves on as soon as the scanner passes the next newline.
void tessil::ProcessScModule(tessil::ScModule* module) {
  modules.emplace_back(module);
  calls.push_back({module, tessil::ScReaderLine()});
}

// The second text yields tokens for neither blanks nor comment, so the parser sees the same empty
// input as in the first.
TEST(ScReader, EmptyInputNeverCallsTheHook) {
  EXPECT_TRUE(Read("").empty());
  EXPECT_TRUE(Read("  -- only a comment\n\n").empty());
}

// The hook runs before the next token is read: the newline after "endmodule:" is
// still unread, so the line counter stands on the "endmodule:" line.
TEST(ScReader, HookRunsBeforeTheNextTokenIsRead) {
  std::vector<HookCall> got =
      Read("sc8:\nmodule: a\nendmodule:\n\n\nsc8:\nmodule: b\n\nendmodule:\n");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_STREQ(got[0].module->Name(), "a");
  EXPECT_EQ(got[0].line, 3);
  EXPECT_STREQ(got[1].module->Name(), "b");
  EXPECT_EQ(got[1].line, 9);
}

// Each row adds one keyword to the row before, so each flag is seen to change alone: "main:" sets
// IsMain while IsSorted stays 0.
TEST(ScReader, HeaderFlags) {
  struct Row {
    const char* header;
    int main, sorted;
  } rows[] = {{"sc8:", 0, 0}, {"sc8: main:", 1, 0}, {"sc8: main: sorted:", 1, 1}};
  for (const Row& row : rows) {
    tessil::ScModule* m = ReadOne(std::string(row.header) + "\nmodule: m\nendmodule:\n");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->IsMain(), row.main) << row.header;
    EXPECT_EQ(m->IsSorted(), row.sorted) << row.header;
  }
}

// The tables are dereferenced without a null check, since a section missing from the text must
// still leave a table object behind. Predefined entries are counted apart from Size(): the type
// table has Size() 0 and PredefinedSize() 5.
TEST(ScReader, AbsentSectionsGetEmptyTables) {
  tessil::ScModule* m = ReadOne("sc8:\nmodule: m\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetInstanceTable()->Size(), 0);
  // Without an "instances:" section there is no "root:" line either, and the root falls back to
  // the plain number 0.
  EXPECT_TRUE(m->GetInstanceTable()->Root()->IsNum());
  EXPECT_EQ(m->GetInstanceTable()->Root()->Value(), 0);
  EXPECT_EQ(m->GetTypeTable()->Size(), 0);
  EXPECT_EQ(m->GetTypeTable()->PredefinedSize(), 5);
  EXPECT_EQ(m->GetConstantTable()->PredefinedSize(), 2);
  EXPECT_EQ(m->GetFunctionTable()->PredefinedSize(), 49);
  EXPECT_EQ(m->GetProcedureTable()->PredefinedSize(), 5);
  EXPECT_EQ(m->GetSignalTable()->Size(), 0);
  EXPECT_EQ(m->GetImplicationTable()->Size(), 0);
  EXPECT_EQ(m->GetExclusionTable()->Size(), 0);
  EXPECT_EQ(m->GetVariableTable()->Size(), 0);
  EXPECT_EQ(m->GetTaskTable()->Size(), 0);
  EXPECT_EQ(m->GetExecTable()->Size(), 0);
  EXPECT_EQ(m->GetActionTable()->Size(), 0);
  EXPECT_EQ(m->GetPauseTable()->Size(), 0);
  EXPECT_EQ(m->GetNetTable()->Size(), 0);
  EXPECT_EQ(m->GetNetTable()->PredefinedSize(), 2);
  EXPECT_EQ(m->GetRunList()->Size(), 0);
}

// Five nets are declared but only 0, 1 and 3 are written. This leaves one gap in the middle, 2,
// and one at the end, 4, and both must be filled so that no Get(n) returns null.
TEST(ScReader, NetNumbersLeftOutBecomeDumbNets) {
  tessil::ScModule* m = ReadOne(
      "sc8:\nmodule: m\nnets: 5 registers: 0 signals: 0\n"
      "0: a 0 trace: go:\n1: b 0 trace: 0\n3: c 0 trace: 1\nend:\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  tessil::NetTable* nets = m->GetNetTable();
  ASSERT_EQ(nets->Size(), 5);
  const bool dumb[] = {false, false, true, false, true};
  for (int n = 0; n < 5; ++n) {
    ASSERT_NE(nets->Get(n), nullptr) << n;
    EXPECT_EQ(nets->Get(n)->IsDumb(), dumb[n]) << n;
  }
  // No entry supplied a number for net 2, so its own index is undefined even though it sits in
  // slot 2.
  EXPECT_TRUE(nets->Get(2)->OwnIndex()->IsUndefined());
}

// The text holds a single net, a register, while the header claims 7 registers and 9 signals. The
// counts must therefore come from the header and not from counting the entries.
TEST(ScReader, RegisterCountsAreTheHeaderValues) {
  tessil::ScModule* m = ReadOne(
      "sc8:\nmodule: m\nnets: 1 registers: 7 signals: 9\n0: r 0 trace: reg: $1 "
      "0\nend:\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetNetTable()->RegisterCount(), 7);
  EXPECT_EQ(m->GetNetTable()->SignalCount(), 9);
}

// A run is never printed, so its contents are checked here.
TEST(ScReader, RunEntryWithDepthAndTwoSurfaces) {
  // The range 1-7 reserves exactly the nets the run names: sel 1, K0 2 and K1 3 in the depth, K0 4
  // and K1 5 in the first surface, K0 6 and K1 7 in the second. Nets 0 and 8 around it bring the
  // total to the declared 9.
  tessil::ScModule* m = ReadOne(
      "sc8:\nmodule: m\nnets: 9 registers: 0 signals: 0\n"
      "0: g 0 trace: go:\n"
      "1-7: Run: sub [types: t=0, u=1; constants: c=#1; procedures: p=2; tasks: ;"
      " signals: S=4; 3] {2 1/0: res: 0 stay: $1 sel: 1 kill: 0 K0: 2 K1: 3"
      " trace: : go: 0 kill: 0 K0: 4 K1: 5 0/2: go: $0 kill: 0 K0: 6 K1: 7 } %lc: 1 2 3%\n"
      "8: h 0 trace: go:\nend:\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->GetRunList()->Size(), 1);
  tessil::Run* run = m->GetRunList()->Get(0);
  EXPECT_STREQ(run->Id()->Name(), "sub");
  // With only one name in the text, the same name answers for both identifiers.
  EXPECT_STREQ(run->SecondId()->Name(), "sub");
  EXPECT_EQ(run->TypeRenamings()->Size(), 2);
  EXPECT_STREQ(run->TypeRenamings()->Get(1)->Id()->Name(), "u");
  EXPECT_EQ(run->TypeRenamings()->Get(1)->Target()->Value(), 1);
  EXPECT_EQ(run->ConstantRenamings()->Size(), 1);
  EXPECT_TRUE(run->ConstantRenamings()->Get(0)->Value()->IsInteger());
  // The text leaves out "functions:" altogether but writes "tasks: ;" with nothing in it. Both
  // must give an empty list, not a null one.
  EXPECT_EQ(run->FunctionRenamings()->Size(), 0);
  EXPECT_EQ(run->ProcedureRenamings()->Size(), 1);
  EXPECT_EQ(run->TaskRenamings()->Size(), 0);
  EXPECT_EQ(run->SignalRenamings()->Size(), 1);
  // The scope is the bare 3 that closes the bracket after the last renaming.
  EXPECT_TRUE(run->Scope()->IsNum());
  EXPECT_EQ(run->Scope()->Value(), 3);
  ASSERT_EQ(run->Pragmas()->Size(), 1);
  EXPECT_TRUE(run->Pragmas()->Get(0)->IsSourceRef());
  // The depth is the block with "res:", "stay:" and "sel:". The blocks that start with "go:" after
  // their incarnation are the surfaces.
  ASSERT_NE(run->Depth(), nullptr);
  EXPECT_EQ(run->Depth()->Incarn()->First(), 1);
  // A "$" marks a predefined index: "stay: $1" is predefined, while "sel: 1" is the ordinary
  // number 1.
  EXPECT_TRUE(run->Depth()->StayIdx()->IsPredefined());
  EXPECT_EQ(run->Depth()->SelIdx()->Value(), 1);
  ASSERT_EQ(run->Surfaces()->Size(), 2);
  EXPECT_TRUE(run->Surfaces()->Get(0)->Incarn()->IsTrace());
  EXPECT_EQ(run->Surfaces()->Get(1)->Incarn()->Second(), 2);
  EXPECT_TRUE(run->Surfaces()->Get(1)->GoIdx()->IsPredefined());

  // Seven sub-output nets at the numbers the run gives, with its instance number.
  tessil::NetTable* nets = m->GetNetTable();
  // The field first is the expected First() of the net's incarnation: 1 from the depth's "1/0", -1
  // for a surface marked "trace:", and 0 from "0/2".
  struct Row {
    int number;
    const char* name;
    bool trace;
    int first;
  } rows[] = {{1, "SUB_SEL", false, 1}, {2, "SUB_K0", false, 1}, {3, "SUB_K1", false, 1},
              {4, "SUB_K0", true, -1},  {5, "SUB_K1", true, -1}, {6, "SUB_K0", false, 0},
              {7, "SUB_K1", false, 0}};
  for (const Row& row : rows) {
    tessil::Net* net = nets->Get(row.number);
    ASSERT_NE(net, nullptr) << row.number;
    EXPECT_TRUE(net->IsSubOutput()) << row.number;
    EXPECT_EQ(net->OwnIndex()->Value(), row.number);
    EXPECT_STREQ(net->Name(), row.name) << row.number;
    // The instance number is the 2 right after the opening brace, not the scope 3 before it.
    EXPECT_EQ(net->Id()->InstanceIdx()->Value(), 2) << row.number;
    EXPECT_EQ(net->IsTrace(), row.trace) << row.number;
    EXPECT_EQ(net->Incarn()->First(), row.first) << row.number;
    // Nets made by a run have no expression of their own and an empty access list.
    EXPECT_EQ(net->GetExpr(), nullptr);
    EXPECT_EQ(net->AccessList()->Size(), 0);
  }
  // The entry after the range must land in slot 8, behind the seven nets the run created.
  EXPECT_TRUE(nets->Get(8)->IsGo());
}

TEST(ScReader, RunWithTwoNamesAndFirstScope) {
  // The only block has "res:", "stay:" and "sel:", so it is a depth and the surface list stays
  // empty. Its sel, K0 and K1 nets are 0, 1 and 2, which fill the range 0-2.
  tessil::ScModule* m = ReadOne(
      "sc8:\nmodule: m\nnets: 3 registers: 0 signals: 0\n"
      "0-2: Run: a / b [first:] {0 trace: : res: 0 stay: 0 sel: 0 kill: 0 K0: 1 K1: 2 }\n"
      "end:\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->GetRunList()->Size(), 1);
  tessil::Run* run = m->GetRunList()->Get(0);
  EXPECT_STREQ(run->Id()->Name(), "a");
  EXPECT_STREQ(run->SecondId()->Name(), "b");
  // "first:" stands where a scope number could be and is stored as an undefined index.
  EXPECT_TRUE(run->Scope()->IsUndefined());
  EXPECT_EQ(run->Surfaces()->Size(), 0);
  EXPECT_EQ(run->Pragmas()->Size(), 0);
  EXPECT_EQ(run->TypeRenamings()->Size(), 0);
  EXPECT_EQ(run->ConstantRenamings()->Size(), 0);
}

// Each expression form builds its own class; atoms keep their text as written.
TEST(ScReader, ExpressionForms) {
  // The field kind points to a member function, so one loop can ask each expression a different
  // question. The printed text shows what is kept: "#007" becomes "#7" because integers are stored
  // by value, "#-1.50" keeps its last zero, and blanks between tokens vanish.
  struct Row {
    const char* text;
    bool (tessil::Expr::*kind)() const;
    const char* printed;
  } rows[] = {
      {"#007", &tessil::Expr::IsInteger, "#7"},
      {"# - 3", &tessil::Expr::IsInteger, "#-3"},
      {"#12.f", &tessil::Expr::IsFloat, "#12.f"},
      {"#-1.50", &tessil::Expr::IsDouble, "#-1.50"},
      {"#\"x y\"", &tessil::Expr::IsString, "#\"x y\""},
      {"@ $ 1", &tessil::Expr::IsConstantRef, "@$1"},
      {"?3", &tessil::Expr::IsSensorRef, "?3"},
      {"5", &tessil::Expr::IsVariableRef, "5"},
      {"$13 ( 1 , #2 )", &tessil::Expr::IsFunctionCall, "$13(1,#2)"},
      {"$19()", &tessil::Expr::IsFunctionCall, "$19()"},
  };
  for (const Row& row : rows) {
    // The expression is placed as the value of the only variable. The declaration keeps the same
    // $1 for strings, floats and calls alike, so the rows rely on the reader accepting such
    // mixtures.
    tessil::ScModule* m = ReadOne(std::string("sc8:\nmodule: m\nvariables: 1\n0: $1 value: ") +
                                  row.text + "\nend:\nendmodule:\n");
    ASSERT_NE(m, nullptr) << row.text;
    tessil::Expr* value = m->GetVariableTable()->Get(0)->Value();
    ASSERT_NE(value, nullptr) << row.text;
    EXPECT_TRUE((value->*row.kind)()) << row.text;
    std::ostringstream printed;
    value->Print(printed);
    EXPECT_EQ(printed.str(), row.printed) << row.text;
  }
}

TEST(ScReader, SyntaxErrorEndsTheProgram) {
  EXPECT_EXIT(hubkit6::AsProgram([&] { Read("sc8:\nmodule: m\n\nfoo\n"); }),
              testing::ExitedWithCode(1), "^parse error, line 4, last token 'foo'\n$");
  EXPECT_EXIT(hubkit6::AsProgram([&] { Read("sc8:\nmodule: m\n"); }), testing::ExitedWithCode(1),
              "^parse error, line 3, last token ''\n$");
}

// A section declared with 2 entries takes them in any order and then extends in order.
TEST(ScReader, EntriesInAnyOrderThenBeyondTheDeclaredCount) {
  // Entries 1 and 0 fill the two declared slots out of order. Entries 2 and 3 then each extend the
  // table by one, giving 4.
  tessil::ScModule* m = ReadOne("sc8:\nmodule: m\npauses: 2\n1:\n0:\n2:\n3:\nend:\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  tessil::PauseTable* pauses = m->GetPauseTable();
  ASSERT_EQ(pauses->Size(), 4);
  for (int n = 0; n < 4; ++n) {
    ASSERT_NE(pauses->Get(n), nullptr) << n;
    // Each pause must sit in the slot of its own number, so filling slots in reading order, which
    // would put 1 into slot 0, fails here.
    EXPECT_EQ(pauses->Get(n)->OwnIndex()->Value(), n);
  }
}

namespace {

// Texts the grammar refuses, with where the reader stops. Every text starts with the
// lines "sc8:" and "module: m", so the body given here begins on line 3.
struct Refusal {
  // Becomes part of the test name, so it must be unique in the table and use only letters, digits
  // and underscores.
  const char* label;
  const char* body;
  // Counted from the start of the whole text, not of the body: the first line of the body is 3.
  int line;
  // The token at which the parser gave up. Keywords include their colon, as in "end:", while a
  // word that is no keyword is an identifier without it, as in "k0".
  const char* lastToken;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Refusal. Failures then show the label instead of raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.label; }

const Refusal kRefusals[] = {
    // Section order and section heads.
    {"execs_before_variables", "execs: 0\nend:\nvariables: 0\nend:\nendmodule:\n", 5,
     "variables:"},
    {"nets_before_pauses", "nets: 0 registers: 0 signals: 0\nend:\npauses: 0\nend:\nendmodule:\n",
     5, "pauses:"},
    {"instances_without_root", "instances: 0\nend:\nendmodule:\n", 4, "end:"},
    {"net_counts_out_of_order", "nets: 0 signals: 0 registers: 0\nend:\nendmodule:\n", 3,
     "signals:"},
    {"negative_count", "pauses: -1\nend:\nendmodule:\n", 3, "-"},
    {"predefined_own_index", "pauses: 1\n$0:\nend:\nendmodule:\n", 4, "$"},
    {"second_endmodule", "endmodule:\nendmodule:\n", 4, "endmodule:"},
    {"keyword_in_lower_case", "nets: 1 registers: 0 signals: 0\n0: k 0 trace: k0: 1\nend:\n"
     "endmodule:\n", 4, "k0"},
    // What the writer prints but the grammar does not take.
    {"suboutput_body", "nets: 1 registers: 0 signals: 0\n0: s 0 trace: suboutput:\nend:\n"
     "endmodule:\n", 4, "suboutput"},
    {"dumb_body", "nets: 1 registers: 0 signals: 0\n0: d 0 trace: dumb:\nend:\nendmodule:\n", 4,
     "dumb"},
    {"input_without_bool", "signals: 1\n0: input: I 0 pure: previous: -\nend:\nendmodule:\n", 4,
     "previous:"},
    {"predefined_bool", "signals: 1\n0: local: L pure: bool: $1 2 previous: -\nend:\n"
     "endmodule:\n", 4, "$"},
    {"multiple_first_further_undefined",
     "signals: 1\n0: local: L multiple: 4 - - - - $1 previous: -\nend:\nendmodule:\n", 4, "-"},
    // Signal forms.
    {"multiple_without_combine",
     "signals: 1\n0: local: L multiple: 4 5 - - - - previous: -\nend:\nendmodule:\n", 4, "-"},
    {"single_without_variable",
     "signals: 1\n0: local: L single: - - - - - previous: -\nend:\nendmodule:\n", 4, "-"},
    {"trap_with_previous", "signals: 1\n0: trap: T pure: previous: -\nend:\nendmodule:\n", 4,
     "previous:"},
    {"sensor_with_index", "signals: 1\n0: sensor: S 0 pure: bool: 1 2 previous: -\nend:\n"
     "endmodule:\n", 4, "0"},
    {"local_without_previous", "signals: 1\n0: local: L pure:\nend:\nendmodule:\n", 5, "end:"},
    // Net forms.
    {"control_net_with_access", "nets: 1 registers: 0 signals: 0\n0: g 0 trace: go: access: (1)\n"
     "end:\nendmodule:\n", 4, "access:"},
    {"input_presence_with_access",
     "nets: 1 registers: 0 signals: 0\n0: i 0 trace: inp: 0 access: (1) 1\nend:\nendmodule:\n", 4,
     "access:"},
    {"acquired_predefined", "nets: 1 registers: 0 signals: 0\n0: a 0 trace: ina: $1 act: 1 0 1\n"
     "end:\nendmodule:\n", 4, "$"},
    {"output_updated_without_action",
     "nets: 1 registers: 0 signals: 0\n0: o 0 trace: outu: 1 1\nend:\nendmodule:\n", 4, "1"},
    {"register_init_not_predefined",
     "nets: 1 registers: 1 signals: 0\n0: r 0 trace: reg: 1 0\nend:\nendmodule:\n", 4, "1"},
    {"commas_between_operands",
     "nets: 1 registers: 0 signals: 0\n0: x 0 trace: or: (1, 2)\nend:\nendmodule:\n", 4, ","},
    {"double_negation", "nets: 1 registers: 0 signals: 0\n0: x 0 trace: !!1\nend:\nendmodule:\n",
     4, "!"},
    {"predefined_instance", "nets: 1 registers: 0 signals: 0\n0: x $0 trace: 1\nend:\nendmodule:\n",
     4, "$"},
    {"trace_with_numbers",
     "nets: 1 registers: 0 signals: 0\n0: x 0 trace: 1/2 go:\nend:\nendmodule:\n", 4, "/"},
    // Run entries.
    {"run_without_range", "nets: 3 registers: 0 signals: 0\n0: Run: r [first:] {0 trace: : res: 0"
     " stay: 0 sel: 0 kill: 0 K0: 1 K1: 2 }\nend:\nendmodule:\n", 4, "Run:"},
    {"run_scope_undefined", "nets: 3 registers: 0 signals: 0\n0-2: Run: r [-] {0 trace: : res: 0"
     " stay: 0 sel: 0 kill: 0 K0: 1 K1: 2 }\nend:\nendmodule:\n", 4, "-"},
    {"run_renamings_out_of_order", "nets: 3 registers: 0 signals: 0\n0-2: Run: r [signals: S=1;"
     " types: t=0; first:] {0 trace: : res: 0 stay: 0 sel: 0 kill: 0 K0: 1 K1: 2 }\nend:\n"
     "endmodule:\n", 4, "types:"},
    // Expressions and declarations.
    {"dot_after_double", "constants: 1\n0: c $4 value: #1.5.2\nend:\nendmodule:\n", 4, "."},
    {"bare_negative_number", "variables: 1\n0: $1 value: -3\nend:\nendmodule:\n", 4, "-"},
    {"sensor_predefined", "variables: 1\n0: $1 value: ?$1\nend:\nendmodule:\n", 4, "$"},
    {"trailing_comma", "functions: 1\n0: f ($0,): $0\nend:\nendmodule:\n", 4, ")"},
    {"exec_predefined_reference", "execs: 1\n0: 0 1 ($1) ()\nend:\nendmodule:\n", 4, "$"},
    {"instance_with_one_text", "instances: 1\nroot: 0\n0: a 0 \"x\"\nend:\nendmodule:\n", 6,
     "end:"},
};

// The text as a regular expression that matches it literally.
std::string Literal(const std::string& text) {
  // Many refused tokens are regex operators. Unescaped, "$" would act as an anchor and "." would
  // match any character, so a wrong token could pass.
  std::string quoted;
  for (char c : text) {
    if (std::string(".[]{}()\\*+?|^$").find(c) != std::string::npos) quoted += '\\';
    quoted += c;
  }
  return quoted;
}

// Empty because the rows supply all the data; it exists to tie the parameter type to the tests.
class ScReaderRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(ScReaderRefusals, ParseErrorAtTheOffendingToken) {
  const Refusal& row = GetParam();
  const std::string expected = "^parse error, line " + std::to_string(row.line) +
                               ", last token '" + Literal(row.lastToken) +
                               "'\n$";
  EXPECT_EXIT(hubkit6::AsProgram([&] { Read(std::string("sc8:\nmodule: m\n") + row.body); }),
              testing::ExitedWithCode(1), expected);
}

// The last argument names each test after its label instead of a running number, so one refusal
// can be selected with a test filter and keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ScReaderRefusals, testing::ValuesIn(kRefusals),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.label; });

}  // namespace
