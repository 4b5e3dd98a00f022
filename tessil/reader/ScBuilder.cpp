// Model construction for the sc reader: every grammar action lands here.
#include "tessil/reader/ScBuilder.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "tessil/ScModule.h"
#include "tessil/reader/ScReader.h"
#include "tessil/reader/ScReaderState.h"

namespace tessil {

namespace {

// Takes over a token text copied by the scanner.
std::string Adopt(char* text) {
  // The copy must be made before the free, since text is gone after the next line. It has to be a
  // non-null, zero-terminated block from malloc, and the caller may not use it again.
  std::string s(text);
  std::free(text);
  return s;
}

}  // namespace

// The instance is created on the first call and then lives until the program ends. All callers
// share its fields and nothing locks them, so only one text can be read at a time.
ScBuilder& ScBuilder::Current() {
  static ScBuilder builder;
  return builder;
}

// Assigning a fresh builder puts each field back to the initial value given in the class: flags
// and run instance 0, kind Instance, and the module, table, net table and run pointers null.
void ScBuilder::Reset() { *this = ScBuilder(); }

// ---- header, module, sections ----

tessil::Ident* ScBuilder::Header(int main, int sorted) {
  // The two flags are parked in fields because the module does not exist yet; BeginModule passes
  // them to its constructor. Header must therefore run first, or the module gets whatever values
  // the fields held before.
  main_ = main;
  sorted_ = sorted;
  // The format identifier has a fixed text, whatever the flags are, and has the type that
  // BeginModule takes as its format.
  return new tessil::Ident("sc8");
}

// From here until EndModule, module_ is the target of finished tables and runs, so no section
// method that hands something over may be called earlier.
void ScBuilder::BeginModule(tessil::Ident* format, tessil::Ident* name) {
  module_ = new ScModule(format, name, main_, sorted_);
}

void ScBuilder::EndModule() {
  // The pointer is moved to a local and the field cleared before the module is processed, so the
  // builder no longer refers to the module while ProcessScModule works on it.
  ScModule* module = module_;
  module_ = nullptr;
  ProcessScModule(module);
}

// Meant to be applied to a count before it reaches BeginTable or BeginNetTable, which pass their
// counts on unchecked. The limit itself is allowed: 4194304 passes and 4194305 is reported.
int ScBuilder::DeclaredCount(int value) {
  if (value > kMaxDeclaredCount) ScReaderError("declared count out of range");
  return value;
}

// Creates the empty table of the class that belongs to the kind. SetTable later casts back to that
// same class, so the two switches must stay in step.
static QuorinTable* NewTable(ScTableKind kind, int declared) {
  switch (kind) {
    case ScTableKind::Instance:
      // No root index is available on this path, so the table gets number 0 as its root. A root
      // given by the text arrives through BeginInstanceTable instead.
      return new InstanceTable(declared, new tessil::NumIndex(0));
    case ScTableKind::Type:
      return new TypeTable(declared);
    case ScTableKind::Constant:
      return new ConstantTable(declared);
    case ScTableKind::Function:
      return new FunctionTable(declared);
    case ScTableKind::Procedure:
      return new ProcedureTable(declared);
    case ScTableKind::Signal:
      return new SignalTable(declared);
    case ScTableKind::Implication:
      return new ImplicationTable(declared);
    case ScTableKind::Exclusion:
      return new ExclusionTable(declared);
    case ScTableKind::Variable:
      return new VariableTable(declared);
    case ScTableKind::Task:
      return new TaskTable(declared);
    case ScTableKind::Exec:
      return new ExecTable(declared);
    case ScTableKind::Action:
      return new ActionTable(declared);
    case ScTableKind::Pause:
      return new PauseTable(declared);
  }
  // Reached only for a value that matches no enumerator. Leaving out a default case lets compilers
  // that check enum switches point out a kind that was added but not handled.
  return nullptr;
}

// Hands a finished table to the module's setter of its kind.
static void SetTable(ScModule* module, ScTableKind kind, QuorinTable* table) {
  // static_cast makes no check at run time, so the table must have been created for this very
  // kind. That holds because BeginTable and BeginInstanceTable set kind_ together with table_, and
  // NoTable uses one kind for both calls.
  switch (kind) {
    case ScTableKind::Instance:
      module->SetInstanceTable(static_cast<InstanceTable*>(table));
      break;
    case ScTableKind::Type:
      module->SetTypeTable(static_cast<TypeTable*>(table));
      break;
    case ScTableKind::Constant:
      module->SetConstantTable(static_cast<ConstantTable*>(table));
      break;
    case ScTableKind::Function:
      module->SetFunctionTable(static_cast<FunctionTable*>(table));
      break;
    case ScTableKind::Procedure:
      module->SetProcedureTable(static_cast<ProcedureTable*>(table));
      break;
    case ScTableKind::Signal:
      module->SetSignalTable(static_cast<SignalTable*>(table));
      break;
    case ScTableKind::Implication:
      module->SetImplicationTable(static_cast<ImplicationTable*>(table));
      break;
    case ScTableKind::Exclusion:
      module->SetExclusionTable(static_cast<ExclusionTable*>(table));
      break;
    case ScTableKind::Variable:
      module->SetVariableTable(static_cast<VariableTable*>(table));
      break;
    case ScTableKind::Task:
      module->SetTaskTable(static_cast<TaskTable*>(table));
      break;
    case ScTableKind::Exec:
      module->SetExecTable(static_cast<ExecTable*>(table));
      break;
    case ScTableKind::Action:
      module->SetActionTable(static_cast<ActionTable*>(table));
      break;
    case ScTableKind::Pause:
      module->SetPauseTable(static_cast<PauseTable*>(table));
      break;
  }
}

// A section that is absent still gives the module a table, one with zero declared entries. It goes
// straight to the module and leaves kind_ and table_ alone, so no EndTable may follow.
void ScBuilder::NoTable(ScTableKind kind) { SetTable(module_, kind, NewTable(kind, 0)); }

// The kind is remembered because EndTable takes no argument and needs it to pick the right setter.
// Entries stored from now on go into this table until EndTable.
void ScBuilder::BeginTable(ScTableKind kind, int declared) {
  kind_ = kind;
  table_ = NewTable(kind, declared);
}

// Does the work of BeginTable for the one kind whose table also takes a root index. EndTable
// closes both in the same way.
void ScBuilder::BeginInstanceTable(int declared, tessil::Index* root) {
  kind_ = ScTableKind::Instance;
  table_ = new InstanceTable(declared, root);
}

void ScBuilder::EndTable() {
  // A declared entry the text never gave would leave a hole that printing and the
  // programs cannot handle; the net section instead fills its holes (EndNetTable).
  std::vector<QuorinObject*> entries = table_->Numbered();
  // The slots are scanned upwards from 0, so the lowest hole is reported first. If Numbered gives
  // three slots and the middle one is null, the message is "entry 1 of 3 declared entries is
  // missing". A table with no slots passes.
  for (std::size_t n = 0; n < entries.size(); ++n) {
    if (entries[n] == nullptr) {
      std::string message = "entry " + std::to_string(n) + " of " + std::to_string(entries.size()) +
                            " declared entries is missing";
      // The message is passed as a C string owned by the local variable, so the pointer is good
      // only for the duration of this call.
      ScReaderError(message.c_str());
    }
  }
  // The table reaches the module after the scan for holes, using the kind saved when it was
  // opened. Clearing table_ afterwards marks that no table is open.
  SetTable(module_, kind_, table_);
  table_ = nullptr;
}

// Counterpart of NoTable for nets: the module gets a net table with all three counts zero. nets_
// stays as it was, so this does not open a table for StoreNet.
void ScBuilder::NoNetTable() { module_->SetNetTable(new NetTable(0, 0, 0)); }

// Nets have a pointer of their own, apart from table_. Run entries store nets too, through
// RunDepth and RunSurface, so the net table must be open while those are read.
void ScBuilder::BeginNetTable(int nets, int registers, int signals) {
  nets_ = new NetTable(nets, registers, signals);
}

void ScBuilder::EndNetTable() {
  // Closing must come after the last StoreNet. Fillers placed any earlier would take up numbers
  // that the text may still define.
  module_->SetNetTable(nets_);
  // Net numbers the text left out get a filler, so the table has no empty slot.
  nets_->SetDumbNets();
  nets_ = nullptr;
}

// Declarations, signals and actions all end here. A table must be open, and the object has to suit
// its kind: nothing in this class compares the two, so the grammar must call the methods that fit
// the section.
void ScBuilder::StoreEntry(QuorinObject* object) { table_->Set(object); }

// Needs a net table opened by BeginNetTable. The net is passed without a number beside it, as its
// own index was already given to its constructor.
void ScBuilder::StoreNet(Net* net) { nets_->Set(net); }

// ---- declarations ----

void ScBuilder::Instance(tessil::Index* own, tessil::Ident* name, tessil::Ident* second,
                         tessil::Index* index, char* text1, char* text2, PragmaList* pragmas) {
  // Both texts are taken over before the branch, so they are freed whichever constructor is used.
  // The strings must stay named variables, because the constructors get pointers into them.
  std::string t1 = Adopt(text1), t2 = Adopt(text2);
  if (second == nullptr)
    StoreEntry(new tessil::Instance(own, name, index, t1.c_str(), t2.c_str(), pragmas));
  else
    StoreEntry(new tessil::Instance(own, name, second, index, t1.c_str(), t2.c_str(), pragmas));
}

// Inside this class the plain name Type means this method, so the model class needs tessil:: in
// front. The same goes for each other method that shares its name with the class it creates;
// dropping the prefix there would not compile.
void ScBuilder::Type(tessil::Index* own, tessil::Ident* name, tessil::Index* assign,
                     tessil::Index* equal, tessil::Index* notEqual, tessil::Index* cond,
                     PragmaList* pragmas) {
  StoreEntry(new tessil::Type(own, name, assign, equal, notEqual, cond, pragmas));
}

void ScBuilder::Constant(tessil::Index* own, tessil::Ident* name, tessil::Index* type, Expr* value,
                         PragmaList* pragmas) {
  // A null value means that the text gave none. The shorter constructor is then used, so the
  // longer one is never handed a null expression.
  if (value == nullptr)
    StoreEntry(new tessil::Constant(own, name, type, pragmas));
  else
    StoreEntry(new tessil::Constant(own, name, type, value, pragmas));
}

// The arguments form one list and the result is a single index, whereas procedures and tasks take
// two lists and no result.
void ScBuilder::Function(tessil::Index* own, tessil::Ident* name, IndexList* args,
                         tessil::Index* result, PragmaList* pragmas) {
  StoreEntry(new tessil::Function(own, name, args, result, pragmas));
}

// refs and vals have the same type, so the compiler would not notice if they were swapped; keep
// this order in the grammar as well.
void ScBuilder::Procedure(tessil::Index* own, tessil::Ident* name, IndexList* refs, IndexList* vals,
                          PragmaList* pragmas) {
  StoreEntry(new tessil::Procedure(own, name, refs, vals, pragmas));
}

void ScBuilder::Task(tessil::Index* own, tessil::Ident* name, IndexList* refs, IndexList* vals,
                     PragmaList* pragmas) {
  StoreEntry(new tessil::Task(own, name, refs, vals, pragmas));
}

// Unlike a task, which takes two index lists, an exec takes indexes for refs but expressions for
// vals.
void ScBuilder::Exec(tessil::Index* own, tessil::Index* first, tessil::Index* second,
                     IndexList* refs, ExprList* vals, PragmaList* pragmas) {
  StoreEntry(new tessil::Exec(own, first, second, refs, vals, pragmas));
}

void ScBuilder::Implication(tessil::Index* own, tessil::Index* first, tessil::Index* second,
                            PragmaList* pragmas) {
  StoreEntry(new tessil::Implication(own, first, second, pragmas));
}

// The signals arrive as one finished list, built beforehand with EmptyIndexList and Append.
void ScBuilder::Exclusion(tessil::Index* own, IndexList* signals, PragmaList* pragmas) {
  StoreEntry(new tessil::Exclusion(own, signals, pragmas));
}

void ScBuilder::Variable(tessil::Index* own, tessil::Index* type, Expr* value,
                         PragmaList* pragmas) {
  // Same rule as for constants: a null value selects the constructor without one. Variables take
  // no name, only their own index and a type.
  if (value == nullptr)
    StoreEntry(new tessil::Variable(own, type, pragmas));
  else
    StoreEntry(new tessil::Variable(own, type, value, pragmas));
}

void ScBuilder::Pause(tessil::Index* own, PragmaList* pragmas) {
  StoreEntry(new tessil::Pause(own, pragmas));
}

// ---- signals ----

void ScBuilder::InputSignal(tessil::Index* own, tessil::Ident* name, tessil::Index* action,
                            SignalChannel* channel, tessil::Index* bool1, tessil::Index* bool2,
                            tessil::Index* previous, PragmaList* pragmas) {
  // The booleans are passed on as they are, null or not, to a single constructor. Output, local
  // and trap signals instead choose between two constructors.
  StoreEntry(new tessil::InputSignal(own, name, action, channel, bool1, bool2, previous, pragmas));
}

void ScBuilder::OutputSignal(tessil::Index* own, tessil::Ident* name, tessil::Index* index,
                             SignalChannel* channel, tessil::Index* bool1, tessil::Index* bool2,
                             tessil::Index* previous, PragmaList* pragmas) {
  // Only bool1 is tested, so the two booleans must be given together or both be null. A bool2
  // given without bool1 would be dropped.
  if (bool1 == nullptr)
    StoreEntry(new tessil::OutputSignal(own, name, index, channel, previous, pragmas));
  else
    StoreEntry(
        new tessil::OutputSignal(own, name, index, channel, bool1, bool2, previous, pragmas));
}

// Takes two indexes, first and second, where input and output signals take one. They have the same
// type, so their order matters and the compiler cannot check it.
void ScBuilder::InputOutputSignal(tessil::Index* own, tessil::Ident* name, tessil::Index* first,
                                  tessil::Index* second, SignalChannel* channel,
                                  tessil::Index* bool1, tessil::Index* bool2,
                                  tessil::Index* previous, PragmaList* pragmas) {
  StoreEntry(new tessil::InputOutputSignal(own, name, first, second, channel, bool1, bool2,
                                           previous, pragmas));
}

void ScBuilder::ReturnSignal(tessil::Index* own, tessil::Ident* name, tessil::Index* action,
                             SignalChannel* channel, tessil::Index* bool1, tessil::Index* bool2,
                             tessil::Index* previous, PragmaList* pragmas) {
  StoreEntry(new tessil::ReturnSignal(own, name, action, channel, bool1, bool2, previous, pragmas));
}

// There is no index between the name and the channel here, as sensors and local signals have
// neither an action nor an output index.
void ScBuilder::SensorSignal(tessil::Index* own, tessil::Ident* name, SignalChannel* channel,
                             tessil::Index* bool1, tessil::Index* bool2, tessil::Index* previous,
                             PragmaList* pragmas) {
  StoreEntry(new tessil::SensorSignal(own, name, channel, bool1, bool2, previous, pragmas));
}

void ScBuilder::LocalSignal(tessil::Index* own, tessil::Ident* name, SignalChannel* channel,
                            tessil::Index* bool1, tessil::Index* bool2, tessil::Index* previous,
                            PragmaList* pragmas) {
  // As for output signals, bool1 alone decides which constructor is used, and bool2 is ignored
  // when bool1 is null.
  if (bool1 == nullptr)
    StoreEntry(new tessil::LocalSignal(own, name, channel, previous, pragmas));
  else
    StoreEntry(new tessil::LocalSignal(own, name, channel, bool1, bool2, previous, pragmas));
}

// Traps are the one signal form without a previous index; otherwise the choice made on bool1 is
// the same as for local signals.
void ScBuilder::TrapSignal(tessil::Index* own, tessil::Ident* name, SignalChannel* channel,
                           tessil::Index* bool1, tessil::Index* bool2, PragmaList* pragmas) {
  if (bool1 == nullptr)
    StoreEntry(new tessil::TrapSignal(own, name, channel, pragmas));
  else
    StoreEntry(new tessil::TrapSignal(own, name, channel, bool1, bool2, pragmas));
}

// A pure signal also gets a channel object, one without arguments, so the grammar can treat the
// channel part alike for all signals.
SignalChannel* ScBuilder::PureChannel() { return new PureSignalChannel(); }

// The channel is created before the signal that carries it and is then passed to one of the signal
// methods. The five indexes have one type and are passed on in the order given.
SignalChannel* ScBuilder::SingleChannel(tessil::Index* var, tessil::Index* a, tessil::Index* b,
                                        tessil::Index* c, tessil::Index* d) {
  return new SingleSignalChannel(var, a, b, c, d);
}

// Differs from a single channel by one more index, combine, which comes last.
SignalChannel* ScBuilder::MultipleChannel(tessil::Index* var, tessil::Index* a, tessil::Index* b,
                                          tessil::Index* c, tessil::Index* d,
                                          tessil::Index* combine) {
  return new MultipleSignalChannel(var, a, b, c, d, combine);
}

// ---- actions ----

void ScBuilder::GotoAction(tessil::Index* own, tessil::Index* action, PragmaList* pragmas) {
  // own is the number of this action in its table and action is the one it refers to. Both are
  // indexes, so swapping them would compile; the same care is needed in the other actions that
  // take two indexes.
  StoreEntry(new tessil::GotoAction(own, action, pragmas));
}

void ScBuilder::IftAction(tessil::Index* own, Expr* condition, PragmaList* pragmas) {
  // The condition is a whole expression rather than an index, and must be complete by the time the
  // action is created.
  StoreEntry(new tessil::IftAction(own, condition, pragmas));
}

// refs are indexes and vals are expressions, the same split as in Exec.
void ScBuilder::CallAction(tessil::Index* own, tessil::Index* procedure, IndexList* refs,
                           ExprList* vals, PragmaList* pragmas) {
  StoreEntry(new tessil::CallAction(own, procedure, refs, vals, pragmas));
}

void ScBuilder::OutputAction(tessil::Index* own, tessil::Index* signal, PragmaList* pragmas) {
  StoreEntry(new tessil::OutputAction(own, signal, pragmas));
}

void ScBuilder::ResetAction(tessil::Index* own, tessil::Index* variable, PragmaList* pragmas) {
  StoreEntry(new tessil::ResetAction(own, variable, pragmas));
}

// The signal is given by index but the value as an expression, so the value is built first with
// the atom, reference or call methods.
void ScBuilder::CombineAction(tessil::Index* own, tessil::Index* signal, Expr* value,
                              PragmaList* pragmas) {
  StoreEntry(new tessil::CombineAction(own, signal, value, pragmas));
}

// The start, kill, return, suspend and activate actions take the same arguments and differ only in
// the class created. A wrong choice in the grammar would still compile.
void ScBuilder::StartAction(tessil::Index* own, tessil::Index* exec, PragmaList* pragmas) {
  StoreEntry(new tessil::StartAction(own, exec, pragmas));
}

void ScBuilder::KillAction(tessil::Index* own, tessil::Index* exec, PragmaList* pragmas) {
  StoreEntry(new tessil::KillAction(own, exec, pragmas));
}

void ScBuilder::ReturnAction(tessil::Index* own, tessil::Index* exec, PragmaList* pragmas) {
  StoreEntry(new tessil::ReturnAction(own, exec, pragmas));
}

void ScBuilder::SuspendAction(tessil::Index* own, tessil::Index* exec, PragmaList* pragmas) {
  StoreEntry(new tessil::SuspendAction(own, exec, pragmas));
}

void ScBuilder::ActivateAction(tessil::Index* own, tessil::Index* exec, PragmaList* pragmas) {
  StoreEntry(new tessil::ActivateAction(own, exec, pragmas));
}

// Takes a variable index, just as ResetAction does, so only the class tells the two apart.
void ScBuilder::DszAction(tessil::Index* own, tessil::Index* variable, PragmaList* pragmas) {
  StoreEntry(new tessil::DszAction(own, variable, pragmas));
}

void ScBuilder::InputAction(tessil::Index* own, tessil::Index* signal, PragmaList* pragmas) {
  StoreEntry(new tessil::InputAction(own, signal, pragmas));
}

// ---- nets ----

void ScBuilder::StandardNet(tessil::Index* own, tessil::NetId* id, IndexList* access, NetExpr* expr,
                            PragmaList* pragmas) {
  StoreNet(new tessil::StandardNet(own, id, access, expr, pragmas));
}

void ScBuilder::RegisterNet(tessil::Index* own, tessil::NetId* id, IndexList* access, NetExpr* expr,
                            PragmaList* pragmas) {
  StoreNet(new tessil::RegisterNet(own, id, access, expr, pragmas));
}

void ScBuilder::ActionNet(tessil::Index* own, tessil::NetId* id, tessil::Index* action, int number,
                          IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  // The action index and the number are joined into one ActionId. A new one is made for each net,
  // so nets do not share it.
  StoreNet(new tessil::ActionNet(own, id, new ActionId(action, number), access, expr, pragmas));
}

// acquired and action are separate indexes: only action goes into the ActionId with the number,
// while acquired is passed on by itself.
void ScBuilder::AcquireNet(tessil::Index* own, tessil::NetId* id, tessil::Index* acquired,
                           tessil::Index* action, int number, IndexList* access, NetExpr* expr,
                           PragmaList* pragmas) {
  StoreNet(new tessil::AcquireNet(own, id, acquired, new ActionId(action, number), access, expr,
                                  pragmas));
}

// Has the same argument shape as ActionNet, including the ActionId made from the action and the
// number.
void ScBuilder::IftNet(tessil::Index* own, tessil::NetId* id, tessil::Index* action, int number,
                       IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::IftNet(own, id, new ActionId(action, number), access, expr, pragmas));
}

