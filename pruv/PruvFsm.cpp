// Building the machine model from a BLIF network or a stored machine, the
// relation file, the variable sets, the work interface and the current machine.
#include "pruv/PruvFsm.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

// Turns a .blif or .bddf file into the current machine and prepares what later checks read from
// it. InitialisePruvFsm drives the load. The constructors then run base first: TgrNetwork sorts
// the signals by name, TgrFsm creates or adopts the kit machine and gives each latch its x, z and
// y variables, and PruvFsm picks its work signals from the sorted lists. The relations come later,
// on demand, because they need the reachable states. The network's latch order is the shared index
// of the three variable sets, so nothing may reorder one of them alone.
PruvFsm* ThePruvFsmPtr = nullptr;

namespace {
bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Keeps the order of the vertices, so position k of the result is the variable of vertex k;
// callers index the two lists together.
Tgr_LabelList LabelsOf(const Tgr_VertexList& vertices) {
  Tgr_LabelList labels;
  for (Tgr_Vertex* v : vertices) labels.push_back(Tgr_VertexGetLabel(v));
  return labels;
}

bool Contains(const Tgr_LabelList& list, Tgr_Label label) {
  for (Tgr_Label l : list)
    if (l == label) return true;
  return false;
}

}  // namespace

void InternalError(const char* condition) {
  Tgr_TransactionAbort("Assertion failed: %s\n", condition);
}

Tgr_Bdd VertexFunction(Tgr_Fsm* fsm, const Tgr_Vertex* vertex) {
  // Inputs and latches have no entry in the table: they are their own variable.
  if (Tgr_VertexIsCombInput(vertex)) return Tgr_BddCreateAtomic(Tgr_VertexGetLabel(vertex));
  // Asked for before the lookup so that callers need not build the table themselves. A vertex
  // still absent from it ends the program below instead of yielding a null function.
  Tgr_FsmBuildVertexToBddTable(fsm);
  const Tgr_Bdd* f = Tgr_FsmGetVertexBdd(fsm, vertex);
  if (!f) InternalError("vertex function in the vertex-to-BDD table");
  return *f;
}

// ---------------------------------------------------------------- BlifFile

BlifFile::BlifFile(const char* fileName) {
  if (fileName) fileName_ = fileName;
}

// Derived on first use and then kept: "counter.blif" has 12 characters, so the first 7 give
// "counter". The pointer returned points into the member, so a later SetBaseName makes it stale.
const char* BlifFile::GetBaseName() {
  if (!baseName_ && fileName_) {
    // Names of fewer than five characters never reach here: the readers refuse them.
    size_t n = fileName_->size();
    baseName_ = fileName_->substr(0, n >= 5 ? n - 5 : 0);
  }
  return baseName_ ? baseName_->c_str() : nullptr;
}

// A null name drops the stored one, and the next GetBaseName derives it from the file name again.
void BlifFile::SetBaseName(const char* name) {
  if (name)
    baseName_ = name;
  else
    baseName_.reset();
}

// ---------------------------------------------------------------- TgrNetwork

bool TgrNetwork::TestVertexNameIsAction(const char* name) {
  return StartsWith(name, "ACT_") || StartsWith(name, "PRE_ACT") || StartsWith(name, "ACTION_");
}

bool TgrNetwork::TestVertexNameIsTest(const char* name) { return StartsWith(name, "TEST_"); }

TgrNetwork::TgrNetwork(const char* fileName, Tgr_Network* network)
    : BlifFile(fileName), network_(network) {
  // The return vertex is declared an output before the output list is walked. The walk then meets
  // it and, through the last test, leaves it out of the control outputs.
  returnVertex_ = Tgr_NetworkGetVertexByName(network, "ROOT_RETURN_");
  if (returnVertex_ && !Tgr_VertexIsOutput(returnVertex_))
    Tgr_NetworkDeclareOutput(network, returnVertex_);
  // The first matching test wins, so an output lands in at most one list. The halting output is
  // remembered in its own field and is in none of them.
  for (Tgr_Vertex* v : Tgr_NetworkGetOutputList(network)) {
    const char* name = Tgr_VertexGetName(v);
    if (TestVertexNameIsAction(name))
      actionOutputs_.push_back(v);
    else if (TestVertexNameIsTest(name))
      testOutputs_.push_back(v);
    else if (std::strcmp(name, "ROOT_HALTING_") == 0)
      haltingVertex_ = v;
    else if (v != returnVertex_)
      ctrlOutputs_.push_back(v);
  }
  // Inputs are split only into test and control: the action prefixes are not looked at here, so an
  // input named "ACT_x" is a control input.
  for (Tgr_Vertex* v : Tgr_NetworkGetInputList(network)) {
    if (TestVertexNameIsTest(Tgr_VertexGetName(v)))
      testInputs_.push_back(v);
    else
      ctrlInputs_.push_back(v);
  }
}

