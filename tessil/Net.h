// The nets of an sc module: identity (name, instance, incarnation), kind, access list
// and boolean expression; 26 concrete kinds told apart by their Is... predicates.
#ifndef TESSIL_NET_H
#define TESSIL_NET_H

#include "tessil/Action.h"
#include "tessil/Incarnation.h"
#include "tessil/NetExpr.h"
#include "tessil/QuorinObject.h"

namespace tessil {

// Name, instance and incarnation of a net (all owned).
class NetId {
 public:
  // Takes over the three pointers as they are; pass a Copy of an index that some other object
  // already owns.
  NetId(Ident* name, Index* instance, Incarnation* incarnation)
      : _ident(name), _instance(instance), _incarn(incarnation) {}
  // The destructor frees raw pointers, so a copied identity would free the same parts twice.
  NetId(const NetId&) = delete;
  NetId& operator=(const NetId&) = delete;
  ~NetId();
  Ident* GetIdent() const;
  Index* InstanceIdx() const;
  Incarnation* Incarn() const;
  // Version 8: name, " ", instance, " ", incarnation; version 6 joins them with "_".
  void Print(std::ostream& os) const;

 private:
  Ident* _ident;
  Index* _instance;
  Incarnation* _incarn;
};

// Print writes the frame shared by all kinds and calls PrintBody for the part in the middle. A new
// concrete kind has to supply PrintBody, answer true to its own predicate and free the operands it
// adds; identity, access list and expression are freed here.
class Net : public QuorinObject {
 public:
  // Adopts everything; a null access list becomes an empty one; expr may be null.
  Net(Index* own, NetId* id, IndexList* access, NetExpr* expr, PragmaList* pragmas);
  ~Net() override;

  // Null means that the kind offers no such operand through this call. It is the const form; some
  // kinds add a non-const Aux beside it, which is a separate virtual function and does not replace
  // this one.
  virtual Index* Aux() const { return nullptr; }
  // Null for kinds without a signal, and also for a PreNet, which offers its signal through its
  // own Aux.
  virtual Index* SignalIdx() const { return nullptr; }
  // The kind's keyword and operands.
  virtual void PrintBody(std::ostream& os) const = 0;
  // The predicates answer false unless a kind overrides them, and they do not exclude one another.
  // An AcquireNet also answers true to IsAction, and a SelectionRootNet to IsSelection and
  // IsSelectionInc, so a chain of tests must ask for the narrower kind first.
  virtual bool IsStandard() const { return false; }
  virtual bool IsAction() const { return false; }
  virtual bool IsIft() const { return false; }
  virtual bool IsGo() const { return false; }
  virtual bool IsRes() const { return false; }
  virtual bool IsKill() const { return false; }
  virtual bool IsStay() const { return false; }
  virtual bool IsK0() const { return false; }
  virtual bool IsK1() const { return false; }
  virtual bool IsPresence() const { return false; }
  virtual bool IsUpdated() const { return false; }
  virtual bool IsInputPresence() const { return false; }
  virtual bool IsInputUpdated() const { return false; }
  virtual bool IsOutputPresence() const { return false; }
  virtual bool IsOutputUpdated() const { return false; }
  // True for pause and pre nets too; a plain register is one that answers false to both IsPause
  // and IsPre.
  virtual bool IsRegister() const { return false; }
  virtual bool IsPause() const { return false; }
  virtual bool IsPre() const { return false; }
  virtual bool IsExtensible() const { return false; }
  virtual bool IsSelection() const { return false; }
  virtual bool IsSelectionRoot() const { return false; }
  virtual bool IsSelectionPar() const { return false; }
  virtual bool IsSelectionInc() const { return false; }
  virtual bool IsSubOutput() const { return false; }
  virtual bool IsDumb() const { return false; }
  virtual bool IsControl() const { return false; }
  virtual bool IsConstant() const { return false; }
  virtual bool IsAcquire() const { return false; }

