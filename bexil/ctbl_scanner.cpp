// Hand-written scanner of control tables; every character read is echoed while the
// echo is on, so the declaration part reaches the output exactly as written.
#include <climits>
#include <cstdio>
#include <deque>
#include <string>

#include "bexil/ctbl.h"
#include "bexil/keywords.h"
#include "ctbl_parser.h"
#include "hubkit6/FatalError.h"

namespace bexil {

namespace {

// Differs from EOF and from the codes 0 to 255 that getc gives, so that the end of the file can
// itself stay in the lookahead.
constexpr int kNoChar = -2;  // no lookahead character read yet

// "return", "input" and "kill" stand twice, as in the table this scanner has always had.
const keyword_s kKeywords[] = {
    {"instances", CTBL_K_INSTANCES}, {"end", CTBL_K_END},
    {"types", CTBL_K_TYPES}, {"module", CTBL_K_MODULE},
    {"endmodule", CTBL_K_ENDMODULE}, {"root", CTBL_K_ROOT},
    {"constants", CTBL_K_CONSTANTS}, {"value", CTBL_K_VALUE},
    {"functions", CTBL_K_FUNCTIONS}, {"procedures", CTBL_K_PROCEDURES},
    {"tasks", CTBL_K_TASKS}, {"execs", CTBL_K_EXECS},
    {"input", CTBL_K_INPUT}, {"output", CTBL_K_OUTPUT},
    {"inputoutput", CTBL_K_INPUTOUTPUT}, {"local", CTBL_K_LOCAL},
    {"sensor", CTBL_K_SENSOR}, {"return", CTBL_K_RETURN},
    {"signals", CTBL_K_SIGNALS}, {"bool", CTBL_K_BOOL},
    {"pure", CTBL_K_PURE}, {"single", CTBL_K_SINGLE},
    {"multiple", CTBL_K_MULTIPLE}, {"exclusions", CTBL_K_EXCLUSIONS},
    {"implications", CTBL_K_IMPLICATIONS}, {"variables", CTBL_K_VARIABLES},
    {"goto", CTBL_K_GOTO}, {"if", CTBL_K_IF},
    {"call", CTBL_K_CALL}, {"return", CTBL_K_RETURN},
    {"reset", CTBL_K_RESET}, {"combine", CTBL_K_COMBINE},
    {"start", CTBL_K_START}, {"kill", CTBL_K_KILL},
    {"suspend", CTBL_K_SUSPEND}, {"activate", CTBL_K_ACTIVATE},
    {"dsz", CTBL_K_DSZ}, {"input", CTBL_K_INPUT},
    {"actions", CTBL_K_ACTIONS}, {"pauses", CTBL_K_PAUSES},
    {"trace", CTBL_K_TRACE}, {"main", CTBL_K_MAIN},
    {"sorted", CTBL_K_SORTED}, {"sc8", CTBL_K_SC8},
    {"previous", CTBL_K_PREVIOUS}, {"trap", CTBL_K_TRAP},
    {"kill", CTBL_K_KILL}, {"controls", CTBL_K_CONTROLS},
    {"halting", CTBL_K_HALTING}, {"go", CTBL_K_GO},
    {"res", CTBL_K_RES}, {"s_kill", CTBL_K_S_KILL},
    {"d_kill", CTBL_K_D_KILL}, {"d_stay", CTBL_K_D_STAY},
    {"s_k0", CTBL_K_S_K0}, {"d_k0", CTBL_K_D_K0},
    {"s_k1", CTBL_K_S_K1}, {"d_k1", CTBL_K_D_K1},
    {"sel", CTBL_K_SEL}, {"ext_out", CTBL_K_EXT_OUT},
    {"ext_in", CTBL_K_EXT_IN}, {"halt", CTBL_K_HALT},
    {"dependencies", CTBL_K_DEPENDENCIES},
};

// The slots point into kKeywords, and a word listed twice takes two slots with the same token.
// Filling looks for a free slot without limit, so the list must not outgrow KEYWORD_TABLE_SLOTS.
const keyword_table_s kKeywordTable(kKeywords, sizeof kKeywords / sizeof kKeywords[0]);

// The scanner of one read; every character goes through getce.
class Scanner {
 public:
  // A scanner is built anew for each token, so whatever must outlast one token, such as the
  // lookahead and the line count, is kept in the reader.
  Scanner(ctbl_reader_s& reader, CTBLYYSTYPE* lval) : r_(reader), lval_(lval) {}
  int Next();

 private:
  // Reading a character also echoes it, so the character after a token has been echoed by the time
  // the token is returned. A change of the echo flag acts from the character after that one.
  int Peek() {
    if (r_.lookahead == kNoChar) r_.lookahead = getce(r_);
    return r_.lookahead;
  }
  void Advance() { r_.lookahead = getce(r_); }
  // Callers rule out EOF first, since the cast would turn it into an ordinary character.
  void Take() {
    r_.token_text.push_back(static_cast<char>(Peek()));
    Advance();
  }
  // token_text is cleared for the next token, so the parser gets a pointer into the pool instead;
  // it holds until initialize_ctbl_scanner empties the pool.
  const char* Pooled(const std::string& text) {
    r_.token_pool.push_back(text);
    return r_.token_pool.back().c_str();
  }
  [[noreturn]] void Error(const char* text) { ctblyyerror(r_, text); }
  int ReadWord();
  void ReadExponent();
  int ReadNumber();
  int ReadString();
  int ReadPragma();