// ---------------------------------------------------------------- TgrFsm

TgrFsm::TgrFsm(const char* fileName, Tgr_Network* network, const char* relationFileName)
    : TgrNetwork(fileName, network) {
  BuildFromNetwork(relationFileName);
}

TgrFsm::TgrFsm(const char* fileName, Tgr_Network* network, Tgr_Fsm* fsm, const char* relationFileName)
    : TgrNetwork(fileName, network), fsm_(fsm) {
  if (relationFileName) relationFileName_ = relationFileName;
  FillVariableSetAndTransitionRelationBddArrays();
  // A stored machine may already carry its reachable states. Both sets are then taken over and the
  // bit records it; otherwise they stay absent and their getters return null.
  if (Tgr_FsmGetStatus(fsm_) & TGR_FSM_REACH_KNOWN) {
    stateSpace_ = Tgr_FsmGetReachableStates(fsm_);
    initialStates_ = Tgr_FsmGetInitialStates(fsm_);
    SetOperationBitSet(PRUV_REACH_STATES);
  }
}

// The kit machine is owned whether it was created here or handed in from a stored file. Copying is
// deleted, so two objects cannot free the same one.
TgrFsm::~TgrFsm() {
  if (fsm_) Tgr_FsmDelete(fsm_);
}

void TgrFsm::BuildFromNetwork(const char* relationFileName) {
  if (relationFileName) relationFileName_ = relationFileName;
  // The care set has to exist first, because the kit machine is created with it.
  Tgr_Bdd care = ReadInputCareSet(relationFileName);
  Tgr_Network* network = GetNetwork();
  fsm_ = Tgr_FsmCreate(network, Tgr_NetworkGetInitialStateSet(network), care);
  FillVariableSetAndTransitionRelationBddArrays();
}

// The outputs of the relation circuit are named after inputs of this machine, and the value
// combinations they can take are the allowed inputs. With outputs a = p and b = not p, the care
// set is "exactly one of a and b". Each failure is reported and gives One, which means no
// restriction, so loading goes on.
Tgr_Bdd TgrFsm::ReadInputCareSet(const char* relationFileName) {
  Tgr_Bdd care = Tgr_BddOne();
  if (!relationFileName) return care;
  FILE* file = std::fopen(relationFileName, "r");
  if (!file) {
    std::cerr << "Can not open relation file " << relationFileName << std::endl;
    return care;
  }
  Tgr_Network* relation = Tgr_BlifFileRead(file);
  std::fclose(file);
  if (!relation) {
    std::cerr << relationFileName << ": bad relation blif file, ignored !" << std::endl;
    return care;
  }
  Tgr_Fsm* relationFsm =
      Tgr_FsmCreate(relation, Tgr_NetworkGetInitialStateSet(relation), Tgr_BddOne());
  // The names are checked before any BDD work, and a single unmatched output rejects the whole
  // relation file, not just that output.
  for (Tgr_Vertex* out : Tgr_NetworkGetOutputList(relation)) {
    Tgr_Vertex* input = Tgr_NetworkGetVertexByName(GetNetwork(), Tgr_VertexGetName(out));
    if (!input || !Tgr_VertexIsInput(input)) {
      std::cerr << "*** pruv: error in the relation file " << relationFileName << ":\n"
                << "          Output wire " << Tgr_VertexGetName(out)
                << " has no corresponding input in the FSM\n"
                << "*** pruv: incompatible relation file ignored !" << std::endl;
      Tgr_FsmDelete(relationFsm);
      Tgr_NetworkDelete(relation);
      return care;
    }
  }
  Tgr_FsmBuildVertexToBddTable(relationFsm);
  // The image is over the relation circuit's own output variables. The renaming to this machine's
  // inputs looks up names in the relation network, so it must be done before that network is
  // deleted.
  Tgr_Bdd image = GetOutputRelationImage(relationFsm, Tgr_BddOne());
  care = Tgr_BddSubst(image, SubstitutionListCreateFromNetworks(GetNetwork(), relation));
  Tgr_FsmDelete(relationFsm);
  Tgr_NetworkDelete(relation);
  return care;
}

