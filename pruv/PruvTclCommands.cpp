// The commands of the command process on the current machine: reading, signal
// lists, reachable states, saving, the viewer, trace flags, statistics, test
// sequences and state files.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "pruv/PruvAbort.h"
#include "pruv/PruvCommands.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvShell.h"

namespace pruv {
using namespace kit;

// Sets text as the interpreter's result and returns TCL_ERROR, so a command can report and leave
// in one return statement. The length is passed explicitly, so Tcl does not have to look for a
// terminating null.
int CommandFail(Tcl_Interp* interp, const std::string& text) {
  Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), static_cast<int>(text.size())));
  return TCL_ERROR;
}

// Common ending of a command whose computation was abandoned. The result is emptied and the status
// is TCL_OK, so a script that issued the command goes on instead of stopping with an error.
int CommandAbandoned(Tcl_Interp* interp) {
  ResetAfterAbort();
  Tcl_ResetResult(interp);
  return TCL_OK;
}

namespace {
// Reports to the GUI and not to the interpreter: callers that use it still return TCL_OK, whereas
// wrong usage goes through CommandFail and does stop a script.
void GuiError(const std::string& text) { SendToGui("Error " + TclQuoted(text)); }

// The size test must come first, because text.size() - n would wrap around for a text shorter than
// the suffix. For "m.bddf" and ".bddf" the comparison starts at 6 - 5 = 1.
bool EndsWith(const std::string& text, const char* suffix) {
  size_t n = std::strlen(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The BDD variable of each latch of network found by name in the product.
Tgr_LabelList ProductLatchVariables(Tgr_Network* network, Tgr_Network* product) {
  // The labels come out in the order of network's own latch list, not the product's. Callers may
  // therefore pair this result by index with another list built from the same network.
  Tgr_LabelList labels;
  for (Tgr_Vertex* latch : Tgr_NetworkGetLatchList(network)) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByName(product, Tgr_VertexGetName(latch));
    if (!v) InternalError("latch of the product by name");
    labels.push_back(Tgr_VertexGetLabel(v));
  }
  return labels;
}
}  // namespace

// Appends to list without clearing it; a null or empty text adds nothing. Only the blank separates
// names, and each blank ends one: "a b" gives "a" and "b", while two blanks in a row also give an
// empty name between them.
void FillSignalListWithString(const char* text, PruvNameList& list) {
  if (!text || !*text) return;
  const char* start = text;
  // The terminating null is handled like a blank so that the last name is stored too; the loop
  // then ends before p can move past the end of the text.
  for (const char* p = text;; ++p) {
    if (*p == ' ' || *p == '\0') {
      list.emplace_back(start, static_cast<size_t>(p - start));
      if (*p == '\0') break;
      start = p + 1;
    }
  }
}

// Returns true after it has already told the GUI, so a caller just leaves with TCL_OK. Commands
// must ask this before they dereference ThePruvFsmPtr.
bool NoFsmInContext() {
  if (ThePruvFsmPtr) return false;
  GuiError("No FSM in current context");
  return true;
}

int TclToGUI(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 2) return CommandFail(interp, "wrong # args: usage: \"to_gui <message>\"");
  // The message is passed on as it stands, without the quoting that GuiError applies to its text.
  SendToGui(argv[1]);
  return TCL_OK;
}

int TclReadBlif(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc < 2 || argc > 3)
    return CommandFail(interp, "wrong # args: must be \"read_blif file_name [relation_file_name]\"");
  try {
    // Declared inside the try block, so when PruvAborted is thrown this object is destroyed before
    // the handler runs CommandAbandoned.
    PruvInterruptible running;
    // A nonzero value means there is no new machine to work on, so the command leaves before the
    // pointer is used below. The status is still TCL_OK, and a script continues after a failed
    // read.
    if (InitialisePruvFsm(PRUV_PROCESSOR, argv[1], argc == 3 ? argv[2] : nullptr) != 0) return TCL_OK;
  } catch (const PruvAborted&) {
    return CommandAbandoned(interp);
  }
  ThePruvFsmPtr->SetProcessor(PRUV_PROCESSOR);
  Tcl_ResetResult(interp);
  return TCL_OK;
}

