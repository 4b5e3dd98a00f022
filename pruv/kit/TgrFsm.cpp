// Machines of the kit: the vertex-to-BDD table, next-state functions, images on a
// clustered transition relation, breadth-first reachability and goal traces.
#include "pruv/kit/TgrFsm.h"

#include "pruv/kit/TgrBuddy.h"

#include <cstdio>
#include <unordered_set>

#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/TgrRuntime.h"

class Tgr_Fsm {
 public:
  Tgr_Network* network = nullptr;
  Tgr_Bdd initial, care;
  int status = 0;
  Tgr_VertexToBddTable table;
  Tgr_LabelList present, next, inputs;  // present/next one per latch in latch order
  bool variablesKnown = false;
  // Transition relation: clusters of (next <=> f) over present, input and next variables.
  bool relationBuilt = false;
  std::vector<TgrPart> imageClusters;
  std::vector<char> quantifyPresentInput, quantifyNext;
  std::vector<int> presentVars, nextVars;
  Tgr_Bdd reached;
  Tgr_BddArray trace;
};

// ---------------------------------------------------------------- table
const Tgr_Bdd* Tgr_VertexToBddTable::Get(const Tgr_Vertex* vertex) const {
  auto it = index_.find(vertex);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}
void Tgr_VertexToBddTable::Set(Tgr_Vertex* vertex, const Tgr_Bdd& bdd) {
  auto it = index_.find(vertex);
  if (it != index_.end()) {
    entries_[it->second].second = bdd;
    return;
  }
  index_[vertex] = entries_.size();
  entries_.emplace_back(vertex, bdd);
}
Tgr_VertexToBddTable Tgr_VertexToBddTable::GetSubTable(const Tgr_VertexList& vertices) const {
  Tgr_VertexToBddTable sub;
  for (Tgr_Vertex* v : vertices)
    if (const Tgr_Bdd* b = Get(v)) sub.Set(v, *b);
  return sub;
}
void Tgr_VertexToBddTable::Clear() {
  entries_.clear();
  index_.clear();
}

// ---------------------------------------------------------------- machines
namespace {
void KnowVariables(Tgr_Fsm* fsm);
}
Tgr_Fsm* Tgr_FsmCreate(Tgr_Network* network, const Tgr_Bdd& initialStates, const Tgr_Bdd& inputCareSet) {
  Tgr_NetworkOrderCombInputs(network);
  auto* fsm = new Tgr_Fsm;
  fsm->network = network;
  fsm->initial = initialStates;
  fsm->care = inputCareSet;
  KnowVariables(fsm);
  return fsm;
}
void Tgr_FsmDelete(Tgr_Fsm* fsm) { delete fsm; }
Tgr_Network* Tgr_FsmGetNetwork(const Tgr_Fsm* fsm) { return fsm->network; }
const Tgr_Bdd& Tgr_FsmGetInitialStates(const Tgr_Fsm* fsm) { return fsm->initial; }
const Tgr_Bdd& Tgr_FsmGetInputCareSet(const Tgr_Fsm* fsm) { return fsm->care; }
void Tgr_FsmSetInitialStates(Tgr_Fsm* fsm, const Tgr_Bdd& initialStates) { fsm->initial = initialStates; }
int Tgr_FsmGetStatus(const Tgr_Fsm* fsm) { return fsm->status; }

