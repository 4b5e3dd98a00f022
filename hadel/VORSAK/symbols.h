// String interning for hadel: a hashed string store on fixed pages and a symbol
// table that numbers every distinct text from 1.
#ifndef HADEL_VORSAK_SYMBOLS_H
#define HADEL_VORSAK_SYMBOLS_H

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vorsak {

// One stored text of a StringTape bucket chain.
struct STapeHashItem {
  const char* value;    // the stored copy, owned by the tape's pages
  int index;            // number of the text, from 1
  STapeHashItem* next;  // next item of the chain
};

// One page of text storage; pages are chained newest first.
struct STapePage {
  static const int kTextSize = 16380;
  STapePage* next;  // the page filled before this one
  char tab[kTextSize];
};

// String store with a hash index. Stored texts never move.
class StringTape {
 public:
  StringTape();
  explicit StringTape(int size) { init(size); }
  ~StringTape();
  StringTape(const StringTape&) = delete;
  StringTape& operator=(const StringTape&) = delete;

  void init(int size);
  STapeHashItem* internal_add(const char* text);
  STapeHashItem* internal_find(const char* text) const;
  const char* new_string(const char* text);
  STapeHashItem* search(STapeHashItem* chain, const char* text);
  unsigned hash_code(const char* text) const;
  void print_statistics(FILE* stream) const;

  int get_nb_strings() const { return nb_strings; }
  int get_nb_occupied() const { return nb_occupied; }
  int get_nb_col_max() const { return nb_col_max; }
  int get_hash_size() const { return hash_size; }

 private:
  void release();

  // Open-addressed index over all items, keyed by a full hash of the text, so
  // that a lookup costs about one comparison whatever the bucket chains hold.
  struct IndexSlot {
    uint64_t hash;
    STapeHashItem* item;  // nullptr: free slot
  };
  STapeHashItem* index_find(const char* text, uint64_t hash) const;
  void index_insert(STapeHashItem* item, uint64_t hash);

  STapeHashItem** hash_table = nullptr;  // one chain per bucket
  std::vector<int> chain_length;         // items of each bucket chain
  std::deque<STapeHashItem> items;       // storage of the items; they never move
  std::vector<IndexSlot> index;          // size a power of two, at most half full
  int hash_size = 0;
  int nb_strings = 0;
  int nb_occupied = 0;          // buckets that have held an item
  int nb_col_max = 0;           // longest chain seen
  STapePage* cur_page = nullptr;
  int free_in_cur_page = 0;     // bytes left in cur_page
  char* ruban = nullptr;        // where the next text goes in cur_page
  STapePage* big_pages = nullptr;  // pages made for texts longer than one page
};

// Growable array of text pointers made of linked fixed-size parts; entries
// never move once handed out.
class StringArray {
 public:
  StringArray(int page_size, int first_index);
  ~StringArray();
  StringArray(const StringArray&) = delete;
  StringArray& operator=(const StringArray&) = delete;

  const char*& operator[](int i);  // i >= 0
  int get_bound() const { return bound; }

 private:
  std::unique_ptr<const char*[]> page;
  int page_size;
  StringArray* next_part = nullptr;  // holds the following page_size entries
  int bound = -1;                    // highest index handed out in this part
  int first_index;                   // number of the first entry of this part
  // This part and the parts linked after it, in order, so that an entry is
  // reached without walking the chain (kept by the part that is asked).
  std::vector<StringArray*> parts;
};

// Interns texts and numbers them from 1. Texts are taken as they are (never as
// a format); the pointer handed out lives as long as the table.
class SymbolTable {
 public:
  explicit SymbolTable(int page_size = 1024);
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;

  int add(const std::string& text);
  int find(const std::string& text) const;  // 0 when never added
  int find_then_add(int& number, const std::string& text);  // 1 when known, 0 when new
  const char* operator[](int n) const;  // nullptr for a number never handed out
  // The stored copy of text, added when new.
  const char* intern(const std::string& text);
  int get_nb_symbols() const { return nb_symbols; }
  void print() const;
  void print_statistics(FILE* stream) const { strings->print_statistics(stream); }
  const StringTape& get_tape() const { return *strings; }

 private:
  // The tape's item of text, stored and numbered when new (known tells which).
  STapeHashItem* enter(const std::string& text, bool& known);

  int nb_symbols = 0;
  std::unique_ptr<StringTape> strings;
  int table_page_size;
  std::unique_ptr<StringArray> table;  // entry n-1 holds the text of symbol n
};

}  // namespace vorsak

#endif
