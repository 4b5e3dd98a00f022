// Net table building from BLIF identifiers, controls and dependencies, and the squeeze
// that removes copy nets.
#include "bexil/nettable.h"

#include <vector>

#include "bexil/diag.h"

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

net_s* new_net(net_table_s* table, const std::string& name, int instance, int l, int d,
               int do_not_remove) {
  auto* net = new net_s;
  net->index = table->nets.current;
  net->id.name = name;
  net->id.instance = instance;
  net->id.l = l;
  net->id.d = d;
  net->do_not_remove = do_not_remove;
  insert_next_in_table_by_index(&table->nets, net);
  return net;
}

netref_s* new_ref(int is_not, int net_index) { return new_lasting_cell(netref_s{is_not, net_index}); }

void make_single_or(net_s* net, int is_not, int net_index) {
  net->expr.type = NETEXPR_OR;
  net->expr.refs = append_to_glist(nullptr, new_ref(is_not, net_index));
}

// The references of a list given lowest index first, as a list in that order.
glist_struct* refs_in_order(const std::vector<int>& indexes) {
  glist_struct* refs = nullptr;
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) refs = append_to_glist(refs, new_ref(0, *it));
  return refs;
}

nets_for_ident_s* find_ident(const table_by_ident_struct* table, const char* name, const char* what,
                             const char* which) {
  auto* nets = static_cast<nets_for_ident_s*>(__elem_in_table_by_ident(table, name));
  if (nets == nullptr) bexil_fatal("%s %s is no identifier of the %s netlist", what, name, which);
  return nets;
}

void make_nets_from_blif_id(net_table_s* table, const identifier_struct* id,
                            table_by_ident_struct* ident_table, int l, int d) {
  auto* nets = new nets_for_ident_s;
  if (id->is_output) {
    net_s* aux = new_net(table, aux_net_name_from_blif_id(id->name), 0, l, d, 0);
    net_s* acc = new_net(table, acc_net_name_from_blif_id(id->name), 0, l, d, 1);
    net_s* out = new_net(table, net_name_from_blif_id(id->name), 0, l, d, 1);
    make_single_or(acc, 0, aux->index);
    make_single_or(out, 0, acc->index);
    *nets = {aux->index, aux->index, acc->index, out->index};
  } else {
    net_s* net = new_net(table, net_name_from_blif_id(id->name), 0, l, d, 0);
    *nets = {net->index, net->index, net->index, net->index};
  }
  insert_in_table_by_ident(ident_table, id->name.c_str(), nets);
}

int fanout_of(const table_by_ident_struct* ident_table, const identifier_struct* id) {
  return find_ident(ident_table, id->name.c_str(), "identifier", "same")->fanout_index;
}

// One PLA row: an and of literals (sum of products) or an or of them (product of sums).
// Each literal goes in front of the list, so the list runs against the ".names" order;
// the reader has checked that the row has one column per fan-in.
// A row of "-" only is the constant of its mode: true in a sum, false in a product.
void translate_pla_line_into_net_expr(const table_by_ident_struct* ident_table,
                                      const identifier_struct* id, const int_list_struct* row,
                                      table_mode mode, net_s* net) {
  bool sop = mode == SUM_OF_PRODUCTS;
  net->expr.type = sop ? NETEXPR_AND : NETEXPR_OR;
  net->expr.refs = nullptr;
  const glist_struct* fanin = id->fanin_ids;
  for (; fanin && row; fanin = fanin->p_next, row = row->p_next) {
    if (row->elem < 0) continue;
    int is_not = sop ? row->elem == 0 : row->elem == 1;
    int index = fanout_of(ident_table, static_cast<const identifier_struct*>(fanin->elem));
    net->expr.refs = append_to_glist(net->expr.refs, new_ref(is_not, index));
  }
  if (net->expr.refs == nullptr)
    net->expr.refs = append_to_glist(nullptr, new_ref(0, sop ? CONSTANT_TRUE_NET : CONSTANT_FALSE_NET));
}

