// The machine model and the property engine on small circuits: classification,
// latch splitting, next-state variables, relation files, the loading lines,
// exit states, reachability and properties.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "pruv/PruvFsm.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvProperty.h"
#include "pruv/PruvShell.h"

using namespace pruv;
using namespace pruv::kit;

using namespace hubkit6;

namespace {

const std::string Circuits = PRUV_TEST_CIRCUITS;

class PruvFsmTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeTgrEnvironment();
    pruvVerboseHandler.SetStream(nullptr);  // as the option analysis leaves it
  }
  void SetUp() override {
    char pattern[] = "/tmp/pruvfsmXXXXXX";
    dir_ = mkdtemp(pattern);
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  // Reads a file as processor 1; the loading messages stay silent.
  PruvFsm* Read(const std::string& path, const char* relation = nullptr) {
    EXPECT_EQ(InitialisePruvFsm(TAMREL_PROCESSOR, path.c_str(), relation), 0) << path;
    return ThePruvFsmPtr;
  }
  // The reachable states, without their trace on the standard output.
  static void Reach(PruvFsm* fsm) {
    testing::internal::CaptureStdout();
    fsm->SetReachableInfo();
    testing::internal::GetCapturedStdout();
  }
  std::string dir_;
};

std::string Name(Tgr_Vertex* v) { return v ? Tgr_VertexGetName(v) : "<none>"; }

std::string NamesOf(const Tgr_VertexList& list) {
  std::string s;
  for (Tgr_Vertex* v : list) s += (s.empty() ? "" : " ") + Name(v);
  return s;
}

TEST_F(PruvFsmTest, OutputsAndInputsClassifiedByNamePrefix) {
  PruvFsm* fsm = Read(Write("kinds.blif",
                            ".model kinds\n.inputs TEST_i i\n"
                            ".outputs ACT_a PRE_ACTb ACTION_c TEST_t ROOT_HALTING_ ctl TESTx\n"
                            ".latch i s 0\n"
                            ".names s ACT_a\n1 1\n.names s PRE_ACTb\n1 1\n.names s ACTION_c\n1 1\n"
                            ".names s TEST_t\n1 1\n.names s ROOT_HALTING_\n1 1\n.names s ctl\n1 1\n"
                            ".names TEST_i TESTx\n1 1\n.names s i ROOT_RETURN_\n11 1\n.end\n"));
  EXPECT_EQ(NamesOf(fsm->GetActionOutputVtxList()), "ACT_a PRE_ACTb ACTION_c");
  EXPECT_EQ(NamesOf(fsm->GetTestOutputVtxList()), "TEST_t");
  EXPECT_EQ(NamesOf(fsm->GetCtrlOutputVtxList()), "ctl TESTx");
  EXPECT_EQ(Name(fsm->GetHaltingVtx()), "ROOT_HALTING_");
  EXPECT_EQ(Name(fsm->GetRootReturnVtx()), "ROOT_RETURN_");
  EXPECT_TRUE(Tgr_VertexIsOutput(fsm->GetRootReturnVtx()));
  EXPECT_EQ(NamesOf(fsm->GetTestInputVtxList()), "TEST_i");
  EXPECT_EQ(NamesOf(fsm->GetCtrlInputVtxList()), "i");
  // The work interface is the control signals only.
  EXPECT_EQ(NamesOf(fsm->GetWorkInputVtxList()), "i");
  EXPECT_EQ(NamesOf(fsm->GetWorkOutputVtxList()), "ctl TESTx");
  fsm->SetWorkInterface(PRUV_CTRL_DATA_WORK);
  EXPECT_EQ(NamesOf(fsm->GetWorkInputVtxList()), "i TEST_i");
  EXPECT_EQ(NamesOf(fsm->GetWorkOutputVtxList()), "ctl TESTx TEST_t ACT_a PRE_ACTb ACTION_c");
  fsm->SetWorkInterface(PRUV_CTRL_DATA_ROOT_WORK);
  EXPECT_EQ(fsm->GetWorkOutputNumber(), 2);
  EXPECT_EQ(fsm->GetWorkOutputVarList().size(), 2u);
  EXPECT_EQ(fsm->GetOutputNumber(), 8);  // the return vertex became an output
}

