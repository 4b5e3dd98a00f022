// The module being read: its twelve declaration tables, the actions table, the net
// table and the sorted equations, and the accessors of the current module.
//
// Accessors (valid from ProcessorBeginModule to the end of ProcessorEndModule):
//   TypeByNumber ConstantByNumber FunctionByNumber ProcedureByNumber ExecByNumber
//   SignalByNumber VariableByNumber ActionByNumber EquationByNumber, and by Index:
//   TypeByIndex ConstantByIndex FunctionByIndex ProcedureByIndex TaskByIndex ExecByIndex
//   SignalByIndex VariableByIndex ActionByIndex. Every reference the reader stores has
//   been checked against its table, so for a read module they never miss; a number
//   outside a table (or an empty slot) gives null rather than a wild read.
//   CurrentModule() and the module values (ModuleValues()) complete the picture.
#ifndef COMMON_MODULE_H
#define COMMON_MODULE_H

#include "common/Action.h"
#include "common/Declarations.h"
#include "common/Equation.h"
#include "common/Expression.h"
#include "common/Index.h"
#include "common/Net.h"

namespace common {

class EntryTable {
 public:
  explicit EntryTable(int count);
  virtual ~EntryTable();
  EntryTable(const EntryTable&) = delete;
  EntryTable& operator=(const EntryTable&) = delete;
  int Count() const { return count_; }
  IndexEntry* At(int n) const { return n >= 0 && n < count_ ? entries_[n] : nullptr; }
  void Set(int n, IndexEntry* e) { entries_[n] = e; }

 private:
  int count_;
  IndexEntry** entries_;
};

class InstanceTable : public EntryTable {
 public:
  InstanceTable(int count, const Index& root) : EntryTable(count), root_(root) {}
  const Index& GetRoot() const { return root_; }

 private:
  Index root_;
};

// The actions table holds ActionEntry records (they are no IndexEntry).
class ActionTable {
 public:
  ActionTable(int count, int fileCount);
  ~ActionTable();
  ActionTable(const ActionTable&) = delete;
  ActionTable& operator=(const ActionTable&) = delete;
  int Count() const { return count_; }
  int FileCount() const { return fileCount_; }  // the count written after "actions:"
  ActionEntry* At(int n) const { return n >= 0 && n < count_ ? entries_[n] : nullptr; }
  void Set(int n, ActionEntry* e) { entries_[n] = e; }

 private:
  int count_, fileCount_;
  ActionEntry** entries_;
};

enum TableNumber {
  INSTANCES, TYPES, CONSTANTS, FUNCTIONS, PROCEDURES, TASKS, EXECS, SIGNALS, IMPLICATIONS,
  EXCLUSIONS, VARIABLES, HALTS, NUMBER_OF_TABLES
};

class Module {
 public:
  explicit Module(const char* name);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  const char* GetName() const { return name_; }
  bool IsSequential() const { return sequential_; }
  void SetSequential(bool s) { sequential_ = s; }

  EntryTable* Table(int t) const { return tables_[t]; }  // a TableNumber; null when absent
  void SetTable(int t, EntryTable* table) { tables_[t] = table; }
  InstanceTable* Instances() const { return static_cast<InstanceTable*>(tables_[INSTANCES]); }
  ActionTable* Actions() const { return actions_; }
  void SetActions(ActionTable* a) { actions_ = a; }
  NetTable* Nets() const { return nets_; }
  void SetNets(NetTable* n) { nets_ = n; }
  SortedEquations* Equations() const { return equations_; }
  void SetEquations(SortedEquations* e) { equations_ = e; }

  // Expressions are shared between entries and lists: the module owns them all here.
  Expression* Adopt(Expression* e);

 private:
  char* name_;
  bool sequential_ = false;
  EntryTable* tables_[NUMBER_OF_TABLES] = {};
  ActionTable* actions_ = nullptr;
  NetTable* nets_ = nullptr;
  SortedEquations* equations_ = nullptr;
  Expression** expressions_ = nullptr;
  int expressionCount_ = 0, expressionCapacity_ = 0;
};

// The current module (null outside a module).
Module* CurrentModule();
void SetCurrentModule(Module* m);

Type* TypeByNumber(int n);
Constant* ConstantByNumber(int n);
Function* FunctionByNumber(int n);
Procedure* ProcedureByNumber(int n);
Task* TaskByNumber(int n);
Exec* ExecByNumber(int n);
Signal* SignalByNumber(int n);
Variable* VariableByNumber(int n);
ActionEntry* ActionByNumber(int n);
Equation* EquationByNumber(int n);
Type* TypeByIndex(const Index& i);
Constant* ConstantByIndex(const Index& i);
Function* FunctionByIndex(const Index& i);
Procedure* ProcedureByIndex(const Index& i);
Task* TaskByIndex(const Index& i);
Exec* ExecByIndex(const Index& i);
Signal* SignalByIndex(const Index& i);
Variable* VariableByIndex(const Index& i);
ActionEntry* ActionByIndex(const Index& i);

// Values set while a module is read, for the processor.
struct ModuleValueSet {
  int subDags = 0;
  int states = 0;
  int startState = 0;
  int sinkState = -1;
  int calls = 0;
  int generatedActions = 0;
  int inputs = 0, outputs = 0, sensors = 0, returns = 0, locals = 0, exceptions = 0;
};
ModuleValueSet& ModuleValues();

// Predefined objects made once before any input: indexes of the types $0..$4, the
// constants $0 (false) and $1 (true), the functions $5 (not), $49 (and), $50 (or), and the
// two constant expressions of false and true.
extern const Index PredefinedFalse, PredefinedTrue;
extern const Index PredefinedNot, PredefinedAnd, PredefinedOr;
Expression* FalseExpression();
Expression* TrueExpression();

}  // namespace common

#endif
