// The writers of the generated Java, called by the processor hooks.
#ifndef JAVAGEN_JAVAWRITERS_H
#define JAVAGEN_JAVAWRITERS_H

#include <ostream>
#include <string>

#include "common/Action.h"
#include "common/Index.h"

namespace javagen {

// Predefined functions: whether one is written infix, and its text.
bool IsInfixFunction(const common::Index& f);
std::string PredefinedFunctionText(const common::Index& f);

void PrintHeaderComment(std::ostream& out);
void PrintImports(std::ostream& out);
void PrintActions(std::ostream& out);
void PrintStateClass(std::ostream& out, common::StateBase& state);
// Every state of the module has its class (each state class is numbered below
// the module's number of states, and every branch goes to one of them).
void CheckStates();
void PrintMainClass(std::ostream& out);
void PrintEquationsClass(std::ostream& out);
void PrintTaskClasses();
void PrintDefaultApplication();

}  // namespace javagen

#endif