int TclReadSequentialCareSetBlif(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (!(argc == 3 || (argc == 4 && std::strcmp(argv[3], "-print") == 0)))
    return CommandFail(interp,
                "wrong # args: must be \"read_seqdc seq_file_name \"signal_name_list\" [-print]\"");
  try {
    PruvInterruptible running;
    if (NoFsmInContext()) return TCL_OK;
    PruvFsm* fsm = ThePruvFsmPtr;
    PruvNameList names;
    FillSignalListWithString(argv[2], names);
    Tgr_Network* careSet = nullptr;
    // The product machine is needed for this one command and is deleted on each way out, including
    // an abort. The call also supplies careSet, whose latch names are looked up in the product
    // below.
    std::unique_ptr<PruvFsm> product(CreateProductPruvFsmFromSeqdcFile(argv[1], careSet, names));
    if (!product) return TCL_ERROR;
    product->SetReachableInfo();
    Tgr_Network* productNetwork = product->GetNetwork();
    Tgr_LabelList careVars = ProductLatchVariables(careSet, productNetwork);
    Tgr_LabelList ownVars = ProductLatchVariables(fsm->GetNetwork(), productNetwork);
    // Quantifying the care set's latches away leaves the states of the main machine that occur in
    // the product with at least one care set state. The count below is therefore taken over the
    // machine's own latches alone.
    Tgr_Bdd p = Tgr_BddExist(*product->GetStateSpaceBdd(), careVars);
    std::cerr << "Main FSM states: " << Tgr_BddGetOnsetSize(p, ownVars) << " states." << std::endl;
    if (argc == 4) {
      // The set p is expressed in the product's variables, while the printed words use the
      // machine's. Both ownVars and machineVars follow the latch list of the machine, so entry i
      // of each names the same latch and the renaming pairs them correctly.
      Tgr_LabelList machineVars;
      for (Tgr_Vertex* latch : Tgr_NetworkGetLatchList(fsm->GetNetwork()))
        machineVars.push_back(Tgr_VertexGetLabel(latch));
      Tgr_Bdd own = Tgr_BddSubst(p, Tgr_SubstListCreateRenaming(ownVars, machineVars));
      PrintTgrBddEnum(own, StateWordVariables(fsm));
    }
  } catch (const PruvAborted&) {
    return CommandAbandoned(interp);
  }
  Tcl_ResetResult(interp);
  return TCL_OK;
}

int TclModifySignalList(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 3)
    return CommandFail(interp,
                "wrong # args: must be \"signals [-action | -test_inputs | -test_outputs] bool\"");
  int add = 0;
  // Tcl_GetBoolean accepts forms such as 1, true, yes and on, and on failure leaves its own
  // message in the interpreter, so none is set here.
  if (Tcl_GetBoolean(interp, argv[2], &add) != TCL_OK) {
    std::cerr << "Bad boolean passed to \"signals\"" << std::endl;
    return TCL_ERROR;
  }
  const char* label = nullptr;
  if (std::strcmp(argv[1], "-action") == 0)
    label = "Action outputs";
  else if (std::strcmp(argv[1], "-test_inputs") == 0)
    label = "Test inputs";
  else if (std::strcmp(argv[1], "-test_outputs") == 0)
    label = "Test outputs";
  else
    return CommandFail(interp, std::string("bad option \"") + argv[1] +
                            "\": must be -action or -test_inputs or -test_outputs");
  if (NoFsmInContext()) return TCL_OK;
  std::cerr << label << std::flush;
  ThePruvFsmPtr->SetReachableInfo();
  std::cerr << (add ? " to add" : " to remove") << std::endl;
  return TCL_OK;
}

