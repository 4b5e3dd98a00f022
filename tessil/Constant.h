// Declaration entries: types, constants, functions and procedures.
#ifndef TESSIL_CONSTANT_H
#define TESSIL_CONSTANT_H

#include "tessil/Expr.h"
#include "tessil/QuorinObject.h"

namespace tessil {

// A type: its name and its assign procedure, equality, inequality and conditional functions.
class Type : public QuorinObject {
 public:
  Type(Index* own, Ident* name, Index* assign, Index* equal, Index* notEqual, Index* cond,
       PragmaList* pragmas);
  ~Type() override;
  Ident* Id() const { return _ident; }
  const char* Name() const;
  void Print(std::ostream& os) const override;

 private:
  Ident* _ident;
  Index* _assign;
  Index* _equal;
  Index* _notEqual;
  Index* _cond;
};

class Constant : public QuorinObject {
 public:
  Constant(Index* own, Ident* name, Index* type, PragmaList* pragmas);
  Constant(Index* own, Ident* name, Index* type, Expr* value, PragmaList* pragmas);
  ~Constant() override;
  Ident* Id() const { return _ident; }
  const char* Name() const;
  Index* TypeIdx() const;
  Expr* Value() const { return _value; }  // null when the constant has no value
  void Print(std::ostream& os) const override;

 private:
  Ident* _ident;
  Index* _type;
  Expr* _value;
};

class Function : public QuorinObject {
 public:
  Function(Index* own, Ident* name, IndexList* args, Index* result, PragmaList* pragmas);
  ~Function() override;
  Ident* Id() const { return _ident; }
  const char* Name() const;
  IndexList* Args() const { return _args; }
  Index* ResultIdx() const { return _result; }
  void Print(std::ostream& os) const override;

 private:
  Ident* _ident;
  IndexList* _args;
  Index* _result;
};

// A name with reference and value argument types: "name (refs) (vals)". Procedures and
// tasks are declared alike.
class Signature : public QuorinObject {
 public:
  Signature(Index* own, Ident* name, IndexList* refs, IndexList* vals, PragmaList* pragmas);
  ~Signature() override;
  Ident* Id() const { return _ident; }
  const char* Name() const;
  IndexList* RefArgs() const { return _refs; }
  IndexList* ValArgs() const { return _vals; }
  void Print(std::ostream& os) const override;

 private:
  Ident* _ident;
  IndexList* _refs;
  IndexList* _vals;
};

class Procedure : public Signature {
 public:
  using Signature::Signature;
};

}  // namespace tessil

#endif
