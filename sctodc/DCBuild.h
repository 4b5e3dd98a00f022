// The operator calls that the translation builds itself, and the names it gives the
// flows it creates. Names are built in dynamic storage, whatever their length.
#ifndef SCTODC_DCBUILD_H
#define SCTODC_DCBUILD_H

#include <string>

#include "sctodc/DCModel.h"

namespace sctodc {

DCExprPtr makeTrue();
DCExprPtr makeFalse();
DCExprPtr makeAnd(DCExprPtr x, DCExprPtr y);
DCExprPtr makeOr(DCExprPtr x, DCExprPtr y);
DCExprPtr makeNot(DCExprPtr x);
DCExprPtr makeDecrement(DCExprPtr x);
DCExprPtr makeIsZero(DCExprPtr x);
DCExprPtr makeCond(DCExprPtr k, DCExprPtr t, DCExprPtr e);
DCExprPtr makeFlowRef(const DCFlow* flow);

// "<name>data" and "<name>reg": value flow and held value of a valued signal.
std::string signalDataName(const std::string& signal);
std::string signalRegName(const std::string& signal);
// "counter__<n>" for a variable with a count pragma, "V__<n>" otherwise.
std::string variableFlowName(int variable, bool counter);
// "<stem>_<k>": occurrence k of a variable assigned by a call or a combine.
std::string occurrenceFlowName(const std::string& stem, int count);
// "<current>__<k>": occurrence made by a dsz action.
std::string dszFlowName(const std::string& current, int count);
// "<ident>_<net>_<instance>_<first>_<second>", or "<ident>_<net>_<instance>_trace".
std::string netFlowName(const std::string& ident, int net, int instance, bool normal, int first,
                        int second);
// "Not_<ident>": the negated activation of a procedure call.
std::string notFlowName(const std::string& ident);
// "<module>.import.lus".
std::string importFileName(const std::string& module);

constexpr const char* kBootRegisterName = "BOOT_REGISTER";
constexpr const char* kDefaultBaseName = "tolva_out";

}  // namespace sctodc

#endif
