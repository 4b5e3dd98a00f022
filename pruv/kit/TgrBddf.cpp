// bddf machine files: a hand-written scanner and parser with the file's own
// error texts, and the writer with its node numbering over complement edges.
#include "pruv/kit/TgrBddf.h"

#include "pruv/kit/TgrBuddy.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>

#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/TgrRuntime.h"

namespace pruv::kit {

namespace {

// The section keywords. Both the scanner and Tgr_BddfNameIsReadable go through this table, so a
// word added here at once stops being usable as a vertex or network name.
const char* const kKeywords[] = {".bddf",   ".vars",         ".bdds",         ".cOutputs",        ".clocks",
                                 ".inputs", ".outputs",      ".latches",      ".combVertices",    ".inputCareSet",
                                 ".reachableStates", ".reachableTrace", ".end"};

bool IsKeyword(const std::string& s) {
  for (const char* k : kKeywords)
    if (s == k) return true;
  return false;
}

// ---------------------------------------------------------------- scanner
enum TokenKind { T_END, T_COLON, T_BANG, T_DASH, T_NUMBER, T_NAME, T_KEYWORD, T_BAD };

// number is filled only for T_NUMBER. No parser routine accepts T_BAD, so a bad token ends as a
// syntax error at its own line.
struct Token {
  TokenKind kind = T_END;
  std::string text;
  unsigned long number = 0;
  unsigned long line = 1;
};

// Splits the text into tokens on demand, with one token of lookahead kept by the reader. Blanks
// are space, tab and newline. A comment starts only where a token could start, so "a#b" is one
// name while "a #b" is a name and a comment.
class Scanner {
 public:
  explicit Scanner(std::string text) : text_(std::move(text)) {}
  Token Next() {
    Token t;
    for (;;) {
      while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
      }
      if (pos_ < text_.size() && text_[pos_] == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        continue;
      }
      break;
    }
    // Taken after blanks and comments are skipped, so the token carries the line it stands on, not
    // the line where the previous one ended.
    t.line = line_;
    if (pos_ >= text_.size()) return t;
    char c = text_[pos_];
    // These three are tokens of their own only at the start of a token. In "!12" the bang splits
    // off, but "a-1" and "a!b" stay whole names.
    if (c == ':' || c == '!' || c == '-') {
      ++pos_;
      t.kind = c == ':' ? T_COLON : (c == '!' ? T_BANG : T_DASH);
      t.text = std::string(1, c);
      return t;
    }
    std::size_t start = pos_;
    // Of the punctuation only ':' ends a word, so "3:" gives a number and a colon without a blank
    // between them.
    while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t' && text_[pos_] != '\n' &&
           text_[pos_] != ':')
      ++pos_;
    t.text = text_.substr(start, pos_ - start);
    if (c >= '0' && c <= '9') {
      t.kind = T_NUMBER;
      for (char d : t.text) {
        if (d < '0' || d > '9') {
          t.kind = T_BAD;  // a name cannot begin with a digit
          return t;
        }
        unsigned long digit = static_cast<unsigned long>(d - '0');
        // Tests for overflow before multiplying: number * 10 + digit fits exactly when number <=
        // (ULONG_MAX - digit) / 10. With a maximum of 4294967295, 429496729 followed by 5 passes,
        // while followed by 6 the bound drops to 429496728 and the token turns bad.
        if (t.number > (ULONG_MAX - digit) / 10) {
          t.kind = T_BAD;
          return t;
        }
        t.number = t.number * 10 + digit;
      }
      return t;
    }
    t.kind = IsKeyword(t.text) ? T_KEYWORD : T_NAME;
    return t;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
  unsigned long line_ = 1;
};

// ---------------------------------------------------------------- parser
struct ParseError {
  unsigned long line;
  std::string text;
};

// Recursive-descent reader with one token of lookahead in tok_. Read() builds the network section
// by section and hands it to the machine at the end. Errors leave as ParseError, and until the
// handover the destructor owns the network.
class BddfReader {
 public:
  explicit BddfReader(std::string text) : scanner_(std::move(text)) { Advance(); }
  ~BddfReader() {
    // Reached with a network only when Read() threw; on success Read() has set net_ to null.
    if (net_ != nullptr) Tgr_NetworkDelete(net_);
  }
  Tgr_Fsm* Read();

