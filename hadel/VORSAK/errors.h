// Error exits and message routines of hadel. Every message is plain text that is
// written as it stands; callers compose it before the call.
#ifndef HADEL_VORSAK_ERRORS_H
#define HADEL_VORSAK_ERRORS_H

#include <string>

namespace vorsak {

// Writes "<tool name> Error :", a newline, the message and a newline on the
// standard error stream, then ends the program with status 1 (throws
// hubkit6::FatalError).
[[noreturn]] void Error(const std::string& message);
// Writes "Sorry, Internal Error :", a newline, the message and a newline on the
// standard error stream, then ends the program with status 1 as Error does.
[[noreturn]] void IError(const std::string& message);
// As Error with "Warning"; the program goes on.
void Warning(const std::string& message);

void set_errors_tool_name(const std::string& name);  // default: one blank
void set_verbose_mode();
int Verbose(const std::string& message);  // prints while verbose; returns the mode
int Verbose();
void GError(const std::string& message);  // prints and counts the error
void GErrorRecover();  // ends the program with status 1 when errors were counted

}  // namespace vorsak

#endif
