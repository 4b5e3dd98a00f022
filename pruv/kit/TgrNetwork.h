// Networks of the kit (the BLIF model): named vertices with a BDD variable each,
// inputs, outputs, clocks, latches with data input and initial value, and
// combinational vertices defined by a cube set over their fanins' variables.
#ifndef PRUV_KIT_TGRNETWORK_H
#define PRUV_KIT_TGRNETWORK_H

#include <cstdio>
#include <string>
#include <vector>

#include "pruv/kit/TgrBdd.h"

namespace pruv::kit {

class Tgr_Network;
class Tgr_Vertex;
typedef std::vector<Tgr_Vertex*> Tgr_VertexList;

// What defines a vertex. Being an output or a clock is a declaration on top.
enum Tgr_VertexKind {
  TGR_VERTEX_UNDEFINED = 0,      // named but not defined yet
  TGR_VERTEX_INPUT = 1,          // primary input
  TGR_VERTEX_LATCH = 2,          // latch output (a state variable)
  TGR_VERTEX_COMBINATIONAL = 3,  // sum of cubes over other vertices' variables
};

// Latch initial values, as in BLIF.
constexpr int TGR_LATCH_INIT_ZERO = 0;
constexpr int TGR_LATCH_INIT_ONE = 1;
constexpr int TGR_LATCH_INIT_DONT_CARE = 2;
constexpr int TGR_LATCH_INIT_UNKNOWN = 3;

// ---------------------------------------------------------------- reading
// Reads a BLIF model (.model, .inputs, .outputs, .clock, .names, .latch with
// type/control and initial value, .end; "#" comments, "\" continuations, lines of
// any length). Unknown directives are reported on the standard error stream and
// skipped. A syntax error is reported there with its line and gives null.
Tgr_Network* Tgr_BlifFileRead(FILE* file);
// The same on a named file (null also when it cannot be opened).
Tgr_Network* Tgr_BlifFileReadPath(const char* path);

// ---------------------------------------------------------------- networks
Tgr_Network* Tgr_NetworkCreate(const char* name);
void Tgr_NetworkDelete(Tgr_Network* network);
const char* Tgr_NetworkGetName(const Tgr_Network* network);
void Tgr_NetworkSetName(Tgr_Network* network, const char* name);

// Lists in declaration order (the kit's order of the network).
const Tgr_VertexList& Tgr_NetworkGetVertexList(const Tgr_Network* network);  // every vertex
const Tgr_VertexList& Tgr_NetworkGetInputList(const Tgr_Network* network);
const Tgr_VertexList& Tgr_NetworkGetOutputList(const Tgr_Network* network);
const Tgr_VertexList& Tgr_NetworkGetLatchList(const Tgr_Network* network);
const Tgr_VertexList& Tgr_NetworkGetClockList(const Tgr_Network* network);
// Combinational inputs: the inputs, then the latches.
Tgr_VertexList Tgr_NetworkGetCombInputList(const Tgr_Network* network);
// Combinational outputs: the outputs, then the latch data inputs not listed yet.
Tgr_VertexList Tgr_NetworkGetCombOutputList(const Tgr_Network* network);
// The data inputs of the latches of a list, one per latch, in list order.
Tgr_VertexList Tgr_LatchListGetDataInputList(const Tgr_VertexList& latches);

Tgr_Vertex* Tgr_NetworkGetVertexByName(const Tgr_Network* network, const char* name);  // or null
Tgr_Vertex* Tgr_NetworkGetVertexByLabel(const Tgr_Network* network, Tgr_Label label);  // or null
// A name that no vertex of the network has.
std::string Tgr_NetworkGetFreshName(Tgr_Network* network);
// Literals of the combinational definitions.
long Tgr_NetworkGetLiteralCount(const Tgr_Network* network);

// Places the variables of the network's vertices in the BDD order: the
// combinational inputs in depth-first order from the latch data inputs, then
// from the outputs, each latch followed by some room for variables created after
// it (Tgr_LabelCreateAfter) and by its data input's variable; then the outputs.
// Other vertices get theirs last in the order when first used. Runs once per
// network, by itself before the first BDD over the network's variables is built.
void Tgr_NetworkOrderCombInputs(Tgr_Network* network);

// The initial states: the conjunction, over the latches, of the latch variable
// (value 1), its negation (0) or nothing (2 and 3).
Tgr_Bdd Tgr_NetworkGetInitialStateSet(Tgr_Network* network);

// ---------------------------------------------------------------- editing
// A new undefined vertex; null name gives a fresh one. A name in use is a kit failure.
Tgr_Vertex* Tgr_NetworkCreateVertex(Tgr_Network* network, const char* name);
// Renames; a name in use by another vertex is a kit failure.
void Tgr_NetworkRenameVertex(Tgr_Network* network, Tgr_Vertex* vertex, const char* name);
void Tgr_NetworkDeclareInput(Tgr_Network* network, Tgr_Vertex* vertex);
void Tgr_NetworkDeclareOutput(Tgr_Network* network, Tgr_Vertex* vertex);
void Tgr_NetworkUndeclareOutput(Tgr_Network* network, Tgr_Vertex* vertex);
void Tgr_NetworkDeclareClock(Tgr_Network* network, Tgr_Vertex* vertex);
// Makes vertex combinational with the sum of cubes over variables of vertices of
// the same network (an empty set is Zero, an empty cube One).
void Tgr_NetworkSetCombinational(Tgr_Network* network, Tgr_Vertex* vertex, const Tgr_CubeSet& cubes);
// Makes vertex a latch (control may be null).
void Tgr_NetworkSetLatch(Tgr_Network* network, Tgr_Vertex* latch, Tgr_Vertex* dataInput,
                         Tgr_Vertex* control, int initialValue);
void Tgr_NetworkReplaceLatchInput(Tgr_Network* network, Tgr_Vertex* latch, Tgr_Vertex* dataInput);

// The synchronous product: the vertices of a and b, those of one name merged; a
// vertex that is an input of one network and defined in the other is driven by
// its definition. New vertices and variables; a and b are unchanged.
Tgr_Network* Tgr_NetworkSynchronousProduct(const Tgr_Network* a, const Tgr_Network* b);

// ---------------------------------------------------------------- vertices
const char* Tgr_VertexGetName(const Tgr_Vertex* vertex);
Tgr_Label Tgr_VertexGetLabel(const Tgr_Vertex* vertex);
Tgr_VertexKind Tgr_VertexGetKind(const Tgr_Vertex* vertex);
int Tgr_VertexIsInput(const Tgr_Vertex* vertex);
int Tgr_VertexIsOutput(const Tgr_Vertex* vertex);
int Tgr_VertexIsLatch(const Tgr_Vertex* vertex);
int Tgr_VertexIsCombinational(const Tgr_Vertex* vertex);
int Tgr_VertexIsClock(const Tgr_Vertex* vertex);
int Tgr_VertexIsCombInput(const Tgr_Vertex* vertex);  // input or latch
Tgr_Vertex* Tgr_VertexGetLatchDataInput(const Tgr_Vertex* latch);
Tgr_Vertex* Tgr_VertexGetLatchControl(const Tgr_Vertex* latch);  // or null
int Tgr_VertexGetLatchInitialValue(const Tgr_Vertex* latch);
// The definition of a combinational vertex, over its fanins' variables.
const Tgr_CubeSet& Tgr_VertexGetCubeSet(const Tgr_Vertex* vertex);
// The vertices whose variables the cube set names, in first-use order.
Tgr_VertexList Tgr_VertexGetFanins(const Tgr_Vertex* vertex);

}  // namespace pruv::kit

#endif