void TgrFsm::FillVariableSetAndTransitionRelationBddArrays() {
  Tgr_Network* network = GetNetwork();
  // A latch that is also an output hands its name and its output declaration
  // to a new combinational vertex that copies the latch variable.
  Tgr_VertexList latches = Tgr_NetworkGetLatchList(network);
  // Read once, before the loop adds vertices that a table built earlier cannot know.
  const bool tableBuilt = (Tgr_FsmGetStatus(fsm_) & TGR_FSM_HAS_BDDS) != 0;
  for (Tgr_Vertex* latch : latches) {
    if (!Tgr_VertexIsOutput(latch)) continue;
    std::string oldName = Tgr_VertexGetName(latch);
    // The latch gives up its name first, so that the copy can take it without a clash. The lists
    // TgrNetwork filled earlier still hold the latch itself, so ctrlOutputVars_ can carry the
    // latch's variable where outputVars_ carries the copy's.
    Tgr_NetworkRenameVertex(network, latch, Tgr_NetworkGetFreshName(network).c_str());
    Tgr_Vertex* copy = Tgr_NetworkCreateVertex(network, oldName.c_str());
    Tgr_Literal literal{Tgr_VertexGetLabel(latch), 1};
    Tgr_NetworkSetCombinational(network, copy, Tgr_CubeSet{Tgr_LiteralList{literal}});
    Tgr_NetworkDeclareOutput(network, copy);
    Tgr_NetworkUndeclareOutput(network, latch);
    // A stored machine brought its table: the new output gets its function there.
    if (tableBuilt)
      Tgr_FsmGetVertexToBddTableForUpdate(fsm_).Set(copy, Tgr_BddCreateAtomic(literal.label));
  }
  // The kit orders the combinational inputs (once per network).
  Tgr_NetworkOrderCombInputs(network);
  // x, z and y of every latch.
  for (Tgr_Vertex* latch : latches) {
    Tgr_Label x = Tgr_VertexGetLabel(latch);
    Tgr_Vertex* d = Tgr_VertexGetLatchDataInput(latch);
    Tgr_Label dLabel = Tgr_VertexGetLabel(d);
    Tgr_Label y = dLabel;
    // The data input's own variable serves as y unless it already has another role: a latch's x,
    // an output's or input's variable, or the y of an earlier latch. If two latches are both fed
    // by n, a plain internal vertex, the first takes n's variable and the second gets a new one
    // placed after it. Sharing one y would tie the two next-state bits together.
    if (Tgr_VertexIsLatch(d) || Tgr_VertexIsOutput(d) || Tgr_VertexIsInput(d) ||
        Contains(variables_[PRUV_VARIABLE_TRG], dLabel))
      y = Tgr_LabelCreateAfter(dLabel);
    // z is placed after whichever of x and y ranks first in the order, which keeps it near its
    // latch's other variables.
    Tgr_Label z = Tgr_LabelCreateAfter(Tgr_LabelCompareOrder(x, y) < 0 ? x : y);
    // The order must match PRUV_VARIABLE_SRC, TMP and TRG (0, 1, 2). Pushing to the three sets in
    // the same step keeps entry i of each on latch i.
    const Tgr_Label labels[PRUV_VARIABLE_NUM] = {x, z, y};
    for (int set = 0; set < PRUV_VARIABLE_NUM; ++set) {
      variables_[set].push_back(labels[set]);
      bddVariables_[set].push_back(Tgr_BddCreateAtomic(labels[set]));
    }
  }
  // The seven variable lists.
  inputVars_ = LabelsOf(Tgr_NetworkGetInputList(network));
  ctrlInputVars_ = LabelsOf(GetCtrlInputVtxList());
  testInputVars_ = LabelsOf(GetTestInputVtxList());
  outputVars_ = LabelsOf(Tgr_NetworkGetOutputList(network));
  ctrlOutputVars_ = LabelsOf(GetCtrlOutputVtxList());
  testOutputVars_ = LabelsOf(GetTestOutputVtxList());
  actionOutputVars_ = LabelsOf(GetActionOutputVtxList());
}

