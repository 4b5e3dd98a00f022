// Entry points of the sc version 8 reader: the parser, its scanner and error
// routine, the per-module hook that every program defines, and reader control.
#ifndef TESSIL_READER_SCREADER_H
#define TESSIL_READER_SCREADER_H

#include <cstdio>

// Reads the whole input (the standard input unless ScReaderRestart chose another
// stream); returns 0 at its end. Every error ends the program: the message is
// printed and hubkit6::FatalError carries the status (1, or 2 for a scanner error)
// to the program's main.
int yyparse();
int yylex();
// Writes "<message>, line <n>, last token '<text>'" and ends the program with 1.
void yyerror(const char* message);

namespace tessil {

class ScModule;

// Defined by each program: receives every module right after its "endmodule:",
// before the next token is read. The module stays alive until the program ends.
void ProcessScModule(tessil::ScModule* module);

// Starts reading afresh from input: line 1, normal scanner mode, no module open,
// nothing left of a read that an error ended.
void ScReaderRestart(FILE* input);
// The current line number (newlines inside strings and pragmas do not count).
int ScReaderLine();

// Flushes the standard output (C and C++ streams). False when a write to it failed
// at any time, so a program can report the error instead of ending with 0.
bool ScFlushStandardOutput();

}  // namespace tessil

#endif
