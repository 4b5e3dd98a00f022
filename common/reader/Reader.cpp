// The oc5/ssc5 grammar: module head, declaration sections and bodies, building the
// current module and calling the processor hooks at their fixed points.
//
// Every number read from the input is checked against the table it indexes before it
// is stored: at once when the table has been read, otherwise when its section has
// passed. Nesting of expressions and trees is bounded (MAX_NESTING_DEPTH), so that the
// model's recursive walks stay shallow whatever the input.
#include "common/reader/Reader.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/Common.h"
#include "common/reader/Scanner.h"
#include "hubkit6/FatalError.h"

namespace common {
namespace reader {

namespace {

// One row of the word table. The colon belongs to the word, so "goto" without it is not a keyword.
struct Keyword {
  const char* text;
  int code;
};
// Some words share a code and so mean the same to the parser: "in:" and "input:" both give 277,
// "out:" and "output:" both 279. Words listed twice carry the same code in both rows, so it does
// not matter which row a lookup meets first. No row may use code 0, which KeywordCode returns for
// a word it does not find.
const Keyword KEYWORD_TABLE[] = {
    {"module:", 262}, {"endmodule:", 332}, {"types:", 265}, {"constants:", 266},
    {"functions:", 267}, {"procedures:", 268}, {"tasks:", 270}, {"execs:", 271},
    {"variables:", 272}, {"value:", 273}, {"instances:", 263}, {"root:", 264}, {"halts:", 289},
    {"sequential:", 317}, {"signals:", 276}, {"input:", 277}, {"inputoutput:", 278},
    {"output:", 279}, {"local:", 280}, {"single:", 283}, {"pure:", 284}, {"multiple:", 285},
    {"bool:", 286}, {"exception:", 281}, {"sensor:", 282}, {"return:", 302},
    {"implications:", 287}, {"exclusions:", 288}, {"actions:", 290}, {"goto:", 291},
    {"present:", 292}, {"call:", 293}, {"combine:", 294}, {"reset:", 295}, {"if:", 296},
    {"dsz:", 297}, {"start:", 298}, {"kill:", 299}, {"suspend:", 300}, {"activate:", 301},
    {"return:", 302}, {"act:", 303}, {"end:", 331}, {"statements:", 304}, {"nets:", 305},
    {"dags:", 306}, {"states:", 307}, {"calls:", 308}, {"startpoint:", 309}, {"sink:", 310},
    {"modules:", 328}, {"Execute:", 329}, {"inter:", 330}, {"nets:", 305}, {"in:", 277},
    {"out:", 279}, {"ift:", 311}, {"selectinc:", 312}, {"sig:", 313}, {"access:", 314},
    {"andnot:", 315}, {"reg:", 322}, {"reg0:", 323}, {"reg1:", 324}, {"halt:", 316},
    {"equations:", 318}, {"registers:", 319}, {"halting:", 320}, {"wire:", 321}, {"cond:", 325},
    {"reg0:", 323}, {"reg1:", 324}, {"and:", 326}, {"or:", 327}};

constexpr int HASH_SIZE = 211;
// A link of one hash bucket. It points into KEYWORD_TABLE instead of copying the row, so the table
// must stay in static storage.
struct Chain {
  const Keyword* row;
  Chain* next;
};
Chain* gHash[HASH_SIZE];
bool gKeywordsReady = false;

// Adds up the bytes and takes the remainder by HASH_SIZE, which gives 0 to 210. "if:" is 105 + 102
// + 58 = 265, so bucket 54. Words made of the same letters share a bucket, so a lookup must still
// compare the text.
int Hash(const char* word) {
  unsigned sum = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(word); *p; ++p) sum += *p;
  return static_cast<int>(sum % HASH_SIZE);
}

// A declared count beyond this is refused: no table of the format comes near it, and
// allocating it would only exhaust memory.
constexpr long long MAX_COUNT = 10000000;

// Declaration sections in their fixed order; a reference to a table can be checked
// once the parser has passed the table's section.
enum Section {
  S_INSTANCES, S_TYPES, S_CONSTANTS, S_FUNCTIONS, S_PROCEDURES, S_SIGNALS, S_IMPLICATIONS,
  S_EXCLUSIONS, S_VARIABLES, S_TASKS, S_EXECS, S_ACTIONS, S_HALTS, S_DONE
};

// A use of a table entry that cannot be checked yet. Line and text of the number are kept because
// the scanner has moved on by the time the check runs, and the error must still name the right
// place.
struct Reference {
  int table;  // a TableNumber, or -1 for the actions table
  int number;
  int line;
  std::string text;
};

// Recursive descent parser with one token of lookahead. The declaration methods fill the tables of
// module_, and one of the body methods then reads the rest against those tables. The same object
// serves one module after another, so state belonging to a module or an equation has to be cleared
// when the next one starts.
class Parser {
 public:
  Scanner scanner_;

  void ParseFile();
  // Forgets the token read ahead and the open references of an earlier input. Without this, a read
  // that broke off could leave its last token as the first one of the next input.
  void Reset() {
    have_ = false;
    deferred_.clear();
    if (module_) {
      SetCurrentModule(nullptr);
      module_ = nullptr;  // left to the process: an interrupted read may still be using it
    }
  }

 private:
  // --- tokens
  const Token& Peek() {
    if (!have_) {
      tok_ = scanner_.Next();
      have_ = true;
    }
    return tok_;
  }
  Token Take() {
    Peek();
    have_ = false;
    return tok_;
  }
  bool Is(int code) { return Peek().code == code; }
  // Reports the text the scanner read last. BadNumber instead reports the line and text of the
  // token it is given, which may lie further back.
  [[noreturn]] void SyntaxError() { scanner_.Error(scanner_.LastText()); }
  [[noreturn]] void BadNumber(const Token& t) {
    SyntaxErrorLastToken(scanner_.inputName_.c_str(), t.line, t.text.c_str());
    hubkit6::Fail(1);
  }
  Token Expect(int code) {
    if (!Is(code)) SyntaxError();
    return Take();
  }
  int Integer() { return static_cast<int>(Expect(INTEGER).value); }
  std::string Ident() { return Expect(IDENT).text; }
  // The limit is tested on the wide value, before the cast, so a huge count cannot shrink into an
  // acceptable int.
  int Count() {
    Token t = Expect(INTEGER);
    if (t.value > MAX_COUNT) BadNumber(t);
    return static_cast<int>(t.value);
  }
  // The pragmas rule: reads on to the next significant character, hands the list over.
  PragmaList* Pragmas() {
    scanner_.SkipToSignificant();
    return scanner_.TakePending();
  }
  void DropPragmas() { delete Pragmas(); }

