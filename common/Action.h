// Actions of an oc5 module (the numbered entries of "actions:", each a chain of parts),
// the fourteen action groups, the decision trees of states and sub-DAGs and the tree
// context that records what each path of a tree does.
//
// Supplied by the processor: PrintJava and Self of every ActionBody kind,
// Reset::IsSuppressed, and PrintJava of every ActionTree kind.
#ifndef COMMON_ACTION_H
#define COMMON_ACTION_H

#include <ostream>

#include "common/Expression.h"
#include "common/Index.h"
#include "common/Pragma.h"

namespace common {

// Models the actions and decision trees of a module for a processor to print. An ActionEntry
// chains ActionBody parts and takes its group from its part count or its single part.
// RecordEffects notes outputs and task operations in a TreeContext, and a NewState leaf copies
// those lists from its level out to the root, so effects have to be recorded before the leaf is
// constructed. Tests and open sub-DAGs own the trees below them and a StateBase owns its tree, so
// deleting the state frees the whole. The kind questions let callers tell subclasses apart without
// casts.
class TreeContext;
class ActionEntry;

// The action groups, in the order the processor writes them.
enum ActionGroupNumber {
  // The values run from 0 to 13 and index both the group lists and the name table of
  // ActionGroupName. A new group therefore needs a name at the same place there, and has to stand
  // before NUMBER_OF_ACTION_GROUPS, which sizes both arrays.
  PREDEFINED_GROUP, PRESENT_GROUP, OUTPUT_GROUP, ASSIGNMENT_GROUP, PROCEDURE_CALL_GROUP,
  CONDITION_GROUP, DECREMENT_GROUP, START_GROUP, KILL_GROUP, SUSPEND_GROUP, ACTIVATE_GROUP,
  RETURN_GROUP, RESET_GROUP, COMPOSED_GROUP, NUMBER_OF_ACTION_GROUPS
};
// The group lists (indexes of action entries), process-wide, cleared per module.
IndexList& ActionGroup(int group);
const char* ActionGroupName(int group);

class ActionBody {
 public:
  explicit ActionBody(PragmaList* pragmas);
  virtual ~ActionBody();  // the pragma list; the rest of the chain goes with its entry
  ActionBody(const ActionBody&) = delete;
  ActionBody& operator=(const ActionBody&) = delete;

  virtual int ActionGroup() const = 0;  // an ActionGroupNumber
  // The default makes a fresh empty list on each call and keeps no pointer to it, so the caller
  // has to delete the result.
  virtual IndexList* ReadVariables() const { return new IndexList; }
  virtual IndexList* WrittenVariables() const { return new IndexList; }
  virtual bool IsSuppressed() const { return false; }
  // Adds to the level passed in, not to the enclosing ones. Output and the task kinds that name a
  // context list record something; for other parts this does nothing.
  virtual void RecordEffects(TreeContext&) const {}
  virtual void PrintJava(std::ostream& out) = 0;  // supplied by the processor
  virtual ActionBody* Self() = 0;                 // supplied by the processor
  virtual bool IsChangeDag() const { return false; }
  virtual bool IsPresent() const { return false; }
  virtual bool IsOutput() const { return false; }
  virtual bool IsCall() const { return false; }
  virtual bool IsCombine() const { return false; }
  virtual bool IsReset() const { return false; }
  virtual bool IsIf() const { return false; }
  virtual bool IsDsz() const { return false; }
  virtual bool IsStart() const { return false; }
  virtual bool IsKill() const { return false; }
  virtual bool IsSuspend() const { return false; }
  virtual bool IsActivate() const { return false; }
  virtual bool IsReturn() const { return false; }
  virtual bool IsActionRef() const { return false; }

  ActionBody* Next() const { return next_; }
  // Just links: the part count and the last part of an entry are not updated, so chains are built
  // through ActionEntry::AddPart.
  void SetNext(ActionBody* b) { next_ = b; }
  const SourcePragma* GetSourcePragma() const { return source_; }
  PragmaList* GetPragmas() const { return pragmas_; }
  const Index& GetGeneratedNumber() const { return generated_; }
  void SetGeneratedNumber(const Index& i) { generated_ = i; }
  int GetPosition() const { return position_; }
  void SetPosition(int p) { position_ = p; }

