// Plain containers of the converter (see containers.h).
#include "bexil/containers.h"

#include <cstdio>
#include <cstdlib>

// Implements position tables, tables keyed by identifier, linked lists, bit arrays and stacks as
// free functions over plain records. Arguments are checked on entry in most of them, and a failed
// check ends here with a message and an abort. Elements are borrowed pointers that these functions
// store and return but do not free. Position and identifier tables keep their reading position
// inside the record, so two sequential passes over the same table disturb each other.
void container_failure(const char* what) {
  std::fprintf(stderr, "*** internal error: %s\n", what);
  std::abort();
}

// An ordinary function rather than assert, so the checks also run in builds that define NDEBUG.
static void check(bool ok, const char* what) {
  if (!ok) container_failure(what);
}

void init_table_by_index(table_by_index_struct* table, int size) {
  check(table != nullptr && size > 0, "init_table_by_index");
  table->content.clear();
  table->size = size;
  table->current = 0;
}

// A slot inside the announced size but beyond the allocated content reads as null, just like one
// that was never filled.
void* __elem_in_table_by_index(const table_by_index_struct* table, int i) {
  check(table != nullptr && i >= 0 && i < table->size, "__elem_in_table_by_index");
  return static_cast<size_t>(i) < table->content.size() ? table->content[i] : nullptr;
}

// A null element counts as absent, since it looks the same as an empty slot.
bool is_in_table_by_index(const table_by_index_struct* table, int i) {
  return __elem_in_table_by_index(table, i) != nullptr;
}

void insert_in_table_by_index(table_by_index_struct* table, int i, void* elem) {
  check(table != nullptr && i >= 0 && i < table->size, "insert_in_table_by_index");
  // Grows only as far as needed: inserting at 5 into an empty table of size 100 allocates 6 slots,
  // the first five null.
  if (static_cast<size_t>(i) >= table->content.size()) table->content.resize(i + 1, nullptr);
  table->content[i] = elem;
}

// Insertion and reading share current, so after a partial fill the table must be rewound before it
// is read from slot 0.
void insert_next_in_table_by_index(table_by_index_struct* table, void* elem) {
  check(table != nullptr && table->current < table->size, "insert_next_in_table_by_index");
  insert_in_table_by_index(table, table->current, elem);
  table->current++;
}

void* __next_in_table_by_index(table_by_index_struct* table) {
  check(table != nullptr && table->size > 0, "__next_in_table_by_index");
  // The wrap happens on the call after the last element, which lets
  // is_at_the_end_of_table_by_index see the end first: with size 2, the third call returns slot 0
  // again. Empty slots are returned as null and do not end the pass.
  if (table->current >= table->size) table->current = 0;
  void* elem = __elem_in_table_by_index(table, table->current);
  table->current++;
  return elem;
}

bool is_at_the_end_of_table_by_index(const table_by_index_struct* table) {
  check(table != nullptr, "is_at_the_end_of_table_by_index");
  return table->current == table->size;
}

void rewind_table_by_index(table_by_index_struct* table) {
  check(table != nullptr, "rewind_table_by_index");
  table->current = 0;
}

void resize_table_by_index(table_by_index_struct* table, int n) {
  check(table != nullptr && n > 0, "resize_table_by_index");
  // Shrinking drops the elements past the new size; growing only raises the limit, and slots are
  // allocated on insertion. The sequential position is not changed.
  if (table->content.size() > static_cast<size_t>(n)) table->content.resize(n);
  table->size = n;
}

void init_int_table_by_index(int_table_by_index_struct* table, int size) {
  check(table != nullptr && size > 0, "init_int_table_by_index");
  // Unlike the pointer table, all slots exist from the start and hold 0, so an unset slot cannot
  // be told from a stored 0.
  table->content.assign(size, 0);
  table->size = size;
  table->current = 0;
}

int elem_in_int_table_by_index(const int_table_by_index_struct* table, int i) {
  check(table != nullptr && i >= 0 && i < table->size, "elem_in_int_table_by_index");
  return table->content[i];
}

void insert_in_int_table_by_index(int_table_by_index_struct* table, int i, int elem) {
  check(table != nullptr && i >= 0 && i < table->size, "insert_in_int_table_by_index");
  table->content[i] = elem;
}

void insert_next_in_int_table_by_index(int_table_by_index_struct* table, int elem) {
  check(table != nullptr && table->current < table->size, "insert_next_in_int_table_by_index");
  table->content[table->current++] = elem;
}

bool is_at_the_end_of_int_table_by_index(const int_table_by_index_struct* table) {
  check(table != nullptr, "is_at_the_end_of_int_table_by_index");
  return table->current == table->size;
}

void rewind_int_table_by_index(int_table_by_index_struct* table) {
  check(table != nullptr, "rewind_int_table_by_index");
  table->current = 0;
}

void resize_int_table_by_index(int_table_by_index_struct* table, int n) {
  check(table != nullptr && n > 0, "resize_int_table_by_index");
  // Values below the new size are kept, and added slots start at 0.
  table->content.resize(n, 0);
  table->size = n;
}

// Reducing at each step keeps the sum small for names of any length. With 257 slots, "abc" goes
// 97, 195, then 294 - 257 = 37; a single byte 0xE9 counts as -23 and gives slot 234.
int hash_function_on_ident(const char* ident, int num_slots) {
  check(ident != nullptr && num_slots > 0, "hash_function_on_ident");
  int h = 0;
  for (const char* p = ident; *p; ++p) {
    // Bytes above 127 count as negative, as signed characters do; the remainder
    // is kept non-negative so that it always names a slot.
    h = (h + static_cast<signed char>(*p)) % num_slots;
    if (h < 0) h += num_slots;
  }
  return h;
}

