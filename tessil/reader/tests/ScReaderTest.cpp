// Reader tests that look at the model itself: what the text does not print back
// (run entries, predefined parts, dumb fillers) and when the hook is called.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"

namespace {

struct HookCall {
  tessil::ScModule* module;
  int line;  // reader line at the moment of the call
};
std::vector<HookCall> calls;

// Reads text completely and returns the modules handed to the hook, in order.
std::vector<HookCall> Read(const std::string& text) {
  calls.clear();
  FILE* input = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EXPECT_NE(input, nullptr);
  ScReaderRestart(input);
  EXPECT_EQ(yyparse(), 0);
  std::fclose(input);
  return calls;
}

tessil::ScModule* ReadOne(const std::string& text) {
  std::vector<HookCall> got = Read(text);
  EXPECT_EQ(got.size(), 1u);
  return got.empty() ? nullptr : got[0].module;
}

}  // namespace

void ProcessScModule(tessil::ScModule* module) { calls.push_back({module, ScReaderLine()}); }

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

TEST(ScReader, AbsentSectionsGetEmptyTables) {
  tessil::ScModule* m = ReadOne("sc8:\nmodule: m\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetInstanceTable()->Size(), 0);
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
  EXPECT_TRUE(nets->Get(2)->OwnIndex()->IsUndefined());
}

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
  EXPECT_STREQ(run->SecondId()->Name(), "sub");
  EXPECT_EQ(run->TypeRenamings()->Size(), 2);
  EXPECT_STREQ(run->TypeRenamings()->Get(1)->Id()->Name(), "u");
  EXPECT_EQ(run->TypeRenamings()->Get(1)->Target()->Value(), 1);
  EXPECT_EQ(run->ConstantRenamings()->Size(), 1);
  EXPECT_TRUE(run->ConstantRenamings()->Get(0)->Value()->IsInteger());
  EXPECT_EQ(run->FunctionRenamings()->Size(), 0);
  EXPECT_EQ(run->ProcedureRenamings()->Size(), 1);
  EXPECT_EQ(run->TaskRenamings()->Size(), 0);
  EXPECT_EQ(run->SignalRenamings()->Size(), 1);
  EXPECT_TRUE(run->Scope()->IsNum());
  EXPECT_EQ(run->Scope()->Value(), 3);
  ASSERT_EQ(run->Pragmas()->Size(), 1);
  EXPECT_TRUE(run->Pragmas()->Get(0)->IsSourceRef());
  ASSERT_NE(run->Depth(), nullptr);
  EXPECT_EQ(run->Depth()->Incarn()->First(), 1);
  EXPECT_TRUE(run->Depth()->StayIdx()->IsPredefined());
  EXPECT_EQ(run->Depth()->SelIdx()->Value(), 1);
  ASSERT_EQ(run->Surfaces()->Size(), 2);
  EXPECT_TRUE(run->Surfaces()->Get(0)->Incarn()->IsTrace());
  EXPECT_EQ(run->Surfaces()->Get(1)->Incarn()->Second(), 2);
  EXPECT_TRUE(run->Surfaces()->Get(1)->GoIdx()->IsPredefined());

  // Seven sub-output nets at the numbers the run gives, with its instance number.
  tessil::NetTable* nets = m->GetNetTable();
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
    EXPECT_EQ(net->Id()->InstanceIdx()->Value(), 2) << row.number;
    EXPECT_EQ(net->IsTrace(), row.trace) << row.number;
    EXPECT_EQ(net->Incarn()->First(), row.first) << row.number;
    EXPECT_EQ(net->GetExpr(), nullptr);
    EXPECT_EQ(net->AccessList()->Size(), 0);
  }
  EXPECT_TRUE(nets->Get(8)->IsGo());
}

TEST(ScReader, RunWithTwoNamesAndFirstScope) {
  tessil::ScModule* m = ReadOne(
      "sc8:\nmodule: m\nnets: 3 registers: 0 signals: 0\n"
      "0-2: Run: a / b [first:] {0 trace: : res: 0 stay: 0 sel: 0 kill: 0 K0: 1 K1: 2 }\n"
      "end:\nendmodule:\n");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->GetRunList()->Size(), 1);
  tessil::Run* run = m->GetRunList()->Get(0);
  EXPECT_STREQ(run->Id()->Name(), "a");
  EXPECT_STREQ(run->SecondId()->Name(), "b");
  EXPECT_TRUE(run->Scope()->IsUndefined());
  EXPECT_EQ(run->Surfaces()->Size(), 0);
  EXPECT_EQ(run->Pragmas()->Size(), 0);
  EXPECT_EQ(run->TypeRenamings()->Size(), 0);
  EXPECT_EQ(run->ConstantRenamings()->Size(), 0);
}

// Each expression form builds its own class; atoms keep their text as written.
TEST(ScReader, ExpressionForms) {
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
  EXPECT_EXIT(Read("sc8:\nmodule: m\n\nfoo\n"), testing::ExitedWithCode(1),
              "^parse error, line 4, last token 'foo'\n$");
  EXPECT_EXIT(Read("sc8:\nmodule: m\n"), testing::ExitedWithCode(1),
              "^parse error, line 3, last token ''\n$");
}
