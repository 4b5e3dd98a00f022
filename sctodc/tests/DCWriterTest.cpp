// The dc writer and the Lustre import file on packages built by hand: the worked
// example of a small module, every section's layout, the pragma and inline options.
#include <gtest/gtest.h>

#include <sstream>

#include "sctodc/DCLayout.h"
#include "sctodc/DCModel.h"
#include "sctodc/tests/TestNetMap.h"
#include "hubkit6/tests/AsProgram.h"

namespace sctodc {
namespace {

// Predefined types 0 and 1 have the same number in sc and dc, so these constants serve both for
// flows, which hold dc types, and for constants, functions and procedures, whose sc types are
// converted when written.
const DCIndex kBool = DCIndex::Predefined(0);
const DCIndex kInt = DCIndex::Predefined(1);

SinglePragmaList Pure(const std::string& name) {
  SinglePragmaList list;
  list.append(std::make_unique<ControlPragma>(name));
  return list;
}

// A package of module M with no declarations and a net map of eight nets.
class WriterTest : public testing::Test {
 protected:
  // Both tables start empty, so the first string type or string function a test asks for gets
  // number 0. The package keeps just the address of the map, which lets tests fill the map
  // afterwards.
  WriterTest() : package_("M"), map_(8) {
    package_.types().init({});
    package_.functions().init(0);
    package_.setNetMap(&map_);
  }

  // The package owns the new flow; the pointer returned is for building equations and map entries.
  // Its number is not valid until Print has numbered the flows.
  DCFlow* Input(const std::string& name) {
    return package_.flows().addInput(std::make_unique<DCFlow>(name, kBool, Pure(name)));
  }
  DCFlow* Output(const std::string& name) {
    return package_.flows().addOutput(std::make_unique<DCFlow>(name, kBool, Pure(name)));
  }
  DCFlow* Local(const std::string& name, DCIndex type = kBool) {
    return package_.flows().addLocal(std::make_unique<DCFlow>(name, type, Pure(name)));
  }
  // Takes ownership of the right side. Without an activation flow the definition is written with
  // "at: @$1", the constant true.
  void Equation(const DCFlow* left, DCExpr* right, const DCFlow* activation = nullptr) {
    package_.addDefinition(std::make_unique<DCEquation>(left, DCExprPtr(right), activation));
  }
  // Numbers the flows before writing, because references print flow numbers. Tests can therefore
  // create flows in any order, but must have added them all before calling this.
  std::string Print(bool pragmas = true, bool inlined = false) {
    package_.flows().numberFlows();
    std::ostringstream out;
    DCLayout layout(&out);
    layout.setPragmaFlag(pragmas);
    layout.setInlineFlag(inlined);
    package_.print(layout);
    return out.str();
  }