 private:
  void Advance() {
    lastLine_ = tok_.line;
    tok_ = scanner_.Next();
  }
  // A wrong value is reported at the line of the token just read; an
  // unexpected token at its own line.
  [[noreturn]] void Error(const std::string& text) { throw ParseError{lastLine_, text}; }
  [[noreturn]] void ErrorHere(const std::string& text) { throw ParseError{tok_.line, text}; }
  [[noreturn]] void Syntax() { ErrorHere("syntax error"); }
  void Expect(TokenKind kind) {
    if (tok_.kind != kind) Syntax();
    Advance();
  }
  bool AtKeyword(const char* k) const { return tok_.kind == T_KEYWORD && tok_.text == k; }
  unsigned long Number() {
    if (tok_.kind != T_NUMBER) Syntax();
    unsigned long n = tok_.number;
    Advance();
    return n;
  }
  std::string Name() {
    if (tok_.kind != T_NAME) Syntax();
    std::string s = tok_.text;
    Advance();
    return s;
  }
  // keyword ":" count
  unsigned long SectionHead(const char* keyword) {
    if (!AtKeyword(keyword)) Syntax();
    Advance();
    Expect(T_COLON);
    return Number();
  }
  // number ":" at the start of an entry; false when the section is over.
  bool Entry(unsigned long& number) {
    if (tok_.kind != T_NUMBER) return false;
    number = Number();
    Expect(T_COLON);
    return true;
  }
  // Reports through Error, so the line given is that of the last token consumed, which for a latch
  // is its initial value.
  Tgr_Vertex* Existing(const std::string& name) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByName(net_, name.c_str());
    if (v == nullptr) Error("undefined vertex: " + TgrShown(name));
    return v;
  }
  Tgr_Bdd Edge(bool insideNodeTable);
  Tgr_Label VarByIndex(unsigned long index, bool forLiteral);

  Scanner scanner_;
  Token tok_;
  unsigned long lastLine_ = 1;
  Tgr_Network* net_ = nullptr;
  // Tables keyed by the file's numbers, filled as entries arrive: the counts
  // only bound the numbers, so a huge count costs nothing.
  unsigned long varCount_ = 0, nodeCount_ = 0;
  // File index to variable. Entries may come in another numeric order or leave gaps; VarByIndex
  // tells a gap from an index out of range.
  std::unordered_map<unsigned long, Tgr_Label> vars_;
  // Holding the handles here keeps the nodes referenced while later entries still refer to them by
  // number.
  std::unordered_map<unsigned long, Tgr_Bdd> nodes_;
  bool haveNodes_ = false;
  // Kept aside until the end, because Read() decides only then whether the BDDs are used or
  // dropped.
  std::vector<std::pair<Tgr_Vertex*, Tgr_Bdd>> outputs_;
  bool haveCare_ = false, haveReached_ = false;
  Tgr_Bdd care_, reached_;
  Tgr_BddArray trace_;
};

Tgr_Label BddfReader::VarByIndex(unsigned long index, bool forLiteral) {
  // Two different failures: with ".vars: 4" and entries 0 and 2 only, index 5 is out of range,
  // while index 1 is in range but was never declared. Literals get the same text for both.
  if (index >= varCount_) {
    if (forLiteral) Error("incorrect bdd index: " + std::to_string(index));
    Error("incorrect combinational input reference: " + std::to_string(index));
  }
  auto it = vars_.find(index);
  if (it == vars_.end()) {
    if (forLiteral) Error("incorrect bdd index: " + std::to_string(index));
    Error("combimational input #" + std::to_string(index) + " undefined");
  }
  return it->second;
}