void Tgr_FsmBuildVertexToBddTable(Tgr_Fsm* fsm) {
  if (fsm->status & TGR_FSM_HAS_BDDS) return;
  Tgr_Network* net = fsm->network;
  Tgr_NetworkOrderCombInputs(net);
  Tgr_VertexList roots = Tgr_NetworkGetCombOutputList(net);
  // Fanout counts let intermediate BDDs go as soon as their last reader is built.
  std::unordered_map<const Tgr_Vertex*, Tgr_Bdd> value;
  std::unordered_map<const Tgr_Vertex*, int> pendingReaders;
  std::unordered_set<const Tgr_Vertex*> isRoot(roots.begin(), roots.end());
  std::unordered_map<const Tgr_Vertex*, Tgr_VertexList> fanins;
  std::vector<const Tgr_Vertex*> topo;
  {
    // Depth-first post-order from the roots; a vertex met again while still on
    // the stack closes a combinational cycle.
    std::unordered_map<const Tgr_Vertex*, int> state;  // 1 on stack, 2 done
    for (Tgr_Vertex* root : roots) {
      if (state[root] == 2) continue;
      std::vector<std::pair<const Tgr_Vertex*, std::size_t>> stack{{root, 0}};
      state[root] = 1;
      while (!stack.empty()) {
        const Tgr_Vertex* v = stack.back().first;
        if (v->kind != TGR_VERTEX_COMBINATIONAL) {
          if (v->kind == TGR_VERTEX_UNDEFINED && !v->clock)
            Tgr_TransactionAbort("Vertex %s has no definition\n", v->name.c_str());
          state[v] = 2;
          topo.push_back(v);
          stack.pop_back();
          continue;
        }
        auto fi = fanins.find(v);
        if (fi == fanins.end()) fi = fanins.emplace(v, Tgr_VertexGetFanins(v)).first;
        std::size_t& k = stack.back().second;
        if (k < fi->second.size()) {
          const Tgr_Vertex* f = fi->second[k++];
          int s = state[f];
          if (s == 1) Tgr_TransactionAbort("Combinational cycle through vertex %s\n", f->name.c_str());
          if (s == 0) {
            state[f] = 1;
            stack.emplace_back(f, 0);
          }
        } else {
          state[v] = 2;
          topo.push_back(v);
          stack.pop_back();
        }
      }
    }
  }
  for (auto& kv : fanins)
    for (const Tgr_Vertex* f : kv.second) ++pendingReaders[f];
  for (const Tgr_Vertex* v : topo) {
    Tgr_Bdd b;
    if (v->kind == TGR_VERTEX_COMBINATIONAL) {
      b = Tgr_BddZero();
      for (const auto& cube : v->cubes) {
        Tgr_Bdd c = Tgr_BddOne();
        for (auto it = cube.rbegin(); it != cube.rend() && !c.IsZero(); ++it) {
          const Tgr_Bdd& in = value[it->label->vertex];
          c = Tgr_BddAnd(c, it->polarity ? in : Tgr_BddNot(in));
        }
        b = Tgr_BddOr(b, c);
      }
      for (const Tgr_Vertex* f : fanins[v])
        if (--pendingReaders[f] == 0 && !isRoot.count(f)) value.erase(f);
    } else if (Tgr_VertexIsCombInput(v)) {
      b = Tgr_BddCreateAtomic(v->label);
    }
    value[v] = b;
  }
  for (Tgr_Vertex* r : roots)
    if (!(r->kind == TGR_VERTEX_UNDEFINED && r->clock)) fsm->table.Set(r, value[r]);
  fsm->status |= TGR_FSM_HAS_BDDS;
}

const Tgr_VertexToBddTable& Tgr_FsmGetVertexToBddTable(const Tgr_Fsm* fsm) { return fsm->table; }
Tgr_VertexToBddTable& Tgr_FsmGetVertexToBddTableForUpdate(Tgr_Fsm* fsm) {
  fsm->status |= TGR_FSM_HAS_BDDS;
  return fsm->table;
}
const Tgr_Bdd* Tgr_FsmGetVertexBdd(Tgr_Fsm* fsm, const Tgr_Vertex* vertex) {
  Tgr_FsmBuildVertexToBddTable(fsm);
  return fsm->table.Get(vertex);
}