// These four nets take neither an access list nor an expression, which is why one method with a
// kind can serve them all. A kind without a case would store nothing, leaving its number to a
// filler.
void ScBuilder::ControlNet(ScControlKind kind, tessil::Index* own, tessil::NetId* id,
                           PragmaList* pragmas) {
  switch (kind) {
    case ScControlKind::Go:
      StoreNet(new GoNet(own, id, pragmas));
      break;
    case ScControlKind::Res:
      StoreNet(new ResNet(own, id, pragmas));
      break;
    case ScControlKind::Kill:
      StoreNet(new KillNet(own, id, pragmas));
      break;
    case ScControlKind::Stay:
      StoreNet(new StayNet(own, id, pragmas));
      break;
  }
}

// K0Net and K1Net have identical parameters, so only the method called decides which of the two
// classes is stored.
void ScBuilder::K0Net(tessil::Index* own, tessil::NetId* id, IndexList* access, NetExpr* expr,
                      PragmaList* pragmas) {
  StoreNet(new tessil::K0Net(own, id, access, expr, pragmas));
}

void ScBuilder::K1Net(tessil::Index* own, tessil::NetId* id, IndexList* access, NetExpr* expr,
                      PragmaList* pragmas) {
  StoreNet(new tessil::K1Net(own, id, access, expr, pragmas));
}

