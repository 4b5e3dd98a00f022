// Basic pieces of hadel's dc model: references to table entries, pragma lists,
// list cells, index-addressed tables, enumerations and the predefined tables.
#ifndef HADEL_DCBASE_H
#define HADEL_DCBASE_H

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace hadel {

// Texts of the model are interned by the reader and live until the program ends;
// nullptr stands for "none".
using DCText = const char*;

// Reference to a table entry: user entry n is stored as n, predefined entry n as
// -1 - n.
class DCIndex {
 public:
  DCIndex() = default;
  static DCIndex usr_index(int n) { return DCIndex(n); }
  static DCIndex predef_index(int n) { return DCIndex(-1 - n); }
  static DCIndex from_value(int32_t v) { return DCIndex(v); }  // the stored form
  int is_predef() const { return value < 0 ? -1 - value : -1; }  // n, or -1
  int is_usr() const { return value >= 0 ? value : -1; }         // n, or -1
  int32_t get_value() const { return value; }
  bool operator==(const DCIndex& o) const { return value == o.value; }

 private:
  explicit DCIndex(int32_t v) : value(v) {}
  int32_t value = 0;
};

template <class T>
struct DCListBuild;

// One cell of a pragma list.
class DCPragma {
 public:
  explicit DCPragma(DCText info) : info(info) {}
  // Links item at the end of list (which may be empty) and returns the list.
  static DCPragma* append(DCPragma* list, DCPragma* item);
  DCText head() const { return info; }
  DCPragma* tail() const { return next; }
  // Text after "tmp:" of the first pragma that begins with it, or nullptr.
  static DCText getTmpPragma(const DCPragma* list);
  // A list built with DCListBuild; pragma cells carry no length.
  static DCPragma* close(const DCListBuild<DCPragma>& build);

 private:
  friend struct DCListBuild<DCPragma>;
  static void link(DCPragma* last, DCPragma* item) { last->next = item; }
  DCText info;
  DCPragma* next = nullptr;
};

// A list under construction, for lists read from input that may be long:
// add() links each cell after the last one in constant time, and the cell
// class's close() then finishes the list (giving every cell its length) in one
// pass, where append() walks the whole list for every cell. Plain data, so
// that it can be a parser value.
template <class T>
struct DCListBuild {
  T* head;  // nullptr while the list is empty
  T* last;
  // The list with item (one cell; nullptr adds nothing) linked at its end.
  DCListBuild add(T* item) const {
    if (item == nullptr) return *this;
    if (head == nullptr) return DCListBuild{item, item};
    T::link(last, item);
    return DCListBuild{head, item};
  }
};

// Walks a pragma list, returning the texts that begin with a given prefix.
class DCPragmaIterator {
 public:
  explicit DCPragmaIterator(const DCPragma* list) : current(list) {}
  // Text after the prefix of the first pragma, from the current one on, that
  // begins with prefix (current stays on it), or nullptr when exhausted.
  DCText operator()(const char* prefix);

 private:
  const DCPragma* current;
};

// Shared scheme of list cells: next link and the number of cells from this one
// to the end of the list.
template <class T>
class DCListCell {
 public:
  T* get_next() const { return next; }
  int get_length() const { return length; }
  // Links item at the end of list (which may be empty), adding one to the length
  // of every cell passed; returns the list.
  static T* append(T* list, T* item) {
    if (list == nullptr) return item;
    T* cell = list;
    for (;;) {
      cell->length++;
      if (cell->next == nullptr) break;
      cell = cell->next;
    }
    cell->next = item;
    return list;
  }
  // The cells of list in order (empty for an empty list).
  static std::vector<T*> to_tab(T* list) {
    std::vector<T*> cells;
    for (T* c = list; c != nullptr; c = c->next) cells.push_back(c);
    return cells;
  }
  // The list that build linked, with the lengths append() would have given.
  static T* close(const DCListBuild<T>& build) {
    int n = 0;
    for (T* c = build.head; c != nullptr; c = c->next) ++n;
    for (T* c = build.head; c != nullptr; c = c->next) c->length = n--;
    return build.head;
  }

 protected:
  DCListCell() = default;
  ~DCListCell() = default;

 private:
  friend struct DCListBuild<T>;
  static void link(T* last, T* item) { last->next = item; }
  T* next = nullptr;
  int length = 1;
};

// A table of `size` positions of which some are filled. Entries are kept by
// position, so that a declared size costs nothing until entries are given;
// an unfilled position reads as an undefined entry (index -1). Positions that
// are filled about densely from the start are held in an array, reached in
// constant time; a position far beyond what has been filled goes to a map, so
// that a huge position costs no storage. Entries never move once filled.
template <class E>
class DCTable {
 public:
  void init(int n) {
    size_ = n;
    dense_.clear();
    filled_.clear();
    sparse_.clear();
    nb_filled_ = bound_ = 0;
  }
  int size() const { return size_; }
  bool in_bounds(int i) const { return i >= 0 && i < size_; }
  bool defined(int i) const { return find(i) != nullptr; }
  const E& operator[](int i) const {
    const E* e = find(i);
    return e == nullptr ? undefined() : *e;
  }
  E& fill(int i) {  // callers check bounds first
    if (const E* e = find(i)) return const_cast<E&>(*e);
    ++nb_filled_;
    if (i >= bound_) bound_ = i + 1;
    if (i >= 0 && static_cast<size_t>(i) >= dense_.size() && i < 2 * nb_filled_ + 1024) {
      size_t want = std::max(static_cast<size_t>(i) + 1, 2 * dense_.size());
      size_t cap = std::max(static_cast<size_t>(i) + 1, static_cast<size_t>(std::max(size_, 0)));
      want = std::min(want, cap);
      dense_.resize(want);
      filled_.resize(want, 0);
    }
    if (i >= 0 && static_cast<size_t>(i) < dense_.size()) {
      filled_[static_cast<size_t>(i)] = 1;
      return dense_[static_cast<size_t>(i)];
    }
    return sparse_[i];
  }
  int nb_defined() const { return nb_filled_; }
  // One past the highest filled position (0 when none is filled): the real
  // extent of a table whose declared size the file need not fill.
  int bound() const { return bound_; }
  // Calls f(entry) for every filled entry in position order.
  template <class F>
  void for_each_defined(F f) const {
    auto it = sparse_.begin();
    for (size_t p = 0; p < dense_.size(); ++p) {
      if (!filled_[p]) continue;
      for (; it != sparse_.end() && it->first < static_cast<int>(p); ++it) f(it->second);
      f(dense_[p]);
    }
    for (; it != sparse_.end(); ++it) f(it->second);
  }

 private:
  static const E& undefined() {
    static const E e;
    return e;
  }
  const E* find(int i) const {
    if (i >= 0 && static_cast<size_t>(i) < dense_.size() && filled_[static_cast<size_t>(i)])
      return &dense_[static_cast<size_t>(i)];
    if (sparse_.empty()) return nullptr;
    auto it = sparse_.find(i);
    return it == sparse_.end() ? nullptr : &it->second;
  }
  int size_ = 0;
  std::deque<E> dense_;       // positions 0 .. dense_.size() - 1
  std::vector<char> filled_;  // which positions of dense_ are filled
  std::map<int, E> sparse_;   // filled positions not held in dense_
  int nb_filled_ = 0;
  int bound_ = 0;             // one past the highest filled position
};

// A list of texts, newest first.
class StringList {
 public:
  // A new cell holding text in front of list (which may be empty).
  static StringList* consElem(StringList* list, const std::string& text) {
    return new StringList(text, list);
  }
  const std::string& elem() const { return elem_; }
  StringList* next() const { return next_; }

 private:
  StringList(const std::string& e, StringList* n) : elem_(e), next_(n) {}
  std::string elem_;
  StringList* next_;
};

enum DCProcessProperty { DCPP_SAFE = 0, DCPP_MEMORYSAFE = 1, DCPP_UNSAFE = 2 };
enum TYPE_ID { TYPE_BOOL = 0, TYPE_INT = 1, TYPE_FLOAT = 2, TYPE_DOUBLE = 3 };
// Which written form of a predefined entry is wanted.
enum FN_TARGET { TG_REF = 0, TG_PTY = 1, TG_C = 2, TG_PASCAL = 3 };
// How a predefined function is written.
enum DCOperatorFormat {
  NULL_FORMAT = 0,
  IF_E1_THEN_E2_ELSE_E3 = 1,
  E1_OP_E2 = 2,
  E2_OP_E1 = 3,
  OP_E1 = 4,
  OP_PAR_E1 = 5,
  E1 = 6
};
enum FN_ID {
  FN_COND, FN_EQ_B, FN_NE_B, FN_OR_B, FN_AND_B, FN_NOT_B, FN_EXCL_B,
  FN_EQ_I, FN_NE_I, FN_LT_I, FN_LE_I, FN_GT_I, FN_GE_I, FN_PLUS_I, FN_MINUS_I,
  FN_TIMES_I, FN_MOD_I, FN_DIV_I, FN_UMINUS_I,
  FN_EQ_F, FN_NE_F, FN_LT_F, FN_LE_F, FN_GT_F, FN_GE_F, FN_PLUS_F, FN_MINUS_F,
  FN_TIMES_F, FN_DIV_F, FN_UMINUS_F,
  FN_EQ_D, FN_NE_D, FN_LT_D, FN_LE_D, FN_GT_D, FN_GE_D, FN_PLUS_D, FN_MINUS_D,
  FN_TIMES_D, FN_DIV_D, FN_UMINUS_D,
  FN_I_TO_F, FN_I_TO_D, FN_F_TO_D
};
enum DCAssertAttribute {
  DCAA_NOTHING = 0, DCAA_ASSUME = 1, DCAA_KNOWN = 2, DCAA_CHECK = 3, DCAA_PROVE = 4
};
enum DCExpNature {
  DCE_FLOW_REF = 0, DCE_CONST_INDEX = 1, DCE_SYMB_INDEX = 2, DCE_INT_VALUE = 3,
  DCE_FLOAT_VALUE = 4, DCE_RECORD_VALUE = 5, DCE_ARRAY_VALUE = 6, DCE_CALL = 7
};

// Predefined types 0 to 5 ("$" n where a type is expected).
struct DCPredefType {
  const char* dc_name;
  const char* source;  // the source language's form
  const char* third;   // the form used for Verilog ("" for the internal types)
};
const int kNbPredefTypes = 6;
extern const DCPredefType gPredefTypeTable[kNbPredefTypes];

// Predefined constants 0 (false) and 1 (true), written "@$" n.
struct DCPredefConst {
  const char* dc_name;
  const char* source;
};
const int kNbPredefConsts = 2;
extern const DCPredefConst gPredefConstTable[kNbPredefConsts];

// Predefined functions 0 to 43, written "$" n (...), rows in FN_ID order.
struct DCPredefFunction {
  const char* dc_name;
  const char* source;   // TG_PTY
  const char* verilog;  // TG_C
  const char* fourth;   // TG_PASCAL
  DCOperatorFormat format;
};
const int kNbPredefFunctions = 44;
extern const DCPredefFunction gPredefFunctionTable[kNbPredefFunctions];

}  // namespace hadel

#endif
