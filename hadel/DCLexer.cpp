// Hand-written scanner of dc text with one character of look-ahead.
#include "hadel/DCLexer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "hubkit6/FatalError.h"

namespace hadel {

// Turns dc text into tokens, one per yylex_core() call. carcour holds one character already read
// but not yet used; each scanning method starts on it and must leave it on the first character
// after its token, or the next call loses or repeats input. yylex_core() skips blanks and
// comments, then picks a scanner from that character, and the value goes to int_value, real_value
// or text_value. Later tokens overwrite these members, so a caller reads them before scanning on.
// The token numbers in both tables must match DCToken.
const DCTokenRow Keywords[] = {
    {"actcall:", 268},   {"actions:", 269},     {"array:", 270},    {"assert:", 271},     {"assertions:", 272},
    {"assume:", 273},    {"at:", 274},          {"check:", 275},    {"constants:", 276},  {"definitions:", 277},
    {"depends:", 278},   {"dependences:", 279}, {"end:", 280},      {"endpackage:", 281}, {"equ:", 282},
    {"extern:", 283},    {"flows:", 284},       {"functions:", 285}, {"inflows:", 286},   {"instances:", 287},
    {"known:", 288},     {"locflows:", 289},    {"memo:", 290},     {"memorysafe:", 291}, {"nodecall:", 292},
    {"nodes:", 293},     {"outflows:", 294},    {"package:", 295},  {"packages:", 296},   {"proccall:", 297},
    {"procedures:", 298}, {"prove:", 299},      {"record:", 300},   {"root:", 301},       {"safe:", 302},
    {"types:", 303},     {"unsafe:", 304},      {"value:", 305},    {"window:", 306},     {"", 0},
};

const DCTokenRow Separators[] = {
    {"@", 257}, {"]", 258}, {":", 259}, {",", 260}, {")", 261}, {".", 262},
    {"$", 263}, {"[", 264}, {"(", 265}, {"^", 266}, {";", 267}, {"", 0},
};

int is_keyword(const char* text) {
  for (const DCTokenRow* row = Keywords; row->text[0] != '\0'; ++row)
    if (std::strcmp(row->text, text) == 0) return row->token;
  return 0;
}

// c is a getc() result, 0 to 255 or EOF, hence the cast of the table character. EOF and NUL both
// give 0, as the loop stops before comparing the empty row.
int issep(int c) {
  for (const DCTokenRow* row = Separators; row->text[0] != '\0'; ++row)
    if (static_cast<unsigned char>(row->text[0]) == c) return row->token;
  return 0;
}

namespace {
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

DCLexer::DCLexer(FILE* file, vorsak::SymbolTable* symbols) : gInfile(file), gSymbols(symbols) {
  carcour = GetChar();
}

int DCLexer::GetChar() {
  int c = std::getc(gInfile);
  if (c == '\n') ++yyline;
  return c;
}

void DCLexer::lexical_error(const std::string& message) const {
  // Written byte for byte: an unknown character may be a NUL.
  std::string text = "lexical error : " + message;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(nullptr);
  hubkit6::Fail(1);
}

void DCLexer::unknown_char(int c) const {
  // The character is printed as the byte it was read as, with its code.
  lexical_error("unknown char '" + std::string(1, static_cast<char>(c)) + "' (" + std::to_string(c) + "), line '" +
                std::to_string(yyline) + "'\n");
}

void DCLexer::keep(std::string& lexeme, int c) const {
  lexeme += static_cast<char>(c);
}

// Starts with carcour on the opening %, so the first GetChar() gives the first character of the
// text. A backslash before % keeps the % and drops the backslash: %a\%b% gives a%b. Before an
// ordinary character the backslash stays, so %a\nb% keeps all four characters.
int DCLexer::scan_pragma() {
  std::string text;
  bool escape = false;
  for (;;) {
    int c = GetChar();
    if (c == EOF) lexical_error("unterminated pragma\n");
    if (escape) {
      if (c == '%') {
        keep(text, '%');
        escape = false;
      } else if (c == '\\') {
        keep(text, '\\');  // and the next character is escaped too
      } else {
        keep(text, '\\');
        keep(text, c);
        escape = false;
      }
    } else if (c == '\\') {
      escape = true;
    } else if (c == '%') {
      break;
    } else {
      keep(text, c);
    }
  }
  carcour = GetChar();
  text_value = gSymbols->intern(text);
  return DCT_PRAGMA;
}

int DCLexer::scan_number() {
  // carcour is "#": an immediate.
  carcour = GetChar();
  // A digit must follow at once, so a sign or a bare point, as in #-3 or #.5, ends the program.
  if (!is_digit(carcour)) unknown_char(carcour);
  std::string text;
  bool real = false;
  while (is_digit(carcour)) {
    keep(text, carcour);
    carcour = GetChar();
  }
  if (carcour == '.') {
    real = true;
    keep(text, carcour);
    carcour = GetChar();
    while (is_digit(carcour)) {
      keep(text, carcour);
      carcour = GetChar();
    }
  }
  // An exponent alone makes the number real: #2e3 gives DCT_REAL 2000, while #2 gives DCT_INT 2.
  if (carcour == 'e' || carcour == 'E') {
    real = true;
    keep(text, carcour);
    carcour = GetChar();
    if (carcour == '+' || carcour == '-') {
      keep(text, carcour);
      carcour = GetChar();
    }
    if (!is_digit(carcour)) lexical_error("bad real syntax, line '" + std::to_string(yyline) + "'\n");
    while (is_digit(carcour)) {
      keep(text, carcour);
      carcour = GetChar();
    }
  }
  if (real) {
    real_value = std::strtod(text.c_str(), nullptr);
    return DCT_REAL;
  }
  // strtol() reports overflow through errno and leaves it alone on success, so an old ERANGE must
  // be cleared first.
  errno = 0;
  int_value = std::strtol(text.c_str(), nullptr, 10);
  if (errno == ERANGE)
    lexical_error("integer out of range, line '" + std::to_string(yyline) + "'\n");
  return DCT_INT;
}

int DCLexer::scan_word() {
  std::string text;
  while (is_letter(carcour) || is_digit(carcour) || carcour == '_') {
    keep(text, carcour);
    carcour = GetChar();
  }
  // The colon is part of a keyword, so types: gives DCT_TYPES but types alone is an identifier.
  // After another word the colon stays in it: foo: becomes the identifier foo:, with no DCT_COLON.
  // A keyword leaves text_value as it was.
  if (carcour == ':') {
    keep(text, ':');
    carcour = GetChar();
    if (int kw = is_keyword(text.c_str())) return kw;
  }
  text_value = gSymbols->intern(text);
  return DCT_IDENT;
}

int DCLexer::yylex_core() {
  for (;;) {
    while (is_space(carcour)) carcour = GetChar();
    if (carcour == EOF) return DCT_EOF;
    if (carcour == '%') return scan_pragma();
    if (carcour == '-') {
      int c = GetChar();
      if (c == '-') {
        do c = GetChar();
        while (c != '\n' && c != EOF);
      }
      // A lone "-" is dropped together with the character after it.
      carcour = c == EOF ? EOF : GetChar();
      continue;
    }
    break;
  }
  if (carcour == '#') return scan_number();
  if (is_digit(carcour)) {
    std::string text;
    while (is_digit(carcour)) {
      keep(text, carcour);
      carcour = GetChar();
    }
    // Table positions and sizes are 32-bit: a longer number is refused rather
    // than wrapped.
    errno = 0;
    // Accepts up to 2147483647. The INT_MAX test is needed where long is 64 bits wide; where it is
    // 32, strtol() already sets ERANGE.
    int_value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || int_value > INT_MAX)
      lexical_error("index out of range, line '" + std::to_string(yyline) + "'\n");
    return DCT_INDEX;
  }
  if (is_letter(carcour) || carcour == '_') return scan_word();
  if (int sep = issep(carcour)) {
    carcour = GetChar();
    return sep;
  }
  unknown_char(carcour);
}

std::string DCLexer::print_lexeme(int token) const {
  char buffer[64];
  for (const DCTokenRow* row = Separators; row->text[0] != '\0'; ++row)
    if (row->token == token) return row->text;
  for (const DCTokenRow* row = Keywords; row->text[0] != '\0'; ++row)
    if (row->token == token) return row->text;
  switch (token) {
    case DCT_INDEX:
      std::snprintf(buffer, sizeof buffer, "(*index*)%ld", int_value);
      return buffer;
    case DCT_INT:
      std::snprintf(buffer, sizeof buffer, "(*immediate int*)#%ld", int_value);
      return buffer;
    case DCT_REAL: {
      // %f can need over 300 digits, more than buffer holds, so the first call only measures. For
      // 1.5 it returns 8, the string gets 9 bytes to fit the closing NUL, and pop_back() removes
      // that NUL.
      std::string text(std::snprintf(nullptr, 0, "%f", real_value) + 1, '\0');
      std::snprintf(&text[0], text.size(), "%f", real_value);
      text.pop_back();
      return "(*immediate float*)#" + text;
    }
    case DCT_IDENT:
      return std::string("(*ident*)") + (text_value != nullptr ? text_value : "");
    // Reached for DCT_EOF and DCT_PRAGMA too: the end of the text prints as unknown lexeme '-1'.
    default:
      std::snprintf(buffer, sizeof buffer, "unknown lexeme '%d'", token);
      return buffer;
  }
}

}  // namespace hadel