// Reads an optional '!' and a node number. Node 0 is the constant One, so "0" reads as One and
// "!0" as Zero.
Tgr_Bdd BddfReader::Edge(bool insideNodeTable) {
  bool complement = false;
  if (tok_.kind == T_BANG) {
    complement = true;
    Advance();
  }
  unsigned long n = Number();
  if (!haveNodes_ || n >= nodeCount_) Error("incorrect bdd reference: " + std::to_string(n));
  auto it = nodes_.find(n);
  // Inside the node table a node must be defined before it is used: a later
  // definition would otherwise be read silently as Zero. After the table, a
  // node that no entry defined is Zero.
  if (it == nodes_.end()) {
    if (insideNodeTable) Error("bdd node " + std::to_string(n) + " used before its definition");
    // The missing node stands for Zero, so its complement is One.
    return complement ? Tgr_BddOne() : Tgr_BddZero();
  }
  return complement ? Tgr_BddNot(it->second) : it->second;
}

Tgr_Fsm* BddfReader::Read() {
  // Header: ".bddf" ":" name.
  if (!AtKeyword(".bddf")) Syntax();
  Advance();
  Expect(T_COLON);
  net_ = Tgr_NetworkCreate(Name().c_str());
  // The reader places the variables itself below, in entry order.
  net_->ordered = true;  // the order of the ".vars" entries stands

  if (AtKeyword(".vars")) {
    varCount_ = SectionHead(".vars");
    unsigned long i;
    std::vector<Tgr_Label> inEntryOrder;
    while (Entry(i)) {
      std::string name = Name();
      // The count is an exclusive bound, not a number of entries to expect: ".vars: 4" allows 0 to
      // 3 and accepts fewer entries.
      if (i >= varCount_) Error("incorrect combinational input number: " + std::to_string(i));
      if (vars_.count(i)) Error("combinational input #" + std::to_string(i) + " declared twice");
      if (Tgr_NetworkGetVertexByName(net_, name.c_str()) != nullptr)
        Error("vertex declared twice: " + TgrShown(name));
      Tgr_Vertex* v = Tgr_NetworkCreateVertex(net_, name.c_str());
      // The position in the file fixes the variable order, not the number in front of the name;
      // that number serves only for references.
      inEntryOrder.push_back(v->label);
      vars_[i] = v->label;
    }
    TgrPlaceLabels(inEntryOrder, {});  // at once: the package grows its tables once
    // Without this test a second section would still fail, but as a plain syntax error from the
    // ".bdds" head.
    if (AtKeyword(".vars")) ErrorHere("multiple clvars or clinputs declaration");
  }

  nodeCount_ = SectionHead(".bdds");
  if (nodeCount_ == 0) Error("incorrect bdd table size: 0");
  // The constant takes up number 0 and is part of the count, so ".bdds: 3" leaves 1 and 2 for
  // entries. An entry numbered 0 is reported as defined twice.
  nodes_[0] = Tgr_BddOne();
  haveNodes_ = true;
  unsigned long n;
  while (Entry(n)) {
    unsigned long v = Number();
    // Both edges are read before node n is stored, so a node that refers to itself is caught as
    // used before its definition. The 0-branch comes first in the file.
    Tgr_Bdd e0 = Edge(true);
    Tgr_Bdd e1 = Edge(true);
    if (n >= nodeCount_) Error("incorrect bdd number: " + std::to_string(n));
    if (nodes_.count(n)) Error("bdd node " + std::to_string(n) + " defined twice");
    Tgr_Label label = VarByIndex(v, false);
    // Built with Ite rather than as a raw node, so the result is reduced and canonical even if a
    // child has a variable that comes earlier in the order. The entry "3: 1 !0 0" has e0 = Zero
    // and e1 = One, which gives variable 1 itself.
    nodes_[n] = Tgr_BddIte(Tgr_BddCreateAtomic(label), e1, e0);
  }

  if (AtKeyword(".cOutputs")) {
    // From here on the count of a section and the entry numbers are parsed but not compared with
    // anything; a section ends at the first token that is not a number.
    SectionHead(".cOutputs");
    unsigned long i;
    while (Entry(i)) {
      std::string name = Name();
      Tgr_Bdd f = Edge(false);
      Tgr_Vertex* vertex = Tgr_NetworkGetVertexByName(net_, name.c_str());
      // An output may name a vertex that ".vars" did not list; it is created here, after the
      // listed variables were placed.
      if (vertex == nullptr) vertex = Tgr_NetworkCreateVertex(net_, name.c_str());
      outputs_.emplace_back(vertex, f);
    }
  }
  const char* declarations[] = {".clocks", ".inputs", ".outputs"};
  // Each section is optional, but the order is fixed. If ".inputs" comes before ".clocks", the
  // latter is passed over and left unread, and the final end test reports a syntax error.
  for (const char* keyword : declarations) {
    if (!AtKeyword(keyword)) continue;
    SectionHead(keyword);
    unsigned long i;
    while (Entry(i)) {
      Tgr_Vertex* v = Existing(Name());
      // The letter after the dot tells the three keywords apart.
      if (keyword[1] == 'c')
        Tgr_NetworkDeclareClock(net_, v);
      else if (keyword[1] == 'i')
        Tgr_NetworkDeclareInput(net_, v);
      else
        Tgr_NetworkDeclareOutput(net_, v);
    }
  }
  if (AtKeyword(".latches")) {
    SectionHead(".latches");
    unsigned long i;
    while (Entry(i)) {
      // Declarators are evaluated from left to right, so the names are taken in file order: data,
      // latch, control.
      std::string dataName = Name(), latchName = Name(), controlName = Name();
      unsigned long init = Number();
      Tgr_Vertex* data = Existing(dataName);
      Tgr_Vertex* latch = Existing(latchName);
      if (init > 3) Error("incorrect initial value: " + std::to_string(init));
      // The control is looked up without Existing, so an unknown name is no error and gives a null
      // control. The writer relies on this when it puts NIL for a latch without one.
      Tgr_NetworkSetLatch(net_, latch, data, Tgr_NetworkGetVertexByName(net_, controlName.c_str()),
                          static_cast<int>(init));
    }
  }
  if (AtKeyword(".combVertices")) {
    SectionHead(".combVertices");
    unsigned long i;
    while (Entry(i)) {
      Tgr_Vertex* v = Existing(Name());
      Tgr_CubeSet cubes;
      // Each cube stands between two dashes: "- 0 !2 - - 1 -" is (x0 and not x2) or x1, with x for
      // the variable of that index. "- -" is an empty cube, the constant One, and no dash at all
      // leaves an empty cube set.
      while (tok_.kind == T_DASH) {
        Advance();
        Tgr_LiteralList cube;
        // Cannot run past the end of the file: a token that is neither '!' nor a number makes
        // Number() throw.
        while (tok_.kind != T_DASH) {
          int polarity = 1;
          if (tok_.kind == T_BANG) {
            polarity = 0;
            Advance();
          }
          cube.push_back({VarByIndex(Number(), true), polarity});
        }
        Advance();
        cubes.push_back(cube);
      }
      Tgr_NetworkSetCombinational(net_, v, cubes);
      TgrNetworkMoveVertexLast(net_, v);
    }
  }
  // These sections may come in either order, except that a trace needs reachable states before it.
  // The care set may appear once; a repeated ".reachableStates" replaces the earlier one.
  for (;;) {
    if (AtKeyword(".inputCareSet")) {
      if (haveCare_) ErrorHere("multiple input care set declaration");
      SectionHead(".inputCareSet");
      unsigned long i;
      // Exactly one entry is taken. A second one would leave a number as the next token, which
      // ends the loop and fails the end test.
      if (!Entry(i)) Syntax();
      care_ = Edge(false);
      haveCare_ = true;
    } else if (AtKeyword(".reachableStates")) {
      SectionHead(".reachableStates");
      unsigned long i;
      if (!Entry(i)) Syntax();
      reached_ = Edge(false);
      // A trace belongs to the states before it, so new states drop the old trace. Several trace
      // sections after the same states add up.
      trace_.clear();
      haveReached_ = true;
    } else if (AtKeyword(".reachableTrace")) {
      if (!haveReached_) ErrorHere("reachable trace without reachable states");
      SectionHead(".reachableTrace");
      unsigned long i;
      while (Entry(i)) trace_.push_back(Edge(false));
    } else {
      break;
    }
  }
  // The closing keyword is optional, but only blanks and comments may follow it.
  if (AtKeyword(".end")) Advance();
  if (tok_.kind != T_END) Syntax();

  // A default handle is Zero, which would mean that no input is allowed; an absent section means
  // no restriction.
  if (!haveCare_) care_ = Tgr_BddOne();
  Tgr_VertexList combOutputs = Tgr_NetworkGetCombOutputList(net_);
  if (!outputs_.empty()) {
    // The BDDs are used all or none: each combinational output that is not a clock must have one.
    // If one is missing, all are dropped and the machine has to come from the definitions in
    // ".combVertices".
    std::unordered_set<const Tgr_Vertex*> given;
    for (auto& e : outputs_) given.insert(e.first);
    bool complete = true;
    for (Tgr_Vertex* v : combOutputs)
      if (!v->clock && !given.count(v)) complete = false;
    if (!complete) {
      std::printf("incomple BDD information is ignored\n");
      outputs_.clear();
    }
  }
  // A network with vertices but no combinational output (inputs only, say) is a
  // machine without logic: it needs neither BDDs nor definitions.
  bool defined = false, needed = false;
  // defined says that there is logic to build from, needed that there is an output that requires
  // it.
  for (Tgr_Vertex* v : net_->vertices)
    if (v->kind == TGR_VERTEX_COMBINATIONAL) defined = true;
  for (Tgr_Vertex* v : combOutputs)
    if (!v->clock) needed = true;
  if (outputs_.empty() && !defined && (needed || net_->vertices.empty()))
    Error("Cannot build FSM with no BDD and no network");
  // Without BDDs, undefined vertices are refused here, before the machine is created. Clocks are
  // exempt, as in the completeness test above.
  if (outputs_.empty() && needed) {
    // The machine is built from the definitions: each needs its fanins defined.
    for (Tgr_Vertex* v : net_->vertices) {
      if (v->kind == TGR_VERTEX_COMBINATIONAL)
        for (Tgr_Vertex* f : Tgr_VertexGetFanins(v))
          if (f->kind == TGR_VERTEX_UNDEFINED && !f->clock)
            Error("vertex without definition: " + TgrShown(f->name));
    }
    for (Tgr_Vertex* v : combOutputs)
      if (v->kind == TGR_VERTEX_UNDEFINED && !v->clock)
        Error("vertex without definition: " + TgrShown(v->name));
  }

  // The parse errors are all raised before this call, so a failed read leaves the network to the
  // destructor and never to a half-made machine.
  Tgr_Fsm* fsm = Tgr_FsmCreate(net_, Tgr_NetworkGetInitialStateSet(net_), care_);
  if (!outputs_.empty() || !needed) {  // a machine without logic has its (empty) table
    Tgr_VertexToBddTable& table = Tgr_FsmGetVertexToBddTableForUpdate(fsm);
    for (auto& e : outputs_) table.Set(e.first, e.second);
  }
  if (haveReached_) Tgr_FsmSetReachableInfo(fsm, reached_, trace_);
  // Must follow the handover; otherwise the destructor would delete the network that the returned
  // machine uses.
  net_ = nullptr;  // the machine's network now
  return fsm;
}

