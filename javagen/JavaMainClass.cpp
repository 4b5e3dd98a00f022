// The main class <M> of the generated Java: fields, methods, constants,
// variables, registers and wires, input and sensor functions, constructor and,
// for sorted equations, the run method.
#include <ostream>
#include <string>

#include "common/Equation.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace javagen {

namespace {

using common::Index;

// Writes the Java text of the module's main class to one stream, as a row of print steps that
// PrintMainClass runs in the order of the Java text. The steps share no state but the model and
// the settings, yet they must agree: what the fields step declares, the constructor step allocates
// and the reset methods clear. OcMode adds the automaton's state fields and table, SscMode the
// equations object and the run method. With the variableArrays setting, wires and registers live
// in two arrays instead of single variables. Equations may be absent, so the steps test the
// pointer before they use it.
const char* const kT = kIndent;

// Signals whose presence resetInput clears.
bool IsResetAtInput(const common::Signal* s) {
  return (s->IsInput() && !s->IsSensor()) || s->IsReturn() || s->IsMultiple();
}
// Signals that get an input function. The test is IsResetAtInput without the multiple signals, so
// a presence flag that an input function raises is also one that resetInput lowers.
bool IsInputLike(const common::Signal* s) { return (s->IsInput() && !s->IsSensor()) || s->IsReturn(); }

void PrintHead(std::ostream& out) {
  LargeBanner(out, M() + " class definition");
  out << "\npublic class " << M() << (OcMode() ? " extends  OcMachine" : "") << " {\n";
}

void PrintFields(std::ostream& out) {
  SmallBanner(out, M() + " fields declaration");
  if (OcMode()) {
    out << kT << "private int CurrentState;\n" << kT << "private int InitialState;\n"
        << kT << "private static OcState[] Automaton;\n";
  }
  out << kT << "private static " << M() << "Action[] ActionArray;\n"
      << kT << "private " << M() << "Interface Interface;\n"
      << kT << "private ExecStatus[] ExecStatusArray;\n";
  if (SscMode()) {
    out << kT << "private " << M() << "Equations Equations;\n";
    // PrintConstructor allocates both arrays, and PrintRegistersAndWires then writes no single
    // declarations; the three places test the same setting and must change together.
    if (TheSettings().variableArrays) out << "\n" << kT << "public boolean [] W;\n" << kT << "public boolean [] R;\n";
  }
  // One empty line after the automaton's fields, two after the equations'.
  out << (OcMode() ? "\n" : "\n\n");
}

void PrintMethods(std::ostream& out) {
  SmallBanner(out, M() + " methods definition");
  if (OcMode()) {
    out << kT << "public OcState getCurrentState() { \n" << kT << "return Automaton[CurrentState];\n" << kT << "}\n"
        << kT << "public void setCurrentState(int i) { \n" << kT << "CurrentState=i;\n" << kT << "}\n\n";
  }
  // The result of runAction is handed straight on, so this return type has to match the one the
  // action classes use in the same mode: int for an automaton, boolean otherwise.
  out << kT << (OcMode() ? "public int callAction(int actionref) { \n" : "public boolean callAction(int actionref) { \n")
      << kT << "return ActionArray[actionref].runAction(this);\n" << kT << "}\n"
      << kT << "public ExecStatus getExecStatus(int i) { \n" << kT << "return ExecStatusArray[i];\n" << kT << "}\n"
      << kT << "public " << M() << "Interface getInterface() { \n" << kT << "return Interface;\n" << kT << "}\n"
      << kT << "public void reset() { \n";
  common::SortedEquations* eqs = Equations();
  // An automaton restarts by going back to its initial state, while equations restart by setting
  // their registers again. With neither, the reset method only clears the inputs.
  if (OcMode()) {
    out << kT << "CurrentState = InitialState;\n";
  } else if (eqs) {
    eqs->PrintRegisterInitialisations(out);
  }
  out << kT << "resetInput();\n" << kT << "}\n";
  if (SscMode()) {
    out << kT << "public void  resetWires() {\n";
    if (TheSettings().variableArrays) {
      // The loop bound is written as a number, the same WireVariableCount that sizes W in the
      // constructor, so the index stays inside the array. For 5 wire variables the text reads
      // "i<5"; without equations it reads "i<0" and the loop does nothing.
      out << kT << "for (int i=0; i<" << (eqs ? eqs->WireVariableCount() : 0) << "; i++) {\n"
          << kT << "W[i] = false;\n" << kT << "}\n";
    } else if (eqs) {
      // Only equations numbered below the first register are looked at: with FirstRegister at 3,
      // these are 0, 1 and 2.
      for (int j = 0; j < eqs->FirstRegister(); ++j) {
        common::Equation* e = eqs->EquationByNumber(j);
        // An inlined wire is left out of the reset text, as is a number without an equation.
        if (!e || !e->IsWire() || e->IsInlined()) continue;
        // The cast holds only because IsWire was tested just above; keep the two together.
        auto* w = static_cast<common::WireEquation*>(e);
        if (w->IsNewVariable()) out << kT << w->GetName() << " = false;\n";
      }
    }
    out << "}\n";
  }
  out << kT << "public void resetInput() { \n";
  for (int i = 0; i < SignalCount(); ++i) {
    common::Signal* s = SignalAt(i);
    if (s && IsResetAtInput(s)) out << kT << PresenceName(s->GetIndex()) << " = false;\n";
  }
  out << kT << "}\n";
  // The null test in the Java text is needed because the constructor sets ExecStatusArray to null
  // when the module has no execs, and run calls resetExec in either case.
  static const char* const kResetExec[] = {
      "public void resetExec() { ", "if (ExecStatusArray == null) {", "return;", "}",
      "for (int i=0; i<ExecStatusArray.length; i++) {", "ExecStatusArray[i].resetExecStatus();", "}", "}"};
  for (const char* line : kResetExec) out << kT << line << "\n";
  out << "\n\n";
}

// Constants are declared here without a value; PrintConstructor assigns the ones that have one.
void PrintConstants(std::ostream& out) {
  SmallBanner(out, M() + " Constants definition ");
  for (int i = 0; i < ConstantCount(); ++i) {
    common::Constant* c = ConstantAt(i);
    if (!c) continue;
    out << "public " << JavaType(c->GetType()) << " " << JavaName(c->GetName() ? c->GetName() : "", "constant")
        << ";\n";
  }
  out << "\n";
}

// Each variable starts with the default of its type. Java runs field initialisers before the
// constructor body, so a variable with a value of its own gets it afterwards, once the constants
// it may read are set.
void PrintVariables(std::ostream& out) {
  SmallBanner(out, M() + " Variables definition ");
  for (int i = 0; i < VariableCount(); ++i) {
    common::Variable* v = VariableAt(i);
    if (!v) continue;
    out << "protected " << JavaType(v->GetType()) << " " << kT << VariableName(v->GetIndex()) << " = "
        << JavaDefault(v->GetType()) << ";\n";
  }
  out << "\n";
}

void PrintRegistersAndWires(std::ostream& out) {
  common::SortedEquations* eqs = Equations();
  // With variableArrays the arrays W and R from PrintFields take the place of these declarations.
  if (!SscMode() || TheSettings().variableArrays) return;
  SmallBanner(out, M() + " Register variables definition ");
  if (eqs) eqs->PrintRegisterDeclarations(out);
  out << "\n";
  SmallBanner(out, M() + " Wires variables definition ");
  if (eqs) eqs->PrintWireDeclarations(out);
  out << "\n";
}

void PrintInputFunctions(std::ostream& out) {
  SmallBanner(out, M() + " input and sensor functions");
  for (int i = 0; i < SignalCount(); ++i) {
    common::Signal* s = SignalAt(i);
    if (!s) continue;
    const Index& idx = s->GetIndex();
    // This test comes first, so a return signal that is also a sensor gets an input function and
    // no sensor function. For a valued int signal S with variables 4 and 5 the text is "inputS(int
    // val)", which sets SBool_4 to true and SVal_5 to val.
    if (IsInputLike(s)) {
      out << kT << "public void  input" << SignalName(idx) << "(";
      if (s->IsValued()) out << JavaType(SignalValueType(s)) << " val";
      out << ") {\n" << kT << PresenceName(idx) << " = true;\n";
      if (s->IsValued()) out << kT << ValueName(idx) << " = val;\n";
      out << kT << "}\n\n";
    } else if (s->IsSensor()) {
      std::string presence = PresenceName(idx), value = ValueName(idx);
      out << kT << "public " << JavaType(SignalValueType(s)) << " exprSensor" << SignalName(idx)
          << "() {\n"
          << kT << "if ( " << presence << " == false) {\n"
          << kT << presence << " = false;\n"
          << kT << value << " = getInterface().sensor" << SignalName(idx) << "();\n"
          << kT << "}\n"
          << kT << "return " << value << ";\n"
          << kT << "}\n\n";
    }
  }
}

// The execs' status classes, by exec number.
std::string ExecClass(int i) {
  common::Exec* e = ExecAt(i);
  if (!e) GeneratorError("exec " + std::to_string(i) + " is not declared");
  // The name must equal the one PrintExecFiles gives the class: module Abro and return signal R
  // make AbroExecStatusR.
  return M() + "ExecStatus" + SignalName(e->GetReturnSignal());
}

void PrintConstructor(std::ostream& out) {
  common::SortedEquations* eqs = Equations();
  SmallBanner(out, "class constructor");
  out << "\npublic " << M() << "() {\n";
  if (OcMode()) out << kT << "InitialState = " << StartState() << ";\n" << kT << "CurrentState = InitialState;\n";
  // One slot more than there are actions, since actions count from 1 and slot 0 stays null. With
  // 12 actions the size is 13 and the loop below fills 1 to 12.
  out << kT << "ActionArray = new " << M() << "Action[" << GeneratedActionCount() + 1 << "];\n";
  if (OcMode()) out << kT << "Automaton = new OcState[" << StateCount() << "];\n";
  if (SscMode()) out << kT << "Equations = new " << M() << "Equations();\n";
  out << kT << "Interface = new " << M() << "Interface();\n";
  if (ExecCount() > 0) {
    out << kT << "ExecStatusArray = new ExecStatus[" << ExecCount() << "];\n";
  } else {
    out << kT << "ExecStatusArray = null;\n";
  }
  if (SscMode() && TheSettings().variableArrays) {
    out << kT << "W = new boolean [" << (eqs ? eqs->WireVariableCount() : 0) << "];\n"
        << kT << "R = new boolean [" << (eqs ? eqs->RegisterCount() : 0) << "];\n";
  }
  // Initial values are expressions over the machine variable, which the
  // constructor names once before the first of them. Constants with a value
  // take it first, since the variables' values may read them.
  bool named = false;
  for (int i = 0; i < ConstantCount(); ++i) {
    common::Constant* c = ConstantAt(i);
    if (!c || !c->GetValue()) continue;
    // For a module Abro this writes "Abro mAbro = this;". The flag is shared with the loop over
    // the variables, because Java refuses a second local variable of the same name.
    if (!named) out << kT << M() << " " << MachineVar() << " = this;\n";
    named = true;
    out << kT << JavaName(c->GetName() ? c->GetName() : "", "constant") << " = ";
    c->GetValue()->PrintJava(out);
    out << ";\n";
  }
  for (int i = 0; i < VariableCount(); ++i) {
    common::Variable* v = VariableAt(i);
    if (!v || !v->GetValue()) continue;
    if (!named) out << kT << M() << " " << MachineVar() << " = this;\n";
    named = true;
    out << kT << VariableName(v->GetIndex()) << " = ";
    v->GetValue()->PrintJava(out);
    out << ";\n";
  }
  out << "\n";
  if (OcMode()) {
    out << kT << "// Automaton definition\n";
    // Needs a state class for each number below StateCount, which CheckStates verifies once states
    // have been written.
    for (int i = 0; i < StateCount(); ++i) out << kT << "Automaton[" << i << "] = new " << M() << "OcState_" << i << "();\n";
    out << "\n";
  }
  out << kT << "// Action array initialisation\n" << kT << "ActionArray[0] = null;\n";
  for (int i = 1; i <= GeneratedActionCount(); ++i) {
    out << kT << "ActionArray[" << i << "] = new " << M() << "Action_" << i << "();\n";
  }
  out << "\n";
  if (ExecCount() > 0) {
    out << kT << "// Exec status array initialisation\n";
    for (int i = 0; i < ExecCount(); ++i) out << kT << "ExecStatusArray[" << i << "] = new " << ExecClass(i) << "();\n";
    out << "\n";
  }
  if (SscMode() && TheSettings().variableArrays) {
    out << kT << "// Ssc arrays initialisation\n";
    // Has to follow the allocation of W and R above, since Java cannot store into an array that
    // does not exist yet.
    if (eqs) eqs->PrintRegisterInitialisations(out);
    out << "\n" << kT << "for (int i=0; i<" << (eqs ? eqs->WireVariableCount() : 0) << "; i++) {\n"
        << kT << "W[i] = false;\n" << kT << "}\n";
  }
  out << kT << "}\n";
}

// The order inside run matters: inputs set since the last run must still be present when the
// equations read them, so resetInput comes after runEquations. The result is kept in a local
// variable to survive that last step.
void PrintRunMethod(std::ostream& out) {
  SmallBanner(out, "class run method");
  out << "\npublic boolean  run() {\n"
      << kT << "boolean  returnedvalue;\n" << kT << "resetExec();\n"
      << kT << "returnedvalue = Equations.runEquations(this);\n" << kT << "resetInput();\n"
      << kT << "return returnedvalue;\n" << kT << "}\n";
}

}  // namespace

// The class brace opened by PrintHead is still open on return, so text written next to the same
// stream still falls inside the class body.
void PrintMainClass(std::ostream& out) {
  PrintHead(out);
  PrintFields(out);
  PrintMethods(out);
  PrintConstants(out);
  PrintVariables(out);
  PrintRegistersAndWires(out);
  PrintInputFunctions(out);
  PrintConstructor(out);
  if (SscMode()) PrintRunMethod(out);
}

}  // namespace javagen
