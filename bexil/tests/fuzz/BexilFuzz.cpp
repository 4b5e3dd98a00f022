// libFuzzer target of bexil's two readers and the net building behind them. An input is
// a control table and a BLIF netlist separated by the first NUL byte (without one, the
// whole input is the netlist, converted with a control table of a main module whose
// controls are k0 and k1). Fatal errors of the input return to the harness.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bexil/blif.h"
#include "bexil/ctbl.h"
#include "bexil/nettable.h"
#include "bexil/squeeze.h"
#include "bexil/writer.h"
#include "tessil/reader/fuzz/FuzzHarness.h"

namespace {

const char kMainTable[] =
    "sc8: main:\nmodule: m\npauses: 0\nend:\ndependencies: 0\nend:\ncontrols: 0\n"
    "return: k0 0 halting: k1\nend:\nendmodule:\n";

struct Input {
  std::string ctbl;
  std::string blif;
  FILE* null;
};

// A file reading text; the caller closes it.
FILE* reading(std::string& text) { return fmemopen(text.data(), text.size(), "r"); }

void Convert(void* context) {
  auto* input = static_cast<Input*>(context);
  FILE* ctbl = reading(input->ctbl);
  FILE* blif = reading(input->blif);
  if (ctbl == nullptr || blif == nullptr) {
    if (ctbl) std::fclose(ctbl);
    if (blif) std::fclose(blif);
    return;
  }
  bexil::bexil_ctx_s ctx;
  // Whatever happens, both files are closed before the harness takes over.
  struct Closer {
    FILE* a;
    FILE* b;
    ~Closer() {
      std::fclose(a);
      std::fclose(b);
    }
  } closer{ctbl, blif};
  bexil::ctbl_tables_s tables = bexil::read_ctbl_file(ctbl, input->null);
  ctx.dependency_table = std::move(tables.dependency_table);
  ctx.reg_table = std::move(tables.reg_table);
  ctx.controls = std::move(tables.controls);
  bexil::blif_info_s info;
  if (!bexil::read_blif_file(blif, &info, &ctx.blif_syntax_errors)) return;
  bexil::net_table_s table = bexil::make_net_table_from_blif(&ctx, &info, nullptr);
  bexil::check_no_combinational_cycle(table);
  bexil::print_net_table(input->null, bexil::squeeze_net_table(std::move(table)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static FILE* devNull = std::fopen("/dev/null", "w");
  const char* text = reinterpret_cast<const char*>(data);
  const void* nul = std::memchr(data, 0, size);
  Input input;
  input.null = devNull;
  if (nul == nullptr) {
    input.ctbl = kMainTable;
    input.blif.assign(text, size);
  } else {
    std::size_t cut = static_cast<const std::uint8_t*>(nul) - data;
    input.ctbl.assign(text, cut);
    input.blif.assign(text + cut + 1, size - cut - 1);
  }
  if (input.ctbl.empty() || input.blif.empty()) return 0;  // fmemopen wants a buffer
  tessil::RunGuarded(Convert, &input);
  return 0;
}
