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

net_table_s* build_main(const std::string& blif, const std::string& ctbl) {
  read_ctbl_text(ctbl);
  blif_info_s info;
  if (!read_blif_text(blif, &info)) return nullptr;
  auto* ctx = new bexil_ctx_s;
  ctx->dependency_table = the_dependency_table;
  ctx->reg_table = the_reg_table;
  ctx->controls = the_controls;
  return make_net_table_from_blif(ctx, &info, nullptr);
}

std::string net_section(const net_table_s* table) {
  return captured([&](FILE* out) { print_net_table(out, table); });
}
