// VHDL printer: one file per package with the library clause, a data package
// for the package's declarations, and one entity with its architecture per node.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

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

// A name as VHDL writes it; a name that stays no VHDL identifier is an error.
std::string checkedName(const std::string& name, const char* what) {
  if (!IsVhdlIdentifier(name)) Error(std::string("VHDL: the ") + what + " name '" + name + "' is no VHDL identifier\n");
  return name;
}
std::string vhdlName(const std::string& name, const char* what) { return checkedName(DeleteUnderscore(name), what); }

// Expressions and declarations: what the data package and the node share.
class VhdlExpPrinter : public HDLExpWalk {
 public:
  VhdlExpPrinter(HDLFormat& f, const DCPackage& p, const DCGivenNode* n)
      : HDLExpWalk(f, p, TG_PTY, "VHDL", "VHDL: "), n_(n) {}

  std::string typeName(DCIndex type) {
    if (type.is_predef() >= 0) return VHDLGetTypeName(type, p_);
    return checkedName(VHDLGetTypeName(type, p_), "type");
  }

 protected:
  // printExp writes a value where VHDL allows no conditional: operands,
  // activations, inputs, default and constant values. A flow reference is
  // allowed in a node only.
  void printFlow(const DCExp* e) override {
    if (n_ == nullptr) IError("DCExp:printVhdlInit: flow ref in constante initialisation\n");
    f_.token((*flow_names_)[e->getFlowEntry(n_).get_index()]);
  }

  void printConstant(DCIndex c) override {
    if (c.is_predef() >= 0) {
      f_.token(c.is_predef() == 1 ? kTrue : kFalse);
    } else {
      f_.token(checkedName(p_.get_const_name(c), "constant"));
    }
  }

  static size_t countParameters(const DCParameter* list) {
    size_t n = 0;
    for (; list != nullptr; list = list->get_next()) ++n;
    return n;
  }

  // VHDL associates every parameter: a call must give each of them.
  static void checkArity(const std::string& name, const char* what, size_t given, size_t declared,
                         const char* kind) {
    if (given != declared)
      Error("VHDL: a call of " + std::string(what) + " '" + name + "' gives " + std::to_string(given) + " " + kind +
            "(s) where it takes " + std::to_string(declared) + "\n");
  }

  void printUserCall(const DCExp* e) override {
    const std::vector<DCExp*>& ops = e->get_operands();
    DCText fname = p_.get_function_name(e->get_index());
    if (fname == nullptr) IError("DCEXp::printHdl: unknown function in exp\n");
    f_.token(vhdlName(fname, "function"));
    if (DCFunctionDef* def = p_.get_function_def(e->get_index()))
      if (DCExternalFunc* x = def->is_external())
        checkArity(fname, "function", ops.size(), countParameters(x->get_parameters()), "operand");
    // A function without parameters is called by its name alone.
    if (ops.empty()) return;
    f_.token("(");
    for (size_t i = 0; i < ops.size(); ++i) {
      if (i > 0) f_.token(", ");
      printExp(ops[i]);
    }
    f_.token(")");
  }

  void printConditional(const DCExp* e) override {
    Error("VHDL: a conditional cannot stand inside an expression\n");
  }

  void printDivision(FN_ID id, const std::string& op, const std::vector<DCExp*>& ops) override {
    // A zero divisor is replaced by 1, as the Verilog text does.
    bool real = id != FN_DIV_I && id != FN_MOD_I;
    printOperand(ops[0]);
    f_.token(" " + op + " (");
    printOperand(ops[1]);
    f_.token(real ? " + REAL(BOOLEAN'POS(" : " + BOOLEAN'POS(");
    printOperand(ops[1]);
    f_.token(real ? " = 0.0)))" : " = 0))");
  }

  std::string operatorText(DCText form) const override {
    std::string op = form;
    if (op == "<>") return "/=";  // VHDL's inequality
    if (op == "div") return "/";  // VHDL's integer division
    return op;
  }

