// Pragma lists, record types, expressions, flow references and given nodes of the
// dc model.
#include "hadel/DCNode.h"

#include <cassert>
#include <cstring>
#include <string>

#include "hadel/DCCheck.h"
#include "hadel/DCPackage.h"
#include "hadel/VORSAK/errors.h"

namespace hadel {

using vorsak::Error;
using vorsak::IError;

// ---- pragmas ----------------------------------------------------------------

DCPragma* DCPragma::append(DCPragma* list, DCPragma* item) {
  // An empty list has no last cell to link to, so the item becomes the list; callers must go on
  // with the returned pointer.
  if (list == nullptr) return item;
  DCPragma* cell = list;
  while (cell->next != nullptr) cell = cell->next;
  // The item's own next is kept, so a whole list can be appended at once. An item already in the
  // list would close a loop, and later walks would not end.
  cell->next = item;
  return list;
}

DCPragma* DCPragma::close(const DCListBuild<DCPragma>& build) { return build.head; }

DCText DCPragma::getTmpPragma(const DCPragma* list) { return DCPragmaIterator(list)("tmp:"); }

DCText DCPragmaIterator::operator()(const char* prefix) {
  size_t n = std::strlen(prefix);
  for (; current != nullptr; current = current->tail())
    if (std::strncmp(current->head(), prefix, n) == 0) return current->head() + n;
  return nullptr;
}

// ---- record types -------------------------------------------------------------

void DCRecordType::add_field(int index, DCText field_name, DCIndex type, DCPragma* pragmas) {
  const char* record = get_name() != nullptr ? get_name() : "anonymous";
  // Positions run from 0 to size - 1: for size 3, index 3 is refused. Since the error ends the
  // program, fields holds only positions in range.
  if (index < 0 || index >= size)
    Error("index '" + std::to_string(index) + "' out of bounds in '" + record + "' record type\n");
  if (fields.count(index) != 0)
    Error("field '" + std::to_string(index) + "' defined twice in '" + record + "' type\n");
  fields[index] = Field{field_name, type, pragmas};
}

DCText DCRecordType::get_field_name(int i) const {
  if (i < 0 || i >= size) IError("Bad field name access");
  auto it = fields.find(i);
  return it != fields.end() ? it->second.name : "";
}

DCIndex DCRecordType::get_field_type(int i) const {
  if (i < 0 || i >= size) IError("Bad field type access");
  auto it = fields.find(i);
  return it != fields.end() ? it->second.type : DCIndex::usr_index(0);
}

// No range test here, unlike the name and type getters: a position outside the record gives
// nullptr, the same as a field not given.
DCPragma* DCRecordType::get_field_pragmas(int i) const {
  auto it = fields.find(i);
  return it != fields.end() ? it->second.pragmas : nullptr;
}

// ---- expressions --------------------------------------------------------------

DCExp* DCExp::new_flow_ref(DCFlowRef* ref) {
  DCExp* e = new DCExp(DCE_FLOW_REF, ref->get_pragmas());
  e->u.flow_ref = ref;
  return e;
}

DCExp* DCExp::new_const(DCIndex c, DCPragma* p) {
  DCExp* e = new DCExp(DCE_CONST_INDEX, p);
  // get_index() rebuilds the DCIndex from this raw value. nature tells which member of u was set,
  // so it must be tested before reading one.
  e->u.index = c.get_value();
  return e;
}

DCExp* DCExp::new_symb_index(long n, DCPragma* p) {
  DCExp* e = new DCExp(DCE_SYMB_INDEX, p);
  e->u.int_val = n;
  return e;
}

DCExp* DCExp::new_int(long v, DCPragma* p) {
  DCExp* e = new DCExp(DCE_INT_VALUE, p);
  e->u.int_val = v;
  return e;
}

DCExp* DCExp::new_float(double v, DCPragma* p) {
  DCExp* e = new DCExp(DCE_FLOAT_VALUE, p);
  e->u.float_val = v;
  return e;
}

DCExp* DCExp::new_record_value(DCFieldValue* fields, DCPragma* p) {
  DCExp* e = new DCExp(DCE_RECORD_VALUE, p);
  e->u.field_values = fields;
  return e;
}

DCExp* DCExp::new_array_value(DCArrayValue* items) {
  DCExp* e = new DCExp(DCE_ARRAY_VALUE, nullptr);
  e->u.array_values = items;
  return e;
}

DCExp* DCExp::new_call(DCIndex f, DCPragma* p, DCExp* arguments) {
  DCExp* e = new DCExp(DCE_CALL, p);
  e->u.index = f.get_value();
  // The arguments come as a linked list and are kept as a table, apart from u, whose index member
  // already holds the function.
  e->operands = to_tab(arguments);
  return e;
}

DCIndex DCExp::get_index() const {
  // Constants and functions share u.index, so the caller must look at nature to know which table
  // the result belongs to. With NDEBUG defined the assert is gone and nothing checks the nature.
  assert(nature == DCE_CONST_INDEX || nature == DCE_CALL);
  return DCIndex::from_value(u.index);
}

long DCExp::get_int_val() const {
  assert(nature == DCE_INT_VALUE || nature == DCE_SYMB_INDEX);
  return u.int_val;
}

double DCExp::get_float_val() const {
  assert(nature == DCE_FLOAT_VALUE);
  return u.float_val;
}

DCFieldValue* DCExp::get_field_values() const {
  assert(nature == DCE_RECORD_VALUE);
  return u.field_values;
}

DCFlowRef* DCExp::get_flow_ref() const {
  assert(nature == DCE_FLOW_REF);
  return u.flow_ref;
}

DCArrayValue* DCExp::get_array_values() const {
  assert(nature == DCE_ARRAY_VALUE);
  return u.array_values;
}

// value is written only when the result is true. A negative is_predef() is refused; 1 sets value
// to true and any other number, such as 0, sets it to false.
bool DCExp::isBooleanConst(bool& value) const {
  if (nature != DCE_CONST_INDEX || get_index().is_predef() < 0) return false;
  value = get_index().is_predef() == 1;
  return true;
}

bool DCExp::isTrueActivateCond() const {
  return nature == DCE_CONST_INDEX && get_index().is_predef() == 1;
}

// nature is tested first because a constant's is_predef() number could equal FN_COND, and because
// get_index() asserts on other natures.
bool DCExp::isIf() const { return nature == DCE_CALL && get_index().is_predef() == FN_COND; }

const DCFlowEntry& DCExp::getFlowEntry(const DCGivenNode* node) const {
  DCFlowAccess* fa = nature == DCE_FLOW_REF ? u.flow_ref->is_flow_access() : nullptr;
  if (fa == nullptr) IError("DCExp::getFlowEntry: not a flow reference expression\n");
  return fa->getFlowEntry(node);
}

// ---- flows --------------------------------------------------------------------

std::string DCFlowEntry::getFlowName() const {
  // Falls back on the position when there is no definition or no name: entry 7 becomes FLOW_7.
  if (def != nullptr && def->get_name() != nullptr) return def->get_name();
  return "FLOW_" + std::to_string(index);
}

// ---- flow references ----------------------------------------------------------

DCIndex DCFlowAccess::get_flow_type(const DCPackage*, const DCGivenNode* node, const DCDefEntry*) {
  // The flow table belongs to the node, so a node is required; the package and the definition
  // entry are not used for a direct flow.
  if (node == nullptr) IError("DCFlowAccess::get_flow_type need a node\n");
  return node->get_flow_def(flow_index)->get_type();
}

DCText DCFlowAccess::get_flow_name(const DCPackage*, const DCGivenNode* node, const DCDefEntry*) const {
  if (node == nullptr) IError("DCFlowAccess::get_flow_name need a node\n");
  return node->get_flow_name(flow_index);
}

const DCFlowEntry& DCFlowAccess::getFlowEntry(const DCGivenNode* node) const {
  if (node == nullptr) IError("DCFlowAccess::get_flow_entry needs a node\n");
  node->get_flow_def(flow_index);  // the entry must exist
  // This lookup tests only in_bounds(), while get_flow_def() above tests defined(); dropping that
  // call would let an unfilled entry out.
  return node->getFlowEntry(flow_index);
}

namespace {

// The record type of a field access's inner reference (op names the asking
// operation in the internal errors).
DCRecordType* record_of(DCFlowRef* inner, const char* op, const DCPackage* package, const DCGivenNode* node,
                        const DCDefEntry* entry) {
  DCTypeDef* t = package->get_type_def(inner->get_flow_type(package, node, entry));
  if (t == nullptr) IError(std::string(op) + ": no type !\n");
  DCRecordType* r = t->is_record();
  if (r == nullptr) IError(std::string(op) + ": not record !\n");
  return r;
}

}  // namespace

// The types of a chain of field and array accesses are worked out from the
// innermost reference outwards, without recursion: such chains nest without
// bound.
static DCIndex chain_type(DCFlowRef* ref, const DCPackage* package, const DCGivenNode* node,
                          const DCDefEntry* entry) {
  std::vector<DCFlowRef*> chain;
  // Collects the accesses from the outside in and stops at the first reference of another kind,
  // whose own get_flow_type() gives the starting type.
  while (ref->is_field_access() != nullptr || ref->is_array_access() != nullptr) {
    chain.push_back(ref);
    ref = ref->is_field_access() != nullptr ? ref->is_field_access()->get_flow_ref()
                                            : ref->is_array_access()->get_flow_ref();
  }
  DCIndex type = ref->get_flow_type(package, node, entry);
  // Replaces type step by step with what each access selects. For a flow of record type R whose
  // field 1 is an array of T, a reference to an element of that field goes from R to the array
  // type, then to T.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    DCTypeDef* t = package->get_type_def(type);
    if (DCFieldAccess* fd = (*it)->is_field_access()) {
      if (t == nullptr) IError("get_flow_type: no type !\n");
      if (t->is_record() == nullptr) IError("get_flow_type: not record !\n");
      // A field of the record that was not given yields user type 0; a position outside it ends in
      // the internal error of get_field_type().
      type = t->is_record()->get_field_type(fd->get_field_index());
    } else {
      if (t == nullptr) IError("get_flow_type: no type !\n");
      if (t->is_array() == nullptr) IError("get_flow_type: not array !\n");
      type = t->is_array()->get_type();
    }
  }
  return type;
}

