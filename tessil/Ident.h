// Identifiers of the sc model: letters, digits, '_' and '$' only.
#ifndef TESSIL_IDENT_H
#define TESSIL_IDENT_H

#include <ostream>

namespace tessil {

class Ident {
 public:
  // Copies the text, replacing every other character by 'x' (with one warning).
  explicit Ident(const char* text);
  explicit Ident(const Ident* other);
  Ident(const Ident&) = delete;
  Ident& operator=(const Ident&) = delete;
  ~Ident();

  const char* Name() const { return _text; }
  bool operator==(const Ident& other) const;
  bool operator!=(const Ident& other) const { return !(*this == other); }

 private:
  void Init(const char* text);
  char* _text;
};

std::ostream& operator<<(std::ostream& os, const Ident& id);

// A new zero-terminated copy of the text (null copies as an empty text); free with delete[].
char* CopyText(const char* text);

}  // namespace tessil

#endif
