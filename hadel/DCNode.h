// Bodies of given dc nodes: flows, definitions, dependences, flow references and
// expressions.
#ifndef HADEL_DCNODE_H
#define HADEL_DCNODE_H

#include <memory>
#include <string>
#include <vector>

#include "hadel/DCDecl.h"

namespace hadel {

class DCPackage;
class DCDefEntry;
class DCFlowEntry;
class DCFieldValue;
class DCArrayValue;

// ---- flow references ----------------------------------------------------------

class DCFlowAccess;
class DCFieldAccess;
class DCArrayAccess;
class DCPartAccess;

// Root of flow references; cells of a reference list (a new reference is a
// one-element list).
class DCFlowRef : public DCListCell<DCFlowRef> {
 public:
  explicit DCFlowRef(DCPragma* pragmas) : pragmas(pragmas) {}
  virtual ~DCFlowRef() = default;
  DCPragma* get_pragmas() const { return pragmas; }
  virtual DCFlowAccess* is_flow_access() { return nullptr; }
  virtual DCFieldAccess* is_field_access() { return nullptr; }
  virtual DCArrayAccess* is_array_access() { return nullptr; }
  virtual DCPartAccess* is_range_access() { return nullptr; }
  // Type of the referenced value; errors end the program.
  virtual DCIndex get_flow_type(const DCPackage* package, const DCGivenNode* node,
                                const DCDefEntry* entry) = 0;

 private:
  DCPragma* pragmas;
};

// Flow n of the current node.
class DCFlowAccess : public DCFlowRef {
 public:
  DCFlowAccess(int flow_index, DCPragma* pragmas) : DCFlowRef(pragmas), flow_index(flow_index) {}
  DCFlowAccess* is_flow_access() override { return this; }
  DCIndex get_flow_type(const DCPackage* package, const DCGivenNode* node,
                        const DCDefEntry* entry) override;
  virtual int get_flow_index() const { return flow_index; }
  // The node's declared name of the flow (nullptr for an unnamed flow).
  virtual DCText get_flow_name(const DCPackage* package, const DCGivenNode* node,
                               const DCDefEntry* entry) const;
  const DCFlowEntry& getFlowEntry(const DCGivenNode* node) const;

 private:
  int flow_index;
};

// Field number field_index of a record-typed reference.
class DCFieldAccess : public DCFlowRef {
 public:
  DCFieldAccess(DCFlowRef* flow_ref, int field_index, DCPragma* pragmas)
      : DCFlowRef(pragmas), flow_ref(flow_ref), field_index(field_index) {}
  DCFieldAccess* is_field_access() override { return this; }
  DCIndex get_flow_type(const DCPackage* package, const DCGivenNode* node,
                        const DCDefEntry* entry) override;
  DCText get_field_name(const DCPackage* package, const DCGivenNode* node, const DCDefEntry* entry);
  DCFlowRef* get_flow_ref() const { return flow_ref; }
  int get_field_index() const { return field_index; }

 private:
  DCFlowRef* flow_ref;
  int field_index;
};

// Element of an array-typed reference at an index expression.
class DCArrayAccess : public DCFlowRef {
 public:
  DCArrayAccess(DCFlowRef* flow_ref, DCExp* array_index, DCPragma* pragmas)
      : DCFlowRef(pragmas), flow_ref(flow_ref), array_index(array_index) {}
  DCArrayAccess* is_array_access() override { return this; }
  DCIndex get_flow_type(const DCPackage* package, const DCGivenNode* node,
                        const DCDefEntry* entry) override;
  DCFlowRef* get_flow_ref() const { return flow_ref; }
  DCExp* get_array_index() const { return array_index; }

 private:
  DCFlowRef* flow_ref;
  DCExp* array_index;
};

// A symbolic index bound to a range; cells of a range list.
class DCRange : public DCListCell<DCRange> {
 public:
  DCRange(int symbolic_index, DCExp* lower, DCExp* upper)
      : symbolic_index(symbolic_index), lower_bound(lower), upper_bound(upper) {}
  int get_symbolic_index() const { return symbolic_index; }
  DCExp* get_lower_bound() const { return lower_bound; }
  DCExp* get_upper_bound() const { return upper_bound; }

