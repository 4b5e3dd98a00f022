// Nets: identity, kind bodies in version 8 and version 6, and renumbering.
#include "tessil/Net.h"

#include <cassert>

namespace tessil {

namespace {

// " <keyword> " and the action identity, when it names a defined action.
void PrintOptionalAction(std::ostream& os, const char* keyword, const ActionId* action) {
  // The null test must come first, as a net may have no action identity. When the action is
  // undefined the keyword is dropped too, so the clause vanishes instead of ending in "-".
  if (action && action->GetAction()->IsDefined()) {
    os << keyword;
    action->Print(os);
  }
}

}  // namespace

// ---- NetId

NetId::~NetId() {
  // All three parts die with the identity, so none may belong to another object; the shared
  // undefined index in particular cannot serve as the instance.
  delete _ident;
  delete _instance;
  delete _incarn;
}

Ident* NetId::GetIdent() const {
  // The constructor accepts null parts without a check, so a missing one is noticed only here, on
  // first use and with asserts enabled.
  assert(_ident != __null);
  return _ident;
}

Index* NetId::InstanceIdx() const {
  assert(_instance != __null);
  return _instance;
}

Incarnation* NetId::Incarn() const {
  assert(_incarn != __null);
  return _incarn;
}

void NetId::Print(std::ostream& os) const {
  const char* sep = IsSc6Output() ? "_" : " ";
  os << *GetIdent() << sep << *InstanceIdx() << sep;
  Incarn()->Print(os);
}

// ---- Net

Net::Net(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _netId(id), _accessList(access ? access : new IndexList()),
      _expr(expr) {}

Net::~Net() {
  delete _netId;
  // Deletes the indexes along with the list, so an access list must not hold the same index twice,
  // nor the shared undefined one.
  DestroyList(_accessList);
  delete _expr;
}

void Net::Print(std::ostream& os) const {
  assert(_netId != __null);
  _netId->Print(os);
  // Written before the kind is asked for its body, so a kind with an empty body, such as a
  // standard net, still has this blank after its identity.
  os << ' ';
  PrintBody(os);
  assert(_accessList != __null);
  // An empty list gives no access line. A filled one ends its own line, and the newline written
  // after it adds an empty line: indexes 1 and 2 give "access: (1 2)" and then an empty line,
  // whether or not an expression follows.
  if (!_accessList->IsEmpty()) {
    os << "\naccess: (";
    _accessList->Print(os, kSepBlank);
    os << ")\n";
  }
  if (_expr) {
    os << '\n';
    _expr->Print(os);
  }
  os << '\n';
  // Comes after the newline that closes the net, so version 6 shows the instance a second time on
  // a line of its own.
  if (IsSc6Output()) os << "%inst: " << *_netId->InstanceIdx() << "%\n";
}

// Only the base part of a net is mapped; signal, action, pause and acquired indexes held by the
// kinds stay as they are. With the map {2, 0, 1}, net 0 with access to 1 becomes net 2 with access
// to 0. Apply a given map once: a second pass would translate the new numbers again.
void Net::Renumber(int MapTableSize, const int* map) {
  // A DumbNet's own index is undefined: it fills a gap and has no number to follow.
  if (_ownIndex && !_ownIndex->IsUndefined()) _ownIndex->Renumber(MapTableSize, map);
  if (_expr) _expr->Renumber(MapTableSize, map);
  // Predefined indexes pass through unchanged, but an undefined one would reach the asserting base
  // Renumber, so it has no place in an access list.
  for (Index* index : *_accessList) index->Renumber(MapTableSize, map);
}

NetId* Net::Id() const {
  assert(_netId != __null);
  return _netId;
}

const char* Net::Name() const {
  assert(_netId != __null);
  return _netId->GetIdent()->Name();
}

Incarnation* Net::Incarn() const {
  assert(_netId != __null);
  return _netId->Incarn();
}

bool Net::IsTrace() const { return Incarn()->IsTrace(); }

// ---- Action, acquire and ift nets

ActionNet::ActionNet(Index* own, NetId* id, ActionId* action, IndexList* access, NetExpr* expr,
                     PragmaList* pragmas)
    : Net(own, id, access, expr, pragmas), _actionId(action) {}

// Also runs for an AcquireNet, after that class has freed its acquired index, so the subclass must
// leave the action identity alone.
ActionNet::~ActionNet() { delete _actionId; }

Index* ActionNet::Aux() const {
  assert(_actionId != __null);
  // The index stays part of the action identity: callers must not delete it or keep it beyond the
  // life of the net.
  return _actionId->GetAction();
}

void ActionNet::PrintBody(std::ostream& os) const {
  // In version 6 a trace net of this kind shows no action at all, not even the keyword.
  if (IsSc6Output() && IsTrace()) return;
  os << "act: ";
  _actionId->Print(os);
}

AcquireNet::AcquireNet(Index* own, NetId* id, Index* acquired, ActionId* action,
                       IndexList* access, NetExpr* expr, PragmaList* pragmas)
    : ActionNet(own, id, action, access, expr, pragmas), _acquired(acquired) {}

AcquireNet::~AcquireNet() { delete _acquired; }

// Unlike the other Aux getters this one does not assert: a missing acquired index is handed out as
// null, and PrintBody shows it as "-".
Index* AcquireNet::Aux() { return _acquired; }

void AcquireNet::PrintBody(std::ostream& os) const {
  // For acquired index 4, version 8 gives "ina: 4 act: " and the action. Where the first part is
  // left out, the body starts with the blank of " act: ", on top of the one Net::Print has
  // written. Trace nets are not skipped here, as they are for plain action nets.
  if (IsSc8Output()) {
    os << "ina: ";
    PrintIndex(os, _acquired);
  }
  os << " act: ";
  _actionId->Print(os);
}

IftNet::IftNet(Index* own, NetId* id, ActionId* action, IndexList* access, NetExpr* expr,
               PragmaList* pragmas)
    : Net(own, id, access, expr, pragmas), _actionId(action) {}

IftNet::~IftNet() { delete _actionId; }

Index* IftNet::Aux() const {
  assert(_actionId != __null);
  return _actionId->GetAction();
}

void IftNet::PrintBody(std::ostream& os) const {
  if (IsSc6Output() && IsTrace()) return;
  os << "ift: ";
  _actionId->Print(os);
}

// ---- Termination nets

void K0Net::PrintBody(std::ostream& os) const { os << (IsSc6Output() ? "return: 0" : "K0:"); }
void K1Net::PrintBody(std::ostream& os) const { os << (IsSc6Output() ? "halting:" : "K1:"); }

// ---- Presence and updated nets

PresenceNet::PresenceNet(Index* own, NetId* id, Index* signal, IndexList* access,
                         NetExpr* expr, PragmaList* pragmas, int single)
    : Net(own, id, access, expr, pragmas), _signalIdx(signal), _single(single) {}

PresenceNet::~PresenceNet() { delete _signalIdx; }

Index* PresenceNet::SignalIdx() const {
  assert(_signalIdx != __null);
  return _signalIdx;
}

void PresenceNet::PrintBody(std::ostream& os) const {
  // Version 6 names the signal once per property: signal 3 gives "sig: 3 " on a trace net,
  // "single: 3" on a single one, both on a net that is both, and nothing on one that is neither.
  // The other form always names the signal after "sp:" and adds "single:" as a bare mark.
  if (IsSc6Output()) {
    if (IsTrace()) os << "sig: " << *SignalIdx() << ' ';
    if (_single) os << "single: " << *SignalIdx();
    return;
  }
  os << "sp: " << *SignalIdx() << ' ';
  if (_single) os << "single:";
}

UpdatedNet::UpdatedNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
                       PragmaList* pragmas)
    : Net(own, id, access, expr, pragmas), _signalIdx(signal) {}

UpdatedNet::~UpdatedNet() { delete _signalIdx; }

Index* UpdatedNet::SignalIdx() const {
  assert(_signalIdx != __null);
  return _signalIdx;
}

void UpdatedNet::PrintBody(std::ostream& os) const {
  // Outside version 8 the body is empty, and the signal does not appear in the net's text.
  if (IsSc8Output()) os << "su: " << *SignalIdx();
}

InputPresenceNet::InputPresenceNet(Index* own, NetId* id, Index* signal, PragmaList* pragmas)
    : Net(own, id, nullptr, nullptr, pragmas), _signal(signal), _action(nullptr) {}

InputPresenceNet::InputPresenceNet(Index* own, NetId* id, Index* signal, ActionId* action,
                                   PragmaList* pragmas)
    : Net(own, id, nullptr, nullptr, pragmas), _signal(signal), _action(action) {}

InputPresenceNet::~InputPresenceNet() {
  delete _signal;
  // Null when the net was built without an action, which delete accepts.
  delete _action;
}

Index* InputPresenceNet::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}

