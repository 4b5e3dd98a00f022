// Emission checks of outputs under an input condition, and the input scenario
// (".kelv") files that show how an output is reached.
#include <cstring>
#include <string>
#include <vector>

#include "hubkit6/OutputFile.h"
#include "pruv/PruvFsm.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvProperty.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

namespace {
const char* const KelvExtension = ".kelv";

// An output name as a file name of the BLIF file's folder. A name without "/" is
// used as it stands. Otherwise every "/" (and every "%", so that the form stays
// one-to-one) is written as its hexadecimal escape: the file cannot land in
// another folder, whatever the name holds.
std::string SafeFileName(const std::string& name) {
  if (name.find('/') == std::string::npos) return name;
  std::string safe;
  for (char c : name) {
    if (c == '/')
      safe += "%2F";
    else if (c == '%')
      safe += "%25";
    else
      safe += c;
  }
  return safe;
}

// The status text of one output line of the check panel, as a Tcl word in braces
// when that reads it back unchanged.
std::string CheckingText(const std::string& name) {
  std::string text = "Checking output " + name + "...";
  bool braceable = true;
  for (char c : text)
    if (c == '{' || c == '}' || c == '\\' || c == '\n') braceable = false;
  return braceable ? "{" + text + "}" : TclQuoted(text);
}

bool IsGui(const PruvFsm* fsm) { return fsm->GetProcessor() == PRUV_PROCESSOR; }

// A verdict that comes without a scenario file.
void ReportVerdict(PruvFsm* fsm, const std::string& name, const char* verdict) {
  if (IsGui(fsm)) {
    SendToGui("SetAndDisplay " + TclWord(name) + " " + TclQuoted(verdict));
    return;
  }
  vnkVerboseHandler.Arg(name);
  vnkVerboseHandler.Arg(verdict);
  vnkVerboseHandler.Print(10);
}

// A name of the output list that is no vertex (warning 5) or no output (warning 6).
void ReportBadName(PruvFsm* fsm, const std::string& name, int warning) {
  if (IsGui(fsm)) {
    const char* text = warning == 5 ? "Bad signal name" : "Not an output";
    SendToGui("SetAndDisplay " + TclWord(name) + " " + TclQuoted(text) + " none");
    return;
  }
  vnkWarningHandler.Arg(name);
  vnkWarningHandler.Print(warning);
}

// A scenario file that cannot be written: an Error line for the GUI (result 0),
// else error 6, which ends the program.
int ReportOpenFailure(PruvFsm* fsm, const std::string& file) {
  if (IsGui(fsm)) {
    SendToGui("Error " + TclQuoted("Open in write mode failed on file " + file));
    return 0;
  }
  vnkErrorHandler.Arg(file);
  vnkErrorHandler.Print(6);
  return 0;
}

// One list of outputs: 0 when done, 1 when a scenario file could not be opened.
int CheckOutputList(PruvFsm* fsm, const PruvNameList& names, const Tgr_Bdd& care, bool emitted) {
  const char* possible = emitted ? "POSSIBLY EMITTED" : "POSSIBLY NOT EMITTED";
  const char* impossible = emitted ? "NEVER EMITTED" : "ALWAYS EMITTED";
  for (const std::string& name : names) {
    if (IsGui(fsm)) {
      SendToGui("global symbolicName");
      SendToGui(".checkoutput$symbolicName(WhatMsg) configure -text " + CheckingText(name));
    }
    Tgr_Vertex* vertex = Tgr_NetworkGetVertexByName(fsm->GetNetwork(), name.c_str());
    if (!vertex) {
      ReportBadName(fsm, name, 5);
      continue;
    }
    if (!Tgr_VertexIsOutput(vertex)) {
      ReportBadName(fsm, name, 6);
      continue;
    }
    Tgr_Bdd f = VertexFunction(fsm->GetFsm(), vertex);
    Tgr_Bdd goal = (emitted ? f : !f) & care;
    if (goal.IsZero()) {
      ReportVerdict(fsm, name, impossible);
      continue;
    }
    PruvSafetyProperty property(fsm, *fsm->GetInitialStateBdd(), care, goal);
    PruvCbfList steps;
    if (!property.TestCanReachStateSet(&steps)) {
      ReportVerdict(fsm, name, impossible);
      continue;
    }
    std::vector<Tgr_LiteralList> states, inputs;
    property.GetErrorTrace(steps, states, inputs);
    if (!fsm->SaveInputSequence(name.c_str(), possible, inputs)) return 1;
  }
  return 0;
}
}  // namespace

