// Entries of the declaration tables of a module: instances, types, constants,
// functions, procedures, tasks, execs, signals, implications, exclusions, variables
// and halts. Every entry keeps its own index, its "lc:" pragma and its pragma list.
#ifndef COMMON_DECLARATIONS_H
#define COMMON_DECLARATIONS_H

#include <string>

#include "common/Expression.h"
#include "common/Index.h"
#include "common/Pragma.h"

namespace common {

class IndexEntry {
 public:
  // Takes ownership of pragmas (a new empty list when null).
  IndexEntry(const Index& own, PragmaList* pragmas);
  // Virtual, so that deleting an entry through an IndexEntry pointer also frees what the derived
  // class holds, such as the name.
  virtual ~IndexEntry();
  IndexEntry(const IndexEntry&) = delete;
  IndexEntry& operator=(const IndexEntry&) = delete;

  const Index& GetIndex() const { return index_; }
  const SourcePragma* GetSourcePragma() const { return source_; }
  PragmaList* GetPragmas() const { return pragmas_; }

 private:
  Index index_;
  PragmaList* pragmas_;
  // Not deleted separately from the list; treat it as valid only while the entry lives.
  const SourcePragma* source_;
};

// Adds a name that the entry owns as a private copy. The name may be null, so callers of GetName()
// have to test it before using it as text.
class NameIndexEntry : public IndexEntry {
 public:
  NameIndexEntry(const Index& own, const char* name, PragmaList* pragmas)
      : IndexEntry(own, pragmas), name_(CopyText(name)) {}
  ~NameIndexEntry() override { delete[] name_; }
  const char* GetName() const { return name_; }  // null when the entry has none

 protected:
  void SetName(const char* name) {
    delete[] name_;
    name_ = CopyText(name);
  }

 private:
  char* name_;
};

// Unlike the named entries, an instance keeps its texts as std::string, so its getters do not
// return null. The pointers they return last only as long as the entry and its strings.
class Instance : public IndexEntry {
 public:
  Instance(const Index& own, const std::string& name, const std::string& moduleName,
           const Index& index, const std::string& first, const std::string& second,
           PragmaList* pragmas);
  const char* GetName() const { return name_.c_str(); }
  const char* GetModuleName() const { return moduleName_.c_str(); }
  // The index passed as a separate constructor argument; the entry's own position is GetIndex().
  const Index& GetInstanceIndex() const { return index_; }
  const char* GetFirstText() const { return first_.c_str(); }
  const char* GetSecondText() const { return second_.c_str(); }
  const SourcePragma* GetEndPragma() const { return end_; }
  const SourcePragma* GetInstancePragma() const { return instance_; }

 private:
  std::string name_, moduleName_;
  Index index_;
  std::string first_, second_;
  const SourcePragma* end_;
  const SourcePragma* instance_;
};

// A type with four further indexes, stored as given and not looked up here.
class Type : public NameIndexEntry {
 public:
  Type(const Index& own, const char* name, const Index& a, const Index& b, const Index& c,
       const Index& d, PragmaList* pragmas)
      : NameIndexEntry(own, name, pragmas), indexes_{a, b, c, d} {}
  // i is not checked, so the caller must keep it within 0 to 3.
  const Index& GetTypeIndex(int i) const { return indexes_[i]; }  // 0..3, in file order

 private:
  Index indexes_[4];
};

// The value expression is held by plain pointer and not deleted with the constant, so it has to
// outlive every use made through GetValue().
class Constant : public NameIndexEntry {
 public:
  Constant(const Index& own, const char* name, const Index& type, Expression* value,
           PragmaList* pragmas)
      : NameIndexEntry(own, name, pragmas), type_(type), value_(value) {}
  const Index& GetType() const { return type_; }
  Expression* GetValue() const { return value_; }  // null when none

 private:
  Index type_;
  Expression* value_;
};

// The argument list and the result are indexes only; resolving them to table entries is left to
// the caller.
class Function : public NameIndexEntry {
 public:
  Function(const Index& own, const char* name, const IndexList& arguments, const Index& result,
           PragmaList* pragmas)
      : NameIndexEntry(own, name, pragmas), arguments_(arguments), result_(result) {}
  const IndexList& GetArguments() const { return arguments_; }
  const Index& GetResult() const { return result_; }

