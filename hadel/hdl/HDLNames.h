// Name builders and fixed words shared by hadel's Verilog and VHDL printers.
#ifndef HADEL_HDL_HDLNAMES_H
#define HADEL_HDL_HDLNAMES_H

#include <string>

#include "hadel/DCPackage.h"

namespace hadel {

// A copy of a flow's name, or "FLOW_" and its position for an unnamed flow.
std::string FlowName(DCText name, int index);
// The name without leading and trailing underscores, every inner run of
// underscores reduced to one (VHDL allows neither).
std::string DeleteUnderscore(const std::string& name);
std::string FunctionResName(int function_index, int n);                  // FUN_RES_<f>_<n>
std::string OccurrenceName(const std::string& name, int index, int n);  // instance names
std::string AssignName(const std::string& name);                         // "<name> = "
std::string DefaultTypeValue(const std::string& type_name);              // "<type>DefaultValue"
std::string DataFileName(const std::string& package_name);               // "\"<pkg>_data.v\""
std::string DataPackageName(const std::string& package_name);            // "<pkg>_data_pkg"
std::string VHDLParameterName(const std::string& name, int i);           // "<name>_<i>"
std::string VHDLInitialValueName(const std::string& type_name);          // "<type>InitVal"
std::string VHDLNodeArchitectureName(const std::string& node_name);      // "<node>_RTL"
// "BOOLEAN", "INTEGER" or "REAL" for predefined types 0 to 3; any other is an
// internal error.
std::string VHDLPredefTypeName(int n);
// The VHDL name of a type: predefined, or the user type's name.
std::string VHDLGetTypeName(DCIndex type, const DCPackage& package);
// True when text is a VHDL basic identifier: a letter, then letters, digits and
// single underscores, not ending with an underscore, and no reserved word.
bool IsVhdlIdentifier(const std::string& text);
// True when text is a reserved word of Verilog-2005, which no name may be.
bool IsVerilogKeyword(const std::string& text);

std::string GenerateName(int n);
std::string GenerateName(const std::string& a);
std::string GenerateName(const std::string& a, const std::string& b);
std::string GenerateName(const std::string& a, const std::string& b, const std::string& c);
std::string GenerateName(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d);

// Fixed words of the printers.
namespace hdlword {
// Verilog
constexpr const char* kModule = "module ";
constexpr const char* kEndModule = "endmodule ";
constexpr const char* kInput = "input ";
constexpr const char* kOutput = "output ";
constexpr const char* kWire = "wire ";
constexpr const char* kReg = "reg ";
constexpr const char* kClk = "clk";
constexpr const char* kRst = "rst";
constexpr const char* kAlways = "always ";
constexpr const char* kInitial = "initial";
constexpr const char* kPosedge = "posedge ";
constexpr const char* kNonBlocking = " <= ";
constexpr const char* kDefine = "`define ";
constexpr const char* kInclude = "`include ";
constexpr const char* kAssign = "assign ";
constexpr const char* kBegin = "begin ";
constexpr const char* kEnd = "end ";
constexpr const char* kMain = "main";
constexpr const char* kEndStatement = " ;\n";
constexpr const char* kDefaultBoolean = "0";
constexpr const char* kIntegerMacro = "Integer";
constexpr const char* kIntegerWidth[3] = {"[0:7]", "[0:15]", "[0:31]"};
// VHDL
constexpr const char* kPackage = "package ";
constexpr const char* kType = "type ";
constexpr const char* kConstant = "constant ";
constexpr const char* kFunction = "function ";
constexpr const char* kProcedure = "procedure ";
constexpr const char* kSignal = "signal ";
constexpr const char* kVariable = "variable ";
constexpr const char* kEntity = "entity ";
constexpr const char* kIn = "in ";
constexpr const char* kOut = "out ";
constexpr const char* kPort = "port";
constexpr const char* kArchitecture = "architecture ";
constexpr const char* kProcess = "process ";
constexpr const char* kVarAssign = " := ";
constexpr const char* kSigAssign = " <= ";
constexpr const char* kWhen = " when ";
constexpr const char* kAnd = " and ";
constexpr const char* kIf = "if ";
constexpr const char* kThen = " then ";
constexpr const char* kElse = " else ";
constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";
constexpr const char* kTmpPragma = "tmp:";
}  // namespace hdlword

}  // namespace hadel

#endif
