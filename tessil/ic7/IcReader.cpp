// The recursive-descent reader of ic7 modules: a header, then sections until "endmodule:".
// Every index that numbers an entry or names a statement is checked against its table.
#include "tessil/ic7/IcReader.h"

#include <string>
#include <utility>

#include "tessil/Ident.h"
#include "tessil/Statement.h"

namespace tessil {

namespace {

// Turns the text of a module into a tree of tables and entries. ReadQuorinModule reads the header
// and then picks a section reader by keyword; each of these hands two callables to ReadSection,
// which runs the frame common to all sections. Keyword tables are switched as a section opens and
// restored as it closes. Own indexes are checked while entries are read, but statement references
// only once the table is full. Problems go to lexer.Error, and the code after such a call counts
// on it not returning.
std::string Str(int n) { return std::to_string(n); }

// Switches the lexer to a section's keyword table and restores the previous one.
class SectionTable {
 public:
  // SetKeywordTable hands back the table it replaces, so guards can nest: when a section's guard
  // ends, the module's keywords apply again.
  SectionTable(QuorinLexer& lexer, KeywordTableId table)
      : _lexer(lexer), _previous(lexer.SetKeywordTable(table)) {}
  // Runs during exception unwinding too, so the lexer is not left with a section's keywords.
  ~SectionTable() { _lexer.SetKeywordTable(_previous); }

