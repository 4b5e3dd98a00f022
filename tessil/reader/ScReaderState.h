// Process-wide state of the sc reader shared by its scanner, parser and builder.
#ifndef TESSIL_READER_SCREADERSTATE_H
#define TESSIL_READER_SCREADERSTATE_H

#include <cstddef>
#include <cstdio>

namespace tessil {

void ScReaderNewLine();
// Keeps the text of the token just read for error messages.
void ScReaderSetLastToken(const char* text, std::size_t length);
// A malloc'ed, zero-terminated copy of a token's text; the builder frees it.
char* ScReaderCopyText(const char* text, std::size_t length);
// Value of a run of decimal digits. Values above 2147483648 (the magnitude of the
// most negative int) are a reader error; the grammar narrows further where needed.
long long ScReaderInteger(const char* digits);
// Maps the parser generator's stock messages to this reader's wording.
const char* ScReaderParserMessage(const char* message);
// "<message>, line <n>, last token '<text>'" on the standard error, status 1.
// Like every error of the reader it ends the program by throwing hubkit6::FatalError
// through the generated parser and scanner (both C++); ScReaderRestart then starts
// the next read clean.
[[noreturn]] void ScReaderError(const char* message);
// A fatal scanner error: the message alone on the standard error, status 2.
[[noreturn]] void ScReaderFatal(const char* message);
// The parser's allocator for its grown stacks; ScReaderRestart frees what a read
// ended by an error left.
void* ScReaderStackAlloc(std::size_t size);
void ScReaderStackFree(void* block);
// Resets the generated scanner onto input (defined in the scanner).
void ScReaderResetScanner(FILE* input);

}  // namespace tessil

#endif