void ScBuilder::PresenceNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                            int single, IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::PresenceNet(own, id, signal, access, expr, pragmas, single));
}

void ScBuilder::UpdatedNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                           IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::UpdatedNet(own, id, signal, access, expr, pragmas));
}

void ScBuilder::InputPresenceNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                                 tessil::Index* action, int number, PragmaList* pragmas) {
  // With a null action the number is not used at all. Otherwise both are joined in an ActionId for
  // the longer constructor.
  if (action == nullptr)
    StoreNet(new tessil::InputPresenceNet(own, id, signal, pragmas));
  else
    StoreNet(new tessil::InputPresenceNet(own, id, signal, new ActionId(action, number), pragmas));
}

void ScBuilder::InputUpdatedNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                                PragmaList* pragmas) {
  StoreNet(new tessil::InputUpdatedNet(own, id, signal, pragmas));
}

void ScBuilder::OutputPresenceNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                                  tessil::Index* action, int number, IndexList* access,
                                  NetExpr* expr, PragmaList* pragmas) {
  // The same choice as in InputPresenceNet, with an access list and an expression passed on either
  // way.
  if (action == nullptr)
    StoreNet(new tessil::OutputPresenceNet(own, id, signal, access, expr, pragmas));
  else
    StoreNet(new tessil::OutputPresenceNet(own, id, signal, new ActionId(action, number), access,
                                           expr, pragmas));
}