void make_sc_expr_from_blif_id(net_table_s* table, const table_by_ident_struct* ident_table,
                               const identifier_struct* id) {
  net_s* net = net_at(table, find_ident(ident_table, id->name.c_str(), "identifier", "same")->fanin_index);
  if (id->is_input) {
    net->expr.type = NETEXPR_IN;
  } else if (id->is_latch) {
    if (size_of_glist(id->fanin_ids) != 1) bexil_fatal("latch %s needs exactly one input", id->name.c_str());
    table->num_registers++;
    net->expr.type = NETEXPR_REG;
    net->expr.init_val = id->latch_init_value;
    net->expr.input = fanout_of(ident_table, static_cast<const identifier_struct*>(id->fanin_ids->elem));
  } else if (id->fanin_ids) {
    int rows = size_of_glist(id->table);
    if (rows == 0) bexil_fatal(".names %s has inputs but no row", id->name.c_str());
    if (rows == 1) {
      translate_pla_line_into_net_expr(ident_table, id, static_cast<int_list_struct*>(id->table->elem),
                                       id->mode, net);
      return;
    }
    // One INTER net per row, taken from the last row of the file to the first.
    std::vector<int> inters;
    int i = 0;
    for (const glist_struct* row = id->table; row; row = row->p_next, ++i) {
      net_s* inter = new_net(table, inter_result_net_name_from_net_id(net->id.name, i), net->id.instance,
                             net->id.l, net->id.d, 0);
      translate_pla_line_into_net_expr(ident_table, id, static_cast<int_list_struct*>(row->elem), id->mode,
                                       inter);
      inters.push_back(inter->index);
    }
    net->expr.type = id->mode == SUM_OF_PRODUCTS ? NETEXPR_OR : NETEXPR_AND;
    net->expr.refs = refs_in_order(inters);
  } else {
    make_single_or(net, 0, id->mode == SUM_OF_PRODUCTS ? CONSTANT_TRUE_NET : CONSTANT_FALSE_NET);
  }
}

template <typename Visit>
void for_each_identifier(const blif_info_s* info, Visit visit) {
  for (int bucket = 0; bucket < BLIF_ID_TABLE_SIZE; ++bucket)
    for (identifier_struct* id = info->id_table->buckets[bucket]; id; id = id->next) visit(id);
}

void make_nets_from_blif(net_table_s* table, const blif_info_s* info, table_by_ident_struct* ident_table,
                         int l, int d) {
  for_each_identifier(info, [&](identifier_struct* id) { make_nets_from_blif_id(table, id, ident_table, l, d); });
  for_each_identifier(info, [&](identifier_struct* id) { make_sc_expr_from_blif_id(table, ident_table, id); });
}

void mark_control(net_table_s* table, const table_by_ident_struct* ident_table, const char* name,
                  const char* keyword, const char* which, bool output, net_type_e type) {
  if (name == nullptr) bexil_fatal("the control table sets no %s control", keyword);
  nets_for_ident_s* nets = find_ident(ident_table, name, "control", which);
  net_at(table, output ? nets->output_index : nets->fanin_index)->type = type;
}

void set_controls_main(net_table_s* table, controls_u* controls, const table_by_ident_struct* main) {
  mark_control(table, main, controls->k0(), "return:", "main", true, SC_K0);
  mark_control(table, main, controls->k1(), "halting:", "main", true, SC_K1);
}

void set_controls_submodule(net_table_s* table, const controls_u* c, const table_by_ident_struct* depth,
                            const table_by_ident_struct* surface) {
  mark_control(table, surface, c->go, "go:", "surface", false, SC_GO);
  mark_control(table, depth, c->res, "res:", "depth", false, SC_RES);
  mark_control(table, surface, c->skill, "s_kill:", "surface", false, SC_KILL);
  mark_control(table, depth, c->dkill, "d_kill:", "depth", false, SC_KILL);
  mark_control(table, depth, c->dstay, "d_stay:", "depth", false, SC_SUSP);
  mark_control(table, surface, c->sk0, "s_k0:", "surface", true, SC_K0);
  mark_control(table, depth, c->dk0, "d_k0:", "depth", true, SC_K0);
  mark_control(table, surface, c->sk1, "s_k1:", "surface", true, SC_K1);
  mark_control(table, depth, c->dk1, "d_k1:", "depth", true, SC_K1);
  mark_control(table, depth, c->sel, "sel:", "depth", true, SC_SEL);
}

