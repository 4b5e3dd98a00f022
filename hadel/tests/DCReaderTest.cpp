// The dc reader: syntax errors on the standard output, the stack limit, and every
// index error of the model with its exact text and status.
#include "hadel/DCReader.h"

#include "hadel/tests/TestText.h"
#include "hadel/VORSAK/tests/FatalText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace hadel;
using testing::Eq;
using vorsak::FatalText;

namespace {

// A package with one node of two Boolean flows (input a, output b) whose body
// is given by the caller.
std::string node_with(const std::string& body, const std::string& decls = "") {
  return "package: m\n" + decls + "nodes: 1\n0: m flows: 2\ninflows: 1 0: a $0 ; end:\noutflows: 1 1: b $0 ; end:\n" +
         body + "\nend:\nendpackage:\n";
}

// text with the first occurrence of from replaced by to.
std::string subst(std::string text, const std::string& from, const std::string& to) {
  // The text searched for must occur. Otherwise find returns npos and replace throws
  // std::out_of_range.
  return text.replace(text.find(from), from.size(), to);
}

// stdout_text is the whole expected output: the message with the line reached, then the last token
// read as the lexer prints it.
struct SyntaxRow {
  const char* name;
  std::string text;
  const char* stdout_text;
};

void PrintTo(const SyntaxRow& r, std::ostream* os) { *os << r.name; }

const SyntaxRow kSyntaxRows[] = {
    {"keyword with a blank before its colon", "package: m\ntypes : 1\n",
     "syntax error     - at line 2\nlast token : (*ident*)types\n"},
    {"end of file before endpackage", "package: m\n", "syntax error     - at line 2\nlast token : unknown lexeme '-1'\n"},
    {"unexpected pragma", "package: m endpackage: %p%", "syntax error     - at line 1\nlast token : unknown lexeme '311'\n"},
    {"only pragmas", "%a% %b%\n", "syntax error     - at line 2\nlast token : unknown lexeme '-1'\n"},
    {"nothing", "", "syntax error     - at line 1\nlast token : unknown lexeme '-1'\n"},
    {"nodecall with empty inputs", node_with("definitions: 1 0: nodecall: 0 () (1) at: @$1 ; end:"),
     "syntax error     - at line 6\nlast token : )\n"},
    {"nodecall with empty outputs", node_with("definitions: 1 0: nodecall: 0 (0) () at: @$1 ; end:"),
     "syntax error     - at line 6\nlast token : )\n"},
    {"negative number cannot be written", "package: m types: 1 0: t ; end: nodes: 1 0: m flows: x",
     "syntax error     - at line 1\nlast token : (*ident*)x\n"},
    {"integer where an index is expected", "package: m types: #1", "syntax error     - at line 1\nlast token : (*immediate int*)#1\n"},
    {"real where an index is expected", "package: m types: #1.5", "syntax error     - at line 1\nlast token : (*immediate float*)#1.500000\n"},
    {"index where a name is expected", "package: 12", "syntax error     - at line 1\nlast token : (*index*)12\n"},
};

class SyntaxErrors : public testing::TestWithParam<SyntaxRow> {};

// A syntax error does not end the program: parse prints its report and returns null. The output is
// fetched before the result is checked, so that the capture is closed in either case.
TEST_P(SyntaxErrors, ReportOnStandardOutputAndFail) {
  testing::internal::CaptureStdout();
  DCPackage* p = parse(GetParam().text);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().stdout_text);
  EXPECT_EQ(p, nullptr);
}

INSTANTIATE_TEST_SUITE_P(DCReader, SyntaxErrors, testing::ValuesIn(kSyntaxRows),
                         [](const testing::TestParamInfo<SyntaxRow>& i) { return test_name(i.param.name); });