  ctbl_reader_s& r_;
  CTBLYYSTYPE* lval_;
};

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int Scanner::ReadWord() {
  while (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '_') Take();
  // A keyword counts as one only with its colon: "end:" gives CTBL_K_END, while "end" alone is an
  // identifier.
  if (Peek() == ':') {
    std::string word = r_.token_text;
    Take();
    if (int token = lookup_keyword(&kKeywordTable, word)) return token;
  }
  lval_->text = Pooled(r_.token_text);
  return CTBL_IDENT;
}

// Exponent: "e" or "E", an optional "+", at least one digit.
void Scanner::ReadExponent() {
  Take();
  if (Peek() == '+') Take();
  // A minus sign fails this test too, so "1e-5" ends the run.
  if (!IsDigit(Peek())) Error("Bad float number (exp missing)");
  while (IsDigit(Peek())) Take();
}

int Scanner::ReadNumber() {
  while (IsDigit(Peek())) Take();
  // A dot or an exponent makes the number a float, even with no digit after the dot, as in "12.".
  bool is_float = false;
  if (Peek() == '.') {
    is_float = true;
    Take();
    while (IsDigit(Peek())) Take();
  }
  if (Peek() == 'e' || Peek() == 'E') {
    is_float = true;
    ReadExponent();
  }
  if (is_float) {
    // "2.5f" gives the text "2.5"; after an integer an "f" is left for the next token.
    if (Peek() == 'f') Advance();  // the final "f" is dropped
    lval_->text = Pooled(r_.token_text);
    return CTBL_FLOAT;
  }
  // Numbers are ints everywhere in the tables; a larger one cannot be stored.
  long long value = 0;
  for (char c : r_.token_text) {
    value = value * 10 + (c - '0');
    // Tested after each digit, so value is at most INT_MAX before it is multiplied and the long
    // long cannot overflow.
    if (value > INT_MAX) Error("integer out of range");
  }
  lval_->value = static_cast<int>(value);
  return CTBL_INTEGER;
}

int Scanner::ReadString() {
  Advance();  // opening quote
  for (;;) {
    int c = Peek();
    if (c == EOF) Error("EOF in string");
    if (c == '\n') Error("string wrapped");
    // Stepping past c first lets a quote be judged by the character after it: "a""b" in the table
    // gives the text a"b.
    Advance();
    if (c == '"') {
      if (Peek() != '"') break;
      Advance();  // a doubled quote stands for one
    }
    r_.token_text.push_back(static_cast<char>(c));
  }
  lval_->text = Pooled(r_.token_text);
  return CTBL_STRING;
}

int Scanner::ReadPragma() {
  Take();
  for (;;) {
    int c = Peek();
    if (c == EOF) Error("EOF in Quorin pragma");
    if (c == '\n') Error("Quorin pragma wrapped");
    Take();
    if (c == '%') break;
  }
  lval_->text = Pooled(r_.token_text);
  return CTBL_PRAGMA;
}

}  // namespace

int getce(ctbl_reader_s& reader) {
  int c = std::getc(reader.ctblin);
  if (c != EOF && reader.ctblscanner_echoes) std::putc(c, reader.ctblout);
  return c;
}

// Must run before the first ctblyylex on a reader, because Peek fetches a character only when it
// finds kNoChar. Token texts handed out earlier are lost with the pool.
void initialize_ctbl_scanner(ctbl_reader_s& reader) {
  reader.lookahead = kNoChar;
  reader.line_counter = 0;
  reader.ctblscanner_echoes = 0;
  reader.token_text.clear();
  reader.token_pool.clear();
}

int ctblyylex(CTBLYYSTYPE* lval, ctbl_reader_s& reader) { return Scanner(reader, lval).Next(); }

int Scanner::Next() {
  for (;;) {
    r_.token_text.clear();
    int c = Peek();
    // EOF stays in the lookahead, so a further call reports the end again without reading.
    if (c == EOF) return CTBL_YYEOF;
    if (IsLetter(c) || c == '_') return ReadWord();
    if (IsDigit(c)) return ReadNumber();
    switch (c) {
      case '"':
        return ReadString();
      case '%':
        return ReadPragma();
      case ' ':
      case '\t':
      case '\f':
        Advance();
        continue;
      case '\n':
        Advance();
        ++r_.line_counter;
        continue;
      case '-':
        Advance();
        if (Peek() != '-') return '-';
        while (Peek() != '\n') {
          if (Peek() == EOF) Error("Unexpected EOF");
          Advance();
        }
        continue;
      case '^':
        // Error does not return, hence no break.
        Error("character ^ not allowed");
      case '\0':
        Advance();
        // The character's own code would be 0, which a yacc parser takes for the end of input.
        return CTBL_BADCHAR;
      default:
        Advance();
        return static_cast<unsigned char>(c);
    }
  }
}

void ctblyyerror(ctbl_reader_s& reader, const char* text) {
  std::string message = text;
  if (message == "memory exhausted") message = "yacc stack overflow";
  // Sends out the text echoed so far before the message appears. The line count starts at 0, so an
  // error on the first line is reported with 0.
  std::fflush(stdout);
  std::fprintf(stderr, "### %d : %s\n", reader.line_counter, message.c_str());
  hubkit6::Fail(255);
}

}  // namespace bexil