void link_extensible_nets(bexil_ctx_s* ctx, net_table_s* table, const table_by_ident_struct* depth,
                          const table_by_ident_struct* surface) {
  for (int i = 0; i < ctx->reg_table.size; ++i) {
    auto* reg = static_cast<register_s*>(__elem_in_table_by_index(&ctx->reg_table, i));
    if (reg == nullptr) continue;
    nets_for_ident_s* out = find_ident(surface, reg->extout_name.c_str(), "ext_out:", "surface");
    nets_for_ident_s* in = find_ident(depth, reg->extin_name.c_str(), "ext_in:", "depth");
    net_s* net = net_at(table, in->fanin_index);
    if ((net->expr.type != NETEXPR_IN && net->expr.type != NETEXPR_OR) || net->type != SC_STANDARD)
      bexil_fatal("ext_in: %s is neither a plain input nor a plain or", reg->extin_name.c_str());
    if (net->expr.type == NETEXPR_IN) net->expr.refs = nullptr;
    net->expr.type = NETEXPR_OR;
    net->expr.refs = append_to_glist(net->expr.refs, new_ref(0, out->output_index));
    net->type = SC_EXT;
  }
}

const table_by_ident_struct* table_for_level(int l, bool is_submodule, const table_by_ident_struct* main,
                                             const table_by_ident_struct* surface) {
  return l == 0 && is_submodule ? surface : main;
}

const char* which_for(const table_by_ident_struct* t, const table_by_ident_struct* main) {
  return t == main ? "main" : "surface";
}

void set_access_list(const table_by_index_struct* deps, const dependency_s* dep, net_s* access_net,
                     bool is_submodule, const table_by_ident_struct* main,
                     const table_by_ident_struct* surface) {
  std::vector<int> entries;
  for (const int_list_struct* e = dep->access_list; e; e = e->p_next) {
    const dependency_s* accessed = nullptr;
    if (e->elem >= 0 && e->elem < deps->size)
      accessed = static_cast<const dependency_s*>(__elem_in_table_by_index(deps, e->elem));
    if (accessed == nullptr)
      bexil_fatal("dependency %s accesses dependency %d, which does not exist", dep->name.c_str(), e->elem);
    if (accessed->l < 0 || accessed->l > accessed->d)
      bexil_fatal("dependency %s accesses %s, whose level is not between 0 and its depth",
                  dep->name.c_str(), accessed->name.c_str());
    const table_by_ident_struct* t = table_for_level(accessed->l, is_submodule, main, surface);
    entries.push_back(find_ident(t, accessed->name.c_str(), "dependency", which_for(t, main))->output_index);
  }
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    access_net->access_list = append_to_int_list(access_net->access_list, *it);
}

// The sc forms take a plain number for most indexes, "$n" only for some action indexes.
void check_plain(const dependency_s* dep, int value, const char* what) {
  if (value < 0) bexil_fatal("dependency %s: the %s index must be a plain number", dep->name.c_str(), what);
}

void check_defined(const dependency_s* dep, int value, const char* what) {
  if (value == UNDEFINED_INDEX) bexil_fatal("dependency %s: the %s index must be given", dep->name.c_str(), what);
}

void check_absent_or_plain(const dependency_s* dep, int value, const char* what) {
  if (value != UNDEFINED_INDEX) check_plain(dep, value, what);
}

