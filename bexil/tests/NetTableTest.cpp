// Net table building, the squeeze and the net section they give, from small netlists.
#include <gtest/gtest.h>

#include <string>

#include "bexil/nettable.h"
#include "bexil/tests/BexilTestSupport.h"

namespace {

struct NameCase {
  const char* blif;
  const char* net;
};

class NetName : public testing::TestWithParam<NameCase> {};

TEST_P(NetName, FromBlifIdentifier) { EXPECT_EQ(net_name_from_blif_id(GetParam().blif), GetParam().net); }

INSTANTIATE_TEST_SUITE_P(Cases, NetName,
                         testing::Values(NameCase{"out_a", "a"}, NameCase{"in_b", "xn_b"},
                                         NameCase{"out_in_c", "xn_c"}, NameCase{"p_xxx_q", "p"},
                                         NameCase{"p_xxx_q_xxx_r", "p"}, NameCase{"x.y/z", "xxyxz"},
                                         NameCase{"[3]", "x3x"}, NameCase{"G17", "G17"},
                                         NameCase{"a:b", "axb"}, NameCase{"ab_out_", "ab_out_"},
                                         // only names the rules leave invalid get a leading x
                                         NameCase{"out_", "x"}, NameCase{"out_3", "x3"},
                                         NameCase{"_xxx_a", "x"}, NameCase{"_a", "_a"}));

TEST(NetName, PrefixedNames) {
  EXPECT_EQ(aux_net_name_from_blif_id("out_y"), "AUX_y");
  EXPECT_EQ(acc_net_name_from_blif_id("in_y"), "ACC_xn_y");
  EXPECT_EQ(inter_result_net_name_from_net_id("AUX_y", 12), "INTER_12_AUX_y");
}

const std::string kControls = ".names k0\n.names k1\n";

std::string blif(const std::string& body) { return ".model m\n" + body + kControls + ".end\n"; }

TEST(NetCount, OneThreeAndOnePerRow) {
  blif_info_s info;
  ASSERT_TRUE(read_blif_text(blif(".inputs a b\n.outputs y\n.names a b y\n11 1\n10 1\n01 1\n.latch y r 1\n"), &info));
  EXPECT_EQ(num_nets_from_blif(&info), 1 + 1 + 3 + 3 + 1 + 2);
  // An input's own table is not made into nets.
  ASSERT_TRUE(read_blif_text(blif(".inputs a\n.names b a\n1 1\n0 1\n"), &info));
  EXPECT_EQ(num_nets_from_blif(&info), 1 + 1 + 2);
}

std::string unsqueezed(const std::string& body, int deps = 0, const std::string& lines = "") {
  net_table_s* table = build_main(blif(body), main_ctbl(deps, lines));
  return net_section(table);
}

std::string squeezed(const std::string& body, int deps = 0, const std::string& lines = "") {
  net_table_s* table = build_main(blif(body), main_ctbl(deps, lines));
  return net_section(squeeze_net_table(table));
}

const char* kControlNets = "K0:\n$0\n";

TEST(NetTable, InterNetsTakeRowsFromTheLastAndAuxIsTheirOr) {
  EXPECT_EQ(unsqueezed(".inputs a b\n.outputs y\n.names a b y\n11 1\n10 1\n01 1\n"),
            "nets: 10\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 \n1: b 0 0/0 \n"
            "2: AUX_y 0 0/0 \nor: (7 8 9)\n3: ACC_y 0 0/0 \n2\n4: y 0 0/0 \n3\n"
            "5: k0 0 0/0 K0:\n$0\n6: k1 0 0/0 K1:\n$0\n"
            "7: INTER_0_AUX_y 0 0/0 \nand: (1 !0)\n8: INTER_1_AUX_y 0 0/0 \nand: (!1 0)\n"
            "9: INTER_2_AUX_y 0 0/0 \nand: (1 0)\n"
            "end:\n");
}

TEST(NetTable, ProductOfSumsRowsAreOrsUnderAnAnd) {
  // y = (a + !b) (b): rows with output 0 list the sums' complements.
  EXPECT_EQ(unsqueezed(".inputs a b\n.names a b y\n01 0\n-0 0\n"),
            "nets: 7\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 \n1: b 0 0/0 \n2: y 0 0/0 \nand: (5 6)\n"
            "3: k0 0 0/0 K0:\n$0\n4: k1 0 0/0 K1:\n$0\n"
            "5: INTER_0_y 0 0/0 \n1\n6: INTER_1_y 0 0/0 \nor: (!1 0)\n"
            "end:\n");
}

struct ConstantCase {
  const char* name;
  const char* body;
  const char* y_entry;
};

class NetConstant : public testing::TestWithParam<ConstantCase> {};

TEST_P(NetConstant, Expression) {
  std::string section = unsqueezed(std::string(".inputs a\n") + GetParam().body);
  EXPECT_NE(section.find(GetParam().y_entry), std::string::npos) << section;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetConstant,
    testing::Values(ConstantCase{"NoRow", ".names y\n", "1: y 0 0/0 \n$0\n"},
                    ConstantCase{"One", ".names y\n1\n", "1: y 0 0/0 \n$1\n"},
                    ConstantCase{"Zero", ".names y\n0\n", "1: y 0 0/0 \n$0\n"},
                    ConstantCase{"ClockOnly", ".clock y\n", "1: y 0 0/0 \n$0\n"},
                    // a row of "-" only: true in a sum of products, false in a product of sums
                    ConstantCase{"DashesInSum", ".names a y\n- 1\n", "1: y 0 0/0 \n$1\n"},
                    ConstantCase{"DashesInProduct", ".names a y\n- 0\n", "1: y 0 0/0 \n$0\n"}),
    [](const testing::TestParamInfo<ConstantCase>& info) { return info.param.name; });

TEST(Squeeze, ChainOfCopiesBecomesOneReferenceNegatedOnce) {
  EXPECT_EQ(squeezed(".inputs z\n.names z y\n1 1\n.names y x\n0 1\n.names x z q\n11 1\n"),
            "nets: 4\nregisters: 0\nsignals: 0\n"
            "0: q 0 0/0 \nand: (1 !1)\n1: z 0 0/0 \n"
            "2: k0 0 0/0 K0:\n$0\n3: k1 0 0/0 K1:\n$0\n"
            "end:\n");
}

TEST(Squeeze, NegatedRegisterInputGetsAnAuxNetAtTheEnd) {
  EXPECT_EQ(squeezed(".inputs a\n.latch n r 1\n.names a n\n0 1\n"),
            "nets: 5\nregisters: 1\nsignals: 0\n"
            "0: a 0 0/0 \n1: r 0 0/0 \nreg: $1 4\n"
            "2: k0 0 0/0 K0:\n$0\n3: k1 0 0/0 K1:\n$0\n"
            "4: AUX_r 0 0/0 \n!0\n"
            "end:\n");
}

TEST(Squeeze, OutputKeepsItsAccessAndNameNetsAndConstantsStay) {
  // AUX_y copies "a" and goes; ACC_y and y are kept; c copies the constant and stays.
  EXPECT_EQ(squeezed(".inputs a\n.outputs y\n.names a y\n1 1\n.names c\n1\n"),
            "nets: 6\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 \n1: c 0 0/0 \n$1\n2: ACC_y 0 0/0 \n0\n3: y 0 0/0 \n2\n"
            "4: k0 0 0/0 K0:\n$0\n5: k1 0 0/0 K1:\n$0\n"
            "end:\n");
}

TEST(Squeeze, UnknownLatchValueStartsAtZero) {
  EXPECT_NE(squeezed(".inputs a\n.latch a r 3\n").find("1: r 0 0/0 \nreg: $0 0\n"), std::string::npos);
}

TEST(Dependencies, KindsIndexesIncarnationsAndAccessLists) {
  std::string body =
      ".inputs a b c t\n.outputs y\n.names a b y\n11 1\n.names a p\n1 1\n.names b q\n1 1\n"
      ".names c r\n1 1\n.names a s\n1 1\n";
  std::string deps =
      "0: a InNet : - : 1 0 0/0\n"
      "1: b InNet : 2 : 1 0 0/0\n"
      "2: c InuNet : - : 4 0 0/0\n"
      "3: y OutNet 0 1 : 2 : 5 3 2/3\n"
      "4: p ActNet 2 : $3 1 0/0\n"
      "5: t DoubleNet q : 7 0 0/0\n"
      "6: r InaNet : 3 : 6 0 0/0\n"
      "7: s OutuNet : $0 : 8 0 0/0\n";
  EXPECT_EQ(unsqueezed(body, 8, deps),
            "nets: 13\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 inp: 1\n"
            "1: b 0 0/0 inp: 1 ift: 2 0\n"
            "2: c 0 0/0 inu: 4\n"
            "3: p 1 0/0 act: $3 0\naccess: (2)\n0\n"
            "4: q 0 0/0 ift: 7 0\n1\n"
            "5: r 0 0/0 ina: 6 act: 3 0\n2\n"
            "6: s 0 0/0 outu: 8 act: $0 0\n0\n"
            "7: t 0 0/0 \n4\n"
            "8: AUX_y 0 2/3 \nand: (1 0)\n"
            "9: ACC_y 0 0/0 \naccess: (0 1)\n8\n"
            "10: y 3 0/0 outp: 5 act: 2 0\n9\n"
            "11: k0 0 0/0 K0:\n$0\n12: k1 0 0/0 K1:\n$0\n"
            "end:\n");
}

TEST(Dependencies, LaterAccessEntriesGoInFrontInTableOrder) {
  std::string deps =
      "0: a InNet : - : 0 0 0/0\n1: b InNet : - : 1 0 0/0\n2: c InNet : - : 2 0 0/0\n"
      "3: z K0 0 : - : - 0 0/0\n4: z K0 1 2 : - : - 0 0/0\n";
  std::string section = unsqueezed(".inputs a b c\n.names a b c z\n111 1\n", 5, deps);
  EXPECT_NE(section.find("3: z 0 0/0 \naccess: (1 2 0)\nand: (2 1 0)\n"), std::string::npos) << section;
}

struct RefusalCase {
  const char* name;
  const char* body;
  int deps;
  const char* lines;
  const char* message;
};

class NetRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(NetRefusal, EndsWithStatus255) {
  const RefusalCase& c = GetParam();
  std::string text = blif(c.body), ctbl = main_ctbl(c.deps, c.lines);
  EXPECT_EXIT(squeeze_net_table(build_main(text, ctbl)), testing::ExitedWithCode(255), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetRefusal,
    testing::Values(
        RefusalCase{"InputAndOutput", ".inputs a\n.outputs a\n", 0, "", "\\*\\*\\* a is both an input and an output"},
        RefusalCase{"FaninsWithoutRow", ".inputs a\n.names a y\n", 0, "", "\\*\\*\\* .names y has inputs but no row"},
        RefusalCase{"FaninsWithConstantRow", ".inputs a\n.names a y\n1\n", 0, "", "\\*\\*\\* .names y has inputs but no row"},
        RefusalCase{"AliasCycle", ".names a b\n1 1\n.names b a\n1 1\n", 0, "", "\\*\\*\\* net a copies itself through a cycle"},
        RefusalCase{"SelfCopy", ".names y y\n0 1\n", 0, "", "\\*\\*\\* net y copies itself through a cycle"},
        RefusalCase{"UnknownDependencyName", ".inputs a\n", 1, "0: zz InNet : - : 0 0 0/0\n", "\\*\\*\\* dependency zz is no identifier of the main netlist"},
        RefusalCase{"AccessOutOfRange", ".inputs a\n", 1, "0: a InNet 5 : - : 0 0 0/0\n", "\\*\\*\\* dependency a accesses dependency 5, which does not exist"},
        RefusalCase{"AccessPredefined", ".inputs a\n", 1, "0: a InNet $1 : - : 0 0 0/0\n", "\\*\\*\\* dependency a accesses dependency -2, which does not exist"},
        RefusalCase{"AccessTrace", ".inputs a b\n", 2, "0: a InNet 1 : - : 0 0 0/0\n1: b K0 : - : - 0 trace:\n", "\\*\\*\\* dependency a accesses b, whose level is not between 0 and its depth"},
        RefusalCase{"AccessLevelAboveDepth", ".inputs a b\n", 2, "0: a InNet 1 : - : 0 0 0/0\n1: b K0 : - : - 0 2/1\n", "\\*\\*\\* dependency a accesses b, whose level"},
        RefusalCase{"TraceDependency", ".inputs a\n", 1, "0: a InNet : - : 0 0 trace:\n", "\\*\\*\\* dependency a has no level and depth"},
        RefusalCase{"UndefinedInstance", ".inputs a\n", 1, "0: a InNet : - : 0 - 0/0\n", "\\*\\*\\* dependency a: the instance index must be a plain number"},
        RefusalCase{"PredefinedSignal", ".inputs a\n", 1, "0: a InNet : - : $1 0 0/0\n", "\\*\\*\\* dependency a: the signal index must be a plain number"},
        RefusalCase{"PredefinedOutpAction", ".inputs a\n.names a y\n1 1\n", 1, "0: y OutNet : $1 : 0 0 0/0\n", "\\*\\*\\* dependency y: the action index must be a plain number"},
        RefusalCase{"ActNetWithoutAction", ".inputs a\n.names a y\n1 1\n", 1, "0: y ActNet : - 0 0/0\n", "\\*\\*\\* dependency y: the action index must be given"},
        RefusalCase{"K0ClearsAnOutputsSignal", ".inputs a\n.names a y\n1 1\n", 2, "0: y OutNet : - : 0 0 0/0\n1: y K0 : - : - 0 0/0\n", "\\*\\*\\* dependency y: the signal index must be a plain number"},
        RefusalCase{"DoubleNetTestNotInput", ".inputs a\n.names a y\n1 1\n.names a t\n1 1\n", 1, "0: t DoubleNet y : 0 0 0/0\n", "\\*\\*\\* DoubleNet test t is not a plain input"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(NetRefusal, ControlNamesMustBeIdentifiers) {
  std::string text = blif(".inputs a\n");
  EXPECT_EXIT(build_main(text, main_ctbl(0, "", "nope")), testing::ExitedWithCode(255),
              "\\*\\*\\* control nope is no identifier of the main netlist");
}

TEST(NetRefusal, MainModuleNeedsReturnAndHalting) {
  std::string text = blif(".inputs a\n");
  std::string ctbl = "sc8:\nmodule: m\ndependencies: 0\nend:\ncontrols: 0\nend:\nendmodule:\n";
  EXPECT_EXIT(build_main(text, ctbl), testing::ExitedWithCode(255), "\\*\\*\\* the control table sets no return: control");
}

}  // namespace
