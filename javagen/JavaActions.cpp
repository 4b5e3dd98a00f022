// The action classes: one Java class per generated action, whose runAction
// performs the action's parts on the machine, written group by group.
#include <ostream>
#include <sstream>
#include <string>

#include "common/Action.h"
#include "javagen/JavaMessages.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace common {

using javagen::GeneratorError;
using javagen::kIndent;
using javagen::M;
using javagen::Member;

namespace {

// The test lines: in ssc mode the value itself is returned, in oc mode the
// outcome goes to `res` as the run-time's test constants.
void PrintTest(std::ostream& out, const std::string& condition) {
  // The ssc text leaves runAction at once, while the oc text only sets res, a local that
  // PrintActionClass declares before it and returns after it. Either form writes the condition
  // once, so a condition with a side effect, such as the decrement of Dsz, acts once per run.
  if (javagen::SscMode()) {
    out << kIndent << "return " << condition << ";\n";
    return;
  }
  out << kIndent << "if (" << condition << " == true) {\n"
      << kIndent << "res = OcMachine.TRUETEST;\n"
      << kIndent << "} else {\n"
      << kIndent << "res = OcMachine.FALSETEST;\n"
      << kIndent << "}\n";
}

// Rendering to a string lets Combine write one expression in both of its branches and lets If hand
// its condition to PrintTest.
std::string Text(Expression* e) {
  std::ostringstream s;
  e->PrintJava(s);
  return s.str();
}

// An undeclared exec is reported here, and callers then use the pointer without a null test. Kill,
// Suspend and Activate call this for the check alone.
Exec* CheckedExec(const Index& exec) {
  Exec* e = javagen::ExecOf(exec);
  if (!e) GeneratorError("exec " + std::to_string(exec.Num()) + " is not declared");
  return e;
}

std::string ExecStatus(const Index& exec) {
  return Member("getExecStatus(") + std::to_string(exec.Num()) + ")";
}

// ((<M>ExecStatus<S>)(m<M>.getExecStatus(<n>))).<T>_<i>
std::string TaskField(const Index& exec, int i) {
  // The cast names the status class that goes with the exec's return signal, through which the
  // task's fields are reached. The suffix is the argument's position counted from 0, so two
  // reference arguments give fields ending in _0 and _1.
  Exec* e = CheckedExec(exec);
  Task* t = javagen::TaskOf(e->GetTask());
  if (!t || !t->GetName()) GeneratorError("task " + std::to_string(e->GetTask().Num()) + " is not declared");
  return "((" + M() + "ExecStatus" + javagen::SignalName(e->GetReturnSignal()) + ")(" + ExecStatus(exec) +
         "))." + javagen::JavaName(t->GetName(), "task", false) + "_" + std::to_string(i);
}

}  // namespace

void Output::PrintJava(std::ostream& out) {
  out << kIndent << Member("getInterface().out") << javagen::SignalName(signal_) << "(";
  Signal* s = javagen::SignalOf(signal_);
  // Only a valued signal passes its value; otherwise the call has empty parentheses.
  if (s->IsValued()) out << Member(javagen::ValueName(signal_));
  out << ");\n";
}

// While the signal is absent the new value is stored as it is; once it is present, the new value
// is merged with the stored one. With + as the combination and the values 2 and then 3, the first
// run stores 2 and the second stores 2 + 3 = 5.
void Combine::PrintJava(std::ostream& out) {
  Signal* s = javagen::SignalOf(signal_);
  std::string presence = Member(javagen::PresenceName(signal_));
  std::string value = Member(javagen::ValueName(signal_));
  std::string e = Text(expression_);
  std::string combined;
  const Index& f = s->GetCombination();
  if (f.IsPredefined() && javagen::IsInfixFunction(f)) {
    // The operand gets no parentheses here because infix and conditional expressions print their
    // own.
    combined = value + " " + javagen::PredefinedFunctionText(f) + " " + e;
  } else {
    std::string name;
    if (f.IsPredefined()) {
      name = javagen::PredefinedFunctionText(f);
    } else {
      Function* fn = javagen::FunctionOf(f);
      if (!fn || !fn->GetName()) GeneratorError("function " + std::to_string(f.Num()) + " is not declared");
      name = Member("getInterface().") + javagen::JavaName(fn->GetName(), "function");
    }
    combined = name + "(" + value + ", " + e + ")";
  }
  // Presence is set last because the test must still see whether an earlier emission took place.
  // Set first, it would send even the first value through the combination with whatever the
  // variable held before.
  out << kIndent << "if (" << presence << " == true) {\n"
      << kIndent << value << " = " << combined << ";\n"
      << kIndent << "} else {" << value << " = " << e << ";\n"
      << kIndent << "}\n"
      << kIndent << presence << " = true;\n";
}

