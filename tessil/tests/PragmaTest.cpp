// ParsePragma: classification of pragma texts and their canonical print forms.
#include <gtest/gtest.h>

#include "tessil/tests/Builders.h"
#include "hubkit6/tests/AsProgram.h"

namespace tessil_test {
namespace {

// The expected class of a parsed text. kPreVal has no predicate in the test: such a row passes
// when all eight predicates answer false and the printed form matches.
enum Kind { kUnknown, kSourceRef, kSourceEnd, kIncarn, kCount, kEqual, kSigVal, kPreVal, kSigBool };

// The printed form may differ from the text: runs of blanks shrink to one, missing numbers become
// 0, and whatever follows equal: is dropped.
struct PragmaCase {
  const char* text;
  Kind kind;
  const char* printed;
};

// The rows have no name: the text read, escaped, and its expected printed form.
void PrintTo(const PragmaCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.text)) << " -> " << c.printed;
}

const PragmaCase kPragmaCases[] = {
    {"lc: 12 3 4", kSourceRef, "%lc: 12 3 4%"},
    {"lc:12   3 4", kSourceRef, "%lc: 12 3 4%"},
    {"lc: 7", kSourceRef, "%lc: 7 0 0%"},  // missing numbers read as 0
    {"lc_end: 1 2 3", kSourceEnd, "%lc_end: 1 2 3%"},
    {"sip: 1 2 3 4 5", kIncarn, "%sip: 1 2 3 4 5%"},
    {"siu: 1 2 3 4 5", kIncarn, "%siu: 1 2 3 4 5%"},
    {"sies: 1 2 3 4 5", kIncarn, "%sies: 1 2 3 4 5%"},
    {"sius: 1 2 3 4 5", kIncarn, "%sius: 1 2 3 4 5%"},
    {"sips: 0 0 9 8 7", kIncarn, "%sips: 0 0 9 8 7%"},
    {"sias: 5 4 3 2 1", kIncarn, "%sias: 5 4 3 2 1%"},
    {"count:", kCount, "%count:%"},
    {"equal: a b", kEqual, "%equal:%"},
    {"sigval: 7", kSigVal, "%sigval: 7%"},
    {"sigval:", kSigVal, "%sigval: 0%"},
    {"sigval: x", kSigVal, "%sigval: 0%"},
    {"sigval: -3", kSigVal, "%sigval: 0%"},  // a minus sign is not part of a number
    {"preval: 2", kPreVal, "%preval: 2%"},
    {"sigbool: 11", kSigBool, "%sigbool: 11%"},
    {"Foo: bar", kUnknown, "%Foo: bar%"},
    {"x1: 2", kUnknown, "%x1: 2%"},
    {"my pragma", kUnknown, "%my pragma%"},
    {"mode: fast", kUnknown, "%mode: fast%"},
    {": 3", kUnknown, "%: 3%"},
    {"lc 1 2 3", kUnknown, "%lc 1 2 3%"},
    {"LC: 1 2 3", kUnknown, "%LC: 1 2 3%"},
    {"", kUnknown, "%%"},
};

class ParsePragmaCases : public testing::TestWithParam<PragmaCase> {};

TEST_P(ParsePragmaCases, KindAndPrintForm) {
  const PragmaCase& c = GetParam();
  Pragma* p = ParsePragma(c.text);
  EXPECT_EQ(Printed(*p), c.printed);
  EXPECT_EQ(p->IsUnknown(), c.kind == kUnknown);
  EXPECT_EQ(p->IsSourceRef(), c.kind == kSourceRef || c.kind == kIncarn);
  EXPECT_EQ(p->IsSourceEndRef(), c.kind == kSourceEnd);
  EXPECT_EQ(p->IsSignalIncarnRef(), c.kind == kIncarn);
  EXPECT_EQ(p->IsCount(), c.kind == kCount);
  EXPECT_EQ(p->IsEqual(), c.kind == kEqual);
  EXPECT_EQ(p->IsSigVal(), c.kind == kSigVal);
  EXPECT_EQ(p->IsSigBool(), c.kind == kSigBool);
  Pragma* clone = p->Clone();
  EXPECT_EQ(Printed(*clone), c.printed);
  delete clone;
  delete p;
}

INSTANTIATE_TEST_SUITE_P(All, ParsePragmaCases, testing::ValuesIn(kPragmaCases));

TEST(PragmaTest, SignalIncarnKindsAndNumbers) {
  // The order matters: the position of a name is the number Kind() must return, from 0 for sip to
  // 5 for sias.
  const char* names[] = {"sip", "siu", "sies", "sius", "sips", "sias"};
  for (int k = 0; k < 6; ++k) {
    Pragma* p = ParsePragma((std::string(names[k]) + ": 1 2 3 4 5").c_str());
    ASSERT_TRUE(p->IsSignalIncarnRef());
    auto* s = static_cast<SignalIncarnRefPragma*>(p);
    EXPECT_EQ(s->Kind(), k);
    EXPECT_EQ(s->U(), 1);
    EXPECT_EQ(s->W(), 2);
    EXPECT_EQ(s->X(), 3);
    // Z() is the fifth number of the text, not the fourth.
    EXPECT_EQ(s->Z(), 5);
    delete p;
  }
}

TEST(PragmaTest, FindersTakeTheFirstMatch) {
  // Of the two sigval entries the earlier must win, so the finder answers 7 and not 8.
  PragmaList* list = Pragmas({"count:", "sigval: 7", "sigval: 8", "sigbool: 3"});
  ASSERT_NE(FindSigValPragma(list), nullptr);
  EXPECT_EQ(FindSigValPragma(list)->SignalNumber(), 7);
  EXPECT_EQ(FindSigBoolPragma(list)->SignalNumber(), 3);
  EXPECT_FALSE(HasEqualPragma(list));
  list->Append(ParsePragma("equal:"));
  EXPECT_TRUE(HasEqualPragma(list));
  PragmaList empty;
  // With no match the finders return null, so a caller has to test the result before asking for
  // its signal number.
  EXPECT_EQ(FindSigValPragma(&empty), nullptr);
  EXPECT_EQ(FindSigBoolPragma(&empty), nullptr);
  DestroyList(list);
}

TEST(PragmaTest, OverlongNumberIsAnError) {
  // A number too large for an int ends the program, unlike a missing or unreadable one, which
  // reads as 0.
  EXPECT_EXIT(hubkit6::AsProgram([&] { ParsePragma("lc: 99999999999 1 2"); }), testing::ExitedWithCode(1),
              "^ERROR : number out of range: 99999999999\n$");
}

TEST(PragmaTest, ReadPragmaWordStopsAtOtherCharacters) {
  const char* text = "  ab_1:c d";
  const char* cursor = text;
  // Leading blanks are skipped, then letters, digits, '_' and ':' are taken. The cursor stays on
  // the first other character, so repeated calls walk through the text until an empty word marks
  // its end.
  EXPECT_EQ(ReadPragmaWord(&cursor), "ab_1:c");
  EXPECT_STREQ(cursor, " d");
  EXPECT_EQ(ReadPragmaWord(&cursor), "d");
  EXPECT_EQ(ReadPragmaWord(&cursor), "");
}

}  // namespace
}  // namespace tessil_test
