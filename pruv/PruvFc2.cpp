// The fc2 automaton writer: the reachable machine, or after a minimisation its
// quotient, enumerated from BDDs state by state, target by target, label by label.
#include "pruv/PruvFc2.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "pruv/PruvGuiChannel.h"
#include "pruv/PruvMessages.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

// ---------------------------------------------------------------- shared helpers

bool NameListHas(const PruvNameList& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

Tgr_Vertex* WorkOutputVertex(PruvFsm* fsm, Tgr_Vertex* workOutput) {
  if (!Tgr_VertexIsLatch(workOutput)) return workOutput;
  // The latch handed its name to a new combinational output holding its
  // variable; that output was declared after the outputs of the file, and the
  // signal classes do not hold it (an output of the file may copy the latch too).
  Tgr_Label x = Tgr_VertexGetLabel(workOutput);
  // True for an output in one of the signal classes and for the root return and halting vertices.
  // Such an output is passed over even when it copies the latch.
  auto classified = [fsm](const Tgr_Vertex* v) {
    for (const Tgr_VertexList* list : {&fsm->GetCtrlOutputVtxList(), &fsm->GetActionOutputVtxList(),
                                       &fsm->GetTestOutputVtxList()})
      if (std::find(list->begin(), list->end(), v) != list->end()) return true;
    return v == fsm->GetRootReturnVtx() || v == fsm->GetHaltingVtx();
  };
  const Tgr_VertexList& outputs = Tgr_NetworkGetOutputList(fsm->GetNetwork());
  // Runs backwards because the output wanted was declared after those of the file: among several
  // unclassified copies of the latch the latest wins.
  for (auto it = outputs.rbegin(); it != outputs.rend(); ++it) {
    Tgr_Vertex* out = *it;
    if (!Tgr_VertexIsCombinational(out) || classified(out)) continue;
    // One cube with the single literal x at 1 is the function x itself, a plain copy of the latch
    // variable.
    const Tgr_CubeSet& cubes = Tgr_VertexGetCubeSet(out);
    if (cubes.size() == 1 && cubes[0].size() == 1 && cubes[0][0].label == x && cubes[0][0].polarity == 1)
      return out;
  }
  return nullptr;
}

// The index is used on the array of GetConstrainedOutputRelations, which therefore has to follow
// the order of the network's output list. -1 means that the vertex is not in that list.
int OutputRelationIndex(PruvFsm* fsm, const Tgr_Vertex* output) {
  const Tgr_VertexList& outputs = Tgr_NetworkGetOutputList(fsm->GetNetwork());
  for (size_t k = 0; k < outputs.size(); ++k)
    if (outputs[k] == output) return static_cast<int>(k);
  return -1;
}

// Only warns; the unknown name stays in the list. A name that belongs to another kind of vertex
// passes without a warning.
void ReportUnknownHiddenOutputs(PruvFsm* fsm) {
  for (const std::string& name : fsm->GetOutputNameList(PRUV_HIDE)) {
    if (Tgr_NetworkGetVertexByName(fsm->GetNetwork(), name.c_str())) continue;
    pruvWarningHandler.Arg(name);
    pruvWarningHandler.Print(5);
  }
}

// ---------------------------------------------------------------- OLists

namespace {
// Indices of a label list sorted by the variable order of its entries.
std::vector<int> SortedPositions(const Tgr_LabelList& labels) {
  // order[r] is the position in labels of the entry with rank r: labels whose variables stand at
  // 5, 2 and 9 in the order give 1, 0, 2. The stable sort keeps equal entries in their given
  // order.
  std::vector<int> order(labels.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return Tgr_LabelCompareOrder(labels[static_cast<size_t>(a)], labels[static_cast<size_t>(b)]) < 0;
  });
  return order;
}
}  // namespace

// Filling appends to several members, so it must run only once per object.
OLists::OLists(PruvFsm* fsm) { FillOrderedLists(fsm); }

