// Verilog printer: one file per package, one module per given node.
#include <memory>
#include <set>
#include <sstream>

#include "hadel/VORSAK/errors.h"
#include "hadel/hdl/HDLExpWalk.h"
#include "hadel/hdl/HDLFormat.h"
#include "hadel/hdl/HDLNames.h"
#include "hadel/hdl/HDLOutput.h"
#include "hadel/hdl/HDLPrinter.h"
#include "hadel/hdl/Hadel.h"

namespace hadel::hdl {

using namespace hdlword;
using vorsak::Error;
using vorsak::IError;

namespace {

class VerilogPrinter : public HDLExpWalk {
 public:
  VerilogPrinter(HDLFormat& f, Hadel& h)
      : HDLExpWalk(f, *h.getPackage(), TG_C, "Verilog", "HDLFormat::printVerilog: "),
        h_(h),
        n_(*h.getNode()),
        names_(VerilogFlowNames(n_, {kClk, kRst})),
        proc_assigned_(n_.get_flow_bound(), false),
        call_out_(n_.get_flow_bound()) {
    findCallOutputs();
    findProcAssigned();
  }

  void printModule() {
    // A flow written by an instance is a net, which no assignment may write
    // too, unless a guarded equation keeps it when the call does not happen
    // (see findCallOutputs): never a register or an equation that always acts.
    checkDefinitions(n_, [&](int flow) { return held(flow); });
    checkNames();
    printRenamed();
    printHeader();
    f_.nl();
    printInDecl();
    f_.nl();
    printOutDecl();
    f_.nl();
    printWireDecl();
    f_.nl();
    printRegDecl();
    f_.nl();
    printFunDecl();
    f_.nl();
    printRegInit();
    f_.nl();
    printComb();
    f_.nl();
    printRegUpdating();
    f_.nl();
    printSubModuleCall();
    f_.nl();
    printEnd();
  }

 private:
  int nbDefs() const { return definitionBound(n_); }
  const DCDefEntry& def(int d) const { return n_.get_def_table()[d]; }
  const std::string& name(int flow) const { return names_[flow]; }
  bool held(int flow) const { return !call_out_[flow].empty(); }
  bool assignedInComb(const DCDefEntry& e) const {
    return h_.getSortedFlag() || !e.get_activation()->isTrueActivateCond();
  }

  // tolva writes a procedure call's output flow twice: by the call, and by an
  // equation guarded by the call's negated activation that keeps the
  // variable's value when the call does not happen. A net cannot have both an
  // instance and an assignment as drivers: the instance drives a wire of its
  // own, and the equation selects between its value and the call's result.
  void findCallOutputs() {
    std::set<std::string> used{kClk, kRst};
    for (int i = 0; i < n_.get_flow_bound(); ++i)
      if (n_.getFlowEntry(i).is_defined()) used.insert(flowName(n_, i));
    forEachWire([&](const std::string& w) { used.insert(w); });
    std::vector<char> guarded(n_.get_flow_bound(), 0);
    for (int d = 0; d < nbDefs(); ++d) {
      const DCDefEntry& e = def(d);
      if (!e.is_defined() || h_.updatesRegister(d)) continue;
      DCEquation* eq = e.get_def()->is_equation();
      const DCFlowAccess* a = eq != nullptr ? plainFlowAccess(eq->get_left_part()) : nullptr;
      if (a != nullptr && !e.get_activation()->isTrueActivateCond()) guarded[a->get_flow_index()] = 1;
    }
    for (int i = 0; i < n_.get_flow_bound(); ++i) {
      if (!guarded[i] || !h_.isProcFlow(i) || h_.isRegister(i)) continue;
      std::string base = flowName(n_, i) + "_call", candidate = base;
      for (int k = 1; !used.insert(candidate).second; ++k) candidate = base + "_" + std::to_string(k);
      call_out_[i] = VerilogName(candidate);
    }
  }