  // Identity, " ", body, the access and expression lines, newline (and "%inst: i%" in v6).
  void Print(std::ostream& os) const override;
  // Applies the old-to-new map to the own index (unless undefined), the expression and
  // the access list.
  virtual void Renumber(int MapTableSize, const int* map);

  // The pointers handed out by this and the following getters still belong to the net and end with
  // it.
  NetId* Id() const;
  const char* Name() const;
  Incarnation* Incarn() const;
  bool IsTrace() const;
  // Not null after construction, even for kinds that take no access list. An index appended to it
  // becomes the net's to delete.
  IndexList* AccessList() const { return _accessList; }
  // Null for a net without an expression, so callers must test it.
  NetExpr* GetExpr() const { return _expr; }

 protected:
  // Needed by nearly every operation: printing, naming and the trace test all assert that it is
  // set.
  NetId* _netId;
  IndexList* _accessList;
  NetExpr* _expr;
};

// Adds no operand and prints no body, so only the identity, access list and expression appear in
// its text.
class StandardNet : public Net {
 public:
  using Net::Net;
  bool IsStandard() const override { return true; }
  void PrintBody(std::ostream& os) const override {}
};

// Keeps a whole action identity rather than a bare index: Aux picks the action index out of it,
// while PrintBody writes the complete identity.
class ActionNet : public Net {
 public:
  ActionNet(Index* own, NetId* id, ActionId* action, IndexList* access, NetExpr* expr,
            PragmaList* pragmas);
  ~ActionNet() override;
  bool IsAction() const override { return true; }
  Index* Aux() const override;  // the action index
  ActionId* GetActionId() const { return _actionId; }
  void PrintBody(std::ostream& os) const override;

 protected:
  // Freed by this class; protected so that AcquireNet can print it in its own body.
  ActionId* _actionId;
};

// An action net with a second operand. It passes the action identity on to ActionNet and itself
// owns only the acquired index.
class AcquireNet : public ActionNet {
 public:
  AcquireNet(Index* own, NetId* id, Index* acquired, ActionId* action, IndexList* access,
             NetExpr* expr, PragmaList* pragmas);
  ~AcquireNet() override;
  bool IsAcquire() const override { return true; }
  using ActionNet::Aux;
  // Chosen for a non-const AcquireNet. A const one, or a call through Net or ActionNet, gets the
  // action index instead.
  virtual Index* Aux();  // the acquired index
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _acquired;
};

// Built like ActionNet but not derived from it, so IsAction is false here; its body uses the
// keyword "ift:" in place of "act:".
class IftNet : public Net {
 public:
  IftNet(Index* own, NetId* id, ActionId* action, IndexList* access, NetExpr* expr,
         PragmaList* pragmas);
  ~IftNet() override;
  bool IsIft() const override { return true; }
  Index* Aux() const override;  // the action index
  ActionId* GetActionId() const { return _actionId; }
  void PrintBody(std::ostream& os) const override;

