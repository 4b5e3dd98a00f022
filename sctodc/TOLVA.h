// Translation of one sc module into one dc package with one node: signals become
// input and output flows, variables and nets local flows, nets and actions become
// equations, memos and procedure calls in the order of the sorted nets.
#ifndef SCTODC_TOLVA_H
#define SCTODC_TOLVA_H

#include <memory>
#include <string>
#include <vector>

#include "bitvector/DCBitVector.h"
#include "sctodc/DCLayout.h"
#include "sctodc/DCModel.h"
#include "tessil/ScModule.h"

namespace sctodc {

class DCPrinter;

// Which flow stands for which signal, variable and net of the module, and the
// inline replacement of each net.
class TOLVAConnexion : public DCNetMap {
 public:
  struct SignalFlows {
    DCFlow* presence = nullptr;  // null: the signal is no interface signal
    DCFlow* value = nullptr;     // null for a pure signal
  };
  // The flows of a variable: the value from the previous reaction and the newest of
  // the occurrences made by this reaction's assignments.
  struct VariableOccurrences {
    bool exists = false;
    DCFlow* base = nullptr;
    DCFlow* newest = nullptr;
    int count = 0;
  };

  TOLVAConnexion(int signals, int variables, int nets);

  // The newest occurrence of the variable, or its base flow when it has none.
  DCFlow* getCurrentOccurrence(int variable);
  void addOccurrence(int variable, DCFlow* flow);
  void setBaseFlow(int variable, DCFlow* flow);
  const VariableOccurrences& occurrences(int variable) const { return variables_[variable]; }
  SignalFlows& signalFlows(int signal) { return signals_[signal]; }
  void setNetFlow(int net, DCFlow* flow) { netFlows_[net] = flow; }

  // With -inline: every net whose expression is one reference to another net and that
  // is used at most once gets as alias the end of its chain of single references.
  void inlineNets(tessil::ScModule* module);
  void setAlias(int net, NetAlias alias) { aliases_[net] = alias; }

  int netCount() const override { return static_cast<int>(netFlows_.size()); }
  const DCFlow* netFlow(int net) const override { return netFlows_[net]; }
  const NetAlias* netAlias(int net) const override {
    return aliases_[net].net.isDefined() ? &aliases_[net] : nullptr;
  }

 private:
  std::vector<SignalFlows> signals_;
  std::vector<VariableOccurrences> variables_;
  std::vector<DCFlow*> netFlows_;  // borrowed from the package
  std::vector<NetAlias> aliases_;  // an undefined net: no alias
};

class TOLVA {
 public:
  // Keeps the module and sizes the connexion by its signals, variables and nets.
  void init(tessil::ScModule* module);
  void translate(bool inlineFlag);
  void print(DCLayout& layout);
  // Writes <module>.import.lus through the printer.
  void printImport(DCPrinter& printer);

  DCPackage& package() { return *package_; }
  TOLVAConnexion& connexion() { return *connexion_; }

  // Data expressions (the package's conversion, reported as DCPackage::toDCExpr).
  DCExprPtr dataToDCExpr(const tessil::Expr* expr);
  // Boolean net expressions.
  DCExprPtr toDCExpr(const tessil::NetExpr* expr);
  // One operand of a net expression, through its alias when it has one.
  DCExprPtr netRefToDCExpr(const tessil::NetRef* ref, const char* operation);

 private:
  void fromSignals();
  void fromVariables();
  void fromNets();
  void fromStdNet(tessil::Net* net, int n);
  void fromControlNet(tessil::Net* net, int n);
  void fromInpNet(tessil::Net* net, int n);
  void fromIftNet(tessil::IftNet* net, int n);
  void fromOutpNet(tessil::Net* net, int n);
  void fromOutuNet(tessil::Net* net, int n);
  void fromActionNet(tessil::ActionNet* net, int n);
  void fromRegNet(tessil::Net* net, int n);
  void fromCombineAction(tessil::CombineAction* action, const DCFlow* activation);
  void fromCallAction(tessil::CallAction* action, tessil::Net* net, const DCFlow* activation);
  void memoVariables();

  bool isSignalVariable(tessil::Variable* variable);
  bool isBootRegister(tessil::Net* net);
  std::unique_ptr<DCFlow> netFlow(const std::string& name, int net, DCExprPtr value = nullptr);
  void addDependence(const DCFlow* flow, const tessil::IndexList* access);
  void addEquation(const DCFlow* left, DCExprPtr right, const DCFlow* activation = nullptr,
                      SinglePragmaList pragmas = {});
  DCFlow* addLocal(std::string name, DCIndex type, SinglePragmaList pragmas = {});
  std::string netFlowName(tessil::Net* net, int n);
  std::string variableStem(int variable);
  // A new occurrence of the variable, named by the call/combine rule.
  DCFlow* newOccurrence(int variable, const char* operation);
  // A constant reference or a net reference, as a reference is written.
  DCExprPtr refToDCExpr(DCIndex net, bool negated);
  DCExprPtr foldNetRefs(int function, const tessil::NetRefList* operands);

  // The checked forms of the indexes read from the module.
  int signalNumber(const tessil::Index* index, const char* operation);
  int variableNumber(const tessil::Index* index, const char* operation);
  tessil::Variable* variable(int number, const char* operation);
  tessil::Action* action(const tessil::Index* index, const char* operation);
  DCIndex netIndex(const tessil::Index* index, const char* operation);
  const TOLVAConnexion::SignalFlows& interfaceFlows(int signal, const char* operation);

  tessil::ScModule* module_ = nullptr;  // borrowed
  std::unique_ptr<DCPackage> package_;
  std::unique_ptr<TOLVAConnexion> connexion_;
  std::unique_ptr<bitvector::DCBitVector> marks_;  // scratch set of nets while an access list is read
};

// Converts a model index: numbered, predefined, or undefined (also for null).
DCIndex toDCIndex(const tessil::Index* index);
// "goto action", "ift action", ... for the warning on actions without code.
const char* actionKindName(const tessil::Action* action);

}  // namespace sctodc

#endif
