// tolva's dc package: the expressions, flows, definitions, pragmas, dependences and
// tables in which one sc module is built before it is written as dc text.
#ifndef SCTODC_DCMODEL_H
#define SCTODC_DCMODEL_H

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace sctodc {

class DCFlow;
class DCLayout;
class DCPackage;

// A reference to a table entry: undefined, numbered (an entry of the module itself)
// or predefined (an entry that every package has).
class DCIndex {
 public:
  enum class Kind : unsigned char { Undefined, Numbered, Predefined };

  DCIndex() = default;  // undefined
  static DCIndex Num(int value) { return DCIndex(Kind::Numbered, value); }
  static DCIndex Predefined(int value) { return DCIndex(Kind::Predefined, value); }
  static DCIndex Undefined() { return DCIndex(); }

  bool isDefined() const { return kind_ != Kind::Undefined; }
  bool isUndefined() const { return kind_ == Kind::Undefined; }
  bool isPredefined() const { return kind_ == Kind::Predefined; }
  bool isNumbered() const { return kind_ == Kind::Numbered; }
  int value() const { return value_; }  // -1 when undefined
  bool operator==(const DCIndex& other) const {
    return kind_ == other.kind_ && value_ == other.value_;
  }
  bool operator!=(const DCIndex& other) const { return !(*this == other); }
  // A number alone, "$" and a number, or "-".
  void print(std::ostream& out) const;

 private:
  DCIndex(Kind kind, int value) : kind_(kind), value_(value) {}
  Kind kind_ = Kind::Undefined;
  int value_ = -1;
};

std::ostream& operator<<(std::ostream& out, const DCIndex& index);

// ---------------------------------------------------------------- expressions

class DCExpr;
using DCExprPtr = std::unique_ptr<DCExpr>;

class DCExpr {
 public:
  virtual ~DCExpr() = default;
  virtual bool isInteger() const { return false; }
  virtual bool isFloat() const { return false; }
  virtual bool isDouble() const { return false; }
  virtual bool isConstantRef() const { return false; }
  virtual bool isFunCall() const { return false; }
  virtual bool isFlowRef() const { return false; }
  virtual bool isNetRef() const { return false; }
  virtual void print(std::ostream& out, const DCPackage& package) const {}
  virtual DCExprPtr clone() const = 0;
};

class DCInteger : public DCExpr {
 public:
  explicit DCInteger(int value) : value_(value) {}
  bool isInteger() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override { return std::make_unique<DCInteger>(value_); }
  int value() const { return value_; }

 private:
  int value_;
};

// Float and double immediates keep the sc literal's text as it was read.
class DCFloat : public DCExpr {
 public:
  explicit DCFloat(std::string text) : text_(std::move(text)) {}
  bool isFloat() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override { return std::make_unique<DCFloat>(text_); }

 private:
  std::string text_;
};

class DCDouble : public DCExpr {
 public:
  explicit DCDouble(std::string text) : text_(std::move(text)) {}
  bool isDouble() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override { return std::make_unique<DCDouble>(text_); }

 private:
  std::string text_;
};

class DCConstantRef : public DCExpr {
 public:
  explicit DCConstantRef(DCIndex constant) : constant_(constant) {}
  bool isConstantRef() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override { return std::make_unique<DCConstantRef>(constant_); }
  DCIndex constant() const { return constant_; }

 private:
  DCIndex constant_;
};

// A call of a dc function. Folded net expressions nest calls as deep as a net has
// operands, so printing, cloning and deleting walk the tree without recursion.
class DCFunCall : public DCExpr {
 public:
  explicit DCFunCall(DCIndex function, std::vector<DCExprPtr> args = {})
      : function_(function), args_(std::move(args)) {}
  ~DCFunCall() override;
  bool isFunCall() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override;
  DCIndex function() const { return function_; }
  const std::vector<DCExprPtr>& args() const { return args_; }

 private:
  DCIndex function_;
  std::vector<DCExprPtr> args_;
};

class DCFlowRef : public DCExpr {
 public:
  explicit DCFlowRef(const DCFlow* flow) : flow_(flow) {}
  bool isFlowRef() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override { return std::make_unique<DCFlowRef>(flow_); }
  const DCFlow* flow() const { return flow_; }

 private:
  const DCFlow* flow_;
};

// A reference to an sc net: a constant net prints as a constant, a numbered net as
// the flow that the translation recorded for it (read through the package's net map).
class DCNetRef : public DCExpr {
 public:
  explicit DCNetRef(DCIndex net) : net_(net) {}
  bool isNetRef() const override { return true; }
  void print(std::ostream& out, const DCPackage& package) const override;
  DCExprPtr clone() const override { return std::make_unique<DCNetRef>(net_); }
  DCIndex net() const { return net_; }

 private:
  DCIndex net_;
};

// ---------------------------------------------------------------- pragmas

class SinglePragma {
 public:
  virtual ~SinglePragma() = default;
  virtual bool isControl() const { return false; }
  virtual bool isValue() const { return false; }
  virtual bool isMov() const { return false; }
  virtual bool isIsMov() const { return false; }
  virtual bool isBootRegister() const { return false; }
  virtual void print(std::ostream& out) const;
};

class ControlPragma : public SinglePragma {
 public:
  explicit ControlPragma(std::string text) : text_(std::move(text)) {}
  bool isControl() const override { return true; }
  void print(std::ostream& out) const override;

 private:
  std::string text_;
};

class ValuePragma : public SinglePragma {
 public:
  explicit ValuePragma(std::string text) : text_(std::move(text)) {}
  bool isValue() const override { return true; }
  void print(std::ostream& out) const override;

 private:
  std::string text_;
};

// On an output equation: the number of the definition that moves the signal's value.
class MovPragma : public SinglePragma {
 public:
  explicit MovPragma(int number) : number_(number) {}
  bool isMov() const override { return true; }
  void print(std::ostream& out) const override;

 private:
  int number_;
};

class IsMovPragma : public SinglePragma {
 public:
  bool isIsMov() const override { return true; }
  void print(std::ostream& out) const override;
};

class BootRegisterPragma : public SinglePragma {
 public:
  explicit BootRegisterPragma(std::string text) : text_(std::move(text)) {}
  bool isBootRegister() const override { return true; }
  void print(std::ostream& out) const override;

 private:
  std::string text_;
};

class SinglePragmaList {
 public:
  void append(std::unique_ptr<SinglePragma> pragma) { items_.push_back(std::move(pragma)); }
  bool empty() const { return items_.empty(); }
  int count() const { return static_cast<int>(items_.size()); }
  const SinglePragma* findControl() const;
  const SinglePragma* findValue() const;
  const SinglePragma* findMov() const;
  const SinglePragma* findIsMov() const;
  const SinglePragma* findBootRegister() const;
  // The first pragma of each kind, in the order control, value, mov, is-mov, boot
  // register, with nothing between them; further pragmas of a kind are not written.
  void print(std::ostream& out) const;

 private:
  std::vector<std::unique_ptr<SinglePragma>> items_;
};

// ---------------------------------------------------------------- flows

class DCFlow {
 public:
  DCFlow(std::string name, DCIndex type, SinglePragmaList pragmas = {})
      : name_(std::move(name)), type_(type), pragmas_(std::move(pragmas)) {}
  DCFlow(std::string name, DCIndex type, DCExprPtr value, SinglePragmaList pragmas = {})
      : name_(std::move(name)), type_(type), value_(std::move(value)),
        pragmas_(std::move(pragmas)) {}
  virtual ~DCFlow() = default;

  int number() const { return number_; }
  void setNumber(int number) { number_ = number; }
  const std::string& name() const { return name_; }
  DCIndex type() const { return type_; }
  const DCExpr* value() const { return value_.get(); }
  const SinglePragmaList& pragmas() const { return pragmas_; }

 private:
  int number_ = -1;  // -1 until the flows are numbered
  std::string name_;
  DCIndex type_;  // a predefined dc type or a type number of the package
  DCExprPtr value_;
  SinglePragmaList pragmas_;
};

// The flows of the node in four groups; inputs, outputs, assertion flows and local
// flows share one numbering, in that order.
class DCFlowTable {
 public:
  using FlowList = std::vector<std::unique_ptr<DCFlow>>;

  DCFlow* addInput(std::unique_ptr<DCFlow> flow);
  DCFlow* addOutput(std::unique_ptr<DCFlow> flow);
  DCFlow* addLocal(std::unique_ptr<DCFlow> flow);
  void numberFlows();

  int inputCount() const { return static_cast<int>(inputs_.size()); }
  int outputCount() const { return static_cast<int>(outputs_.size()); }
  int assertCount() const { return static_cast<int>(asserts_.size()); }
  int totalCount() const { return inputCount() + outputCount() + assertCount() + localCount(); }
  int localCount() const { return static_cast<int>(locals_.size()); }
  const FlowList& inputs() const { return inputs_; }
  const FlowList& outputs() const { return outputs_; }
  const FlowList& asserts() const { return asserts_; }
  const FlowList& locals() const { return locals_; }

 private:
  FlowList inputs_, outputs_, asserts_, locals_;  // tolva never adds assertion flows
};

// ---------------------------------------------------------------- definitions

class DCDefinition {
 public:
  enum Kind { Equation = 0, Memo = 1, Proccall = 2 };

  DCDefinition(int kind, const DCFlow* activation, SinglePragmaList pragmas)
      : kind_(kind), activation_(activation), pragmas_(std::move(pragmas)) {}
  virtual ~DCDefinition() = default;
  // The kind's text, then the activation and the pragmas (the definition tail).
  virtual void print(DCLayout& layout, const DCPackage& package) const;

  int number() const { return number_; }
  void setNumber(int number) { number_ = number; }
  int kind() const { return kind_; }
  const DCFlow* activation() const { return activation_; }  // null: always acts
  SinglePragmaList& pragmas() { return pragmas_; }
  const SinglePragmaList& pragmas() const { return pragmas_; }

 protected:
  void printTail(DCLayout& layout) const;

 private:
  int number_ = -1;  // -1 until the definition is added to the package
  int kind_;
  const DCFlow* activation_;
  SinglePragmaList pragmas_;
};

// A definition of one flow by an expression: an equation or a memo.
class DCFlowDefinition : public DCDefinition {
 public:
  void print(DCLayout& layout, const DCPackage& package) const override;
  const DCFlow* left() const { return left_; }
  const DCExpr* right() const { return right_.get(); }

 protected:
  DCFlowDefinition(int kind, const DCFlow* left, DCExprPtr right, const DCFlow* activation,
                   SinglePragmaList pragmas)
      : DCDefinition(kind, activation, std::move(pragmas)), left_(left), right_(std::move(right)) {}

 private:
  const DCFlow* left_;
  DCExprPtr right_;
};

class DCEquation : public DCFlowDefinition {
 public:
  DCEquation(const DCFlow* left, DCExprPtr right, const DCFlow* activation = nullptr,
             SinglePragmaList pragmas = {})
      : DCFlowDefinition(Equation, left, std::move(right), activation, std::move(pragmas)) {}
};

// A register: the left flow takes the expression's value at the next reaction.
class DCMemo : public DCFlowDefinition {
 public:
  DCMemo(const DCFlow* left, DCExprPtr right, const DCFlow* activation = nullptr,
         SinglePragmaList pragmas = {})
      : DCFlowDefinition(Memo, left, std::move(right), activation, std::move(pragmas)) {}
};

class DCProccall : public DCDefinition {
 public:
  DCProccall(DCIndex procedure, std::vector<DCExprPtr> values, std::vector<const DCFlow*> refs,
             const DCFlow* activation = nullptr, SinglePragmaList pragmas = {})
      : DCDefinition(Proccall, activation, std::move(pragmas)), procedure_(procedure),
        values_(std::move(values)), refs_(std::move(refs)) {}
  void print(DCLayout& layout, const DCPackage& package) const override;

 private:
  DCIndex procedure_;  // the sc procedure index
  std::vector<DCExprPtr> values_;
  std::vector<const DCFlow*> refs_;
};

// ---------------------------------------------------------------- nets and dependences

// The inline replacement of a net: a reference to the net it stands for (a numbered
// net that keeps its flow, or one of the constant nets $0 and $1) and a polarity.
struct NetAlias {
  DCIndex net;
  bool negated = false;
};

// A constant reference: predefined net 0 or 1 (a numbered net 0 or 1 is no constant).
bool isFalseRef(DCIndex net, bool negated);
bool isTrueRef(DCIndex net, bool negated);
inline bool isConstantRef(DCIndex net, bool negated) {
  return isFalseRef(net, negated) || isTrueRef(net, negated);
}

// What the writer reads about the module's nets: the flow recorded for each net and
// its alias. The translation's connexion implements it.
class DCNetMap {
 public:
  virtual ~DCNetMap() = default;
  virtual int netCount() const = 0;
  virtual const DCFlow* netFlow(int net) const = 0;    // null when none
  virtual const NetAlias* netAlias(int net) const = 0;  // null when not inlined
};

// A flow and the nets it depends on, kept sparse: the ascending, distinct positions
// of the nets (one per access index), which print as a bit set over all nets would.
class DCDependence {
 public:
  DCDependence(const DCFlow* flow, std::vector<int> nets) : flow_(flow), nets_(std::move(nets)) {}
  // Replaces every aliased net by its alias's net. A net set this way at a position
  // the scan has already passed is not looked at again. True when the dependence is
  // to be dropped (no net of its own was left).
  bool resolveAliases(const DCNetMap& map);
  void print(DCLayout& layout, int number, const DCPackage& package) const;
  const DCFlow* flow() const { return flow_; }
  const std::vector<int>& nets() const { return nets_; }

 private:
  const DCFlow* flow_;
  std::vector<int> nets_;
};

// ---------------------------------------------------------------- tables

// sc types to dc types. The module's own types keep their numbers; the string type
// and the undefined type get the next free numbers when first needed.
class DCTypeTable {
 public:
  void init(std::vector<std::string> moduleTypeNames);
  // Lookup or create, used by the translation; an index that names no type is the
  // undefined-index error with the operation's name.
  DCIndex getDCTypeIndex(DCIndex scType, const char* operation = "DCTypeTable::getDCTypeIndex");
  // Lookup or create for a declaration: an index that names no type is left for the
  // writer to report.
  void need(DCIndex scType);
  // Lookup without creating, used by the writer: false when it gives none.
  bool lookup(DCIndex scType, DCIndex* dcType) const;
  // The Lustre name of a dc type.
  std::string toName(DCIndex dcType) const;

  int count() const { return count_; }
  int moduleTypeCount() const { return static_cast<int>(names_.size()); }
  const std::string& moduleTypeName(int n) const { return names_[n]; }
  int stringType() const { return stringType_; }  // -1 until needed

 private:
  int count_ = 0;
  std::vector<std::string> names_;  // the module's own types, by number
  int stringType_ = -1;
  int undefinedType_ = -1;
};

// sc functions to dc functions, with the string functions (one per literal text)
// and the extra functions that dc has no predefined function for.
class DCFunctionTable {
 public:
  // A number beyond the module's functions: a string function or an extra slot.
  struct Slot {
    bool isString;
    std::string text;  // the literal, for a string function
    int extra;         // the extra slot, otherwise
  };

  void init(int moduleFunctionCount);
  DCIndex getDCFunctionIndex(DCIndex scFunction);
  DCIndex stringFunction(const std::string& text);

  int count() const { return count_; }
  int moduleFunctionCount() const { return moduleCount_; }
  // Slot of function number n, for moduleFunctionCount() <= n < count().
  const Slot& slot(int n) const { return slots_[n - moduleCount_]; }

 private:
  int count_ = 0;
  int moduleCount_ = 0;
  int extraSlots_[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // function numbers, -1 until needed
  std::unordered_map<std::string, int> strings_;          // literal text to function number
  std::vector<Slot> slots_;
};

// The fixed numbering of the predefined dc entries.
namespace fixed {
// dc type of predefined sc type n; false for the string type and out of range.
bool predefinedType(int scType, DCIndex* dcType);
constexpr int kStringScType = 2;
constexpr int kPredefinedFunctionRows = 52;
// Row n of the predefined function map: a dc function index or an extra slot.
struct FunctionRow {
  int dcFunction;  // -1 for an extra slot
  int extra;       // -1 for a dc function
};
const FunctionRow& predefinedFunction(int scFunction);
extern const char* const ExtraFunctionTexts[8];
// The dc functions the translation builds itself.
constexpr int kAnd = 4, kOr = 3, kNot = 5, kCond = 0, kIntegerMinus = 14, kIntegerEq = 7;
// The negations (uminus) that write negative immediates.
constexpr int kIntegerUminus = 18, kFloatUminus = 29, kDoubleUminus = 40;
}  // namespace fixed

// ---------------------------------------------------------------- package

// A declaration of the module, as the writer lists it.
struct DCConstantDecl {
  int number;
  std::string name;
  DCIndex type;  // the sc type
  // Converts the constant's value when the constants are written; empty when none.
  std::function<DCExprPtr()> value;
};

struct DCFunctionDecl {
  int number;
  std::string name;
  std::vector<DCIndex> args;  // sc types
  DCIndex result;
};

struct DCProcedureDecl {
  int number;
  std::string name;
  std::vector<DCIndex> values;  // sc types of the value arguments
  std::vector<DCIndex> refs;    // sc types of the reference arguments
};

class DCPackage {
 public:
  explicit DCPackage(std::string moduleName) : name_(std::move(moduleName)) {}
  DCPackage(const DCPackage&) = delete;
  DCPackage& operator=(const DCPackage&) = delete;

  const std::string& name() const { return name_; }
  DCTypeTable& types() { return types_; }
  const DCTypeTable& types() const { return types_; }
  DCFunctionTable& functions() { return functions_; }
  const DCFunctionTable& functions() const { return functions_; }
  DCFlowTable& flows() { return flows_; }
  const DCFlowTable& flows() const { return flows_; }

  // Numbers the definition with the current count.
  DCDefinition* addDefinition(std::unique_ptr<DCDefinition> definition);
  int definitionCount() const { return static_cast<int>(definitions_.size()); }
  const std::vector<std::unique_ptr<DCDefinition>>& definitions() const { return definitions_; }
  void addDependence(const DCFlow* flow, std::vector<int> nets);
  const std::vector<DCDependence>& dependences() const { return dependences_; }
  void setNodePragmas(SinglePragmaList pragmas) { nodePragmas_ = std::move(pragmas); }

  void addConstant(DCConstantDecl decl) { constants_.push_back(std::move(decl)); }
  void addFunction(DCFunctionDecl decl) { functionDecls_.push_back(std::move(decl)); }
  void addProcedure(DCProcedureDecl decl) { procedures_.push_back(std::move(decl)); }

  void setNetMap(const DCNetMap* map) { netMap_ = map; }
  const DCNetMap* netMap() const { return netMap_; }

  // Writes the package as dc text. With the inline flag the dependences are first
  // resolved through the net aliases, which rewrites them.
  void print(DCLayout& layout);

 private:
  void printHeader(DCLayout& layout) const;
  void printTypes(DCLayout& layout) const;
  void printConstants(DCLayout& layout);
  void printConstantEntry(DCLayout& layout, const DCConstantDecl& decl);
  void printFunctions(DCLayout& layout) const;
  void printSCFunction(DCLayout& layout, const DCFunctionDecl& decl) const;
  void printProcedures(DCLayout& layout) const;
  void printProcedureEntry(DCLayout& layout, const DCProcedureDecl& decl) const;
  void printNode(DCLayout& layout);
  void printFlowGroup(DCLayout& layout, const char* word, const char* section,
                      const DCFlowTable::FlowList& flows) const;
  void printDefinitions(DCLayout& layout) const;
  void printDependences(DCLayout& layout);
  void printType(DCLayout& layout, DCIndex scType, const char* operation) const;

  std::string name_;
  DCTypeTable types_;
  DCFunctionTable functions_;
  DCFlowTable flows_;
  std::vector<std::unique_ptr<DCDefinition>> definitions_;
  std::vector<DCDependence> dependences_;
  SinglePragmaList nodePragmas_;  // the boot register, when the module has one
  std::vector<DCConstantDecl> constants_;
  std::vector<DCFunctionDecl> functionDecls_;
  std::vector<DCProcedureDecl> procedures_;
  const DCNetMap* netMap_ = nullptr;  // borrowed from the translation
};

// The name of the string function of a literal: "f_" and the literal when that is a
// plain word, so that it is one dc identifier; otherwise a name of its number only.
std::string stringFunctionName(const std::string& text, int number);

// Writes the Lustre declaration of the package's node as an imported node.
void printLustreImport(std::ostream& out, const DCPackage& package);

}  // namespace sctodc

#endif