int TclReachableStates(ClientData, Tcl_Interp* interp, int argc, const char**) {
  if (argc != 1) return CommandFail(interp, "wrong # args: must be \"reachable_states\"");
  try {
    PruvInterruptible running;
    if (NoFsmInContext()) return TCL_OK;
    // These messages go out before the computation starts, so that the GUI can show the window and
    // disable its buttons while the command is busy. The size and the end message follow once the
    // result exists.
    SendToGui("DisplayReachableStates");
    SendToGui("DisableResultButtons .reachable_states");
    SendToGui("DisplayWhatMessage " + TclQuoted("Computing Reachable States..."));
    ThePruvFsmPtr->SetReachableInfo();
    SendToGui("DisplayStateSizes " + WholeNumberText(ThePruvFsmPtr->GetStateSpaceSize()));
    SendToGui("EndOfReachableStates");
  } catch (const PruvAborted&) {
    return CommandAbandoned(interp);
  }
  return TCL_OK;
}

int TclSaveFsm(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 3) return CommandFail(interp, "wrong # args: must be \"save_fsm <file-name> <format>");
  const std::string file = argv[1];
  if (std::strcmp(argv[2], "bddf") != 0) {
    GuiError(std::string(argv[2]) + ": Wrong file format, must be bddf");
    return TCL_OK;
  }
  // Format and extension are checked before the machine is looked at and before any file is
  // opened, so a refused request neither computes anything nor truncates an existing file.
  if (!EndsWith(file, ".bddf")) {
    GuiError(file + ": Wrong file name extension, must be `.bddf'");
    return TCL_OK;
  }
  if (NoFsmInContext()) return TCL_OK;
  PruvFsm* fsm = ThePruvFsmPtr;
  fsm->SetReachableInfo();
  Tgr_FsmBuildVertexToBddTable(fsm->GetFsm());
  // Opened only after the reachable states and the BDD table are ready, since mode "w" empties an
  // existing file at once.
  FILE* out = std::fopen(file.c_str(), "w");
  if (!out) {
    GuiError(file + ": can not open for writing");
    return TCL_OK;
  }
  const int written = Tgr_BddfFileWrite(out, fsm->GetFsm());
  // The error flag has to be read before fclose, after which the stream may no longer be used. The
  // result of fclose counts as well, because buffered data may be written only then.
  const bool failed = std::ferror(out) != 0;
  if (std::fclose(out) != 0 || failed) {
    GuiError(file + ": can not open for writing");
    return TCL_OK;
  }
  // A machine whose names the reader could not read back is not saved (the kit
  // has said why): no empty file is left behind.
  if (!written) std::remove(file.c_str());
  return TCL_OK;
}

int TclCallOstra(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc > 2) return CommandFail(interp, "wrong # args: must be \"call_ostra<fc2-file> \"");
  // The command is built as a list: the file name is one word, never evaluated.
  // A relative name that exec would take for a redirection or a pipe gets "./".
  std::vector<Tcl_Obj*> words = {Tcl_NewStringObj("exec", -1), Tcl_NewStringObj("ostra", -1)};
  if (argc == 2) {
    std::string file = argv[1];
    if (!file.empty() && (file[0] == '<' || file[0] == '>' || file[0] == '|' || file[0] == '&' ||
                          file[0] == '@' || file.compare(0, 2, "2>") == 0))
      file = "./" + file;
    words.push_back(Tcl_NewStringObj(file.c_str(), static_cast<int>(file.size())));
    // With "&" as last word, exec starts the program in the background and returns without waiting
    // for it. Without a file name the word is not added, and exec waits until the program ends.
    words.push_back(Tcl_NewStringObj("&", -1));
  }
  // New Tcl objects start with a reference count of zero. Holding one reference to each word keeps
  // it alive during the evaluation, and the matching decrement afterwards frees it if nobody else
  // kept it.
  for (Tcl_Obj* word : words) Tcl_IncrRefCount(word);
  const int status = Tcl_EvalObjv(interp, static_cast<int>(words.size()), words.data(), 0);
  for (Tcl_Obj* word : words) Tcl_DecrRefCount(word);
  if (status != TCL_OK) GuiError("Couldn't find Ostra to execute");
  return TCL_OK;
}

