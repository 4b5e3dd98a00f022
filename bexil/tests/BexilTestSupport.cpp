// Helpers of the bexil unit tests.
#include "bexil/tests/BexilTestSupport.h"

#include "bexil/writer.h"

FILE* file_with(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

bool read_blif_text(const std::string& text, blif_info_s* info) {
  FILE* f = file_with(text);
  bool ok = read_blif_file(f, info);
  std::fclose(f);
  return ok;
}

std::string read_ctbl_text(const std::string& text) {
  FILE* in = file_with(text);
  std::string echo = captured([&](FILE* out) { read_ctbl_file(in, out); });
  std::fclose(in);
  return echo;
}

std::string main_ctbl(int dependencies, const std::string& lines, const std::string& k0,
                      const std::string& k1) {
  return "sc8: main:\nmodule: m\npauses: 0\nend:\ndependencies: " + std::to_string(dependencies) + "\n" +
         lines + "end:\ncontrols: 0\nreturn: " + k0 + " 0 halting: " + k1 + "\nend:\nendmodule:\n";
}

namespace {

bexil_ctx_s* context_of(const std::string& ctbl, int is_submodule) {
  read_ctbl_text(ctbl);
  auto* ctx = new bexil_ctx_s;
  ctx->is_submodule = is_submodule;
  ctx->dependency_table = the_dependency_table;
  ctx->reg_table = the_reg_table;
  ctx->controls = the_controls;
  return ctx;
}

}  // namespace

net_table_s* build_main(const std::string& blif, const std::string& ctbl) {
  bexil_ctx_s* ctx = context_of(ctbl, 0);
  blif_info_s info;
  if (!read_blif_text(blif, &info)) return nullptr;
  return make_net_table_from_blif(ctx, &info, nullptr);
}

net_table_s* build_submodule(const std::string& depth, const std::string& surface, const std::string& ctbl) {
  bexil_ctx_s* ctx = context_of(ctbl, 1);
  blif_info_s depth_info, surface_info;
  if (!read_blif_text(depth, &depth_info) || !read_blif_text(surface, &surface_info)) return nullptr;
  return make_net_table_from_blif(ctx, &depth_info, &surface_info);
}

std::string net_section(const net_table_s* table) {
  return captured([&](FILE* out) { print_net_table(out, table); });
}
