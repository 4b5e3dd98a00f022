// Singly linked lists of borrowed element pointers, appended at the tail in constant time.
// A list frees its cells, never its elements: whoever built the list owns them.
#ifndef TESSIL_LIST_H
#define TESSIL_LIST_H

#include <cassert>
#include <ostream>

namespace tessil {

template <class T>
class LinkedList {
 public:
  struct Cell {
    T* element;
    Cell* next;
  };

  LinkedList() : _head(nullptr), _tail(nullptr), _count(0) {}
  explicit LinkedList(T* first) : LinkedList() { Append(first); }
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;
  ~LinkedList() { Clear(); }

  void Append(T* element) {
    Cell* cell = new Cell{element, nullptr};
    if (_tail)
      _tail->next = cell;
    else
      _head = cell;
    _tail = cell;
    ++_count;
  }
  int Size() const { return _count; }
  bool IsEmpty() const { return _count == 0; }
  // Walks from the head; pos must be below the size.
  T* Get(int pos) const {
    assert((pos >= 0) && (pos < _count));
    Cell* cell = _head;
    while (pos-- > 0) cell = cell->next;
    return cell->element;
  }
  // Frees the cells; the elements are left alone.
  void Clear() {
    while (_head) {
      Cell* next = _head->next;
      delete _head;
      _head = next;
    }
    _tail = nullptr;
    _count = 0;
  }
  // Destroys the elements, then the cells (for owners of the elements).
  void DeleteElements() {
    for (Cell* c = _head; c; c = c->next) delete c->element;
    Clear();
  }

  // Call operator gives the next element, then null at the end.
  class Iterator {
   public:
    explicit Iterator(const LinkedList& list) : _cell(list._head) {}
    T* operator()() {
      if (!_cell) return nullptr;
      T* element = _cell->element;
      _cell = _cell->next;
      return element;
    }

   private:
    const Cell* _cell;
  };

  // Range-for support.
  class const_iterator {
   public:
    explicit const_iterator(const Cell* cell) : _cell(cell) {}
    T* operator*() const { return _cell->element; }
    const_iterator& operator++() {
      _cell = _cell->next;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return _cell != o._cell; }
    bool operator==(const const_iterator& o) const { return _cell == o._cell; }

   private:
    const Cell* _cell;
  };
  const_iterator begin() const { return const_iterator(_head); }
  const_iterator end() const { return const_iterator(nullptr); }

 private:
  Cell* _head;
  Cell* _tail;
  int _count;
};

// Destroys a list that owns its elements (null is fine).
template <class L>
void DestroyList(L* list) {
  if (list) {
    list->DeleteElements();
    delete list;
  }
}

class Index;
class Expr;
class Pragma;
class NetRef;
class Run;
class Surface;
class Renaming;
class ConstantRenaming;

// Separator modes of the printing lists.
enum ListSeparator { kSepBlank = 0, kSepComma = 1, kSepNone = 2 };

class IndexList : public LinkedList<Index> {
 public:
  using LinkedList<Index>::LinkedList;
  // mode 0: one blank between elements, 1: ",", 2: nothing.
  void Print(std::ostream& os, int mode) const;
  // A new list of copies of every index.
  IndexList* Copy() const;
};
using IndexListIterator = IndexList::Iterator;

class ExprList : public LinkedList<Expr> {
 public:
  using LinkedList<Expr>::LinkedList;
  void Print(std::ostream& os, int mode) const;
};
using ExprListIterator = ExprList::Iterator;

class PragmaList : public LinkedList<Pragma> {
 public:
  using LinkedList<Pragma>::LinkedList;
  void Print(std::ostream& os, int mode) const;
};
using PragmaListIterator = PragmaList::Iterator;

class NetRefList : public LinkedList<NetRef> {
 public:
  using LinkedList<NetRef>::LinkedList;
  void Print(std::ostream& os, int mode) const;
};
using NetRefListIterator = NetRefList::Iterator;

class RunList : public LinkedList<Run> {
 public:
  using LinkedList<Run>::LinkedList;
};
using RunListIterator = RunList::Iterator;

class SurfaceList : public LinkedList<Surface> {
 public:
  using LinkedList<Surface>::LinkedList;
};

class RenamingList : public LinkedList<Renaming> {
 public:
  using LinkedList<Renaming>::LinkedList;
};

class ConstantRenamingList : public LinkedList<ConstantRenaming> {
 public:
  using LinkedList<ConstantRenaming>::LinkedList;
};

}  // namespace tessil

#endif
