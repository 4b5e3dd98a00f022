// Data expressions and boolean net expressions of an sc module as dc expressions,
// and the names of net flows.
#include "sctodc/DCBuild.h"
#include "sctodc/TOLVA.h"
#include "sctodc/TolvaMessages.h"

namespace sctodc {

using namespace tessil;

// Null, and any index neither numbered nor predefined, gives Undefined rather than an error. The
// value's range is not checked here; callers must test it before using it as a position.
DCIndex toDCIndex(const Index* index) {
  if (!index) return DCIndex::Undefined();
  if (index->IsNum()) return DCIndex::Num(index->Value());
  if (index->IsPredefined()) return DCIndex::Predefined(index->Value());
  return DCIndex::Undefined();
}

// The first test that holds decides the text. An action matching none still gets a name, so the
// result is never null.
const char* actionKindName(const Action* action) {
  if (action->IsGoto()) return "goto action";
  if (action->IsIft()) return "ift action";
  if (action->IsCall()) return "call action";
  if (action->IsOutput()) return "output action";
  if (action->IsReset()) return "reset action";
  if (action->IsCombine()) return "combine action";
  if (action->IsStart()) return "start action";
  if (action->IsKill()) return "kill action";
  if (action->IsReturn()) return "return action";
  if (action->IsSuspend()) return "suspend action";
  if (action->IsActivate()) return "activate action";
  if (action->IsDsz()) return "dsz action";
  if (action->IsInput()) return "input action";
  return "other action";
}

// Only gathers the parts; the free function of the same name builds the text. The sctodc::
// qualifier is needed because this member hides it. The net must have an id and an incarnation, as
// both are used unchecked.
std::string TOLVA::netFlowName(Net* net, int n) {
  NetId* id = net->Id();
  Incarnation* incarnation = id->Incarn();
  return sctodc::netFlowName(id->GetIdent()->Name(), n, id->InstanceIdx()->Value(),
                             incarnation->IsNormal(), incarnation->First(), incarnation->Second());
}

// Tests the sort of the expression and recurses only for the arguments of a function call. Null
// and any sort not listed are reported as a wrong sort.
DCExprPtr TOLVA::dataToDCExpr(const Expr* expr) {
  const char* const operation = "DCPackage::toDCExpr";
  if (!expr) wrongExpressionSort(operation);
  if (expr->IsInteger()) return std::make_unique<DCInteger>(static_cast<const IntegerAtom*>(expr)->Value());
  if (expr->IsFloat()) return std::make_unique<DCFloat>(static_cast<const FloatAtom*>(expr)->Value());
  if (expr->IsDouble()) return std::make_unique<DCDouble>(static_cast<const DoubleAtom*>(expr)->Value());
  // A string literal becomes a call without arguments to a function from the package's table; the
  // functions section later declares it.
  if (expr->IsString())
    return std::make_unique<DCFunCall>(
        package_->functions().stringFunction(static_cast<const StringAtom*>(expr)->Value()));
  if (expr->IsConstantRef()) {
    DCIndex constant = toDCIndex(static_cast<const ConstantRef*>(expr)->ConstantIdx());
    ConstantTable* constants = module_->GetConstantTable();
    // Numbered and predefined constants have separate ranges: with a Size of 3, numbered 0 to 2
    // pass, whatever PredefinedSize is.
    bool valid = (constant.isNumbered() && constant.value() >= 0 && constant.value() < constants->Size()) ||
                 (constant.isPredefined() && constant.value() >= 0 &&
                  constant.value() < constants->PredefinedSize());
    if (!valid) undefinedIndex(operation);
    return std::make_unique<DCConstantRef>(constant);
  }
  // A sensor is read through the value flow of its signal, so a signal that has none is an error.
  if (expr->IsSensorRef()) {
    int signal = signalNumber(static_cast<const SensorRef*>(expr)->SignalIdx(), operation);
    const DCFlow* value = connexion_->signalFlows(signal).value;
    if (!value) noDefinedFlow(operation);
    return makeFlowRef(value);
  }
  // The occurrence is looked up at the time of this call, so the result depends on the state of
  // the connexion then.
  if (expr->IsVariableRef())
    return makeFlowRef(connexion_->getCurrentOccurrence(
        variableNumber(static_cast<const VariableRef*>(expr)->VariableIdx(), operation)));
  if (expr->IsFunctionCall()) {
    const FunctionCall* call = static_cast<const FunctionCall*>(expr);
    DCIndex function = package_->functions().getDCFunctionIndex(toDCIndex(call->FunctionIdx()));
    std::vector<DCExprPtr> args;
    // A null argument list gives a call without arguments.
    if (ExprList* list = call->Args())
      for (Expr* arg : *list) args.push_back(dataToDCExpr(arg));
    return std::make_unique<DCFunCall>(function, std::move(args));
  }
  wrongExpressionSort(operation);
}

// Constants are tested first, with the negation taken into account, so a reference that amounts to
// false or true becomes that constant and is never wrapped in a "not".
DCExprPtr TOLVA::refToDCExpr(DCIndex net, bool negated) {
  if (isFalseRef(net, negated)) return makeFalse();
  if (isTrueRef(net, negated)) return makeTrue();
  DCExprPtr ref = std::make_unique<DCNetRef>(net);
  return negated ? makeNot(std::move(ref)) : std::move(ref);
}

// Only numbered nets can have an alias. The alias's own negation is applied first and the
// reference's after it: if net 5 stands for the negation of net 2, a negated reference to 5 passes
// the negated net 2 to makeNot.
DCExprPtr TOLVA::netRefToDCExpr(const NetRef* ref, const char* operation) {
  DCIndex net = netIndex(ref->NetIdx(), operation);
  const NetAlias* alias = net.isNumbered() ? connexion_->netAlias(net.value()) : nullptr;
  if (!alias) return refToDCExpr(net, ref->IsNegated());
  DCExprPtr x = refToDCExpr(alias->net, alias->negated);
  return ref->IsNegated() ? makeNot(std::move(x)) : std::move(x);
}

// Builds two-argument calls from the left: operands a, b, c give f(f(a, b), c). A single operand
// is returned as it is, with no call around it, and a null list counts as empty.
DCExprPtr TOLVA::foldNetRefs(int function, const NetRefList* operands) {
  DCExprPtr folded;
  if (operands)
    for (NetRef* operand : *operands) {
      DCExprPtr x = netRefToDCExpr(operand, "TOLVA::toDCExpr");
      if (!folded) {
        folded = std::move(x);
        continue;
      }
      std::vector<DCExprPtr> args;
      args.push_back(std::move(folded));
      args.push_back(std::move(x));
      folded = std::make_unique<DCFunCall>(DCIndex::Predefined(function), std::move(args));
    }
  // An operand-less "or" is false and an operand-less "and" true.
  if (!folded) return function == fixed::kOr ? makeFalse() : makeTrue();
  return folded;
}

// Operands of "or" and "and" are plain net references, so no recursion is needed. No value is
// returned after the last line, so wrongExpressionSort must not come back.
DCExprPtr TOLVA::toDCExpr(const NetExpr* expr) {
  const char* const operation = "TOLVA::toDCExpr";
  if (!expr) wrongExpressionSort(operation);
  if (expr->IsNetRef()) return netRefToDCExpr(static_cast<const NetRef*>(expr), operation);
  if (expr->IsOr()) return foldNetRefs(fixed::kOr, static_cast<const OrNetExpr*>(expr)->Operands());
  if (expr->IsAnd()) return foldNetRefs(fixed::kAnd, static_cast<const AndNetExpr*>(expr)->Operands());
  wrongExpressionSort(operation);
}

}  // namespace sctodc
