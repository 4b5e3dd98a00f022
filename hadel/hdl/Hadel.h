// Analysis of one given node before it is printed as HDL: which flows are
// registers, which definitions update them, which flows procedure calls write,
// which local flows VHDL declares as signals, and which user-function calls
// become sub-module instances with a result wire of their own.
#ifndef HADEL_HDL_HADEL_H
#define HADEL_HDL_HADEL_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hadel/DCPackage.h"
#include "bitvector/DCBitVector.h"

namespace hadel::hdl {

// A list of expressions, newest first.
struct DCExpList {
  DCExp* elem_;
  DCExpList* next_;
  // A new cell holding exp in front of list.
  static DCExpList* consElem(DCExpList* list, DCExp* exp) { return new DCExpList{exp, list}; }
};

// Equations could become registers through a "tmp:" pragma; this line never
// enables it, so registers come from memos only.
constexpr bool HasTempPragmaFlag = false;

class Hadel {
 public:
  Hadel(DCPackage* package, DCGivenNode* node);
  ~Hadel();
  Hadel(const Hadel&) = delete;
  Hadel& operator=(const Hadel&) = delete;

  DCPackage* getPackage() const { return current_package_; }
  DCGivenNode* getNode() const { return current_node_; }
  bitvector::DCBitVector& getRegisters() { return module_registers_; }
  bitvector::DCBitVector& getRegisterUpdating() { return module_registers_updating_; }
  bitvector::DCBitVector& getProcFlows() { return module_proc_flows_; }
  bitvector::DCBitVector& getProccallSet() { return dc_proccall_set_; }
  bitvector::DCBitVector& getSignalList() { return signal_list_; }
  DCExpList* getSubModuleList() const { return sub_module_list_; }
  void addSubModule(DCExp* exp) { sub_module_list_ = DCExpList::consElem(sub_module_list_, exp); }
  int getRandomNb() { return random_nb_++; }
  bool getSmvFlag() const { return smv_flag_; }
  bool getSortedFlag() const { return sorted_flag_; }
  void setSmvFlag(bool f) { smv_flag_ = f; }
  void setSortedFlag(bool f) { sorted_flag_ = f; }

  // Result wires of the calls of user function f in this node, newest first.
  // They belong to the node, so that a module declares only its own wires.
  const std::vector<std::string>& getWireNames(int f) const;
  void addWireName(int f, const std::string& name) {
    auto& names = wire_names_[f];
    names.insert(names.begin(), name);
  }

  // Flow positions of the node's groups, as a shorthand for the printers.
  bool isRegister(int flow) const { return module_registers_.GetBit(flow); }
  bool isSignal(int flow) const { return signal_list_.GetBit(flow); }
  bool isProcFlow(int flow) const { return module_proc_flows_.GetBit(flow); }
  bool updatesRegister(int def) const { return def >= 0 && def < nb_defs_ && module_registers_updating_.GetBit(def); }
  bool isProcCall(int def) const { return def >= 0 && def < nb_defs_ && dc_proccall_set_.GetBit(def); }

 private:
  DCPackage* current_package_;
  DCGivenNode* current_node_;
  int nb_defs_;  // size of the definition vectors (0 for an "extern:" node)
  bitvector::DCBitVector module_registers_;           // flows that are registers
  bitvector::DCBitVector module_registers_updating_;  // definitions that update a register
  bitvector::DCBitVector module_proc_flows_;          // flows written by a procedure call
  bitvector::DCBitVector dc_proccall_set_;            // definitions that are procedure calls
  bitvector::DCBitVector signal_list_;                // assertion and local flows that VHDL declares as signals
  DCExpList* sub_module_list_ = nullptr;   // user-function calls, the call found last first
  bool smv_flag_ = false;
  bool sorted_flag_ = false;
  int random_nb_ = 0;  // numbers generated names
  std::map<int, std::vector<std::string>> wire_names_;
};

// Analyses node of package into a new Hadel. Definitions that no printer can
// write (node and action calls, windows) and references that are not plain flow
// accesses where a flow is needed are internal errors.
Hadel* computeHadel(DCPackage* package, DCGivenNode* node);
// Ends the program with a clear error where the node's definitions cannot be
// printed as HDL: a definition of an input flow, or a flow defined twice. A
// flow for which call_hold holds may be written by a procedure call and by one
// equation too (tolva's form: the equation keeps the flow's value when the call
// does not happen), never by a call and a register's memo.
void checkDefinitions(const DCGivenNode& node, const std::function<bool(int flow)>& call_hold);
// One past the last definition the node's file gives: per-definition storage and
// loops are sized by it, never by the declared count, which a file may inflate.
int definitionBound(const DCGivenNode& node);

// Marks in `in` the flows that exp reads; a flow reference that is not a plain
// flow access is an internal error.
void computeInFlow(const DCExp* exp, bitvector::DCBitVector& in);
// The flow access of a flow-reference expression, or nullptr.
const DCFlowAccess* plainFlowAccess(const DCExp* exp);
// The flow access of a flow reference, or nullptr.
const DCFlowAccess* plainFlowAccess(DCFlowRef* ref);
// The flow name as the Verilog text declares it.
std::string flowName(const DCGivenNode& node, int flow);

}  // namespace hadel::hdl

#endif