  // Flows that an always block assigns with "=", which Verilog requires to be
  // declared reg: in sorted mode every equation of the combinational block, in
  // unsorted mode the guarded equations.
  void findProcAssigned() {
    for (int d = 0; d < nbDefs(); ++d) {
      const DCDefEntry& e = def(d);
      if (!e.is_defined() || h_.updatesRegister(d)) continue;
      DCEquation* eq = e.get_def()->is_equation();
      if (eq == nullptr || !assignedInComb(e)) continue;
      const DCFlowAccess* a = plainFlowAccess(eq->get_left_part());
      if (a == nullptr || h_.isRegister(a->get_flow_index())) continue;
      // A held call output is assigned in the sorted block, continuously otherwise.
      if (held(a->get_flow_index()))
        proc_assigned_[a->get_flow_index()] = h_.getSortedFlag();
      else if (!h_.isProcFlow(a->get_flow_index()))
        proc_assigned_[a->get_flow_index()] = true;
    }
  }

  // A module may declare each name once, and no name may be a reserved word.
  void checkNames() {
    std::set<std::string> seen{kClk, kRst};
    auto keyword = [&](const std::string& n) {
      if (IsVerilogKeyword(n))
        Error("HDLFormat::printVerilog: name '" + n + "' is a Verilog reserved word in node '" +
              n_.get_name() + "'\n");
    };
    if (!h_.getSmvFlag()) keyword(n_.get_name());  // -smv names the module main
    auto declare = [&](const std::string& n) {
      keyword(n);
      if (!seen.insert(n).second)
        Error("HDLFormat::printVerilog: name '" + n + "' declared twice in node '" + n_.get_name() + "'\n");
    };
    auto declareFlow = [&](int i) {
      keyword(flowName(n_, i));
      declare(name(i));
    };
    for (int i = 0; i <= n_.last_output(); ++i) declareFlow(i);
    for (int i = n_.first_local(); i <= n_.last_local(); ++i) declareFlow(i);
    forEachWire([&](const std::string& w) { declare(w); });
    for (int i = 0; i < n_.get_flow_bound(); ++i)
      if (held(i)) declare(call_out_[i]);
  }

  // The flows that could not keep their name, one comment line each.
  void printRenamed() {
    for (const auto& r : names_.derived)
      f_.token("// flow '" + r.first + "' is named '" + r.second + "': " + kClk + " and " + kRst +
               " are the module's own ports\n");
  }

  template <class F>
  void forEachWire(F f) {
    for (int i = 0; i < p_.get_function_table_size(); ++i) {
      for (const std::string& w : h_.getWireNames(i)) f(w);
    }
  }

  // "`<type> " for every type but predefined Boolean.
  void printWidth(DCIndex type) {
    if (type.is_predef() == TYPE_BOOL) return;
    DCText tn = p_.get_type_name(type, TG_REF);
    if (tn == nullptr) Error("HDLFormat::printVerilog: an anonymous type has no Verilog name\n");
    f_.token(std::string("`") + tn);
    f_.space();
  }

  void printFlowDecl(int flow) {
    printWidth(n_.get_flow_def(flow)->get_type());
    f_.token(name(flow));
    f_.token(kEndStatement);
  }

  void printHeader() {
    std::string mod = h_.getSmvFlag() ? kMain : VerilogName(n_.get_name());
    f_.token(kModule);
    f_.token(mod);
    f_.token("(");
    f_.incrIndent(static_cast<int>(std::string(n_.get_name()).size()) + 8);
    f_.token(kClk);
    f_.token(",");
    f_.token(kRst);
    if (n_.last_output() >= 0) {
      f_.token(",");
      f_.nl();
      for (int i = 0; i <= n_.last_output(); ++i) {
        f_.indent();
        f_.token(name(i));
        if (i < n_.last_output()) {
          f_.token(",");
          f_.nl();
        }
      }
    }
    f_.token(");");
    f_.nl();
    f_.decrIndent();
  }

