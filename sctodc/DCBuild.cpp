// Operator factories and flow names of the translation.
#include "sctodc/DCBuild.h"

namespace sctodc {

namespace {
// Builds the expression nodes for predefined operators and the names of generated flows. The make
// functions take ownership of their operands, collect them with Args and pass them to Call, which
// wraps them in a call node; the name functions only join strings and keep no record of names
// already given.
DCExprPtr Call(int function, std::vector<DCExprPtr> args) {
  return std::make_unique<DCFunCall>(DCIndex::Predefined(function), std::move(args));
}

// Operands arrive as named parameters and are moved out, leaving the caller's pointers null. A
// braced list would not do, because its elements can only be copied and these pointers can't be.
template <class... T>
std::vector<DCExprPtr> Args(T&&... args) {
  std::vector<DCExprPtr> list;
  list.reserve(sizeof...(args));
  (list.push_back(std::move(args)), ...);
  return list;
}
}  // namespace

// True is predefined entry 1 and false is entry 0.
DCExprPtr makeTrue() { return std::make_unique<DCConstantRef>(DCIndex::Predefined(1)); }
DCExprPtr makeFalse() { return std::make_unique<DCConstantRef>(DCIndex::Predefined(0)); }
DCExprPtr makeAnd(DCExprPtr x, DCExprPtr y) { return Call(fixed::kAnd, Args(x, y)); }
DCExprPtr makeOr(DCExprPtr x, DCExprPtr y) { return Call(fixed::kOr, Args(x, y)); }
DCExprPtr makeNot(DCExprPtr x) { return Call(fixed::kNot, Args(x)); }

DCExprPtr makeDecrement(DCExprPtr x) {
  DCExprPtr one = std::make_unique<DCInteger>(1);
  // Operand order matters for minus: this is x - 1.
  return Call(fixed::kIntegerMinus, Args(x, one));
}

DCExprPtr makeIsZero(DCExprPtr x) {
  DCExprPtr zero = std::make_unique<DCInteger>(0);
  return Call(fixed::kIntegerEq, Args(x, zero));
}

DCExprPtr makeCond(DCExprPtr k, DCExprPtr t, DCExprPtr e) {
  return Call(fixed::kCond, Args(k, t, e));
}

DCExprPtr makeFlowRef(const DCFlow* flow) { return std::make_unique<DCFlowRef>(flow); }

std::string signalDataName(const std::string& signal) { return signal + "data"; }
std::string signalRegName(const std::string& signal) { return signal + "reg"; }

std::string variableFlowName(int variable, bool counter) {
  return (counter ? "counter__" : "V__") + std::to_string(variable);
}

std::string occurrenceFlowName(const std::string& stem, int count) {
  // One underscore here and two in dszFlowName keep the forms apart: "x_2" against "x__2".
  return stem + "_" + std::to_string(count);
}

std::string dszFlowName(const std::string& current, int count) {
  return current + "__" + std::to_string(count);
}

std::string netFlowName(const std::string& ident, int net, int instance, bool normal, int first,
                        int second) {
  std::string name = ident + "_" + std::to_string(net) + "_" + std::to_string(instance);
  // A trace name ignores first and second: "N", 3, 1 gives "N_3_1_trace", where a normal one with
  // 0 and 2 gives "N_3_1_0_2".
  if (!normal) return name + "_trace";
  return name + "_" + std::to_string(first) + "_" + std::to_string(second);
}

std::string notFlowName(const std::string& ident) { return "Not_" + ident; }

std::string importFileName(const std::string& module) { return module + ".import.lus"; }

}  // namespace sctodc
