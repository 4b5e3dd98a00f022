// Declarations of a dc package: types, constants, functions, procedures,
// parameters, instances, nodes, and the entries of the package's tables.
#ifndef HADEL_DCDECL_H
#define HADEL_DCDECL_H

#include <map>

#include "hadel/DCBase.h"

namespace hadel {

// Models what a dc package declares as small objects holding names, indexes and pointers. Types,
// constants, functions, procedures and nodes each have a base class whose virtual is_ queries
// return nullptr, and a subclass overrides the one for its own kind; code picks a case by testing
// the result. Declarations refer to types by DCIndex and to other packages by table position, so a
// reference must be resolved through the package before use. The entry classes tie a definition to
// its table position, and init() turns an entry from undefined to defined. No destructor here
// frees the objects pointed to.
class DCExp;
class DCGivenNode;

// ---- types ----------------------------------------------------------------

class DCExternalType;
// Named before DCTypeDef because its kind queries return pointers to its own subclasses, which can
// only be defined after it.
class DCImportedType;
class DCRecordType;
class DCArrayType;

// Each subclass below overrides exactly one kind query, so for a given object at most one of the
// four gives a non-null result. Test the pointer before use, as chain_type() does with is_record()
// and is_array().
class DCTypeDef {
 public:
  explicit DCTypeDef(DCText name) : typeName(name) {}
  virtual ~DCTypeDef() = default;
  DCText get_name() const { return typeName; }  // nullptr for an anonymous type
  // Kind queries: the object itself as the asked-for kind, or nullptr.
  virtual DCExternalType* is_external() { return nullptr; }
  virtual DCImportedType* is_imported() { return nullptr; }
  virtual DCRecordType* is_record() { return nullptr; }
  virtual DCArrayType* is_array() { return nullptr; }

 private:
  DCText typeName;
};

class DCExternalType : public DCTypeDef {
 public:
  using DCTypeDef::DCTypeDef;
  DCExternalType* is_external() override { return this; }
};

// Carries only a name and a package table position, so its structure has to be looked up in that
// package; is_record() and is_array() give nullptr even if the type is a record or an array there.
class DCImportedType : public DCTypeDef {
 public:
  DCImportedType(DCText name, int package_index) : DCTypeDef(name), package_index(package_index) {}
  DCImportedType* is_imported() override { return this; }
  int get_package_index() const { return package_index; }

 private:
  int package_index;  // entry of the package table
};

// A record of `size` fields; fields not given keep an empty name, user type 0
// and no pragmas.
class DCRecordType : public DCTypeDef {
 public:
  // The size is fixed here and no field exists yet. With size 3, add_field() takes indexes 0 to 2,
  // in any order.
  DCRecordType(DCText name, int size) : DCTypeDef(name), size(size) {}
  DCRecordType* is_record() override { return this; }
  // The declared number of fields, not the number given: a record of size 3 with only field 1
  // filled still answers 3.
  int get_size() const { return size; }
  // Fills field index; a bad or repeated index ends the program.
  void add_field(int index, DCText name, DCIndex type, DCPragma* pragmas);
  DCText get_field_name(int i) const;  // "" for a field not given
  DCIndex get_field_type(int i) const;
  DCPragma* get_field_pragmas(int i) const;
  // Tells a field that was never given from one given with user type 0, which get_field_type()
  // alone cannot do.
  bool is_field_given(int i) const { return fields.count(i) != 0; }
  // Calls f(i) for every field i given, in position order.
  template <class F>
  void for_each_given_field(F f) const {
    for (const auto& kv : fields) f(kv.first);
  }

 private:
  struct Field {
    DCText name;
    DCIndex type;
    DCPragma* pragmas;
  };
  int size;
  // The presence of a key is the only mark that a field was given, so a lookup must not insert a
  // default here.
  std::map<int, Field> fields;  // the fields given, by position
};

// The size is an expression because it may name a constant: with DCE_CONST_INDEX the number has to
// be fetched from that constant, with DCE_INT_VALUE it is read by get_int_val().
class DCArrayType : public DCTypeDef {
 public:
  DCArrayType(DCText name, DCExp* size, DCIndex type) : DCTypeDef(name), size(size), type(type) {}
  DCArrayType* is_array() override { return this; }
  DCExp* get_size() const { return size; }  // DCE_CONST_INDEX or DCE_INT_VALUE
  // For an array of arrays this names the inner array type, so each subscript peels off one level.
  DCIndex get_type() const { return type; }  // element type