 private:
  IndexList arguments_;
  Index result_;
};

// Arguments are split into two lists, by reference and by value, so the original interleaving of
// the two sorts cannot be recovered from this entry.
class Procedure : public NameIndexEntry {
 public:
  Procedure(const Index& own, const char* name, const IndexList& references,
            const IndexList& values, bool assignment, PragmaList* pragmas)
      : NameIndexEntry(own, name, pragmas), references_(references), values_(values),
        assignment_(assignment) {}
  const IndexList& GetReferenceArguments() const { return references_; }
  const IndexList& GetValueArguments() const { return values_; }
  bool IsAssignment() const { return assignment_; }

 private:
  IndexList references_, values_;
  bool assignment_;
};

// Besides its fixed signature, a task collects its execs as they are declared: AddExec grows the
// return signal list and the exec count together.
class Task : public NameIndexEntry {
 public:
  Task(const Index& own, const char* name, const IndexList& references, const IndexList& values,
       PragmaList* pragmas)
      : NameIndexEntry(own, name, pragmas), references_(references), values_(values) {}
  const IndexList& GetReferenceArguments() const { return references_; }
  const IndexList& GetValueArguments() const { return values_; }
  const IndexList& GetReturnSignals() const { return returnSignals_; }
  int GetExecCount() const { return execCount_; }
  // Records an exec of this task; returns the exec's ordinal among them.
  int AddExec(const Index& returnSignal) {
    // Both members change in one step, so the list gets one signal for each exec counted. The
    // count is returned before it is raised: the first call returns 0 and leaves execCount_ at 1,
    // the second returns 1 and leaves 2.
    returnSignals_.Append(returnSignal);
    return execCount_++;
  }

 private:
  IndexList references_, values_, returnSignals_;
  int execCount_ = 0;
};

// One use of a task. Reference arguments are indexes, while value arguments are expressions,
// matching the split made in Task.
class Exec : public IndexEntry {
 public:
  Exec(const Index& own, const Index& task, const Index& returnSignal, const IndexList& references,
       const ExpressionList& values, PragmaList* pragmas)
      : IndexEntry(own, pragmas), task_(task), returnSignal_(returnSignal),
        references_(references), values_(values) {}
  const Index& GetTask() const { return task_; }
  const Index& GetReturnSignal() const { return returnSignal_; }
  const IndexList& GetReferenceArguments() const { return references_; }
  const ExpressionList& GetValueArguments() const { return values_; }
  int GetOrdinal() const { return ordinal_; }
  void SetOrdinal(int n) { ordinal_ = n; }

 private:
  Index task_, returnSignal_;
  IndexList references_;
  ExpressionList values_;
  // Stays 0 until SetOrdinal is called, which cannot be told apart from the ordinal that
  // Task::AddExec returns for a first exec.
  int ordinal_ = 0;
};

class GenericSignal : public NameIndexEntry {
 public:
  // Each kind is a separate bit, so kinds can be combined: INPUT | OUTPUT is 3, for which IsInput,
  // IsOutput and IsInputOutput are all true. A new kind needs the next free power of two.
  enum Kind { INPUT = 1, OUTPUT = 2, LOCAL = 4, EXCEPTION = 8, SENSOR = 16, RETURN = 32 };
  enum Channel { PURE = 1, SINGLE = 2, MULTIPLE = 4 };
  GenericSignal(const Index& own, const char* name, int kinds, int channel, const Index& variable,
                const Index& combination, const Index& boolIndex, PragmaList* pragmas);

