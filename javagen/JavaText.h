// Settings of the Java generator and the small text pieces every writer of the
// generated Java shares: identifiers, type texts, banners, fatal name errors.
#ifndef JAVAGEN_JAVATEXT_H
#define JAVAGEN_JAVATEXT_H

#include <ostream>
#include <string>
#include <vector>

#include "common/Declarations.h"
#include "common/Index.h"

namespace javagen {

// Process-wide settings, fixed at start-up.
struct Settings {
  bool ocMode = true;        // automaton input; false: sorted equations
  bool defaultApplication = false;
  bool variableArrays = true;
  std::vector<std::string> packages;  // newest "-p" first
};
Settings& TheSettings();
inline bool OcMode() { return TheSettings().ocMode; }
inline bool SscMode() { return !TheSettings().ocMode; }

// Fixed texts.
extern const char* const kIndent;  // three blanks
void SmallBanner(std::ostream& out, const std::string& title);
void LargeBanner(std::ostream& out, const std::string& title);

// A name from the module used in Java text. It must be a Java identifier and,
// when it stands alone (not as the first piece of a longer identifier), no Java
// keyword or literal; anything else ends the run with a clear error.
const std::string& JavaName(const std::string& name, const char* what, bool standalone = true);
bool IsJavaKeyword(const std::string& word);

// Names that two things of the module would both declare in one Java scope
// (a type and a generated class, two constants, two signals' methods) end the
// run with a clear error instead of giving Java that does not compile.
void CheckDeclaredNames();

// Ends the run with a one-line error on the standard error stream, status 1.
[[noreturn]] void GeneratorError(const std::string& text);

// <M>, "m"<M> and "m"<M>".".
std::string M();
std::string MachineVar();
std::string Member(const std::string& name);

// Java type and default value of a type index.
std::string JavaType(const common::Index& type);
std::string JavaDefault(const common::Index& type);
bool IsPredefinedType(const common::Index& type);

// Identifiers of variables and signals.
std::string VariableName(const common::Index& variable);
std::string SignalName(const common::Index& signal);
std::string PresenceName(const common::Index& signal);  // the signal's presence variable
std::string ValueName(const common::Index& signal);     // its value variable

// The type of a valued signal: its own, else its value variable's.
common::Index SignalValueType(const common::Signal* s);

// The generated number of an action, written in Java text.
int GeneratedNumber(const common::Index& action);

}  // namespace javagen

#endif
