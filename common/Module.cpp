// The module record, its tables and the accessors of the current module.
#include "common/Module.h"

namespace common {

// Builds and releases a module's tables and answers lookups against the one current module. A
// lookup by Index becomes a slot number and then a table access, which gives null when the module,
// the table, the slot or its entry is absent. SetCurrentModule must therefore come before the
// lookups, and it transfers no ownership. Tables own their entries, and the module owns its tables
// and adopted expressions.
EntryTable::EntryTable(int count) : count_(count), entries_(new IndexEntry*[count]()) {}

EntryTable::~EntryTable() {
  for (int i = 0; i < count_; ++i) delete entries_[i];
  delete[] entries_;
}

// The trailing parentheses null each slot, which At and the destructor rely on for slots not yet
// set.
ActionTable::ActionTable(int count, int fileCount)
    : count_(count), fileCount_(fileCount), entries_(new ActionEntry*[count]()) {}

ActionTable::~ActionTable() {
  for (int i = 0; i < count_; ++i) delete entries_[i];
  delete[] entries_;
}

Module::Module(const char* name) : name_(CopyText(name)) {}

Module::~Module() {
  for (EntryTable* t : tables_) delete t;
  delete actions_;
  delete nets_;
  delete equations_;
  // Deletes each adopted expression once, however many lists point to it.
  for (int i = 0; i < expressionCount_; ++i) delete expressions_[i];
  delete[] expressions_;
  delete[] name_;
}

// Takes ownership and returns the same pointer. Adopting a pointer twice would delete it twice in
// the destructor.
Expression* Module::Adopt(Expression* e) {
  if (expressionCount_ == expressionCapacity_) {
    // Capacity goes 64, 128, 256: the 65th expression moves 64 pointers into an array of 128,
    // while the expressions themselves stay in place.
    int c = expressionCapacity_ ? expressionCapacity_ * 2 : 64;
    auto** fresh = new Expression*[c];
    for (int i = 0; i < expressionCount_; ++i) fresh[i] = expressions_[i];
    delete[] expressions_;
    expressions_ = fresh;
    expressionCapacity_ = c;
  }
  expressions_[expressionCount_++] = e;
  return e;
}

namespace {
Module* gCurrent = nullptr;

template <class T>
T* FromTable(int table, int n) {
  if (!gCurrent || !gCurrent->Table(table)) return nullptr;
  // The cast is right only if the table holds the entry type its number stands for.
  return static_cast<T*>(gCurrent->Table(table)->At(n));
}

// A predefined index names no table slot.
int Slot(const Index& i) { return i.IsPredefined() ? -1 : i.Num(); }
}  // namespace

Module* CurrentModule() { return gCurrent; }
void SetCurrentModule(Module* m) { gCurrent = m; }

Type* TypeByNumber(int n) { return FromTable<Type>(TYPES, n); }
Constant* ConstantByNumber(int n) { return FromTable<Constant>(CONSTANTS, n); }
Function* FunctionByNumber(int n) { return FromTable<Function>(FUNCTIONS, n); }
Procedure* ProcedureByNumber(int n) { return FromTable<Procedure>(PROCEDURES, n); }
Task* TaskByNumber(int n) { return FromTable<Task>(TASKS, n); }
Exec* ExecByNumber(int n) { return FromTable<Exec>(EXECS, n); }
Signal* SignalByNumber(int n) { return FromTable<Signal>(SIGNALS, n); }
Variable* VariableByNumber(int n) { return FromTable<Variable>(VARIABLES, n); }
ActionEntry* ActionByNumber(int n) {
  return gCurrent && gCurrent->Actions() ? gCurrent->Actions()->At(n) : nullptr;
}
Equation* EquationByNumber(int n) {
  return gCurrent && gCurrent->Equations() ? gCurrent->Equations()->EquationByNumber(n) : nullptr;
}
// Here and in the lookups below, $5 becomes slot -1, which At answers with null; an undefined
// index raises the internal error in Num.
Type* TypeByIndex(const Index& i) { return TypeByNumber(Slot(i)); }
Constant* ConstantByIndex(const Index& i) { return ConstantByNumber(Slot(i)); }
Function* FunctionByIndex(const Index& i) { return FunctionByNumber(Slot(i)); }
Procedure* ProcedureByIndex(const Index& i) { return ProcedureByNumber(Slot(i)); }
Task* TaskByIndex(const Index& i) { return TaskByNumber(Slot(i)); }
Exec* ExecByIndex(const Index& i) { return ExecByNumber(Slot(i)); }
Signal* SignalByIndex(const Index& i) { return SignalByNumber(Slot(i)); }
Variable* VariableByIndex(const Index& i) { return VariableByNumber(Slot(i)); }
ActionEntry* ActionByIndex(const Index& i) { return ActionByNumber(Slot(i)); }

// One record for the whole run, not tied to a Module: SetCurrentModule does not reset it.
ModuleValueSet& ModuleValues() {
  static ModuleValueSet values;
  return values;
}

const Index PredefinedFalse(0, true), PredefinedTrue(1, true);
const Index PredefinedNot(5, true), PredefinedAnd(49, true), PredefinedOr(50, true);

// Made at the first call and shared from then on. It must not be adopted by a module, whose
// destructor would delete it under later users.
Expression* FalseExpression() {
  static Expression* e = new ConstantExpression(PredefinedFalse);
  return e;
}
Expression* TrueExpression() {
  static Expression* e = new ConstantExpression(PredefinedTrue);
  return e;
}

}  // namespace common
