// Shared pieces of the reader fuzzers. The readers end the program on every error by
// design, so a fuzzer is linked with exit() wrapped (-Wl,--wrap=exit): an exit during
// RunGuarded jumps back to it and the next input starts afresh (what the abandoned frames
// held is leaked). Aborts and sanitizer reports stay fatal: those are the findings.
#ifndef TESSIL_READER_FUZZ_FUZZHARNESS_H
#define TESSIL_READER_FUZZ_FUZZHARNESS_H

#include <cstddef>
#include <cstdint>
#include <ostream>

// Runs read(context); false when it ended through exit().
bool RunGuarded(void (*read)(void*), void* context);

// A stream that discards everything, so that printing costs no output.
std::ostream& NullStream();

// True for inputs holding a number of seven digits or more: a declared count that large
// only measures how fast the tables allocate or the reader reaches the end.
bool HasLongNumber(const std::uint8_t* data, std::size_t size);

#endif
