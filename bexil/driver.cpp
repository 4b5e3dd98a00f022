// bexil: a BLIF netlist (or a depth and a surface netlist) and a control table in,
// one sc module out on standard output.
#include "bexil/driver.h"

#include <cstdio>
#include <cstring>

#include "bexil/ctbl.h"
#include "bexil/diag.h"
#include "bexil/squeeze.h"
#include "bexil/writer.h"
#include "hubkit6/FatalError.h"
#include "hubkit6/version.h"

namespace bexil {

using namespace hubkit6;

namespace {

[[noreturn]] void usage() {
  std::fputs("usage:     bexil -ctbl CTBLFILE BLIFFILE\n", stderr);
  std::fputs("      or   bexil -ctbl CTBLFILE -sblif SURFACE_BLIF DEPTH_BLIF\n", stderr);
  Fail(255);
}

FILE* open_or_fail(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (file == nullptr) {
    std::perror("");
    Fail(255);
  }
  return file;
}

}  // namespace

std::unique_ptr<bexil_ctx_s> parse_command_line(int argc, char** argv) {
  auto ctx = std::make_unique<bexil_ctx_s>();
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
      ctx->nosqueezeflag = 1;
    } else if (std::strcmp(arg, "-version") == 0) {
      Information::DisplayVersion();
      return nullptr;
    } else if (std::strcmp(arg, "-info") == 0) {
      Information::DisplayInfo();
      return nullptr;
    } else if (std::strcmp(arg, "-help") == 0) {
      return nullptr;
    } else {
      ctx->blif_path = arg;
    }
  }
  if (ctx->ctbl_path == nullptr || ctx->blif_path == nullptr) usage();
  return ctx;
}

int bexil_main(int argc, char** argv) {
  Information::SetProcessorInformation("bexil", "blif + ctbl --> sc8");
  std::unique_ptr<bexil_ctx_s> ctx = parse_command_line(argc, argv);
  if (ctx == nullptr) return 0;  // "-help", "-version" or "-info" has ended the run

  // Every input is opened before anything is written, so that a missing file leaves
  // no half module on standard output.
  FILE* ctbl = open_or_fail(ctx->ctbl_path);
  ctx->blif_file = open_or_fail(ctx->blif_path);
  if (ctx->is_submodule) ctx->sblif_file = open_or_fail(ctx->sblif_path);

  // The control table's declaration part is the first half of the module.
  ctbl_tables_s tables = read_ctbl_file(ctbl, stdout);
  std::fputc('\n', stdout);
  ctx->reg_table = std::move(tables.reg_table);
  ctx->dependency_table = std::move(tables.dependency_table);
  ctx->controls = std::move(tables.controls);
  std::fclose(ctbl);

  net_table_s table = make_net_table(ctx.get());
  // A cyclic module is refused here rather than by every program that reads it.
  check_no_combinational_cycle(table);
  // Copy nets come from BLIF outputs and buffers; they are removed unless asked not to.
  if (!ctx->nosqueezeflag) table = squeeze_net_table(std::move(table));
  print_net_table(stdout, table);
  std::fputs("endmodule:\n", stdout);

  if (std::fflush(stdout) != 0 || std::ferror(stdout)) bexil_fatal("cannot write the standard output");
  // A netlist whose reading dropped lines is not a faithful module.
  return ctx->blif_syntax_errors > 0 ? 255 : 0;
}

}  // namespace bexil