 private:
  ActionBody* next_ = nullptr;
  PragmaList* pragmas_;
  const SourcePragma* source_;
  Index generated_;
  int position_ = -1;
};

class Present : public ActionBody {
 public:
  Present(const Index& signal, PragmaList* p) : ActionBody(p), signal_(signal) {}
  int ActionGroup() const override { return PRESENT_GROUP; }
  bool IsPresent() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const Index& GetSignal() const { return signal_; }

 private:
  Index signal_;
};

class Output : public ActionBody {
 public:
  Output(const Index& signal, PragmaList* p) : ActionBody(p), signal_(signal) {}
  int ActionGroup() const override { return OUTPUT_GROUP; }
  void RecordEffects(TreeContext& c) const override;
  bool IsOutput() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const Index& GetSignal() const { return signal_; }

 private:
  Index signal_;
};

// The references are the variables the procedure writes, the values the expressions it reads; a
// variable used in both ways is reported by both methods. The group depends on a lookup of the
// procedure, made afresh at each call, so the procedure has to be known before its actions are
// grouped.
class Call : public ActionBody {
 public:
  Call(const Index& procedure, const IndexList& references, const ExpressionList& values,
       PragmaList* p)
      : ActionBody(p), procedure_(procedure), references_(references), values_(values) {}
  int ActionGroup() const override;
  IndexList* ReadVariables() const override { return UnionOfUsedVariables(values_); }
  IndexList* WrittenVariables() const override { return new IndexList(references_); }
  bool IsCall() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const IndexList& GetReferenceArguments() const { return references_; }
  const ExpressionList& GetValueArguments() const { return values_; }

 private:
  Index procedure_;
  IndexList references_;
  ExpressionList values_;
};

// Assigns to the variable of a signal. The part stores the signal alone, and WrittenVariables
// finds the variable through it; a signal without a variable gives an empty list.
class Combine : public ActionBody {
 public:
  Combine(const Index& signal, Expression* e, PragmaList* p)
      : ActionBody(p), signal_(signal), expression_(e) {}
  int ActionGroup() const override { return ASSIGNMENT_GROUP; }
  IndexList* ReadVariables() const override { return expression_->UsedVariables(); }
  IndexList* WrittenVariables() const override;
  bool IsCombine() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const Index& GetSignal() const { return signal_; }
  Expression* GetExpression() const { return expression_; }

 private:
  Index signal_;
  // Not deleted by this class, so it has to stay valid for as long as the part is used. It must
  // not be null, as ReadVariables uses it unchecked.
  Expression* expression_;
};

class Reset : public ActionBody {
 public:
  Reset(const Index& variable, PragmaList* p) : ActionBody(p), variable_(variable) {}
  int ActionGroup() const override { return RESET_GROUP; }
  bool IsSuppressed() const override;  // supplied by the processor
  bool IsReset() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const Index& GetVariable() const { return variable_; }

 private:
  Index variable_;
};

// The condition of a test. Like the expression of Combine, it must not be null and is not deleted
// here.
class If : public ActionBody {
 public:
  If(Expression* condition, PragmaList* p) : ActionBody(p), condition_(condition) {}
  int ActionGroup() const override { return CONDITION_GROUP; }
  IndexList* ReadVariables() const override { return condition_->UsedVariables(); }
  bool IsIf() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  Expression* GetExpression() const { return condition_; }

 private:
  Expression* condition_;
};

// A decrement needs the old value and stores a new one, so the same variable is reported as both
// read and written.
class Dsz : public ActionBody {
 public:
  Dsz(const Index& variable, PragmaList* p) : ActionBody(p), variable_(variable) {}
  int ActionGroup() const override { return DECREMENT_GROUP; }
  IndexList* ReadVariables() const override { return new IndexList(variable_); }
  IndexList* WrittenVariables() const override { return new IndexList(variable_); }
  bool IsDsz() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const Index& GetVariable() const { return variable_; }

