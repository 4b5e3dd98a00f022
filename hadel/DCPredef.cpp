// The predefined types, constants and functions that every dc package knows.
#include "hadel/DCBase.h"

namespace hadel {

// Three constant tables describe the predefined entries, one row per entry, with the texts first.
// The kNb constants fix the array sizes, so one row too many fails to compile, while a missing row
// is silently zero-filled. Change a table and its constant together.
const DCPredefType gPredefTypeTable[kNbPredefTypes] = {
    {"Boolean", "bool", "_boolean"}, {"Integer", "int", "_integer"},
    {"Float", "float", "_float"},    {"Double", "double", "_double"},
    {"_AnyType", "_AnyType", ""},    {"_BooleanList", "_BooleanList", ""},
};

// Position 0 is false and position 1 is true, so the order follows the usual numeric values.
const DCPredefConst gPredefConstTable[kNbPredefConsts] = {{"false", "false"}, {"true", "true"}};

// Rows 19-29 (Float) and 30-40 (Double) are the same; "neq" of row 20 is the
// name the format has always used.
#define HADEL_REAL_ROWS                                                                  \
  {"eq", "=", "==", "=", E1_OP_E2}, {"neq", "<>", "!=", "<>", E1_OP_E2},                \
      {"lt", "<", "<", "<", E1_OP_E2}, {"le", "<=", "<=", "<=", E1_OP_E2},              \
      {"gt", ">", ">", ">", E1_OP_E2}, {"ge", ">=", ">=", ">=", E1_OP_E2},              \
      {"plus", "+", "+", "+", E1_OP_E2}, {"minus", "-", "-", "-", E1_OP_E2},            \
      {"times", "*", "*", "*", E1_OP_E2}, {"div", "/", "/", "/", E1_OP_E2},             \
      {"uminus", "-", "-", "-", OP_E1}

// The row number is the function's identity: DCPackage::pty_call_format hands it back as the id
// along with the format in the last column. Inserting or moving a row renumbers those after it.
// Names repeat, so a name alone does not pick a row: "div" is row 17, then 19 + 9 = 28 in the
// first real block and 28 + 11 = 39 in the second.
const DCPredefFunction gPredefFunctionTable[kNbPredefFunctions] = {
    {"cond", "", "", "", IF_E1_THEN_E2_ELSE_E3},
    {"eq", "=", "==", "=", E1_OP_E2},
    {"ne", "<>", "!=", "<>", E1_OP_E2},
    {"or", "or", "||", "OR", E1_OP_E2},
    {"and", "and", "&&", "AND", E1_OP_E2},
    {"not", "not", "!", "NOT", OP_E1},
    {"excl", "#", "#", "#", OP_PAR_E1},
    {"eq", "=", "==", "=", E1_OP_E2},
    {"ne", "<>", "!=", "<>", E1_OP_E2},
    {"lt", "<", "<", "<", E1_OP_E2},
    {"le", "<=", "<=", "<=", E1_OP_E2},
    {"gt", ">", ">", ">", E1_OP_E2},
    {"ge", ">=", ">=", ">=", E1_OP_E2},
    {"plus", "+", "+", "+", E1_OP_E2},
    {"minus", "-", "-", "-", E1_OP_E2},
    {"times", "*", "*", "*", E1_OP_E2},
    {"mod", "mod", "%", "MOD", E1_OP_E2},
    {"div", "div", "/", "DIV", E1_OP_E2},
    {"uminus", "-", "-", "-", OP_E1},
    HADEL_REAL_ROWS,
    HADEL_REAL_ROWS,
    {"itof", "", "", "", OP_E1},
    {"itod", "", "", "", OP_E1},
    {"ftod", "", "", "", OP_E1},
};

#undef HADEL_REAL_ROWS

}  // namespace hadel
