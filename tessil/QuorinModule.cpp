// Modules: table ownership, asserting getters, and the writer's module layout.
#include "tessil/QuorinModule.h"

#include <cassert>
#include <cstring>
#include <iostream>

namespace tessil {

// Holds the tables of a module and writes the module as text. The module owns its name and tables:
// constructors adopt names, setters adopt a table and delete the one it replaces, and destructors
// free what is left. Tables start out null; printing passes over missing ones, while the getters
// assert, so a table must be set before it is fetched. ScModule and IcModule put their own header
// line before the shared tables, and their own extra table and "endmodule:" after them.
QuorinModule::QuorinModule(Ident* name, int main)
    : _main(main), _name(name ? name : new Ident("")), _instanceTable(nullptr),
      _typeTable(nullptr), _constantTable(nullptr), _functionTable(nullptr),
      _procedureTable(nullptr), _taskTable(nullptr), _execTable(nullptr),
      _signalTable(nullptr), _implicationTable(nullptr), _exclusionTable(nullptr),
      _variableTable(nullptr), _actionTable(nullptr), _pauseTable(nullptr),
      _runs(new RunList()) {
  if (_name->Name()[0] == '\0') ReportWarning("Trying to build a module with no name");
}

// A null name becomes an empty one before the Ident is built, so it meets the same warning as ""
// in the other constructor.
QuorinModule::QuorinModule(const char* name, int main)
    : QuorinModule(new Ident(name ? name : ""), main) {}

// Tables that were never set are null, which delete ignores. The subclass destructors run first
// and free their own format word and table.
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

// The body has no return statement, so it relies on ReportError not coming back.
QuorinModule* QuorinModule::Clone() { ReportError("Cloning QuorinModules is not implemented"); }

const char* QuorinModule::Name() const { return _name->Name(); }

void QuorinModule::PrintName(std::ostream& os) const { os << "module: " << *_name << "\n\n"; }

void QuorinModule::Print(std::ostream& os) const {
  // The array order is the output order. A new table field needs an entry here, or it is not
  // written.
  const QuorinTable* tables[] = {_instanceTable,   _typeTable,      _constantTable,
                                 _functionTable,   _procedureTable, _taskTable,
                                 _execTable,       _signalTable,    _implicationTable,
                                 _exclusionTable,  _variableTable,  _actionTable,
                                 _pauseTable};
  for (const QuorinTable* table : tables)
    if (table && table->Size() > 0) table->Print(os);
}

// The asserting getter and the adopting setter of one table field of a module class.
#define TESSIL_TABLE_ACCESS(Module, Class, field, Getter, Setter) \
  Class* Module::Getter() const {                                 \
    assert(field != __null);                                      \
    return field;                                                 \
  }                                                               \
  void Module::Setter(Class* table) {                             \
    if (table != field) delete field;                             \
    field = table;                                                \
  }

// Each use defines one getter and setter pair. Setting the same pointer again deletes nothing, and
// setting null destroys the current table, after which the getter asserts. With NDEBUG defined the
// assert vanishes and the getter returns null. A table must belong to one module only, since each
// owner deletes it.
TESSIL_TABLE_ACCESS(QuorinModule, InstanceTable, _instanceTable, GetInstanceTable, SetInstanceTable)
TESSIL_TABLE_ACCESS(QuorinModule, TypeTable, _typeTable, GetTypeTable, SetTypeTable)
TESSIL_TABLE_ACCESS(QuorinModule, ConstantTable, _constantTable, GetConstantTable, SetConstantTable)
TESSIL_TABLE_ACCESS(QuorinModule, FunctionTable, _functionTable, GetFunctionTable, SetFunctionTable)
TESSIL_TABLE_ACCESS(QuorinModule, ProcedureTable, _procedureTable, GetProcedureTable,
                    SetProcedureTable)
TESSIL_TABLE_ACCESS(QuorinModule, TaskTable, _taskTable, GetTaskTable, SetTaskTable)
TESSIL_TABLE_ACCESS(QuorinModule, ExecTable, _execTable, GetExecTable, SetExecTable)
TESSIL_TABLE_ACCESS(QuorinModule, SignalTable, _signalTable, GetSignalTable, SetSignalTable)
TESSIL_TABLE_ACCESS(QuorinModule, ImplicationTable, _implicationTable, GetImplicationTable,
                    SetImplicationTable)
TESSIL_TABLE_ACCESS(QuorinModule, ExclusionTable, _exclusionTable, GetExclusionTable,
                    SetExclusionTable)
TESSIL_TABLE_ACCESS(QuorinModule, VariableTable, _variableTable, GetVariableTable, SetVariableTable)
TESSIL_TABLE_ACCESS(QuorinModule, ActionTable, _actionTable, GetActionTable, SetActionTable)
TESSIL_TABLE_ACCESS(QuorinModule, PauseTable, _pauseTable, GetPauseTable, SetPauseTable)

TESSIL_TABLE_ACCESS(ScModule, NetTable, _netTable, GetNetTable, SetNetTable)
TESSIL_TABLE_ACCESS(IcModule, StatementTable, _statementTable, GetStatementTable,
                    SetStatementTable)

#undef TESSIL_TABLE_ACCESS

RunList* QuorinModule::GetRunList() const {
  // Holds from the start, because the constructor creates the run list, unlike the tables.
  assert(_runs != __null);
  return _runs;
}

void QuorinModule::AddRun(Run* run) { _runs->Append(run); }

// ---- ScModule

ScModule::ScModule(Ident* format, Ident* name, int main, int sorted)
    : QuorinModule(name, main), _format(format ? format : new Ident("")), _netTable(nullptr),
      _sorted(sorted) {
  // A null format was replaced by an empty Ident above, so it is reported here as well. The word
  // has no effect on output: Print picks the header by IsSc6Output.
  if (std::strcmp(_format->Name(), "sc8") != 0)
    std::cerr << "Bad module type : expecting sc8, got " << _format->Name() << " header"
              << std::endl;
}

ScModule::~ScModule() {
  delete _format;
  delete _netTable;
}

void ScModule::Print(std::ostream& os) const {
  // The sc6 header carries no flags, and "sorted: " needs the main flag too. A main, sorted module
  // writes "sc6: " or "sc8: main: sorted: "; a sorted module that is not main writes just "sc8: ".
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
  // Unlike the shared tables, a net table that is set but empty still writes its header and
  // "end:".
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

// The "ic7: " header ignores the chosen sc version, but the pause table written by the base class
// still follows it.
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