  // --- common constructs
  Index ParseIndex(Token* where = nullptr) {
    bool predefined = false;
    if (Is('$')) {
      Take();
      predefined = true;
    }
    Token t = Expect(INTEGER);
    if (where) *where = t;
    return Index(static_cast<int>(t.value), predefined);
  }
  // A "-" stands for no index and gives an undefined Index. In that case "where" is left as it
  // was, so test IsDefined() before using the token.
  Index OptIndex(Token* where = nullptr) {
    if (Is('-')) {
      Take();
      return Index();
    }
    return ParseIndex(where);
  }
  // An index that names an entry of a table: checked against it.
  Index TableIndex(int table, bool optional = false) {
    Token t;
    Index i = optional ? OptIndex(&t) : ParseIndex(&t);
    // Predefined numbers do not refer to the tables of the input and are not looked up. An
    // undefined index has no token to check either.
    if (i.IsDefined() && !i.IsPredefined()) Refer(table, t);
    return i;
  }
  // empty | item ("," item)*, up to the ")" that closes it.
  template <class List, class F>
  List CommaList(F item) {
    List list;
    // Only a ")" makes the list empty. After a comma another item is required, so "(1,)" is an
    // error at the closing bracket.
    if (Is(')')) return list;
    list.Append(item());
    while (Is(',')) {
      Take();
      list.Append(item());
    }
    return list;
  }
  IndexList TableIndexList(int table) {
    return CommaList<IndexList>([&] { return TableIndex(table); });
  }
  // "(" TableIndexList ")".
  IndexList ParenthesizedList(int table) {
    Expect('(');
    IndexList list = TableIndexList(table);
    Expect(')');
    return list;
  }
  // An optional "value:" and its expression (null without one).
  Expression* OptionalValue() {
    if (!Is(VALUE)) return nullptr;
    Take();
    return ParseExpression(0);
  }
  Expression* ParseExpression(int depth);
  ExpressionList ParseExpressionList(int depth) {
    return CommaList<ExpressionList>([&] { return ParseExpression(depth); });
  }
  // Passes a new node to the module and returns it, so that it can be wrapped at once in the next
  // one. Operands are adopted before the call that holds them. The results of FalseExpression()
  // and TrueExpression() are used without this step.
  Expression* Adopt(Expression* e) { return module_->Adopt(e); }
  // Refuses depths above the bound and keeps the maximum in deepest_. ParseEquations clears that
  // maximum for each equation and reads it back as the nesting of a wire equation.
  void CheckDepth(int depth) {
    if (depth > MAX_NESTING_DEPTH) SyntaxError();
    if (depth > deepest_) deepest_ = depth;
  }

  // --- references
  int TableSection(int table) const;
  void Refer(int table, const Token& t);
  void CheckReference(const Reference& r);
  void SectionPassed(int section);

  // --- module
  void ParseModule();
  void ParseDeclarations();
  int EntryNumber(EntryTable* table, int count);
  template <class F>
  void ParseSection(int keyword, int table, int section, F entry);
  void ParseInstances();
  void ParseSignal(EntryTable* table, int n);
  void ParseActions();
  ActionBody* ParseActionPart(int depth);
  void FinishActions(int fileCount);
  void ParseBody();
  void EndModule();

  // --- oc body
  void ParseOcBody();
  ActionTree* ParseTree(int depth, bool& open, TreeContext*& context, bool isState);
  IndexList ParseActions(TreeContext& context, Token& testToken, bool& sawTest);
  void LookAtAction(int number, const Token& t, TreeContext& context, IndexList* list);
  ActionTree* ParseBranch(int depth, bool& open, TreeContext*& context, bool isState);

  // --- ssc body
  void ParseEquations();
  Expression* ParseRightSide(int depth);
  Expression* ParseOperand(int depth);

  // --- nets and network bodies
  void ParseNets();
  IndexList ParseAccess();
  NetExpr* ParseNetExpr();
  NetLiteral ParseLiteral();
  void ParseNetwork();
  void SkipStatements();