namespace {

void KnowVariables(Tgr_Fsm* fsm) {
  if (fsm->variablesKnown) return;
  fsm->variablesKnown = true;
  std::unordered_set<Tgr_Label> taken;
  for (Tgr_Vertex* l : fsm->network->latches) {
    Tgr_Label x = l->label;
    TgrVar(x);
    if (x->shadow == nullptr) {
      // The data input's own variable serves when nothing else can use it.
      Tgr_Vertex* d = l->dataInput;
      if (d != nullptr && d->kind == TGR_VERTEX_COMBINATIONAL && !d->output && !taken.count(d->label))
        x->shadow = d->label;
      else
        x->shadow = Tgr_LabelCreateAfter(x);
    }
    taken.insert(x->shadow);
    fsm->present.push_back(x);
    fsm->next.push_back(x->shadow);
  }
  for (Tgr_Vertex* i : fsm->network->inputs) fsm->inputs.push_back(i->label);
}

void BuildRelation(Tgr_Fsm* fsm) {
  if (fsm->relationBuilt) return;
  fsm->relationBuilt = true;
  KnowVariables(fsm);
  Tgr_FsmBuildVertexToBddTable(fsm);
  std::size_t vars = static_cast<std::size_t>(bdd_varnum());
  fsm->quantifyPresentInput.assign(vars, 0);
  fsm->quantifyNext.assign(vars, 0);
  for (Tgr_Label x : fsm->present) {
    fsm->quantifyPresentInput[static_cast<std::size_t>(TgrVar(x))] = 1;
    fsm->presentVars.push_back(TgrVar(x));
  }
  for (Tgr_Label i : fsm->inputs) fsm->quantifyPresentInput[static_cast<std::size_t>(TgrVar(i))] = 1;
  for (Tgr_Label y : fsm->next) {
    fsm->quantifyNext[static_cast<std::size_t>(TgrVar(y))] = 1;
    fsm->nextVars.push_back(TgrVar(y));
  }
  std::vector<TgrPart> parts;
  for (std::size_t k = 0; k < fsm->network->latches.size(); ++k) {
    Tgr_Vertex* l = fsm->network->latches[k];
    const Tgr_Bdd* f = fsm->table.Get(l->dataInput);
    if (f == nullptr) Tgr_TransactionAbort("No BDD associated with vertex %s\n", l->dataInput->name.c_str());
    TgrPart part;
    part.rel = Tgr_BddEquiv(Tgr_BddCreateAtomic(fsm->next[k]), *f);
    part.support = TgrSupportVars(part.rel);
    parts.push_back(std::move(part));
  }
  fsm->imageClusters = TgrScheduleParts(std::move(parts), fsm->quantifyPresentInput, 5000);
}

}  // namespace

const Tgr_LabelList& Tgr_FsmGetPresentStateLabels(Tgr_Fsm* fsm) {
  KnowVariables(fsm);
  return fsm->present;
}
const Tgr_LabelList& Tgr_FsmGetNextStateLabels(Tgr_Fsm* fsm) {
  KnowVariables(fsm);
  return fsm->next;
}
const Tgr_LabelList& Tgr_FsmGetInputLabels(Tgr_Fsm* fsm) {
  KnowVariables(fsm);
  return fsm->inputs;
}
Tgr_Label Tgr_FsmGetNextStateLabel(Tgr_Fsm* fsm, const Tgr_Vertex* latch) {
  KnowVariables(fsm);
  for (std::size_t k = 0; k < fsm->network->latches.size(); ++k)
    if (fsm->network->latches[k] == latch) return fsm->next[k];
  return nullptr;
}

Tgr_Vbf Tgr_FsmGetNextStateFunction(Tgr_Fsm* fsm, const Tgr_Bdd& set) {
  Tgr_FsmBuildVertexToBddTable(fsm);
  Tgr_Vbf vector;
  for (Tgr_Vertex* l : fsm->network->latches) {
    const Tgr_Bdd* f = fsm->table.Get(l->dataInput);
    if (f == nullptr) Tgr_TransactionAbort("No BDD associated with vertex %s\n", l->dataInput->name.c_str());
    vector.push_back({l->label, set.IsOne() ? *f : Tgr_BddRestrict(*f, set)});
  }
  return vector;
}

Tgr_Bdd Tgr_FsmGetImage(Tgr_Fsm* fsm, const Tgr_Bdd& from) {
  BuildRelation(fsm);
  Tgr_Bdd start = fsm->care.IsOne() ? from : Tgr_BddAnd(from, fsm->care);
  Tgr_Bdd image = TgrRelProduct(start, fsm->imageClusters, fsm->quantifyPresentInput);
  return TgrReplace(image, fsm->nextVars, fsm->presentVars);
}

Tgr_Bdd Tgr_FsmGetPreImage(Tgr_Fsm* fsm, const Tgr_Bdd& to) {
  BuildRelation(fsm);
  Tgr_Bdd target = TgrReplace(to, fsm->presentVars, fsm->nextVars);
  Tgr_Bdd pre = TgrRelProduct(target, fsm->imageClusters, fsm->quantifyNext);
  return fsm->care.IsOne() ? pre : Tgr_BddAnd(pre, fsm->care);
}