std::string GetOutputFileName(const char* blifFileName, const char* outputName) {
  std::string file = SafeFileName(outputName ? outputName : "") + KelvExtension;
  if (!blifFileName) return file;
  const char* slash = std::strrchr(blifFileName, '/');
  // A "/" in first position only names the root: the file goes to the current folder.
  if (!slash || slash == blifFileName) return file;
  return std::string(blifFileName, slash) + "/" + file;
}

int PruvFsm::CheckEmission(const Tgr_Bdd& /*stateSpace*/, InputCareSet& care) {
  SetReachableInfo();  // known already when a command or vornek calls: nothing to do
  Tgr_FsmBuildVertexToBddTable(GetFsm());
  care.PutInStateSpace();
  const Tgr_Bdd q = care.GetInputCareSetBdd();
  if (CheckOutputList(this, GetOutputNameList(PRUV_ONE), q, true)) return 1;
  if (CheckOutputList(this, GetOutputNameList(PRUV_ZERO), q, false)) return 1;
  return 0;
}

int PruvFsm::SaveInputSequence(const char* outputName, const char* verdict,
                               const std::vector<Tgr_LiteralList>& inputSequence) {
  const std::string file = GetOutputFileName(GetFileName(), outputName);
  hubkit6::OutputFile out;
  if (!out.Open(file)) return ReportOpenFailure(this, file);
  if (IsGui(this)) {
    SendToGui("SetAndDisplay " + TclWord(outputName) + " " + TclQuoted(verdict) + " " +
              TclWord(file));
  } else {
    vnkVerboseHandler.Arg(outputName);
    vnkVerboseHandler.Arg(verdict);
    vnkVerboseHandler.Print(10);
    vnkVerboseHandler.Arg(file);
    vnkVerboseHandler.Print(11);
  }
  std::ostream& s = out.Stream();
  s << "% File " << file << " generated by vornek\n";
  s << "% Input blif file: " << (GetFileName() ? GetFileName() : "") << '\n';
  s << "% Output signal " << outputName << " emitted at depth " << inputSequence.size() << '\n';
  const Tgr_VertexList& inputs = Tgr_NetworkGetInputList(GetNetwork());
  for (const Tgr_LiteralList& step : inputSequence) {
    // Every input is in the minterm; one missing would be read as absent.
    std::vector<bool> present(inputs.size(), false);
    for (size_t k = 0; k < inputs.size(); ++k)
      for (const Tgr_Literal& literal : step)
        if (literal.label == Tgr_VertexGetLabel(inputs[k])) present[k] = literal.polarity != 0;
    for (size_t k = 0; k < inputs.size(); ++k)
      if (present[k]) s << Tgr_VertexGetName(inputs[k]) << ' ';
    s << ";\n";
    for (int polarity = 1; polarity >= 0; --polarity)
      for (size_t k = 0; k < inputs.size(); ++k)
        if (present[k] == (polarity == 1) && TestVertexNameIsTest(Tgr_VertexGetName(inputs[k])))
          s << "% " << Tgr_VertexGetName(inputs[k]) << (polarity ? " -- true\n" : " -- false\n");
  }
  // A file opened but not written whole is as bad as one never opened.
  if (!out.Close()) return ReportOpenFailure(this, file);
  return 1;
}

}  // namespace pruv
