// Test program: reads a BLIF circuit, builds its machine with the kit and prints
// the number of reachable states and of breadth-first steps that found new ones.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pruv/kit/TgrKit.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pruvreach [-t flags] [-r] file.blif\n");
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
