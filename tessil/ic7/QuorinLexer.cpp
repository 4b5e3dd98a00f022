// The ic7 tokenizer: characters to tokens, pragmas set aside, and the reading helpers.
#include "tessil/ic7/QuorinLexer.h"

#include <cstring>
#include <utility>

#include "tessil/Pragma.h"
#include "tessil/Report.h"

namespace tessil {

namespace {

struct Keyword {
  const char* word;
  int number;
};

// "instructions" and "Update" are the words the writer prints for the statements
// section and the update statement; they are read as "statements" and "Updated" so that
// printed modules read back.
const Keyword kModuleTable[] = {
    {"module", kKwModule},       {"endmodule", kKwEndmodule}, {"sc8", kKwSc8},
    {"ic7", kKwIc7},             {"main", kKwMain},           {"sorted", kKwSorted},
    {"instances", kKwInstances}, {"types", kKwTypes},         {"constants", kKwConstants},
    {"nets", kKwNets},           {"functions", kKwFunctions}, {"procedures", kKwProcedures},
    {"variables", kKwVariables}, {"signals", kKwSignals},     {"pauses", kKwPauses},
    {"statements", kKwStatements}, {"instructions", kKwStatements}, {nullptr, 0}};
const Keyword kInstanceTable[] = {
    {"instances", kKwInstances}, {"end", kKwEnd}, {"root", kKwRoot}, {nullptr, 0}};
const Keyword kSignalTable[] = {
    {"signals", kKwSignals}, {"end", kKwEnd},         {"input", kKwInput},
    {"output", kKwOutput},   {"inputoutput", kKwInputoutput}, {"sensor", kKwSensor},
    {"return", kKwReturn},   {"local", kKwLocal},     {"exception", kKwException},
    {"pure", kKwPure},       {"single", kKwSingle},   {"multiple", kKwMultiple},
    {"int", kKwInt},         {nullptr, 0}};
const Keyword kVariableTable[] = {
    {"variables", kKwVariables}, {"end", kKwEnd}, {"value", kKwValue}, {nullptr, 0}};
const Keyword kPauseTable[] = {{"pauses", kKwPauses}, {"end", kKwEnd}, {nullptr, 0}};
// Case matters here: "Return" is the statement (kKwReturnStmt), while "return" in the signal table
// is kKwReturn.
const Keyword kStatementTable[] = {
    {"Return", kKwReturnStmt}, {"Pause", kKwPause},       {"Parallel", kKwParallel},
    {"Present", kKwPresent},   {"Emit", kKwEmit},         {"Reset", kKwReset},
    {"Watchdog", kKwWatchdog}, {"Fork", kKwFork},         {"Exit", kKwExit},
    {"Goto", kKwGoto},         {"Updated", kKwUpdated},   {"Update", kKwUpdated},
    {"Access", kKwAccess},     {"Action", kKwAction},     {"Goloop", kKwGoloop},
    {"Test", kKwTest},         {"statements", kKwStatements}, {"instructions", kKwStatements},
    {"goloops", kKwGoloops},   {"startpoint", kKwStartpoint}, {"exitlevels", kKwExitlevels},
    {"end", kKwEnd},           {nullptr, 0}};

// Indexed by KeywordTableId, so the order must follow that enum; otherwise a section's words would
// be looked up in another section's table.
const Keyword* const kTables[] = {kModuleTable,   kInstanceTable, kSignalTable,
                                  kVariableTable, kPauseTable,    kStatementTable};

// Gives -1 for an unknown word, because 0 is a real keyword number (kKwInstances). The null word
// closes a table and stops the loop.
int Lookup(KeywordTableId table, const std::string& word) {
  for (const Keyword* k = kTables[table]; k->word; ++k)
    if (word == k->word) return k->number;
  return -1;
}

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsWordStart(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsWordChar(int c) { return IsWordStart(c) || IsDigit(c); }

// Scan asks this last, once strings, indexes and words are ruled out. kTokenPragma serves as the
// "no such token" answer and sends the character on to ScanPragma.
QuorinToken SingleCharToken(int c) {
  switch (c) {
    case ':': return kTokenColon;
    case '/': return kTokenSlash;
    case '(': return kTokenOpenParen;
    case ')': return kTokenCloseParen;
    case '[': return kTokenOpenBracket;
    case ']': return kTokenCloseBracket;
    case '{': return kTokenOpenBrace;
    case '}': return kTokenCloseBrace;
    case ',': return kTokenComma;
    case '.': return kTokenDot;
    case '@': return kTokenAt;
    case '#': return kTokenHash;
    case '!': return kTokenBang;
    case '<': return kTokenLess;
    case '>': return kTokenGreater;
    case '?': return kTokenQuestion;
    default: return kTokenPragma;  // none
  }
}

}  // namespace

// Where two words share a number, the first in table order wins: kKwStatements gives "statements",
// not "instructions", and kKwUpdated gives "Updated".
const char* KeywordName(int k) {
  for (const Keyword* table : kTables)
    for (const Keyword* w = table; w->word; ++w)
      if (w->number == k) return w->word;
  return nullptr;
}

QuorinLexer::QuorinLexer(std::istream& in)
    : _in(in), _table(kModuleKeywords), _hasPushedBack(false), _pending(new PragmaList()) {}

QuorinLexer::~QuorinLexer() { DestroyList(_pending); }

// Scan takes its characters through here so that _pos stays in step with the stream; peek does not
// move it. End of input gives -1 and leaves the position alone.
int QuorinLexer::Get() {
  const int c = _in.get();
  if (c == std::char_traits<char>::eof()) return -1;
  if (c == '\n') {
    ++_pos.line;
    _pos.column = 0;
  } else {
    ++_pos.column;
  }
  return c;
}

// Affects words scanned from now on. A keyword already in the push-back slot keeps the number it
// got from the earlier table.
KeywordTableId QuorinLexer::SetKeywordTable(KeywordTableId table) {
  const KeywordTableId previous = _table;
  _table = table;
  return previous;
}

// With a token waiting, the position is that token's start, so an error after a failed IsToken
// points at the token that did not fit. Otherwise it is the place just after the last character
// read.
QuorinLexer::Position QuorinLexer::Where() const {
  return _hasPushedBack ? _pushedBack.start : _pos;
}

void QuorinLexer::Error(const std::string& message) const {
  const Position p = Where();
  ReportError("parse error : " + message + "\nline " + std::to_string(p.line) + ", column " +
              std::to_string(p.column));
}

QuorinLexer::Token QuorinLexer::Next() {
  if (_hasPushedBack) {
    _hasPushedBack = false;
    return std::move(_pushedBack);
  }
  return Scan();
}

void QuorinLexer::PushBack(Token token) {
  // A second token would overwrite the first and lose it, so this ends the program instead.
  if (_hasPushedBack) ReportError("QuorinLexer: only one token may be pushed back");
  _pushedBack = std::move(token);
  _hasPushedBack = true;
}

// Everything up to the closing "%" (consumed) becomes one pragma of the pending list.
void QuorinLexer::ScanPragma(const std::string& first, Position start) {
  std::string text = first;
  for (;;) {
    const int c = Get();
    if (c < 0) {
      _pos = start;
      Error("Unterminated pragma");
    }
    if (c == '%') break;
    text += static_cast<char>(c);
  }
  // The closing "%" is left out of the text. For "&junk%" the text is "&junk", since the opening
  // character came in through first.
  _pending->Append(ParsePragma(text.c_str()));
}

QuorinLexer::Token QuorinLexer::Scan() {
  for (;;) {
    while (IsSpace(_in.peek())) Get();
    Token token;
    token.start = _pos;
    const int c = Get();
    if (c < 0) {
      token.kind = kTokenEnd;
    } else if (c == '%') {
      ScanPragma("", token.start);
      continue;
    } else if (c == '"') {
      // A string runs to the next quote. There are no escapes, and a newline inside it is kept as
      // part of the text.
      for (;;) {
        const int d = Get();
        if (d < 0) {
          _pos = token.start;
          Error("Unterminated string");
        }
        if (d == '"') break;
        token.text += static_cast<char>(d);
      }
      token.kind = kTokenString;
    } else if (IsDigit(c) || c == '$') {
      if (c == '$' && !IsDigit(_in.peek())) Error("Digits expected after '$'");
      token.text += static_cast<char>(c);
      while (IsDigit(_in.peek())) token.text += static_cast<char>(Get());
      token.kind = kTokenIndex;
      int value = 0;
      // The "$" is skipped for the conversion but stays in the text, which is how later checks
      // tell "$3" from "3" when both have the value 3.
      if (ParseInt(token.text.c_str() + (c == '$'), value)) {
        token.value = value;
        if (c == '$')
          token.index.reset(new PredefinedIndex(value));
        else
          token.index.reset(new NumIndex(value));
      } else {
        // The index pointer stays null, and TakeIndex turns that into an error. Waiting matters
        // because a long fraction such as the one in 3.14159265358979323846 is used as text and
        // need not fit an int.
        token.value = -1;  // reported when the index is used
      }
      // One blank after an index is consumed with it, as after an identifier, so the token's end
      // and the current position count that blank.
      if (IsSpace(_in.peek())) Get();
    } else if (c == '-') {
      token.kind = kTokenIndex;
      token.value = -1;
      token.text = "-";
      token.index.reset(new UndefinedIndex());
    } else if (IsWordStart(c)) {
      token.text += static_cast<char>(c);
      while (IsWordChar(_in.peek())) token.text += static_cast<char>(Get());
      // The colon must touch the word: "end:" is one keyword token with the colon consumed, while
      // "end :" is an identifier followed by kTokenColon.
      if (_in.peek() == ':') {
        Get();
        token.kind = kTokenKeyword;
        token.value = Lookup(_table, token.text);
        if (token.value < 0) Error("Unrecognized keyword '" + token.text + "'");
      } else {
        token.kind = kTokenIdent;
        if (IsSpace(_in.peek())) Get();
      }
    } else if (SingleCharToken(c) != kTokenPragma) {
      token.kind = SingleCharToken(c);
    } else {
      // A character that starts no token opens a pragma that ends at the next "%".
      ScanPragma(std::string(1, static_cast<char>(c)), token.start);
      continue;
    }
    token.end = _pos;
    return token;
  }
}

bool QuorinLexer::IsKeyword(int k) {
  Token t = Next();
  if (t.kind == kTokenKeyword && t.value == k) return true;
  PushBack(std::move(t));
  return false;
}

void QuorinLexer::ExpectKeyword(int k) {
  Token t = Next();
  if (t.kind != kTokenKeyword || t.value != k)
    Error("Keyword " + std::to_string(k) + " was not found");
}

// The result cannot be confused with a keyword, since Scan stops with an error on a word its table
// lacks and so keyword values are 0 or more.
int QuorinLexer::NextKeyword() {
  Token t = Next();
  if (t.kind == kTokenKeyword) return t.value;
  PushBack(std::move(t));
  return -1;
}

bool QuorinLexer::IsToken(QuorinToken kind) {
  Token t = Next();
  if (t.kind == kind) return true;
  PushBack(std::move(t));
  return false;
}

void QuorinLexer::ExpectToken(QuorinToken kind) {
  Token t = Next();
  if (t.kind != kind) Error("Token " + std::to_string(kind) + " was expected");
}

// Passes ownership of the Index to the caller and leaves the token's pointer null, so it can be
// taken once per token.
Index* QuorinLexer::TakeIndex(Token& token) {
  if (!token.index) Error("number out of range: " + token.text);
  return token.index.release();
}

Index* QuorinLexer::ReadIndex() {
  Token t = Next();
  if (t.kind != kTokenIndex) Error("Token " + std::to_string(kTokenIndex) + " was expected");
  return TakeIndex(t);
}

int QuorinLexer::ReadNumIndex() {
  Token t = Next();
  // The first character separates the three index forms: a digit passes, "$" and "-" are refused.
  if (t.kind != kTokenIndex || !IsDigit(t.text[0])) Error("Num index was expected");
  std::unique_ptr<Index> index(TakeIndex(t));
  return index->Value();
}

Ident* QuorinLexer::ReadIdentifier() {
  Token t = Next();
  if (t.kind != kTokenIdent) Error("Token " + std::to_string(kTokenIdent) + " was expected");
  return new Ident(t.text.c_str());
}

std::string QuorinLexer::ReadString() {
  Token t = Next();
  if (t.kind != kTokenString) Error("Token " + std::to_string(kTokenString) + " was expected");
  return t.text;
}

// Reads one token ahead with the current keyword table, so a change of table must come before this
// call if the next word belongs to the new one. The caller owns the returned list.
PragmaList* QuorinLexer::ReadPragmas() {
  // The pragmas that stand before the next token belong to what was just read.
  PushBack(Next());
  PragmaList* list = _pending;
  _pending = new PragmaList();
  return list;
}

IndexList* QuorinLexer::ReadIndexList(QuorinToken separator) {
  ExpectToken(kTokenOpenParen);
  IndexList* list = new IndexList();
  // "()" gives an empty list. Past this point an element must follow, so "(1,)" fails in ReadIndex
  // at the closing parenthesis.
  if (IsToken(kTokenCloseParen)) return list;
  for (;;) {
    list->Append(ReadIndex());
    if (IsToken(kTokenCloseParen)) return list;
    ExpectToken(separator);
  }
}

Expr* QuorinLexer::ReadExpression() { return ReadExpression(0); }

ExprList* QuorinLexer::ReadExpressionList(QuorinToken separator) {
  return ReadExpressionList(separator, 0);
}

ExprList* QuorinLexer::ReadExpressionList(QuorinToken separator, int depth) {
  ExpectToken(kTokenOpenParen);
  ExprList* list = new ExprList();
  if (IsToken(kTokenCloseParen)) return list;
  for (;;) {
    list->Append(ReadExpression(depth));
    if (IsToken(kTokenCloseParen)) return list;
    ExpectToken(separator);
  }
}

Expr* QuorinLexer::ReadExpression(int depth) {
  // The outermost expression has depth 0 and a call's arguments are one deeper, which bounds the
  // recursion. With 1000 nested calls the innermost argument is at depth 1000 and passes; with
  // 1001 it is refused.
  if (depth > kMaxExpressionDepth)
    Error("Expression nested more than " + std::to_string(kMaxExpressionDepth) + " deep");
  Token t = Next();
  switch (t.kind) {
    case kTokenHash:
      return ReadAtom();
    case kTokenAt: {
      Index* index = ReadIndex();
      if (!index->IsDefined()) Error("Only defined index here");
      return new ConstantRef(index);
    }
    case kTokenQuestion: {
      Token s = Next();
      if (s.kind != kTokenIndex || !IsDigit(s.text[0])) Error("Only num index here");
      return new SensorRef(TakeIndex(s));
    }
    case kTokenIndex: {
      Index* index = TakeIndex(t);
      Token n = Next();
      const bool call = n.kind == kTokenOpenParen;
      // ReadExpressionList expects the parenthesis itself, so the look-ahead token goes back
      // whether or not this is a call.
      PushBack(std::move(n));
      if (!call) return new VariableRef(index);
      return new FunctionCall(index, ReadExpressionList(kTokenComma, depth + 1));
    }
    default:
      Error("Token " + std::to_string(kTokenIndex) + " was expected");
  }
}

// After "#": a string, or an optionally negative number with an optional fraction and
// "f". Float and double texts are rebuilt from the digits as written, so they print back
// unchanged.
Expr* QuorinLexer::ReadAtom() {
  Token t = Next();
  if (t.kind == kTokenString) return new StringAtom(t.text.c_str());
  std::string sign;
  if (t.kind == kTokenIndex && t.text == "-") {
    sign = "-";
    t = Next();
  }
  if (t.kind != kTokenIndex) Error("Token " + std::to_string(kTokenIndex) + " was expected");
  if (t.text[0] == '$') Error("Don't want a predefined index here");
  if (t.text == "-") Error("Num index was expected");
  // The sign is joined before the conversion so that the smallest int can be read: "-2147483648"
  // fits, whereas "2147483648" by itself does not.
  const std::string whole = sign + t.text;
  if (!IsToken(kTokenDot)) {
    int value = 0;
    if (!ParseInt(whole.c_str(), value)) Error("number out of range: " + whole);
    return new IntegerAtom(value);
  }
  std::string text = whole + ".";
  Token f = Next();
  // The fraction may be missing, so "12." is a double. The digits are copied as text because the
  // value of "05" in "1.05" would lose its zero.
  if (f.kind == kTokenIndex && f.text != "-") {
    if (f.text[0] == '$') Error("Don't want a predefined index here");
    text += f.text;
    f = Next();
  }
  if (f.kind == kTokenIdent && f.text == "f") return new FloatAtom((text + "f").c_str());
  // The token after the number belongs to whoever reads next, for instance the "," or ")" of an
  // argument list.
  PushBack(std::move(f));
  return new DoubleAtom(text.c_str());
}

}  // namespace tessil
