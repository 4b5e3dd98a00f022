// Indexes and the list classes of the oc5/ssc5 program model.
//
// An Index is a number tagged undefined (written "-"), predefined ("$" n) or defined (n).
// IndexList, intList and ExpressionList are singly linked lists with head, tail and count;
// every operation on them is iterative, so lists of any length are safe.
#ifndef COMMON_INDEX_H
#define COMMON_INDEX_H

#include <ostream>
#include <string>

namespace common {

class Expression;

class Index {
 public:
  enum Tag { UNDEFINED = 0, PREDEFINED = 1, DEFINED = 2 };
  Index() : tag_(UNDEFINED), number_(-1) {}
  explicit Index(int n) : tag_(DEFINED), number_(n) {}
  Index(int n, bool predefined) : tag_(predefined ? PREDEFINED : DEFINED), number_(n) {}

  // The number; an undefined index is the Internal error "Index not defined".
  int Num() const;
  bool IsPredefined() const { return tag_ == PREDEFINED; }
  bool IsDefined() const { return tag_ != UNDEFINED; }
  // An undefined receiver is the Internal error "Index not defined".
  bool Equals(int tag, int number) const;
  int GetTag() const { return tag_; }
  int RawNumber() const { return number_; }  // -1 when undefined; never an error

  bool operator==(const Index& o) const { return tag_ == o.tag_ && number_ == o.number_; }
  bool operator!=(const Index& o) const { return !(*this == o); }
  bool operator<(const Index& o) const {  // by tag, then by number
    return tag_ != o.tag_ ? tag_ < o.tag_ : number_ < o.number_;
  }

 private:
  int tag_;
  int number_;
};

// Shared node machinery of the three lists.
template <class T>
struct ListNode {
  T value;
  ListNode* next;
};

template <class T>
class ListIterator {
 public:
  explicit ListIterator(ListNode<T>* n) : node_(n) {}
  bool More() const { return node_ != nullptr; }
  const T& Value() const { return node_->value; }
  T& Value() { return node_->value; }
  void Next() { node_ = node_->next; }
  // Range-for support.
  ListIterator& operator++() { Next(); return *this; }
  bool operator!=(const ListIterator& o) const { return node_ != o.node_; }
  T& operator*() { return node_->value; }

 private:
  ListNode<T>* node_;
};

// Base of the lists: each list owns its nodes.
template <class T>
class LinkedList {
 public:
  using Iterator = ListIterator<T>;
  LinkedList() = default;
  LinkedList(const LinkedList& o) { AppendAllValues(o); }
  LinkedList& operator=(const LinkedList& o) {
    if (this != &o) {
      Clear();
      AppendAllValues(o);
    }
    return *this;
  }
  ~LinkedList() { Clear(); }

  void Append(const T& v) {
    auto* n = new ListNode<T>{v, nullptr};
    if (tail_) tail_->next = n; else head_ = n;
    tail_ = n;
    ++size_;
  }
  void Clear() {
    while (head_) {
      ListNode<T>* next = head_->next;
      delete head_;
      head_ = next;
    }
    tail_ = nullptr;
    size_ = 0;
  }
  int Size() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }
  Iterator begin() const { return Iterator(head_); }
  Iterator end() const { return Iterator(nullptr); }

 protected:
  void AppendAllValues(const LinkedList& o) {
    for (ListNode<T>* n = o.head_; n; n = n->next) Append(n->value);
  }

  ListNode<T>* head_ = nullptr;
  ListNode<T>* tail_ = nullptr;
  int size_ = 0;
};

class IndexList : public LinkedList<Index> {
 public:
  IndexList() = default;
  explicit IndexList(const Index& i) { Append(i); }
  // Appends copies of the other list's indexes.
  void AppendAll(const IndexList& o) { AppendAllValues(o); }
  // Joins the other list's indexes after this list's own (copies, so that no two lists
  // share nodes and each can be released on its own; duplicates stay).
  void Concat(const IndexList& o) { AppendAllValues(o); }
  // Keeps the list ordered by the Index order, without duplicates.
  void SortedInsert(const Index& i);
  bool Contains(const Index& i) const;
  // The numbers joined by the separator; nothing for an empty list.
  void Print(std::ostream& out, const char* separator) const;
};

class intList : public LinkedList<int> {
 public:
  void Push(int v);  // at the front
  int Pop();         // removes the front and returns it
  int Head() const { return head_->value; }
};

// Does not own the expressions.
class ExpressionList : public LinkedList<Expression*> {
 public:
  ExpressionList() = default;
  explicit ExpressionList(Expression* e) { Append(e); }
};

// String pool: formatted texts that live until ReleaseStringPool. The formatting grows
// to the result's length (no fixed buffer).
char* PoolString(const char* format, const char* s);
char* PoolString(const char* format, int n);
char* PoolString(const char* format, int a, int b);
char* PoolString(const char* format, const char* a, const char* b, const char* c);
char* PoolString(const char* format, int a, int b, int c);
char* PoolString(const char* format, int a, int b, int c, int d, int e);
void ReleaseStringPool();
// A new text holding a copy of s (null stays null).
char* CopyText(const char* s);

}  // namespace common

#endif
