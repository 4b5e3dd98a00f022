// Printing of the index, expression, pragma and net-reference lists.
#include <ostream>

#include "tessil/Expr.h"
#include "tessil/Index.h"
#include "tessil/List.h"
#include "tessil/NetExpr.h"
#include "tessil/Pragma.h"

namespace tessil {

namespace {

// The four printing lists share one template that writes the separator before each element but the
// first, so nothing trails the last one and an empty list prints nothing.
template <class L>
void PrintElements(const L& list, std::ostream& os, int mode) {
  bool first = true;
  for (auto* element : list) {
    if (!first) {
      // Any other mode writes no separator: indexes 1 and 2 then come out as "12".
      if (mode == kSepBlank)
        os << ' ';
      else if (mode == kSepComma)
        os << ',';
    }
    first = false;
    element->Print(os);
  }
}

}  // namespace

void IndexList::Print(std::ostream& os, int mode) const { PrintElements(*this, os, mode); }

IndexList* IndexList::Copy() const {
  IndexList* copy = new IndexList();
  // Each index is copied because both lists may later destroy their own elements; sharing them
  // would free them twice.
  for (Index* index : *this) copy->Append(index->Copy());
  return copy;
}

void ExprList::Print(std::ostream& os, int mode) const { PrintElements(*this, os, mode); }
void PragmaList::Print(std::ostream& os, int mode) const { PrintElements(*this, os, mode); }
void NetRefList::Print(std::ostream& os, int mode) const { PrintElements(*this, os, mode); }

}  // namespace tessil
