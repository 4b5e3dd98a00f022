// IntSet: sorted array without duplicates; positions found by scan or bisection.
#include "tessil/Set.h"

#include <cassert>

namespace tessil {

namespace {
// Keeps distinct integers in an ascending heap array that grows by a fixed step and does not
// shrink on removal. Index does the searching for Add, Remove and Contains: each compares the
// element at the returned position with v, and Add also inserts there, which preserves the order.
const int kGrowth = 16;
}

IntSet::IntSet() : _capacity(kGrowth), _elements(new int[kGrowth]), _size(0) {}

IntSet::~IntSet() { delete[] _elements; }

int IntSet::Get(int index) const {
  assert((index >= 0) && (index < _size));
  return _elements[index];
}

int IntSet::Index(int v) const {
  const int n = _size;
  const int* e = _elements;
  if (n <= 15) {
    for (int p = 0; p < n; ++p)
      if (e[p] >= v) return p;
    return n;
  }
  int hi = n - 1;
  if (e[hi] < v) return n;
  if (e[hi] == v) return hi;
  if (e[0] >= v) return 0;
  // From here e[lo] < v < e[hi] holds, so once the two are neighbours v is absent and belongs at
  // hi.
  int lo = 0;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (e[mid] == v) return mid;
    if (e[mid] < v)
      lo = mid;
    else
      hi = mid;
  }
  return hi;
}

bool IntSet::Contains(int v) const {
  int p = Index(v);
  return p < _size && _elements[p] == v;
}

void IntSet::Add(int v) {
  int p = Index(v);
  if (p < _size && _elements[p] == v) return;
  if (_size == _capacity) {
    int* tmp = new int[_capacity + kGrowth];
    assert(tmp != 0);
    for (int i = 0; i < _size; ++i) tmp[i] = _elements[i];
    delete[] _elements;
    _elements = tmp;
    _capacity += kGrowth;
  }
  // Shifting runs from the end so that nothing is overwritten before it is copied: adding 5 to {2,
  // 9} moves 9 to position 2, then stores 5 at 1.
  for (int i = _size; i > p; --i) _elements[i] = _elements[i - 1];
  _elements[p] = v;
  ++_size;
}

void IntSet::Remove(int v) {
  int p = Index(v);
  if (p >= _size || _elements[p] != v) return;
  for (int i = p; i + 1 < _size; ++i) _elements[i] = _elements[i + 1];
  --_size;
}

std::ostream& operator<<(std::ostream& os, const IntSet& set) {
  os << '{' << set.Size() << ':';
  for (int i = 0; i < set.Size(); ++i) os << set.Get(i) << ' ';
  return os << '}';
}

}  // namespace tessil
