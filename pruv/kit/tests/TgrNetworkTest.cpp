// BLIF reading, network edits and products, and machines: tables, images,
// reachability and goal traces on small circuits worked out by hand.
#include <gtest/gtest.h>

#include <functional>

#include "pruv/kit/tests/TgrTestSupport.h"

using namespace pruv::kit;

namespace {

// Base fixture for the tests below. Its helpers are public and static because the case tables call
// them from lambdas outside the class, without a fixture object.
class NetworkTest : public ::testing::Test {
 public:
  void SetUp() override {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
  }
  static Tgr_Bdd Var(Tgr_Network* n, const char* name) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByName(n, name);
    EXPECT_NE(v, nullptr) << name;
    return Tgr_BddCreateAtomic(Tgr_VertexGetLabel(v));
  }
  // Looks up the function of a named vertex in the machine's own network. A missing function
  // records a failure and yields zero, so the calling test can go on without reading through a
  // null pointer.
  static Tgr_Bdd Fn(Tgr_Fsm* fsm, const char* name) {
    const Tgr_Bdd* b = Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(Tgr_FsmGetNetwork(fsm), name));
    EXPECT_NE(b, nullptr) << name;
    return b != nullptr ? *b : Tgr_BddZero();
  }
  static std::vector<std::string> Names(const Tgr_VertexList& list) {
    std::vector<std::string> names;
    for (Tgr_Vertex* v : list) names.push_back(Tgr_VertexGetName(v));
    return names;
  }
};

// ---------------------------------------------------------------- BLIF forms
struct BlifCase {
  // Also serves as the test's name in the listing, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::string text;
  // A callback rather than a ready function, because the variables it is built from belong to a
  // network that exists only after the text is read.
  std::function<Tgr_Bdd(Tgr_Network*)> expected;  // the function of output "o"
};
// Failures and test listings name the case (the raw bytes would say nothing).
void PrintTo(const BlifCase& c, std::ostream* os) { *os << c.name; }

// Each text defines o in another form. Off-set rows list where o is 0, so the single row 00 0
// gives a OR b. A table naming a twice cannot match row 10, which leaves row 11 and hence NOT a.
// The table after .exdc defines o again, yet the expected function is that of the first table.
// Tables may also stand before the tables or inputs they read.
const BlifCase kBlifCases[] = {
    {"ContinuationAndComments",
     "# header comment\n.model m # trailing\n.inputs a \\\n  b\n.outputs o\n.names a b \\\no\n11 1 # row comment\n.end\n",
     [](Tgr_Network* n) { return Tgr_BddAnd(NetworkTest::Var(n, "a"), NetworkTest::Var(n, "b")); }},
    {"OffSetCover", ".model m\n.inputs a b\n.outputs o\n.names a b o\n00 0\n.end\n",
     [](Tgr_Network* n) { return Tgr_BddOr(NetworkTest::Var(n, "a"), NetworkTest::Var(n, "b")); }},
    {"OffSetWithDontCares", ".model m\n.inputs a b c\n.outputs o\n.names a b c o\n1-0 0\n-11 0\n.end\n",
     [](Tgr_Network* n) {
       Tgr_Bdd a = NetworkTest::Var(n, "a"), b = NetworkTest::Var(n, "b"), c = NetworkTest::Var(n, "c");
       // Row 1-0 says o is 0 when a = 1 and c = 0, row -11 when b = c = 1; o is the complement of
       // their union.
       return Tgr_BddNot(Tgr_BddOr(Tgr_BddAnd(a, Tgr_BddNot(c)), Tgr_BddAnd(b, c)));
     }},
    {"ConstantOne", ".model m\n.outputs o\n.names o\n1\n.end\n", [](Tgr_Network*) { return Tgr_BddOne(); }},
    {"ConstantZeroWithoutRows", ".model m\n.outputs o\n.names o\n.end\n", [](Tgr_Network*) { return Tgr_BddZero(); }},
    {"CarriageReturns", ".model m\r\n.inputs a\r\n.outputs o\r\n.names a o\r\n0 1\r\n.end\r\n",
     [](Tgr_Network* n) { return Tgr_BddNot(NetworkTest::Var(n, "a")); }},
    {"NoModelLineAndNoEnd", ".inputs a\n.outputs o\n.names a o\n1 1\n",
     [](Tgr_Network* n) { return NetworkTest::Var(n, "a"); }},
    {"OutputThatIsAnInput", ".model m\n.inputs o\n.outputs o\n.end\n",
     [](Tgr_Network* n) { return NetworkTest::Var(n, "o"); }},
    {"UnknownDirectiveSkipped",
     ".model m\n.inputs a\n.outputs o\n.default_input_arrival 0 0\n.names a o\n1 1\n.exdc\n.names a o\n0 1\n.end\n",
     [](Tgr_Network* n) { return NetworkTest::Var(n, "a"); }},
    {"OffSetRowThatCannotHold", ".model m\n.inputs a\n.outputs o\n.names a a o\n10 0\n11 0\n.end\n",
     [](Tgr_Network* n) { return Tgr_BddNot(NetworkTest::Var(n, "a")); }},
    {"TablesBeforeTheirInputs", ".model m\n.outputs o\n.names t o\n1 1\n.names a t\n0 1\n.inputs a\n.end\n",
     [](Tgr_Network* n) { return Tgr_BddNot(NetworkTest::Var(n, "a")); }},
};