TEST_F(PruvFsmTest, LatchThatIsAnOutputIsSplit) {
  PruvFsm* fsm = Read(Circuits + "/latchout.blif");
  Tgr_Network* network = fsm->GetNetwork();
  Tgr_Vertex* q = Tgr_NetworkGetVertexByName(network, "q");
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(Tgr_VertexIsCombinational(q));
  EXPECT_TRUE(Tgr_VertexIsOutput(q));
  Tgr_Vertex* latch = Tgr_NetworkGetLatchList(network)[0];
  EXPECT_NE(Name(latch), "q");
  EXPECT_FALSE(Tgr_VertexIsOutput(latch));
  // The classification kept the latch vertex, now under its fresh name.
  EXPECT_EQ(fsm->GetCtrlOutputVtxList()[0], latch);
  // q copies the latch: its function is the latch variable.
  EXPECT_EQ(VertexFunction(fsm->GetFsm(), q), Tgr_BddCreateAtomic(Tgr_VertexGetLabel(latch)));
  // The second latch still reads the first one.
  EXPECT_EQ(Tgr_VertexGetLatchDataInput(Tgr_NetworkGetLatchList(network)[1]), latch);
  fsm->BuildRegisterAndOutputRelations();
  EXPECT_EQ(fsm->GetOutputRelationArray().size(), 2u);
  EXPECT_EQ(fsm->GetLatchNumber(), 2);
}

TEST_F(PruvFsmTest, NextStateVariablesAreDistinctPerLatch) {
  PruvFsm* fsm = Read(Circuits + "/shared.blif");
  Tgr_Network* network = fsm->GetNetwork();
  const Tgr_LabelList& x = fsm->VariableSet(PRUV_VARIABLE_SRC);
  const Tgr_LabelList& z = fsm->VariableSet(PRUV_VARIABLE_TMP);
  const Tgr_LabelList& y = fsm->VariableSet(PRUV_VARIABLE_TRG);
  ASSERT_EQ(y.size(), 3u);
  Tgr_Label d = Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(network, "d"));
  EXPECT_EQ(y[0], d);  // the first latch fed by d takes d's variable
  EXPECT_NE(y[1], d);  // the second gets a new one
  EXPECT_NE(y[2], x[0]);  // a latch fed by a latch gets a new one
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fsm->GetLatchBddVariable(PRUV_VARIABLE_SRC, i), x[i]);
    EXPECT_EQ(fsm->BddVariableSet(PRUV_VARIABLE_TRG)[i], Tgr_BddCreateAtomic(y[i]));
    for (size_t j = 0; j < 3; ++j) {
      EXPECT_NE(z[i], x[j]);
      EXPECT_NE(z[i], y[j]);
      if (i != j) {
        EXPECT_NE(y[i], y[j]);
      }
    }
  }
  fsm->BuildRegisterAndOutputRelations();
  EXPECT_EQ(fsm->GetLatchNumber(), 3);
}

TEST_F(PruvFsmTest, BaseNameDropsTheExtension) {
  PruvFsm* fsm = Read(Circuits + "/counter.blif");
  EXPECT_EQ(std::string(fsm->GetBaseName()), Circuits + "/counter");
  fsm->SetBaseName("out");
  EXPECT_STREQ(fsm->GetBaseName(), "out");
}

struct ReadFailure {
  const char* file;        // written when content is not null
  const char* content;
  const char* stderrLine;  // of processor 1
  const char* gui;         // GUI lines of processor 0
};

std::string Fill(std::string text, const std::string& path) {
  for (size_t at; (at = text.find("<f>")) != std::string::npos;) text.replace(at, 3, path);
  return text;
}

