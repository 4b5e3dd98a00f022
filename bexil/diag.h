// Fatal input errors of the converter: one line on the standard error stream, status 255.
#ifndef BEXIL_DIAG_H
#define BEXIL_DIAG_H

// Writes "*** " and the formatted text with an end of line, flushes standard output
// and ends the program with status 255. Input texts go in as arguments, never as format.
[[noreturn]] void bexil_fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