  // Logical, adding and multiplying operators group to the left in VHDL.
  bool groupsLeft(FN_ID id) const override {
    switch (id) {
      case FN_OR_B: case FN_AND_B:
      case FN_PLUS_I: case FN_MINUS_I: case FN_TIMES_I:
      case FN_PLUS_F: case FN_MINUS_F: case FN_TIMES_F:
      case FN_PLUS_D: case FN_MINUS_D: case FN_TIMES_D:
        return true;
      default:
        return false;
    }
  }

  bool printConversion(FN_ID id, const DCExp* operand) override {
    if (id != FN_I_TO_F && id != FN_I_TO_D && id != FN_F_TO_D) return false;
    f_.token("REAL(");
    printExp(operand);
    f_.token(")");
    return true;
  }

  void undefinedKind() override {
    if (n_ == nullptr) IError("DCExp::printVhdlInit: undefined expression kind\n");
    IError("DCExp::printVhdl: undefined expression kind\n");
  }

  void undefinedFunction() override {
    if (n_ == nullptr) IError("DCExp::printVhdlInit: undefined function\n");
    IError("DCExp::printVhdl: undefined function\n");
  }

  const DCGivenNode* n_;
  const FlowNames* flow_names_ = nullptr;  // the node's flow names, when printing a node
};

// The data package of a package's types, constants, functions and procedures.
class VhdlDataPrinter : public VhdlExpPrinter {
 public:
  VhdlDataPrinter(HDLFormat& f, const DCPackage& p) : VhdlExpPrinter(f, p, nullptr) {}

  void printDataPackageDeclaration() {
    std::string name = DataPackageName(checkedName(p_.get_package_name(), "package"));
    f_.token(kPackage + name + " is");
    f_.nl();
    // Entries are walked up to the last one given: a declared count may be huge.
    if (p_.get_type_table_size() > 0) {
      for (int i = 0; i < p_.get_type_table().bound(); ++i)
        if (p_.get_type_table()[i].is_defined()) printType(*p_.get_type_table()[i].get_def());
      f_.nl();
    }
    if (p_.get_constant_table_size() > 0) {
      for (int i = 0; i < p_.get_constant_table().bound(); ++i)
        if (p_.get_constant_table()[i].is_defined()) printConstant(*p_.get_constant_table()[i].get_def());
      f_.nl();
    }
    if (p_.get_function_table_size() > 0) {
      for (int i = 0; i < p_.get_function_table().bound(); ++i)
        if (p_.get_function_table()[i].is_defined()) printFunction(*p_.get_function_table()[i].get_def());
      f_.nl();
    }
    if (p_.get_proc_table_size() > 0) {
      for (int i = 0; i < p_.get_proc_table().bound(); ++i)
        if (p_.get_proc_table()[i].is_defined()) printProcedure(*p_.get_proc_table()[i].get_def());
      f_.nl();
    }
    f_.token("end " + name + kEndStatement);
  }

 private:
  void printType(DCTypeDef& t) {
    if (t.get_name() == nullptr)
      Error("VHDL: an anonymous record or array type cannot be declared\n");
    std::string name = checkedName(t.get_name(), "type");
    f_.token(kType + name);
    if (t.is_record() == nullptr && t.is_array() == nullptr) {
      // An external or imported type is only named, and so is its initial value.
      f_.token(kEndStatement);
      f_.token(kConstant + VHDLInitialValueName(name) + kEndStatement);
      return;
    }
    if (DCRecordType* r = t.is_record()) {
      f_.token(" is record");
      for (int i = 0; i < r->get_size(); ++i) {
        if (!r->is_field_given(i))
          Error("VHDL: field " + std::to_string(i) + " of record type '" + name + "' is not declared\n");
        f_.space();
        f_.token(vhdlName(r->get_field_name(i), "field") + ":" + typeName(r->get_field_type(i)) + " ;");
      }
      f_.token(" end record");
    } else if (DCArrayType* a = t.is_array()) {
      f_.token(" is array (0 to ");
      const DCExp* size = a->get_size();
      if (size->get_nature() == DCE_INT_VALUE) {
        f_.token(std::to_string(size->get_int_val() - 1));
      } else {
        printExp(size);
        f_.token(" - 1");
      }
      f_.token(") of " + typeName(a->get_type()));
    }
    f_.token(kEndStatement);
    f_.token(kConstant + VHDLInitialValueName(name) + " : " + name + kEndStatement);
  }

