// Declaration entries: implications and exclusions between signals.
#ifndef TESSIL_EXCLUSION_H
#define TESSIL_EXCLUSION_H

#include "tessil/QuorinObject.h"

namespace tessil {

// Relates signals to each other in the declarations: an implication keeps an ordered pair of
// indices, an exclusion a list of them. Both own what they are given and lend it through
// accessors, and the list is never null after construction.
class Implication : public QuorinObject {
 public:
  Implication(Index* own, Index* first, Index* second, PragmaList* pragmas);
  ~Implication() override;
  Index* FirstIdx() const { return _first; }
  Index* SecondIdx() const { return _second; }
  void Print(std::ostream& os) const override;

 private:
  Index* _first;
  Index* _second;
};

class Exclusion : public QuorinObject {
 public:
  Exclusion(Index* own, IndexList* signals, PragmaList* pragmas);
  ~Exclusion() override;
  IndexList* Indexes() const { return _indexes; }
  void Print(std::ostream& os) const override;

 private:
  IndexList* _indexes;
};

}  // namespace tessil

#endif