// Read from inside the scratch directory, so that the names stay short.
TEST_F(PruvFsmTest, UnreadableFilesLeaveTheCurrentMachine) {
  PruvFsm* before = Read(Circuits + "/counter.blif");
  const ReadFailure rows[] = {
      {"missing.blif", nullptr, "Error \"Can not open missing.blif\"\n",
       "Error \"Can not open missing.blif\"\nRefreshFileSelection\nEnableButtons\n"},
      {"c.txt", "x", "Error \"c.txt: Bad extension. Should be .blif or .bddf \"\n",
       "Message \"Reading the file...\" 0 {Abort abort_computation}\n"
       "Error \"c.txt: Bad extension. Should be .blif or .bddf \"\n"},
      // Shorter than an extension: refused by its extension too.
      {"blif", ".model m\n.end\n", "Error \"blif: Bad extension. Should be .blif or .bddf \"\n",
       "Message \"Reading the file...\" 0 {Abort abort_computation}\n"
       "Error \"blif: Bad extension. Should be .blif or .bddf \"\n"},
      {"bad.blif", ".model m\n.latch\n.end\n", "Error \"bad.blif: Bad blif file\"\n",
       "Message \"Reading the file...\" 0 {Abort abort_computation}\nDestroyMessage\n"
       "Error \"bad.blif: Bad blif file\"\nEnableButtons\n"},
      // The GUI evaluates its lines: there a name never turns into a variable or a
      // command; stderr shows it as it stands.
      {"a$b[x] \"c\".blif", ".model m\n.latch\n.end\n", "Error \"a$b[x] \"c\".blif: Bad blif file\"\n",
       "Message \"Reading the file...\" 0 {Abort abort_computation}\nDestroyMessage\n"
       "Error \"a\\$b\\[x\\] \\\"c\\\".blif: Bad blif file\"\nEnableButtons\n"},
      {"bad.bddf", "not a machine\n", "Error \"bad.bddf: Bad bddf file\"\n",
       "Message \"Reading the file...\" 0 {Abort abort_computation}\nDestroyMessage\n"
       "Error \"bad.bddf: Bad bddf file\"\n"},
  };
  char* home = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  for (const ReadFailure& r : rows) {
    if (r.content) Write(r.file, r.content);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(InitialisePruvFsm(TAMREL_PROCESSOR, r.file, nullptr), 1);
    testing::internal::GetCapturedStdout();  // the kit's own syntax lines
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(r.stderrLine), std::string::npos) << err;
    std::ostringstream gui;
    toGui = &gui;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(InitialisePruvFsm(PRUV_PROCESSOR, r.file, nullptr), 1);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    toGui = nullptr;
    EXPECT_EQ(gui.str(), r.gui) << r.file;
    EXPECT_EQ(ThePruvFsmPtr, before);
  }
  ASSERT_EQ(chdir(home), 0);
  free(home);
}

