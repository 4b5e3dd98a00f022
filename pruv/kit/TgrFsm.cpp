// Machines of the kit: the vertex-to-BDD table, next-state functions, images on a
// clustered transition relation, breadth-first reachability and goal traces.
#include "pruv/kit/TgrFsm.h"

#include "pruv/kit/TgrBuddy.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/TgrRuntime.h"

namespace pruv::kit {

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

void IgnoreError(int) {}

// Clusters of the latch relations for images, in the order the image
// conjoins them (after Ranjan et al., IWLS'95): the next part is the one with
// the best score, favouring parts whose quantifiable variables leave with
// them, that hold many of the variables still to quantify or deep ones, and
// that bring in few next-state variables. Parts join the open cluster while
// its BDD stays under the limit; each variable is then quantified right after
// the last cluster that holds it.
std::vector<TgrPart> ScheduleImage(std::vector<TgrPart> parts, const std::vector<char>& quantify,
                                   const std::vector<char>& isNext) {
  constexpr long kClusterLimit = 5000;
  auto flag = [](const std::vector<char>& table, int v) {
    return static_cast<std::size_t>(v) < table.size() && table[static_cast<std::size_t>(v)];
  };
  std::vector<int> occurrences(static_cast<std::size_t>(bdd_varnum()), 0);
  for (auto& p : parts)
    for (int v : p.support) ++occurrences[static_cast<std::size_t>(v)];
  std::vector<char> introduced(occurrences.size(), 0), used(parts.size(), 0);
  long nextLeft = 0, quantifyLeft = 0;
  for (std::size_t v = 0; v < occurrences.size(); ++v) {
    if (occurrences[v] == 0) continue;
    if (flag(isNext, static_cast<int>(v))) ++nextLeft;
    if (flag(quantify, static_cast<int>(v))) ++quantifyLeft;
  }
  std::vector<TgrPart> ordered;
  for (std::size_t step = 0; step < parts.size(); ++step) {
    int deepest = 1;
    for (std::size_t v = 0; v < occurrences.size(); ++v)
      if (occurrences[v] > 0 && flag(quantify, static_cast<int>(v)))
        deepest = std::max(deepest, bdd_var2level(static_cast<int>(v)) + 1);
    long best = -1;
    double bestScore = 0.0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (used[k]) continue;
      long leaving = 0, quantifiable = 0, fresh = 0, deep = 0;
      for (int v : parts[k].support) {
        if (flag(quantify, v)) {
          ++quantifiable;
          if (occurrences[static_cast<std::size_t>(v)] == 1) ++leaving;
          deep = std::max(deep, static_cast<long>(bdd_var2level(v)) + 1);
        } else if (flag(isNext, v) && !introduced[static_cast<std::size_t>(v)]) {
          ++fresh;
        }
      }
      double score = 6.0 * static_cast<double>(leaving) / static_cast<double>(std::max(quantifiable, 1L)) +
                     static_cast<double>(quantifiable) / static_cast<double>(std::max(quantifyLeft, 1L)) -
                     static_cast<double>(fresh) / static_cast<double>(std::max(nextLeft, 1L)) +
                     2.0 * static_cast<double>(deep) / static_cast<double>(deepest);
      if (best < 0 || score > bestScore) {
        best = static_cast<long>(k);
        bestScore = score;
      }
    }
    TgrPart& part = parts[static_cast<std::size_t>(best)];
    used[static_cast<std::size_t>(best)] = 1;
    for (int v : part.support) {
      std::size_t u = static_cast<std::size_t>(v);
      if (--occurrences[u] == 0 && flag(quantify, v)) --quantifyLeft;
      if (flag(isNext, v) && !introduced[u]) {
        introduced[u] = 1;
        --nextLeft;
      }
    }
    ordered.push_back(std::move(part));
  }
  return TgrJoinNeighbours(std::move(ordered), kClusterLimit);
}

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
  fsm->imageClusters = ScheduleImage(std::move(parts), fsm->quantifyPresentInput, fsm->quantifyNext);
}

// Each latch's present- and next-state variables move as one block when the
// variables are reordered, every other variable on its own. Blocks are set
// once per variable, and only while the order is still the placed one (a block
// must cover neighbouring levels).
void BlockVariables(Tgr_Fsm* fsm) {
  static std::vector<char> blocked;
  int vars = bdd_varnum();
  if (static_cast<int>(blocked.size()) < vars) blocked.resize(static_cast<std::size_t>(vars), 0);
  for (int v = 0; v < vars; ++v)
    if (bdd_var2level(v) != v && !blocked[static_cast<std::size_t>(v)]) return;
  bddinthandler previous = bdd_error_hook(IgnoreError);
  std::vector<int> partner(static_cast<std::size_t>(vars), -1);
  for (std::size_t k = 0; k < fsm->present.size(); ++k) {
    int x = TgrVar(fsm->present[k]), y = TgrVar(fsm->next[k]);
    if (y > x && y - x <= 3) partner[static_cast<std::size_t>(x)] = y;
  }
  for (int v = 0; v < vars; ++v) {
    if (blocked[static_cast<std::size_t>(v)]) continue;
    int last = partner[static_cast<std::size_t>(v)] >= 0 ? partner[static_cast<std::size_t>(v)] : v;
    for (int w = v + 1; w <= last; ++w)
      if (blocked[static_cast<std::size_t>(w)]) last = v;
    if (bdd_intaddvarblock(v, last, 0) >= 0)
      for (int w = v; w <= last; ++w) blocked[static_cast<std::size_t>(w)] = 1;
    v = last;
  }
  bdd_error_hook(previous);
}

