// The squeeze of copy nets (see squeeze.h).
#include "bexil/squeeze.h"

#include <vector>

#include "bexil/diag.h"

namespace bexil {

namespace {

// For every old net its new number, or -1 - r for an alias of net r. Each alias chain
// is followed once and its end remembered for every alias on it.
struct Squeeze {
  explicit Squeeze(size_t n) : code(n), negated(n, 0), final_net(n, 0), final_not(n, 0), state(n, 0) {}
  std::vector<int> code;
  std::vector<char> negated;    // alias: its reference is negated
  std::vector<int> final_net;   // alias: the kept net its chain ends at
  std::vector<char> final_not;  // alias: the chain negates an odd number of times
  std::vector<char> state;      // alias: 0 not followed yet, 1 on the current chain, 2 done
};

bool is_alias(const net_s& net) {
  if (net.expr.type != NETEXPR_AND && net.expr.type != NETEXPR_OR) return false;
  if (net.expr.refs.size() != 1 || !net.access_list.empty() || net.type != SC_STANDARD || net.do_not_remove)
    return false;
  return net.expr.refs[0].net_index >= 0;
}

void resolve_alias(Squeeze& s, const net_table_s& table, int start) {
  std::vector<int> chain;
  int j = start;
  while (s.code[j] < 0 && s.state[j] != 2) {
    if (s.state[j] == 1)
      bexil_fatal("net %s copies itself through a cycle of single-input nets", table.nets[start].id.name.c_str());
    s.state[j] = 1;
    chain.push_back(j);
    j = -1 - s.code[j];
  }
  int end = s.code[j] >= 0 ? j : s.final_net[j];
  int negated = s.code[j] >= 0 ? 0 : s.final_not[j];
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    negated ^= s.negated[*it];
    s.final_net[*it] = end;
    s.final_not[*it] = static_cast<char>(negated);
    s.state[*it] = 2;
  }
}

// A reference to a kept net gets its new number; one to an alias the end of its chain,
// negated when exactly one of the reference and the chain negates.
netref_s convert_netref(const Squeeze& s, netref_s ref) {
  if (ref.net_index < 0) return ref;
  if (s.code[ref.net_index] >= 0) return netref_s{ref.is_not, s.code[ref.net_index]};
  return netref_s{ref.is_not ^ s.final_not[ref.net_index], s.code[s.final_net[ref.net_index]]};
}

}  // namespace

net_table_s squeeze_net_table(net_table_s table) {
  int n = static_cast<int>(table.nets.size());
  Squeeze s(n);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const net_s& net = table.nets[i];
    if (is_alias(net)) {
      s.code[i] = -1 - net.expr.refs[0].net_index;
      s.negated[i] = static_cast<char>(net.expr.refs[0].is_not);
    } else {
      s.code[i] = kept++;
    }
  }
  // Every alias chain must end at a kept net, even when nothing refers to the alias.
  for (int i = 0; i < n; ++i)
    if (s.code[i] < 0) resolve_alias(s, table, i);
  // The kept nets move down to their new positions (a new number is never above the old).
  for (int i = 0; i < n; ++i)
    if (s.code[i] >= 0 && s.code[i] != i) table.nets[s.code[i]] = std::move(table.nets[i]);
  table.nets.resize(kept);
  for (int k = 0; k < kept; ++k) {
    net_s& net = table.nets[k];
    net.index = k;
    for (int& entry : net.access_list) entry = convert_netref(s, netref_s{0, entry}).net_index;
    if (net.expr.type == NETEXPR_AND || net.expr.type == NETEXPR_OR) {
      for (netref_s& ref : net.expr.refs) ref = convert_netref(s, ref);
    } else if (net.expr.type == NETEXPR_REG) {
      netref_s input = convert_netref(s, netref_s{0, net.expr.input});
      if (!input.is_not) {
        net.expr.input = input.net_index;
      } else {
        int index = static_cast<int>(table.nets.size());
        net.expr.input = index;
        net_s aux;
        aux.index = index;
        aux.id = net.id;
        aux.id.name = "AUX_" + net.id.name;
        make_single_or(aux, 1, input.net_index);
        table.nets.push_back(std::move(aux));  // net may move: not used after this
      }
    }
  }
  return table;
}

}  // namespace bexil
