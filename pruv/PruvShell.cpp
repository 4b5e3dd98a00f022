// Option analysis of the three personalities and the program entry.
#include "pruv/PruvShell.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "hubkit6/FatalError.h"
#include "hubkit6/version.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvTclShell.h"

namespace pruv {

using namespace hubkit6;

// An unset optional means that no name was given; PruvMain passes that on as a null pointer.
std::optional<std::string> blifFileName;
std::optional<std::string> relationFileName;
std::optional<std::string> baseName;
int optionBitset = 0;
int noGraphic = 0;
int naiveTestCaseFlag = 0;
std::vector<std::string> inputSignalList;
std::vector<std::string> outputSignalList;
// -1 means that no list option was seen, 0 hide and 1 see; the output type below uses the same
// values.
int inputVisibilityType = -1;
int outputVisibilityType = -1;

// While this is null, PruvMain reports that GUI mode is not available and returns 1.
int (*StartGuiMode)(int argc, char** argv, const std::string& scriptName) = nullptr;

namespace {
const char* const FormatText = "blif --> kelv, fc2";

// The words handed to the Tcl interpreter; they live until the program ends.
std::vector<std::string> tclWords;
// Holds pointers into the strings of tclWords, so it must be rebuilt whenever that vector changes.
std::vector<char*> tclArgv;

bool IsOption(const char* word) { return word[0] == '-'; }

// The name the program was called by, for its own last line.
const char* programName = "pruv";

// Lost output turns a success into status 1, while a status that already reports a failure is
// kept.
[[noreturn]] void EndWith(int status) {
  if (!FlushStandardStreams() && status == 0) status = 1;
  Fail(status);
}

[[noreturn]] void ShowInfo() {
  Information::DisplayInfo();
  EndWith(0);
}

[[noreturn]] void ShowVersion() {
  Information::DisplayVersion();
  EndWith(0);
}

[[noreturn]] void PrintAndEnd(MessagePackage& message, int n) {
  message.Print(n);
  // Every object used here carries ExitHook; this is never reached.
  EndWith(1);
}

// A repeated name is dropped and the order of first appearance is kept.
void AddName(std::vector<std::string>& list, const std::string& name) {
  for (const std::string& known : list)
    if (known == name) return;
  list.push_back(name);
}

// Reads the name list that follows option argv[i]; returns the index of its last
// word. At the last word the option names nothing and the walk ends (argc).
int ReadNameList(int argc, char** argv, int i, std::vector<std::string>& list,
                 MessagePackage& errors) {
  // Returning argc makes the caller's loop stop, as its next increment is already past the end.
  if (i + 1 >= argc) return argc;
  const char* next = argv[i + 1];
  if (std::strcmp(next, "{}") == 0) return i + 1;
  if (std::strcmp(next, "{") == 0) {
    for (int k = i + 2; k < argc; ++k) {
      // The closing brace ends the list and its index is returned. For "vornek -output { a b } f"
      // the names are at 3 and 4, the result is 5, and the walk resumes with "f" at 6.
      if (std::strcmp(argv[k], "}") == 0) return k;
      AddName(list, argv[k]);
    }
    // Reached when the words run out before a brace closes the list; error 7 ends the program.
    PrintAndEnd(errors, 7);
  }
  // Without braces exactly one word is taken as the name, even if it starts with "-".
  AddName(list, next);
  return i + 1;
}

void Warn(MessagePackage& warnings, const char* option) {
  warnings.Arg(option);
  warnings.Print(2);
}

// "-B name": the name less a final ".fc2".
int ReadBaseName(int argc, char** argv, int i) {
  if (i + 1 >= argc) PrintAndEnd(pruvErrorHandler, 9);
  std::string name = argv[i + 1];
  // The length test comes first so that the subtraction cannot wrap. "out.fc2" becomes "out",
  // while "out.blif" stays as it is.
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".fc2") == 0) name.resize(name.size() - 4);
  baseName = name;
  return i + 1;
}
}  // namespace