void Call::PrintJava(std::ostream& out) {
  Procedure* p = procedure_.IsPredefined() ? nullptr : javagen::ProcedureOf(procedure_);
  // A null p means a predefined procedure from here on, and the next branch writes that as an
  // assignment. A missing declaration must therefore fail first, or it would pass for an
  // assignment too.
  if (!procedure_.IsPredefined() && (!p || !p->GetName())) {
    GeneratorError("procedure " + std::to_string(procedure_.Num()) + " is not declared");
  }
  if (!p || p->IsAssignment()) {
    if (references_.IsEmpty() || values_.IsEmpty()) {
      GeneratorError("an assignment needs one reference and one value argument");
    }
    out << kIndent << Member(javagen::VariableName(*references_.begin())) << " = "
        << Text(*values_.begin()) << ";\n";
    return;
  }
  // The Java call places its arguments by position alone, references first and then values, so
  // both counts must agree with the declaration.
  if (references_.Size() != p->GetReferenceArguments().Size() || values_.Size() != p->GetValueArguments().Size()) {
    GeneratorError(std::string("a call of procedure ") + p->GetName() + " does not give it its number of arguments");
  }
  out << kIndent << Member("getInterface().") << javagen::JavaName(p->GetName(), "procedure") << "(";
  // One flag spans both loops: it puts the comma between the last reference and the first value,
  // and writes none in front when there are no references.
  bool first = true;
  for (const Index& r : references_) {
    if (!first) out << ", ";
    out << Member(javagen::VariableName(r));
    first = false;
  }
  for (Expression* e : values_) {
    if (!first) out << ", ";
    e->PrintJava(out);
    first = false;
  }
  out << ");\n";
}

void Reset::PrintJava(std::ostream& out) {
  Variable* v = javagen::VariableOf(variable_);
  // A variable without an initial value has nothing to go back to, so its reset prints no text.
  if (!v || !v->GetValue()) return;
  out << Member(javagen::VariableName(variable_)) << " = " << Text(v->GetValue()) << ";\n";
}

bool Reset::IsSuppressed() const { return javagen::OcMode(); }

void Present::PrintJava(std::ostream& out) { PrintTest(out, Member(javagen::PresenceName(signal_))); }

void If::PrintJava(std::ostream& out) { PrintTest(out, Text(condition_)); }

void Dsz::PrintJava(std::ostream& out) {
  // The decrement happens before the comparison: a counter of 1 becomes 0 and the test holds, a
  // counter of 3 becomes 2 and it fails. In the oc text Java binds <= tighter than ==, so the
  // outcome of the comparison is what is compared with true.
  std::string test = "--" + Member(javagen::VariableName(variable_)) + " <= 0";
  if (javagen::SscMode()) {
    out << kIndent << "return (" << test << ");\n";
  } else {
    PrintTest(out, test);
  }
}

void Start::PrintJava(std::ostream& out) {
  Exec* e = CheckedExec(GetExec());
  int i = 0;
  // The variables are copied into the task's fields ahead of startExec, so the task starts with
  // their current values.
  for (const Index& r : e->GetReferenceArguments()) {
    out << kIndent << TaskField(GetExec(), i++) << " = " << Member(javagen::VariableName(r)) << ";\n";
  }
  std::string status = ExecStatus(GetExec());
  out << kIndent << status << ".Start = 1;\n"
      << kIndent << status << ".Active = 1;\n"
      << kIndent << "((" << M() << "ExecStatus" << javagen::SignalName(e->GetReturnSignal()) << ")(" << status
      << ")).startExec(" << javagen::MachineVar() << ");\n";
}

void Kill::PrintJava(std::ostream& out) {
  CheckedExec(GetExec());
  out << kIndent << ExecStatus(GetExec()) << ".Kill = 1;\n";
}

void Suspend::PrintJava(std::ostream& out) {
  CheckedExec(GetExec());
  // Suspending marks the exec active as well, so Active alone does not tell a suspended task from
  // a running one.
  out << kIndent << ExecStatus(GetExec()) << ".Active = 1;\n"
      << kIndent << ExecStatus(GetExec()) << ".Suspended = 1;\n";
}

void Activate::PrintJava(std::ostream& out) {
  CheckedExec(GetExec());
  out << kIndent << ExecStatus(GetExec()) << ".Active = 1;\n";
}