// Sifts the variables when the sets a step works on (reached states and
// frontier, size in nodes) pass the trigger; the next trigger is four times
// their size after sifting. Where the sets double every step, a trigger of
// twice their size sifts after every step, and one sift costs several images of
// the same sets while it saves about a third of their nodes (measured on s1423:
// 33 s of sifting against 4 s of images at step 10). The package's own node
// count would also count the rings kept for the trace, which the next steps
// never read: they wait outside the package meanwhile and come back in the new
// order (writing and rebuilding them costs one pass over their nodes, sifting
// them one pass per variable block). After the package sifted inside the step's
// image, a second sift of the sets it left costs as much and gains little
// (measured on s5378: half the time of a step); the trigger then only starts
// again from their size.
void ReorderOnGrowth(long& trigger, const Tgr_Bdd& reached, const Tgr_Bdd& frontier, Tgr_BddArray& rings,
                     bool siftedInStep) {
  constexpr long kGrowth = 4;
  auto working = [&] { return Tgr_TgrGetSize(reached) + Tgr_TgrGetSize(frontier); };
  if (siftedInStep) {
    trigger = std::max(trigger, kGrowth * working());
    return;
  }
  if (working() <= trigger) return;
  std::vector<TgrStoredBdd> aside;
  for (Tgr_Bdd& ring : rings) {
    aside.push_back(TgrStore(ring));
    ring = Tgr_BddZero();
  }
  // The package calls its reorder hook on its own reorderings only.
  bddinthandler hook = bdd_reorder_hook(nullptr);
  bdd_reorder_hook(hook);
  if (hook != nullptr) hook(1);
  bdd_reorder(BDD_REORDER_SIFT);
  if (hook != nullptr) hook(0);
  for (std::size_t k = 0; k < rings.size(); ++k) rings[k] = TgrLoad(aside[k]);
  trigger = std::max(trigger, kGrowth * working());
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
  // start and a cluster equal start and the cluster simplified on start: a
  // small frontier cuts the clusters down before they meet. Small clusters
  // gain too little to pay for it.
  constexpr long kSimplifyAbove = 2000;
  std::vector<TgrPart> simplified;
  for (std::size_t k = 0; k < fsm->imageClusters.size(); ++k) {
    const TgrPart& c = fsm->imageClusters[k];
    long size = Tgr_TgrGetSize(c.rel);
    if (size <= kSimplifyAbove) continue;
    Tgr_Bdd r = Tgr_BddRestrict(c.rel, start);
    if (Tgr_TgrGetSize(r) >= size) continue;
    if (simplified.empty()) simplified = fsm->imageClusters;
    simplified[k].rel = r;
    simplified[k].support = TgrSupportVars(r);
  }
  Tgr_Bdd image =
      TgrRelProduct(start, simplified.empty() ? fsm->imageClusters : simplified, fsm->quantifyPresentInput);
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
  long trigger = Tgr_TgrStateGetReorderTrigger();
  if (reorder) {
    // While the transition relation is built the package sifts by itself when
    // its node table grows inside an operation; only operations of this
    // computation run meanwhile. Sifting keeps next-state functions of deep
    // logic small where window permutations let them grow for a minute
    // (measured on s5378: 3 s instead of 56 s for the relation).
    KnowVariables(fsm);
    BlockVariables(fsm);
    bdd_enable_reorder();
    bdd_autoreorder(BDD_REORDER_SIFT);
  }
  // Reordering stops when the computation ends, also when a safe point leaves
  // the loop: later code must not see the order move under it.
  struct ReorderOff {
    bool on;
    ~ReorderOff() {
      if (on) {
        bdd_autoreorder(BDD_REORDER_NONE);
        bdd_disable_reorder();
      }
    }
  } reorderOff{reorder};
  BuildRelation(fsm);
  // Reordering inside operations slows the many small ones of the steps
  // (measured); between the steps sifting on growth serves better, until a
  // step's image outgrows the sets it came from many times over: the order
  // then suits the relation but not the state sets, and the package sifts
  // inside the operations of the following steps too, once a step: further
  // sifts inside the same step cost more than they save (measured on s5378).
  if (reorder) bdd_autoreorder(BDD_REORDER_NONE);
  bool siftInside = false;
  Tgr_Bdd reached = fsm->initial, frontier = fsm->initial;
  Tgr_BddArray trace{fsm->initial};
  for (int step = 1;; ++step) {
    Tgr_SafePoint();
    long sifts = Tgr_TgrStateGetReorderCount();
    if (siftInside) bdd_autoreorder_times(BDD_REORDER_SIFT, 1);
    Tgr_Bdd image = Tgr_FsmGetImage(fsm, frontier);
    if (reorder && !siftInside) {
      // Small images gain nothing from it.
      constexpr long kOutgrown = 16, kLargeImage = 4096;
      long before = Tgr_TgrGetSize(reached) + Tgr_TgrGetSize(frontier);
      if (Tgr_TgrGetSize(image) > std::max(kLargeImage, kOutgrown * before)) {
        siftInside = true;
        bdd_autoreorder_times(BDD_REORDER_SIFT, 1);
      }
    }
    Tgr_Bdd fresh = Tgr_BddSubtract(image, reached);
    if (fresh.IsZero()) break;
    // Any set between the new states and the reached ones serves as the next
    // frontier; restrict picks a small one.
    Tgr_Bdd small = Tgr_BddRestrict(fresh, Tgr_BddOr(fresh, Tgr_BddNot(reached)));
    frontier = Tgr_TgrGetSize(small) < Tgr_TgrGetSize(fresh) ? small : fresh;
    reached = Tgr_BddOr(reached, fresh);
    trace.push_back(fresh);
    if (reorder) ReorderOnGrowth(trigger, reached, frontier, trace, Tgr_TgrStateGetReorderCount() != sifts);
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

}  // namespace pruv::kit
