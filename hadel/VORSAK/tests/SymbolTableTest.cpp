// Interning, numbering, paging and hashing of the utility package's symbol table.
#include "hadel/VORSAK/symbols.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using vorsak::StringArray;
using vorsak::StringTape;
using vorsak::SymbolTable;

TEST(SymbolTable, SameTextSameNumberStoredOnce) {
  SymbolTable t(1024);
  EXPECT_EQ(t.find("a"), 0);
  EXPECT_EQ(t.add("a"), 1);
  EXPECT_EQ(t.add("b"), 2);
  EXPECT_EQ(t.add("a"), 1);
  EXPECT_EQ(t.get_nb_symbols(), 2);
  EXPECT_EQ(t.get_tape().get_nb_strings(), 2);
  EXPECT_EQ(t.find("b"), 2);
  int n = 0;
  EXPECT_EQ(t.find_then_add(n, "c"), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(t.find_then_add(n, "a"), 1);
  EXPECT_EQ(n, 1);
  EXPECT_STREQ(t[3], "c");
  EXPECT_EQ(t[0], nullptr);
  EXPECT_EQ(t[4], nullptr);
}

TEST(SymbolTable, TextIsNeverAFormat) {
  SymbolTable t;
  int n = t.add("%s%n%d");
  EXPECT_STREQ(t[n], "%s%n%d");
  EXPECT_EQ(t.find("%s%n%d"), n);
  testing::internal::CaptureStdout();
  t.print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "symbol[  1]= \"%s%n%d\"\n");
}

TEST(SymbolTable, EntryBeyondFirstPartStaysReachable) {
  SymbolTable t(1024);
  for (int i = 0; i < 1025; ++i) t.add("s" + std::to_string(i));
  EXPECT_STREQ(t[1025], "s1024");
  EXPECT_STREQ(t[1024], "s1023");
  EXPECT_STREQ(t[1], "s0");
}

TEST(StringTape, FullPageStartsANewOneAndOldTextsStay) {
  StringTape tape;
  std::vector<const char*> kept;
  std::vector<std::string> texts;
  // 17 texts of 1000 characters do not fit in one page of 16380 bytes.
  for (int i = 0; i < 17; ++i) {
    texts.push_back(std::string(999, 'a' + i % 26) + std::to_string(i % 10));
    kept.push_back(tape.internal_add(texts.back().c_str())->value);
  }
  for (int i = 0; i < 17; ++i) EXPECT_EQ(std::string(kept[i]), texts[i]);
  EXPECT_EQ(tape.internal_find(texts[0].c_str())->value, kept[0]);
}

TEST(StringTape, TextLongerThanAPageIsStored) {
  StringTape tape;
  std::string big(40000, 'x');
  const char* a = tape.internal_add("a")->value;
  EXPECT_EQ(std::string(tape.internal_add(big.c_str())->value), big);
  EXPECT_STREQ(tape.internal_add("b")->value, "b");
  EXPECT_STREQ(a, "a");
}

TEST(StringTape, HashGroupsOfSevenThenEight) {
  StringTape tape;
  EXPECT_EQ(tape.get_hash_size(), 5041);
  // "abcdefg": one group of seven low nibbles, 0x1234567 = 19088743, modulo 5041.
  EXPECT_EQ(tape.hash_code("abcdefg"), 3517u);
  // The eighth character closes the group (added to the total) and starts the next.
  EXPECT_EQ(tape.hash_code("abcdefgh"), 3525u);
  EXPECT_EQ(tape.hash_code("a"), 1u);
  EXPECT_EQ(tape.hash_code(""), 0u);
}

TEST(StringTape, StatisticsCountBucketsAndCollisions) {
  StringTape tape(1);  // every text in one bucket
  tape.internal_add("a");
  tape.internal_add("b");
  tape.internal_add("c");
  EXPECT_EQ(tape.get_nb_strings(), 3);
  EXPECT_EQ(tape.get_nb_occupied(), 1);
  // Searching the chain of one for "b" raised the maximum to 1 + 1; the chain of
  // two searched for "c" is not longer than that.
  EXPECT_EQ(tape.get_nb_col_max(), 2);
}

TEST(StringArray, BoundsGrowPerPart) {
  StringArray a(4, 0);
  a[1] = "one";
  EXPECT_EQ(a.get_bound(), 1);
  a[9] = "nine";
  EXPECT_EQ(a.get_bound(), 3);
  EXPECT_STREQ(a[9], "nine");
  EXPECT_STREQ(a[1], "one");
  // An entry many parts ahead makes the parts between; the others stay.
  a[1001] = "far";
  a[6] = "six";
  EXPECT_STREQ(a[1001], "far");
  EXPECT_STREQ(a[9], "nine");
  EXPECT_STREQ(a[6], "six");
  EXPECT_EQ(a[500], nullptr);
  EXPECT_EQ(a.get_bound(), 3);
}

TEST(SymbolTable, ListingAndStatistics) {
  SymbolTable t;
  t.add("alpha");
  t.add("b");
  testing::internal::CaptureStdout();
  t.print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "symbol[  1]= \"alpha\"\nsymbol[  2]= \"b\"\n");
  FILE* f = std::tmpfile();
  t.print_statistics(f);
  std::rewind(f);
  char buffer[256] = {};
  size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buffer, n), "hash size  :  5041\noccupied   :     2\ncoll max   :     0\nnb strings :     2\n");
}

TEST(StringTape, ManyTextsKeepTheirNumbersAcrossIndexGrowth) {
  StringTape tape;
  std::vector<const char*> kept;
  for (int i = 0; i < 50000; ++i) kept.push_back(tape.internal_add(("n" + std::to_string(i)).c_str())->value);
  EXPECT_EQ(tape.get_nb_strings(), 50000);
  for (int i = 0; i < 50000; i += 7) {
    std::string text = "n" + std::to_string(i);
    vorsak::STapeHashItem* item = tape.internal_find(text.c_str());
    ASSERT_NE(item, nullptr) << text;
    EXPECT_EQ(item->index, i + 1);
    EXPECT_EQ(item->value, kept[i]);
    EXPECT_EQ(tape.internal_add(text.c_str()), item);
  }
  EXPECT_EQ(tape.internal_find("n50000"), nullptr);
  EXPECT_EQ(tape.internal_find(""), nullptr);
  EXPECT_EQ(tape.get_nb_strings(), 50000);
}
