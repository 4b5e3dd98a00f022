// The fc2 automaton writer's pieces: the machine's variables in BDD order, the
// state-number table and the word <-> BDD conversions.
#ifndef PRUV_PRUVFC2_H
#define PRUV_PRUVFC2_H

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "pruv/PruvFsm.h"

namespace pruv {

// The network output that stands for a work output: the vertex itself, or for a
// latch that was also an output, the output that copies its variable; null if none.
kit::Tgr_Vertex* WorkOutputVertex(PruvFsm* fsm, kit::Tgr_Vertex* workOutput);
// Position of an output vertex in the network's output list (its output
// relation), or -1.
int OutputRelationIndex(PruvFsm* fsm, const kit::Tgr_Vertex* output);
bool NameListHas(const PruvNameList& list, const std::string& name);
// Warning 5 for each name of the output hide list that names no vertex.
void ReportUnknownHiddenOutputs(PruvFsm* fsm);

// The machine's variables sorted by the BDD variable order, for one writing.
class OLists {
 public:
  explicit OLists(PruvFsm* fsm);

  const kit::Tgr_LabelList& GetOLatchList(int set) const { return latchList_[set]; }
  const kit::Tgr_LabelList& GetOLatchArray(int set) const { return latchList_[set]; }
  const kit::Tgr_BddArray& GetOLatchBddArray(int set) const { return latchBdds_[set]; }
  // The latch (in network latch order) of the k-th sorted latch variable.
  int GetLatchPosition(int k) const { return latchPosition_[static_cast<size_t>(k)]; }
  const kit::Tgr_LabelList& GetOInputArray() const { return inputs_; }
  const kit::Tgr_LabelList& GetOOutputArray() const { return outputs_; }
  const kit::Tgr_BddArray& GetOOutputBddArray() const { return outputBdds_; }
  // Position of the k-th visible output among all sorted work outputs.
  int GetOutputIndex(int k) const { return outputIndex_[static_cast<size_t>(k)]; }
  const kit::Tgr_SubstList& GetSubstListYX() const { return substYX_; }
  // All work output vertices (hidden ones included) sorted by their variables.
  const kit::Tgr_VertexList& GetOAllOutputVertices() const { return allOutputs_; }
  const kit::Tgr_VertexList& GetOInputVertices() const { return inputVertices_; }

 private:
  void FillOrderedLists(PruvFsm* fsm);

  kit::Tgr_LabelList latchList_[PRUV_VARIABLE_NUM];
  kit::Tgr_BddArray latchBdds_[PRUV_VARIABLE_NUM];
  std::vector<int> latchPosition_;
  kit::Tgr_LabelList inputs_;
  kit::Tgr_VertexList inputVertices_;
  kit::Tgr_LabelList outputs_;
  kit::Tgr_BddArray outputBdds_;
  std::vector<int> outputIndex_;
  kit::Tgr_VertexList allOutputs_;
  kit::Tgr_SubstList substYX_;
};

// One numbered word of the state-number table.
struct WordBdd {
  std::string word;
  std::uint64_t number;
};

// Buckets of numbered words; each bucket keeps its words in insertion order.
class WordBddListTable {
 public:
  explicit WordBddListTable(std::size_t buckets) : buckets_(buckets ? buckets : 1) {}

 protected:
  std::vector<std::vector<WordBdd>> buckets_;
};

// The number of each state word, given in first-met order from 0. The table
// doubles its buckets as it fills, so numbering stays linear in the words met.
class WordBddHashTable : public WordBddListTable {
 public:
  explicit WordBddHashTable(std::size_t buckets) : WordBddListTable(buckets) {}
  std::uint64_t GetNumber(const std::string& word);
  std::uint64_t GetCount() const { return counter_; }
  // A fixed hash of the word (FNV-1a), reduced to a bucket.
  static std::size_t Hash(const std::string& word, std::size_t buckets);

 private:
  void Grow();
  std::uint64_t counter_ = 0;
};

// One character per array position: "1" when the cube holds the variable
// positively, "0" negatively, "*" when it does not mention it.
std::string GetWordCubeFromVarArray(const kit::Tgr_LiteralList& cube, const kit::Tgr_LabelList& varArray);

// The conjunction of the atomic BDDs ("1") or their negations ("0") of the word's
// positions; with a stream, also the literal list: the positions joined by ",",
// each preceded by "~" when 0.
kit::Tgr_Bdd WordToBdd(std::ostream* stream, const std::string& word, const kit::Tgr_BddArray& bddArray);

// Calls f on every complete word of a word with "*" positions, each "*" taken
// as "0" then "1", depth first from the first position.
template <typename F>
void ExpandWord(std::string& word, std::size_t from, F&& f) {
  std::size_t star = word.find('*', from);
  if (star == std::string::npos) {
    f(static_cast<const std::string&>(word));
    return;
  }
  word[star] = '0';
  ExpandWord(word, star + 1, f);
  word[star] = '1';
  ExpandWord(word, star + 1, f);
  word[star] = '*';
}

}  // namespace pruv

#endif