int TclSetTgrTraceFlags(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 2) return CommandFail(interp, "wrong # args: must be \"set_tgr_flags\" <int-flag>");
  int flags = 0;
  if (Tcl_GetInt(interp, argv[1], &flags) != TCL_OK) {
    // Tcl_GetInt has already left a message in the result; this text is added behind it.
    Tcl_AppendResult(interp, argv[1], ": wrong type of arg: must be interger\"", nullptr);
    return TCL_ERROR;
  }
  Tgr_TgrStateSetTraceFlags(flags);
  return TCL_OK;
}

int TclGetFsmStats(ClientData, Tcl_Interp* interp, int argc, const char**) {
  if (argc != 1) return CommandFail(interp, "wrong # args: must be \"get_fsm_stats\"");
  if (NoFsmInContext()) return TCL_OK;
  PruvFsm* fsm = ThePruvFsmPtr;
  Tgr_Network* network = fsm->GetNetwork();
  SendToGui("SetStats inputs " + std::to_string(Tgr_NetworkGetInputList(network).size()));
  SendToGui("SetStats outputs " + std::to_string(Tgr_NetworkGetOutputList(network).size()));
  SendToGui("SetStats latches " + std::to_string(Tgr_NetworkGetLatchList(network).size()));
  SendToGui("SetStats literals " + std::to_string(Tgr_NetworkGetLiteralCount(network)));
  // The number of states is sent only if it is already known, so asking for statistics does not
  // start a reachability computation.
  if (Tgr_FsmGetStatus(fsm->GetFsm()) & TGR_FSM_REACH_KNOWN) {
    char count[64];
    // The size can be too large for an integer type, so it is formatted as a floating value with
    // six significant digits: 1048576 is sent as 1.04858e+06.
    std::snprintf(count, sizeof count, "%g", fsm->GetStateSpaceSize());
    SendToGui(std::string("SetStats states ") + count);
  }
  SendToGui("RefreshFsmStats");
  return TCL_OK;
}

int TclGetFsmTestCases(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  const char* usage =
      "Wrong # args: must be \"get_fsm_tests[-naive] reached_file [seqdc_file \"signal_name_list\"]\"";
  // The count alone fixes the form: 1 is the reached file, 2 adds -naive in front, 3 is the
  // reached file, the care set file and the names, and 4 is that form with -naive in front.
  const int n = argc - 1;
  if (n < 1 || n > 4) return CommandFail(interp, usage);
  // With one or three arguments the first is the reached-state file, whatever its name.
  const bool naive = (n == 2 || n == 4) && std::strcmp(argv[1], "-naive") == 0;
  if ((n == 2 || n == 4) && !naive) return CommandFail(interp, usage);
  if (n == 3 && argv[1][0] == '-')
    return CommandFail(interp, "Bad args: must be \"get_fsm_tests[-naive] reached_file [seqdc_file]\"");
  if (naive) naiveTestCaseFlag = 1;
  // Index of the reached file, moved by one when -naive is present. With four arguments first is
  // 2, so the care set file is argv[3] and the names are argv[4].
  const int first = naive ? 2 : 1;
  const char* reached = argv[first];
  const char* seqdc = (n == 3 || n == 4) ? argv[first + 1] : nullptr;
  PruvNameList names;
  if (seqdc) FillSignalListWithString(argv[first + 2], names);
  std::cerr << "--- pruv: Test generation from reached states in " << reached << std::endl;
  if (NoFsmInContext()) return TCL_OK;
  PruvFsm* fsm = ThePruvFsmPtr;
  char output[] = "result-traces";
  std::string reachedName = reached;
  // An empty name list makes the care set file irrelevant: the sequences are then generated on the
  // machine alone. The method takes a plain char pointer, hence the local copies of both file
  // names.
  if (!seqdc || names.empty()) {
    fsm->SetReachableInfo();
    fsm->GetTestCasesFromReachedStates(&reachedName[0], output);
    return TCL_OK;
  }
  std::cerr << "--- pruv: taking into account sequential DC in " << seqdc << std::endl;
  Tgr_Network* careSet = nullptr;
  std::unique_ptr<PruvFsm> product(CreateProductPruvFsmFromSeqdcFile(seqdc, careSet, names));
  if (!product) return TCL_ERROR;
  std::cerr << "--- pruv: computing reachable states with seqdc" << std::endl;
  product->SetReachableInfo();
  // The product is only lent to the method; the unique_ptr still owns it and deletes it when the
  // command returns.
  fsm->GetTestCasesFromReachedStatesAndSeqdc(product.get(), &reachedName[0], output);
  return TCL_OK;
}

