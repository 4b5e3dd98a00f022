// Helpers of the bexil unit tests: files from texts, reading both inputs, printing.
#ifndef BEXIL_TESTS_BEXILTESTSUPPORT_H
#define BEXIL_TESTS_BEXILTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bexil/blif.h"
#include "bexil/ctbl.h"
#include "bexil/nettable.h"
#include "hubkit6/tests/AsProgram.h"

namespace bexil {

// A temporary file holding text, positioned at its start.
FILE* file_with(const std::string& text);
// Everything written to a FILE* by the callback (which may throw).
template <typename Write>
std::string captured(Write write) {
  char* data = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&data, &size);
  auto close = [&] {
    std::fclose(out);
    std::string text(data, size);
    std::free(data);
    return text;
  };
  try {
    write(out);
  } catch (...) {
    close();
    throw;
  }
  return close();
}

// Whether text holds a match of pattern (an extended regular expression).
bool contains_match(const std::string& text, const std::string& pattern);
// Runs body, which must end the run with a fatal error of status 255 whose message on
// the standard error stream matches pattern (an extended regular expression, searched).
template <typename Body>
void expect_fatal(Body body, const std::string& pattern) {
  hubkit6::FatalRun run = hubkit6::RunToFatal(body);
  EXPECT_EQ(run.status, 255) << run.errorText;
  EXPECT_TRUE(contains_match(run.errorText, pattern)) << "message: " << run.errorText << "pattern: " << pattern;
}
// Reads a BLIF text; false when no identifier table was made. Adds the syntax errors
// reported to *syntax_errors when given.
bool read_blif_text(const std::string& text, blif_info_s* info, int* syntax_errors = nullptr);
// Reads a control table into *tables (when given), returning what it echoed.
std::string read_ctbl_text(const std::string& text, ctbl_tables_s* tables = nullptr);
// A control table of a main module with the given dependencies (count, lines).
std::string main_ctbl(int dependencies, const std::string& lines, const std::string& k0 = "k0",
                      const std::string& k1 = "k1");
// Builds the net table of a main module from a BLIF and a control table.
net_table_s build_main(const std::string& blif, const std::string& ctbl);
// Builds the net table of a submodule from its depth and surface BLIF and a control table.
net_table_s build_submodule(const std::string& depth, const std::string& surface, const std::string& ctbl);
std::string net_section(const net_table_s& table);

}  // namespace bexil

#endif
