// The command table of the command process and the help command.
#include "pruv/PruvCommands.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "pruv/PruvTclShell.h"

namespace pruv {
using namespace kit;

// Maps command names to their functions; the row of null pointers marks the end and must stay
// last. A command added here gets no help text by itself: to_gui, call_ostra, set_tgr_flags and
// print_state_bdd stand in this table but not in the help list, so help on them ends in "Bad
// command name".
Tcl_UserCommand childNewCommands[] = {
    {"to_gui", TclToGUI, nullptr, nullptr},
    {"help", TclHelp, nullptr, nullptr},
    {"read_blif", TclReadBlif, nullptr, nullptr},
    {"read_seqdc", TclReadSequentialCareSetBlif, nullptr, nullptr},
    {"signals", TclModifySignalList, nullptr, nullptr},
    {"reachable_states", TclReachableStates, nullptr, nullptr},
    {"check_outputs", TclCheckOutputs, nullptr, nullptr},
    {"fsm_minimize", TclFsmMinimize, nullptr, nullptr},
    {"save_fsm", TclSaveFsm, nullptr, nullptr},
    {"fsm_prop", TclFsmProp, nullptr, nullptr},
    {"call_ostra", TclCallOstra, nullptr, nullptr},
    {"set_tgr_flags", TclSetTgrTraceFlags, nullptr, nullptr},
    {"get_fsm_stats", TclGetFsmStats, nullptr, nullptr},
    {"get_fsm_tests", TclGetFsmTestCases, nullptr, nullptr},
    {"latch_to_bdd_order", TclLatchOrderToBddOrderStates, nullptr, nullptr},
    {"print_state_bdd", TclPrintStateBdd, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

std::vector<TclNewCommand> tclNewCommandList;

// Three-way result as from strcmp: negative, zero or positive, by byte values.
int NewCommandCompare(const TclNewCommand& a, const TclNewCommand& b) {
  return std::strcmp(a.GetName(), b.GetName());
}

void FillNewTclCommandList() {
  // A filled list is kept, so later help commands reuse it.
  if (!tclNewCommandList.empty()) return;
  tclNewCommandList = {
      {"help", "Prints an help on commands",
       "help [<command>]\n\twhere:\n\t- <command>is the name of the command on which to get help"},
      {"read_blif", "Reads in a blif file", "read_blif file.blif [relfile.blif]"},
      {"read_seqdc", "Reads in a sequential care set", "read_seqdc file.blif"},
      {"signals", "Modifys Signal Lists",
       "signals [-action | -test_inputs | -test_outputs] bool\n\twhere\n\t- action: adds/removes "
       "action output signals\n\t- test_inputs: adds/removes test inputs signals\n\t- output: "
       "adds/removes test outputs signals"},
      {"reachable_states", "Computes the set of reachable states of the FSM", nullptr},
      {"check_outputs", "Checks the emission of the selected outputs", nullptr},
      {"fsm_minimize", "Minimize the FSM", nullptr},
      {"save_fsm", "Save the FSM in an available format", nullptr},
      {"fsm_prop", "Checks predicate properties",
       "fsm_prop <predicate-type> <action-type>\n\twhere:\n\t- <predicate-type> is must or "
       "can\n\t- <action-type> is exit or livelock"},
      {"get_fsm_stats", "get FSM statistics", nullptr},
      {"get_fsm_tests", "get test cases", "get_fsm_stats reached.blif [seqdc.blif]"},
      {"latch_to_bdd_order", "State configurations in BDD order",
       "latch_to_bdd_order state_file. Generates state_file.ord"},
  };
  // std::sort wants a strict less-than. NewCommandCompare itself would not do, since its positive
  // results would also count as true.
  std::sort(tclNewCommandList.begin(), tclNewCommandList.end(),
            [](const TclNewCommand& a, const TclNewCommand& b) { return NewCommandCompare(a, b) < 0; });
}

namespace {
void PrintHelpLine(const TclNewCommand& entry, size_t width) {
  std::string name = entry.GetName();
  // The max keeps resize from cutting a name that is longer than width.
  name.resize(std::max(width, name.size()), ' ');
  std::cout << name << "-> " << entry.GetDescription() << '\n';
}
}  // namespace

int TclHelp(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  // argc counts the command word too: 1 is a bare help, 2 asks about one command.
  if (argc > 2) {
    // TCL_STATIC makes Tcl keep the pointer without copying or freeing it, which suits a string
    // literal.
    Tcl_SetResult(interp, const_cast<char*>("wrong # args: usage: \"help [<command>]\""), TCL_STATIC);
    return TCL_ERROR;
  }
  FillNewTclCommandList();
  size_t width = 0;
  for (const TclNewCommand& entry : tclNewCommandList)
    width = std::max(width, std::strlen(entry.GetName()));
  // Leaves one blank after the longest name: latch_to_bdd_order has 18 characters, so width is 19
  // and "help" is padded with 15 blanks.
  ++width;
  if (argc == 1) {
    for (const TclNewCommand& entry : tclNewCommandList) PrintHelpLine(entry, width);
    std::cout.flush();
    return TCL_OK;
  }
  // Names must match exactly, without abbreviations; the first hit ends the command.
  for (const TclNewCommand& entry : tclNewCommandList) {
    if (std::strcmp(entry.GetName(), argv[1]) != 0) continue;
    PrintHelpLine(entry, width);
    std::cout << "Syntax: " << entry.GetSyntax() << '\n';
    std::cout.flush();
    return TCL_OK;
  }
  // The closing nullptr ends the variable argument list and must stay.
  Tcl_AppendResult(interp, "Bad command name \"", argv[1], "\"", nullptr);
  return TCL_ERROR;
}

}  // namespace pruv
