// A net map for tests: the flow and the alias of each net, set by hand.
#ifndef SCTODC_TESTS_TESTNETMAP_H
#define SCTODC_TESTS_TESTNETMAP_H

#include <map>
#include <vector>

#include "sctodc/DCModel.h"

namespace sctodc {

class TestNetMap : public DCNetMap {
 public:
  explicit TestNetMap(int nets) : flows_(nets, nullptr) {}
  int netCount() const override { return static_cast<int>(flows_.size()); }
  const DCFlow* netFlow(int net) const override { return flows_[net]; }
  const NetAlias* netAlias(int net) const override {
    auto found = aliases_.find(net);
    return found == aliases_.end() ? nullptr : &found->second;
  }
  void setFlow(int net, const DCFlow* flow) { flows_[net] = flow; }
  void setAlias(int net, DCIndex target, bool negated) { aliases_[net] = NetAlias{target, negated}; }

 private:
  std::vector<const DCFlow*> flows_;
  std::map<int, NetAlias> aliases_;
};

}  // namespace sctodc

#endif
