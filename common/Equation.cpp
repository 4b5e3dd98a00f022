// Sorted equations and their usage analysis.
#include "common/Equation.h"

#include "common/Common.h"
#include "common/Module.h"

#include <vector>

namespace common {

Equation::Equation(int number, Expression* expression, const intList& usedWires,
                   bool containsTest, PragmaList* pragmas)
    : number_(number), expression_(expression), usedWires_(usedWires),
      containsTest_(containsTest), pragmas_(pragmas ? pragmas : new PragmaList) {}

Equation::~Equation() { delete pragmas_; }

// Every kind overrides what it is asked for; reaching the base is a broken invariant.
void Equation::Usage(intList&) { InternalError("assertion failed: 0"); }
void Equation::ComputeName() { InternalError("assertion failed: 0"); }
void Equation::PrintName(std::ostream&) { InternalError("assertion failed: 0"); }
void Equation::PrintDeclaration(std::ostream&) { InternalError("assertion failed: 0"); }
void Equation::Print(std::ostream&) { InternalError("assertion failed: 0"); }

// Passes one use on to each operand. The operands are found through the current module, so that
// module must be current and already hold the equation table.
void Equation::UseOperands(intList& freeList) {
  SortedEquations* all = CurrentModule() ? CurrentModule()->Equations() : nullptr;
  for (int w : GetUsedWires()) {
    Equation* e = all ? all->EquationByNumber(w) : nullptr;
    if (!e) InternalError("assertion failed: equation number in range");
    e->Usage(freeList);
  }
}

WireEquation::~WireEquation() { delete[] name_; }

// Records that one reader of this wire has been computed. An inlined wire has no storage, so the
// use goes to its operands, which are read where the wire is written out. A wire with a variable
// returns it to freeList after its last reader. A synonym has nothing to release.
void WireEquation::Usage(intList& freeList) {
  if (users_ <= 0) InternalError("assertion failed: users > 0");
  if (IsInlined()) {
    UseOperands(freeList);
    return;
  }
  if (variable_ >= 0) {
    if (--users_ == 0) freeList.Push(variable_);
    return;
  }
  // Reached when a reader comes before the wire itself has been handled, so an operand with a
  // higher number than its reader ends here.
  if (!IsSynonym()) InternalError("assertion failed: inlined || synonym || variable");
}

// Only a wire with a variable gets its name here. A synonym keeps the register name that
// SynonymRegister copied, and an inlined wire stays unnamed.
void WireEquation::ComputeName() {
  if (variable_ >= 0) {
    delete[] name_;
    name_ = CopyText(WireVariableName(variable_));
  }
}

int WireEquation::SynonymRegister(int registerNumber, const char* name) {
  if (IsInlined()) InternalError("assertion failed: !inlined");
  // A wire that already has a variable was handled before the register's last reader, so it is too
  // late to redirect it.
  if (variable_ >= 0 || synonymRegister_ >= 0) return 0;
  synonymRegister_ = registerNumber;
  delete[] name_;
  name_ = CopyText(name);
  return 1;
}

void ActionEquation::PrintName(std::ostream& out) {
  if (!CurrentModule() || !CurrentModule()->IsSequential()) InternalError("assertion failed");
  GetExpression()->PrintJava(out);
}

// copied_ is set only for a simple copy with exactly one used wire: the list {7} gives 7, anything
// else gives -1.
RegisterEquation::RegisterEquation(int number, bool initiallyTrue, int registerNumber,
                                   Expression* expression, const Index& halt,
                                   const intList& usedWires, bool containsTest, bool simpleCopy,
                                   PragmaList* pragmas)
    : Equation(number, expression, usedWires, containsTest, pragmas),
      initiallyTrue_(initiallyTrue), initial_(initiallyTrue ? TrueExpression() : FalseExpression()),
      simpleCopy_(simpleCopy), halt_(halt), registerNumber_(registerNumber),
      copied_(simpleCopy && usedWires.Size() == 1 ? usedWires.Head() : -1) {}

RegisterEquation::~RegisterEquation() { delete[] name_; }

void RegisterEquation::Usage(intList&) {
  if (users_ <= 0) InternalError("assertion failed: users > 0");
  if (!simpleCopy_) return;
  // Computing the wire straight into the register overwrites the old value, so this must wait
  // until the last reader of the register is done.
  if (--users_ != 0) return;
  Equation* copied = EquationByNumber(copied_);
  if (copied && copied->IsWire() &&
      static_cast<WireEquation*>(copied)->SynonymRegister(registerNumber_, name_))
    synonym_ = true;
}

void RegisterEquation::ComputeName() {
  delete[] name_;
  name_ = CopyText(RegisterVariableName(registerNumber_));
}

// The trailing () sets every slot to null, which lets AnalyseUsage detect missing equations and
// lets Store and the destructor delete an empty slot harmlessly.
SortedEquations::SortedEquations(int count, int registers, Expression* returnOperand,
                                 const Index& returnIndex, Expression* haltingOperand)
    : count_(count), registers_(registers), equations_(new Equation*[count > 0 ? count : 0]()),
      returnOperand_(returnOperand), returnIndex_(returnIndex), haltingOperand_(haltingOperand) {}

SortedEquations::~SortedEquations() {
  for (int i = 0; i < count_; ++i) delete equations_[i];
  delete[] equations_;
}

// Takes ownership. A second equation with the same number replaces the first, which is deleted.
void SortedEquations::Store(Equation* e) {
  delete equations_[e->GetNumber()];
  equations_[e->GetNumber()] = e;
}

void SortedEquations::AnalyseUsage() {
  // Registers fill the end of the table: with 10 equations and 3 registers, first is 7 and the
  // registers are 7 to 9.
  int first = FirstRegister();
  // A slot the file left out stands for nothing that could be used.
  for (int n = 0; n < count_; ++n)
    if (!equations_[n]) InternalError(PoolString("Missing equation %d in ssc code", n));
  // All users must be counted before anything is decided, since inlining depends on a count of
  // exactly one.
  for (int n = 0; n < count_; ++n)
    for (int w : equations_[n]->GetUsedWires()) {
      if (equations_[w]->IsAction())
        InternalError(PoolString("Equation %d uses act equation as operand", n));
      equations_[w]->AddUser();
    }
  // Registers go before the wires: the marks keep copied wires from being inlined, and Usage hands
  // the register's name to its synonym wire.
  for (int r = first; r < count_; ++r) {
    Equation* e = equations_[r];
    if (!e->IsRegister())
      InternalError(PoolString("Misplaced wire %d in ssc code - register expected", r));
    auto* reg = static_cast<RegisterEquation*>(e);
    if (reg->IsSimpleCopy()) {
      Equation* w = EquationByNumber(reg->GetCopiedEquation());
      if (w && w->IsWire()) w->SetCopiedByRegister();
    }
    reg->ComputeName();
  }
  // Must precede the loop below, where Usage and UseOperands call each other through inlined wires
  // and would not return from a cycle.
  CheckInliningDepth();
  intList freeList;
  for (int n = 0; n < first; ++n) {
    Equation* e = equations_[n];
    if (e->IsRegister())
      InternalError(PoolString("Misplaced register %d in ssc code - should be at end", n));
    if (!e->IsWire()) continue;
    auto* wire = static_cast<WireEquation*>(e);
    // Keep this condition the same as in WillBeInlined, or the depth check would cover different
    // wires from those inlined here.
    if (!wire->IsCopiedByRegister() && !wire->ContainsTest() && wire->GetUsers() == 1) {
      wire->SetInlined();
      continue;
    }
    // Operands are released before this wire chooses a variable, so it may take over one it reads
    // last. Say wires 1 and 2 both read wire 0 and none is inlined or a synonym: wires 0 and 1
    // take new variables 0 and 1, then wire 2 frees variable 0 and reuses it. Uses by actions and
    // registers are counted but not released here, so such operands keep their variables.
    for (int w : wire->GetUsedWires()) equations_[w]->Usage(freeList);
    // Tested after the releases, because this wire may itself be the last reader of the register
    // that copies it and has then just become its synonym.
    if (wire->IsSynonym()) continue;
    if (!freeList.IsEmpty()) wire->SetVariable(freeList.Pop(), false);
    else wire->SetVariable(wireVariables_++, true);
  }
  // Names wait until all variables are settled. Registers were named earlier.
  for (int n = 0; n < first; ++n) equations_[n]->ComputeName();
}

// Whether wire n will be written in place of its one use rather than in a variable.
bool SortedEquations::WillBeInlined(int n) const {
  if (n >= FirstRegister() || !equations_[n]->IsWire()) return false;
  auto* wire = static_cast<WireEquation*>(equations_[n]);
  return !wire->IsCopiedByRegister() && !wire->ContainsTest() && wire->GetUsers() == 1;
}

// The usage analysis and every printer follow inlined operands recursively, each
// inlined wire adding the nesting of its right side. Their sum along a chain is
// bounded (a few times the nesting the reader allows within one expression), and
// a wire that reaches itself through inlined wires has no value: both are refused
// before anything follows them. Iterative, so a long chain cannot exhaust the
// stack here.
void SortedEquations::CheckInliningDepth() const {
  const int kMaxInlinedNesting = 4 * MAX_NESTING_DEPTH;
  enum { kNew, kOnPath, kDone };
  std::vector<char> state(count_, kNew);
  std::vector<int> depth(count_, 0);
  struct Frame {
    int equation;
    LinkedList<int>::Iterator next;  // the next of its used wires
  };
  std::vector<Frame> stack;
  for (int root = 0; root < count_; ++root) {
    if (state[root] != kNew) continue;
    stack.push_back({root, equations_[root]->GetUsedWires().begin()});
    state[root] = kOnPath;
    while (!stack.empty()) {
      Frame& f = stack.back();
      const intList& used = equations_[f.equation]->GetUsedWires();
      if (f.next != used.end()) {
        int w = *f.next;
        // Advance before any push: push_back may move the frames and leave f dangling.
        ++f.next;
        // An operand with its own storage ends the chain; it is examined as a root of its own.
        if (!WillBeInlined(w)) continue;
        if (state[w] == kOnPath)
          InternalError(PoolString("Equation %d uses itself through inlined equations", w));
        if (state[w] == kNew) {
          state[w] = kOnPath;
          stack.push_back({w, equations_[w]->GetUsedWires().begin()});
        }
        continue;
      }
      int n = f.equation;
      // All inlined operands are finished by now, so their depths are final. If the deepest has 3
      // and this wire is inlined with nesting 2, its depth is 5; an equation that is not inlined
      // records just the 3.
      int d = 0;
      for (int w : used)
        if (WillBeInlined(w) && depth[w] > d) d = depth[w];
      depth[n] = d + (WillBeInlined(n) ? equations_[n]->GetNesting() : 0);
      if (depth[n] > kMaxInlinedNesting)
        InternalError(PoolString("Equation %d nests inlined equations too deeply", n));
      state[n] = kDone;
      stack.pop_back();
    }
  }
}

void SortedEquations::PrintWireDeclarations(std::ostream& out) const {
  PrintWireArrayAllocation(out);
  for (int n = 0; n < FirstRegister(); ++n) equations_[n]->PrintDeclaration(out);
}

void SortedEquations::PrintRegisterDeclarations(std::ostream& out) const {
  PrintRegisterArrayAllocation(out);
  for (int n = FirstRegister(); n < count_; ++n) equations_[n]->PrintDeclaration(out);
}

// The cast relies on AnalyseUsage having rejected any non-register in this range, so call it
// first.
void SortedEquations::PrintRegisterInitialisations(std::ostream& out) const {
  for (int n = FirstRegister(); n < count_; ++n)
    PrintRegisterInitialisation(out, *static_cast<RegisterEquation*>(equations_[n]));
}

// Number order puts the registers last, after the wires and actions.
void SortedEquations::PrintEquations(std::ostream& out) const {
  for (int n = 0; n < count_; ++n) equations_[n]->Print(out);
}

}  // namespace common

