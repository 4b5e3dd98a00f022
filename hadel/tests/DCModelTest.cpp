// The dc model: references, pragma lists, list cells, name queries, predefined
// tables, records, node layout and flow types.
#include "hadel/tests/TestText.h"
#include "hadel/VORSAK/tests/FatalText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hadel/DCPackage.h"
#include "hadel/DCReader.h"

using namespace hadel;
using testing::Eq;
using vorsak::FatalText;

namespace {

// One signed number holds both forms. User index n is stored as n, predefined index n as -(n + 1),
// so predefined 5 becomes -6 and predefined 0 stays distinct from user 0. is_predef and is_usr
// return the index itself, or -1 for the other form, so a caller must compare with -1 and not test
// for zero.
TEST(DCIndex, UserAndPredefinedForms) {
  struct Row {
    DCIndex index;
    int32_t value, predef, usr;
  } rows[] = {{DCIndex::usr_index(0), 0, -1, 0},
              {DCIndex::usr_index(7), 7, -1, 7},
              {DCIndex::predef_index(0), -1, 0, -1},
              {DCIndex::predef_index(5), -6, 5, -1}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.index.get_value(), r.value);
    EXPECT_EQ(r.index.is_predef(), r.predef);
    EXPECT_EQ(r.index.is_usr(), r.usr);
  }
}

// append accepts a null list and returns the head, so its result must be assigned back.
// getTmpPragma gives the text after "tmp:" and searches only from the cell it is handed, which is
// why the third cell yields null.
TEST(DCPragma, AppendTmpPragmaAndIterator) {
  DCPragma* list = DCPragma::append(nullptr, new DCPragma("a:1"));
  list = DCPragma::append(list, new DCPragma("tmp:x"));
  list = DCPragma::append(list, new DCPragma("a:2"));
  EXPECT_STREQ(list->head(), "a:1");
  EXPECT_STREQ(list->tail()->tail()->head(), "a:2");
  EXPECT_STREQ(DCPragma::getTmpPragma(list), "x");
  EXPECT_EQ(DCPragma::getTmpPragma(list->tail()->tail()), nullptr);
  DCPragmaIterator it(list);
  EXPECT_STREQ(it("a:"), "1");
  EXPECT_STREQ(it("a:"), "1");  // the iterator stays on the pragma it found
  EXPECT_STREQ(it("tmp:"), "x");
  EXPECT_EQ(it("none"), nullptr);
}

// A cell's length counts the cells from itself to the end. With three cells the lengths are 3, 2
// and 1, so only the head tells the size of the whole list.
TEST(DCListCell, HeadLengthIsListLength) {
  DCExp* list = nullptr;
  DCExp* cells[3];
  for (int i = 0; i < 3; ++i) list = DCExp::append(list, cells[i] = DCExp::new_int(i, nullptr));
  EXPECT_EQ(list, cells[0]);
  EXPECT_EQ(cells[0]->get_length(), 3);
  EXPECT_EQ(cells[1]->get_length(), 2);
  EXPECT_EQ(cells[2]->get_length(), 1);
  std::vector<DCExp*> tab = DCExp::to_tab(list);
  ASSERT_EQ(tab.size(), 3u);
  EXPECT_EQ(tab[2]->get_int_val(), 2);
  // A null list is the empty list, and it gives an empty vector rather than an error.
  EXPECT_TRUE(DCExp::to_tab(nullptr).empty());
}

// The builder collects cells and close turns them into an ordinary list. The list made by append
// serves as the reference for order, values and the length kept in each cell.
TEST(DCListBuild, ClosedListHasTheLengthsOfAppend) {
  for (int n : {1, 2, 5}) {
    DCExp* appended = nullptr;
    // A builder starts with two null pointers, and add returns the updated builder, so the result
    // has to be stored back.
    DCListBuild<DCExp> built{nullptr, nullptr};
    for (int i = 0; i < n; ++i) {
      appended = DCExp::append(appended, DCExp::new_int(i, nullptr));
      built = built.add(nullptr).add(DCExp::new_int(i, nullptr));  // nullptr adds nothing
    }
    std::vector<DCExp*> want = DCExp::to_tab(appended);
    std::vector<DCExp*> got = DCExp::to_tab(DCExp::close(built));
    ASSERT_EQ(got.size(), want.size()) << n;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i]->get_int_val(), want[i]->get_int_val()) << n;
      EXPECT_EQ(got[i]->get_length(), want[i]->get_length()) << n;
    }
  }
  // Closing a builder that received no cell gives null, the same empty list that append starts
  // from.
  EXPECT_EQ(DCExp::close(DCListBuild<DCExp>{nullptr, nullptr}), nullptr);
  DCListBuild<DCPragma> pragmas{nullptr, nullptr};
  pragmas = pragmas.add(new DCPragma("a")).add(new DCPragma("b"));
  DCPragma* list = DCPragma::close(pragmas);
  EXPECT_STREQ(list->head(), "a");
  EXPECT_STREQ(list->tail()->head(), "b");
  EXPECT_EQ(list->tail()->tail(), nullptr);
}