// ---------------------------------------------------------------- writer
class BddfWriter {
 public:
  // One writer numbers all roots of a file, so subgraphs shared between roots are written once.
  // index gives the file's variable numbers and must cover the support of each root.
  explicit BddfWriter(std::unordered_map<int, unsigned long> index) : index_(std::move(index)) {}
  // The edge of f as a code: the node number, negated when complemented; kZero is "!0".
  long Edge(BDD f);
  static std::string Text(long edge) {
    if (edge == kZero) return "!0";
    return edge < 0 ? "!" + std::to_string(-edge) : std::to_string(edge);
  }
  // Node 0 has no negative, so its complement needs a code of its own. LONG_MIN is below zero,
  // which lets a sign test treat it as complemented, but it cannot be negated; Text and neg
  // therefore test for it first.
  static constexpr long kZero = LONG_MIN;
  long Count() const { return next_; }  // nodes numbered plus the constant
  const std::string& Lines() const { return lines_; }

 private:
  std::unordered_map<int, unsigned long> index_;  // BuDDy variable -> file index
  // From BuDDy node to signed edge. The node numbers stay valid because the machine holds
  // references to the roots, and Edge only reads nodes and creates none.
  std::unordered_map<int, long> memo_;
  // BuDDy has separate nodes for f and its negation. After normalization both give the same
  // (variable, e0, e1) key, so they share one number and differ only in the sign of the edge.
  std::map<std::tuple<unsigned long, long, long>, long> unique_;
  // Number 0 is the constant, so numbering starts at 1 and the final value is just the exclusive
  // bound that the reader expects after ".bdds".
  long next_ = 1;
  std::string lines_;
};

