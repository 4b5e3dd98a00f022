// Error routine, line counter and token bookkeeping of the sc reader.
#include "tessil/reader/ScReader.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>

#include "hubkit6/FatalError.h"
#include "tessil/reader/ScBuilder.h"
#include "tessil/reader/ScReaderState.h"

namespace tessil {

namespace {

int line = 1;
std::string lastToken;  // text of the last token handed to the parser

// The parser's grown stacks still allocated: an error ends the parse by throwing
// through it, past the place where it frees them.
std::set<void*>& ParserStacks() {
  static std::set<void*> stacks;
  return stacks;
}

// Every error of the reader flushes the standard output first, so that modules
// already printed by the hook are not lost, then ends the program with the status.
[[noreturn]] void Exit(int status) {
  ScFlushStandardOutput();
  hubkit6::Fail(status);
}

}  // namespace

void ScReaderNewLine() { ++line; }

int ScReaderLine() { return line; }

void ScReaderSetLastToken(const char* text, std::size_t length) { lastToken.assign(text, length); }

char* ScReaderCopyText(const char* text, std::size_t length) {
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy == nullptr) ScReaderFatal("out of dynamic memory");
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

long long ScReaderInteger(const char* digits) {
  const long long limit = 2147483648LL;
  long long value = 0;
  for (const char* p = digits; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > limit) ScReaderError("integer out of range");
  }
  return value;
}

const char* ScReaderParserMessage(const char* message) {
  if (std::strcmp(message, "syntax error") == 0) return "parse error";
  if (std::strcmp(message, "memory exhausted") == 0) return "parser stack overflow";
  return message;
}

void ScReaderError(const char* message) {
  ScFlushStandardOutput();
  std::fprintf(stderr, "%s, line %d, last token '", message, line);
  std::fwrite(lastToken.data(), 1, lastToken.size(), stderr);
  std::fputs("'\n", stderr);
  Exit(1);
}

void ScReaderFatal(const char* message) {
  ScFlushStandardOutput();
  std::fprintf(stderr, "%s\n", message);
  Exit(2);
}

void* ScReaderStackAlloc(std::size_t size) {
  void* block = std::malloc(size);
  if (block != nullptr) ParserStacks().insert(block);
  return block;
}

void ScReaderStackFree(void* block) {
  ParserStacks().erase(block);
  std::free(block);
}

void ScReaderRestart(FILE* input) {
  for (void* block : ParserStacks()) std::free(block);
  ParserStacks().clear();
  line = 1;
  lastToken.clear();
  ScReaderResetScanner(input);
  ScBuilder::Current().Reset();
}

bool ScFlushStandardOutput() {
  std::cout.flush();
  bool ok = !std::cout.fail();
  if (std::fflush(stdout) != 0) ok = false;
  if (std::ferror(stdout)) ok = false;
  return ok;
}

}  // namespace tessil

void yyerror(const char* message) { tessil::ScReaderError(message); }
