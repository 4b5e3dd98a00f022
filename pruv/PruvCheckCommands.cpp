// The check and minimisation commands: output emission, minimisation into an
// fc2 automaton, idle-forever and termination properties.
#include <cstring>

#include "pruv/PruvAbort.h"
#include "pruv/PruvCommands.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvProperty.h"

namespace pruv {
using namespace kit;

namespace {
const char* IncompatibleCondition =
    "The input condition is incompatible with the relations. Please change the input condition";

// l1..l6 into the hide, zero and one lists of the inputs, then of the outputs.
void FillSixLists(PruvFsm* fsm, const char** lists) {
  // Each call appends to its list, so the six lists must be empty on entry; the ClearSignalLists
  // calls at the end of the commands see to that.
  FillSignalListWithString(lists[0], fsm->GetInputNameList(PRUV_HIDE));
  FillSignalListWithString(lists[1], fsm->GetInputNameList(PRUV_ZERO));
  FillSignalListWithString(lists[2], fsm->GetInputNameList(PRUV_ONE));
  FillSignalListWithString(lists[3], fsm->GetOutputNameList(PRUV_HIDE));
  FillSignalListWithString(lists[4], fsm->GetOutputNameList(PRUV_ZERO));
  FillSignalListWithString(lists[5], fsm->GetOutputNameList(PRUV_ONE));
}

// "[list ...]" that the GUI evaluates to the names of the text, each name one
// quoted word so that no name is ever run as a command.
std::string ListCommand(const char* text) {
  PruvNameList names;
  FillSignalListWithString(text, names);
  std::string out = "[list";
  // Two blanks in a row give an empty name, which is skipped; a text without names gives "[list]".
  for (const std::string& name : names)
    if (!name.empty()) out += " " + TclWord(name);
  return out + "]";
}

void ComputeReachableStates(PruvFsm* fsm) {
  // The message goes out first so that it can show while SetReachableInfo runs. The callers read
  // GetStateSpaceBdd only after this function.
  SendToGui("DisplayWhatMessage " + TclQuoted("Computing Reachable States..."));
  fsm->SetReachableInfo();
  SendToGui("DisplayStateSizes " + WholeNumberText(fsm->GetStateSpaceSize()));
}

// An input condition that the relations leave no input for ends the check: the
// error line, the lists emptied, the end line. True when it did.
bool RefuseInconsistentCondition(PruvFsm* fsm, const InputCareSet& condition) {
  if (condition.IsConsitent()) return false;
  SendToGui("Error " + TclQuoted(IncompatibleCondition));
  fsm->ClearSignalLists();
  SendToGui("EndOfCheckOutput");
  return true;
}

void AdvancedCheckButtonNormal() {
  // In Tcl a global line matters only inside a procedure; it has to come before the line whose
  // $symbolicName the GUI substitutes.
  SendToGui("global symbolicName");
  SendToGui("$symbolicName(AdvancedCheckButton) configure -state normal");
}
}  // namespace

// Resets what a broken-off minimisation may have left half built. PrintFc2 takes the quotient only
// when classCount_ is not -1 and both quotient_ and representatives_ are set, so after this call
// it would write the plain reachable machine; with stream_ null it writes nothing at all.
void PruvFsm::AbandonMinimisation() {
  equivalence_.reset();
  quotient_.reset();
  representatives_.reset();
  classCount_ = -1.0;
  hiddenInputVars_.clear();
  visibleOutputs_.clear();
  stream_ = nullptr;
}

// argv[1] to argv[6] are l1 to l6, so argc is at least 7 with the command name. The lists give the
// condition, which is tested before the reachable states are computed; CheckEmission then works
// through l6 and after it l5.
int TclCheckOutputs(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc < 7) return CommandFail(interp, "wrong # args: must be \"check_outputs<list1> ... <list6> ");
  try {
    // Lives inside the try block, so an abort destroys it before the handler calls
    // CommandAbandoned.
    PruvInterruptible running(true);
    if (NoFsmInContext()) return TCL_OK;
    PruvFsm* fsm = ThePruvFsmPtr;
    FillSixLists(fsm, argv + 1);
    InputCareSet condition(fsm, fsm->GetInputNameList(PRUV_ZERO), fsm->GetInputNameList(PRUV_ONE));
    // A refusal still returns TCL_OK, because the GUI has already received the error and end
    // lines.
    if (RefuseInconsistentCondition(fsm, condition)) return TCL_OK;
    SendToGui("DisplayCheckOutput");
    SendToGui("DisableResultButtons .checkoutput");
    SendToGui("ResetCheckOutputList");
    SendToGui("SetCheckOutputList " + TclQuoted(argv[5]) + " " + TclQuoted(argv[6]));
    ComputeReachableStates(fsm);
    // The result is not used: a scenario file that could not be written has been reported by then,
    // and the panel still needs its closing lines.
    fsm->CheckEmission(*fsm->GetStateSpaceBdd(), condition);
    running.SetGuiLines(false);
    SendToGui("global symbolicName");
    SendToGui(".checkoutput$symbolicName(Dismiss) configure -state normal");
    SendToGui("update");
    SendToGui("EndOfCheckOutput");
    fsm->ClearSignalLists();
  } catch (const PruvAborted&) {
    return CommandAbandoned(interp);
  }
  return TCL_OK;
}

