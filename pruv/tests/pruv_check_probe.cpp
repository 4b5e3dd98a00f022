// Test-only probe of the emission, idle and termination checks on one circuit,
// with the signal lists that the command layer would fill.
//   pruv_check_probe emission|liveness [-gui] [-one o] [-zero o] [-present i]
//                    [-absent i] [-hide o] file.blif [relation.blif]
// emission runs the emission check (GUI lines on the standard output with -gui,
// else the messages of vornek); liveness prints one "probe" line per question.
#include <cstring>
#include <iostream>
#include <string>

#include "pruv/PruvFsm.h"
#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvProperty.h"
#include "pruv/PruvShell.h"

using namespace pruv;
using namespace pruv::kit;

namespace {
int Usage() {
  std::cerr << "usage: pruv_check_probe emission|liveness [-gui] [-one o] [-zero o] [-present i]"
               " [-absent i] [-hide o] file.blif [relation.blif]"
            << std::endl;
  return 2;
}

// The output condition of the idle question: the variables of the outputs of
// list PRUV_ONE and the negated variables of those of list PRUV_ZERO.
Tgr_Bdd OutputCondition(PruvFsm* fsm) {
  Tgr_Bdd condition = Tgr_BddOne();
  for (int polarity = 1; polarity >= 0; --polarity)
    for (const std::string& name : fsm->GetOutputNameList(polarity ? PRUV_ONE : PRUV_ZERO)) {
      Tgr_Vertex* v = Tgr_NetworkGetVertexByName(fsm->GetNetwork(), name.c_str());
      if (v && Tgr_VertexIsOutput(v))
        condition = condition & Tgr_BddCreateLiteral({Tgr_VertexGetLabel(v), polarity});
    }
  return condition;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const bool emission = std::strcmp(argv[1], "emission") == 0;
  if (!emission && std::strcmp(argv[1], "liveness") != 0) return Usage();
  bool gui = false;
  PruvNameList one, zero, present, absent, hide;
  const char* files[2] = {nullptr, nullptr};
  int fileCount = 0;
  for (int i = 2; i < argc; ++i) {
    std::string word = argv[i];
    PruvNameList* list = word == "-one"       ? &one
                         : word == "-zero"    ? &zero
                         : word == "-present" ? &present
                         : word == "-absent"  ? &absent
                         : word == "-hide"    ? &hide
                                              : nullptr;
    if (word == "-gui") {
      gui = true;
    } else if (list) {
      if (++i >= argc) return Usage();
      list->push_back(argv[i]);
    } else if (fileCount < 2 && word[0] != '-') {
      files[fileCount++] = argv[i];
    } else {
      return Usage();
    }
  }
  if (fileCount == 0) return Usage();
  InitializeTgrEnvironment();
  int processor = gui ? PRUV_PROCESSOR : VORNEK_PROCESSOR;
  if (InitialisePruvFsm(processor, files[0], files[1])) return 1;
  PruvFsm* fsm = ThePruvFsmPtr;
  fsm->GetOutputNameList(PRUV_ONE) = one;
  fsm->GetOutputNameList(PRUV_ZERO) = zero;
  fsm->GetOutputNameList(PRUV_HIDE) = hide;
  fsm->GetInputNameList(PRUV_ONE) = present;
  fsm->GetInputNameList(PRUV_ZERO) = absent;
  InputCareSet care(fsm, fsm->GetInputNameList(PRUV_ZERO), fsm->GetInputNameList(PRUV_ONE));
  if (!care.IsConsitent()) {
    std::cout << "probe inconsistent" << std::endl;
    return 0;
  }
  fsm->SetReachableInfo();
  if (gui) toGui = &std::cout;
  if (emission) {
    int result = fsm->CheckEmission(*fsm->GetStateSpaceBdd(), care);
    std::cout << "probe emission " << result << std::endl;
    return 0;
  }
  const Tgr_Bdd& space = *fsm->GetStateSpaceBdd();
  // Must-exit first: it builds the exit states itself.
  std::cout << "probe must_exit " << fsm->FsmMustExit(space, care) << '\n';
  std::cout << "probe may_exit " << fsm->FsmMayExit(care) << '\n';
  std::cout << "probe may_idle " << fsm->FsmMayIdle(space, care, OutputCondition(fsm)) << '\n';
  std::cout << "probe must_idle " << fsm->FsmMustIdle(space) << '\n';
  // Asked again once the exit states are known: the same answer.
  std::cout << "probe must_exit_again " << fsm->FsmMustExit(space, care) << '\n';
  std::cout.flush();
  return 0;
}