 private:
  DCExp* size;
  DCIndex type;
};

// ---- constants ------------------------------------------------------------

class DCExternalConst;
class DCImportedConst;
class DCGivenConst;

// The base has no type getter, as an imported constant does not know its type; callers must first
// narrow to the external or the given kind.
class DCConstantDef {
 public:
  explicit DCConstantDef(DCText name) : name(name) {}
  virtual ~DCConstantDef() = default;
  DCText get_name() const { return name; }
  virtual DCExternalConst* is_external() { return nullptr; }
  virtual DCImportedConst* is_imported() { return nullptr; }
  virtual DCGivenConst* is_given() { return nullptr; }

 private:
  DCText name;
};

class DCExternalConst : public DCConstantDef {
 public:
  DCExternalConst(DCText name, DCIndex type) : DCConstantDef(name), type(type) {}
  DCExternalConst* is_external() override { return this; }
  DCIndex get_type() const { return type; }

 private:
  DCIndex type;
};

// Knows neither type nor value: both have to come from the package at package_index.
class DCImportedConst : public DCConstantDef {
 public:
  DCImportedConst(DCText name, int package_index) : DCConstantDef(name), package_index(package_index) {}
  DCImportedConst* is_imported() override { return this; }
  int get_package_index() const { return package_index; }

 private:
  int package_index;
};

class DCGivenConst : public DCConstantDef {
 public:
  DCGivenConst(DCText name, DCIndex type, DCExp* value) : DCConstantDef(name), type(type), value(value) {}
  DCGivenConst* is_given() override { return this; }
  DCIndex get_type() const { return type; }
  DCExp* get_value() const { return value; }

 private:
  DCIndex type;
  DCExp* value;
};

// ---- parameters, functions, procedures --------------------------------------

// A parameter of a function or procedure; cells of a parameter list.
class DCParameter : public DCListCell<DCParameter> {
 public:
  DCParameter(DCText name, DCIndex type, DCPragma* pragmas) : name(name), type(type), pragmas(pragmas) {}
  DCText get_name() const { return name; }  // nullptr for an unnamed parameter
  DCIndex get_type() const { return type; }
  DCText get_type_name() const { return type_name; }  // nullptr: never set
  DCPragma* get_pragmas() const { return pragmas; }

 private:
  DCText name;
  DCIndex type;
  DCText type_name = nullptr;
  DCPragma* pragmas;
};

class DCExternalFunc;
class DCImportedFunc;

class DCFunctionDef {
 public:
  explicit DCFunctionDef(DCText name) : name(name) {}
  virtual ~DCFunctionDef() = default;
  DCText get_name() const { return name; }
  virtual DCExternalFunc* is_external() { return nullptr; }
  virtual DCImportedFunc* is_imported() { return nullptr; }

 private:
  DCText name;
};

class DCExternalFunc : public DCFunctionDef {
 public:
  DCExternalFunc(DCText name, DCIndex type, DCParameter* parameters, DCProcessProperty property)
      : DCFunctionDef(name), type(type), parameters(parameters), process_property(property) {}
  DCExternalFunc* is_external() override { return this; }
  DCIndex getType() const { return type; }  // result type
  DCParameter* get_parameters() const { return parameters; }
  DCProcessProperty get_process_property() const { return process_property; }
  // Names of the wires that carry this function's call results, newest first.
  StringList* getWireNameList() const { return wire_name_list; }
  // Puts the name in front and stores the new head, so adding a and then b gives b, a. A pointer
  // taken earlier from getWireNameList() does not show names added later.
  void addWireName(const std::string& name) { wire_name_list = StringList::consElem(wire_name_list, name); }

 private:
  DCIndex type;
  DCParameter* parameters;
  DCProcessProperty process_property;
  StringList* wire_name_list = nullptr;
};

class DCImportedFunc : public DCFunctionDef {
 public:
  DCImportedFunc(DCText name, int package_index) : DCFunctionDef(name), package_index(package_index) {}
  DCImportedFunc* is_imported() override { return this; }
  int get_package_index() const { return package_index; }

 private:
  int package_index;
};

class DCExternalProc;
class DCImportedProc;

class DCProcDef {
 public:
  explicit DCProcDef(DCText name) : name(name) {}
  virtual ~DCProcDef() = default;
  DCText get_name() const { return name; }
  virtual DCExternalProc* is_external() { return nullptr; }
  virtual DCImportedProc* is_imported() { return nullptr; }

 private:
  DCText name;
};

// A procedure hands back its results through a second parameter list, where a function has a
// single result type.
class DCExternalProc : public DCProcDef {
 public:
  DCExternalProc(DCText name, DCParameter* ins, DCParameter* outs, DCProcessProperty property)
      : DCProcDef(name), input_parameters(ins), output_parameters(outs), process_property(property) {}
  DCExternalProc* is_external() override { return this; }
  DCParameter* get_input_parameters() const { return input_parameters; }
  DCParameter* get_output_parameters() const { return output_parameters; }
  DCProcessProperty get_process_property() const { return process_property; }