  DCPackage package_;
  TestNetMap map_;
};

// The opening lines shared by the packages named M, followed directly by the first section that
// has entries.
const char* const kHead = "-- tolva : DC PACKAGE FOR M(from sc format)\n\npackage: M\n";

// Numbers are easy to confuse here: nets 0, 1 and 2 belong to flows 2, 3 and 1, because inputs and
// outputs are numbered before locals. So $5 applied to net 0 is written $5(2), and the output's
// equation, reading net 1, is written "equ: 1 3".
TEST_F(WriterTest, WorkedExampleByteForByte) {
  DCFlow* i = Input("I");
  DCFlow* o = Output("O");
  DCFlow* inp = Local("I_0_0_1_0");
  DCFlow* g = Local("G_1_0_1_0");
  // Maps the nets to the flows that carry them; a net reference printed without such an entry
  // would be a system error.
  map_.setFlow(0, inp);
  map_.setFlow(1, g);
  map_.setFlow(2, o);
  Equation(inp, new DCFlowRef(i));
  std::vector<DCExprPtr> args;
  args.push_back(std::make_unique<DCNetRef>(DCIndex::Num(0)));
  Equation(g, new DCFunCall(DCIndex::Predefined(5), std::move(args)));
  Equation(o, new DCNetRef(DCIndex::Num(1)));
  // The text is compared whole, so spacing counts too, including the blank before the end of a
  // definition line.
  EXPECT_EQ(Print(),
            "-- tolva : DC PACKAGE FOR M(from sc format)\n"
            "\n"
            "package: M\n"
            "nodes: 1\n"
            "0: M flows: 4\n"
            "inflows: 1\n"
            "   0: I $0;%pure: I%\n"
            "end:  --inflows:\n"
            "outflows: 1\n"
            "   1: O $0;%pure: O%\n"
            "end:  --outflows:\n"
            "locflows: 2\n"
            "   2: I_0_0_1_0 $0;%pure: I_0_0_1_0%\n"
            "   3: G_1_0_1_0 $0;%pure: G_1_0_1_0%\n"
            "end:  --locflows:\n"
            "definitions: 3\n"
            "   0: equ: 2 0 at: @$1; \n"
            "   1: equ: 3 $5(2) at: @$1; \n"
            "   2: equ: 1 3 at: @$1; \n"
            "end:  --definitions:\n"
            "end:  --nodes:\n"
            "endpackage:\n");
}

// Sections without entries are left out altogether, and so is the flow list of the node; the nodes
// section remains.
TEST_F(WriterTest, EmptyModuleWritesOnlyHeaderAndNode) {
  EXPECT_EQ(Print(), std::string(kHead) + "nodes: 1\n0: M flows: 0\nend:  --nodes:\nendpackage:\n");
}

// With no declared types the string type's line starts at the margin, while after declared types
// it is indented like them. Both layouts are fixed by tests, so the indentation cannot simply be
// made uniform. No net map is set because nothing here refers to a net.
TEST(WriterTypesTest, StringTypeAloneStartsTheLineUnindented) {
  DCPackage package("M");
  package.types().init({});
  package.functions().init(0);
  package.types().getDCTypeIndex(DCIndex::Predefined(2));
  std::ostringstream out;
  DCLayout layout(&out);
  package.print(layout);
  EXPECT_EQ(out.str(), std::string(kHead) +
                           "types: 1\n0: string;\nend:  --types\n\n"
                           "nodes: 1\n0: M flows: 0\nend:  --nodes:\nendpackage:\n");
}

// Two declared types occupy 0 and 1, so the string type is written as 2. The comparison stops
// before "nodes:", since the rest is covered by the test above.
TEST(WriterTypesTest, DeclaredTypesThenStringTypeIndented) {
  DCPackage package("M");
  package.types().init({"t", "u"});
  package.functions().init(0);
  package.types().getDCTypeIndex(DCIndex::Predefined(2));
  std::ostringstream out;
  DCLayout layout(&out);
  package.print(layout);
  EXPECT_EQ(out.str().substr(0, out.str().find("nodes:")),
            std::string(kHead) + "types: 3\n   0: t;\n   1: u;\n   2: string;\nend:  --types\n\n");
}

TEST_F(WriterTest, FunctionsOfTheModuleThenStringFunction) {
  // Replaces the fixture's empty table. The count has to agree with the two functions added next,
  // or the string function would not get the free number 2.
  package_.functions().init(2);
  package_.addFunction({0, "f", {kInt, kInt}, kBool});
  package_.addFunction({1, "g", {}, kInt});
  // Has to precede printing: a string function's result is written as the number of the string
  // type, here 0, and the writer does not assign that number itself.
  package_.types().getDCTypeIndex(DCIndex::Predefined(2));
  package_.functions().stringFunction("on");
  std::string text = Print();
  // The expected piece runs into "nodes: 1", which shows that the functions section is the last
  // one before the nodes.
  EXPECT_NE(text.find("functions: 3\n"
                      "   0: f ($1, $1 ):$0 safe:;\n"
                      "   1: g ( ):$1 safe:;\n"
                      "   2: f_on(): 0 safe:;  -- f_on() = \"on\";\n"
                      "end:  --functions:\n"
                      "nodes: 1\n"),
            std::string::npos)
      << text;
}

TEST_F(WriterTest, ExtraFunctionIsANumberedEntryWithOneSemicolon) {
  // Asking for the index is enough to create the entry; no function is added to the package. With
  // none declared it gets number 0.
  package_.functions().getDCFunctionIndex(DCIndex::Predefined(22));
  EXPECT_EQ(Print(), std::string(kHead) +
                         "functions: 1\n"
                         "   0: eq__string(x 0, y 0):$0 safe:;\n"
                         "end:  --functions:\n"
                         "nodes: 1\n0: M flows: 0\nend:  --nodes:\nendpackage:\n");
}

// The literal is not a plain word, so the function is named after its number, str__0. The text
// itself is shown just in the trailing comment, with carriage return and newlines removed: a
// newline there would end the comment and let "endpackage:" be read as dc text.
TEST_F(WriterTest, LiteralThatIsNoPlainWordIsKeptOutOfTheDcSyntax) {
  package_.types().getDCTypeIndex(DCIndex::Predefined(2));
  package_.functions().stringFunction("a b;\nendpackage:\r\n%x%");
  std::string text = Print();
  EXPECT_NE(text.find("   0: str__0(): 0 safe:;  -- str__0() = \"a b;endpackage:%x%\";\n"),
            std::string::npos)
      << text;
}

// Values are given as functions that the writer calls when it reaches the constant. Calling the
// second one registers "hi", so the functions section must be written after the constants to list
// it; counting functions any earlier would miss the entry.
TEST_F(WriterTest, ConstantValuesAreConvertedWhenWrittenAndListTheirStringFunction) {
  // Registered up front because the types section is written before the constants. The type of "s"
  // is then found as number 0.
  DCIndex string = package_.types().getDCTypeIndex(DCIndex::Predefined(2));
  (void)string;
  package_.addConstant({0, "c", kInt, [] { return DCExprPtr(new DCInteger(3)); }});
  // Yields a call without arguments to string function 0, written "0()". The captured fixture
  // outlives the call, which happens inside Print.
  package_.addConstant({1, "s", DCIndex::Predefined(2), [this] {
                          return DCExprPtr(new DCFunCall(package_.functions().stringFunction("hi")));
                        }});
  // A constant without a value function is written with no "value:" part. Its sc type 4 appears as
  // $3, since the sc string type has no predefined dc number.
  package_.addConstant({2, "e", DCIndex::Predefined(4), nullptr});
  EXPECT_EQ(Print(), std::string(kHead) +
                         "types: 1\n0: string;\nend:  --types\n\n"
                         "constants: 3\n"
                         "   0: c $1 value: #3;\n"
                         "   1: s 0 value: 0();\n"
                         "   2: e $3;\n"
                         "end:  --constants:\n"
                         "functions: 1\n"
                         "   0: f_hi(): 0 safe:;  -- f_hi() = \"hi\";\n"
                         "end:  --functions:\n"
                         "nodes: 1\n0: M flows: 0\nend:  --nodes:\nendpackage:\n");
}

// Both parameter lists are written even when empty, giving "Q()()". Procedures are marked unsafe,
// where functions are marked safe.
TEST_F(WriterTest, Procedures) {
  package_.addProcedure({0, "P", {kInt}, {kInt, kBool}});
  package_.addProcedure({1, "Q", {}, {}});
  std::string text = Print();
  EXPECT_NE(text.find("procedures: 2\n   0: P($1)($1, $0) unsafe:;\n   1: Q()() unsafe:;\n"
                      "end:  --procedures:\nnodes: 1\n"),
            std::string::npos)
      << text;
}

TEST_F(WriterTest, NoPragmaKeepsTheBootRegisterMark) {
  DCFlow* r = Local("BOOT_REGISTER_0_0_1_0");
  SinglePragmaList node;
  node.append(std::make_unique<BootRegisterPragma>("BOOT_REGISTER_0_0_1_0"));
  package_.setNodePragmas(std::move(node));
  // The memo's source is predefined net 0, written as @$0 without consulting the net map, so no
  // flow has to be set for it.
  package_.addDefinition(std::make_unique<DCMemo>(r, std::make_unique<DCNetRef>(DCIndex::Predefined(0))));
  EXPECT_EQ(Print(false), std::string(kHead) +
                              "nodes: 1\n"
                              "0: M %br: BOOT_REGISTER_0_0_1_0%\n"
                              "flows: 1\n"
                              "locflows: 1\n"
                              "   0: BOOT_REGISTER_0_0_1_0 $0;\n"
                              "end:  --locflows:\n"
                              "definitions: 1\n"
                              "   0: memo: 0 @$0 at: @$1; \n"
                              "end:  --definitions:\n"
                              "end:  --nodes:\nendpackage:\n");
}

TEST_F(WriterTest, DefinitionTailsActivationPragmasAndProcedureCalls) {
  DCFlow* a = Input("A");
  DCFlow* v = Local("V__0", kInt);
  DCFlow* v1 = Local("V__0_0", kInt);
  SinglePragmaList mov;
  mov.append(std::make_unique<MovPragma>(1));
  package_.addDefinition(
      std::make_unique<DCEquation>(v1, std::make_unique<DCFlowRef>(v), a, std::move(mov)));
  std::vector<DCExprPtr> values;
  values.push_back(std::make_unique<DCInteger>(1));
  values.push_back(std::make_unique<DCFlowRef>(v));
  // Arguments come first and receiving flows second: the integer prints as #1, while the bare 1 is
  // a reference to flow 1.
  package_.addDefinition(
      std::make_unique<DCProccall>(DCIndex::Num(0), std::move(values), std::vector<const DCFlow*>{v1, v}, a));
  // Neither procedure is declared in the package, as a call is written by its index alone. Empty
  // lists keep their parentheses.
  package_.addDefinition(std::make_unique<DCProccall>(DCIndex::Num(1), std::vector<DCExprPtr>{},
                                                      std::vector<const DCFlow*>{}));
  std::string text = Print();
  EXPECT_NE(text.find("definitions: 3\n"
                      "   0: equ: 2 1 at: 0; %mov: 1%\n"
                      "   1: proccall: 0(#1, 1)(2, 1) at: 0; \n"
                      "   2: proccall: 1()() at: @$1; \n"
                      "end:  --definitions:\n"),
            std::string::npos)
      << text;
}

// Dependences are stored as net numbers but written as flow numbers: nets 0, 2 and 5 carry flows
// 0, 1 and 2, so {0, 2} becomes "0, 1" and {5} becomes "2". The lines keep the order in which they
// were added.
TEST_F(WriterTest, DependencesListTheNetsFlows) {
  DCFlow* a = Local("a");
  DCFlow* b = Local("b");
  DCFlow* c = Local("c");
  map_.setFlow(0, a);
  map_.setFlow(2, b);
  map_.setFlow(5, c);
  package_.addDependence(c, {0, 2});
  package_.addDependence(b, {5});
  std::string text = Print();
  EXPECT_NE(text.find("dependences: 2\n"
                      "   0: 2 depends: 0, 1 at: @$1;\n"
                      "   1: 1 depends: 2 at: @$1;\n"
                      "end:  --dependence:\n"
                      "end:  --nodes:\n"),
            std::string::npos)
      << text;
}

// Net 5 is an alias of net 2, so the dependence on {5} has no net of its own and is dropped when
// inlining. As it was the only one, the section heading must vanish too instead of announcing a
// count of 0.
TEST_F(WriterTest, InlineFiltersDependencesAndDropsEmptySection) {
  DCFlow* a = Local("a");
  DCFlow* b = Local("b");
  map_.setFlow(2, a);
  map_.setFlow(6, b);
  map_.setAlias(5, DCIndex::Num(2), true);
  package_.addDependence(b, {5});
  EXPECT_EQ(Print(true, true).find("dependences:"), std::string::npos);
}

// The dependence on {5} is dropped. The one on {2, 5} keeps its own net 2, and 5 merges into it,
// leaving one net carried by flow 0. The heading counts the survivors and the line numbers restart
// at 0, so filtering has to be complete before the count is written.
TEST_F(WriterTest, InlineKeepsDependencesWithOwnNetsRenumberedFromZero) {
  DCFlow* a = Local("a");
  DCFlow* b = Local("b");
  map_.setFlow(2, a);
  map_.setFlow(6, b);
  map_.setAlias(5, DCIndex::Num(2), true);
  package_.addDependence(b, {5});
  package_.addDependence(b, {2, 5});
  std::string text = Print(true, true);
  EXPECT_NE(text.find("dependences: 1\n   0: 1 depends: 0 at: @$1;\nend:  --dependence:\n"),
            std::string::npos)
      << text;
}

TEST(WriterDeathTest, TypesAndDefinitionsTheWriterCannotGiveAreSystemErrors) {
  // Takes any callable, as each case passes a lambda of a different type. The tables are
  // initialized before it runs, so a case can add to them.
  auto printing = [](auto setUp) {
    DCPackage package("M");
    package.types().init({});
    package.functions().init(0);
    setUp(package);
    std::ostringstream out;
    DCLayout layout(&out);
    package.print(layout);
  };
  EXPECT_EXIT(hubkit6::AsProgram([&] {
                // Type 0 is named although the module declares no type.
                printing([](DCPackage& p) { p.addConstant({0, "c", DCIndex::Num(0), nullptr}); });
              }),
              testing::ExitedWithCode(1), "DCPackage::printConstantEntry: undefined index");
  EXPECT_EXIT(
      hubkit6::AsProgram([&] {
        // Predefined 2 is the string type, which nobody has registered here. The writer looks it
        // up without assigning a number, because the types section is already past when procedures
        // are written.
        printing([](DCPackage& p) { p.addProcedure({0, "P", {DCIndex::Predefined(2)}, {}}); });
      }),
      testing::ExitedWithCode(1), "DCPackage::printProcedureEntry: undefined index");
  // The same rule for a string function: its result type has no number to print until the string
  // type is registered.
  EXPECT_EXIT(hubkit6::AsProgram(
                  [&] { printing([](DCPackage& p) { p.functions().stringFunction("x"); }); }),
              testing::ExitedWithCode(1), "string: undefined index");
  EXPECT_EXIT(hubkit6::AsProgram([&] {
                printing([](DCPackage& p) {
                  DCFlow* f = p.flows().addLocal(std::make_unique<DCFlow>("f", kBool));
                  // A plain DCDefinition is neither an equation, a memo nor a procedure call, so
                  // its base print reports the unknown sort.
                  p.addDefinition(std::make_unique<DCDefinition>(0, f, SinglePragmaList()));
                });
              }),
              testing::ExitedWithCode(1), "DCDefinition::print: unexpected definition sort");
}

// ---------------------------------------------------------------- Lustre import

std::string Lustre(DCPackage& package) {
  package.flows().numberFlows();
  std::ostringstream out;
  printLustreImport(out, package);
  return out.str();
}

// Entries are separated by semicolons and the last one is closed by the parenthesis instead. The
// local flow L is left out, since an imported node shows its interface alone.
TEST(LustreImportTest, InputsAsParametersOutputsAsResults) {
  DCPackage package("M");
  package.types().init({});
  package.flows().addInput(std::make_unique<DCFlow>("I", kBool));
  package.flows().addInput(std::make_unique<DCFlow>("A", kBool));
  package.flows().addInput(std::make_unique<DCFlow>("Adata", kInt));
  package.flows().addOutput(std::make_unique<DCFlow>("O", kBool));
  package.flows().addLocal(std::make_unique<DCFlow>("L", kBool));
  EXPECT_EQ(Lustre(package),
            "node M(\n"
            "   I : bool;\n"
            "   A : bool;\n"
            "   Adata : int)\n"
            "returns (\n"
            "   O : bool);\n"
            "imported;");
}

TEST(LustreImportTest, ModuleTypesByNameAndEmptyListsStayWellFormed) {
  DCPackage package("N");
  package.types().init({"T"});
  package.flows().addOutput(std::make_unique<DCFlow>("O", kBool));
  package.flows().addOutput(std::make_unique<DCFlow>("Odata", DCIndex::Num(0)));
  // An empty input list still gets both parentheses, on separate lines. Type 0 is written by its
  // declared name T, because Lustre text uses names where dc uses numbers.
  EXPECT_EQ(Lustre(package), "node N(\n)\nreturns (\n   O : bool;\n   Odata : T);\nimported;");
  DCPackage empty("E");
  empty.types().init({});
  EXPECT_EQ(Lustre(empty), "node E(\n)\nreturns (\n);\nimported;");
}

}  // namespace
}  // namespace sctodc