  Token tok_;
  bool have_ = false;
  Module* module_ = nullptr;
  int section_ = S_INSTANCES;  // the first section not yet passed
  // References to tables whose section has not yet passed. SectionPassed takes them out section by
  // section, so the list is empty once the halts have passed.
  std::vector<Reference> deferred_;
  // Reading state of the equation being read.
  intList usedWires_;
  bool containsTest_ = false;
  int deepest_ = 0;  // the deepest nesting met since it was last cleared
  // True after a right side that is a bare wire number. "!" and "and:"/"or:" set it back to false;
  // constants and tests leave it at the false it starts with.
  bool simpleCopy_ = false;
  int equationCount_ = 0;
  IndexListPragma* keptAwaited_ = nullptr;
  bool lastPredefined_ = false;  // the entry index just read was written "$" n
};

// The one parser of the process, shared by the functions at the end. A ReadStream started from
// inside another would overwrite its state.
Parser gParser;

int Parser::TableSection(int table) const {
  switch (table) {
    case INSTANCES: return S_INSTANCES;
    case TYPES: return S_TYPES;
    case CONSTANTS: return S_CONSTANTS;
    case FUNCTIONS: return S_FUNCTIONS;
    case PROCEDURES: return S_PROCEDURES;
    case SIGNALS: return S_SIGNALS;
    case IMPLICATIONS: return S_IMPLICATIONS;
    case EXCLUSIONS: return S_EXCLUSIONS;
    case VARIABLES: return S_VARIABLES;
    case TASKS: return S_TASKS;
    case EXECS: return S_EXECS;
    case HALTS: return S_HALTS;
    default: return S_ACTIONS;  // -1: the actions table
  }
}

// Checks at once if the table's section is complete, otherwise stores the reference. The
// comparison is strict because a section still being read has only part of its entries, so entries
// may name later ones of their own section. A constant whose value calls function 4 is read at
// section 2; functions are section 3, so the check waits until they have passed.
void Parser::Refer(int table, const Token& t) {
  Reference r{table, static_cast<int>(t.value), t.line, t.text};
  if (TableSection(table) < section_) CheckReference(r);
  else deferred_.push_back(r);
}

// An entry is present only if its slot was filled; a number within the declared count is not
// enough. For actions the bound is FileCount(), so "act:" cannot name the slots that FinishActions
// adds behind those of the input.
void Parser::CheckReference(const Reference& r) {
  bool present;
  if (r.table == -1) {
    ActionTable* a = module_->Actions();
    present = a && r.number < a->FileCount() && a->At(r.number);
  } else {
    EntryTable* t = module_->Table(r.table);
    present = t && t->At(r.number);
  }
  if (!present) {
    SyntaxErrorLastToken(scanner_.inputName_.c_str(), r.line, r.text.c_str());
    hubkit6::Fail(1);
  }
}

// Must be called for each section, also for one the input leaves out. A reference into an absent
// section then meets a missing table and is refused, where it would otherwise stay unchecked.
void Parser::SectionPassed(int section) {
  section_ = section + 1;
  std::vector<Reference> still;
  for (const Reference& r : deferred_) {
    if (TableSection(r.table) == section) CheckReference(r);
    else still.push_back(r);
  }
  deferred_.swap(still);
}

// --- expressions ---------------------------------------------------------------

Expression* Parser::ParseExpression(int depth) {
  CheckDepth(depth);
  Expression* e;
  if (Is('#')) {
    Take();
    if (Is(STRING)) {
      e = Adopt(new StringExpression(Take().text));
    } else {
      // The sign is a token of its own. Integers are negated, while float and double values stay
      // text and get the sign in front: "-" and "1.5" become "-1.5". A sign followed by anything
      // else is a syntax error.
      bool minus = false;
      if (Is('-')) {
        Take();
        minus = true;
      }
      if (Is(INTEGER)) {
        long long v = Take().value;
        e = Adopt(new IntegerExpression(static_cast<int>(minus ? -v : v)));
      } else if (Is(FLOAT)) {
        e = Adopt(new FloatExpression((minus ? "-" : "") + Take().text));
      } else if (Is(DOUBLE)) {
        e = Adopt(new DoubleExpression((minus ? "-" : "") + Take().text));
      } else {
        SyntaxError();
      }
    }
  } else if (Is('@')) {
    Take();
    e = Adopt(new ConstantExpression(TableIndex(CONSTANTS)));
  } else if (Is('?')) {
    Take();
    e = Adopt(new SensorExpression(TableIndex(SIGNALS)));
  } else {
    Token t;
    // Whether the number names a function or a variable shows only in the next token. The index is
    // therefore read without a table, and Refer is called once the "(" has been seen or ruled out.
    Index i = ParseIndex(&t);
    if (Is('(')) {
      if (!i.IsPredefined()) Refer(FUNCTIONS, t);
      Take();
      ExpressionList args = ParseExpressionList(depth + 1);
      Expect(')');
      e = Adopt(new FunctionCallExpression(i, args));
    } else {
      if (!i.IsPredefined()) Refer(VARIABLES, t);
      e = Adopt(new VariableExpression(i));
    }
  }
  // Field selections bind to the left; each one is a level of nesting.
  while (Is('.')) {
    Take();
    // The loop itself does not recurse, but the tree it builds gets deeper. v.a.b starting at
    // depth 0 is checked at 1 and 2, so a long run of selections meets the same bound as nested
    // calls.
    CheckDepth(++depth);
    e = Adopt(new ReferenceExpression(e, Ident()));
  }
  return e;
}

// --- module head and declarations -----------------------------------------------

void Parser::ParseFile() {
  if (Is(END_OF_INPUT)) SyntaxError();  // an input holds at least one module
  while (!Is(END_OF_INPUT)) ParseModule();
}

// Reads one module and calls the processor hooks in a fixed order: begin module, end of
// declarations, then end of body and end of module from the body methods. At the first hook the
// module has only its name and the sequential flag.
void Parser::ParseModule() {
  Token format = Expect(IDENT);
  bool sequential = false;
  if (Is(SEQUENTIAL)) {
    Take();
    sequential = true;
  }
  // The hook gets a private copy that is deleted right after the call, so it must not keep the
  // pointer.
  char* word = CopyText(format.text.c_str());
  int accepted = ProcessorCheckFormat(word);
  delete[] word;
  if (!accepted) {
    ErrorBadOcVersion();
    hubkit6::Fail(1);
  }
  ModuleValueSet& values = ModuleValues();
  values = ModuleValueSet();
  ThePragmaDefaults().Reset();
  Expect(MODULE);
  std::string name = Ident();
  module_ = new Module(name.c_str());
  module_->SetSequential(sequential);
  SetCurrentModule(module_);
  section_ = S_INSTANCES;
  deferred_.clear();
  VerboseModule(module_->GetName());
  ProcessorBeginModule(DefaultOutput());
  ParseDeclarations();
  ProcessorEndDeclarations(DefaultOutput());
  ParseBody();
}

// Reads the "n:" or "$n:" in front of a table entry and returns n. Both spellings use the same
// slots, so "3:" and "$3:" in one table are a duplicate. A missing table, from a count of 0,
// refuses any entry.
int Parser::EntryNumber(EntryTable* table, int count) {
  bool predefined = false;
  if (Is('$')) {
    Take();
    predefined = true;
  }
  Token t = Expect(INTEGER);
  // Every slot is written once and below the count.
  if (!table || t.value >= count || table->At(static_cast<int>(t.value))) BadNumber(t);
  Expect(':');
  lastPredefined_ = predefined;
  return static_cast<int>(t.value);
}

// keyword count entry* "end:"; a count of 0 leaves the module without the table.
template <class F>
void Parser::ParseSection(int keyword, int table, int section, F entry) {
  if (Is(keyword)) {
    Take();
    int count = Count();
    EntryTable* t = count > 0 ? new EntryTable(count) : nullptr;
    // The table is attached to the module before its entries are read. The number of entries is
    // not compared with the count, so slots may stay empty and later code has to test for null.
    module_->SetTable(table, t);
    while (!Is(END)) {
      int n = EntryNumber(t, count);
      entry(t, n);
    }
    Take();
  }
  SectionPassed(section);
}


// Kept apart from ParseSection because "root:" and its index stand between the count and the
// entries, and the table is built with that index.
void Parser::ParseInstances() {
  if (Is(KW_INSTANCES)) {
    Take();
    int count = Count();
    Expect(ROOT);
    Index root = ParseIndex();
    InstanceTable* t = count > 0 ? new InstanceTable(count, root) : nullptr;
    module_->SetTable(INSTANCES, t);
    while (!Is(END)) {
      int n = EntryNumber(t, count);
      Index own(n, lastPredefined_);
      // Without a "/" the instance uses its own name as the module name. Declarators of one
      // declaration are evaluated from left to right, so "name" is filled before it is copied.
      std::string name = Ident(), moduleName = name;
      if (Is('/')) {
        Take();
        moduleName = Ident();
      }
      Index index = ParseIndex();
      std::string first = Expect(STRING).text;
      std::string second = Expect(STRING).text;
      t->Set(n, new Instance(own, name, moduleName, index, first, second, Pragmas()));
    }
    Take();
  }
  SectionPassed(S_INSTANCES);
}

// The signal words: the kinds each gives, whether a name follows, then an input-side and
// an output-side index (both optional).
struct SignalForm {
  int code;
  int kinds;
  bool named, inputSide, outputSide;
};
const SignalForm SIGNAL_FORMS[] = {
    {INPUT, GenericSignal::INPUT, true, true, false},
    {OUTPUT, GenericSignal::OUTPUT, true, false, true},
    {INPUTOUTPUT, GenericSignal::INPUT | GenericSignal::OUTPUT, true, true, true},
    {LOCAL, GenericSignal::LOCAL, false, false, false},
    {EXCEPTION, GenericSignal::EXCEPTION, false, false, false},
    {SENSOR, GenericSignal::SENSOR, true, false, false},
    {RETURN, GenericSignal::RETURN, true, true, false},
};

// The module's signal counts: sensors and inputoutputs count as inputs too.
void CountSignal(ModuleValueSet& v, int kinds) {
  if (kinds & (GenericSignal::INPUT | GenericSignal::SENSOR)) ++v.inputs;
  if (kinds & GenericSignal::OUTPUT) ++v.outputs;
  if (kinds & GenericSignal::SENSOR) ++v.sensors;
  if (kinds & GenericSignal::RETURN) ++v.returns;
  if (kinds & GenericSignal::LOCAL) ++v.locals;
  if (kinds & GenericSignal::EXCEPTION) ++v.exceptions;
}

// Reads the signal word and the parts its form asks for, then the channel word with its indices,
// then an optional "bool:". Local and exception signals have no name and are created with a null
// one, so users of GetName() must allow for that.
void Parser::ParseSignal(EntryTable* t, int n) {
  Index own(n, lastPredefined_);
  int word = Take().code;
  const SignalForm* form = nullptr;
  for (const SignalForm& f : SIGNAL_FORMS)
    if (f.code == word) form = &f;
  if (!form) SyntaxError();
  int kinds = form->kinds;
  bool named = form->named;
  std::string name;
  Index inputSide, outputSide;
  if (named) name = Ident();
  if (form->inputSide) inputSide = OptIndex();
  if (form->outputSide) outputSide = OptIndex();
  CountSignal(ModuleValues(), kinds);
  int channel;
  Index variable, combination, boolIndex;
  switch (Take().code) {
    case PURE:
      channel = GenericSignal::PURE;
      break;
    case SINGLE:
      channel = GenericSignal::SINGLE;
      // Variables are declared after signals, so this reference is deferred. The combination
      // function of a multiple signal is checked at once, because the functions have already
      // passed.
      variable = TableIndex(VARIABLES);
      break;
    case MULTIPLE:
      channel = GenericSignal::MULTIPLE;
      variable = TableIndex(VARIABLES);
      combination = TableIndex(FUNCTIONS);
      break;
    default:
      SyntaxError();
  }
  if (Is(BOOL)) {
    Take();
    boolIndex = ParseIndex();
  }
  auto* s = new Signal(own, named ? name.c_str() : nullptr, kinds, inputSide, outputSide, channel,
                       variable, combination, boolIndex, Pragmas());
  t->Set(n, s);
  // Inputs, inputoutputs and returns join this list. Sensors do not, although CountSignal counts
  // them among the inputs.
  if (kinds & (GenericSignal::INPUT | GenericSignal::RETURN))
    ThePragmaDefaults().inputSignals.Append(own);
}

void Parser::ParseDeclarations() {
  ParseInstances();
  ParseSection(KW_TYPES, TYPES, S_TYPES, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    std::string name = Ident();
    // Separate declarators keep the four reads in input order. As arguments of the constructor
    // they could be evaluated in any order, and the indices could change places.
    Index a = OptIndex(), b = OptIndex(), c = OptIndex(), d = OptIndex();
    t->Set(n, new Type(own, name.c_str(), a, b, c, d, Pragmas()));
  });
  ParseSection(KW_CONSTANTS, CONSTANTS, S_CONSTANTS, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    std::string name = Ident();
    Index type = TableIndex(TYPES);
    // The value may name functions or variables, whose sections come later; Refer holds those
    // references back until then.
    Expression* value = OptionalValue();
    t->Set(n, new Constant(own, name.c_str(), type, value, Pragmas()));
  });
  ParseSection(KW_FUNCTIONS, FUNCTIONS, S_FUNCTIONS, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    std::string name = Ident();
    IndexList args = ParenthesizedList(TYPES);
    Expect(':');
    Index result = TableIndex(TYPES);
    t->Set(n, new Function(own, name.c_str(), args, result, Pragmas()));
  });
  ParseSection(KW_PROCEDURES, PROCEDURES, S_PROCEDURES, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    // An assignment has a word of its own kind where other procedures have an identifier. The flag
    // is taken before that token is consumed.
    bool assignment = Is(ASSIGN_WORD);
    std::string name = assignment ? Take().text : Ident();
    IndexList refs = ParenthesizedList(TYPES);
    IndexList vals = ParenthesizedList(TYPES);
    t->Set(n, new Procedure(own, name.c_str(), refs, vals, assignment, Pragmas()));
  });
  ParseSection(SIGNALS_KW, SIGNALS, S_SIGNALS,
               [this](EntryTable* t, int n) { ParseSignal(t, n); });
  ParseSection(IMPLICATIONS_KW, IMPLICATIONS, S_IMPLICATIONS, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    Index a = TableIndex(SIGNALS), b = TableIndex(SIGNALS);
    t->Set(n, new Implication(own, a, b, Pragmas()));
  });
  ParseSection(EXCLUSIONS_KW, EXCLUSIONS, S_EXCLUSIONS, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    IndexList signals = ParenthesizedList(SIGNALS);
    t->Set(n, new Exclusion(own, signals, Pragmas()));
  });
  ParseSection(VARIABLES_KW, VARIABLES, S_VARIABLES, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    Index type = TableIndex(TYPES);
    Expression* value = OptionalValue();
    t->Set(n, new Variable(own, type, value, Pragmas()));
  });
  // Every valued signal takes over the type of its variable.
  if (EntryTable* signals = module_->Table(SIGNALS)) {
    for (int i = 0; i < signals->Count(); ++i) {
      auto* s = static_cast<Signal*>(signals->At(i));
      if (!s || !s->IsValued()) continue;
      if (Variable* var = VariableByIndex(s->GetVariable())) s->SetType(var->GetType());
    }
  }
  ParseSection(KW_TASKS, TASKS, S_TASKS, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    std::string name = Ident();
    IndexList refs = ParenthesizedList(TYPES);
    IndexList vals = ParenthesizedList(TYPES);
    t->Set(n, new Task(own, name.c_str(), refs, vals, Pragmas()));
  });
  ParseSection(KW_EXECS, EXECS, S_EXECS, [this](EntryTable* t, int n) {
    Index own(n, lastPredefined_);
    Index task = TableIndex(TASKS);
    Index ret = TableIndex(SIGNALS);
    IndexList refs = ParenthesizedList(VARIABLES);
    Expect('(');
    ExpressionList vals = ParseExpressionList(0);
    Expect(')');
    auto* e = new Exec(own, task, ret, refs, vals, Pragmas());
    t->Set(n, e);
    if (Task* k = TaskByIndex(task)) {
      // AddExec registers the return signal with the task and yields the exec's number there. The
      // signal in turn learns which exec returns through it.
      e->SetOrdinal(k->AddExec(ret));
      if (Signal* s = SignalByIndex(ret)) {
        s->SetExec(own);
        const char* tn = k->GetName();
        // Only the first seven characters are compared, so a task named "RdvSendInt" marks its
        // return signal as a rendezvous too.
        if (tn && (!std::strncmp(tn, "RdvSend", 7) || !std::strncmp(tn, "RdvRecv", 7)))
          s->SetRendezvous();
      }
    }
  });
  ParseActions();
  // ParseActions does not announce the end of its section itself. This call checks the "act:"
  // references, which were all deferred, so an action may refer to one that follows it.
  SectionPassed(S_ACTIONS);
  ParseSection(HALTS_KW, HALTS, S_HALTS, [this](EntryTable* t, int n) {
    t->Set(n, new Halt(Index(n, lastPredefined_), Pragmas()));
  });
  SectionPassed(S_DONE);
}