 private:
  Index variable_;
};

// Shares the recording among the task kinds: RecordEffects asks the subclass through ContextList
// which list is meant and inserts the exec there. A new task kind needs only that one override to
// be recorded.
class TaskAction : public ActionBody {
 public:
  TaskAction(const Index& exec, PragmaList* p) : ActionBody(p), exec_(exec) {}
  // The context list this kind records its exec in (null for none).
  virtual IndexList* ContextList(TreeContext&) const { return nullptr; }
  void RecordEffects(TreeContext& c) const override;
  const Index& GetExec() const { return exec_; }

 private:
  Index exec_;
};

// The variables read are those in the value arguments of the exec, which is looked up by index;
// the part itself holds no arguments.
class Start : public TaskAction {
 public:
  using TaskAction::TaskAction;
  int ActionGroup() const override { return START_GROUP; }
  IndexList* ReadVariables() const override;
  IndexList* ContextList(TreeContext& c) const override;
  bool IsStart() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

class Kill : public TaskAction {
 public:
  using TaskAction::TaskAction;
  int ActionGroup() const override { return KILL_GROUP; }
  IndexList* ContextList(TreeContext& c) const override;
  bool IsKill() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

class Suspend : public TaskAction {
 public:
  using TaskAction::TaskAction;
  int ActionGroup() const override { return SUSPEND_GROUP; }
  IndexList* ContextList(TreeContext& c) const override;
  bool IsSuspend() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

class Activate : public TaskAction {
 public:
  using TaskAction::TaskAction;
  int ActionGroup() const override { return ACTIVATE_GROUP; }
  IndexList* ContextList(TreeContext& c) const override;
  bool IsActivate() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

// Writes the reference arguments of the exec, the counterpart of Start, which reads the value
// arguments. ContextList keeps its null default, so a return leaves no trace in the tree context.
class Return : public TaskAction {
 public:
  using TaskAction::TaskAction;
  int ActionGroup() const override { return RETURN_GROUP; }
  IndexList* WrittenVariables() const override;
  bool IsReturn() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

// Names another action by its index. It belongs to the composed group even as the single part of
// an entry. The variables of the other action are not reported here, so a caller that needs them
// has to look that action up.
class ActionRef : public ActionBody {
 public:
  ActionRef(const Index& action, PragmaList* p) : ActionBody(p), action_(action) {}
  int ActionGroup() const override { return COMPOSED_GROUP; }
  bool IsActionRef() const override { return true; }
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
  const Index& GetAction() const { return action_; }

 private:
  Index action_;
};

class ChangeDag : public ActionBody {
 public:
  ChangeDag() : ActionBody(nullptr) {}
  int ActionGroup() const override { return PREDEFINED_GROUP; }
  bool IsChangeDag() const override { return true; }
};

class ChangeToClosedDag : public ChangeDag {
 public:
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

class ChangeToOpenDag : public ChangeDag {
 public:
  void PrintJava(std::ostream& out) override;
  ActionBody* Self() override;
};

// One numbered action: a chain of parts in file order. Owns its parts.
class ActionEntry {
 public:
  ActionEntry() = default;
  ~ActionEntry();
  ActionEntry(const ActionEntry&) = delete;
  ActionEntry& operator=(const ActionEntry&) = delete;

  void AddPart(ActionBody* part);
  const Index& GetGeneratedNumber() const { return generated_; }
  void SetGeneratedNumber(const Index& i);  // also numbers and places the parts
  int PartCount() const { return count_; }
  ActionBody* FirstPart() const { return first_; }
  // A one-part entry whose part answers true to IsSuppressed: grouped nowhere.
  bool IsSuppressed() const { return count_ == 1 && first_->IsSuppressed(); }
  // Needs at least one part, since an empty entry has no first part to ask. Two outputs in one
  // entry make it composed, while a single output leaves it in the output group.
  int Group() const { return count_ > 1 ? COMPOSED_GROUP : first_->ActionGroup(); }

