// The scanner of oc5/ssc5 text: one read-ahead character, a growable token text, and
// the pending pragma list that the grammar hands to the construct it ends.
#ifndef COMMON_READER_SCANNER_H
#define COMMON_READER_SCANNER_H

#include <cstdio>
#include <string>

#include "common/Pragma.h"

namespace common {
namespace reader {

struct Token {
  int code = 0;
  std::string text;  // the token's text (the number's digits, the word, the string value)
  long long value = 0;  // INTEGER only
  int line = 0;
};

class Scanner {
 public:
  void Start(std::FILE* in);
  Token Next();
  // Reads on over blanks, comments and pragmas up to the next significant character.
  void SkipToSignificant();
  // Hands over the pending pragma list and starts a new one.
  PragmaList* TakePending();
  void DropPending();
  const std::string& LastText() const { return last_; }
  int line_ = 1;
  std::string inputName_ = "stdin";
  // Reports a syntax error with the current input, line and text; never returns.
  [[noreturn]] void Error(const std::string& text);

 private:
  int Get();  // the next character of the input, or EOF
  void Advance() { current_ = Get(); }
  // Skips what is not significant; true when a '-' has been taken that starts a token.
  bool Skip();
  void ReadPragma();
  void SkipLustrePragma();

  std::FILE* in_ = nullptr;
  int current_ = ' ';
  bool pendingMinus_ = false;  // a '-' not followed by '-' was taken while skipping
  std::string text_;
  std::string last_;
  PragmaList* pending_ = nullptr;
};

}  // namespace reader
}  // namespace common

#endif
