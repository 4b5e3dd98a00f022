// Net table building, the squeeze and the net section they give, from small netlists.
#include <gtest/gtest.h>

#include <string>

#include "bexil/nettable.h"
#include "bexil/squeeze.h"
#include "bexil/tests/BexilTestSupport.h"

using namespace bexil;

namespace {

struct NameCase {
  const char* blif;
  const char* net;
};

// The rows have no name: the BLIF identifier and the net name expected from it.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.blif << " -> " << c.net; }

// Each case is one pair of strings, so a failure is reported through PrintTo as "out_a -> a".
class NetName : public testing::TestWithParam<NameCase> {};

TEST_P(NetName, FromBlifIdentifier) { EXPECT_EQ(net_name_from_blif_id(GetParam().blif), GetParam().net); }

// The cases pin the order of the rules: prefix and suffix are cut first, and validity is judged on
// what remains. "out_3" becomes "3", which needs the x and gives "x3"; "_xxx_a" is cut down to
// nothing and gives "x". "ab_out_" stays whole because out_ counts only at the front.
INSTANTIATE_TEST_SUITE_P(Cases, NetName,
                         testing::Values(NameCase{"out_a", "a"}, NameCase{"in_b", "xn_b"},
                                         NameCase{"out_in_c", "xn_c"}, NameCase{"p_xxx_q", "p"},
                                         NameCase{"p_xxx_q_xxx_r", "p"}, NameCase{"x.y/z", "xxyxz"},
                                         NameCase{"[3]", "x3x"}, NameCase{"G17", "G17"},
                                         NameCase{"a:b", "axb"}, NameCase{"ab_out_", "ab_out_"},
                                         // only names the rules leave invalid get a leading x
                                         NameCase{"out_", "x"}, NameCase{"out_3", "x3"},
                                         NameCase{"_xxx_a", "x"}, NameCase{"_a", "_a"}));

// The prefix goes in front of the cleaned name, so "in_y" is first turned into "xn_y". The INTER_
// name starts from a finished net name and takes it unchanged.
TEST(NetName, PrefixedNames) {
  EXPECT_EQ(aux_net_name_from_blif_id("out_y"), "AUX_y");
  EXPECT_EQ(acc_net_name_from_blif_id("in_y"), "ACC_xn_y");
  EXPECT_EQ(inter_result_net_name_from_net_id("AUX_y", 12), "INTER_12_AUX_y");
}

// Two tables without rows, so both are constant false. The control table of the main module names
// k0 and k1, and building is refused when a control is no identifier of the netlist, so blif()
// adds them to every body.
const std::string kControls = ".names k0\n.names k1\n";

// The body must end with a newline, since the control tables follow it directly. In the expected
// tables one-letter names come in alphabetical order whatever the order of declaration, then k0
// and k1, then the INTER_ nets.
std::string blif(const std::string& body) { return ".model m\n" + body + kControls + ".end\n"; }

// An output takes three nets (AUX_, ACC_ and its own name), and a table with several rows takes
// one more net per row.
TEST(NetCount, OneThreeAndOnePerRow) {
  blif_info_s info;
  ASSERT_TRUE(read_blif_text(blif(".inputs a b\n.outputs y\n.names a b y\n11 1\n10 1\n01 1\n.latch y r 1\n"), &info));
  // In order: inputs a and b, the three nets of y, its three rows, the latch r, and the two
  // controls, 11 in all.
  EXPECT_EQ(num_nets_from_blif(&info), 1 + 1 + 3 + 3 + 1 + 2);
  // An input's own table is not made into nets.
  ASSERT_TRUE(read_blif_text(blif(".inputs a\n.names b a\n1 1\n0 1\n"), &info));
  // Input a, the name b that only appears as a fanin, and the controls give 4. The two rows of a's
  // table add nothing, and nothing from the first text may be left in info.
  EXPECT_EQ(num_nets_from_blif(&info), 1 + 1 + 2);
}

// deps is written into the table header as the number of dependencies, so it has to match the
// number of lines passed.
std::string unsqueezed(const std::string& body, int deps = 0, const std::string& lines = "") {
  return net_section(build_main(blif(body), main_ctbl(deps, lines)));
}

// Same path as unsqueezed() with the squeeze in between, so the indexes expected here are those
// after nets were removed and the rest renumbered.
std::string squeezed(const std::string& body, int deps = 0, const std::string& lines = "") {
  return net_section(squeeze_net_table(build_main(blif(body), main_ctbl(deps, lines))));
}


// INTER_0 holds the last row, 01, as "and: (1 !0)", which is b and not a; INTER_2 holds the first
// row, 11. Inside a row the last fanin is listed first.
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

// Each literal is inverted: row "01 0" becomes "a or not b", written (!1 0), and "-0 0" leaves the
// single literal b, written as a bare 1. As y is no output it gets no AUX_ or ACC_ net, and its
// rows are named after y itself.
TEST(NetTable, ProductOfSumsRowsAreOrsUnderAnAnd) {
  // y = (a + !b) (b): rows with output 0 list the sums' complements.
  EXPECT_EQ(unsqueezed(".inputs a b\n.names a b y\n01 0\n-0 0\n"),
            "nets: 7\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 \n1: b 0 0/0 \n2: y 0 0/0 \nand: (5 6)\n"
            "3: k0 0 0/0 K0:\n$0\n4: k1 0 0/0 K1:\n$0\n"
            "5: INTER_0_y 0 0/0 \n1\n6: INTER_1_y 0 0/0 \nor: (!1 0)\n"
            "end:\n");
}

// y_entry is the complete text of net 1, its id line and its expression line.
struct ConstantCase {
  const char* name;
  const char* body;
  const char* y_entry;
};

void PrintTo(const ConstantCase& c, std::ostream* os) { *os << c.name; }

class NetConstant : public testing::TestWithParam<ConstantCase> {};

TEST_P(NetConstant, Expression) {
  // The input a is put in front so that it takes index 0 and y is net 1 in every case, even where
  // the body does not use a.
  std::string section = unsqueezed(std::string(".inputs a\n") + GetParam().body);
  EXPECT_NE(section.find(GetParam().y_entry), std::string::npos) << section;
}

// $0 and $1 are the constants false and true. A name that has no table at all, as in ClockOnly,
// still gets a net, and it is false.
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

// y copies z and x is the inverse of y, so both go and q refers to z twice, once negated. The
// result "and: (1 !1)" can never be true, yet it stays: references are replaced but the expression
// is not simplified.
TEST(Squeeze, ChainOfCopiesBecomesOneReferenceNegatedOnce) {
  EXPECT_EQ(squeezed(".inputs z\n.names z y\n1 1\n.names y x\n0 1\n.names x z q\n11 1\n"),
            "nets: 4\nregisters: 0\nsignals: 0\n"
            "0: q 0 0/0 \nand: (1 !1)\n1: z 0 0/0 \n"
            "2: k0 0 0/0 K0:\n$0\n3: k1 0 0/0 K1:\n$0\n"
            "end:\n");
}

// A register holds its input as a bare net index with no room for a negation. When n = !a is
// removed, the inversion moves into a new net AUX_r, and r reads that one, index 4. Appending it
// at the end leaves the indexes already given to the other nets valid.
TEST(Squeeze, NegatedRegisterInputGetsAnAuxNetAtTheEnd) {
  EXPECT_EQ(squeezed(".inputs a\n.latch n r 1\n.names a n\n0 1\n"),
            "nets: 5\nregisters: 1\nsignals: 0\n"
            "0: a 0 0/0 \n1: r 0 0/0 \nreg: $1 4\n"
            "2: k0 0 0/0 K0:\n$0\n3: k1 0 0/0 K1:\n$0\n"
            "4: AUX_r 0 0/0 \n!0\n"
            "end:\n");
}

// ACC_y and y are single references just like AUX_y, so the form of the expression alone does not
// decide what may be removed. ACC_y now points to a, index 0, and y to ACC_y, index 2.
TEST(Squeeze, OutputKeepsItsAccessAndNameNetsAndConstantsStay) {
  // AUX_y copies "a" and goes; ACC_y and y are kept; c copies the constant and stays.
  EXPECT_EQ(squeezed(".inputs a\n.outputs y\n.names a y\n1 1\n.names c\n1\n"),
            "nets: 6\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 \n1: c 0 0/0 \n$1\n2: ACC_y 0 0/0 \n0\n3: y 0 0/0 \n2\n"
            "4: k0 0 0/0 K0:\n$0\n5: k1 0 0/0 K1:\n$0\n"
            "end:\n");
}

TEST(Squeeze, UnknownLatchValueStartsAtZero) {
  // The input a is not negated, so the register refers to net 0 directly and no AUX_ net is added.
  EXPECT_NE(squeezed(".inputs a\n.latch a r 3\n").find("1: r 0 0/0 \nreg: $0 0\n"), std::string::npos);
}

// The attributes of an output are spread over its three nets: level 2/3 goes to AUX_y, the access
// list to ACC_y, and the signal, action and instance 3 to y. For the other names everything sits
// on the one net.
TEST(Dependencies, KindsIndexesIncarnationsAndAccessLists) {
  std::string body =
      ".inputs a b c t\n.outputs y\n.names a b y\n11 1\n.names a p\n1 1\n.names b q\n1 1\n"
      ".names c r\n1 1\n.names a s\n1 1\n";
  // After the kind come the accessed dependencies, then action, signal, instance and level/depth,
  // with "-" for an absent index; ActNet has no signal field. DoubleNet makes the input t a copy
  // of q (net 4) and puts the test, ift: 7, on q.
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
  // Two lines name z. The first gives the list (0); the second puts its 1 2 in front without
  // reversing them, giving (1 2 0).
  std::string deps =
      "0: a InNet : - : 0 0 0/0\n1: b InNet : - : 1 0 0/0\n2: c InNet : - : 2 0 0/0\n"
      "3: z K0 0 : - : - 0 0/0\n4: z K0 1 2 : - : - 0 0/0\n";
  std::string section = unsqueezed(".inputs a b c\n.names a b c z\n111 1\n", 5, deps);
  EXPECT_NE(section.find("3: z 0 0/0 \naccess: (1 2 0)\nand: (2 1 0)\n"), std::string::npos) << section;
}

// y also merely copies a, but it carries an access list and stays, while b goes although the table
// has a dependency for it. The entry drops the negation because it states an order between nets,
// not a value.
TEST(Squeeze, AccessEntriesFollowAliasesAndStayPositive) {
  // b = !a goes; y's access entry to b becomes a positive entry to a.
  EXPECT_EQ(squeezed(".inputs a\n.names a b\n0 1\n.names a y\n1 1\n", 3,
                     "0: a InNet : - : 0 0 0/0\n1: b K0 : - : - 0 0/0\n2: y K0 1 : - : - 0 0/0\n"),
            "nets: 4\nregisters: 0\nsignals: 0\n"
            "0: a 0 0/0 inp: 0\n1: y 0 0/0 \naccess: (0)\n0\n"
            "2: k0 0 0/0 K0:\n$0\n3: k1 0 0/0 K1:\n$0\n"
            "end:\n");
}

// A submodule whose depth and surface both have an "x"; every depth control is "c" and
// every surface control "s", so each keeps the kind its last control gives it.
const char* kDepth = ".model d\n.inputs e x\n.names e x y\n11 1\n.names z\n1\n.names c\n.end\n";
// The input x is not used here; it is present so that a dependency on x has to be resolved by its
// level.
const char* kSurface = ".model s\n.inputs g x\n.outputs o\n.names g o\n0 1\n.names s\n.end\n";

// deps and regs are the counts for the two headers and must match the lines passed; the controls
// line is not counted in regs. In the default set sel: is the last control on c and s_k1: the last
// on s, so the nets print as selroot: and K1:.
std::string sub_ctbl(int deps, const std::string& lines, int regs, const std::string& registers,
                     const std::string& controls =
                         "go: s res: c s_kill: s d_kill: c d_stay: c s_k0: s d_k0: c s_k1: s d_k1: c sel: c") {
  return "sc8:\nmodule: m\npauses: 0\nend:\ndependencies: " + std::to_string(deps) + "\n" + lines +
         "end:\ncontrols: " + std::to_string(regs) + "\n" + controls + "\n" + registers + "end:\nendmodule:\n";
}

TEST(Submodule, LevelChoosesTheNetlistAndRegistersJoinSurfaceToDepth) {
  // Level 1 of depth 1 selects the depth netlist and level 0 the surface, so x marks net 2 and
  // leaves the surface's x, net 10, plain. Access entries are dependency numbers: y's entry 1 is
  // g, which is net 5.
  std::string deps =
      "0: x InNet : - : 0 0 1/1\n"
      "1: g InNet : - : 1 0 0/1\n"
      "2: o OutNet 0 1 : - : 2 0 0/1\n"
      "3: y OutNet 1 : - : 3 0 1/1\n";
  // Joining o, net 8, turns the plain input e into a copy of it and adds it to z's expression, so
  // constant true becomes "or: (8 $1)". Both nets become ext:, and no register net is made.
  std::string regs = "0: r0 ext_out: o ext_in: e\n1: r1 halt: 2 ext_out: o ext_in: z\n";
  EXPECT_EQ(net_section(build_submodule(kDepth, kSurface, sub_ctbl(4, deps, 2, regs))),
            "nets: 11\nregisters: 0\nsignals: 0\n"
            "0: c 0 1/1 selroot:\n$0\n"
            "1: e 0 1/1 ext:\n8\n"
            "2: x 0 1/1 inp: 0\n"
            "3: y 0 1/1 outp: 3\naccess: (5)\nand: (2 1)\n"
            "4: z 0 1/1 ext:\nor: (8 $1)\n"
            "5: g 0 0/1 inp: 1\n"
            "6: AUX_o 0 0/1 \n!5\n"
            "7: ACC_o 0 0/1 \naccess: (2 5)\n6\n"
            "8: o 0 0/1 outp: 2\n7\n"
            "9: s 0 0/1 K1:\n$0\n"
            "10: x 0 0/1 \n"
            "end:\n");
}

// A case changes one part of an otherwise valid table, so the message can be tied to that part.
struct SubRefusalCase {
  const char* name;
  const char* deps;  // one dependency line or ""
  const char* registers;
  const char* controls;  // "" for the full set
  // Written as a pattern, hence the escaped stars.
  const char* message;
};

void PrintTo(const SubRefusalCase& c, std::ostream* os) { *os << c.name; }

class SubmoduleRefusal : public testing::TestWithParam<SubRefusalCase> {};

TEST_P(SubmoduleRefusal, EndsWithStatus255) {
  const SubRefusalCase& c = GetParam();
  // The count follows from whether the text is empty, so a case can hold one dependency line and
  // one register line at most.
  int deps = *c.deps ? 1 : 0;
  int regs = *c.registers ? 1 : 0;
  std::string ctbl = *c.controls ? sub_ctbl(deps, c.deps, regs, c.registers, c.controls)
                                 : sub_ctbl(deps, c.deps, regs, c.registers);
  expect_fatal([&] { build_submodule(kDepth, kSurface, ctbl); }, c.message);
}

// Each name used does exist, but in the wrong netlist: y and e belong to the depth alone, g to the
// surface alone. y is also the and of e and x, which cannot take a further input as an or can.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubmoduleRefusal,
    testing::Values(
        SubRefusalCase{"ExtOutNotInSurface", "", "0: r ext_out: y ext_in: e\n", "", "\\*\\*\\* ext_out: y is no identifier of the surface netlist"},
        SubRefusalCase{"ExtInNotInDepth", "", "0: r ext_out: o ext_in: g\n", "", "\\*\\*\\* ext_in: g is no identifier of the depth netlist"},
        SubRefusalCase{"ExtInIsAnAnd", "", "0: r ext_out: o ext_in: y\n", "", "\\*\\*\\* ext_in: y is neither a plain input nor a plain or"},
        SubRefusalCase{"SurfaceLevelNamesADepthIdentifier", "0: y OutNet : - : 0 0 0/1\n", "", "", "\\*\\*\\* dependency y is no identifier of the surface netlist"},
        SubRefusalCase{"MissingDepthControl", "", "", "go: s res: c s_kill: s d_kill: c s_k0: s d_k0: c s_k1: s d_k1: c sel: c", "\\*\\*\\* the control table sets no d_stay: control"},
        SubRefusalCase{"SurfaceControlInDepth", "", "", "go: e res: c s_kill: s d_kill: c d_stay: c s_k0: s d_k0: c s_k1: s d_k1: c sel: c", "\\*\\*\\* control e is no identifier of the surface netlist"}),
    [](const testing::TestParamInfo<SubRefusalCase>& info) { return info.param.name; });