// Regular nodes are those whose 1-branch edge is regular; a node whose 1-branch
// is complemented is written as the complement of its negation. Children are
// numbered first, the 0-branch before the 1-branch.
long BddfWriter::Edge(BDD f) {
  if (f == bddtrue) return 0;
  if (f == bddfalse) return kZero;
  auto found = memo_.find(f);
  if (found != memo_.end()) return found->second;
  auto neg = [](long e) { return e == 0 ? kZero : (e == kZero ? 0 : -e); };
  // Recursing before the node's own line is added puts the children's lines first, as the reader
  // demands definition before use. The depth is bounded by the number of variables.
  long e0 = Edge(bdd_low(f));
  long e1 = Edge(bdd_high(f));
  // Example for variable 0: x has e0 = kZero and e1 = 0, is regular and becomes "1: 0 !0 0". Its
  // negation has e0 = 0 and e1 = kZero; flipping both gives the same key, so it finds node 1 and
  // returns -1, written "!1".
  bool complement = e1 < 0;  // kZero is negative too
  if (complement) {
    e0 = neg(e0);
    e1 = neg(e1);
  }
  auto vi = index_.find(bdd_var(f));
  if (vi == index_.end()) Tgr_TransactionAbort("Cannot write in BDDF format a BDD over a variable of no vertex\n");
  auto key = std::make_tuple(vi->second, e0, e1);
  long id;
  auto u = unique_.find(key);
  if (u != unique_.end()) {
    id = u->second;
  } else {
    id = next_++;
    unique_.emplace(key, id);
    lines_ += std::to_string(id) + ": " + std::to_string(vi->second) + " " + Text(e0) + " " + Text(e1) + "\n";
  }
  long edge = complement ? -id : id;
  memo_.emplace(f, edge);
  return edge;
}

}  // namespace