  bool IsInput() const { return kinds_ & INPUT; }
  bool IsOutput() const { return kinds_ & OUTPUT; }
  bool IsInputOutput() const { return IsInput() && IsOutput(); }
  bool IsLocal() const { return kinds_ & LOCAL; }
  bool IsException() const { return kinds_ & EXCEPTION; }
  bool IsSensor() const { return kinds_ & SENSOR; }
  bool IsReturn() const { return kinds_ & RETURN; }
  bool IsRendezvous() const { return rendezvous_; }
  void SetRendezvous() { rendezvous_ = true; }
  bool IsPure() const { return channel_ & PURE; }
  bool IsSingle() const { return channel_ & SINGLE; }
  bool IsMultiple() const { return channel_ & MULTIPLE; }
  // True when either value bit is set: channel 2 or 4 gives true, while 1, PURE alone, gives
  // false.
  bool IsValued() const { return channel_ & (SINGLE | MULTIPLE); }
  const Index& GetBool() const { return bool_; }
  const Index& GetVariable() const { return variable_; }
  const Index& GetCombination() const { return combination_; }
  const Index& GetType() const { return type_; }
  // The constructor does not receive the type, so GetType() returns a default Index until this is
  // called.
  void SetType(const Index& t) { type_ = t; }
  const Index& GetPrevious() const { return previous_; }
  bool IsPreviousFirst() const { return previousFirst_; }
  int Kinds() const { return kinds_; }

 private:
  int kinds_;
  // Kept apart from kinds_, so Kinds() does not reveal it. It can be set but not cleared.
  bool rendezvous_ = false;
  int channel_;
  Index bool_, variable_, combination_, type_, previous_;
  bool previousFirst_;
};

// Adds the input and output sides and the exec link to the generic signal. The exec is filled in
// later through SetExec; before that GetExec() returns a default Index.
class Signal : public GenericSignal {
 public:
  Signal(const Index& own, const char* name, int kinds, const Index& inputSide,
         const Index& outputSide, int channel, const Index& variable, const Index& combination,
         const Index& boolIndex, PragmaList* pragmas)
      : GenericSignal(own, name, kinds, channel, variable, combination, boolIndex, pragmas),
        inputSide_(inputSide), outputSide_(outputSide) {}
  ~Signal() override;
  const Index& GetInputSide() const { return inputSide_; }
  const Index& GetOutputSide() const { return outputSide_; }
  const Index& GetExec() const { return exec_; }
  void SetExec(const Index& e) { exec_ = e; }
  // The signal-incarnation pragmas the nets hand to the signal: 0 "sies:", 1 "sias:",
  // 2 "sips:" (owned by the signal).
  PragmaList& Incarnations(int which) { return incarnations_[which]; }

 private:
  Index inputSide_, outputSide_, exec_;
  // Held by value, so the three lists go with the signal. Incarnations() returns a reference for
  // the caller to fill and does not check which, so it must be 0, 1 or 2.
  PragmaList incarnations_[3];
};

// Keeps the two indexes in the order given; the order is significant to callers, as the getters
// tell them apart by it.
class Implication : public IndexEntry {
 public:
  Implication(const Index& own, const Index& a, const Index& b, PragmaList* pragmas)
      : IndexEntry(own, pragmas), first_(a), second_(b) {}
  const Index& GetFirst() const { return first_; }
  const Index& GetSecond() const { return second_; }

 private:
  Index first_, second_;
};

// Copies the list of signals as one group and checks neither its length nor duplicates.
class Exclusion : public IndexEntry {
 public:
  Exclusion(const Index& own, const IndexList& signals, PragmaList* pragmas)
      : IndexEntry(own, pragmas), signals_(signals) {}
  const IndexList& GetSignals() const { return signals_; }

 private:
  IndexList signals_;
};

class Variable : public NameIndexEntry {
 public:
  Variable(const Index& own, const Index& type, Expression* value, PragmaList* pragmas);
  const Index& GetType() const { return type_; }
  Expression* GetValue() const { return value_; }
  const Index& GetSigval() const { return sigval_; }
  const Index& GetSigbool() const { return sigbool_; }
  bool IsCount() const { return count_; }

 private:
  Index type_;
  Expression* value_;
  Index sigval_, sigbool_;
  bool count_;
};

class Halt : public IndexEntry {
 public:
  Halt(const Index& own, PragmaList* pragmas) : IndexEntry(own, pragmas) {}
};

}  // namespace common

#endif
