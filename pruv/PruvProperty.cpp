// The property engine and the input condition of the checks.
#include "pruv/PruvProperty.h"

#include "pruv/PruvMessages.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

namespace {
// Turns a set with its substitutions into one plain BDD, so that it can be combined with the
// invariant and the care set.
Tgr_Bdd Equivalent(const Tgr_Cbf& f) { return Tgr_CbfGetEquivalentBdd(f); }
}  // namespace

PruvProperty::PruvProperty(PruvFsm* fsm, const Tgr_Bdd& startingStates, const Tgr_Bdd& invariant,
                           const Tgr_Bdd& goal)
    : fsm_(fsm), start_(startingStates), invariant_(invariant), goal_(goal) {}

void PruvProperty::SetStatus(int bits) {
  // The states are built before the bit is set, because BuildReachableStatesInfo returns at once
  // when it finds the bit already there.
  if (bits & PRUV_REACH_STATES) BuildReachableStatesInfo();
  status_ |= bits;
}

void PruvProperty::BuildReachableStatesInfo() {
  if (GetStatus(PRUV_REACH_STATES)) return;
  // Draining the iterator is enough: its last call stores the trace, the reached set and the
  // status bit in this property.
  PruvPropertyStateIterStruct iter(this);
  Tgr_Cbf set;
  while (iter.GetNextSet(set)) {
  }
}

Tgr_Bdd PruvProperty::SimplifyingCare(const Tgr_Cbf& from) const {
  return Equivalent(from) & invariant_ & Tgr_FsmGetInputCareSet(GetFsm());
}

// The table has one entry per latch in the order of the latch list, and GetTransitionFunction
// pairs entry i with latch i.
Tgr_BddArray PruvProperty::GetTransitionTable(const Tgr_Cbf& from) {
  Tgr_Fsm* fsm = GetFsm();
  Tgr_Bdd care = SimplifyingCare(from);
  Tgr_BddArray table;
  for (Tgr_Vertex* d : Tgr_LatchListGetDataInputList(Tgr_NetworkGetLatchList(fsm_->GetNetwork()))) {
    Tgr_Bdd f = VertexFunction(fsm, d);
    // A set with substitutions is described through renamed variables, so the function has to be
    // rewritten the same way before it is combined with the care.
    if (!Tgr_CbfGetSubstList(from).empty()) f = Tgr_BddSubst(f, Tgr_CbfGetSubstList(from));
    // The restricted function agrees with f only inside care; outside it the value is arbitrary,
    // so the table must not be used for other states or inputs.
    table.push_back(Tgr_BddRestrict(f, care));
  }
  return table;
}

// The generalized cofactor by care gives a vector whose image over the whole space equals the
// image of care under the original functions. That lets GetNextStateSet take the image of One.
Tgr_Vbf PruvProperty::GetTransitionFunction(const Tgr_Cbf& from) {
  Tgr_Bdd care = SimplifyingCare(from);
  Tgr_BddArray table = GetTransitionTable(from);
  const Tgr_VertexList& latches = Tgr_NetworkGetLatchList(fsm_->GetNetwork());
  Tgr_Vbf vector;
  for (size_t i = 0; i < latches.size() && i < table.size(); ++i)
    vector.push_back({Tgr_VertexGetLabel(latches[i]), Tgr_BddGeneralizedCofactor(table[i], care)});
  return vector;
}

Tgr_Cbf PruvProperty::GetNextStateSet(const Tgr_Cbf& from) {
  // An empty domain has no successors (a cofactor by the empty set means nothing).
  if (SimplifyingCare(from).IsZero()) return Tgr_Cbf();
  // Filled while the vector is reduced and then handed to Tgr_CbfCreate, because the image covers
  // only the components that were kept.
  Tgr_SubstList renaming;
  Tgr_Vbf vector = Tgr_VbfGetIrredundant(GetTransitionFunction(from), renaming);
  return Tgr_CbfCreate(Tgr_VbfGetImage(vector, Tgr_BddOne()), renaming);
}

