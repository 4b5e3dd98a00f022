// The actions that nets trigger (tests, calls, emissions, updates, task control),
// and ActionId, the action and number a net refers to.
#ifndef TESSIL_ACTION_H
#define TESSIL_ACTION_H

#include "tessil/Expr.h"
#include "tessil/QuorinObject.h"

namespace tessil {

// Models the actions as a class hierarchy. A caller holding an Action pointer finds the kind
// through the Is tests, which are false here and overridden to true in one class each, and can
// then cast to reach the operands. The concrete classes own the pointers they are built with and
// lend them out through accessors. The actions on an exec share a base that holds the index and
// leaves the keyword to its subclasses, while ActionId stands outside the hierarchy and pairs an
// owned index with a number.
class Action : public QuorinObject {
 public:
  Action(Index* own, PragmaList* pragmas) : QuorinObject(own, pragmas) {}
  // A new kind of action needs its own test here with a false default, or code that only has an
  // Action pointer cannot ask for it.
  virtual bool IsGoto() const { return false; }
  virtual bool IsIft() const { return false; }
  virtual bool IsCall() const { return false; }
  virtual bool IsOutput() const { return false; }
  virtual bool IsReset() const { return false; }
  virtual bool IsCombine() const { return false; }
  virtual bool IsStart() const { return false; }
  virtual bool IsKill() const { return false; }
  virtual bool IsReturn() const { return false; }
  virtual bool IsSuspend() const { return false; }
  virtual bool IsActivate() const { return false; }
  virtual bool IsDsz() const { return false; }
  virtual bool IsInput() const { return false; }
};

class GotoAction : public Action {
 public:
  GotoAction(Index* own, Index* action, PragmaList* pragmas);
  ~GotoAction() override;
  bool IsGoto() const override { return true; }
  Index* ActionIdx() const;
  void Print(std::ostream& os) const override;

 private:
  // Owned and deleted by the destructor, so the same Index object must not be handed to a second
  // owner.
  Index* _action;
};

class IftAction : public Action {
 public:
  IftAction(Index* own, Expr* condition, PragmaList* pragmas);
  ~IftAction() override;
  bool IsIft() const override { return true; }
  Expr* GetExpr() const;
  void Print(std::ostream& os) const override;

 private:
  Expr* _expr;
};

class CallAction : public Action {
 public:
  // Takes over the procedure index and both lists; a null list is accepted and stands for no
  // arguments.
  CallAction(Index* own, Index* procedure, IndexList* refs, ExprList* vals,
             PragmaList* pragmas);
  ~CallAction() override;
  bool IsCall() const override { return true; }
  Index* ProcedureIdx() const;
  // Not null after construction, because an empty list stands in for a missing one. The list stays
  // owned by the action.
  IndexList* RefArgs() const;
  ExprList* ValArgs() const;
  void Print(std::ostream& os) const override;

 private:
  Index* _procedure;
  IndexList* _refs;
  ExprList* _vals;
};

class OutputAction : public Action {
 public:
  OutputAction(Index* own, Index* signal, PragmaList* pragmas);
  ~OutputAction() override;
  bool IsOutput() const override { return true; }
  Index* SignalIdx() const;
  void Print(std::ostream& os) const override;

 private:
  Index* _signal;
};

class ResetAction : public Action {
 public:
  ResetAction(Index* own, Index* variable, PragmaList* pragmas);
  ~ResetAction() override;
  bool IsReset() const override { return true; }
  Index* VariableIdx() const;
  void Print(std::ostream& os) const override;

 private:
  Index* _variable;
};

class CombineAction : public Action {
 public:
  // Takes over both the signal index and the value. Print dereferences the two, so neither may be
  // null by then.
  CombineAction(Index* own, Index* signal, Expr* value, PragmaList* pragmas);
  ~CombineAction() override;
  bool IsCombine() const override { return true; }
  Index* SignalIdx() const;
  Expr* GetExpr() const;
  void Print(std::ostream& os) const override;

 private:
  Index* _signal;
  Expr* _expr;
};

// Base of the five actions on one exec; the keyword tells them apart in print.
class ExecAction : public Action {
 public:
  ExecAction(Index* own, Index* exec, PragmaList* pragmas);
  ~ExecAction() override;
  Index* ExecIdx() const;
  void Print(std::ostream& os) const override;

 protected:
  // Print calls this, and only the subclasses give it a body, so Print must not be called from the
  // constructor or destructor of ExecAction.
  virtual const char* Keyword() const = 0;
  // Visible to subclasses but deleted by ~ExecAction, so a subclass must not delete it again.
  Index* _exec;
};

// Inherits the base constructor and adds no data; only the test and the keyword differ. The kill,
// return, suspend and activate classes follow the same pattern.
class StartAction : public ExecAction {
 public:
  using ExecAction::ExecAction;
  bool IsStart() const override { return true; }

 protected:
  const char* Keyword() const override { return "start: "; }
};

class KillAction : public ExecAction {
 public:
  using ExecAction::ExecAction;
  bool IsKill() const override { return true; }

 protected:
  const char* Keyword() const override { return "kill: "; }
};

class ReturnAction : public ExecAction {
 public:
  using ExecAction::ExecAction;
  bool IsReturn() const override { return true; }

 protected:
  const char* Keyword() const override { return "return: "; }
};

class SuspendAction : public ExecAction {
 public:
  using ExecAction::ExecAction;
  bool IsSuspend() const override { return true; }

 protected:
  const char* Keyword() const override { return "suspend: "; }
};

class ActivateAction : public ExecAction {
 public:
  using ExecAction::ExecAction;
  bool IsActivate() const override { return true; }

 protected:
  const char* Keyword() const override { return "activate: "; }
};

// Holds one variable index just as ResetAction does, so only IsDsz and the "dsz: " keyword tell
// the two apart.
class DszAction : public Action {
 public:
  DszAction(Index* own, Index* variable, PragmaList* pragmas);
  ~DszAction() override;
  bool IsDsz() const override { return true; }
  Index* VariableIdx() const;
  void Print(std::ostream& os) const override;

 private:
  Index* _variable;
};

// The presence test of an input signal: "input: s" (version 6: "present: s").
class InputAction : public Action {
 public:
  InputAction(Index* own, Index* signal, PragmaList* pragmas);
  ~InputAction() override;
  bool IsInput() const override { return true; }
  Index* SignalIdx() const;
  void Print(std::ostream& os) const override;

 private:
  Index* _signal;
};

// The action a net triggers: its index (owned) and a number.
class ActionId {
 public:
  ActionId(Index* action, int number) : _action(action), _number(number) {}
  // A copy would share _action, and both destructors would then delete it.
  ActionId(const ActionId&) = delete;
  ActionId& operator=(const ActionId&) = delete;
  ~ActionId() { delete _action; }
  Index* GetAction() const;
  int Number() const { return _number; }
  // The action index and " ", then the number in version 8 only.
  void Print(std::ostream& os) const;

 private:
  Index* _action;
  // Stored as given, without a range check, and readable through Number() whatever the output
  // version.
  int _number;
};

}  // namespace tessil

#endif