class BlifFormTest : public NetworkTest, public ::testing::WithParamInterface<BlifCase> {};

TEST_P(BlifFormTest, ReadsTheFunction) {
  Tgr_Network* net = ReadBlifText(GetParam().text);
  ASSERT_NE(net, nullptr);
  Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
  // Both sides are built over the variables of the same network, so they can be compared directly.
  EXPECT_EQ(Fn(fsm, "o"), GetParam().expected(net));
  // The machine refers to its network, so it is deleted first.
  Tgr_FsmDelete(fsm);
  Tgr_NetworkDelete(net);
}

INSTANTIATE_TEST_SUITE_P(Forms, BlifFormTest, ::testing::ValuesIn(kBlifCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlifWarning {
  std::string text;
  std::string message;
  // Tells the two outcomes apart: skipping .area leaves o = a, while an undriven x makes o
  // constant 0.
  bool outputIsZero;
};

TEST_F(NetworkTest, WarningsAreReportedAndReadingGoesOn) {
  const BlifWarning rows[] = {
      {".model m\n.inputs a\n.outputs o\n.area 12\n.names a o\n1 1\n.end\n",
       "BLIF warning at line 4: directive .area is not supported, ignored\n", false},
      {".model m\n.outputs o\n.names x o\n1 1\n.end\n",
       "BLIF warning: signal x is never driven, read as constant 0\n", true},
  };
  for (const auto& row : rows) {
    // Capturing spans just the read, and the whole text is compared, so a second message would
    // fail the test as well.
    testing::internal::CaptureStderr();
    Tgr_Network* net = ReadBlifText(row.text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.message);
    ASSERT_NE(net, nullptr);
    // These circuits have no latches, so the set of initial states is simply one.
    Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_BddOne(), Tgr_BddOne());
    EXPECT_EQ(Fn(fsm, "o").IsZero(), row.outputIsZero);
  }
}

TEST_F(NetworkTest, LatchFormsAndLists) {
  // Covers the optional parts of .latch: none, an initial value alone, type with control and
  // value, type with control but no value, and NIL in place of a control.
  Tgr_Network* net = ReadBlifText(
      ".model m\n.inputs a clk\n.outputs o\n.clock clk\n"
      ".latch a q1\n.latch a q2 1\n.latch a q3 re clk 0\n.latch a q4 fe clk\n.latch a q5 as NIL 2\n"
      ".names q1 q2 q3 q4 q5 o\n11111 1\n.end\n");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(Names(Tgr_NetworkGetLatchList(net)), (std::vector<std::string>{"q1", "q2", "q3", "q4", "q5"}));
  EXPECT_EQ(Names(Tgr_NetworkGetInputList(net)), (std::vector<std::string>{"a", "clk"}));
  // Combinational inputs are the primary inputs followed by the latch outputs.
  EXPECT_EQ(Names(Tgr_NetworkGetCombInputList(net)),
            (std::vector<std::string>{"a", "clk", "q1", "q2", "q3", "q4", "q5"}));
  // Combinational outputs are the primary outputs followed by the latch data inputs. The signal a
  // appears once although five latches load it.
  EXPECT_EQ(Names(Tgr_NetworkGetCombOutputList(net)), (std::vector<std::string>{"o", "a"}));
  // The latches without a written value, q1 and q4, read as 3.
  const int inits[] = {3, 1, 0, 3, 2};
  for (int k = 0; k < 5; ++k) {
    Tgr_Vertex* l = Tgr_NetworkGetLatchList(net)[static_cast<std::size_t>(k)];
    EXPECT_EQ(Tgr_VertexGetLatchInitialValue(l), inits[k]) << k;
    EXPECT_STREQ(Tgr_VertexGetName(Tgr_VertexGetLatchDataInput(l)), "a");
  }
  EXPECT_EQ(Tgr_VertexGetLatchControl(Tgr_NetworkGetLatchList(net)[2]), Tgr_NetworkGetVertexByName(net, "clk"));
  // NIL gives a null control, the same as no vertex at all, whereas q3 above points to the clk
  // vertex.
  EXPECT_EQ(Tgr_VertexGetLatchControl(Tgr_NetworkGetLatchList(net)[4]), nullptr);
  // Initial states: q2 = 1 and q3 = 0, the others free.
  EXPECT_EQ(Tgr_NetworkGetInitialStateSet(net), Tgr_BddAnd(Var(net, "q2"), Tgr_BddNot(Var(net, "q3"))));
  // The one table row 11111 fixes five inputs, and each counts as a literal.
  EXPECT_EQ(Tgr_NetworkGetLiteralCount(net), 5);
}

TEST_F(NetworkTest, NamesAndLinesOfAnyLength) {
  // A single name of 200000 characters, to show that words are not cut or limited by a fixed
  // buffer.
  std::string longName(200000, 'n');
  std::string text = ".model m\n.inputs " + longName + "\n.outputs o\n.names " + longName + " o\n1 1\n.end\n";
  Tgr_Network* net = ReadBlifText(text);
  ASSERT_NE(net, nullptr);
  EXPECT_STREQ(Tgr_VertexGetName(Tgr_NetworkGetInputList(net)[0]), longName.c_str());
  // A table with many inputs on one line.
  std::string wide = ".model w\n.inputs";
  std::string names = ".names", row;
  for (int k = 0; k < 3000; ++k) {
    wide += " i" + std::to_string(k);
    names += " i" + std::to_string(k);
    row += "-";
  }
  // The row starts as 3000 dashes; this leaves one literal, so o equals i0 and the function stays
  // tiny despite the wide table.
  row[0] = '1';
  Tgr_Network* w = ReadBlifText(wide + "\n.outputs o\n" + names + " o\n" + row + " 1\n.end\n");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Tgr_NetworkGetInputList(w).size(), 3000u);
}