// The first join gives e the kind ext:, so the second no longer finds a plain input. Two registers
// may share an ext_out, but not an ext_in.
TEST(SubmoduleRefusal, AnExtInJoinedTwiceIsNoLongerStandard) {
  std::string ctbl = sub_ctbl(0, "", 2, "0: r0 ext_out: o ext_in: e\n1: r1 ext_out: o ext_in: e\n");
  expect_fatal([&] { build_submodule(kDepth, kSurface, ctbl); }, "\\*\\*\\* ext_in: e is neither a plain input nor a plain or");
}

struct RefusalCase {
  const char* name;
  const char* body;
  // The number of dependency lines in lines, for the table header.
  int deps;
  const char* lines;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class NetRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(NetRefusal, EndsWithStatus255) {
  const RefusalCase& c = GetParam();
  std::string text = blif(c.body), ctbl = main_ctbl(c.deps, c.lines);
  // Building and squeezing both run inside the callable, so a case may be refused by either step.
  expect_fatal([&] { squeeze_net_table(build_main(text, ctbl)); }, c.message);
}

// A predefined index $n is stored as -n-1, which is why AccessPredefined reports $1 as -2. In
// K0ClearsAnOutputsSignal the second line for y replaces signal 0 by "-", and the output is then
// refused for having no signal.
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

// The netlist holds only a, k0 and k1, so the control name "nope" cannot be resolved.
TEST(NetRefusal, ControlNamesMustBeIdentifiers) {
  std::string text = blif(".inputs a\n");
  expect_fatal([&] { build_main(text, main_ctbl(0, "", "nope")); }, "\\*\\*\\* control nope is no identifier of the main netlist");
}

TEST(NetRefusal, MainModuleNeedsReturnAndHalting) {
  std::string text = blif(".inputs a\n");
  // The table is complete except for the line with return: and halting:. Both are absent, and the
  // message names return:.
  std::string ctbl = "sc8:\nmodule: m\ndependencies: 0\nend:\ncontrols: 0\nend:\nendmodule:\n";
  expect_fatal([&] { build_main(text, ctbl); }, "\\*\\*\\* the control table sets no return: control");
}

}  // namespace
