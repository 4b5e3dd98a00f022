// A dc package: its seven tables, the factory through which the reader builds
// every model object, and the queries of names and predefined entries.
#ifndef HADEL_DCPACKAGE_H
#define HADEL_DCPACKAGE_H

#include "hadel/DCDecl.h"
#include "hadel/DCNode.h"

namespace hadel {

class DCPackage {
 public:
  DCPackage(DCText name, DCPackage* next, DCPragma* pragmas);

  // ---- building (the reader calls these in file order) ----
  void init_package_table(int size, DCPragma* pragmas);
  void add_package_entry(int index, DCText name, DCPragma* pragmas);
  void init_action_package(DCText name, DCPragma* pragmas);

  void init_type_table(int size, DCPragma* pragmas);
  void add_type_entry(int index, DCTypeDef* def, DCPragma* pragmas);
  DCExternalType* new_external_type(DCText name);
  DCImportedType* new_imported_type(DCText name, int package_index);
  void init_constant_table(int size, DCPragma* pragmas);
  void add_constant_entry(int index, DCConstantDef* def, DCPragma* pragmas);
  DCExternalConst* new_external_const(DCText name, DCIndex type);
  DCImportedConst* new_imported_const(DCText name, int package_index);
  DCGivenConst* new_given_const(DCText name, DCIndex type, DCExp* value);
  void init_function_table(int size, DCPragma* pragmas);
  void add_function_entry(int index, DCFunctionDef* def, DCPragma* pragmas);
  DCExternalFunc* new_external_func(DCText name, DCIndex type, DCParameter* parameters,
                                    DCProcessProperty property);
  DCImportedFunc* new_imported_func(DCText name, int package_index);
  void init_proc_table(int size, DCPragma* pragmas);
  void add_proc_entry(int index, DCProcDef* def, DCPragma* pragmas);
  DCParameter* new_parameter(DCText name, DCIndex type, DCPragma* pragmas);
  DCImportedProc* new_imported_proc(DCText name, int package_index);
  DCExternalProc* new_external_proc(DCText name, DCParameter* ins, DCParameter* outs,
                                    DCProcessProperty property);
  void init_instance_table(int size, int root_index);
  void add_instance_entry(int index, DCInstanceDef* def);
  DCInstanceDef* new_instance(DCText name, int parent_index, DCPragma* pragmas);
  void init_node_table(int size, DCPragma* pragmas);
  void add_node_entry(int index, DCNodeDef* def);
  DCImportedNode* new_imported_node(DCText name, int package_index, DCPragma* pragmas);
  DCGivenNode* new_given_node(DCText name, int nb_flows, DCPragma* pragmas);
  DCFlowDef* new_flow_def(DCText name, DCIndex type, DCExp* default_value,
                                  DCAssertAttributeList* attributes);
  DCAssertAttributeList* new_assert_attribute_list(DCAssertAttribute attribute);
  DCFlowAccess* new_flow_access(int flow_index, DCPragma* pragmas);
  DCFieldAccess* new_field_access(DCFlowRef* ref, int field_index, DCPragma* pragmas);
  DCArrayAccess* new_array_access(DCFlowRef* ref, DCExp* index, DCPragma* pragmas);
  DCEquation* new_equation(DCFlowRef* left, DCExp* right);
  DCMemo* new_memo(DCFlowRef* left, DCExp* right);
  DCNodeCall* new_node_call(DCIndex node, DCExp* ins, DCFlowRef* outs);
  DCProcCall* new_proc_call(DCIndex proc, DCExp* ins, DCFlowRef* outs);
  DCActCall* new_act_call(DCFlowRef* ref, int action_index);
  DCWindow* new_window(DCFlowRef* left, DCExp* right);
  DCDependDef* new_depend_def(DCFlowRef* lefts, DCFlowRef* rights, DCExp* activation);
  DCRecordType* new_record_type(DCText name, int nb_fields);
  DCFieldValue* new_field_value(int field_index, DCExp* value);
  DCArrayType* new_array_type(DCText name, DCExp* size, DCIndex type);
  DCPartAccess* new_part_access(DCFlowRef* array_access, DCRange* ranges);
  DCRange* new_range(int symbolic_index, DCExp* lower, DCExp* upper);
  DCArrayValue* new_array_value(DCFlowRef* ref, DCExp* value);

  // Checks, once the package is complete, that every reference it holds to a
  // flow, type, constant, function, procedure, node or imported package names a
  // position in bounds that an entry fills; a bad one ends the program.
  void check_references() const;

