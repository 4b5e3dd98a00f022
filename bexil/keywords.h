// Open-addressed keyword tables of the two scanners: 257 slots, a word's slot is the
// sum of its characters modulo 257, collisions take the next free slot.
#ifndef BEXIL_KEYWORDS_H
#define BEXIL_KEYWORDS_H

#include <string>

struct keyword_s {
  const char* word;  // without its dot or colon
  int token;
};

constexpr int KEYWORD_TABLE_SLOTS = 257;

struct keyword_table_s {
  const keyword_s* slots[KEYWORD_TABLE_SLOTS] = {};
};

void fill_keyword_table(keyword_table_s* table, const keyword_s* keywords, int count);
// The token of a keyword, or 0 once the probe has gone round the table.
int lookup_keyword(const keyword_table_s* table, const std::string& word);

#endif
