// The hash of identifier texts and the open-addressed keyword tables of the two scanners.
#include "bexil/keywords.h"

namespace bexil {

int hash_function_on_ident(const char* ident, int num_slots) {
  int h = 0;
  for (const char* p = ident; *p; ++p) {
    // Bytes above 127 count as negative, as signed characters do; the remainder
    // is kept non-negative so that it always names a slot.
    h = (h + static_cast<signed char>(*p)) % num_slots;
    if (h < 0) h += num_slots;
  }
  return h;
}

void fill_keyword_table(keyword_table_s* table, const keyword_s* keywords, int count) {
  for (auto& slot : table->slots) slot = nullptr;
  for (int i = 0; i < count; ++i) {
    int slot = hash_function_on_ident(keywords[i].word, KEYWORD_TABLE_SLOTS);
    while (table->slots[slot]) slot = (slot + 1) % KEYWORD_TABLE_SLOTS;
    table->slots[slot] = &keywords[i];
  }
}

int lookup_keyword(const keyword_table_s* table, const std::string& word) {
  int slot = hash_function_on_ident(word.c_str(), KEYWORD_TABLE_SLOTS);
  for (int probes = 0; probes < KEYWORD_TABLE_SLOTS; ++probes) {
    const keyword_s* k = table->slots[slot];
    if (k && word == k->word) return k->token;
    slot = (slot + 1) % KEYWORD_TABLE_SLOTS;
  }
  return 0;
}

}  // namespace bexil