TEST_F(PruvFsmTest, LoadingLinesOfAGoodRead) {
  std::string path = Write("odd name.blif", ".model m\n.inputs a[0]\n.outputs o\n"
                                            ".latch a[0] s 0\n.names s o\n1 1\n.end\n");
  std::ostringstream gui;
  toGui = &gui;
  ASSERT_EQ(InitialisePruvFsm(PRUV_PROCESSOR, path.c_str(), nullptr), 0);
  toGui = nullptr;
  EXPECT_EQ(gui.str(),
            "Message \"Reading the file...\" 0 {Abort abort_computation}\n"
            "ClearAndResetAll\nClearAndResetSignalLists\nEnableSignalLists\n"
            "AddSignalInList input \"a\\[0\\]\"\nAddSignalInList output o\n"
            "DisableSignalLists\nDestroyMessage\nLoadBlif \"" + path + "\" \n");
  EXPECT_EQ(ThePruvFsmPtr->GetProcessor(), PRUV_PROCESSOR);
  // The relation file is named in the last line, also when it could not be read.
  gui.str("");
  toGui = &gui;
  testing::internal::CaptureStderr();
  ASSERT_EQ(InitialisePruvFsm(PRUV_PROCESSOR, path.c_str(), "no such.blif"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can not open relation file no such.blif\n");
  toGui = nullptr;
  const std::string text = gui.str();
  const std::string last = "LoadBlif \"" + path + "\" \"no such.blif\"\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(PruvFsmTest, RelationFiles) {
  const std::string counter = Circuits + "/counter.blif";
  const struct {
    const char* name;
    const char* content;  // null: not written
    const char* stderrText;
    double states;
  } rows[] = {
      {"none.blif", nullptr, "Can not open relation file <f>\n", 4},
      {"garbage.blif", ".model r\n.latch\n", "<f>: bad relation blif file, ignored !\n", 4},
      {"alien.blif", ".model r\n.outputs A\n.names A\n1\n.end\n",
       "*** pruv: error in the relation file <f>:\n"
       "          Output wire A has no corresponding input in the FSM\n"
       "*** pruv: incompatible relation file ignored !\n",
       4},
      {"fixed.blif", ".model r\n.outputs en\n.names en\n.end\n", "", 1},
  };
  // The machines borrow their networks: the test frees them, so that a leak
  // check of this test sees what reading a relation file leaves behind.
  std::vector<Tgr_Network*> networks;
  for (const auto& r : rows) {
    std::string path = r.content ? Write(r.name, r.content) : dir_ + "/" + r.name;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    PruvFsm* fsm = Read(counter, path.c_str());
    networks.push_back(fsm->GetNetwork());
    fsm->SetReachableInfo();
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    if (*r.stderrText)
      EXPECT_NE(err.find(Fill(r.stderrText, path)), std::string::npos) << err;
    else
      EXPECT_EQ(err, "");
    EXPECT_EQ(fsm->GetStateSpaceSize(), r.states) << r.name;
    EXPECT_STREQ(fsm->GetRelationFileName(), path.c_str());
  }
  delete ThePruvFsmPtr;
  ThePruvFsmPtr = nullptr;
  for (Tgr_Network* network : networks) Tgr_NetworkDelete(network);
}

TEST_F(PruvFsmTest, ReachabilityTraceIsWrittenOnce) {
  PruvFsm* fsm = Read(Circuits + "/counter.blif");
  testing::internal::CaptureStdout();
  fsm->SetReachableInfo();
  fsm->SetReachableInfo();
  fsm->BuildRegisterAndOutputRelations();
  std::string out = testing::internal::GetCapturedStdout();
  const std::string head = "Reachable state computation trace for counter\n";
  ASSERT_NE(out.find(head), std::string::npos) << out;
  EXPECT_EQ(out.find(head), out.rfind(head));
  EXPECT_EQ(out.find(std::string(70, '*') + "\n" + head), 0u);
  EXPECT_NE(out.find("End of RSS trace for counter\nCPU Time: "), std::string::npos);
  EXPECT_EQ(fsm->GetStateSpaceSize(), 4.0);
  EXPECT_TRUE(fsm->TestOperationBitSet(PRUV_REACH_STATES));
}

TEST_F(PruvFsmTest, ExitStates) {
  const char* const returnsOnI =
      ".model e\n.inputs i\n.outputs o\n.latch n s 0\n.names i n\n1 1\n.names s o\n1 1\n"
      ".names s i ROOT_RETURN_\n01 1\n.end\n";
  const struct {
    const char* blif;
    const char* relation;  // null: none
    bool bitSet;
    double exitStates;  // minterms over the latch variables
  } rows[] = {
      // No return vertex: empty, built.
      {".model e\n.inputs i\n.outputs o\n.latch i s 0\n.names s o\n1 1\n.end\n", nullptr, true, 0},
      // The program never returns in a reachable state: empty, not built.
      {".model e\n.inputs i\n.outputs o\n.latch n s 0\n.names s n\n1 1\n.names s o\n1 1\n"
       ".names s i ROOT_RETURN_\n11 1\n.end\n",
       nullptr, false, 0},
      // It returns from s=0 under i=1, going to s=1.
      {returnsOnI, nullptr, true, 1},
      // The same, with i=1 forbidden by the relations: it returns in a reachable
      // state, but never under an allowed input.
      {returnsOnI, ".model r\n.outputs i\n.names i\n.end\n", true, 0},
  };
  int k = 0;
  for (const auto& r : rows) {
    std::string name = "exit" + std::to_string(k++);
    std::string relation = r.relation ? Write(name + "_rel.blif", r.relation) : "";
    PruvFsm* fsm = Read(Write(name + ".blif", r.blif), r.relation ? relation.c_str() : nullptr);
    testing::internal::CaptureStdout();
    fsm->BuildExitStateBdd();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(fsm->TestOperationBitSet(PRUV_REACH_STATUS), r.bitSet) << name;
    EXPECT_EQ(Tgr_BddGetOnsetSize(fsm->GetExitStateBdd(), fsm->VariableSet(PRUV_VARIABLE_SRC)),
              r.exitStates)
        << name;
  }
}

// Relations of a three-stage shift register, worked out from its text: each
// latch's data input against its own next-state variable, the output's function
// against the output's variable.
TEST_F(PruvFsmTest, LatchAndOutputRelationsFollowTheirLists) {
  PruvFsm* fsm = Read(Circuits + "/shift3.blif");
  fsm->BuildRegisterAndOutputRelations();
  Tgr_Network* network = fsm->GetNetwork();
  auto var = [&](const char* name) {
    return Tgr_BddCreateAtomic(Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(network, name)));
  };
  const Tgr_BddArray& y = fsm->BddVariableSet(PRUV_VARIABLE_TRG);
  ASSERT_EQ(fsm->GetLatchNumber(), 3);
  EXPECT_EQ(fsm->GetLatchRelation(0), Tgr_BddEquiv(var("i"), y[0]));
  EXPECT_EQ(fsm->GetLatchRelation(1), Tgr_BddEquiv(var("a"), y[1]));
  EXPECT_EQ(fsm->GetLatchRelation(2), Tgr_BddEquiv(var("b"), y[2]));
  ASSERT_EQ(fsm->GetOutputRelationArray().size(), 1u);
  EXPECT_EQ(fsm->GetOutputRelation(0), Tgr_BddEquiv(var("a") & var("b") & var("c"), var("all")));
  // Every latch is fed by an input or a latch: its next-state variable is new.
  for (const char* name : {"i", "a", "b", "c"})
    for (const Tgr_Bdd& next : y) EXPECT_NE(next, var(name)) << name;
}

TEST_F(PruvFsmTest, PropertyEdgeCases) {
  PruvFsm* fsm = Read(Circuits + "/counter.blif");
  Reach(fsm);
  const Tgr_Bdd init = *fsm->GetInitialStateBdd();
  // Starting states that meet the goal: one step set, one state, one input.
  PruvSafetyProperty atOnce(fsm, init, Tgr_BddOne(), init);
  PruvCbfList steps;
  EXPECT_EQ(atOnce.TestCanReachStateSet(&steps), 1);
  EXPECT_EQ(steps.size(), 1u);
  std::vector<Tgr_LiteralList> states, inputs;
  atOnce.GetErrorTrace(steps, states, inputs);
  EXPECT_EQ(states.size(), 1u);
  EXPECT_EQ(inputs.size(), 1u);
  EXPECT_EQ(states[0].size(), 2u);
  EXPECT_EQ(inputs[0].size(), 1u);
  // An invariant that excludes every input: the starting states alone.
  PruvProperty closed(fsm, init, Tgr_BddZero(), Tgr_BddZero());
  closed.BuildReachableStatesInfo();
  EXPECT_EQ(closed.GetReachableStatesTrace().size(), 1u);
  EXPECT_EQ(Tgr_CbfGetEquivalentBdd(closed.GetReachableStatesCbf()), init);
  // Known reachable states are replayed step by step.
  PruvProperty open(fsm, init, Tgr_BddOne(), Tgr_BddZero());
  open.SetStatus(PRUV_REACH_STATES);
  EXPECT_EQ(open.GetReachableStatesTrace().size(), 4u);
  PruvPropertyStateIterStruct replay(&open);
  EXPECT_TRUE(replay.tracePresent);
  Tgr_Cbf set;
  int n = 0;
  while (replay.GetNextSet(set)) ++n;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(replay.GetNextSet(set), 0);
  EXPECT_EQ(Tgr_CbfGetEquivalentBdd(open.GetReachableStatesCbf()), *fsm->GetStateSpaceBdd());
  // An unreachable goal.
  PruvSafetyProperty never(fsm, init, !Tgr_BddCreateAtomic(fsm->GetInputVarList()[0]),
                           Tgr_BddSubtract(Tgr_BddOne(), init));
  EXPECT_EQ(never.TestCanReachStateSet(nullptr), 0);
}

TEST_F(PruvFsmTest, InputConditionNamesTheMachineLacksAreReportedAndSkipped) {
  PruvFsm* fsm = Read(Circuits + "/counter.blif");
  PruvNameList absent{"en", "ghost"}, present{"carry", "en"};
  testing::internal::CaptureStderr();
  InputCareSet both(fsm, absent, present);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "--- pruv: \"ghost\" is a bad signal name\n--- pruv: \"carry\" is a bad signal name\n");
  EXPECT_FALSE(both.IsConsitent());  // en forced absent and present
  PruvNameList none, onlyGhost{"ghost"};
  testing::internal::CaptureStderr();
  InputCareSet skipped(fsm, onlyGhost, none);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(skipped.IsConsitent());
  EXPECT_TRUE(skipped.GetInputCareSetBdd().IsOne());

  fsm->GetOutputNameList(PRUV_ONE) = {"carry"};
  fsm->GetInputNameList(PRUV_ZERO) = {"en"};
  fsm->ClearSignalLists();
  EXPECT_TRUE(fsm->GetOutputNameList(PRUV_ONE).empty());
  EXPECT_TRUE(fsm->GetInputNameList(PRUV_ZERO).empty());
}

