// String store, number-to-text array and symbol table of the utility package.
#include "hadel/VORSAK/symbols.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vorsak {

StringTape::StringTape() { init(5041); }

StringTape::~StringTape() { release(); }

void StringTape::release() {
  if (hash_table != nullptr) {
    for (int b = 0; b < hash_size; ++b) {
      for (STapeHashItem* it = hash_table[b]; it != nullptr;) {
        STapeHashItem* next = it->next;
        delete it;
        it = next;
      }
    }
    delete[] hash_table;
    hash_table = nullptr;
  }
  STapePage* lists[] = {cur_page, big_pages};
  for (STapePage* p : lists) {
    while (p != nullptr) {
      STapePage* next = p->next;
      ::operator delete(p);
      p = next;
    }
  }
  cur_page = big_pages = nullptr;
}

void StringTape::init(int size) {
  release();
  hash_size = size > 0 ? size : 1;
  hash_table = new STapeHashItem*[hash_size]();
  nb_strings = nb_occupied = nb_col_max = 0;
  cur_page = static_cast<STapePage*>(::operator new(sizeof(STapePage)));
  cur_page->next = nullptr;
  free_in_cur_page = STapePage::kTextSize;
  ruban = cur_page->tab;
}

unsigned StringTape::hash_code(const char* text) const {
  uint32_t countdown = 8, total = 0, group = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (--countdown != 0) {
      group = group * 16 + (*p & 0x0Fu);
    } else {
      countdown = 8;
      total += group;
      group = *p & 0x0Fu;
    }
  }
  return (total + group) % static_cast<uint32_t>(hash_size);
}

STapeHashItem* StringTape::search(STapeHashItem* chain, const char* text) {
  int length = 0;
  for (STapeHashItem* it = chain; it != nullptr; it = it->next, ++length)
    if (std::strcmp(it->value, text) == 0) return it;
  if (length > nb_col_max) nb_col_max = length + 1;
  return nullptr;
}

const char* StringTape::new_string(const char* text) {
  size_t need = std::strlen(text) + 1;
  if (need > static_cast<size_t>(STapePage::kTextSize)) {
    // A text longer than a page gets a page of its own, kept apart so that the
    // current page goes on filling.
    STapePage* big = static_cast<STapePage*>(::operator new(offsetof(STapePage, tab) + need));
    big->next = big_pages;
    big_pages = big;
    std::memcpy(big->tab, text, need);
    return big->tab;
  }
  if (need > static_cast<size_t>(free_in_cur_page)) {
    STapePage* page = static_cast<STapePage*>(::operator new(sizeof(STapePage)));
    page->next = cur_page;
    cur_page = page;
    free_in_cur_page = STapePage::kTextSize;
    ruban = page->tab;
  }
  char* copy = ruban;
  std::memcpy(copy, text, need);
  ruban += need;
  free_in_cur_page -= static_cast<int>(need);
  return copy;
}

STapeHashItem* StringTape::internal_add(const char* text) {
  unsigned b = hash_code(text);
  if (hash_table[b] == nullptr) ++nb_occupied;
  if (STapeHashItem* found = search(hash_table[b], text)) return found;
  STapeHashItem* item = new STapeHashItem{new_string(text), ++nb_strings, hash_table[b]};
  hash_table[b] = item;
  return item;
}

STapeHashItem* StringTape::internal_find(const char* text) const {
  for (STapeHashItem* it = hash_table[hash_code(text)]; it != nullptr; it = it->next)
    if (std::strcmp(it->value, text) == 0) return it;
  return nullptr;
}

void StringTape::print_statistics(FILE* stream) const {
  std::fprintf(stream, "hash size  : %5d\n", hash_size);
  std::fprintf(stream, "occupied   : %5d\n", nb_occupied);
  std::fprintf(stream, "coll max   : %5d\n", nb_col_max);
  std::fprintf(stream, "nb strings : %5d\n", nb_strings);
}

StringArray::StringArray(int page_size, int first_index)
    : page(new const char*[page_size > 0 ? page_size : 1]()),
      page_size(page_size > 0 ? page_size : 1),
      first_index(first_index) {}

StringArray::~StringArray() {
  // Parts are released one after the other, not by recursion.
  StringArray* part = next_part;
  next_part = nullptr;
  while (part != nullptr) {
    StringArray* following = part->next_part;
    part->next_part = nullptr;
    delete part;
    part = following;
  }
}

const char*& StringArray::operator[](int i) {
  // Entry i lies in part i / page_size of the chain; a part is made on first
  // use, and the part before it then counts as full.
  if (parts.empty()) parts.push_back(this);
  size_t k = static_cast<size_t>(i / page_size);
  while (parts.size() <= k) {
    StringArray* last = parts.back();
    last->next_part = new StringArray(page_size, last->first_index + page_size);
    last->bound = page_size - 1;
    parts.push_back(last->next_part);
  }
  StringArray* part = parts[k];
  int j = i - static_cast<int>(k) * page_size;
  if (j > part->bound) part->bound = j;
  return part->page[j];
}

SymbolTable::SymbolTable(int page_size)
    : strings(new StringTape()), table_page_size(page_size), table(new StringArray(page_size, 0)) {}

int SymbolTable::add(const std::string& text) {
  int number = 0;
  find_then_add(number, text);
  return number;
}

int SymbolTable::find(const std::string& text) const {
  STapeHashItem* item = strings->internal_find(text.c_str());
  return item != nullptr ? item->index : 0;
}

STapeHashItem* SymbolTable::enter(const std::string& text, bool& known) {
  int before = strings->get_nb_strings();
  STapeHashItem* item = strings->internal_add(text.c_str());
  known = strings->get_nb_strings() == before;
  if (!known) {
    (*table)[nb_symbols] = item->value;
    ++nb_symbols;
  }
  return item;
}

int SymbolTable::find_then_add(int& number, const std::string& text) {
  bool known = false;
  number = enter(text, known)->index;
  return known ? 1 : 0;
}

const char* SymbolTable::intern(const std::string& text) {
  bool known = false;
  return enter(text, known)->value;
}

const char* SymbolTable::operator[](int n) const {
  if (n < 1 || n > nb_symbols) return nullptr;
  return (*table)[n - 1];
}

void SymbolTable::print() const {
  for (int n = 1; n <= nb_symbols; ++n) std::printf("symbol[%3d]= \"%s\"\n", n, (*this)[n]);
}

}  // namespace vorsak