// Returns the strcmp result, so 0 means a match. Only the part after the last slash counts:
// "bin/tamrel" matches "tamrel".
int TestProcessorName(const char* programName, const char* name) {
  const char* slash = std::strrchr(programName, '/');
  return std::strcmp(slash ? slash + 1 : programName, name);
}

// A name that matches neither batch tool, even "tamrel.bin", selects the Pruv personality.
Personality PersonalityOf(const char* programName) {
  if (TestProcessorName(programName, "tamrel") == 0) return Personality::Tamrel;
  if (TestProcessorName(programName, "vornek") == 0) return Personality::Vornek;
  return Personality::Pruv;
}

std::string CompleteBlifName(const std::string& word) {
  // "m" becomes "m.blif" and "m.blif" is left alone, so completing a name twice does no harm.
  if (word.size() >= 5 && word.compare(word.size() - 5, 5, ".blif") == 0) return word;
  return word + ".blif";
}

Personality OptionAnalysis(int& argc, char**& argv) {
  // Silencing has to precede the analysis, because "-v" gives the handler its stream back while
  // the arguments are read.
  pruvVerboseHandler.SetStream(nullptr);
  Personality personality = PersonalityOf(argc > 0 ? argv[0] : "");
  programName = personality == Personality::Tamrel   ? "tamrel"
                : personality == Personality::Vornek ? "vornek"
                                                     : "pruv";
  switch (personality) {
    case Personality::Tamrel:
      InitializeTgrEnvironment();
      TamrelOptionAnalysis(argc, argv);
      break;
    case Personality::Vornek:
      InitializeTgrEnvironment();
      VornekOptionAnalysis(argc, argv);
      break;
    case Personality::Pruv:
      // Here argc and argv are passed by reference and come back replaced by the words meant for
      // the Tcl interpreter.
      PruvOptionAnalysis(argc, argv);
      break;
  }
  return personality;
}

void PruvOptionAnalysis(int& argc, char**& argv) {
  Information::SetProcessorInformation("pruv", FormatText);
  tclWords.clear();
  // The first word stays the program name, as in an ordinary argument vector.
  tclWords.emplace_back(argc > 0 ? argv[0] : "pruv");
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (!IsOption(word)) {
      // A second file name is not ignored: the usage text is printed and the program ends.
      if (blifFileName) PrintAndEnd(pruvHelpSyntaxError, 1);
      blifFileName = CompleteBlifName(word);
    } else if (std::strcmp(word, "-info") == 0) {
      ShowInfo();
    } else if (std::strcmp(word, "-version") == 0) {
      ShowVersion();
    } else if (std::strcmp(word, "-rel") == 0) {
      if (i + 1 >= argc) PrintAndEnd(pruvHelpSyntaxError, 1);
      relationFileName = CompleteBlifName(argv[++i]);
    } else if (std::strcmp(word, "-nographic") == 0) {
      noGraphic = 1;
    } else if (std::strcmp(word, "-help") == 0) {
      PrintAndEnd(pruvHelpSyntaxError, 1);
    } else if (std::strcmp(word, "-file") == 0) {
      if (i + 1 >= argc) PrintAndEnd(pruvHelpSyntaxError, 1);
      // "-file" and its value are both handed on, and the increment keeps the value from being
      // read as a blif file name.
      tclWords.emplace_back(word);
      tclWords.emplace_back(argv[++i]);
    } else if (std::strcmp(word, "-naive_test") == 0) {
      naiveTestCaseFlag = 1;
    } else {
      // An unknown word is reported and still passed on, since the command line may also carry
      // options of wish.
      tclWords.emplace_back(word);
      Warn(pruvWarningHandler, word);
    }
  }
  tclArgv.clear();
  // Pointers are taken only after the last word is in place, because a growing vector may move its
  // strings and leave earlier pointers dangling.
  for (std::string& w : tclWords) tclArgv.push_back(&w[0]);
  // The null ends the vector as in main; argc is taken from tclWords and so does not count it.
  tclArgv.push_back(nullptr);
  argc = static_cast<int>(tclWords.size());
  argv = tclArgv.data();
}

