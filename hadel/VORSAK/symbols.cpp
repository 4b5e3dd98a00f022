// String store, number-to-text array and symbol table of the utility package.
#include "hadel/VORSAK/symbols.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vorsak {

// Stores each distinct text once and numbers it from 1, so equal texts share one pointer.
// SymbolTable::enter passes a text to StringTape::internal_add, which looks it up in an
// open-addressed index and copies it into a page only when it is new; enter then records the
// pointer in a StringArray, which leads from a number back to its text. The bucket chains feed the
// statistics, while internal_add and internal_find look up through the index. Pointers handed out
// last until the tape releases its pages.
StringTape::StringTape() { init(5041); }

StringTape::~StringTape() { release(); }

// Frees every page, so all texts and items handed out earlier become invalid. The index is left
// without slots, so init must run before the next lookup or insertion.
void StringTape::release() {
  delete[] hash_table;
  hash_table = nullptr;
  items.clear();
  index.clear();
  chain_length.clear();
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
  chain_length.assign(static_cast<size_t>(hash_size), 0);
  // The slot count must be a power of two, because probing wraps with size - 1 as a bit mask;
  // doubling keeps it so.
  index.assign(1024, IndexSlot{0, nullptr});
  nb_strings = nb_occupied = nb_col_max = 0;
  cur_page = static_cast<STapePage*>(::operator new(sizeof(STapePage)));
  cur_page->next = nullptr;
  free_in_cur_page = STapePage::kTextSize;
  ruban = cur_page->tab;
}

// Picks the bucket from the low four bits of each character, packed into groups that are summed.
// The first group takes seven characters and later ones up to eight, which just fills 32 bits. For
// "ab" the nibbles 1 and 2 give 1 * 16 + 2 = 18, hence bucket 18 of 5041.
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

namespace {

// 64-bit FNV-1a of the text; the index compares texts only when these agree.
uint64_t full_hash(const char* text) {
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    h ^= *p;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

STapeHashItem* StringTape::index_find(const char* text, uint64_t hash) const {
  size_t mask = index.size() - 1;
  for (size_t s = static_cast<size_t>(hash) & mask;; s = (s + 1) & mask) {
    const IndexSlot& slot = index[s];
    // An empty slot proves the text absent, since insertion takes the first free slot on the same
    // path. The loop relies on such a slot always existing, which the half-full limit ensures.
    if (slot.item == nullptr) return nullptr;
    if (slot.hash == hash && std::strcmp(slot.item->value, text) == 0) return slot.item;
  }
}

void StringTape::index_insert(STapeHashItem* item, uint64_t hash) {
  // nb_strings already counts the new item, so with 1024 slots the 513th text triggers the growth
  // to 2048. Old slots must be placed anew because the wider mask changes their starting
  // positions; their stored hashes spare reading the texts again.
  if (2 * static_cast<size_t>(nb_strings) > index.size()) {  // kept at most half full
    std::vector<IndexSlot> old(index.size() * 2, IndexSlot{0, nullptr});
    old.swap(index);
    size_t mask = index.size() - 1;
    for (const IndexSlot& slot : old) {
      if (slot.item == nullptr) continue;
      size_t s = static_cast<size_t>(slot.hash) & mask;
      while (index[s].item != nullptr) s = (s + 1) & mask;
      index[s] = slot;
    }
  }
  size_t mask = index.size() - 1;
  size_t s = static_cast<size_t>(hash) & mask;
  while (index[s].item != nullptr) s = (s + 1) & mask;
  index[s] = IndexSlot{hash, item};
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
  // A text is never split across pages, so the rest of the old page stays unused. The old page
  // remains chained because its texts are still in use.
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
  uint64_t hash = full_hash(text);
  if (STapeHashItem* found = index_find(text, hash)) return found;
  // A new text goes into its bucket chain; the statistics count as if that
  // chain had been searched to its end.
  unsigned b = hash_code(text);
  int& length = chain_length[b];
  if (length == 0) ++nb_occupied;
  if (length > nb_col_max) nb_col_max = length + 1;
  ++length;
  // The item takes the old chain head as its next, and its number is the count after the
  // increment, so the first text gets 1. The chains and the index keep the item's address, so
  // items must not move its elements when it grows.
  items.push_back(STapeHashItem{new_string(text), ++nb_strings, hash_table[b]});
  STapeHashItem* item = &items.back();
  hash_table[b] = item;
  index_insert(item, hash);
  return item;
}

STapeHashItem* StringTape::internal_find(const char* text) const {
  return index_find(text, full_hash(text));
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
  // i must not be negative. With 1024 entries a part, i = 2500 gives k = 2 and j = 2500 - 2048 =
  // 452, creating parts 1 and 2 if needed.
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

// Tells a new text from a known one by whether the tape's count rose. Symbol n goes into table
// slot n - 1, which matches item->index only while every text of this tape enters through here.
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

// Returns 1 when the text was already present and 0 when this call added it; number is set in both
// cases.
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