// ---------------------------------------------------------------- iteration

PruvPropertyStateIterStruct::PruvPropertyStateIterStruct(PruvProperty* p)
    : property(p), tracePresent(p->GetStatus(PRUV_REACH_STATES) != 0) {
  // The first replay step dereferences the beginning of the trace, so an empty one must be refused
  // here. A completed computation stores at least the starting set.
  if (tracePresent && p->GetReachableStatesTrace().empty())
    InternalError("a replayed property has a stored trace");
}

// Both modes yield the same sequence of sets. After a 0, stepState is 2 and further calls keep
// returning 0.
int PruvPropertyStateIterStruct::GetNextSet(Tgr_Cbf& set) {
  if (stepState == 2) return 0;
  if (stepState == 0) {
    stepState = 1;
    if (tracePresent) {
      cell = property->GetReachableStatesTrace().begin();
      set = *cell;
    } else {
      // The starting set is delivered without a test for emptiness, so even an empty one counts as
      // a first step.
      reached = lastNew = property->GetStartingStatesBdd();
      steps.push_back(Tgr_Cbf(lastNew));
      set = steps.back();
    }
    ++stepCount;
    return 1;
  }
  if (tracePresent) {
    if (++cell == property->GetReachableStatesTrace().end()) {
      stepState = 2;
      return 0;
    }
    set = *cell;
    ++stepCount;
    return 1;
  }
  // Only the newest states are expanded, since successors of older ones are already in reached.
  // With 0 -> 1 and 1 -> 0 from {0}, the steps are {0} and {1}; the next successors {0} are not
  // fresh, and the iteration ends with {0, 1} reached.
  Tgr_Bdd successors = Tgr_CbfGetEquivalentBdd(property->GetNextStateSet(Tgr_Cbf(lastNew)));
  Tgr_Bdd fresh = Tgr_BddSubtract(successors, reached);
  Tgr_TgrStateClean();
  if (fresh.IsZero()) {
    // Results reach the property only at this fixed point, so an iteration abandoned earlier
    // stores nothing. The trace is copied before steps is cleared, and later iterators replay it.
    property->SetReachableStatesTrace(steps);
    property->SetReachableStatesCbf(Tgr_Cbf(reached));
    property->SetStatusBit(PRUV_REACH_STATES);
    steps.clear();
    stepState = 2;
    return 0;
  }
  reached = reached | successors;
  lastNew = fresh;
  steps.push_back(Tgr_Cbf(fresh));
  set = steps.back();
  ++stepCount;
  return 1;
}

// ---------------------------------------------------------------- safety

int PruvSafetyProperty::TestCanReachStateSet(PruvCbfList* list) {
  // The search stops at the first set that meets the goal, which makes the trace shortest.
  // Returning 0 takes a complete iteration, after which the reachable states are stored.
  PruvPropertyStateIterStruct iter(this);
  Tgr_Cbf set;
  while (iter.GetNextSet(set)) {
    if (list) list->push_back(Tgr_CbfCopy(set));
    if (!(Tgr_CbfGetEquivalentBdd(set) & GetGoalBdd()).IsZero()) return 1;
  }
  return 0;
}

