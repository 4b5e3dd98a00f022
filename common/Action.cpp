// Action parts and entries, the action groups, action trees and states.
#include "common/Action.h"

#include "common/Common.h"
#include "common/Module.h"

namespace common {

// Works out what actions read, write and record, and how large the trees built from them are.
// Parts look up signals, procedures and execs by index when asked, and a failed lookup gives an
// empty list or a default group. RecordEffects fills one context level, and the NewState
// constructor later gathers all levels. CodeSize then adds up a tree from its leaves. ActionGroup
// hands out one of the static lists without a range check, so callers pass a valid group number.
IndexList& ActionGroup(int group) {
  static IndexList groups[NUMBER_OF_ACTION_GROUPS];
  return groups[group];
}

const char* ActionGroupName(int group) {
  // In the order of ActionGroupNumber; a name left out would shift the later ones and leave a null
  // at the end.
  static const char* const names[NUMBER_OF_ACTION_GROUPS] = {
      "Predefined", "Present signal", "Output", "Assignment", "Procedure call", "Condition",
      "Decrement", "Start task", "Kill task", "Suspend task", "Activate task", "Return task",
      "Reset", "Composed"};
  return group >= 0 && group < NUMBER_OF_ACTION_GROUPS ? names[group] : "";
}

ActionBody::ActionBody(PragmaList* pragmas) : pragmas_(pragmas ? pragmas : new PragmaList) {
  source_ = pragmas_->GetSourcePragma(LC_PRAGMA);
}

ActionBody::~ActionBody() { delete pragmas_; }

void Output::RecordEffects(TreeContext& c) const { c.emitted.SortedInsert(signal_); }

int Call::ActionGroup() const {
  // Settled before the lookup; an index for which no procedure is found counts as a procedure
  // call.
  if (procedure_.IsPredefined()) return ASSIGNMENT_GROUP;
  Procedure* p = ProcedureByIndex(procedure_);
  return p && p->IsAssignment() ? ASSIGNMENT_GROUP : PROCEDURE_CALL_GROUP;
}

IndexList* Combine::WrittenVariables() const {
  Signal* s = SignalByIndex(signal_);
  return s && s->GetVariable().IsDefined() ? new IndexList(s->GetVariable()) : new IndexList;
}

void TaskAction::RecordEffects(TreeContext& c) const {
  if (IndexList* list = ContextList(c)) list->SortedInsert(exec_);
}

IndexList* Start::ReadVariables() const {
  Exec* e = ExecByIndex(GetExec());
  return e ? UnionOfUsedVariables(e->GetValueArguments()) : new IndexList;
}
IndexList* Start::ContextList(TreeContext& c) const { return &c.started; }
IndexList* Kill::ContextList(TreeContext& c) const { return &c.killed; }
IndexList* Suspend::ContextList(TreeContext& c) const { return &c.suspended; }
IndexList* Activate::ContextList(TreeContext& c) const { return &c.activated; }

IndexList* Return::WrittenVariables() const {
  Exec* e = ExecByIndex(GetExec());
  return e ? new IndexList(e->GetReferenceArguments()) : new IndexList;
}

ActionEntry::~ActionEntry() {
  for (ActionBody* p = first_; p;) {  // iterative: an entry may have many parts
    ActionBody* next = p->Next();
    delete p;
    p = next;
  }
}

void ActionEntry::AddPart(ActionBody* part) {
  if (last_) last_->SetNext(part); else first_ = part;
  last_ = part;
  ++count_;
}

void ActionEntry::SetGeneratedNumber(const Index& i) {
  generated_ = i;
  int position = 0;
  for (ActionBody* p = first_; p; p = p->Next()) {
    p->SetGeneratedNumber(i);
    // Parts added after this call keep their old number and position, so the chain must be
    // complete first. A lone part gets -1; three parts get 0, 1 and 2.
    p->SetPosition(count_ == 1 ? -1 : position++);
  }
}

void ActionTree::AppendContinuation(ActionTree*) {
  InternalError("Cannot append continuation on non open test");
}

NewState::NewState(const IndexList& actions, int target, const TreeContext& context,
                   PragmaList* pragmas)
    : ActionTree(actions), target_(target), pragmas_(pragmas ? pragmas : new PragmaList) {
  if (pragmas_->Has(EMITTED_PRAGMA))
    emittedPragma_ = pragmas_->GetIndexListPragma(EMITTED_PRAGMA);
  for (const TreeContext* c = &context; c; c = c->Enclosing()) {
    emitted_.AppendAll(c->emitted);
    started_.AppendAll(c->started);
    killed_.AppendAll(c->killed);
    suspended_.AppendAll(c->suspended);
    activated_.AppendAll(c->activated);
  }
  emitted_.AppendAll(emittedPragma_);
}

NewState::~NewState() { delete pragmas_; }

int NewState::CodeSize() const {
  if (CommonSettings().emittedInLeafCodes)
    return GetActions().Size() + 3 + emittedPragma_.Size();
  return GetActions().Size() + 2;
}

int NewClosedDag::ChangeActionNumber() const {
  ActionTable* t = CurrentModule() ? CurrentModule()->Actions() : nullptr;
  ActionEntry* e = t && CommonSettings().subDagChangeActions ? t->At(t->FileCount()) : nullptr;
  return e ? e->GetGeneratedNumber().Num() : Index().Num();
}

int NewOpenDag::ChangeActionNumber() const {
  ActionTable* t = CurrentModule() ? CurrentModule()->Actions() : nullptr;
  // The entry for open sub-DAGs sits one place after the one for closed sub-DAGs: with a FileCount
  // of 12 the closed kind reads 12 and this one 13.
  ActionEntry* e = t && CommonSettings().subDagChangeActions ? t->At(t->FileCount() + 1) : nullptr;
  return e ? e->GetGeneratedNumber().Num() : Index().Num();
}

NewOpenDag::~NewOpenDag() { delete continuation_; }

OpenTest::~OpenTest() {
  delete then_;
  delete else_;
  delete continuation_;
}

int OpenTest::ElseJumpSize() const {
  // Both tests are needed: a NewState without actions has an empty list too, but still has a code
  // size of its own.
  bool elseEmpty = else_->IsLinear() && else_->GetActions().IsEmpty();
  return then_->IsOpen() && !elseEmpty ? 2 : 0;
}

// One action, a linear then tree of 3 and a linear else tree of 2 give 1 + 3 + 2 + 2 + 2 = 10;
// with an empty else tree the jump goes as well, leaving 1 + 3 + 2 = 6.
int OpenTest::CodeSize() const {
  return GetActions().Size() + then_->CodeSize() + ElseJumpSize() + else_->CodeSize() + 2 +
         (continuation_ ? continuation_->CodeSize() : 0);
}

StateBase::~StateBase() { delete tree_; }

State::State(int number, ActionTree* tree, PragmaList* head, PragmaList* tail)
    : StateBase(number, tree), head_(head ? head : new PragmaList),
      tail_(tail ? tail : new PragmaList) {
  if (head_->Has(HALTSET_PRAGMA)) haltset_ = head_->GetIndexListPragma(HALTSET_PRAGMA);
  awaited_ = tail_->GetIndexListPragma(AWAITED_PRAGMA);
}

State::~State() {
  delete head_;
  delete tail_;
}

}  // namespace common
