// A module: name, main flag, the declaration tables and the run list; ScModule adds the
// net table and the sorted flag, IcModule the statement table.
#ifndef TESSIL_QUORINMODULE_H
#define TESSIL_QUORINMODULE_H

#include <ostream>

#include "tessil/QuorinTable.h"
#include "tessil/Run.h"

namespace tessil {

class QuorinModule {
 public:
  QuorinModule(Ident* name, int main);
  QuorinModule(const char* name, int main);
  QuorinModule(const QuorinModule&) = delete;
  QuorinModule& operator=(const QuorinModule&) = delete;
  // Every table that is set and not empty, in declaration order; never the run list.
  virtual void Print(std::ostream& os) const;
  virtual QuorinModule* Clone();  // an error
  virtual ~QuorinModule();
  virtual bool IsSc() const { return false; }
  virtual bool IsIc() const { return false; }

  // "module: ", the name, two newlines.
  void PrintName(std::ostream& os) const;
  int IsMain() const { return _main; }
  const char* Name() const;
  Ident* Id() const { return _name; }

  // The getters assert that the table was set; the setters adopt the table.
  InstanceTable* GetInstanceTable() const;
  TypeTable* GetTypeTable() const;
  ConstantTable* GetConstantTable() const;
  FunctionTable* GetFunctionTable() const;
  ProcedureTable* GetProcedureTable() const;
  TaskTable* GetTaskTable() const;
  ExecTable* GetExecTable() const;
  SignalTable* GetSignalTable() const;
  ImplicationTable* GetImplicationTable() const;
  ExclusionTable* GetExclusionTable() const;
  VariableTable* GetVariableTable() const;
  ActionTable* GetActionTable() const;
  PauseTable* GetPauseTable() const;
  RunList* GetRunList() const;

  void SetInstanceTable(InstanceTable* table);
  void SetTypeTable(TypeTable* table);
  void SetConstantTable(ConstantTable* table);
  void SetFunctionTable(FunctionTable* table);
  void SetProcedureTable(ProcedureTable* table);
  void SetTaskTable(TaskTable* table);
  void SetExecTable(ExecTable* table);
  void SetSignalTable(SignalTable* table);
  void SetImplicationTable(ImplicationTable* table);
  void SetExclusionTable(ExclusionTable* table);
  void SetVariableTable(VariableTable* table);
  void SetActionTable(ActionTable* table);
  void SetPauseTable(PauseTable* table);
  void AddRun(Run* run);

 protected:
  int _main;
  Ident* _name;
  InstanceTable* _instanceTable;
  TypeTable* _typeTable;
  ConstantTable* _constantTable;
  FunctionTable* _functionTable;
  ProcedureTable* _procedureTable;
  TaskTable* _taskTable;
  ExecTable* _execTable;
  SignalTable* _signalTable;
  ImplicationTable* _implicationTable;
  ExclusionTable* _exclusionTable;
  VariableTable* _variableTable;
  ActionTable* _actionTable;
  PauseTable* _pauseTable;
  RunList* _runs;
};

class ScModule : public QuorinModule {
 public:
  // A format word other than "sc8" is reported on the standard error stream; the module
  // is built all the same.
  ScModule(Ident* format, Ident* name, int main, int sorted);
  ~ScModule() override;
  bool IsSc() const override { return true; }
  // The whole module in the selected sc version.
  void Print(std::ostream& os) const override;

  NetTable* GetNetTable() const;
  void SetNetTable(NetTable* table);
  int IsSorted() const { return _sorted; }
  void SetSorted(int sorted) { _sorted = sorted; }
  Ident* Format() const { return _format; }

 private:
  Ident* _format;
  NetTable* _netTable;
  int _sorted;
};

class IcModule : public QuorinModule {
 public:
  // A format word other than "ic7" is an error.
  IcModule(Ident* format, Ident* name, int main);
  ~IcModule() override;
  bool IsIc() const override { return true; }
  void Print(std::ostream& os) const override;

  StatementTable* GetStatementTable() const;
  void SetStatementTable(StatementTable* table);

 private:
  Ident* _format;
  StatementTable* _statementTable;
};

}  // namespace tessil

#endif