// The arrays are appended to, so the bit guards against doubling them on a second call.
// GetLatchNumber counts latchRelations_ and therefore returns 0 until this has run.
void TgrFsm::BuildRegisterAndOutputRelations() {
  if (TestOperationBitSet(PRUV_TRANS_REL)) return;
  Tgr_Network* network = GetNetwork();
  const Tgr_VertexList& latches = Tgr_NetworkGetLatchList(network);
  // Must come first: the next line dereferences stateSpace_, which is absent until the reachable
  // states are known.
  SetReachableInfo();
  Tgr_Vbf vector = Tgr_FsmGetNextStateFunction(fsm_, *stateSpace_);
  // Each pair is labelled with a latch's x variable. The latch's position gives the y at the same
  // index, and a label matching no latch ends the program.
  for (const Tgr_LabelBdd& pair : vector) {
    Tgr_Label y = nullptr;
    for (size_t i = 0; i < latches.size() && i < variables_[PRUV_VARIABLE_TRG].size(); ++i)
      if (Tgr_VertexGetLabel(latches[i]) == pair.label) y = variables_[PRUV_VARIABLE_TRG][i];
    if (y == nullptr) InternalError("tgrVar != (Tgr_Label)NULL");
    latchRelations_.push_back(Tgr_BddEquiv(pair.bdd, Tgr_BddCreateAtomic(y)));
  }
  // Unlike the next-state functions, the output functions are not given the state space.
  for (Tgr_Vertex* out : Tgr_NetworkGetOutputList(network))
    outputRelations_.push_back(
        Tgr_BddEquiv(VertexFunction(fsm_, out), Tgr_BddCreateAtomic(Tgr_VertexGetLabel(out))));
  SetOperationBitSet(PRUV_TRANS_REL);
}

// ---------------------------------------------------------------- PruvFsm

PruvFsm::PruvFsm(const char* fileName, Tgr_Network* network, const char* relationFileName)
    : TgrFsm(fileName, network, relationFileName) {
  Initialise();
}

PruvFsm::PruvFsm(const char* fileName, Tgr_Network* network, Tgr_Fsm* fsm)
    : TgrFsm(fileName, network, fsm, nullptr) {
  Initialise();
}

void PruvFsm::Initialise() { SetWorkInterface(PRUV_CTRL_WORK); }

// PRUV_NO_WORK keeps the present lists rather than emptying them. The other modes start again from
// the control signals, so changing mode does not accumulate entries. The data mode appends test
// signals, then action outputs; the variable lists are rebuilt last to stay parallel.
void PruvFsm::SetWorkInterface(int mode) {
  if (mode == PRUV_NO_WORK) return;
  workInputs_ = GetCtrlInputVtxList();
  workOutputs_ = GetCtrlOutputVtxList();
  if (mode == PRUV_CTRL_DATA_WORK) {
    workInputs_.insert(workInputs_.end(), GetTestInputVtxList().begin(), GetTestInputVtxList().end());
    workOutputs_.insert(workOutputs_.end(), GetTestOutputVtxList().begin(),
                        GetTestOutputVtxList().end());
    workOutputs_.insert(workOutputs_.end(), GetActionOutputVtxList().begin(),
                        GetActionOutputVtxList().end());
  }
  workInputVars_ = LabelsOf(workInputs_);
  workOutputVars_ = LabelsOf(workOutputs_);
}

void PruvFsm::ClearSignalLists() {
  for (auto& kind : names_)
    for (PruvNameList& list : kind) list.clear();
}

// ---------------------------------------------------------------- the current machine

namespace {
// Works only for extensions of exactly five characters, such as ".blif" and ".bddf". The size test
// comes first because the subtraction would wrap around on a shorter name.
bool HasExtension(const std::string& name, const char* extension) {
  return name.size() >= 5 && name.compare(name.size() - 5, 5, extension) == 0;
}

// Reports a failure: an Error line for the GUI, its text quoted as one Tcl word,
// or the same line with the text as it stands on stderr.
void ReportError(int processor, const std::string& text) {
  if (processor == PRUV_PROCESSOR)
    SendToGui("Error " + TclQuoted(text));
  else
    std::cerr << "Error \"" << text << '"' << std::endl;
}
}  // namespace