DCIndex DCFieldAccess::get_flow_type(const DCPackage* package, const DCGivenNode* node, const DCDefEntry* entry) {
  return chain_type(this, package, node, entry);
}

// The name is looked up in the type of the inner reference, which must be a record; the type of
// the field itself plays no part.
DCText DCFieldAccess::get_field_name(const DCPackage* package, const DCGivenNode* node, const DCDefEntry* entry) {
  return record_of(flow_ref, "get_field_name", package, node, entry)->get_field_name(field_index);
}

DCIndex DCArrayAccess::get_flow_type(const DCPackage* package, const DCGivenNode* node, const DCDefEntry* entry) {
  return chain_type(this, package, node, entry);
}

DCPartAccess::DCPartAccess(DCRange* r) : DCFlowRef(nullptr), ranges(DCRange::to_tab(r)) {}

// ---- given node ---------------------------------------------------------------

DCGivenNode::DCGivenNode(DCText name, int n, DCPragma* pragmas) : DCNodeDef(name, pragmas), nb_flows(n) {
  flow_table.init(n);
}

void DCGivenNode::check_group_sizes(const char* operation, int n) const {
  // Summed as long to keep four int counts from overflowing where long is wider. The sum is tested
  // but n is printed: with 5 flows, 2 of them already grouped, n = 4 makes 6 and the error names
  // size '4'.
  long total = static_cast<long>(nb_in_flows) + nb_out_flows + nb_assert_flows + nb_local_flows;
  if (n < 0 || total > nb_flows)
    Error(std::string("DCGivenNode::") + operation + " : size '" + std::to_string(n) + "' out of bounds\n");
}