// --- actions -----------------------------------------------------------------------

ActionBody* Parser::ParseActionPart(int depth) {
  int code = Take().code;
  switch (code) {
    case GOTO:
      DropPragmas();
      return nullptr;
    case PRESENT: {
      Index s = TableIndex(SIGNALS);
      return new Present(s, Pragmas());
    }
    case OUTPUT: {
      Index s = TableIndex(SIGNALS);
      return new Output(s, Pragmas());
    }
    case CALL: {
      Index p = TableIndex(PROCEDURES);
      IndexList refs = ParenthesizedList(VARIABLES);
      Expect('(');
      ExpressionList vals = ParseExpressionList(depth);
      Expect(')');
      return new Call(p, refs, vals, Pragmas());
    }
    case COMBINE: {
      Index s = TableIndex(SIGNALS);
      Expression* e = ParseExpression(depth);
      return new Combine(s, e, Pragmas());
    }
    case RESET: {
      Index v = TableIndex(VARIABLES);
      // The qualified name is needed: inside Parser, plain Reset is the member function.
      return new common::Reset(v, Pragmas());
    }
    case IF: {
      Expression* e = ParseExpression(depth);
      return new If(e, Pragmas());
    }
    case DSZ: {
      Index v = TableIndex(VARIABLES);
      return new Dsz(v, Pragmas());
    }
    case START: case KILL: case SUSPEND: case ACTIVATE: case RETURN: {
      Index e = TableIndex(EXECS);
      PragmaList* p = Pragmas();
      switch (code) {
        case START: return new Start(e, p);
        case KILL: return new Kill(e, p);
        case SUSPEND: return new Suspend(e, p);
        case ACTIVATE: return new Activate(e, p);
        default: return new Return(e, p);
      }
    }
    case ACT: {
      Index a = TableIndex(-1);
      return new ActionRef(a, Pragmas());
    }
    default:
      SyntaxError();
  }
}

