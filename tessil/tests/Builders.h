// Short constructors for building model objects in tests.
#ifndef TESSIL_TESTS_BUILDERS_H
#define TESSIL_TESTS_BUILDERS_H

#include <initializer_list>
#include <sstream>
#include <string>

#include "tessil/ScModule.h"

namespace tessil_test {

using namespace tessil;

inline Index* NI(int n) { return new NumIndex(n); }
inline Index* PI(int n) { return new PredefinedIndex(n); }
inline Index* UI() { return new UndefinedIndex(); }

// Net identity; first < 0 means a trace incarnation.
inline NetId* Id(const char* name, int instance, int first = -1, int second = 0) {
  Incarnation* inc = first < 0 ? static_cast<Incarnation*>(new TraceIncarnation())
                               : new NormalIncarnation(first, second);
  return new NetId(new Ident(name), NI(instance), inc);
}

// A reference "n", "!n" or, with n < 0, the predefined "$(-n-1)".
inline NetRef* Ref(int n, bool negated = false) {
  return new NetRef(n >= 0 ? NI(n) : PI(-n - 1), negated ? 1 : 0);
}

inline NetRefList* Refs(std::initializer_list<NetRef*> refs) {
  NetRefList* list = new NetRefList();
  for (NetRef* r : refs) list->Append(r);
  return list;
}

inline IndexList* Nums(std::initializer_list<int> values) {
  IndexList* list = new IndexList();
  for (int v : values) list->Append(NI(v));
  return list;
}

inline PragmaList* Pragmas(std::initializer_list<const char*> texts) {
  PragmaList* list = new PragmaList();
  for (const char* t : texts) list->Append(ParsePragma(t));
  return list;
}

template <class T>
std::string Printed(const T& object) {
  std::ostringstream os;
  object.Print(os);
  return os.str();
}

inline std::string Entry(const QuorinObject& object) {
  std::ostringstream os;
  object.PrintEntry(os);
  return os.str();
}

// Selects version 6 output for one scope; the library itself never switches back.
class Sc6Scope {
 public:
  Sc6Scope() { SetSc6Output(); }
  ~Sc6Scope() { ScOutputVersion = &Sc8OutputTag; }
};

}  // namespace tessil_test

#endif