void DCGivenNode::set_group(const char* operation, int& size, DCPragma*& group_pragmas, int n, DCPragma* p) {
  // The groups follow one another: this one starts after the sizes set so far.
  long first = static_cast<long>(nb_in_flows) + nb_out_flows + nb_assert_flows + nb_local_flows;
  // size refers to one of the four counts, so it is set after first was summed and before
  // check_group_sizes() sums again. With 2 flows grouped so far and n = 3, first is 2 and indexes
  // 2 to 4 pass. An old non-zero value of this count would shift first, so each group is to be set
  // once.
  size = n;
  group_pragmas = p;
  check_group_sizes(operation, n);
  // Every entry read since the previous group must lie within this one.
  for (int index : group_entries)
    if (index < first || index >= first + n)
      Error(std::string("DCGivenNode::") + operation + " : flow entry '" + std::to_string(index) +
            "' outside its group\n");
  group_entries.clear();
}

void DCGivenNode::set_nb_ins(int n, DCPragma* p) { set_group("set_nb_ins", nb_in_flows, in_flows_pragmas, n, p); }
void DCGivenNode::set_nb_outs(int n, DCPragma* p) { set_group("set_nb_outs", nb_out_flows, out_flows_pragmas, n, p); }
void DCGivenNode::set_nb_asserts(int n, DCPragma* p) {
  set_group("set_nb_asserts", nb_assert_flows, assert_flows_pragmas, n, p);
}
void DCGivenNode::set_nb_locals(int n, DCPragma* p) {
  set_group("set_nb_locals", nb_local_flows, local_flows_pragmas, n, p);
}

