// Identifiers: copied, with characters outside [A-Za-z0-9_$] replaced by 'x'.
#include "tessil/Ident.h"

#include <cstring>

#include "tessil/Report.h"

namespace tessil {

// Makes owned copies of identifier texts, treating null as empty. Both constructors go through
// Init, which repairs the text while copying.
Ident::Ident(const char* text) { Init(text ? text : ""); }

Ident::Ident(const Ident* other) { Init(other ? other->Name() : ""); }

void Ident::Init(const char* text) {
  size_t n = std::strlen(text);
  _text = new char[n + 1];
  bool repaired = false;
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    // Compares plain ranges, so the result does not depend on the locale. The text a.b-c becomes
    // axbxc.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '$';
    if (!ok) repaired = true;
    _text[i] = ok ? c : 'x';
  }
  _text[n] = '\0';
  // Comes after the loop, so several bad characters give one warning.
  if (repaired) ReportWarning("Identificator initialized with bad string");
}

Ident::~Ident() { delete[] _text; }

bool Ident::operator==(const Ident& other) const {
  return std::strcmp(_text, other._text) == 0;
}

std::ostream& operator<<(std::ostream& os, const Ident& id) { return os << id.Name(); }

char* CopyText(const char* text) {
  if (!text) text = "";
  const size_t n = std::strlen(text);
  char* copy = new char[n + 1];
  // The extra byte carries the terminating zero along.
  std::memcpy(copy, text, n + 1);
  return copy;
}

}  // namespace tessil
