// What the expressions read: the variables behind UsedVariables.
#include "common/Expression.h"

#include "common/Module.h"

namespace common {

// Works out which variables an expression reads by looking sensors and variables up in the current
// module's tables and recursing into arguments, with a new caller-owned list as the result.
IndexList* SensorExpression::UsedVariables() {
  Signal* s = SignalByIndex(sensor_);
  return s && s->GetVariable().IsDefined() ? new IndexList(s->GetVariable()) : new IndexList;
}

IndexList* VariableExpression::UsedVariables() {
  Variable* v = VariableByIndex(variable_);
  // A variable with a defined sigbool counts as no read, while one missing from the table is still
  // listed by its index.
  if (v && v->GetSigbool().IsDefined()) return new IndexList;
  return new IndexList(variable_);
}

IndexList* FunctionCallExpression::UsedVariables() {
  if ((function_ == PredefinedAnd || function_ == PredefinedOr) && !arguments_.IsEmpty())
    return (*arguments_.begin())->UsedVariables();
  return UnionOfUsedVariables(arguments_);
}

IndexList* UnionOfUsedVariables(const ExpressionList& list) {
  auto* result = new IndexList;
  for (Expression* e : list) {
    IndexList* part = e->UsedVariables();
    result->Concat(*part);
    // Concat copied the indexes, so the partial list can go.
    delete part;
  }
  return result;
}

}  // namespace common
