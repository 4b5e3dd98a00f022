// Writer of the sc net section: header counts, one entry per net, "end:".
#include "bexil/writer.h"

#include <vector>

namespace bexil {

namespace {

// A plain number, or "$n" for a predefined index stored as -n-1.
void print_index(FILE* out, int value) {
  // Because $0 is stored as -1, it stays distinct from the plain index 0; -3 prints as $2.
  if (value >= 0)
    std::fprintf(out, "%d", value);
  else
    std::fprintf(out, "$%d", -(value + 1));
}

// "<keyword><action> 0", the action index plain or predefined.
void print_action(FILE* out, const char* keyword, int action) {
  // The keyword brings its own trailing blank.
  std::fputs(keyword, out);
  print_index(out, action);
  std::fputs(" 0", out);
}

void print_netid(FILE* out, const netid_s& id) {
  std::fprintf(out, "%s %d ", id.name.c_str(), id.instance);
  // Only when both numbers are negative is the level replaced by "trace:".
  if (id.l < 0 && id.d < 0)
    std::fputs("trace:", out);
  else
    std::fprintf(out, "%d/%d", id.l, id.d);
}

// The kind ends the id line. A standard net prints nothing here, so its line ends in the blank
// written before this call.
void print_netkind(FILE* out, const net_s& net) {
  const net_attr_s& a = net.attr;
  switch (net.type) {
    case SC_STANDARD: break;
    case SC_K0: std::fputs("K0:", out); break;
    case SC_K1: std::fputs("K1:", out); break;
    case SC_GO: std::fputs("go:", out); break;
    case SC_RES: std::fputs("res:", out); break;
    case SC_KILL: std::fputs("kill:", out); break;
    case SC_SUSP: std::fputs("stay:", out); break;
    case SC_SEL: std::fputs("selroot:", out); break;
    case SC_ACT: print_action(out, "act: ", a.action_index); break;
    // Signal indexes are printed as plain numbers, and so is the action here; a negative value
    // would not get the "$" form.
    case SC_INA: std::fprintf(out, "ina: %d act: %d 0", a.signal_index, a.action_index); break;
    case SC_IFT: print_action(out, "ift: ", a.action_index); break;
    case SC_OUTP:
      std::fprintf(out, "outp: %d", a.signal_index);
      // The action is optional for this kind and must be plain; net building refuses a predefined
      // one for an output.
      if (a.action_index != UNDEFINED_INDEX) std::fprintf(out, " act: %d 0", a.action_index);
      break;
    case SC_OUTU:
      std::fprintf(out, "outu: %d ", a.signal_index);
      print_action(out, "act: ", a.action_index);
      break;
    case SC_INP:
      std::fprintf(out, "inp: %d", a.signal_index);
      if (a.action_index != UNDEFINED_INDEX) std::fprintf(out, " ift: %d 0", a.action_index);
      break;
    case SC_INU: std::fprintf(out, "inu: %d", a.signal_index); break;
    case SC_EXT: std::fputs("ext:", out); break;
  }
}

void print_access_list(FILE* out, const std::vector<int>& list) {
  std::fputs("access: (", out);
  // Entries keep the order of the list and carry no negation.
  for (size_t i = 0; i < list.size(); ++i) std::fprintf(out, i == 0 ? "%d" : " %d", list[i]);
  std::fputs(")\n", out);
}

void print_netref(FILE* out, const netref_s& ref) {
  if (ref.is_not) std::fputc('!', out);
  print_index(out, ref.net_index);
}

void print_netexpr(FILE* out, const netexpr_s& expr) {
  switch (expr.type) {
    case NETEXPR_AND:
    case NETEXPR_OR:
      // With one reference, and and or mean the same, so it is written bare. Constants use this
      // form too: a single reference to a predefined net prints as $0 or $1.
      if (expr.refs.size() == 1) {
        print_netref(out, expr.refs[0]);
      } else {
        std::fputs(expr.type == NETEXPR_AND ? "and: (" : "or: (", out);
        for (size_t i = 0; i < expr.refs.size(); ++i) {
          if (i != 0) std::fputc(' ', out);
          print_netref(out, expr.refs[i]);
        }
        std::fputc(')', out);
      }
      std::fputc('\n', out);
      break;
    case NETEXPR_REG:
      // sc has no unknown initial value: a latch of BLIF value 3 starts at 0.
      std::fprintf(out, "reg: $%d %d\n", expr.init_val == 1 ? 1 : 0, expr.input);
      break;
    // Nothing is written, not even an empty line, so the entry of an input ends with its id line
    // or access list.
    case NETEXPR_IN:
    case NETEXPR_UNKNOWN:
      break;
  }
}

}  // namespace

void print_net_table(FILE* out, const net_table_s& table) {
  std::fprintf(out, "nets: %zu\n", table.nets.size());
  std::fprintf(out, "registers: %d\n", table.num_registers);
  std::fprintf(out, "signals: %d\n", table.num_signals);
  for (const net_s& net : table.nets) {
    // References print as indexes, so each net's index must equal its position in the table for a
    // reader to resolve them.
    std::fprintf(out, "%d: ", net.index);
    print_netid(out, net.id);
    std::fputc(' ', out);
    print_netkind(out, net);
    std::fputc('\n', out);
    // The access line comes before the expression and is left out when the list is empty.
    if (!net.access_list.empty()) print_access_list(out, net.access_list);
    print_netexpr(out, net.expr);
  }
  std::fputs("end:\n", out);
}

}  // namespace bexil