 private:
  ActionId* _actionId;
};

// Control points: go, res, kill, stay (no access list, no expression).
class ControlNet : public Net {
 public:
  // The null access list becomes an empty one in Net, so these nets can be printed and renumbered
  // like any other.
  ControlNet(Index* own, NetId* id, PragmaList* pragmas)
      : Net(own, id, nullptr, nullptr, pragmas) {}
  bool IsControl() const override { return true; }
};

class GoNet : public ControlNet {
 public:
  using ControlNet::ControlNet;
  bool IsGo() const override { return true; }
  void PrintBody(std::ostream& os) const override { os << "go:"; }
};

class ResNet : public ControlNet {
 public:
  using ControlNet::ControlNet;
  bool IsRes() const override { return true; }
  void PrintBody(std::ostream& os) const override { os << "res:"; }
};

class KillNet : public ControlNet {
 public:
  using ControlNet::ControlNet;
  bool IsKill() const override { return true; }
  void PrintBody(std::ostream& os) const override { os << "kill:"; }
};

class StayNet : public ControlNet {
 public:
  using ControlNet::ControlNet;
  bool IsStay() const override { return true; }
  void PrintBody(std::ostream& os) const override { os << "stay:"; }
};

// Has no operand of its own, but unlike the control nets it takes an access list and an expression
// through the inherited constructor.
class K0Net : public Net {
 public:
  using Net::Net;
  bool IsK0() const override { return true; }
  void PrintBody(std::ostream& os) const override;
};

class K1Net : public Net {
 public:
  using Net::Net;
  bool IsK1() const override { return true; }
  void PrintBody(std::ostream& os) const override;
};

// Owns the signal index besides what Net owns. The signal must not be null, since the body reads
// it through the asserting getter.
class PresenceNet : public Net {
 public:
  PresenceNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
              PragmaList* pragmas, int single = 0);
  ~PresenceNet() override;
  bool IsPresence() const override { return true; }
  Index* SignalIdx() const override;
  int IsSingle() const { return _single; }
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signalIdx;
  // Used as a flag: any value other than zero adds "single:" to the body.
  int _single;
};

// Same shape as PresenceNet without the single flag; in version 8 the signal follows "su:".
class UpdatedNet : public Net {
 public:
  UpdatedNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
             PragmaList* pragmas);
  ~UpdatedNet() override;
  bool IsUpdated() const override { return true; }
  Index* SignalIdx() const override;
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signalIdx;
};

// Takes neither access list nor expression. The action is optional, and the choice of constructor
// decides whether there is one; without it the body ends after the signal.
class InputPresenceNet : public Net {
 public:
  InputPresenceNet(Index* own, NetId* id, Index* signal, PragmaList* pragmas);
  InputPresenceNet(Index* own, NetId* id, Index* signal, ActionId* action,
                   PragmaList* pragmas);
  ~InputPresenceNet() override;
  bool IsInputPresence() const override { return true; }
  Index* SignalIdx() const override;
  using Net::Aux;
  // Chosen for a non-const InputPresenceNet; a const one, or a call through Net, reaches the
  // inherited Aux and gets null.
  virtual Index* Aux();  // the action index of the action identity
  ActionId* GetActionId() const { return _action; }  // or null
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signal;
  // Owned; null after the constructor that takes no action.
  ActionId* _action;
};

// Carries a signal and nothing else: no action, access list or expression, and Aux remains null.
class InputUpdatedNet : public Net {
 public:
  InputUpdatedNet(Index* own, NetId* id, Index* signal, PragmaList* pragmas);
  ~InputUpdatedNet() override;
  bool IsInputUpdated() const override { return true; }
  Index* SignalIdx() const override;
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signal;
};

// Unlike its input counterpart it takes an access list and an expression. The action is again
// optional, set by the longer constructor only.
class OutputPresenceNet : public Net {
 public:
  OutputPresenceNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
                    PragmaList* pragmas);
  OutputPresenceNet(Index* own, NetId* id, Index* signal, ActionId* action,
                    IndexList* access, NetExpr* expr, PragmaList* pragmas);
  ~OutputPresenceNet() override;
  bool IsOutputPresence() const override { return true; }
  Index* SignalIdx() const override;
  using Net::Aux;
  // Follows the same overload rule as in InputPresenceNet: const objects and calls through Net get
  // null.
  virtual Index* Aux();  // the action index of the action identity
  ActionId* GetActionId() const { return _action; }  // or null
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signal;
  ActionId* _action;
};

// The action belongs to every net of this kind, since printing reads it without a test. It is
// reached through GetActionId, as Aux is not overridden and returns null.
class OutputUpdatedNet : public Net {
 public:
  OutputUpdatedNet(Index* own, NetId* id, Index* signal, ActionId* action,
                   IndexList* access, NetExpr* expr, PragmaList* pragmas);
  ~OutputUpdatedNet() override;
  bool IsOutputUpdated() const override { return true; }
  Index* SignalIdx() const override;
  ActionId* GetActionId() const { return _action; }
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signal;
  ActionId* _action;
};