// Works backwards from the last set: it picks one state and input there, then looks for a
// predecessor in the set before, down to the starting states.
void PruvSafetyProperty::GetErrorTrace(const PruvCbfList& stepSets,
                                       std::vector<Tgr_LiteralList>& states,
                                       std::vector<Tgr_LiteralList>& inputs) {
  states.clear();
  inputs.clear();
  if (stepSets.empty()) return;
  std::vector<Tgr_Cbf> sets(stepSets.begin(), stepSets.end());
  const Tgr_Bdd care = Tgr_FsmGetInputCareSet(GetFsm());
  Tgr_Bdd goal = GetGoalBdd();
  // The decrement happens in the test, so the unsigned index never wraps inside the body: three
  // sets give k = 2, 1, 0.
  for (size_t k = sets.size(); k-- > 0;) {
    // The care set keeps every chosen step inside the domain of the cofactored
    // functions that gave the previous state.
    Tgr_Bdd v = goal & GetInvariantBdd() & care & Tgr_CbfGetEquivalentBdd(sets[k]);
    if (v.IsZero()) InternalError("an error trace step meets its goal");
    Tgr_LiteralList state, input;
    CbfGetStateAndInputMinterms(GetPruvFsm(), Tgr_Cbf(v), state, input);
    // Inserting at the front turns the backward walk into a trace with the first step first.
    states.insert(states.begin(), state);
    inputs.insert(inputs.begin(), input);
    // The new goal is the set of (state, input) pairs of the previous step that lead to exactly
    // the chosen state, so consecutive steps fit together. Step 0 needs no predecessor.
    if (k > 0) goal = Tgr_VbfGetReverseImage(GetTransitionFunction(sets[k - 1]), Tgr_LiteralListAnd(state));
  }
}

void CbfGetStateAndInputMinterms(PruvFsm* fsm, const Tgr_Cbf& set, Tgr_LiteralList& stateMinterm,
                                 Tgr_LiteralList& inputMinterm) {
  Tgr_Network* network = fsm->GetNetwork();
  Tgr_LabelList combInputs;
  for (Tgr_Vertex* v : Tgr_NetworkGetCombInputList(network)) combInputs.push_back(Tgr_VertexGetLabel(v));
  // The minterm covers all combinational inputs at once, so the state and the input it is split
  // into belong together.
  Tgr_LiteralList minterm = Tgr_CbfGetOnsetMinterm(set, combInputs);
  stateMinterm.clear();
  inputMinterm.clear();
  for (const Tgr_Literal& literal : minterm) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByLabel(network, literal.label);
    if (v && Tgr_VertexIsLatch(v))
      stateMinterm.push_back(literal);
    else
      inputMinterm.push_back(literal);
  }
}

// ---------------------------------------------------------------- input condition

InputCareSet::InputCareSet(PruvFsm* fsm, const PruvNameList& absentNames,
                           const PruvNameList& presentNames)
    : fsm_(fsm), absent_(absentNames), present_(presentNames),
      care_(Tgr_FsmGetInputCareSet(fsm->GetFsm())) {
  // The polarity serves both as list selector and literal value: 0 forces absent names to 0, 1
  // forces present names to 1. An input named in both lists makes care_ empty, and IsConsitent
  // then returns false.
  for (int polarity = 0; polarity < 2; ++polarity) {
    for (const std::string& name : polarity ? present_ : absent_) {
      Tgr_Vertex* v = Tgr_NetworkGetVertexByName(fsm_->GetNetwork(), name.c_str());
      if (!v || !Tgr_VertexIsInput(v)) {
        // Not an input of this machine: reported, and the condition ignores it.
        MessagePackage& warnings =
            fsm_->GetProcessor() == VORNEK_PROCESSOR ? vnkWarningHandler : pruvWarningHandler;
        warnings.Arg(name);
        warnings.Print(5);
        continue;
      }
      care_ = care_ & Tgr_BddCreateLiteral({Tgr_VertexGetLabel(v), polarity});
    }
  }
}

bool InputCareSet::IsConsitent() const {
  return !(care_ & Tgr_FsmGetInputCareSet(fsm_->GetFsm())).IsZero();
}

void InputCareSet::PutInStateSpace() {
  // Without a state space the flag stays clear, so a later call can still apply it once the states
  // are known.
  if (inStateSpace_ || !fsm_->GetStateSpaceBdd()) return;
  care_ = care_ & *fsm_->GetStateSpaceBdd();
  inStateSpace_ = true;
}

}  // namespace pruv