namespace {
// What tamrel and vornek do differently in their common walk of the arguments.
struct BatchPersonality {
  // The messages are held by reference, so both tools run the same walk while each reports under
  // its own processor row.
  const char* name;
  MessagePackage& errors;    // errors 4 and 7
  MessagePackage& warnings;  // warning 2
  MessagePackage& usage;
  bool tamrel;
};

// Options that only one of the two knows; false when the word is none of them.
bool BatchOnlyOption(const BatchPersonality& p, int argc, char** argv, int& i) {
  const char* word = argv[i];
  if (!p.tamrel) {
    if (std::strcmp(word, "-output") == 0)
      i = ReadNameList(argc, argv, i, outputSignalList, p.errors);
    else if (std::strcmp(word, "-input") == 0)
      i = ReadNameList(argc, argv, i, inputSignalList, p.errors);
    else
      return false;
    return true;
  }
  bool inputList = std::strcmp(word, "-ihide") == 0 || std::strcmp(word, "-isee") == 0;
  bool outputList = std::strcmp(word, "-ohide") == 0 || std::strcmp(word, "-osee") == 0;
  if (inputList || outputList) {
    // Skipping two characters removes the dash and the i or o, leaving "hide" or "see".
    int kind = std::strcmp(word + 2, "hide") == 0 ? 0 : 1;
    // Inputs and outputs have separate types, so "-ihide a -osee b" is accepted, whereas "-ihide a
    // -isee b" finds type 0 against kind 1 and ends with error 14. Repeating the same kind adds to
    // the list.
    int& type = inputList ? inputVisibilityType : outputVisibilityType;
    if (type != -1 && type != kind) PrintAndEnd(pruvErrorHandler, 14);
    type = kind;
    i = ReadNameList(argc, argv, i, inputList ? inputSignalList : outputSignalList, p.errors);
  } else if (std::strcmp(word, "-reach") == 0) {
    optionBitset |= FSM_REACH_STATES;
  } else if (std::strcmp(word, "-reduce") == 0) {
    optionBitset |= FSM_BISIM_RED;
  } else {
    return false;
  }
  return true;
}

void BatchOptionAnalysis(const BatchPersonality& p, int argc, char** argv) {
  Information::SetProcessorInformation(p.name, FormatText);
  inputSignalList.clear();
  outputSignalList.clear();
  if (argc <= 1) PrintAndEnd(p.errors, 4);
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (!IsOption(word)) {
      if (!blifFileName)
        blifFileName = CompleteBlifName(word);
      else if (p.tamrel)
        pruvWarningHandler.Print(3);
      else
        PrintAndEnd(p.usage, 1);
    } else if (std::strlen(word) == 2) {
      // Words of two characters are decided here completely, so an unknown one such as "-x" gets
      // the warning and is never offered to BatchOnlyOption.
      if (std::strcmp(word, "-B") == 0)
        i = ReadBaseName(argc, argv, i);
      else if (std::strcmp(word, "-v") == 0)
        pruvVerboseHandler.SetStream(&std::cerr);
      else
        Warn(p.warnings, word);
    } else if (std::strcmp(word, "-info") == 0) {
      ShowInfo();
    } else if (std::strcmp(word, "-version") == 0) {
      ShowVersion();
    } else if (std::strcmp(word, "-rel") == 0) {
      if (i + 1 >= argc) PrintAndEnd(p.usage, 1);
      relationFileName = CompleteBlifName(argv[++i]);
    } else if (std::strcmp(word, "-help") == 0) {
      PrintAndEnd(p.usage, 1);
    } else if (!BatchOnlyOption(p, argc, argv, i)) {
      // BatchOnlyOption comes last and moves i itself when it takes a name list; only words it
      // refuses are reported.
      Warn(p.warnings, word);
    }
  }
  // Options alone are not enough: without a file name the walk ends in error 4, so the caller can
  // rely on blifFileName being set.
  if (!blifFileName) PrintAndEnd(p.errors, 4);
}
}  // namespace