// Size is the declared count, while bound depends on what was filled: position 5 gives bound 6,
// and filling 2 later does not lower it. Code that loops up to bound avoids two billion empty
// positions.
TEST(DCTable, BoundIsOnePastTheHighestFilledPosition) {
  DCTable<DCFlowEntry> t;
  t.init(2000000000);
  EXPECT_EQ(t.bound(), 0);
  t.fill(5);
  EXPECT_EQ(t.bound(), 6);
  t.fill(2);
  EXPECT_EQ(t.bound(), 6);
  EXPECT_EQ(t.size(), 2000000000);
}

TEST(DCTable, NearAndFarPositionsMixInOrderAndEntriesStay) {
  DCTable<DCFlowEntry> t;
  t.init(2000000000);
  // Positions filled in this order: dense ones, one far off, then the gap between.
  std::vector<int> order = {3, 0, 1999999999, 1500, 2, 700000};
  // The loop adds 4 to 2999, so 1500 comes up a second time and position 1 is left out on purpose.
  // The list has 6 + 2996 = 3002 items for 3001 distinct positions.
  for (int i = 4; i < 3000; ++i) order.push_back(i);
  std::vector<const DCFlowEntry*> kept;
  for (int i : order) {
    // The address is kept while later fills make the table grow. The check further down compares
    // it with the final one, so an entry that had moved would fail there. Filling 1500 again must
    // also return the entry made the first time.
    DCFlowEntry& e = t.fill(i);
    e.init(i, nullptr, nullptr);
    kept.push_back(&e);
  }
  EXPECT_EQ(t.nb_defined(), static_cast<int>(order.size()) - 1);  // 1500 was filled twice
  EXPECT_EQ(t.bound(), 2000000000);
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(&t[order[k]], kept[k]) << order[k];
  EXPECT_FALSE(t.defined(1));
  // Reading an unfilled position within the declared size is allowed and yields an entry whose
  // index is -1.
  EXPECT_EQ(t[1].get_index(), -1);
  EXPECT_FALSE(t.defined(699999));
  std::vector<int> seen;
  t.for_each_defined([&](const DCFlowEntry& e) { seen.push_back(e.get_index()); });
  // Expected are 0, then 2 to 2999, then the two far positions. The visit goes by rising index,
  // whatever the order of filling, and skips the gaps.
  std::vector<int> want = {0};
  for (int i = 2; i < 3000; ++i) want.push_back(i);
  want.push_back(700000);
  want.push_back(1999999999);
  EXPECT_EQ(seen, want);
}

// The target language selects the name: predefined type 1 is "Integer", "int" or "_integer". A
// known type may have an empty name for one target, as type 5 has for C, while a number beyond the
// table gives "undefined" instead of ending the program.
TEST(DCPackage, PredefinedNames) {
  DCPackage p("p", nullptr, nullptr);
  struct Row {
    int n;
    FN_TARGET target;
    const char* name;
  } types[] = {{1, TG_REF, "Integer"}, {1, TG_PTY, "int"},     {1, TG_C, "_integer"}, {1, TG_PASCAL, "Integer"},
               {0, TG_C, "_boolean"},  {5, TG_C, ""},          {5, TG_REF, "_BooleanList"}, {7, TG_REF, "undefined"}};
  for (const Row& r : types) EXPECT_STREQ(p.get_type_name(DCIndex::predef_index(r.n), r.target), r.name) << r.n;
  EXPECT_STREQ(p.get_const_name(DCIndex::predef_index(0)), "false");
  EXPECT_STREQ(p.get_const_name(DCIndex::predef_index(1)), "true");
  EXPECT_STREQ(p.get_const_name(DCIndex::predef_index(2)), "undefined");
  // Names need not be unique: functions 20 and 31 are both "neq", so a name alone cannot identify
  // a predefined function. Number 43 is the last one with a name.
  EXPECT_STREQ(p.get_function_name(DCIndex::predef_index(20)), "neq");
  EXPECT_STREQ(p.get_function_name(DCIndex::predef_index(31)), "neq");
  EXPECT_STREQ(p.get_function_name(DCIndex::predef_index(43)), "ftod");
  EXPECT_STREQ(p.get_function_name(DCIndex::predef_index(44)), "undefined");
}

