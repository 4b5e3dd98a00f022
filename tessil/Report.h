// The library's own error and warning lines, and checked number conversion for readers.
#ifndef TESSIL_REPORT_H
#define TESSIL_REPORT_H

#include <string>

namespace tessil {

// Flushes the standard output, writes "ERROR : ", the text and a newline on the standard
// error stream and ends the program with 1 (throws hubkit6::FatalError).
[[noreturn]] void ReportError(const char* text);
[[noreturn]] void ReportError(const std::string& text);
// Writes "WARNING : ", the text and a newline on the standard error stream.
void ReportWarning(const char* text);
void ReportWarning(const std::string& text);

// Decimal conversion with an optional leading '-'. False (value untouched) when the text
// is empty, holds anything but digits, or the number does not fit an int.
bool ParseInt(const char* text, int& value);
// The same, reporting "number out of range: <text>" through ReportError on failure.
int CheckedInt(const char* text);

}  // namespace tessil

#endif