  void printConstant(DCConstantDef& c) {
    if (DCExternalConst* x = c.is_external()) {
      f_.token(kConstant + checkedName(c.get_name(), "constant") + ": " + typeName(x->get_type()) + kEndStatement);
    } else if (DCGivenConst* g = c.is_given()) {
      f_.token(kConstant + checkedName(c.get_name(), "constant") + ": " + typeName(g->get_type()) + kVarAssign);
      printExp(g->get_value());
      f_.token(kEndStatement);
    } else {
      IError("DCCondtantDef::printVhdlDeclaration: non available constant sort\n");
    }
  }

  // "name:type" parameters, with a made-up name for an unnamed one. One
  // declaration may use each (case-blind) name once: seen holds its names so far.
  std::string parameters(DCParameter* list, const std::string& owner, int& unnamed, const char* mode,
                         VhdlNameSpace& seen) {
    std::string text;
    for (DCParameter* q = list; q != nullptr; q = q->get_next()) {
      if (!text.empty()) text += "; ";
      std::string n = q->get_name() != nullptr ? vhdlName(q->get_name(), "parameter")
                                                : VHDLParameterName(owner, unnamed++);
      if (!seen.take(n)) Error("VHDL: the parameter name '" + n + "' is given twice in '" + owner + "'\n");
      text += n + ":" + mode + typeName(q->get_type());
    }
    return text;
  }

  // A function result is declared with its dc type name; Float and Double,
  // which VHDL does not know, are REAL.
  std::string resultTypeName(DCIndex type) {
    int t = type.is_predef();
    if (t == TYPE_FLOAT || t == TYPE_DOUBLE) return VHDLPredefTypeName(t);
    DCText name = p_.get_type_name(type, TG_REF);
    if (name == nullptr) Error("VHDL: an anonymous type cannot be named in a declaration\n");
    return checkedName(name, "type");
  }

  void printFunction(DCFunctionDef& fn) {
    DCExternalFunc* x = fn.is_external();
    if (x == nullptr) IError("HDLFormat::printVhdlDeclaration: not external function\n");
    std::string name = vhdlName(fn.get_name(), "function");
    int unnamed = 0;
    VhdlNameSpace seen;
    std::string params = parameters(x->get_parameters(), name, unnamed, "", seen);
    f_.token(kFunction + name);
    f_.token(params.empty() ? " " : "(" + params + ")");
    f_.token("return " + resultTypeName(x->getType()) + kEndStatement);
  }

  void printProcedure(DCProcDef& pr) {
    DCExternalProc* x = pr.is_external();
    if (x == nullptr) IError("HDLFormat::printVhdlDeclaration: not external procedure\n");
    std::string name = vhdlName(pr.get_name(), "procedure");
    int unnamed = 0;
    VhdlNameSpace seen;
    std::string ins = parameters(x->get_input_parameters(), name, unnamed, "in ", seen);
    std::string outs = parameters(x->get_output_parameters(), name, unnamed, "out ", seen);
    std::string params = ins + (!ins.empty() && !outs.empty() ? "; " : "") + outs;
    f_.token(kProcedure + name);
    if (!params.empty()) f_.token("(" + params + ")");
    f_.token(kEndStatement);
  }
};

