// The generator's view of the current module, over the common library's accessors.
#include "javagen/ModelView.h"

#include "common/Common.h"
#include "common/Module.h"

namespace javagen {

// Answers the writers' questions about the current module by forwarding each to the common
// library, and holds no state of its own. The table counts pass through TableCount, which gives 0
// both without a current module and without the table asked for, so a loop from a count simply
// does not run. Entries are fetched by number or by index, and what comes back is the library's
// own pointer.
static int TableCount(int t) {
  common::Module* m = common::CurrentModule();
  common::EntryTable* table = m ? m->Table(t) : nullptr;
  return table ? table->Count() : 0;
}

// Null without a current module, so test the result before making a std::string of it.
const char* ModuleName() {
  common::Module* m = common::CurrentModule();
  return m ? m->GetName() : nullptr;
}
int TypeCount() { return TableCount(common::TYPES); }
int ConstantCount() { return TableCount(common::CONSTANTS); }
int FunctionCount() { return TableCount(common::FUNCTIONS); }
int ProcedureCount() { return TableCount(common::PROCEDURES); }
int ExecCount() { return TableCount(common::EXECS); }
int SignalCount() { return TableCount(common::SIGNALS); }
int VariableCount() { return TableCount(common::VARIABLES); }
// These three read the module's values directly; the 0 that TableCount gives without a module is
// not assured here.
int StateCount() { return common::ModuleValues().states; }
int StartState() { return common::ModuleValues().startState; }
int GeneratedActionCount() { return common::ModuleValues().generatedActions; }

// No range test is made here: n reaches the library as given.
common::Type* TypeAt(int n) { return common::TypeByNumber(n); }
common::Constant* ConstantAt(int n) { return common::ConstantByNumber(n); }
common::Function* FunctionAt(int n) { return common::FunctionByNumber(n); }
common::Procedure* ProcedureAt(int n) { return common::ProcedureByNumber(n); }
common::Exec* ExecAt(int n) { return common::ExecByNumber(n); }
common::Signal* SignalAt(int n) { return common::SignalByNumber(n); }
common::Variable* VariableAt(int n) { return common::VariableByNumber(n); }

common::Type* TypeOf(const common::Index& i) { return common::TypeByIndex(i); }
common::Constant* ConstantOf(const common::Index& i) { return common::ConstantByIndex(i); }
common::Function* FunctionOf(const common::Index& i) { return common::FunctionByIndex(i); }
common::Procedure* ProcedureOf(const common::Index& i) { return common::ProcedureByIndex(i); }
common::Task* TaskOf(const common::Index& i) { return common::TaskByIndex(i); }
common::Exec* ExecOf(const common::Index& i) { return common::ExecByIndex(i); }
common::Signal* SignalOf(const common::Index& i) { return common::SignalByIndex(i); }
common::Variable* VariableOf(const common::Index& i) { return common::VariableByIndex(i); }
common::ActionEntry* ActionOf(const common::Index& i) { return common::ActionByIndex(i); }

// Null without a current module too, so callers test the pointer before walking the equations.
common::SortedEquations* Equations() {
  common::Module* m = common::CurrentModule();
  return m ? m->Equations() : nullptr;
}

}  // namespace javagen