// Takes one argument more than check_outputs, the fc2 file name in argv[7]. The machine pointer is
// fetched outside the try block because the handler needs it to undo the minimisation.
int TclFsmMinimize(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc < 8)
    return CommandFail(interp, "wrong # args: must be \"fsm_minimize <list1> ... <list6><fc2-file>");
  if (NoFsmInContext()) return TCL_OK;
  PruvFsm* fsm = ThePruvFsmPtr;
  try {
    PruvInterruptible running(true);
    FillSixLists(fsm, argv + 1);
    SendToGui("DisplayReduce");
    SendToGui("DisableResultButtons .reduce");
    fsm->SymbolicBisimulation(argv[7]);
    running.SetGuiLines(false);
    std::string line = "EndOfReduction";
    // Sent as list commands built from the argument texts, so the GUI receives six Tcl lists and
    // not six plain strings.
    for (int k = 1; k <= 6; ++k) line += " " + ListCommand(argv[k]);
    SendToGui(line);
    fsm->ClearSignalLists();
  } catch (const PruvAborted&) {
    fsm->AbandonMinimisation();
    return CommandAbandoned(interp);
  }
  return TCL_OK;
}

// The predicate and the action come first, so the six lists start at argv[3] and argc is at least
// 9.
int TclFsmProp(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc < 9)
    return CommandFail(interp,
                "wrong # args: must be \"fsm_prop <predicate-type> <action> <list1> ... <list6>");
  try {
    PruvInterruptible running(true);
    if (NoFsmInContext()) {
      AdvancedCheckButtonNormal();
      SendToGui("update");
      return TCL_OK;
    }
    PruvFsm* fsm = ThePruvFsmPtr;
    SendToGui("DisableButtons");
    FillSixLists(fsm, argv + 3);
    InputCareSet condition(fsm, fsm->GetInputNameList(PRUV_ZERO), fsm->GetInputNameList(PRUV_ONE));
    if (RefuseInconsistentCondition(fsm, condition)) return TCL_OK;
    ComputeReachableStates(fsm);
    const Tgr_Bdd& states = *fsm->GetStateSpaceBdd();
    // O: the outputs of l5 at 0 and those of l6 at 1.
    Tgr_Bdd o = Tgr_BddOne();
    // Adds one literal per name: l5 "a" and l6 "b" give not a and b. A name that is no vertex adds
    // nothing, and two empty lists leave o at one, which demands nothing.
    for (int status : {PRUV_ZERO, PRUV_ONE})
      for (const std::string& name : fsm->GetOutputNameList(status))
        if (Tgr_Vertex* v = Tgr_NetworkGetVertexByName(fsm->GetNetwork(), name.c_str()))
          o = o & Tgr_BddCreateLiteral({Tgr_VertexGetLabel(v), status == PRUV_ONE ? 1 : 0});
    // Copied into strings so that == compares the texts and not the pointers.
    const std::string predicate = argv[1], action = argv[2];
    const char* progress = nullptr;
    const char* kind = nullptr;
    int answer = 0;
    if (predicate == "can" && action == "idle") {
      progress = "Check if FSM can idle forever...";
      kind = "May Idle Forever";
    } else if (predicate == "can" && action == "exit") {
      progress = "Check if FSM can terminate...";
      kind = "May Terminate";
    } else if (predicate == "must" && action == "idle") {
      progress = "Check if FSM must idle forever...";
      kind = "Must Idle Forever";
    } else if (predicate == "must" && action == "exit") {
      progress = "Check if FSM must terminate...";
      kind = "Must Terminate";
    } else {
      // Unknown words are found only here, after the lists were filled, so the lists are emptied
      // before the command fails.
      fsm->ClearSignalLists();
      running.SetGuiLines(false);
      if (predicate == "can" || predicate == "must") {
        CommandFail(interp, "bad option \"" + action +
                         (predicate == "can" ? "\": must be livelock or exit"
                                             : "\": must be \"idle\" or \"exit\""));
        AdvancedCheckButtonNormal();
        SendToGui("EnableButtons");
        SendToGui("update");
      } else {
        CommandFail(interp, "bad option \"" + predicate + "\": must be \"can\" or \"must\"");
        AdvancedCheckButtonNormal();
      }
      return TCL_ERROR;
    }
    SendToGui("DisplayWhatMessage " + TclQuoted(progress));
    // Only FsmMayIdle is given the output constraint o, and only FsmMayExit does without the state
    // set.
    if (predicate == "can")
      answer = action == "idle" ? fsm->FsmMayIdle(states, condition, o) : fsm->FsmMayExit(condition);
    else
      answer = action == "idle" ? fsm->FsmMustIdle(states) : fsm->FsmMustExit(states, condition);
    running.SetGuiLines(false);
    // An answer of exactly 1 reads Yes; other values read No.
    std::string line = "SetAdvancedCheckResult " + TclQuoted(kind) + " " + (answer == 1 ? "Yes" : "No");
    for (int k = 3; k <= 8; ++k) line += " " + TclQuoted(argv[k]);
    SendToGui(line);
    SendToGui("EndOfAdvancedCheck");
    fsm->ClearSignalLists();
  } catch (const PruvAborted&) {
    return CommandAbandoned(interp);
  }
  return TCL_OK;
}

}  // namespace pruv