// The entity and architecture of one node.
class VhdlNodePrinter : public VhdlExpPrinter {
 public:
  VhdlNodePrinter(HDLFormat& f, Hadel& h, const std::string& entity)
      : VhdlExpPrinter(f, *h.getPackage(), h.getNode()), h_(h), n(*h.getNode()), entity_(entity) {
    // Sequential statements of the sorted process may write a flow twice:
    // tolva keeps a procedure's output flow by an equation when the call does
    // not happen.
    checkDefinitions(n, [&](int) { return sorted(); });
    VhdlNameSpace space = reservedNames();
    names_ = VhdlFlowNames(n, space);
    flow_names_ = &names_;
    // A procedure's output parameter is a variable: an output that is a
    // signal or a port is written through a variable of the process.
    for (int d = 0; d < nbDefs(); ++d) {
      if (!def(d).is_defined() || def(d).get_def()->is_proc_call() == nullptr) continue;
      for (DCFlowRef* out : def(d).get_def()->is_proc_call()->get_actual_outs()) {
        const DCFlowAccess* a = plainFlowAccess(out);
        if (a == nullptr || isVariable(a->get_flow_index()) || call_vars_.count(a->get_flow_index()) != 0) continue;
        call_vars_[a->get_flow_index()] = space.derive(name(a->get_flow_index()) + "_OUT");
      }
    }
  }

  void printNode() {
    if (entity_ != n.get_name())
      f_.token(std::string("-- node '") + n.get_name() + "' is named '" + entity_ + "'\n");
    for (const auto& r : names_.derived) f_.token("-- flow '" + r.first + "' is named '" + r.second + "'\n");
    printEntity();
    f_.nl();
    printArchitecture();
  }

 private:
  int nbDefs() const { return definitionBound(n); }
  const DCDefEntry& def(int d) const { return n.get_def_table()[d]; }
  const std::string& name(int flow) const { return names_[flow]; }
  bool sorted() const { return h_.getSortedFlag(); }
  // A flow the sorted process keeps in a variable.
  bool isVariable(int flow) const { return sorted() && flow >= n.first_assert() && !h_.isSignal(flow); }
  std::string type(int flow) { return typeName(n.get_flow_def(flow)->get_type()); }

  // The names a flow may not take in the architecture: the ports and labels
  // the printer adds, the entity's own names, the types the declarations use,
  // and every name of the data package.
  VhdlNameSpace reservedNames() const {
    VhdlNameSpace space;
    for (const char* w : {kClk, kRst, "COMBINATIONAL", "REGISTERS_UPDATING", "BIT", "BOOLEAN", "INTEGER", "REAL",
                          "TRUE", "FALSE", "IEEE", "WORK", "STD"})
      space.take(w);
    space.take(entity_);
    space.take(VHDLNodeArchitectureName(entity_));
    space.take(DataPackageName(p_.get_package_name()));
    auto takeAll = [&](const auto& table, int size, bool clean) {
      for (int i = 0; i < size; ++i) {
        if (!table[i].is_defined() || table[i].get_def()->get_name() == nullptr) continue;
        std::string nm = table[i].get_def()->get_name();
        space.take(clean ? DeleteUnderscore(nm) : nm);
        space.take(VHDLInitialValueName(nm));
      }
    };
    takeAll(p_.get_type_table(), p_.get_type_table().bound(), false);
    takeAll(p_.get_constant_table(), p_.get_constant_table().bound(), false);
    takeAll(p_.get_function_table(), p_.get_function_table().bound(), true);
    takeAll(p_.get_proc_table(), p_.get_proc_table().bound(), true);
    return space;
  }

  void printEntity() {
    f_.token(kEntity + entity_ + " is");
    f_.nl();
    f_.token(kPort);
    f_.token("(");
    f_.nl();
    f_.incrIndent(4);
    bool no_ports = n.last_output() < 0;
    f_.indent();
    f_.token(std::string(kClk) + ":" + kIn + "BIT" + kEndStatement);
    f_.indent();
    // A node without ports closes the list after rst.
    f_.token(std::string(kRst) + ":" + kIn + "BIT" + (no_ports ? ")" : "") + kEndStatement);
    for (int i = 0; i <= n.last_output(); ++i) {
      f_.indent();
      f_.token(name(i) + ":" + (i <= n.last_input() ? kIn : kOut) + " " + type(i));
      // An output starts from its default value, as a signal does: the
      // architecture may read it before its first assignment.
      const DCExp* v = i > n.last_input() ? defaultValue(i) : nullptr;
      if (v != nullptr) {
        f_.token(kVarAssign);
        printExp(v);
      }
      if (i == n.last_output()) f_.token(")");
      f_.token(kEndStatement);
    }
    f_.decrIndent();
    f_.token("end " + entity_ + kEndStatement);
  }

