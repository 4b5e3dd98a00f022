// Root of every table entry of an sc module: own index, pragmas, a tool's auxiliary slot.
#ifndef TESSIL_QUORINOBJECT_H
#define TESSIL_QUORINOBJECT_H

#include <ostream>

#include "tessil/AuxiliaryInfo.h"
#include "tessil/Ident.h"
#include "tessil/Index.h"
#include "tessil/List.h"
#include "tessil/OutputVersion.h"
#include "tessil/Pragma.h"
#include "tessil/Report.h"
#include "tessil/Set.h"

namespace tessil {

class QuorinObject {
 public:
  // Adopts the own index and the pragma list (a null list becomes an empty one).
  QuorinObject(Index* own, PragmaList* pragmas);
  QuorinObject(const QuorinObject&) = delete;
  QuorinObject& operator=(const QuorinObject&) = delete;
  virtual ~QuorinObject();
  // Cloning is not supported: an error.
  virtual QuorinObject* Clone();
  // Writes the body: everything after the own index and ": ".
  virtual void Print(std::ostream& os) const = 0;

  // One table line: own index, ": ", body, the pragmas after one blank, newline.
  void PrintEntry(std::ostream& os) const;

  Index* OwnIndex() const { return _ownIndex; }
  PragmaList* Pragmas() const { return _pragmaList; }
  AuxiliaryInfo* Info() const;
  bool HasInfo() const { return _auxiliaryInfo != nullptr; }
  void SetInfo(AuxiliaryInfo* info) { _auxiliaryInfo = info; }

 protected:
  Index* _ownIndex;
  PragmaList* _pragmaList;
  AuxiliaryInfo* _auxiliaryInfo;  // not owned
};

}  // namespace tessil

#endif