// Mirrors the scanner: the name must come back as a single T_NAME token. So "a-1" passes, while
// "-a", "1a", "a:b" and ".end" do not. A change to the scanner's token rules must be repeated
// here.
int Tgr_BddfNameIsReadable(const std::string& name) {
  if (name.empty()) return 0;
  char c = name[0];
  if ((c >= '0' && c <= '9') || c == '!' || c == '-' || c == '#') return 0;
  for (char d : name)
    if (d == ' ' || d == '\t' || d == '\n' || d == ':') return 0;
  return IsKeyword(name) ? 0 : 1;
}

// Returns null when the file cannot be read or parsed; after a parse error the message goes to
// standard output, and the reader's destructor removes the partial network.
Tgr_Fsm* Tgr_BddfFileRead(FILE* file) {
  std::string text;
  if (file == nullptr || !TgrReadWholeFile(file, text)) return nullptr;
  // Comes before the reader is constructed, since its members already include BDD handles.
  TgrEnsureStarted();
  BddfReader reader(std::move(text));
  try {
    return reader.Read();
  } catch (const ParseError& e) {
    std::printf("***SYNTAX ERROR at line %lu: %s\n", e.line, e.text.c_str());
    return nullptr;
  }
}

// Checks the names and numbers all BDDs before the first line is printed, so a refusal with result
// 0 leaves the file untouched. Returns 1 at the end of the output.
int Tgr_BddfFileWrite(FILE* file, Tgr_Fsm* fsm) {
  if (!(Tgr_FsmGetStatus(fsm) & TGR_FSM_HAS_BDDS))
    Tgr_TransactionAbort("Cannot write in BDDF format an FSM with no BDDs\n");
  Tgr_Network* net = Tgr_FsmGetNetwork(fsm);
  const Tgr_VertexToBddTable& table = Tgr_FsmGetVertexToBddTable(fsm);
  Tgr_VertexList combOutputs;
  for (Tgr_Vertex* v : Tgr_NetworkGetCombOutputList(net)) {
    if (table.Get(v) == nullptr) {
      // A clock needs no BDD; the reader does not ask for one either.
      if (v->clock) continue;
      Tgr_TransactionAbort("No BDD associated with vertex %s\n", v->name.c_str());
    }
    combOutputs.push_back(v);
  }
  if (net->vertices.empty()) {
    std::fprintf(stderr, "Cannot write in BDDF format a machine without vertices: the reader could not read it back\n");
    return 0;
  }
  // Names the reader would refuse are never written.
  if (!Tgr_BddfNameIsReadable(net->name)) {
    std::fprintf(stderr, "Cannot write in BDDF format the network name \"%s\": the reader could not read it back\n",
                 net->name.c_str());
    return 0;
  }
  for (Tgr_Vertex* v : net->vertices) {
    if (!Tgr_BddfNameIsReadable(v->name)) {
      std::fprintf(stderr, "Cannot write in BDDF format the vertex name \"%s\": the reader could not read it back\n",
                   v->name.c_str());
      return 0;
    }
  }
  // Variable indexes: every vertex's variable in the variable order.
  std::vector<Tgr_Vertex*> byOrder(net->vertices);
  // Done for all labels beforehand, because the comparison and the index below read label->var
  // directly.
  for (Tgr_Vertex* v : byOrder) TgrVar(v->label);
  // Sorts by level, the current place in the order, since BuDDy's variable numbers need not follow
  // it. The sorted position becomes the file index, and as the reader places variables in entry
  // order, the variable order survives a round trip.
  std::stable_sort(byOrder.begin(), byOrder.end(), [](const Tgr_Vertex* a, const Tgr_Vertex* b) {
    return bdd_var2level(a->label->var) < bdd_var2level(b->label->var);
  });
  std::unordered_map<int, unsigned long> index;
  for (std::size_t k = 0; k < byOrder.size(); ++k) index[byOrder[k]->label->var] = k;

  // Roots: the trace sets from last to first, the reachable states, the care
  // set, the combinational outputs from last to first.
  BddfWriter numbering(index);
  bool reached = (Tgr_FsmGetStatus(fsm) & TGR_FSM_REACH_KNOWN) != 0;
  const Tgr_BddArray& trace = Tgr_FsmGetReachableTrace(fsm);
  std::vector<long> traceEdges(trace.size());
  long reachedEdge = 0;
  if (reached) {
    // The decrement sits in the test because k is unsigned: three sets are visited as 2, 1, 0, and
    // an empty trace skips the loop.
    for (std::size_t k = trace.size(); k-- > 0;) traceEdges[k] = numbering.Edge(trace[k].Root());
    reachedEdge = numbering.Edge(Tgr_FsmGetReachableStates(fsm).Root());
  }
  long careEdge = numbering.Edge(Tgr_FsmGetInputCareSet(fsm).Root());
  std::vector<long> outputEdges(combOutputs.size());
  for (std::size_t k = combOutputs.size(); k-- > 0;) outputEdges[k] = numbering.Edge(table.Get(combOutputs[k])->Root());

  auto T = BddfWriter::Text;
  std::fprintf(file, "# BDDF generated from fsm\n");
  std::fprintf(file, "%s: %s\n", ".bddf", net->name.c_str());
  std::fprintf(file, ".vars: %lu\n", static_cast<unsigned long>(byOrder.size()));
  for (std::size_t k = 0; k < byOrder.size(); ++k) std::fprintf(file, "%lu: %s\n", static_cast<unsigned long>(k), byOrder[k]->name.c_str());
  // The node lines were collected during numbering, so the count is final here and can precede
  // them.
  std::fprintf(file, ".bdds: %ld\n", numbering.Count());
  std::fputs(numbering.Lines().c_str(), file);
  std::fprintf(file, ".cOutputs: %lu\n", static_cast<unsigned long>(combOutputs.size()));
  for (std::size_t k = 0; k < combOutputs.size(); ++k)
    std::fprintf(file, "%lu: %s %s\n", static_cast<unsigned long>(k), combOutputs[k]->name.c_str(), T(outputEdges[k]).c_str());
  const std::pair<const char*, const Tgr_VertexList*> lists[] = {
      {".clocks", &net->clocks}, {".inputs", &net->inputs}, {".outputs", &net->outputs}};
  // The order must stay clocks, inputs, outputs, the only one the reader accepts.
  for (const auto& l : lists) {
    std::fprintf(file, "%s: %lu\n", l.first, static_cast<unsigned long>(l.second->size()));
    for (std::size_t k = 0; k < l.second->size(); ++k)
      std::fprintf(file, "%lu: %s\n", static_cast<unsigned long>(k), (*l.second)[k]->name.c_str());
  }
  std::fprintf(file, ".latches: %lu\n", static_cast<unsigned long>(net->latches.size()));
  for (std::size_t k = 0; k < net->latches.size(); ++k) {
    const Tgr_Vertex* l = net->latches[k];
    std::fprintf(file, "%lu: ", static_cast<unsigned long>(k));
    std::fprintf(file, "%s ", l->dataInput->name.c_str());
    std::fprintf(file, "%s ", l->name.c_str());
    std::fprintf(file, "%s ", l->control != nullptr ? l->control->name.c_str() : "NIL");
    std::fprintf(file, "%d\n", l->initialValue);
  }
  std::vector<const Tgr_Vertex*> comb;
  // Walks the network's own vertex list, not the sorted copy, so the definitions keep the
  // network's order.
  for (const Tgr_Vertex* v : net->vertices)
    if (v->kind == TGR_VERTEX_COMBINATIONAL) comb.push_back(v);
  std::fprintf(file, ".combVertices: %lu\n", static_cast<unsigned long>(comb.size()));
  for (std::size_t k = 0; k < comb.size(); ++k) {
    std::fprintf(file, "%lu: %s", static_cast<unsigned long>(k), comb[k]->name.c_str());
    // The dashes are written per cube, so an empty cube comes out as "- -" and is read back as an
    // empty cube.
    for (const auto& cube : comb[k]->cubes) {
      std::fprintf(file, " -");
      for (const auto& lit : cube) {
        auto vi = index.find(TgrVar(lit.label));
        if (vi == index.end()) Tgr_TransactionAbort("Cannot write in BDDF format a literal of no vertex\n");
        std::fprintf(file, " %s%lu", lit.polarity ? "" : "!", vi->second);
      }
      std::fprintf(file, " -");
    }
    std::fprintf(file, "\n");
  }
  // Written even when the care set is One, which appears as "0".
  std::fprintf(file, ".inputCareSet: 1\n0: %s\n", T(careEdge).c_str());
  // The same condition as for the numbering above; without known states the edges were never
  // computed and both sections are left out.
  if (reached) {
    std::fprintf(file, ".reachableStates: 1\n0: %s\n", T(reachedEdge).c_str());
    std::fprintf(file, ".reachableTrace: %lu\n", static_cast<unsigned long>(trace.size()));
    for (std::size_t k = 0; k < trace.size(); ++k)
      std::fprintf(file, "%lu: %s\n", static_cast<unsigned long>(k), T(traceEdges[k]).c_str());
  }
  std::fprintf(file, ".end\n");
  return 1;
}

}  // namespace pruv::kit
