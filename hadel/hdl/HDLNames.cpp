// Name builders shared by the Verilog and VHDL printers.
#include "hadel/hdl/HDLNames.h"

#include <cctype>
#include <set>

#include "hadel/VORSAK/errors.h"

namespace hadel::hdl {

// Builds and checks the names that the HDL printers write. The small builders join fixed pieces
// through GenerateName, and the predicates decide whether a text can stand as an identifier.
// VerilogFlowNames and VhdlFlowNames use them to give every defined flow of a node its name, in
// two passes, so that a name made anew never takes one that another flow keeps. On the VHDL side
// the names already used live in a VhdlNameSpace, which the caller passes in and which keeps the
// names taken here.
std::string FlowName(DCText name, int index) {
  if (name != nullptr) return name;
  return GenerateName("FLOW_", GenerateName(index));
}

// An underscore is only noted, and written when another character follows. So "_a__b_" gives
// "a_b": the first is dropped because out is still empty, the inner run is written once before
// "b", and the last is never written. A name of underscores alone gives an empty text.
std::string DeleteUnderscore(const std::string& name) {
  std::string out;
  bool pending = false;  // an underscore run seen after some other character
  for (char c : name) {
    if (c == '_') {
      if (!out.empty()) pending = true;
      continue;
    }
    if (pending) out += '_';
    pending = false;
    out += c;
  }
  return out;
}

std::string FunctionResName(int function_index, int n) {
  return GenerateName("FUN_RES_", GenerateName(function_index), "_", GenerateName(n));
}

std::string OccurrenceName(const std::string& name, int index, int n) {
  return GenerateName(name, GenerateName(index), "_", GenerateName(n));
}

std::string AssignName(const std::string& name) { return GenerateName(name, " = "); }
std::string DefaultTypeValue(const std::string& type_name) { return GenerateName(type_name, "DefaultValue"); }
std::string DataFileName(const std::string& package_name) {
  return GenerateName("\"", package_name, "_data.v", "\"");
}
std::string DataPackageName(const std::string& package_name) { return GenerateName(package_name, "_data_pkg"); }
std::string VHDLParameterName(const std::string& name, int i) { return GenerateName(name, "_", GenerateName(i)); }
std::string VHDLInitialValueName(const std::string& type_name) { return GenerateName(type_name, "InitVal"); }
std::string VHDLNodeArchitectureName(const std::string& node_name) { return GenerateName(node_name, "_RTL"); }

std::string VHDLPredefTypeName(int n) {
  switch (n) {
    case 0: return "BOOLEAN";
    case 1: return "INTEGER";
    case 2:
    case 3: return "REAL";
    default: vorsak::IError("VHDLPredefTypeName: unknown predef type\n");
  }
}

// A negative is_predef means a user type, whose name is looked up in the package. The null check
// must come before the return, since a std::string cannot be built from a null pointer.
std::string VHDLGetTypeName(DCIndex type, const DCPackage& package) {
  int n = type.is_predef();
  if (n >= 0) return VHDLPredefTypeName(n);
  DCText name = package.get_type_name(type, TG_REF);
  if (name == nullptr) vorsak::Error("VHDL: an anonymous type cannot be named in a declaration\n");
  return name;
}

namespace {
// The reserved words of VHDL-2008, which no identifier may be.
const std::set<std::string>& vhdlReservedWords() {
  // Entries must be in lower case, because IsVhdlIdentifier lowers the text before it looks here.
  static const std::set<std::string> words = {
      "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume",
      "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus", "case", "component",
      "configuration", "constant", "context", "cover", "default", "disconnect", "downto", "else", "elsif",
      "end", "entity", "exit", "fairness", "file", "for", "force", "function", "generate", "generic",
      "group", "guarded", "if", "impure", "in", "inertial", "inout", "is", "label", "library", "linkage",
      "literal", "loop", "map", "mod", "nand", "new", "next", "nor", "not", "null", "of", "on", "open",
      "or", "others", "out", "package", "parameter", "port", "postponed", "procedure", "process",
      "property", "protected", "pure", "range", "record", "register", "reject", "release", "rem",
      "report", "restrict", "restrict_guarantee", "return", "rol", "ror", "select", "sequence", "severity",
      "shared", "signal", "sla", "sll", "sra", "srl", "strong", "subtype", "then", "to", "transport",
      "type", "unaffected", "units", "until", "use", "variable", "vmode", "vprop", "vunit", "wait", "when",
      "while", "with", "xnor", "xor"};
  return words;
}
}  // namespace

// The reserved words are compared without regard to case, so "Signal" is refused like "signal".
// Letters and digits are tested by explicit ranges, which keeps accented letters out whatever the
// locale.
bool IsVhdlIdentifier(const std::string& text) {
  if (text.empty()) return false;
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (vhdlReservedWords().count(lower) != 0) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(text[0]) || text.back() == '_') return false;
  // Starting at 1 is right because the first character is known to be a letter, and it makes
  // text[i - 1] valid; "a__b" fails at its second underscore.
  for (size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '_') {
      if (text[i - 1] == '_') return false;
    } else if (!letter(c) && !(c >= '0' && c <= '9')) {
      return false;
    }
  }
  return true;
}

