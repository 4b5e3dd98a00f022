// Net table building from BLIF identifiers, controls and dependencies.
#include "bexil/nettable.h"

#include <vector>

#include "bexil/diag.h"

namespace bexil {

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What the identifiers of one netlist became, by the identifiers' numbers.
struct ident_table_s {
  // Borrowed from the netlist's blif_info_s, which must live as long as this table is used.
  const blif_id_table_s* ids;
  // One entry per identifier; an entry means something only after make_nets_from_blif_id has
  // filled it.
  std::vector<nets_for_ident_s> nets;
};

ident_table_s ident_table_for(const blif_info_s* info) {
  return ident_table_s{info->id_table.get(), std::vector<nets_for_ident_s>(info->id_table->identifiers.size())};
}

// A new net at the next position; its index.
int new_net(net_table_s& table, std::string name, int instance, int l, int d, int do_not_remove) {
  // Growing the vector may move the nets, so callers keep indexes across this call and take
  // references afterwards.
  net_s& net = table.nets.emplace_back();
  net.index = static_cast<int>(table.nets.size()) - 1;
  net.id.name = std::move(name);
  net.id.instance = instance;
  net.id.l = l;
  net.id.d = d;
  net.do_not_remove = do_not_remove;
  return net.index;
}

// The name is looked up as the BLIF file spells it, not as net_name_from_blif_id rewrites it. An
// unknown name ends the run; what and which serve only for that message.
const nets_for_ident_s& find_ident(const ident_table_s& table, const std::string& name, const char* what,
                                   const char* which) {
  const identifier_struct* id = get_identifier(table.ids, name.c_str());
  if (id == nullptr) bexil_fatal("%s %s is no identifier of the %s netlist", what, name.c_str(), which);
  return table.nets[id->number];
}

void make_nets_from_blif_id(net_table_s& table, const identifier_struct* id, ident_table_s& ident_table, int l,
                            int d) {
  nets_for_ident_s& nets = ident_table.nets[id->number];
  // An output "O3" becomes a chain of three nets: AUX_O3, then ACC_O3 as an or of it, then O3 as
  // an or of ACC_O3. An identifier that is also an input does not get here, as num_nets_from_blif
  // has refused it.
  if (id->is_output) {
    int aux = new_net(table, aux_net_name_from_blif_id(id->name), 0, l, d, 0);
    int acc = new_net(table, acc_net_name_from_blif_id(id->name), 0, l, d, 1);
    int out = new_net(table, net_name_from_blif_id(id->name), 0, l, d, 1);
    // The nets are addressed only after all three exist, since each new_net may move the earlier
    // ones.
    make_single_or(table.nets[acc], 0, aux);
    make_single_or(table.nets[out], 0, acc);
    nets = {aux, aux, acc, out};
  } else {
    int net = new_net(table, net_name_from_blif_id(id->name), 0, l, d, 0);
    // With a single net, all the roles fall on it, so later code can pick a role without asking
    // whether the identifier is an output.
    nets = {net, net, net, net};
  }
}

// Good only once the fan-in's nets exist, which is why make_nets_from_blif makes all nets before
// any expression.
int fanout_of(const ident_table_s& ident_table, const identifier_struct* id) {
  return ident_table.nets[id->number].fanout_index;
}

// One PLA row: an and of literals (sum of products) or an or of them (product of sums).
// The literals are written against the ".names" order, the last column first; the
// reader has checked that the row has one column per fan-in.
// A row of "-" only is the constant of its mode: true in a sum, false in a product.
void translate_pla_line_into_net_expr(const ident_table_s& ident_table, const identifier_struct* id,
                                      const signed char* row, table_mode mode, net_s& net) {
  bool sop = mode == SUM_OF_PRODUCTS;
  net.expr.type = sop ? NETEXPR_AND : NETEXPR_OR;
  net.expr.refs.clear();
  for (int c = static_cast<int>(id->fanin_ids.size()) - 1; c >= 0; --c) {
    // A negative column is a "-": that fan-in does not matter to the row and gives no literal.
    if (row[c] < 0) continue;
    // In a sum a 0 negates the literal, in a product a 1 does. For fan-ins a, b, c the row "1-0"
    // gives the and of (not c, a) in a sum and the or of (c, not a) in a product.
    int is_not = sop ? row[c] == 0 : row[c] == 1;
    net.expr.refs.push_back(netref_s{is_not, fanout_of(ident_table, id->fanin_ids[c])});
  }
  if (net.expr.refs.empty()) net.expr.refs.push_back(netref_s{0, sop ? CONSTANT_TRUE_NET : CONSTANT_FALSE_NET});
}

// Fills the net that stands for the identifier's logic. The order of the tests matters: an input
// stays an input and a latch becomes a register before any table rows are looked at.
void make_sc_expr_from_blif_id(net_table_s& table, const ident_table_s& ident_table, const identifier_struct* id) {
  int fanin = ident_table.nets[id->number].fanin_index;
  if (id->is_input) {
    table.nets[fanin].expr.type = NETEXPR_IN;
  } else if (id->is_latch) {
    if (id->fanin_ids.size() != 1) bexil_fatal("latch %s needs exactly one input", id->name.c_str());
    // Counted here, once for each latch, for both netlists of a submodule together.
    table.num_registers++;
    net_s& net = table.nets[fanin];
    net.expr.type = NETEXPR_REG;
    net.expr.init_val = id->latch_init_value;
    net.expr.input = fanout_of(ident_table, id->fanin_ids[0]);
  } else if (!id->fanin_ids.empty()) {
    int rows = id->row_count();
    if (rows == 0) bexil_fatal(".names %s has inputs but no row", id->name.c_str());
    // A single row needs no INTER net; its literals go straight into the identifier's own net.
    if (rows == 1) {
      translate_pla_line_into_net_expr(ident_table, id, id->row(0), id->mode, table.nets[fanin]);
      return;
    }
    // One INTER net per row, taken from the last row of the file to the first.
    std::vector<netref_s> inters;
    for (int i = 0; i < rows; ++i) {
      // Taken anew in each round, because new_net may move the nets. Its arguments are evaluated
      // before the new net is added, so the reference is still good while they are read.
      const netid_s& id_of_net = table.nets[fanin].id;
      int inter = new_net(table, inter_result_net_name_from_net_id(id_of_net.name, i), id_of_net.instance,
                          id_of_net.l, id_of_net.d, 0);
      // With three rows, INTER_0 holds row 2, INTER_1 row 1 and INTER_2 row 0.
      translate_pla_line_into_net_expr(ident_table, id, id->row(rows - 1 - i), id->mode, table.nets[inter]);
      inters.push_back(netref_s{0, inter});
    }
    // Looked up again after the loop, as the additions may have moved the net.
    net_s& net = table.nets[fanin];
    // The outer operator is the opposite of the one in the rows: an or of ands for a sum, an and
    // of ors for a product.
    net.expr.type = id->mode == SUM_OF_PRODUCTS ? NETEXPR_OR : NETEXPR_AND;
    net.expr.refs = std::move(inters);
  } else {
    // Without fan-ins the mode alone picks the constant.
    make_single_or(table.nets[fanin], 0, id->mode == SUM_OF_PRODUCTS ? CONSTANT_TRUE_NET : CONSTANT_FALSE_NET);
  }
}

void make_nets_from_blif(net_table_s& table, const blif_info_s* info, ident_table_s& ident_table, int l, int d) {
  // Both passes use this one order, and it also fixes the indexes of the nets, so changing it
  // changes the order of the table.
  std::vector<const identifier_struct*> order = identifiers_in_bucket_order(*info->id_table);
  for (const identifier_struct* id : order) make_nets_from_blif_id(table, id, ident_table, l, d);
  for (const identifier_struct* id : order) make_sc_expr_from_blif_id(table, ident_table, id);
}

// Controls that the module gives out are marked on the output net, those it receives on the fan-in
// net. An absent name ends the run, so every control passed here is mandatory.
void mark_control(net_table_s& table, const ident_table_s& ident_table, const std::string& name,
                  const char* keyword, const char* which, bool output, net_type_e type) {
  if (name.empty()) bexil_fatal("the control table sets no %s control", keyword);
  const nets_for_ident_s& nets = find_ident(ident_table, name, "control", which);
  table.nets[output ? nets.output_index : nets.fanin_index].type = type;
}

void set_controls_main(net_table_s& table, const controls_u& controls, const ident_table_s& main) {
  mark_control(table, main, controls.k0(), "return:", "main", true, SC_K0);
  mark_control(table, main, controls.k1(), "halting:", "main", true, SC_K1);
}

// Kill, K0 and K1 exist once in each netlist, so each of these kinds marks two nets, one in the
// surface and one in the depth.
void set_controls_submodule(net_table_s& table, const controls_u& c, const ident_table_s& depth,
                            const ident_table_s& surface) {
  mark_control(table, surface, c.go, "go:", "surface", false, SC_GO);
  mark_control(table, depth, c.res, "res:", "depth", false, SC_RES);
  mark_control(table, surface, c.skill, "s_kill:", "surface", false, SC_KILL);
  mark_control(table, depth, c.dkill, "d_kill:", "depth", false, SC_KILL);
  mark_control(table, depth, c.dstay, "d_stay:", "depth", false, SC_SUSP);
  mark_control(table, surface, c.sk0, "s_k0:", "surface", true, SC_K0);
  mark_control(table, depth, c.dk0, "d_k0:", "depth", true, SC_K0);
  mark_control(table, surface, c.sk1, "s_k1:", "surface", true, SC_K1);
  mark_control(table, depth, c.dk1, "d_k1:", "depth", true, SC_K1);
  mark_control(table, depth, c.sel, "sel:", "depth", true, SC_SEL);
}

// Each register's depth input becomes an or that also reads the surface output.
void link_extensible_nets(const bexil_ctx_s* ctx, net_table_s& table, const ident_table_s& depth,
                          const ident_table_s& surface) {
  for (const register_s& reg : ctx->reg_table) {
    const nets_for_ident_s& out = find_ident(surface, reg.extout_name, "ext_out:", "surface");
    const nets_for_ident_s& in = find_ident(depth, reg.extin_name, "ext_in:", "depth");
    net_s& net = table.nets[in.fanin_index];
    // Once linked, a net has kind SC_EXT, so a second register with the same ext_in name is
    // refused here.
    if ((net.expr.type != NETEXPR_IN && net.expr.type != NETEXPR_OR) || net.type != SC_STANDARD)
      bexil_fatal("ext_in: %s is neither a plain input nor a plain or", reg.extin_name.c_str());
    // A plain input ends up as an or of the surface output alone; an or keeps its own literals
    // behind the new one.
    if (net.expr.type == NETEXPR_IN) net.expr.refs.clear();
    net.expr.type = NETEXPR_OR;
    net.expr.refs.insert(net.expr.refs.begin(), netref_s{0, out.output_index});
    net.type = SC_EXT;
  }
}

// In a submodule, level 0 lives in the surface netlist and deeper levels in main, which then holds
// the depth netlist. Otherwise main serves every level and surface stays unused.
const ident_table_s& table_for_level(int l, bool is_submodule, const ident_table_s& main,
                                     const ident_table_s& surface) {
  return l == 0 && is_submodule ? surface : main;
}

// Compares addresses, so both arguments must refer to the original tables and not to copies.
const char* which_for(const ident_table_s& t, const ident_table_s& main) { return &t == &main ? "main" : "surface"; }

// The accessed dependencies' output nets go in front of what the net's list holds.
void set_access_list(const std::vector<dependency_s>& deps, const dependency_s& dep, net_s& access_net,
                     bool is_submodule, const ident_table_s& main, const ident_table_s& surface) {
  // Collected apart and inserted in one go, which keeps the order of the dependency's list: nets 3
  // and 5 put before an existing 9 give 3, 5, 9.
  std::vector<int> entries;
  for (int e : dep.access_list) {
    // The entries are positions in the dependency table and come from the control table, so they
    // are checked before they are used as an index.
    if (e < 0 || static_cast<size_t>(e) >= deps.size())
      bexil_fatal("dependency %s accesses dependency %d, which does not exist", dep.name.c_str(), e);
    const dependency_s& accessed = deps[e];
    if (accessed.l < 0 || accessed.l > accessed.d)
      bexil_fatal("dependency %s accesses %s, whose level is not between 0 and its depth", dep.name.c_str(),
                  accessed.name.c_str());
    const ident_table_s& t = table_for_level(accessed.l, is_submodule, main, surface);
    entries.push_back(find_ident(t, accessed.name, "dependency", which_for(t, main)).output_index);
  }
  access_net.access_list.insert(access_net.access_list.begin(), entries.begin(), entries.end());
}

// The sc forms take a plain number for most indexes, "$n" only for some action indexes.
void check_plain(const dependency_s& dep, int value, const char* what) {
  // The "$n" forms are held as negative values, so the sign is enough to tell them from plain
  // numbers.
  if (value < 0) bexil_fatal("dependency %s: the %s index must be a plain number", dep.name.c_str(), what);
}

// Refuses only a missing index; a "$n" form passes.
void check_defined(const dependency_s& dep, int value, const char* what) {
  if (value == UNDEFINED_INDEX) bexil_fatal("dependency %s: the %s index must be given", dep.name.c_str(), what);
}

void check_absent_or_plain(const dependency_s& dep, int value, const char* what) {
  if (value != UNDEFINED_INDEX) check_plain(dep, value, what);
}

// The kind comes from the dependency (K0 and K1 keep the net's own); the indexes the
// net's final kind writes are then checked against what sc accepts there.
void set_net_type(net_s& net, const dependency_s& dep) {
  switch (dep.type) {
    case DEP_ACT: net.type = SC_ACT; break;
    case DEP_INA: net.type = SC_INA; break;
    case DEP_DOUBLE: net.type = SC_IFT; break;
    case DEP_OUT: net.type = SC_OUTP; break;
    case DEP_OUTU: net.type = SC_OUTU; break;
    case DEP_IN: net.type = SC_INP; break;
    case DEP_INU: net.type = SC_INU; break;
    // The kind set by mark_control must survive here, so the controls have to be marked before the
    // dependencies are set.
    case DEP_K0:
    case DEP_K1: break;
  }
  net.id.instance = dep.instance_index;
  net.attr = dep.attr;
  int signal = net.attr.signal_index, action = net.attr.action_index;
  check_plain(dep, net.id.instance, "instance");
  // Goes by the net's kind and not by the dependency's, as a K0 or K1 dependency leaves the kind
  // open. Kinds without a case have only their instance checked.
  switch (net.type) {
    case SC_ACT:
    case SC_IFT: check_defined(dep, action, "action"); break;
    case SC_INA: check_plain(dep, signal, "signal"); check_plain(dep, action, "action"); break;
    case SC_OUTP:
    case SC_INP: check_plain(dep, signal, "signal"); check_absent_or_plain(dep, action, "action"); break;
    case SC_OUTU: check_plain(dep, signal, "signal"); check_defined(dep, action, "action"); break;
    case SC_INU: check_plain(dep, signal, "signal"); break;
    default: break;
  }
}

void set_dependencies(const std::vector<dependency_s>& deps, net_table_s& table, const ident_table_s& main,
                      const ident_table_s& surface, bool is_submodule) {
  // No net is added in this loop, so references into table.nets stay good throughout.
  for (const dependency_s& dep : deps) {
    if (dep.l < 0 || dep.d < 0) bexil_fatal("dependency %s has no level and depth", dep.name.c_str());
    const ident_table_s& t = table_for_level(dep.l, is_submodule, main, surface);
    const nets_for_ident_s& nets = find_ident(t, dep.name, "dependency", which_for(t, main));
    net_s& fanout = table.nets[nets.fanout_index];
    // The level and depth given by the dependency replace those the net got from its netlist.
    fanout.id.l = dep.l;
    fanout.id.d = dep.d;
    set_access_list(deps, dep, table.nets[nets.access_index], is_submodule, main, surface);
    net_s& out = table.nets[nets.output_index];
    set_net_type(out, dep);
    // A latch net is written as a register: it cannot also be the signal net
    // of a dependency. Listed in .outputs, the latch gets a net of its own.
    if (out.expr.type == NETEXPR_REG && out.type != SC_STANDARD)
      bexil_fatal("dependency %s names a latch output, which .outputs does not list", dep.name.c_str());
    // The test of a double dependency arrives as a plain input of the netlist and is rewired to
    // read the dependency's own output net.
    if (dep.type == DEP_DOUBLE) {
      const nets_for_ident_s& test = find_ident(t, dep.other_name, "dependency", which_for(t, main));
      net_s& in = table.nets[test.fanin_index];
      // After the rewiring the test is an or, so a second dependency naming the same test is
      // refused.
      if (in.expr.type != NETEXPR_IN || in.type != SC_STANDARD)
        bexil_fatal("DoubleNet test %s is not a plain input", dep.other_name.c_str());
      make_single_or(in, 0, nets.output_index);
    }
  }
}

}  // namespace

