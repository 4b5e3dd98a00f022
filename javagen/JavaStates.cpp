// The state classes of an automaton: each holds its decision tree coded as a
// flat integer array, which the run-time class OcMachine interprets.
#include <ostream>
#include <set>
#include <string>

#include "common/Action.h"
#include "javagen/JavaMessages.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace {

// Numbers written in the current state's code; a line holds 18 of them.
int gWritten = 0;
// The states of the current module whose class is written.
std::set<int> gStates;

void Number(std::ostream& out, int n) {
  if (++gWritten > 18) {
    out << "\n" << javagen::kIndent;
    gWritten = 1;
  }
  out << n;
}

// Whether an action answers a test (one part: present, if or dsz).
bool IsTestAction(const common::Index& a) {
  common::ActionEntry* e = javagen::ActionOf(a);
  if (!e) javagen::GeneratorError("action " + std::to_string(a.Num()) + " is not declared");
  const common::ActionBody* p = e->FirstPart();
  return e->PartCount() == 1 && (p->IsPresent() || p->IsIf() || p->IsDsz());
}

// The action numbers of a run, separated by " ,". True when any was written.
// OcMachine steps over a test's pair, so a test in a run, or a plain action in
// a test's place, would make it read the code wrongly.
bool PrintRun(std::ostream& out, const common::IndexList& actions) {
  bool first = true;
  for (const common::Index& a : actions) {
    if (IsTestAction(a)) {
      javagen::GeneratorError("the test action " + std::to_string(a.Num()) + " stands among the plain actions of a tree");
    }
    if (!first) out << " ,";
    Number(out, javagen::GeneratedNumber(a));
    first = false;
  }
  return !first;
}

bool IsEmptyRun(const common::ActionTree* t) { return t->IsLinear() && t->GetActions().IsEmpty(); }

// The predefined test action: the last slot of the actions table, always false.
int PredefinedTestNumber() {
  common::IndexList& group = common::ActionGroup(common::PREDEFINED_GROUP);
  const common::Index* last = nullptr;
  for (const common::Index& i : group) last = &i;
  if (!last) javagen::GeneratorError("the predefined test action is missing");
  return javagen::GeneratedNumber(*last);
}

}  // namespace

namespace common {

void ActionTree::PrintJava(std::ostream& out) { PrintRun(out, GetActions()); }

void LinearActionTree::PrintJava(std::ostream& out) { PrintRun(out, GetActions()); }

void NewState::PrintJava(std::ostream& out) {
  if (GetTarget() < 0 || GetTarget() >= javagen::StateCount()) {
    javagen::GeneratorError("a branch goes to state " + std::to_string(GetTarget()) + ", which is not declared");
  }
  if (PrintRun(out, GetActions())) out << " ,";
  Number(out, 0);
  out << ", ";
  Number(out, GetTarget());
}

void NewClosedDag::PrintJava(std::ostream&) { javagen::SystemErrorSubDags(); }
void NewOpenDag::PrintJava(std::ostream&) { javagen::SystemErrorSubDags(); }

// t, k, then part, jump, else part, continuation. A then part that is an empty
// run still gets its jump when one is needed: k counts it, and without it the
// test's true branch would run into the else part. An empty run writes no
// entries and so no separator either (", ," is no Java).
void OpenTest::PrintJava(std::ostream& out) {
  if (PrintRun(out, GetActions())) out << ", ";
  int jump = ElseJumpSize();
  if (!IsTestAction(test_)) javagen::GeneratorError("the action " + std::to_string(test_.Num()) + " of a test is no test");
  Number(out, javagen::GeneratedNumber(test_));
  out << ", ";
  Number(out, then_->CodeSize() + jump + 1);
  if (!IsEmptyRun(then_)) {
    out << ", ";
    then_->PrintJava(out);
  }
  if (jump) {
    out << ", ";
    Number(out, PredefinedTestNumber());
    out << ", ";
    Number(out, else_->CodeSize() + 1);
  }
  if (!IsEmptyRun(else_)) {
    out << ", ";
    else_->PrintJava(out);
  }
  if (continuation_ && !IsEmptyRun(continuation_)) {
    out << ", ";
    continuation_->PrintJava(out);
  }
}

void ClosedTest::PrintJava(std::ostream& out) { OpenTest::PrintJava(out); }

}  // namespace common

namespace javagen {

void PrintStateClass(std::ostream& out, common::StateBase& state) {
  if (state.IsSubDag()) SystemErrorSubDags();
  int n = state.GetNumber();
  if (n < 0 || n >= StateCount()) GeneratorError("state " + std::to_string(n) + " is not declared");
  if (!gStates.insert(n).second) GeneratorError("state " + std::to_string(n) + " is written twice");
  if (n == 0) {
    LargeBanner(out, "OcState definition");
    out << "\n\n";
  }
  out << "class " << M() << "OcState_" << n << " extends OcState {\n"
      << kIndent << "int [] StateCode_" << n << " =  {\n"
      << kIndent;
  gWritten = 0;
  state.GetTree()->PrintJava(out);
  out << "\n" << kIndent << "};\n\n"
      << kIndent << "public int [] getStateCode() {\n"
      << kIndent << "return StateCode_" << n << ";\n"
      << kIndent << "}\n}\n";
}

void CheckStates() {
  if (!gStates.empty()) {
    if (StartState() < 0 || StartState() >= StateCount()) {
      GeneratorError("the start state " + std::to_string(StartState()) + " is not declared");
    }
    for (int i = 0; i < StateCount(); ++i) {
      if (!gStates.count(i)) GeneratorError("state " + std::to_string(i) + " is missing");
    }
  }
  gStates.clear();
}

}  // namespace javagen
