// Java text of every expression kind, and the fixed texts of the predefined
// constants and functions.
#include <cstdio>
#include <ostream>
#include <string>

#include "common/Expression.h"
#include "javagen/JavaMessages.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace common {

using javagen::GeneratorError;
using javagen::Member;

namespace {

// Predefined functions by number: text and form (0 call, 1 infix, 2 conditional).
struct PredefinedFunction {
  const char* text;
  int form;
};
const PredefinedFunction kFunctions[] = {
    {"==", 1}, {"!=", 1}, {"if", 2}, {"||", 1}, {"&&", 1}, {"!", 0},
    {"==", 1}, {"!=", 1}, {"if", 2}, {"<", 1},  {"<=", 1}, {">", 1},
    {">=", 1}, {"+", 1},  {"-", 1},  {"*", 1},  {"%", 1},  {"/", 1},
    {"-", 0},  {"|", 1},  {"&", 1},  {"!", 0},  {"==", 0}, {"!=", 0},
    {"if", 2}, {"==", 1}, {"!=", 1}, {"if", 2}, {"<", 1},  {"<=", 1},
    {">", 1},  {">=", 1}, {"+", 1},  {"-", 1},  {"*", 1},  {"/", 1},
    {"-", 0},  {"==", 1}, {"!=", 1}, {"if", 2}, {"<", 1},  {"<=", 1},
    {">", 1},  {">=", 1}, {"+", 1},  {"-", 1},  {"*", 1},  {"/", 1},
    {"-", 0},  {"&&", 1}, {"||", 1}};
const int kFunctionCount = sizeof kFunctions / sizeof kFunctions[0];

const PredefinedFunction& Predefined(const Index& f) {
  int n = f.Num();
  if (n < 0 || n >= kFunctionCount) GeneratorError("predefined function $" + std::to_string(n) + " does not exist");
  return kFunctions[n];
}

}  // namespace

}  // namespace common

namespace javagen {

bool IsInfixFunction(const common::Index& f) { return common::Predefined(f).form == 1; }
std::string PredefinedFunctionText(const common::Index& f) { return common::Predefined(f).text; }

}  // namespace javagen

namespace common {

void IntegerExpression::PrintJava(std::ostream& out) { out << value_; }

void FloatExpression::PrintJava(std::ostream& out) { out << "(float)" << text_; }

void DoubleExpression::PrintJava(std::ostream& out) { out << text_; }

// Quotes and backslashes are escaped; the two line terminators, which a Java
// string literal cannot hold as they stand, become octal escapes. Every other
// character is written as it stands.
void StringExpression::PrintJava(std::ostream& out) {
  out << '"';
  for (unsigned char c : text_) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (c == '\r' || c == '\n') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out << buf;
    } else {
      out << c;
    }
  }
  out << '"';
}

void ConstantExpression::PrintJava(std::ostream& out) {
  if (constant_.IsPredefined()) {
    out << (constant_.Num() == 0 ? "false" : "true");
    return;
  }
  Constant* c = javagen::ConstantOf(constant_);
  if (!c || !c->GetName()) GeneratorError("constant " + std::to_string(constant_.Num()) + " is not declared");
  out << Member(javagen::JavaName(c->GetName(), "constant"));
}

void VariableExpression::PrintJava(std::ostream& out) { out << Member(javagen::VariableName(variable_)); }

void SensorExpression::PrintJava(std::ostream& out) {
  out << Member("exprSensor" + javagen::SignalName(sensor_)) << "()";
}

void ReferenceExpression::PrintJava(std::ostream& out) {
  expression_->PrintJava(out);
  out << "." << javagen::JavaName(field_, "field");
}

void TestExpression::PrintJava(std::ostream& out) {
  if (!action_) GeneratorError("action " + std::to_string(number_) + " is not declared");
  out << Member("callAction(") << action_->GetGeneratedNumber().Num() << ")";
}

// The conditional form is written as Java's conditional operator, and the two
// comparisons of the call form (the string comparisons) as a comparison of
// values: "if (c) {a} else {b}" and "==(a, b)" are no Java expressions.
void FunctionCallExpression::PrintJava(std::ostream& out) {
  int form = 0;
  const char* text = nullptr;
  if (function_.IsPredefined()) {
    const PredefinedFunction& f = Predefined(function_);
    form = f.form;
    text = f.text;
  }
  auto it = arguments_.begin();
  if (form == 0 && text && (std::string(text) == "==" || std::string(text) == "!=")) {
    if (arguments_.Size() != 2) javagen::SystemErrorWrongArgumentCount("infix function needs 2 arguments");
    out << (text[0] == '!' ? "!" : "") << "java.util.Objects.equals(";
    (*it)->PrintJava(out);
    out << ", ";
    (*++it)->PrintJava(out);
    out << ")";
    return;
  }
  if (form == 2) {
    if (arguments_.Size() != 3) javagen::SystemErrorWrongArgumentCount("cond function needs 3 arguments");
    out << "(";
    (*it)->PrintJava(out);
    out << " ? ";
    (*++it)->PrintJava(out);
    out << " : ";
    (*++it)->PrintJava(out);
    out << ")";
    return;
  }
  if (form == 1) {
    if (arguments_.Size() != 2) javagen::SystemErrorWrongArgumentCount("infix function needs 2 arguments");
    out << "(";
    (*it)->PrintJava(out);
    out << " " << text << " ";
    (*++it)->PrintJava(out);
    out << ")";
    return;
  }
  if (function_.IsPredefined()) {
    out << text;
  } else {
    Function* f = javagen::FunctionOf(function_);
    if (!f || !f->GetName()) GeneratorError("function " + std::to_string(function_.Num()) + " is not declared");
    if (f->GetArguments().Size() != arguments_.Size()) {
      GeneratorError(std::string("a call of function ") + f->GetName() + " does not give it its number of arguments");
    }
    out << Member("getInterface().") << javagen::JavaName(f->GetName(), "function");
  }
  out << "(";
  for (; it != arguments_.end(); ++it) {
    if (it != arguments_.begin()) out << ", ";
    (*it)->PrintJava(out);
  }
  out << ")";
}

}  // namespace common
