// The machine under verification: a BLIF circuit or a stored bddf machine,
// wrapped in BlifFile -> TgrNetwork -> TgrFsm -> PruvFsm, and the current machine
// of the command process.
#ifndef PRUV_PRUVFSM_H
#define PRUV_PRUVFSM_H

#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "pruv/kit/TgrKit.h"

namespace pruv {

// Where a machine's results go: GUI lines (0) or messages (1, 2).
constexpr int PRUV_PROCESSOR = 0;
constexpr int TAMREL_PROCESSOR = 1;
constexpr int VORNEK_PROCESSOR = 2;

// Variable sets, one entry per latch in latch order.
constexpr int PRUV_VARIABLE_SRC = 0;  // x, the latch variables
constexpr int PRUV_VARIABLE_TMP = 1;  // z, one auxiliary variable per latch
constexpr int PRUV_VARIABLE_TRG = 2;  // y, the next-state variables
constexpr int PRUV_VARIABLE_NUM = 3;

// Operation bits of a TgrFsm.
constexpr int PRUV_TRANS_REL = 1;
constexpr int PRUV_REACH_STATES = 2;
constexpr int PRUV_REACH_STATUS = 1024;

// Work interface modes.
constexpr int PRUV_NO_WORK = 0;
constexpr int PRUV_CTRL_WORK = 1;
constexpr int PRUV_CTRL_DATA_WORK = 2;
constexpr int PRUV_CTRL_DATA_ROOT_WORK = 3;

// Signal name lists: kind x status.
constexpr int PRUV_INPUT = 0;
constexpr int PRUV_OUTPUT = 1;
constexpr int PRUV_NAME_TYPES = 2;
constexpr int PRUV_HIDE = 0;
constexpr int PRUV_SEE = 1;
constexpr int PRUV_ONE = 2;
constexpr int PRUV_ZERO = 3;
constexpr int PRUV_SIGNAL_STATUS = 4;

typedef std::vector<std::string> PruvNameList;

class InputCareSet;

class BlifFile {
 public:
  explicit BlifFile(const char* fileName);
  const char* GetFileName() const { return fileName_ ? fileName_->c_str() : nullptr; }
  // The file name less its last five characters (".blif" or ".bddf"), unless set.
  const char* GetBaseName();
  void SetBaseName(const char* name);

 private:
  std::optional<std::string> fileName_;  // absent for the seqdc product
  std::optional<std::string> baseName_;
};

// pruv::TgrNetwork and pruv::TgrFsm are the driver-side layers of the machine
// model, each wrapping the kit's record of the same kind: the kit's network
// (kit::Tgr_Network) with its control, action and test signals, then the kit's
// machine (kit::Tgr_Fsm) with its relations and variable sets.
class TgrNetwork : public BlifFile {
 public:
  TgrNetwork(const char* fileName, kit::Tgr_Network* network);

  kit::Tgr_Network* GetNetwork() const { return network_; }
  kit::Tgr_Vertex* GetRootReturnVtx() const { return returnVertex_; }
  kit::Tgr_Vertex* GetHaltingVtx() const { return haltingVertex_; }
  const kit::Tgr_VertexList& GetCtrlInputVtxList() const { return ctrlInputs_; }
  const kit::Tgr_VertexList& GetCtrlOutputVtxList() const { return ctrlOutputs_; }
  const kit::Tgr_VertexList& GetActionOutputVtxList() const { return actionOutputs_; }
  const kit::Tgr_VertexList& GetTestInputVtxList() const { return testInputs_; }
  const kit::Tgr_VertexList& GetTestOutputVtxList() const { return testOutputs_; }

  static bool TestVertexNameIsAction(const char* name);
  static bool TestVertexNameIsTest(const char* name);