// One call delivers three results: the format is returned, while the function's number and its
// operator text come back through the reference arguments. The text depends on the target, so
// function 16 is "%" for C, "mod" for PTY and "MOD" for Pascal, all with the same format.
TEST(DCPackage, PtyCallFormat) {
  DCPackage p("p", nullptr, nullptr);
  struct Row {
    int n;
    FN_TARGET target;
    const char* text;
    DCOperatorFormat format;
  } rows[] = {{16, TG_C, "%", E1_OP_E2},        {16, TG_PTY, "mod", E1_OP_E2},  {16, TG_PASCAL, "MOD", E1_OP_E2},
              {16, TG_REF, "mod", E1_OP_E2},    {3, TG_C, "||", E1_OP_E2},      {0, TG_C, "", IF_E1_THEN_E2_ELSE_E3},
              {6, TG_C, "#", OP_PAR_E1},        {18, TG_C, "-", OP_E1},         {39, TG_C, "/", E1_OP_E2},
              {40, TG_PTY, "-", OP_E1},         {42, TG_REF, "itod", OP_E1}};
  for (const Row& r : rows) {
    FN_ID id = FN_COND;
    DCText text = nullptr;
    EXPECT_EQ(p.pty_call_format(DCIndex::predef_index(r.n), r.target, id, text), r.format) << r.n;
    EXPECT_EQ(id, r.n);
    EXPECT_STREQ(text, r.text) << r.n;
  }
  // For a user function or a number past the predefined ones the result is NULL_FORMAT and both
  // reference arguments keep their values. A caller must look at the format before it uses them.
  for (DCIndex other : {DCIndex::usr_index(0), DCIndex::predef_index(44)}) {
    FN_ID id = FN_NOT_B;
    DCText text = "kept";
    EXPECT_EQ(p.pty_call_format(other, TG_C, id, text), NULL_FORMAT);
    EXPECT_EQ(id, FN_NOT_B);
    EXPECT_STREQ(text, "kept");
  }
}

TEST(DCPackage, InternalErrorsOfQueries) {
  DCPackage p("p", nullptr, nullptr);
  struct Row {
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one
    // table. All of them must return DCText. For that reason the get_type_def row ends in
    // get_name, which is not reached because the query fails first.
    DCText (*call)(const DCPackage&);
    const char* stderr_text;
  } rows[] = {
      {[](const DCPackage& q) { return q.get_proc_name(DCIndex::predef_index(0)); },
       "Sorry, Internal Error :\nThere is no predefined procedure\n\n"},
      {[](const DCPackage& q) { return q.get_node_name(DCIndex::predef_index(0)); },
       "Sorry, Internal Error :\nThere is no predefined node\n\n"},
      {[](const DCPackage& q) { return q.get_type_def(DCIndex::predef_index(1))->get_name(); },
       "Sorry, Internal Error :\nget_type_def for predef type !!!\n\n"},
      {[](const DCPackage& q) { return q.get_function_name(DCIndex::usr_index(3)); },
       "  Error :\nDCPackage::get_function_def : index '3' out of bounds\n\n"},
  };
  for (const Row& r : rows) EXPECT_THAT(FatalText([&] { r.call(p); }), Eq(r.stderr_text));
}