 private:
  int symbolic_index;
  DCExp* lower_bound;
  DCExp* upper_bound;
};

// A run of ranges; the array access written after them is not kept.
class DCPartAccess : public DCFlowRef {
 public:
  explicit DCPartAccess(DCRange* ranges);
  DCPartAccess* is_range_access() override { return this; }
  DCIndex get_flow_type(const DCPackage*, const DCGivenNode*, const DCDefEntry*) override {
    return DCIndex::usr_index(0);
  }
  int get_nb_ranges() const { return static_cast<int>(ranges.size()); }
  DCRange* get_range(int i) const { return ranges.at(i); }

 private:
  std::vector<DCRange*> ranges;
};

// ---- values and expressions ---------------------------------------------------

// One field of a record value; cells of a field value list.
class DCFieldValue : public DCListCell<DCFieldValue> {
 public:
  DCFieldValue(int field_index, DCExp* value) : field_index(field_index), value(value) {}
  int get_field_index() const { return field_index; }
  DCExp* get_value() const { return value; }

 private:
  int field_index;
  DCExp* value;
};

// Elements of an array value: an array (or part) access and their value.
class DCArrayValue : public DCListCell<DCArrayValue> {
 public:
  DCArrayValue(DCFlowRef* array_ref, DCExp* value) : array_ref(array_ref), value(value) {}
  DCFlowRef* get_array_ref() const { return array_ref; }
  DCExp* get_value() const { return value; }

 private:
  DCFlowRef* array_ref;
  DCExp* value;
};

// An expression; cells of an argument list. Getters of the other natures'
// values must not be called (asserted).
class DCExp : public DCListCell<DCExp> {
 public:
  static DCExp* new_flow_ref(DCFlowRef* ref);  // pragmas are the reference's
  static DCExp* new_const(DCIndex constant, DCPragma* pragmas);
  static DCExp* new_symb_index(long n, DCPragma* pragmas);
  static DCExp* new_int(long value, DCPragma* pragmas);
  static DCExp* new_float(double value, DCPragma* pragmas);
  static DCExp* new_record_value(DCFieldValue* fields, DCPragma* pragmas);
  static DCExp* new_array_value(DCArrayValue* items);
  static DCExp* new_call(DCIndex function, DCPragma* pragmas, DCExp* arguments);

  DCExpNature get_nature() const { return nature; }
  DCPragma* get_pragmas() const { return pragmas; }
  DCIndex get_index() const;         // DCE_CONST_INDEX (constant), DCE_CALL (function)
  long get_int_val() const;          // DCE_INT_VALUE, DCE_SYMB_INDEX
  double get_float_val() const;      // DCE_FLOAT_VALUE
  DCFieldValue* get_field_values() const;  // DCE_RECORD_VALUE
  DCFlowRef* get_flow_ref() const;         // DCE_FLOW_REF
  DCArrayValue* get_array_values() const;  // DCE_ARRAY_VALUE
  const std::vector<DCExp*>& get_operands() const { return operands; }

  // Wire that carries a user-function call's result in Verilog; "" for none.
  const std::string& getWireName() const { return wire_name ? *wire_name : no_wire_name(); }
  void setWireName(const std::string& name) { wire_name = std::make_unique<std::string>(name); }

  // True for a predefined constant reference; value is true for constant 1.
  bool isBooleanConst(bool& value) const;
  // True when the expression is the predefined constant true.
  bool isTrueActivateCond() const;
  // True for a call of predefined function 0 (the conditional).
  bool isIf() const;
  // The flow entry of a plain flow-access expression; anything else is an
  // internal error.
  const DCFlowEntry& getFlowEntry(const DCGivenNode* node) const;

