// bexil: a BLIF netlist (or a depth and a surface netlist) and a control table in,
// one sc module out on standard output.
#include "bexil/driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bexil/ctbl.h"
#include "bexil/diag.h"
#include "bexil/writer.h"
#include "hubkit6/version.h"

using namespace hubkit6;

int nosqueezeflag = 0;

namespace {

[[noreturn]] void usage() {
  std::fputs("usage:     bexil -ctbl CTBLFILE BLIFFILE\n", stderr);
  std::fputs("      or   bexil -ctbl CTBLFILE -sblif SURFACE_BLIF DEPTH_BLIF\n", stderr);
  std::exit(255);
}

FILE* open_or_fail(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (file == nullptr) {
    std::perror("");
    std::exit(255);
  }
  return file;
}

}  // namespace

bexil_ctx_s* parse_command_line(int argc, char** argv) {
  auto* ctx = new bexil_ctx_s;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-sblif") == 0) {
      if (i + 1 >= argc || ctx->sblif_path) usage();
      ctx->sblif_path = argv[++i];
      ctx->is_submodule = 1;
    } else if (std::strcmp(arg, "-ctbl") == 0) {
      if (i + 1 >= argc || ctx->ctbl_path) usage();
      ctx->ctbl_path = argv[++i];
    } else if (std::strcmp(arg, "-nosqueeze") == 0) {
      nosqueezeflag = 1;
    } else if (std::strcmp(arg, "-version") == 0) {
      Information::DisplayVersion();
      std::exit(0);
    } else if (std::strcmp(arg, "-info") == 0) {
      Information::DisplayInfo();
      std::exit(0);
    } else if (std::strcmp(arg, "-help") == 0) {
      std::exit(0);
    } else {
      ctx->blif_path = arg;
    }
  }
  if (ctx->ctbl_path == nullptr || ctx->blif_path == nullptr) usage();
  return ctx;
}

int bexil_main(int argc, char** argv) {
  Information::SetProcessorInformation("bexil", "blif + ctbl --> sc8");
  bexil_ctx_s* ctx = parse_command_line(argc, argv);

  // Every input is opened before anything is written, so that a missing file leaves
  // no half module on standard output.
  FILE* ctbl = open_or_fail(ctx->ctbl_path);
  ctx->blif_file = open_or_fail(ctx->blif_path);
  if (ctx->is_submodule) ctx->sblif_file = open_or_fail(ctx->sblif_path);

  // The control table's declaration part is the first half of the module.
  read_ctbl_file(ctbl, stdout);
  std::fputc('\n', stdout);
  ctx->reg_table = the_reg_table;
  ctx->dependency_table = the_dependency_table;
  ctx->controls = the_controls;
  std::fclose(ctbl);

  net_table_s* table = make_net_table(ctx);
  // A cyclic module is refused here rather than by every program that reads it.
  check_no_combinational_cycle(table);
  // Copy nets come from BLIF outputs and buffers; they are removed unless asked not to.
  if (!nosqueezeflag) table = squeeze_net_table(table);
  print_net_table(stdout, table);
  std::fputs("endmodule:\n", stdout);

  if (std::fflush(stdout) != 0 || std::ferror(stdout)) bexil_fatal("cannot write the standard output");
  // A netlist whose reading dropped lines is not a faithful module.
  return blif_syntax_errors > 0 ? 255 : 0;
}