// The steps build on one another: "out_O3_xxx_7" loses its tail, then its "out_", and gives "O3".
// "in_go" gives "xn_go", "a.b" gives "axb" and "3a" gives "x3a".
std::string net_name_from_blif_id(const std::string& blif_name) {
  std::string name = blif_name;
  size_t cut = name.find("_xxx_");
  if (cut != std::string::npos) name.erase(cut);
  if (name.compare(0, 4, "out_") == 0) name.erase(0, 4);
  if (name.compare(0, 3, "in_") == 0) name[0] = 'x';
  for (char& c : name)
    if (!is_letter(c) && !is_digit(c) && c != '_') c = 'x';
  // Only a name the rules above leave empty or starting with a digit needs a prefix.
  if (name.empty() || is_digit(name[0])) name.insert(0, "x");
  return name;
}

std::string aux_net_name_from_blif_id(const std::string& blif_name) { return "AUX_" + net_name_from_blif_id(blif_name); }

std::string acc_net_name_from_blif_id(const std::string& blif_name) { return "ACC_" + net_name_from_blif_id(blif_name); }

// Row 0 of the net "AUX_O3" gives "INTER_0_AUX_O3".
std::string inter_result_net_name_from_net_id(const std::string& net_name, int i) {
  return "INTER_" + std::to_string(i) + "_" + net_name;
}