// The parser's stack grows: a call of 10,000 operands, which tolva writes
// nested 10,000 deep, is read; a nesting past the bound of 300,000 states (about
// three states a call) is a stack overflow and the parse fails.
TEST(DCReader, DeepNestingGrowsTheStackUpToItsBound) {
  // Depth 2 gives "$4($4(0, 0), 0)". The nesting is in the first operand, so the parser has to
  // keep each open call on its stack until the innermost 0 is read.
  auto nested = [](int depth) {
    std::string exp;
    for (int i = 0; i < depth; ++i) exp += "$4(";
    exp += "0";
    for (int i = 0; i < depth; ++i) exp += ", 0)";
    return node_with("definitions: 1\n0: equ: 1 " + exp + " at: @$1 ; end:");
  };
  testing::internal::CaptureStdout();
  EXPECT_NE(parse(nested(116)), nullptr);
  // At about three states a call, 10000 levels need some 30000 states, far below the bound. The
  // 110000 levels further down need about 330000 and pass it.
  EXPECT_NE(parse(nested(10000)), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  testing::internal::CaptureStdout();
  EXPECT_EQ(parse(nested(110000)), nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.substr(0, out.find('\n')), "yacc stack overflow     - at line 7");
}

// A procedure call may have no inputs and no outputs. This differs from a node call, for which the
// syntax table above expects an error at the empty list.
TEST(DCReader, ProcCallWithEmptyListsIsAccepted) {
  DCPackage* p = parse(node_with("definitions: 1 0: proccall: 0 () () at: @$1 ; end:",
                                 "procedures: 1 0: p () () unsafe: ; end:\n"));
  ASSERT_NE(p, nullptr);
  DCGivenNode* n = p->get_node_table()[0].get_def()->is_given();
  DCProcCall* c = n->get_def_table()[0].get_def()->is_proc_call();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->get_nb_actual_ins(), 0);
  EXPECT_EQ(c->get_nb_actual_outs(), 0);
}

TEST(DCReader, FieldAccessAsLastProcedureOutput) {
  // In "1.2" the scanner sees index 1, a dot and index 2, because a real number has to start with
  // '#'. The output is thus field 2 of flow 1.
  DCPackage* p = parse(node_with("definitions: 1 0: proccall: 0 (0) (1, 1.2) at: @$1 ; end:",
                                 "procedures: 1 0: p ($0) ($0, $0) safe: ; end:\n"));
  ASSERT_NE(p, nullptr);
  DCProcCall* c = p->get_node_table()[0].get_def()->is_given()->get_def_table()[0].get_def()->is_proc_call();
  ASSERT_EQ(c->get_nb_actual_outs(), 2);
  DCFieldAccess* last = c->get_actual_out(1)->is_field_access();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->get_field_index(), 2);
  EXPECT_EQ(last->get_flow_ref()->is_flow_access()->get_flow_index(), 1);
}

TEST(DCReader, AssertionTableIsItsOwn) {
  // The three assertions come in the order 0, 2, 1 and are found by their index afterwards. The
  // node has one definition and three assertions, so mixing up the two tables would show in both
  // counts.
  DCPackage* p = parse(node_with("definitions: 1 0: equ: 1 0 at: @$1 ; end:\n"
                                 "assertions: 3 0: equ: 1 0 at: @$1 ; 2: equ: 1 0 at: 0 ; 1: memo: 1 0 at: @$1 ; end:"));
  ASSERT_NE(p, nullptr);
  DCGivenNode* n = p->get_node_table()[0].get_def()->is_given();
  EXPECT_EQ(n->get_nb_defs(), 1);
  EXPECT_EQ(n->get_nb_assert_defs(), 3);
  EXPECT_EQ(n->get_assert_def_table().nb_defined(), 3);
  EXPECT_NE(n->get_assert_def_table()[1].get_def()->is_memo(), nullptr);
}

// Packages are chained newest first, so parse returns the last one in the text and get_next leads
// back to the earlier ones.
TEST(DCReader, EachFileGetsAFreshChain) {
  DCPackage* first = parse("package: a endpackage: package: b endpackage:");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->get_package_name(), "b");
  EXPECT_STREQ(first->get_next()->get_package_name(), "a");
  EXPECT_EQ(first->get_next()->get_next(), nullptr);
  DCPackage* second = parse("%g% package: c endpackage:");
  EXPECT_EQ(second->get_next(), nullptr);
  EXPECT_STREQ(dc_pragmas()->head(), "g");
  EXPECT_STREQ(first->get_package_name(), "b");  // texts of the first file stay
}

TEST(DCReader, LongListsKeepFileOrderAndLengths) {
  const int n = 100000;
  std::string rights = "0";
  // Odd positions hold flow 1 and even ones flow 0. The last position, 99999, is odd, so the flow
  // index 1 checked below also proves that the order of the file was kept.
  for (int i = 1; i < n; ++i) rights += i % 2 ? ", 1" : ", 0";
  std::string pragmas;
  for (int i = 0; i < 1000; ++i) pragmas += "%p" + std::to_string(i) + "%";
  DCPackage* p = parse(subst(node_with("dependences: 1 0: 1 depends: " + rights + " at: @$1 ; end:"), "package: m",
                             "package: m " + pragmas));
  ASSERT_NE(p, nullptr);
  const DCDependDef* d = p->get_node_table()[0].get_def()->is_given()->get_dependence_table()[0].get_def();
  ASSERT_EQ(d->get_nb_right_parts(), n);
  // As in other lists, a cell's length counts from itself to the end: n for the first right part
  // and 1 for the last.
  EXPECT_EQ(d->get_right_part(0)->get_length(), n);
  EXPECT_EQ(d->get_right_part(n - 1)->get_length(), 1);
  EXPECT_EQ(d->get_right_part(n - 1)->is_flow_access()->get_flow_index(), 1);
  int count = 0;
  for (const DCPragma* q = p->get_pragmas(); q != nullptr; q = q->tail(), ++count)
    EXPECT_EQ(q->head(), "p" + std::to_string(count));
  EXPECT_EQ(count, 1000);
}

