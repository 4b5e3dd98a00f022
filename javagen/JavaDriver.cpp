// Driver of the Java generator: selects the mode, reads its own options, hands
// the inputs to the common reader and writes the Java text from its hooks.
#include "javagen/JavaDriver.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "common/Common.h"
#include "javagen/JavaFiles.h"
#include "javagen/JavaMessages.h"
#include "javagen/JavaText.h"
#include "javagen/JavaWriters.h"
#include "javagen/ModelView.h"

namespace javagen {

namespace {

// The current module's main file, open from "module:" to the module's end.
std::unique_ptr<JavaFile>& MainFile() {
  // The pointer is null between modules. It is returned by reference so that ProcessorBeginModule
  // can fill it and CloseMainFile can empty it.
  static std::unique_ptr<JavaFile> file;
  return file;
}

std::ostream& Main() {
  if (!MainFile()) GeneratorError("no module is being written");
  return MainFile()->Out();
}

void CloseMainFile() {
  if (!MainFile()) return;
  // The explicit Close reports a failed write, whereas the destructor run by reset would close the
  // file without a message. With no file open the function does nothing, so it may be called
  // repeatedly.
  MainFile()->Close();
  MainFile().reset();
}

// Words not known here are passed over without a message, since InitializeCommon receives the same
// arguments. Of -ssc and -hiva, the one given last decides.
void ParseProcessorOptions(int argc, char** argv) {
  Settings& s = TheSettings();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-default") {
      s.defaultApplication = true;
    } else if (a == "-ssc") {
      s.ocMode = false;
    } else if (a == "-hiva") {
      s.ocMode = true;
    } else if (a == "-no_var_array") {
      s.variableArrays = false;
    } else if (a == "-p") {
      if (i + 1 >= argc) SystemErrorWrongArgumentCount("-p option");
      // Each package goes to the front, so "-p a -p b" imports b before a.
      s.packages.insert(s.packages.begin(), argv[++i]);
    }
  }
}

}  // namespace

bool IsSscProgramName(const char* argv0) {
  // Only the part after the last slash counts: "/opt/bin/dravik" selects ssc mode, "dravik2" does
  // not.
  const char* slash = std::strrchr(argv0, '/');
  return std::strcmp(slash ? slash + 1 : argv0, "dravik") == 0;
}

void PrintHeaderComment(std::ostream& out) {
  out << "\n/* jomba : JAVA CODE OF " << (OcMode() ? "AUTOMATON: " : "SORTED EQUATIONS: ") << M() << " */\n\n";
}

void PrintImports(std::ostream& out) {
  const auto& packages = TheSettings().packages;
  if (packages.empty()) return;
  for (const std::string& p : packages) out << "import " << p << ".*;\n";
  out << "\n";
}

int RunJavaGenerator(int argc, char** argv) {
  common::Settings& c = common::CommonSettings();
  c.predefinedTestAction = true;
  c.subDagChangeActions = false;
  c.subDagSupport = false;
  c.emittedInLeafCodes = false;
  c.defaultOutputWanted = false;
  c.outputExtension = "java";
  // The program name sets the mode first, because the options parsed next may override it.
  TheSettings().ocMode = !IsSscProgramName(argc > 0 ? argv[0] : "");
  ParseProcessorOptions(argc, argv);
  UseCommonLibrary();
  if (!common::InitializeCommon(argc, argv, "jomba", "oc5/ssc5 --> java")) return 0;
  bool any = false;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // These options take a value, which must be skipped or it would be read as an input file: "-p
    // util x" reads only x.
    if (!std::strcmp(a, "-D") || !std::strcmp(a, "-B") || !std::strcmp(a, "-p")) {
      ++i;
    } else if (a[0] != '-') {
      any = true;
      common::ReadInputFile(a);
    }
  }
  // Standard input is read only when no file was named.
  if (!any) common::ReadStandardInput();
  CloseMainFile();
  TheSettings().packages.clear();
  return 0;
}

}  // namespace javagen

using javagen::Main;

int ProcessorCheckFormat(const char* word) {
  return std::strcmp(word, javagen::OcMode() ? "oc5:" : "ssc5:") == 0;
}

// The previous module's file is complete by now; it is closed (and its write
// errors reported) before the next one is created.
void ProcessorBeginModule(std::ostream*) {
  javagen::CloseMainFile();
  // With output turned off the text is still generated in full, so the checks made while writing
  // still run.
  std::string name = common::CommonSettings().nullOutput ? "/dev/null" : javagen::M() + ".java";
  javagen::MainFile() = std::make_unique<javagen::JavaFile>(name);
  javagen::PrintHeaderComment(Main());
  javagen::PrintImports(Main());
}

void ProcessorEndDeclarations(std::ostream*) {
  // The names are checked before the first class that uses them is written.
  javagen::CheckDeclaredNames();
  javagen::PrintTaskClasses();
  javagen::PrintActions(Main());
}

void ProcessorState(common::StateBase* state, std::ostream*) { javagen::PrintStateClass(Main(), *state); }

void ProcessorEndBody(std::ostream*) {
  if (javagen::OcMode()) javagen::CheckStates();
  javagen::PrintMainClass(Main());
}

void ProcessorNetworkBody(std::ostream*) {}

void ProcessorEndModule(std::ostream*) {
  // The brace comes before the equations class, so that class starts outside the one written
  // before it.
  Main() << "}";
  if (javagen::SscMode()) javagen::PrintEquationsClass(Main());
  if (javagen::TheSettings().defaultApplication) javagen::PrintDefaultApplication();
  javagen::CloseMainFile();
}
