// Declaration entries: variables and pauses.
#ifndef TESSIL_VARIABLE_H
#define TESSIL_VARIABLE_H

#include "tessil/Expr.h"
#include "tessil/QuorinObject.h"

namespace tessil {

class Variable : public QuorinObject {
 public:
  Variable(Index* own, Index* type, Expr* value, PragmaList* pragmas);
  Variable(Index* own, Index* type, PragmaList* pragmas);
  ~Variable() override;
  Index* TypeIdx() const;
  Expr* Value() const { return _value; }  // the initial value, or null
  void Print(std::ostream& os) const override;

 private:
  Index* _type;
  Expr* _value;
};

class Pause : public QuorinObject {
 public:
  Pause(Index* own, PragmaList* pragmas) : QuorinObject(own, pragmas) {}
  void Print(std::ostream& os) const override {}
};

}  // namespace tessil

#endif