// Here the action is not optional: an ActionId is built without a null test, unlike in
// OutputPresenceNet.
void ScBuilder::OutputUpdatedNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                                 tessil::Index* action, int number, IndexList* access,
                                 NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::OutputUpdatedNet(own, id, signal, new ActionId(action, number), access, expr,
                                        pragmas));
}

// The index after the id is that of a pause entry, where PreNet takes a signal in the same
// position. Both are plain indexes, so the compiler cannot tell them apart.
void ScBuilder::PauseNet(tessil::Index* own, tessil::NetId* id, tessil::Index* pause,
                         IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::PauseNet(own, id, pause, access, expr, pragmas));
}

void ScBuilder::PreNet(tessil::Index* own, tessil::NetId* id, tessil::Index* signal,
                       IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::PreNet(own, id, signal, access, expr, pragmas));
}

void ScBuilder::ExtensibleNet(tessil::Index* own, tessil::NetId* id, IndexList* access,
                              NetExpr* expr, PragmaList* pragmas) {
  StoreNet(new tessil::ExtensibleNet(own, id, access, expr, pragmas));
}

// The three selection nets share one set of arguments, and kind picks only the class. A new kind
// needs its own case, or its net would not be stored.
void ScBuilder::SelectionNet(ScSelectionKind kind, tessil::Index* own, tessil::NetId* id,
                             IndexList* access, NetExpr* expr, PragmaList* pragmas) {
  switch (kind) {
    case ScSelectionKind::Root:
      StoreNet(new SelectionRootNet(own, id, access, expr, pragmas));
      break;
    case ScSelectionKind::Inc:
      StoreNet(new SelectionIncNet(own, id, access, expr, pragmas));
      break;
    case ScSelectionKind::Par:
      StoreNet(new SelectionParNet(own, id, access, expr, pragmas));
      break;
  }
}