struct BlifError {
  const char* name;
  std::string text;
  std::string message;
};
void PrintTo(const BlifError& c, std::ostream* os) { *os << c.name; }

const BlifError kBlifErrors[] = {
    // Netlists that would be read as another circuit, and files without a circuit.
    {"Subcircuit", ".model m\n.inputs a\n.outputs y\n.subckt inv x=a y=y\n.end\n",
     "BLIF error at line 4: directive .subckt is not supported: the netlist must be one flat model of tables and "
     "latches\n"},
    {"LibraryGate", ".model m\n.inputs a\n.outputs y\n.gate inv A=a O=y\n.end\n",
     "BLIF error at line 4: directive .gate is not supported: the netlist must be one flat model of tables and "
     "latches\n"},
    {"EmptyFile", "", "BLIF error at line 1: the file holds no model and no logic\n"},
    {"OnlyCommentsAndEnd", "# nothing here\n\n.end\n", "BLIF error at line 3: the file holds no model and no logic\n"},
    // Bytes of a binary file are shown escaped, and long words cut.
    {"BinaryBytes", "\x7f" "ELF\x02\x01\xff\n",
     "BLIF error at line 1: unexpected text \\x7fELF\\x02\\x01\\xff outside a table\n"},
    {"LongWord", std::string(200, 'z') + "\n",
     "BLIF error at line 1: unexpected text " + std::string(80, 'z') + "... outside a table\n"},
    {"RowWidth", ".model m\n.inputs a b\n.outputs o\n.names a b o\n1 1\n.end\n",
     "BLIF error at line 5: a table row of o has the wrong width\n"},
    {"MixedPlanes", ".model m\n.inputs a\n.outputs o\n.names a o\n1 1\n0 0\n.end\n",
     "BLIF error at line 6: table o mixes on-set and off-set rows\n"},
    {"DefinedTwice", ".model m\n.inputs a\n.outputs a\n.names a\n1\n.end\n",
     "BLIF error at line 4: signal a is defined twice\n"},
    {"BadInitialValue", ".model m\n.inputs a\n.latch a q 5\n.end\n",
     "BLIF error at line 3: latch initial value 5 is not 0, 1, 2 or 3\n"},
    {"BadLatchType", ".model m\n.inputs a c\n.latch a q xx c 0\n.end\n",
     "BLIF error at line 3: latch type xx is not fe, re, ah, al or as\n"},
    {"ShortLatch", ".model m\n.inputs a\n.latch a\n.end\n",
     "BLIF error at line 3: .latch needs an input, an output and optionally a type, a control and an initial "
     "value\n"},
    {"BadRowCharacter", ".model m\n.inputs a\n.outputs o\n.names a o\nx 1\n.end\n",
     "BLIF error at line 5: bad character 'x' in a table row\n"},
    {"TextOutsideTable", ".model m\nhello\n.end\n", "BLIF error at line 2: unexpected text hello outside a table\n"},
    {"ContinuedErrorLine", ".model m\n.inputs a\n.outputs o\n.names a \\\n o\n1 1 1\n.end\n",
     "BLIF error at line 6: a table row has an input part and an output value\n"},
};

