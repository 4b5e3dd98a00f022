// Sorted equations of an ssc5 module and their usage analysis: which wires are
// printed inside their single user, which boolean variable each other wire takes
// (variables are reused once their last reader has been computed), and which wires are
// computed straight into the register that copies them.
//
// Supplied by the processor: PrintName, PrintDeclaration and Print of the wire and
// register kinds, PrintDeclaration and Print of the act kind, and the functions below
// under "Supplied by the processor".
#ifndef COMMON_EQUATION_H
#define COMMON_EQUATION_H

#include <ostream>

#include "common/Expression.h"
#include "common/Index.h"
#include "common/Pragma.h"

namespace common {

class ActionEntry;
class RegisterEquation;

class Equation {
 public:
  // Takes pragmas; copies usedWires.
  Equation(int number, Expression* expression, const intList& usedWires, bool containsTest,
           PragmaList* pragmas);
  virtual ~Equation();
  Equation(const Equation&) = delete;
  Equation& operator=(const Equation&) = delete;

  virtual bool IsWire() const { return false; }
  virtual bool IsAction() const { return false; }
  virtual bool IsRegister() const { return false; }
  virtual void AddUser() { ++users_; }
  virtual void Usage(intList& freeList);
  virtual void UseOperands(intList& freeList);
  virtual void ComputeName();
  virtual void PrintName(std::ostream& out);
  virtual void PrintDeclaration(std::ostream& out);
  virtual void Print(std::ostream& out);

  int GetNumber() const { return number_; }
  Expression* GetExpression() const { return expression_; }
  const intList& GetUsedWires() const { return usedWires_; }
  bool ContainsTest() const { return containsTest_; }
  PragmaList* GetPragmas() const { return pragmas_; }
  bool IsCopiedByRegister() const { return copiedByRegister_; }
  void SetCopiedByRegister() { copiedByRegister_ = true; }
  bool IsInlined() const { return inlined_; }
  void SetInlined() { inlined_ = true; }
  int GetUsers() const { return users_; }
  // Levels of nesting of the right side, as the reader met them (1 for an operand).
  int GetNesting() const { return nesting_; }
  void SetNesting(int levels) { nesting_ = levels; }

 protected:
  int users_ = 0;

 private:
  int number_;
  int nesting_ = 1;
  Expression* expression_;
  intList usedWires_;
  bool containsTest_;
  PragmaList* pragmas_;
  bool copiedByRegister_ = false;
  bool inlined_ = false;
};

class WireEquation : public Equation {
 public:
  using Equation::Equation;
  ~WireEquation() override;
  bool IsWire() const override { return true; }
  void Usage(intList& freeList) override;
  void ComputeName() override;
  void PrintName(std::ostream& out) override;         // supplied by the processor
  void PrintDeclaration(std::ostream& out) override;  // supplied by the processor
  void Print(std::ostream& out) override;             // supplied by the processor
  // Refuses (0) when the wire already has a variable or a synonym; else takes name.
  int SynonymRegister(int registerNumber, const char* name);
  const char* GetName() const { return name_; }
  int GetVariable() const { return variable_; }
  void SetVariable(int v, bool isNew) {
    variable_ = v;
    newVariable_ = isNew;
  }
  bool IsNewVariable() const { return newVariable_; }
  bool IsSynonym() const { return synonymRegister_ != -1; }

 private:
  char* name_ = nullptr;
  int variable_ = -1;
  bool newVariable_ = false;
  int synonymRegister_ = -1;
};

class ActionEquation : public Equation {
 public:
  ActionEquation(int number, ActionEntry* action, int actionNumber, Expression* condition,
                 const intList& usedWires, bool containsTest, PragmaList* pragmas)
      : Equation(number, condition, usedWires, containsTest, pragmas), action_(action),
        actionNumber_(actionNumber) {}
  bool IsAction() const override { return true; }
  void ComputeName() override {}
  // The condition's PrintJava; requires the module to be "sequential:".
  void PrintName(std::ostream& out) override;
  void PrintDeclaration(std::ostream& out) override;  // supplied by the processor
  void Print(std::ostream& out) override;             // supplied by the processor
  ActionEntry* GetAction() const { return action_; }

 private:
  ActionEntry* action_;
  int actionNumber_;
};

class RegisterEquation : public Equation {
 public:
  RegisterEquation(int number, bool initiallyTrue, int registerNumber, Expression* expression,
                   const Index& halt, const intList& usedWires, bool containsTest,
                   bool simpleCopy, PragmaList* pragmas);
  ~RegisterEquation() override;
  bool IsRegister() const override { return true; }
  void Usage(intList& freeList) override;
  void ComputeName() override;
  void PrintName(std::ostream& out) override;         // supplied by the processor
  void PrintDeclaration(std::ostream& out) override;  // supplied by the processor
  void Print(std::ostream& out) override;             // supplied by the processor
  Expression* InitialValue() const { return initial_; }
  bool IsSimpleCopy() const { return simpleCopy_; }
  const Index& GetHalt() const { return halt_; }
  int GetRegisterNumber() const { return registerNumber_; }
  const char* GetName() const { return name_; }
  int GetCopiedEquation() const { return copied_; }
  bool IsSynonym() const { return synonym_; }

 private:
  bool initiallyTrue_;
  Expression* initial_;
  bool simpleCopy_;
  Index halt_;
  int registerNumber_;
  char* name_ = nullptr;
  int copied_;
  bool synonym_ = false;
};

class SortedEquations {
 public:
  SortedEquations(int count, int registers, Expression* returnOperand, const Index& returnIndex,
                  Expression* haltingOperand);
  ~SortedEquations();
  SortedEquations(const SortedEquations&) = delete;
  SortedEquations& operator=(const SortedEquations&) = delete;

  void Store(Equation* e);  // at its number (the reader checks the number first)
  // Checks the order, decides inlining, variables, synonyms and names. Run once.
  void AnalyseUsage();

  int Count() const { return count_; }
  int RegisterCount() const { return registers_; }
  int FirstRegister() const { return count_ - registers_; }
  int WireVariableCount() const { return wireVariables_; }
  Equation* EquationByNumber(int n) const {
    return n >= 0 && n < count_ ? equations_[n] : nullptr;
  }
  const Index& GetReturnIndex() const { return returnIndex_; }
  Expression* GetReturnOperand() const { return returnOperand_; }
  Expression* GetHaltingOperand() const { return haltingOperand_; }

  void PrintHaltingExpression(std::ostream& out) const { haltingOperand_->PrintJava(out); }
  void PrintWireDeclarations(std::ostream& out) const;
  void PrintRegisterDeclarations(std::ostream& out) const;
  void PrintRegisterInitialisations(std::ostream& out) const;
  void PrintEquations(std::ostream& out) const;

 private:
  bool WillBeInlined(int n) const;
  void CheckInliningDepth() const;

  int count_;
  int registers_;
  int wireVariables_ = 0;
  Equation** equations_;
  Expression* returnOperand_;
  Index returnIndex_;
  Expression* haltingOperand_;
};

// Supplied by the processor: the texts of the variables ("W" n or "W[" n "]", "R" n or
// "R[" n "]"; the library copies them), the array allocations written before the
// declarations (nothing without variable arrays), and one register's initialisation.
const char* WireVariableName(int variable);
const char* RegisterVariableName(int registerNumber);
void PrintWireArrayAllocation(std::ostream& out);
void PrintRegisterArrayAllocation(std::ostream& out);
void PrintRegisterInitialisation(std::ostream& out, RegisterEquation& r);

}  // namespace common

#endif