void Tgr_FsmComputeReachableStates(Tgr_Fsm* fsm) {
  if (fsm->status & TGR_FSM_REACH_KNOWN) return;
  int flags = Tgr_TgrStateGetTraceFlags();
  bool reorder = Tgr_TgrStateGetDynamicReordering() != 0;
  if (reorder) {
    // Each latch moves together with the variables placed right after it.
    static std::unordered_set<int> blocked;
    for (std::size_t k = 0; k < fsm->present.size(); ++k) {
      int x = TgrVar(fsm->present[k]), y = TgrVar(fsm->next[k]);
      if (y > x && y - x <= 3 && blocked.insert(x).second) bdd_intaddvarblock(x, y, 0);
    }
    bdd_autoreorder(BDD_REORDER_SIFT);
  }
  // Reordering stops also when a safe point leaves the loop.
  struct ReorderOff {
    bool on;
    ~ReorderOff() {
      if (on) bdd_autoreorder(BDD_REORDER_NONE);
    }
  } reorderOff{reorder};
  BuildRelation(fsm);
  Tgr_Bdd reached = fsm->initial, frontier = fsm->initial;
  Tgr_BddArray trace{fsm->initial};
  for (int step = 1;; ++step) {
    Tgr_SafePoint();
    Tgr_Bdd image = Tgr_FsmGetImage(fsm, frontier);
    Tgr_Bdd fresh = Tgr_BddSubtract(image, reached);
    if (fresh.IsZero()) break;
    // Any set between the new states and the reached ones serves as the next
    // frontier; restrict picks a small one.
    frontier = Tgr_BddRestrict(fresh, Tgr_BddOr(fresh, Tgr_BddNot(reached)));
    reached = Tgr_BddOr(reached, fresh);
    trace.push_back(fresh);
    if (flags & (TGR_TRACE_REACH | TGR_TRACE_SIZES)) {
      std::printf("Step %d: %g new states, %g reachable states", step, Tgr_BddGetOnsetSize(fresh, fsm->present),
                  Tgr_BddGetOnsetSize(reached, fsm->present));
      if (flags & TGR_TRACE_SIZES)
        std::printf(" (BDD nodes: new %ld, reachable %ld)", Tgr_TgrGetSize(fresh), Tgr_TgrGetSize(reached));
      std::printf("\n");
    }
  }
  fsm->reached = reached;
  fsm->trace = std::move(trace);
  fsm->status |= TGR_FSM_REACH_KNOWN;
}

const Tgr_Bdd& Tgr_FsmGetReachableStates(const Tgr_Fsm* fsm) { return fsm->reached; }
const Tgr_BddArray& Tgr_FsmGetReachableTrace(const Tgr_Fsm* fsm) { return fsm->trace; }
void Tgr_FsmSetReachableInfo(Tgr_Fsm* fsm, const Tgr_Bdd& reached, const Tgr_BddArray& trace) {
  fsm->reached = reached;
  fsm->trace = trace;
  fsm->status |= TGR_FSM_REACH_KNOWN;
}

int Tgr_FsmReachGoal(Tgr_Fsm* fsm, const Tgr_Bdd& goal, std::vector<Tgr_LiteralList>* states,
                     std::vector<Tgr_LiteralList>* inputs) {
  BuildRelation(fsm);
  Tgr_Bdd allowedGoal = fsm->care.IsOne() ? goal : Tgr_BddAnd(goal, fsm->care);
  // Rings: the initial states, then the states new at each step, until one meets the goal.
  Tgr_BddArray rings{fsm->initial};
  Tgr_Bdd reached = fsm->initial;
  while (!Tgr_BddTestAnd(rings.back(), allowedGoal)) {
    Tgr_Bdd fresh = Tgr_BddSubtract(Tgr_FsmGetImage(fsm, rings.back()), reached);
    if (fresh.IsZero()) return 0;
    reached = Tgr_BddOr(reached, fresh);
    rings.push_back(fresh);
  }
  if (states == nullptr && inputs == nullptr) return 1;
  // Backwards from a goal state of the last ring: each state is the smallest of
  // the ring before that leads to the state after it.
  std::vector<Tgr_LiteralList> stateTrace(rings.size()), inputTrace(rings.size());
  Tgr_Bdd target = Tgr_BddAnd(rings.back(), allowedGoal);
  for (std::size_t k = rings.size(); k-- > 0;) {
    Tgr_LiteralList state = Tgr_BddGetOnsetMinterm(target, fsm->present);
    Tgr_Bdd pairs = Tgr_BddAnd(target, Tgr_LiteralListAnd(state));
    stateTrace[k] = state;
    inputTrace[k] = Tgr_BddGetOnsetMinterm(pairs, fsm->inputs);
    if (k == 0) break;
    target = Tgr_BddAnd(Tgr_FsmGetPreImage(fsm, Tgr_LiteralListAnd(state)), rings[k - 1]);
    Tgr_Assert(!target.IsZero());
  }
  if (states != nullptr) *states = stateTrace;
  if (inputs != nullptr) *inputs = inputTrace;
  return 1;
}
