// Control statements of an ic7 module: reconstruction statements (watchdog, parallel,
// pause, return) and sequential statements with their successor lists.
#ifndef TESSIL_STATEMENT_H
#define TESSIL_STATEMENT_H

#include <ostream>

#include "tessil/QuorinObject.h"

namespace tessil {

// Models the statements of an ic7 module as a class tree with two main branches: one whose members
// carry a reconstruction index and one whose members carry a successor list. A statement owns what
// its constructor is given; each class deletes its own fields and leaves the rest to its base.
// Callers hold a Statement pointer, ask the predicates for group and kind, and downcast only after
// a true answer. Clone gives an independent copy with the help of the protected copy helpers, and
// Print writes the text form.
class Statement : public QuorinObject {
 public:
  // Adopts the own index and the pragma list.
  Statement(Index* own, PragmaList* pragmas) : QuorinObject(own, pragmas) {}
  // A deep copy: own index, pragmas and every field.
  Statement* Clone() override = 0;
  void Print(std::ostream& os) const override = 0;

  // Group and kind answers, false until a subclass overrides them. A concrete class answers true
  // to its group and to its kind, so an Emit is both sequential and an Emit. A class that answers
  // true to a group predicate must derive from that group's class, since callers use static_cast
  // on the strength of it.
  virtual bool IsReconstruction() const { return false; }
  virtual bool IsSequential() const { return false; }
  virtual bool IsWatchdog() const { return false; }
  virtual bool IsParallel() const { return false; }
  virtual bool IsPause() const { return false; }
  virtual bool IsEmit() const { return false; }
  virtual bool IsFork() const { return false; }
  virtual bool IsReset() const { return false; }
  virtual bool IsPresent() const { return false; }
  virtual bool IsReturn() const { return false; }
  virtual bool IsExit() const { return false; }
  virtual bool IsGoto() const { return false; }
  virtual bool IsAccess() const { return false; }
  virtual bool IsAction() const { return false; }
  virtual bool IsUpdate() const { return false; }
  virtual bool IsGoloop() const { return false; }
  virtual bool IsTest() const { return false; }

 protected:
  // Copies of the own index and of the pragmas, for clones.
  Index* CopyOwnIndex() const;
  PragmaList* CopyPragmas() const;
};

// A statement that carries the index at which its control is reconstructed.
class ReconstructionStatement : public Statement {
 public:
  // Adopts the reconstruction index; subclasses pass it on and must not delete it.
  ReconstructionStatement(Index* own, Index* reconstruction, PragmaList* pragmas)
      : Statement(own, pragmas), _reconstruction(reconstruction) {}
  // Runs after the subclass destructor, so a subclass deletes just its own fields.
  ~ReconstructionStatement() override { delete _reconstruction; }
  bool IsReconstruction() const override { return true; }
  Index* ReconstructionIdx() const { return _reconstruction; }

 protected:
  Index* _reconstruction;
};

// A statement followed by the statements of its successor list.
class SequentialStatement : public Statement {
 public:
  // Adopts the list and its indexes (a null list becomes empty).
  SequentialStatement(Index* own, IndexList* successors, PragmaList* pragmas)
      : Statement(own, pragmas), _successors(successors ? successors : new IndexList()) {}
  // Destroys the list together with its indexes, so an index must not sit in two lists.
  ~SequentialStatement() override { DestroyList(_successors); }
  bool IsSequential() const override { return true; }
  // Not null even if the constructor was given null, so callers can loop over it without a check.
  // The statement keeps ownership.
  IndexList* Successors() const { return _successors; }