// Can be used as it is, for a register with an empty body, and is the base of the pause and pre
// nets, which add one index each.
class RegisterNet : public Net {
 public:
  using Net::Net;
  bool IsRegister() const override { return true; }
  void PrintBody(std::ostream& os) const override {}
};

class PauseNet : public RegisterNet {
 public:
  PauseNet(Index* own, NetId* id, Index* pause, IndexList* access, NetExpr* expr,
           PragmaList* pragmas);
  ~PauseNet() override;
  bool IsPause() const override { return true; }
  using RegisterNet::Aux;
  // Belongs to non-const PauseNet objects; through Net or RegisterNet, Aux returns null.
  virtual Index* Aux();  // the pause
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _pause;
};

// A register tied to a signal. The signal is given by the non-const Aux and not by SignalIdx,
// which stays null for this kind.
class PreNet : public RegisterNet {
 public:
  PreNet(Index* own, NetId* id, Index* signal, IndexList* access, NetExpr* expr,
         PragmaList* pragmas);
  ~PreNet() override;
  bool IsPre() const override { return true; }
  using RegisterNet::Aux;
  virtual Index* Aux();  // the signal
  void PrintBody(std::ostream& os) const override;

 private:
  Index* _signalIdx;
};

class ExtensibleNet : public Net {
 public:
  using Net::Net;
  bool IsExtensible() const override { return true; }
  void PrintBody(std::ostream& os) const override;
};

// Remains abstract: it answers IsSelection for the whole group but leaves PrintBody to the kinds
// below.
class SelectionNet : public Net {
 public:
  using Net::Net;
  bool IsSelection() const override { return true; }
};

class SelectionParNet : public SelectionNet {
 public:
  using SelectionNet::SelectionNet;
  bool IsSelectionPar() const override { return true; }
  void PrintBody(std::ostream& os) const override;
};

class SelectionIncNet : public SelectionNet {
 public:
  using SelectionNet::SelectionNet;
  bool IsSelectionInc() const override { return true; }
  void PrintBody(std::ostream& os) const override;
};

// Derives from the inclusive kind, so IsSelectionInc is true for a root as well; code that treats
// roots apart must test IsSelectionRoot first.
class SelectionRootNet : public SelectionIncNet {
 public:
  using SelectionIncNet::SelectionIncNet;
  bool IsSelectionRoot() const override { return true; }
  void PrintBody(std::ostream& os) const override;
};

// An output of a run's sub-module (created by the reader for run entries).
class SubOutputNet : public Net {
 public:
  SubOutputNet(Index* own, NetId* id) : Net(own, id, nullptr, nullptr, nullptr) {}
  bool IsSubOutput() const override { return true; }
  void PrintBody(std::ostream& os) const override { os << "suboutput:"; }
};

// Fills a net number that the text left out; its own index is undefined.
class DumbNet : public Net {
 public:
  // Builds its own identity with the name "Dumb", an undefined instance and a trace incarnation.
  // Each net gets new undefined indexes, not the shared one, because the identity deletes its
  // instance.
  DumbNet();
  bool IsDumb() const override { return true; }
  void PrintBody(std::ostream& os) const override { os << "dumb:"; }
};

// The predefined nets $0 and $1; both print the body "one:".
class ConstantNet : public Net {
 public:
  ConstantNet(Index* own, NetId* id, int value, PragmaList* pragmas)
      : Net(own, id, nullptr, nullptr, pragmas), _value(value) {}
  bool IsConstant() const override { return true; }
  // The body is the same for both constants, so code must use this value to tell them apart.
  int Value() const { return _value; }
  void PrintBody(std::ostream& os) const override { os << "one:"; }

 private:
  // Set by the constructor and not touched by Renumber.
  int _value;
};

}  // namespace tessil

#endif
