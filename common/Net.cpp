// Nets, net expressions and the net table.
#include "common/Net.h"

#include "common/Common.h"
#include "common/Module.h"

namespace common {

// Fills the net table and then derives who uses each net. Nets go in through AddNet first;
// ComputeFanouts then walks them, and a net's expression and access list append its index to the
// user lists of the nets they name. The table must already be the current module's, because those
// names are resolved through CurrentModule, and nets that are not found are passed over.
void NaryNetExpr::RecordFanout(const Index& owner) {
  NetTable* table = CurrentModule() ? CurrentModule()->Nets() : nullptr;
  for (const NetLiteral& l : literals_) {
    Net* net = table ? table->NetByIndex(l.net) : nullptr;
    if (!net) continue;
    if (l.negated == OperatorCode()) net->PositiveUsers().Append(owner);
    else net->NegativeUsers().Append(owner);
  }
}

Net::Net(const Index& index, const char* name, NetExpr* expression, const IndexList& access)
    : index_(index), name_(CopyText(name)), expression_(expression), access_(access) {}

Net::~Net() {
  delete expression_;
  delete pragmas_;
  delete[] name_;
}

void Net::TakePragmas(PragmaList* p) {
  delete pragmas_;
  // Not null after this call, which AddNet needs because it walks the list without a test.
  pragmas_ = p ? p : new PragmaList;
  sources_ = pragmas_->GetSourceList();
}

// Appends without looking for earlier entries, so a second run would list each user twice.
void Net::ComputeFanout() {
  if (expression_) expression_->RecordFanout(index_);
  NetTable* table = CurrentModule() ? CurrentModule()->Nets() : nullptr;
  for (const Index& a : access_)
    if (Net* net = table ? table->NetByIndex(a) : nullptr) net->AccessUsers().Append(index_);
}

NetTable::NetTable(int count, int registers, int signals)
    : count_(count), registers_(registers), signals_(signals), nets_(new Net*[count + 2]()) {
  // Two extra slots hold the constants: with count 10, $0 is slot 10 and $1 is slot 11.
  nets_[count] = new FalseNet(count);
  nets_[count + 1] = new TrueNet(count + 1);
}

NetTable::~NetTable() {
  for (int i = 0; i < count_ + 2; ++i) delete nets_[i];
  delete[] nets_;
}

void NetTable::AddNet(Net* net, PragmaList* pragmas) {
  if (net->GetIndex().IsPredefined()) InternalError("assertion failed: !index.IsPredefined()");
  int n = net->Num();
  net->TakePragmas(pragmas);
  for (Pragma* p = net->GetPragmas()->First(); p; p = p->Next()) {
    int which = p->Kind() == SIES_PRAGMA ? 0 : p->Kind() == SIAS_PRAGMA ? 1
              : p->Kind() == SIPS_PRAGMA ? 2 : -1;
    // Only the three signal-incarnation kinds may reach the cast below.
    if (which < 0) continue;
    auto* incarnation = static_cast<SigIncarnPragma*>(p);
    if (Signal* s = SignalByNumber(incarnation->Signal()))
      s->Incarnations(which).Append(new SigIncarnPragma(*incarnation));
  }
  // A net already in this slot is deleted and replaced.
  delete nets_[n];
  nets_[n] = net;
}

void NetTable::ComputeFanouts() {
  for (int i = 0; i < count_; ++i)
    if (nets_[i]) nets_[i]->ComputeFanout();
}

Net* NetTable::NetByIndex(const Index& i) const {
  if (!i.IsDefined()) return nullptr;
  int slot = i.IsPredefined() ? count_ + i.RawNumber() : i.RawNumber();
  return NetAt(slot);
}

}  // namespace common