// Replaces whatever references the net had. The index is stored without being looked up, so it may
// also be one of the constant nets.
void make_single_or(net_s& net, int is_not, int net_index) {
  net.expr.type = NETEXPR_OR;
  net.expr.refs.assign(1, netref_s{is_not, net_index});
}

// Counts what make_nets_from_blif will add, so the two must be changed together. An output with
// four rows counts 3 + 4 = 7; a single row adds nothing, as it gets no INTER net.
int num_nets_from_blif(const blif_info_s* info) {
  int count = 0;
  bool both = false;
  for (const identifier_struct& id : info->id_table->identifiers) {
    // Only noted here, so that the ordered list is built just when there is an error to report.
    both = both || (id.is_input && id.is_output);
    count += !id.is_input && id.is_output ? 3 : 1;
    int rows = id.row_count();
    if (!id.is_input && rows > 1) count += rows;
  }
  // The message names the first such identifier in the order nets are made.
  if (both)
    for (const identifier_struct* id : identifiers_in_bucket_order(*info->id_table))
      if (id->is_input && id->is_output) bexil_fatal("%s is both an input and an output", id->name.c_str());
  return count;
}

net_table_s make_net_table_from_blif(const bexil_ctx_s* ctx, const blif_info_s* main_info,
                                     const blif_info_s* surface_info) {
  int count = num_nets_from_blif(main_info) + (surface_info ? num_nets_from_blif(surface_info) : 0);
  net_table_s table;
  table.nets.reserve(count);
  ident_table_s main = ident_table_for(main_info);
  // Has no identifiers to search, which is fine for a main module because table_for_level then
  // picks main.
  ident_table_s surface{nullptr, {}};
  if (!ctx->is_submodule) {
    make_nets_from_blif(table, main_info, main, 0, 0);
    set_controls_main(table, ctx->controls, main);
  } else {
    surface = ident_table_for(surface_info);
    // The depth netlist is built first and so takes the lower indexes; its nets start at level 1,
    // those of the surface at level 0, both with depth 1.
    make_nets_from_blif(table, main_info, main, 1, 1);
    make_nets_from_blif(table, surface_info, surface, 0, 1);
    // Comes before the controls, as it accepts only nets whose kind is still SC_STANDARD.
    link_extensible_nets(ctx, table, main, surface);
    set_controls_submodule(table, ctx->controls, main, surface);
  }
  // Comes last, because it relies on the nets' final expressions and on the kinds the controls
  // have set.
  set_dependencies(ctx->dependency_table, table, main, surface, ctx->is_submodule);
  return table;
}