  void printInDecl() {
    f_.token(kInput);
    f_.token(kClk);
    f_.token(kEndStatement);
    f_.token(kInput);
    f_.token(kRst);
    f_.token(kEndStatement);
    for (int i = n_.first_input(); i <= n_.last_input(); ++i) {
      f_.token(kInput);
      printFlowDecl(i);
    }
  }

  void printOutDecl() {
    for (int i = n_.first_output(); i <= n_.last_output(); ++i) {
      f_.token(kOutput);
      printFlowDecl(i);
    }
    // An output is a reg when an always block assigns it; a register is
    // declared with the registers and an output that an instance drives stays
    // a net.
    bool any = h_.getSortedFlag();
    for (int i = n_.first_output(); i <= n_.last_output(); ++i) any = any || proc_assigned_[i];
    if (!any) return;
    f_.nl();
    for (int i = n_.first_output(); i <= n_.last_output(); ++i) {
      bool reg = h_.getSortedFlag() ? !h_.isRegister(i) && (!h_.isProcFlow(i) || held(i)) : proc_assigned_[i];
      if (!reg) continue;
      f_.token(kReg);
      printFlowDecl(i);
    }
  }

  void printWireDecl() {
    for (int i = n_.first_local(); i <= n_.last_local(); ++i) {
      if (h_.isRegister(i)) continue;
      f_.token(proc_assigned_[i] ? kReg : kWire);
      printFlowDecl(i);
    }
    for (int i = 0; i < n_.get_flow_bound(); ++i) {
      if (!held(i)) continue;
      f_.token(kWire);
      printWidth(n_.get_flow_def(i)->get_type());
      f_.token(call_out_[i]);
      f_.token(kEndStatement);
    }
  }

  void printRegDecl() {
    for (int i = 0; i < n_.get_flow_bound(); ++i) {
      if (!h_.isRegister(i)) continue;
      f_.token(kReg);
      printFlowDecl(i);
    }
  }

  void printFunDecl() {
    for (int i = 0; i < p_.get_function_table_size(); ++i) {
      const DCFunctionEntry& e = p_.get_function_table()[i];
      DCExternalFunc* fn = e.is_defined() ? e.get_def()->is_external() : nullptr;
      if (fn == nullptr) IError("HDLFormat::printVerilogFunDecl: not external function\n");
      for (const std::string& w : h_.getWireNames(i)) {
        f_.token(kWire);
        printWidth(fn->getType());
        f_.token(w);
        f_.token(kEndStatement);
      }
    }
  }

  void printInitialValue(int flow) {
    DCFlowDef* fd = n_.get_flow_def(flow);
    if (fd->get_default_value() != nullptr) {
      printExp(fd->get_default_value());
    } else if (fd->get_type().is_predef() >= 0) {
      f_.token(kDefaultBoolean);
    } else {
      DCText tn = p_.get_type_name(fd->get_type(), TG_REF);
      if (tn == nullptr) Error("HDLFormat::printVerilog: an anonymous type has no Verilog name\n");
      f_.token("`" + DefaultTypeValue(tn));
    }
  }

  void printRegInit() {
    if (!h_.getSmvFlag()) return;
    f_.token(kInitial);
    f_.space();
    f_.token(kBegin);
    f_.nl();
    for (int i = 0; i < n_.get_flow_bound(); ++i) {
      if (!h_.isRegister(i)) continue;
      f_.token(name(i));
      f_.token(kNonBlocking);
      printInitialValue(i);
      f_.token(kEndStatement);
    }
    f_.token(kEnd);
    f_.nl();
  }

  void printComb() {
    bool sorted = h_.getSortedFlag();
    if (sorted) {
      printEventList();
      f_.token(kBegin);
      f_.nl();
      f_.incrIndent(3);
    }
    for (int d = 0; d < nbDefs(); ++d) {
      if (def(d).is_defined() && !h_.updatesRegister(d)) printAssign(def(d), !sorted);
    }
    if (sorted) {
      f_.decrIndent();
      f_.token(kEnd);
      f_.nl();
    }
  }

