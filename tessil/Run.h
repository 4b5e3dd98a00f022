// Run entries of the net section: kept in the module's run list, never written back.
#ifndef TESSIL_RUN_H
#define TESSIL_RUN_H

#include "tessil/Expr.h"
#include "tessil/Ident.h"
#include "tessil/Incarnation.h"
#include "tessil/Index.h"
#include "tessil/List.h"

namespace tessil {

// The depth part of a run: incarnation and its res, stay, sel, kill, K0 and K1 indexes.
class RunDepth {
 public:
  RunDepth(Incarnation* incarnation, Index* res, Index* stay, Index* sel, Index* kill,
           Index* k0, Index* k1)
      : _incarnation(incarnation), _res(res), _stay(stay), _sel(sel), _kill(kill), _k0(k0),
        _k1(k1) {}
  RunDepth(const RunDepth&) = delete;
  RunDepth& operator=(const RunDepth&) = delete;
  ~RunDepth();
  Incarnation* Incarn() const { return _incarnation; }
  Index* StayIdx() const { return _stay; }
  Index* SelIdx() const { return _sel; }
  Index* KillIdx() const { return _kill; }
  Index* K0Idx() const { return _k0; }
  Index* K1Idx() const { return _k1; }

 private:
  Incarnation* _incarnation;
  Index *_res, *_stay, *_sel, *_kill, *_k0, *_k1;
};

class Surface {
 public:
  Surface(Incarnation* incarnation, Index* go, Index* kill, Index* k0, Index* k1)
      : _incarnation(incarnation), _go(go), _kill(kill), _k0(k0), _k1(k1) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  virtual ~Surface();
  virtual Surface* Clone();  // an error
  Incarnation* Incarn() const { return _incarnation; }
  Index* GoIdx() const { return _go; }
  Index* KillIdx() const { return _kill; }
  Index* K0Idx() const { return _k0; }
  Index* K1Idx() const { return _k1; }

 private:
  Incarnation* _incarnation;
  Index *_go, *_kill, *_k0, *_k1;
};

// A name given a table entry.
class Renaming {
 public:
  Renaming(Ident* name, Index* target) : _ident(name), _target(target) {}
  Renaming(const Renaming&) = delete;
  Renaming& operator=(const Renaming&) = delete;
  virtual ~Renaming();
  virtual Renaming* Clone();  // an error
  Ident* Id() const { return _ident; }
  Index* Target() const { return _target; }

 private:
  Ident* _ident;
  Index* _target;
};

// A constant name given a value.
class ConstantRenaming {
 public:
  ConstantRenaming(Ident* name, Expr* value) : _ident(name), _value(value) {}
  ConstantRenaming(const ConstantRenaming&) = delete;
  ConstantRenaming& operator=(const ConstantRenaming&) = delete;
  virtual ~ConstantRenaming();
  virtual ConstantRenaming* Clone();  // an error
  Ident* Id() const { return _ident; }
  Expr* Value() const { return _value; }

 private:
  Ident* _ident;
  Expr* _value;
};

class Run {
 public:
  explicit Run(Ident* name);  // the second name becomes a copy of the name
  Run(Ident* name, Ident* second);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  virtual ~Run();
  virtual Run* Clone();  // an error

  // Each setter adopts its argument (and the elements of a list), replacing any earlier one.
  void SetDepth(RunDepth* depth);
  void AddSurface(Surface* surface);
  void SetConstantRenamings(ConstantRenamingList* list);
  void SetTypeRenamings(RenamingList* list);
  void SetFunctionRenamings(RenamingList* list);
  void SetProcedureRenamings(RenamingList* list);
  void SetTaskRenamings(RenamingList* list);
  void SetSignalRenamings(RenamingList* list);
  void SetPragmas(PragmaList* pragmas);
  void SetScope(Index* scope);

  Ident* Id() const { return _ident; }
  Ident* SecondId() const { return _second; }
  RunDepth* Depth() const { return _depth; }
  SurfaceList* Surfaces() const { return _surfaces; }
  ConstantRenamingList* ConstantRenamings() const { return _constantRenamings; }
  RenamingList* TypeRenamings() const { return _typeRenamings; }
  RenamingList* FunctionRenamings() const { return _functionRenamings; }
  RenamingList* ProcedureRenamings() const { return _procedureRenamings; }
  RenamingList* TaskRenamings() const { return _taskRenamings; }
  RenamingList* SignalRenamings() const { return _signalRenamings; }
  PragmaList* Pragmas() const { return _pragmas; }
  Index* Scope() const { return _scope; }  // undefined for "first:"

 private:
  Ident* _ident;
  Ident* _second;
  RunDepth* _depth;
  SurfaceList* _surfaces;
  ConstantRenamingList* _constantRenamings;
  RenamingList* _typeRenamings;
  RenamingList* _functionRenamings;
  RenamingList* _procedureRenamings;
  RenamingList* _taskRenamings;
  RenamingList* _signalRenamings;
  PragmaList* _pragmas;
  Index* _scope;
};

}  // namespace tessil

#endif
