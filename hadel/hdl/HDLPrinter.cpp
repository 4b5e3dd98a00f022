// The hadel driver: option analysis, reading of each dc file, printing.
#include "hadel/hdl/HDLPrinter.h"

#include <pthread.h>

#include <cstring>
#include <exception>

#include "hadel/DCReader.h"
#include "hadel/VORSAK/errors.h"
#include "hubkit6/version.h"

using namespace hubkit6;

namespace hadel {

using vorsak::Error;

HDLPrinter* gHDLPrinter = nullptr;

bool HDLPrinter::analyseOptions(int argc, char** argv) {
  Information::SetProcessorInformation("hadel", "dc->hdl");
  auto width = [&](VERILOGInteger w) {
    if (verilog_integer_flag_) Error("'HDLPrinter::analyse options' :  integer size yet set\n");
    verilog_integer_flag_ = true;
    verilog_integer_ = w;
  };
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "-datafile") == 0) {
      datafile_flag_ = true;
    } else if (std::strcmp(a, "-smv") == 0) {
      smv_flag_ = true;
    } else if (std::strcmp(a, "-8bit") == 0) {
      width(HUIT);
    } else if (std::strcmp(a, "-16bit") == 0) {
      width(SEIZE);
    } else if (std::strcmp(a, "-32bit") == 0) {
      width(TRENTEDEUX);
    } else if (std::strcmp(a, "-vhdl") == 0) {
      vhdl_flag_ = true;
    } else if (std::strcmp(a, "-unsorted") == 0) {
      sorted_flag_ = false;
    } else if (std::strcmp(a, "-B") == 0) {
      if (i + 1 >= argc) Error("'HDLPrinter::analyse option : basename not supplied\n");
      setBasename(argv[++i]);
    } else if (std::strcmp(a, "-info") == 0) {
      Information::DisplayInfo();
      return false;
    } else if (std::strcmp(a, "-version") == 0) {
      Information::DisplayVersion();
      return false;
    }
  }
  return true;
}

void HDLPrinter::parse() {
  FILE* in = std::fopen(srcfile_.c_str(), "r");
  if (in == nullptr) Error("'HDLPrinter::parse' : can't open " + srcfile_ + "\n");
  package_ = dc_parse(in);
  std::fclose(in);
  if (package_ == nullptr) Error("'HDLPrinter::HDLPrinter' : parse errors, abort ...\n");
}

void HDLPrinter::printHdlCode() {
  if (vhdl_flag_) {
    printVhdl();
  } else {
    printVerilog();
  }
}

void HDLPrinter::printVerilog() { printPackageVerilog(package_, *this); }
void HDLPrinter::printVhdl() { printPackageVhdl(package_, *this); }

std::string HDLPrinter::outputName(const DCPackage& package, const char* ext) const {
  return (has_basename_ ? basename_ : std::string(package.get_package_name())) + ext;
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
  gHDLPrinter = new HDLPrinter;
  if (!gHDLPrinter->analyseOptions(argc, argv)) return 0;  // "-info" or "-version"
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-B") == 0) {
      ++i;  // and its name
    } else if (argv[i][0] != '-') {
      gHDLPrinter->setSrcFile(argv[i]);
      gHDLPrinter->parse();
      gHDLPrinter->printHdlCode();
    }
  }
  return 0;
}
}  // namespace

}  // namespace hadel