// Must list the same words as the switch in ParseActionPart. A word missing here would end the
// entry early and then fail where the next number is expected; a word only listed here would fail
// in that switch.
bool IsActionPartStart(int code) {
  switch (code) {
    case GOTO: case PRESENT: case OUTPUT: case CALL: case COMBINE: case RESET: case IF:
    case DSZ: case START: case KILL: case SUSPEND: case ACTIVATE: case RETURN: case ACT:
      return true;
    default:
      return false;
  }
}

void Parser::ParseActions() {
  // The groups live outside the module, so the numbers of the previous one must go first. This
  // happens even if the module has no "actions:".
  for (int g = 0; g < NUMBER_OF_ACTION_GROUPS; ++g) ActionGroup(g).Clear();
  const Settings& s = CommonSettings();
  int fileCount = 0;
  bool present = Is(ACTIONS_KW);
  if (present) {
    Take();
    fileCount = Count();
  }
  // Room for the actions added by FinishActions, behind those of the input. With 10 in the input
  // and both settings on there are 13 slots: 10 and 11 for the dag changes, 12 for the test.
  int slots = fileCount + (s.subDagChangeActions ? 2 : 0) + (s.predefinedTestAction ? 1 : 0);
  // The table is created even without an "actions:" section, so the body methods can use
  // module_->Actions() without a null test.
  auto* table = new ActionTable(slots, fileCount);
  module_->SetActions(table);
  if (present) {
    while (!Is(END)) {
      Token t = Expect(INTEGER);
      if (t.value >= fileCount || table->At(static_cast<int>(t.value))) BadNumber(t);
      int n = static_cast<int>(t.value);
      Expect(':');
      auto* entry = new ActionEntry;
      if (!IsActionPartStart(Peek().code)) SyntaxError();
      // An entry may have several parts; it goes on as long as the next token is an action word.
      // The first test above makes sure there is at least one such word.
      while (IsActionPartStart(Peek().code))
        if (ActionBody* part = ParseActionPart(0)) entry->AddPart(part);
      // Happens when "goto:" was all the entry contained. The slot stays empty, and a tree that
      // names it later passes over it.
      if (entry->PartCount() == 0) {
        delete entry;
        continue;
      }
      table->Set(n, entry);
      // A suppressed action stays in the table, so its number still resolves, but it joins no
      // group and therefore gets no generated number.
      if (entry->IsSuppressed()) continue;
      ActionGroup(entry->Group()).Append(Index(n));
      ++ModuleValues().generatedActions;
    }
    Take();
  }
  FinishActions(fileCount);
}

// Fills the extra slots, then numbers the actions. n is the number of slots declared in the input,
// so n is the first one the input could not use.
void Parser::FinishActions(int n) {
  const Settings& s = CommonSettings();
  ActionTable* table = module_->Actions();
  IndexList& predefined = ActionGroup(PREDEFINED_GROUP);
  if (s.subDagChangeActions) {
    auto* open = new ActionEntry;
    open->AddPart(new ChangeToOpenDag);
    table->Set(n + 1, open);
    auto* closed = new ActionEntry;
    closed->AddPart(new ChangeToClosedDag);
    table->Set(n, closed);
    predefined.Append(Index(n + 1));
    predefined.Append(Index(n));
    ModuleValues().generatedActions += 2;
  }
  if (s.predefinedTestAction) {
    int slot = s.subDagChangeActions ? n + 2 : n;
    auto* test = new ActionEntry;
    test->AddPart(new If(FalseExpression(), nullptr));
    table->Set(slot, test);
    predefined.Append(Index(slot));
    ++ModuleValues().generatedActions;
  }
  // Generated numbers start at 1 and run through the groups in turn, so actions of one group are
  // numbered without gaps. This comes last because the predefined group must be complete. The
  // groups hold only numbers of filled slots, so At() needs no null test here.
  int counter = 1;
  for (int g = 0; g < NUMBER_OF_ACTION_GROUPS; ++g)
    for (const Index& i : ActionGroup(g)) table->At(i.RawNumber())->SetGeneratedNumber(Index(counter++));
}

// --- bodies --------------------------------------------------------------------------

