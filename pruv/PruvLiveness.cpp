// Idle-forever and termination checks: runs that avoid a goal forever, cycles of
// states that emit no visible output, and the exit states.
#include "pruv/PruvFsm.h"
#include "pruv/PruvProperty.h"

namespace pruv {
using namespace kit;

namespace {
Tgr_Bdd Equivalent(const Tgr_Cbf& f) { return Tgr_CbfGetEquivalentBdd(f); }

bool Named(const PruvNameList& names, const char* name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}
}  // namespace

Tgr_Bdd PruvLivenessProperty::GetSccStateSetBdd() {
  const Tgr_Bdd avoid = !GetGoalBdd();
  // Only the states that a run reaches before it meets the goal can start a run
  // that avoids it: a cycle behind a goal state does not count.
  PruvProperty before(GetPruvFsm(), GetStartingStatesBdd(), GetInvariantBdd() & avoid,
                      Tgr_BddZero());
  before.BuildReachableStatesInfo();
  Tgr_Bdd x = Equivalent(before.GetReachableStatesCbf()) & avoid;
  Tgr_Bdd b = x;
  // Successors of a set that only shrinks: the limit is reached in finitely many steps.
  while (!b.IsZero()) {
    const Tgr_Bdd previous = b;
    x = Equivalent(GetNextStateSet(Tgr_Cbf(x))) & avoid;
    Tgr_TgrStateClean();
    b = x;
    if (b == previous) break;
  }
  return b;
}

Tgr_Vbf GetTransitionFunction(PruvFsm* fsm, const Tgr_Cbf& from, const Tgr_Bdd& avoid) {
  // A property without invariant simplifies the latch functions to from and the care set.
  PruvProperty plain(fsm, Tgr_BddZero(), Tgr_BddOne(), Tgr_BddZero());
  Tgr_BddArray table = plain.GetTransitionTable(from);
  const Tgr_Bdd d = Equivalent(from) & Tgr_FsmGetInputCareSet(fsm->GetFsm()) & !avoid;
  const Tgr_VertexList& latches = Tgr_NetworkGetLatchList(fsm->GetNetwork());
  Tgr_Vbf vector;
  for (size_t i = 0; i < latches.size() && i < table.size(); ++i)
    vector.push_back({Tgr_VertexGetLabel(latches[i]), Tgr_BddGeneralizedCofactor(table[i], d)});
  return vector;
}

Tgr_Cbf GetNextGuidedStateSet(PruvFsm* fsm, const Tgr_Cbf& from, const Tgr_Bdd& avoid) {
  // No allowed pair, no successor (a cofactor by the empty set means nothing).
  if ((Equivalent(from) & Tgr_FsmGetInputCareSet(fsm->GetFsm()) & !avoid).IsZero()) return Tgr_Cbf();
  Tgr_SubstList renaming;
  Tgr_Vbf vector = Tgr_VbfGetIrredundant(GetTransitionFunction(fsm, from, avoid), renaming);
  return Tgr_CbfCreate(Tgr_VbfGetImage(vector, Tgr_BddOne()), renaming);
}

Tgr_Bdd PruvFsm::GetCycleSetBdd(const Tgr_Bdd& stateSet, const Tgr_Bdd& avoid) {
  Tgr_Cbf x(stateSet);
  Tgr_Bdd b = stateSet;
  Tgr_Bdd previous = Tgr_BddZero();
  do {
    x = GetNextGuidedStateSet(this, x, avoid);
    Tgr_TgrStateClean();
    previous = b;
    b = Equivalent(x);
  } while (!b.IsZero() && b != previous);
  return b;
}

int PruvFsm::FsmMayIdle(const Tgr_Bdd& /*stateSpace*/, InputCareSet& care,
                        const Tgr_Bdd& outputCondition) {
  SetReachableInfo();  // known already when a command calls: nothing to do
  care.PutInStateSpace();
  Tgr_FsmBuildVertexToBddTable(GetFsm());
  // The condition names the outputs' own variables: each is read as its output's
  // function, so that the goal is a set of (state, input) pairs the runs can meet.
  Tgr_SubstList functions;
  for (Tgr_Vertex* out : Tgr_NetworkGetOutputList(GetNetwork()))
    functions.push_back({Tgr_VertexGetLabel(out), VertexFunction(GetFsm(), out)});
  const Tgr_Bdd goal = Tgr_BddSubst(outputCondition, functions);
  PruvLivenessProperty property(this, *GetInitialStateBdd(), care.GetInputCareSetBdd(), goal);
  return property.GetSccStateSetBdd().IsZero() ? 1 : 0;
}

int PruvFsm::FsmMustExit(const Tgr_Bdd& /*stateSpace*/, InputCareSet& care) {
  SetReachableInfo();  // known already when a command calls: nothing to do
  care.PutInStateSpace();
  Tgr_FsmBuildVertexToBddTable(GetFsm());
  BuildExitStateBdd();
  PruvLivenessProperty property(this, *GetInitialStateBdd(), care.GetInputCareSetBdd(),
                                GetExitStateBdd());
  return property.GetSccStateSetBdd().IsZero() ? 1 : 0;
}

int PruvFsm::FsmMayExit(InputCareSet& care) {
  SetReachableInfo();  // known already when a command calls: nothing to do
  care.PutInStateSpace();
  BuildExitStateBdd();
  if (GetExitStateBdd().IsZero()) return 0;
  PruvSafetyProperty property(this, *GetInitialStateBdd(), care.GetInputCareSetBdd(),
                              GetExitStateBdd());
  return property.TestCanReachStateSet(nullptr);
}

int PruvFsm::FsmMustIdle(const Tgr_Bdd& stateSpace) {
  BuildRegisterAndOutputRelations();
  Tgr_Bdd visible = Tgr_BddZero();
  for (Tgr_Vertex* out : Tgr_NetworkGetOutputList(GetNetwork()))
    if (!Named(GetOutputNameList(PRUV_HIDE), Tgr_VertexGetName(out)))
      visible = visible | VertexFunction(GetFsm(), out);
  // Only inputs that the care set allows can make a state emit.
  if (!(stateSpace & visible & Tgr_FsmGetInputCareSet(GetFsm())).IsZero()) return 0;
  const Tgr_Bdd y = GetCycleSetBdd(stateSpace, visible);
  if (y.IsZero()) return 0;
  Tgr_Vbf vector = GetTransitionFunction(this, Tgr_Cbf(y), Tgr_BddZero());
  const Tgr_Bdd p = Tgr_VbfGetReverseImage(vector, y) & y;
  return p == y ? 1 : 0;
}

}  // namespace pruv