Index* InputPresenceNet::Aux() {
  // A net built without an action stops here, so test GetActionId for null before asking for the
  // action index.
  assert(_action != __null);
  return _action->GetAction();
}

void InputPresenceNet::PrintBody(std::ostream& os) const {
  os << (IsSc6Output() ? "in: " : "inp: ") << *SignalIdx();
  PrintOptionalAction(os, " ift: ", _action);
}

InputUpdatedNet::InputUpdatedNet(Index* own, NetId* id, Index* signal, PragmaList* pragmas)
    : Net(own, id, nullptr, nullptr, pragmas), _signal(signal) {}

InputUpdatedNet::~InputUpdatedNet() { delete _signal; }

Index* InputUpdatedNet::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}

void InputUpdatedNet::PrintBody(std::ostream& os) const { os << "inu: " << *SignalIdx(); }

OutputPresenceNet::OutputPresenceNet(Index* own, NetId* id, Index* signal, IndexList* access,
                                     NetExpr* expr, PragmaList* pragmas)
    : Net(own, id, access, expr, pragmas), _signal(signal), _action(nullptr) {}

OutputPresenceNet::OutputPresenceNet(Index* own, NetId* id, Index* signal, ActionId* action,
                                     IndexList* access, NetExpr* expr, PragmaList* pragmas)
    : Net(own, id, access, expr, pragmas), _signal(signal), _action(action) {}