// Closes the file whether or not a model was read. Both netlists report into the same error
// counter, which decides the status of the run.
static void read_netlist(FILE* file, const char* path, blif_info_s* info, int* syntax_errors) {
  bool ok = read_blif_file(file, info, syntax_errors);
  std::fclose(file);
  if (!ok) bexil_fatal("%s: no model read", path);
}

net_table_s make_net_table(bexil_ctx_s* ctx) {
  // Must outlive the building of the table, since the identifier tables point into them.
  blif_info_s main_info, surface_info;
  read_netlist(ctx->blif_file, ctx->blif_path, &main_info, &ctx->blif_syntax_errors);
  if (ctx->is_submodule) read_netlist(ctx->sblif_file, ctx->sblif_path, &surface_info, &ctx->blif_syntax_errors);
  return make_net_table_from_blif(ctx, &main_info, ctx->is_submodule ? &surface_info : nullptr);
}

void check_no_combinational_cycle(const net_table_s& table) {
  int n = static_cast<int>(table.nets.size());
  // 0 not seen, 1 on the path being walked, 2 done; the walk keeps its own stack of
  // (net, next reference to follow), since chains of nets may be long.
  std::vector<char> state(n, 0);
  // Inputs and registers give no references, so the walk stops there and a loop through a register
  // is not taken for a cycle.
  auto refs_of = [&](int i) -> const std::vector<netref_s>* {
    const net_s& net = table.nets[i];
    bool logic = net.expr.type == NETEXPR_AND || net.expr.type == NETEXPR_OR;
    return logic ? &net.expr.refs : nullptr;
  };
  std::vector<std::pair<int, size_t>> stack;
  // Every net serves as a start unless an earlier walk has finished it, so parts of the table that
  // nothing else refers to are covered too.
  for (int start = 0; start < n; ++start) {
    if (state[start] != 0) continue;
    state[start] = 1;
    stack.emplace_back(start, 0);
    while (!stack.empty()) {
      // These names refer to the top of the stack itself, so raising next_ref is remembered for
      // the return to this net. They must not be used after the stack grows or shrinks.
      auto& [i, next_ref] = stack.back();
      const std::vector<netref_s>* refs = refs_of(i);
      if (refs == nullptr || next_ref >= refs->size()) {
        // Has to come before the pop, because i lives in the entry being removed.
        state[i] = 2;
        stack.pop_back();
        continue;
      }
      int next = (*refs)[next_ref++].net_index;
      // An index outside the table names no net to walk into, and a finished net is known to lead
      // to no cycle.
      if (next < 0 || next >= n || state[next] == 2) continue;
      // Reaching a net that is still on the path closes a loop: with a reading b and b reading a,
      // the walk from a meets a again in state 1. A net that reads itself is caught the same way.
      if (state[next] == 1) bexil_fatal("combinational cycle through %s", table.nets[next].id.name.c_str());
      state[next] = 1;
      stack.emplace_back(next, 0);
    }
  }
}

}  // namespace bexil
