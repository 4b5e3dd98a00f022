// The product of the current machine with a sequential care-set circuit.
#include <cstdio>
#include <iostream>

#include "pruv/PruvFsm.h"
#include "pruv/PruvGuiChannel.h"

namespace pruv {
using namespace kit;

namespace {
// A latch of main whose name the care-set network also uses makes that vertex
// of the care-set network take a fresh name that main does not use either.
void CheckRegisterNamesInNetworks(Tgr_Network* main, Tgr_Network* seqdc) {
  for (Tgr_Vertex* latch : Tgr_NetworkGetLatchList(main)) {
    Tgr_Vertex* clash = Tgr_NetworkGetVertexByName(seqdc, Tgr_VertexGetName(latch));
    if (!clash) continue;
    std::string fresh = Tgr_NetworkGetFreshName(seqdc);
    while (Tgr_NetworkGetVertexByName(main, fresh.c_str())) {
      // Reserve the rejected name so that the next draw differs.
      Tgr_NetworkCreateVertex(seqdc, fresh.c_str());
      fresh = Tgr_NetworkGetFreshName(seqdc);
    }
    Tgr_NetworkRenameVertex(seqdc, clash, fresh.c_str());
  }
}

// Any of the named signals puts the registers of main back to their initial values.
bool BuildConstrainedNetwork(Tgr_Network* product, Tgr_Network* main, const PruvNameList& names) {
  Tgr_LiteralList any;
  for (const std::string& name : names) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByName(product, name.c_str());
    if (!v) {
      std::cerr << "*** pruv: Error: \"" << name << "\" bad Signal name\n"
                << "          Can not proceed the seq dc file" << std::endl;
      return false;
    }
    any.push_back({Tgr_VertexGetLabel(v), 1});
  }
  Tgr_Vertex* reset = Tgr_NetworkCreateVertex(product, nullptr);
  Tgr_CubeSet resetCubes;
  for (const Tgr_Literal& literal : any) resetCubes.push_back(Tgr_LiteralList{literal});
  Tgr_NetworkSetCombinational(product, reset, resetCubes);
  Tgr_Bdd r = Tgr_BddCreateAtomic(Tgr_VertexGetLabel(reset));
  Tgr_VertexList latches = Tgr_NetworkGetLatchList(product);
  for (Tgr_Vertex* latch : latches) {
    Tgr_Vertex* own = Tgr_NetworkGetVertexByName(main, Tgr_VertexGetName(latch));
    if (!own || !Tgr_VertexIsLatch(own)) continue;
    Tgr_Vertex* data = Tgr_VertexGetLatchDataInput(latch);
    Tgr_Bdd d = Tgr_VertexIsCombinational(data) ? Tgr_CubeSetToBdd(Tgr_VertexGetCubeSet(data))
                                                 : Tgr_BddCreateAtomic(Tgr_VertexGetLabel(data));
    Tgr_Bdd f = Tgr_VertexGetLatchInitialValue(latch) == TGR_LATCH_INIT_ONE ? (d | r) : (d & !r);
    Tgr_Vertex* input = Tgr_NetworkCreateVertex(product, nullptr);
    Tgr_NetworkSetCombinational(product, input, Tgr_CubeSetIsop(f, f));
    Tgr_NetworkReplaceLatchInput(product, latch, input);
  }
  return true;
}
}  // namespace

PruvFsm* CreateProductPruvFsmFromSeqdcFile(const char* fileName, Tgr_Network*& network,
                                           const PruvNameList& signalNames) {
  network = nullptr;
  FILE* file = std::fopen(fileName, "r");
  if (!file) {
    std::cerr << "Error \"Can not open " << fileName << "\"" << std::endl;
    return nullptr;
  }
  std::cerr << "--- pruv: Reading sequential DC from " << fileName << std::endl;
  network = Tgr_BlifFileRead(file);
  std::fclose(file);
  if (!network) {
    SendToGui("DestroyMessage");
    SendToGui("Error " + TclQuoted(std::string(fileName) + ": Bad blif file"));
    SendToGui("EnableButtons");
    return nullptr;
  }
  PruvFsm* current = ThePruvFsmPtr;
  if (!current) return nullptr;
  Tgr_Network* main = current->GetNetwork();
  CheckRegisterNamesInNetworks(main, network);
  Tgr_Network* product = Tgr_NetworkSynchronousProduct(main, network);
  if (!BuildConstrainedNetwork(product, main, signalNames)) return nullptr;
  // The current machine's care set, read on the product's namesake inputs.
  Tgr_Bdd care = Tgr_BddSubst(Tgr_FsmGetInputCareSet(current->GetFsm()),
                              SubstitutionListCreateFromNetworks(product, main));
  Tgr_Fsm* fsm = Tgr_FsmCreate(product, Tgr_NetworkGetInitialStateSet(product), care);
  PruvFsm* result = new PruvFsm(nullptr, product, fsm);
  result->SetProcessor(current->GetProcessor());
  return result;
}

}  // namespace pruv