 private:
  DCParameter* input_parameters;
  DCParameter* output_parameters;
  DCProcessProperty process_property;
};

class DCImportedProc : public DCProcDef {
 public:
  DCImportedProc(DCText name, int package_index) : DCProcDef(name), package_index(package_index) {}
  DCImportedProc* is_imported() override { return this; }
  int get_package_index() const { return package_index; }

 private:
  int package_index;
};

// ---- instances and nodes ------------------------------------------------------

class DCInstanceDef {
 public:
  DCInstanceDef(DCText name, int parent_index, DCPragma* pragmas)
      : instance_name(name), parent_index(parent_index), pragmas(pragmas) {}
  DCText get_instance_name() const { return instance_name; }
  int get_parent_index() const { return parent_index; }
  DCPragma* get_pragmas() const { return pragmas; }

 private:
  DCText instance_name;
  int parent_index;
  DCPragma* pragmas;
};

class DCImportedNode;

// The flow queries can be asked of either kind of node, but a bad position is answered
// differently: a given node reports an index error, an imported one returns nullptr.
class DCNodeDef {
 public:
  DCNodeDef(DCText name, DCPragma* pragmas) : name(name), pragmas(pragmas) {}
  virtual ~DCNodeDef() = default;
  DCText get_name() const { return name; }
  DCPragma* get_pragmas() const { return pragmas; }
  virtual DCGivenNode* is_given() { return nullptr; }
  virtual DCImportedNode* is_imported() { return nullptr; }
  virtual DCText get_flow_name(int i) const = 0;
  virtual DCExp* get_default_value(int i) const = 0;
  virtual int get_nb_flows() const = 0;

 private:
  DCText name;
  DCPragma* pragmas;
};

// Answers as a node without flows: the count is 0, so a loop over the flows does nothing. The
// nullptr from get_flow_name() says nothing about the flow itself; check is_imported() before
// reading it as an unnamed flow.
class DCImportedNode : public DCNodeDef {
 public:
  DCImportedNode(DCText name, int package_index, DCPragma* pragmas)
      : DCNodeDef(name, pragmas), package_index(package_index) {}
  DCImportedNode* is_imported() override { return this; }
  DCText get_flow_name(int) const override { return nullptr; }
  DCExp* get_default_value(int) const override { return nullptr; }
  int get_nb_flows() const override { return 0; }
  int get_package_index() const { return package_index; }

 private:
  int package_index;
};

// ---- entries of the package tables (index -1: position never filled) ----------

class DCPackageEntry {
 public:
  // A negative i would leave the entry undefined, and a second call overwrites the first without
  // notice, so duplicates have to be refused before calling.
  void init(int i, DCText n, DCPragma* p) { index = i, name = n, pragmas = p; }
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  DCText get_name() const { return name; }
  DCPragma* get_pragmas() const { return pragmas; }

 private:
  // Not 0, because 0 is a valid table position.
  int index = -1;
  DCText name = nullptr;
  DCPragma* pragmas = nullptr;
};

// Entry of a table of definitions of class D (types, constants, functions,
// procedures).
template <class D>
class DCDeclEntry {
 public:
  void init(int i, D* d, DCPragma* p) { index = i, def = d, pragmas = p; }
  // Looks at the index and not at def, so an entry initialised with a null definition still counts
  // as defined.
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  D* get_def() const { return def; }
  DCPragma* get_pragmas() const { return pragmas; }

 private:
  int index = -1;
  D* def = nullptr;
  DCPragma* pragmas = nullptr;
};

using DCTypeEntry = DCDeclEntry<DCTypeDef>;
using DCConstantEntry = DCDeclEntry<DCConstantDef>;
using DCFunctionEntry = DCDeclEntry<DCFunctionDef>;
using DCProcEntry = DCDeclEntry<DCProcDef>;

class DCInstanceEntry {
 public:
  void init(int i, DCInstanceDef* d) { index = i, def = d; }
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  DCInstanceDef* get_def() const { return def; }

 private:
  int index = -1;
  DCInstanceDef* def = nullptr;
};

class DCNodeEntry {
 public:
  void init(int i, DCNodeDef* d) { index = i, def = d; }
  bool is_defined() const { return index >= 0; }
  int get_index() const { return index; }
  DCNodeDef* get_def() const { return def; }

 private:
  int index = -1;
  DCNodeDef* def = nullptr;
};

}  // namespace hadel

#endif
