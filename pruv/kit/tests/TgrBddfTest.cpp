// bddf files: the exact layout of a small machine worked out by hand,
// write-read-write identity, and the reader's refusals with their texts.
#include <gtest/gtest.h>

#include "pruv/kit/tests/TgrTestSupport.h"

using namespace pruv::kit;

namespace {

class BddfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
  }
  // Reads a BLIF circuit, computes its reachable states and its table.
  static Tgr_Fsm* Machine(const std::string& blif) {
    Tgr_Network* net = ReadBlifText(blif);
    EXPECT_NE(net, nullptr);
    Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
    Tgr_FsmComputeReachableStates(fsm);
    Tgr_FsmBuildVertexToBddTable(fsm);
    return fsm;
  }
};

// One input a, latch q (initially 0) loaded with d = a and not q, output o = q.
const char* kToggle = ".model t\n.inputs a\n.outputs o\n.latch d q 0\n.names a q d\n10 1\n.names q o\n1 1\n.end\n";

// Variables in order a, q, d (the latch's data input sits after it), o. Nodes:
// the trace set q is node 1 (q ? One : Zero); not q is its complement; d is the
// complement of node 2 = (a ? node 1 : One), numbered when the outputs come last
// to first (d before o).
const char* kToggleBddf =
    "# BDDF generated from fsm\n"
    ".bddf: t\n"
    ".vars: 4\n0: a\n1: q\n2: d\n3: o\n"
    ".bdds: 3\n1: 1 !0 0\n2: 0 0 1\n"
    ".cOutputs: 2\n0: o 1\n1: d !2\n"
    ".clocks: 0\n"
    ".inputs: 1\n0: a\n"
    ".outputs: 1\n0: o\n"
    ".latches: 1\n0: d q NIL 0\n"
    ".combVertices: 2\n0: o - 1 -\n1: d - 0 !1 -\n"
    ".inputCareSet: 1\n0: 0\n"
    ".reachableStates: 1\n0: 0\n"
    ".reachableTrace: 2\n0: !1\n1: 1\n"
    ".end\n";

TEST_F(BddfTest, WritesTheLayoutWorkedOutByHand) {
  EXPECT_EQ(WriteBddf(Machine(kToggle)), kToggleBddf);
}

// Thousands of vertices that no output needs get their variables only
// when the machine is saved, one at a time, while the node table is full of
// the earlier ones: the package must grow under them without a collection in
// the middle of its growth.
TEST_F(BddfTest, ManyVerticesPlacedWhileSavingReadBack) {
  std::string blif = ".model many\n.inputs a\n.outputs y\n.names a y\n1 1\n";
  for (int k = 0; k < 6000; ++k) blif += ".names a b" + std::to_string(k) + "\n1 1\n";
  blif += ".end\n";
  Tgr_Network* net = ReadBlifText(blif);
  ASSERT_NE(net, nullptr);
  Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
  Tgr_FsmBuildVertexToBddTable(fsm);
  int status = 0;
  std::string text = WriteBddf(fsm, &status);
  ASSERT_EQ(status, 1);
  EXPECT_NE(text.find(".vars: 6002\n"), std::string::npos);
  Tgr_Fsm* back = ReadBddf(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Tgr_NetworkGetVertexList(Tgr_FsmGetNetwork(back)).size(), 6002u);
}

TEST_F(BddfTest, WriteReadWriteIsIdentical) {
  const char* circuits[] = {
      kToggle,
      ".model c\n.inputs en x\n.outputs o p\n.latch n0 b0 0\n.latch n1 b1 1\n.latch x b2 2\n"
      ".names en b0 n0\n10 1\n01 1\n.names en b0 b1 n1\n0-1 1\n101 1\n110 1\n"
      ".names b0 b1 b2 o\n11- 1\n--1 1\n.names x p\n0 1\n.end\n",
      // A machine without logic: inputs only, no combinational output.
      ".model m\n.inputs a\n.end\n",
  };
  for (const char* blif : circuits) {
    std::string first = WriteBddf(Machine(blif));
    Tgr_Fsm* back = ReadBddf(first);
    ASSERT_NE(back, nullptr) << first;
    EXPECT_TRUE(Tgr_FsmGetStatus(back) & TGR_FSM_REACH_KNOWN);
    EXPECT_EQ(WriteBddf(back), first);
  }
}