// The kind comes from the dependency (K0 and K1 keep the net's own); the indexes the
// net's final kind writes are then checked against what sc accepts there.
void set_net_type(net_s* net, const dependency_s* dep) {
  switch (dep->type) {
    case DEP_ACT: net->type = SC_ACT; break;
    case DEP_INA: net->type = SC_INA; break;
    case DEP_DOUBLE: net->type = SC_IFT; break;
    case DEP_OUT: net->type = SC_OUTP; break;
    case DEP_OUTU: net->type = SC_OUTU; break;
    case DEP_IN: net->type = SC_INP; break;
    case DEP_INU: net->type = SC_INU; break;
    case DEP_K0:
    case DEP_K1: break;
  }
  net->id.instance = dep->instance_index;
  net->attr = dep->attr;
  int signal = net->attr.signal_index, action = net->attr.action_index;
  check_plain(dep, net->id.instance, "instance");
  switch (net->type) {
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

void set_dependencies(const table_by_index_struct* deps, net_table_s* table, const table_by_ident_struct* main,
                      const table_by_ident_struct* surface, bool is_submodule) {
  for (int i = 0; i < deps->size; ++i) {
    auto* dep = static_cast<const dependency_s*>(__elem_in_table_by_index(deps, i));
    if (dep == nullptr) continue;
    if (dep->l < 0 || dep->d < 0) bexil_fatal("dependency %s has no level and depth", dep->name.c_str());
    const table_by_ident_struct* t = table_for_level(dep->l, is_submodule, main, surface);
    nets_for_ident_s* nets = find_ident(t, dep->name.c_str(), "dependency", which_for(t, main));
    net_s* fanout = net_at(table, nets->fanout_index);
    fanout->id.l = dep->l;
    fanout->id.d = dep->d;
    set_access_list(deps, dep, net_at(table, nets->access_index), is_submodule, main, surface);
    net_s* out = net_at(table, nets->output_index);
    set_net_type(out, dep);
    // A latch net is written as a register: it cannot also be the signal net
    // of a dependency. Listed in .outputs, the latch gets a net of its own.
    if (out->expr.type == NETEXPR_REG && out->type != SC_STANDARD)
      bexil_fatal("dependency %s names a latch output, which .outputs does not list", dep->name.c_str());
    if (dep->type == DEP_DOUBLE) {
      nets_for_ident_s* test = find_ident(t, dep->other_name.c_str(), "dependency", which_for(t, main));
      net_s* in = net_at(table, test->fanin_index);
      if (in->expr.type != NETEXPR_IN || in->type != SC_STANDARD)
        bexil_fatal("DoubleNet test %s is not a plain input", dep->other_name.c_str());
      make_single_or(in, 0, nets->output_index);
    }
  }
}

}  // namespace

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

std::string inter_result_net_name_from_net_id(const std::string& net_name, int i) {
  return "INTER_" + std::to_string(i) + "_" + net_name;
}

net_s* net_at(const net_table_s* table, int i) {
  auto* net = static_cast<net_s*>(__elem_in_table_by_index(&table->nets, i));
  if (net == nullptr) container_failure("net_at: empty slot");
  return net;
}

int num_nets_from_blif(const blif_info_s* info) {
  int count = 0;
  for_each_identifier(info, [&](identifier_struct* id) {
    if (id->is_input && id->is_output) bexil_fatal("%s is both an input and an output", id->name.c_str());
    count += !id->is_input && id->is_output ? 3 : 1;
    int rows = size_of_glist(id->table);
    if (!id->is_input && rows > 1) count += rows;
  });
  return count;
}

net_table_s* make_net_table_from_blif(bexil_ctx_s* ctx, const blif_info_s* main_info,
                                      const blif_info_s* surface_info) {
  int count = num_nets_from_blif(main_info) + (surface_info ? num_nets_from_blif(surface_info) : 0);
  auto* table = new net_table_s;
  if (count > 0) init_table_by_index(&table->nets, count);
  auto* main = new table_by_ident_struct;
  init_table_by_ident(main, NET_IDENT_TABLE_SIZE);
  table_by_ident_struct* surface = nullptr;
  if (!ctx->is_submodule) {
    make_nets_from_blif(table, main_info, main, 0, 0);
    set_controls_main(table, &ctx->controls, main);
  } else {
    surface = new table_by_ident_struct;
    init_table_by_ident(surface, NET_IDENT_TABLE_SIZE);
    make_nets_from_blif(table, main_info, main, 1, 1);
    make_nets_from_blif(table, surface_info, surface, 0, 1);
    link_extensible_nets(ctx, table, main, surface);
    set_controls_submodule(table, &ctx->controls, main, surface);
  }
  if (table->nets.current != table->nets.size) container_failure("make_net_table: net count");
  set_dependencies(&ctx->dependency_table, table, main, surface, ctx->is_submodule);
  return table;
}

static void read_netlist(FILE* file, const char* path, blif_info_s* info) {
  bool ok = read_blif_file(file, info);
  std::fclose(file);
  if (!ok) bexil_fatal("%s: no model read", path);
}

net_table_s* make_net_table(bexil_ctx_s* ctx) {
  blif_info_s main_info, surface_info;
  read_netlist(ctx->blif_file, ctx->blif_path, &main_info);
  if (ctx->is_submodule) read_netlist(ctx->sblif_file, ctx->sblif_path, &surface_info);
  return make_net_table_from_blif(ctx, &main_info, ctx->is_submodule ? &surface_info : nullptr);
}

namespace {

// Squeeze state: for every old net its new number, or -1 - r for an alias of net r.
// Each alias chain is followed once and its end remembered for every alias on it.
struct squeeze_s {
  std::vector<int> code;
  std::vector<int> negated;    // alias: its reference is negated
  std::vector<int> final_net;  // alias: the kept net its chain ends at
  std::vector<int> final_not;  // alias: the chain negates an odd number of times
  std::vector<char> state;     // alias: 0 not followed yet, 1 on the current chain, 2 done
  const net_table_s* old_table;
};

bool is_alias(const net_s* net) {
  if (net->expr.type != NETEXPR_AND && net->expr.type != NETEXPR_OR) return false;
  if (net->expr.refs == nullptr) container_failure("squeeze: and/or without references");
  if (net->expr.refs->p_next || net->access_list || net->type != SC_STANDARD || net->do_not_remove) return false;
  return static_cast<netref_s*>(net->expr.refs->elem)->net_index >= 0;
}

void resolve_alias(squeeze_s& s, int start) {
  std::vector<int> chain;
  int j = start;
  while (s.code[j] < 0 && s.state[j] != 2) {
    if (s.state[j] == 1)
      bexil_fatal("net %s copies itself through a cycle of single-input nets",
                  net_at(s.old_table, start)->id.name.c_str());
    s.state[j] = 1;
    chain.push_back(j);
    j = -1 - s.code[j];
  }
  int end = s.code[j] >= 0 ? j : s.final_net[j];
  int negated = s.code[j] >= 0 ? 0 : s.final_not[j];
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    negated ^= s.negated[*it];
    s.final_net[*it] = end;
    s.final_not[*it] = negated;
    s.state[*it] = 2;
  }
}

// A reference to a kept net gets its new number; one to an alias the end of its chain,
// negated when exactly one of the reference and the chain negates.
netref_s convert_netref(const squeeze_s& s, netref_s ref) {
  if (ref.net_index < 0) return ref;
  if (s.code[ref.net_index] >= 0) return netref_s{ref.is_not, s.code[ref.net_index]};
  return netref_s{ref.is_not ^ s.final_not[ref.net_index], s.code[s.final_net[ref.net_index]]};
}

}  // namespace

