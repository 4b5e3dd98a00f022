// The net section writer on nets built by hand: forms the net building never makes
// ("trace:", constants and negations inside lists) and the lines each kind gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bexil/nettable.h"
#include "bexil/tests/BexilTestSupport.h"

using namespace bexil;

namespace {

// Kind, attributes and expression keep their defaults; a net left this way prints no kind. Passing
// -1 for both l and d gives "trace:".
net_s net(const char* name, int instance, int l, int d) {
  net_s n;
  n.id = {name, instance, l, d};
  return n;
}

std::string section_of(std::vector<net_s> nets) {
  net_table_s table;
  table.nets = std::move(nets);
  // The writer prints the stored index rather than the position, so it is set here.
  for (size_t i = 0; i < table.nets.size(); ++i) table.nets[i].index = static_cast<int>(i);
  // A fixed number: the test below has two register nets and still expects "registers: 1", since
  // the writer prints this field and does not count.
  table.num_registers = 1;
  return net_section(table);
}

TEST(Writer, LinesOfEveryExpressionForm) {
  net_s t = net("t", 2, -1, -1);
  t.expr.type = NETEXPR_AND;
  // Each pair is the negation flag and the net index, so {1, CONSTANT_FALSE_NET} prints as !$0.
  t.expr.refs = std::vector<netref_s>({{0, CONSTANT_TRUE_NET}, {1, CONSTANT_FALSE_NET}, {1, 0}});
  net_s i = net("i", 0, 0, 0);
  i.type = SC_INU;
  i.attr.signal_index = 4;
  i.expr.type = NETEXPR_IN;
  net_s r = net("r", 0, 3, 4);
  r.expr.type = NETEXPR_REG;
  r.expr.init_val = 1;
  r.expr.input = 0;
  r.access_list = {1, 0};
  net_s u = net("u", 1, 0, 1);
  u.expr.type = NETEXPR_REG;
  u.expr.init_val = -1;  // the BLIF value 3
  u.expr.input = 2;
  net_s o = net("o", 0, 0, 0);
  o.type = SC_OUTP;
  o.attr.signal_index = 1;
  o.attr.action_index = 5;
  o.expr.type = NETEXPR_OR;
  // With a single reference the "or:" and the parentheses are dropped, leaving !2.
  o.expr.refs = std::vector<netref_s>({{1, 2}});
  net_s p = net("p", 0, 0, 0);
  p.type = SC_INP;
  p.attr.signal_index = 2;
  p.attr.action_index = 6;
  p.expr.type = NETEXPR_IN;
  EXPECT_EQ(section_of({t, i, r, u, o, p}),
            "nets: 6\nregisters: 1\nsignals: 0\n"
            "0: t 2 trace: \nand: ($1 !$0 !0)\n"
            "1: i 0 0/0 inu: 4\n"
            "2: r 0 3/4 \naccess: (1 0)\nreg: $1 0\n"
            "3: u 1 0/1 \nreg: $0 2\n"
            "4: o 0 0/0 outp: 1 act: 5 0\n!2\n"
            "5: p 0 0/0 inp: 2 ift: 6 0\n"
            "end:\n");
}

}  // namespace
