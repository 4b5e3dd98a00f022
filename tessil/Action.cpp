// Actions and action identities: their bodies in version 8 and version 6.
#include "tessil/Action.h"

#include <cassert>

namespace tessil {

// Builds, frees and prints the actions. A constructor keeps the index and expression pointers it
// is handed without copying them, the destructor deletes them, and an accessor asserts that its
// pointer is set before lending it out. An action's Print writes a keyword and then its operands,
// so an operand must be non-null before the action is printed. Input actions and action ids also
// ask for the output version while printing.
GotoAction::GotoAction(Index* own, Index* action, PragmaList* pragmas)
    : Action(own, pragmas), _action(action) {}
GotoAction::~GotoAction() { delete _action; }
Index* GotoAction::ActionIdx() const {
  assert(_action != __null);
  return _action;
}
void GotoAction::Print(std::ostream& os) const { os << "goto: " << *ActionIdx(); }

IftAction::IftAction(Index* own, Expr* condition, PragmaList* pragmas)
    : Action(own, pragmas), _expr(condition) {}
IftAction::~IftAction() { delete _expr; }
Expr* IftAction::GetExpr() const {
  assert(_expr != __null);
  return _expr;
}
void IftAction::Print(std::ostream& os) const { os << "if: " << *GetExpr(); }

// A null refs or vals is replaced by a new empty list, so Print and the destructor need no null
// check on either. The procedure has no such fallback.
CallAction::CallAction(Index* own, Index* procedure, IndexList* refs, ExprList* vals,
                       PragmaList* pragmas)
    : Action(own, pragmas), _procedure(procedure), _refs(refs ? refs : new IndexList()),
      _vals(vals ? vals : new ExprList()) {}
CallAction::~CallAction() {
  delete _procedure;
  // The lists hold pointers to their elements, so they go to DestroyList instead of a plain
  // delete.
  DestroyList(_refs);
  DestroyList(_vals);
}
Index* CallAction::ProcedureIdx() const {
  assert(_procedure != __null);
  return _procedure;
}
IndexList* CallAction::RefArgs() const {
  assert(_refs != __null);
  return _refs;
}
ExprList* CallAction::ValArgs() const {
  assert(_vals != __null);
  return _vals;
}
void CallAction::Print(std::ostream& os) const {
  // Both pairs of parentheses are written even for empty lists, so the first pair is reliably the
  // reference arguments and the second the value arguments.
  os << "call: " << *ProcedureIdx() << " (";
  _refs->Print(os, kSepComma);
  os << ") (";
  _vals->Print(os, kSepComma);
  os << ')';
}

OutputAction::OutputAction(Index* own, Index* signal, PragmaList* pragmas)
    : Action(own, pragmas), _signal(signal) {}
OutputAction::~OutputAction() { delete _signal; }
Index* OutputAction::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}
void OutputAction::Print(std::ostream& os) const { os << "output: " << *SignalIdx(); }

ResetAction::ResetAction(Index* own, Index* variable, PragmaList* pragmas)
    : Action(own, pragmas), _variable(variable) {}
ResetAction::~ResetAction() { delete _variable; }
Index* ResetAction::VariableIdx() const {
  assert(_variable != __null);
  return _variable;
}
void ResetAction::Print(std::ostream& os) const { os << "reset: " << *VariableIdx(); }

CombineAction::CombineAction(Index* own, Index* signal, Expr* value, PragmaList* pragmas)
    : Action(own, pragmas), _signal(signal), _expr(value) {}
CombineAction::~CombineAction() {
  delete _signal;
  delete _expr;
}
Index* CombineAction::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}
Expr* CombineAction::GetExpr() const {
  assert(_expr != __null);
  return _expr;
}
void CombineAction::Print(std::ostream& os) const {
  os << "combine: " << *SignalIdx() << ' ' << *GetExpr();
}

ExecAction::ExecAction(Index* own, Index* exec, PragmaList* pragmas)
    : Action(own, pragmas), _exec(exec) {}
ExecAction::~ExecAction() { delete _exec; }
Index* ExecAction::ExecIdx() const {
  assert(_exec != __null);
  return _exec;
}
// Keyword is virtual, so this one body serves the whole family: a StartAction writes "start: " and
// then its index. The keyword brings its own colon and space.
void ExecAction::Print(std::ostream& os) const { os << Keyword() << *ExecIdx(); }

DszAction::DszAction(Index* own, Index* variable, PragmaList* pragmas)
    : Action(own, pragmas), _variable(variable) {}
DszAction::~DszAction() { delete _variable; }
Index* DszAction::VariableIdx() const {
  assert(_variable != __null);
  return _variable;
}
void DszAction::Print(std::ostream& os) const { os << "dsz: " << *VariableIdx(); }

InputAction::InputAction(Index* own, Index* signal, PragmaList* pragmas)
    : Action(own, pragmas), _signal(signal) {}
InputAction::~InputAction() { delete _signal; }
Index* InputAction::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}
void InputAction::Print(std::ostream& os) const {
  // The version is asked at each print and not stored in the action, so the same object can print
  // either way.
  os << (IsSc6Output() ? "present: " : "input: ") << *SignalIdx();
}

Index* ActionId::GetAction() const {
  assert(_action != __null);
  return _action;
}

void ActionId::Print(std::ostream& os) const {
  os << *GetAction() << ' ';
  // The space above is written in both versions. With number 2, version 8 adds "2" after it, while
  // version 6 ends at the space.
  if (IsSc8Output()) os << _number;
}

}  // namespace tessil