net_table_s* squeeze_net_table(const net_table_s* table) {
  int n = table->nets.size;
  squeeze_s s{std::vector<int>(n), std::vector<int>(n, 0), std::vector<int>(n, 0), std::vector<int>(n, 0),
              std::vector<char>(n, 0), table};
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const net_s* net = net_at(table, i);
    if (is_alias(net)) {
      auto* ref = static_cast<const netref_s*>(net->expr.refs->elem);
      s.code[i] = -1 - ref->net_index;
      s.negated[i] = ref->is_not;
    } else {
      s.code[i] = kept++;
    }
  }
  // Every alias chain must end at a kept net, even when nothing refers to the alias.
  for (int i = 0; i < n; ++i)
    if (s.code[i] < 0) resolve_alias(s, i);
  auto* result = new net_table_s;
  result->num_signals = table->num_signals;
  result->num_registers = table->num_registers;
  if (kept > 0) init_table_by_index(&result->nets, kept);
  std::vector<std::pair<const net_s*, net_s*>> copied;
  for (int i = 0; i < n; ++i) {
    if (s.code[i] < 0) continue;
    const net_s* old = net_at(table, i);
    auto* net = new net_s(*old);
    net->index = s.code[i];
    net->expr.refs = nullptr;
    net->access_list = nullptr;
    insert_in_table_by_index(&result->nets, net->index, net);
    copied.emplace_back(old, net);
  }
  for (auto& [old, net] : copied) {
    if (net->expr.type == NETEXPR_AND || net->expr.type == NETEXPR_OR) {
      std::vector<netref_s> refs;
      for (const glist_struct* p = old->expr.refs; p; p = p->p_next)
        refs.push_back(convert_netref(s, *static_cast<const netref_s*>(p->elem)));
      for (auto it = refs.rbegin(); it != refs.rend(); ++it)
        net->expr.refs = append_to_glist(net->expr.refs, new_ref(it->is_not, it->net_index));
    } else if (net->expr.type == NETEXPR_REG) {
      netref_s input = convert_netref(s, netref_s{0, old->expr.input});
      if (!input.is_not) {
        net->expr.input = input.net_index;
      } else {
        int index = result->nets.size;
        resize_table_by_index(&result->nets, index + 1);
        auto* aux = new net_s;
        aux->index = index;
        aux->id = net->id;
        aux->id.name = "AUX_" + net->id.name;
        make_single_or(aux, 1, input.net_index);
        insert_in_table_by_index(&result->nets, index, aux);
        net->expr.input = index;
      }
    }
  }
  for (auto& [old, net] : copied) {
    std::vector<int> entries;
    for (const int_list_struct* e = old->access_list; e; e = e->p_next)
      entries.push_back(convert_netref(s, netref_s{0, e->elem}).net_index);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      net->access_list = append_to_int_list(net->access_list, *it);
  }
  return result;
}

