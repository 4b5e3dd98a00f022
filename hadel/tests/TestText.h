// Helpers of the reader's unit tests: dc text as an open file or read as a
// package chain, row names as test names.
#ifndef HADEL_TESTS_TESTTEXT_H
#define HADEL_TESTS_TESTTEXT_H

#include <cctype>
#include <cstdio>
#include <string>

#include "hadel/DCReader.h"

namespace hadel {

// An open file that reads text (the caller closes it).
inline FILE* open_text(const std::string& text) {
  if (text.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

// The package chain read from text (nullptr after a syntax error).
inline DCPackage* parse(const std::string& text) {
  FILE* f = open_text(text);
  DCPackage* p = dc_parse(f);
  std::fclose(f);
  return p;
}

// A row name as a test name: letters and digits, the rest as underscores.
inline std::string test_name(const char* name) {
  std::string s = name;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

}  // namespace hadel

#endif
