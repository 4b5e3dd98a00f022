// Topological sort of the nets of a module (last-in-first-out ready stack), followed by
// the renumbering of the net table.
#include "tessil/ScSort.h"

#include <string>
#include <vector>

#include "tessil/QuorinModule.h"

namespace tessil {

namespace {

// One net of the sort: the number of distinct nets it still waits for, and the nets that
// read it (ascending, since nets are examined in ascending order).
struct SortNode {
  int waiting = 0;
  IntSet successors;
};

// Stops the sort on a net number outside the table, before renumbering could reach it.
void CheckInTable(const std::vector<SortNode>& nodes, int p, const Index* index) {
  if (!index || !index->IsNum()) return;
  const int j = index->Value();
  if (j < 0 || j >= static_cast<int>(nodes.size()))
    ReportError("tessil: ScSort: net " + std::to_string(p) + " reads net " +
                std::to_string(j) + ", which is outside the net table. Aborting... ");
}

// Checks a numbered reference of net p and records that p reads it.
void AddDependency(std::vector<SortNode>& nodes, int p, const Index* index) {
  if (!index || !index->IsNum()) return;  // constants "$0"/"$1" and "-" add nothing
  CheckInTable(nodes, p, index);
  const int j = index->Value();
  IntSet& succ = nodes[j].successors;
  const int before = succ.Size();
  succ.Add(p);
  if (succ.Size() != before) ++nodes[p].waiting;
}

void AddExprDependencies(std::vector<SortNode>& nodes, int p, const NetExpr* expr) {
  if (!expr) return;
  if (expr->IsReg()) {
    // A register input adds no dependency, but it is renumbered like any reference.
    CheckInTable(nodes, p, static_cast<const NetRef*>(expr)->NetIdx());
    return;
  }
  if (expr->IsNetRef()) {
    AddDependency(nodes, p, static_cast<const NetRef*>(expr)->NetIdx());
    return;
  }
  if (expr->IsOr() || expr->IsAnd())
    for (NetRef* ref : *static_cast<const NaryNetExpr*>(expr)->Operands())
      AddDependency(nodes, p, ref->NetIdx());
}

}  // namespace

void ScSort(ScModule* module) {
  if (module->IsSorted()) return;
  NetTable* table = module->GetNetTable();
  const std::vector<QuorinObject*> nets = table->Numbered();
  const int n = static_cast<int>(nets.size());

  std::vector<SortNode> nodes(n);
  std::vector<int> ready;
  ready.reserve(n);
  for (int p = 0; p < n; ++p) {
    const Net* net = static_cast<const Net*>(nets[p]);
    if (net) {
      AddExprDependencies(nodes, p, net->GetExpr());
      for (const Index* index : *net->AccessList()) AddDependency(nodes, p, index);
    }
    if (nodes[p].waiting == 0) ready.push_back(p);
  }

  std::vector<int> order;
  order.reserve(n);
  while (!ready.empty()) {
    const int t = ready.back();
    ready.pop_back();
    order.push_back(t);
    const IntSet& succ = nodes[t].successors;
    for (int i = 0; i < succ.Size(); ++i) {
      const int s = succ.Get(i);
      if (--nodes[s].waiting == 0) ready.push_back(s);
    }
  }
  if (static_cast<int>(order.size()) < n) ReportError("tessil: ScSort: Cyclic Sc. Aborting... ");

  std::vector<int> map(n);
  for (int k = 0; k < n; ++k) map[order[k]] = k;
  table->Renumber(n, map.data());
  module->SetSorted(1);
}

}  // namespace tessil