TEST(DCPackage, UserNamesAndUnfilledPositions) {
  // Three types are declared, but only 2 and 0 are filled, in that order. Position 1 stays a hole,
  // which is harmless because nothing in the package refers to it.
  DCPackage* p = parse("package: m types: 3 2: late ; 0: early ; end: functions: 1 0: f ($0) : 2 unsafe: ; end: endpackage:");
  ASSERT_NE(p, nullptr);
  EXPECT_STREQ(p->get_type_name(DCIndex::usr_index(2), TG_C), "late");
  EXPECT_FALSE(p->get_type_table()[1].is_defined());
  EXPECT_EQ(p->get_type_table()[1].get_index(), -1);
  // A hole inside the declared count gives a null definition here, not a fatal error, so the
  // result needs a null check.
  EXPECT_EQ(p->get_type_def(DCIndex::usr_index(1)), nullptr);
  EXPECT_STREQ(p->get_function_name(DCIndex::usr_index(0)), "f");
  DCExternalFunc* f = p->get_function_def(DCIndex::usr_index(0))->is_external();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->getType().is_usr(), 2);
  EXPECT_EQ(f->get_process_property(), DCPP_UNSAFE);
  EXPECT_EQ(f->get_parameters()->get_length(), 1);
  // Each name goes to the front of the list, so walking it gives the reverse of the order of the
  // calls.
  f->addWireName("FUN_RES_0_0");
  f->addWireName("FUN_RES_0_1");
  EXPECT_EQ(f->getWireNameList()->elem(), "FUN_RES_0_1");  // newest first
  EXPECT_EQ(f->getWireNameList()->next()->elem(), "FUN_RES_0_0");
}

// The record is created with its full size and its fields are added by position. A position never
// given has an empty name and user type 0, so the type alone does not show that the field is
// missing.
TEST(DCRecordType, FieldsNotGivenStayEmpty) {
  DCRecordType r("r", 3);
  r.add_field(1, "f", DCIndex::predef_index(1), nullptr);
  EXPECT_STREQ(r.get_field_name(0), "");
  EXPECT_STREQ(r.get_field_name(1), "f");
  EXPECT_STREQ(r.get_field_name(2), "");
  EXPECT_EQ(r.get_field_type(0).is_usr(), 0);
  EXPECT_EQ(r.get_field_type(1).is_predef(), 1);
  // Positions 3 and -1 lie just outside the valid range 0 to 2 on either side, and both end in an
  // internal error.
  EXPECT_THAT(FatalText([&] { r.get_field_name(3); }), Eq("Sorry, Internal Error :\nBad field name access\n"));
  EXPECT_THAT(FatalText([&] { r.get_field_type(-1); }), Eq("Sorry, Internal Error :\nBad field type access\n"));
}

// The groups lie one after another in the flow numbering: inputs, outputs, asserts, locals. With
// sizes 2, 1, 0 and 2 they start at 0, 2, 3 and 3. An empty group has its last position one below
// its first, here 2 and 3, so a loop from first to last does not run.
TEST(DCGivenNode, GroupPositions) {
  DCGivenNode n("n", 5, nullptr);
  n.set_nb_ins(2, nullptr);
  n.set_nb_outs(1, nullptr);
  n.set_nb_asserts(0, nullptr);
  n.set_nb_locals(2, nullptr);
  EXPECT_EQ(n.first_input(), 0);
  EXPECT_EQ(n.last_input(), 1);
  EXPECT_EQ(n.first_output(), 2);
  EXPECT_EQ(n.last_output(), 2);
  EXPECT_EQ(n.first_assert(), 3);
  EXPECT_EQ(n.last_assert(), 2);
  EXPECT_EQ(n.first_local(), 3);
  EXPECT_EQ(n.last_local(), 4);
}

