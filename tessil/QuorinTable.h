// Indexed tables of a module: the numbered objects of the module itself, the predefined
// objects every module has, and overflow lists for objects beyond the declared counts.
#ifndef TESSIL_QUORINTABLE_H
#define TESSIL_QUORINTABLE_H

#include <ostream>
#include <vector>

#include "tessil/Action.h"
#include "tessil/Constant.h"
#include "tessil/Exclusion.h"
#include "tessil/Net.h"
#include "tessil/QuorinObject.h"
#include "tessil/Signal.h"
#include "tessil/Statement.h"
#include "tessil/Task.h"
#include "tessil/Variable.h"

namespace tessil {

class QuorinTable {
 public:
  QuorinTable();  // empty, no array
  explicit QuorinTable(int declaredCount);
  QuorinTable(const QuorinTable&) = delete;
  QuorinTable& operator=(const QuorinTable&) = delete;
  virtual ~QuorinTable();
  // Stores obj under its own index (adopted). Numbers below the size replace, the size
  // itself appends, anything else is an error.
  virtual void Set(QuorinObject* obj);
  // The header line of the typed table, every entry that is set, "end:" and two newlines.
  virtual void Print(std::ostream& os) const;
  // Moves numbered object n to number map[n]; the map has one entry per numbered object.
  virtual void Renumber(int MapTableSize, const int* map);

  int Size() const { return _numbered.count; }
  int PredefinedSize() const { return _predefined.count; }
  // The object an index names (null for a declared slot never set). An undefined index or
  // a number outside the table is an error.
  QuorinObject* Get(const Index* index) const;
  // Numbered object n (0 <= n < Size, else an error); null when never set.
  QuorinObject* Get(int n) const;
  // Predefined object n (0 <= n < PredefinedSize, else an error).
  QuorinObject* GetPredefined(int n) const;
  // Every numbered object in number order (null for unset slots), in linear time.
  std::vector<QuorinObject*> Numbered() const;

  Index* NextNumIndex() const;         // a new NumIndex numbered Size()
  Index* NextPredefinedIndex() const;  // a new PredefinedIndex numbered PredefinedSize()
  Index* IndexOf(int n) const;         // the own index of numbered object n (null if unset)

 protected:
  virtual void PrintHeader(std::ostream& os) const {}
  // Declares count predefined objects (all unset) before they are Set.
  void ReservePredefined(int count);
  // Puts obj into numbered slot n (n < Size) without a number check on obj.
  void PutNumbered(int n, QuorinObject* obj);

 private:
  // One part of the table (numbered or predefined). Numbers below count are valid; slots
  // grow only as far as objects are stored, so a large declared count costs nothing, and
  // objects beyond the declared count (the overflow) are reached in constant time.
  struct Part {
    int count = 0;
    std::vector<QuorinObject*> slots;
    QuorinObject* At(int n) const { return n < static_cast<int>(slots.size()) ? slots[n] : nullptr; }
    void Put(int n, QuorinObject* obj);
  };
  static void Store(QuorinObject* obj, int v, Part& part);

  Part _numbered;
  Part _predefined;
};

// Gives a table getters that return its own element class.
template <class T>
class TypedTable : public QuorinTable {
 public:
  using QuorinTable::QuorinTable;
  T* Get(const Index* index) const { return static_cast<T*>(QuorinTable::Get(index)); }
  T* Get(int n) const { return static_cast<T*>(QuorinTable::Get(n)); }
  T* GetPredefined(int n) const { return static_cast<T*>(QuorinTable::GetPredefined(n)); }
};

class InstanceTable : public TypedTable<Instance> {
 public:
  InstanceTable(int declaredCount, Index* root);
  ~InstanceTable() override;
  Index* Root() const { return _root; }

 protected:
  void PrintHeader(std::ostream& os) const override;

 private:
  Index* _root;
};

// Holds the five predefined types $0 int ... $4 double.
class TypeTable : public TypedTable<Type> {
 public:
  explicit TypeTable(int declaredCount);

 protected:
  void PrintHeader(std::ostream& os) const override;
};

// Holds the predefined constants $0 "0" and $1 "1".
class ConstantTable : public TypedTable<Constant> {
 public:
  explicit ConstantTable(int declaredCount);

 protected:
  void PrintHeader(std::ostream& os) const override;
};

// Holds the 49 predefined operator functions.
class FunctionTable : public TypedTable<Function> {
 public:
  explicit FunctionTable(int declaredCount);

 protected:
  void PrintHeader(std::ostream& os) const override;
};

// Holds the five predefined "assign" procedures.
class ProcedureTable : public TypedTable<Procedure> {
 public:
  explicit ProcedureTable(int declaredCount);

 protected:
  void PrintHeader(std::ostream& os) const override;
};

class TaskTable : public TypedTable<Task> {
 public:
  explicit TaskTable(int declaredCount) : TypedTable<Task>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

class ExecTable : public TypedTable<Exec> {
 public:
  explicit ExecTable(int declaredCount) : TypedTable<Exec>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

class SignalTable : public TypedTable<Signal> {
 public:
  explicit SignalTable(int declaredCount)
      : TypedTable<Signal>(declaredCount), _interfaceCount(0) {}
  // Set, counting interface signals.
  void Add(Signal* signal);
  int InterfaceSignalCount() const { return _interfaceCount; }

 protected:
  void PrintHeader(std::ostream& os) const override;

 private:
  int _interfaceCount;
};

class ImplicationTable : public TypedTable<Implication> {
 public:
  explicit ImplicationTable(int declaredCount) : TypedTable<Implication>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

class ExclusionTable : public TypedTable<Exclusion> {
 public:
  explicit ExclusionTable(int declaredCount) : TypedTable<Exclusion>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

class VariableTable : public TypedTable<Variable> {
 public:
  explicit VariableTable(int declaredCount) : TypedTable<Variable>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

class ActionTable : public TypedTable<Action> {
 public:
  explicit ActionTable(int declaredCount) : TypedTable<Action>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

// Printed as "pauses: " (version 6: "halts: ").
class PauseTable : public TypedTable<Pause> {
 public:
  explicit PauseTable(int declaredCount) : TypedTable<Pause>(declaredCount) {}

 protected:
  void PrintHeader(std::ostream& os) const override;
};

// The nets, with the predefined constant nets $0 and $1.
class NetTable : public TypedTable<Net> {
 public:
  NetTable(int declaredCount, int registers, int signals);
  // Set, counting registers (register, pause and pre nets).
  void Add(Net* net);
  int RegisterCount() const { return _registers; }
  int SignalCount() const { return _signals; }
  // Puts a new DumbNet into numbered slot n (n < Size, else an error).
  void SetDumb(int n);
  // SetDumb for every numbered slot that holds no net.
  void SetDumbNets();
  // Moves the nets, then renumbers every net's own index and net references.
  void Renumber(int MapTableSize, const int* map) override;

 protected:
  void PrintHeader(std::ostream& os) const override;

 private:
  int _registers;
  int _signals;
};

// The statements of an ic7 module, with the start point and the goloop and exit-level counts.
class StatementTable : public TypedTable<Statement> {
 public:
  StatementTable(int declaredCount, Index* startPoint, int goloops, int exitLevels);
  ~StatementTable() override;
  Index* StartPoint() const { return _startPoint; }

 protected:
  void PrintHeader(std::ostream& os) const override;

 private:
  Index* _startPoint;
  int _goloops;
  int _exitLevels;
};

// Appends a copy of every presence net's own index to the presence list of its signal.
void LinkPresenceNets(SignalTable* signals, NetTable* nets);

}  // namespace tessil

#endif