// Fills the entry and notes the index for the next set_group(), so the flows of a group must be
// added before its set_nb_ call. def must not be null, as get_flow_name() and get_default_value()
// read through it.
void DCGivenNode::add_flow_entry(int index, DCFlowDef* def, DCPragma* p) {
  fill_checked(flow_table, "DCGivenNode::add_flow_entry", index).init(index, def, p);
  group_entries.push_back(index);
}

DCFlowDef* DCGivenNode::get_flow_def(int i) const {
  if (!flow_table.defined(i)) index_error("DCGivenNode::get_flow_def", i, "out of bounds");
  return flow_table[i].get_def();
}

DCText DCGivenNode::get_flow_name(int i) const {
  if (!flow_table.defined(i)) index_error("DCGivenNode::get_flow_name", i, "out of bounds");
  return flow_table[i].get_def()->get_name();
}

DCExp* DCGivenNode::get_default_value(int i) const {
  if (!flow_table.defined(i)) index_error("DCGivenNode::get_default_value", i, "out of bounds");
  return flow_table[i].get_def()->get_default_value();
}

const DCFlowEntry& DCGivenNode::getFlowEntry(int i) const {
  if (!flow_table.in_bounds(i)) index_error("DCGivenNode::getFlowEntry", i, "out of bounds");
  return flow_table[i];
}

void DCGivenNode::init_def_table(int count, DCPragma* p) {
  // A negative count is stored as -1, so nb_defs still differs from a count of 0, although both
  // give an empty table.
  nb_defs = count < 0 ? -1 : count;
  def_pragmas = p;
  def_table.init(count > 0 ? count : 0);
}

void DCGivenNode::init_assert_def_table(int count, DCPragma* p) {
  check_size("DCGivenNode::init_assert_def_table", count);
  nb_assert_defs = count;
  assert_def_pragmas = p;
  assert_def_table.init(count);
}

void DCGivenNode::init_dependence_table(int count, DCPragma* p) {
  check_size("DCGivenNode::init_dependence_table", count);
  nb_dependences = count;
  dependence_pragmas = p;
  dependence_table.init(count);
}

void DCGivenNode::add_def_entry(int index, DCDef* def, DCExp* activation, DCPragma* p) {
  // The position must exist, so init_def_table() has to run first with a count above index.
  fill_checked(def_table, "DCGivenNode::add_def_entry", index).init(index, def, activation, p);
}

void DCGivenNode::copy_def_entry(int index, const DCDefEntry& entry) {
  // The copy is filed under the index passed in, so it can sit at another position than the entry
  // it comes from.
  fill_checked(def_table, "DCGivenNode::copy_def_entry", index).initFrom(index, entry);
}

void DCGivenNode::add_assert_def_entry(int index, DCDef* def, DCExp* activation, DCPragma* p) {
  fill_checked(assert_def_table, "DCGivenNode::add_assert_def_entry", index).init(index, def, activation, p);
}

void DCGivenNode::add_dependence_entry(int index, DCDependDef* def, DCPragma* p) {
  // A dependence entry takes no activation expression, unlike the two kinds of definition entries.
  fill_checked(dependence_table, "DCGivenNode::add_dependence_entry", index).init(index, def, p);
}

}  // namespace hadel
