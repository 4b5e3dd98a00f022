// Reader of dc files: one call reads one file into a chain of packages.
#ifndef HADEL_DCREADER_H
#define HADEL_DCREADER_H

#include <cstdio>

#include "hadel/DCPackage.h"

namespace hadel {

// Reads the dc text of an open file (the caller closes it) and returns the last
// package read, chained through get_next() to those before it; nullptr after a
// syntax error, which is reported on the standard output. Lexical errors and bad
// indexes end the program with status 1.
DCPackage* dc_parse(FILE* file);
// Opens path, reads it as dc_parse does and closes it. opened is false (and the
// result nullptr) when the file cannot be opened.
DCPackage* dc_parse_path(const char* path, bool& opened);
// The global pragmas at the head of the file read last.
DCPragma* dc_pragmas();
// Debugging aid: prints every token of a file, one a line, on the standard output.
void testlex(FILE* file);

}  // namespace hadel

#endif
