// Test program: reads a BLIF circuit, builds its machine with the kit and prints
// the number of reachable states and of breadth-first steps that found new ones.
// -r reorders variables dynamically (-R: node count that triggers sifting
// between steps); -o picks the initial variable order.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pruv/kit/TgrKit.h"

using namespace pruv::kit;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pruvreach [-t flags] [-r] [-R nodes] [-o dfs|force] file.blif\n");
    return 2;
  }
  int arg = 1;
  Tgr_UtilLibInit();
  Tgr_TgrLibInit();
  Tgr_TransactionSetCurrent(Tgr_TransactionCreate(nullptr, TGR_UNLIMITED_SIZE));
  for (;;) {
    if (arg + 1 < argc && std::strcmp(argv[arg], "-t") == 0) {
      Tgr_TgrStateSetTraceFlags(std::atoi(argv[arg + 1]));
      arg += 2;
    } else if (arg + 1 < argc && std::strcmp(argv[arg], "-R") == 0) {
      Tgr_TgrStateSetReorderTrigger(std::atol(argv[arg + 1]));
      arg += 2;
    } else if (arg + 1 < argc && std::strcmp(argv[arg], "-o") == 0) {
      Tgr_TgrStateSetVariableOrder(std::strcmp(argv[arg + 1], "force") == 0 ? TGR_ORDER_FORCE : TGR_ORDER_DEPTH_FIRST);
      arg += 2;
    } else if (arg < argc && std::strcmp(argv[arg], "-r") == 0) {
      Tgr_TgrStateSetDynamicReordering(1);
      ++arg;
    } else {
      break;
    }
  }
  if (arg >= argc) return 2;
  Tgr_Network* net = Tgr_BlifFileReadPath(argv[arg]);
  if (net == nullptr) {
    std::fprintf(stderr, "pruvreach: cannot read %s\n", argv[arg]);
    return 1;
  }
  Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
  Tgr_FsmComputeReachableStates(fsm);
  double states = Tgr_BddGetOnsetSize(Tgr_FsmGetReachableStates(fsm), Tgr_FsmGetPresentStateLabels(fsm));
  std::printf("states %.17g\nsteps %zu\n", states, Tgr_FsmGetReachableTrace(fsm).size() - 1);
  return 0;
}
