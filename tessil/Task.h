// Declaration entries: tasks, execs and instances.
#ifndef TESSIL_TASK_H
#define TESSIL_TASK_H

#include "tessil/Constant.h"

namespace tessil {

class Task : public Signature {
 public:
  using Signature::Signature;
};

// An exec: the task it runs, a second index, reference and value arguments.
class Exec : public QuorinObject {
 public:
  Exec(Index* own, Index* first, Index* second, IndexList* refs, ExprList* vals,
       PragmaList* pragmas);
  ~Exec() override;
  Index* FirstIdx() const { return _first; }
  Index* SecondIdx() const { return _second; }
  IndexList* RefArgs() const { return _refs; }
  ExprList* ValArgs() const { return _vals; }
  void Print(std::ostream& os) const override;

 private:
  Index* _first;
  Index* _second;
  IndexList* _refs;
  ExprList* _vals;
};

class Instance : public QuorinObject {
 public:
  // The second name becomes a copy of the first.
  Instance(Index* own, Ident* name, Index* index, const char* text1, const char* text2,
           PragmaList* pragmas);
  Instance(Index* own, Ident* name, Ident* second, Index* index, const char* text1,
           const char* text2, PragmaList* pragmas);
  ~Instance() override;
  Ident* Id() const { return _ident; }
  const char* Name() const;
  Ident* SecondId() const { return _second; }
  Index* InstanceIdx() const { return _index; }
  void Print(std::ostream& os) const override;

 private:
  Ident* _ident;
  Ident* _second;
  Index* _index;
  char* _text1;
  char* _text2;
};

}  // namespace tessil

#endif