  // ---- queries ----
  DCText get_package_name() const { return name; }
  DCPragma* get_pragmas() const { return pragmas; }
  DCPackage* get_next() const { return next; }  // the package read before this one
  DCText get_action_package() const { return action_package; }
  DCPragma* get_action_package_pragmas() const { return action_package_pragmas; }

  const DCTable<DCPackageEntry>& get_package_table() const { return package_table; }
  const DCTable<DCTypeEntry>& get_type_table() const { return type_table; }
  const DCTable<DCConstantEntry>& get_constant_table() const { return constant_table; }
  const DCTable<DCFunctionEntry>& get_function_table() const { return function_table; }
  const DCTable<DCProcEntry>& get_proc_table() const { return proc_table; }
  const DCTable<DCInstanceEntry>& get_instance_table() const { return instance_table; }
  const DCTable<DCNodeEntry>& get_node_table() const { return node_table; }
  int get_instance_root_index() const { return instance_root_index; }
  int get_type_table_size() const { return type_table.size(); }
  int get_constant_table_size() const { return constant_table.size(); }
  int get_function_table_size() const { return function_table.size(); }
  int get_proc_table_size() const { return proc_table.size(); }
  int get_instance_table_size() const { return instance_table.size(); }
  int get_node_table_size() const { return node_table.size(); }
  DCPragma* get_package_table_pragmas() const { return package_table_pragmas; }
  DCPragma* get_type_table_pragmas() const { return type_table_pragmas; }
  DCPragma* get_constant_table_pragmas() const { return constant_table_pragmas; }
  DCPragma* get_function_table_pragmas() const { return function_table_pragmas; }
  DCPragma* get_proc_table_pragmas() const { return proc_table_pragmas; }
  DCPragma* get_node_table_pragmas() const { return node_table_pragmas; }

  // Access to one user entry: a position out of bounds ends the program with
  // "DCPackage::get_<kind>_def : index '<i>' out of bounds"; a position never
  // filled gives nullptr. Predefined references give nullptr, except for
  // get_type_def, where they are an internal error.
  const DCPackageEntry& get_package_entry(int i) const;
  DCTypeDef* get_type_def(DCIndex type) const;
  DCConstantDef* get_const_def(DCIndex constant) const;
  DCFunctionDef* get_function_def(DCIndex function) const;
  DCProcDef* get_proc_def(DCIndex proc) const;
  DCNodeDef* get_node_def(DCIndex node) const;

  // Names: a predefined entry that does not exist gives "undefined".
  DCText get_type_name(DCIndex type, FN_TARGET target) const;
  DCText get_const_name(DCIndex constant) const;
  DCText get_function_name(DCIndex function) const;
  DCText get_proc_name(DCIndex proc) const;  // a predefined procedure is an internal error
  DCText get_node_name(DCIndex node) const;  // a predefined node is an internal error

  // For predefined function n (0 to 43): stores n and the target's form and
  // returns the row's format; otherwise NULL_FORMAT and both outputs unchanged.
  DCOperatorFormat pty_call_format(DCIndex function, FN_TARGET target, FN_ID& id, DCText& text) const;

 private:
  void init();
  void check_type_ref(DCIndex type) const;
  void check_exp(const DCExp* exp, const DCGivenNode* node) const;
  void check_flow_ref(const DCFlowRef* ref, const DCGivenNode* node) const;
  void check_node(const DCGivenNode* node) const;

  DCText name;
  DCPragma* pragmas;
  DCPackage* next;
  DCPragma* package_table_pragmas = nullptr;
  DCTable<DCPackageEntry> package_table;
  DCPragma* action_package_pragmas = nullptr;
  DCText action_package = nullptr;
  DCPragma* type_table_pragmas = nullptr;
  DCTable<DCTypeEntry> type_table;
  DCPragma* constant_table_pragmas = nullptr;
  DCTable<DCConstantEntry> constant_table;
  DCPragma* function_table_pragmas = nullptr;
  DCTable<DCFunctionEntry> function_table;
  DCPragma* proc_table_pragmas = nullptr;
  DCTable<DCProcEntry> proc_table;
  DCTable<DCInstanceEntry> instance_table;
  int instance_root_index = 0;
  DCPragma* node_table_pragmas = nullptr;
  DCTable<DCNodeEntry> node_table;
};

}  // namespace hadel

#endif
