// Builds the sc model while the parser reads: one call per grammar action. Holds the
// module, table and run being read; the parser and scanner hold no model state.
#ifndef TESSIL_READER_SCBUILDER_H
#define TESSIL_READER_SCBUILDER_H

namespace tessil {

// Forward declarations are enough because this header only passes and stores pointers. The parser
// can thus include it without the model's headers, which ScBuilder.cpp needs to create the
// objects.
class Ident;
class Index;
class IndexList;
class Expr;
class ExprList;
class PragmaList;
class SignalChannel;
class Incarnation;
class NetId;
class NetRef;
class NetRefList;
class NetExpr;
class RenamingList;
class ConstantRenamingList;
class Renaming;
class ConstantRenaming;
class ScModule;
class QuorinTable;
class NetTable;
class Run;

// The declaration tables of a module, in the order the text must give them.
enum class ScTableKind {
  // A new kind needs a case in both NewTable and SetTable in ScBuilder.cpp. Without the first its
  // table would be null; without the second it would never reach the module.
  Instance,
  Type,
  Constant,
  Function,
  Procedure,
  Signal,
  Implication,
  Exclusion,
  Variable,
  Task,
  Exec,
  Action,
  Pause
};
// Chosen by the grammar and turned into a net class by ControlNet.
enum class ScControlKind { Go, Res, Kill, Stay };
// Plays the same part for SelectionNet.
enum class ScSelectionKind { Root, Inc, Par };

// Calls must follow the text: Header, BeginModule, the sections, then EndModule. Each section is
// either a No... call or a Begin... call, its entries and an End... call. Parts are made before
// the object that holds them and passed as raw pointers, which the builder hands on to that
// object. Each char* argument must come from malloc and is freed by the method that takes it.
class ScBuilder {
 public:
  // The builder of the process-wide reader.
  static ScBuilder& Current();

  // Largest count a section header may declare: every declared entry costs memory up
  // front (and every net the text leaves out a filler), so larger counts are refused.
  static const int kMaxDeclaredCount = 1 << 22;

  // Forgets any module being read (the next text starts afresh).
  void Reset();

  // Header and module.
  Ident* Header(int main, int sorted);
  // Uses the flags saved by Header and opens the module that later calls fill.
  void BeginModule(Ident* format, Ident* name);
  // Passes the module to ProcessScModule and leaves the builder without one.
  void EndModule();

  // Sections.
  void NoTable(ScTableKind kind);
  // For Instance this gives the table root number 0; use the next method when the text names a
  // root.
  void BeginTable(ScTableKind kind, int declared);
  void BeginInstanceTable(int declared, Index* root);
  // Reports an error if a declared entry was not stored.
  void EndTable();
  void NoNetTable();
  void BeginNetTable(int nets, int registers, int signals);
  // Unlike EndTable, accepts missing numbers and fills them.
  void EndNetTable();

  // Declarations.
  void Instance(Index* own, Ident* name, Ident* second, Index* index, char* text1, char* text2,
                PragmaList* pragmas);
  void Type(Index* own, Ident* name, Index* assign, Index* equal, Index* notEqual, Index* cond,
            PragmaList* pragmas);
  // A null value stands for a constant without one; Variable follows the same rule.
  void Constant(Index* own, Ident* name, Index* type, Expr* value, PragmaList* pragmas);
  void Function(Index* own, Ident* name, IndexList* args, Index* result, PragmaList* pragmas);
  void Procedure(Index* own, Ident* name, IndexList* refs, IndexList* vals, PragmaList* pragmas);
  void Task(Index* own, Ident* name, IndexList* refs, IndexList* vals, PragmaList* pragmas);
  // first and second are both indexes and are passed on in this order.
  void Exec(Index* own, Index* first, Index* second, IndexList* refs, ExprList* vals,
            PragmaList* pragmas);
  void Implication(Index* own, Index* first, Index* second, PragmaList* pragmas);
  void Exclusion(Index* own, IndexList* signals, PragmaList* pragmas);
  void Variable(Index* own, Index* type, Expr* value, PragmaList* pragmas);
  void Pause(Index* own, PragmaList* pragmas);