OutputPresenceNet::~OutputPresenceNet() {
  delete _signal;
  delete _action;
}

Index* OutputPresenceNet::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}

Index* OutputPresenceNet::Aux() {
  // As for input presence nets, the action is optional, so GetActionId has to be tested first.
  assert(_action != __null);
  return _action->GetAction();
}

void OutputPresenceNet::PrintBody(std::ostream& os) const {
  os << (IsSc6Output() ? "out: " : "outp: ") << *SignalIdx();
  PrintOptionalAction(os, " act: ", _action);
}

OutputUpdatedNet::OutputUpdatedNet(Index* own, NetId* id, Index* signal, ActionId* action,
                                   IndexList* access, NetExpr* expr, PragmaList* pragmas)
    : Net(own, id, access, expr, pragmas), _signal(signal), _action(action) {}

OutputUpdatedNet::~OutputUpdatedNet() {
  delete _signal;
  delete _action;
}

Index* OutputUpdatedNet::SignalIdx() const {
  assert(_signal != __null);
  return _signal;
}

void OutputUpdatedNet::PrintBody(std::ostream& os) const {
  os << "outu: " << *SignalIdx() << " act: ";
  // There is no null test and no check for an undefined action: the net must have an action
  // identity to be printed, and the clause always appears.
  _action->Print(os);
}

// ---- Registers

PauseNet::PauseNet(Index* own, NetId* id, Index* pause, IndexList* access, NetExpr* expr,
                   PragmaList* pragmas)
    : RegisterNet(own, id, access, expr, pragmas), _pause(pause) {}

PauseNet::~PauseNet() { delete _pause; }

Index* PauseNet::Aux() {
  assert(_pause != __null);
  return _pause;
}

void PauseNet::PrintBody(std::ostream& os) const {
  os << (IsSc6Output() ? "halt: " : "pause: ");
  // PrintIndex turns a null pause into "-", so such a net can be printed even though Aux asserts
  // on it.
  PrintIndex(os, _pause);
}

PreNet::PreNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
               PragmaList* pragmas)
    : RegisterNet(own, id, access, expr, pragmas), _signalIdx(signal) {}

PreNet::~PreNet() { delete _signalIdx; }

Index* PreNet::Aux() {
  assert(_signalIdx != __null);
  return _signalIdx;
}

void PreNet::PrintBody(std::ostream& os) const {
  // The signal is shown in version 8 only; otherwise a pre net reads like a plain register.
  if (IsSc8Output()) {
    os << "pre: ";
    PrintIndex(os, _signalIdx);
  }
}

// ---- Extensible and selection nets

void ExtensibleNet::PrintBody(std::ostream& os) const {
  if (IsSc8Output()) os << "ext: ";
}

void SelectionParNet::PrintBody(std::ostream& os) const {
  if (IsSc8Output()) os << "sel:";
}

void SelectionIncNet::PrintBody(std::ostream& os) const {
  // This kind has a keyword in both forms, whereas the parallel and root kinds print an empty body
  // outside version 8.
  os << (IsSc6Output() ? "selectinc:" : "selinc:");
}

void SelectionRootNet::PrintBody(std::ostream& os) const {
  // Replaces the inherited body, so a root is never printed with the "selinc:" keyword of its base
  // class.
  if (IsSc8Output()) os << "selroot:";
}

// ---- Dumb nets

DumbNet::DumbNet()
    : Net(new UndefinedIndex(),
          new NetId(new Ident("Dumb"), new UndefinedIndex(), new TraceIncarnation()), nullptr,
          nullptr, nullptr) {}

}  // namespace tessil
