// Sorted equations in Java: wire and register variables, their declarations,
// resets and statements, and the equations class that runs them in order.
#include <ostream>
#include <string>

#include "common/Equation.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace common {

using javagen::kIndent;
using javagen::Member;

static const char* NameOrFail(const char* name, int equation) {
  if (!name) javagen::FatalError("equation " + std::to_string(equation) + " has no variable");
  return name;
}

const char* WireVariableName(int variable) {
  static std::string text;
  text = javagen::TheSettings().variableArrays ? "W[" + std::to_string(variable) + "]"
                                               : "W" + std::to_string(variable);
  return text.c_str();
}

const char* RegisterVariableName(int registerNumber) {
  static std::string text;
  text = javagen::TheSettings().variableArrays ? "R[" + std::to_string(registerNumber) + "]"
                                               : "R" + std::to_string(registerNumber);
  return text.c_str();
}

// The arrays are declared among the fields and allocated by the constructor.
void PrintWireArrayAllocation(std::ostream&) {}
void PrintRegisterArrayAllocation(std::ostream&) {}

void PrintRegisterInitialisation(std::ostream& out, RegisterEquation& r) {
  out << kIndent << NameOrFail(r.GetName(), r.GetNumber()) << " = ";
  r.InitialValue()->PrintJava(out);
  out << ";\n";
}

void WireEquation::PrintName(std::ostream& out) { out << NameOrFail(name_, GetNumber()); }

void WireEquation::PrintDeclaration(std::ostream& out) {
  if (IsInlined() || !newVariable_ || javagen::TheSettings().variableArrays) return;
  out << kIndent << "protected boolean  " << NameOrFail(name_, GetNumber()) << ";\n";
}

void WireEquation::Print(std::ostream& out) {
  if (IsInlined()) return;
  out << kIndent << Member(NameOrFail(name_, GetNumber())) << " = ";
  GetExpression()->PrintJava(out);
  out << ";\n";
}

void RegisterEquation::PrintName(std::ostream& out) { out << NameOrFail(name_, GetNumber()); }

void RegisterEquation::PrintDeclaration(std::ostream& out) {
  if (javagen::TheSettings().variableArrays) return;
  out << "protected boolean     " << NameOrFail(name_, GetNumber()) << " = ";
  initial_->PrintJava(out);
  out << ";\n";
}

void RegisterEquation::Print(std::ostream& out) {
  out << kIndent << Member(NameOrFail(name_, GetNumber())) << " = ";
  GetExpression()->PrintJava(out);
  out << ";\n";
}

void ActionEquation::PrintDeclaration(std::ostream&) {}

void ActionEquation::Print(std::ostream& out) {
  out << kIndent << "if (";
  GetExpression()->PrintJava(out);
  out << ") {" << Member("callAction(") << action_->GetGeneratedNumber().Num() << ");}\n";
}

void EquationExpression::PrintJava(std::ostream& out) {
  SortedEquations* eqs = javagen::Equations();
  Equation* e = eqs ? eqs->EquationByNumber(equation_) : nullptr;
  if (!e || e->IsAction()) javagen::FatalError("equation " + std::to_string(equation_) + " is no operand");
  if (e->IsInlined()) {
    out << "(";
    e->GetExpression()->PrintJava(out);
    out << ")";
    return;
  }
  out << javagen::MachineVar() << ".";
  e->PrintName(out);
}

}  // namespace common

namespace javagen {

void PrintEquationsClass(std::ostream& out) {
  common::SortedEquations* eqs = Equations();
  std::string m = M();
  out << "\n\nclass " << m << "Equations {\n";
  SmallBanner(out, "Constructor");
  out << kIndent << m << "Equations(){ }\n";
  SmallBanner(out, "runEquations method");
  int n = eqs ? eqs->Count() : 0;
  const int kPart = 50;
  if (n >= kPart) {
    for (int k = 0; k * kPart < n; ++k) {
      out << kIndent << "protected void  runEquations" << k << "(" << m << " " << MachineVar() << ") {\n";
      for (int j = k * kPart; j < n && j < (k + 1) * kPart; ++j) {
        out << "// Equation " << j << "\n";
        eqs->EquationByNumber(j)->Print(out);
      }
      out << kIndent << "}\n";
    }
  }
  out << kIndent << "public boolean  runEquations(" << m << " " << MachineVar() << ") {\n"
      << kIndent << Member("resetWires();") << "\n";
  if (n >= kPart) {
    for (int k = 0; k * kPart < n; ++k) out << kIndent << "runEquations" << k << "(" << MachineVar() << ");\n";
  } else {
    for (int j = 0; j < n; ++j) eqs->EquationByNumber(j)->Print(out);
  }
  out << kIndent << "return ";
  if (eqs) {
    eqs->PrintHaltingExpression(out);
  } else {
    out << "false";
  }
  out << ";\n" << kIndent << "}\n}";
}

}  // namespace javagen