  void printArchitecture() {
    std::string arch = VHDLNodeArchitectureName(entity_);
    f_.token(kArchitecture + arch + " of " + entity_ + " is");
    f_.nl();
    for (int i = n.first_local(); i <= n.last_local(); ++i) {
      if (sorted() && !h_.isSignal(i)) continue;
      printFlowDecl(kSignal, i);
    }
    f_.token(kBegin);
    f_.nl();
    if (sorted()) {
      printCombProcess();
    } else {
      for (int d = 0; d < nbDefs(); ++d)
        if (def(d).is_defined() && !h_.updatesRegister(d)) printAssign(def(d));
      f_.nl();
    }
    printRegUpdating();
    f_.token("end " + arch + kEndStatement);
  }

  void printFlowDecl(const char* kind, int flow) {
    f_.token(kind + name(flow) + ":" + type(flow));
    if (const DCExp* v = defaultValue(flow)) {
      f_.token(kVarAssign);
      printExp(v);
    }
    f_.token(kEndStatement);
  }

  // A flow's default value. A declaration's initial value cannot read a flow,
  // which is declared in the same region or in the process.
  const DCExp* defaultValue(int flow) {
    const DCExp* v = n.get_flow_def(flow)->get_default_value();
    if (v != nullptr && readsFlow(v))
      Error("VHDL: the default value of flow '" + flowName(n, flow) + "' reads a flow\n");
    return v;
  }

  static bool readsFlow(const DCExp* e) {
    if (e->get_nature() == DCE_FLOW_REF) return true;
    if (e->get_nature() != DCE_CALL) return false;
    for (const DCExp* op : e->get_operands())
      if (readsFlow(op)) return true;
    return false;
  }

  void printCombProcess() {
    f_.token("COMBINATIONAL:");
    f_.token(kProcess);
    f_.token(" (");
    f_.nl();
    f_.incrIndent(3);
    f_.indent();
    f_.token(kClk);
    bitvector::DCBitVector read(n.get_flow_bound());
    flowsReadInProcess(read);
    for (int i = 0; i <= n.last_local(); ++i) {
      bool read_output = i >= n.first_output() && i <= n.last_output() && read.GetBit(i);
      if (i > n.last_input() && !h_.isSignal(i) && !read_output) continue;
      f_.token(",");
      f_.nl();
      f_.indent();
      f_.token(name(i));
    }
    f_.token(")");
    f_.nl();
    for (int i = n.first_assert(); i <= n.last_local(); ++i)
      if (!h_.isSignal(i)) printFlowDecl(kVariable, i);
    for (const auto& v : call_vars_) f_.token(kVariable + v.second + ":" + type(v.first) + kEndStatement);
    f_.decrIndent();
    f_.nl();
    f_.indent();
    f_.token(kBegin);
    f_.nl();
    for (int d = 0; d < nbDefs(); ++d)
      if (def(d).is_defined() && !h_.updatesRegister(d)) printAssign(def(d));
    f_.token(std::string("end ") + kProcess + kEndStatement);
  }

  // Marks the flows that the combinational process reads. An output read there
  // joins its sensitivity list: a port written by a signal assignment takes its
  // new value only after the process suspends, so the process must wake up on
  // it, as it does on the signals.
  void flowsReadInProcess(bitvector::DCBitVector& read) {
    for (int d = 0; d < nbDefs(); ++d) {
      const DCDefEntry& e = def(d);
      if (!e.is_defined() || h_.updatesRegister(d)) continue;
      computeInFlow(e.get_activation(), read);
      if (DCEquation* eq = e.get_def()->is_equation()) {
        computeInFlow(eq->get_right_part(), read);
      } else if (DCProcCall* call = e.get_def()->is_proc_call()) {
        for (const DCExp* in : call->get_actual_ins()) computeInFlow(in, read);
      }
    }
  }