 private:
  DCExp(DCExpNature n, DCPragma* p) : nature(n), pragmas(p) {}
  DCExpNature nature;
  DCPragma* pragmas;
  union {
    int32_t index;  // DCIndex::get_value()
    long int_val;
    double float_val;
    DCFieldValue* field_values;
    DCFlowRef* flow_ref;
    DCArrayValue* array_values;
  } u{};
  std::vector<DCExp*> operands;  // arguments of a call, in order
  // Held apart: few expressions carry a wire, and every one would pay for an
  // empty string.
  std::unique_ptr<std::string> wire_name;
  static const std::string& no_wire_name() {
    static const std::string none;
    return none;
  }
};

// ---- flows --------------------------------------------------------------------

// One assertion attribute; cells of an attribute list.
class DCAssertAttributeList : public DCListCell<DCAssertAttributeList> {
 public:
  explicit DCAssertAttributeList(DCAssertAttribute a) : assert_attribute(a) {}
  DCAssertAttribute get_assert_attribute() const { return assert_attribute; }

 private:
  DCAssertAttribute assert_attribute;
};

class DCFlowDef {
 public:
  DCFlowDef(DCText name, DCIndex type, DCExp* default_value, DCAssertAttributeList* attributes)
      : name(name), type(type), default_value(default_value), assert_attribute_list(attributes) {}
  DCText get_name() const { return name; }  // nullptr for an unnamed flow
  DCIndex get_type() const { return type; }
  DCExp* get_default_value() const { return default_value; }
  DCAssertAttributeList* get_assert_attribute_list() const { return assert_attribute_list; }

 private:
  DCText name;
  DCIndex type;
  DCExp* default_value;
  DCAssertAttributeList* assert_attribute_list;
};

class DCFlowEntry {
 public:
  void init(int i, DCFlowDef* d, DCPragma* p) { index = i, def = d, pragmas = p; }
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  DCFlowDef* get_def() const { return def; }
  DCPragma* get_pragmas() const { return pragmas; }
  // The flow's name, or "FLOW_" and its position for an unnamed flow.
  std::string getFlowName() const;

 private:
  int index = -1;
  DCFlowDef* def = nullptr;
  DCPragma* pragmas = nullptr;
};

// ---- definitions ----------------------------------------------------------------

class DCEquation;
class DCMemo;
class DCProcCall;
class DCNodeCall;
class DCActCall;
class DCWindow;

class DCDef {
 public:
  virtual ~DCDef() = default;
  virtual DCEquation* is_equation() { return nullptr; }
  virtual DCMemo* is_memo() { return nullptr; }
  virtual DCProcCall* is_proc_call() { return nullptr; }
  virtual DCNodeCall* is_node_call() { return nullptr; }
  virtual DCActCall* is_act_call() { return nullptr; }
  virtual DCWindow* is_window() { return nullptr; }
};

// A left part and an expression: the common shape of equations, memos and windows.
class DCAssignDef : public DCDef {
 public:
  DCAssignDef(DCFlowRef* left, DCExp* right) : left_part(left), right_part(right) {}
  DCFlowRef* get_left_part() const { return left_part; }
  DCExp* get_right_part() const { return right_part; }

 private:
  DCFlowRef* left_part;
  DCExp* right_part;
};

class DCEquation : public DCAssignDef {
 public:
  using DCAssignDef::DCAssignDef;
  DCEquation* is_equation() override { return this; }
};

// The left part is a register whose next value is the right part.
class DCMemo : public DCAssignDef {
 public:
  using DCAssignDef::DCAssignDef;
  DCMemo* is_memo() override { return this; }
};

class DCWindow : public DCAssignDef {
 public:
  using DCAssignDef::DCAssignDef;
  DCWindow* is_window() override { return this; }
};

// A call with input expressions and output references, kept as arrays in order.
class DCCallDef : public DCDef {
 public:
  DCCallDef(DCIndex callee, DCExp* ins, DCFlowRef* outs)
      : callee(callee), actual_ins(DCExp::to_tab(ins)), actual_outs(DCFlowRef::to_tab(outs)) {}
  int get_nb_actual_ins() const { return static_cast<int>(actual_ins.size()); }
  const std::vector<DCExp*>& get_actual_ins() const { return actual_ins; }
  int get_nb_actual_outs() const { return static_cast<int>(actual_outs.size()); }
  DCFlowRef* get_actual_out(int i) const { return actual_outs.at(i); }
  const std::vector<DCFlowRef*>& get_actual_outs() const { return actual_outs; }

