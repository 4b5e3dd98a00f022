// Kit start-up with its failure path, and the batch drivers of tamrel and vornek.
#include <iostream>

#include "pruv/PruvFsm.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvProperty.h"
#include "pruv/PruvShell.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

namespace {
Tgr_Transaction* TheVedezTransaction = nullptr;

// Every kit failure ends here, whenever it happens in the life of the process.
[[noreturn]] void VedezFailure() {
  pruvErrorHandler.Arg("VeDeZ failure");
  pruvErrorHandler.Print(16);
  ExitHook();
}

void AppendNames(PruvNameList& to, const std::vector<std::string>& names) {
  to.insert(to.end(), names.begin(), names.end());
}

// The hide list of one kind: with a see list, every vertex of the network's list
// that the see list does not name; otherwise the names given.
void FillHideList(PruvNameList& hide, const Tgr_VertexList& vertices, int visibilityType,
                  const std::vector<std::string>& names) {
  if (visibilityType != 1) {
    AppendNames(hide, names);
    return;
  }
  for (Tgr_Vertex* v : vertices) {
    std::string name = Tgr_VertexGetName(v);
    bool seen = false;
    for (const std::string& n : names) seen = seen || n == name;
    if (!seen) hide.push_back(name);
  }
}
}  // namespace

void InitializeTgrEnvironment() {
  if (TheVedezTransaction) return;
  Tgr_UtilLibInit();
  Tgr_TgrLibInit();
  TheVedezTransaction = Tgr_TransactionCreate(nullptr, TGR_UNLIMITED_SIZE);
  if (!TheVedezTransaction) return;
  Tgr_TransactionSetCurrent(TheVedezTransaction);
  Tgr_SetFailureHandler(VedezFailure);
}

int RunTamrelProcessor(const char* blifFile, const char* relationFile) {
  if (InitialisePruvFsm(TAMREL_PROCESSOR, blifFile, relationFile) == 1) return 1;
  PruvFsm* fsm = ThePruvFsmPtr;
  fsm->SetOptions(optionBitset);
  if (baseName) fsm->SetBaseName(baseName->c_str());
  Tgr_Network* network = fsm->GetNetwork();
  FillHideList(fsm->GetInputNameList(PRUV_HIDE), Tgr_NetworkGetInputList(network),
               inputVisibilityType, inputSignalList);
  FillHideList(fsm->GetOutputNameList(PRUV_HIDE), Tgr_NetworkGetOutputList(network),
               outputVisibilityType, outputSignalList);
  fsm->OperateUserRequest();
  return 0;
}

int RunVornekProcessor(const char* blifFile, const char* relationFile) {
  if (InitialisePruvFsm(VORNEK_PROCESSOR, blifFile, relationFile) == 1) return 1;
  PruvFsm* fsm = ThePruvFsmPtr;
  AppendNames(fsm->GetInputNameList(PRUV_HIDE), inputSignalList);
  AppendNames(fsm->GetOutputNameList(PRUV_ONE), outputSignalList);
  InputCareSet condition(fsm, fsm->GetInputNameList(PRUV_ZERO), fsm->GetInputNameList(PRUV_ONE));
  if (!condition.IsConsitent()) vnkErrorHandler.Print(20);
  vnkVerboseHandler.Arg("the FSM reachable states");
  vnkVerboseHandler.Print(7);
  fsm->SetReachableInfo();
  PrintReachableStateNumber(fsm);
  // A scenario file that cannot be opened has ended the program (error 6).
  fsm->CheckEmission(*fsm->GetStateSpaceBdd(), condition);
  return 0;
}

}  // namespace pruv