void OLists::FillOrderedLists(PruvFsm* fsm) {
  // Leads from a rank to the latch position. PrintFc2 names the latches through it, which relies
  // on the source variables being listed in the order of the network's latches.
  latchPosition_ = SortedPositions(fsm->VariableSet(PRUV_VARIABLE_SRC));
  // Labels and BDDs are stored in the same variable order, so character k of a word, label k and
  // BDD k belong to one variable.
  for (int set = 0; set < PRUV_VARIABLE_NUM; ++set) {
    Tgr_LabelList sorted = fsm->VariableSet(set);
    Tgr_LabelListSortByOrder(sorted);
    latchList_[set] = sorted;
    for (Tgr_Label l : sorted) latchBdds_[set].push_back(Tgr_BddCreateAtomic(l));
  }
  // The pairs come from the unsorted sets, where the same index stands for the same latch in both;
  // sorting each set by itself could break that match.
  for (size_t k = 0; k < fsm->VariableSet(PRUV_VARIABLE_TRG).size(); ++k)
    substYX_.push_back({fsm->VariableSet(PRUV_VARIABLE_TRG)[k],
                        fsm->BddVariableSet(PRUV_VARIABLE_SRC)[k]});
  const Tgr_VertexList& workInputs = fsm->GetWorkInputVtxList();
  Tgr_LabelList inputLabels;
  for (Tgr_Vertex* v : workInputs) inputLabels.push_back(Tgr_VertexGetLabel(v));
  for (int k : SortedPositions(inputLabels)) {
    inputs_.push_back(inputLabels[static_cast<size_t>(k)]);
    inputVertices_.push_back(workInputs[static_cast<size_t>(k)]);
  }
  // Work outputs by the variable of the output that stands for them.
  Tgr_VertexList outputs;
  Tgr_LabelList outputLabels;
  for (Tgr_Vertex* v : fsm->GetWorkOutputVtxList()) {
    Tgr_Vertex* out = WorkOutputVertex(fsm, v);
    if (!out) continue;
    outputs.push_back(out);
    outputLabels.push_back(Tgr_VertexGetLabel(out));
  }
  const PruvNameList& hidden = fsm->GetOutputNameList(PRUV_HIDE);
  // Counts the hidden outputs too, because the file names them all: of the sorted outputs a, b, c
  // with b hidden, outputIndex_ becomes 0, 2.
  int index = 0;
  for (int k : SortedPositions(outputLabels)) {
    Tgr_Vertex* out = outputs[static_cast<size_t>(k)];
    allOutputs_.push_back(out);
    if (!NameListHas(hidden, Tgr_VertexGetName(out))) {
      outputs_.push_back(Tgr_VertexGetLabel(out));
      outputBdds_.push_back(Tgr_BddCreateAtomic(Tgr_VertexGetLabel(out)));
      outputIndex_.push_back(index);
    }
    ++index;
  }
}

// ---------------------------------------------------------------- state numbers

std::size_t WordBddHashTable::Hash(const std::string& word, std::size_t buckets) {
  // FNV-1a over the bytes; unsigned char keeps bytes above 127 from being sign-extended. The
  // bucket count must not be zero.
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : word) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(h % buckets);
}

// Gives a word its number on first sight and the same number afterwards, so an edge can refer to a
// state whose own line is not written yet.
std::uint64_t WordBddHashTable::GetNumber(const std::string& word) {
  std::vector<WordBdd>& bucket = buckets_[Hash(word, buckets_.size())];
  for (const WordBdd& element : bucket)
    if (element.word == word) return element.number;
  bucket.push_back({word, counter_});
  ++counter_;
  // Holds the average near four words per bucket: 10007 buckets grow once counter_ passes 40028.
  if (counter_ > 4 * buckets_.size()) Grow();
  return counter_ - 1;
}

