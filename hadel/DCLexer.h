// Scanner of dc text: token numbers, the keyword and separator tables and the
// hand-written scanner with one character of look-ahead.
#ifndef HADEL_DCLEXER_H
#define HADEL_DCLEXER_H

#include <cstdio>
#include <string>

#include "hadel/VORSAK/symbols.h"

namespace hadel {

// Token numbers; the reader's error report prints them for lexemes it cannot
// spell out.
enum DCToken {
  DCT_EOF = -1,
  DCT_AT = 257, DCT_RBRACKET, DCT_COLON, DCT_COMMA, DCT_RPAREN, DCT_DOT, DCT_DOLLAR,
  DCT_LBRACKET, DCT_LPAREN, DCT_CARET, DCT_SEMICOLON,  // 267
  DCT_ACTCALL = 268, DCT_ACTIONS, DCT_ARRAY, DCT_ASSERT, DCT_ASSERTIONS, DCT_ASSUME, DCT_AT_KW,
  DCT_CHECK, DCT_CONSTANTS, DCT_DEFINITIONS, DCT_DEPENDS, DCT_DEPENDENCES, DCT_END,
  DCT_ENDPACKAGE, DCT_EQU, DCT_EXTERN, DCT_FLOWS, DCT_FUNCTIONS, DCT_INFLOWS, DCT_INSTANCES,
  DCT_KNOWN, DCT_LOCFLOWS, DCT_MEMO, DCT_MEMORYSAFE, DCT_NODECALL, DCT_NODES, DCT_OUTFLOWS,
  DCT_PACKAGE, DCT_PACKAGES, DCT_PROCCALL, DCT_PROCEDURES, DCT_PROVE, DCT_RECORD, DCT_ROOT,
  DCT_SAFE, DCT_TYPES, DCT_UNSAFE, DCT_VALUE, DCT_WINDOW,  // 306
  DCT_INDEX = 307, DCT_INT = 308, DCT_REAL = 309, DCT_IDENT = 310, DCT_PRAGMA = 311
};

struct DCTokenRow {
  const char* text;
  int token;
};
// Both tables end with an empty row and are searched in order.
extern const DCTokenRow Keywords[];
extern const DCTokenRow Separators[];

int is_keyword(const char* text);  // token, or 0
int issep(int c);                  // token, or 0

// Scans one file. Lexical errors print their message on the standard error
// stream and end the program with status 1.
class DCLexer {
 public:
  // Reads the first character; texts are interned in symbols.
  DCLexer(FILE* file, vorsak::SymbolTable* symbols);

  int yylex_core();                       // next token
  int yylex() { return last_token = yylex_core(); }  // and remembers it
  int get_line() const { return yyline; }
  int get_last_token() const { return last_token; }
  long get_int_value() const { return int_value; }      // INDEX, INT
  double get_real_value() const { return real_value; }  // REAL
  const char* get_text() const { return text_value; }   // IDENT, PRAGMA (interned)
  // The token as the error report writes it, with the current token value.
  std::string print_lexeme(int token) const;

 private:
  int GetChar();  // next character; a newline counts a line
  [[noreturn]] void lexical_error(const std::string& message) const;
  [[noreturn]] void unknown_char(int c) const;
  void keep(std::string& lexeme, int c) const;  // appends c: lexemes have any length
  int scan_pragma();
  int scan_number();
  int scan_word();

  FILE* gInfile;
  vorsak::SymbolTable* gSymbols;
  int carcour;        // the look-ahead character
  int yyline = 1;
  int last_token = 0;
  long int_value = 0;
  double real_value = 0;
  const char* text_value = nullptr;
};

}  // namespace hadel

#endif