  void printEventList() {
    std::vector<std::string> events;
    for (int i = n_.first_input(); i <= n_.last_input(); ++i) events.push_back(name(i));
    for (int i = n_.first_output(); i < n_.get_flow_bound(); ++i)
      if (h_.isRegister(i)) events.push_back(name(i));
    for (int i = 0; i < p_.get_function_table_size(); ++i) {
      const DCFunctionEntry& e = p_.get_function_table()[i];
      if (!e.is_defined() || e.get_def()->is_external() == nullptr)
        IError("HDLFormat::printVerilogEventList: not external function\n");
      for (const std::string& w : h_.getWireNames(i)) events.push_back(w);
    }
    for (int i = 0; i < n_.get_flow_bound(); ++i)
      if (h_.isProcFlow(i)) events.push_back(held(i) ? call_out_[i] : name(i));
    // A block that reads nothing still needs an event to run on.
    if (events.empty()) events = {kClk, kRst};
    f_.token(kAlways);
    f_.token(" @(");
    f_.nl();
    f_.incrIndent(3);
    for (size_t k = 0; k < events.size(); ++k) {
      if (k > 0) {
        f_.token(" or");
        f_.nl();
      }
      f_.indent();
      f_.token(events[k]);
    }
    f_.token(")");
    f_.nl();
    f_.decrIndent();
  }

  void printRegUpdating() {
    f_.token(kAlways);
    f_.token(" @(");
    f_.token(kPosedge);
    f_.token(kClk);
    f_.token(")");
    f_.token(kBegin);
    f_.nl();
    for (int d = 0; d < nbDefs(); ++d) {
      if (def(d).is_defined() && h_.updatesRegister(d)) printRegUpdate(def(d));
    }
    f_.token(kEnd);
    f_.nl();
  }

  void printSubModuleCall() {
    std::set<const DCExp*> done;
    for (DCExpList* l = h_.getSubModuleList(); l != nullptr; l = l->next_) {
      if (done.insert(l->elem_).second) printModuleCall(l->elem_);
    }
    for (int d = 0; d < nbDefs(); ++d) {
      if (!h_.isProcCall(d)) continue;
      DCProcCall* call = def(d).get_def()->is_proc_call();
      if (call == nullptr) IError("HDLFormat::printVerilogSubModuleCall: not a proccall definition\n");
      printProcCall(def(d), *call);
    }
  }

  void printEnd() {
    f_.token(kEndModule);
    f_.token("//");
    f_.token(n_.get_name());
    f_.nl();
  }

  // ---- definitions ----

  // The right part alone when the activation always holds, else the value that
  // keeps the flow's own when the activation does not hold.
  void printCondOp(const DCExp* activation, const DCExp* right, const std::string& target) {
    if (activation->isTrueActivateCond()) {
      printExp(right);
      return;
    }
    f_.token("(");
    printExp(activation);
    f_.token(" ? ");
    printExp(right);
    f_.token(" : ");
    f_.token(target);
    f_.token(")");
  }

