// The expression walk of the HDL printers.
#include "hadel/hdl/HDLExpWalk.h"

#include "hadel/VORSAK/errors.h"
#include "hadel/hdl/HDLLiteral.h"

namespace hadel::hdl {

// Turns an expression tree into HDL text by recursion: printExp chooses by kind, and a call of a
// predefined function goes to printPredefinedCall, which prints its operands through printOperand
// and so comes back to printExp. Flows, constants, user calls, conditionals and divisions are left
// to the language's hooks. Where operands are indexed here, their count is checked first, and a
// wrong count ends the program.
void HDLExpWalk::printExp(const DCExp* e) {
  switch (e->get_nature()) {
    case DCE_FLOW_REF:
      printFlow(e);
      return;
    case DCE_CONST_INDEX:
      printConstant(e->get_index());
      return;
    case DCE_INT_VALUE:
      f_.token(std::to_string(e->get_int_val()));
      return;
    case DCE_FLOAT_VALUE:
      f_.token(RealLiteral(e->get_float_val()));
      return;
    case DCE_CALL:
      if (e->get_index().is_usr() >= 0) {
        printUserCall(e);
      } else {
        printPredefinedCall(e);
      }
      return;
    default:
      undefinedKind();
  }
}

void HDLExpWalk::printOperand(const DCExp* e, bool parenthesise) {
  if (parenthesise) f_.token("(");
  printExp(e);
  if (parenthesise) f_.token(")");
}

void HDLExpWalk::requireOperands(const DCExp* call, size_t n) const {
  if (call->get_operands().size() != n)
    vorsak::Error(std::string(prefix_) + "predefined function '" + p_.get_function_name(call->get_index()) +
                  "' takes " + std::to_string(n) + " operand(s)\n");
}

void HDLExpWalk::printPredefinedCall(const DCExp* e) {
  FN_ID id = FN_COND;
  DCText form = "";
  // This call also sets id and form, on which the choices below rest.
  DCOperatorFormat format = p_.pty_call_format(e->get_index(), target_, id, form);
  const std::vector<DCExp*>& ops = e->get_operands();
  if (format == IF_E1_THEN_E2_ELSE_E3) {
    printConditional(e);
    return;
  }
  // Divisions leave before the switch on the form, because their hook must also deal with a zero
  // divisor.
  if (id == FN_DIV_I || id == FN_DIV_F || id == FN_DIV_D || id == FN_MOD_I) {
    requireOperands(e, 2);
    printDivision(id, operatorText(form), ops);
    return;
  }
  switch (format) {
    case E1_OP_E2: {
      requireOperands(e, 2);
      // A left operand of the same operator needs no parentheses where the
      // language groups it to the left, so that a long chain (an "and" of
      // 10,000 operands) stays within what its parsers take.
      bool bare = !isCall(ops[0]) || (ops[0]->get_index() == e->get_index() && groupsLeft(id));
      printOperand(ops[0], !bare);
      f_.space();
      f_.token(operatorText(form));
      f_.space();
      // A right operand that is a call keeps its parentheses even for the same operator: a - (b -
      // c) must not become a - b - c.
      printOperand(ops[1]);
      return;
    }
    case OP_E1:
      requireOperands(e, 1);
      // A true result means that the hook has written the conversion, operand included, so nothing
      // more is printed.
      if (printConversion(id, ops[0])) return;
      f_.token(operatorText(form));
      f_.space();
      printOperand(ops[0]);
      return;
    case OP_PAR_E1:
      vorsak::Error(std::string(prefix_) + "the exclusion operator has no " + language_ + " form\n");
    default:
      undefinedFunction();
  }
}

}  // namespace hadel::hdl