void TamrelOptionAnalysis(int argc, char** argv) {
  // The temporary structure lives until the call returns, which is as long as the walk needs it.
  BatchOptionAnalysis({"tamrel", pruvErrorHandler, pruvWarningHandler, fsmHelpSyntaxError, true},
                      argc, argv);
}

void VornekOptionAnalysis(int argc, char** argv) {
  BatchOptionAnalysis({"vornek", vnkErrorHandler, vnkWarningHandler, nuvoHelpSyntaxError, false},
                      argc, argv);
}

void PruvOutOfStore() {
  // No allocation here: the text was formatted at start-up.
  std::cout.flush();
  std::fflush(stdout);
  const char* text = OutOfMemoryText();
  size_t left = std::strlen(text);
  // write may accept only part of the text, so the loop advances by what was taken and gives up on
  // 0 or an error.
  while (left > 0) {
    ssize_t n = ::write(2, text, left);
    if (n <= 0) break;
    text += n;
    left -= static_cast<size_t>(n);
  }
  Fail(1);
}

bool FlushStandardStreams() {
  std::cout.flush();
  // ferror and fail also catch a loss from an earlier write, which the flush alone might not show.
  // Each stream is flushed before it is tested.
  bool outLost = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || std::cout.fail();
  std::cerr.flush();
  bool errLost = std::fflush(stderr) != 0 || std::ferror(stderr) != 0 || std::cerr.fail();
  if (outLost || errLost) {
    // When both streams have failed, the message names the output. It goes through stdio,
    // independent of the state of std::cerr.
    std::fprintf(stderr, "*** %s: cannot write the standard %s\n", programName, outLost ? "output" : "error");
    std::fflush(stderr);
  }
  return !outLost && !errLost;
}

std::string GuiScriptName() {
  // The script is sought in the directory given by PRUV_LIB or, when that is unset, by its bare
  // name.
  const char* lib = std::getenv("PRUV_LIB");
  if (lib) return std::string(lib) + "/pruv-src.tcl";
  return "pruv-src.tcl";
}

int PruvMain(int argc, char** argv) {
  Personality personality = OptionAnalysis(argc, argv);
  // Installed only after the options are read, so an allocation failure during the analysis does
  // not reach PruvOutOfStore.
  std::set_new_handler(PruvOutOfStore);
  const char* blif = blifFileName ? blifFileName->c_str() : nullptr;
  const char* relation = relationFileName ? relationFileName->c_str() : nullptr;
  switch (personality) {
    case Personality::Tamrel:
      // A run that returns 1 decides the status at once and skips the flush test; otherwise the
      // status is 0 only if both streams were written completely.
      return RunTamrelProcessor(blif, relation) == 1 || !FlushStandardStreams() ? 1 : 0;
    case Personality::Vornek:
      return RunVornekProcessor(blif, relation) == 1 || !FlushStandardStreams() ? 1 : 0;
    case Personality::Pruv:
      break;
  }
  if (noGraphic) {
    // GUI messages are directed to the standard output before the batch shell starts, since
    // control does not come back from it.
    toGui = &std::cout;
    RunBatchShell(argc, argv);  // does not return
  }
  std::string script = GuiScriptName();
  if (StartGuiMode) return StartGuiMode(argc, argv, script);
  std::cerr << "*** pruv: GUI mode is not available in this build (script " << script
            << "); use -nographic" << std::endl;
  return 1;
}

}  // namespace pruv