TEST_F(BddfTest, ReadMachineKeepsItsReachableStatesAndFunctions) {
  Tgr_Fsm* fsm = ReadBddf(kToggleBddf);
  ASSERT_NE(fsm, nullptr);
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  EXPECT_STREQ(Tgr_NetworkGetName(net), "t");
  Tgr_Bdd a = Tgr_BddCreateAtomic(Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(net, "a")));
  Tgr_Bdd q = Tgr_BddCreateAtomic(Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(net, "q")));
  EXPECT_EQ(*Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, "d")), Tgr_BddAnd(a, !q));
  EXPECT_EQ(Tgr_FsmGetInitialStates(fsm), !q);
  EXPECT_TRUE(Tgr_FsmGetReachableStates(fsm).IsOne());
  ASSERT_EQ(Tgr_FsmGetReachableTrace(fsm).size(), 2u);
  EXPECT_EQ(Tgr_FsmGetReachableTrace(fsm)[1], q);
}

TEST_F(BddfTest, LexicalForms) {
  // Comments, "#" inside a name, a carriage return as part of a name, numbers
  // and colons without blanks.
  const char* text =
      "# comment\n.bddf:n#1 # comment after a name\n.vars:2\n0:a\r\n1:b#x\n.bdds:2\n1:1 !0 0\n"
      ".cOutputs:1\n0:o 1\n.inputs:1\n0:b#x\n.outputs:1\n0:o\n";
  Tgr_Fsm* fsm = ReadBddf(text);
  ASSERT_NE(fsm, nullptr);
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  EXPECT_STREQ(Tgr_NetworkGetName(net), "n#1");
  EXPECT_NE(Tgr_NetworkGetVertexByName(net, "a\r"), nullptr);
  Tgr_Vertex* b = Tgr_NetworkGetVertexByName(net, "b#x");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(*Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, "o")), Tgr_BddCreateAtomic(Tgr_VertexGetLabel(b)));
}

TEST_F(BddfTest, UndefinedNodeOutsideTheTableIsZero) {
  Tgr_Fsm* fsm = ReadBddf(".bddf: t\n.vars: 1\n0: a\n.bdds: 3\n1: 0 !0 0\n.cOutputs: 1\n0: o 2\n.outputs: 1\n0: o\n");
  ASSERT_NE(fsm, nullptr);
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  EXPECT_TRUE(Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, "o"))->IsZero());
}

TEST_F(BddfTest, IncompleteBddsGiveWayToTheNetwork) {
  // Two combinational outputs, one BDD: the definitions are used instead.
  const char* text =
      ".bddf: t\n.vars: 3\n0: a\n1: o\n2: p\n.bdds: 2\n1: 0 !0 0\n.cOutputs: 1\n0: o !0\n"
      ".inputs: 1\n0: a\n.outputs: 2\n0: o\n1: p\n.combVertices: 2\n0: o - 0 -\n1: p - !0 -\n";
  testing::internal::CaptureStdout();
  Tgr_Fsm* fsm = ReadBddf(text);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "incomple BDD information is ignored\n");
  ASSERT_NE(fsm, nullptr);
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  Tgr_Bdd a = Tgr_BddCreateAtomic(Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(net, "a")));
  EXPECT_EQ(*Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, "o")), a);
  EXPECT_EQ(*Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, "p")), !a);
}

struct Refusal {
  const char* name;
  std::string text;
  std::string output;  // what the reader prints on the standard output
};
// Failures and test listings name the case (the raw bytes would say nothing).
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const std::string kHead = ".bddf: t\n.vars: 2\n0: a\n1: b\n";  // lines 1 to 4

