// Pragmas of oc5/ssc5 files: texts between two percent signs that carry side
// information (source positions, names, signal values, awaited and emitted signals).
#ifndef COMMON_PRAGMA_H
#define COMMON_PRAGMA_H

#include <ostream>
#include <string>
#include <vector>

#include "common/Index.h"

namespace common {

enum PragmaKind {
  AWAITED_PRAGMA = 0, EMITTED_PRAGMA = 1, HALTSET_PRAGMA = 2,
  LC_PRAGMA = 3, LC_END_PRAGMA = 4, INSTANCE_PRAGMA = 5,
  SIP_PRAGMA = 6, SIU_PRAGMA = 7, SIES_PRAGMA = 8, SIUS_PRAGMA = 9, SIPS_PRAGMA = 10,
  SIAS_PRAGMA = 11,
  PREVIOUS_PRAGMA = 12, SIGVAL_PRAGMA = 13, SIGBOOL_PRAGMA = 14,
  COUNT_PRAGMA = 15, WIRE_PRAGMA = 16, REGISTER_PRAGMA = 17,
  PREVIOUS_FIRST_PRAGMA = 18, NAME_PRAGMA = 19, UNKNOWN_PRAGMA = 20,
  NUMBER_OF_PRAGMA_KINDS = 21
};

// The keyword of a kind ("awaited:", ...); the empty text for 18 and 20.
const char* PragmaKeyword(int kind);

class Pragma {
 public:
  explicit Pragma(int kind) : kind_(kind) {}
  virtual ~Pragma() = default;
  virtual void Print(std::ostream& out) const = 0;
  int Kind() const { return kind_; }
  Pragma* Next() const { return next_; }

 private:
  friend class PragmaList;
  int kind_;
  Pragma* next_ = nullptr;
};

class IndexListPragma : public Pragma {
 public:
  IndexListPragma(int kind, const IndexList& list) : Pragma(kind), list_(list) {}
  void Print(std::ostream& out) const override;
  const IndexList& List() const { return list_; }

 private:
  IndexList list_;
};

class SourcePragma : public Pragma {
 public:
  explicit SourcePragma(int kind) : Pragma(kind), first_(-1), second_(-1) {}  // default: unset
  SourcePragma(int kind, int first, int second, int third)
      : Pragma(kind), first_(first), second_(second), index_(third) {}
  void Print(std::ostream&) const override {}
  int Line() const { return first_; }
  int Column() const { return second_; }
  int First() const { return first_; }
  int Second() const { return second_; }
  const Index& GetIndex() const { return index_; }
  bool IsSet() const { return first_ != -1 && second_ != -1 && index_.IsDefined(); }

 protected:
  int first_;
  int second_;
  Index index_;
};

// The five numbers a b c d e: c goes to the first number, d to the second, e to the
// index of the base; a (the signal number) and b to fields of its own.
class SigIncarnPragma : public SourcePragma {
 public:
  SigIncarnPragma(int kind, int a, int b, int c, int d, int e)
      : SourcePragma(kind, c, d, e), signal_(a), incarnation_(b) {}
  SigIncarnPragma(const SigIncarnPragma&) = default;
  int Signal() const { return signal_; }
  int Incarnation() const { return incarnation_; }

 private:
  int signal_;
  int incarnation_;
};

class IndexPragma : public Pragma {
 public:
  IndexPragma(int kind, const Index& index) : Pragma(kind), index_(index) {}
  void Print(std::ostream& out) const override;
  const Index& GetIndex() const { return index_; }

 private:
  Index index_;
};

class NamePragma : public Pragma {
 public:
  explicit NamePragma(const std::string& name) : Pragma(NAME_PRAGMA), name_(name) {}
  void Print(std::ostream& out) const override;
  const char* Name() const { return name_.c_str(); }

 private:
  std::string name_;
};

class UnknownPragma : public Pragma {
 public:
  explicit UnknownPragma(const std::string& text) : Pragma(UNKNOWN_PRAGMA), text_(text) {}
  void Print(std::ostream& out) const override { out << text_; }
  const char* Text() const { return text_.c_str(); }

 private:
  std::string text_;
};

// A list of pragmas with one presence flag per kind. Owns its pragmas.
class PragmaList {
 public:
  PragmaList() = default;
  explicit PragmaList(Pragma* first) { Append(first); }
  ~PragmaList();
  PragmaList(const PragmaList&) = delete;
  PragmaList& operator=(const PragmaList&) = delete;

  void Append(Pragma* p);
  void SetFlag(int kind) { flags_[kind] = true; }
  bool Has(int kind) const { return kind >= 0 && kind < NUMBER_OF_PRAGMA_KINDS && flags_[kind]; }
  int Count() const { return count_; }
  Pragma* First() const { return first_; }

  // The first pragma of the kind (3, 4, 5), or a new default one (owned by the list).
  const SourcePragma* GetSourcePragma(int kind);
  // The index of the first pragma of the kind (12, 13, 14), or an undefined index.
  Index GetIndexPragma(int kind) const;
  // The list of the first pragma of the kind (0, 1, 2), or the module default.
  const IndexList& GetIndexListPragma(int kind) const;
  const char* GetName() const;  // null without a "name:" pragma
  // Takes the first "awaited:" pragma out (the presence flag stays set); null if none.
  IndexListPragma* RemoveAwaited();
  // Every "lc:" pragma, in order (borrowed from this list).
  std::vector<const SourcePragma*> GetSourceList() const;
  void PrintPragmaList(std::ostream& out) const;

 private:
  Pragma* first_ = nullptr;
  Pragma* last_ = nullptr;
  int count_ = 0;
  bool flags_[NUMBER_OF_PRAGMA_KINDS] = {};
  Pragma* defaults_ = nullptr;  // default source pragmas made on request
};

// Module-wide "computed:" flags and the module's input-signal list, the defaults of
// GetIndexListPragma. Cleared before every "module:".
struct PragmaDefaults {
  bool computed[3] = {false, false, false};
  IndexList inputSignals;
  void Reset() {
    computed[0] = computed[1] = computed[2] = false;
    inputSignals.Clear();
  }
};
PragmaDefaults& ThePragmaDefaults();

// Parses one pragma text (both percent signs included) and appends what it builds to
// list. False when the text breaks the pragma rules (the caller reports it).
bool ParsePragma(const std::string& text, PragmaList& list);

}  // namespace common

#endif
