// Scanner of oc5/ssc5 text.
#include "common/reader/Scanner.h"

#include "common/Common.h"
#include "common/reader/Reader.h"
#include "hubkit6/FatalError.h"

namespace common {
namespace reader {

namespace {
// The longest pragma text between its two percent signs.
constexpr size_t MAX_PRAGMA_LENGTH = 102397;

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

// Nothing is read here: current_ begins as a blank, and Next puts a blank back after the end of
// input, so the next Skip fetches the first character of in. A list already pending is kept.
void Scanner::Start(std::FILE* in) {
  in_ = in;
  line_ = 1;
  pendingMinus_ = false;
  if (!pending_) pending_ = new PragmaList;
}

int Scanner::Get() { return std::getc(in_); }

void Scanner::Error(const std::string& text) {
  SyntaxErrorLastToken(inputName_.c_str(), line_, text.c_str());
  hubkit6::Fail(1);
}

// The result is never null and belongs to the caller; DropPending deletes it at once.
PragmaList* Scanner::TakePending() {
  PragmaList* p = pending_ ? pending_ : new PragmaList;
  pending_ = new PragmaList;
  return p;
}

void Scanner::DropPending() { delete TakePending(); }

// text_ keeps both percent signs, because ParsePragma gets the whole text. The length test counts
// the opening sign, so 102397 characters still fit between the two. A line end inside is refused,
// so line_ needs no update here.
void Scanner::ReadPragma() {
  text_ = "%";
  Advance();
  while (current_ != '%') {
    if (current_ == EOF || current_ == '\n' || text_.size() > MAX_PRAGMA_LENGTH) Error(text_);
    text_ += static_cast<char>(current_);
    Advance();
  }
  text_ += '%';
  Advance();
  if (!pending_) pending_ = new PragmaList;
  if (!ParsePragma(text_, *pending_)) Error(text_);
}

void Scanner::SkipLustrePragma() {
  text_ = "^";
  Advance();
  while (current_ != '^') {
    if (current_ == EOF || current_ == '\n') Error(text_);
    text_ += static_cast<char>(current_);
    Advance();
  }
  Advance();
}

bool Scanner::Skip() {
  // A minus taken by an earlier call has to wait for Next; otherwise a SkipToSignificant in
  // between would lose the token.
  if (pendingMinus_) return true;
  for (;;) {
    if (IsBlank(current_)) {
      Advance();
    } else if (current_ == '\n') {
      ++line_;
      Advance();
    } else if (current_ == '%') {
      ReadPragma();
    } else if (current_ == '^') {
      SkipLustrePragma();
    } else if (current_ == '-') {
      // With one character of read-ahead, the minus must be consumed before a second one can show
      // that a comment starts.
      Advance();
      if (current_ != '-') {
        pendingMinus_ = true;
        return true;
      }
      // The line end is left to the outer loop, which counts it. A comment cut off by the end of
      // input is an error.
      while (current_ != '\n') {
        if (current_ == EOF) Error("--");
        Advance();
      }
    } else {
      return false;
    }
  }
}

void Scanner::SkipToSignificant() { Skip(); }

Token Scanner::Next() {
  Token t;
  if (Skip()) {
    pendingMinus_ = false;
    t.code = '-';
    t.text = "-";
    t.line = line_;
    last_ = t.text;
    return t;
  }
  t.line = line_;
  int c = current_;
  if (c == EOF) {
    t.code = END_OF_INPUT;
    current_ = ' ';  // the next input starts afresh
    last_ = "";
    return t;
  }
  text_.clear();
  if (IsLetter(c)) {
    while (IsLetter(current_) || IsDigit(current_)) {
      text_ += static_cast<char>(current_);
      Advance();
    }
    // A colon directly behind a word belongs to it: "end:" is one token, while "end :" gives a
    // word and then a colon.
    if (current_ == ':') {
      text_ += ':';
      Advance();
    }
    int code = KeywordCode(text_.c_str());
    t.code = code ? code : text_.compare(0, 8, "_assign_") == 0 ? ASSIGN_WORD : IDENT;
  } else if (IsDigit(c)) {
    while (IsDigit(current_)) {
      text_ += static_cast<char>(current_);
      Advance();
    }
    bool real = false;
    if (current_ == '.') {
      real = true;
      text_ += '.';
      Advance();
      while (IsDigit(current_)) {
        text_ += static_cast<char>(current_);
        Advance();
      }
    }
    if (current_ == 'e' || current_ == 'E') {
      real = true;
      text_ += static_cast<char>(current_);
      Advance();
      if (current_ == '+' || current_ == '-') {
        text_ += static_cast<char>(current_);
        Advance();
      }
      if (!IsDigit(current_)) Error(text_);
      while (IsDigit(current_)) {
        text_ += static_cast<char>(current_);
        Advance();
      }
    }
    if (real) {
      // The f is taken but not stored: 1.5f gives FLOAT with the text 1.5. Without a point or
      // exponent it is not looked at, so 1f is INTEGER 1 followed by a word.
      if (current_ == 'f') {
        Advance();
        t.code = FLOAT;
      } else {
        t.code = DOUBLE;
      }
    } else {
      t.code = INTEGER;
      long long v = 0;
      // The limit is tested after each digit, so v never passes 21474836479 and long input cannot
      // overflow it.
      for (char d : text_) {
        v = v * 10 + (d - '0');
        if (v > 2147483647LL) Error(text_);  // no number of the format exceeds an int
      }
      t.value = v;
    }
  } else if (c == '"') {
    Advance();
    for (;;) {
      if (current_ == EOF || current_ == '\n') Error("\"" + text_);
      // A doubled quote stands for one, so "a""b" has the value a"b: the first quote is dropped
      // and the second is stored below. Anything else after a quote ends the string.
      if (current_ == '"') {
        Advance();
        if (current_ != '"') break;
      }
      text_ += static_cast<char>(current_);
      Advance();
    }
    t.code = STRING;
  } else {
    text_ = std::string(1, static_cast<char>(c));
    Advance();
    // A NUL byte is an ordinary character: only the end of the stream ends the input.
    t.code = c == 0 ? 256 : static_cast<unsigned char>(c);
  }
  t.text = text_;
  last_ = text_;
  return t;
}

}  // namespace reader
}  // namespace common
