// Hand-written scanner of the BLIF reader, one character of lookahead.
#include <cstdio>
#include <string>

#include "bexil/blif.h"
#include "bexil/keywords.h"
#include "blif_parser.h"
#include "hubkit6/FatalError.h"

namespace bexil {

namespace {

// Cuts the BLIF text into tokens for the parser, which calls blifyylex once per token. Each call
// builds a short-lived Scanner, while the lookahead character, the switches and the token texts
// live in blif_reader_s and carry over to the next call. Next skips or classifies one character at
// a time and leaves dotted words and names to ReadIdentOrKeyword. The parser's actions flip the
// newline and separator switches between tokens. This value differs from EOF and from every
// character that getc returns.
constexpr int kNoChar = -2;  // no lookahead character read yet

// Words are listed without their dot. Several share a token, so the grammar cannot tell idc from
// exdc, or one ignored word from another.
const keyword_s kKeywords[] = {
    {"model", BLIF_K_MODEL},
    {"inputs", BLIF_K_INPUTS},
    {"outputs", BLIF_K_OUTPUTS},
    {"clock", BLIF_K_CLOCK},
    {"end", BLIF_K_END},
    {"names", BLIF_K_NAMES},
    {"latch", BLIF_K_LATCH},
    {"subckt", BLIF_K_SUBCKT},
    {"search", BLIF_K_SEARCH},
    {"exdc", BLIF_K_EXDC},
    {"idc", BLIF_K_EXDC},
    {"area", BLIF_K_IGNORED},
    {"delay", BLIF_K_IGNORED},
    {"wire_load_slope", BLIF_K_IGNORED},
    {"wire", BLIF_K_IGNORED},
    {"input_arrival", BLIF_K_IGNORED},
    {"default_input_arrival", BLIF_K_IGNORED},
    {"output_required", BLIF_K_IGNORED},
    {"default_output_required", BLIF_K_IGNORED},
    {"input_drive", BLIF_K_IGNORED},
    {"default_input_drive", BLIF_K_IGNORED},
    {"output_load", BLIF_K_IGNORED},
    {"default_output_load", BLIF_K_IGNORED},
    {"gate", BLIF_K_IGNORED},
    {"mlatch", BLIF_K_IGNORED},
};

const keyword_table_s kKeywordTable(kKeywords, sizeof kKeywords / sizeof kKeywords[0]);

// The keyword token of a dotted word's text after the dot, or 0.
int IdentToToken(const std::string& word) { return lookup_keyword(&kKeywordTable, word); }

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
// Digits are left out, so the columns of a PLA row arrive as single-digit tokens; they may only
// continue a name.
bool StartsIdent(int c) { return IsLetter(c) || c == '_' || c == '[' || c == '.' || c == '/'; }
bool ContinuesIdent(int c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == ':' || c == '/' || c == '.';
}

// The scanner of one read, one character of lookahead.
class Scanner {
 public:
  Scanner(blif_reader_s& reader, BLIFYYSTYPE* lval) : r_(reader), lval_(lval) {}
  int Next();

 private:
  // Reads from the file only when nothing is held, so repeated calls return the same character.
  int Peek() {
    if (r_.lookahead == kNoChar) r_.lookahead = std::getc(r_.blifin);
    return r_.lookahead;
  }
  void Advance() { r_.lookahead = std::getc(r_.blifin); }
  int ReadIdentOrKeyword();

  blif_reader_s& r_;
  BLIFYYSTYPE* lval_;
};

int Scanner::ReadIdentOrKeyword() {
  std::string& text = r_.token_text;
  text.assign(1, static_cast<char>(Peek()));
  Advance();
  while (ContinuesIdent(Peek())) {
    text.push_back(static_cast<char>(Peek()));
    Advance();
  }
  // A closing bracket can only end a name: "[12]" is read as one identifier.
  if (Peek() == ']') {
    text.push_back(']');
    Advance();
  }
  if (text[0] == '.') {
    if (text.size() == 1) return BLIF_OTHER;  // a lone dot names nothing
    // An unknown dotted word is no error here; it falls through and becomes an identifier that
    // keeps its dot.
    if (int token = IdentToToken(text.substr(1))) return token;
  }
  std::string& kept = r_.texts[r_.next_text];
  // The two buffers alternate, so an identifier's text is overwritten only by the second
  // identifier after it; an action that needs it longer must copy it.
  r_.next_text ^= 1;
  kept = text;
  lval_->text = kept.c_str();
  return BLIF_IDENT;
}

}  // namespace

// The switch is tested when a character is classified, not when it is read, so it also governs a
// newline already held as lookahead. Tokens already returned are unaffected.
void blif_set_newlines(blif_reader_s& reader, bool on) { reader.newlines_on = on; }
void blif_set_separators(blif_reader_s& reader, bool on) { reader.separators_on = on; }

void initialize_blif_scanner(blif_reader_s& reader) {
  reader.lookahead = kNoChar;
  reader.newlines_on = false;
  reader.separators_on = false;
  reader.token_text.clear();
}

int blifyylex(BLIFYYSTYPE* lval, blif_reader_s& reader) { return Scanner(reader, lval).Next(); }

int Scanner::Next() {
  std::string& token_text = r_.token_text;
  for (;;) {
    int c = Peek();
    if (c == EOF) {
      // Forgets the end of file, so a further call would ask the stream again.
      r_.lookahead = kNoChar;
      token_text.clear();
      return BLIF_YYEOF;
    }
    if (StartsIdent(c)) return ReadIdentOrKeyword();
    token_text.assign(1, static_cast<char>(c));
    Advance();
    if (IsDigit(c)) {
      switch (c) {
        case '0': return BLIF_T0;
        case '1': return BLIF_T1;
        case '2': return BLIF_T2;
        case '3': return BLIF_T3;
        default: return BLIF_TDIGIT;
      }
    }
    switch (c) {
      case '-':
        return BLIF_DASH;
      case '=':
        return BLIF_EQ;
      case ' ':
      case '\t':
      case '\f':
        // With the switch off blanks vanish; with it on a whole run gives a single token.
        if (!r_.separators_on) continue;
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\f') Advance();
        return BLIF_SP;
      case '\n':
        if (!r_.newlines_on) continue;
        return BLIF_NL;
      case '#':
        // The comment goes with the newline that ends it.
        while (Peek() != '\n' && Peek() != EOF) {
          token_text.push_back(static_cast<char>(Peek()));
          Advance();
        }
        // A comment must end in a newline; one cut off by the end of the file is reported as a
        // syntax error.
        if (Peek() == EOF) {
          blifyyerror(r_, "syntax error");
          std::fflush(stdout);
          hubkit6::Fail(255);
        }
        Advance();
        continue;
      case '\\':
        // A backslash right before a newline joins the two lines: both characters vanish, even
        // while newlines are tokens.
        if (Peek() == '\n') {
          Advance();
          continue;
        }
        return BLIF_OTHER;
      default:
        return BLIF_OTHER;
    }
  }
}

void blifyyerror(blif_reader_s& reader, const char* text) {
  // Only counts and prints; the total reaches the caller through read_blif_file.
  ++reader.syntax_errors;
  std::fprintf(stderr, "*** %s, text %s\n", text, reader.token_text.c_str());
}

}  // namespace bexil