TEST(DCReader, EmptyAttributesAddNothing) {
  // Commas only separate attributes, and an empty place between them makes no cell. The text
  // "assume:, , prove:" has three places but gives a list of two.
  struct Row {
    const char* attributes;
    std::vector<DCAssertAttribute> want;
  } rows[] = {
      {"", {}},
      {", ,", {}},
      {"assume:, , prove:", {DCAA_ASSUME, DCAA_PROVE}},
      {", known:, check:", {DCAA_KNOWN, DCAA_CHECK}},
  };
  for (const Row& r : rows) {
    DCPackage* p = parse(subst(node_with(""), "1: b $0 ;", std::string("1: b $0 ") + r.attributes + " ;"));
    ASSERT_NE(p, nullptr) << r.attributes;
    DCAssertAttributeList* list = p->get_node_table()[0].get_def()->is_given()->get_flow_def(1)->get_assert_attribute_list();
    std::vector<DCAssertAttributeList*> cells = DCAssertAttributeList::to_tab(list);
    ASSERT_EQ(cells.size(), r.want.size()) << r.attributes;
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->get_assert_attribute(), r.want[i]) << r.attributes;
      // The lengths must count only the cells that exist. For two attributes they are 2 and 1,
      // whatever number of commas was written.
      EXPECT_EQ(cells[i]->get_length(), static_cast<int>(cells.size() - i)) << r.attributes;
    }
  }
}

// Declared counts that the file does not fill cost nothing, and the node tells
// how far its flows really reach.
TEST(DCReader, DeclaredCountsBeyondWhatIsFilled) {
  // nb_flows is the count written in the text, and flow_bound is one past the highest flow given.
  // With a large declared count, a loop over the flows should use the bound.
  struct Row {
    const char* name;
    std::string text;
    int nb_flows, flow_bound;
  } rows[] = {
      {"all filled", node_with(""), 2, 2},
      {"huge declared count", subst(node_with(""), "flows: 2", "flows: 2147483647"), 2147483647, 2},
      {"huge groups", subst(subst(node_with(""), "flows: 2", "flows: 2147483647"), "outflows: 1", "outflows: 2147483646"),
       2147483647, 2},
      {"gap before a local flow", subst(subst(node_with(""), "flows: 2", "flows: 1000"), "end:\n\nend:",
                                        "end:\nlocflows: 8 9: l $0 ; end:\n\nend:"),
       1000, 10},
  };
  // In the second huge row, 1 input and 2147483646 outputs add up to exactly 2147483647, the
  // declared count, so the size check passes at the limit of a 32-bit integer. In the last row, 1
  // + 1 + 8 flows cover positions 0 to 9. Only local flow 9 is given, so the bound is 10 although
  // 2 to 8 are empty.
  for (const Row& r : rows) {
    DCPackage* p = parse(r.text);
    ASSERT_NE(p, nullptr) << r.name;
    DCGivenNode* n = p->get_node_table()[0].get_def()->is_given();
    EXPECT_EQ(n->get_nb_flows(), r.nb_flows) << r.name;
    EXPECT_EQ(n->get_flow_bound(), r.flow_bound) << r.name;
  }
  // Records follow the same rule: the declared size is kept as written, while only field 7 is
  // filled.
  DCPackage* p = parse("package: m types: 1 0: r record: 2147483647 7: f $1 ; end: ; end: endpackage:");
  ASSERT_NE(p, nullptr);
  DCRecordType* r = p->get_type_def(DCIndex::usr_index(0))->is_record();
  EXPECT_EQ(r->get_size(), 2147483647);
  EXPECT_STREQ(r->get_field_name(7), "f");
}

