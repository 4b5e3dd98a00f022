// Expressions of oc5 declarations and actions and of ssc5 equations.
// PrintJava of every kind is supplied by the processor that links this library.
#ifndef COMMON_EXPRESSION_H
#define COMMON_EXPRESSION_H

#include <ostream>
#include <string>

#include "common/Index.h"

namespace common {

// Models the expressions of a program as nodes that tell their kind, list the variables they read
// and print themselves as Java. Constants, sensors, variables and functions are held as an Index,
// not as a pointer to their entry. Compound kinds point to other expressions without owning them;
// nodes passed to Module::Adopt are deleted by the module. UsedVariables walks down through the
// compound kinds and hands its caller a list to delete.
class ActionEntry;

class Expression {
 public:
  // Module deletes adopted expressions through Expression pointers, which needs this destructor to
  // be virtual.
  virtual ~Expression() = default;
  // Each concrete kind below overrides exactly one of these tests to return true, so a caller can
  // pick the matching static_cast; a new kind needs its own test here.
  virtual bool IsInteger() const { return false; }
  virtual bool IsString() const { return false; }
  virtual bool IsFloat() const { return false; }
  virtual bool IsDouble() const { return false; }
  virtual bool IsConstant() const { return false; }
  virtual bool IsSensor() const { return false; }
  virtual bool IsVariable() const { return false; }
  virtual bool IsFunctionCall() const { return false; }
  virtual bool IsReference() const { return false; }
  virtual bool IsEquation() const { return false; }
  virtual bool IsTest() const { return false; }
  virtual void PrintJava(std::ostream& out) = 0;  // supplied by the processor
  // A new list of the variables the expression reads (the caller owns it).
  virtual IndexList* UsedVariables() { return new IndexList; }
};

class IntegerExpression : public Expression {
 public:
  explicit IntegerExpression(int value) : value_(value) {}
  bool IsInteger() const override { return true; }
  void PrintJava(std::ostream& out) override;
  int Value() const { return value_; }

 private:
  int value_;
};

// The literal stays as text, so no digits are lost to a conversion here.
class FloatExpression : public Expression {
 public:
  explicit FloatExpression(const std::string& text) : text_(text) {}
  bool IsFloat() const override { return true; }
  void PrintJava(std::ostream& out) override;
  // The pointer stays valid only as long as this expression lives.
  const char* Text() const { return text_.c_str(); }

 private:
  std::string text_;
};

class DoubleExpression : public Expression {
 public:
  explicit DoubleExpression(const std::string& text) : text_(text) {}
  bool IsDouble() const override { return true; }
  void PrintJava(std::ostream& out) override;
  const char* Text() const { return text_.c_str(); }

 private:
  std::string text_;
};

class StringExpression : public Expression {
 public:
  explicit StringExpression(const std::string& text) : text_(text) {}
  bool IsString() const override { return true; }
  void PrintJava(std::ostream& out) override;
  const char* Text() const { return text_.c_str(); }

 private:
  std::string text_;
};

// Reads no variable, so it keeps the inherited empty list. FalseExpression and TrueExpression
// return this kind, with the indexes $0 and $1.
class ConstantExpression : public Expression {
 public:
  explicit ConstantExpression(const Index& constant) : constant_(constant) {}
  bool IsConstant() const override { return true; }
  void PrintJava(std::ostream& out) override;
  const Index& GetIndex() const { return constant_; }

 private:
  Index constant_;
};

// The index names a signal; the variable reported as read is the one attached to that signal, if
// defined.
class SensorExpression : public Expression {
 public:
  explicit SensorExpression(const Index& sensor) : sensor_(sensor) {}
  bool IsSensor() const override { return true; }
  void PrintJava(std::ostream& out) override;
  IndexList* UsedVariables() override;
  const Index& GetIndex() const { return sensor_; }

 private:
  Index sensor_;
};

class VariableExpression : public Expression {
 public:
  explicit VariableExpression(const Index& variable) : variable_(variable) {}
  bool IsVariable() const override { return true; }
  void PrintJava(std::ostream& out) override;
  IndexList* UsedVariables() override;
  const Index& GetIndex() const { return variable_; }

 private:
  Index variable_;
};

class FunctionCallExpression : public Expression {
 public:
  // Copies the list nodes but not the expressions they point to, so arguments may be shared with
  // other lists.
  FunctionCallExpression(const Index& function, const ExpressionList& arguments)
      : function_(function), arguments_(arguments) {}
  bool IsFunctionCall() const override { return true; }
  void PrintJava(std::ostream& out) override;
  IndexList* UsedVariables() override;
  const Index& GetIndex() const { return function_; }
  const ExpressionList& Arguments() const { return arguments_; }

 private:
  Index function_;
  ExpressionList arguments_;
};

// Selects a field of another expression and reads whatever that one reads. The expression must not
// be null, since UsedVariables calls through it.
class ReferenceExpression : public Expression {
 public:
  ReferenceExpression(Expression* expression, const std::string& field)
      : expression_(expression), field_(field) {}
  bool IsReference() const override { return true; }
  void PrintJava(std::ostream& out) override;
  IndexList* UsedVariables() override { return expression_->UsedVariables(); }
  Expression* GetExpression() const { return expression_; }
  const char* Field() const { return field_.c_str(); }

 private:
  // Borrowed: this class does not delete it.
  Expression* expression_;
  std::string field_;
};

// Holds just the equation's number and inherits the empty UsedVariables list, so variables read
// inside the equation are not reported through it.
class EquationExpression : public Expression {
 public:
  explicit EquationExpression(int equation) : equation_(equation) {}
  bool IsEquation() const override { return true; }
  void PrintJava(std::ostream& out) override;
  int Number() const { return equation_; }

 private:
  int equation_;
};

// Points to its action entry without deleting it, and reports no variables because UsedVariables
// is not overridden.
class TestExpression : public Expression {
 public:
  TestExpression(ActionEntry* action, int number) : action_(action), number_(number) {}
  bool IsTest() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionEntry* Action() const { return action_; }

 private:
  ActionEntry* action_;
  int number_;
};

// The results of the expressions joined in order (duplicates stay). The caller owns it.
IndexList* UnionOfUsedVariables(const ExpressionList& list);

// Nesting depth up to which the reader builds expressions and trees; deeper input is
// refused, so every recursive walk over the model stays within a safe stack depth.
constexpr int MAX_NESTING_DEPTH = 1000;

}  // namespace common

#endif
