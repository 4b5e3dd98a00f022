// Minimisation of the reachable machine by symbolic bisimulation, its quotient,
// and tamrel's request.
#include <cstdio>

#include "hubkit6/OutputFile.h"
#include "pruv/PruvFc2.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvShell.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

namespace {
Tgr_Bdd Rename(PruvFsm* fsm, const Tgr_Bdd& f, int fromSet, int toSet) {
  return Tgr_BddSubst(f, SubstListFromVarAndBdd(fsm->VariableSet(fromSet), fsm->BddVariableSet(toSet)));
}

// The number of classes of an equivalence relation E(x, y): one representative x
// per class through the compatible projection.
double ClassCount(PruvFsm* fsm, const Tgr_Bdd& e) {
  const Tgr_LabelList& x = fsm->VariableSet(PRUV_VARIABLE_SRC);
  Tgr_Bdd representatives =
      Tgr_BddExist(Tgr_BddCProjectRelation(e, x), fsm->VariableSet(PRUV_VARIABLE_TRG));
  return Tgr_BddGetOnsetSize(representatives, x);
}

// The pairs (x, y) where f and its copy over y differ for some value of vars.
Tgr_Bdd Differ(const Tgr_Bdd& f, const Tgr_Bdd& fy, const Tgr_LabelList& vars) {
  return Tgr_BddExistAnd(f, !fy, vars) | Tgr_BddExistAnd(!f, fy, vars);
}

void Gui(const std::string& line) { SendToGui(line); }

void Verbose7(const char* what) {
  pruvVerboseHandler.Arg(what);
  pruvVerboseHandler.Print(7);
}

// Writes the current machine (or its quotient) as an fc2 file created with mode
// 0664; false when the file could not be created or written (none is left then).
bool WriteFc2File(PruvFsm* fsm, const std::string& name) {
  hubkit6::OutputFile file;
  if (!file.Open(name)) return false;
  fsm->SetStream(&file.Stream());
  fsm->PrintFc2();
  fsm->CloseStream();
  if (file.Close()) return true;
  std::remove(name.c_str());
  return false;
}
}  // namespace

double PruvFsm::EquivalenceClassNumber() {
  if (classCount_ == -1.0 && equivalence_) classCount_ = ClassCount(this, *equivalence_);
  return classCount_;
}

const Tgr_Bdd& PruvFsm::UniversalStateRelation() {
  if (!universal_) {
    SetReachableInfo();
    const Tgr_Bdd& s = *GetStateSpaceBdd();
    universal_ = s & Rename(this, s, PRUV_VARIABLE_SRC, PRUV_VARIABLE_TRG);
  }
  return *universal_;
}

namespace {
// Fills to, once, with the relations of from simplified by the state space.
const Tgr_BddArray& Constrain(const Tgr_BddArray& from, Tgr_BddArray& to, const Tgr_Bdd& states) {
  if (to.size() != from.size()) {
    to.clear();
    for (const Tgr_Bdd& r : from) to.push_back(Tgr_BddGeneralizedCofactor(r, states));
  }
  return to;
}
}  // namespace

const Tgr_BddArray& PruvFsm::GetConstrainedLatchRelations() {
  BuildRegisterAndOutputRelations();
  return Constrain(GetLatchRelationArray(), constrainedLatchRelations_, *GetStateSpaceBdd());
}

const Tgr_BddArray& PruvFsm::GetConstrainedOutputRelations() {
  BuildRegisterAndOutputRelations();
  return Constrain(GetOutputRelationArray(), constrainedOutputRelations_, *GetStateSpaceBdd());
}

int PruvFsm::GetVisibleOutputIndex(const Tgr_Vertex* vertex) const {
  auto it = visibleOutputs_.find(vertex);
  return it == visibleOutputs_.end() ? -1 : it->second;
}

