// The root of table entries: one line per entry, pragmas after the body.
#include "tessil/QuorinObject.h"

#include <cassert>

#include "tessil/Pragma.h"

namespace tessil {

QuorinObject::QuorinObject(Index* own, PragmaList* pragmas)
    : _ownIndex(own), _pragmaList(pragmas ? pragmas : new PragmaList()), _auxiliaryInfo(nullptr) {}

QuorinObject::~QuorinObject() {
  delete _ownIndex;
  _pragmaList->DeleteElements();
  delete _pragmaList;
}

QuorinObject* QuorinObject::Clone() {
  ReportError("QuorinObject::Clone () : cloning Quorin objects is not implemented");
}

// The slot is null until SetInfo, so ask HasInfo first.
AuxiliaryInfo* QuorinObject::Info() const {
  assert(_auxiliaryInfo != __null);
  return _auxiliaryInfo;
}

void QuorinObject::PrintEntry(std::ostream& os) const {
  PrintIndex(os, _ownIndex);
  os << ": ";
  Print(os);
  if (!_pragmaList->IsEmpty()) {
    os << ' ';
    _pragmaList->Print(os, kSepBlank);
  }
  os << '\n';
}

}  // namespace tessil