void Parser::ParseBody() {
  switch (Peek().code) {
    case DAGS: case STATES: ParseOcBody(); break;
    case EQUATIONS: ParseEquations(); break;
    case NETS: ParseNets(); break;
    case MODULES: ParseNetwork(); break;
    // Returns without the shared ending, because SkipStatements ends the module itself and
    // consumes "endmodule:".
    case STATEMENTS: SkipStatements(); return;
    default: SyntaxError();
  }
  Expect(ENDMODULE);
  EndModule();
}

// The hook runs while the module is still current and complete. The current module is cleared
// before the deletion, so that it does not point to a deleted object.
void Parser::EndModule() {
  ProcessorEndModule(DefaultOutput());
  SetCurrentModule(nullptr);
  delete module_;
  module_ = nullptr;
}

// Statements are not parsed. The body and the module are closed first, with fixed start and sink
// values, and the tokens up to "endmodule:" are then thrown away.
void Parser::SkipStatements() {
  Take();
  ModuleValues().startState = 1;
  ModuleValues().sinkState = 0;
  ProcessorEndBody(DefaultOutput());
  EndModule();
  for (;;) {
    int code = Take().code;
    if (code == ENDMODULE) break;
    if (code == END_OF_INPUT) {
      // Puts the end token back, so that the loop in ParseFile sees it and stops instead of
      // looking for another module.
      have_ = true;  // the end of this input also ends the file rule
      tok_.code = END_OF_INPUT;
      break;
    }
  }
  scanner_.DropPending();
}

// One action number of a tree: suppressed actions and empty slots are left out of the
// list; the others are appended and record their effects in the current context.
void Parser::LookAtAction(int number, const Token& t, TreeContext& context, IndexList* list) {
  ActionTable* table = module_->Actions();
  if (number < 0 || number >= table->Count()) BadNumber(t);
  ActionEntry* entry = table->At(number);
  if (!entry || entry->IsSuppressed()) return;
  if (list) list->Append(Index(number));
  for (ActionBody* p = entry->FirstPart(); p; p = p->Next()) p->RecordEffects(context);
}

// actions: n*. When an index followed by "(" ends the run, it is the test of a test:
// sawTest is set and testToken holds it ("$" n gives a predefined test index).
IndexList Parser::ParseActions(TreeContext& context, Token& testToken, bool& sawTest) {
  IndexList list;
  sawTest = false;
  for (;;) {
    if (Is('$')) {
      Take();
      testToken = Expect(INTEGER);
      // The token's code is overwritten as a marker, which tells ParseTree that the number is a
      // predefined index and not an action of the table.
      testToken.code = '$';
      if (!Is('(')) SyntaxError();
      sawTest = true;
      return list;
    }
    if (!Is(INTEGER)) return list;
    Token t = Take();
    // One token ahead separates the two uses of a number. In "1 4(" the 1 is an action and goes
    // into the list, while the 4 is the test and does not.
    if (Is('(')) {
      testToken = t;
      sawTest = true;
      return list;
    }
    LookAtAction(static_cast<int>(t.value), t, context, &list);
  }
}

// Reads one bracketed branch under a child context, so that effects recorded inside it do not go
// into the outer context. The child is deleted at the end while the tree lives on, so tree nodes
// must not hold on to it.
ActionTree* Parser::ParseBranch(int depth, bool& open, TreeContext*& context, bool isState) {
  Expect('(');
  TreeContext* outer = context;
  context = new TreeContext(outer);
  ActionTree* tree = ParseTree(depth + 1, open, context, isState);
  Expect(')');
  delete context;
  context = outer;
  return tree;
}

// A chain of tests ending in a leaf (closed) or in a run of actions (open). Each test
// continues into the next element of the chain.
ActionTree* Parser::ParseTree(int depth, bool& open, TreeContext*& context, bool isState) {
  ActionTree* root = nullptr;
  ActionTree* last = nullptr;  // the open test that takes the next element
  auto link = [&](ActionTree* t) {
    if (last) last->AppendContinuation(t); else root = t;
  };
  for (;;) {
    CheckDepth(depth);
    Token testToken;
    bool sawTest;
    IndexList actions = ParseActions(*context, testToken, sawTest);
    if (Is('<') || Is('[') || Is('{')) {
      int code = Take().code;
      int target = Integer();
      Expect(code == '<' ? '>' : code == '[' ? ']' : '}');
      PragmaList* p = Pragmas();
      NewState* leaf;
      if (code == '<') leaf = new NewState(actions, target, *context, p);
      else if (code == '[') leaf = new NewClosedDag(actions, target, *context, p);
      else leaf = new NewOpenDag(actions, target, *context, p);
      // Taken out of the list after the leaf has received it. For a state it replaces what an
      // earlier leaf left, so the last leaf read decides; for a dag it is discarded.
      IndexListPragma* awaited = p->RemoveAwaited();
      if (isState) {
        delete keptAwaited_;
        keptAwaited_ = awaited;
      } else {
        delete awaited;
      }
      link(leaf);
      // "<" and "[" end the chain. "{" does not: control continues behind it, so the leaf takes
      // the next element.
      if (code != '{') {
        open = false;
        return root;
      }
      last = leaf;
    } else if (sawTest) {
      Index test(static_cast<int>(testToken.value), testToken.code == '$');
      if (!test.IsPredefined()) LookAtAction(test.RawNumber(), testToken, *context, nullptr);
      bool thenOpen, elseOpen;
      ActionTree* thenTree = ParseBranch(depth, thenOpen, context, isState);
      ActionTree* elseTree = ParseBranch(depth, elseOpen, context, isState);
      // If neither branch lets control through, nothing can follow the test and the chain ends
      // here. One open branch is enough to require a continuation.
      if (!thenOpen && !elseOpen) {
        link(new ClosedTest(actions, test, thenTree, elseTree));
        open = false;
        return root;
      }
      auto* t = new OpenTest(actions, test, thenTree, elseTree);
      link(t);
      last = t;
    } else {
      link(new LinearActionTree(actions));
      open = true;
      return root;
    }
    // Each further element is linked below the previous one, so a long chain makes the tree as
    // deep as nested brackets would, and it counts towards the same bound.
    ++depth;
  }
}