// The outputs of the hide list are left out of the visible-output table; the
// network itself is not edited.
void PruvFsm::HideUserOutputList() {
  visibleOutputs_.clear();
  ReportUnknownHiddenOutputs(this);
  for (Tgr_Vertex* v : GetWorkOutputVtxList()) {
    Tgr_Vertex* out = WorkOutputVertex(this, v);
    if (!out || NameListHas(GetOutputNameList(PRUV_HIDE), Tgr_VertexGetName(out))) continue;
    int index = OutputRelationIndex(this, out);
    if (index >= 0) SetVisibleOutputIndex(out, index);
  }
}

void PruvFsm::SetInputNameBddList() {
  for (const std::string& name : GetInputNameList(PRUV_HIDE)) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByName(GetNetwork(), name.c_str());
    if (!v) continue;
    Tgr_Label label = Tgr_VertexGetLabel(v);
    bool work = false, known = false;
    for (Tgr_Label l : GetWorkInputVarList()) work = work || l == label;
    for (Tgr_Label l : hiddenInputVars_) known = known || l == label;
    if (work && !known) hiddenInputVars_.push_back(label);
  }
}

void PruvFsm::MakeQuotient() {
  const Tgr_LabelList& x = VariableSet(PRUV_VARIABLE_SRC);
  quotient_ = Tgr_BddCProjectRelation(*equivalence_, x);
  representatives_ = Tgr_BddExist(*quotient_, VariableSet(PRUV_VARIABLE_TRG));
  classCount_ = Tgr_BddGetOnsetSize(*representatives_, x);
}

