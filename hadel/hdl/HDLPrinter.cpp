// The hadel driver: option analysis, reading of each dc file, printing.
#include "hadel/hdl/HDLPrinter.h"

#include <pthread.h>

#include <exception>
#include <iterator>

#include "hadel/DCReader.h"
#include "hadel/VORSAK/args.h"
#include "hadel/VORSAK/errors.h"
#include "hubkit6/version.h"

namespace hadel::hdl {

using vorsak::Error;

namespace {

// The languages, the default first. Another language is a printer of its own
// and a row here.
const HDLBackEnd kBackEnds[] = {
    {nullptr, ".v", printPackageVerilog},
    {"-vhdl", ".vhd", printPackageVhdl},
};

enum Option { DATAFILE, SMV, BIT8, BIT16, BIT32, UNSORTED, BASENAME, INFO, VERSION, OTHER, BACK_END };

}  // namespace

// The option walk: the printer it fills, and the end of the walk at "-info"
// or "-version".
struct HDLPrinter::Options : vorsak::ArgsMng {
  explicit Options(HDLPrinter& p) : printer(p) {}
  void stop() {
    stopped = true;
    curarg = argc;
  }
  HDLPrinter& printer;
  bool stopped = false;
};

void HDLPrinter::setIntegerWidth(VERILOGInteger width) {
  if (verilog_integer_flag_) Error("'HDLPrinter::analyse options' :  integer size yet set\n");
  verilog_integer_flag_ = true;
  verilog_integer_ = width;
}

void HDLPrinter::treatOption(vorsak::ArgsMng& mng, int option) {
  Options& options = static_cast<Options&>(mng);
  HDLPrinter& p = options.printer;
  switch (option) {
    case DATAFILE: p.datafile_flag_ = true; break;
    case SMV: p.smv_flag_ = true; break;
    case BIT8: p.setIntegerWidth(HUIT); break;
    case BIT16: p.setIntegerWidth(SEIZE); break;
    case BIT32: p.setIntegerWidth(TRENTEDEUX); break;
    case UNSORTED: p.sorted_flag_ = false; break;
    case BASENAME: {
      const char* name = options.next();
      if (name == nullptr) Error("'HDLPrinter::analyse option : basename not supplied\n");
      p.setBasename(name);
      break;
    }
    case INFO:
      hubkit6::Information::DisplayInfo();
      options.stop();
      break;
    case VERSION:
      hubkit6::Information::DisplayVersion();
      options.stop();
      break;
    case OTHER:
      // Unknown options are ignored; every other argument is an input file.
      if (options.current()[0] != '-') p.input_files_.push_back(options.current());
      break;
    default: p.back_end_ = &kBackEnds[option - BACK_END]; break;
  }
}

bool HDLPrinter::analyseOptions(int argc, char** argv) {
  hubkit6::Information::SetProcessorInformation("hadel", "dc->hdl");
  back_end_ = &kBackEnds[0];
  using vorsak::ARG_ATOME;
  std::vector<vorsak::ArgToken> table = {
      {ARG_ATOME, 1, "-datafile", treatOption, DATAFILE, "include the package's data file"},
      {ARG_ATOME, 1, "-smv", treatOption, SMV, "module main, initial block, guarded always blocks"},
      {ARG_ATOME, 1, "-8bit", treatOption, BIT8, "Integer as 8 bits"},
      {ARG_ATOME, 1, "-16bit", treatOption, BIT16, "Integer as 16 bits"},
      {ARG_ATOME, 1, "-32bit", treatOption, BIT32, "Integer as 32 bits"},
      {ARG_ATOME, 1, "-unsorted", treatOption, UNSORTED, "separate assignments"},
      {ARG_ATOME, 1, "-B", treatOption, BASENAME, "<name> of every output file"},
      {ARG_ATOME, 1, "-info", treatOption, INFO, "print the version record"},
      {ARG_ATOME, 1, "-version", treatOption, VERSION, "print the version line"},
  };
  for (size_t i = 0; i < std::size(kBackEnds); ++i)
    if (kBackEnds[i].option != nullptr)
      table.push_back({ARG_ATOME, 1, kBackEnds[i].option, treatOption, BACK_END + static_cast<int>(i), "language"});
  table.push_back({ARG_ATOME, 0, "", treatOption, OTHER, "input files"});
  Options options(*this);
  options.parse(argc, argv, table.data());
  return !options.stopped;
}

void HDLPrinter::parse() {
  bool opened = false;
  package_ = dc_parse_path(srcfile_.c_str(), opened);
  if (!opened) Error("'HDLPrinter::parse' : can't open " + srcfile_ + "\n");
  if (package_ == nullptr) Error("'HDLPrinter::HDLPrinter' : parse errors, abort ...\n");
}

void HDLPrinter::printHdlCode() { back_end_->printPackages(package_, *this); }

std::string HDLPrinter::outputName(const DCPackage& package) const {
  return (has_basename_ ? basename_ : std::string(package.get_package_name())) + back_end_->extension;
}

void requireNodes(const DCPackage& package, const char* where) {
  if (package.get_node_table_size() <= 0)
    vorsak::Error(std::string(where) + ": package '" + package.get_package_name() + "' has no node to print\n");
}

namespace {
int runHadel(int argc, char** argv);

// The reader's checks, the analysis and the printers recurse once per nesting
// level of an expression, and the reader takes calls nested some 100,000 deep
// (a call of n operands that tolva writes nests n deep). The run therefore goes
// on a thread whose stack holds the deepest nesting the reader takes; only the
// pages used are ever touched.
constexpr size_t kStackBytes = size_t{1} << 30;

struct Run {
  int argc;
  char** argv;
  int status = 0;
  std::exception_ptr error;  // what ended the run, for the joiner to rethrow
};

void* runThread(void* p) {
  Run* run = static_cast<Run*>(p);
  // Nothing unwinds out of a thread's entry: a fatal error (or any other
  // exception) goes to the joiner.
  try {
    run->status = runHadel(run->argc, run->argv);
  } catch (...) {
    run->error = std::current_exception();
  }
  return nullptr;
}
}  // namespace

int hadelMain(int argc, char** argv) {
  Run run{argc, argv, 0, nullptr};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0) return runHadel(argc, argv);  // no thread: the deepest nestings may not fit
  bool started = pthread_attr_setstacksize(&attr, kStackBytes) == 0 &&
                 pthread_create(&thread, &attr, runThread, &run) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return runHadel(argc, argv);
  pthread_join(thread, nullptr);
  if (run.error) std::rethrow_exception(run.error);
  return run.status;
}

namespace {
int runHadel(int argc, char** argv) {
  HDLPrinter printer;
  if (!printer.analyseOptions(argc, argv)) return 0;  // "-info" or "-version"
  for (const std::string& file : printer.inputFiles()) {
    printer.setSrcFile(file);
    printer.parse();
    printer.printHdlCode();
  }
  return 0;
}
}  // namespace

}  // namespace hadel::hdl