 private:
  kit::Tgr_Network* network_;  // borrowed from the reader, never freed
  kit::Tgr_Vertex* returnVertex_ = nullptr;   // "ROOT_RETURN_"
  kit::Tgr_Vertex* haltingVertex_ = nullptr;  // output "ROOT_HALTING_"
  kit::Tgr_VertexList ctrlInputs_, ctrlOutputs_, actionOutputs_, testInputs_, testOutputs_;
};

class TgrFsm : public TgrNetwork {
 public:
  TgrFsm(const char* fileName, kit::Tgr_Network* network, const char* relationFileName);
  TgrFsm(const char* fileName, kit::Tgr_Network* network, kit::Tgr_Fsm* fsm, const char* relationFileName);
  ~TgrFsm();
  TgrFsm(const TgrFsm&) = delete;
  TgrFsm& operator=(const TgrFsm&) = delete;

  kit::Tgr_Fsm* GetFsm() const { return fsm_; }
  const char* GetRelationFileName() const {
    return relationFileName_ ? relationFileName_->c_str() : nullptr;
  }
  const kit::Tgr_LabelList& VariableSet(int i) const { return variables_[i]; }
  const kit::Tgr_BddArray& BddVariableSet(int i) const { return bddVariables_[i]; }
  kit::Tgr_Label GetLatchBddVariable(int set, int latch) const { return variables_[set][latch]; }
  const kit::Tgr_LabelList& GetInputVarList() const { return inputVars_; }
  const kit::Tgr_LabelList& GetCtrlInputVarList() const { return ctrlInputVars_; }
  const kit::Tgr_LabelList& GetTestInputVarList() const { return testInputVars_; }
  const kit::Tgr_LabelList& GetOutputVarList() const { return outputVars_; }
  const kit::Tgr_LabelList& GetCtrlOutputVarList() const { return ctrlOutputVars_; }
  const kit::Tgr_LabelList& GetTestOutputVarList() const { return testOutputVars_; }
  const kit::Tgr_LabelList& GetActionOutputVarList() const { return actionOutputVars_; }
  const kit::Tgr_BddArray& GetLatchRelationArray() const { return latchRelations_; }
  const kit::Tgr_Bdd& GetLatchRelation(int i) const { return latchRelations_[i]; }
  const kit::Tgr_BddArray& GetOutputRelationArray() const { return outputRelations_; }
  const kit::Tgr_Bdd& GetOutputRelation(int i) const { return outputRelations_[i]; }
  // Absent (null) until the reachable states are known.
  const kit::Tgr_Bdd* GetInitialStateBdd() const { return initialStates_ ? &*initialStates_ : nullptr; }
  const kit::Tgr_Bdd* GetStateSpaceBdd() const { return stateSpace_ ? &*stateSpace_ : nullptr; }
  const kit::Tgr_Bdd& GetExitStateBdd() const { return exitStates_; }
  int GetLatchNumber() const { return static_cast<int>(latchRelations_.size()); }
  int GetOutputNumber() const { return static_cast<int>(outputVars_.size()); }

  bool TestOperationBitSet(int bits) const { return (operations_ & bits) != 0; }
  void SetOperationBitSet(int bits) { operations_ |= bits; }

  // Both relation arrays, once.
  void BuildRegisterAndOutputRelations();
  // The reachable states, once, with the trace on the standard output.
  void SetReachableInfo();
  // The states that follow a state in which the program returns, once.
  void BuildExitStateBdd();

 private:
  void BuildFromNetwork(const char* relationFileName);
  void FillVariableSetAndTransitionRelationBddArrays();
  kit::Tgr_Bdd ReadInputCareSet(const char* relationFileName);

