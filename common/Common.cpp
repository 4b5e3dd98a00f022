// Start-up of a processor, the common options, input and output files.
#include "common/Common.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include "common/reader/Reader.h"
#include "hubkit6/FatalError.h"
#include "hubkit6/OutputFile.h"
#include "hubkit6/version.h"

namespace common {

namespace {
// Starts a processor and keeps its settings and output files. InitializeCommon installs the
// out-of-memory handler, registers the processor, reads the options and only then loads the
// keywords and opens the default output, whose name depends on those options. Streams handed out
// belong to OutputFile objects in one process-wide list; gDefaultOutput merely points at one of
// them, so closing that file has to clear it. Errors that end the run print a message and then
// call hubkit6::Fail.
std::ostream* gDefaultOutput = nullptr;
// Held by pointer so that a stream keeps its address when the vector grows or another file is
// erased.
std::vector<std::unique_ptr<hubkit6::OutputFile>>& OutputFiles() {
  static std::vector<std::unique_ptr<hubkit6::OutputFile>> files;
  return files;
}

void OutOfMemory() {
  // Removed first, so that an allocation failing during the report throws instead of entering this
  // handler again.
  std::set_new_handler(nullptr);
  SystemErrorOutOfMemory();
  hubkit6::Fail(1);
}

// The unit of a check without the directories of the build machine.
const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
}  // namespace

Settings& CommonSettings() {
  static Settings settings;
  return settings;
}

bool InitializeCommon(int argc, char** argv, const char* processorName, const char* formats) {
  std::set_new_handler(OutOfMemory);
  // Has to come before the default output is opened, since its name falls back on ProcessorName.
  hubkit6::Information::SetProcessorInformation(processorName, formats);
  if (!ParseCommonOptions(argc, argv)) return false;
  reader::InitializeKeywords();
  if (CommonSettings().defaultOutputWanted) OpenDefaultOutput();
  return true;
}

bool ParseCommonOptions(int argc, char** argv) {
  Settings& s = CommonSettings();
  // Arguments not listed here are passed over without a message. An information option returns
  // false at once, so whatever follows it is not read.
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (!std::strcmp(a, "-version")) {
      hubkit6::Information::DisplayVersion();
      return false;
    } else if (!std::strcmp(a, "-info")) {
      hubkit6::Information::DisplayInfo();
      return false;
    } else if (!std::strcmp(a, "-messages")) {
      ListAllMessages();
      std::cout.flush();
      return false;
    } else if (!std::strcmp(a, "-stat")) {
      s.statistics = true;
    } else if (!std::strcmp(a, "-s")) {
      s.nullOutput = true;
    } else if (!std::strcmp(a, "-v")) {
      s.verbose = true;
    } else if (!std::strcmp(a, "-D")) {
      if (i + 1 >= argc) {
        OptionDirnameMissing();
        hubkit6::Fail(1);
      }
      // Takes the next argument whatever it looks like: "-D -v" sets the directory to "-v" and
      // does not turn on verbose.
      s.outputDirectory = CopyText(argv[++i]);
    } else if (!std::strcmp(a, "-B")) {
      if (i + 1 >= argc) {
        OptionBasenameMissing();
        hubkit6::Fail(1);
      }
      s.outputBaseName = CopyText(argv[++i]);
    }
  }
  return true;
}

void OpenDefaultOutput() {
  Settings& s = CommonSettings();
  const char* name;
  if (s.nullOutput) {
    name = "/dev/null";
  } else {
    // With directory "out", extension "java" and base name "m" the file is "out/m.java"; without
    // -B a processor named "p" writes "out/p_out.java".
    const char* base = s.outputBaseName
                           ? s.outputBaseName
                           : PoolString("%s_out", hubkit6::Information::ProcessorName());
    name = PoolString("%s/%s.%s", s.outputDirectory, base, s.outputExtension);
  }
  gDefaultOutput = OpenOutputFile(name);
}

std::ostream* DefaultOutput() { return gDefaultOutput; }

std::ostream* OpenOutputFile(const char* name) {
  auto file = std::make_unique<hubkit6::OutputFile>();
  if (!file->Open(name, 0664)) {
    SystemErrorCannotOpenOutputFile(name);
    hubkit6::Fail(1);
  }
  std::ostream* out = &file->Stream();
  OutputFiles().push_back(std::move(file));
  return out;
}

// Destroys the stream along with its file, so the pointer must not be used afterwards. A stream
// not in the list, or one closed before, gives false.
bool CloseOutputFile(std::ostream* out) {
  auto& files = OutputFiles();
  for (size_t i = 0; i < files.size(); ++i) {
    if (&files[i]->Stream() != out) continue;
    bool ok = files[i]->Close();
    files.erase(files.begin() + static_cast<long>(i));
    if (out == gDefaultOutput) gDefaultOutput = nullptr;
    return ok;
  }
  return false;
}

bool CloseAllOutputFiles() {
  bool ok = true;
  // Close stands before the && so that the remaining files are still closed after one has failed.
  for (auto& f : OutputFiles()) ok = f->Close() && ok;
  OutputFiles().clear();
  gDefaultOutput = nullptr;
  return ok;
}

void ReadInputFile(const char* name) {
  std::FILE* in = std::fopen(name, "rb");
  if (!in) {
    SystemErrorCannotOpenInputFile(name);
    hubkit6::Fail(1);
  }
  reader::ReadStream(in, name);
  std::fclose(in);
}

// The null name marks standard input, which is left open.
void ReadStandardInput() { reader::ReadStream(stdin, nullptr); }

const char* CommonLibraryName() { return "common (p41)"; }

void VerboseModule(const char* name) {
  if (CommonSettings().verbose) InfoProducingCode(name);
}

void PrintNewLines(std::ostream& out, int n) {
  for (int i = 0; i < n; ++i) out << '\n';
}

// The array ends with a null pointer; a null array prints nothing.
void PrintLines(std::ostream& out, const char* const* lines) {
  for (; lines && *lines; ++lines) out << *lines << '\n';
}

const char* CurrentInputName() { return reader::InputName(); }
int CurrentLine() { return reader::Line(); }

void InternalError(const char* text, const char* unit, int line) {
  ::InternalError(BaseName(unit), line, text);
  hubkit6::Fail(1);
}

}  // namespace common
