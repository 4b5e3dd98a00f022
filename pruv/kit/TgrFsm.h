// Machines of the kit: a network with its initial states and input care set, the
// table of the BDDs of its combinational outputs, next-state functions, images
// on a partitioned transition relation, breadth-first reachability with its
// per-step trace, and shortest traces to a goal.
#ifndef PRUV_KIT_TGRFSM_H
#define PRUV_KIT_TGRFSM_H

#include <unordered_map>
#include <vector>

#include "pruv/kit/TgrBdd.h"
#include "pruv/kit/TgrNetwork.h"

namespace pruv::kit {

class Tgr_Fsm;

// Status bits of a machine.
constexpr int TGR_FSM_HAS_BDDS = 8;       // the vertex-to-BDD table exists
constexpr int TGR_FSM_REACH_KNOWN = 16;   // the reachable states are known

// Each combinational output vertex to its BDD over the combinational inputs'
// variables; entries keep their insertion order.
class Tgr_VertexToBddTable {
 public:
  const Tgr_Bdd* Get(const Tgr_Vertex* vertex) const;  // null when none
  void Set(Tgr_Vertex* vertex, const Tgr_Bdd& bdd);
  int Has(const Tgr_Vertex* vertex) const { return Get(vertex) != nullptr; }
  std::size_t Size() const { return entries_.size(); }
  const std::vector<std::pair<Tgr_Vertex*, Tgr_Bdd>>& Entries() const { return entries_; }
  // Copies of the entries of the listed vertices, in list order (missing ones skipped).
  Tgr_VertexToBddTable GetSubTable(const Tgr_VertexList& vertices) const;
  void Clear();

 private:
  std::vector<std::pair<Tgr_Vertex*, Tgr_Bdd>> entries_;
  std::unordered_map<const Tgr_Vertex*, std::size_t> index_;
};

// A new machine on network (borrowed: the machine never deletes it). initialStates
// is over the latch variables, inputCareSet over the input variables (One: every
// input allowed). Orders the network's variables when not done yet.
Tgr_Fsm* Tgr_FsmCreate(Tgr_Network* network, const Tgr_Bdd& initialStates, const Tgr_Bdd& inputCareSet);
void Tgr_FsmDelete(Tgr_Fsm* fsm);
Tgr_Network* Tgr_FsmGetNetwork(const Tgr_Fsm* fsm);
const Tgr_Bdd& Tgr_FsmGetInitialStates(const Tgr_Fsm* fsm);
const Tgr_Bdd& Tgr_FsmGetInputCareSet(const Tgr_Fsm* fsm);
void Tgr_FsmSetInitialStates(Tgr_Fsm* fsm, const Tgr_Bdd& initialStates);
int Tgr_FsmGetStatus(const Tgr_Fsm* fsm);  // TGR_FSM_... bits

// Builds the vertex-to-BDD table once (sets TGR_FSM_HAS_BDDS); later edits of the
// network are not seen. A combinational cycle is a kit failure.
void Tgr_FsmBuildVertexToBddTable(Tgr_Fsm* fsm);
// The table (empty before it is built).
const Tgr_VertexToBddTable& Tgr_FsmGetVertexToBddTable(const Tgr_Fsm* fsm);
Tgr_VertexToBddTable& Tgr_FsmGetVertexToBddTableForUpdate(Tgr_Fsm* fsm);  // for readers of stored machines
// The BDD of a combinational output vertex, or null (table built first).
const Tgr_Bdd* Tgr_FsmGetVertexBdd(Tgr_Fsm* fsm, const Tgr_Vertex* vertex);

// Variables, one entry per latch in latch order: present state (latch variable)
// and the kit's own next-state variable; then the primary inputs' variables.
const Tgr_LabelList& Tgr_FsmGetPresentStateLabels(Tgr_Fsm* fsm);
const Tgr_LabelList& Tgr_FsmGetNextStateLabels(Tgr_Fsm* fsm);
const Tgr_LabelList& Tgr_FsmGetInputLabels(Tgr_Fsm* fsm);
Tgr_Label Tgr_FsmGetNextStateLabel(Tgr_Fsm* fsm, const Tgr_Vertex* latch);

// The next-state function vector: one pair per latch, in latch order, of the
// latch variable and its data input's function simplified (Tgr_BddRestrict) on
// set, a BDD over state and input variables (One: the plain functions).
Tgr_Vbf Tgr_FsmGetNextStateFunction(Tgr_Fsm* fsm, const Tgr_Bdd& set);

// Image and pre-image on the partitioned transition relation (clusters of latch
// relations with early quantification), the input care set applied:
// the successors, over the latch variables, of the (state, input) pairs of from;
Tgr_Bdd Tgr_FsmGetImage(Tgr_Fsm* fsm, const Tgr_Bdd& from);
// the (state, input) pairs allowed by the care set whose successor is in to.
Tgr_Bdd Tgr_FsmGetPreImage(Tgr_Fsm* fsm, const Tgr_Bdd& to);

// Breadth-first reachability from the initial states (once; sets
// TGR_FSM_REACH_KNOWN). With the trace flags, one line per step on the standard output.
void Tgr_FsmComputeReachableStates(Tgr_Fsm* fsm);
const Tgr_Bdd& Tgr_FsmGetReachableStates(const Tgr_Fsm* fsm);
// The initial states, then the states new at each step (empty until computed):
// its size minus one is the number of steps that found new states.
const Tgr_BddArray& Tgr_FsmGetReachableTrace(const Tgr_Fsm* fsm);
// Stores reachability computed elsewhere (a stored machine); sets TGR_FSM_REACH_KNOWN.
void Tgr_FsmSetReachableInfo(Tgr_Fsm* fsm, const Tgr_Bdd& reached, const Tgr_BddArray& trace);

// 1 when a state of goal (a BDD over state and input variables) is reachable
// under the input care set; then states and inputs receive a shortest trace:
// one minterm per step (over the latch variables and the input variables, in
// latch and input order), from an initial state to the one that meets goal.
int Tgr_FsmReachGoal(Tgr_Fsm* fsm, const Tgr_Bdd& goal, std::vector<Tgr_LiteralList>* states,
                     std::vector<Tgr_LiteralList>* inputs);

}  // namespace pruv::kit

#endif
