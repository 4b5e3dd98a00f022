// tolva's dc model: index and expression texts, pragma lists, the type and function
// tables, flow numbering and the alias resolution of dependences.
#include <gtest/gtest.h>

#include <sstream>

#include "sctodc/DCModel.h"
#include "sctodc/tests/TestNetMap.h"
#include "hubkit6/tests/AsProgram.h"

namespace sctodc {
namespace {

// The package is passed along because net references print the number of a flow found through its
// net map; other expressions in these tests never need that map.
std::string Text(const DCExpr& expr, const DCPackage& package) {
  std::ostringstream out;
  expr.print(out, package);
  return out.str();
}

DCExprPtr Call(int predefined, std::vector<DCExprPtr> args) {
  return std::make_unique<DCFunCall>(DCIndex::Predefined(predefined), std::move(args));
}

// Takes raw pointers to mixed expression classes and wraps each one, in argument order, so the
// returned list owns them. A braced vector initializer would not do, since it copies its elements
// and an owning pointer cannot be copied.
template <class... T>
std::vector<DCExprPtr> Args(T... args) {
  std::vector<DCExprPtr> list;
  (list.push_back(DCExprPtr(args)), ...);
  return list;
}

TEST(DCIndexTest, PrintsNumberDollarOrDash) {
  std::ostringstream out;
  out << DCIndex::Num(3) << ' ' << DCIndex::Predefined(3) << ' ' << DCIndex::Undefined();
  EXPECT_EQ(out.str(), "3 $3 -");
  // The same number in the two index kinds must stay distinct: 3 names something the module
  // declares, $3 something built in.
  EXPECT_NE(DCIndex::Num(3), DCIndex::Predefined(3));
}

struct ExprCase {
  const char* name;
  // A factory instead of a ready expression: test parameters have to be copyable, which an owning
  // pointer is not, and the expression is built inside the running test.
  std::function<DCExprPtr()> make;
  const char* text;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExprCase; without it a failing case would be shown as raw bytes.
void PrintTo(const ExprCase& c, std::ostream* os) { *os << c.name; }

class ExprTextTest : public testing::TestWithParam<ExprCase> {};

// Net 1 is bound to a flow numbered 7, so a reference to net 1 prints as 7 and not as 1. The clone
// is held to the expected text as well, which catches a copy that loses an operand or a sign.
TEST_P(ExprTextTest, PrintsAndClonesTheSameText) {
  DCPackage package("M");
  DCFlow flow("f", DCIndex::Predefined(0));
  flow.setNumber(7);
  TestNetMap map(3);
  map.setFlow(1, &flow);
  package.setNetMap(&map);
  // Built last, so it is destroyed before the flow and the map whose addresses were handed out
  // above.
  DCExprPtr expr = GetParam().make();
  EXPECT_EQ(Text(*expr, package), GetParam().text);
  EXPECT_EQ(Text(*expr->clone(), package), GetParam().text);
}

// Lives at namespace scope because the FlowRef case keeps its address in an expression that
// outlives the lambda creating it; a flow local to the lambda would dangle by the time it is
// printed.
DCFlow gFlow9("nine", DCIndex::Predefined(0));

// Negative numbers have no literal form: -5 becomes the call $18(#5), and float and double use $29
// and $40 for the same purpose. The magnitude of -2147483648 does not fit a 32-bit int, so that
// value is built from -2147483647 and 1 as two operands. The case itself writes -2147483647 - 1
// for the same reason, since 2147483648 is no int literal.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExprTextTest,
    testing::Values(
        ExprCase{"Integer", [] { return DCExprPtr(new DCInteger(42)); }, "#42"},
        ExprCase{"NegativeIntegerIsUminusOfMagnitude",
                 [] { return DCExprPtr(new DCInteger(-5)); }, "$18(#5)"},
        ExprCase{"SmallestIntegerHasNoIntMagnitude",
                 [] { return DCExprPtr(new DCInteger(-2147483647 - 1)); },
                 "$14($18(#2147483647), #1)"},
        ExprCase{"FloatLosesItsSuffix", [] { return DCExprPtr(new DCFloat("2.5f")); }, "#2.5"},
        ExprCase{"NegativeFloatIsFloatUminus", [] { return DCExprPtr(new DCFloat("-1.5f")); },
                 "$29(#1.5)"},
        ExprCase{"DoubleKeepsLiteral", [] { return DCExprPtr(new DCDouble("12.")); }, "#12."},
        ExprCase{"NegativeDoubleIsDoubleUminus",
                 [] { return DCExprPtr(new DCDouble("-3.25")); }, "$40(#3.25)"},
        ExprCase{"PredefinedConstant",
                 [] { return DCExprPtr(new DCConstantRef(DCIndex::Predefined(1))); }, "@$1"},
        ExprCase{"UserConstant", [] { return DCExprPtr(new DCConstantRef(DCIndex::Num(3))); },
                 "@3"},
        ExprCase{"CallWithoutArguments", [] { return Call(19, {}); }, "$19()"},
        ExprCase{"NestedCalls",
                 [] {
                   // The inner call has to be released because Args takes raw pointers and becomes
                   // the owner. Both references to net 1 print as 7, the number of its flow, while
                   // the predefined net 0 bypasses the map and prints as the constant @$0.
                   return Call(0, Args(new DCNetRef(DCIndex::Num(1)),
                                       Call(14, Args(new DCNetRef(DCIndex::Num(1)),
                                                     new DCInteger(1))).release(),
                                       new DCNetRef(DCIndex::Predefined(0))));
                 },
                 "$0(7, $14(7, #1), @$0)"},
        ExprCase{"ConstantNetRef", [] { return DCExprPtr(new DCNetRef(DCIndex::Predefined(1))); },
                 "@$1"},
        ExprCase{"FlowRef",
                 [] {
                   // A flow reference prints the flow's number and not its name, so the number has
                   // to be set before the text is taken.
                   gFlow9.setNumber(9);
                   return DCExprPtr(new DCFlowRef(&gFlow9));
                 },
                 "9"}),
    [](const testing::TestParamInfo<ExprCase>& info) { return std::string(info.param.name); });

// With 200000 levels, one stack frame per level in print, clone or the destructor could exhaust
// the stack. Any change to those three has to keep walking the chain iteratively.
TEST(DCExprTest, DeepLeftNestedFoldPrintsClonesAndDeletesWithoutRecursion) {
  // A net with many operands folds into a chain as deep as its operand count.
  const int depth = 200000;
  DCPackage package("M");
  DCExprPtr chain(new DCInteger(0));
  // The old chain becomes the first operand of the new call, so nesting grows on the left. The
  // loop runs 199999 times, starting from the single leaf #0.
  for (int i = 1; i < depth; ++i) chain = Call(4, Args(chain.release(), new DCInteger(1)));
  std::string text = Text(*chain, package);
  EXPECT_EQ(text.substr(0, 8), "$4($4($4");
  // A level adds "$4(" in front and ", #1)" behind, 8 characters, and the innermost "#0" adds 2:
  // 199999 * 8 + 2 = 1599994.
  EXPECT_EQ(text.size(), static_cast<size_t>(depth - 1) * 8 + 2);
  // Original and copy are both destroyed at the end of the test, so deep deletion is exercised
  // twice.
  DCExprPtr copy = chain->clone();
  EXPECT_EQ(Text(*copy, package), text);
}

// Two ways for a net to have no flow: net 1 is within the map of two nets but was never given one,
// and net 5 lies past its end. TestNetMap::netFlow indexes its vector unchecked, so print has to
// compare with netCount before asking for the flow.
TEST(DCExprDeathTest, NetRefWithoutRecordedFlowIsUndefinedIndex) {
  DCPackage package("M");
  TestNetMap map(2);
  package.setNetMap(&map);
  DCNetRef ref(DCIndex::Num(1));
  // The error is raised as an exception, while EXPECT_EXIT waits for its child process to exit;
  // AsProgram bridges the two by turning the exception into the exit status.
  EXPECT_EXIT(hubkit6::AsProgram([&] { Text(ref, package); }), testing::ExitedWithCode(1),
              "System error #28.5.11: \n        DCNetRef::print: undefined index");
  DCNetRef beyond(DCIndex::Num(5));
  EXPECT_EXIT(hubkit6::AsProgram([&] { Text(beyond, package); }), testing::ExitedWithCode(1),
              "DCNetRef::print");
}

TEST(SinglePragmaListTest, WritesFirstOfEachKindInFixedOrder) {
  SinglePragmaList list;
  list.append(std::make_unique<BootRegisterPragma>("B"));
  list.append(std::make_unique<IsMovPragma>());
  list.append(std::make_unique<MovPragma>(4));
  list.append(std::make_unique<ValuePragma>("V"));
  list.append(std::make_unique<ControlPragma>("first"));
  list.append(std::make_unique<ControlPragma>("second"));
  std::ostringstream out;
  list.print(out);
  EXPECT_EQ(out.str(), "%pure: first%%sigval: V%%mov: 4%%is-mov:%%br: B%");
}

// ---------------------------------------------------------------- type table

TEST(DCTypeTableTest, StringTypeTakesTheNextNumberOnFirstUseOnly) {
  // Declared types take 0 to 2, so the string type, predefined 2 in sc, becomes 3 when first asked
  // for. Asking again must return 3 without raising the count, or one type would be listed twice.
  DCTypeTable types;
  types.init({"a", "b", "c"});
  DCIndex dc;
  // lookup merely reports whether a number exists. Were it to assign one, the string type would be
  // declared in modules that never use it.
  EXPECT_FALSE(types.lookup(DCIndex::Predefined(2), &dc));
  EXPECT_EQ(types.getDCTypeIndex(DCIndex::Predefined(2)), DCIndex::Num(3));
  EXPECT_EQ(types.getDCTypeIndex(DCIndex::Predefined(2)), DCIndex::Num(3));
  EXPECT_EQ(types.count(), 4);
  ASSERT_TRUE(types.lookup(DCIndex::Predefined(2), &dc));
  EXPECT_EQ(dc, DCIndex::Num(3));
}

TEST(DCTypeTableTest, PredefinedAndOwnTypesKeepTheCount) {
  DCTypeTable types;
  types.init({"t"});
  // dc has no predefined string type, so the sc types after it move down by one: 3 becomes 2 and 4
  // becomes 3. A module's own types keep their numbers.
  const struct {
    DCIndex sc, dc;
  } rows[] = {{DCIndex::Predefined(0), DCIndex::Predefined(0)},
              {DCIndex::Predefined(1), DCIndex::Predefined(1)},
              {DCIndex::Predefined(3), DCIndex::Predefined(2)},
              {DCIndex::Predefined(4), DCIndex::Predefined(3)},
              {DCIndex::Num(0), DCIndex::Num(0)}};
  for (const auto& row : rows) EXPECT_EQ(types.getDCTypeIndex(row.sc), row.dc);
  EXPECT_EQ(types.count(), 1);
}

// toName takes dc indexes, not sc ones: predefined 2 is float here, although sc's predefined 2 is
// the string type. With two declared types the string type got number 2 and is still named
// "string". An undefined index passes through both calls as "-" and is no error.
TEST(DCTypeTableTest, LustreNames) {
  DCTypeTable types;
  types.init({"T0", "T1"});
  DCIndex string = types.getDCTypeIndex(DCIndex::Predefined(2));
  DCIndex undefined = types.getDCTypeIndex(DCIndex::Undefined());
  EXPECT_EQ(types.toName(DCIndex::Predefined(0)), "bool");
  EXPECT_EQ(types.toName(DCIndex::Predefined(1)), "int");
  EXPECT_EQ(types.toName(DCIndex::Predefined(2)), "float");
  EXPECT_EQ(types.toName(DCIndex::Predefined(3)), "double");
  EXPECT_EQ(types.toName(DCIndex::Num(1)), "T1");
  EXPECT_EQ(types.toName(string), "string");
  EXPECT_EQ(types.toName(undefined), "-");
  EXPECT_EQ(types.toName(DCIndex::Undefined()), "-");
}

// The values lie just outside the accepted ranges, such as type 1 when only type 0 is declared.
// The optional second argument replaces the operation named in the message, so a caller can report
// itself.
TEST(DCTypeTableDeathTest, IndexesNamingNoTypeAreUndefinedIndex) {
  DCTypeTable types;
  types.init({"t"});
  EXPECT_EXIT(
      hubkit6::AsProgram([&] { types.getDCTypeIndex(DCIndex::Num(1), "TOLVA::fromVariables"); }),
      testing::ExitedWithCode(1), "TOLVA::fromVariables: undefined index");
  EXPECT_EXIT(hubkit6::AsProgram([&] { types.getDCTypeIndex(DCIndex::Predefined(5)); }),
              testing::ExitedWithCode(1), "DCTypeTable::getDCTypeIndex: undefined index");
  EXPECT_EXIT(hubkit6::AsProgram([&] { types.toName(DCIndex::Predefined(4)); }),
              testing::ExitedWithCode(1), "DCTypeTable::toName: undefined index");
  EXPECT_EXIT(hubkit6::AsProgram([&] { types.toName(DCIndex::Num(2)); }),
              testing::ExitedWithCode(1), "DCTypeTable::toName");
}

// ---------------------------------------------------------------- function table

TEST(DCFunctionTableTest, PredefinedRowsMapToDcFunctions) {
  DCFunctionTable functions;
  functions.init(0);
  // A sample of rows, not the full table. The mapping is neither one to one nor a constant shift:
  // sc functions 2, 8, 24, 27 and 39 all become $0, while 25 becomes 19 and 48 becomes 40.
  const struct {
    int sc, dc;
  } rows[] = {{0, 1}, {1, 2}, {2, 0}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 0}, {13, 13}, {18, 18},
              {24, 0}, {25, 19}, {27, 0}, {28, 21}, {36, 29}, {37, 30}, {39, 0}, {40, 32}, {48, 40}};
  for (const auto& row : rows)
    EXPECT_EQ(functions.getDCFunctionIndex(DCIndex::Predefined(row.sc)), DCIndex::Predefined(row.dc))
        << "sc function " << row.sc;
  // Functions with a dc equivalent must not take a numbered entry, or the functions section would
  // list them needlessly.
  EXPECT_EQ(functions.count(), 0);
}

// Predefined 22 and 51 have no built-in dc counterpart and get numbers after the two declared
// functions, in the order they are first needed: 22 takes 2 and 51 takes 3. The slot remembers
// which extra function it stands for, so it can be written out later.
TEST(DCFunctionTableTest, ExtraSlotTakesOneNumberOnFirstNeed) {
  DCFunctionTable functions;
  functions.init(2);
  EXPECT_EQ(functions.getDCFunctionIndex(DCIndex::Num(1)), DCIndex::Num(1));
  EXPECT_EQ(functions.getDCFunctionIndex(DCIndex::Predefined(22)), DCIndex::Num(2));
  EXPECT_EQ(functions.getDCFunctionIndex(DCIndex::Predefined(22)), DCIndex::Num(2));
  EXPECT_EQ(functions.count(), 3);
  EXPECT_EQ(functions.getDCFunctionIndex(DCIndex::Predefined(51)), DCIndex::Num(3));
  EXPECT_FALSE(functions.slot(2).isString);
  EXPECT_EQ(functions.slot(2).extra, 3);
  EXPECT_EQ(functions.slot(3).extra, 7);
}

// "ab" and "ba" both sum to 97 + 98 = 195, so an entry must be found by comparing text, not by the
// sum alone. The repeated "ab" gets its first number back, leaving one declared and two string
// functions.
TEST(DCFunctionTableTest, StringFunctionsByTextEvenWithTheSameCharacterSum) {
  DCFunctionTable functions;
  functions.init(1);
  EXPECT_EQ(functions.stringFunction("ab"), DCIndex::Num(1));
  EXPECT_EQ(functions.stringFunction("ba"), DCIndex::Num(2));
  EXPECT_EQ(functions.stringFunction("ab"), DCIndex::Num(1));
  EXPECT_EQ(functions.count(), 3);
  EXPECT_EQ(functions.slot(2).text, "ba");
}

// Unlike the type table, this one rejects an undefined index. Number 2 is the first past the two
// declared functions, and 52 the first past the accepted predefined 51.
TEST(DCFunctionTableDeathTest, IndexesNamingNoFunctionAreUndefinedIndex) {
  DCFunctionTable functions;
  functions.init(2);
  const char* pattern = "DCFunctionTable::getDCFunctionIndex: undefined index";
  EXPECT_EXIT(hubkit6::AsProgram([&] { functions.getDCFunctionIndex(DCIndex::Undefined()); }),
              testing::ExitedWithCode(1), pattern);
  EXPECT_EXIT(hubkit6::AsProgram([&] { functions.getDCFunctionIndex(DCIndex::Num(2)); }),
              testing::ExitedWithCode(1), pattern);
  EXPECT_EXIT(hubkit6::AsProgram([&] { functions.getDCFunctionIndex(DCIndex::Predefined(52)); }),
              testing::ExitedWithCode(1), pattern);
}

// Letters, digits and underscores are joined to "f_", and an empty text counts as plain. Anything
// else is named by its number, which keeps semicolons, line breaks and percent signs of a literal
// from being read as dc syntax. The number plays no part in plain names.
TEST(StringFunctionNameTest, OnlyPlainWordsAreJoinedToTheName) {
  EXPECT_EQ(stringFunctionName("on", 2), "f_on");
  EXPECT_EQ(stringFunctionName("A_9", 2), "f_A_9");
  EXPECT_EQ(stringFunctionName("", 2), "f_");
  EXPECT_EQ(stringFunctionName("a b", 4), "str__4");
  EXPECT_EQ(stringFunctionName("x;\nendpackage:", 5), "str__5");
  EXPECT_EQ(stringFunctionName("%p%", 6), "str__6");
}

// ---------------------------------------------------------------- flows

TEST(DCFlowTableTest, NumbersInputsOutputsThenLocals) {
  // Flows are added in mixed order on purpose: the groups decide the numbering, and insertion
  // order counts just within a group, so o1 precedes o2. The table owns the flows and the returned
  // pointers are for reading.
  DCFlowTable table;
  DCFlow* local = table.addLocal(std::make_unique<DCFlow>("l", DCIndex::Predefined(0)));
  DCFlow* out1 = table.addOutput(std::make_unique<DCFlow>("o1", DCIndex::Predefined(0)));
  DCFlow* in = table.addInput(std::make_unique<DCFlow>("i", DCIndex::Predefined(0)));
  DCFlow* out2 = table.addOutput(std::make_unique<DCFlow>("o2", DCIndex::Predefined(0)));
  // Needs to run after the last flow is added, since another input would shift the outputs and
  // locals.
  table.numberFlows();
  EXPECT_EQ(in->number(), 0);
  EXPECT_EQ(out1->number(), 1);
  EXPECT_EQ(out2->number(), 2);
  EXPECT_EQ(local->number(), 3);
  EXPECT_EQ(table.totalCount(), 4);
}

TEST(DCFlowTableTest, WithoutInputsOutputsStartAtZero) {
  DCFlowTable table;
  DCFlow* out = table.addOutput(std::make_unique<DCFlow>("o", DCIndex::Predefined(0)));
  table.numberFlows();
  EXPECT_EQ(out->number(), 0);
}

// ---------------------------------------------------------------- dependences

struct AliasCase {
  const char* name;
  std::vector<int> nets;
  // The expected result of resolveAliases: true when none of the listed nets was a net of its own,
  // so the dependence held nothing but aliases.
  bool dropped;
  std::vector<int> after;
};

void PrintTo(const AliasCase& c, std::ostream* os) { *os << c.name; }

class ResolveAliasesTest : public testing::TestWithParam<AliasCase> {};

// The scan goes upward through the net numbers. An alias above the current net is reached later
// and resolved in turn, one below is left as it is.
TEST_P(ResolveAliasesTest, ReplacesAliasedNetsInOneUpwardScan) {
  // Net 5 stands for !2, net 3 for 6 (above it), net 6 for 2, net 4 for constant true.
  TestNetMap map(8);
  map.setAlias(5, DCIndex::Num(2), true);
  map.setAlias(3, DCIndex::Num(6), false);
  map.setAlias(6, DCIndex::Num(2), false);
  map.setAlias(4, DCIndex::Predefined(1), false);
  DCDependence dependence(nullptr, GetParam().nets);
  // resolveAliases rewrites the net set in place, so the nets have to be read after it.
  EXPECT_EQ(dependence.resolveAliases(map), GetParam().dropped);
  EXPECT_EQ(dependence.nets(), GetParam().after);
}

// Traced for {3}: net 3 is replaced by 6, the scan reaches 6 and replaces it by 2, and 2 lies
// behind the scan, leaving {2}. Visiting 2 would count it as an own net and turn the result into
// false. In {1, 4, 5} net 1 stays, 4 vanishes as a constant and 5 becomes 2, giving {1, 2}; net 1
// is why that dependence is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveAliasesTest,
    testing::Values(AliasCase{"TargetBelowIsNotVisited", {5}, true, {2}},
                    AliasCase{"OwnNetKeepsIt", {2, 5}, false, {2}},
                    AliasCase{"TargetAboveIsVisitedAgain", {3}, true, {2}},
                    AliasCase{"ConstantAliasClearsTheBit", {4}, true, {}},
                    AliasCase{"UnaliasedNetsStay", {0, 7}, false, {0, 7}},
                    AliasCase{"MixedKeepsSetTargets", {1, 4, 5}, false, {1, 2}}),
    [](const testing::TestParamInfo<AliasCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sctodc