  void printRegUpdating() {
    f_.token("REGISTERS_UPDATING:");
    f_.token(kProcess);
    f_.token(" (");
    f_.token(kClk);
    f_.token(")");
    f_.nl();
    f_.token(kBegin);
    f_.nl();
    f_.token(std::string(kIf) + "(" + kClk + "'event" + kAnd + kClk + " = '1'" + ")" + kThen);
    f_.nl();
    for (int d = 0; d < nbDefs(); ++d)
      if (def(d).is_defined() && h_.updatesRegister(d)) printRegUpdate(def(d));
    f_.token(std::string("end ") + kIf + kEndStatement);
    f_.token(std::string("end ") + kProcess + kEndStatement);
  }

  // ---- definitions ----

  void printActivation(const DCExp* act) { printExp(act); }

  void printAssign(const DCDefEntry& e) {
    DCDef* d = e.get_def();
    if (DCProcCall* call = d->is_proc_call()) {
      printProcCall(e, *call);
      return;
    }
    DCEquation* eq = d->is_equation();
    if (eq == nullptr) IError("DCDefinitionEntry::printVhdlAssign:unexpected DC definition\n");
    const DCFlowAccess* left = plainFlowAccess(eq->get_left_part());
    if (left == nullptr) IError("DCEquation:printVhdlAssign: invalid equation left part\n");
    int flow = left->get_flow_index();
    std::string target = name(flow);
    std::string op = isVariable(flow) ? kVarAssign : kSigAssign;
    const DCExp* right = eq->get_right_part();
    const DCExp* act = e.get_activation();
    bool guarded = !act->isTrueActivateCond();
    if (!sorted()) {
      // A guarded equation keeps its flow's value while the activation does
      // not hold, as the Verilog latch does.
      f_.token(target + op);
      if (!guarded) {
        printRight(right);
      } else if (right->isIf()) {
        f_.token(target + kWhen + "(not ");
        printActivation(act);
        f_.token(")" + std::string(kElse));
        printRight(right);
      } else {
        printExp(right);
        f_.token(kWhen + std::string("("));
        printActivation(act);
        f_.token(")" + std::string(kElse) + target);
      }
      f_.token(kEndStatement);
      return;
    }
    if (guarded) {
      f_.token(std::string(kIf) + "(");
      printActivation(act);
      f_.token(std::string(")") + kThen);
    }
    if (right->isIf()) {
      printIf(right, target, op);
    } else {
      f_.token(target + op);
      printExp(right);
    }
    if (guarded) f_.token(std::string(" ;") + "end " + kIf);
    f_.token(kEndStatement);
  }

  void printRight(const DCExp* right) {
    std::vector<const DCExp*> conditions;
    printWhen(right, conditions);
  }

  // Unsorted conditional: one chain of "when ... else". A conditional in a
  // then-part adds its condition to those of the choices it holds, so that
  // c ? (d ? p : q) : e reads p when (c and d) else q when (c) else e.
  void printWhen(const DCExp* e, std::vector<const DCExp*>& conditions) {
    if (!e->isIf()) {
      printExp(e);
      if (conditions.empty()) return;
      f_.token(kWhen + std::string("("));
      if (conditions.size() == 1) {
        printExp(conditions[0]);
      } else {
        for (size_t i = 0; i < conditions.size(); ++i) {
          if (i > 0) f_.token(kAnd);
          printOperand(conditions[i]);
        }
      }
      f_.token(")" + std::string(kElse));
      return;
    }
    const std::vector<DCExp*>& ops = e->get_operands();
    if (ops.size() != 3) Error("VHDL: the conditional takes 3 operand(s)\n");
    conditions.push_back(ops[0]);
    printWhen(ops[1], conditions);
    conditions.pop_back();
    printWhen(ops[2], conditions);
  }

