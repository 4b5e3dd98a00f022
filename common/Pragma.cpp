// Pragma objects, pragma lists and the pragma parser.
#include "common/Pragma.h"

#include <cstring>

namespace common {

namespace {
const char* const PRAGMA_KEYWORDS[NUMBER_OF_PRAGMA_KINDS] = {
    "awaited:", "emitted:", "haltset:", "lc:", "lc_end:", "instance:", "sip:", "siu:", "sies:",
    "sius:", "sips:", "sias:", "previous:", "sigval:", "sigbool:", "count:", "wire:",
    "register:", "", "name:", ""};
const int COMPUTED = 100;  // pseudo-kind of the "computed:" keyword

// The static object lets GetIndexListPragma return a reference that stays valid after the call.
const IndexList& EmptyList() {
  static const IndexList empty;
  return empty;
}
}  // namespace

const char* PragmaKeyword(int kind) {
  return kind >= 0 && kind < NUMBER_OF_PRAGMA_KINDS ? PRAGMA_KEYWORDS[kind] : "";
}

PragmaDefaults& ThePragmaDefaults() {
  static PragmaDefaults defaults;
  return defaults;
}

void IndexListPragma::Print(std::ostream& out) const {
  out << "%" << PragmaKeyword(Kind());
  if (!list_.IsEmpty()) {
    out << " ";
    list_.Print(out, " ");
  }
  out << "%";
}

void IndexPragma::Print(std::ostream& out) const {
  // The table has an empty keyword for this kind and the parser gives it an undefined index, so
  // without this branch it would print nothing.
  if (Kind() == PREVIOUS_FIRST_PRAGMA) {
    out << "%previous: first:%";
    return;
  }
  if (!index_.IsDefined()) return;
  out << "%" << PragmaKeyword(Kind()) << " " << index_.RawNumber() << "%";
}

void NamePragma::Print(std::ostream& out) const { out << "%name: " << name_ << "%"; }

PragmaList::~PragmaList() {
  // Defaults made by GetSourcePragma hang on a chain of their own, so both chains have to be
  // freed.
  Pragma* chains[2] = {first_, defaults_};
  for (Pragma* p : chains) {
    while (p) {
      Pragma* next = p->next_;
      delete p;
      p = next;
    }
  }
}

void PragmaList::Append(Pragma* p) {
  if (!p) return;
  p->next_ = nullptr;
  if (last_) last_->next_ = p; else first_ = p;
  last_ = p;
  ++count_;
  if (p->Kind() >= 0 && p->Kind() < NUMBER_OF_PRAGMA_KINDS) flags_[p->Kind()] = true;
}

// The cast relies on the kind alone, so ask only for kinds that are built as SourcePragma. Each
// miss allocates another default, kept on defaults_ so that it is neither counted, printed nor
// found by later lookups, yet lives as long as the list.
const SourcePragma* PragmaList::GetSourcePragma(int kind) {
  for (Pragma* p = first_; p; p = p->next_)
    if (p->Kind() == kind) return static_cast<const SourcePragma*>(p);
  auto* fresh = new SourcePragma(kind);
  fresh->next_ = defaults_;
  defaults_ = fresh;
  return fresh;
}

// "%previous: first:%" is stored under its own kind, so asking for PREVIOUS_PRAGMA skips it and
// can return an undefined index.
Index PragmaList::GetIndexPragma(int kind) const {
  for (Pragma* p = first_; p; p = p->next_)
    if (p->Kind() == kind) return static_cast<const IndexPragma*>(p)->GetIndex();
  return Index();
}

const IndexList& PragmaList::GetIndexListPragma(int kind) const {
  for (Pragma* p = first_; p; p = p->next_)
    if (p->Kind() == kind) return static_cast<const IndexListPragma*>(p)->List();
  const PragmaDefaults& d = ThePragmaDefaults();
  if (kind >= 0 && kind < 3 && d.computed[kind]) return EmptyList();
  if (kind == AWAITED_PRAGMA) return d.inputSignals;
  return EmptyList();
}

const char* PragmaList::GetName() const {
  for (Pragma* p = first_; p; p = p->next_)
    if (p->Kind() == NAME_PRAGMA) return static_cast<const NamePragma*>(p)->Name();
  return nullptr;
}

IndexListPragma* PragmaList::RemoveAwaited() {
  Pragma* before = nullptr;
  for (Pragma* p = first_; p; before = p, p = p->next_) {
    if (p->Kind() != AWAITED_PRAGMA) continue;
    if (before) before->next_ = p->next_; else first_ = p->next_;
    if (last_ == p) last_ = before;
    p->next_ = nullptr;
    --count_;
    return static_cast<IndexListPragma*>(p);
  }
  return nullptr;
}

std::vector<const SourcePragma*> PragmaList::GetSourceList() const {
  std::vector<const SourcePragma*> sources;
  for (Pragma* p = first_; p; p = p->next_)
    if (p->Kind() == LC_PRAGMA) sources.push_back(static_cast<const SourcePragma*>(p));
  return sources;
}

void PragmaList::PrintPragmaList(std::ostream& out) const {
  bool first = true;
  for (Pragma* p = first_; p; p = p->next_) {
    if (!first) out << " ";
    p->Print(out);
    first = false;
  }
  // These three kinds exist only as flags when parsed, so walking the list cannot print them.
  for (int kind : {COUNT_PRAGMA, WIRE_PRAGMA, REGISTER_PRAGMA})
    if (flags_[kind]) out << "%" << PRAGMA_KEYWORDS[kind] << "%";
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f'; }

class PragmaParser {
 public:
  explicit PragmaParser(const std::string& text) : s_(text) {}

  bool Parse(PragmaList& list) {
    pos_ = 1;  // past the opening "%"
    SkipBlanks();
    int kind = ChooseKeyword();
    const char* keyword = kind == COMPUTED ? "computed:" : (kind < 0 ? "" : PRAGMA_KEYWORDS[kind]);
    size_t length = std::strlen(keyword);
    if (kind < 0 || s_.compare(pos_, length, keyword) != 0) {
      list.Append(new UnknownPragma(s_));
      return true;
    }
    pos_ += length;
    SkipBlanks();
    switch (kind) {
      case AWAITED_PRAGMA: case EMITTED_PRAGMA: case HALTSET_PRAGMA: {
        IndexList numbers;
        int n;
        // Stops at the closing sign or at the first thing that is not a number; in the second case
        // the final check of Parse returns false. No numbers at all is valid and gives an empty
        // list.
        while (At() != '%' && ReadNumber(n)) {
          numbers.Append(Index(n));
          SkipBlanks();
        }
        list.Append(new IndexListPragma(kind, numbers));
        break;
      }
      case LC_PRAGMA: case LC_END_PRAGMA: case INSTANCE_PRAGMA: {
        int v[3];
        if (!ReadNumbers(v, 3)) return false;
        list.Append(new SourcePragma(kind, v[0], v[1], v[2]));
        break;
      }
      case SIP_PRAGMA: case SIU_PRAGMA: case SIES_PRAGMA: case SIUS_PRAGMA: case SIPS_PRAGMA:
      case SIAS_PRAGMA: {
        int v[5];
        if (!ReadNumbers(v, 5)) return false;
        list.Append(new SigIncarnPragma(kind, v[0], v[1], v[2], v[3], v[4]));
        break;
      }
      case PREVIOUS_PRAGMA: case SIGVAL_PRAGMA: case SIGBOOL_PRAGMA: {
        // A "$" directly before the number marks the index as predefined, and it also rules out
        // the "first:" form below.
        bool predefined = At() == '$';
        if (predefined) ++pos_;
        int n;
        if (ReadNumber(n)) {
          list.Append(new IndexPragma(kind, Index(n, predefined)));
        } else if (kind == PREVIOUS_PRAGMA && !predefined && s_.compare(pos_, 6, "first:") == 0) {
          pos_ += 6;
          list.Append(new IndexPragma(PREVIOUS_FIRST_PRAGMA, Index()));
        } else {
          return false;
        }
        SkipBlanks();
        break;
      }
      case COUNT_PRAGMA: case WIRE_PRAGMA: case REGISTER_PRAGMA:
        list.SetFlag(kind);
        break;
      case COMPUTED: {
        int which = -1;
        for (int k = 0; k < 3; ++k)
          if (s_.compare(pos_, std::strlen(PRAGMA_KEYWORDS[k]), PRAGMA_KEYWORDS[k]) == 0) which = k;
        if (which < 0) {
          list.Append(new UnknownPragma(s_));
          return true;
        }
        pos_ += std::strlen(PRAGMA_KEYWORDS[which]);
        SkipBlanks();
        // Changes the module-wide defaults and adds nothing to list, so the effect reaches lookups
        // in other lists until Reset.
        ThePragmaDefaults().computed[which] = true;
        break;
      }
      case NAME_PRAGMA: {
        size_t start = pos_;
        while (pos_ < s_.size() && !IsBlank(s_[pos_]) && s_[pos_] != '%') ++pos_;
        if (pos_ == start) return false;
        list.Append(new NamePragma(s_.substr(start, pos_ - start)));
        SkipBlanks();
        break;
      }
    }
    return At() == '%' && pos_ + 1 == s_.size();
  }

 private:
  // Past the end this gives a null character, so ChooseKeyword can look ahead in short texts.
  char At(size_t k = 0) const { return pos_ + k < s_.size() ? s_[pos_ + k] : '\0'; }
  void SkipBlanks() {
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
  }
  // A decimal number (optional sign), kept within int range.
  bool ReadNumber(int& n) {
    // Works on a copy of the position: on failure pos_ stays put, which lets Parse try "first:" at
    // the same place.
    size_t p = pos_;
    bool negative = false;
    if (p < s_.size() && (s_[p] == '-' || s_[p] == '+')) negative = s_[p++] == '-';
    if (p >= s_.size() || s_[p] < '0' || s_[p] > '9') return false;
    long long v = 0;
    while (p < s_.size() && s_[p] >= '0' && s_[p] <= '9') {
      v = v * 10 + (s_[p++] - '0');
      // Checking after each digit keeps v far from long long overflow. The limit applies before
      // the sign, so the smallest value accepted is -2147483647.
      if (v > 2147483647LL) return false;
    }
    n = static_cast<int>(negative ? -v : v);
    pos_ = p;
    return true;
  }
  bool ReadNumbers(int* v, int count) {
    for (int i = 0; i < count; ++i) {
      if (!ReadNumber(v[i])) return false;
      SkipBlanks();
    }
    return true;
  }
  // Returns a guess that Parse must confirm. Letters two and three separate the "s" family:
  // "sigbool:" has 'g' and 'b', "sies:" has 'e' and 's', and "sip:" has 'p' followed by a colon.
  int ChooseKeyword() const {
    char c0 = At(), c2 = At(2), c3 = At(3);
    switch (c0) {
      case 'a': return AWAITED_PRAGMA;
      case 'c': return s_.compare(pos_, 9, "computed:") == 0 ? COMPUTED : COUNT_PRAGMA;
      case 'e': return EMITTED_PRAGMA;
      case 'h': return HALTSET_PRAGMA;
      case 'i': return INSTANCE_PRAGMA;
      case 'l': return c2 == ':' ? LC_PRAGMA : LC_END_PRAGMA;
      case 'n': return NAME_PRAGMA;
      case 'p': return PREVIOUS_PRAGMA;
      case 'r': return REGISTER_PRAGMA;
      case 'w': return WIRE_PRAGMA;
      case 's':
        if (c2 == 'g') return c3 == 'b' ? SIGBOOL_PRAGMA : SIGVAL_PRAGMA;
        if (c3 == 's') {
          switch (c2) {
            case 'a': return SIAS_PRAGMA;
            case 'e': return SIES_PRAGMA;
            case 'p': return SIPS_PRAGMA;
            case 'u': return SIUS_PRAGMA;
            default: return -1;
          }
        }
        return c2 == 'p' ? SIP_PRAGMA : SIU_PRAGMA;
      default: return -1;
    }
  }

  const std::string& s_;
  size_t pos_ = 0;
};

}  // namespace

// The length test makes sure the opening and closing signs are two different characters, so a lone
// "%" is rejected.
bool ParsePragma(const std::string& text, PragmaList& list) {
  if (text.size() < 2 || text.front() != '%' || text.back() != '%') return false;
  return PragmaParser(text).Parse(list);
}

}  // namespace common