// The incarnation comes from MakeTraceIncarnation or MakeNormalIncarnation. The id takes all three
// objects as given, so a caller that needs an incarnation twice must clone it, as NewSubOutput
// does.
tessil::NetId* ScBuilder::MakeNetId(tessil::Ident* name, tessil::Index* instance,
                                    Incarnation* incarnation) {
  return new tessil::NetId(name, instance, incarnation);
}

Incarnation* ScBuilder::MakeTraceIncarnation() { return new tessil::TraceIncarnation(); }

Incarnation* ScBuilder::MakeNormalIncarnation(int first, int second) {
  return new tessil::NormalIncarnation(first, second);
}

// No wrapper is created: a reference is itself a net expression, so the result and the argument
// are the same object and must not be given two owners.
NetExpr* ScBuilder::NetRefExpr(tessil::NetRef* ref) { return ref; }

// The operands come as a finished list from EmptyNetRefList and Append; OR and AND differ only in
// the class created.
NetExpr* ScBuilder::OrExpr(NetRefList* operands) { return new OrNetExpr(operands); }

NetExpr* ScBuilder::AndExpr(NetRefList* operands) { return new AndNetExpr(operands); }

// The value is checked before RegExpr uses it, so that the message can name the register: 0 and 1
// pass, while 2 is reported.
int ScBuilder::RegisterInit(int value) {
  if (value != 0 && value != 1) ScReaderError("register initial value must be $0 or $1");
  return value;
}