  // Sorted conditional: an if statement whose parts assign the target.
  void printIf(const DCExp* e, const std::string& target, const std::string& op) {
    const std::vector<DCExp*>& ops = e->get_operands();
    if (ops.size() != 3) Error("VHDL: the conditional takes 3 operand(s)\n");
    f_.token(std::string(kIf) + "(");
    printExp(ops[0]);
    f_.token(std::string(")") + kThen);
    printPart(ops[1], target, op);
    f_.token("; ");
    f_.token(kElse);
    printPart(ops[2], target, op);
    f_.token("; ");
    f_.token(std::string("end ") + kIf);
  }

  void printPart(const DCExp* e, const std::string& target, const std::string& op) {
    if (e->isIf()) {
      printIf(e, target, op);
    } else {
      f_.token(target + op);
      printExp(e);
    }
  }

  void printProcCall(const DCDefEntry& e, DCProcCall& call) {
    std::string pname = vhdlName(p_.get_proc_name(call.get_proc_index()), "procedure");
    if (DCProcDef* def = p_.get_proc_def(call.get_proc_index()))
      if (DCExternalProc* x = def->is_external()) {
        checkArity(pname, "procedure", call.get_actual_ins().size(), countParameters(x->get_input_parameters()),
                   "input");
        checkArity(pname, "procedure", call.get_actual_outs().size(), countParameters(x->get_output_parameters()),
                   "output");
      }
    // Output parameters are variables: only the sorted process has them.
    if (!sorted())
      Error("DCProcCall::printVhdlAssign: procedure '" + pname + "' can only be called in the sorted process\n");
    std::vector<std::string> outs;
    for (size_t i = 0; i < call.get_actual_outs().size(); ++i) {
      const DCFlowAccess* a = plainFlowAccess(call.get_actual_outs()[i]);
      if (a == nullptr)
        IError(i == 0 ? "DCProcCall::printVhdlAssign: invalid proccall input parameters\n"
                      : "DCProcCall::printVhdlAssign: invalid proccall output parameters\n");
      auto v = call_vars_.find(a->get_flow_index());
      outs.push_back(v == call_vars_.end() ? name(a->get_flow_index()) : v->second);
    }
    const DCExp* act = e.get_activation();
    bool guarded = !act->isTrueActivateCond();
    if (guarded) {
      f_.token(std::string(kIf) + "(");
      printActivation(act);
      f_.token(std::string(")") + kThen);
    }
    f_.token(pname);
    const std::vector<DCExp*>& ins = call.get_actual_ins();
    if (!ins.empty() || !outs.empty()) {
      f_.token("(");
      const char* sep = "";
      for (const DCExp* in : ins) {
        f_.token(sep);
        printExp(in);
        sep = ", ";
      }
      for (const std::string& o : outs) {
        f_.token(sep + o);
        sep = ", ";
      }
      f_.token(")");
    }
    // Outputs written through a process variable take its value at once.
    for (DCFlowRef* out : call.get_actual_outs()) {
      auto v = call_vars_.find(plainFlowAccess(out)->get_flow_index());
      if (v != call_vars_.end()) f_.token(" ; " + name(v->first) + kSigAssign + v->second);
    }
    if (guarded) f_.token(std::string(" ;") + "end " + kIf);
    f_.token(kEndStatement);
  }

  // The value a register takes at reset: its default value, else the default
  // of its type.
  void printResetValue(int flow) {
    DCFlowDef* fd = n.get_flow_def(flow);
    if (fd->get_default_value() != nullptr) {
      printExp(fd->get_default_value());
      return;
    }
    int t = fd->get_type().is_predef();
    if (t == TYPE_BOOL) {
      f_.token(kFalse);
    } else if (t == TYPE_INT) {
      f_.token("0");
    } else if (t == TYPE_FLOAT || t == TYPE_DOUBLE) {
      f_.token("0.0");
    } else if (t >= 0) {
      IError("VHDLPredefTypeName: unknown predef type\n");
    } else {
      f_.token(VHDLInitialValueName(typeName(fd->get_type())));
    }
  }

