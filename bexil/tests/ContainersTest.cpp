// Lists, tables and bit arrays of the converter.
#include <gtest/gtest.h>

#include <vector>

#include "bexil/containers.h"

namespace {

std::vector<int> elems(const int_list_struct* list) {
  // The parameter is a copy of the head pointer, so walking it leaves the caller's list as it was.
  std::vector<int> out;
  for (; list; list = list->p_next) out.push_back(list->elem);
  return out;
}

// Adding returns the new head, which has to be stored again. Copying 3, 2, 1 gives 1, 2, 3, so a
// single copy cannot stand in for the original where order matters.
TEST(Containers, AddingPutsInFrontAndCopyingReverses) {
  int_list_struct* list = nullptr;
  for (int n : {1, 2, 3}) list = append_to_int_list(list, n);
  EXPECT_EQ(elems(list), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(elems(copy_int_list(list)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(size_of_int_list(list), 3);
  EXPECT_EQ(first_in_int_list(list), 3);

  int a = 0, b = 0, c = 0;
  // The inner call runs first, so g holds b and then a, and the reversed copy starts with a.
  glist_struct* g = append_to_glist(append_to_glist(nullptr, &a), &b);
  EXPECT_EQ(copy_glist(g)->elem, &a);
  EXPECT_TRUE(is_in_glist(g, &b));
  EXPECT_FALSE(is_in_glist(g, &c));
}

// Bit 32 is the first one past a 32-bit word: it becomes bit 0 of content[1], which then reads 1,
// while content[0] stays 0.
TEST(Containers, BitArrayOf33BitsTakesTwoWords) {
  bitarray_struct bits;
  init_bitarray(&bits, 33);
  ASSERT_EQ(bits.content.size(), 2u);
  set_in_bitarray(&bits, 32);
  EXPECT_EQ(bits.content[0], 0u);
  EXPECT_EQ(bits.content[1], 1u);
  EXPECT_TRUE(is_set_in_bitarray(&bits, 32));
  unset_in_bitarray(&bits, 32);
  EXPECT_FALSE(is_set_in_bitarray(&bits, 32));
}

TEST(Containers, LaterIdentifierInsertHidesEarlier) {
  table_by_ident_struct table;
  init_table_by_ident(&table, 221);
  int first = 1, second = 2;
  insert_in_table_by_ident(&table, "x", &first);
  insert_in_table_by_ident(&table, "x", &second);
  EXPECT_EQ(__elem_in_table_by_ident(&table, "x"), &second);
  EXPECT_FALSE(is_in_table_by_ident(&table, "y"));
  EXPECT_EQ(__elem_in_table_by_ident(&table, "y"), nullptr);
}

// Elements come in slot order. The null marks the end once and the next call starts over, so a
// loop that runs to the null leaves the table ready for another pass.
TEST(Containers, IdentifierIterationEndsWithOneNullThenStartsAgain) {
  table_by_ident_struct table;
  init_table_by_ident(&table, 5);
  int a = 0, b = 0;
  insert_in_table_by_ident(&table, "a", &a);  // 97 % 5 = 2
  insert_in_table_by_ident(&table, "b", &b);  // 98 % 5 = 3
  EXPECT_EQ(__next_in_table_by_ident(&table), &a);
  EXPECT_EQ(__next_in_table_by_ident(&table), &b);
  EXPECT_EQ(__next_in_table_by_ident(&table), nullptr);
  EXPECT_EQ(__next_in_table_by_ident(&table), &a);
}

TEST(Containers, HashSumsModuloAfterEachAddition) {
  EXPECT_EQ(hash_function_on_ident("in_a", 257), 150);  // 105+110+95 = 310 -> 53, +97
  EXPECT_EQ(hash_function_on_ident("", 257), 0);
  EXPECT_GE(hash_function_on_ident("\xff\xfe", 257), 0);  // negative bytes still name a slot
}

// Unlike the identifier table, this one wraps from the last slot to the first without a null
// between, so a loop has to ask for the end itself. Growing from 2 to 3 slots leaves the new slot
// 2 empty.
TEST(Containers, IndexTableSequentialUse) {
  table_by_index_struct table;
  init_table_by_index(&table, 2);
  int a = 0, b = 0;
  insert_next_in_table_by_index(&table, &a);
  EXPECT_FALSE(is_at_the_end_of_table_by_index(&table));
  insert_next_in_table_by_index(&table, &b);
  EXPECT_TRUE(is_at_the_end_of_table_by_index(&table));
  rewind_table_by_index(&table);
  EXPECT_EQ(__next_in_table_by_index(&table), &a);
  EXPECT_EQ(__next_in_table_by_index(&table), &b);
  EXPECT_EQ(__next_in_table_by_index(&table), &a);  // wraps after the last slot
  resize_table_by_index(&table, 3);
  EXPECT_FALSE(is_in_table_by_index(&table, 2));
}

// EXPECT_DEATH runs its statement in a child process, so the table here keeps its one filled slot
// throughout. Both the second insertion and index 1 fall just past that slot.
TEST(ContainersDeath, MisuseStopsTheProgram) {
  table_by_index_struct table;
  init_table_by_index(&table, 1);
  int a = 0;
  insert_next_in_table_by_index(&table, &a);
  EXPECT_DEATH(insert_next_in_table_by_index(&table, &a), "internal error");
  EXPECT_DEATH(__elem_in_table_by_index(&table, 1), "internal error");
  EXPECT_DEATH(first_in_int_list(nullptr), "internal error");
  gstack_struct* stack = nullptr;
  EXPECT_DEATH(__pop_from_gstack(&stack), "internal error");
}

}  // namespace