class BlifErrorTest : public NetworkTest, public ::testing::WithParamInterface<BlifError> {};

TEST_P(BlifErrorTest, RefusedWithMessage) {
  testing::internal::CaptureStderr();
  Tgr_Network* net = ReadBlifText(GetParam().text);
  // Ends the capture before the checks, so their own failure output is not swallowed.
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(net, nullptr);
  // Compares all of stderr, so a refusal must produce this message and nothing else.
  EXPECT_EQ(err, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Errors, BlifErrorTest, ::testing::ValuesIn(kBlifErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- machines
// A 2-bit counter that counts when "en" is 1; "o" is 1 in state 11.
std::string CounterText() {
  // Writes n0 = en XOR b0 and n1 = b1 XOR (en AND b0), with b0 as the low bit. In state 1 (b0 = 1,
  // b1 = 0) with en = 1, no row of n0 matches and row 110 of n1 does, so the next state is 2. Rows
  // 0-1 and 101 keep b1 when there is no carry.
  return ".model counter\n.inputs en\n.outputs o\n.latch n0 b0 0\n.latch n1 b1 0\n"
         ".names en b0 n0\n10 1\n01 1\n"
         ".names en b0 b1 n1\n0-1 1\n101 1\n110 1\n"
         ".names b0 b1 o\n11 1\n.end\n";
}

// Gives each test a fresh counter that starts at 0, with en unrestricted, and its three variables
// at hand.
class MachineTest : public NetworkTest {
 protected:
  void SetUp() override {
    // The base set-up initializes the kit, so it must run before the first read.
    NetworkTest::SetUp();
    net = ReadBlifText(CounterText());
    ASSERT_NE(net, nullptr);
    fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
    b0 = Var(net, "b0");
    b1 = Var(net, "b1");
    en = Var(net, "en");
  }
  // The minterm of counter value v, for v from 0 to 3: State(2) is NOT b0 AND b1.
  Tgr_Bdd State(int v) { return Tgr_BddAnd(v & 1 ? b0 : !b0, v & 2 ? b1 : !b1); }
  Tgr_Network* net = nullptr;
  Tgr_Fsm* fsm = nullptr;
  Tgr_Bdd b0, b1, en;
};

TEST_F(MachineTest, VertexTableHoldsTheCombinationalOutputs) {
  Tgr_FsmBuildVertexToBddTable(fsm);
  EXPECT_TRUE(Tgr_FsmGetStatus(fsm) & TGR_FSM_HAS_BDDS);
  EXPECT_EQ(Tgr_FsmGetVertexToBddTable(fsm).Size(), 3u);  // o, n0, n1
  EXPECT_EQ(Fn(fsm, "o"), Tgr_BddAnd(b0, b1));
  EXPECT_EQ(Fn(fsm, "n0"), Tgr_BddXor(en, b0));
  // The high bit flips exactly when the counter counts and the low bit is 1.
  EXPECT_EQ(Fn(fsm, "n1"), Tgr_BddXor(b1, Tgr_BddAnd(en, b0)));
}

TEST_F(MachineTest, NextStateVariablesFollowTheirLatch) {
  for (Tgr_Vertex* l : Tgr_NetworkGetLatchList(net)) {
    Tgr_Label x = Tgr_VertexGetLabel(l), y = Tgr_FsmGetNextStateLabel(fsm, l);
    ASSERT_NE(y, nullptr);
    // A positive comparison means that the first label comes later in the variable order.
    EXPECT_GT(Tgr_LabelCompareOrder(y, x), 0);
  }
  // Room kept after a latch variable: new variables land in creation order
  // between the latch and its next-state variable; once the room is used up, last.
  Tgr_Label x0 = Tgr_VertexGetLabel(Tgr_NetworkGetLatchList(net)[0]);
  Tgr_Label y0 = Tgr_FsmGetNextStateLabel(fsm, Tgr_NetworkGetLatchList(net)[0]);
  // The room holds two variables, so z1 and z2 fit and z3 is the one that goes to the end. The
  // creation order matters for the checks below.
  Tgr_Label z1 = Tgr_LabelCreateAfter(x0), z2 = Tgr_LabelCreateAfter(x0), z3 = Tgr_LabelCreateAfter(x0);
  EXPECT_GT(Tgr_LabelCompareOrder(z1, x0), 0);
  EXPECT_GT(Tgr_LabelCompareOrder(z2, z1), 0);
  EXPECT_LT(Tgr_LabelCompareOrder(z2, y0), 0);
  // Being last means after the network's own variables and, in the next loop, after the next-state
  // variables, which belong to no vertex.
  for (Tgr_Vertex* v : Tgr_NetworkGetVertexList(net))
    EXPECT_GT(Tgr_LabelCompareOrder(z3, Tgr_VertexGetLabel(v)), 0) << Tgr_VertexGetName(v);
  for (Tgr_Vertex* l : Tgr_NetworkGetLatchList(net))
    EXPECT_GT(Tgr_LabelCompareOrder(z3, Tgr_FsmGetNextStateLabel(fsm, l)), 0);
}

TEST_F(MachineTest, ImageAndPreImage) {
  // With en free the counter may hold or count, so state 0 leads to both 0 and 1.
  EXPECT_EQ(Tgr_FsmGetImage(fsm, State(0)), Tgr_BddOr(State(0), State(1)));
  // The source set may restrict inputs as well: with en fixed at 1, state 1 has the single
  // successor 2.
  EXPECT_EQ(Tgr_FsmGetImage(fsm, Tgr_BddAnd(State(1), en)), State(2));
  // Into state 1: from 0 counting, or from 1 holding.
  EXPECT_EQ(Tgr_FsmGetPreImage(fsm, State(1)), Tgr_BddOr(Tgr_BddAnd(State(0), en), Tgr_BddAnd(State(1), !en)));
  // The second argument is a care set: the functions need to be right only inside State(3).
  Tgr_Vbf next = Tgr_FsmGetNextStateFunction(fsm, State(3));
  ASSERT_EQ(next.size(), 2u);
  // For that reason both sides are cut to State(3) before comparing. There b0 is 1, so en XOR b0
  // becomes NOT en.
  EXPECT_EQ(Tgr_BddAnd(next[0].bdd, State(3)), Tgr_BddAnd(!en, State(3)));
  // Entries follow the latch list and carry the label of the latch itself, not that of its
  // next-state variable.
  EXPECT_EQ(next[0].label, Tgr_VertexGetLabel(Tgr_NetworkGetLatchList(net)[0]));
}

TEST_F(MachineTest, ReachabilityKeepsTheStepsAndPrintsWhenAsked) {
  Tgr_TgrStateSetTraceFlags(TGR_TRACE_REACH);
  testing::internal::CaptureStdout();
  Tgr_FsmComputeReachableStates(fsm);
  std::string out = testing::internal::GetCapturedStdout();
  // The flags are global to the kit, so they are cleared before a failing assertion below could
  // leave the test.
  Tgr_TgrStateSetTraceFlags(0);
  // The initial state is not printed as a step, so step 1 already counts 2 reachable states. The
  // final step, which finds nothing new, prints no line.
  EXPECT_EQ(out,
            "Step 1: 1 new states, 2 reachable states\n"
            "Step 2: 1 new states, 3 reachable states\n"
            "Step 3: 1 new states, 4 reachable states\n");
  EXPECT_TRUE(Tgr_FsmGetStatus(fsm) & TGR_FSM_REACH_KNOWN);
  // All four values are reached, so the set over two latches is the constant one.
  EXPECT_TRUE(Tgr_FsmGetReachableStates(fsm).IsOne());
  const Tgr_BddArray& trace = Tgr_FsmGetReachableTrace(fsm);
  ASSERT_EQ(trace.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(trace[static_cast<std::size_t>(k)], State(k)) << k;
  // Computed once.
  testing::internal::CaptureStdout();
  Tgr_TgrStateSetTraceFlags(TGR_TRACE_REACH);
  // The flag is on again, so silence shows that the second call takes no steps.
  Tgr_FsmComputeReachableStates(fsm);
  Tgr_TgrStateSetTraceFlags(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(MachineTest, InputCareSetLimitsTheMoves) {
  // With en held at 0 the counter cannot leave state 0, so one ring is all there is and state 1 is
  // out of reach.
  Tgr_Fsm* held = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), !en);
  Tgr_FsmComputeReachableStates(held);
  EXPECT_EQ(Tgr_FsmGetReachableStates(held), State(0));
  EXPECT_EQ(Tgr_FsmGetReachableTrace(held).size(), 1u);
  // Null trace pointers are allowed when only the answer is wanted.
  EXPECT_EQ(Tgr_FsmReachGoal(held, State(1), nullptr, nullptr), 0);
}

TEST_F(MachineTest, GoalTraceIsShortest) {
  std::vector<Tgr_LiteralList> states, inputs;
  // Goal: state 2 with en = 0.
  ASSERT_EQ(Tgr_FsmReachGoal(fsm, Tgr_BddAnd(State(2), !en), &states, &inputs), 1);
  ASSERT_EQ(states.size(), 3u);
  ASSERT_EQ(inputs.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Tgr_LiteralListAnd(states[static_cast<std::size_t>(k)]), State(k)) << k;
    ASSERT_EQ(inputs[static_cast<std::size_t>(k)].size(), 1u);
    // Two counting steps lead to state 2; the last input makes no move but fulfils the en = 0 part
    // of the goal.
    EXPECT_EQ(inputs[static_cast<std::size_t>(k)][0].polarity, k < 2 ? 1 : 0) << k;
  }
  // A goal met in the initial state: one state and one input.
  ASSERT_EQ(Tgr_FsmReachGoal(fsm, State(0), &states, &inputs), 1);
  // The vectors still held the previous trace of three, so a size of 1 shows that they are
  // replaced and not appended to.
  EXPECT_EQ(states.size(), 1u);
  EXPECT_EQ(inputs.size(), 1u);
}

TEST_F(NetworkTest, CombinationalCycleIsAKitFailure) {
  // Tables o and p read each other with no latch between them. Reading accepts this, and so does
  // creating the machine; the cycle is found when functions are built.
  Tgr_Network* net = ReadBlifText(".model c\n.outputs o\n.names p o\n1 1\n.names o p\n1 1\n.end\n");
  ASSERT_NE(net, nullptr);
  Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_BddOne(), Tgr_BddOne());
  // The statement runs in a child process, so its exit does not end the test run. The pattern
  // accepts either vertex, since the starting point of the search is not fixed here.
  EXPECT_EXIT(
      {
        InstallExitingFailureHandler();
        Tgr_FsmBuildVertexToBddTable(fsm);
      },
      testing::ExitedWithCode(1), "^Combinational cycle through vertex [op]\nfailure handler ran\n$");
}

TEST_F(NetworkTest, EditsRenameSplitAndDeclare) {
  Tgr_Network* net = ReadBlifText(CounterText());
  ASSERT_NE(net, nullptr);
  Tgr_Vertex* b0 = Tgr_NetworkGetVertexByName(net, "b0");
  std::string fresh = Tgr_NetworkGetFreshName(net);
  EXPECT_EQ(Tgr_NetworkGetVertexByName(net, fresh.c_str()), nullptr);
  // Renaming keeps the vertex and its label and frees the name b0, which the new vertex below
  // takes over.
  Tgr_NetworkRenameVertex(net, b0, fresh.c_str());
  EXPECT_EQ(Tgr_NetworkGetVertexByName(net, "b0"), nullptr);
  EXPECT_EQ(Tgr_NetworkGetVertexByName(net, fresh.c_str()), b0);
  // A new vertex of the old name that copies the latch and becomes an output.
  Tgr_Vertex* copy = Tgr_NetworkCreateVertex(net, "b0");
  // One cube with one positive literal: the new vertex has the same value as the renamed latch.
  Tgr_NetworkSetCombinational(net, copy, {{{Tgr_VertexGetLabel(b0), 1}}});
  Tgr_NetworkDeclareOutput(net, copy);
  EXPECT_EQ(Names(Tgr_NetworkGetOutputList(net)), (std::vector<std::string>{"o", "b0"}));
  Tgr_NetworkUndeclareOutput(net, copy);
  EXPECT_EQ(Names(Tgr_NetworkGetOutputList(net)), (std::vector<std::string>{"o"}));
  // Withdrawing the output declaration leaves the vertex in the network, and it can still be found
  // by its label.
  EXPECT_EQ(Tgr_NetworkGetVertexByLabel(net, Tgr_VertexGetLabel(copy)), copy);
  Tgr_NetworkReplaceLatchInput(net, Tgr_NetworkGetVertexByName(net, "b1"), copy);
  EXPECT_EQ(Tgr_VertexGetLatchDataInput(Tgr_NetworkGetVertexByName(net, "b1")), copy);
  // b1 now copies b0: from 00, 01 leads to 11 (the counter's bit 1 follows bit 0).
  Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
  Tgr_FsmComputeReachableStates(fsm);
  // Counting over the present-state labels gives the number of states: 00 leads to 01, and from
  // there b1 becomes 1 while b0 holds or flips, which adds 11 and 10.
  EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(Tgr_FsmGetReachableStates(fsm), Tgr_FsmGetPresentStateLabels(fsm)), 4.0);
}

TEST_F(NetworkTest, SynchronousProductJoinsSignalsByName) {
  Tgr_Network* a = ReadBlifText(CounterText());
  // An observer: latch "seen" remembers that o was 1; its own "t" clashes with nothing.
  Tgr_Network* b = ReadBlifText(
      ".model obs\n.inputs o\n.outputs seen_o\n.latch s seen 0\n.names o seen s\n1- 1\n-1 1\n"
      ".names seen seen_o\n1 1\n.end\n");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  Tgr_Network* p = Tgr_NetworkSynchronousProduct(a, b);
  // The observer's input o is driven by the counter's table of that name, so en is the only free
  // input left.
  EXPECT_EQ(Names(Tgr_NetworkGetInputList(p)), (std::vector<std::string>{"en"}));
  // Latches of the first network come first, then those of the second.
  EXPECT_EQ(Names(Tgr_NetworkGetLatchList(p)), (std::vector<std::string>{"b0", "b1", "seen"}));
  EXPECT_EQ(Names(Tgr_NetworkGetOutputList(p)), (std::vector<std::string>{"o", "seen_o"}));
  Tgr_Fsm* fsm = Tgr_FsmCreate(p, Tgr_NetworkGetInitialStateSet(p), Tgr_BddOne());
  Tgr_FsmComputeReachableStates(fsm);
  // (counter/seen) by step: 00/0; 01/0; 10/0; 11/0; then seen turns 1 with the
  // counter at 00 or 11; 01/1; 10/1: all 8 states in 7 trace sets.
  EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(Tgr_FsmGetReachableStates(fsm), Tgr_FsmGetPresentStateLabels(fsm)), 8.0);
  EXPECT_EQ(Tgr_FsmGetReachableTrace(fsm).size(), 7u);
}

