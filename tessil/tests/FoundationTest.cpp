// Identifiers, indexes, lists, IntSet, the output selector and checked numbers.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "tessil/tests/Builders.h"
#include "hubkit6/tests/AsProgram.h"

namespace tessil_test {
namespace {

TEST(IdentTest, RepairsBadCharactersWithOneWarning) {
  testing::internal::CaptureStderr();
  Ident bad("a-b.c");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING : Identificator initialized with bad string\n");
  EXPECT_STREQ(bad.Name(), "axbxc");

  // The capture spans the copy constructor too, so a warning from either construction would fail
  // the check for empty output.
  testing::internal::CaptureStderr();
  Ident good("x$1_y");
  Ident copy(&good);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_STREQ(good.Name(), "x$1_y");
  EXPECT_TRUE(copy == good);
  EXPECT_FALSE(Ident("x") == good);
}

// One row for each kind of index. Each call of make returns a new object, which the caller has to
// delete.
struct IndexCase {
  const char* name;
  Index* (*make)();
  const char* text;
  int value;
  bool defined, undefined, predefined, num;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

// The num and predefined rows share the value 3, so the inequality loop in the test meets 3 and
// $3, which agree in Value() and must still differ.
const IndexCase kIndexCases[] = {
    {"num", [] { return NI(3); }, "3", 3, true, false, false, true},
    {"predefined", [] { return PI(3); }, "$3", 3, true, false, true, false},
    {"undefined", [] { return UI(); }, "-", -1, false, true, false, false},
};

class IndexKinds : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexKinds, PrintValuePredicatesAndCopy) {
  const IndexCase& c = GetParam();
  Index* index = c.make();
  EXPECT_EQ(Printed(*index), c.text);
  EXPECT_EQ(index->Value(), c.value);
  EXPECT_EQ(index->IsDefined(), c.defined);
  EXPECT_EQ(index->IsUndefined(), c.undefined);
  EXPECT_EQ(index->IsPredefined(), c.predefined);
  EXPECT_EQ(index->IsNum(), c.num);
  // Copy must return a separate object: both are deleted at the end, so returning the same one
  // would delete it twice.
  Index* copy = index->Copy();
  EXPECT_TRUE(copy->Equals(index));
  EXPECT_EQ(Printed(*copy), c.text);
  // Equality needs the same kind, not only the same value.
  for (const IndexCase& other : kIndexCases)
    if (std::string(other.name) != c.name) {
      Index* o = other.make();
      EXPECT_FALSE(index->Equals(o)) << other.name;
      delete o;
    }
  delete copy;
  delete index;
}

INSTANTIATE_TEST_SUITE_P(All, IndexKinds, testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The map is read as new = map[old], so index 0 becomes map[0] = 2. Under the same rule $2 would
// turn into $1, but a predefined index keeps its number.
TEST(IndexTest, RenumberFollowsTheMapButNotPredefined) {
  const int map[] = {2, 0, 1};
  NumIndex n(0);
  n.Renumber(3, map);
  EXPECT_EQ(n.Value(), 2);
  PredefinedIndex p(2);
  p.Renumber(3, map);
  EXPECT_EQ(Printed(p), "$2");
}

// The map covers 0 to 4, so 5 is the first value past its end. An undefined index has no number to
// look up and aborts with any map.
TEST(IndexDeathTest, RenumberOutsideTheMapOrUndefinedAborts) {
  const int map[] = {0, 1, 2, 3, 4};
  NumIndex n(5);
  EXPECT_DEATH(n.Renumber(5, map), "\\(MapTableSize>_value\\)&&\\(0<=_value\\)|MapTableSize");
  UndefinedIndex u;
  EXPECT_DEATH(u.Renumber(5, map), "0");
}

TEST(ListTest, SeparatorModes) {
  IndexList list;
  list.Append(NI(1));
  list.Append(PI(0));
  list.Append(NI(7));
  // The position in this array is the separator mode: 0 puts a blank, 1 a comma, 2 nothing, so 1,
  // $0 and 7 run together as 1$07.
  const char* expected[] = {"1 $0 7", "1,$0,7", "1$07"};
  for (int mode = 0; mode < 3; ++mode) {
    std::ostringstream os;
    list.Print(os, mode);
    EXPECT_EQ(os.str(), expected[mode]) << "mode " << mode;
  }
  IndexList empty;
  std::ostringstream os;
  empty.Print(os, 1);
  EXPECT_EQ(os.str(), "");

  IndexList* copy = list.Copy();
  std::ostringstream cs;
  copy->Print(cs, 1);
  EXPECT_EQ(cs.str(), "1,$0,7");
  EXPECT_NE(copy->Get(0), list.Get(0));  // a deep copy
  EXPECT_EQ(copy->Size(), 3);
  // The copy lives on the heap and goes through DestroyList; list is a local, so just its elements
  // are released here.
  DestroyList(copy);
  list.DeleteElements();
}

TEST(ListTest, IteratorEndsWithNull) {
  IndexList list(NI(4));
  list.Append(NI(5));
  // Each call returns the current element and moves on. After the last one it keeps returning
  // null, so a loop may stop at the first null.
  IndexListIterator next(list);
  EXPECT_EQ(next()->Value(), 4);
  EXPECT_EQ(next()->Value(), 5);
  EXPECT_EQ(next(), nullptr);
  EXPECT_EQ(next(), nullptr);
  list.DeleteElements();
}

std::string SetText(const IntSet& set) {
  std::ostringstream os;
  os << set;
  return os.str();
}

TEST(IntSetTest, AddRemoveAndPrint) {
  IntSet set;
  for (int v : {5, 1, 5, 3}) set.Add(v);
  // The text is the size, a colon, then the elements in ascending order, each followed by a blank.
  // The second 5 is ignored, so four adds leave three elements.
  EXPECT_EQ(SetText(set), "{3:1 3 5 }");
  set.Remove(4);  // absent: nothing changes
  set.Remove(3);
  EXPECT_EQ(SetText(set), "{2:1 5 }");
  set.Remove(1);
  set.Remove(5);
  EXPECT_EQ(SetText(set), "{0:}");
}

TEST(IntSetTest, GrowsBySixteen) {
  IntSet set;
  EXPECT_EQ(set.Capacity(), 16);
  // Sixteen distinct values, 0 to 30, fill the first block exactly, so no growth may happen yet.
  for (int v = 0; v < 16; ++v) set.Add(v * 2);
  EXPECT_EQ(set.Capacity(), 16);
  // 7 is the seventeenth element and belongs between 6 and 8, so growth and an insertion in the
  // middle happen in one call.
  set.Add(7);
  EXPECT_EQ(set.Capacity(), 32);
  EXPECT_EQ(set.Size(), 17);
  for (int i = 1; i < set.Size(); ++i) EXPECT_LT(set.Get(i - 1), set.Get(i));
}

// The first position p with e[p] >= v, or the size.
int LinearIndex(const std::vector<int>& e, int v) {
  for (size_t p = 0; p < e.size(); ++p)
    if (e[p] >= v) return static_cast<int>(p);
  return static_cast<int>(e.size());
}

TEST(IntSetTest, BisectionAgreesWithLinearSearch) {
  // The fixed seed makes every run draw the same values, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int size : {0, 1, 14, 15, 16, 17, 31, 32, 33, 100, 257}) {
    IntSet set;
    std::vector<int> elements;
    while (static_cast<int>(elements.size()) < size) {
      int v = static_cast<int>(rng() % 1000) * 2;  // even numbers leave gaps to probe
      // Duplicates are drawn again until the set has the wanted size. There are 1000 even values
      // to draw from and at most 257 are needed, so the loop ends.
      if (!set.Contains(v)) {
        set.Add(v);
        elements.insert(elements.begin() + LinearIndex(elements, v), v);
      }
    }
    ASSERT_EQ(set.Size(), size);
    for (int i = 0; i < size; ++i) ASSERT_EQ(set.Get(i), elements[i]);
    // The elements lie between 0 and 1998, so the probes pass both ends: -2 must give position 0
    // and 2002 the size.
    for (int v = -2; v <= 2002; ++v)
      ASSERT_EQ(set.Index(v), LinearIndex(elements, v)) << "size " << size << " v " << v;
  }
}

TEST(IntSetDeathTest, GetOutsideAborts) {
  IntSet set;
  set.Add(1);
  EXPECT_DEATH(set.Get(1), "index");
}

TEST(OutputVersionTest, Sc6SelectorAndBack) {
  EXPECT_TRUE(IsSc8Output());
  EXPECT_FALSE(IsSc6Output());
  {
    // The version is global state. The scope's destructor puts version 8 back at the closing
    // brace; without that, later tests in the process would print version 6.
    Sc6Scope sc6;
    EXPECT_TRUE(IsSc6Output());
    EXPECT_FALSE(IsSc8Output());
  }
  EXPECT_TRUE(IsSc8Output());
}

TEST(ReportTest, ErrorAndWarningLines) {
  testing::internal::CaptureStderr();
  ReportWarning("careful");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING : careful\n");
  // ReportError ends the program, so it runs in a death-test child, where both the exit status and
  // the exact line are checked.
  EXPECT_EXIT(hubkit6::AsProgram([&] { ReportError("broken"); }), testing::ExitedWithCode(1),
              "^ERROR : broken\n$");
}

struct NumberCase {
  const char* text;
  bool ok;
  long value;
};

// The whole text must be a decimal number with an optional minus sign. Leading zeros are accepted,
// so 007 gives 7, while a plus sign, a blank, a trailing letter or no digit at all is refused.
TEST(NumberTest, ParseIntWithRangeCheck) {
  const NumberCase cases[] = {
      {"0", true, 0},           {"007", true, 7},          {"-12", true, -12},
      {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0}, {"99999999999999999999", false, 0},
      {"", false, 0},           {"-", false, 0},           {"12a", false, 0},
      {" 1", false, 0},         {"+1", false, 0},
  };
  for (const NumberCase& c : cases) {
    // -99 is a marker: a refused text must leave the variable untouched, as 2147483648, one above
    // INT_MAX, does.
    int v = -99;
    EXPECT_EQ(ParseInt(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;
  }
  EXPECT_EQ(CheckedInt("42"), 42);
  // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits. Malformed text such as
  // 1x ends with the same message as a number that is too large.
  EXPECT_EXIT(hubkit6::AsProgram([&] { CheckedInt("4294967296"); }), testing::ExitedWithCode(1),
              "^ERROR : number out of range: 4294967296\n$");
  EXPECT_EXIT(hubkit6::AsProgram([&] { CheckedInt("1x"); }), testing::ExitedWithCode(1),
              "^ERROR : number out of range: 1x\n$");
}

TEST(ObjectTest, CloneAndMissingInfo) {
  Pause pause(NI(0), nullptr);
  // Cloning is a reported error with exit status 1, whereas Info() without an info object fails an
  // assertion and aborts, hence EXPECT_EXIT here and EXPECT_DEATH there.
  EXPECT_EXIT(hubkit6::AsProgram([&] { pause.Clone(); }), testing::ExitedWithCode(1),
              "^ERROR : QuorinObject::Clone \\(\\) : cloning Quorin objects is not implemented\n$");
  EXPECT_FALSE(pause.HasInfo());
  EXPECT_DEATH(pause.Info(), "_auxiliaryInfo != __null");
  AuxiliaryInfo info(&pause);
  pause.SetInfo(&info);
  EXPECT_EQ(pause.Info()->GetObject(), &pause);
}

}  // namespace
}  // namespace tessil_test