  // Signals; null booleans stand for an absent "bool:" part.
  void InputSignal(Index* own, Ident* name, Index* action, SignalChannel* channel, Index* bool1,
                   Index* bool2, Index* previous, PragmaList* pragmas);
  // The booleans must be both null or both given, here and in LocalSignal and TrapSignal.
  void OutputSignal(Index* own, Ident* name, Index* index, SignalChannel* channel, Index* bool1,
                    Index* bool2, Index* previous, PragmaList* pragmas);
  void InputOutputSignal(Index* own, Ident* name, Index* first, Index* second,
                         SignalChannel* channel, Index* bool1, Index* bool2, Index* previous,
                         PragmaList* pragmas);
  void ReturnSignal(Index* own, Ident* name, Index* action, SignalChannel* channel, Index* bool1,
                    Index* bool2, Index* previous, PragmaList* pragmas);
  void SensorSignal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
                    Index* previous, PragmaList* pragmas);
  void LocalSignal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
                   Index* previous, PragmaList* pragmas);
  void TrapSignal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
                  PragmaList* pragmas);
  // Makes the channel argument for the signal methods above, so it is called before them.
  SignalChannel* PureChannel();
  SignalChannel* SingleChannel(Index* var, Index* a, Index* b, Index* c, Index* d);
  SignalChannel* MultipleChannel(Index* var, Index* a, Index* b, Index* c, Index* d,
                                 Index* combine);

  // Actions.
  void GotoAction(Index* own, Index* action, PragmaList* pragmas);
  void IftAction(Index* own, Expr* condition, PragmaList* pragmas);
  void CallAction(Index* own, Index* procedure, IndexList* refs, ExprList* vals,
                  PragmaList* pragmas);
  void OutputAction(Index* own, Index* signal, PragmaList* pragmas);
  void ResetAction(Index* own, Index* variable, PragmaList* pragmas);
  void CombineAction(Index* own, Index* signal, Expr* value, PragmaList* pragmas);
  void StartAction(Index* own, Index* exec, PragmaList* pragmas);
  void KillAction(Index* own, Index* exec, PragmaList* pragmas);
  void ReturnAction(Index* own, Index* exec, PragmaList* pragmas);
  void SuspendAction(Index* own, Index* exec, PragmaList* pragmas);
  void ActivateAction(Index* own, Index* exec, PragmaList* pragmas);
  void DszAction(Index* own, Index* variable, PragmaList* pragmas);
  void InputAction(Index* own, Index* signal, PragmaList* pragmas);

  // Nets.
  void StandardNet(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas);
  void RegisterNet(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas);
  // The action and number are combined into one ActionId for the net, as in the other net methods
  // that take such a pair.
  void ActionNet(Index* own, NetId* id, Index* action, int number, IndexList* access, NetExpr* expr,
                 PragmaList* pragmas);
  void AcquireNet(Index* own, NetId* id, Index* acquired, Index* action, int number,
                  IndexList* access, NetExpr* expr, PragmaList* pragmas);
  void IftNet(Index* own, NetId* id, Index* action, int number, IndexList* access, NetExpr* expr,
              PragmaList* pragmas);
  // Stores a net that has no access list or expression.
  void ControlNet(ScControlKind kind, Index* own, NetId* id, PragmaList* pragmas);
  void K0Net(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas);
  void K1Net(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas);
  void PresenceNet(Index* own, NetId* id, Index* signal, int single, IndexList* access,
                   NetExpr* expr, PragmaList* pragmas);
  void UpdatedNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
                  PragmaList* pragmas);
  // A null action stands for an absent "ift:" part.
  void InputPresenceNet(Index* own, NetId* id, Index* signal, Index* action, int number,
                        PragmaList* pragmas);
  void InputUpdatedNet(Index* own, NetId* id, Index* signal, PragmaList* pragmas);
  // A null action stands for an absent "act:" part.
  void OutputPresenceNet(Index* own, NetId* id, Index* signal, Index* action, int number,
                         IndexList* access, NetExpr* expr, PragmaList* pragmas);
  // The action is required here, unlike in OutputPresenceNet.
  void OutputUpdatedNet(Index* own, NetId* id, Index* signal, Index* action, int number,
                        IndexList* access, NetExpr* expr, PragmaList* pragmas);
  void PauseNet(Index* own, NetId* id, Index* pause, IndexList* access, NetExpr* expr,
                PragmaList* pragmas);
  void PreNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
              PragmaList* pragmas);
  void ExtensibleNet(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas);
  void SelectionNet(ScSelectionKind kind, Index* own, NetId* id, IndexList* access, NetExpr* expr,
                    PragmaList* pragmas);
  NetId* MakeNetId(Ident* name, Index* instance, Incarnation* incarnation);
  Incarnation* MakeTraceIncarnation();
  Incarnation* MakeNormalIncarnation(int first, int second);
  // Returns its argument unchanged, seen as an expression.
  NetExpr* NetRefExpr(NetRef* ref);
  NetExpr* OrExpr(NetRefList* operands);
  NetExpr* AndExpr(NetRefList* operands);
  // The initial value of a register: "$0" or "$1"; any other number is an error.
  int RegisterInit(int value);
  // init is taken as already checked by RegisterInit.
  NetExpr* RegExpr(int init, NetRef* input);
  NetRef* MakeNetRef(Index* net, int negated);
  NetRefList* EmptyNetRefList();

  // Run entries.
  void BeginRun(Ident* name, Ident* second);
  // Must come before RunDepth and RunSurface of the same run, which put this number in their nets'
  // ids.
  void RunInstance(int instance);
  void RunRenamings(RenamingList* types, ConstantRenamingList* constants, RenamingList* functions,
                    RenamingList* procedures, RenamingList* tasks, RenamingList* signals);
  // Besides setting the run's depth, stores three nets, numbered by sel, k0 and k1, so the net
  // table must be open.
  void RunDepth(Incarnation* incarnation, Index* res, Index* stay, Index* sel, Index* kill,
                Index* k0, Index* k1);
  // May be called several times per run, and each call stores two nets, numbered by k0 and k1.
  void RunSurface(Incarnation* incarnation, Index* go, Index* kill, Index* k0, Index* k1);
  // Adds the finished run to the module; all its other parts must be set before.
  void EndRun(Index* scope, PragmaList* pragmas);
  RenamingList* EmptyRenamingList();
  ConstantRenamingList* EmptyConstantRenamingList();
  Renaming* MakeRenaming(Ident* name, Index* target);
  ConstantRenaming* MakeConstantRenaming(Ident* name, Expr* value);

  // Indexes, lists, expressions, pragmas.
  int Integer(long long value);
  // The number of entries a section header declares (at most kMaxDeclaredCount).
  int DeclaredCount(int value);
  Index* MakeNumIndex(int value);
  Index* MakePredefinedIndex(int value);
  Index* MakeUndefinedIndex();
  Ident* MakeIdent(char* text);
  IndexList* EmptyIndexList();
  ExprList* EmptyExprList();
  // Every overload adds to the list in place and returns that same list.
  IndexList* Append(IndexList* list, Index* index);
  ExprList* Append(ExprList* list, Expr* expr);
  NetRefList* Append(NetRefList* list, NetRef* ref);
  RenamingList* Append(RenamingList* list, Renaming* renaming);
  ConstantRenamingList* Append(ConstantRenamingList* list, ConstantRenaming* renaming);
  // value carries no sign; negative gives it, so that the smallest int can be read.
  Expr* IntegerAtom(long long value, bool negative);
  Expr* StringAtom(char* text);
  // Keeps the number as text, with a minus sign put in front when negative is set.
  Expr* FloatAtom(char* text, bool negative);
  Expr* DoubleAtom(char* text, bool negative);
  Expr* ConstantRef(Index* constant);
  Expr* SensorRef(Index* signal);
  Expr* VariableRef(Index* variable);
  Expr* FunctionCall(Index* function, ExprList* args);
  PragmaList* EmptyPragmaList();
  PragmaList* AddPragma(PragmaList* list, char* text);

 private:
  // Writing class in the parameter also declares the type, so it needs no entry in the list of
  // forward declarations above; StoreNet does the same with Net.
  void StoreEntry(class QuorinObject* object);
  void StoreNet(class Net* net);

  int main_ = 0;  // flags of the header being read
  int sorted_ = 0;
  // Null except between BeginModule and EndModule.
  ScModule* module_ = nullptr;
  ScTableKind kind_ = ScTableKind::Instance;  // kind of the table being read
  // Null unless a table is open; NoTable does not use it.
  QuorinTable* table_ = nullptr;              // table whose entries are being read
  // Set from BeginNetTable to EndNetTable and also used by the run methods, which store nets of
  // their own.
  NetTable* nets_ = nullptr;                  // net table being read
  Run* run_ = nullptr;  // run entry being read
  // Instance number for the nets of the current run; it keeps its value until RunInstance or Reset
  // changes it.
  int runInstance_ = 0;
};

}  // namespace tessil

#endif