 protected:
  DCIndex callee;

 private:
  std::vector<DCExp*> actual_ins;
  std::vector<DCFlowRef*> actual_outs;
};

class DCProcCall : public DCCallDef {
 public:
  using DCCallDef::DCCallDef;
  DCProcCall* is_proc_call() override { return this; }
  DCIndex get_proc_index() const { return callee; }
};

class DCNodeCall : public DCCallDef {
 public:
  using DCCallDef::DCCallDef;
  DCNodeCall* is_node_call() override { return this; }
  DCIndex get_node_index() const { return callee; }
};

// Action number action_index called on a flow.
class DCActCall : public DCDef {
 public:
  DCActCall(DCFlowRef* flow_ref, int action_index) : flow_ref(flow_ref), action_index(action_index) {}
  DCActCall* is_act_call() override { return this; }
  DCFlowRef* get_flow_ref() const { return flow_ref; }
  int get_action_index() const { return action_index; }

 private:
  DCFlowRef* flow_ref;
  int action_index;
};

class DCDefEntry {
 public:
  void init(int i, DCDef* d, DCExp* a, DCPragma* p) { index = i, def = d, activation = a, pragmas = p; }
  // Takes definition, activation and pragmas of other under position i.
  void initFrom(int i, const DCDefEntry& other) { init(i, other.def, other.activation, other.pragmas); }
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  DCDef* get_def() const { return def; }
  // Guard of the definition: a flow reference or a constant (@$1: always).
  DCExp* get_activation() const { return activation; }
  DCPragma* get_pragmas() const { return pragmas; }

 private:
  int index = -1;
  DCDef* def = nullptr;
  DCExp* activation = nullptr;
  DCPragma* pragmas = nullptr;
};

// The left parts depend on the right parts under the activation.
class DCDependDef {
 public:
  DCDependDef(DCFlowRef* lefts, DCFlowRef* rights, DCExp* activation)
      : left_parts(DCFlowRef::to_tab(lefts)), right_parts(DCFlowRef::to_tab(rights)), activation(activation) {}
  int get_nb_left_parts() const { return static_cast<int>(left_parts.size()); }
  DCFlowRef* get_left_part(int i) const { return left_parts.at(i); }
  int get_nb_right_parts() const { return static_cast<int>(right_parts.size()); }
  DCFlowRef* get_right_part(int i) const { return right_parts.at(i); }
  DCExp* get_activation() const { return activation; }

 private:
  std::vector<DCFlowRef*> left_parts;
  std::vector<DCFlowRef*> right_parts;
  DCExp* activation;
};

class DCDependEntry {
 public:
  void init(int i, DCDependDef* d, DCPragma* p) { index = i, def = d, pragmas = p; }
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  DCDependDef* get_def() const { return def; }
  DCPragma* get_pragmas() const { return pragmas; }

 private:
  int index = -1;
  DCDependDef* def = nullptr;
  DCPragma* pragmas = nullptr;
};

// ---- given node ------------------------------------------------------------------

// A node with a body. All flows share one table: inputs, then outputs, assertion
// flows and local flows.
class DCGivenNode : public DCNodeDef {
 public:
  DCGivenNode(DCText name, int nb_flows, DCPragma* pragmas);

  DCGivenNode* is_given() override { return this; }
  DCText get_flow_name(int i) const override;     // declared name; bad index ends the program
  DCExp* get_default_value(int i) const override;  // bad index ends the program
  int get_nb_flows() const override { return nb_flows; }
  // One past the highest flow position that an entry fills. Every flow that a
  // reference of a complete package names lies below it, while the declared
  // count of "flows:" may be far larger than what the file fills: storage per
  // flow is sized from this bound.
  int get_flow_bound() const { return flow_table.bound(); }

  // Group sizes; the groups together may not hold more than nb_flows flows.
  void set_nb_ins(int n, DCPragma* pragmas);
  void set_nb_outs(int n, DCPragma* pragmas);
  void set_nb_asserts(int n, DCPragma* pragmas);
  void set_nb_locals(int n, DCPragma* pragmas);

