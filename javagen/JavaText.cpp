// Settings, identifiers and shared text pieces of the Java generator.
#include "javagen/JavaText.h"

#include <iostream>
#include <set>

#include "hubkit6/FatalError.h"
#include "javagen/ModelView.h"

namespace javagen {

using common::Index;

// Keeps the settings in one object, made on first use, and turns indexes of the model into the
// Java names, types and default values that the writers print. Names taken from the model pass
// through JavaName, and an index without a declaration ends the run in GeneratorError, so callers
// use the results without testing them. CheckDeclaredNames goes over the whole module for names
// that are fine alone but clash in the Java text. Besides the settings, the only state kept
// between calls is the last module name that M has accepted.
Settings& TheSettings() {
  static Settings settings;
  return settings;
}

const char* const kIndent = "   ";

void SmallBanner(std::ostream& out, const std::string& title) {
  out << "// ---------------------\n// " << title << "\n// ---------------------\n";
}

void LargeBanner(std::ostream& out, const std::string& title) {
  out << "// ======================\n// " << title << "\n// ======================\n";
}

// Flushes normal output first, so that it appears before the error. Callers go on to use the
// pointer they have just tested, which is only right because this function does not return.
void GeneratorError(const std::string& text) {
  std::cout.flush();
  std::cerr << "*** jomba: Error: " << text << std::endl;
  hubkit6::Fail(1);
}

bool IsJavaKeyword(const std::string& word) {
  // The match is exact, so "Int" is free while "int" is not. Words such as "record" and "var",
  // which Java reserves only in some places, are refused everywhere a name stands alone.
  static const std::set<std::string> words = {
      "abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class",
      "const", "continue", "default", "do", "double", "else", "enum", "extends", "final",
      "finally", "float", "for", "goto", "if", "implements", "import", "instanceof", "int",
      "interface", "long", "native", "new", "package", "private", "protected", "public",
      "return", "short", "static", "strictfp", "super", "switch", "synchronized", "this",
      "throw", "throws", "transient", "try", "void", "volatile", "while", "true", "false",
      "null", "_", "var", "yield", "record", "sealed", "permits", "non-sealed"};
  return words.count(word) != 0;
}

// Classes that the generated text names besides its own: the run-time's, and
// those of the Java library it reaches by their simple names or through the
// package "java". A module or type of one of these names would hide it.
static bool IsUsedClassName(const std::string& name) {
  static const std::set<std::string> names = {"OcMachine", "OcState", "ExecStatus", "String", "System", "java"};
  return names.count(name) != 0;
}

// Accepts ASCII letters, digits, "_" and "$", although Java itself allows more letters. A digit
// may not come first: "a1" passes, "1a" does not, and neither does an empty text.
static bool IsIdentifierText(const std::string& s) {
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// With standalone false the name is only a part of a longer one, where a keyword does no harm: a
// signal "int" gives inputint. The result is a reference to the argument itself, which is often a
// temporary made for the call, so copy or print it within the same expression.
const std::string& JavaName(const std::string& name, const char* what, bool standalone) {
  if (!IsIdentifierText(name) || (standalone && IsJavaKeyword(name))) {
    GeneratorError(std::string("the ") + what + " name \"" + name +
               "\" cannot be written as a Java identifier");
  }
  return name;
}

// Adds the name to the set and ends the run when it was there already; the kind is used for the
// message only.
static void Declare(std::set<std::string>& names, const std::string& name, const char* what) {
  if (!names.insert(name).second) {
    GeneratorError(std::string("the ") + what + " name \"" + name + "\" is declared twice in the Java text");
  }
}

void CheckDeclaredNames() {
  // Calling M here also checks the module name itself.
  const std::string m = M();
  // Classes: the generated ones, the run-time's and the declared types.
  std::set<std::string> classes = {m};
  for (int i = 0; i < TypeCount(); ++i) {
    common::Type* t = TypeAt(i);
    if (!t || !t->GetName()) continue;
    std::string name = JavaName(t->GetName(), "type");
    if (IsUsedClassName(name)) GeneratorError("the type name \"" + name + "\" is the name of a class the Java text uses");
    // Only the start of what follows the module name is compared, so in a module Abro the types
    // AbroAction_3 and AbroActionList are both refused. A type named exactly like the module
    // passes here and is caught by Declare, since the set begins with that name.
    if (name.compare(0, m.size(), m) == 0) {
      for (const char* suffix : {"Action", "Interface", "Appli", "Equations", "OcState", "ExecStatus"}) {
        if (name.compare(m.size(), std::string(suffix).size(), suffix) == 0) {
          GeneratorError("the type name \"" + name + "\" is the name of a generated class");
        }
      }
    }
    Declare(classes, name, "type");
  }
  // One exec-status class per exec, named after its return signal.
  std::set<std::string> execs;
  // Two execs with one return signal would need the same class and the same file.
  for (int i = 0; i < ExecCount(); ++i) {
    common::Exec* e = ExecAt(i);
    if (e) Declare(execs, SignalName(e->GetReturnSignal()), "return signal");
  }
  // Fields of the main class: its own, the variables' and the constants'.
  std::set<std::string> fields = {"CurrentState", "InitialState", "Automaton", "ActionArray", "Interface",
                                  "ExecStatusArray", "Equations", "W", "R"};
  for (int i = 0; i < VariableCount(); ++i) {
    if (VariableAt(i)) Declare(fields, VariableName(VariableAt(i)->GetIndex()), "variable");
  }
  // Constants share the set with the variables, whose names are made up: a constant V3 clashes
  // with a nameless variable 3.
  for (int i = 0; i < ConstantCount(); ++i) {
    common::Constant* c = ConstantAt(i);
    if (c) Declare(fields, JavaName(c->GetName() ? c->GetName() : "", "constant"), "constant");
  }
  // Methods named after signals.
  std::set<std::string> methods;
  for (int i = 0; i < SignalCount(); ++i) {
    common::Signal* sig = SignalAt(i);
    if (!sig || !sig->GetName()) continue;
    // Only signals that get a method named after them are compared; others may share a name.
    if (sig->IsInput() || sig->IsReturn() || sig->IsSensor() || sig->IsOutput()) {
      Declare(methods, SignalName(sig->GetIndex()), "signal");
    }
  }
}

std::string M() {
  static std::string checked;
  const char* name = ModuleName();
  std::string m = name ? name : "";
  // The tests run only when the name differs from the last one accepted. The new name is stored
  // after them, so a refused one is not remembered.
  if (m != checked) {
    JavaName(m, "module");
    if (IsUsedClassName(m)) GeneratorError("the module name \"" + m + "\" is the name of a class the Java text uses");
    checked = m;
  }
  return m;
}

// For a module Abro this is mAbro, and Member("SVal_5") gives mAbro.SVal_5.
std::string MachineVar() { return "m" + M(); }
std::string Member(const std::string& name) { return MachineVar() + "." + name; }

// Both tables are indexed by the number of the predefined type and must keep the same order:
// number 2 is String, with "new String()" as its default.
static const char* const kPredefinedTypes[] = {"boolean", "int", "String", "float", "double"};
static const char* const kPredefinedDefaults[] = {"false", "0", "new String()", "0", "0"};

bool IsPredefinedType(const Index& type) { return type.IsPredefined(); }

static int PredefinedTypeNumber(const Index& type) {
  int n = type.Num();
  // The bound 4 is the last index of the two tables; a new entry has to raise it.
  if (n < 0 || n > 4) GeneratorError("predefined type $" + std::to_string(n) + " does not exist");
  return n;
}

static const char* TypeName(const Index& type) {
  common::Type* t = TypeOf(type);
  const char* name = t ? t->GetName() : nullptr;
  if (!name) GeneratorError("type " + std::to_string(type.Num()) + " is not declared");
  return name;
}

std::string JavaType(const Index& type) {
  if (type.IsPredefined()) return kPredefinedTypes[PredefinedTypeNumber(type)];
  return JavaName(TypeName(type), "type");
}

std::string JavaDefault(const Index& type) {
  if (type.IsPredefined()) return kPredefinedDefaults[PredefinedTypeNumber(type)];
  return "new " + JavaType(type) + "()";
}

// Unlike SignalName, this accepts a missing signal or name and returns nothing for it, so that
// variable 5 is then called just Val_5.
static std::string SignalPart(const common::Signal* s) {
  const char* name = s ? s->GetName() : nullptr;
  return name ? JavaName(name, "signal", false) : std::string();
}

// The first rule that fits decides. For variable 7 these give SVal_7 for the value of signal S,
// SBool_7 for its presence, V7Counter for a counter, V7 without a name and X_7 for a name X. The
// number keeps apart variables whose names are equal in the model.
std::string VariableName(const Index& variable) {
  common::Variable* v = VariableOf(variable);
  if (!v) GeneratorError("variable " + std::to_string(variable.Num()) + " is not declared");
  std::string n = std::to_string(variable.Num());
  if (v->GetSigval().IsDefined()) return SignalPart(SignalOf(v->GetSigval())) + "Val_" + n;
  if (v->GetSigbool().IsDefined()) return SignalPart(SignalOf(v->GetSigbool())) + "Bool_" + n;
  if (v->IsCount()) return "V" + n + "Counter";
  // A variable without a name gets the counter's prefix, which no other rule writes alone.
  if (!v->GetName()) return "V" + n;
  return JavaName(v->GetName(), "variable", false) + "_" + n;
}

static common::Signal* CheckedSignal(const Index& signal) {
  common::Signal* s = SignalOf(signal);
  if (!s) GeneratorError("signal " + std::to_string(signal.Num()) + " is not declared");
  return s;
}

std::string SignalName(const Index& signal) {
  common::Signal* s = CheckedSignal(signal);
  if (!s->GetName()) GeneratorError("signal " + std::to_string(signal.Num()) + " has no name");
  return JavaName(s->GetName(), "signal", false);
}

// A signal's presence and value are ordinary variables, so the names here are the very ones
// PrintVariables declares.
std::string PresenceName(const Index& signal) { return VariableName(CheckedSignal(signal)->GetBool()); }
std::string ValueName(const Index& signal) { return VariableName(CheckedSignal(signal)->GetVariable()); }

// The type given on the signal wins; without one, the type of its value variable is used, and a
// signal with neither ends the run.
Index SignalValueType(const common::Signal* s) {
  if (s->GetType().IsDefined()) return s->GetType();
  common::Variable* v = VariableOf(s->GetVariable());
  if (!v) GeneratorError("signal " + std::to_string(s->GetIndex().Num()) + " has no value variable");
  return v->GetType();
}

// Returns the number used in the generated text, which is read from the action's entry and need
// not equal the action's index in the model.
int GeneratedNumber(const Index& action) {
  common::ActionEntry* a = ActionOf(action);
  if (!a) GeneratorError("action " + std::to_string(action.Num()) + " is not declared");
  return a->GetGeneratedNumber().Num();
}

}  // namespace javagen
