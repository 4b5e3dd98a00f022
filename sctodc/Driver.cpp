// tolva's driver: start-up, the option scan, input and output files, and the flush
// and close of every output on every way out.
#include "sctodc/Driver.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "hubkit6/FatalError.h"
#include "hubkit6/version.h"
#include "sctodc/DCBuild.h"
#include "sctodc/TolvaMessages.h"
#include "tessil/reader/ScReader.h"

using namespace hubkit6;

namespace sctodc {

DCPrinter* gDCPrinter = nullptr;

namespace {
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}
}  // namespace

// The file is a member, built after the layout base: the stream is handed over once it exists.
DCPrinter::DCPrinter() { setStream(&dcFile_.Stream()); }

bool DCPrinter::analyseOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-nopragma") == 0) {
      pragmaFlag_ = 0;
    } else if (std::strcmp(arg, "-header") == 0) {
      headerFlag_ = 1;
    } else if (std::strcmp(arg, "-inline") == 0) {
      inlineFlag_ = 1;
    } else if (std::strcmp(arg, "-info") == 0) {
      Information::DisplayInfo();
      return false;
    } else if (std::strcmp(arg, "-version") == 0) {
      Information::DisplayVersion();
      return false;
    } else if (std::strcmp(arg, "-B") == 0) {
      if (i + 1 >= argc) usageOfB();
      baseName_ = argv[++i];
      hasBaseName_ = true;
    } else if (arg[0] != '-') {
      inputs_.push_back(arg);
    }
  }
  return true;
}

std::string DCPrinter::computeBasename(const std::string& name) {
  if (name.size() >= 3 && name.compare(name.size() - 3, 3, ".sc") == 0)
    return name.substr(0, name.size() - 3);
  return name;
}

void DCPrinter::openInput() {
  if (!inputName_) cannotOpenInput("no input file");
  if (!std::freopen(inputName_, "r", stdin)) cannotOpenInput(inputName_);
}

void DCPrinter::checkNotInput(const std::string& path) const {
  for (const std::string& input : inputs_)
    if (SameFile(path, input)) outputIsInput(path.c_str());
}

void DCPrinter::openOutput() {
  std::string name = (hasBaseName_ ? baseName_ : std::string(kDefaultBaseName)) + ".dc";
  if (outputTaken_) cannotOpenOutput(name.c_str());
  checkNotInput(name);
  outputTaken_ = true;
  if (!dcFile_.Open(name)) cannotOpenOutput(name.c_str());
}

void DCPrinter::close(hubkit6::OutputFile& file) {
  if (file.IsOpen() && !file.Close()) cannotOpenOutput(file.Path().c_str());
}

void DCPrinter::closeOutput() { close(dcFile_); }

hubkit6::OutputFile& DCPrinter::openImportFile(const std::string& name) {
  checkNotInput(name);
  importFile_ = std::make_unique<hubkit6::OutputFile>();
  if (!importFile_->Open(name)) cannotOpenOutput(name.c_str());
  return *importFile_;
}

void DCPrinter::closeImportFile() {
  std::unique_ptr<hubkit6::OutputFile> file = std::move(importFile_);
  if (file) close(*file);
}

void DCPrinter::closeAll() {
  closeImportFile();
  close(dcFile_);
}

int DCPrinter::run(int argc, char** argv) {
  if (!analyseOptions(argc, argv)) return 0;
  bool anyInput = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-B") == 0) {
      ++i;
      continue;
    }
    if (arg[0] == '-') continue;
    anyInput = true;
    inputName_ = arg;
    if (!hasBaseName_) {
      baseName_ = computeBasename(arg);
      hasBaseName_ = true;
    }
    // The input is opened first, so a missing one creates no output file.
    openInput();
    openOutput();
    tessil::ScReaderRestart(stdin);
    yyparse();
    closeOutput();
  }
  if (!anyInput) {
    if (!hasBaseName_) {
      baseName_ = kDefaultBaseName;
      hasBaseName_ = true;
    }
    openOutput();
    tessil::ScReaderRestart(stdin);
    yyparse();
    closeOutput();
  }
  if (!tessil::ScFlushStandardOutput()) cannotOpenOutput("standard output");
  return 0;
}

int TolvaMain(int argc, char** argv) {
  Information::SetProcessorInformation("tolva", "sc8--> dc");
  DCPrinter printer;
  gDCPrinter = &printer;
  // Out of memory is a system error like the others: the handler prints it and throws.
  std::set_new_handler([] { outOfMemory(); });
  int status;
  try {
    status = printer.run(argc, argv);
  } catch (const FatalError& error) {
    status = error.Status();
    // What was written before the error still reaches the files. A file that cannot be
    // written then is reported too, and the program ends with that error's status.
    try {
      printer.closeAll();
    } catch (const FatalError& second) {
      status = second.Status();
    }
  }
  gDCPrinter = nullptr;
  return status;
}

}  // namespace sctodc
