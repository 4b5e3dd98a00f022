// The net list of a "nets:" body: every net an and or an or of literals over other
// nets, with registers, inputs, outputs and control nets as special kinds.
#ifndef COMMON_NET_H
#define COMMON_NET_H

#include <vector>

#include "common/Index.h"
#include "common/Pragma.h"

namespace common {

// Describes a circuit as numbered nets whose inputs are literals, each the index of another net
// with a negation mark. A Net combines its literals through its NetExpr, and the subclasses add a
// kind name, a number or fixed answers for sources. NetTable owns the nets and keeps two constant
// nets after the numbered ones. AddNet stores the nets, and only then can ComputeFanouts fill the
// user lists, since it looks the named nets up in the current module's table.
struct NetLiteral {
  Index net;
  int negated;  // 0 or 1
};

class NetExpr {
 public:
  virtual ~NetExpr() = default;
  // Codes used here are 0 for and, 1 for or, and negative values for an expression with no such
  // operator.
  virtual int OperatorCode() const { return -1; }
  virtual int Arity() const { return -2; }
  virtual void RecordFanout(const Index&) {}
};

class NaryNetExpr : public NetExpr {
 public:
  explicit NaryNetExpr(const std::vector<NetLiteral>& literals) : literals_(literals) {}
  // AndNetExpr and OrNetExpr override this; the value here equals neither setting of a literal's
  // negated mark.
  int OperatorCode() const override { return -1000; }
  int Arity() const override { return static_cast<int>(literals_.size()); }
  void RecordFanout(const Index& owner) override;
  const std::vector<NetLiteral>& Literals() const { return literals_; }

 private:
  std::vector<NetLiteral> literals_;
};

class AndNetExpr : public NaryNetExpr {
 public:
  using NaryNetExpr::NaryNetExpr;
  int OperatorCode() const override { return 0; }
};

class OrNetExpr : public NaryNetExpr {
 public:
  using NaryNetExpr::NaryNetExpr;
  int OperatorCode() const override { return 1; }
};

class Net {
 public:
  Net(const Index& index, const char* name, NetExpr* expression, const IndexList& access);
  virtual ~Net();
  Net(const Net&) = delete;
  Net& operator=(const Net&) = delete;

  virtual const char* KindName() const { return "__STANDARD"; }
  virtual void ComputeFanout();
  virtual bool IsSource() const { return false; }
  virtual int OperatorCode() const { return expression_ ? expression_->OperatorCode() : -1; }
  // Falls back on the operator code, which makes the constant nets give 0 and 1; RegNet returns
  // its stored value instead.
  virtual int Value() const { return OperatorCode(); }
  virtual int Arity() const { return expression_ ? expression_->Arity() : 0; }

  const Index& GetIndex() const { return index_; }
  int Num() const { return index_.Num(); }
  const char* GetName() const { return name_; }
  NetExpr* GetExpression() const { return expression_; }
  const IndexList& GetAccess() const { return access_; }
  PragmaList* GetPragmas() const { return pragmas_; }
  const std::vector<const SourcePragma*>& GetSourceList() const { return sources_; }
  IndexList& PositiveUsers() { return positive_; }
  IndexList& NegativeUsers() { return negative_; }
  IndexList& AccessUsers() { return accessUsers_; }
  void TakePragmas(PragmaList* p);

 private:
  Index index_;
  char* name_;
  NetExpr* expression_;
  IndexList access_;
  // Stays null until TakePragmas, which AddNet calls; the two constant nets go straight into their
  // slots and keep null.
  PragmaList* pragmas_ = nullptr;
  std::vector<const SourcePragma*> sources_;
  // Indexes of the nets that use this one, by literal or by access; empty until fanouts are
  // computed.
  IndexList positive_, negative_, accessUsers_;
};

class RegNet : public Net {
 public:
  RegNet(const Index& i, const char* name, NetExpr* e, const IndexList& a, int value)
      : Net(i, name, e, a), value_(value) {}
  const char* KindName() const override { return "__REG"; }
  // True even when the register has an expression, which still gives it an operator code and
  // arity.
  bool IsSource() const override { return true; }
  int Value() const override { return value_; }

 private:
  int value_;
};

// Keeps the register's source answer and stored value, and adds the halt number.
class HaltNet : public RegNet {
 public:
  HaltNet(const Index& i, const char* name, NetExpr* e, const IndexList& a, int value, int halt)
      : RegNet(i, name, e, a, value), halt_(halt) {}
  const char* KindName() const override { return "__HALT"; }
  int GetHalt() const { return halt_; }