int PruvFsm::SymbolicBisimulation(const char* fc2FileName) {
  const bool gui = GetProcessor() == PRUV_PROCESSOR;
  const bool tamrel = GetProcessor() == TAMREL_PROCESSOR;
  if (gui)
    Gui("DisplayWhatMessage " + TclQuoted("Computing Reachable States..."));
  else
    Verbose7("the FSM reachable states");
  SetReachableInfo();
  if (gui)
    Gui("DisplayStateSizes " + WholeNumberText(GetStateSpaceSize()));
  else
    PrintReachableStateNumber(this);

  BuildRegisterAndOutputRelations();
  HideUserOutputList();
  SetInputNameBddList();
  Tgr_Bdd e = Tgr_BddOne();
  const Tgr_Bdd u = UniversalStateRelation();
  const Tgr_LabelList& hidden = hiddenInputVars_;
  auto isHidden = [&](Tgr_Label l) {
    for (Tgr_Label h : hidden)
      if (h == l) return true;
    return false;
  };
  // The variables over which two states must agree: visible inputs, with hidden
  // inputs also the outputs, and the class variables z.
  Tgr_LabelList q;
  for (Tgr_Label l : GetInputVarList())
    if (!isHidden(l)) q.push_back(l);
  if (!hidden.empty()) {
    for (Tgr_Label l : GetOutputVarList()) q.push_back(l);
    for (const std::string& name : GetOutputNameList(PRUV_HIDE))
      if (Tgr_Vertex* v = Tgr_NetworkGetVertexByName(GetNetwork(), name.c_str()))
        q.push_back(Tgr_VertexGetLabel(v));
  }
  for (Tgr_Label z : VariableSet(PRUV_VARIABLE_TMP)) q.push_back(z);

  if (gui) {
    Gui("DisplayWhatMessage " + TclQuoted("Computing FSM Minimisation..."));
  } else {
    Verbose7("bisimulation equivalence");
    Verbose7("output refinement");
  }
  if (tamrel) InitializeRefinementPrinting("output");

  // Output refinement: two states stay together only when every visible output
  // takes the same value under every input.
  const Tgr_LabelList& inputs = GetInputVarList();
  if (gui) Gui("ShowTextualScale " + TclQuoted("Output signals partitioning"));
  for (Tgr_Vertex* v : GetWorkOutputVtxList()) {
    Tgr_Vertex* out = WorkOutputVertex(this, v);
    if (!out || NameListHas(GetOutputNameList(PRUV_HIDE), Tgr_VertexGetName(out))) continue;
    const char* name = Tgr_VertexGetName(out);
    if (gui) Gui("SetTextualScaleSlider " + TclQuoted(std::string("Splitting using ") + name));
    if (tamrel) PrintRefinementLevel(1, name, "output");
    Tgr_Bdd g = VertexFunction(GetFsm(), out);
    if (!hidden.empty()) g = Tgr_BddExist(g, hidden);
    e = e & !Differ(g, Rename(this, g, PRUV_VARIABLE_SRC, PRUV_VARIABLE_TRG), inputs);
  }
  if (gui) Gui("DestroyScale");
  if (tamrel) {
    pruvVerboseHandler.Arg(WholeNumberText(ClassCount(this, e & u)));
    pruvVerboseHandler.Print(19);
  }

  // Refinement: successors under every input must stay equivalent. The latch
  // relations are conjoined one at a time, each next-state variable quantified
  // at once.
  const Tgr_BddArray& latchRelations = GetConstrainedLatchRelations();
  const Tgr_BddArray& outputRelations = GetConstrainedOutputRelations();
  if (tamrel) InitializeRefinementPrinting("register");
  const Tgr_VertexList& latches = Tgr_NetworkGetLatchList(GetNetwork());
  const int n = GetLatchNumber();
  Tgr_Bdd prev = Tgr_BddZero();
  for (int level = 1; e != prev; ++level) {
    if (gui) {
      Gui("ShowScale " + TclQuoted("Equivalence partitionning. Loop " + std::to_string(level)));
      Gui("SetScaleSlider 0");
    }
    prev = e;
    Tgr_Bdd t = Rename(this, e, PRUV_VARIABLE_SRC, PRUV_VARIABLE_TMP);
    for (int k = 0; k < n; ++k) {
      if (tamrel) PrintRefinementLevel(level, Tgr_VertexGetName(latches[static_cast<size_t>(k)]), "register");
      t = Tgr_BddExistAnd(t, latchRelations[static_cast<size_t>(k)],
                          Tgr_LabelList{GetLatchBddVariable(PRUV_VARIABLE_TRG, k)});
      if (gui) Gui("SetScaleSlider " + std::to_string((k + 1) * 100 / n));
    }
    if (!hidden.empty()) {
      for (Tgr_Vertex* v : GetWorkOutputVtxList()) {
        int index = GetVisibleOutputIndex(WorkOutputVertex(this, v));
        if (index >= 0) t = t & outputRelations[static_cast<size_t>(index)];
      }
      t = Tgr_BddExist(t, hidden);
    }
    Tgr_Bdd ty = Rename(this, t, PRUV_VARIABLE_SRC, PRUV_VARIABLE_TRG);
    e = e & !Differ(t, ty, q);
  }
  if (gui) Gui("DestroyScale");

  equivalence_ = e & u;
  classCount_ = -1.0;
  double classes = EquivalenceClassNumber();
  if (gui)
    Gui("DisplayEquivalenceSizes " + WholeNumberText(classes));
  else
    PrintBisimulationClassNumber(this);
  MakeQuotient();
  bool written = WriteFc2File(this, fc2FileName ? fc2FileName : "");
  equivalence_.reset();
  classCount_ = -1.0;
  hiddenInputVars_.clear();
  visibleOutputs_.clear();
  return written ? 0 : 1;
}

void PruvFsm::OperateUserRequest() {
  const char* base = GetBaseName();
  const std::string file = std::string(base ? base : "") + ".fc2";
  bool written = true;
  if (TestOptionIsSet(FSM_BISIM_RED)) {
    written = SymbolicBisimulation(file.c_str()) == 0;
    ClearSignalLists();
  } else if (TestOptionIsSet(FSM_REACH_STATES)) {
    Verbose7("the FSM reachable states");
    SetReachableInfo();
    ReportUnknownHiddenOutputs(this);
    written = WriteFc2File(this, file);
  }
  if (!written) {
    pruvErrorHandler.Arg(file);
    pruvErrorHandler.Print(6);
  }
}

}  // namespace pruv
