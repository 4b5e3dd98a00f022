// Modules: table ownership, asserting getters, and the writer's module layout.
#include "tessil/QuorinModule.h"

#include <cassert>
#include <cstring>
#include <iostream>

namespace tessil {

QuorinModule::QuorinModule(Ident* name, int main)
    : _main(main), _name(name ? name : new Ident("")), _instanceTable(nullptr),
      _typeTable(nullptr), _constantTable(nullptr), _functionTable(nullptr),
      _procedureTable(nullptr), _taskTable(nullptr), _execTable(nullptr),
      _signalTable(nullptr), _implicationTable(nullptr), _exclusionTable(nullptr),
      _variableTable(nullptr), _actionTable(nullptr), _pauseTable(nullptr),
      _runs(new RunList()) {
  if (_name->Name()[0] == '\0') ReportWarning("Trying to build a module with no name");
}

QuorinModule::QuorinModule(const char* name, int main)
    : QuorinModule(new Ident(name ? name : ""), main) {}

QuorinModule::~QuorinModule() {
  delete _name;
  delete _instanceTable;
  delete _typeTable;
  delete _constantTable;
  delete _functionTable;
  delete _procedureTable;
  delete _taskTable;
  delete _execTable;
  delete _signalTable;
  delete _implicationTable;
  delete _exclusionTable;
  delete _variableTable;
  delete _actionTable;
  delete _pauseTable;
  DestroyList(_runs);
}

QuorinModule* QuorinModule::Clone() { ReportError("Cloning QuorinModules is not implemented"); }

const char* QuorinModule::Name() const { return _name->Name(); }

void QuorinModule::PrintName(std::ostream& os) const { os << "module: " << *_name << "\n\n"; }

void QuorinModule::Print(std::ostream& os) const {
  const QuorinTable* tables[] = {_instanceTable,   _typeTable,      _constantTable,
                                 _functionTable,   _procedureTable, _taskTable,
                                 _execTable,       _signalTable,    _implicationTable,
                                 _exclusionTable,  _variableTable,  _actionTable,
                                 _pauseTable};
  for (const QuorinTable* table : tables)
    if (table && table->Size() > 0) table->Print(os);
}

#define TESSIL_TABLE_ACCESS(Class, field, Getter, Setter) \
  Class* QuorinModule::Getter() const {                   \
    assert(field != __null);                              \
    return field;                                         \
  }                                                       \
  void QuorinModule::Setter(Class* table) {               \
    if (table != field) delete field;                     \
    field = table;                                        \
  }

TESSIL_TABLE_ACCESS(InstanceTable, _instanceTable, GetInstanceTable, SetInstanceTable)
TESSIL_TABLE_ACCESS(TypeTable, _typeTable, GetTypeTable, SetTypeTable)
TESSIL_TABLE_ACCESS(ConstantTable, _constantTable, GetConstantTable, SetConstantTable)
TESSIL_TABLE_ACCESS(FunctionTable, _functionTable, GetFunctionTable, SetFunctionTable)
TESSIL_TABLE_ACCESS(ProcedureTable, _procedureTable, GetProcedureTable, SetProcedureTable)
TESSIL_TABLE_ACCESS(TaskTable, _taskTable, GetTaskTable, SetTaskTable)
TESSIL_TABLE_ACCESS(ExecTable, _execTable, GetExecTable, SetExecTable)
TESSIL_TABLE_ACCESS(SignalTable, _signalTable, GetSignalTable, SetSignalTable)
TESSIL_TABLE_ACCESS(ImplicationTable, _implicationTable, GetImplicationTable,
                    SetImplicationTable)
TESSIL_TABLE_ACCESS(ExclusionTable, _exclusionTable, GetExclusionTable, SetExclusionTable)
TESSIL_TABLE_ACCESS(VariableTable, _variableTable, GetVariableTable, SetVariableTable)
TESSIL_TABLE_ACCESS(ActionTable, _actionTable, GetActionTable, SetActionTable)
TESSIL_TABLE_ACCESS(PauseTable, _pauseTable, GetPauseTable, SetPauseTable)

#undef TESSIL_TABLE_ACCESS

RunList* QuorinModule::GetRunList() const {
  assert(_runs != __null);
  return _runs;
}

void QuorinModule::AddRun(Run* run) { _runs->Append(run); }

// ---- ScModule

ScModule::ScModule(Ident* format, Ident* name, int main, int sorted)
    : QuorinModule(name, main), _format(format ? format : new Ident("")), _netTable(nullptr),
      _sorted(sorted) {
  if (std::strcmp(_format->Name(), "sc8") != 0)
    std::cerr << "Bad module type : expecting sc8, got " << _format->Name() << " header"
              << std::endl;
}

ScModule::~ScModule() {
  delete _format;
  delete _netTable;
}

NetTable* ScModule::GetNetTable() const {
  assert(_netTable != __null);
  return _netTable;
}

void ScModule::SetNetTable(NetTable* table) {
  if (table != _netTable) delete _netTable;
  _netTable = table;
}

void ScModule::Print(std::ostream& os) const {
  if (IsSc6Output()) {
    os << "sc6: ";
  } else {
    os << "sc8: ";
    if (_main) {
      os << "main: ";
      if (_sorted) os << "sorted: ";
    }
  }
  os << '\n';
  PrintName(os);
  QuorinModule::Print(os);
  if (_netTable) _netTable->Print(os);
  os << "endmodule:\n";
}

// ---- IcModule

IcModule::IcModule(Ident* format, Ident* name, int main)
    : QuorinModule(name, main), _format(format ? format : new Ident("")),
      _statementTable(nullptr) {
  if (std::strcmp(_format->Name(), "ic7") != 0)
    ReportError(std::string("Bad module type : expecting ic7, got ") + _format->Name());
}

IcModule::~IcModule() {
  delete _format;
  delete _statementTable;
}

StatementTable* IcModule::GetStatementTable() const {
  assert(_statementTable != __null);
  return _statementTable;
}

void IcModule::SetStatementTable(StatementTable* table) {
  if (table != _statementTable) delete _statementTable;
  _statementTable = table;
}

void IcModule::Print(std::ostream& os) const {
  os << "ic7: ";
  if (_main) os << "main: ";
  os << '\n';
  PrintName(os);
  QuorinModule::Print(os);
  if (_statementTable) _statementTable->Print(os);
  os << "endmodule:\n";
}

}  // namespace tessil
