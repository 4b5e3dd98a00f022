// Helpers of the bexil unit tests.
#include "bexil/tests/BexilTestSupport.h"

#include <regex>

#include "bexil/writer.h"

namespace bexil {

bool contains_match(const std::string& text, const std::string& pattern) {
  // The search accepts a match anywhere in the text, so a pattern that must cover the whole of it
  // carries its own ^ and $.
  return std::regex_search(text, std::regex(pattern, std::regex::extended));
}

FILE* file_with(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  // Writing leaves the position at the end, and C requires a repositioning between writing and
  // reading one stream.
  std::rewind(f);
  return f;
}

namespace {

// A file of the text, closed however its reading ends.
struct TextFile {
  explicit TextFile(const std::string& text) : file(file_with(text)) {}
  ~TextFile() { std::fclose(file); }
  // A copy would close the same FILE a second time in its destructor.
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  FILE* file;
};

}  // namespace

bool read_blif_text(const std::string& text, blif_info_s* info, int* syntax_errors) {
  TextFile in(text);
  int errors = 0;
  bool ok = read_blif_file(in.file, info, &errors);
  if (syntax_errors) *syntax_errors += errors;
  return ok;
}

std::string read_ctbl_text(const std::string& text, ctbl_tables_s* tables) {
  TextFile in(text);
  ctbl_tables_s read;
  // The read fills a local, so when it throws, captured closes its stream and rethrows, and
  // *tables keeps what it held.
  std::string echo = captured([&](FILE* out) { read = read_ctbl_file(in.file, out); });
  if (tables) *tables = std::move(read);
  return echo;
}

std::string main_ctbl(int dependencies, const std::string& lines, const std::string& k0,
                      const std::string& k1) {
  // The count is written as given, not derived from lines, so a caller can make them disagree.
  // Since "end:" follows lines directly, a non-empty lines has to end with a newline.
  return "sc8: main:\nmodule: m\npauses: 0\nend:\ndependencies: " + std::to_string(dependencies) + "\n" +
         lines + "end:\ncontrols: 0\nreturn: " + k0 + " 0 halting: " + k1 + "\nend:\nendmodule:\n";
}

namespace {

// The paths and FILE pointers stay null, because the netlists are handed over already read.
bexil_ctx_s context_of(const std::string& ctbl, int is_submodule) {
  ctbl_tables_s tables;
  read_ctbl_text(ctbl, &tables);
  bexil_ctx_s ctx;
  ctx.is_submodule = is_submodule;
  ctx.dependency_table = std::move(tables.dependency_table);
  ctx.reg_table = std::move(tables.reg_table);
  ctx.controls = std::move(tables.controls);
  return ctx;
}

}  // namespace

net_table_s build_main(const std::string& blif, const std::string& ctbl) {
  bexil_ctx_s ctx = context_of(ctbl, 0);
  blif_info_s info;
  if (!read_blif_text(blif, &info)) {
    // ADD_FAILURE records the failure without returning, which works in a function with a result,
    // where an ASSERT would not compile. The caller goes on with an empty table.
    ADD_FAILURE() << "no model read";
    return {};
  }
  return make_net_table_from_blif(&ctx, &info, nullptr);
}

net_table_s build_submodule(const std::string& depth, const std::string& surface, const std::string& ctbl) {
  bexil_ctx_s ctx = context_of(ctbl, 1);
  blif_info_s depth_info, surface_info;
  if (!read_blif_text(depth, &depth_info) || !read_blif_text(surface, &surface_info)) {
    ADD_FAILURE() << "no model read";
    return {};
  }
  return make_net_table_from_blif(&ctx, &depth_info, &surface_info);
}

std::string net_section(const net_table_s& table) {
  return captured([&](FILE* out) { print_net_table(out, table); });
}

}  // namespace bexil
