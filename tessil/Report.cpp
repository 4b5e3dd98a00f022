// Error and warning lines of the library, the output-version selector, checked numbers.
#include "tessil/Report.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>

#include "hubkit6/FatalError.h"
#include "tessil/OutputVersion.h"

namespace tessil {

// Writes error and warning lines, converts decimal text strictly and holds the output version that
// printing code asks about. ReportError ends in hubkit6::Fail, so CheckedInt needs no fallback
// value after a failed ParseInt. The version is one global pointer, compared by address with the
// two tags, and it starts at sc8.
void ReportError(const char* text) {
  std::cout.flush();
  std::cerr << "ERROR : " << text << std::endl;
  hubkit6::Fail(1);
}

void ReportError(const std::string& text) { ReportError(text.c_str()); }

void ReportWarning(const char* text) { std::cerr << "WARNING : " << text << std::endl; }

void ReportWarning(const std::string& text) { ReportWarning(text.c_str()); }

bool ParseInt(const char* text, int& value) {
  if (!text) return false;
  const char* p = text;
  if (*p == '-') ++p;
  if (*p == '\0') return false;
  for (const char* q = p; *q; ++q)
    if (*q < '0' || *q > '9') return false;
  // strtol leaves errno alone on success, so an old ERANGE would reject a good number.
  errno = 0;
  const long v = std::strtol(text, nullptr, 10);
  // Where long is wider than int, 2147483648 converts without ERANGE and only the INT_MAX test
  // stops it.
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

int CheckedInt(const char* text) {
  int v = 0;
  if (!ParseInt(text, v)) ReportError(std::string("number out of range: ") + (text ? text : ""));
  return v;
}

const ScOutputTag Sc8OutputTag = {"sc8"};
const ScOutputTag Sc6OutputTag = {"sc6"};
const ScOutputTag* ScOutputVersion = &Sc8OutputTag;

bool IsSc6Output() { return ScOutputVersion == &Sc6OutputTag; }
bool IsSc8Output() { return ScOutputVersion == &Sc8OutputTag; }
void SetSc6Output() { ScOutputVersion = &Sc6OutputTag; }

}  // namespace tessil
