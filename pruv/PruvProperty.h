// The property engine: starting states, an invariant and a goal; breadth-first
// iteration from the starting states under the invariant, goal reachability and
// shortest witness traces. Also the input condition of a check.
#ifndef PRUV_PRUVPROPERTY_H
#define PRUV_PRUVPROPERTY_H

#include <list>
#include <vector>

#include "pruv/PruvFsm.h"

namespace pruv {

typedef std::list<kit::Tgr_Cbf> PruvCbfList;

class PruvProperty {
 public:
  PruvProperty(PruvFsm* fsm, const kit::Tgr_Bdd& startingStates, const kit::Tgr_Bdd& invariant,
               const kit::Tgr_Bdd& goal);

  kit::Tgr_Fsm* GetFsm() const { return fsm_->GetFsm(); }
  PruvFsm* GetPruvFsm() const { return fsm_; }
  const kit::Tgr_Bdd& GetStartingStatesBdd() const { return start_; }
  const kit::Tgr_Bdd& GetInvariantBdd() const { return invariant_; }
  const kit::Tgr_Bdd& GetGoalBdd() const { return goal_; }
  const kit::Tgr_Cbf& GetReachableStatesCbf() const { return reached_; }
  const PruvCbfList& GetReachableStatesTrace() const { return trace_; }
  void SetReachableStatesCbf(const kit::Tgr_Cbf& reached) { reached_ = reached; }
  void SetReachableStatesTrace(const PruvCbfList& trace) { trace_ = trace; }

  int GetStatus(int bits) const { return status_ & bits; }
  void SetStatusBit(int bits) { status_ |= bits; }
  // For PRUV_REACH_STATES, first builds the reachable states.
  void SetStatus(int bits);

  void BuildReachableStatesInfo();
  // The successors of from under the invariant and the input care set, over the
  // present-state variables.
  kit::Tgr_Cbf GetNextStateSet(const kit::Tgr_Cbf& from);
  kit::Tgr_Vbf GetTransitionFunction(const kit::Tgr_Cbf& from);
  // The latches' data-input functions simplified to from, the invariant and the care set.
  kit::Tgr_BddArray GetTransitionTable(const kit::Tgr_Cbf& from);

 protected:
  kit::Tgr_Bdd SimplifyingCare(const kit::Tgr_Cbf& from) const;

 private:
  PruvFsm* fsm_;  // borrowed
  kit::Tgr_Bdd start_, invariant_, goal_;
  int status_ = 0;
  kit::Tgr_Cbf reached_;
  PruvCbfList trace_;  // starting states, then the states new at each step
};

class PruvSafetyProperty : public PruvProperty {
 public:
  using PruvProperty::PruvProperty;
  // 1 when a goal state is reachable. A copy of every step set examined goes to
  // list when one is given, the last being the one that meets the goal.
  int TestCanReachStateSet(PruvCbfList* list);
  // One state minterm and one input minterm per step, first step first.
  void GetErrorTrace(const PruvCbfList& stepSets, std::vector<kit::Tgr_LiteralList>& states,
                     std::vector<kit::Tgr_LiteralList>& inputs);
};

class PruvLivenessProperty : public PruvProperty {
 public:
  using PruvProperty::PruvProperty;
  // The states at the end of arbitrarily long runs from the starting states whose
  // every step avoids the goal; Zero when every run meets the goal.
  kit::Tgr_Bdd GetSccStateSetBdd();
};

// The next-state vector over the (state, input) pairs of from that the machine's
// input care set allows and in which avoid does not hold, and the successor set
// of those pairs (over the present-state variables).
kit::Tgr_Vbf GetTransitionFunction(PruvFsm* fsm, const kit::Tgr_Cbf& from, const kit::Tgr_Bdd& avoid);
kit::Tgr_Cbf GetNextGuidedStateSet(PruvFsm* fsm, const kit::Tgr_Cbf& from, const kit::Tgr_Bdd& avoid);

// Breadth-first iteration over one property: computes the steps, or replays the
// stored trace once the property knows its reachable states.
struct PruvPropertyStateIterStruct {
  explicit PruvPropertyStateIterStruct(PruvProperty* property);
  // 1 and the next step's set, or 0 when the iteration is over.
  int GetNextSet(kit::Tgr_Cbf& set);

  PruvProperty* property;
  bool tracePresent;
  int stepState = 0;  // 0 before the first step, 1 running, 2 finished
  PruvCbfList::const_iterator cell;
  PruvCbfList steps;
  kit::Tgr_Bdd reached;
  kit::Tgr_Bdd lastNew;
  int stepCount = 0;
};

// Splits a minterm of set over the combinational inputs into its latch part and
// its input part (each in the order of the network's lists).
void CbfGetStateAndInputMinterms(PruvFsm* fsm, const kit::Tgr_Cbf& set, kit::Tgr_LiteralList& stateMinterm,
                                 kit::Tgr_LiteralList& inputMinterm);

// The input condition of a check: the machine's input care set with some inputs
// forced absent and others present. Names that name no input are reported and skipped.
class InputCareSet {
 public:
  InputCareSet(PruvFsm* fsm, const PruvNameList& absentNames, const PruvNameList& presentNames);
  kit::Tgr_Fsm* GetFsm() const { return fsm_->GetFsm(); }
  const kit::Tgr_Bdd& GetInputCareSetBdd() const { return care_; }
  bool IsConsitent() const;
  void PutInStateSpace();

 private:
  PruvFsm* fsm_;
  const PruvNameList& absent_;
  const PruvNameList& present_;
  kit::Tgr_Bdd care_;
  bool inStateSpace_ = false;
};

}  // namespace pruv

#endif