  kit::Tgr_Fsm* fsm_ = nullptr;  // owned
  std::optional<std::string> relationFileName_;
  kit::Tgr_LabelList variables_[PRUV_VARIABLE_NUM];
  kit::Tgr_BddArray bddVariables_[PRUV_VARIABLE_NUM];
  kit::Tgr_LabelList inputVars_, ctrlInputVars_, testInputVars_, outputVars_, ctrlOutputVars_,
      testOutputVars_, actionOutputVars_;
  kit::Tgr_BddArray outputRelations_;  // g <=> o, in output order
  kit::Tgr_BddArray latchRelations_;   // f <=> y, in latch order
  std::optional<kit::Tgr_Bdd> initialStates_;
  std::optional<kit::Tgr_Bdd> stateSpace_;
  kit::Tgr_Bdd exitStates_;  // Zero at first
  int operations_ = 0;
};

class PruvFsm : public TgrFsm {
 public:
  PruvFsm(const char* fileName, kit::Tgr_Network* network, const char* relationFileName);
  PruvFsm(const char* fileName, kit::Tgr_Network* network, kit::Tgr_Fsm* fsm);

  void SetProcessor(int processor) { processor_ = processor; }
  int GetProcessor() const { return processor_; }
  void SetOptions(int options) { options_ = options; }
  bool TestOptionIsSet(int option) const { return (options_ & option) != 0; }

  void SetWorkInterface(int mode);
  const kit::Tgr_VertexList& GetWorkInputVtxList() const { return workInputs_; }
  const kit::Tgr_VertexList& GetWorkOutputVtxList() const { return workOutputs_; }
  const kit::Tgr_LabelList& GetWorkInputVarList() const { return workInputVars_; }
  const kit::Tgr_LabelList& GetWorkOutputVarList() const { return workOutputVars_; }
  int GetWorkInputNumber() const { return static_cast<int>(workInputs_.size()); }
  int GetWorkOutputNumber() const { return static_cast<int>(workOutputs_.size()); }

  PruvNameList& GetInputNameList(int status) { return names_[PRUV_INPUT][status]; }
  PruvNameList& GetOutputNameList(int status) { return names_[PRUV_OUTPUT][status]; }
  void ClearSignalLists();

  // Number of reachable states (cached).
  double GetStateSpaceSize();

  // Emission checks of the output lists PRUV_ONE and PRUV_ZERO: 0 when every
  // output was handled, 1 when a scenario file could not be opened. The reachable
  // states are taken from the machine; the first argument is not read.
  int CheckEmission(const kit::Tgr_Bdd& stateSpace, InputCareSet& care);
  // Writes the scenario file of an output: 1 when written, 0 when it cannot be opened.
  int SaveInputSequence(const char* outputName, const char* verdict,
                        const std::vector<kit::Tgr_LiteralList>& inputSequence);
  // Idle-forever and termination checks: 1 (yes) or 0 (no); reachable states known.
  int FsmMayIdle(const kit::Tgr_Bdd& stateSpace, InputCareSet& care, const kit::Tgr_Bdd& outputCondition);
  int FsmMustIdle(const kit::Tgr_Bdd& stateSpace);
  int FsmMayExit(InputCareSet& care);
  int FsmMustExit(const kit::Tgr_Bdd& stateSpace, InputCareSet& care);
  // The states at the end of arbitrarily long runs from stateSet whose moves avoid avoid.
  kit::Tgr_Bdd GetCycleSetBdd(const kit::Tgr_Bdd& stateSet, const kit::Tgr_Bdd& avoid);

  // Minimisation results, absent until computed.
  const kit::Tgr_Bdd* GetEquivalenceBdd() const { return equivalence_ ? &*equivalence_ : nullptr; }
  // The number of classes of the equivalence relation (cached; -1.0 without one).
  double EquivalenceClassNumber();

  // Minimisation by symbolic bisimulation, writing the quotient as an fc2 file:
  // 0, or 1 when the file could not be created (nothing written then).
  int SymbolicBisimulation(const char* fc2FileName);
  // The tamrel request: the reachable machine or its reduction as an fc2 file.
  void OperateUserRequest();
  const kit::Tgr_Bdd& UniversalStateRelation();
  void MakeQuotient();
  void HideUserOutputList();
  void SetInputNameBddList();
  int GetVisibleOutputIndex(const kit::Tgr_Vertex* vertex) const;
  void SetVisibleOutputIndex(const kit::Tgr_Vertex* vertex, int index) { visibleOutputs_[vertex] = index; }
  // The latch and output relations generalised-cofactored by the state space
  // (copies: the machine's own relations stay as built).
  const kit::Tgr_BddArray& GetConstrainedLatchRelations();
  const kit::Tgr_BddArray& GetConstrainedOutputRelations();

