// Table-driven command-line manager of the utility package.
#include "hadel/VORSAK/args.h"

#include <cstdio>
#include <cstring>

namespace vorsak {

namespace {
// Matches each argument against an option table and calls the chosen row's handler, which may
// consume further arguments through next() because it moves the same curarg that parse steps on.
// Both parse and usage scan until the closing row, so a table must have one.
bool closing(const ArgToken& t) { return t.mode == ARG_ATOME && (t.key == nullptr || *t.key == '\0'); }
}  // namespace

void ArgsMng::parse(int c, char** v, const ArgToken* table) {
  argc = c;
  argv = v;
  tokens = table;
  for (curarg = 1; curarg < argc; ++curarg) {
    const ArgToken* row = tokens;
    while (!closing(*row) && !(row->mode == ARG_ATOME && std::strcmp(row->key, argv[curarg]) == 0)) ++row;
    if (row->treat != nullptr) row->treat(*this, row->param);
  }
}

const char* ArgsMng::current() const { return curarg < argc ? argv[curarg] : nullptr; }

const char* ArgsMng::next() {
  // Stopping at argc lets a handler call this repeatedly at the end and still get nullptr.
  if (curarg < argc) ++curarg;
  return current();
}

void ArgsMng::usage(bool all) const {
  if (tokens == nullptr) return;
  for (const ArgToken* row = tokens; !closing(*row); ++row) {
    if (!row->used && !all) continue;
    if (row->mode == ARG_SECTION)
      std::fprintf(stderr, "%s\n", row->comment ? row->comment : "");
    else
      std::fprintf(stderr, "    %s %s\n", row->key, row->comment ? row->comment : "");
  }
}

}  // namespace vorsak
