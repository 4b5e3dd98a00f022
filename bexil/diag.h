// Fatal input errors of the converter: one line on the standard error stream, status 255.
#ifndef BEXIL_DIAG_H
#define BEXIL_DIAG_H

#include <cstdio>

// Writes "*** " and the formatted text with an end of line, flushes standard output
// and ends the program with status 255. Input texts go in as arguments, never as format.
[[noreturn]] void bexil_fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Opens an input file; when it cannot be opened, writes the system's error text on the
// standard error stream and ends the program with status 255.
FILE* open_input_or_exit(const char* path);

#endif