TEST_F(PruvFsmTest, SeqdcProductResetsTheRegistersOnTheNamedSignals) {
  PruvFsm* main = Read(Circuits + "/counter.blif");
  std::string seqdc = Write("dc.blif", ".model dc\n.inputs en\n.outputs k\n.latch en k 0\n.end\n");
  Tgr_Network* network = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_EQ(CreateProductPruvFsmFromSeqdcFile(seqdc.c_str(), network, {"nowhere"}), nullptr);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "--- pruv: Reading sequential DC from " + seqdc + "\n"
                 "*** pruv: Error: \"nowhere\" bad Signal name\n"
                 "          Can not proceed the seq dc file\n");
  testing::internal::CaptureStderr();
  // Advancing the counter needs en, which now also resets it: one state of main,
  // times the two values of the care-set latch.
  PruvFsm* product = CreateProductPruvFsmFromSeqdcFile(seqdc.c_str(), network, {"en"});
  testing::internal::GetCapturedStderr();
  ASSERT_NE(product, nullptr);
  EXPECT_NE(network, nullptr);
  EXPECT_EQ(ThePruvFsmPtr, main);
  EXPECT_EQ(product->GetFileName(), nullptr);
  testing::internal::CaptureStdout();
  product->SetReachableInfo();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Reachable state computation trace for counter\n"), std::string::npos);
  EXPECT_EQ(product->GetStateSpaceSize(), 2.0);
  EXPECT_EQ(GetLatchSubstVarListFromNetworks(main->GetNetwork(), product->GetNetwork()).size(), 2u);
  delete product;
}