  void add_flow_entry(int index, DCFlowDef* def, DCPragma* pragmas);
  // The definition of flow i; a position out of bounds or never filled ends the
  // program.
  DCFlowDef* get_flow_def(int i) const;
  // The entry of flow i (undefined entry for a position never filled); a
  // position out of bounds ends the program.
  const DCFlowEntry& getFlowEntry(int i) const;

  // count -1 (or less): definitions are external, no table.
  virtual void init_def_table(int count, DCPragma* pragmas);
  virtual void init_assert_def_table(int count, DCPragma* pragmas);
  virtual void init_dependence_table(int count, DCPragma* pragmas);
  virtual void add_assert_def_entry(int index, DCDef* def, DCExp* activation, DCPragma* pragmas);
  virtual void add_dependence_entry(int index, DCDependDef* def, DCPragma* pragmas);
  virtual void add_def_entry(int index, DCDef* def, DCExp* activation, DCPragma* pragmas);
  virtual void copy_def_entry(int index, const DCDefEntry& entry);

  // Group positions; an empty group has its last position before its first.
  int first_input() const { return 0; }
  int last_input() const { return nb_in_flows - 1; }
  int first_output() const { return nb_in_flows; }
  int last_output() const { return first_output() + nb_out_flows - 1; }
  int first_assert() const { return nb_in_flows + nb_out_flows; }
  int last_assert() const { return first_assert() + nb_assert_flows - 1; }
  int first_local() const { return first_assert() + nb_assert_flows; }
  int last_local() const { return first_local() + nb_local_flows - 1; }

  DCPragma* get_in_flows_pragmas() const { return in_flows_pragmas; }
  DCPragma* get_out_flows_pragmas() const { return out_flows_pragmas; }
  DCPragma* get_assert_flows_pragmas() const { return assert_flows_pragmas; }
  DCPragma* get_local_flows_pragmas() const { return local_flows_pragmas; }

  int get_nb_defs() const { return nb_defs; }  // -1 for a node declared "extern:"
  int get_nb_assert_defs() const { return nb_assert_defs; }
  int get_nb_dependences() const { return nb_dependences; }
  DCPragma* get_def_pragmas() const { return def_pragmas; }
  DCPragma* get_assert_def_pragmas() const { return assert_def_pragmas; }
  DCPragma* get_dependence_pragmas() const { return dependence_pragmas; }
  bool external_def() const { return nb_defs == -1; }

  // Tables by position; unfilled positions read as undefined entries.
  const DCTable<DCFlowEntry>& get_flow_table() const { return flow_table; }
  const DCTable<DCDefEntry>& get_def_table() const { return def_table; }
  const DCTable<DCDefEntry>& get_assert_def_table() const { return assert_def_table; }
  const DCTable<DCDependEntry>& get_dependence_table() const { return dependence_table; }

  int get_def_table_index() const { return def_table_index; }
  int succ_def_table_index() { return def_table_index++; }

 private:
  void check_group_sizes(const char* operation, int n) const;
  // Stores a group's size and pragmas, then checks the sizes of all groups.
  void set_group(const char* operation, int& size, DCPragma*& group_pragmas, int n, DCPragma* p);

  int nb_flows;
  int nb_in_flows = 0, nb_out_flows = 0, nb_assert_flows = 0, nb_local_flows = 0;
  DCPragma* in_flows_pragmas = nullptr;
  DCPragma* out_flows_pragmas = nullptr;
  DCPragma* assert_flows_pragmas = nullptr;
  DCPragma* local_flows_pragmas = nullptr;
  DCTable<DCFlowEntry> flow_table;
  std::vector<int> group_entries;  // flow entries read since the last group was closed
  int nb_defs = 0, nb_assert_defs = 0, nb_dependences = 0;
  DCPragma* def_pragmas = nullptr;
  DCPragma* assert_def_pragmas = nullptr;
  DCPragma* dependence_pragmas = nullptr;
  DCTable<DCDefEntry> def_table;
  DCTable<DCDefEntry> assert_def_table;
  DCTable<DCDependEntry> dependence_table;
  int def_table_index = 0;  // cursor over the definition table
};

}  // namespace hadel

#endif
