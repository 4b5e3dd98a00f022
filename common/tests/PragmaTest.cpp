// The pragma parser: keyword choice, data forms, printed forms and refusals.
#include <gtest/gtest.h>

#include <sstream>

#include "common/Pragma.h"

using namespace common;

namespace {

struct Row {
  const char* text;
  bool ok;
  int kind;             // kind of the appended pragma, -1 when nothing is appended
  const char* printed;  // Print of the appended pragma
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failing row would be shown as raw bytes, pointers included.
void PrintTo(const Row& r, std::ostream* os) { *os << '"' << r.text << '"'; }

// Three outcomes occur: appended, accepted with nothing appended (ok true, kind -1), and refused.
// A known keyword with wrong data is refused, as "%lc: 12 4%" with two numbers instead of three,
// while an unknown keyword is kept and printed back. Printing normalises: "% emitted:\t4 %" gives
// "%emitted: 4%", and "$2" gives 2.
const Row kRows[] = {
    {"%awaited:%", true, AWAITED_PRAGMA, "%awaited:%"},
    {"%awaited: 1 2 3%", true, AWAITED_PRAGMA, "%awaited: 1 2 3%"},
    {"% emitted:\t4 %", true, EMITTED_PRAGMA, "%emitted: 4%"},
    {"%haltset: 0%", true, HALTSET_PRAGMA, "%haltset: 0%"},
    {"%lc: 12 4 0%", true, LC_PRAGMA, ""},
    {"%lc: 12 4%", false, -1, ""},
    {"%lc_end: 1 2 3%", true, LC_END_PRAGMA, ""},
    {"%instance: 1 2 3%", true, INSTANCE_PRAGMA, ""},
    {"%sies: 1 2 3 4 5%", true, SIES_PRAGMA, ""},
    {"%sias: 1 2 3 4 5%", true, SIAS_PRAGMA, ""},
    {"%sips: 1 2 3 4 5%", true, SIPS_PRAGMA, ""},
    {"%sius: 1 2 3 4 5%", true, SIUS_PRAGMA, ""},
    {"%sip: 1 2 3 4 5%", true, SIP_PRAGMA, ""},
    {"%siu: 1 2 3 4 5%", true, SIU_PRAGMA, ""},
    {"%sip: 1 2 3 4%", false, -1, ""},
    {"%previous: $2%", true, PREVIOUS_PRAGMA, "%previous: 2%"},
    {"%previous: 7%", true, PREVIOUS_PRAGMA, "%previous: 7%"},
    {"%previous: first:%", true, PREVIOUS_FIRST_PRAGMA, "%previous: first:%"},
    {"%previous:%", false, -1, ""},
    {"%sigval: 3%", true, SIGVAL_PRAGMA, "%sigval: 3%"},
    {"%sigbool: $1%", true, SIGBOOL_PRAGMA, "%sigbool: 1%"},
    {"%name: x_1%", true, NAME_PRAGMA, "%name: x_1%"},
    {"%name:%", false, -1, ""},
    {"%name: a b%", false, -1, ""},
    {"%count:%", true, -1, ""},
    {"%count: 3%", false, -1, ""},
    {"%wire:%", true, -1, ""},
    {"%register:%", true, -1, ""},
    {"%computed: emitted:%", true, -1, ""},
    {"%computed: other:%", true, UNKNOWN_PRAGMA, "%computed: other:%"},
    {"%apple: 1%", true, UNKNOWN_PRAGMA, "%apple: 1%"},
    {"%zebra%", true, UNKNOWN_PRAGMA, "%zebra%"},
    {"%lc: 1 2 3 x%", false, -1, ""},
    {"%awaited: 1 x%", false, -1, ""},
};

class PragmaRows : public testing::TestWithParam<Row> {};

TEST_P(PragmaRows, Parse) {
  const Row& r = GetParam();
  PragmaList list;
  EXPECT_EQ(ParsePragma(r.text, list), r.ok) << r.text;
  // After a refusal the list contents are left unchecked.
  if (!r.ok) return;
  if (r.kind < 0) {
    EXPECT_EQ(list.Count(), 0) << r.text;
    return;
  }
  // Must be an ASSERT, since First() is dereferenced below.
  ASSERT_EQ(list.Count(), 1) << r.text;
  EXPECT_EQ(list.First()->Kind(), r.kind) << r.text;
  EXPECT_TRUE(list.Has(r.kind));
  std::ostringstream o;
  list.First()->Print(o);
  EXPECT_EQ(o.str(), r.printed);
}

TEST(Pragmas, RowsPrintReadably) { EXPECT_EQ(testing::PrintToString(kRows[0]), "\"%awaited:%\""); }

INSTANTIATE_TEST_SUITE_P(Rows, PragmaRows, testing::ValuesIn(kRows));

TEST(Pragmas, FieldsOfSourceAndIncarnationPragmas) {
  PragmaList list;
  ASSERT_TRUE(ParsePragma("%lc: 12 4 0%", list));
  ASSERT_TRUE(ParsePragma("%sies: 1 2 3 4 5%", list));
  const SourcePragma* lc = list.GetSourcePragma(LC_PRAGMA);
  EXPECT_EQ(lc->Line(), 12);
  EXPECT_EQ(lc->Column(), 4);
  EXPECT_EQ(lc->GetIndex(), Index(0));
  EXPECT_TRUE(lc->IsSet());
  // Parsing appends in order, so the cell after lc is the sies one. The cast is unchecked and
  // relies on that order.
  auto* s = static_cast<SigIncarnPragma*>(lc->Next());
  EXPECT_EQ(s->Signal(), 1);
  EXPECT_EQ(s->Incarnation(), 2);
  EXPECT_EQ(s->First(), 3);
  EXPECT_EQ(s->Second(), 4);
  EXPECT_EQ(s->GetIndex(), Index(5));
  // Looking up an absent kind yields a usable object rather than null: IsSet() is false and Line()
  // is -1.
  const SourcePragma* none = list.GetSourcePragma(LC_END_PRAGMA);
  EXPECT_FALSE(none->IsSet());
  EXPECT_EQ(none->Line(), -1);
}

TEST(Pragmas, ListOperations) {
  PragmaList list;
  for (const char* t : {"%name: n%", "%awaited: 4%", "%count:%", "%zz%", "%awaited: 5%"})
    ASSERT_TRUE(ParsePragma(t, list));
  EXPECT_STREQ(list.GetName(), "n");
  std::ostringstream o;
  list.PrintPragmaList(o);
  EXPECT_EQ(o.str(), "%name: n% %awaited: 4% %zz% %awaited: 5%%count:%");
  IndexListPragma* a = list.RemoveAwaited();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->List().Size(), 1);
  EXPECT_EQ((*a->List().begin()), Index(4));
  delete a;
  EXPECT_TRUE(list.Has(AWAITED_PRAGMA));
  EXPECT_EQ((*list.GetIndexListPragma(AWAITED_PRAGMA).begin()), Index(5));
  EXPECT_FALSE(list.GetIndexPragma(SIGVAL_PRAGMA).IsDefined());
}

TEST(Pragmas, ComputedFlagsReplaceTheDefaults) {
  // A row such as "%computed: emitted:%" may already have run in this process, so the defaults are
  // cleared first.
  ThePragmaDefaults().Reset();
  ThePragmaDefaults().inputSignals.Append(Index(2));
  PragmaList empty;
  EXPECT_EQ(empty.GetIndexListPragma(AWAITED_PRAGMA).Size(), 1);
  EXPECT_EQ(empty.GetIndexListPragma(EMITTED_PRAGMA).Size(), 0);
  PragmaList list;
  ASSERT_TRUE(ParsePragma("%computed: awaited:%", list));
  // The flag was parsed into another list, yet this one loses its default too: the effect is
  // global, not per list.
  EXPECT_EQ(empty.GetIndexListPragma(AWAITED_PRAGMA).Size(), 0);
  ThePragmaDefaults().Reset();
}

}  // namespace
