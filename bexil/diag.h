// Fatal input errors of the converter: one line on the standard error stream, status 255.
#ifndef BEXIL_DIAG_H
#define BEXIL_DIAG_H

namespace bexil {

// Flushes standard output, writes "*** " and the formatted text with an end of line on
// the standard error stream and ends the run with status 255 (hubkit6::FatalError).
// Input texts go in as arguments, never as format.
[[noreturn, gnu::format(printf, 1, 2)]] void bexil_fatal(const char* format, ...);

}  // namespace bexil

#endif
