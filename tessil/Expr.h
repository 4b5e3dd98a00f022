// Data expressions: literals, references to constants, sensors and variables, calls.
#ifndef TESSIL_EXPR_H
#define TESSIL_EXPR_H

#include <ostream>

#include "tessil/Index.h"
#include "tessil/List.h"

namespace tessil {

// Represents a data expression as a tree: literals and references are the leaves, and a function
// call holds further expressions in its argument list. Code that walks the tree asks the Is tests
// for the kind and casts to reach the data, while printing goes through the virtual Print. Each
// node owns what it points to, so deleting the root frees the whole tree.
class Expr {
 public:
  Expr() {}
  // Subclasses own raw pointers, so a copied node would lead to the same operand being deleted
  // twice.
  Expr(const Expr&) = delete;
  Expr& operator=(const Expr&) = delete;
  virtual void Print(std::ostream& os) const = 0;
  // Virtual because trees are deleted through Expr pointers, as in ~IftAction.
  virtual ~Expr() {}
  virtual bool IsAtom() const { return false; }
  virtual bool IsInteger() const { return false; }
  virtual bool IsString() const { return false; }
  virtual bool IsFloat() const { return false; }
  virtual bool IsDouble() const { return false; }
  virtual bool IsConstantRef() const { return false; }
  virtual bool IsSensorRef() const { return false; }
  virtual bool IsVariableRef() const { return false; }
  virtual bool IsFunctionCall() const { return false; }
  // Cloning is not supported: an error.
  virtual Expr* Clone();
};

// Groups the literals: IsAtom is true for them in addition to the test of the specific kind, so an
// IntegerAtom answers true to both IsAtom and IsInteger.
class Atom : public Expr {
 public:
  bool IsAtom() const override { return true; }
};

class IntegerAtom : public Atom {
 public:
  explicit IntegerAtom(int value) : _value(value) {}
  bool IsInteger() const override { return true; }
  int Value() const { return _value; }
  void Print(std::ostream& os) const override;

 private:
  int _value;
};

// Base of the literals that keep their text.
class TextAtom : public Atom {
 public:
  // Copies the text, so the caller keeps its own buffer and may free it afterwards.
  explicit TextAtom(const char* text);
  ~TextAtom() override;
  // Points into this object and ends with it. Floats and doubles are returned as text too, so a
  // caller who needs a number must convert it.
  const char* Value() const { return _text; }

 protected:
  char* _text;
};

class StringAtom : public TextAtom {
 public:
  explicit StringAtom(const char* text) : TextAtom(text) {}
  bool IsString() const override { return true; }
  void Print(std::ostream& os) const override;
};

// Float and double literals keep the text as read, so they print back unchanged.
class FloatAtom : public TextAtom {
 public:
  explicit FloatAtom(const char* text) : TextAtom(text) {}
  bool IsFloat() const override { return true; }
  void Print(std::ostream& os) const override;
};

class DoubleAtom : public TextAtom {
 public:
  explicit DoubleAtom(const char* text) : TextAtom(text) {}
  bool IsDouble() const override { return true; }
  void Print(std::ostream& os) const override;
};

class ConstantRef : public Expr {
 public:
  // Takes over the index, which must not be null because Print dereferences it. SensorRef and
  // VariableRef have the same rule.
  explicit ConstantRef(Index* constant) : _constant(constant) {}
  ~ConstantRef() override { delete _constant; }
  bool IsConstantRef() const override { return true; }
  Index* ConstantIdx() const { return _constant; }
  void Print(std::ostream& os) const override;

 private:
  Index* _constant;
};

class SensorRef : public Expr {
 public:
  explicit SensorRef(Index* signal) : _signal(signal) {}
  ~SensorRef() override { delete _signal; }
  bool IsSensorRef() const override { return true; }
  Index* SignalIdx() const { return _signal; }
  void Print(std::ostream& os) const override;

 private:
  Index* _signal;
};

// Prints as the bare index with no leading mark, which is what separates it from a constant or
// sensor reference.
class VariableRef : public Expr {
 public:
  explicit VariableRef(Index* variable) : _variable(variable) {}
  ~VariableRef() override { delete _variable; }
  bool IsVariableRef() const override { return true; }
  Index* VariableIdx() const { return _variable; }
  void Print(std::ostream& os) const override;

 private:
  Index* _variable;
};

class FunctionCall : public Expr {
 public:
  // Adopts the index and the list with its elements (a null list becomes empty).
  FunctionCall(Index* function, ExprList* args);
  ~FunctionCall() override;
  bool IsFunctionCall() const override { return true; }
  Index* FunctionIdx() const { return _function; }
  // Not null after construction, even for a call without arguments; the list remains owned by the
  // call.
  ExprList* Args() const { return _args; }
  void Print(std::ostream& os) const override;

 private:
  Index* _function;
  ExprList* _args;
};

// Forwards to the virtual Print, so streaming through an Expr reference gives the form of the
// actual kind.
std::ostream& operator<<(std::ostream& os, const Expr& expr);

}  // namespace tessil

#endif
