// Helpers of the bexil unit tests: files from texts, reading both inputs, printing.
#ifndef BEXIL_TESTS_BEXILTESTSUPPORT_H
#define BEXIL_TESTS_BEXILTESTSUPPORT_H

#include <cstdio>
#include <string>

#include "bexil/blif.h"
#include "bexil/ctbl.h"
#include "bexil/nettable.h"

// A temporary file holding text, positioned at its start.
FILE* file_with(const std::string& text);
// Everything written to a FILE* by the callback.
template <typename Write>
std::string captured(Write write) {
  char* data = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&data, &size);
  write(out);
  std::fclose(out);
  std::string text(data, size);
  std::free(data);
  return text;
}

// Reads a BLIF text; false when no identifier table was made.
bool read_blif_text(const std::string& text, blif_info_s* info);
// Reads a control table, returning what it echoed.
std::string read_ctbl_text(const std::string& text);
// A control table of a main module with the given dependencies (count, lines).
std::string main_ctbl(int dependencies, const std::string& lines, const std::string& k0 = "k0",
                      const std::string& k1 = "k1");
// Builds the net table of a main module from a BLIF and a control table.
net_table_s* build_main(const std::string& blif, const std::string& ctbl);
// Builds the net table of a submodule from its depth and surface BLIF and a control table.
net_table_s* build_submodule(const std::string& depth, const std::string& surface, const std::string& ctbl);
std::string net_section(const net_table_s* table);

#endif
