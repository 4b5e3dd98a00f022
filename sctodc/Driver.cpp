// tolva's driver: start-up, the option scan, input and output files, and the flush
// and close of every output on every way out.
#include "sctodc/Driver.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "hubkit6/version.h"
#include "sctodc/DCBuild.h"
#include "sctodc/TolvaMessages.h"
#include "tessil/reader/ScReader.h"

using namespace hubkit6;

namespace tolva {

DCPrinter* gDCPrinter = nullptr;

namespace {
void CloseOutputsHook() {
  if (gDCPrinter) gDCPrinter->closeAll();
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}
}  // namespace

// The file is a member, built after the layout base: the stream is handed over once it exists.
DCPrinter::DCPrinter() { setStream(&dcFile_.Stream()); }

void DCPrinter::analyseOptions(int argc, char** argv) {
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
      std::exit(0);
    } else if (std::strcmp(arg, "-version") == 0) {
      Information::DisplayVersion();
      std::exit(0);
    } else if (std::strcmp(arg, "-B") == 0) {
      if (i + 1 >= argc) usageOfB();
      baseName_ = argv[++i];
      hasBaseName_ = true;
    } else if (arg[0] != '-') {
      inputs_.push_back(arg);
    }
  }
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

std::unique_ptr<hubkit6::OutputFile> DCPrinter::openImportFile(const std::string& name) {
  checkNotInput(name);
  auto file = std::make_unique<hubkit6::OutputFile>();
  if (!file->Open(name)) cannotOpenOutput(name.c_str());
  importFile_ = file.get();
  return file;
}

void DCPrinter::closeImportFile(hubkit6::OutputFile& file) {
  importFile_ = nullptr;
  close(file);
}

void DCPrinter::closeAll() {
  if (importFile_) {
    hubkit6::OutputFile* file = importFile_;
    importFile_ = nullptr;
    close(*file);
  }
  close(dcFile_);
}

int DCPrinter::run(int argc, char** argv) {
  analyseOptions(argc, argv);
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
    ScReaderRestart(stdin);
    yyparse();
    closeOutput();
  }
  if (!anyInput) {
    if (!hasBaseName_) {
      baseName_ = kDefaultBaseName;
      hasBaseName_ = true;
    }
    openOutput();
    ScReaderRestart(stdin);
    yyparse();
    closeOutput();
  }
  if (!ScFlushStandardOutput()) cannotOpenOutput("standard output");
  return 0;
}

int tolvaMain(int argc, char** argv) {
  Information::SetProcessorInformation("tolva", "sc8--> dc");
  gDCPrinter = new DCPrinter();
  setExitHook(CloseOutputsHook);
  std::set_new_handler([] { outOfMemory(); });
  return gDCPrinter->run(argc, argv);
}

}  // namespace tolva