TEST_F(NetworkTest, SynchronousProductRenamesWhatBothDefine) {
  Tgr_Network* a = ReadBlifText(CounterText());
  // A toggler whose latch is also called b0 (starting at 1), with its own output.
  Tgr_Network* b = ReadBlifText(".model t\n.outputs x\n.latch nb b0 1\n.names b0 nb\n0 1\n.names b0 x\n1 1\n.end\n");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  Tgr_Network* p = Tgr_NetworkSynchronousProduct(a, b);
  std::vector<std::string> latches = Names(Tgr_NetworkGetLatchList(p));
  ASSERT_EQ(latches.size(), 3u);
  EXPECT_EQ(latches[0], "b0");
  EXPECT_EQ(latches[1], "b1");
  // Only the difference is checked, because the replacement name is the kit's choice.
  EXPECT_NE(latches[2], "b0");
  // The initial value must follow the latch through its renaming; the counter's own b0 starts at
  // 0.
  EXPECT_EQ(Tgr_VertexGetLatchInitialValue(Tgr_NetworkGetLatchList(p)[2]), 1);
  EXPECT_EQ(Names(Tgr_NetworkGetOutputList(p)), (std::vector<std::string>{"o", "x"}));
  // The toggler is 1 at even steps; the counter reaches any value by step 3:
  // all 8 states, new ones at steps 0 to 4.
  Tgr_Fsm* fsm = Tgr_FsmCreate(p, Tgr_NetworkGetInitialStateSet(p), Tgr_BddOne());
  Tgr_FsmComputeReachableStates(fsm);
  EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(Tgr_FsmGetReachableStates(fsm), Tgr_FsmGetPresentStateLabels(fsm)), 8.0);
  // As counter/toggler, the new states by step are 0/1; then 0/0 and 1/0; then 1/1 and 2/1; then
  // 2/0 and 3/0; then 3/1.
  EXPECT_EQ(Tgr_FsmGetReachableTrace(fsm).size(), 5u);
  // The toggler's table for x must read the renamed latch and not the counter's b0.
  EXPECT_EQ(Fn(fsm, "x"), Tgr_BddCreateAtomic(Tgr_VertexGetLabel(Tgr_NetworkGetLatchList(p)[2])));
}

