// Hand-written scanner of control tables; every character read is echoed while the
// echo is on, so the declaration part reaches the output exactly as written.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "bexil/ctbl.h"
#include "bexil/keywords.h"
#include "ctbl_parser.h"

FILE* ctblin = nullptr;
FILE* ctblout = nullptr;
int ctblscanner_echoes = 0;

namespace {

constexpr int kNoChar = -2;

int lookahead = kNoChar;
int line_counter = 0;
std::string token_text;
std::deque<std::string> token_pool;  // texts handed to the parser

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

keyword_table_s keyword_table;

int peek() {
  if (lookahead == kNoChar) lookahead = getce(ctblin, ctblout);
  return lookahead;
}

void advance() { lookahead = getce(ctblin, ctblout); }

void take() {
  token_text.push_back(static_cast<char>(peek()));
  advance();
}

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

const char* pooled(const std::string& text) {
  token_pool.push_back(text);
  return token_pool.back().c_str();
}

int read_word() {
  while (is_letter(peek()) || is_digit(peek()) || peek() == '_') take();
  if (peek() == ':') {
    std::string word = token_text;
    take();
    if (int token = lookup_keyword(&keyword_table, word)) return token;
  }
  ctblyylval.text = pooled(token_text);
  return CTBL_IDENT;
}

// Exponent: "e" or "E", an optional "+", at least one digit.
void read_exponent() {
  take();
  if (peek() == '+') take();
  if (!is_digit(peek())) ctblyyerror("Bad float number (exp missing)");
  while (is_digit(peek())) take();
}

int read_number() {
  while (is_digit(peek())) take();
  bool is_float = false;
  if (peek() == '.') {
    is_float = true;
    take();
    while (is_digit(peek())) take();
  }
  if (peek() == 'e' || peek() == 'E') {
    is_float = true;
    read_exponent();
  }
  if (is_float) {
    if (peek() == 'f') advance();  // the final "f" is dropped
    ctblyylval.text = pooled(token_text);
    return CTBL_FLOAT;
  }
  // Numbers are ints everywhere in the tables; a larger one cannot be stored.
  long long value = 0;
  for (char c : token_text) {
    value = value * 10 + (c - '0');
    if (value > INT_MAX) ctblyyerror("integer out of range");
  }
  ctblyylval.value = static_cast<int>(value);
  return CTBL_INTEGER;
}

int read_string() {
  advance();  // opening quote
  for (;;) {
    int c = peek();
    if (c == EOF) ctblyyerror("EOF in string");
    if (c == '\n') ctblyyerror("string wrapped");
    advance();
    if (c == '"') {
      if (peek() != '"') break;
      advance();  // a doubled quote stands for one
    }
    token_text.push_back(static_cast<char>(c));
  }
  ctblyylval.text = pooled(token_text);
  return CTBL_STRING;
}

int read_pragma() {
  take();
  for (;;) {
    int c = peek();
    if (c == EOF) ctblyyerror("EOF in Quorin pragma");
    if (c == '\n') ctblyyerror("Quorin pragma wrapped");
    take();
    if (c == '%') break;
  }
  ctblyylval.text = pooled(token_text);
  return CTBL_PRAGMA;
}

}  // namespace

int getce(FILE* in, FILE* out) {
  int c = std::getc(in);
  if (c != EOF && ctblscanner_echoes) std::putc(c, out);
  return c;
}

void initialize_ctbl_scanner() {
  fill_keyword_table(&keyword_table, kKeywords, sizeof kKeywords / sizeof kKeywords[0]);
  lookahead = kNoChar;
  line_counter = 0;
  ctblscanner_echoes = 0;
  token_text.clear();
  token_pool.clear();
}

int ctblyylex() {
  for (;;) {
    token_text.clear();
    int c = peek();
    if (c == EOF) return CTBL_YYEOF;
    if (is_letter(c) || c == '_') return read_word();
    if (is_digit(c)) return read_number();
    switch (c) {
      case '"':
        return read_string();
      case '%':
        return read_pragma();
      case ' ':
      case '\t':
      case '\f':
        advance();
        continue;
      case '\n':
        advance();
        ++line_counter;
        continue;
      case '-':
        advance();
        if (peek() != '-') return '-';
        while (peek() != '\n') {
          if (peek() == EOF) ctblyyerror("Unexpected EOF");
          advance();
        }
        continue;
      case '^':
        ctblyyerror("character ^ not allowed");
      case '\0':
        advance();
        return CTBL_BADCHAR;
      default:
        advance();
        return static_cast<unsigned char>(c);
    }
  }
}

void ctblyyerror(const char* text) {
  std::string message = text;
  if (message == "memory exhausted") message = "yacc stack overflow";
  std::fflush(stdout);
  std::fprintf(stderr, "### %d : %s\n", line_counter, message.c_str());
  std::exit(255);
}