  void printAssign(const DCDefEntry& e, bool continuous) {
    DCDef* d = e.get_def();
    if (d->is_proc_call() != nullptr) return;
    DCEquation* eq = d->is_equation();
    if (eq == nullptr) IError("DCDef:printAssign: non assignable equ definition\n");
    const DCFlowAccess* left = plainFlowAccess(eq->get_left_part());
    if (left == nullptr) IError("DCEquation:printAssign: invalid equation left part\n");
    std::string target = name(left->get_flow_index());
    const DCExp* act = e.get_activation();
    // A held call output selects the call's wire where the activation does
    // not hold.
    bool held_output = held(left->get_flow_index());
    if (act->isTrueActivateCond() || held_output) {
      if (continuous) {
        f_.token(kAssign);
      } else {
        f_.indent();
      }
      f_.token(AssignName(target));
      printCondOp(act, eq->get_right_part(), held_output ? call_out_[left->get_flow_index()] : target);
      f_.token(kEndStatement);
      return;
    }
    // In the combinational block a guarded equation keeps its flow's value
    // while the activation does not hold.
    if (!continuous && !h_.getSmvFlag()) {
      f_.indent();
      f_.token(AssignName(target));
      printCondOp(act, eq->get_right_part(), target);
      f_.token(kEndStatement);
      return;
    }
    // A continuous assignment cannot read its own flow: the guarded equation
    // is a latch written as a guarded assignment, never as a combinational
    // loop through the flow itself.
    if (!continuous) {
      f_.indent();
    } else {
      f_.token(kAlways);
      f_.token("@(*) ");
      if (h_.getSmvFlag()) f_.token(kBegin);
    }
    f_.token("if (");
    printExp(act);
    f_.token(") ");
    f_.token(AssignName(target));
    printExp(eq->get_right_part());
    if (h_.getSmvFlag()) {
      f_.token(";");
      if (continuous) f_.token(kEnd);
      f_.nl();
    } else {
      f_.token(kEndStatement);
    }
  }

  void printRegUpdate(const DCDefEntry& e) {
    DCDef* d = e.get_def();
    DCFlowRef* leftRef = nullptr;
    const DCExp* right = nullptr;
    const char* bad = nullptr;
    if (DCMemo* m = d->is_memo()) {
      leftRef = m->get_left_part(), right = m->get_right_part();
      bad = "DCMemo:printRegUpdating: invalid memo left part\n";
    } else if (DCEquation* q = d->is_equation()) {
      leftRef = q->get_left_part(), right = q->get_right_part();
      bad = "DCEquation:printRegUpdating: invalid equation left part\n";
    } else {
      IError("DCDef:printRegUpdating: non register definition\n");
    }
    const DCFlowAccess* left = plainFlowAccess(leftRef);
    if (left == nullptr) IError(bad);
    int flow = left->get_flow_index();
    f_.token(name(flow));
    f_.token(kNonBlocking);
    f_.token(kRst);
    f_.token(" ? ");
    printInitialValue(flow);
    f_.token(" : ");
    printCondOp(e.get_activation(), right, name(flow));
    f_.token(kEndStatement);
  }

  void printModuleCall(DCExp* call) {
    if (call->getWireName().empty()) IError("DCExp::printModuleCall: no wire name found\n");
    std::string fname = p_.get_function_name(call->get_index());
    f_.token("//====== sub module call for function:" + fname + "\n");
    f_.token(fname);
    f_.space();
    f_.token(OccurrenceName(fname, call->get_index().is_usr(), h_.getRandomNb()));
    f_.token("(");
    for (const DCExp* op : call->get_operands()) {
      printExp(op);
      f_.token(", ");
    }
    f_.token(call->getWireName());
    f_.token(")");
    f_.token(kEndStatement);
  }

  void printProcCall(const DCDefEntry& e, DCProcCall& call) {
    std::string pname = p_.get_proc_name(call.get_proc_index());
    f_.token("//====== sub module call for procedure:" + pname + "\n");
    f_.indent();
    f_.token(pname);
    f_.space();
    f_.token(OccurrenceName(pname, call.get_proc_index().is_usr(), h_.getRandomNb()));
    f_.token("(");
    const char* sep = "";
    if (!e.get_activation()->isTrueActivateCond()) {
      // The activation is the flow as the module declares it.
      const DCFlowAccess* a = plainFlowAccess(e.get_activation());
      if (a == nullptr) IError("DCExp::printActivateCond: not an activation condition\n");
      f_.token(name(a->get_flow_index()));
      sep = ", ";
    }
    for (const DCExp* in : call.get_actual_ins()) {
      f_.token(sep);
      printExp(in);
      sep = ", ";
    }
    for (DCFlowRef* out : call.get_actual_outs()) {
      const DCFlowAccess* a = plainFlowAccess(out);
      if (a == nullptr) IError("DCProcCall::printAssign: invalid proccall output parameters\n");
      f_.token(sep);
      f_.token(held(a->get_flow_index()) ? call_out_[a->get_flow_index()] : name(a->get_flow_index()));
      sep = ", ";
    }
    f_.token(")");
    f_.token(kEndStatement);
  }

