// ocdump: reads oc5/ssc5 files with the common library and dumps every module.
//   ocdump [-test] [-change] [-subdags] [-leafemit] [-suppress] [-arrays] [-fanout]
//          [-refuse] [-out] [common options] [files]
#include <cstring>
#include <iostream>

#include "common/Common.h"
#include "common/tests/DumpProcessor.h"
#include "hubkit6/FatalError.h"
#include "hubkit6/version.h"

namespace {

// Goes through the command line twice: the first pass sets the tool's own switches, the second
// reads each file argument in order. Common initialisation comes between them, so it sees the
// switches already set, and when it returns false the run ends with code 0. Without file arguments
// standard input is read. A failure to close the output files gives code 1.
int RunOcDump(int argc, char** argv) {
  common::Settings& s = common::CommonSettings();
  common::DumpOptions& d = common::TheDumpOptions();
  s.outputExtension = "dump";
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // Arguments that match nothing here are passed over; argv is handed on whole to
    // InitializeCommon.
    if (!std::strcmp(a, "-test")) s.predefinedTestAction = true;
    else if (!std::strcmp(a, "-change")) s.subDagChangeActions = true;
    else if (!std::strcmp(a, "-subdags")) s.subDagSupport = true;
    else if (!std::strcmp(a, "-leafemit")) s.emittedInLeafCodes = true;
    else if (!std::strcmp(a, "-suppress")) d.suppressReset = true;
    else if (!std::strcmp(a, "-arrays")) d.variableArrays = true;
    else if (!std::strcmp(a, "-fanout")) d.fanouts = true;
    else if (!std::strcmp(a, "-refuse")) d.refuseFormat = true;
    else if (!std::strcmp(a, "-out")) s.defaultOutputWanted = true;
  }
  hubkit6::Information::UseLibrary(common::CommonLibraryName());
  if (!common::InitializeCommon(argc, argv, "ocdump", "oc5/ssc5 --> dump")) return 0;
  if (common::DefaultOutput()) common::SetDumpStream(common::DefaultOutput());
  bool any = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // These two take the next argument as their value. Without the skip, "-D x a.oc" would read x
    // as an input file.
    if (!std::strcmp(a, "-D") || !std::strcmp(a, "-B")) {
      ++i;
      continue;
    }
    if (a[0] == '-') continue;
    common::ReadInputFile(a);
    any = true;
  }
  if (!any) common::ReadStandardInput();
  std::cout.flush();
  if (!common::CloseAllOutputFiles()) {
    std::cerr << "ocdump: cannot write the output file" << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return hubkit6::RunProgram(RunOcDump, argc, argv); }