 private:
  Index generated_;
  int count_ = 0;
  ActionBody* first_ = nullptr;
  ActionBody* last_ = nullptr;
};

// What the paths of a tree do, one level per open parenthesis.
class TreeContext {
 public:
  // The enclosing level is not owned and must outlive this one. If signal 3 is recorded in the
  // outer level and signal 5 in an inner one, a leaf built with the inner level gets both, while a
  // leaf built with a sibling level gets 3 but not 5.
  explicit TreeContext(TreeContext* enclosing = nullptr) : enclosing_(enclosing) {}
  IndexList emitted, started, killed, suspended, activated;
  TreeContext* Enclosing() const { return enclosing_; }

 private:
  TreeContext* enclosing_;
};

// A node of a decision tree: a list of actions, followed by whatever the subclass adds. Sizes
// count one unit for each action plus the fixed costs of the subclass.
class ActionTree {
 public:
  explicit ActionTree(const IndexList& actions) : actions_(actions) {}
  virtual ~ActionTree() = default;
  ActionTree(const ActionTree&) = delete;
  ActionTree& operator=(const ActionTree&) = delete;

  virtual int CodeSize() const { return 0; }
  virtual void PrintJava(std::ostream& out);  // supplied by the processor
  // ElseJumpSize asks this of a then tree: no jump is counted after one that is not open.
  virtual bool IsOpen() const { return false; }
  // The default reports an internal error. A linear tree keeps that default although it is open,
  // so check for a kind that can hold a continuation before calling this.
  virtual void AppendContinuation(ActionTree* tree);
  virtual bool IsLinear() const { return false; }
  virtual bool IsNewState() const { return false; }
  virtual bool IsNewOpenDag() const { return false; }
  virtual bool IsNewClosedDag() const { return false; }
  virtual bool IsOpenTest() const { return false; }
  virtual bool IsClosedTest() const { return false; }
  const IndexList& GetActions() const { return actions_; }

 private:
  IndexList actions_;
};

// The list may be empty, which gives size 0; ElseJumpSize recognises an else tree without code by
// this kind and an empty list.
class LinearActionTree : public ActionTree {
 public:
  using ActionTree::ActionTree;
  int CodeSize() const override { return GetActions().Size(); }
  void PrintJava(std::ostream& out) override;
  bool IsOpen() const override { return true; }
  bool IsLinear() const override { return true; }
};

// A leaf that leads to another state. The context is read in the constructor and not kept, so it
// may go away afterwards, but effects recorded in it later do not reach this leaf.
class NewState : public ActionTree {
 public:
  // Gathers the context's lists from the current level out to the root; takes pragmas.
  NewState(const IndexList& actions, int target, const TreeContext& context, PragmaList* pragmas);
  ~NewState() override;
  int CodeSize() const override;
  void PrintJava(std::ostream& out) override;
  bool IsNewState() const override { return true; }
  // 0 for a plain state; the sub-DAG kinds return the generated number of the action that changes
  // the DAG.
  virtual int ChangeActionNumber() const { return 0; }
  int GetTarget() const { return target_; }
  const IndexList& GetEmitted() const { return emitted_; }
  const IndexList& GetStarted() const { return started_; }
  const IndexList& GetKilled() const { return killed_; }
  const IndexList& GetSuspended() const { return suspended_; }
  const IndexList& GetActivated() const { return activated_; }
  PragmaList* GetPragmas() const { return pragmas_; }

 private:
  int target_;
  IndexList emittedPragma_;
  IndexList emitted_, started_, killed_, suspended_, activated_;
  PragmaList* pragmas_;
};

// Turns IsNewState off again although it derives from NewState, so that one leaf answers to one
// kind. Code that wants all three leaf kinds has to ask three questions.
class NewClosedDag : public NewState {
 public:
  using NewState::NewState;
  void PrintJava(std::ostream& out) override;
  bool IsNewState() const override { return false; }
  bool IsNewClosedDag() const override { return true; }
  int ChangeActionNumber() const override;
};

// Unlike the closed kind, this leaf is open and can be followed by another tree, which it owns
// once AppendContinuation has stored it.
class NewOpenDag : public NewState {
 public:
  using NewState::NewState;
  ~NewOpenDag() override;
  void PrintJava(std::ostream& out) override;
  bool IsOpen() const override { return true; }
  void AppendContinuation(ActionTree* tree) override { continuation_ = tree; }
  bool IsNewState() const override { return false; }
  bool IsNewOpenDag() const override { return true; }
  int ChangeActionNumber() const override;