// A word's bucket depends on the bucket count, so the words are hashed again: 10007 buckets become
// 20015. The numbers move along unchanged, because the file may already contain them.
void WordBddHashTable::Grow() {
  std::vector<std::vector<WordBdd>> old;
  old.swap(buckets_);
  buckets_.resize(old.size() * 2 + 1);
  for (std::vector<WordBdd>& bucket : old)
    for (WordBdd& element : bucket)
      buckets_[Hash(element.word, buckets_.size())].push_back(std::move(element));
}

// ---------------------------------------------------------------- words

std::string GetWordCubeFromVarArray(const Tgr_LiteralList& cube, const Tgr_LabelList& varArray) {
  // Literals on variables outside varArray are ignored, and variables the cube does not mention
  // stay '*': for x, y, z the cube y=1, z=0 gives "*10".
  std::unordered_map<Tgr_Label, size_t> position;
  for (size_t k = 0; k < varArray.size(); ++k) position.emplace(varArray[k], k);
  std::string word(varArray.size(), '*');
  for (const Tgr_Literal& literal : cube) {
    auto it = position.find(literal.label);
    if (it != position.end()) word[it->second] = literal.polarity ? '1' : '0';
  }
  return word;
}

Tgr_Bdd WordToBdd(std::ostream* stream, const std::string& word, const Tgr_BddArray& bddArray) {
  Tgr_Bdd result = Tgr_BddOne();
  // Positions beyond the shorter of the two are ignored. A '*' adds no literal, so a word of stars
  // gives the constant one.
  size_t n = std::min(word.size(), bddArray.size());
  // Built from the last position up: each step adds a node above the others.
  for (size_t k = n; k-- > 0;) {
    if (word[k] == '1') result = bddArray[k] & result;
    else if (word[k] == '0') result = Tgr_BddNot(bddArray[k]) & result;
  }
  if (stream) {
    // Prints the positions of the fixed characters, with '~' for a 0: "10*1" comes out as 0,~1,3.
    bool first = true;
    for (size_t k = 0; k < n; ++k) {
      if (word[k] != '0' && word[k] != '1') continue;
      if (!first) *stream << ',';
      first = false;
      if (word[k] == '0') *stream << '~';
      *stream << k;
    }
  }
  return result;
}

// ---------------------------------------------------------------- the writer

namespace {
// What one writing of an fc2 file holds: the ordered lists, the state numbers,
// the relations of the states written and the label being written.
struct Fc2Writer {
  PruvFsm* fsm;
  std::ostream& out;
  OLists lists;
  WordBddHashTable table{10007};
  // Has no default value; PrintFc2 sets it before the enumeration starts.
  bool minimised;
  Tgr_BddArray relations;  // latch relations, then visible output relations
  Tgr_Bdd care;
  // quotient leads from a target state over yVars to its representative over xVars; states holds
  // the states to write, over xVars.
  Tgr_Bdd quotient, states;
  Tgr_LabelList xVars, yVars, inputVars, outputVars, labelHidden;
  // The same variable sets as positive cubes, built once for the quantifications.
  Tgr_Bdd xCube, inputCube, labelCube, hiddenCube;
  double total = 0;
  // The label state of the callbacks.
  Tgr_Bdd userBdd;
  std::string userString;
  // Nonzero once the current edge has a label, so that the next one is joined with '+'.
  int userFlag = 0;
  double progress = 0;