void init_table_by_ident(table_by_ident_struct* table, int num_slots) {
  check(table != nullptr && num_slots > 0, "init_table_by_ident");
  table->num_elems = 0;
  table->num_slots = num_slots;
  table->current_slot = 0;
  table->current_entry = nullptr;
  table->slots.assign(num_slots, nullptr);
  table->index.clear();
}

void insert_in_table_by_ident(table_by_ident_struct* table, const char* ident, void* elem) {
  check(table != nullptr && ident != nullptr && table->num_slots > 0, "insert_in_table_by_ident");
  int slot = hash_function_on_ident(ident, table->num_slots);
  // The new entry goes to the front of its chain. A repeated key does not replace the older entry:
  // lookups find the newest, while a sequential pass still meets both.
  table->slots[slot] = new table_by_ident_entry_struct{ident, elem, table->slots[slot]};
  table->index[ident] = table->slots[slot];
}

void* __elem_in_table_by_ident(const table_by_ident_struct* table, const char* ident) {
  check(table != nullptr && ident != nullptr && table->num_slots > 0, "__elem_in_table_by_ident");
  auto it = table->index.find(ident);
  return it == table->index.end() ? nullptr : it->second->elem;
}

bool is_in_table_by_ident(const table_by_ident_struct* table, const char* ident) {
  check(table != nullptr && ident != nullptr && table->num_slots > 0, "is_in_table_by_ident");
  return table->index.count(ident) != 0;
}

// Goes through the slots in order and through each chain from newest to oldest. A stored null
// element looks like the end of the pass, and an entry inserted into a slot already entered is not
// met until the next pass.
void* __next_in_table_by_ident(table_by_ident_struct* table) {
  check(table != nullptr && table->num_slots > 0, "__next_in_table_by_ident");
  while (table->current_entry == nullptr) {
    if (table->current_slot >= table->num_slots) {
      table->current_slot = 0;  // null once after the last slot, then from the start
      return nullptr;
    }
    // current_slot already names the slot after the chain being walked, so the search resumes
    // there once current_entry runs out.
    table->current_entry = table->slots[table->current_slot++];
  }
  void* elem = table->current_entry->elem;
  // Steps on before returning, so the position never rests on the entry just handed out.
  table->current_entry = table->current_entry->next;
  return elem;
}

// Adds at the front and returns the new head, which the caller must keep: appending a and then b
// to an empty list gives b, a. The cell is never freed.
glist_struct* append_to_glist(glist_struct* list, void* elem) { return new_lasting_cell(glist_struct{elem, list}); }

int_list_struct* append_to_int_list(int_list_struct* list, int n) { return new_lasting_cell(int_list_struct{n, list}); }

int size_of_glist(const glist_struct* list) {
  int n = 0;
  for (; list; list = list->p_next) ++n;
  return n;
}

int size_of_int_list(const int_list_struct* list) {
  int n = 0;
  for (; list; list = list->p_next) ++n;
  return n;
}

// Compares addresses, not what they point to.
bool is_in_glist(const glist_struct* list, const void* elem) {
  for (; list; list = list->p_next)
    if (list->elem == elem) return true;
  return false;
}

// Each cell is put in front of the copy, so the copy runs in reverse: a, b, c becomes c, b, a. The
// elements themselves are shared.
glist_struct* copy_glist(const glist_struct* list) {
  glist_struct* copy = nullptr;
  for (; list; list = list->p_next) copy = append_to_glist(copy, list->elem);
  return copy;
}

int_list_struct* copy_int_list(const int_list_struct* list) {
  int_list_struct* copy = nullptr;
  for (; list; list = list->p_next) copy = append_to_int_list(copy, list->elem);
  return copy;
}

int first_in_int_list(const int_list_struct* list) {
  check(list != nullptr, "first_in_int_list");
  return list->elem;
}

void init_bitarray(bitarray_struct* array, int size) {
  check(array != nullptr && size > 0, "init_bitarray");
  array->size = size;
  // Rounds up to whole 32-bit words: 32 bits take one word, 33 take two. All bits start clear.
  array->content.assign((size + 31) / 32, 0);
}

// Takes the caller's name so that the failure message tells which operation was refused.
static void check_bit(const bitarray_struct* array, int i, const char* what) {
  check(array != nullptr && i >= 0 && i < array->size, what);
}

void set_in_bitarray(bitarray_struct* array, int i) {
  check_bit(array, i, "set_in_bitarray");
  // Bit 37 is bit 5 of word 1, as 37 / 32 is 1 and 37 % 32 is 5.
  array->content[i / 32] |= uint32_t{1} << (i % 32);
}

void unset_in_bitarray(bitarray_struct* array, int i) {
  check_bit(array, i, "unset_in_bitarray");
  array->content[i / 32] &= ~(uint32_t{1} << (i % 32));
}

bool is_set_in_bitarray(const bitarray_struct* array, int i) {
  check_bit(array, i, "is_set_in_bitarray");
  return (array->content[i / 32] >> (i % 32)) & 1u;
}

void push_on_gstack(gstack_struct** stack, void* elem) {
  check(stack != nullptr, "push_on_gstack");
  *stack = new gstack_struct{elem, *stack};
}

// The stack must not be empty. The cell is deleted here, so its element is read first; the element
// stays with the caller.
void* __pop_from_gstack(gstack_struct** stack) {
  check(stack != nullptr && *stack != nullptr, "__pop_from_gstack");
  gstack_struct* top = *stack;
  *stack = top->p_next;
  void* elem = top->elem;
  delete top;
  return elem;
}
