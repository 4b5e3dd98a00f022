// The kit's own records behind its opaque handles, shared by its source files.
#ifndef PRUV_KIT_TGRINTERNAL_H
#define PRUV_KIT_TGRINTERNAL_H

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "pruv/kit/TgrFsm.h"

namespace pruv::kit {

struct Tgr_LabelRec {
  int var = -1;                   // BuDDy variable, -1 until placed (its level is bdd_var2level(var))
  Tgr_Network* network = nullptr;  // network whose ordering places it (null: a kit variable)
  Tgr_Vertex* vertex = nullptr;
  std::vector<int> spare;         // BuDDy variables kept free right after this one, for Tgr_LabelCreateAfter
  Tgr_Label shadow = nullptr;     // the variable that stands for this one during images
};

class Tgr_Vertex {
 public:
  std::string name;
  Tgr_Label label = nullptr;
  Tgr_VertexKind kind = TGR_VERTEX_UNDEFINED;
  bool output = false;
  bool clock = false;
  bool input = false;  // declared input (kind becomes TGR_VERTEX_INPUT)
  Tgr_Vertex* dataInput = nullptr;  // latches
  Tgr_Vertex* control = nullptr;
  int initialValue = TGR_LATCH_INIT_UNKNOWN;
  Tgr_CubeSet cubes;  // combinational vertices
};

class Tgr_Network {
 public:
  std::string name;
  std::vector<Tgr_Vertex*> vertices, inputs, outputs, latches, clocks;
  std::unordered_map<std::string, Tgr_Vertex*> byName;
  std::unordered_map<Tgr_Label, Tgr_Vertex*> byLabel;
  bool ordered = false;
  unsigned long freshCounter = 0;
  ~Tgr_Network();
};

// Input text as a message quotes it: bytes that are not printable ASCII
// escaped as \xNN, and a long text cut.
std::string TgrShown(const std::string& text);
// Reads the rest of a stream into text; false on a read error.
bool TgrReadWholeFile(FILE* file, std::string& text);
// Ensures the BDD package runs.
void TgrEnsureStarted();
// A package error kept since the package reported it becomes a kit failure
// (Tgr_TransactionAbort) here, in the kit's own frames; nothing when none.
void TgrRaisePackageError();
// The BuDDy variable of a label, placing it first when needed.
int TgrVar(Tgr_Label label);
// The label of a BuDDy variable (null for none).
Tgr_Label TgrLabelOfVar(int var);
// A new label record without a BuDDy variable yet.
Tgr_Label TgrLabelNew(Tgr_Network* network, Tgr_Vertex* vertex);
// Places labels, in this order, as new BuDDy variables at the end of the order;
// spareAfter[k] extra variables are kept right after the k-th.
void TgrPlaceLabels(const std::vector<Tgr_Label>& labels, const std::vector<int>& spareAfter);
// The shadow variable of a label (created last in the order when it has none).
Tgr_Label TgrShadow(Tgr_Label label);
// Moves a vertex to the end of its network's vertex list.
void TgrNetworkMoveVertexLast(Tgr_Network* network, Tgr_Vertex* vertex);

// Reorders the combinational inputs of order (depth-first order of network)
// by a placement that brings the variables of each latch's cone together.
void TgrOrderForce(Tgr_Network* network, std::vector<Tgr_Vertex*>& order);

// A conjunct of a relational product and its support (BuDDy variables).
struct TgrPart {
  Tgr_Bdd rel;
  std::vector<int> support;
};
std::vector<int> TgrSupportVars(const Tgr_Bdd& f);
// Orders parts so that quantifiable variables leave early, then conjoins
// neighbours while the product stays under clusterLimit nodes.
std::vector<TgrPart> TgrScheduleParts(std::vector<TgrPart> parts, const std::vector<char>& quantify,
                                      long clusterLimit);
// Conjoins neighbours of an ordered list of parts while each product stays under
// clusterLimit nodes; the clusters get their supports.
std::vector<TgrPart> TgrJoinNeighbours(std::vector<TgrPart> ordered, long clusterLimit);
// exists quantify . from and every part, quantifying each variable right after
// its last part (quantify is indexed by BuDDy variable; missing entries are 0).
Tgr_Bdd TgrRelProduct(const Tgr_Bdd& from, const std::vector<TgrPart>& parts, const std::vector<char>& quantify);
// A BDD held outside the package, so that neither collections nor reordering
// spend time on it: its nodes children first as (variable, low, high), a child
// given as 0 or 1 for the constants and k + 2 for node k. TgrStore and
// TgrLoad give the same function back in whatever order the package has then.
struct TgrStoredBdd {
  struct Node {
    int var, low, high;
  };
  std::vector<Node> nodes;
  int root = 0;
};
TgrStoredBdd TgrStore(const Tgr_Bdd& f);
Tgr_Bdd TgrLoad(const TgrStoredBdd& stored);
// Renames BuDDy variables by pairs (from[k] -> to[k]), with a cached pair table.
Tgr_Bdd TgrReplace(const Tgr_Bdd& f, const std::vector<int>& from, const std::vector<int>& to);

}  // namespace pruv::kit

#endif