// Reads the optional dags and then the states. Each tree is built, passed to ProcessorState and
// deleted before the next is read, so only one is held at a time and the hook must not keep it.
void Parser::ParseOcBody() {
  ModuleValueSet& v = ModuleValues();
  std::ostream* out = DefaultOutput();
  if (Is(DAGS)) {
    Take();
    int count = Count();
    Expect(CALLS);
    v.calls = Count();
    DropPragmas();
    if (count > 0 && !CommonSettings().subDagSupport) {
      SystemErrorCannotHandleSubDags();
      hubkit6::Fail(1);
    }
    v.subDags = count;
    if (Is(END)) SyntaxError();
    while (!Is(END)) {
      int n = Integer();
      Expect(':');
      TreeContext* context = new TreeContext;
      bool open;
      ActionTree* tree = ParseTree(0, open, context, false);
      // An open tree ends in a run of numbers, and the next entry starts with a number. Without
      // the ";" that number would be taken for one more action.
      if (open) Expect(';');
      StateBase* dag = open ? static_cast<StateBase*>(new OpenSubDag(n, tree))
                            : new ClosedSubDag(n, tree);
      ProcessorState(dag, out);
      delete dag;
      delete context;
    }
    Take();
  }
  Expect(STATES);
  v.states = Count();
  Expect(STARTPOINT);
  v.startState = Integer();
  if (Is(SINK)) {
    Take();
    v.sinkState = Integer();
  }
  Expect(CALLS);
  // Added to the calls already counted for the dags, not stored over them.
  v.calls += Count();
  DropPragmas();
  if (Is(END)) SyntaxError();
  while (!Is(END)) {
    int n = Integer();
    Expect(':');
    PragmaList* head = Pragmas();
    TreeContext* context = new TreeContext;
    delete keptAwaited_;
    keptAwaited_ = nullptr;
    bool open;
    ActionTree* tree = ParseTree(0, open, context, true);
    // A state must lead to a next state on every path, so a tree that ends in plain actions is
    // refused.
    if (open) {
      delete tree;
      SyntaxError();
    }
    PragmaList* tail = Pragmas();
    if (keptAwaited_) tail->Append(keptAwaited_);
    keptAwaited_ = nullptr;
    auto* state = new State(n, tree, head, tail);
    ProcessorState(state, out);
    delete state;
    delete context;
  }
  Take();
  ProcessorEndBody(out);
}

// --- equations -------------------------------------------------------------------------

Expression* Parser::ParseOperand(int depth) {
  CheckDepth(depth);
  if (Is(INTEGER)) {
    Token t = Take();
    if (t.value >= equationCount_) BadNumber(t);
    usedWires_.Append(static_cast<int>(t.value));
    simpleCopy_ = true;
    return Adopt(new EquationExpression(static_cast<int>(t.value)));
  }
  if (Is('$')) {
    Take();
    return Integer() == 0 ? FalseExpression() : TrueExpression();
  }
  if (Is('@')) {
    Take();
    Token t = Expect(INTEGER);
    ActionTable* table = module_->Actions();
    if (t.value >= table->Count() || !table->At(static_cast<int>(t.value))) BadNumber(t);
    containsTest_ = true;
    int a = static_cast<int>(t.value);
    return Adopt(new TestExpression(table->At(a), a));
  }
  if (Is('!')) {
    Take();
    Expression* e = ParseOperand(depth + 1);
    // Cleared after the inner operand has been read, because a bare wire number sets it to true.
    simpleCopy_ = false;
    return Adopt(new FunctionCallExpression(PredefinedNot, ExpressionList(e)));
  }
  SyntaxError();
}

// "and:"/"or:" of several operands: two-argument calls nested to the left.
Expression* Parser::ParseRightSide(int depth) {
  if (!Is(AND) && !Is(OR)) return ParseOperand(depth);
  Index function = Take().code == AND ? PredefinedAnd : PredefinedOr;
  Expect('(');
  Expression* e = ParseOperand(depth);
  int nesting = 0;
  while (Is(',')) {
    Take();
    CheckDepth(depth + ++nesting);
    Expression* next = ParseOperand(depth);
    ExpressionList args(e);
    args.Append(next);
    e = Adopt(new FunctionCallExpression(function, args));
  }
  Expect(')');
  simpleCopy_ = false;
  return e;
}

void Parser::ParseEquations() {
  Take();
  int count = Count();
  Expect(REGISTERS);
  Token regs = Expect(INTEGER);
  // Registers are among the equations, so there can be as many as equations but not more.
  if (regs.value > count) BadNumber(regs);
  // Must be set before the return and halting operands, since ParseOperand checks wire numbers
  // against it.
  equationCount_ = count;
  Expect(RETURN);
  Expression* ret = ParseOperand(0);
  Index retIndex = ParseIndex();
  Expect(HALTING);
  Expression* halting = ParseOperand(0);
  auto* eqs = new SortedEquations(count, static_cast<int>(regs.value), ret, retIndex, halting);
  module_->SetEquations(eqs);
  // Registers are numbered in the order in which they are read, whatever their equation numbers
  // are.
  int registerNumber = 0;
  while (!Is(END)) {
    Token nt = Expect(INTEGER);
    if (nt.value >= count || eqs->EquationByNumber(static_cast<int>(nt.value))) BadNumber(nt);
    int n = static_cast<int>(nt.value);
    Expect(':');
    usedWires_.Clear();
    containsTest_ = false;
    simpleCopy_ = false;
    deepest_ = 0;
    int code = Take().code;
    if (code == WIRE) {
      Expression* e = ParseRightSide(0);
      eqs->Store(new WireEquation(n, e, usedWires_, containsTest_, Pragmas()));
      // Depths count from 0, nesting from 1: a lone wire gives 1, "!0" gives 2 and and:(0,1,2)
      // gives 3.
      eqs->EquationByNumber(n)->SetNesting(deepest_ + 1);
    } else if (code == ACT) {
      Token at = Expect(INTEGER);
      ActionTable* table = module_->Actions();
      if (at.value >= table->Count() || !table->At(static_cast<int>(at.value))) BadNumber(at);
      int a = static_cast<int>(at.value);
      Expect(COND);
      Expression* e = ParseOperand(0);
      eqs->Store(new ActionEquation(n, table->At(a), a, e, usedWires_, containsTest_, Pragmas()));
    } else if (code == REG0 || code == REG1) {
      Expression* e = ParseRightSide(0);
      Index halt;
      if (Is(HALT)) {
        Take();
        halt = Index(Integer());
      }
      eqs->Store(new RegisterEquation(n, code == REG1, registerNumber++, e, halt, usedWires_,
                                      containsTest_, simpleCopy_, Pragmas()));
    } else {
      SyntaxError();
    }
  }
  Take();
  // Needs the complete set of equations, so it runs after the loop, and before the hook that ends
  // the body.
  eqs->AnalyseUsage();
  ProcessorEndBody(DefaultOutput());
}

// --- nets ------------------------------------------------------------------------------

NetLiteral Parser::ParseLiteral() {
  int negated = 0;
  if (Is('!')) {
    Take();
    negated = 1;
  }
  Token t;
  Index i = ParseIndex(&t);
  NetTable* table = module_->Nets();
  // $0 and $1 are the two constant nets; every other net is below the count.
  if (t.value >= (i.IsPredefined() ? 2 : table->Count())) BadNumber(t);
  return NetLiteral{i, negated};
}

