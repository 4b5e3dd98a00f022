// Declaration entries and run entries: construction, ownership and their bodies.
#include <cassert>

#include "tessil/Constant.h"
#include "tessil/Exclusion.h"
#include "tessil/Report.h"
#include "tessil/Run.h"
#include "tessil/Task.h"
#include "tessil/Variable.h"

namespace tessil {

namespace {

// Implements the declaration entries and the parts of a run: how they take over their operands,
// free them and print them. Constructors store pointers without copying, except for texts and for
// a second identifier that is made from the first. The OrEmpty helpers turn a null argument list
// into an empty one, so the print bodies and destructors can use list fields directly. Optional
// single operands, such as the value of a constant, stay null and are tested before printing. A
// run is built nearly empty and filled afterwards through its setters, which free what they
// replace.
IndexList* OrEmpty(IndexList* list) { return list ? list : new IndexList(); }
ExprList* OrEmpty(ExprList* list) { return list ? list : new ExprList(); }

}  // namespace

// ---- Type

Type::Type(Index* own, Ident* name, Index* assign, Index* equal, Index* notEqual, Index* cond,
           PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _assign(assign), _equal(equal),
      _notEqual(notEqual), _cond(cond) {}

// Each pointer is deleted on its own, so one Index object must not serve two roles, for example
// both equal and cond. Null pointers are harmless here.
Type::~Type() {
  delete _ident;
  delete _assign;
  delete _equal;
  delete _notEqual;
  delete _cond;
}

// The text belongs to the identifier and is valid only as long as this entry exists.
const char* Type::Name() const {
  assert(_ident != __null);
  return _ident->Name();
}

void Type::Print(std::ostream& os) const {
  os << *_ident << ' ';
  // The four indices carry no labels and are told apart by position alone, so assign, equal,
  // notEqual and cond must stay in this order.
  PrintIndex(os, _assign);
  os << ' ';
  PrintIndex(os, _equal);
  os << ' ';
  PrintIndex(os, _notEqual);
  os << ' ';
  PrintIndex(os, _cond);
}

// ---- Constant

Constant::Constant(Index* own, Ident* name, Index* type, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _type(type), _value(nullptr) {}

// A null value is allowed and gives the same state as the constructor without one.
Constant::Constant(Index* own, Ident* name, Index* type, Expr* value, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _type(type), _value(value) {}

Constant::~Constant() {
  delete _ident;
  delete _type;
  delete _value;
}

const char* Constant::Name() const {
  assert(_ident != __null);
  return _ident->Name();
}

Index* Constant::TypeIdx() const {
  assert(_type != __null);
  return _type;
}

void Constant::Print(std::ostream& os) const {
  os << *_ident << ' ';
  PrintIndex(os, _type);
  // An absent value leaves out the label as well, so the body then ends with the type index.
  if (_value) {
    os << " value: ";
    _value->Print(os);
  }
}

// ---- Function

Function::Function(Index* own, Ident* name, IndexList* args, Index* result, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _args(OrEmpty(args)), _result(result) {}

Function::~Function() {
  delete _ident;
  DestroyList(_args);
  delete _result;
}

const char* Function::Name() const {
  assert(_ident != __null);
  return _ident->Name();
}

// Gives "name (arguments): result", with the parentheses written even when there are no arguments.
void Function::Print(std::ostream& os) const {
  os << *_ident << " (";
  _args->Print(os, kSepComma);
  os << "): ";
  PrintIndex(os, _result);
}

// ---- Procedures and tasks

Signature::Signature(Index* own, Ident* name, IndexList* refs, IndexList* vals,
                     PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _refs(OrEmpty(refs)), _vals(OrEmpty(vals)) {}

// Procedure adds no fields of its own, so this frees everything a procedure holds.
Signature::~Signature() {
  delete _ident;
  DestroyList(_refs);
  DestroyList(_vals);
}

const char* Signature::Name() const {
  assert(_ident != __null);
  return _ident->Name();
}

// Writes the reference types first and the value types second, the same order in which CallAction
// prints its arguments.
void Signature::Print(std::ostream& os) const {
  os << *_ident << " (";
  _refs->Print(os, kSepComma);
  os << ") (";
  _vals->Print(os, kSepComma);
  os << ')';
}

// ---- Exec

Exec::Exec(Index* own, Index* first, Index* second, IndexList* refs, ExprList* vals,
           PragmaList* pragmas)
    : QuorinObject(own, pragmas), _first(first), _second(second), _refs(OrEmpty(refs)),
      _vals(OrEmpty(vals)) {}

// Unlike the declared signatures, an exec holds expressions as its values, so _vals is a list of
// Expr and not of Index.
Exec::~Exec() {
  delete _first;
  delete _second;
  DestroyList(_refs);
  DestroyList(_vals);
}

// The first and second index come before the two argument lists, separated by a space and without
// labels.
void Exec::Print(std::ostream& os) const {
  PrintIndex(os, _first);
  os << ' ';
  PrintIndex(os, _second);
  os << " (";
  _refs->Print(os, kSepComma);
  os << ") (";
  _vals->Print(os, kSepComma);
  os << ')';
}

// ---- Instance

Instance::Instance(Index* own, Ident* name, Index* index, const char* text1, const char* text2,
                   PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _second(new Ident(name)), _index(index),
      _text1(CopyText(text1)), _text2(CopyText(text2)) {}

// Takes over second as a separate object. The shorter constructor gets the same effect by copying
// name, since the destructor deletes both identifiers and they must not be one object.
Instance::Instance(Index* own, Ident* name, Ident* second, Index* index, const char* text1,
                   const char* text2, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _second(second), _index(index),
      _text1(CopyText(text1)), _text2(CopyText(text2)) {}

Instance::~Instance() {
  delete _ident;
  delete _second;
  delete _index;
  // CopyText allocates with new[], so the texts need delete[]. A null text was copied to an empty
  // array, so there is always one to free.
  delete[] _text1;
  delete[] _text2;
}

const char* Instance::Name() const {
  assert(_ident != __null);
  return _ident->Name();
}

void Instance::Print(std::ostream& os) const {
  os << *_ident << " / " << *_second << ' ';
  PrintIndex(os, _index);
  // The copies are never null, so they can be streamed without a test; a text passed as null
  // prints as "".
  os << " \"" << _text1 << "\" \"" << _text2 << '"';
}

// ---- Variable and Pause

Variable::Variable(Index* own, Index* type, Expr* value, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _type(type), _value(value) {}

// Same as passing a null value to the other constructor: the variable has no value and Print
// leaves the label out.
Variable::Variable(Index* own, Index* type, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _type(type), _value(nullptr) {}

Variable::~Variable() {
  delete _type;
  delete _value;
}

Index* Variable::TypeIdx() const {
  assert(_type != __null);
  return _type;
}

// A variable entry has no name to print, so the body starts directly with the type index.
void Variable::Print(std::ostream& os) const {
  PrintIndex(os, _type);
  if (_value) {
    os << " value: ";
    _value->Print(os);
  }
}

// ---- Implication and Exclusion

Implication::Implication(Index* own, Index* first, Index* second, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _first(first), _second(second) {}

// The two indices are deleted separately, so they must be distinct objects even when they refer to
// the same signal.
Implication::~Implication() {
  delete _first;
  delete _second;
}

void Implication::Print(std::ostream& os) const {
  PrintIndex(os, _first);
  os << ' ';
  PrintIndex(os, _second);
}

// A null signal list becomes an empty one, which prints between the same parentheses.
Exclusion::Exclusion(Index* own, IndexList* signals, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _indexes(OrEmpty(signals)) {}

Exclusion::~Exclusion() { DestroyList(_indexes); }

void Exclusion::Print(std::ostream& os) const {
  os << '(';
  _indexes->Print(os, kSepComma);
  os << ')';
}

// ---- Run entries

RunDepth::~RunDepth() {
  delete _incarnation;
  delete _res;
  delete _stay;
  delete _sel;
  delete _kill;
  delete _k0;
  delete _k1;
}

Surface::~Surface() {
  delete _incarnation;
  delete _go;
  delete _kill;
  delete _k0;
  delete _k1;
}

// No return follows the call, so this relies on ReportError not coming back. The other Clone
// bodies here do the same.
Surface* Surface::Clone() {
  ReportError("Surface::Clone : cloning surfaces is not implemented");
}

Renaming::~Renaming() {
  delete _ident;
  delete _target;
}

Renaming* Renaming::Clone() {
  ReportError("Renaming::Clone : cloning renamings is not implemented");
}

ConstantRenaming::~ConstantRenaming() {
  delete _ident;
  delete _value;
}

ConstantRenaming* ConstantRenaming::Clone() {
  ReportError("ConstantRenaming::Clone : cloning constant renamings is not implemented");
}

// Copies the name for the second identifier, because the destructor deletes both and they must be
// separate objects.
Run::Run(Ident* name) : Run(name, new Ident(name)) {}

// The depth and the scope start as null and wait for their setters, while the lists start empty so
// that AddSurface can append at once.
Run::Run(Ident* name, Ident* second)
    : _ident(name), _second(second), _depth(nullptr), _surfaces(new SurfaceList()),
      _constantRenamings(new ConstantRenamingList()), _typeRenamings(new RenamingList()),
      _functionRenamings(new RenamingList()), _procedureRenamings(new RenamingList()),
      _taskRenamings(new RenamingList()), _signalRenamings(new RenamingList()),
      _pragmas(new PragmaList()), _scope(nullptr) {}

Run::~Run() {
  delete _ident;
  delete _second;
  delete _depth;
  DestroyList(_surfaces);
  DestroyList(_constantRenamings);
  DestroyList(_typeRenamings);
  DestroyList(_functionRenamings);
  DestroyList(_procedureRenamings);
  DestroyList(_taskRenamings);
  DestroyList(_signalRenamings);
  DestroyList(_pragmas);
  delete _scope;
}

Run* Run::Clone() { ReportError("Run::Clone : cloning runs is not implemented"); }

void Run::SetDepth(RunDepth* depth) {
  // Setting the same depth again must not delete it, or the field would point to freed memory. A
  // null depth simply drops the old one.
  if (depth != _depth) delete _depth;
  _depth = depth;
}

// The surface joins a list that the run destroys, so the caller gives it up here.
void Run::AddSurface(Surface* surface) { _surfaces->Append(surface); }

// Common body of the list setters: frees the old list with its elements and takes over the new
// one. After setting a null list the field holds a fresh empty list, so the rule that list fields
// are not null survives each call.
template <class L>
static void Replace(L*& field, L* list) {
  // Without this test, handing back the list already held would destroy it and then store the
  // dangling pointer.
  if (field == list) return;
  DestroyList(field);
  field = list ? list : new L();
}

// The caller gives up the list it passes, and pointers obtained earlier to the old list or its
// elements become invalid. This holds for the setters below too.
void Run::SetConstantRenamings(ConstantRenamingList* list) { Replace(_constantRenamings, list); }
void Run::SetTypeRenamings(RenamingList* list) { Replace(_typeRenamings, list); }
void Run::SetFunctionRenamings(RenamingList* list) { Replace(_functionRenamings, list); }
void Run::SetProcedureRenamings(RenamingList* list) { Replace(_procedureRenamings, list); }
void Run::SetTaskRenamings(RenamingList* list) { Replace(_taskRenamings, list); }
void Run::SetSignalRenamings(RenamingList* list) { Replace(_signalRenamings, list); }
void Run::SetPragmas(PragmaList* pragmas) { Replace(_pragmas, pragmas); }

void Run::SetScope(Index* scope) {
  // Same rule as in SetDepth: the old index is freed only when a different one replaces it, and
  // null clears the scope.
  if (scope != _scope) delete _scope;
  _scope = scope;
}

}  // namespace tessil