 protected:
  // "(" successors joined by "," ")".
  void PrintSuccessors(std::ostream& os) const;
  // keyword ": [" index "] " and the successors.
  void PrintBracketForm(std::ostream& os, const char* keyword, const Index* index) const;
  IndexList* _successors;
};

// A reconstruction statement with a second index, the control index. The constructor takes control
// before reconstruction, the order in which the text gives them.
class Watchdog : public ReconstructionStatement {
 public:
  Watchdog(Index* own, Index* control, Index* reconstruction, PragmaList* pragmas)
      : ReconstructionStatement(own, reconstruction, pragmas), _control(control) {}
  // The reconstruction index is left to the base; deleting it here too would free it twice.
  ~Watchdog() override { delete _control; }
  bool IsWatchdog() const override { return true; }
  Index* ControlIdx() const { return _control; }
  Watchdog* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  Index* _control;
};

// Holds a list of branches but is not sequential: it has no Successors, so code that follows
// control flow must ask IsParallel and use Branches.
class Parallel : public ReconstructionStatement {
 public:
  Parallel(Index* own, int count, IndexList* branches, Index* reconstruction,
           PragmaList* pragmas)
      : ReconstructionStatement(own, reconstruction, pragmas), _count(count),
        _branches(branches ? branches : new IndexList()) {}
  ~Parallel() override { DestroyList(_branches); }
  bool IsParallel() const override { return true; }
  int Count() const { return _count; }
  IndexList* Branches() const { return _branches; }
  Parallel* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  int _count;
  IndexList* _branches;
};

class PauseStatement : public ReconstructionStatement {
 public:
  PauseStatement(Index* own, Index* reconstruction, int number, PragmaList* pragmas)
      : ReconstructionStatement(own, reconstruction, pragmas), _number(number) {}
  bool IsPause() const override { return true; }
  int Number() const { return _number; }
  PauseStatement* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  int _number;
};

// Its reconstruction index is always undefined.
class Return : public ReconstructionStatement {
 public:
  // The base adopts the new UndefinedIndex, so ReconstructionIdx gives a real object for a Return
  // too.
  Return(Index* own, int number, PragmaList* pragmas)
      : ReconstructionStatement(own, new UndefinedIndex(), pragmas), _number(number) {}
  bool IsReturn() const override { return true; }
  int Number() const { return _number; }
  Return* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  int _number;
};

class Emit : public SequentialStatement {
 public:
  Emit(Index* own, Index* signal, IndexList* successors, PragmaList* pragmas)
      : SequentialStatement(own, successors, pragmas), _signal(signal) {}
  ~Emit() override { delete _signal; }
  bool IsEmit() const override { return true; }
  Index* SignalIdx() const { return _signal; }
  Emit* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  Index* _signal;
};

// Has a control index as Watchdog does, but belongs to the sequential branch and may have any
// number of successors.
class Fork : public SequentialStatement {
 public:
  Fork(Index* own, Index* control, IndexList* successors, PragmaList* pragmas)
      : SequentialStatement(own, successors, pragmas), _control(control) {}
  ~Fork() override { delete _control; }
  bool IsFork() const override { return true; }
  Index* ControlIdx() const { return _control; }
  Fork* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  Index* _control;
};

class Present : public SequentialStatement {
 public:
  Present(Index* own, Index* signal, IndexList* successors, PragmaList* pragmas)
      : SequentialStatement(own, successors, pragmas), _signal(signal) {}
  ~Present() override { delete _signal; }
  bool IsPresent() const override { return true; }
  Index* SignalIdx() const { return _signal; }
  Present* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  Index* _signal;
};

// Like Present, read with exactly two successors. The tested index has no accessor, so other code
// sees it only in the printed form.
class TestStmt : public SequentialStatement {
 public:
  TestStmt(Index* own, Index* test, IndexList* successors, PragmaList* pragmas)
      : SequentialStatement(own, successors, pragmas), _test(test) {}
  ~TestStmt() override { delete _test; }
  bool IsTest() const override { return true; }
  TestStmt* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  Index* _test;
};

// Leaves its exit level: no successor.
class Exit : public SequentialStatement {
 public:
  // Passes null so that the base creates an empty list, which lets code that loops over successors
  // treat an Exit like other sequential statements.
  Exit(Index* own, Index* index, int number, PragmaList* pragmas)
      : SequentialStatement(own, nullptr, pragmas), _index(index), _number(number) {}
  ~Exit() override { delete _index; }
  bool IsExit() const override { return true; }
  int Number() const { return _number; }
  Exit* Clone() override;
  void Print(std::ostream& os) const override;

 private:
  Index* _index;
  int _number;
};

class GotoStmt : public SequentialStatement {
 public:
  using SequentialStatement::SequentialStatement;
  bool IsGoto() const override { return true; }
  GotoStmt* Clone() override;
  void Print(std::ostream& os) const override;
};

class GoloopStmt : public SequentialStatement {
 public:
  using SequentialStatement::SequentialStatement;
  bool IsGoloop() const override { return true; }
  GoloopStmt* Clone() override;
  void Print(std::ostream& os) const override;
};

// The statements that name one object in brackets and have one successor.
class BracketStatement : public SequentialStatement {
 public:
  // Adopts the bracketed index as well as the list. The class defines neither Clone nor Print, so
  // it stays abstract and only its subclasses can be built.
  BracketStatement(Index* own, Index* index, IndexList* successors, PragmaList* pragmas)
      : SequentialStatement(own, successors, pragmas), _index(index) {}
  ~BracketStatement() override { delete _index; }

 protected:
  Index* _index;
};

// A further class of this shape needs the inherited constructor, its predicate, a Clone that
// builds its own type, and a Print with its keyword.
class AccessStmt : public BracketStatement {
 public:
  using BracketStatement::BracketStatement;
  bool IsAccess() const override { return true; }
  AccessStmt* Clone() override;
  void Print(std::ostream& os) const override { PrintBracketForm(os, "Access", _index); }
};

class UpdateStmt : public BracketStatement {
 public:
  using BracketStatement::BracketStatement;
  bool IsUpdate() const override { return true; }
  UpdateStmt* Clone() override;
  void Print(std::ostream& os) const override { PrintBracketForm(os, "Update", _index); }
};

class ActionStmt : public BracketStatement {
 public:
  using BracketStatement::BracketStatement;
  bool IsAction() const override { return true; }
  ActionStmt* Clone() override;
  void Print(std::ostream& os) const override { PrintBracketForm(os, "Action", _index); }
};

class Reset : public BracketStatement {
 public:
  using BracketStatement::BracketStatement;
  bool IsReset() const override { return true; }
  Reset* Clone() override;
  void Print(std::ostream& os) const override { PrintBracketForm(os, "Reset", _index); }
};

}  // namespace tessil

#endif