// The initial value is stored as a predefined index, the form that "$0" and "$1" have in the text.
// The range is not tested here, so init should come from RegisterInit.
NetExpr* ScBuilder::RegExpr(int init, tessil::NetRef* input) {
  return new RegNetExpr(new tessil::PredefinedIndex(init), input);
}

// negated is handed on as a plain integer flag; the index says which net is meant.
tessil::NetRef* ScBuilder::MakeNetRef(tessil::Index* net, int negated) {
  return new tessil::NetRef(net, negated);
}

NetRefList* ScBuilder::EmptyNetRefList() { return new NetRefList(); }

// ---- run entries ----

void ScBuilder::BeginRun(tessil::Ident* name, tessil::Ident* second) {
  // The run stays in run_ while its parts are added and reaches the module only in EndRun. A null
  // second name selects the constructor with one name.
  run_ = second == nullptr ? new Run(name) : new Run(name, second);
}

// The number is kept because RunDepth and RunSurface need it for the ids of the nets they create,
// so it must be set before them. EndRun does not clear it, so each run has to set its own.
void ScBuilder::RunInstance(int instance) { runInstance_ = instance; }

void ScBuilder::RunRenamings(RenamingList* types, ConstantRenamingList* constants,
                             RenamingList* functions, RenamingList* procedures, RenamingList* tasks,
                             RenamingList* signals) {
  // Five of the six lists have the same type, so a mix-up between them would compile. Only the
  // constant renamings have a type of their own.
  run_->SetTypeRenamings(types);
  run_->SetConstantRenamings(constants);
  run_->SetFunctionRenamings(functions);
  run_->SetProcedureRenamings(procedures);
  run_->SetTaskRenamings(tasks);
  run_->SetSignalRenamings(signals);
}

