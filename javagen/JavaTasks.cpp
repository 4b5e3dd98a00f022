// Exec-status classes, one file per exec, and with "-default" the default
// application, interface and type classes that make the program run alone.
#include <ostream>
#include <sstream>
#include <string>

#include "javagen/JavaFiles.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace javagen {

namespace {

using common::Index;
// Writes the small Java files around the main class, one JavaFile per class, each closed with
// Close so that a write error is reported. PrintTaskClasses gives each exec an abstract class
// whose name ends in "_A"; it holds the reference arguments and passes the value arguments on.
// PrintDefaultApplication adds a main program, an interface class, the declared types and, for
// each exec, an empty subclass of its abstract class. Names checks an exec against its task before
// anything is written for it.
const char* const kT = kIndent;

// What the two writers of exec files need about one exec. Names fills it completely or ends the
// run, so neither pointer is null.
struct ExecNames {
  common::Exec* exec;
  common::Task* task;
  std::string s;  // the return signal's name
  std::string t;  // the task's name
};

ExecNames Names(int i) {
  common::Exec* e = ExecAt(i);
  if (!e) GeneratorError("exec " + std::to_string(i) + " is not declared");
  common::Task* t = TaskOf(e->GetTask());
  if (!t || !t->GetName()) GeneratorError("task of exec " + std::to_string(i) + " is not declared");
  // The abstract start method is declared from the task's arguments but called with the exec's, so
  // unequal counts would give Java text that does not compile.
  if (e->GetReferenceArguments().Size() != t->GetReferenceArguments().Size() ||
      e->GetValueArguments().Size() != t->GetValueArguments().Size()) {
    GeneratorError("exec " + std::to_string(i) + " does not give task " + t->GetName() + " its number of arguments");
  }
  // The task name is checked as part of a longer name: a task called "int" is accepted, because it
  // only appears in fields such as int_0.
  return {e, t, SignalName(e->GetReturnSignal()), JavaName(t->GetName(), "task", false)};
}

// ", <type> E1, <type> E2" for the task's value arguments.
std::string ValueParameters(const common::Task* t) {
  std::string text;
  int i = 1;
  // The text begins with a comma because both callers write the machine parameter first. For an
  // int and a String it is ", int E1, String E2".
  for (const Index& v : t->GetValueArguments()) text += ", " + JavaType(v) + " E" + std::to_string(i++);
  return text;
}

std::string SignalType(const common::Signal* s) { return JavaType(SignalValueType(s)); }

// The class written here has two start methods. The general startExec takes only the machine,
// evaluates the exec's value arguments and passes them to the abstract one named after the return
// signal, which a subclass fills in.
void PrintTaskFile(int i) {
  ExecNames n = Names(i);
  std::string cls = M() + "ExecStatus" + n.s + "_A";
  JavaFile file(cls + ".java");
  std::ostream& out = file.Out();
  out << "// " << cls << "\n"
      << "abstract class " << cls << " extends ExecStatus {\n";
  int k = 0;
  for (const Index& r : n.task->GetReferenceArguments()) {
    std::string field = n.t + "_" + std::to_string(k++);
    // Reference arguments become fields numbered from 0, as P_0 and P_1 for a task P. A declared
    // type needs an object from the start, while a predefined one is left at Java's own default.
    if (IsPredefinedType(r)) {
      out << kT << JavaType(r) << " " << field << ";\n";
    } else {
      out << kT << JavaType(r) << " " << field << " = new " << JavaType(r) << "();\n";
    }
  }
  // A valued return signal's input method takes a value: the signal keeps the
  // one its variable holds.
  common::Signal* ret = SignalOf(n.exec->GetReturnSignal());
  std::string value = ret && ret->IsValued() ? Member(ValueName(ret->GetIndex())) : "";
  out << kT << "public void  returnExec(" << M() << " " << MachineVar() << ") {\n"
      << kT << Member("input") << n.s << "(" << value << ");\n"
      << kT << "}\n"
      << kT << "abstract void  startExec" << n.s << "(" << M() << " " << MachineVar() << ValueParameters(n.task)
      << ");\n"
      << kT << "void  startExec(" << M() << " " << MachineVar() << ") {\n"
      << kT << "startExec" << n.s << "(" << MachineVar();
  // The machine variable is already written as the first argument, so each value is led by a
  // comma.
  for (common::Expression* e : n.exec->GetValueArguments()) {
    out << ",";
    e->PrintJava(out);
  }
  out << ");\n" << kT << "}\n}\n";
  file.Close();
}

void PrintAppliFile() {
  JavaFile file(M() + "Appli.java");
  std::ostream& out = file.Out();
  SmallBanner(out, "Main function definition");
  out << "public class " << M() << "Appli {\n"
      << kT << "public static void main (String[] argv) {\n\n"
      << kT << M() << " " << MachineVar() << " = new " << M() << "();\n"
      << kT << "}\n}";
  file.Close();
}

void PrintInterfaceFile() {
  JavaFile file(M() + "Interface.java");
  std::ostream& out = file.Out();
  SmallBanner(out, "Interface class");
  out << "class " << M() << "Interface {\n\n";
  // A first pass finds which sections are needed, so that a heading is only written when at least
  // one function follows it.
  bool outputs = false, sensors = false;
  for (int i = 0; i < SignalCount(); ++i) {
    common::Signal* s = SignalAt(i);
    if (s && s->IsOutput()) outputs = true;
    if (s && s->IsSensor()) sensors = true;
  }
  if (outputs) {
    out << "// output signal functions\n";
    for (int i = 0; i < SignalCount(); ++i) {
      common::Signal* s = SignalAt(i);
      if (!s || !s->IsOutput()) continue;
      std::string name = SignalName(s->GetIndex());
      // Stays false for a signal without a value and for one of a declared type. An int signal S
      // holding 3 prints "S: 3", but one of a declared type prints just "S".
      bool predefined = false;
      if (s->IsValued()) {
        out << kT << "public void  out" << name << "(" << SignalType(s) << " val) {\n";
        predefined = SignalValueType(s).IsPredefined();
      } else {
        out << kT << "public void  out" << name << "() {\n";
      }
      // Opens a Java string that one of the two branches below closes, together with the call's
      // parenthesis.
      out << kT << "System.out.println(\n\"" << name;
      if (predefined) {
        out << ": \" + val)";
      } else {
        out << "\")";
      }
      out << ";\n" << kT << "}\n";
    }
  }
  if (sensors) {
    out << "// sensors\n";
    for (int i = 0; i < SignalCount(); ++i) {
      common::Signal* s = SignalAt(i);
      if (!s || !s->IsSensor()) continue;
      std::string type = SignalType(s);
      // A default sensor reads nothing and returns the default of its type, such as 0 for int or a
      // new object for a declared type.
      Index t = SignalValueType(s);
      out << kT << "public " << type << " sensor" << SignalName(s->GetIndex()) << " () {\n"
          << kT << "return " << JavaDefault(t) << ";\n" << kT << "}\n";
    }
  }
  if (FunctionCount() > 0) {
    out << "// functions\n";
    for (int i = 0; i < FunctionCount(); ++i) {
      common::Function* f = FunctionAt(i);
      if (!f) continue;
      out << kT << "public " << JavaType(f->GetResult()) << " " << JavaName(f->GetName() ? f->GetName() : "", "function")
          << " (";
      int k = 0;
      for (const Index& a : f->GetArguments()) {
        if (k) out << ", ";
        out << JavaType(a) << " arg" << k++;
      }
      out << ") {\n" << kT << "return " << JavaDefault(f->GetResult()) << ";\n" << kT << "}\n";
    }
  }
  if (ProcedureCount() > 0) {
    out << "// procedures\n";
    for (int i = 0; i < ProcedureCount(); ++i) {
      common::Procedure* p = ProcedureAt(i);
      // Assignment procedures get no method in the interface class.
      if (!p || p->IsAssignment()) continue;
      out << kT << "public void  " << JavaName(p->GetName() ? p->GetName() : "", "procedure") << " (";
      int k = 0;
      for (const Index& r : p->GetReferenceArguments()) {
        if (k) out << ", ";
        out << JavaType(r) << " v" << k++;
      }
      // The comma between the two groups is due only when both have members: two int references
      // and a boolean value give "(int v0, int v1,boolean e0)".
      if (k && !p->GetValueArguments().IsEmpty()) out << ",";
      int j = 0;
      for (const Index& w : p->GetValueArguments()) {
        if (j) out << ", ";
        out << JavaType(w) << " e" << j++;
      }
      out << ") {}\n";
    }
  }
  out << "}";
  file.Close();
}

// Each declared type becomes a class with an empty constructor, which the "new" texts of
// JavaDefault rely on.
void PrintTypeFiles() {
  for (int i = 0; i < TypeCount(); ++i) {
    common::Type* t = TypeAt(i);
    if (!t) continue;
    std::string name = JavaName(t->GetName() ? t->GetName() : "", "type");
    JavaFile file(name + ".java");
    std::ostream& out = file.Out();
    out << "class " << name << " {\n" << kT << "public " << name << "(){}\n";
    // The type's indexes 1, 2 and 3 decide whether the class gets eq, neq and cond. The first two
    // compare object identity, so two separate objects are unequal whatever they hold.
    if (t->GetTypeIndex(1).IsDefined()) {
      out << kT << "public boolean  eq(" << name << " arg) {\n" << kT << "return this == arg;\n" << kT << "}\n";
    }
    if (t->GetTypeIndex(2).IsDefined()) {
      out << "public boolean  neq(" << name << " arg) {\n" << kT << "return this != arg;\n" << kT << "}\n";
    }
    if (t->GetTypeIndex(3).IsDefined()) {
      out << kT << "public " << name << " cond(boolean  b, " << name << " t1, " << name << " t2) {\n"
          << kT << "if (b) {\n" << kT << "return t1;\n" << kT << "} else {\n" << kT << "return t2;\n"
          << kT << "}\n" << kT << "}\n";
    }
    out << "}\n";
    file.Close();
  }
}

// The parameter list comes from the same ValueParameters call as in PrintTaskFile. If the two
// differed, the abstract method would stay open and the constructor of the main class could not
// create the object. The empty body means that a started task does nothing and does not return.
void PrintExecFiles() {
  for (int i = 0; i < ExecCount(); ++i) {
    ExecNames n = Names(i);
    std::string cls = M() + "ExecStatus" + n.s;
    JavaFile file(cls + ".java");
    std::ostream& out = file.Out();
    out << "class " << cls << " extends " << cls << "_A {\n"
        << "      void  startExec" << n.s << "(" << M() << " " << MachineVar() << ValueParameters(n.task) << ")"
        << "{}\n}\n";
    file.Close();
  }
}

}  // namespace

// The file name depends on the return signal alone, so two execs with the same one would write the
// same file; CheckDeclaredNames refuses such a module.
void PrintTaskClasses() {
  for (int i = 0; i < ExecCount(); ++i) PrintTaskFile(i);
}

// The four steps write separate files and none reads what another wrote, so their order is free.
void PrintDefaultApplication() {
  PrintAppliFile();
  PrintInterfaceFile();
  PrintTypeFiles();
  PrintExecFiles();
}

}  // namespace javagen