const Refusal kRefusals[] = {
    {"ForwardNodeReference", kHead + ".bdds: 3\n1: 0 2 0\n2: 1 !0 0\n",
     "***SYNTAX ERROR at line 6: bdd node 2 used before its definition\n"},
    {"VariableOutsideTable", kHead + ".bdds: 2\n1: 5 !0 0\n",
     "***SYNTAX ERROR at line 6: incorrect combinational input reference: 5\n"},
    {"VariableNotDeclared", ".bddf: t\n.vars: 2\n0: a\n.bdds: 2\n1: 1 !0 0\n",
     "***SYNTAX ERROR at line 5: combimational input #1 undefined\n"},
    {"EdgeOutsideTable", kHead + ".bdds: 2\n1: 0 !0 7\n", "***SYNTAX ERROR at line 6: incorrect bdd reference: 7\n"},
    {"UndefinedVertex", kHead + ".bdds: 1\n.inputs: 1\n0: zz\n", "***SYNTAX ERROR at line 7: undefined vertex: zz\n"},
    {"InitialValue", kHead + ".bdds: 1\n.latches: 1\n0: a b NIL 4\n",
     "***SYNTAX ERROR at line 7: incorrect initial value: 4\n"},
    {"LiteralOutsideTable", kHead + ".bdds: 1\n.combVertices: 1\n0: a - 9 -\n",
     "***SYNTAX ERROR at line 7: incorrect bdd index: 9\n"},
    {"NameMadeOfDigits", ".bddf: 123\n.bdds: 1\n", "***SYNTAX ERROR at line 1: syntax error\n"},
    {"SecondVariableTable", kHead + ".vars: 1\n0: c\n.bdds: 1\n",
     "***SYNTAX ERROR at line 5: multiple clvars or clinputs declaration\n"},
    {"NoBddAndNoNetwork", ".bddf: t\n.bdds: 1\n",
     "***SYNTAX ERROR at line 2: Cannot build FSM with no BDD and no network\n"},
    {"TextAfterEnd", kHead + ".bdds: 1\n.combVertices: 1\n0: a - -\n.end\nmore\n",
     "***SYNTAX ERROR at line 9: syntax error\n"},
    {"TraceBeforeStates", kHead + ".bdds: 1\n.combVertices: 1\n0: a - -\n.reachableTrace: 1\n0: 0\n",
     "***SYNTAX ERROR at line 8: reachable trace without reachable states\n"},
    {"SecondCareSet", kHead + ".bdds: 1\n.combVertices: 1\n0: a - -\n.inputCareSet: 1\n0: 0\n.inputCareSet: 1\n0: 0\n",
     "***SYNTAX ERROR at line 10: multiple input care set declaration\n"},
    {"VarEntryBeyondCount", ".bddf: t\n.vars: 1\n0: a\n1: b\n.bdds: 1\n",
     "***SYNTAX ERROR at line 4: incorrect combinational input number: 1\n"},
    {"NodeEntryBeyondCount", kHead + ".bdds: 2\n2: 0 !0 0\n", "***SYNTAX ERROR at line 6: incorrect bdd number: 2\n"},
    {"MissingNodeTable", kHead + ".inputs: 1\n0: a\n", "***SYNTAX ERROR at line 5: syntax error\n"},
    {"DigitThenLetters", kHead + ".bdds: 1x\n", "***SYNTAX ERROR at line 5: syntax error\n"},
    {"EmptyFile", "", "***SYNTAX ERROR at line 1: syntax error\n"},
    // Huge counts bound the numbers only; nothing is sized from them.
    {"HugeCounts", ".bddf: t\n.vars: 4294967296\n4000000000: a\n.bdds: 18446744073709551615\n1: 7 !0 0\n",
     "***SYNTAX ERROR at line 5: combimational input #7 undefined\n"},
    {"NumberTooLarge", ".bddf: t\n.bdds: 18446744073709551616\n", "***SYNTAX ERROR at line 2: syntax error\n"},
    // Files cut short, or missing a token.
    {"HeaderOnly", ".bddf: t\n", "***SYNTAX ERROR at line 2: syntax error\n"},
    {"NoColonAfterKeyword", ".bddf t\n.bdds: 1\n", "***SYNTAX ERROR at line 1: syntax error\n"},
    {"CutInsideAnEdge", kHead + ".bdds: 2\n1: 0 !", "***SYNTAX ERROR at line 6: syntax error\n"},
    {"CubeNotClosed", kHead + ".bdds: 1\n.combVertices: 1\n0: a - 0 !1\n", "***SYNTAX ERROR at line 8: syntax error\n"},
    {"CareSetWithoutEntry", kHead + ".bdds: 1\n.combVertices: 1\n0: a - -\n.inputCareSet: 1\n",
     "***SYNTAX ERROR at line 9: syntax error\n"},
    {"TwoCareSetEntries", kHead + ".bdds: 1\n.combVertices: 1\n0: a - -\n.inputCareSet: 2\n0: 0\n1: 0\n",
     "***SYNTAX ERROR at line 10: syntax error\n"},
    {"SectionsOutOfOrder", kHead + ".bdds: 1\n.outputs: 1\n0: a\n.inputs: 1\n0: b\n",
     "***SYNTAX ERROR at line 8: syntax error\n"},
    {"BinaryName", kHead + ".bdds: 1\n.inputs: 1\n0: \x7f\x01zz\xff\n",
     "***SYNTAX ERROR at line 7: undefined vertex: \\x7f\\x01zz\\xff\n"},
    {"LatchDataInputMissing", kHead + ".bdds: 1\n.latches: 1\n0: zz b NIL 0\n",
     "***SYNTAX ERROR at line 7: undefined vertex: zz\n"},
    {"SelfReference", kHead + ".bdds: 2\n1: 0 1 0\n", "***SYNTAX ERROR at line 6: bdd node 1 used before its definition\n"},
};

