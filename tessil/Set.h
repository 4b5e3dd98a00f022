// IntSet: a set of integers kept as a sorted array without duplicates (used by the net sort).
#ifndef TESSIL_SET_H
#define TESSIL_SET_H

#include <ostream>

namespace tessil {

class IntSet {
 public:
  IntSet();
  IntSet(const IntSet&) = delete;
  IntSet& operator=(const IntSet&) = delete;
  ~IntSet();

  void Add(int v);
  void Remove(int v);
  bool Contains(int v) const;
  int Size() const { return _size; }
  int Capacity() const { return _capacity; }
  // Element at position index (0 <= index < Size).
  int Get(int index) const;
  // Position at which v is or would be inserted.
  int Index(int v) const;

 private:
  int _capacity;
  int* _elements;
  int _size;
};

// "{", the size, ":", every element followed by one blank, "}".
std::ostream& operator<<(std::ostream& os, const IntSet& set);

}  // namespace tessil

#endif