  // After an abandoned minimisation: its partial results dropped, the machine as before.
  void AbandonMinimisation();

  // Test sequences to the reachable states missing from a reached-state file,
  // on the machine or on its product with a sequential care set (reachable
  // states computed), written to outputFile.
  void GetTestCasesFromReachedStates(char* reachedFile, char* outputFile);
  void GetTestCasesFromReachedStatesAndSeqdc(PruvFsm* product, char* reachedFile, char* outputFile);

  // The fc2 writer: the current machine, or its quotient after a minimisation.
  void SetStream(std::ostream* stream) { stream_ = stream; }
  void CloseStream() { stream_ = nullptr; }
  void PrintFc2();

 private:
  void Initialise();

  int processor_ = -1;
  int options_ = 0;
  kit::Tgr_VertexList workInputs_, workOutputs_;
  kit::Tgr_LabelList workInputVars_, workOutputVars_;
  PruvNameList names_[PRUV_NAME_TYPES][PRUV_SIGNAL_STATUS];
  std::optional<kit::Tgr_Bdd> equivalence_;
  double stateSpaceSize_ = -1.0;
  double classCount_ = -1.0;
  std::optional<kit::Tgr_Bdd> universal_, quotient_, representatives_;
  std::unordered_map<const kit::Tgr_Vertex*, int> visibleOutputs_;
  kit::Tgr_LabelList hiddenInputVars_;
  kit::Tgr_BddArray constrainedLatchRelations_, constrainedOutputRelations_;
  std::ostream* stream_ = nullptr;
};

// The current machine of the command process; null until a file is read.
extern PruvFsm* ThePruvFsmPtr;

// Reads a .blif or .bddf file into a new current machine: 0 when built, else 1
// after the failure has been reported (GUI lines for processor 0, else stderr).
int InitialisePruvFsm(int processor, const char* fileName, const char* relationFileName);

// The product of the current machine with a sequential care-set circuit, whose
// named signals put the machine's registers back to their initial values; null
// after a reported failure. The network read is returned through the second argument.
PruvFsm* CreateProductPruvFsmFromSeqdcFile(const char* fileName, kit::Tgr_Network*& network,
                                           const PruvNameList& signalNames);

// Renames the variable of every latch of a to that of b's vertex of the same name.
kit::Tgr_SubstList GetLatchSubstVarListFromNetworks(kit::Tgr_Network* a, kit::Tgr_Network* b);
// Pairs the k-th variable with the k-th BDD.
kit::Tgr_SubstList SubstListFromVarAndBdd(const kit::Tgr_LabelList& variables, const kit::Tgr_BddArray& bdds);
// For each combinational input of a with a namesake in b: (b's variable, a's atomic BDD).
kit::Tgr_SubstList SubstitutionListCreateFromNetworks(kit::Tgr_Network* a, kit::Tgr_Network* b);
// The function of a vertex over the combinational inputs: its variable for an
// input or a latch, else its entry in the kit's vertex-to-BDD table (built on demand).
kit::Tgr_Bdd VertexFunction(kit::Tgr_Fsm* fsm, const kit::Tgr_Vertex* vertex);
// The scenario file of an output: beside the BLIF file, the output name (made a
// plain file name when it holds a "/") followed by ".kelv".
std::string GetOutputFileName(const char* blifFileName, const char* outputName);
// Ends the program through the kit failure path (error 16) on a broken invariant.
[[noreturn]] void InternalError(const char* condition);
// The image of care under the vector of the machine's output functions.
kit::Tgr_Bdd GetOutputRelationImage(kit::Tgr_Fsm* fsm, const kit::Tgr_Bdd& care);

}  // namespace pruv

#endif