  Fc2Writer(PruvFsm* f, std::ostream& o) : fsm(f), out(o), lists(f) {}
  void EnumStateTransitions(const std::string& word);
  void EnumCanonicalTransitions(const std::string& word);
  void EnumCanonicalOutputs(const std::string& word);
};

// A path may leave variables open as '*'. They are expanded to full words, since each state needs
// its own number and line. user is the Fc2Writer that started the enumeration.
int Fc2EnumState(const Tgr_LiteralList& cube, void* user) {
  Fc2Writer* w = static_cast<Fc2Writer*>(user);
  std::string word = GetWordCubeFromVarArray(cube, w->lists.GetOLatchArray(PRUV_VARIABLE_SRC));
  ExpandWord(word, 0, [w](const std::string& full) { w->EnumStateTransitions(full); });
  return 1;
}

// Targets are read over the source variables, because the successors have been brought back to
// them by then.
int Fc2EnumCanonicalTargets(const Tgr_LiteralList& cube, void* user) {
  Fc2Writer* w = static_cast<Fc2Writer*>(user);
  std::string word = GetWordCubeFromVarArray(cube, w->lists.GetOLatchArray(PRUV_VARIABLE_SRC));
  ExpandWord(word, 0, [w](const std::string& full) { w->EnumCanonicalTransitions(full); });
  return 1;
}

int Fc2EnumCanonicalOutputs(const Tgr_LiteralList& cube, void* user) {
  Fc2Writer* w = static_cast<Fc2Writer*>(user);
  std::string word = GetWordCubeFromVarArray(cube, w->lists.GetOOutputArray());
  ExpandWord(word, 0, [w](const std::string& full) { w->EnumCanonicalOutputs(full); });
  return 1;
}

// Input words are not expanded: an open input is left out, so one label can stand for several
// input values. "1*0" gives ?0.#2, or ?0.#2.!3 when userString is "!3"; with no fixed input and no
// output at 1 the label is tau.
int Fc2EnumCanonicalInputs(const Tgr_LiteralList& cube, void* user) {
  Fc2Writer* w = static_cast<Fc2Writer*>(user);
  std::string word = GetWordCubeFromVarArray(cube, w->lists.GetOInputArray());
  std::string part;
  for (size_t k = 0; k < word.size(); ++k) {
    if (word[k] == '*') continue;
    part += word[k] == '1' ? '?' : '#';
    part += std::to_string(k) + ".";
  }
  if (w->userFlag) w->out << '+';
  if (w->userString.empty()) {
    if (part.empty())
      w->out << "tau";
    else
      w->out << part.substr(0, part.size() - 1);
  } else {
    w->out << part << w->userString;
  }
  w->userFlag = 1;
  return 1;
}

// Starts from the minterm of the state and conjoins the relations, which leaves the transitions
// out of this one state. userBdd carries them to the target callback.
void Fc2Writer::EnumStateTransitions(const std::string& word) {
  std::uint64_t n = table.GetNumber(word);
  out << 'v' << n << " s ";
  Tgr_Bdd t = WordToBdd(&out, word, lists.GetOLatchBddArray(PRUV_VARIABLE_SRC));
  for (const Tgr_Bdd& r : relations) t = t & r;
  // The word has fixed the source state, so it is quantified away; t is left over target
  // variables, inputs and visible outputs.
  t = Tgr_BddExistAndVine(t, care, xCube);
  // Brings the target back to the source variables, through the quotient to its representative or
  // by plain renaming. The conjunction with states drops targets that get no line of their own.
  if (minimised)
    t = Tgr_BddExistAnd(t, quotient, yVars) & states;
  else
    t = Tgr_BddSubst(t, lists.GetSubstListYX()) & states;
  Tgr_Bdd successors = Tgr_BddExistAndVine(t, Tgr_BddOne(), labelCube);
  if (successors.IsZero()) {
    out << '\n';
  } else {
    // This count has to equal the edge lines that follow, one per full target word.
    out << " E" << WholeNumberText(Tgr_BddGetOnsetSize(successors, xVars)) << '\n';
    userBdd = t;
    Tgr_BddEnumOnsetPaths(successors, Fc2EnumCanonicalTargets, this);
  }
  userBdd = Tgr_BddZero();
  progress += 1;
  // The test on total guards the division; 3 states of 8 give 37.
  if (fsm->GetProcessor() == PRUV_PROCESSOR && total > 0)
    SendToGui("SetScaleSlider " + WholeNumberText(std::floor(progress * 100 / total)));
}

void Fc2Writer::EnumCanonicalTransitions(const std::string& word) {
  std::uint64_t n = table.GetNumber(word);
  Tgr_Bdd target = WordToBdd(nullptr, word, lists.GetOLatchBddArray(PRUV_VARIABLE_SRC));
  // The cofactor by the target minterm: the labels of the edges into it.
  Tgr_Bdd labels = Tgr_BddExistAndVine(Tgr_BddGeneralizedCofactor(userBdd, target), Tgr_BddOne(), hiddenCube);
  out << "e b ";
  // The nested callbacks expect the labels of this edge in userBdd, but the next target of the
  // same enumeration needs the whole relation again, hence the restore.
  Tgr_Bdd saved = userBdd;
  userBdd = labels;
  Tgr_BddEnumOnsetPaths(Tgr_BddExistAndVine(labels, Tgr_BddOne(), inputCube), Fc2EnumCanonicalOutputs, this);
  userBdd = saved;
  userFlag = 0;
  out << " r " << n << '\n';
}

void Fc2Writer::EnumCanonicalOutputs(const std::string& word) {
  // Only outputs at 1 are written, numbered after the inputs: with two work inputs, output index 1
  // becomes !3.
  userString.clear();
  for (size_t k = 0; k < word.size(); ++k)
    if (word[k] == '1')
      userString += "!" + std::to_string(lists.GetOutputIndex(static_cast<int>(k)) +
                                         fsm->GetWorkInputNumber()) + ".";
  if (!userString.empty()) userString.pop_back();
  Tgr_Bdd outputWord = WordToBdd(nullptr, word, lists.GetOOutputBddArray());
  // The cofactor by the output word (the labels hold no other output).
  Tgr_Bdd inputs = Tgr_BddRestrict(Tgr_BddGeneralizedCofactor(userBdd, outputWord), care);
  Tgr_BddEnumOnsetPaths(inputs, Fc2EnumCanonicalInputs, this);
}

// first lets the outputs continue the input numbers: after two inputs, 0 and 1, the outputs start
// at 2.
void WriteNames(std::ostream& out, const Tgr_VertexList& vertices, size_t first) {
  for (size_t k = 0; k < vertices.size(); ++k)
    out << ':' << first + k << " \"" << Tgr_VertexGetName(vertices[k]) << "\"\n";
}
}  // namespace