 private:
  int halt_;
};

class ActionNet : public Net {
 public:
  ActionNet(const Index& i, const char* name, NetExpr* e, const IndexList& a, int action)
      : Net(i, name, e, a), action_(action) {}
  const char* KindName() const override { return "__ACTION"; }
  int GetAction() const { return action_; }

 private:
  int action_;
};

class IftNet : public ActionNet {
 public:
  using ActionNet::ActionNet;
  const char* KindName() const override { return "__TEST"; }
};

// Has no expression, so it sets its own operator code; the one inherited from Net would be -1.
class InputNet : public IftNet {
 public:
  InputNet(const Index& i, const char* name, const IndexList& a, int signal, int action)
      : IftNet(i, name, nullptr, a, action), signal_(signal) {}
  bool IsSource() const override { return true; }
  int OperatorCode() const override { return 1; }
  int Arity() const override { return 0; }
  int GetSignal() const { return signal_; }

 private:
  int signal_;
};

// Does not override KindName, so it reports "__ACTION" like its base.
class OutputNet : public ActionNet {
 public:
  OutputNet(const Index& i, const char* name, NetExpr* e, const IndexList& a, int signal,
            int action)
      : ActionNet(i, name, e, a, action), signal_(signal) {}
  int GetSignal() const { return signal_; }

 private:
  int signal_;
};

// Shared base of nets that carry one number; what the number means is up to the subclass, as in
// SignalNet::GetSignal.
class NumberedNet : public Net {
 public:
  NumberedNet(const Index& i, const char* name, NetExpr* e, const IndexList& a, int number)
      : Net(i, name, e, a), number_(number) {}
  int GetNumber() const { return number_; }

 private:
  int number_;
};

class SignalNet : public NumberedNet {
 public:
  using NumberedNet::NumberedNet;
  const char* KindName() const override { return "__SIGTRACE"; }
  int GetSignal() const { return GetNumber(); }
};

class SingleNet : public NumberedNet {
 public:
  using NumberedNet::NumberedNet;
  const char* KindName() const override { return "__SINGLE"; }
};

class ReturnNet : public NumberedNet {
 public:
  using NumberedNet::NumberedNet;
  const char* KindName() const override { return "__RETURN"; }
};

class SelectincNet : public Net {
 public:
  using Net::Net;
  const char* KindName() const override { return "__SELECTINC"; }
};

// Keeps the kind name "__STANDARD", so KindName cannot tell it from a plain Net.
class HaltingNet : public Net {
 public:
  using Net::Net;
};

// Its index is the defined slot number, not the predefined $0, though NetByIndex finds it by
// either.
class FalseNet : public Net {
 public:
  explicit FalseNet(int n) : Net(Index(n), "__FALSE__", nullptr, IndexList()) {}
  bool IsSource() const override { return true; }
  int OperatorCode() const override { return 0; }
  int Arity() const override { return 0; }
};

class TrueNet : public Net {
 public:
  explicit TrueNet(int n) : Net(Index(n), "__TRUE__", nullptr, IndexList()) {}
  bool IsSource() const override { return true; }
  int OperatorCode() const override { return 1; }
  int Arity() const override { return 0; }
};

class NetTable {
 public:
  NetTable(int count, int registers, int signals);
  ~NetTable();
  NetTable(const NetTable&) = delete;
  NetTable& operator=(const NetTable&) = delete;

  // Stores the net at its number and hands its signal-incarnation pragmas to the
  // signals they name. Takes the net and the pragma list.
  void AddNet(Net* net, PragmaList* pragmas);
  // Call once, after the last AddNet: user lists are appended to, not rebuilt.
  void ComputeFanouts();
  // $k: the net in slot count + k ($0 false, $1 true); n: slot n. Null outside the table.
  Net* NetByIndex(const Index& i) const;
  Net* NetAt(int slot) const { return slot >= 0 && slot < count_ + 2 ? nets_[slot] : nullptr; }

  // Leaves out the two constant slots, so the array is two longer than this.
  int Count() const { return count_; }
  int RegisterCount() const { return registers_; }
  int SignalCount() const { return signals_; }
  Net* GetFalseNet() const { return nets_[count_]; }
  Net* GetTrueNet() const { return nets_[count_ + 1]; }
  // Undefined until set, and calling Num on an undefined index is an internal error.
  const Index& GetReturnNet() const { return returnNet_; }
  const Index& GetHaltingNet() const { return haltingNet_; }
  void SetReturnNet(const Index& i) { returnNet_ = i; }
  void SetHaltingNet(const Index& i) { haltingNet_ = i; }

 private:
  int count_, registers_, signals_;
  Net** nets_;
  Index returnNet_, haltingNet_;
};

}  // namespace common

#endif
