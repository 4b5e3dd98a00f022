// Usage analysis of sorted equations on hand-worked cases: inlining, variable reuse
// (last released, first reused), register synonyms and names.
#include <gtest/gtest.h>

#include <string>

#include "common/Module.h"
#include "common/tests/ReadText.h"
#include "hubkit6/tests/AsProgram.h"

using namespace common;

namespace {

std::string gSummary;
int gVariables;

// One word per equation: "in" inlined, "W<n>" / "W<n>+" (a variable, + when new),
// "=R<n>" a synonym of register n, "R<n>" a register, "A" an act equation.
void Summarise(const char* hook, StateBase*) {
  if (std::string(hook) != "EndBody") return;
  SortedEquations* q = CurrentModule()->Equations();
  gVariables = q->WireVariableCount();
  gSummary.clear();
  for (int n = 0; n < q->Count(); ++n) {
    Equation* e = q->EquationByNumber(n);
    std::string w;
    if (e->IsAction()) {
      w = "A";
    } else if (e->IsRegister()) {
      auto* r = static_cast<RegisterEquation*>(e);
      w = r->GetName() + std::string(r->IsSynonym() ? "s" : "");
    } else {
      auto* x = static_cast<WireEquation*>(e);
      if (x->IsInlined()) w = "in";
      else if (x->IsSynonym()) w = std::string("=") + x->GetName();
      else w = std::string(x->GetName()) + (x->IsNewVariable() ? "+" : "");
    }
    gSummary += (n ? " " : "") + w;
  }
}

struct Case {
  const char* name;
  int count, registers;
  const char* equations;
  const char* summary;
  int variables;
};

// Failures show the case by name and equations, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name << " {" << c.equations << "}"; }

const Case kCases[] = {
    // 0 is used only by 1 and inlined; 1 is copied by the register, so it keeps a variable.
    {"register_copy", 3, 1, "0: wire: $1\n1: wire: !0\n2: reg0: 1\n", "in W0+ R0", 1},
    {"variable_reused_last_released_first", 5, 1,
     "0: wire: @0\n1: wire: and: (0, @0)\n2: wire: or: (0, @0)\n3: wire: and: (1, 2)\n4: reg0: 3\n",
     "W0+ W1+ W0 W0 R0", 2},
    {"unused_wire_gets_a_variable", 1, 0, "0: wire: $1\n", "W0+", 1},
    {"test_never_inlined", 2, 0, "0: wire: @0\n1: wire: 0\n", "W0+ W0", 1},
    // The register's last reader (wire 0) comes before the wire it copies (1).
    {"synonym_of_register", 3, 1, "0: wire: 2\n1: wire: @0\n2: reg0: 1\n", "W0+ =R0 R0s", 1},
    {"no_wires", 1, 1, "0: reg1: $0\n", "R0", 0},
    {"inlined_operands_released_where_used", 4, 0,
     "0: wire: @0\n1: wire: !0\n2: wire: 1\n3: wire: and: (2, @0)\n", "W0+ in in W0", 1},
    {"act_equation_operand_inlined", 2, 0, "0: wire: $1\n1: act: 0 cond: 0\n", "in A", 0},
};

class Usage : public testing::TestWithParam<Case> {};

TEST_P(Usage, Analysis) {
  const Case& c = GetParam();
  ResetSwitches();
  std::string text = "ssc5: sequential:\nmodule: m\nactions: 1\n0: present: $0\nend:\nequations: " +
                     std::to_string(c.count) + " registers: " + std::to_string(c.registers) +
                     " return: $0 $0 halting: $0\n" + c.equations + "end:\nendmodule:\n";
  gSummary = "(not analysed)";
  ReadText(text, Summarise);
  EXPECT_EQ(gSummary, c.summary);
  EXPECT_EQ(gVariables, c.variables);
}

TEST(Usage, CasesPrintReadably) {
  EXPECT_EQ(testing::PrintToString(kCases[3]), "test_never_inlined {0: wire: @0\n1: wire: 0\n}");
}

INSTANTIATE_TEST_SUITE_P(Cases, Usage, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(Usage, ArrayNamesFromTheProcessor) {
  ResetSwitches();
  TheDumpOptions().variableArrays = true;
  ReadText("ssc5:\nmodule: m\nequations: 2 registers: 1 return: $0 $0 halting: $0\n"
           "0: wire: $1\n1: reg0: 0\nend:\nendmodule:\n",
           Summarise);
  EXPECT_EQ(gSummary, "W[0]+ R[0]");
  ResetSwitches();
}

TEST(Usage, OperandFormsAndSimpleCopies) {
  ResetSwitches();
  std::string dump = ReadText(
      "ssc5:\nmodule: m\nactions: 1\n0: present: $0\nend:\n"
      "equations: 7 registers: 5 return: $0 $0 halting: $0\n"
      "0: wire: or: (@0, $2, $0)\n1: wire: and: (0, 0, 0, 0)\n"
      "2: reg0: 0\n3: reg0: and: (0)\n4: reg1: !0\n5: reg0: $1\n6: reg1: @0 halt: 3\nend:\nendmodule:\n");
  // "$2" is the constant true; "and:" of four operands nests to the left.
  EXPECT_NE(dump.find("0: wire: or: (@0, $1, $0)"), std::string::npos) << dump;
  EXPECT_NE(dump.find("1: wire: and: (0, 0, 0, 0)"), std::string::npos) << dump;
  EXPECT_NE(dump.find("-- register 2: number 0, name R0, users 0, copies 0"), std::string::npos);
  // and: around one operand, a negation, a constant and a test are no simple copies.
  EXPECT_NE(dump.find("3: reg0: 0\n-- register 3: number 1, name R1, users 0, copies -1"),
            std::string::npos) << dump;
  EXPECT_NE(dump.find("-- register 4: number 2, name R2, users 0, copies -1"), std::string::npos);
  EXPECT_NE(dump.find("-- register 5: number 3, name R3, users 0, copies -1"), std::string::npos);
  EXPECT_NE(dump.find("6: reg1: @0 halt: 3\n-- register 6: number 4"), std::string::npos);
}

TEST(Usage, OperandNamingAnActEquationIsRefused) {
  ResetSwitches();
  EXPECT_EXIT(hubkit6::AsProgram([&] {
                ReadText(
                    "ssc5: sequential:\nmodule: m\nactions: 1\n0: present: $0\nend:\n"
                    "equations: 2 registers: 0 return: $0 $0 halting: $0\n"
                    "0: act: 0 cond: $1\n1: wire: 0\nend:\nendmodule:\n");
              }),
              testing::ExitedWithCode(1), "Equation 1 uses act equation as operand");
}

}  // namespace