class BddfRefusalTest : public BddfTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BddfRefusalTest, RefusedWithText) {
  testing::internal::CaptureStdout();
  Tgr_Fsm* fsm = ReadBddf(GetParam().text);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().output);
  EXPECT_EQ(fsm, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, BddfRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The entries' order is the variable order, whatever their numbers.
TEST_F(BddfTest, VariableOrderFollowsTheEntries) {
  Tgr_Fsm* fsm = ReadBddf(".bddf: t\n.vars: 3\n2: c\n0: a\n1: b\n.bdds: 2\n1: 0 !0 0\n"
                          ".cOutputs: 1\n0: o 1\n.outputs: 1\n0: o\n");
  ASSERT_NE(fsm, nullptr);
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  auto label = [&](const char* name) { return Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(net, name)); };
  EXPECT_LT(Tgr_LabelCompareOrder(label("c"), label("a")), 0);
  EXPECT_LT(Tgr_LabelCompareOrder(label("a"), label("b")), 0);
  // Node 1 is over index 0, the variable of a.
  EXPECT_EQ(*Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, "o")), Tgr_BddCreateAtomic(label("a")));
}

TEST_F(BddfTest, UndefinedNodeComplementedIsOne) {
  Tgr_Fsm* fsm = ReadBddf(".bddf: t\n.vars: 1\n0: a\n.bdds: 3\n.cOutputs: 1\n0: o !2\n.outputs: 1\n0: o\n");
  ASSERT_NE(fsm, nullptr);
  EXPECT_TRUE(Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(Tgr_FsmGetNetwork(fsm), "o"))->IsOne());
}

TEST_F(BddfTest, LongNamesReadAndWriteBack) {
  std::string name(200000, 'n');
  std::string text = ".bddf: " + name + "\n.vars: 1\n0: " + name + "\n.bdds: 1\n.combVertices: 1\n0: " + name + " - -\n";
  Tgr_Fsm* fsm = ReadBddf(text);
  ASSERT_NE(fsm, nullptr);
  EXPECT_EQ(std::string(Tgr_NetworkGetName(Tgr_FsmGetNetwork(fsm))), name);
  ASSERT_NE(Tgr_NetworkGetVertexByName(Tgr_FsmGetNetwork(fsm), name.c_str()), nullptr);
  Tgr_FsmBuildVertexToBddTable(fsm);
  EXPECT_NE(WriteBddf(fsm).find("0: " + name + " - -\n"), std::string::npos);
}