int TclLatchOrderToBddOrderStates(ClientData, Tcl_Interp* interp, int argc, const char** argv) {
  if (argc != 2) return CommandFail(interp, "wrong # args: must be \"latch_to_bdd_order state_file\"");
  // Besides the error already sent, the GUI is told to make its check button usable again.
  if (NoFsmInContext()) {
    SendToGui("global symbolicName");
    SendToGui("$symbolicName(AdvancedCheckButton) configure -state normal");
    SendToGui("update");
    return TCL_OK;
  }
  PruvFsm* fsm = ThePruvFsmPtr;
  fsm->SetReachableInfo();
  const Tgr_VertexList& latches = Tgr_NetworkGetLatchList(fsm->GetNetwork());
  // Each line must have one character per latch. The file.error test below guarantees this, and
  // the index arithmetic of the conversion relies on it.
  StateFileLines file = ReadStateFileLines(argv[1], latches.size());
  if (!file.opened) return CommandFail(interp, std::string("Can not open file ") + argv[1]);
  if (!file.error.empty()) {
    GuiError(file.error);
    return TCL_OK;
  }
  // rank[i]: the place of latch i's variable in the BDD order of the latch variables.
  Tgr_LabelList order = StateWordVariables(fsm);
  std::vector<size_t> rank(latches.size());
  for (size_t i = 0; i < latches.size(); ++i)
    for (size_t k = 0; k < order.size(); ++k)
      if (order[k] == Tgr_VertexGetLabel(latches[i])) rank[i] = k;
  const std::string outName = std::string(argv[1]) + ".ord";
  std::ofstream out(outName, std::ios::binary | std::ios::trunc);
  if (!out) {
    GuiError("Open in write mode failed on file " + outName);
    return TCL_OK;
  }
  for (const std::string& line : file.lines) {
    // Input lines hold the latches in reverse, latch 0 last; output words follow the BDD order. If
    // the BDD order is latch 2, latch 0, latch 1, then rank is 1, 2, 0, and the line "-*-" (latch
    // 1 set) becomes "--*".
    const size_t n = line.size();
    std::string word(n, ' ');
    for (size_t i = 0; i < n; ++i) word[rank[i]] = line[n - 1 - i];
    out << word << '\n';
  }
  // Closing writes out what is still buffered, so the stream is tested once more afterwards.
  out.close();
  if (!out) GuiError("Open in write mode failed on file " + outName);
  return TCL_OK;
}

int TclPrintStateBdd(ClientData, Tcl_Interp* interp, int argc, const char**) {
  if (argc != 1) return CommandFail(interp, "wrong # args: must be \"print_state_bdd");
  if (NoFsmInContext()) return TCL_OK;
  PruvFsm* fsm = ThePruvFsmPtr;
  fsm->SetReachableInfo();
  PrintTgrBddEnum(*fsm->GetStateSpaceBdd(), StateWordVariables(fsm));
  return TCL_OK;
}

}  // namespace pruv