// The net that stands for one output of the run's sub-module, at the number given.
static SubOutputNet* NewSubOutput(const Index* number, const char* name, int instance,
                                  const Incarnation* incarnation) {
  // The number is copied and the incarnation cloned because the originals also go into the run's
  // depth or surface. Each net thus owns separate objects, and several nets can be made from one
  // incarnation.
  return new SubOutputNet(number->Copy(),
                          new tessil::NetId(new tessil::Ident(name), new tessil::NumIndex(instance),
                                            incarnation->Clone()));
}

void ScBuilder::RunDepth(Incarnation* incarnation, tessil::Index* res, tessil::Index* stay,
                         tessil::Index* sel, tessil::Index* kill, tessil::Index* k0,
                         tessil::Index* k1) {
  // The originals go to the run first and are read again below to make the copies, so the RunDepth
  // constructor must leave them valid. With run instance 4 and a sel of 12, the first net has
  // number 12 and the id SUB_SEL in instance 4.
  run_->SetDepth(new tessil::RunDepth(incarnation, res, stay, sel, kill, k0, k1));
  StoreNet(NewSubOutput(sel, "SUB_SEL", runInstance_, incarnation));
  StoreNet(NewSubOutput(k0, "SUB_K0", runInstance_, incarnation));
  StoreNet(NewSubOutput(k1, "SUB_K1", runInstance_, incarnation));
}

void ScBuilder::RunSurface(Incarnation* incarnation, tessil::Index* go, tessil::Index* kill,
                           tessil::Index* k0, tessil::Index* k1) {
  // Surfaces are added rather than set, so a run can have several. Each one stores a K0 and a K1
  // net under the numbers given, but no SUB_SEL net, which belongs to the depth.
  run_->AddSurface(new Surface(incarnation, go, kill, k0, k1));
  StoreNet(NewSubOutput(k0, "SUB_K0", runInstance_, incarnation));
  StoreNet(NewSubOutput(k1, "SUB_K1", runInstance_, incarnation));
}

void ScBuilder::EndRun(tessil::Index* scope, PragmaList* pragmas) {
  run_->SetPragmas(pragmas);
  run_->SetScope(scope);
  module_->AddRun(run_);
  run_ = nullptr;
}

RenamingList* ScBuilder::EmptyRenamingList() { return new RenamingList(); }

ConstantRenamingList* ScBuilder::EmptyConstantRenamingList() { return new ConstantRenamingList(); }

tessil::Renaming* ScBuilder::MakeRenaming(tessil::Ident* name, tessil::Index* target) {
  return new tessil::Renaming(name, target);
}

