// Name builders, real literals and the node analysis of the HDL printers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "hadel/DCReader.h"
#include "hadel/hdl/HDLLiteral.h"
#include "hadel/hdl/HDLNames.h"
#include "hadel/hdl/Hadel.h"
#include "hadel/VORSAK/tests/FatalText.h"

namespace hadel::hdl {
namespace {

using vorsak::FatalText;

// Checks the text helpers of the HDL printers against tables of inputs and expected results, then
// runs computeHadel on small packages and queries what it found. The analysis tests send dc source
// through parseText, take node 0 with firstNode, and ask the returned Hadel about registers,
// signals, wire names and submodule calls. The numbers passed to those queries are the flow,
// definition and function indexes written in the dc text, so the text and the expectations have to
// be renumbered together.
struct TextCase {
  const char* in;
  const char* out;
};

// A name made of nothing but underscores comes out empty, so a caller cannot count on getting a
// usable name back.
TEST(HdlNames, DeleteUnderscoreCleansEveryRun) {
  const TextCase cases[] = {{"__a__b_", "a_b"}, {"a", "a"}, {"_x", "x"}, {"x__", "x"},
                            {"a___b__c", "a_b_c"}, {"___", ""}, {"", ""}};
  for (const TextCase& c : cases) EXPECT_EQ(DeleteUnderscore(c.in), c.out) << c.in;
}

TEST(HdlNames, GeneratedNames) {
  EXPECT_EQ(FlowName(nullptr, 7), "FLOW_7");
  EXPECT_EQ(FlowName("a", 7), "a");
  EXPECT_EQ(FunctionResName(2, 0), "FUN_RES_2_0");
  EXPECT_EQ(OccurrenceName("f", 1, 4), "f1_4");
  EXPECT_EQ(DataFileName("m"), "\"m_data.v\"");
  EXPECT_EQ(DataPackageName("m"), "m_data_pkg");
  EXPECT_EQ(VHDLParameterName("p", 0), "p_0");
  EXPECT_EQ(VHDLInitialValueName("t"), "tInitVal");
  EXPECT_EQ(VHDLNodeArchitectureName("m"), "m_RTL");
  EXPECT_EQ(DefaultTypeValue("t"), "tDefaultValue");
}

// Derived VHDL names are legal, new in their region (whatever the case) and
// the same on every run.
TEST(HdlNames, VhdlDerivedNames) {
  VhdlNameSpace space;
  ASSERT_TRUE(space.take("clk"));
  EXPECT_FALSE(space.take("CLK"));
  // The rows share one name space and depend on their order. "A" is still free and is kept, so "a"
  // then clashes with it and becomes a_1; "[7]" takes F_7, so the later "F_7" has to become F_7_1.
  const TextCase cases[] = {{"clk", "clk_1"},     {"_3__2_0_0_0", "F_3_2_0_0_0"}, {"[7]", "F_7"},
                            {"v7.3", "v7_3"},     {"entity", "F_entity"},         {"A", "A"},
                            {"a", "a_1"},         {"a__b", "a_b"},                {"a_b", "a_b_1"},
                            {"___", "F"},         {"t:", "t"},                    {"F_7", "F_7_1"}};
  for (const TextCase& c : cases) {
    std::string name = space.derive(c.in);
    EXPECT_EQ(name, c.out) << c.in;
    EXPECT_TRUE(IsVhdlIdentifier(name)) << name;
  }
}

// A name longer than VHDL tools take is cut, and stays new.
TEST(HdlNames, VhdlDerivedNamesStayShort) {
  VhdlNameSpace space;
  // A run of x is otherwise a legal identifier, so the length is all that can make IsKeptVhdlName
  // refuse it.
  std::string longName(1100, 'x');
  EXPECT_FALSE(IsKeptVhdlName(longName));
  // Both calls start from the same 1100 characters, so a plain cut would give one name twice.
  // Whatever makes the second name new has to fit within kMaxVhdlName as well.
  std::string first = space.derive(longName), second = space.derive(longName);
  EXPECT_LE(first.size(), kMaxVhdlName);
  EXPECT_LE(second.size(), kMaxVhdlName);
  EXPECT_NE(first, second);
  EXPECT_TRUE(IsKeptVhdlName(first));
}

TEST(HdlNames, VerilogNamesEscapeWhatIsNoIdentifier) {
  // A Verilog escaped identifier runs from the backslash to the next white space, so the trailing
  // blank belongs to the result. Without it, a comma or bracket printed next would be read as part
  // of the name.
  const TextCase cases[] = {{"a", "a"}, {"_3_", "_3_"}, {"a$b", "a$b"}, {"t:", "\\t: "}, {"7a", "\\7a "}};
  for (const TextCase& c : cases) EXPECT_EQ(VerilogName(c.in), c.out) << c.in;
}

TEST(HdlNames, VhdlIdentifiers) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"a", true},     {"a_b1", true},  {"A", true},       {"_a", false}, {"a_", false},
               {"a__b", false}, {"1a", false},   {"", false},       {"signal", false},
               {"Guarded", false}, {"a$b", false}};
  for (const auto& c : cases) EXPECT_EQ(IsVhdlIdentifier(c.text), c.ok) << c.text;
}

