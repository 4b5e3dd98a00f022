// The hash of identifier texts, and the open-addressed keyword tables of the two
// scanners: 257 slots, a word's slot is its hash modulo 257, collisions take the next
// free slot.
#ifndef BEXIL_KEYWORDS_H
#define BEXIL_KEYWORDS_H

#include <string>

namespace bexil {

struct keyword_s {
  const char* word;  // without its dot or colon
  int token;
};

constexpr int KEYWORD_TABLE_SLOTS = 257;

struct keyword_table_s;
void fill_keyword_table(keyword_table_s* table, const keyword_s* keywords, int count);

struct keyword_table_s {
  keyword_table_s(const keyword_s* keywords, int count) { fill_keyword_table(this, keywords, count); }
  const keyword_s* slots[KEYWORD_TABLE_SLOTS] = {};
};

// Sum of the key's characters (signed), reduced modulo num_slots after each addition.
int hash_function_on_ident(const char* ident, int num_slots);

// The token of a keyword, or 0 once the probe has gone round the table.
int lookup_keyword(const keyword_table_s* table, const std::string& word);

}  // namespace bexil

#endif
