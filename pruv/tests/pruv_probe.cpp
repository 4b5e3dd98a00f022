// Test-only probe of the engine: reads a circuit (or a stored machine) and
// prints, as "probe" lines, the reachable-state count, the breadth-first rings of
// the property engine and of the kit, and for every output the shortest witness
// of its emission with its states and inputs.
//   pruv_probe [-save file.bddf] file [relation_file]
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "pruv/PruvFsm.h"
#include "pruv/PruvProperty.h"
#include "pruv/PruvShell.h"

using namespace pruv;
using namespace pruv::kit;

namespace {
// Loads a machine through InitialisePruvFsm, computes its reachable states and prints the results
// as plain lines that can be compared as text. Reachability is worked out twice, by the property
// engine and by the kit, so that ring counts and state sets can be checked against each other.
// Each output then gets its own safety property, whose witness is printed step by step.
std::string Bits(const Tgr_LiteralList& literals) {
  std::string bits;
  for (const Tgr_Literal& l : literals) bits += l.polarity ? '1' : '0';
  // An empty list gives "-", so that a step line keeps both fields for a machine without latches
  // or inputs.
  return bits.empty() ? "-" : bits;
}

void Names(const char* what, const Tgr_VertexList& vertices) {
  std::cout << "probe " << what;
  for (Tgr_Vertex* v : vertices) std::cout << ' ' << Tgr_VertexGetName(v);
  std::cout << '\n';
}
}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const char* save = nullptr;
  // argv[2] is read only when it exists. With -save and a name but no circuit, first equals argc
  // and the usage text is printed.
  if (argc > 2 && std::strcmp(argv[1], "-save") == 0) {
    save = argv[2];
    first = 3;
  }
  if (argc <= first) {
    std::cerr << "usage: pruv_probe [-save file.bddf] file [relation_file]" << std::endl;
    return 2;
  }
  InitializeTgrEnvironment();
  if (InitialisePruvFsm(TAMREL_PROCESSOR, argv[first], first + 1 < argc ? argv[first + 1] : nullptr))
    return 1;
  PruvFsm* fsm = ThePruvFsmPtr;
  fsm->SetReachableInfo();
  Tgr_Network* network = fsm->GetNetwork();
  std::cout << "probe states " << fsm->GetStateSpaceSize() << '\n';
  Names("latches", Tgr_NetworkGetLatchList(network));
  Names("inputs", Tgr_NetworkGetInputList(network));
  const Tgr_Bdd care = Tgr_FsmGetInputCareSet(fsm->GetFsm());
  // The goal is the zero BDD, as this property serves only to build the reachable states and not
  // to search for a target.
  PruvProperty reach(fsm, *fsm->GetInitialStateBdd(), care, Tgr_BddZero());
  reach.BuildReachableStatesInfo();
  std::cout << "probe rings " << reach.GetReachableStatesTrace().size() << '\n';
  std::cout << "probe kit_rings " << Tgr_FsmGetReachableTrace(fsm->GetFsm()).size() << '\n';
  bool sameSet = Tgr_CbfGetEquivalentBdd(reach.GetReachableStatesCbf()) == *fsm->GetStateSpaceBdd();
  std::cout << "probe same_reached " << (sameSet ? 1 : 0) << '\n';
  for (Tgr_Vertex* out : Tgr_NetworkGetOutputList(network)) {
    Tgr_Bdd goal = VertexFunction(fsm->GetFsm(), out) & care;
    PruvSafetyProperty property(fsm, *fsm->GetInitialStateBdd(), care, goal);
    PruvCbfList steps;
    std::vector<Tgr_LiteralList> states, inputs;
    // GetErrorTrace needs the steps that a successful search fills in. If the goal is empty or
    // can't be reached, states stays empty and the output line ends with 0.
    if (!goal.IsZero() && property.TestCanReachStateSet(&steps))
      property.GetErrorTrace(steps, states, inputs);
    std::cout << "probe output " << Tgr_VertexGetName(out) << ' ' << states.size() << '\n';
    // State k is printed beside input k, so both lists must run in step.
    for (size_t k = 0; k < states.size(); ++k)
      std::cout << "probe step " << Bits(states[k]) << ' ' << Bits(inputs[k]) << '\n';
  }
  if (save) {
    Tgr_FsmBuildVertexToBddTable(fsm->GetFsm());
    FILE* file = std::fopen(save, "w");
    // A file that can't be opened and a failed write both end with status 1.
    if (!file || !Tgr_BddfFileWrite(file, fsm->GetFsm())) {
      std::cerr << "pruv_probe: can not save " << save << std::endl;
      return 1;
    }
    std::fclose(file);
  }
  std::cout.flush();
  return 0;
}
