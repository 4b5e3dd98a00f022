// Plain containers of the converter: position tables, identifier hash tables, lists,
// bit arrays and stacks, each a record handled by free functions.
#ifndef BEXIL_CONTAINERS_H
#define BEXIL_CONTAINERS_H

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// Slots are allocated on first use, so an announced size costs nothing until filled.
struct table_by_index_struct {
  std::vector<void*> content;
  int size = 0;     // number of slots
  int current = 0;  // next position for sequential insertion and reading
};

struct int_table_by_index_struct {
  std::vector<int> content;
  int size = 0;
  int current = 0;
};

struct table_by_ident_entry_struct {
  std::string ident;  // owned copy of the key
  void* elem;         // borrowed
  table_by_ident_entry_struct* next;
};

struct table_by_ident_struct {
  int num_elems = 0;  // not maintained
  int num_slots = 0;
  int current_slot = 0;
  table_by_ident_entry_struct* current_entry = nullptr;
  std::vector<table_by_ident_entry_struct*> slots;
  // Newest entry of every key, so that a lookup does not walk its slot's chain.
  std::unordered_map<std::string, table_by_ident_entry_struct*> index;
};

struct glist_struct {
  void* elem;
  glist_struct* p_next;
};

struct int_list_struct {
  int elem;
  int_list_struct* p_next;
};

struct bitarray_struct {
  int size = 0;  // number of bits
  std::vector<uint32_t> content;
};

struct gstack_struct {
  void* elem;
  gstack_struct* p_next;
};

// A copy of cell in storage that lasts as long as the program. For small records
// that are never freed one by one (list cells, net references): they come from
// large blocks rather than one allocation each, through which malloc spends 32
// bytes on a cell of 16. The store itself is never destroyed.
template <class Cell>
Cell* new_lasting_cell(const Cell& cell) {
  static auto* cells = new std::deque<Cell>;
  cells->push_back(cell);
  return &cells->back();
}

// A failed argument check is a programming error: message, then abort.
[[noreturn]] void container_failure(const char* what);

void init_table_by_index(table_by_index_struct* table, int size);
void* __elem_in_table_by_index(const table_by_index_struct* table, int i);
bool is_in_table_by_index(const table_by_index_struct* table, int i);
void insert_in_table_by_index(table_by_index_struct* table, int i, void* elem);
void insert_next_in_table_by_index(table_by_index_struct* table, void* elem);
void* __next_in_table_by_index(table_by_index_struct* table);
bool is_at_the_end_of_table_by_index(const table_by_index_struct* table);
void rewind_table_by_index(table_by_index_struct* table);
void resize_table_by_index(table_by_index_struct* table, int n);

void init_int_table_by_index(int_table_by_index_struct* table, int size);
int elem_in_int_table_by_index(const int_table_by_index_struct* table, int i);
void insert_in_int_table_by_index(int_table_by_index_struct* table, int i, int elem);
void insert_next_in_int_table_by_index(int_table_by_index_struct* table, int elem);
bool is_at_the_end_of_int_table_by_index(const int_table_by_index_struct* table);
void rewind_int_table_by_index(int_table_by_index_struct* table);
void resize_int_table_by_index(int_table_by_index_struct* table, int n);

// Sum of the key's characters, reduced modulo num_slots after each addition.
int hash_function_on_ident(const char* ident, int num_slots);
void init_table_by_ident(table_by_ident_struct* table, int num_slots);
void insert_in_table_by_ident(table_by_ident_struct* table, const char* ident, void* elem);
void* __elem_in_table_by_ident(const table_by_ident_struct* table, const char* ident);
bool is_in_table_by_ident(const table_by_ident_struct* table, const char* ident);
void* __next_in_table_by_ident(table_by_ident_struct* table);

glist_struct* append_to_glist(glist_struct* list, void* elem);
int_list_struct* append_to_int_list(int_list_struct* list, int n);
int size_of_glist(const glist_struct* list);
int size_of_int_list(const int_list_struct* list);
bool is_in_glist(const glist_struct* list, const void* elem);
glist_struct* copy_glist(const glist_struct* list);
int_list_struct* copy_int_list(const int_list_struct* list);
int first_in_int_list(const int_list_struct* list);

void init_bitarray(bitarray_struct* array, int size);
void set_in_bitarray(bitarray_struct* array, int i);
void unset_in_bitarray(bitarray_struct* array, int i);
bool is_set_in_bitarray(const bitarray_struct* array, int i);

void push_on_gstack(gstack_struct** stack, void* elem);
void* __pop_from_gstack(gstack_struct** stack);

#endif