// The failure returns come before the global pointer is touched, so a file that cannot be read
// leaves the previous machine current.
int InitialisePruvFsm(int processor, const char* fileName, const char* relationFileName) {
  const std::string name = fileName ? fileName : "";
  const bool gui = processor == PRUV_PROCESSOR;
  FILE* file = std::fopen(name.c_str(), "r");
  if (!file) {
    ReportError(processor, "Can not open " + name);
    if (gui) {
      SendToGui("RefreshFileSelection");
      SendToGui("EnableButtons");
    }
    return 1;
  }
  if (gui) {
    SendToGui("Message \"Reading the file...\" 0 {Abort abort_computation}");
  } else {
    pruvVerboseHandler.Arg(name);
    pruvVerboseHandler.Arg("blif");
    pruvVerboseHandler.Print(1);
  }
  PruvFsm* fsm = nullptr;
  if (HasExtension(name, ".blif")) {
    Tgr_Network* network = Tgr_BlifFileRead(file);
    std::fclose(file);
    if (!network) {
      if (gui) SendToGui("DestroyMessage");
      ReportError(processor, name + ": Bad blif file");
      if (gui) SendToGui("EnableButtons");
      return 1;
    }
    if (gui) SendToGui("ClearAndResetAll");
    fsm = new PruvFsm(name.c_str(), network, relationFileName);
  } else if (HasExtension(name, ".bddf")) {
    Tgr_Fsm* stored = Tgr_BddfFileRead(file);
    std::fclose(file);
    if (!stored) {
      if (gui) SendToGui("DestroyMessage");
      ReportError(processor, name + ": Bad bddf file");
      return 1;
    }
    if (gui) SendToGui("ClearAndResetAll");
    // The network comes from the stored machine, and the new object takes over ownership of that
    // machine.
    fsm = new PruvFsm(name.c_str(), Tgr_FsmGetNetwork(stored), stored);
  } else {
    std::fclose(file);
    ReportError(processor, name + ": Bad extension. Should be .blif or .bddf ");
    return 1;
  }
  // The old machine is deleted only once the new one is fully constructed. Pointers to it, or to
  // lists obtained from it, are invalid from here on.
  delete ThePruvFsmPtr;
  ThePruvFsmPtr = fsm;
  fsm->SetProcessor(processor);
  if (gui) {
    SendToGui("ClearAndResetSignalLists");
    SendToGui("EnableSignalLists");
    // A new machine starts with the control interface, so test and action signals are not sent to
    // the GUI lists here.
    for (Tgr_Vertex* v : fsm->GetWorkInputVtxList())
      SendToGui("AddSignalInList input " + TclWord(Tgr_VertexGetName(v)));
    for (Tgr_Vertex* v : fsm->GetWorkOutputVtxList())
      SendToGui("AddSignalInList output " + TclWord(Tgr_VertexGetName(v)));
    SendToGui("DisableSignalLists");
    SendToGui("DestroyMessage");
    // With no relation file the line ends with a blank: the second word is empty.
    SendToGui("LoadBlif " + TclWord(name) + " " +
              (relationFileName ? TclWord(relationFileName) : std::string()));
  }
  return 0;
}

// ---------------------------------------------------------------- substitutions

namespace {
// Pairs each vertex of the list that has a namesake in other with that namesake:
// renames the vertex's variable to the namesake's (toOther) or the reverse.
Tgr_SubstList NamesakeRenaming(const Tgr_VertexList& vertices, Tgr_Network* other, bool toOther) {
  Tgr_SubstList list;
  for (Tgr_Vertex* vertex : vertices) {
    Tgr_Vertex* namesake = Tgr_NetworkGetVertexByName(other, Tgr_VertexGetName(vertex));
    if (!namesake) continue;
    Tgr_Label own = Tgr_VertexGetLabel(vertex), theirs = Tgr_VertexGetLabel(namesake);
    if (toOther)
      list.push_back({own, Tgr_BddCreateAtomic(theirs)});
    else
      list.push_back({theirs, Tgr_BddCreateAtomic(own)});
  }
  return list;
}
}  // namespace

// The name is looked up among the vertices of b in general, so the match need not be a latch
// there.
Tgr_SubstList GetLatchSubstVarListFromNetworks(Tgr_Network* a, Tgr_Network* b) {
  return NamesakeRenaming(Tgr_NetworkGetLatchList(a), b, true);
}

// Stops at the end of the shorter list; surplus entries of the longer one are dropped without a
// report.
Tgr_SubstList SubstListFromVarAndBdd(const Tgr_LabelList& variables, const Tgr_BddArray& bdds) {
  Tgr_SubstList list;
  for (size_t k = 0; k < variables.size() && k < bdds.size(); ++k) list.push_back({variables[k], bdds[k]});
  return list;
}

// Runs from b to a, the direction ReadInputCareSet needs to bring a set computed on the relation
// circuit over to the machine's inputs.
Tgr_SubstList SubstitutionListCreateFromNetworks(Tgr_Network* a, Tgr_Network* b) {
  return NamesakeRenaming(Tgr_NetworkGetCombInputList(a), b, false);
}

// Takes the kit machine rather than a PruvFsm, so it also serves the bare relation machine. The
// result is over the outputs' variables: for two outputs that both equal input a, care One gives
// {00, 11}, and care "a is 1" gives {11}.
Tgr_Bdd GetOutputRelationImage(Tgr_Fsm* fsm, const Tgr_Bdd& care) {
  Tgr_Vbf vector;
  for (Tgr_Vertex* out : Tgr_NetworkGetOutputList(Tgr_FsmGetNetwork(fsm)))
    vector.push_back({Tgr_VertexGetLabel(out), VertexFunction(fsm, out)});
  return Tgr_VbfGetImage(vector, care);
}

}  // namespace pruv
