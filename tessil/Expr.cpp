// Data expressions: each kind writes its one compact form.
#include "tessil/Expr.h"

#include "tessil/Ident.h"
#include "tessil/Report.h"

namespace tessil {

// Prints the expressions, with a leading character that tells the kinds apart: '#' for literals,
// '@' for constants and '?' for sensors, while variables and calls start with their index. Calls
// print their arguments recursively through the list.
Expr* Expr::Clone() { ReportError("Expr::Clone : cloning Expressions is not implemented"); }

void IntegerAtom::Print(std::ostream& os) const { os << '#' << _value; }

TextAtom::TextAtom(const char* text) : _text(CopyText(text)) {}

TextAtom::~TextAtom() { delete[] _text; }

// Adds the quotes itself, so the stored text abc comes out as #"abc", whereas a float or double
// gets no quotes.
void StringAtom::Print(std::ostream& os) const { os << "#\"" << _text << '"'; }
void FloatAtom::Print(std::ostream& os) const { os << '#' << _text; }
void DoubleAtom::Print(std::ostream& os) const { os << '#' << _text; }

void ConstantRef::Print(std::ostream& os) const {
  os << '@';
  _constant->Print(os);
}

void SensorRef::Print(std::ostream& os) const {
  os << '?';
  _signal->Print(os);
}

void VariableRef::Print(std::ostream& os) const { _variable->Print(os); }

FunctionCall::FunctionCall(Index* function, ExprList* args)
    : _function(function), _args(args ? args : new ExprList()) {}

FunctionCall::~FunctionCall() {
  delete _function;
  // Deleting the list alone is not enough: its elements are expressions owned by this call, so
  // they go first.
  _args->DeleteElements();
  delete _args;
}

void FunctionCall::Print(std::ostream& os) const {
  _function->Print(os);
  os << '(';
  _args->Print(os, kSepComma);
  os << ')';
}

std::ostream& operator<<(std::ostream& os, const Expr& expr) {
  expr.Print(os);
  return os;
}

}  // namespace tessil