// The comparison is exact, as Verilog distinguishes case: "reg" is a keyword and "Reg" is not.
bool IsVerilogKeyword(const std::string& text) {
  static const std::set<std::string> words = {
      "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex",
      "casez", "cell", "cmos", "config", "deassign", "default", "defparam", "design", "disable",
      "edge", "else", "end", "endcase", "endconfig", "endfunction", "endgenerate", "endmodule",
      "endprimitive", "endspecify", "endtable", "endtask", "event", "for", "force", "forever", "fork",
      "function", "generate", "genvar", "highz0", "highz1", "if", "ifnone", "incdir", "include",
      "initial", "inout", "input", "instance", "integer", "join", "large", "liblist", "library",
      "localparam", "macromodule", "medium", "module", "nand", "negedge", "nmos", "nor",
      "noshowcancelled", "not", "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge",
      "primitive", "pull0", "pull1", "pulldown", "pullup", "pulsestyle_ondetect", "pulsestyle_onevent",
      "rcmos", "real", "realtime", "reg", "release", "repeat", "rnmos", "rpmos", "rtran", "rtranif0",
      "rtranif1", "scalared", "showcancelled", "signed", "small", "specify", "specparam", "strong0",
      "strong1", "supply0", "supply1", "table", "task", "time", "tran", "tranif0", "tranif1", "tri",
      "tri0", "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire", "vectored", "wait",
      "wand", "weak0", "weak1", "while", "wire", "wor", "xnor", "xor"};
  return words.count(text) != 0;
}

bool IsVerilogSimpleIdentifier(const std::string& text) {
  if (text.empty()) return false;
  auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!start(text[0])) return false;
  for (char c : text)
    if (!start(c) && !(c >= '0' && c <= '9') && c != '$') return false;
  return true;
}

// The blank ends an escaped identifier and belongs to the name: "a.b" becomes a backslash, "a.b"
// and a blank. Without it, the text printed next would be read as part of the name.
std::string VerilogName(const std::string& name) {
  if (IsVerilogSimpleIdentifier(name)) return name;
  return "\\" + name + " ";
}

