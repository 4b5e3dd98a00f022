// Networks of the kit: vertices, declarations, edits, the variable ordering of a
// network and the synchronous product of two networks.
#include "pruv/kit/TgrNetwork.h"

#include <algorithm>
#include <unordered_set>

#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/TgrRuntime.h"

namespace pruv::kit {

// Builds and edits a graph of named vertices, each with its own label, and gives those labels
// their places in the BDD variable order. A vertex starts undefined and then holds one defining
// kind at a time, while the output and clock marks stand beside the kind and survive a
// redefinition. The edit calls keep the network's lists in step with kinds and marks. The variable
// order is worked out once, on first demand, by walking the logic back from latch data inputs and
// outputs, so later edits do not change it. The product of two networks is built through the same
// create, set and declare calls.
Tgr_Network::~Tgr_Network() {
  for (Tgr_Vertex* v : vertices) {
    // The label record is not deleted here; its back pointers are cleared so that a holder of the
    // label cannot follow them to a deleted vertex or network.
    if (v->label != nullptr) v->label->vertex = nullptr, v->label->network = nullptr;
    delete v;
  }
}

namespace {

void RemoveFrom(std::vector<Tgr_Vertex*>& list, Tgr_Vertex* v) {
  list.erase(std::remove(list.begin(), list.end(), v), list.end());
}
void AddTo(std::vector<Tgr_Vertex*>& list, Tgr_Vertex* v) {
  // The search keeps the list free of duplicates, so declaring the same output or clock twice
  // changes nothing.
  if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

// Leaves the kind that defines a vertex, ahead of a new definition.
void ClearDefinition(Tgr_Network* net, Tgr_Vertex* v) {
  // Must run while the old kind is still set, because the kind tells which list holds the vertex.
  if (v->kind == TGR_VERTEX_LATCH) RemoveFrom(net->latches, v);
  if (v->kind == TGR_VERTEX_INPUT) RemoveFrom(net->inputs, v);
  v->kind = TGR_VERTEX_UNDEFINED;
  v->dataInput = v->control = nullptr;
  v->cubes.clear();
}

}  // namespace

Tgr_Network* Tgr_NetworkCreate(const char* name) {
  TgrEnsureStarted();
  auto* net = new Tgr_Network;
  net->name = name != nullptr ? name : "";
  return net;
}
void Tgr_NetworkDelete(Tgr_Network* network) { delete network; }
const char* Tgr_NetworkGetName(const Tgr_Network* network) { return network->name.c_str(); }
void Tgr_NetworkSetName(Tgr_Network* network, const char* name) { network->name = name; }

const Tgr_VertexList& Tgr_NetworkGetVertexList(const Tgr_Network* n) { return n->vertices; }
const Tgr_VertexList& Tgr_NetworkGetInputList(const Tgr_Network* n) { return n->inputs; }
const Tgr_VertexList& Tgr_NetworkGetOutputList(const Tgr_Network* n) { return n->outputs; }
const Tgr_VertexList& Tgr_NetworkGetLatchList(const Tgr_Network* n) { return n->latches; }
const Tgr_VertexList& Tgr_NetworkGetClockList(const Tgr_Network* n) { return n->clocks; }

// Returns a new list, inputs first and then latches, so later edits of the network do not show in
// it.
Tgr_VertexList Tgr_NetworkGetCombInputList(const Tgr_Network* n) {
  Tgr_VertexList list(n->inputs);
  list.insert(list.end(), n->latches.begin(), n->latches.end());
  return list;
}

Tgr_VertexList Tgr_NetworkGetCombOutputList(const Tgr_Network* n) {
  Tgr_VertexList list;
  // A vertex can be an output and also feed one or more latches; it is kept once, at its first
  // place. Outputs x, y with latch data inputs y, z, z give x, y, z.
  std::unordered_set<const Tgr_Vertex*> seen;
  for (Tgr_Vertex* v : n->outputs)
    if (seen.insert(v).second) list.push_back(v);
  for (Tgr_Vertex* l : n->latches)
    if (l->dataInput != nullptr && seen.insert(l->dataInput).second) list.push_back(l->dataInput);
  return list;
}

Tgr_VertexList Tgr_LatchListGetDataInputList(const Tgr_VertexList& latches) {
  Tgr_VertexList list;
  // Nulls and repeats stay in, so entry k belongs to latch k.
  for (Tgr_Vertex* l : latches) list.push_back(l->dataInput);
  return list;
}

Tgr_Vertex* Tgr_NetworkGetVertexByName(const Tgr_Network* n, const char* name) {
  // The lookup below builds a std::string from name, which is undefined for a null pointer.
  if (name == nullptr) return nullptr;
  auto it = n->byName.find(name);
  return it == n->byName.end() ? nullptr : it->second;
}

Tgr_Vertex* Tgr_NetworkGetVertexByLabel(const Tgr_Network* n, Tgr_Label label) {
  auto it = n->byLabel.find(label);
  return it == n->byLabel.end() ? nullptr : it->second;
}

std::string Tgr_NetworkGetFreshName(Tgr_Network* n) {
  for (;;) {
    // The counter moves on even when the name is taken or never used, so a name is not handed out
    // twice. With the counter at 0 and _tgr0 taken, the result is _tgr1 and the counter ends at 2.
    std::string name = "_tgr" + std::to_string(n->freshCounter++);
    if (n->byName.find(name) == n->byName.end()) return name;
  }
}

long Tgr_NetworkGetLiteralCount(const Tgr_Network* n) {
  long count = 0;
  for (const Tgr_Vertex* v : n->vertices)
    if (v->kind == TGR_VERTEX_COMBINATIONAL) count += Tgr_CubeSetGetLiteralCount(v->cubes);
  return count;
}

void TgrNetworkMoveVertexLast(Tgr_Network* n, Tgr_Vertex* v) {
  RemoveFrom(n->vertices, v);
  n->vertices.push_back(v);
}

void Tgr_NetworkOrderCombInputs(Tgr_Network* n) {
  if (n->ordered) return;
  n->ordered = true;
  // Depth-first from the latch data inputs, then the outputs: the combinational
  // inputs come in the order in which the traversal first meets them, so that
  // variables that feed the same logic sit together.
  std::vector<Tgr_Vertex*> roots;
  for (Tgr_Vertex* l : n->latches)
    if (l->dataInput != nullptr) roots.push_back(l->dataInput);
  roots.insert(roots.end(), n->outputs.begin(), n->outputs.end());
  std::unordered_set<Tgr_Vertex*> visited;
  std::vector<Tgr_Vertex*> order;
  // An explicit stack in place of recursion, so deep logic cannot exhaust the call stack; next is
  // the fanin to take when the walk comes back to this vertex.
  struct Frame {
    Tgr_Vertex* vertex;
    Tgr_VertexList fanins;
    std::size_t next;
  };
  for (Tgr_Vertex* root : roots) {
    if (!visited.insert(root).second) continue;
    std::vector<Frame> stack;
    stack.push_back({root, Tgr_VertexGetFanins(root), 0});
    while (!stack.empty()) {
      Frame& top = stack.back();
      // The walk stops at whatever is not combinational. Inputs and latches join the order,
      // undefined vertices are dropped.
      if (top.vertex->kind != TGR_VERTEX_COMBINATIONAL) {
        if (Tgr_VertexIsCombInput(top.vertex)) order.push_back(top.vertex);
        stack.pop_back();
      } else if (top.next < top.fanins.size()) {
        // The fanin is copied out and next advanced before the push, since the push may move the
        // stack's storage and leave top dangling.
        Tgr_Vertex* f = top.fanins[top.next++];
        // Marking on push means shared logic is expanded once and a combinational cycle still
        // ends.
        if (visited.insert(f).second) stack.push_back({f, Tgr_VertexGetFanins(f), 0});
      } else {
        stack.pop_back();
      }
    }
  }
  // Combinational inputs that no root depends on still need a variable, so they go last.
  for (Tgr_Vertex* v : Tgr_NetworkGetCombInputList(n))
    if (visited.insert(v).second) order.push_back(v);
  if (Tgr_TgrStateGetVariableOrder() == TGR_ORDER_FORCE) TgrOrderForce(n, order);

  std::vector<Tgr_Label> labels;
  std::vector<int> spares;
  std::unordered_set<Tgr_Vertex*> placedNext;
  for (Tgr_Vertex* v : order) {
    labels.push_back(v->label);
    if (v->kind == TGR_VERTEX_LATCH) {
      spares.push_back(2);
      // The data input's variable is free for a next-state variable: place it
      // right after the latch.
      Tgr_Vertex* d = v->dataInput;
      // A data input that is also an output is left to the loop over outputs below, and one shared
      // by several latches follows only the first of them.
      if (d != nullptr && d->kind == TGR_VERTEX_COMBINATIONAL && !d->output && placedNext.insert(d).second) {
        labels.push_back(d->label);
        spares.push_back(0);
      }
    } else {
      spares.push_back(1);
    }
  }
  for (Tgr_Vertex* v : n->outputs) {
    labels.push_back(v->label);
    spares.push_back(0);
  }
  // For the order L, a, where L has the plain combinational data input d, the labels are L, d, a
  // with spares 2, 0, 1: six variables, L, two spares, d, a, one spare.
  TgrPlaceLabels(labels, spares);
}

Tgr_Bdd Tgr_NetworkGetInitialStateSet(Tgr_Network* n) {
  // The sort below compares places in the variable order, so the labels must be placed first.
  Tgr_NetworkOrderCombInputs(n);
  Tgr_LiteralList cube;
  // A latch with any other initial value adds no literal and is free to start at 0 or 1. Latches p
  // = 0, q unknown, r = 1 give the cube "not p and r", which covers two states.
  for (Tgr_Vertex* l : n->latches)
    if (l->initialValue == TGR_LATCH_INIT_ZERO || l->initialValue == TGR_LATCH_INIT_ONE)
      cube.push_back({l->label, l->initialValue});
  std::sort(cube.begin(), cube.end(),
            [](const Tgr_Literal& a, const Tgr_Literal& b) { return Tgr_LabelCompareOrder(a.label, b.label) < 0; });
  return Tgr_LiteralListAnd(cube);
}

Tgr_Vertex* Tgr_NetworkCreateVertex(Tgr_Network* n, const char* name) {
  std::string text = name != nullptr ? std::string(name) : Tgr_NetworkGetFreshName(n);
  // Checked before anything is allocated or registered, so a duplicate name leaves the network's
  // lists and maps as they were.
  if (n->byName.count(text)) Tgr_TransactionAbort("Vertex %s already exists\n", text.c_str());
  auto* v = new Tgr_Vertex;
  v->name = text;
  v->label = TgrLabelNew(n, v);
  n->vertices.push_back(v);
  n->byName[text] = v;
  n->byLabel[v->label] = v;
  return v;
}

void Tgr_NetworkRenameVertex(Tgr_Network* n, Tgr_Vertex* v, const char* name) {
  // Without this return, renaming a vertex to its own name would fail the duplicate check below.
  if (v->name == name) return;
  if (n->byName.count(name)) Tgr_TransactionAbort("Vertex %s already exists\n", name);
  // The map is keyed by the old name, so that entry has to go before the name is overwritten. The
  // label and its map entry are unaffected.
  n->byName.erase(v->name);
  v->name = name;
  n->byName[v->name] = v;
}

void Tgr_NetworkDeclareInput(Tgr_Network* n, Tgr_Vertex* v) {
  // A repeated declaration keeps the vertex's place in the input list.
  if (v->kind == TGR_VERTEX_INPUT) return;
  ClearDefinition(n, v);
  v->kind = TGR_VERTEX_INPUT;
  n->inputs.push_back(v);
}
void Tgr_NetworkDeclareOutput(Tgr_Network* n, Tgr_Vertex* v) {
  v->output = true;
  AddTo(n->outputs, v);
}
void Tgr_NetworkUndeclareOutput(Tgr_Network* n, Tgr_Vertex* v) {
  v->output = false;
  RemoveFrom(n->outputs, v);
}
void Tgr_NetworkDeclareClock(Tgr_Network* n, Tgr_Vertex* v) {
  v->clock = true;
  AddTo(n->clocks, v);
}

void Tgr_NetworkSetCombinational(Tgr_Network* n, Tgr_Vertex* v, const Tgr_CubeSet& cubes) {
  ClearDefinition(n, v);
  v->kind = TGR_VERTEX_COMBINATIONAL;
  v->cubes = cubes;
}

void Tgr_NetworkSetLatch(Tgr_Network* n, Tgr_Vertex* latch, Tgr_Vertex* dataInput, Tgr_Vertex* control,
                         int initialValue) {
  // A vertex that is already a latch keeps its place in the latch list when redefined, which
  // matters to callers that pair results with latches by position.
  if (latch->kind != TGR_VERTEX_LATCH) {
    ClearDefinition(n, latch);
    latch->kind = TGR_VERTEX_LATCH;
    n->latches.push_back(latch);
  }
  latch->dataInput = dataInput;
  latch->control = control;
  latch->initialValue = initialValue;
}

void Tgr_NetworkReplaceLatchInput(Tgr_Network* n, Tgr_Vertex* latch, Tgr_Vertex* dataInput) {
  Tgr_Assert(latch->kind == TGR_VERTEX_LATCH);
  // Control and initial value stay as they are, unlike in Tgr_NetworkSetLatch.
  latch->dataInput = dataInput;
}

Tgr_Network* Tgr_NetworkSynchronousProduct(const Tgr_Network* a, const Tgr_Network* b) {
  Tgr_Network* p = Tgr_NetworkCreate(a->name.c_str());
  auto defined = [](const Tgr_Vertex* v) {
    return v->kind == TGR_VERTEX_LATCH || v->kind == TGR_VERTEX_COMBINATIONAL;
  };
  // Vertices of a keep their names; a vertex of b joins the one of the same
  // name unless both define it, in which case b's gets a fresh name.
  std::unordered_map<const Tgr_Vertex*, Tgr_Vertex*> map;
  // All vertices are created undefined before any definition is copied, since a definition may
  // refer to a vertex that comes later in the list.
  for (Tgr_Vertex* v : a->vertices) map[v] = Tgr_NetworkCreateVertex(p, v->name.c_str());
  for (Tgr_Vertex* v : b->vertices) {
    Tgr_Vertex* same = Tgr_NetworkGetVertexByName(a, v->name.c_str());
    if (same != nullptr && !(defined(same) && defined(v))) {
      map[v] = map[same];
    } else {
      // The name is tested against p, not a, so it also avoids fresh names given to earlier
      // vertices of b. If b's x was renamed _tgr0, a later vertex of b called _tgr0 becomes _tgr1.
      std::string name = v->name;
      while (Tgr_NetworkGetVertexByName(p, name.c_str()) != nullptr) name = Tgr_NetworkGetFreshName(p);
      map[v] = Tgr_NetworkCreateVertex(p, name.c_str());
    }
  }
  auto copy = [&](const Tgr_Network* src) {
    for (Tgr_Vertex* v : src->vertices) {
      Tgr_Vertex* t = map[v];
      // A joined vertex takes its definition from whichever network has one; when both define the
      // name, the two have separate targets.
      if (v->kind == TGR_VERTEX_LATCH && !defined(t)) {
        Tgr_NetworkSetLatch(p, t, v->dataInput ? map[v->dataInput] : nullptr, v->control ? map[v->control] : nullptr,
                            v->initialValue);
      } else if (v->kind == TGR_VERTEX_COMBINATIONAL && !defined(t)) {
        Tgr_CubeSet cubes;
        for (const auto& c : v->cubes) {
          Tgr_LiteralList cube;
          // Literals refer to labels of the source network, so each is carried over through its
          // vertex to the label of the mapped vertex in p.
          for (const auto& lit : c) cube.push_back({map[lit.label->vertex]->label, lit.polarity});
          cubes.push_back(cube);
        }
        Tgr_NetworkSetCombinational(p, t, cubes);
      }
    }
  };
  copy(a);
  copy(b);
  // Runs after both copies so that a definition wins over an input declaration. If x is an input
  // of a and combinational in b, x is combinational in p and not an input; an input of both is
  // declared once.
  for (const Tgr_Network* src : {a, b}) {
    for (Tgr_Vertex* v : src->inputs)
      if (map[v]->kind == TGR_VERTEX_UNDEFINED) Tgr_NetworkDeclareInput(p, map[v]);
    for (Tgr_Vertex* v : src->outputs) Tgr_NetworkDeclareOutput(p, map[v]);
    for (Tgr_Vertex* v : src->clocks) Tgr_NetworkDeclareClock(p, map[v]);
  }
  return p;
}

const char* Tgr_VertexGetName(const Tgr_Vertex* v) { return v->name.c_str(); }
Tgr_Label Tgr_VertexGetLabel(const Tgr_Vertex* v) { return v->label; }
Tgr_VertexKind Tgr_VertexGetKind(const Tgr_Vertex* v) { return v->kind; }
int Tgr_VertexIsInput(const Tgr_Vertex* v) { return v->kind == TGR_VERTEX_INPUT; }
int Tgr_VertexIsOutput(const Tgr_Vertex* v) { return v->output ? 1 : 0; }
int Tgr_VertexIsLatch(const Tgr_Vertex* v) { return v->kind == TGR_VERTEX_LATCH; }
int Tgr_VertexIsCombinational(const Tgr_Vertex* v) { return v->kind == TGR_VERTEX_COMBINATIONAL; }
int Tgr_VertexIsClock(const Tgr_Vertex* v) { return v->clock ? 1 : 0; }
int Tgr_VertexIsCombInput(const Tgr_Vertex* v) {
  return v->kind == TGR_VERTEX_INPUT || v->kind == TGR_VERTEX_LATCH;
}
Tgr_Vertex* Tgr_VertexGetLatchDataInput(const Tgr_Vertex* l) { return l->dataInput; }
Tgr_Vertex* Tgr_VertexGetLatchControl(const Tgr_Vertex* l) { return l->control; }
int Tgr_VertexGetLatchInitialValue(const Tgr_Vertex* l) { return l->initialValue; }
const Tgr_CubeSet& Tgr_VertexGetCubeSet(const Tgr_Vertex* v) { return v->cubes; }

// Lists each vertex once, in order of first appearance, which also steers the ordering walk: cubes
// over a, b and then a, c give a, b, c. Inputs and latches have no cubes and give an empty list,
// so a latch's data input is not among its fanins.
Tgr_VertexList Tgr_VertexGetFanins(const Tgr_Vertex* v) {
  Tgr_VertexList fanins;
  std::unordered_set<const Tgr_Vertex*> seen;
  for (const auto& c : v->cubes)
    for (const auto& lit : c)
      if (lit.label->vertex != nullptr && seen.insert(lit.label->vertex).second) fanins.push_back(lit.label->vertex);
  return fanins;
}

}  // namespace pruv::kit