  // Updates on the rising edge: the reset value while rst is '1', else the
  // right part when the activation holds; otherwise the register keeps its value.
  void printRegUpdate(const DCDefEntry& e) {
    DCDef* d = e.get_def();
    DCFlowRef* leftRef = nullptr;
    const DCExp* right = nullptr;
    if (DCMemo* m = d->is_memo()) {
      leftRef = m->get_left_part(), right = m->get_right_part();
    } else if (DCEquation* q = d->is_equation()) {
      leftRef = q->get_left_part(), right = q->get_right_part();
    } else if (d->is_proc_call() != nullptr) {
      IError("DCProcCall::printVhdlRegUpdating: a proccall cannot handle registers\n");
    } else {
      IError("DCDef:printVhdlRegUpdating: neither DC equation nor memo\n");
    }
    const DCFlowAccess* left = plainFlowAccess(leftRef);
    if (left == nullptr) IError("DCDef:printVhdlRegUpdating: invalid definition left part\n");
    int flow = left->get_flow_index();
    std::string target = name(flow);
    const DCExp* act = e.get_activation();
    bool guarded = !act->isTrueActivateCond();
    f_.token(std::string(kIf) + "(" + kRst + " /= '1' " + ")" + kThen);
    if (guarded) {
      f_.token(std::string(kIf) + "(");
      printActivation(act);
      f_.token(std::string(")") + kThen);
    }
    if (right->isIf()) {
      printIf(right, target, kSigAssign);
    } else {
      f_.token(target + kSigAssign);
      printExp(right);
    }
    f_.token(";");
    if (guarded) f_.token(std::string(" end ") + kIf + ";");
    f_.token(std::string(kElse) + target + kSigAssign);
    printResetValue(flow);
    f_.token(";");
    f_.token(std::string("end ") + kIf + kEndStatement);
  }

  Hadel& h_;
  const DCGivenNode& n;
  std::string entity_;
  FlowNames names_;  // the flows' names as the entity and architecture write them
  std::map<int, std::string> call_vars_;  // process variables of procedure outputs that are no variables
};

// The entity name of a node: its own where that is a legal VHDL identifier
// that no other entity of the file has, else a derived one.
std::string entityName(const DCGivenNode& node, VhdlNameSpace& entities) {
  std::string name = node.get_name();
  if (IsKeptVhdlName(name) && entities.take(name)) return name;
  return entities.derive(name);
}

}  // namespace

void printPackageVhdl(DCPackage* package, const HDLPrinter& printer) {
  for (; package != nullptr; package = package->get_next()) {
    requireNodes(*package, "DCPackage::printVhdl");
    std::string file = printer.outputName(*package);
    HDLOutput out(file, "DCPackage::printVhdl");
    HDLFormat f(out.Stream());
    f.token("library IEEE;");
    f.nl();
    f.nl();
    bool data = package->get_type_table_size() + package->get_constant_table_size() +
                    package->get_function_table_size() + package->get_proc_table_size() > 0;
    auto useClause = [&] {
      f.token("use WORK." + DataPackageName(package->get_package_name()) + ".all;");
      f.nl();
      f.nl();
    };
    if (data) {
      VhdlDataPrinter(f, *package).printDataPackageDeclaration();
      useClause();
    }
    VhdlNameSpace entities;
    for (int i = 0; i < package->get_node_table_size(); ++i) {
      // A use clause reaches the next entity only: every later one needs its own.
      if (data && i > 0) useClause();
      const DCNodeEntry& e = package->get_node_table()[i];
      DCGivenNode* node = e.is_defined() ? e.get_def()->is_given() : nullptr;
      if (node == nullptr) Error("DCPackage::printVhdl: only given node are processed\n");
      std::unique_ptr<Hadel> h(computeHadel(package, node));
      h->setSortedFlag(printer.getSortedFlag());
      VhdlNodePrinter(f, *h, entityName(*node, entities)).printNode();
      f.reset();
    }
    out.Close();
  }
}

}  // namespace hadel::hdl
