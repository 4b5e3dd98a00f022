// Analysis of a given node for the HDL printers (registers, procedure-call
// outputs, VHDL signals, sub-module instances of user-function calls).
#include "hadel/hdl/Hadel.h"

#include <memory>

#include "hadel/VORSAK/errors.h"
#include "hadel/hdl/HDLNames.h"

namespace hadel::hdl {

using vorsak::Error;
using vorsak::IError;

namespace {

// Flow index of a left part or procedure output that must be a plain flow access.
int requireFlow(DCFlowRef* ref, const char* message) {
  // A null reference and one that is not a plain flow access both come back as nullptr, so one
  // test covers them. The line after it dereferences access and relies on IError not returning.
  const DCFlowAccess* access = plainFlowAccess(ref);
  if (access == nullptr) IError(message);
  return access->get_flow_index();
}

// Names the result wires of the user-function calls of exp, in pre-order.
void computeWireName(Hadel& h, DCExp* exp) {
  // Only calls have operands to search, so any other nature ends the descent.
  if (exp->get_nature() != DCE_CALL) return;
  int f = exp->get_index().is_usr();
  if (f >= 0) {
    // The number is drawn before the operands are visited, so in a fresh analysis of f(g(x)) f's
    // wire takes 0 and g's takes 1. The same counter later numbers the instances in the Verilog
    // text.
    std::string name = FunctionResName(f, h.getRandomNb());
    DCFunctionDef* def = h.getPackage()->get_function_def(exp->get_index());
    if (def == nullptr || def->is_external() == nullptr)
      IError("DCExp::computeWireName: imported function are not allowed\n");
    // The three records serve different steps: the name list gives the wire declarations, the name
    // on the expression is what its reader prints, and the sub-module list gives the instances.
    h.addWireName(f, name);
    exp->setWireName(name);
    h.addSubModule(exp);
  }
  // Operators are descended into as well, so a user call nested inside a predefined one still gets
  // its wire.
  for (DCExp* op : exp->get_operands()) computeWireName(h, op);
}

// Equations and procedure calls pass untouched; whatever is left must be a memo. As the first step
// for each definition, this stops unsupported kinds before the other steps see them.
void noticeRegister(Hadel& h, const DCDefEntry& entry) {
  DCDef* def = entry.get_def();
  if (def->is_equation() != nullptr || def->is_proc_call() != nullptr) return;
  DCMemo* memo = def->is_memo();
  if (memo == nullptr) IError("DCDef::noticeRegister: irrelevant DC definition\n");
  // The two sets are indexed differently: a memo in definition 4 that writes flow 7 sets bit 7
  // among the registers and bit 4 among the updating definitions.
  h.getRegisters().SetBit(requireFlow(memo->get_left_part(), "DCMemo:noticeRegister: invalid equation left part\n"));
  h.getRegisterUpdating().SetBit(entry.get_index());
}

void noticeProcFlow(Hadel& h, const DCDefEntry& entry) {
  DCProcCall* call = entry.get_def()->is_proc_call();
  if (call == nullptr) return;
  for (DCFlowRef* out : call->get_actual_outs())
    h.getProcFlows().SetBit(requireFlow(out, "DCProcCall::noticeProcFlow: invalid proccall output parameters\n"));
}

// Activations are not searched, so a user call inside one gets no wire here, and the Verilog
// printer's printUserCall refuses an expression without a wire name.
void computeNewWire(Hadel& h, const DCDefEntry& entry) {
  DCDef* def = entry.get_def();
  if (DCEquation* e = def->is_equation()) {
    computeWireName(h, e->get_right_part());
  } else if (DCMemo* m = def->is_memo()) {
    computeWireName(h, m->get_right_part());
  } else if (DCProcCall* p = def->is_proc_call()) {
    for (DCExp* in : p->get_actual_ins()) computeWireName(h, in);
  } else {
    IError("DCDef::computeNewWire: irrelevant DC definition\n");
  }
}

void computeInVar(const DCDefEntry& entry, bitvector::DCBitVector& in) {
  DCDef* def = entry.get_def();
  if (DCEquation* e = def->is_equation()) {
    computeInFlow(e->get_right_part(), in);
  } else if (DCProcCall* p = def->is_proc_call()) {
    for (const DCExp* x : p->get_actual_ins()) computeInFlow(x, in);
  }
}

// The register process reads a memo's right part and its guard: in VHDL both
// must be signals, since a variable lives in the combinational process only.
void computeInSig(const DCDefEntry& entry, bitvector::DCBitVector& in) {
  if (DCMemo* m = entry.get_def()->is_memo()) {
    computeInFlow(m->get_right_part(), in);
    if (const DCExp* guard = entry.get_activation()) computeInFlow(guard, in);
  }
}

}  // namespace

// Bits are only added, never cleared, so one vector can gather the reads of many definitions. A
// call on flow 2, a constant and a nested call on flow 5 sets bits 2 and 5.
void computeInFlow(const DCExp* exp, bitvector::DCBitVector& in) {
  switch (exp->get_nature()) {
    case DCE_FLOW_REF:
      in.SetBit(requireFlow(exp->get_flow_ref(), "DCExp::computeInFlow: not a flow reference expression\n"));
      break;
    case DCE_CALL:
      for (const DCExp* op : exp->get_operands()) computeInFlow(op, in);
      break;
    default:
      break;
  }
}

const DCFlowAccess* plainFlowAccess(DCFlowRef* ref) { return ref == nullptr ? nullptr : ref->is_flow_access(); }

const DCFlowAccess* plainFlowAccess(const DCExp* exp) {
  // The nature is tested before the flow reference is fetched; callers may pass any expression, or
  // null.
  if (exp == nullptr || exp->get_nature() != DCE_FLOW_REF) return nullptr;
  return plainFlowAccess(exp->get_flow_ref());
}

std::string flowName(const DCGivenNode& node, int flow) { return node.getFlowEntry(flow).getFlowName(); }

// Flow sets are sized by the flow bound, definition sets by nb_defs_. Members are initialised in
// declaration order, so nb_defs_ must stay declared ahead of the vectors that use it.
Hadel::Hadel(DCPackage* package, DCGivenNode* node)
    : current_package_(package),
      current_node_(node),
      nb_defs_(definitionBound(*node)),
      module_registers_(node->get_flow_bound()),
      module_registers_updating_(nb_defs_),
      module_proc_flows_(node->get_flow_bound()),
      dc_proccall_set_(nb_defs_),
      signal_list_(node->get_flow_bound()) {}

Hadel::~Hadel() {
  // Only the list cells are freed; the expressions they point to are left alone.
  while (sub_module_list_ != nullptr) {
    DCExpList* next = sub_module_list_->next_;
    delete sub_module_list_;
    sub_module_list_ = next;
  }
}

const std::vector<std::string>& Hadel::getWireNames(int f) const {
  // A function with no call in this node yields this shared empty list, so the returned reference
  // stays valid and callers can loop without a test.
  static const std::vector<std::string> none;
  auto it = wire_names_.find(f);
  return it == wire_names_.end() ? none : it->second;
}

void checkDefinitions(const DCGivenNode& node, const std::function<bool(int flow)>& call_hold) {
  struct Writers {
    int equation = -1, call = -1;  // the definitions that write a flow
    bool memo = false;             // the equation slot holds a register's memo
  };
  std::vector<Writers> writers(node.get_flow_bound());
  auto flowText = [&](int flow) { return "flow '" + flowName(node, flow) + "'"; };
  auto note = [&](const DCFlowAccess* a, int d, bool is_call, bool is_memo) {
    if (a == nullptr) return;  // not a plain flow: the analysis refuses it
    int flow = a->get_flow_index();
    // Keeps the index into writers within bounds.
    if (flow < 0 || flow >= node.get_flow_bound()) return;
    std::string where = std::string("node '") + node.get_name() + "': ";
    // One comparison is enough because inputs take the lowest flow positions.
    if (flow <= node.last_input())
      Error(where + "input " + flowText(flow) + " cannot be defined (definition " + std::to_string(d) + ")\n");
    Writers& w = writers[flow];
    int& mine = is_call ? w.call : w.equation;
    int other = is_call ? w.equation : w.call;
    // A register is written by the clocked part, a call by the combinational
    // one: they never share a flow.
    bool held = call_hold(flow) && !is_memo && !(is_call && w.memo);
    // A second writer of the same kind is an error even on a held flow, including a call that
    // lists one flow twice among its outputs. Say call 3 and then equation 6 write flow 5: mine is
    // -1 and other is 3, so the pair passes if the flow is held; otherwise, or if 6 is a memo,
    // first becomes 3 and the error names 3 and 6.
    int first = mine >= 0 ? mine : (other >= 0 && !held ? other : -1);
    if (first >= 0)
      Error(where + flowText(flow) + " is defined twice (definitions " + std::to_string(first) + " and " +
            std::to_string(d) + ")\n");
    mine = d;
    // Kept for a call that comes later: it must be able to tell a register's memo from an
    // equation.
    if (!is_call) w.memo = is_memo;
  };
  for (int d = 0; d < definitionBound(node); ++d) {
    const DCDefEntry& e = node.get_def_table()[d];
    if (!e.is_defined()) continue;
    DCDef* def = e.get_def();
    if (DCEquation* q = def->is_equation()) note(plainFlowAccess(q->get_left_part()), d, false, false);
    if (DCMemo* m = def->is_memo()) note(plainFlowAccess(m->get_left_part()), d, false, true);
    if (DCProcCall* c = def->is_proc_call())
      for (DCFlowRef* out : c->get_actual_outs()) note(plainFlowAccess(out), d, true, false);
  }
}

int definitionBound(const DCGivenNode& node) { return node.get_def_table().bound(); }

Hadel* computeHadel(DCPackage* package, DCGivenNode* node) {
  // Every flow that a printer declares must have been given a declaration.
  for (int i = 0; i <= node->last_local(); ++i) {
    // Checked before the analysis, over every position from 0 to the last local.
    if (!node->getFlowEntry(i).is_defined())
      Error(std::string("node '") + node->get_name() + "': flow " + std::to_string(i) + " is not declared\n");
  }
  // An error in the analysis unwinds through here: the analysis is freed.
  std::unique_ptr<Hadel> h(new Hadel(package, node));
  bitvector::DCBitVector in_var(node->get_flow_bound());
  bitvector::DCBitVector in_sig(node->get_flow_bound());
  for (int d = 0; d < definitionBound(*node); ++d) {
    const DCDefEntry& entry = node->get_def_table()[d];
    if (!entry.is_defined()) continue;
    noticeRegister(*h, entry);
    noticeProcFlow(*h, entry);
    computeNewWire(*h, entry);
    computeInVar(entry, in_var);
    computeInSig(entry, in_sig);
    if (entry.get_def()->is_proc_call() != nullptr) h->getProccallSet().SetBit(d);
  }
  // This needs the finished loop, since a memo in a late definition may read any flow. With a memo
  // that sets r from x under guard g, all three locals become signals; a local read only by
  // equations does not. Inputs and outputs lie outside the range.
  for (int i = node->first_assert(); i <= node->last_local(); ++i) {
    if (h->isRegister(i) || in_sig.GetBit(i)) h->getSignalList().SetBit(i);
  }
  // The caller owns the result and must delete it. Its smv and sorted flags are still false and
  // have to be set before printing.
  return h.release();
}

}  // namespace hadel::hdl