 private:
  QuorinLexer& _lexer;
  KeywordTableId _previous;
};

// The number that opens an entry: a numbered index below the declared count, not given
// before.
Index* ReadOwnIndex(QuorinLexer& lexer, const QuorinTable& table) {
  const int n = lexer.ReadNumIndex();
  if (n >= table.Size())
    lexer.Error("Index " + Str(n) + " out of range (table size " + Str(table.Size()) + ")");
  // Looks at the entries stored so far, so ReadSection must store each entry before it reads the
  // next index.
  if (table.Get(n)) lexer.Error("Entry " + Str(n) + " given twice");
  lexer.ExpectToken(kTokenColon);
  return new NumIndex(n);
}

// A reference to an entry of a table of the given size: a numbered index below it.
void CheckReference(QuorinLexer& lexer, const Index* index, int size, const char* what) {
  // Undefined and predefined indexes fail here, so a caller that allows "-" must test for it
  // first. For a numbered index 4 and size 4 the message ends in "4 out of range (table size 4)".
  if (!index->IsNum() || index->Value() >= size) {
    std::string text = index->IsUndefined() ? "-" : (index->IsPredefined() ? "$" : "");
    if (index->IsDefined()) text += Str(index->Value());
    lexer.Error(std::string(what) + " " + text + " out of range (table size " + Str(size) +
                ")");
  }
}

// A section: its keyword and declared count, then the further header fields and the
// table (makeTable), exactly count entries (readEntry, given the entry's own index and
// called once the colon is read), and "end:".
template <class Table, class MakeTable, class ReadEntry>
Table* ReadSection(QuorinLexer& lexer, KeywordTableId keywords, int keyword,
                   MakeTable makeTable, ReadEntry readEntry) {
  // The guard lives until the return, so "end:" is still read with the section's keywords.
  SectionTable table(lexer, keywords);
  lexer.ExpectKeyword(keyword);
  const int count = lexer.ReadNumIndex();
  // Has to come before the entries: makeTable also consumes the header fields that follow the
  // count, such as the root or the start point.
  Table* result = makeTable(count);
  // The innermost call runs first: own index and colon, then the body, then the store. Entries may
  // come in any order, say 2, 0, 1 for a count of 3. As repeated indexes and indexes past the end
  // are rejected, count entries fill a table of count slots.
  for (int i = 0; i < count; ++i) result->Set(readEntry(ReadOwnIndex(lexer, *result)));
  lexer.ExpectKeyword(kKwEnd);
  return result;
}

InstanceTable* ReadInstances(QuorinLexer& lexer) {
  auto makeTable = [&lexer](int count) {
    lexer.ExpectKeyword(kKwRoot);
    Index* root = lexer.ReadIndex();
    // The root can be checked before any entry is read, since the declared count is enough. An
    // undefined root is accepted.
    if (!root->IsUndefined()) CheckReference(lexer, root, count, "Root instance");
    return new InstanceTable(count, root);
  };
  auto readEntry = [&lexer](Index* own) {
    Ident* name = lexer.ReadIdentifier();
    Ident* second = lexer.IsToken(kTokenSlash) ? lexer.ReadIdentifier() : nullptr;
    Index* index = new NumIndex(lexer.ReadNumIndex());
    // Locals fix the order of the two reads and keep the text alive during the constructor call.
    // They end with the lambda, so Instance must not hold on to these pointers.
    const std::string text1 = lexer.ReadString();
    const std::string text2 = lexer.ReadString();
    PragmaList* pragmas = lexer.ReadPragmas();
    if (second)
      return new Instance(own, name, second, index, text1.c_str(), text2.c_str(), pragmas);
    return new Instance(own, name, index, text1.c_str(), text2.c_str(), pragmas);
  };
  return ReadSection<InstanceTable>(lexer, kInstanceKeywords, kKwInstances, makeTable,
                                    readEntry);
}

// The entries of an ic7 signals section have no form of their own: only an empty
// section can be read.
SignalTable* ReadSignals(QuorinLexer& lexer) {
  auto makeTable = [&lexer](int count) {
    // Refused here, before the loop in ReadSection could ask for an entry.
    if (count > 0) lexer.Error("Signal entries cannot be read in this format");
    return new SignalTable(0);
  };
  auto readEntry = [](Index*) -> Signal* { return nullptr; };
  return ReadSection<SignalTable>(lexer, kSignalKeywords, kKwSignals, makeTable, readEntry);
}

VariableTable* ReadVariables(QuorinLexer& lexer) {
  auto makeTable = [](int count) { return new VariableTable(count); };
  auto readEntry = [&lexer](Index* own) {
    Index* type = lexer.ReadIndex();
    if (!type->IsDefined()) lexer.Error("Only defined index here");
    Expr* value = lexer.IsKeyword(kKwValue) ? lexer.ReadExpression() : nullptr;
    return new Variable(own, type, value, lexer.ReadPragmas());
  };
  return ReadSection<VariableTable>(lexer, kVariableKeywords, kKwVariables, makeTable,
                                    readEntry);
}

PauseTable* ReadPauses(QuorinLexer& lexer) {
  auto makeTable = [](int count) { return new PauseTable(count); };
  auto readEntry = [&lexer](Index* own) { return new Pause(own, lexer.ReadPragmas()); };
  return ReadSection<PauseTable>(lexer, kPauseKeywords, kKwPauses, makeTable, readEntry);
}

// The index between two delimiter tokens, as in "[3]", "{3}" or "<3>".
Index* ReadEnclosedIndex(QuorinLexer& lexer, QuorinToken open, QuorinToken close) {
  lexer.ExpectToken(open);
  Index* index = lexer.ReadIndex();
  lexer.ExpectToken(close);
  return index;
}

// A successor list of exactly the given length (any length when negative).
IndexList* ReadSuccessors(QuorinLexer& lexer, int length) {
  IndexList* list = lexer.ReadIndexList(kTokenComma);
  // For a length of 2, a list with one index gives "2 successors expected, got 1".
  if (length >= 0 && list->Size() != length)
    lexer.Error(Str(length) + " successor" + (length == 1 ? "" : "s") + " expected, got " +
                Str(list->Size()));
  return list;
}

Statement* ReadStatement(QuorinLexer& lexer, Index* own) {
  const int keyword = lexer.NextKeyword();
  Index* a = nullptr;
  switch (keyword) {
    case kKwReturnStmt: {
      const int number = lexer.ReadNumIndex();
      return new Return(own, number, lexer.ReadPragmas());
    }
    case kKwPause: {
      a = ReadEnclosedIndex(lexer, kTokenLess, kTokenGreater);
      const int number = lexer.ReadNumIndex();
      return new PauseStatement(own, a, number, lexer.ReadPragmas());
    }
    case kKwParallel: {
      lexer.ExpectToken(kTokenOpenBrace);
      const int count = lexer.ReadNumIndex();
      lexer.ExpectToken(kTokenCloseBrace);
      // The -1 accepts any length; the count in braces is kept as read and not compared with it.
      IndexList* branches = ReadSuccessors(lexer, -1);
      a = ReadEnclosedIndex(lexer, kTokenLess, kTokenGreater);
      return new Parallel(own, count, branches, a, lexer.ReadPragmas());
    }
    case kKwWatchdog: {
      a = ReadEnclosedIndex(lexer, kTokenOpenBrace, kTokenCloseBrace);
      Index* b = ReadEnclosedIndex(lexer, kTokenLess, kTokenGreater);
      return new Watchdog(own, a, b, lexer.ReadPragmas());
    }
    case kKwFork: {
      a = ReadEnclosedIndex(lexer, kTokenOpenBrace, kTokenCloseBrace);
      IndexList* next = ReadSuccessors(lexer, -1);
      return new Fork(own, a, next, lexer.ReadPragmas());
    }
    case kKwExit: {
      a = ReadEnclosedIndex(lexer, kTokenOpenBrace, kTokenCloseBrace);
      const int number = lexer.ReadNumIndex();
      return new Exit(own, a, number, lexer.ReadPragmas());
    }
    // Both keywords share one form with exactly one successor; only the class built differs.
    case kKwGoto:
    case kKwGoloop: {
      IndexList* next = ReadSuccessors(lexer, 1);
      PragmaList* pragmas = lexer.ReadPragmas();
      if (keyword == kKwGoto) return new GotoStmt(own, next, pragmas);
      return new GoloopStmt(own, next, pragmas);
    }
    case kKwPresent:
    case kKwTest:
    case kKwEmit:
    case kKwReset:
    case kKwAccess:
    case kKwUpdated:
    case kKwAction: {
      a = ReadEnclosedIndex(lexer, kTokenOpenBracket, kTokenCloseBracket);
      // Present and Test branch two ways, so they need two successors; the other five keywords
      // need one.
      const bool twoWay = keyword == kKwPresent || keyword == kKwTest;
      IndexList* next = ReadSuccessors(lexer, twoWay ? 2 : 1);
      PragmaList* pragmas = lexer.ReadPragmas();
      switch (keyword) {
        case kKwPresent: return new Present(own, a, next, pragmas);
        case kKwTest: return new TestStmt(own, a, next, pragmas);
        case kKwEmit: return new Emit(own, a, next, pragmas);
        case kKwReset: return new Reset(own, a, next, pragmas);
        case kKwAccess: return new AccessStmt(own, a, next, pragmas);
        case kKwUpdated: return new UpdateStmt(own, a, next, pragmas);
        default: return new ActionStmt(own, a, next, pragmas);
      }
    }
    case -1:
      lexer.ExpectToken(kTokenKeyword);  // reports the token that stands there
      [[fallthrough]];
    default:
      lexer.Error("Bad keyword describing instruction type");
  }
}

// Successors, parallel branches and the start point name statements of the table.
void CheckStatementReferences(QuorinLexer& lexer, const StatementTable& table) {
  const int size = table.Size();
  if (!table.StartPoint()->IsUndefined())
    CheckReference(lexer, table.StartPoint(), size, "Start point");
  for (QuorinObject* object : table.Numbered()) {
    const Statement* s = static_cast<const Statement*>(object);
    const IndexList* list = nullptr;
    // The predicates guard the casts. Kinds that are neither sequential nor parallel have no list
    // and are skipped; an Exit has an empty list, so its loop does nothing.
    if (s->IsSequential()) list = static_cast<const SequentialStatement*>(s)->Successors();
    if (s->IsParallel()) list = static_cast<const Parallel*>(s)->Branches();
    if (!list) continue;
    for (const Index* index : *list)
      CheckReference(lexer, index,
                     size, ("Statement " + Str(s->OwnIndex()->Value()) + ": successor").c_str());
  }
}

StatementTable* ReadStatements(QuorinLexer& lexer) {
  auto makeTable = [&lexer](int count) {
    lexer.ExpectKeyword(kKwStartpoint);
    Index* start = lexer.ReadIndex();
    lexer.ExpectKeyword(kKwGoloops);
    const int goloops = lexer.ReadNumIndex();
    lexer.ExpectKeyword(kKwExitlevels);
    const int exitLevels = lexer.ReadNumIndex();
    return new StatementTable(count, start, goloops, exitLevels);
  };
  auto readEntry = [&lexer](Index* own) { return ReadStatement(lexer, own); };
  StatementTable* table = ReadSection<StatementTable>(lexer, kStatementKeywords,
                                                      kKwStatements, makeTable, readEntry);
  // Must wait for the whole section, because statement 0 may name statement 5 as its successor.
  CheckStatementReferences(lexer, *table);
  return table;
}

}  // namespace

// Reads from the header to "endmodule:" and hands the caller a new module. Sections may come in
// any order and may be left out, but none may appear twice.
QuorinModule* ReadQuorinModule(QuorinLexer& lexer) {
  SectionTable keywords(lexer, kModuleKeywords);
  const int header = lexer.NextKeyword();
  if (header < 0) lexer.ExpectToken(kTokenKeyword);
  lexer.ExpectKeyword(kKwModule);
  Ident* name = lexer.ReadIdentifier();
  QuorinModule* module;
  IcModule* ic = nullptr;
  // This branch leaves ic null, and that is what makes the loop below refuse a statements section
  // for an sc8 module.
  if (header == kKwSc8) {
    module = new ScModule(new Ident("sc8"), name, 0, 0);
  } else {
    module = ic = new IcModule(new Ident(KeywordName(header)), name, 0);
  }
  // Indexed by keyword value, so no section keyword may have a value above kKwTest.
  bool seen[kKwTest + 1] = {};
  for (;;) {
    QuorinLexer::Token token = lexer.Next();
    const int k = token.kind == kTokenKeyword ? token.value : -1;
    if (k == kKwEndmodule) break;
    // Given back because the section reader expects its own keyword first.
    lexer.PushBack(std::move(token));
    // Checked before seen is indexed. It also ensures that ic is not null when the statements case
    // uses it.
    const bool known = k == kKwInstances || k == kKwSignals || k == kKwVariables ||
                       k == kKwPauses || (k == kKwStatements && ic);
    if (k < 0) lexer.ExpectKeyword(kKwEndmodule);  // reports the token that stands there
    if (!known) lexer.Error("Keyword " + Str(k) + " not the beginning of a table");
    if (seen[k]) lexer.Error("Keyword " + Str(k) + " begins a second table");
    seen[k] = true;
    switch (k) {
      case kKwInstances: module->SetInstanceTable(ReadInstances(lexer)); break;
      case kKwSignals: module->SetSignalTable(ReadSignals(lexer)); break;
      case kKwVariables: module->SetVariableTable(ReadVariables(lexer)); break;
      case kKwPauses: module->SetPauseTable(ReadPauses(lexer)); break;
      default: ic->SetStatementTable(ReadStatements(lexer)); break;
    }
  }
  return module;
}

}  // namespace tessil