void PruvFsm::PrintFc2() {
  if (!stream_) return;
  std::ostream& out = *stream_;
  const bool gui = GetProcessor() == PRUV_PROCESSOR;
  if (gui) {
    SendToGui("DisplayWhatMessage " + TclQuoted("Generating the FSM in FC2 format..."));
  } else {
    pruvVerboseHandler.Arg("the FC2 Automaton");
    pruvVerboseHandler.Print(7);
  }
  // Has to precede the reads of the latch and output relations further down.
  BuildRegisterAndOutputRelations();
  Fc2Writer w(this, out);
  const OLists& lists = w.lists;
  const char* file = GetFileName();
  out << "% Fc2 file generated by pruv from " << (file ? file : "") << "\nnets 1\n"
      << "h \"main\" > 0\n\nnet 0\n";
  const Tgr_VertexList& latches = Tgr_NetworkGetLatchList(GetNetwork());
  out << "S " << GetLatchNumber() << '\n';
  // Written by rank, so that :k names the latch behind literal k of the state lines.
  for (int k = 0; k < GetLatchNumber(); ++k)
    out << ':' << k << " \"" << Tgr_VertexGetName(latches[static_cast<size_t>(lists.GetLatchPosition(k))])
        << "\"\n";
  out << "B " << lists.GetOInputVertices().size() + lists.GetOAllOutputVertices().size() << '\n';
  WriteNames(out, lists.GetOInputVertices(), 0);
  WriteNames(out, lists.GetOAllOutputVertices(), lists.GetOInputVertices().size());

  // What the states, their successors and their labels are built from.
  w.minimised = classCount_ != -1.0 && quotient_ && representatives_;
  w.xVars = VariableSet(PRUV_VARIABLE_SRC);
  w.yVars = VariableSet(PRUV_VARIABLE_TRG);
  w.inputVars = GetInputVarList();
  for (Tgr_Vertex* out : lists.GetOAllOutputVertices()) w.outputVars.push_back(Tgr_VertexGetLabel(out));
  w.care = Tgr_FsmGetInputCareSet(GetFsm());
  // Works on a copy, so the output relations appended below do not change the machine's own array.
  w.relations = GetConstrainedLatchRelations();
  const Tgr_BddArray& outputRelations = GetConstrainedOutputRelations();
  for (Tgr_Vertex* out : lists.GetOAllOutputVertices()) {
    // Without its relation a hidden output puts no constraint on the edges and does not split
    // their labels.
    if (NameListHas(GetOutputNameList(PRUV_HIDE), Tgr_VertexGetName(out))) continue;
    int index = OutputRelationIndex(this, out);
    if (index >= 0) w.relations.push_back(outputRelations[static_cast<size_t>(index)]);
  }
  // Labels show the work inputs that are not hidden; the others are quantified.
  for (Tgr_Vertex* v : Tgr_NetworkGetInputList(GetNetwork())) {
    bool work = std::find(GetWorkInputVtxList().begin(), GetWorkInputVtxList().end(), v) !=
                GetWorkInputVtxList().end();
    if (!work || NameListHas(GetInputNameList(PRUV_HIDE), Tgr_VertexGetName(v)))
      w.labelHidden.push_back(Tgr_VertexGetLabel(v));
  }
  for (Tgr_Label l : hiddenInputVars_) w.labelHidden.push_back(l);
  Tgr_LabelList labelVars = w.inputVars;
  labelVars.insert(labelVars.end(), w.outputVars.begin(), w.outputVars.end());
  w.xCube = Tgr_BddCubeFromLabels(w.xVars);
  w.inputCube = Tgr_BddCubeFromLabels(w.inputVars);
  w.labelCube = Tgr_BddCubeFromLabels(labelVars);
  w.hiddenCube = Tgr_BddCubeFromLabels(w.labelHidden);

  // The machine's own initial states stay as they are: the quotient's initial
  // state is their representative, taken here for this file only.
  Tgr_Bdd initial = *GetInitialStateBdd();
  // The initial states are renamed to the target variables, where the quotient takes its argument,
  // and come out as representatives over the source variables.
  if (w.minimised) {
    w.quotient = *quotient_;
    w.states = *representatives_;
    w.total = classCount_;
    initial = Tgr_BddExistAnd(
        Tgr_BddSubst(initial, SubstListFromVarAndBdd(VariableSet(PRUV_VARIABLE_SRC),
                                                     BddVariableSet(PRUV_VARIABLE_TRG))),
        w.quotient, w.yVars);
  } else {
    w.states = *GetStateSpaceBdd();
    w.total = GetStateSpaceSize();
  }
  std::uint64_t initialNumber = 0;
  if (!initial.IsZero()) {
    // A latch the first cube leaves free is taken as 0: still an initial state.
    std::string word = GetWordCubeFromVarArray(Tgr_BddGetOnsetCube(initial),
                                               lists.GetOLatchArray(PRUV_VARIABLE_SRC));
    std::replace(word.begin(), word.end(), '*', '0');
    // Numbered before the enumeration, because the h line with this number stands ahead of the
    // state lines.
    initialNumber = w.table.GetNumber(word);
  }
  out << "h \"automaton\" l\"initial\">" << initialNumber << '\n';
  if (gui) SendToGui("ShowScale " + TclQuoted("FSM generation"));
  out << "V " << WholeNumberText(w.total) << '\n';
  // The rest is written from nested callbacks: a state enumerates its targets, a target its output
  // words, an output word its input cubes.
  Tgr_BddEnumOnsetPaths(w.states, Fc2EnumState, &w);
  if (gui) SendToGui("DestroyScale");
}

}  // namespace pruv