// Literals inside the brackets follow each other without commas, and "()" gives an expression with
// none. A single literal without a keyword becomes an "or" of one element, so callers always get a
// NetExpr.
NetExpr* Parser::ParseNetExpr() {
  if (Is(AND) || Is(OR)) {
    bool isAnd = Take().code == AND;
    Expect('(');
    std::vector<NetLiteral> literals;
    while (!Is(')')) literals.push_back(ParseLiteral());
    Take();
    if (isAnd) return new AndNetExpr(literals);
    return new OrNetExpr(literals);
  }
  return new OrNetExpr({ParseLiteral()});
}

// The optional list of nets between a net's kind and its expression; empty if the keyword is
// missing. Only the index of each literal is kept.
IndexList Parser::ParseAccess() {
  IndexList list;
  if (!Is(ACCESS)) return list;
  Take();
  Expect('(');
  while (!Is(')')) list.Append(ParseLiteral().net);
  Take();
  return list;
}

// Reads each net as index, name, kind with its numbers, access list and expression. The counts in
// the head create the table before the first net, because ParseLiteral checks against it.
void Parser::ParseNets() {
  Take();
  int count = Count();
  Expect(REGISTERS);
  int registers = Count();
  Expect(SIGNALS_KW);
  int signals = Count();
  auto* table = new NetTable(count, registers, signals);
  module_->SetNets(table);
  while (!Is(END)) {
    Token it;
    Index own = ParseIndex(&it);
    if (!own.IsPredefined() && (it.value >= count || table->NetAt(static_cast<int>(it.value))))
      BadNumber(it);
    Expect(':');
    std::string nameText = Ident();
    // Points into nameText, which is gone at the end of this round of the loop.
    const char* name = nameText.c_str();
    Net* net;
    bool halting = false, isReturn = false;
    switch (Peek().code) {
      case INPUT: {
        Take();
        int s = Integer();
        Expect(IFT);
        int a = Integer();
        IndexList access = ParseAccess();
        net = new InputNet(own, name, access, s, a);
        break;
      }
      case OUTPUT: {
        Take();
        int s = Integer();
        Expect(ACT);
        int a = Integer();
        // Read before the constructor call, here and in the other kinds. The access list stands in
        // front of the expression, and the order of two reading arguments would not be fixed.
        IndexList access = ParseAccess();
        net = new OutputNet(own, name, ParseNetExpr(), access, s, a);
        break;
      }
      case HALTING: {
        Take();
        IndexList access = ParseAccess();
        net = new HaltingNet(own, name, ParseNetExpr(), access);
        halting = true;
        break;
      }
      case RETURN: case SINGLE: case SIG: {
        int code = Take().code;
        int r = Integer();
        IndexList access = ParseAccess();
        NetExpr* e = ParseNetExpr();
        if (code == RETURN) net = new ReturnNet(own, name, e, access, r);
        else if (code == SINGLE) net = new SingleNet(own, name, e, access, r);
        else net = new SignalNet(own, name, e, access, r);
        isReturn = code == RETURN;
        break;
      }
      case IFT: case ACT: {
        int code = Take().code;
        int a = Integer();
        IndexList access = ParseAccess();
        NetExpr* e = ParseNetExpr();
        net = code == IFT ? new IftNet(own, name, e, access, a) : new ActionNet(own, name, e, access, a);
        break;
      }
      case SELECTINC: {
        Take();
        IndexList access = ParseAccess();
        net = new SelectincNet(own, name, ParseNetExpr(), access);
        break;
      }
      case HALT: {
        Take();
        int h = Integer();
        IndexList access = ParseAccess();
        Expect(REG);
        Expect('$');
        int value = Integer();
        net = new HaltNet(own, name, ParseNetExpr(), access, value, h);
        break;
      }
      default: {
        // No kind word was found, so nothing has been consumed yet. "reg:" after the access list
        // makes it a register with its "$" value, otherwise it is a plain net.
        IndexList access = ParseAccess();
        if (Is(REG)) {
          Take();
          Expect('$');
          int value = Integer();
          net = new RegNet(own, name, ParseNetExpr(), access, value);
        } else {
          net = new Net(own, name, ParseNetExpr(), access);
        }
      }
    }
    table->AddNet(net, Pragmas());
    if (halting) table->SetHaltingNet(own);
    if (isReturn) table->SetReturnNet(own);
  }
  Take();
  ProcessorEndBody(DefaultOutput());
}

// --- network of modules: read, checked, then refused ----------------------------------

void Parser::ParseNetwork() {
  Take();
  while (Is(EXECUTE)) {
    Take();
    Ident();
    Expect('(');
    Integer();
    Expect(')');
  }
  Expect(END);
  Expect(INTER);
  while (!Is(END)) {
    if (Is(RETURN)) {
      Take();
      Ident();
      Expect('.');
      Integer();
      Expect('(');
      ParseIndex();
      Expect(')');
      Expect(':');
      ParseIndex();
      continue;
    }
    // Signals in front of the ">" are only read. Those behind it must match, by name, a signal
    // declared in the current module.
    while (Is(IDENT)) {
      Take();
      Expect('.');
      Ident();
    }
    Expect('>');
    while (Is(IDENT)) {
      Take();
      Expect('.');
      std::string signal = Ident();
      bool found = false;
      if (EntryTable* t = module_->Table(SIGNALS))
        for (int i = 0; i < t->Count() && !found; ++i) {
          auto* s = static_cast<Signal*>(t->At(i));
          found = s && s->GetName() && signal == s->GetName();
        }
      if (!found) InternalError(("Unknown signal: " + signal).c_str());
    }
    Expect(':');
    ParseIndex();
  }
  Take();
  ErrorBadOcVersion();
  hubkit6::Fail(1);
}

}  // namespace

void InitializeKeywords() {
  if (gKeywordsReady) return;
  for (const Keyword& k : KEYWORD_TABLE) {
    int h = Hash(k.text);
    // New links go to the front of their bucket. They are never freed and serve the whole process.
    gHash[h] = new Chain{&k, gHash[h]};
  }
  gKeywordsReady = true;
}

// Builds the table on first use, so callers need not call InitializeKeywords themselves. Returns 0
// for a word that is not a keyword.
int KeywordCode(const char* word) {
  InitializeKeywords();
  for (Chain* c = gHash[Hash(word)]; c; c = c->next)
    if (!std::strcmp(c->row->text, word)) return c->row->code;
  return 0;
}

// Reads the modules of one input. A null name keeps the name of the previous input for messages.
// Reset comes before ParseFile so that nothing read ahead from an earlier input is used.
void ReadStream(std::FILE* in, const char* name) {
  if (name) gParser.scanner_.inputName_ = name;
  gParser.scanner_.Start(in);
  gParser.Reset();
  gParser.ParseFile();
}

// The pointer belongs to the parser's string and may become invalid when ReadStream sets another
// name.
const char* InputName() { return gParser.scanner_.inputName_.c_str(); }
int Line() { return gParser.scanner_.line_; }
void ResetReader() {
  gParser.Reset();
  gParser.scanner_.DropPending();
}

}  // namespace reader
}  // namespace common