// Every prefix of a good file, and the file with any one character replaced,
// reads as a machine or is refused with one error line; nothing else happens.
TEST_F(BddfTest, DamagedFilesAreRefusedWithOneLine) {
  for (const std::string& text : DamagedCopies(kToggleBddf, " !:7x")) {
    testing::internal::CaptureStdout();
    Tgr_Fsm* fsm = ReadBddf(text);
    std::string out = testing::internal::GetCapturedStdout();
    if (out.rfind("incomple BDD information is ignored\n", 0) == 0) out.erase(0, 36);
    if (fsm == nullptr) {
      EXPECT_TRUE(testing::internal::RE::FullMatch(out, "\\*\\*\\*SYNTAX ERROR at line [1-9][0-9]*: [^\n]+\n"))
          << out << "\nfor\n" << text;
    } else {
      EXPECT_EQ(out, "") << text;
      Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
      Tgr_FsmDelete(fsm);
      Tgr_NetworkDelete(net);
    }
  }
}

TEST_F(BddfTest, NamesTheReaderWouldRefuseAreNeverWritten) {
  const struct {
    const char* blifName;
    const char* vertex;
  } rows[] = {{"n:1", "n:1"}, {"1x", "1x"}, {"-x", "-x"}, {"!x", "!x"}, {".end", ".end"}};
  for (const auto& row : rows) {
    std::string blif = std::string(".model m\n.inputs ") + row.blifName + "\n.outputs o\n.names " + row.blifName +
                       " o\n1 1\n.end\n";
    Tgr_Fsm* fsm = Machine(blif);
    int status = -1;
    testing::internal::CaptureStderr();
    std::string text = WriteBddf(fsm, &status);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << row.vertex;
    EXPECT_EQ(text, "") << "nothing is written";
    EXPECT_EQ(err, std::string("Cannot write in BDDF format the vertex name \"") + row.vertex +
                       "\": the reader could not read it back\n");
  }
  const struct {
    const char* name;
    int readable;
  } names[] = {{"a", 1}, {"a#b", 1}, {"a-b!", 1}, {"", 0}, {"#a", 0}, {"a b", 0}, {"a\tb", 0}, {"12", 0}, {".vars", 0}};
  for (const auto& n : names) EXPECT_EQ(Tgr_BddfNameIsReadable(n.name), n.readable) << n.name;
}

// No combinational output needs o, whose definition reads q, which has none:
// the machine needs no definition and reads back as it was saved.
TEST_F(BddfTest, DefinitionNoOutputNeedsReadsBack) {
  const std::string saved =
      "# BDDF generated from fsm\n.bddf: t\n.vars: 2\n0: q\n1: o\n.bdds: 1\n.cOutputs: 0\n.clocks: 0\n"
      ".inputs: 0\n.outputs: 0\n.latches: 0\n.combVertices: 1\n0: o - 0 -\n.inputCareSet: 1\n0: 0\n"
      ".reachableStates: 1\n0: 0\n.reachableTrace: 1\n0: 0\n.end\n";
  Tgr_Fsm* fsm = ReadBddf(saved);
  ASSERT_NE(fsm, nullptr);
  EXPECT_EQ(WriteBddf(fsm), saved);
}

// A machine without a single vertex could not be read back: it is not written.
TEST_F(BddfTest, MachineWithoutVerticesIsNotWritten) {
  Tgr_Fsm* fsm = Machine(".model m\n.end\n");
  int status = -1;
  testing::internal::CaptureStderr();
  std::string text = WriteBddf(fsm, &status);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot write in BDDF format a machine without vertices: the reader could not read it back\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, "");
}

TEST_F(BddfTest, MachineWithoutBddsIsAKitFailure) {
  Tgr_Network* net = ReadBlifText(kToggle);
  Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
  EXPECT_EXIT(
      {
        InstallExitingFailureHandler();
        WriteBddf(fsm);
      },
      testing::ExitedWithCode(1), "failure handler ran");
}

}  // namespace
