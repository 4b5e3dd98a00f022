// Reachable states with their trace on the standard output, exit states, the
// state count and the progress printers that read the machine.
#include <iostream>
#include <string>

#include "pruv/PruvFsm.h"
#include "pruv/PruvMessages.h"

namespace pruv {
using namespace kit;

namespace {
const std::string Separator(70, '*');

const char* TracedNetworkName(Tgr_Network* own) {
  // The trace names the current machine, also for a product built beside it.
  Tgr_Network* network = ThePruvFsmPtr ? ThePruvFsmPtr->GetNetwork() : own;
  return Tgr_NetworkGetName(network);
}
}  // namespace

// The status bit makes this run once; later calls neither recompute nor print the trace again.
void TgrFsm::SetReachableInfo() {
  if (TestOperationBitSet(PRUV_REACH_STATES)) return;
  Tgr_TransactionStats before;
  Tgr_TransactionGetStats(Tgr_TransactionGetCurrent(), &before);
  std::string name = TracedNetworkName(GetNetwork());
  std::cout << Separator << '\n'
            << "Reachable state computation trace for " << name << '\n'
            << Separator << std::endl;
  // The computation has to come first, because the two sets read next are its results.
  Tgr_FsmComputeReachableStates(fsm_);
  stateSpace_ = Tgr_FsmGetReachableStates(fsm_);
  initialStates_ = Tgr_FsmGetInitialStates(fsm_);
  SetOperationBitSet(PRUV_REACH_STATES);
  Tgr_TransactionStats after;
  Tgr_TransactionGetStats(Tgr_TransactionGetCurrent(), &after);
  std::cout << Separator << '\n'
            << "End of RSS trace for " << name << '\n'
            << "CPU Time: " << after.time - before.time << " sec." << '\n'
            << Separator << std::endl;
}

void TgrFsm::BuildExitStateBdd() {
  if (TestOperationBitSet(PRUV_REACH_STATUS)) return;
  Tgr_Vertex* ret = GetRootReturnVtx();
  if (!ret) {
    // Without a return vertex the empty set is the final answer, so the bit is set and the
    // reachable states are not computed.
    exitStates_ = Tgr_BddZero();
    SetOperationBitSet(PRUV_REACH_STATUS);
    return;
  }
  SetReachableInfo();
  exitStates_ = Tgr_BddZero();
  // The table must exist before the BDD of the return vertex is looked up in it.
  Tgr_FsmBuildVertexToBddTable(fsm_);
  const Tgr_Bdd* f = Tgr_FsmGetVertexBdd(fsm_, ret);
  if (!f) return;  // no function: the bit stays clear
  Tgr_Bdd r = *f & *stateSpace_;
  if (r.IsZero()) return;
  Tgr_Bdd allowed = r & Tgr_FsmGetInputCareSet(fsm_);
  // The exit states are the states entered by the allowed pairs in which the return function
  // holds, not the states in which those pairs start.
  exitStates_ = Tgr_VbfGetImage(Tgr_FsmGetNextStateFunction(fsm_, Tgr_BddOne()), allowed);
  SetOperationBitSet(PRUV_REACH_STATUS);
}

double PruvFsm::GetStateSpaceSize() {
  // The value -1.0 marks a size not yet computed, which no real count can equal.
  if (stateSpaceSize_ == -1.0) {
    SetReachableInfo();
    stateSpaceSize_ = Tgr_BddGetOnsetSize(*GetStateSpaceBdd(), VariableSet(PRUV_VARIABLE_SRC));
  }
  return stateSpaceSize_;
}

void PrintReachableStateNumber(PruvFsm* fsm) {
  // This call must precede the dereference below, since it builds the state space on first use.
  double states = fsm->GetStateSpaceSize();
  PrintCountAndNodes(5, states, Tgr_TgrGetSize(*fsm->GetStateSpaceBdd()));
}

void PrintBisimulationClassNumber(PruvFsm* fsm) {
  const Tgr_Bdd* e = fsm->GetEquivalenceBdd();
  // A machine with no equivalence relation yet is shown with 0 nodes instead of dereferencing
  // null.
  PrintCountAndNodes(15, fsm->EquivalenceClassNumber(), e ? Tgr_TgrGetSize(*e) : 0);
}

}  // namespace pruv
