// Statements of an ic7 module: printed forms and deep copies.
#include "tessil/Statement.h"

#include "tessil/Pragma.h"

namespace tessil {

namespace {
Index* CopyOf(const Index* index) { return index ? index->Copy() : nullptr; }
IndexList* CopyOf(const IndexList* list) { return list ? list->Copy() : nullptr; }
}  // namespace

Index* Statement::CopyOwnIndex() const { return CopyOf(_ownIndex); }

PragmaList* Statement::CopyPragmas() const {
  PragmaList* copy = new PragmaList();
  for (Pragma* pragma : *_pragmaList) copy->Append(pragma->Clone());
  return copy;
}

void SequentialStatement::PrintSuccessors(std::ostream& os) const {
  os << '(';
  _successors->Print(os, kSepComma);
  os << ')';
}

// A Present on index 3 with successors 7 and 9 comes out as "Present: [3] (7,9)".
void SequentialStatement::PrintBracketForm(std::ostream& os, const char* keyword,
                                           const Index* index) const {
  os << keyword << ": [";
  PrintIndex(os, index);
  os << "] ";
  PrintSuccessors(os);
}

// ---- Reconstruction statements

void Watchdog::Print(std::ostream& os) const {
  os << "Watchdog: {";
  PrintIndex(os, _control);
  os << "} <";
  PrintIndex(os, _reconstruction);
  os << '>';
}

Watchdog* Watchdog::Clone() {
  return new Watchdog(CopyOwnIndex(), CopyOf(_control), CopyOf(_reconstruction), CopyPragmas());
}

void Parallel::Print(std::ostream& os) const {
  // The number in braces is the stored count, not the length of the branch list.
  os << "Parallel: {" << _count << "} (";
  _branches->Print(os, kSepComma);
  os << ") <";
  PrintIndex(os, _reconstruction);
  os << '>';
}

Parallel* Parallel::Clone() {
  return new Parallel(CopyOwnIndex(), _count, CopyOf(_branches), CopyOf(_reconstruction),
                      CopyPragmas());
}

void PauseStatement::Print(std::ostream& os) const {
  os << "Pause: <";
  PrintIndex(os, _reconstruction);
  os << "> " << _number;
}

PauseStatement* PauseStatement::Clone() {
  return new PauseStatement(CopyOwnIndex(), CopyOf(_reconstruction), _number, CopyPragmas());
}

// Leaves out the reconstruction index, which the constructor fixes as undefined.
void Return::Print(std::ostream& os) const { os << "Return: " << _number; }

// Needs no copy of the reconstruction index: the constructor makes a new UndefinedIndex.
Return* Return::Clone() { return new Return(CopyOwnIndex(), _number, CopyPragmas()); }

// ---- Sequential statements

void Emit::Print(std::ostream& os) const { PrintBracketForm(os, "Emit", _signal); }

// The successor list is copied rather than shared because each sequential statement destroys its
// own list.
Emit* Emit::Clone() {
  return new Emit(CopyOwnIndex(), CopyOf(_signal), CopyOf(_successors), CopyPragmas());
}

void Fork::Print(std::ostream& os) const {
  os << "Fork: {";
  PrintIndex(os, _control);
  os << "} ";
  PrintSuccessors(os);
}

Fork* Fork::Clone() {
  return new Fork(CopyOwnIndex(), CopyOf(_control), CopyOf(_successors), CopyPragmas());
}

void Present::Print(std::ostream& os) const { PrintBracketForm(os, "Present", _signal); }

Present* Present::Clone() {
  return new Present(CopyOwnIndex(), CopyOf(_signal), CopyOf(_successors), CopyPragmas());
}

void TestStmt::Print(std::ostream& os) const { PrintBracketForm(os, "Test", _test); }

TestStmt* TestStmt::Clone() {
  return new TestStmt(CopyOwnIndex(), CopyOf(_test), CopyOf(_successors), CopyPragmas());
}

void Exit::Print(std::ostream& os) const {
  os << "Exit: {";
  PrintIndex(os, _index);
  os << "} " << _number;
}

// Passes no successor list, since the constructor starts an Exit with an empty one.
Exit* Exit::Clone() { return new Exit(CopyOwnIndex(), CopyOf(_index), _number, CopyPragmas()); }

void GotoStmt::Print(std::ostream& os) const {
  os << "Goto: ";
  PrintSuccessors(os);
}

GotoStmt* GotoStmt::Clone() {
  return new GotoStmt(CopyOwnIndex(), CopyOf(_successors), CopyPragmas());
}

void GoloopStmt::Print(std::ostream& os) const {
  os << "Goloop: ";
  PrintSuccessors(os);
}

GoloopStmt* GoloopStmt::Clone() {
  return new GoloopStmt(CopyOwnIndex(), CopyOf(_successors), CopyPragmas());
}

AccessStmt* AccessStmt::Clone() {
  return new AccessStmt(CopyOwnIndex(), CopyOf(_index), CopyOf(_successors), CopyPragmas());
}

UpdateStmt* UpdateStmt::Clone() {
  return new UpdateStmt(CopyOwnIndex(), CopyOf(_index), CopyOf(_successors), CopyPragmas());
}

ActionStmt* ActionStmt::Clone() {
  return new ActionStmt(CopyOwnIndex(), CopyOf(_index), CopyOf(_successors), CopyPragmas());
}

Reset* Reset::Clone() {
  return new Reset(CopyOwnIndex(), CopyOf(_index), CopyOf(_successors), CopyPragmas());
}

}  // namespace tessil
