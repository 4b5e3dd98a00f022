// The inline pass (nets that are one reference to another net, used at most once,
// are replaced by the end of their chain of references) and the dependence records.
#include <algorithm>

#include "sctodc/TOLVA.h"
#include "sctodc/TolvaMessages.h"

namespace sctodc {

using namespace tessil;

namespace {

const char* const kInlineOperation = "TOLVAConnexion::inlineNets";

bool IsInlinable(const Net* net) {
  return !(net->IsInputPresence() || net->IsInputUpdated() || net->IsIft() ||
           net->IsOutputPresence() || net->IsOutputUpdated() || net->IsRegister());
}

// A net reference read from the module, checked against the net positions.
struct Ref {
  DCIndex net;  // undefined: no single reference
  bool negated = false;
};

Ref CheckedRef(const NetRef* ref, int nets) {
  DCIndex net = toDCIndex(ref->NetIdx());
  bool valid = (net.isNumbered() && net.value() >= 0 && net.value() < nets) ||
               (net.isPredefined() && (net.value() == 0 || net.value() == 1));
  if (!valid) undefinedIndex(kInlineOperation);
  return {net, ref->IsNegated() != 0};
}

void CountNetUse(const Ref& ref, std::vector<int>& counts) {
  if (!isConstantRef(ref.net, ref.negated)) ++counts[ref.net.value()];
}

}  // namespace

void TOLVAConnexion::inlineNets(ScModule* module) {
  NetTable* table = module->GetNetTable();
  const int n = table->Size();
  std::vector<Ref> single(n);
  std::vector<int> counts(n, 0);
  for (int i = 0; i < n; ++i) {
    Net* net = table->Get(i);
    if (!net || net->IsDumb() || !IsInlinable(net) || !net->GetExpr()) continue;
    const NetExpr* expr = net->GetExpr();
    if (expr->IsNetRef()) {
      single[i] = CheckedRef(static_cast<const NetRef*>(expr), n);
      CountNetUse(single[i], counts);
    } else if (expr->IsOr() || expr->IsAnd()) {
      if (const NetRefList* operands = static_cast<const NaryNetExpr*>(expr)->Operands())
        for (const NetRef* operand : *operands) CountNetUse(CheckedRef(operand, n), counts);
    }
  }

  // The end of the chain from each net with a single reference, with the polarity of
  // the whole chain; computed once per net, so long chains cost linear time. A chain
  // that comes back to a net still being followed is a loop of references.
  enum State : unsigned char { kOpen, kFollowing, kDone };
  std::vector<State> state(n, kOpen);
  std::vector<Ref> end(n);
  std::vector<int> path;
  auto resolve = [&](int start) {
    path.clear();
    int at = start;
    while (true) {
      if (state[at] == kDone) break;
      if (state[at] == kFollowing) undefinedIndex(kInlineOperation);
      state[at] = kFollowing;
      path.push_back(at);
      const Ref& r = single[at];
      if (isConstantRef(r.net, r.negated) || !single[r.net.value()].net.isDefined()) {
        end[at] = r;
        state[at] = kDone;
        path.pop_back();
        break;
      }
      at = r.net.value();
    }
    // Unwind: each net's end is its successor's end, toggled by its own negation.
    while (!path.empty()) {
      int i = path.back();
      path.pop_back();
      const Ref& next = end[single[i].net.value()];
      end[i] = {next.net, next.negated != single[i].negated};
      state[i] = kDone;
    }
  };

  // Position 0 is never inlined.
  for (int i = n - 1; i >= 1; --i) {
    if (counts[i] > 1 || !single[i].net.isDefined()) continue;
    resolve(i);
    aliases_[i] = NetAlias{end[i].net, end[i].negated};
  }
}

void TOLVA::addDependence(const DCFlow* flow, const IndexList* access) {
  if (!access || access->IsEmpty()) return;
  const int nets = connexion_->netCount();
  std::vector<int> positions;
  for (const Index* index : *access) {
    // The constant nets carry no flow to depend on.
    if (index && index->IsPredefined()) continue;
    if (!index || !index->IsNum() || index->Value() < 0 || index->Value() >= nets)
      undefinedIndex("TOLVA::addDependence");
    int net = index->Value();
    if (!marks_->GetBit(net)) {
      marks_->SetBit(net);
      positions.push_back(net);
    }
  }
  for (int net : positions) marks_->ClearBit(net);
  if (positions.empty()) return;
  std::sort(positions.begin(), positions.end());
  package_->addDependence(flow, std::move(positions));
}

}  // namespace sctodc