TEST(DCReader, ParsePathClosesWhatItOpens) {
  // The flag starts as true, so the check below proves that the call itself sets it to false. It
  // lets a caller tell a file that cannot be opened from one with a syntax error, since both
  // return null.
  bool opened = true;
  EXPECT_EQ(dc_parse_path("/nonexistent/x.dc", opened), nullptr);
  EXPECT_FALSE(opened);
  // mkstemp writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char path[] = "/tmp/dcreaderXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const char text[] = "package: p endpackage:";
  // The closing zero byte is left out. The scanner would report it as an unknown character.
  ASSERT_EQ(write(fd, text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
  // Closing here frees the number fd, which the reader can then get for its own stream. If the
  // reader kept it open, the probe below would receive a different number.
  close(fd);
  DCPackage* p = dc_parse_path(path, opened);
  EXPECT_TRUE(opened);
  ASSERT_NE(p, nullptr);
  // The descriptor was released: the next one is the lowest free again.
  int probe = open("/dev/null", O_RDONLY);
  EXPECT_EQ(probe, fd);
  close(probe);
  unlink(path);
}

// stderr_text is the complete expected error text, with its blank lines.
struct FatalRow {
  const char* name;
  std::string text;
  const char* stderr_text;
};

void PrintTo(const FatalRow& r, std::ostream* os) { *os << r.name; }

// This must stand before kFatalRows, whose rows copy it while the globals are being initialized.
// It declares a single procedure, number 0, so a call to procedure 1 is unknown.
const std::string kProc = "procedures: 1 0: p ($0) ($0) safe: ; end:\n";

// Two kinds of error appear here. A bad or repeated position is reported by the add function of
// the table concerned, and a reference by the get function that looks it up. A reference fails for
// a position that was declared but not filled as well: with "flows: 3" only 0 and 1 are given, so
// flow 2 counts as out of bounds. The group row fails because 1 input and 2 outputs exceed the 2
// flows of the node.
const FatalRow kFatalRows[] = {
    // Entries of the package tables.
    {"type defined twice", "package: m types: 3 2: a ; 0: b ; 0: c ; end: endpackage:",
     "  Error :\nDCPackage::add_type_entry : index '0' defined twice\n\n"},
    {"node out of bounds", "package: m nodes: 1 1: 0.n end: endpackage:",
     "  Error :\nDCPackage::add_node_entry : index out of bounds\n\n"},
    {"package entry out of bounds", "package: m packages: 1 1: p ; end: endpackage:",
     "  Error :\nDCPackage::add_package_entry : index out of bounds\n\n"},
    {"constant defined twice", "package: m constants: 1 0: c $0 ; 0: d $0 ; end: endpackage:",
     "  Error :\nDCPackage::add_constant_entry : index '0' defined twice\n\n"},
    {"function out of bounds", "package: m functions: 0 0: f () : $0 safe: ; end: endpackage:",
     "  Error :\nDCPackage::add_function_entry : index out of bounds\n\n"},
    {"procedure defined twice", "package: m procedures: 2 1: p () () safe: ; 1: q () () safe: ; end: endpackage:",
     "  Error :\nDCPackage::add_proc_entry : index '1' defined twice\n\n"},
    {"instance out of bounds", "package: m instances: 1 root: 0 4: i 0 end: endpackage:",
     "  Error :\nDCPackage::add_instance_entry : index out of bounds\n\n"},
    // Record fields.
    {"field out of bounds", "package: m types: 1 0: r record: 2 2: f $0 ; end: ; end: endpackage:",
     "  Error :\nindex '2' out of bounds in 'r' record type\n\n"},
    {"field defined twice in anonymous record", "package: m types: 1 0: record: 2 1: f $0 ; 1: g $0 ; end: ; end: endpackage:",
     "  Error :\nfield '1' defined twice in 'anonymous' type\n\n"},
    // Flows and the node's tables.
    {"flow out of bounds", subst(node_with(""), "1: b $0", "2: b $0"),
     "  Error :\nDCGivenNode::add_flow_entry : index '2' out of bounds\n\n"},
    {"flow defined twice", subst(node_with(""), "1: b $0", "0: b $0"),
     "  Error :\nDCGivenNode::add_flow_entry : index '0' defined twice\n\n"},
    {"groups hold more flows than the node", subst(node_with(""), "outflows: 1", "outflows: 2"),
     "  Error :\nDCGivenNode::set_nb_outs : size '2' out of bounds\n\n"},
    {"definition out of bounds", node_with("definitions: 1 1: equ: 1 0 at: @$1 ; end:"),
     "  Error :\nDCGivenNode::add_def_entry : index '1' out of bounds\n\n"},
    {"definition defined twice", node_with("definitions: 2 0: equ: 1 0 at: @$1 ; 0: equ: 1 0 at: @$1 ; end:"),
     "  Error :\nDCGivenNode::add_def_entry : index '0' defined twice\n\n"},
    {"assertion out of bounds", node_with("assertions: 1 3: equ: 1 0 at: @$1 ; end:"),
     "  Error :\nDCGivenNode::add_assert_def_entry : index '3' out of bounds\n\n"},
    {"dependence defined twice", node_with("dependences: 2 1: 1 depends: 0 at: @$1 ; 1: 1 depends: 0 at: @$1 ; end:"),
     "  Error :\nDCGivenNode::add_dependence_entry : index '1' defined twice\n\n"},
    // References, checked when the package is complete.
    {"expression reads a flow beyond the node", node_with("definitions: 1 0: equ: 1 7 at: @$1 ; end:"),
     "  Error :\nDCGivenNode::get_flow_def : index '7' out of bounds\n\n"},
    {"left part names a flow never filled", subst(node_with("definitions: 1 0: equ: 2 0 at: @$1 ; end:"), "flows: 2", "flows: 3"),
     "  Error :\nDCGivenNode::get_flow_def : index '2' out of bounds\n\n"},
    {"activation beyond the node", node_with("definitions: 1 0: equ: 1 0 at: 5 ; end:"),
     "  Error :\nDCGivenNode::get_flow_def : index '5' out of bounds\n\n"},
    {"array index expression beyond the node", node_with("definitions: 1 0: equ: 1 0[9] at: @$1 ; end:"),
     "  Error :\nDCGivenNode::get_flow_def : index '9' out of bounds\n\n"},
    {"dependence beyond the node", node_with("dependences: 1 0: 1 depends: 0, 4 at: @$1 ; end:"),
     "  Error :\nDCGivenNode::get_flow_def : index '4' out of bounds\n\n"},
    {"procedure output beyond the node", node_with("definitions: 1 0: proccall: 0 (0) (3) at: @$1 ; end:", kProc),
     "  Error :\nDCGivenNode::get_flow_def : index '3' out of bounds\n\n"},
    {"flow of an unknown type", subst(node_with(""), "0: a $0", "0: a 3"),
     "  Error :\nDCPackage::get_type_def : index '3' out of bounds\n\n"},
    {"record field of a type never filled", "package: m types: 2 0: r record: 1 0: f 1 ; end: ; end: endpackage:",
     "  Error :\nDCPackage::get_type_def : index '1' out of bounds\n\n"},
    {"parameter of an unknown type", "package: m functions: 1 0: f ($0, 2) : $0 safe: ; end: endpackage:",
     "  Error :\nDCPackage::get_type_def : index '2' out of bounds\n\n"},
    {"unknown constant", node_with("definitions: 1 0: equ: 1 @4 at: @$1 ; end:"),
     "  Error :\nDCPackage::get_const_def : index '4' out of bounds\n\n"},
    {"array size of an unknown constant", "package: m types: 1 0: a array: [@0] $1 ; end: endpackage:",
     "  Error :\nDCPackage::get_const_def : index '0' out of bounds\n\n"},
    {"unknown function", node_with("definitions: 1 0: equ: 1 2(0) at: @$1 ; end:"),
     "  Error :\nDCPackage::get_function_def : index '2' out of bounds\n\n"},
    {"unknown procedure", node_with("definitions: 1 0: proccall: 1 (0) (1) at: @$1 ; end:", kProc),
     "  Error :\nDCPackage::get_proc_def : index '1' out of bounds\n\n"},
    {"unknown node", node_with("definitions: 1 0: nodecall: 3 (0) (1) at: @$1 ; end:"),
     "  Error :\nDCPackage::get_node_def : index '3' out of bounds\n\n"},
    {"import from a package never declared", "package: m types: 1 0: 2.t ; end: endpackage:",
     "  Error :\nDCPackage::get_package_entry : index '2' out of bounds\n\n"},
};

class FatalErrors : public testing::TestWithParam<FatalRow> {};

TEST_P(FatalErrors, EndTheProgramWithStatusOne) {
  // The value of parse is dropped, because these errors do not come back as null the way syntax
  // errors do. Only the error text is compared.
  EXPECT_THAT(FatalText([&] { parse(GetParam().text); }), Eq(GetParam().stderr_text));
}

// Each row becomes a test of its own, so one wrong message does not hide the others, and a single
// case can be run by its name.
INSTANTIATE_TEST_SUITE_P(DCReader, FatalErrors, testing::ValuesIn(kFatalRows),
                         [](const testing::TestParamInfo<FatalRow>& i) { return test_name(i.param.name); });

}  // namespace