  // ---- expressions ----

  void printFlow(const DCExp* e) override { f_.token(name(e->getFlowEntry(&n_).get_index())); }

  void printConstant(DCIndex c) override {
    if (c.is_predef() >= 0) {
      f_.token(c.is_predef() == 1 ? "1" : "0");
    } else {
      f_.token(std::string("`") + p_.get_const_name(c));
    }
  }

  void printUserCall(const DCExp* e) override {
    if (e->getWireName().empty()) IError("DCExp::printVerilog: no intermediate variable\n");
    f_.token(e->getWireName());
  }

  void printConditional(const DCExp* e) override {
    requireOperands(e, 3);
    const std::vector<DCExp*>& ops = e->get_operands();
    // A conditional as a condition needs its own parentheses.
    printOperand(ops[0], ops[0]->isIf());
    f_.token(" ? ");
    printExp(ops[1]);
    f_.token(" : ");
    printExp(ops[2]);
  }

  void printDivision(FN_ID id, const std::string& op, const std::vector<DCExp*>& ops) override {
    printOperand(ops[0]);
    f_.token(id == FN_MOD_I ? " % " : " / ");
    f_.token("(");
    printOperand(ops[1], ops[1]->isIf());
    f_.token(" ? ");
    printExp(ops[1]);
    f_.token(" : 1)");
  }

  void undefinedKind() override { undefinedFunction(); }
  void undefinedFunction() override { IError("DCExp::printVerilog: undefined function\n"); }

  Hadel& h_;
  const DCGivenNode& n_;
  FlowNames names_;                   // the flows' names as the module writes them
  std::vector<bool> proc_assigned_;  // flows declared reg because an always block assigns them
  // The wire an instance drives for a call output that an equation also
  // writes (empty for every other flow).
  std::vector<std::string> call_out_;
};

}  // namespace

void printPackageVerilog(DCPackage* package, const HDLPrinter& printer) {
  for (; package != nullptr; package = package->get_next()) {
    requireNodes(*package, "DCPackage::printVerilog");
    // Under -smv every module is called main: a second one would clash.
    if (printer.getSmvFlag() && package->get_node_table_size() > 1)
      Error(std::string("DCPackage::printVerilog: package '") + package->get_package_name() +
            "' has more than one node, and -smv names every module main\n");
    std::string file = printer.outputName(*package);
    HDLOutput out(file, "DCPackage::printVerilog");
    HDLFormat f(out.Stream());
    if (printer.getVerilogIntegerFlag()) {
      f.token(std::string(kDefine) + kIntegerMacro + " " + kIntegerWidth[printer.getVerilogInteger()]);
      f.nl();
      f.nl();
    }
    if (printer.getDataFileFlag()) {
      f.token(kInclude + DataFileName(package->get_package_name()));
      f.nl();
      f.nl();
    }
    for (int i = 0; i < package->get_node_table_size(); ++i) {
      const DCNodeEntry& e = package->get_node_table()[i];
      DCGivenNode* node = e.is_defined() ? e.get_def()->is_given() : nullptr;
      if (node == nullptr) Error("DCPackage::printVerilog: only given node are processed\n");
      std::unique_ptr<Hadel> h(computeHadel(package, node));
      h->setSmvFlag(printer.getSmvFlag());
      h->setSortedFlag(printer.getSortedFlag());
      VerilogPrinter(f, *h).printModule();
      f.reset();
    }
    out.Close();
  }
}

}  // namespace hadel::hdl