 private:
  ActionTree* continuation_ = nullptr;
};

// Owns both branches. Neither may be null, because the size methods use them unchecked; an else
// branch without code can be given as a linear tree with no actions.
class OpenTest : public ActionTree {
 public:
  OpenTest(const IndexList& actions, const Index& test, ActionTree* thenTree, ActionTree* elseTree)
      : ActionTree(actions), test_(test), then_(thenTree), else_(elseTree) {}
  ~OpenTest() override;
  int CodeSize() const override;
  void PrintJava(std::ostream& out) override;
  bool IsOpen() const override { return continuation_ && continuation_->IsOpen(); }
  void AppendContinuation(ActionTree* tree) override { continuation_ = tree; }
  bool IsOpenTest() const override { return true; }
  // 2 when the then tree is open and the else tree is not an empty linear run, else 0.
  int ElseJumpSize() const;

 private:
  Index test_;
  ActionTree* then_;
  ActionTree* else_;
  // Null until AppendContinuation is called; CodeSize then counts nothing for it.
  ActionTree* continuation_ = nullptr;
};

// Stores and sizes its branches just as OpenTest does; the difference lies in the printing and in
// the kind, where IsOpenTest is turned off so that the two do not overlap.
class ClosedTest : public OpenTest {
 public:
  using OpenTest::OpenTest;
  void PrintJava(std::ostream& out) override;
  bool IsOpenTest() const override { return false; }
  bool IsClosedTest() const override { return true; }
};

// A state of the automaton or a sub-DAG, handed to ProcessorState and deleted after it.
class StateBase {
 public:
  // Takes over the tree, which the destructor deletes.
  StateBase(int number, ActionTree* tree) : number_(number), tree_(tree) {}
  virtual ~StateBase();
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  virtual bool IsOpenSubDag() const { return false; }
  virtual bool IsClosedSubDag() const { return false; }
  virtual bool IsState() const { return false; }
  // Rests on the two kind questions, so a further kind of sub-DAG has to answer true to one of
  // them or be added here.
  bool IsSubDag() const { return IsOpenSubDag() || IsClosedSubDag(); }
  int GetNumber() const { return number_; }
  ActionTree* GetTree() const { return tree_; }
  virtual const IndexList& GetHaltset() const = 0;
  virtual const IndexList& GetAwaited() const = 0;

 private:
  int number_;
  ActionTree* tree_;
};

class State : public StateBase {
 public:
  // Takes both pragma lists: the one after "n:" and the one after the tree.
  State(int number, ActionTree* tree, PragmaList* head, PragmaList* tail);
  ~State() override;
  bool IsState() const override { return true; }
  const IndexList& GetHaltset() const override { return haltset_; }
  const IndexList& GetAwaited() const override { return awaited_; }
  PragmaList* GetHeadPragmas() const { return head_; }
  PragmaList* GetTailPragmas() const { return tail_; }

 private:
  IndexList haltset_, awaited_;
  PragmaList* head_;
  PragmaList* tail_;
};

// Has neither haltset nor awaited signals, but answers both questions so that callers can treat it
// like a state. The getters return references, so the empty list is a member and not a temporary.
class SubDag : public StateBase {
 public:
  using StateBase::StateBase;
  const IndexList& GetHaltset() const override { return empty_; }
  const IndexList& GetAwaited() const override { return empty_; }

 private:
  IndexList empty_;
};

class OpenSubDag : public SubDag {
 public:
  using SubDag::SubDag;
  bool IsOpenSubDag() const override { return true; }
};

class ClosedSubDag : public SubDag {
 public:
  using SubDag::SubDag;
  bool IsClosedSubDag() const override { return true; }
};


}  // namespace common

#endif