// Every prefix of a good circuit, and the circuit with any one character
// replaced, reads as a network or is refused with one error line (warnings may
// come before it).
TEST_F(NetworkTest, DamagedCircuitsAreRefusedWithOneLine) {
  // The replacement characters include those with a meaning in BLIF, such as the dot, the
  // backslash, the comment sign and the newline, so damage can also join, split or hide lines.
  for (const std::string& text : DamagedCopies(CounterText(), " .\\#\n2x")) {
    testing::internal::CaptureStderr();
    Tgr_Network* net = ReadBlifText(text);
    std::string err = testing::internal::GetCapturedStderr();
    std::string errors;
    std::size_t start = 0;
    while (start < err.size()) {
      std::size_t end = err.find('\n', start);
      std::string line = err.substr(start, end - start + 1);
      // Keeps everything that does not begin as a warning, so an unexpected message also counts
      // against the read.
      if (line.rfind("BLIF warning", 0) != 0) errors += line;
      start = end + 1;
    }
    if (net == nullptr) {
      // The message part excludes newlines, so a second error line breaks the match; the line
      // number must be at least 1.
      EXPECT_TRUE(testing::internal::RE::FullMatch(errors, "BLIF error at line [1-9][0-9]*: [^\n]+\n"))
          << err << "for\n" << text;
    } else {
      // A text that still reads as a network may produce warnings but no error line.
      EXPECT_EQ(errors, "") << text;
      Tgr_NetworkDelete(net);
    }
  }
}

}  // namespace
