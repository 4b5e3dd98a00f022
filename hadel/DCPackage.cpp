// dc package: table building with index checks, the factory, name queries and
// the reference check of a complete package.
#include "hadel/DCPackage.h"

#include <string>

#include "hadel/DCCheck.h"
#include "hadel/VORSAK/errors.h"

namespace hadel {

using vorsak::Error;
using vorsak::IError;

namespace {

// The definition of a user entry: out of bounds ends the program, an unfilled
// position gives nullptr.
template <class E>
auto user_def(const DCTable<E>& table, const char* where, DCIndex ref) -> decltype(table[0].get_def()) {
  // A negative number means the reference is not a user index (a predefined one, for example), so
  // there is no table row to look up and the caller gets nullptr.
  int n = ref.is_usr();
  if (n < 0) return nullptr;
  // The bounds test has to come before the row is read. In a table of size 3 with only position 0
  // filled, reference 1 gives nullptr because an unfilled entry has no definition, while reference
  // 3 ends the program.
  if (!table.in_bounds(n)) index_error(where, n, "out of bounds");
  return table[n].get_def();
}

// As user_def, for a reference that must name a filled entry.
template <class E>
void require_user(const DCTable<E>& table, const char* where, DCIndex ref) {
  int n = ref.is_usr();
  // Stricter than user_def: a position inside the table that was never filled also ends the
  // program, under the same "out of bounds" text. The bounds test comes first so that defined() is
  // asked only about a position the table has. References that are not user indexes pass.
  if (n >= 0 && (!table.in_bounds(n) || !table.defined(n))) index_error(where, n, "out of bounds");
}

}  // namespace

DCPackage::DCPackage(DCText name, DCPackage* next, DCPragma* pragmas)
    : name(name), pragmas(pragmas), next(next) {
  init();
}

void DCPackage::init() {
  package_table.init(0);
  type_table.init(0);
  constant_table.init(0);
  function_table.init(0);
  proc_table.init(0);
  instance_table.init(0);
  node_table.init(0);
  package_table_pragmas = action_package_pragmas = type_table_pragmas = nullptr;
  constant_table_pragmas = function_table_pragmas = proc_table_pragmas = node_table_pragmas = nullptr;
  action_package = nullptr;
  instance_root_index = 0;
}

// ---- tables -----------------------------------------------------------------

void DCPackage::init_package_table(int size, DCPragma* p) {
  // The size is checked before storage is made from it, and the method's own name is passed along
  // for the message. The other init_..._table methods keep the same order, and each must run
  // before entries are added, since a table starts with size 0.
  check_size("DCPackage::init_package_table", size);
  package_table.init(size);
  package_table_pragmas = p;
}

void DCPackage::add_package_entry(int index, DCText n, DCPragma* p) {
  // The index is used twice: fill_checked picks the slot with it, and init stores it in the entry,
  // so an entry knows its own position. The other add_..._entry methods work the same way.
  fill_checked(package_table, "DCPackage::add_package_entry", index, true).init(index, n, p);
}

void DCPackage::init_action_package(DCText n, DCPragma* p) {
  action_package = n;
  action_package_pragmas = p;
}

void DCPackage::init_type_table(int size, DCPragma* p) {
  check_size("DCPackage::init_type_table", size);
  type_table.init(size);
  type_table_pragmas = p;
}

void DCPackage::add_type_entry(int index, DCTypeDef* def, DCPragma* p) {
  fill_checked(type_table, "DCPackage::add_type_entry", index, true).init(index, def, p);
}

void DCPackage::init_constant_table(int size, DCPragma* p) {
  check_size("DCPackage::init_constant_table", size);
  constant_table.init(size);
  constant_table_pragmas = p;
}

void DCPackage::add_constant_entry(int index, DCConstantDef* def, DCPragma* p) {
  fill_checked(constant_table, "DCPackage::add_constant_entry", index, true).init(index, def, p);
}

void DCPackage::init_function_table(int size, DCPragma* p) {
  check_size("DCPackage::init_function_table", size);
  function_table.init(size);
  function_table_pragmas = p;
}

void DCPackage::add_function_entry(int index, DCFunctionDef* def, DCPragma* p) {
  fill_checked(function_table, "DCPackage::add_function_entry", index, true).init(index, def, p);
}

void DCPackage::init_proc_table(int size, DCPragma* p) {
  check_size("DCPackage::init_proc_table", size);
  proc_table.init(size);
  proc_table_pragmas = p;
}

void DCPackage::add_proc_entry(int index, DCProcDef* def, DCPragma* p) {
  fill_checked(proc_table, "DCPackage::add_proc_entry", index, true).init(index, def, p);
}

// Besides sizing the table this records which instance is the root. The entries are added later,
// so whether the root position is filled cannot be tested at this point.
void DCPackage::init_instance_table(int size, int root_index) {
  check_size("DCPackage::init_instance_table", size);
  instance_table.init(size);
  instance_root_index = root_index;
}

void DCPackage::add_instance_entry(int index, DCInstanceDef* def) {
  fill_checked(instance_table, "DCPackage::add_instance_entry", index, true).init(index, def);
}

void DCPackage::init_node_table(int size, DCPragma* p) {
  check_size("DCPackage::init_node_table", size);
  node_table.init(size);
  node_table_pragmas = p;
}

void DCPackage::add_node_entry(int index, DCNodeDef* def) {
  fill_checked(node_table, "DCPackage::add_node_entry", index, true).init(index, def);
}

// ---- factory ----------------------------------------------------------------

DCExternalType* DCPackage::new_external_type(DCText n) { return new DCExternalType(n); }
// Here and in the other imported kinds, pi is a position in the package table. It is stored as
// given and tested only when check_references reaches the definition through check_import. The
// factory methods hand back a plain new object and keep no record of it; a definition belongs to
// the package's tables only once an add_..._entry call stores it.
DCImportedType* DCPackage::new_imported_type(DCText n, int pi) { return new DCImportedType(n, pi); }
DCExternalConst* DCPackage::new_external_const(DCText n, DCIndex t) { return new DCExternalConst(n, t); }
DCImportedConst* DCPackage::new_imported_const(DCText n, int pi) { return new DCImportedConst(n, pi); }
DCGivenConst* DCPackage::new_given_const(DCText n, DCIndex t, DCExp* v) { return new DCGivenConst(n, t, v); }
DCExternalFunc* DCPackage::new_external_func(DCText n, DCIndex t, DCParameter* ps, DCProcessProperty pp) {
  return new DCExternalFunc(n, t, ps, pp);
}
DCImportedFunc* DCPackage::new_imported_func(DCText n, int pi) { return new DCImportedFunc(n, pi); }
DCParameter* DCPackage::new_parameter(DCText n, DCIndex t, DCPragma* p) { return new DCParameter(n, t, p); }
DCImportedProc* DCPackage::new_imported_proc(DCText n, int pi) { return new DCImportedProc(n, pi); }
DCExternalProc* DCPackage::new_external_proc(DCText n, DCParameter* ins, DCParameter* outs,
                                             DCProcessProperty pp) {
  return new DCExternalProc(n, ins, outs, pp);
}
DCInstanceDef* DCPackage::new_instance(DCText n, int parent, DCPragma* p) { return new DCInstanceDef(n, parent, p); }
DCImportedNode* DCPackage::new_imported_node(DCText n, int pi, DCPragma* p) { return new DCImportedNode(n, pi, p); }
DCGivenNode* DCPackage::new_given_node(DCText n, int nb_flows, DCPragma* p) {
  // The declared flow count is checked before the node is constructed with it.
  check_size("DCPackage::new_given_node", nb_flows);
  return new DCGivenNode(n, nb_flows, p);
}
DCFlowDef* DCPackage::new_flow_def(DCText n, DCIndex t, DCExp* v, DCAssertAttributeList* a) {
  return new DCFlowDef(n, t, v, a);
}
DCAssertAttributeList* DCPackage::new_assert_attribute_list(DCAssertAttribute a) {
  return new DCAssertAttributeList(a);
}
DCFlowAccess* DCPackage::new_flow_access(int i, DCPragma* p) { return new DCFlowAccess(i, p); }
DCFieldAccess* DCPackage::new_field_access(DCFlowRef* r, int f, DCPragma* p) { return new DCFieldAccess(r, f, p); }
DCArrayAccess* DCPackage::new_array_access(DCFlowRef* r, DCExp* i, DCPragma* p) { return new DCArrayAccess(r, i, p); }
DCEquation* DCPackage::new_equation(DCFlowRef* l, DCExp* r) { return new DCEquation(l, r); }
DCMemo* DCPackage::new_memo(DCFlowRef* l, DCExp* r) { return new DCMemo(l, r); }
// ins and outs are the heads of linked lists, which DCCallDef turns into arrays in list order.
// Cells linked on after this call are therefore not seen by the call; the same holds for
// new_proc_call and new_depend_def.
DCNodeCall* DCPackage::new_node_call(DCIndex n, DCExp* ins, DCFlowRef* outs) { return new DCNodeCall(n, ins, outs); }
DCProcCall* DCPackage::new_proc_call(DCIndex n, DCExp* ins, DCFlowRef* outs) { return new DCProcCall(n, ins, outs); }
DCActCall* DCPackage::new_act_call(DCFlowRef* r, int a) { return new DCActCall(r, a); }
DCWindow* DCPackage::new_window(DCFlowRef* l, DCExp* r) { return new DCWindow(l, r); }
DCDependDef* DCPackage::new_depend_def(DCFlowRef* l, DCFlowRef* r, DCExp* a) { return new DCDependDef(l, r, a); }
DCRecordType* DCPackage::new_record_type(DCText n, int nb_fields) {
  check_size("DCPackage::new_record_type", nb_fields);
  return new DCRecordType(n, nb_fields);
}
DCFieldValue* DCPackage::new_field_value(int f, DCExp* v) { return new DCFieldValue(f, v); }
// The size is an expression rather than a number, so there is no check_size here; check_references
// later checks what the expression refers to.
DCArrayType* DCPackage::new_array_type(DCText n, DCExp* size, DCIndex t) { return new DCArrayType(n, size, t); }
DCPartAccess* DCPackage::new_part_access(DCFlowRef*, DCRange* ranges) { return new DCPartAccess(ranges); }
DCRange* DCPackage::new_range(int s, DCExp* lo, DCExp* hi) { return new DCRange(s, lo, hi); }
DCArrayValue* DCPackage::new_array_value(DCFlowRef* r, DCExp* v) { return new DCArrayValue(r, v); }

// ---- queries ----------------------------------------------------------------

const DCPackageEntry& DCPackage::get_package_entry(int i) const {
  // Takes a plain position instead of a DCIndex. A position in bounds but never filled is returned
  // as an undefined entry, so the caller has to test for that.
  if (!package_table.in_bounds(i)) index_error("DCPackage::get_package_entry", i, "out of bounds");
  return package_table[i];
}

DCTypeDef* DCPackage::get_type_def(DCIndex type) const {
  // Predefined types are rows of gPredefTypeTable and have no DCTypeDef, so a caller must rule
  // them out first, as get_type_name does. The constant and function getters make no such demand
  // and give nullptr for a predefined index.
  if (type.is_predef() >= 0) IError("get_type_def for predef type !!!\n");
  return user_def(type_table, "DCPackage::get_type_def", type);
}

DCConstantDef* DCPackage::get_const_def(DCIndex c) const {
  return user_def(constant_table, "DCPackage::get_const_def", c);
}

DCFunctionDef* DCPackage::get_function_def(DCIndex f) const {
  return user_def(function_table, "DCPackage::get_function_def", f);
}

DCProcDef* DCPackage::get_proc_def(DCIndex p) const { return user_def(proc_table, "DCPackage::get_proc_def", p); }

DCNodeDef* DCPackage::get_node_def(DCIndex n) const { return user_def(node_table, "DCPackage::get_node_def", n); }

namespace {
// Stands in for the name of an unfilled user position or of a predefined number past its table, so
// name queries need no null test for these cases. A user position out of bounds still ends the
// program inside user_def.
const char kUndefined[] = "undefined";
template <class D>
DCText name_of(D* def) {
  return def != nullptr ? def->get_name() : kUndefined;
}
}  // namespace

// The target matters only for predefined types, whose name differs by output; a user type has one
// name for all targets.
DCText DCPackage::get_type_name(DCIndex type, FN_TARGET target) const {
  int n = type.is_predef();
  if (n < 0) return name_of(get_type_def(type));
  // Predefined numbers run from 0 to kNbPredefTypes - 1, so a number equal to the count is already
  // past the last row and must not be used to index the table.
  if (n >= kNbPredefTypes) return kUndefined;
  const DCPredefType& row = gPredefTypeTable[n];
  // Targets other than TG_PTY and TG_C fall back to the dc name.
  return target == TG_PTY ? row.source : target == TG_C ? row.third : row.dc_name;
}

DCText DCPackage::get_const_name(DCIndex c) const {
  int n = c.is_predef();
  if (n < 0) return name_of(get_const_def(c));
  return n < kNbPredefConsts ? gPredefConstTable[n].dc_name : kUndefined;
}

DCText DCPackage::get_function_name(DCIndex f) const {
  int n = f.is_predef();
  if (n < 0) return name_of(get_function_def(f));
  return n < kNbPredefFunctions ? gPredefFunctionTable[n].dc_name : kUndefined;
}

DCText DCPackage::get_proc_name(DCIndex p) const {
  // Procedures, like nodes below, have no predefined table to take a name from, so a predefined
  // index here is an internal error rather than an "undefined" name.
  if (p.is_predef() >= 0) IError("There is no predefined procedure\n");
  return name_of(get_proc_def(p));
}

DCText DCPackage::get_node_name(DCIndex n) const {
  if (n.is_predef() >= 0) IError("There is no predefined node\n");
  return name_of(get_node_def(n));
}

// Gives the format, the identifier and the spelling of a predefined function for one target. For a
// user function, or a number past the table, it returns NULL_FORMAT and leaves id and text as the
// caller set them, so they must not be read without looking at the result.
DCOperatorFormat DCPackage::pty_call_format(DCIndex f, FN_TARGET target, FN_ID& id, DCText& text) const {
  int n = f.is_predef();
  if (n < 0 || n >= kNbPredefFunctions) return NULL_FORMAT;
  const DCPredefFunction& row = gPredefFunctionTable[n];
  // The row number is cast straight to FN_ID, so the enumerators and the rows of
  // gPredefFunctionTable must stay in the same order. Inserting a row in only one of them would
  // shift the identifiers that follow.
  id = static_cast<FN_ID>(n);
  text = target == TG_PTY ? row.source : target == TG_C ? row.verilog : target == TG_PASCAL ? row.fourth : row.dc_name;
  return row.format;
}

// ---- reference check ----------------------------------------------------------

void DCPackage::check_type_ref(DCIndex type) const { require_user(type_table, "DCPackage::get_type_def", type); }

namespace {
// A template so that one body serves types, constants, functions, procedures and nodes. A
// definition that is not imported passes at once.
template <class D>
void check_import(const DCPackage& p, D* def) {
  if (def != nullptr && def->is_imported() != nullptr) {
    int i = def->is_imported()->get_package_index();
    // An import must name a filled package entry. get_package_entry would let an unfilled one
    // through, so both conditions are tested here.
    if (!p.get_package_table().in_bounds(i) || !p.get_package_table().defined(i))
      index_error("DCPackage::get_package_entry", i, "out of bounds");
  }
}
}  // namespace

void DCPackage::check_flow_ref(const DCFlowRef* ref, const DCGivenNode* node) const {
  // Field and array accesses nest to the left without bound, so the chain is
  // walked rather than recursed.
  while (ref != nullptr) {
    // The is_... queries are not const, hence the cast; nothing is modified. As an example, for
    // field 2 of element i of flow 5 the loop meets the field access, then the array access, where
    // it checks i, and last the flow access, where it checks 5 and stops.
    DCFlowRef* r = const_cast<DCFlowRef*>(ref);
    if (DCFlowAccess* fa = r->is_flow_access()) {
      // Called only for its check: get_flow_def ends the program for a position that is out of
      // bounds or unfilled, and its result is dropped. Without a node, as for array sizes and
      // constant values, there is no flow table to check against.
      if (node != nullptr) node->get_flow_def(fa->get_flow_index());
      return;
    }
    if (DCFieldAccess* fd = r->is_field_access()) {
      ref = fd->get_flow_ref();
    } else if (DCArrayAccess* aa = r->is_array_access()) {
      // The index is an expression with references of its own and is checked by recursion, while
      // the reference to its left is left to the next turn of the loop.
      check_exp(aa->get_array_index(), node);
      ref = aa->get_flow_ref();
    } else if (DCPartAccess* pa = r->is_range_access()) {
      for (int i = 0; i < pa->get_nb_ranges(); ++i) {
        check_exp(pa->get_range(i)->get_lower_bound(), node);
        check_exp(pa->get_range(i)->get_upper_bound(), node);
      }
      // A part access keeps ranges but no underlying reference, so the chain ends here.
      return;
    } else {
      return;
    }
  }
}

void DCPackage::check_exp(const DCExp* exp, const DCGivenNode* node) const {
  // Lets callers pass optional parts, such as a flow's default value, without testing them first.
  if (exp == nullptr) return;
  switch (exp->get_nature()) {
    case DCE_FLOW_REF:
      check_flow_ref(exp->get_flow_ref(), node);
      break;
    case DCE_CONST_INDEX:
      // Only user constants are looked up; a predefined one, such as the constant true used as an
      // activation, passes.
      require_user(constant_table, "DCPackage::get_const_def", exp->get_index());
      break;
    case DCE_CALL:
      require_user(function_table, "DCPackage::get_function_def", exp->get_index());
      // Arguments may be calls themselves, so the recursion goes as deep as the expression is
      // nested.
      for (const DCExp* op : exp->get_operands()) check_exp(op, node);
      break;
    case DCE_RECORD_VALUE:
      for (DCFieldValue* f = exp->get_field_values(); f != nullptr; f = f->get_next()) check_exp(f->get_value(), node);
      break;
    case DCE_ARRAY_VALUE:
      for (DCArrayValue* a = exp->get_array_values(); a != nullptr; a = a->get_next()) {
        // Both halves of an item can hold references: the access that says which elements are
        // meant, and the value given to them.
        check_flow_ref(a->get_array_ref(), node);
        check_exp(a->get_value(), node);
      }
      break;
    // Integer and float literals and symbolic indexes name no table entry, so there is nothing to
    // check.
    default:
      break;
  }
}

void DCPackage::check_node(const DCGivenNode* node) const {
  // Visits filled entries only, which is why the definition can be used without a null test.
  node->get_flow_table().for_each_defined([&](const DCFlowEntry& e) {
    check_type_ref(e.get_def()->get_type());
    check_exp(e.get_def()->get_default_value(), node);
  });
  // Shared by the definition table and the assertion definition table, as both hold DCDefEntry.
  // Each definition class overrides just its own is_... query, so at most one branch applies and
  // the order of the tests does not matter.
  auto check_def = [&](const DCDefEntry& e) {
    check_exp(e.get_activation(), node);
    DCDef* d = e.get_def();
    if (DCEquation* q = d->is_equation()) {
      check_flow_ref(q->get_left_part(), node);
      check_exp(q->get_right_part(), node);
    } else if (DCMemo* m = d->is_memo()) {
      check_flow_ref(m->get_left_part(), node);
      check_exp(m->get_right_part(), node);
    } else if (DCWindow* w = d->is_window()) {
      check_flow_ref(w->get_left_part(), node);
      check_exp(w->get_right_part(), node);
    } else if (DCActCall* a = d->is_act_call()) {
      check_flow_ref(a->get_flow_ref(), node);
    } else {
      // Procedure and node calls differ only in the table that holds the callee. Once that is
      // checked, both are handled as a DCCallDef: inputs are expressions, outputs are flow
      // references.
      DCCallDef* call = nullptr;
      if (DCProcCall* pc = d->is_proc_call()) {
        require_user(proc_table, "DCPackage::get_proc_def", pc->get_proc_index());
        call = pc;
      } else if (DCNodeCall* nc = d->is_node_call()) {
        require_user(node_table, "DCPackage::get_node_def", nc->get_node_index());
        call = nc;
      }
      if (call != nullptr) {
        for (const DCExp* in : call->get_actual_ins()) check_exp(in, node);
        for (const DCFlowRef* out : call->get_actual_outs()) check_flow_ref(out, node);
      }
    }
  };
  node->get_def_table().for_each_defined(check_def);
  node->get_assert_def_table().for_each_defined(check_def);
  // A dependence has flow references on both sides, unlike a definition with its single left part,
  // and its activation is checked like any other expression.
  node->get_dependence_table().for_each_defined([&](const DCDependEntry& e) {
    const DCDependDef* d = e.get_def();
    for (int i = 0; i < d->get_nb_left_parts(); ++i) check_flow_ref(d->get_left_part(i), node);
    for (int i = 0; i < d->get_nb_right_parts(); ++i) check_flow_ref(d->get_right_part(i), node);
    check_exp(d->get_activation(), node);
  });
}

// Must run after the tables are filled, because an entry may refer to a later one: node 0 may call
// node 3, which would look missing if it were checked while reading. A bad reference ends the
// program, so a normal return means that the references visited here were accepted.
void DCPackage::check_references() const {
  type_table.for_each_defined([&](const DCTypeEntry& e) {
    DCTypeDef* t = e.get_def();
    check_import(*this, t);
    if (DCRecordType* r = t->is_record()) {
      // The fields given, not the declared size: a size the file does not fill
      // costs nothing.
      r->for_each_given_field([&](int i) { check_type_ref(r->get_field_type(i)); });
    } else if (DCArrayType* a = t->is_array()) {
      check_type_ref(a->get_type());
      // An array size stands outside any node, so nullptr is passed and flow numbers are not
      // looked up; constant values below are treated the same way.
      check_exp(a->get_size(), nullptr);
    }
  });
  constant_table.for_each_defined([&](const DCConstantEntry& e) {
    DCConstantDef* c = e.get_def();
    // An imported constant carries only a package position, so this is its whole check; the
    // external and given forms also have a type to follow.
    check_import(*this, c);
    if (DCExternalConst* x = c->is_external()) check_type_ref(x->get_type());
    if (DCGivenConst* g = c->is_given()) {
      check_type_ref(g->get_type());
      check_exp(g->get_value(), nullptr);
    }
  });
  function_table.for_each_defined([&](const DCFunctionEntry& e) {
    DCFunctionDef* f = e.get_def();
    check_import(*this, f);
    if (DCExternalFunc* x = f->is_external()) {
      check_type_ref(x->getType());
      // Parameters form a linked list, and a function without parameters simply skips the loop.
      // The return type is checked separately above.
      for (DCParameter* p = x->get_parameters(); p != nullptr; p = p->get_next()) check_type_ref(p->get_type());
    }
  });
  proc_table.for_each_defined([&](const DCProcEntry& e) {
    DCProcDef* p = e.get_def();
    check_import(*this, p);
    if (DCExternalProc* x = p->is_external()) {
      for (DCParameter* q = x->get_input_parameters(); q != nullptr; q = q->get_next()) check_type_ref(q->get_type());
      for (DCParameter* q = x->get_output_parameters(); q != nullptr; q = q->get_next()) check_type_ref(q->get_type());
    }
  });
  node_table.for_each_defined([&](const DCNodeEntry& e) {
    DCNodeDef* n = e.get_def();
    check_import(*this, n);
    // Only a node with a body has flows and definitions to walk; for an imported node the package
    // check is enough.
    if (DCGivenNode* g = n->is_given()) check_node(g);
  });
}

}  // namespace hadel
