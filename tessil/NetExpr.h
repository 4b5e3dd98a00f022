// Boolean expressions of nets: a reference, an "or", an "and", or a register input.
#ifndef TESSIL_NETEXPR_H
#define TESSIL_NETEXPR_H

#include <ostream>

#include "tessil/Index.h"
#include "tessil/List.h"

namespace tessil {

class NetExpr {
 public:
  NetExpr() {}
  NetExpr(const NetExpr&) = delete;
  NetExpr& operator=(const NetExpr&) = delete;
  virtual ~NetExpr() {}
  virtual void Print(std::ostream& os) const = 0;
  virtual bool IsNetRef() const { return false; }
  virtual bool IsOr() const { return false; }
  virtual bool IsAnd() const { return false; }
  virtual bool IsReg() const { return false; }
  // Applies the old-to-new net number map to every net index of the expression.
  virtual void Renumber(int MapTableSize, const int* map) = 0;
};

class NetRef : public NetExpr {
 public:
  NetRef(Index* net, int negated) : _negated(negated), _net(net) {}
  // Copies the flag and a copy of the index.
  explicit NetRef(const NetRef* other);
  ~NetRef() override { delete _net; }
  bool IsNetRef() const override { return true; }
  Index* NetIdx() const { return _net; }
  int IsNegated() const { return _negated; }
  void Print(std::ostream& os) const override;
  void Renumber(int MapTableSize, const int* map) override;

 protected:
  int _negated;
  Index* _net;
};

// A register input: "reg: $<init> " and the input reference.
class RegNetExpr : public NetRef {
 public:
  // Takes the initial value from init's number (0 or 1, else an error) and the input's
  // flag and index; destroys both arguments.
  RegNetExpr(PredefinedIndex* init, NetRef* input);
  bool IsReg() const override { return true; }
  int Init() const;
  void Print(std::ostream& os) const override;

 private:
  int _init;
};

// Base of "or:" and "and:" expressions: a list of operands (owned with their elements).
class NaryNetExpr : public NetExpr {
 public:
  explicit NaryNetExpr(NetRefList* operands);
  ~NaryNetExpr() override;
  NetRefList* Operands() const { return _operands; }
  void Renumber(int MapTableSize, const int* map) override;

 protected:
  void PrintOperands(std::ostream& os, const char* keyword) const;
  NetRefList* _operands;
};

class OrNetExpr : public NaryNetExpr {
 public:
  explicit OrNetExpr(NetRefList* operands) : NaryNetExpr(operands) {}
  bool IsOr() const override { return true; }
  void Print(std::ostream& os) const override { PrintOperands(os, "or: ("); }
};

class AndNetExpr : public NaryNetExpr {
 public:
  explicit AndNetExpr(NetRefList* operands) : NaryNetExpr(operands) {}
  bool IsAnd() const override { return true; }
  void Print(std::ostream& os) const override { PrintOperands(os, "and: ("); }
};

std::ostream& operator<<(std::ostream& os, const NetExpr& expr);

}  // namespace tessil

#endif