TEST(DCGivenNode, ExternAndDefinitionCursor) {
  DCGivenNode x("x", 0, nullptr);
  // A count of -1 marks the node as external. The table itself then has size 0, so get_nb_defs
  // must not be taken as a loop limit without asking external_def first.
  x.init_def_table(-1, nullptr);
  EXPECT_EQ(x.get_nb_defs(), -1);
  EXPECT_TRUE(x.external_def());
  EXPECT_EQ(x.get_def_table().size(), 0);

  DCGivenNode n("n", 1, nullptr);
  n.add_flow_entry(0, new DCFlowDef(nullptr, DCIndex::predef_index(0), nullptr, nullptr), nullptr);
  n.init_def_table(3, nullptr);
  EXPECT_FALSE(n.external_def());
  // Predefined constant 1 is true, so this activation condition makes the definition hold at all
  // times.
  DCExp* always = DCExp::new_const(DCIndex::predef_index(1), nullptr);
  n.add_def_entry(0, new DCEquation(new DCFlowAccess(0, nullptr), always), always, nullptr);
  // The copy shares the definition object with entry 0 but gets its own index, 2. Position 1 stays
  // empty, since positions need not be filled in order.
  n.copy_def_entry(2, n.get_def_table()[0]);
  EXPECT_EQ(n.get_def_table()[2].get_index(), 2);
  EXPECT_EQ(n.get_def_table()[2].get_def(), n.get_def_table()[0].get_def());
  // The target of a copy must be unfilled, just as for a new entry. An entry is not replaced in
  // silence.
  EXPECT_THAT(FatalText([&] { n.copy_def_entry(0, n.get_def_table()[0]); }), Eq("  Error :\nDCGivenNode::copy_def_entry : index '0' defined twice\n\n"));
  // The cursor returns its value and then moves on, so two calls give 0 and 1 and leave it at 2.
  // It depends on the calls made and not on which positions are filled.
  EXPECT_EQ(n.succ_def_table_index(), 0);
  EXPECT_EQ(n.succ_def_table_index(), 1);
  EXPECT_EQ(n.get_def_table_index(), 2);
  // The flow was created without a name, so one is made from its index.
  EXPECT_EQ(n.getFlowEntry(0).getFlowName(), "FLOW_0");
  // The node has one flow, so index 1 is the first one past the end.
  EXPECT_THAT(FatalText([&] { n.get_flow_name(1); }), Eq("  Error :\nDCGivenNode::get_flow_name : index '1' out of bounds\n\n"));
  EXPECT_THAT(FatalText([&] { n.get_default_value(-1); }), Eq("  Error :\nDCGivenNode::get_default_value : index '-1' out of bounds\n\n"));
}

TEST(DCExp, ActivationQueries) {
  bool value = false;
  DCExp* t = DCExp::new_const(DCIndex::predef_index(1), nullptr);
  DCExp* f = DCExp::new_const(DCIndex::predef_index(0), nullptr);
  // This has the same number as the predefined true but is a user constant. The queries must look
  // at the kind of index too, and so they do not treat it as a Boolean.
  DCExp* user = DCExp::new_const(DCIndex::usr_index(1), nullptr);
  // The result tells whether the expression is a Boolean constant, and the constant itself is
  // written to value. For false the call still returns true, with value set to false.
  EXPECT_TRUE(t->isBooleanConst(value));
  EXPECT_TRUE(value);
  EXPECT_TRUE(f->isBooleanConst(value));
  EXPECT_FALSE(value);
  EXPECT_FALSE(user->isBooleanConst(value));
  EXPECT_TRUE(t->isTrueActivateCond());
  EXPECT_FALSE(f->isTrueActivateCond());
  EXPECT_FALSE(user->isTrueActivateCond());
  // Predefined function 0 is the conditional. User function 0 only shares the number.
  EXPECT_TRUE(DCExp::new_call(DCIndex::predef_index(0), nullptr, nullptr)->isIf());
  EXPECT_FALSE(DCExp::new_call(DCIndex::usr_index(0), nullptr, nullptr)->isIf());
  // A field access is a reference to a part of a flow, so it has no flow entry of its own and the
  // query ends in an error.
  DCExp* field = DCExp::new_flow_ref(new DCFieldAccess(new DCFlowAccess(0, nullptr), 1, nullptr));
  EXPECT_THAT(FatalText([&] { field->getFlowEntry(nullptr); }), Eq("Sorry, Internal Error :\nDCExp::getFlowEntry: not a flow reference expression\n\n"));
  // A flow access holds only an index, and its type and entry come from the node. Both queries
  // therefore fail when no node is passed.
  DCFlowAccess plain(0, nullptr);
  EXPECT_THAT(FatalText([&] { plain.getFlowEntry(nullptr); }), Eq("Sorry, Internal Error :\nDCFlowAccess::get_flow_entry needs a node\n\n"));
  EXPECT_THAT(FatalText([&] { plain.get_flow_type(nullptr, nullptr, nullptr); }), Eq("Sorry, Internal Error :\nDCFlowAccess::get_flow_type need a node\n\n"));
}

