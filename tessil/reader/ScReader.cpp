// Error routine, line counter and token bookkeeping of the sc reader.
#include "tessil/reader/ScReader.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tessil/reader/ScBuilder.h"
#include "tessil/reader/ScReaderState.h"

namespace {

int line = 1;
std::string lastToken;  // text of the last token handed to the parser

// Every exit of the reader flushes the standard output first, so that modules
// already printed by the hook are not lost.
[[noreturn]] void Exit(int status) {
  ScFlushStandardOutput();
  std::exit(status);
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

void yyerror(const char* message) { ScReaderError(message); }

void ScReaderRestart(FILE* input) {
  line = 1;
  lastToken.clear();
  ScReaderResetScanner(input);
  tessil::ScBuilder::Current().Reset();
}

bool ScFlushStandardOutput() {
  std::cout.flush();
  bool ok = !std::cout.fail();
  if (std::fflush(stdout) != 0) ok = false;
  if (std::ferror(stdout)) ok = false;
  return ok;
}
