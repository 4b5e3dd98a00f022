// The walk over an expression that every HDL printer shares: it dispatches on
// the expression's kind and on the form of a predefined operator, checks the
// operand counts, and leaves each language its texts through hooks.
#ifndef HADEL_HDL_HDLEXPWALK_H
#define HADEL_HDL_HDLEXPWALK_H

#include <string>
#include <vector>

#include "hadel/DCPackage.h"
#include "hadel/hdl/HDLFormat.h"

namespace hadel::hdl {

class HDLExpWalk {
 public:
  // The language's name and the prefix of its messages about expressions
  // (e.g. "VHDL: "); target selects the operator texts of the package.
  HDLExpWalk(HDLFormat& f, const DCPackage& p, FN_TARGET target, const char* language, const char* prefix)
      : f_(f), p_(p), target_(target), language_(language), prefix_(prefix) {}
  virtual ~HDLExpWalk() = default;
  HDLExpWalk(const HDLExpWalk&) = delete;
  HDLExpWalk& operator=(const HDLExpWalk&) = delete;

  void printExp(const DCExp* e);

 protected:
  static bool isCall(const DCExp* e) { return e->get_nature() == DCE_CALL; }
  void printOperand(const DCExp* e, bool parenthesise);
  void printOperand(const DCExp* e) { printOperand(e, isCall(e)); }  // a call in parentheses
  // Ends the program unless the call of a predefined function has n operands.
  void requireOperands(const DCExp* call, size_t n) const;

  // ---- the language's hooks ----
  virtual void printFlow(const DCExp* e) = 0;
  virtual void printConstant(DCIndex constant) = 0;
  virtual void printUserCall(const DCExp* e) = 0;
  // "if e1 then e2 else e3" inside an expression.
  virtual void printConditional(const DCExp* e) = 0;
  // A division or modulo of two operands, whose zero divisor is replaced by 1.
  virtual void printDivision(FN_ID id, const std::string& op, const std::vector<DCExp*>& ops) = 0;
  // The operator text of the package's form.
  virtual std::string operatorText(DCText form) const { return form; }
  // True when a left operand calling the same operator needs no parentheses.
  virtual bool groupsLeft(FN_ID id) const { return true; }
  // A conversion the language writes in its own way; false for the others.
  virtual bool printConversion(FN_ID id, const DCExp* operand) { return false; }
  // An expression kind, or a predefined function, no printer knows.
  [[noreturn]] virtual void undefinedKind() = 0;
  [[noreturn]] virtual void undefinedFunction() = 0;

  HDLFormat& f_;
  const DCPackage& p_;

 private:
  void printPredefinedCall(const DCExp* e);

  FN_TARGET target_;
  const char* language_;
  const char* prefix_;
};

}  // namespace hadel::hdl

#endif