// Types: 0 record of field 0 (type 0 itself) and field 1 (type 1), 1 array of Integer.
const char kTyped[] =
    "package: m types: 2 0: r record: 2 0: self 0 ; 1: arr 1 ; end: ; 1: a array: [#3] $1 ; end:\n"
    "nodes: 1 0: m flows: 2 inflows: 1 0: x 0 ; end: outflows: 1 1: y $1 ; end:\n"
    "definitions: 1 0: equ: 1 0.1[#0] at: @$1 ; end: end: endpackage:";

TEST(DCFlowRef, TypesOfAccesses) {
  DCPackage* p = parse(kTyped);
  ASSERT_NE(p, nullptr);
  DCGivenNode* n = p->get_node_table()[0].get_def()->is_given();
  DCFlowRef* inner0 = new DCFlowAccess(0, nullptr);
  DCFieldAccess* f1 = new DCFieldAccess(inner0, 1, nullptr);
  // Each access takes its type from the one inside it. Flow 0 has type 0, the record; its field 1
  // has type 1, the array; an element of that is the predefined Integer, number 1.
  EXPECT_EQ(inner0->get_flow_type(p, n, nullptr).is_usr(), 0);
  EXPECT_EQ(f1->get_flow_type(p, n, nullptr).is_usr(), 1);
  EXPECT_STREQ(f1->get_field_name(p, n, nullptr), "arr");
  DCArrayAccess* a = new DCArrayAccess(f1, DCExp::new_int(0, nullptr), nullptr);
  EXPECT_EQ(a->get_flow_type(p, n, nullptr).is_predef(), 1);
  DCPartAccess part(nullptr);
  EXPECT_EQ(part.get_flow_type(p, n, nullptr).is_usr(), 0);
  EXPECT_STREQ(inner0->is_flow_access()->get_flow_name(p, n, nullptr), "x");

  // Each row applies an access to a type that does not allow it: an index on the record, a field
  // on the array, and a field on flow 1. The last fails earlier, because flow 1 is a predefined
  // Integer and has no type definition to look up.
  struct Row {
    DCFlowRef* ref;
    const char* stderr_text;
  } rows[] = {
      {new DCArrayAccess(inner0, DCExp::new_int(0, nullptr), nullptr), "Sorry, Internal Error :\nget_flow_type: not array !\n\n"},
      {new DCFieldAccess(f1, 0, nullptr), "Sorry, Internal Error :\nget_flow_type: not record !\n\n"},
      {new DCFieldAccess(new DCFlowAccess(1, nullptr), 0, nullptr),
       "Sorry, Internal Error :\nget_type_def for predef type !!!\n\n"},
  };
  for (const Row& r : rows) EXPECT_THAT(FatalText([&] { r.ref->get_flow_type(p, n, nullptr); }), Eq(r.stderr_text));
  EXPECT_THAT(FatalText([&] { DCFieldAccess(f1, 0, nullptr).get_field_name(p, n, nullptr); }), Eq("Sorry, Internal Error :\nget_field_name: not record !\n\n"));
}

TEST(DCFlowRef, LongAccessChainsNeedNoDeepRecursion) {
  // 0.0.0. ... nests a hundred thousand field accesses to the left.
  std::string chain = "0";
  // The first 0 is flow x and each ".0" after it selects field 0. That field has the type of the
  // record itself, so the chain stays valid at any length.
  for (int i = 0; i < 100000; ++i) chain += ".0";
  std::string text = kTyped;
  text.replace(text.find("0.1[#0]"), 7, chain);
  // The output becomes a value of type 0, because the right side now yields the whole record and
  // no longer an Integer.
  text.replace(text.find("1: y $1"), 7, "1: y 0");
  DCPackage* p = parse(text);
  ASSERT_NE(p, nullptr);
  DCGivenNode* n = p->get_node_table()[0].get_def()->is_given();
  DCEquation* e = n->get_def_table()[0].get_def()->is_equation();
  EXPECT_EQ(e->get_right_part()->get_flow_ref()->get_flow_type(p, n, nullptr).is_usr(), 0);
}

}  // namespace