// The new value of a constant is an expression, where the other renamings point to an index. That
// is why constants need their own renaming and list classes.
tessil::ConstantRenaming* ScBuilder::MakeConstantRenaming(tessil::Ident* name, Expr* value) {
  return new tessil::ConstantRenaming(name, value);
}

// ---- indexes, lists, expressions, pragmas ----

int ScBuilder::Integer(long long value) {
  // Narrows only after the test, since a cast of a larger value would change it: 2147483647 passes
  // and 2147483648 is reported. IntegerAtom calls this for numbers without a minus sign.
  if (value > INT_MAX) ScReaderError("integer out of range");
  return static_cast<int>(value);
}

tessil::Index* ScBuilder::MakeNumIndex(int value) { return new tessil::NumIndex(value); }

// A predefined index is a class apart from an ordinary number, so "$1" and 1 are kept distinct in
// the model.
tessil::Index* ScBuilder::MakePredefinedIndex(int value) {
  return new tessil::PredefinedIndex(value);
}

tessil::Index* ScBuilder::MakeUndefinedIndex() { return new tessil::UndefinedIndex(); }

// The temporary string lives until the end of the whole expression, so the pointer stays valid
// while the constructor runs.
tessil::Ident* ScBuilder::MakeIdent(char* text) { return new tessil::Ident(Adopt(text).c_str()); }

IndexList* ScBuilder::EmptyIndexList() { return new IndexList(); }

ExprList* ScBuilder::EmptyExprList() { return new ExprList(); }

// Returns the same list it was given, not a copy, so that a grammar action can add an element and
// pass the list on as its own value. The other overloads follow this pattern.
IndexList* ScBuilder::Append(IndexList* list, tessil::Index* index) {
  list->Append(index);
  return list;
}

ExprList* ScBuilder::Append(ExprList* list, Expr* expr) {
  list->Append(expr);
  return list;
}

NetRefList* ScBuilder::Append(NetRefList* list, tessil::NetRef* ref) {
  list->Append(ref);
  return list;
}

RenamingList* ScBuilder::Append(RenamingList* list, tessil::Renaming* renaming) {
  list->Append(renaming);
  return list;
}

ConstantRenamingList* ScBuilder::Append(ConstantRenamingList* list,
                                        tessil::ConstantRenaming* renaming) {
  list->Append(renaming);
  return list;
}

// value is a magnitude and the sign comes separately. An unsigned number goes through Integer,
// which refuses 2147483648.
Expr* ScBuilder::IntegerAtom(long long value, bool negative) {
  // The scanner already refused magnitudes above 2147483648, which only "-" may carry.
  if (!negative) return new tessil::IntegerAtom(Integer(value));
  // Negation is done in long long before the cast, because 2147483648 does not fit an int but its
  // negative does. So "-2147483648" gives exactly the smallest 32-bit int, and Integer must not be
  // used here.
  return new tessil::IntegerAtom(static_cast<int>(-value));
}

// The copy is kept in a named string, which outlives the pointer handed to the constructor.
Expr* ScBuilder::StringAtom(char* text) {
  std::string s = Adopt(text);
  return new tessil::StringAtom(s.c_str());
}

Expr* ScBuilder::FloatAtom(char* text, bool negative) {
  // The sign is put in front of the text instead of negating a number, so the digits stay as
  // written: "1.50" with a minus becomes "-1.50", with no rounding.
  std::string s = (negative ? "-" : "") + Adopt(text);
  return new tessil::FloatAtom(s.c_str());
}

// Handles the text and sign exactly as FloatAtom does; the separate class keeps the two types of
// number apart in the model.
Expr* ScBuilder::DoubleAtom(char* text, bool negative) {
  std::string s = (negative ? "-" : "") + Adopt(text);
  return new tessil::DoubleAtom(s.c_str());
}

Expr* ScBuilder::ConstantRef(tessil::Index* constant) { return new tessil::ConstantRef(constant); }

Expr* ScBuilder::SensorRef(tessil::Index* signal) { return new tessil::SensorRef(signal); }

Expr* ScBuilder::VariableRef(tessil::Index* variable) { return new tessil::VariableRef(variable); }

// The arguments are a finished expression list, so nested calls are built from the inside out.
Expr* ScBuilder::FunctionCall(tessil::Index* function, ExprList* args) {
  return new tessil::FunctionCall(function, args);
}

PragmaList* ScBuilder::EmptyPragmaList() { return new PragmaList(); }

PragmaList* ScBuilder::AddPragma(PragmaList* list, char* text) {
  std::string s = Adopt(text);
  list->Append(ParsePragma(s.c_str()));
  return list;
}

}  // namespace tessil
