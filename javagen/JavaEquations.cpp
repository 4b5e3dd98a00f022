// Sorted equations in Java: wire and register variables, their declarations,
// resets and statements, and the equations class that runs them in order.
#include <ostream>
#include <set>
#include <string>

#include "common/Equation.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace javagen {

// Registers whose right side reads a register assigned before them in the
// register section (directly or through an inlined wire): their values are
// computed into fields of the equations class before the first register is
// assigned, so that every register reads the values of the previous reaction.
std::set<int>& EarlyRegisters() {
  static std::set<int> registers;
  return registers;
}

}  // namespace javagen

namespace common {

using javagen::kIndent;
using javagen::Member;

static const char* NameOrFail(const char* name, int equation) {
  if (!name) javagen::GeneratorError("equation " + std::to_string(equation) + " has no variable");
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
  if (javagen::EarlyRegisters().count(GetNumber())) {
    out << "Next" << registerNumber_;
  } else {
    GetExpression()->PrintJava(out);
  }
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
  if (!e || e->IsAction()) javagen::GeneratorError("equation " + std::to_string(equation_) + " is no operand");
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

namespace {

// The wire that the halting operand reads (possibly under "!"), or -1. Such a
// wire's variable may be taken by a later wire once its last user is computed
// (the operand is nobody's user), so the operand's value is kept in a field of
// the equations class as soon as the wire is computed, and returned from there.
int HaltingWire(common::SortedEquations* eqs) {
  common::Expression* h = eqs ? eqs->GetHaltingOperand() : nullptr;
  while (h && h->IsFunctionCall()) {
    auto* call = static_cast<common::FunctionCallExpression*>(h);
    if (call->Arguments().Size() != 1) return -1;
    h = *call->Arguments().begin();
  }
  if (!h || !h->IsEquation()) return -1;
  int n = static_cast<common::EquationExpression*>(h)->Number();
  common::Equation* e = eqs->EquationByNumber(n);
  return e && e->IsWire() ? n : -1;
}

// The registers that the expression reads, through inlined wires too.
void ReadRegisters(common::SortedEquations* eqs, common::Expression* x, std::set<int>& found) {
  if (x->IsFunctionCall()) {
    for (common::Expression* a : static_cast<common::FunctionCallExpression*>(x)->Arguments()) {
      ReadRegisters(eqs, a, found);
    }
  } else if (x->IsEquation()) {
    common::Equation* e = eqs->EquationByNumber(static_cast<common::EquationExpression*>(x)->Number());
    if (e && e->IsRegister()) found.insert(e->GetNumber());
    if (e && e->IsWire() && e->IsInlined()) ReadRegisters(eqs, e->GetExpression(), found);
  }
}

void FindEarlyRegisters(common::SortedEquations* eqs) {
  std::set<int>& early = EarlyRegisters();
  early.clear();
  if (!eqs) return;
  for (int r = eqs->FirstRegister(); r < eqs->Count(); ++r) {
    common::Equation* e = eqs->EquationByNumber(r);
    if (!e || !e->IsRegister()) continue;
    std::set<int> read;
    ReadRegisters(eqs, e->GetExpression(), read);
    if (!read.empty() && *read.begin() < r) early.insert(r);
  }
}

int RegisterNumber(common::SortedEquations* eqs, int r) {
  return static_cast<common::RegisterEquation*>(eqs->EquationByNumber(r))->GetRegisterNumber();
}

void PrintStatement(std::ostream& out, common::SortedEquations* eqs, int j, int haltingWire) {
  common::Equation* e = eqs->EquationByNumber(j);
  if (!e) GeneratorError("equation " + std::to_string(j) + " is missing");
  if (j == eqs->FirstRegister()) {
    for (int r : EarlyRegisters()) {
      out << kIndent << "Next" << RegisterNumber(eqs, r) << " = ";
      eqs->EquationByNumber(r)->GetExpression()->PrintJava(out);
      out << ";\n";
    }
  }
  e->Print(out);
  if (j == haltingWire) {
    out << kIndent << "Halting = ";
    eqs->PrintHaltingExpression(out);
    out << ";\n";
  }
}

}  // namespace

void PrintEquationsClass(std::ostream& out) {
  common::SortedEquations* eqs = Equations();
  std::string m = M();
  int haltingWire = HaltingWire(eqs);
  FindEarlyRegisters(eqs);
  out << "\n\nclass " << m << "Equations {\n";
  if (haltingWire >= 0) out << kIndent << "private boolean  Halting;\n";
  for (int r : EarlyRegisters()) out << kIndent << "private boolean  Next" << RegisterNumber(eqs, r) << ";\n";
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
        PrintStatement(out, eqs, j, haltingWire);
      }
      out << kIndent << "}\n";
    }
  }
  out << kIndent << "public boolean  runEquations(" << m << " " << MachineVar() << ") {\n"
      << kIndent << Member("resetWires();") << "\n";
  if (n >= kPart) {
    for (int k = 0; k * kPart < n; ++k) out << kIndent << "runEquations" << k << "(" << MachineVar() << ");\n";
  } else {
    for (int j = 0; j < n; ++j) PrintStatement(out, eqs, j, haltingWire);
  }
  out << kIndent << "return ";
  if (haltingWire >= 0) {
    out << "Halting";
  } else if (eqs) {
    eqs->PrintHaltingExpression(out);
  } else {
    out << "false";
  }
  out << ";\n" << kIndent << "}\n}";
  EarlyRegisters().clear();
}

}  // namespace javagen