void Return::PrintJava(std::ostream& out) {
  Exec* e = CheckedExec(GetExec());
  int i = 0;
  // The list and the counter are those of Start, so each field goes back to the variable it was
  // filled from. Changing the order in only one of the two methods would mix up the arguments.
  for (const Index& r : e->GetReferenceArguments()) {
    out << kIndent << Member(javagen::VariableName(r)) << " = " << TaskField(GetExec(), i++) << ";\n";
  }
}

void ActionRef::PrintJava(std::ostream& out) {
  // The number is the one in the generated class name Action_<n>, which need not equal the index
  // held in action_.
  out << kIndent << Member("callAction(") << javagen::GeneratedNumber(action_) << ");\n";
}

void ChangeToClosedDag::PrintJava(std::ostream&) {}
void ChangeToOpenDag::PrintJava(std::ostream&) {}

ActionBody* Present::Self() { return this; }
ActionBody* Output::Self() { return this; }
ActionBody* Call::Self() { return this; }
ActionBody* Combine::Self() { return this; }
ActionBody* Reset::Self() { return this; }
ActionBody* If::Self() { return this; }
ActionBody* Dsz::Self() { return this; }
ActionBody* Start::Self() { return this; }
ActionBody* Kill::Self() { return this; }
ActionBody* Suspend::Self() { return this; }
ActionBody* Activate::Self() { return this; }
ActionBody* Return::Self() { return this; }
ActionBody* ActionRef::Self() { return this; }
ActionBody* ChangeToClosedDag::Self() { return this; }
ActionBody* ChangeToOpenDag::Self() { return this; }

}  // namespace common

namespace javagen {

namespace {

// Indexed by the group number in PrintActions, so the order must follow the numbering of the
// groups, and a new group needs its title at the same position.
const char* const kGroupTitles[] = {
    "Predefined actions", "Present signal actions", "Output actions", "Assignment actions",
    "Procedure call actions", "Condition actions", "Decrement actions", "Start task actions",
    "Kill task actions", "Suspend task actions", "Activate task actions", "Return task actions",
    "Reset actions", "Composed actions"};

// These parts deliver the result of runAction themselves, by a return or through res; the other
// kinds need the plain return added after them.
bool IsTestPart(const common::ActionBody* p) { return p->IsPresent() || p->IsIf() || p->IsDsz(); }

void PrintActionClass(std::ostream& out, common::ActionEntry* entry, int group) {
  int n = entry->GetGeneratedNumber().Num();
  out << "class " << M() << "Action_" << n << " extends " << M() << "Action {\n"
      << kIndent << (OcMode() ? "public int  runAction(" : "public boolean  runAction(") << M() << " "
      << MachineVar() << ") {\n";
  const char* plainReturn = OcMode() ? "return OcMachine.ACTION;" : "return false;";
  if (group == common::COMPOSED_GROUP) {
    for (common::ActionBody* p = entry->FirstPart(); p; p = p->Next()) {
      // A test inside a sequence cannot work: its ssc text would return before the parts after it,
      // and its oc text would assign res, which this branch does not declare.
      if (IsTestPart(p)) SystemErrorTestInCompoundAction();
      p->PrintJava(out);
    }
    out << kIndent << plainReturn << "\n";
  } else if (IsTestPart(entry->FirstPart())) {
    // Both branches of the oc test assign res, so the starting value -1 is not what runAction
    // returns.
    if (OcMode()) out << kIndent << "int res = -1;\n";
    entry->FirstPart()->PrintJava(out);
    if (OcMode()) out << kIndent << "return res;\n";
  } else {
    entry->FirstPart()->PrintJava(out);
    out << kIndent << plainReturn << "\n";
  }
  out << kIndent << "}\n}\n";
}

}  // namespace

void PrintActions(std::ostream& out) {
  LargeBanner(out, M() + "Action definition");
  out << "\n"
      << "abstract class " << M() << "Action {\n\n"
      << kIndent << (OcMode() ? "abstract int  runAction(" : "abstract boolean  runAction(") << M() << " "
      << MachineVar() << ");\n}\n";
  for (int g = 0; g < common::NUMBER_OF_ACTION_GROUPS; ++g) {
    common::IndexList& list = common::ActionGroup(g);
    // An empty group gets neither a title nor a blank line.
    if (list.IsEmpty()) continue;
    out << "// " << kGroupTitles[g] << "\n";
    for (const common::Index& i : list) {
      common::ActionEntry* entry = ActionOf(i);
      if (entry) PrintActionClass(out, entry, g);
    }
    out << "\n";
  }
}

}  // namespace javagen
