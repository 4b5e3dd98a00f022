// Name builders and fixed words shared by hadel's Verilog and VHDL printers.
#ifndef HADEL_HDL_HDLNAMES_H
#define HADEL_HDL_HDLNAMES_H

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hadel/DCPackage.h"

namespace hadel::hdl {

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
// True when text is a Verilog simple identifier: a letter or "_", then letters,
// digits, "_" and "$".
bool IsVerilogSimpleIdentifier(const std::string& text);
// The name as Verilog writes it: a simple identifier as it stands, any other
// name escaped (a backslash before it, a blank after it).
std::string VerilogName(const std::string& name);

// The longest name the VHDL printer keeps: VHDL tools bound the length of an
// identifier (GHDL to 1023 characters).
constexpr size_t kMaxVhdlName = 1000;
// True when text is a VHDL identifier no longer than kMaxVhdlName.
bool IsKeptVhdlName(const std::string& text);

// The names of one VHDL declarative region. VHDL ignores case, so a name is
// taken in lower case.
class VhdlNameSpace {
 public:
  // Takes name; false when it was taken already.
  bool take(const std::string& name);
  // A legal VHDL identifier made from name, not yet taken, which it takes: the
  // name with every character that VHDL does not allow made an underscore and
  // the underscores cleaned, "F_" in front when that gives no identifier, and
  // "_1", "_2", ... after it until it is new.
  std::string derive(const std::string& name);

 private:
  std::set<std::string> taken_;
};

// The name each flow of a node takes in one HDL, by flow position, and the
// flows whose name had to be made anew (their name, the name written), which
// the printers list in a comment.
struct FlowNames {
  std::vector<std::string> names;
  std::vector<std::pair<std::string, std::string>> derived;
  const std::string& operator[](int flow) const { return names[flow]; }
};
// Verilog: every flow's name as VerilogName writes it; a flow named like one of
// the reserved names (the clock and reset ports the module adds) takes the name
// followed by "_1", "_2", ... that no other flow and no other reserved name has.
FlowNames VerilogFlowNames(const DCGivenNode& node, const std::set<std::string>& reserved);
// VHDL: every flow's name cleaned of underscores where that is a legal
// identifier that no earlier flow and no name of space has; every other flow
// takes a derived name, after all kept names are taken. The names end up taken
// in space.
FlowNames VhdlFlowNames(const DCGivenNode& node, VhdlNameSpace& space);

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

}  // namespace hadel::hdl

#endif