TEST(HdlNames, RealLiteralsAlwaysHaveAPoint) {
  // For 1e20 the ".0" goes before the exponent, not at the end of the text. VHDL takes a literal
  // without a point as an integer.
  const struct {
    double v;
    const char* text;
  } cases[] = {{2.0, "2.0"}, {1.5, "1.5"}, {0.1, "0.1"}, {1e20, "1.0e+20"}, {2.5e-7, "2.5e-07"}};
  for (const auto& c : cases) EXPECT_EQ(RealLiteral(c.v), c.text) << c.v;
}

// The stream is opened for reading, so casting away const does not lead to a write into the
// literal. The result can be null, which is why the tests assert on it before they use the
// package.
DCPackage* parseText(const char* text) {
  FILE* f = fmemopen(const_cast<char*>(text), std::strlen(text), "r");
  DCPackage* p = dc_parse(f);
  std::fclose(f);
  return p;
}

// Node 0 must be defined in the package itself, since is_given is what selects that kind of node.
DCGivenNode* firstNode(DCPackage* p) { return p->get_node_table()[0].get_def()->is_given(); }

TEST(HadelAnalysis, MemoMakesARegisterAndASignal) {
  // Definition 0 loads register 3 from input 0, definition 1 copies 3 into local 2, and definition
  // 2 loads register 4 from 2. So isRegister takes the flow indexes 3 and 4, while updatesRegister
  // takes definition indexes, true for 0 and false for the equation 1.
  static const char text[] =
      "package: p nodes: 1 0: n flows: 5 inflows: 1 0: a $0 ; end: outflows: 1 1: b $0 ; end:"
      " locflows: 3 2: e $0 ; 3: r $0 ; 4: s $0 ; end:"
      " definitions: 3 0: memo: 3 0 at: @$1 ; 1: equ: 2 3 at: @$1 ; 2: memo: 4 2 at: @$1 ; end: end: endpackage:";
  DCPackage* p = parseText(text);
  ASSERT_NE(p, nullptr);
  std::unique_ptr<Hadel> h(computeHadel(p, firstNode(p)));
  EXPECT_TRUE(h->isRegister(3));
  EXPECT_TRUE(h->isRegister(4));
  EXPECT_FALSE(h->isRegister(2));
  EXPECT_TRUE(h->updatesRegister(0));
  EXPECT_FALSE(h->updatesRegister(1));
  // A local read by a memo is a signal, one read only by equations is not;
  // an input read by a memo is never one.
  EXPECT_TRUE(h->isSignal(2));
  EXPECT_TRUE(h->isSignal(3));
  EXPECT_FALSE(h->isSignal(0));
}

TEST(HadelAnalysis, NestedCallsNumberWiresInPreOrder) {
  // In 2(5(0)) the outer call is met first: function 2 gets number 0 and function 5 gets number 1.
  // The last part of a wire name thus counts calls across functions, not calls of one function.
  static const char text[] =
      "package: p functions: 6 0: f0($1) : $1 safe: ; 1: f1($1) : $1 safe: ; 2: f2($1) : $1 safe: ;"
      " 3: f3($1) : $1 safe: ; 4: f4($1) : $1 safe: ; 5: f5($1) : $1 safe: ; end:"
      " nodes: 1 0: n flows: 2 inflows: 1 0: a $1 ; end: outflows: 1 1: b $1 ; end:"
      " definitions: 1 0: equ: 1 2(5(0)) at: @$1 ; end: end: endpackage:";
  DCPackage* p = parseText(text);
  ASSERT_NE(p, nullptr);
  std::unique_ptr<Hadel> h(computeHadel(p, firstNode(p)));
  ASSERT_EQ(h->getWireNames(2).size(), 1u);
  EXPECT_EQ(h->getWireNames(2)[0], "FUN_RES_2_0");
  EXPECT_EQ(h->getWireNames(5)[0], "FUN_RES_5_1");
  // The list runs opposite to the numbering, because the result of call 5 is the operand of call
  // 2.
  DCExpList* l = h->getSubModuleList();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->elem_->getWireName(), "FUN_RES_5_1");  // the inner call first
  ASSERT_NE(l->next_, nullptr);
  EXPECT_EQ(l->next_->elem_->getWireName(), "FUN_RES_2_0");
}

TEST(HadelAnalysis, FieldAccessOnTheRightIsAnInternalError) {
  // Here 0.0 means field 0 of flow 0, whose type is the user record 0, not a real number.
  static const char text[] =
      "package: p types: 1 0: r record: 1 0: f $0 ; end: ; end:"
      " nodes: 1 0: n flows: 2 inflows: 1 0: a 0 ; end: outflows: 1 1: b $0 ; end:"
      " definitions: 1 0: equ: 1 0.0 at: @$1 ; end: end: endpackage:";
  DCPackage* p = parseText(text);
  ASSERT_NE(p, nullptr);
  EXPECT_THAT(FatalText([&] { computeHadel(p, firstNode(p)); }), testing::ContainsRegex("Sorry, Internal Error :\nDCExp::computeInFlow: not a flow reference expression"));
}

}  // namespace
}  // namespace hadel::hdl
