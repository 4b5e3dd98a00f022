// Hand-written tokenizer of the ic7 text: keyword tables, one push-back slot, pragmas
// gathered aside, and the small "is"/"expect"/"read" operations of the reader.
#ifndef TESSIL_IC7_QUORINLEXER_H
#define TESSIL_IC7_QUORINLEXER_H

#include <istream>
#include <memory>
#include <string>

#include "tessil/Expr.h"
#include "tessil/Ident.h"
#include "tessil/Index.h"
#include "tessil/List.h"

namespace tessil {

enum QuorinToken {
  kTokenEnd = 0,
  kTokenColon = 1,
  kTokenSlash = 2,
  kTokenOpenParen = 3,
  kTokenCloseParen = 4,
  kTokenOpenBracket = 5,
  kTokenCloseBracket = 6,
  kTokenOpenBrace = 7,
  kTokenCloseBrace = 8,
  kTokenComma = 9,
  kTokenDot = 10,
  kTokenAt = 11,
  kTokenHash = 12,
  kTokenBang = 13,
  kTokenLess = 14,
  kTokenGreater = 15,
  kTokenQuestion = 16,
  kTokenIndex = 17,
  kTokenString = 18,
  kTokenKeyword = 19,
  kTokenIdent = 20,
  kTokenPragma = 21
};

// The keyword tables; a word directly followed by ":" is looked up in the current one.
enum KeywordTableId {
  kModuleKeywords,
  kInstanceKeywords,
  kSignalKeywords,
  kVariableKeywords,
  kPauseKeywords,
  kStatementKeywords
};

// Keyword numbers.
enum QuorinKeyword {
  kKwInstances = 0, kKwEnd = 1, kKwRoot = 2, kKwModule = 3, kKwEndmodule = 4, kKwSc8 = 5,
  kKwIc7 = 6, kKwMain = 7, kKwSorted = 8, kKwTypes = 9, kKwConstants = 10, kKwNets = 11,
  kKwFunctions = 12, kKwProcedures = 13, kKwVariables = 14, kKwSignals = 15, kKwInput = 16,
  kKwOutput = 17, kKwInputoutput = 18, kKwSensor = 19, kKwReturn = 20, kKwLocal = 21,
  kKwException = 22, kKwPure = 23, kKwSingle = 24, kKwMultiple = 25, kKwInt = 26,
  kKwValue = 27, kKwPauses = 28, kKwPresent = 29, kKwReset = 30, kKwFork = 31,
  kKwParallel = 32, kKwEmit = 33, kKwPause = 34, kKwReturnStmt = 35, kKwWatchdog = 36,
  kKwStatements = 37, kKwStartpoint = 38, kKwGoloops = 39, kKwExitlevels = 40, kKwExit = 41,
  kKwGoto = 42, kKwUpdated = 43, kKwAccess = 44, kKwAction = 45, kKwGoloop = 46, kKwTest = 47
};

// The word of keyword k in any table (for messages and the module header), or null.
const char* KeywordName(int k);

class QuorinLexer {
 public:
  // A line and a column: both count from 0; a newline raises the line and clears the column.
  struct Position {
    int line = 0;
    int column = 0;
  };
  // One token. The index token owns its Index (null when its number does not fit an
  // int); text holds the token's characters: a word, a string's contents, an index as written.
  struct Token {
    QuorinToken kind = kTokenEnd;
    int value = 0;
    std::unique_ptr<Index> index;
    std::string text;
    Position start;  // where the token begins
    Position end;    // just past it
  };

  explicit QuorinLexer(std::istream& in);
  ~QuorinLexer();
  QuorinLexer(const QuorinLexer&) = delete;
  QuorinLexer& operator=(const QuorinLexer&) = delete;

  // The next token, from the push-back slot if it holds one.
  Token Next();
  // Puts a token back; only one may wait at a time.
  void PushBack(Token token);

  // Selects the keyword table; returns the one it replaces.
  KeywordTableId SetKeywordTable(KeywordTableId table);

  bool IsKeyword(int k);
  void ExpectKeyword(int k);
  // The number of the next token if it is a keyword, else -1 with the token pushed back.
  int NextKeyword();
  bool IsToken(QuorinToken kind);
  void ExpectToken(QuorinToken kind);

  Index* ReadIndex();
  // A numbered index's value.
  int ReadNumIndex();
  Ident* ReadIdentifier();
  std::string ReadString();
  // Hands over the pragmas gathered so far (those up to the next token included) and
  // starts a new list.
  PragmaList* ReadPragmas();
  Expr* ReadExpression();
  // "(" elements separated by the separator token ")".
  ExprList* ReadExpressionList(QuorinToken separator);
  IndexList* ReadIndexList(QuorinToken separator);

  // "parse error : <message>\nline <l>, column <c>" through ReportError (status 1).
  [[noreturn]] void Error(const std::string& message) const;
  Position Where() const;

  // Function calls nested deeper than this are an error.
  static const int kMaxExpressionDepth = 1000;

 private:
  int Get();
  Token Scan();
  void ScanPragma(const std::string& first, Position start);
  Expr* ReadExpression(int depth);
  ExprList* ReadExpressionList(QuorinToken separator, int depth);
  Expr* ReadAtom();
  // The index token's Index, reporting a number that does not fit.
  Index* TakeIndex(Token& token);

  std::istream& _in;
  Position _pos;
  KeywordTableId _table;
  bool _hasPushedBack;
  Token _pushedBack;
  PragmaList* _pending;
};

}  // namespace tessil

#endif
