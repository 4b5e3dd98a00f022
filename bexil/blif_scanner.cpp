// Hand-written scanner of the BLIF reader, one character of lookahead.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "bexil/blif.h"
#include "bexil/blif_scanner.h"
#include "bexil/keywords.h"
#include "blif_parser.h"

FILE* blifin = nullptr;

namespace {

constexpr int kNoChar = -2;  // no lookahead character read yet

int lookahead = kNoChar;
bool newlines_on = false;
bool separators_on = false;
std::string token_text;
std::deque<std::string> token_pool;  // identifier texts handed to the parser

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

keyword_table_s keyword_table;

// The keyword token of a dotted word's text after the dot, or 0.
int IdentToToken(const std::string& word) { return lookup_keyword(&keyword_table, word); }

int peek() {
  if (lookahead == kNoChar) lookahead = std::getc(blifin);
  return lookahead;
}

void advance() { lookahead = std::getc(blifin); }

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool starts_ident(int c) { return is_letter(c) || c == '_' || c == '[' || c == '.' || c == '/'; }
bool continues_ident(int c) {
  return is_letter(c) || is_digit(c) || c == '_' || c == ':' || c == '/' || c == '.';
}

int ReadIdentOrKeyword() {
  token_text.assign(1, static_cast<char>(peek()));
  advance();
  while (continues_ident(peek())) {
    token_text.push_back(static_cast<char>(peek()));
    advance();
  }
  if (peek() == ']') {
    token_text.push_back(']');
    advance();
  }
  if (token_text[0] == '.') {
    if (token_text.size() == 1) return BLIF_OTHER;  // a lone dot names nothing
    if (int token = IdentToToken(token_text.substr(1))) return token;
  }
  token_pool.push_back(token_text);
  blifyylval.text = token_pool.back().c_str();
  return BLIF_IDENT;
}

}  // namespace

void blif_set_newlines(bool on) { newlines_on = on; }
void blif_set_separators(bool on) { separators_on = on; }

void initialize_blif_scanner() {
  fill_keyword_table(&keyword_table, kKeywords, sizeof kKeywords / sizeof kKeywords[0]);
  lookahead = kNoChar;
  newlines_on = false;
  separators_on = false;
  token_text.clear();
  token_pool.clear();
}

int blifyylex() {
  for (;;) {
    int c = peek();
    if (c == EOF) {
      lookahead = kNoChar;
      token_text.clear();
      return BLIF_YYEOF;
    }
    if (starts_ident(c)) return ReadIdentOrKeyword();
    token_text.assign(1, static_cast<char>(c));
    advance();
    if (is_digit(c)) {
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
        if (!separators_on) continue;
        while (peek() == ' ' || peek() == '\t' || peek() == '\f') advance();
        return BLIF_SP;
      case '\n':
        if (!newlines_on) continue;
        return BLIF_NL;
      case '#':
        // The comment goes with the newline that ends it.
        while (peek() != '\n' && peek() != EOF) {
          token_text.push_back(static_cast<char>(peek()));
          advance();
        }
        if (peek() == EOF) {
          blifyyerror("syntax error");
          std::fflush(stdout);
          std::exit(255);
        }
        advance();
        continue;
      case '\\':
        if (peek() == '\n') {
          advance();
          continue;
        }
        return BLIF_OTHER;
      default:
        return BLIF_OTHER;
    }
  }
}

void blifyyerror(const char* text) {
  ++blif_syntax_errors;
  std::fprintf(stderr, "*** %s, text %s\n", text, token_text.c_str());
}
