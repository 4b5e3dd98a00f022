// The Index family: printing, equality, copies and renumbering through a map.
#include "tessil/Index.h"

#include <cassert>

namespace tessil {

// Indexes compare by kind as well as number, so plain 3 and $3 differ although both hold 3.
// Renumbering overwrites a defined index in place with the map entry found at its value.
// Predefined indexes override that to do nothing, and undefined ones inherit this asserting
// version.
void Index::Renumber(int MapTableSize, const int* map) { assert(0); }

void DefinedIndex::Renumber(int MapTableSize, const int* map) {
  // With the map {2, 0, 1} of size 3, value 0 becomes 2; a value of 3 would read past the end.
  assert((MapTableSize > _value) && (0 <= _value));
  _value = map[_value];
}

void NumIndex::Print(std::ostream& os) const { os << _value; }
bool NumIndex::Equals(const Index* other) const {
  return other && other->IsNum() && other->Value() == _value;
}
Index* NumIndex::Copy() const { return new NumIndex(_value); }

void PredefinedIndex::Print(std::ostream& os) const { os << '$' << _value; }
bool PredefinedIndex::Equals(const Index* other) const {
  return other && other->IsPredefined() && other->Value() == _value;
}
Index* PredefinedIndex::Copy() const { return new PredefinedIndex(_value); }

void UndefinedIndex::Print(std::ostream& os) const { os << '-'; }
bool UndefinedIndex::Equals(const Index* other) const { return other && other->IsUndefined(); }
Index* UndefinedIndex::Copy() const { return new UndefinedIndex(); }

Index* SharedUndefinedIndex() {
  // Created on the first call and kept for the whole run, so every caller gets the same pointer.
  static UndefinedIndex* shared = new UndefinedIndex();
  return shared;
}

std::ostream& operator<<(std::ostream& os, const Index& index) {
  index.Print(os);
  return os;
}

void PrintIndex(std::ostream& os, const Index* index) {
  if (index)
    index->Print(os);
  else
    os << '-';
}

}  // namespace tessil