namespace {
std::string LowerCase(std::string text) {
  // The cast is needed because tolower is undefined for a negative char other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// The insertion both tests and takes the name: after "Clk", a call with "CLK" returns false.
bool VhdlNameSpace::take(const std::string& name) { return taken_.insert(LowerCase(name)).second; }

bool IsKeptVhdlName(const std::string& text) { return text.size() <= kMaxVhdlName && IsVhdlIdentifier(text); }

// The steps build on each other: replace, cut, clean, prefix, then number. "a.b" gives "a_b", "2x"
// gives "F_2x", "signal" gives "F_signal" and "..." gives "F". If "a_b" is taken, "a_b_1" is tried
// next.
std::string VhdlNameSpace::derive(const std::string& name) {
  std::string base;
  for (char c : name) base += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  // Room for a prefix and a numeric suffix within the longest name kept.
  if (base.size() > kMaxVhdlName - 16) base.resize(kMaxVhdlName - 16);
  // Cleaning comes after the cut, because the cut may leave an underscore at the end. The base has
  // at most 984 characters, so "F_" and a suffix of up to 14 more still fit in 1000.
  base = DeleteUnderscore(base);
  if (!IsVhdlIdentifier(base)) base = base.empty() ? "F" : "F_" + base;
  if (take(base)) return base;
  for (int k = 1;; ++k) {
    std::string candidate = base + "_" + std::to_string(k);
    if (take(candidate)) return candidate;
  }
}

// All flow names enter used before a new name is chosen, so that a candidate cannot meet a flow
// that comes later. With "clk" reserved and flows "clk" and "clk_1", the first becomes "clk_2". An
// undefined entry keeps an empty name, so that positions in names stay flow positions.
FlowNames VerilogFlowNames(const DCGivenNode& node, const std::set<std::string>& reserved) {
  FlowNames out;
  int bound = node.get_flow_bound();
  out.names.resize(bound);
  std::set<std::string> used = reserved;
  for (int i = 0; i < bound; ++i)
    if (node.getFlowEntry(i).is_defined()) used.insert(node.getFlowEntry(i).getFlowName());
  for (int i = 0; i < bound; ++i) {
    if (!node.getFlowEntry(i).is_defined()) continue;
    std::string name = node.getFlowEntry(i).getFlowName();
    if (reserved.count(name) != 0) {
      std::string candidate;
      // The condition does all the work: it builds the candidate and tries to insert it, and a
      // successful insertion also keeps later flows from getting it.
      for (int k = 1; !used.insert(candidate = name + "_" + std::to_string(k)).second; ++k) {
      }
      out.derived.emplace_back(name, candidate);
      name = candidate;
    }
    out.names[i] = VerilogName(name);
  }
  return out;
}

// Flows that can keep their cleaned name take it in the first pass; the others wait in pending.
// With "x.1" before "x_1", the second keeps "x_1", and the first, whose base is then taken,
// becomes "x_1_1".
FlowNames VhdlFlowNames(const DCGivenNode& node, VhdlNameSpace& space) {
  FlowNames out;
  int bound = node.get_flow_bound();
  out.names.resize(bound);
  std::vector<int> pending;
  for (int i = 0; i < bound; ++i) {
    if (!node.getFlowEntry(i).is_defined()) continue;
    std::string name = DeleteUnderscore(node.getFlowEntry(i).getFlowName());
    // The test for a legal name must come first, since take records the name as used.
    if (IsKeptVhdlName(name) && space.take(name)) {
      out.names[i] = name;
    } else {
      pending.push_back(i);
    }
  }
  for (int i : pending) {
    // Derivation starts again from the flow's own name, which is also the one recorded beside the
    // new name in derived.
    std::string name = node.getFlowEntry(i).getFlowName();
    out.names[i] = space.derive(name);
    out.derived.emplace_back(name, out.names[i]);
  }
  return out;
}

// Numbers become text here first, because the joining overloads below accept only strings.
std::string GenerateName(int n) { return std::to_string(n); }
std::string GenerateName(const std::string& a) { return a; }
std::string GenerateName(const std::string& a, const std::string& b) { return a + b; }
std::string GenerateName(const std::string& a, const std::string& b, const std::string& c) { return a + b + c; }
std::string GenerateName(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) {
  return a + b + c + d;
}

}  // namespace hadel::hdl
