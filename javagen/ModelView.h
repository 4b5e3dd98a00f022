// The generator's view of the reader's current module: counts and entries by
// number and by index, in one place, so the writers never touch the tables.
#ifndef JAVAGEN_MODELVIEW_H
#define JAVAGEN_MODELVIEW_H

#include "common/Action.h"
#include "common/Declarations.h"
#include "common/Equation.h"
#include "common/Index.h"

namespace javagen {

const char* ModuleName();
int TypeCount();
int ConstantCount();
int FunctionCount();
int ProcedureCount();
int ExecCount();
int SignalCount();
int VariableCount();
int StateCount();
int StartState();
int GeneratedActionCount();

common::Type* TypeAt(int n);
common::Constant* ConstantAt(int n);
common::Function* FunctionAt(int n);
common::Procedure* ProcedureAt(int n);
common::Exec* ExecAt(int n);
common::Signal* SignalAt(int n);
common::Variable* VariableAt(int n);

common::Type* TypeOf(const common::Index& i);
common::Constant* ConstantOf(const common::Index& i);
common::Function* FunctionOf(const common::Index& i);
common::Procedure* ProcedureOf(const common::Index& i);
common::Task* TaskOf(const common::Index& i);
common::Exec* ExecOf(const common::Index& i);
common::Signal* SignalOf(const common::Index& i);
common::Variable* VariableOf(const common::Index& i);
common::ActionEntry* ActionOf(const common::Index& i);

// The module's sorted equations (null outside an equations body).
common::SortedEquations* Equations();

}  // namespace javagen

#endif
