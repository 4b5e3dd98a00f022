// Shared pieces of the reader fuzzers. A reader ends on an error by throwing
// hubkit6::FatalError: RunGuarded catches it and the next input starts afresh. Aborts
// and sanitizer reports stay fatal: those are the findings.
#ifndef TESSIL_READER_FUZZ_FUZZHARNESS_H
#define TESSIL_READER_FUZZ_FUZZHARNESS_H

#include <cstddef>
#include <cstdint>
#include <ostream>

namespace tessil {

// Runs read(context); false when it ended through a fatal error.
bool RunGuarded(void (*read)(void*), void* context);

// A stream that discards everything, so that printing costs no output.
std::ostream& NullStream();

// True for inputs holding a number of seven digits or more: a declared count that large
// only measures how fast the tables allocate or the reader reaches the end.
bool HasLongNumber(const std::uint8_t* data, std::size_t size);

}  // namespace tessil

#endif