std::string Bits(const Tgr_LiteralList& literals) {
  std::string bits;
  for (const Tgr_Literal& l : literals) bits += l.polarity ? '1' : '0';
  return bits;
}

// A relation file allows only a = 1; the property's invariant allows everything.
// s follows a and b, so the only way to s = 1 is a = b = 1. A witness step
// outside the care set would look right through the simplified next-state
// functions and still not be a run of the machine.
TEST_F(PruvFsmTest, WitnessStaysInTheInputCareSet) {
  std::string relation = Write("a_one.blif", ".model r\n.outputs a\n.names a\n1\n.end\n");
  PruvFsm* fsm = Read(Write("and.blif", ".model m\n.inputs a b\n.outputs o\n.latch n s 0\n"
                                        ".names a b n\n11 1\n.names s o\n1 1\n.end\n"),
                      relation.c_str());
  Reach(fsm);
  Tgr_Vertex* s = Tgr_NetworkGetVertexByName(fsm->GetNetwork(), "s");
  ASSERT_NE(s, nullptr);
  PruvSafetyProperty reach(fsm, *fsm->GetInitialStateBdd(), Tgr_BddOne(),
                           Tgr_BddCreateAtomic(Tgr_VertexGetLabel(s)));
  PruvCbfList steps;
  ASSERT_EQ(reach.TestCanReachStateSet(&steps), 1);
  ASSERT_EQ(steps.size(), 2u);
  std::vector<Tgr_LiteralList> states, inputs;
  reach.GetErrorTrace(steps, states, inputs);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(Bits(states[0]) + " " + Bits(states[1]), "0 1");
  // Inputs a, b: both present to reach s = 1, then the smallest allowed one.
  EXPECT_EQ(Bits(inputs[0]) + " " + Bits(inputs[1]), "11 10");
}

// A vertex of the care-set circuit named like a register of the machine is
// renamed before the product, so that it does not merge with that register.
TEST_F(PruvFsmTest, SeqdcVertexNamedLikeARegisterIsRenamed) {
  PruvFsm* main = Read(Circuits + "/counter.blif");
  std::string seqdc = Write("clash.blif", ".model dc\n.inputs s0\n.outputs m\n.latch s0 k 0\n"
                                            ".names k m\n1 1\n.end\n");
  Tgr_Network* network = nullptr;
  testing::internal::CaptureStderr();
  PruvFsm* product = CreateProductPruvFsmFromSeqdcFile(seqdc.c_str(), network, {});
  testing::internal::GetCapturedStderr();
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(Tgr_NetworkGetVertexByName(network, "s0"), nullptr);
  Tgr_Vertex* k = Tgr_NetworkGetVertexByName(product->GetNetwork(), "k");
  ASSERT_NE(k, nullptr);
  Tgr_Vertex* kInput = Tgr_VertexGetLatchDataInput(k);
  EXPECT_TRUE(Tgr_VertexIsInput(kInput));
  EXPECT_EQ(Tgr_NetworkGetVertexByName(main->GetNetwork(), Tgr_VertexGetName(kInput)), nullptr);
  // Two registers of main and k, fed by a free input: all eight states.
  testing::internal::CaptureStdout();
  EXPECT_EQ(product->GetStateSpaceSize(), 8.0);
  testing::internal::GetCapturedStdout();
  delete product;
}

}  // namespace