void check_no_combinational_cycle(const net_table_s* table) {
  int n = table->nets.size;
  // 0 not seen, 1 on the path being walked, 2 done; the walk keeps its own stack,
  // since chains of nets may be long.
  std::vector<char> state(n, 0);
  auto net_or_null = [&](int i) { return static_cast<const net_s*>(__elem_in_table_by_index(&table->nets, i)); };
  std::vector<std::pair<int, const glist_struct*>> stack;
  for (int start = 0; start < n; ++start) {
    if (state[start] != 0 || net_or_null(start) == nullptr) continue;
    auto refs_of = [&](int i) -> const glist_struct* {
      const net_s* net = net_or_null(i);
      bool logic = net != nullptr && (net->expr.type == NETEXPR_AND || net->expr.type == NETEXPR_OR);
      return logic ? net->expr.refs : nullptr;
    };
    state[start] = 1;
    stack.emplace_back(start, refs_of(start));
    while (!stack.empty()) {
      auto& [i, ref] = stack.back();
      if (ref == nullptr) {
        state[i] = 2;
        stack.pop_back();
        continue;
      }
      int next = static_cast<const netref_s*>(ref->elem)->net_index;
      ref = ref->p_next;
      if (next < 0 || next >= n || net_or_null(next) == nullptr || state[next] == 2) continue;
      if (state[next] == 1) bexil_fatal("combinational cycle through %s", net_or_null(next)->id.name.c_str());
      state[next] = 1;
      stack.emplace_back(next, refs_of(next));
    }
  }
}
