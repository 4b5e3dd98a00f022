// State words, state files and the generation of test sequences that drive the
// machine to the reachable states a test campaign has not reached yet.
#include <fstream>
#include <iostream>
#include <optional>

#include "pruv/PruvAbort.h"
#include "pruv/PruvCommands.h"
#include "pruv/PruvMessages.h"
#include "pruv/PruvProperty.h"
#include "pruv/PruvShell.h"

namespace pruv {
using namespace kit;

using namespace hubkit6;

// ---------------------------------------------------------------- state words

Tgr_LabelList StateWordVariables(PruvFsm* fsm) {
  // Sorts a copy of the state variables by BDD order; character k of a state word belongs to entry
  // k of this list. Reading and printing both take their positions from here, so a word has
  // meaning only under the order it was written in.
  Tgr_LabelList variables = fsm->VariableSet(PRUV_VARIABLE_SRC);
  Tgr_LabelListSortByOrder(variables);
  return variables;
}

namespace {
// Builds the conjunction of one literal per position: "-" stands for 0 and any other character for
// 1. With variables a and b, "-*" gives not a and b. An empty word leaves the constant one.
Tgr_Bdd StateWordBdd(const std::string& word, const Tgr_LabelList& variables) {
  Tgr_Bdd state = Tgr_BddOne();
  for (size_t k = 0; k < word.size() && k < variables.size(); ++k)
    state = state & Tgr_BddCreateLiteral({variables[k], word[k] == '-' ? 0 : 1});
  return state;
}

// Expands a cube word from position k: "*" (free) is written "-" then "*".
void PrintWords(std::string& word, size_t k) {
  // Fixed positions hold "0" or "1" at this stage, so they cannot be mistaken for a free "*". Each
  // free position doubles the output: "1*0" prints "*--" and then "**-". The word is back in its
  // entry state when the call returns.
  for (; k < word.size(); ++k) {
    if (word[k] == '*') {
      word[k] = '-';
      PrintWords(word, k + 1);
      word[k] = '*';
      PrintWords(word, k + 1);
      return;
    }
  }
  // The conversion to the printed alphabet works on a copy, because the callers further up the
  // recursion still need the "0" and "1" marks.
  std::string out = word;
  for (char& c : out) c = c == '0' ? '-' : (c == '1' ? '*' : c);
  std::cerr << out << '\n';
}

// Carries the variable list through the untyped user pointer of the enumeration.
struct EnumContext {
  const Tgr_LabelList* variables;
};

int EnumAndPrintWords(const Tgr_LiteralList& cube, void* user) {
  PruvSafePoint();
  const Tgr_LabelList& variables = *static_cast<EnumContext*>(user)->variables;
  // Positions that the cube does not mention stay "*", that is free, and PrintWords expands them.
  // A path that fixes one of three variables thus prints four words.
  std::string word(variables.size(), '*');
  for (const Tgr_Literal& literal : cube)
    for (size_t k = 0; k < variables.size(); ++k)
      if (variables[k] == literal.label) word[k] = literal.polarity ? '1' : '0';
  PrintWords(word, 0);
  return 1;
}
}  // namespace

Tgr_Bdd GetStateBddFromString(PruvFsm* fsm, const char* word) {
  Tgr_LabelList variables = StateWordVariables(fsm);
  const std::string text = word ? word : "";
  // A null word counts as empty. A wrong length is an internal error and not a user message, so
  // callers that take words from a file must check the width first, as GetReachedStateBdd does.
  if (text.size() != variables.size()) InternalError("state word length == state variable number");
  return StateWordBdd(text, variables);
}

void PrintTgrBddEnum(const Tgr_Bdd& bdd, const Tgr_LabelList& variables) {
  EnumContext context{&variables};
  Tgr_BddEnumOnsetPaths(bdd, EnumAndPrintWords, &context);
  std::cerr.flush();
}

// Three outcomes have to be told apart by the caller: opened is false when the file cannot be
// read, error is set when some line has the wrong length, and otherwise the lines are usable. An
// empty file is valid and has no lines.
StateFileLines ReadStateFileLines(const char* fileName, size_t width) {
  StateFileLines result;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return result;
  result.opened = true;
  std::string line;
  for (size_t number = 1; std::getline(in, line); ++number) {
    // Only the first bad line is reported, but bad lines are stored as well, so lines must not be
    // used before error is checked. The file is read in binary mode, so a carriage return before
    // the line end counts as a character.
    if (line.size() != width && result.error.empty())
      result.error = std::string(fileName) + ", line " + std::to_string(number) + ": " +
                     std::to_string(line.size()) + " characters, expected one per state variable (" +
                     std::to_string(width) + ")";
    result.lines.push_back(line);
  }
  // A file that opens but cannot be read (a directory) is not read as empty.
  if (in.bad()) result = StateFileLines();
  return result;
}

// ---------------------------------------------------------------- sequences

namespace {
typedef std::vector<Tgr_Bdd> RingList;

// The states of the file read over the machine's state words; null after a report.
std::optional<Tgr_Bdd> GetReachedStateBdd(PruvFsm* fsm, const char* fileName) {
  Tgr_LabelList variables = StateWordVariables(fsm);
  StateFileLines file = ReadStateFileLines(fileName, variables.size());
  if (!file.opened) {
    std::cerr << "*** pruv: Error: Can not read \"" << fileName << "\"" << std::endl;
    return std::nullopt;
  }
  if (!file.error.empty()) {
    std::cerr << "*** pruv: Error: " << file.error << std::endl;
    return std::nullopt;
  }
  // Every line has the right length now: no word reaches the kit's assertion.
  Tgr_Bdd states = Tgr_BddZero();
  // The union starts from zero, so an empty file means that no state was reached and all reachable
  // states count as missing.
  for (const std::string& line : file.lines) {
    PruvSafePoint();
    states = states | GetStateBddFromString(fsm, line.c_str());
  }
  return states;
}

Tgr_LabelList LatchLabels(Tgr_Network* network) {
  Tgr_LabelList labels;
  for (Tgr_Vertex* latch : Tgr_NetworkGetLatchList(network)) labels.push_back(Tgr_VertexGetLabel(latch));
  return labels;
}

Tgr_LabelList InputLabels(Tgr_Network* network) {
  Tgr_LabelList labels;
  for (Tgr_Vertex* input : Tgr_NetworkGetInputList(network)) labels.push_back(Tgr_VertexGetLabel(input));
  return labels;
}

// The (state, input) pairs of ring whose successor is in target.
Tgr_Bdd Predecessors(Tgr_Fsm* fsm, const Tgr_Bdd& ring, const Tgr_Bdd& target) {
  // The result ranges over states and inputs together, so callers quantify the inputs away when
  // they want states alone. The final intersection drops pairs whose state lies outside ring.
  return Tgr_VbfGetReverseImage(Tgr_FsmGetNextStateFunction(fsm, ring), target) & ring;
}

// The target rings T0..TD of the missing set, an empty list when no ring holds a
// missing state, nothing after the report of an inconsistent reached set.
std::optional<RingList> InitializeNewTraceList(Tgr_Fsm* fsm, const RingList& rings, const Tgr_Bdd& m) {
  // Looks for the deepest ring that still holds a missing state. Rings beyond it need no sequence
  // and get no target; the signed index lets the search end at -1 when nothing is missing.
  int deepest = static_cast<int>(rings.size()) - 1;
  while (deepest >= 0 && (rings[static_cast<size_t>(deepest)] & m).IsZero()) --deepest;
  RingList targets;
  if (deepest < 0) return targets;
  targets.resize(static_cast<size_t>(deepest) + 1);
  const Tgr_LabelList inputs = InputLabels(Tgr_FsmGetNetwork(fsm));
  Tgr_Bdd top = rings[static_cast<size_t>(deepest)] & m;
  targets[static_cast<size_t>(deepest)] = top;
  // True as long as each ring from the deepest target ring up to the current one is missing
  // entirely.
  bool whole = top == rings[static_cast<size_t>(deepest)];
  for (int i = deepest - 1; i >= 0; --i) {
    PruvSafePoint();
    const Tgr_Bdd& ring = rings[static_cast<size_t>(i)];
    Tgr_Bdd missing = ring & m;
    if (whole && missing != ring) whole = false;
    // A deeper state can be reached only by passing through this ring, so it cannot be missing
    // entirely once a deeper ring is partly reached. For instance, with 1 of 4 states missing at
    // depth 2, whole is false, and both states of a two-state ring 1 missing is rejected.
    if (!whole && missing == ring) {
      std::cerr << "*** pruv: Error : bad reached states set\n"
                << "All states from depth " << i << " declared as missing\n"
                << "while some states at the next level are declared as reached" << std::flush;
      return std::nullopt;
    }
    // A target of ring i is either missing itself or has a successor among the targets of ring i +
    // 1. This is what lets the backward walk in ExtractMissingMintermAndTrace find a predecessor
    // at each step.
    Tgr_Bdd p =
        Tgr_BddExist(Predecessors(fsm, ring, targets[static_cast<size_t>(i) + 1]), inputs) & ring;
    targets[static_cast<size_t>(i)] = p | missing;
  }
  return targets;
}

// Frees the hidden latches, so that states differing only there are treated as one. With no hidden
// latches the set is returned unchanged.
Tgr_Bdd Widen(const Tgr_Bdd& states, const Tgr_LabelList& hidden) {
  return hidden.empty() ? states : Tgr_BddExist(states, hidden);
}

// One sequence of length k to a state of s; returns what remains of s.
Tgr_Bdd ExtractMissingMintermAndTrace(PruvFsm* fsm, const Tgr_LabelList& hidden, const Tgr_Bdd& s,
                                      const RingList& targets, Tgr_Bdd& m, size_t k,
                                      std::vector<Tgr_LiteralList>& states,
                                      std::vector<Tgr_LiteralList>& inputs) {
  Tgr_Fsm* kit = fsm->GetFsm();
  // Picks one complete state of s as the goal. Its widened form is taken out of both s and m, so a
  // product state with the same own latches does not get a sequence of its own.
  Tgr_Bdd minterm = Tgr_LiteralListAnd(Tgr_BddGetOnsetMinterm(s, LatchLabels(fsm->GetNetwork())));
  Tgr_Bdd covered = Widen(minterm, hidden);
  Tgr_Bdd rest = Tgr_BddSubtract(s, covered);
  m = Tgr_BddSubtract(m, covered);
  Tgr_Bdd target = minterm;
  // Walks backwards from depth k - 1 to 0, choosing one state and one input per step. For k = 3 it
  // visits rings 2, 1 and 0, and the chosen state becomes the target of the next step.
  for (size_t j = k; j-- > 0;) {
    PruvSafePoint();
    Tgr_Bdd v = Predecessors(kit, targets[j], target) & Tgr_FsmGetInputCareSet(kit);
    if (v.IsZero()) InternalError("a predecessor in the target ring");
    // Prefers a predecessor that is itself still missing, so one sequence covers several missing
    // states. Naive mode skips this choice and takes its predecessor from all candidates.
    if (!naiveTestCaseFlag) {
      Tgr_Bdd preferred = v & m;
      if (!preferred.IsZero()) v = preferred;
    }
    Tgr_LiteralList state, input;
    CbfGetStateAndInputMinterms(fsm, Tgr_Cbf(v), state, input);
    // Inserted at the front because the walk runs backwards; the lists end up in the order in
    // which the inputs are applied. The goal state itself is not in states.
    states.insert(states.begin(), state);
    inputs.insert(inputs.begin(), input);
    target = Tgr_LiteralListAnd(state);
    // The state passed on the way is covered too, and removing it spares a later sequence for it.
    m = Tgr_BddSubtract(m, Widen(target, hidden));
  }
  return rest;
}

const std::string SequenceSeparator = "%" + std::string(65, '-');

int GetTestCases(PruvFsm* fsm, const Tgr_LabelList& hidden, Tgr_Bdd m, const RingList& targets,
                 const char* reachedFile, const char* outputFile) {
  std::ofstream out(outputFile, std::ios::binary | std::ios::trunc);
  if (!out) {
    vnkErrorHandler.Arg(outputFile);
    vnkErrorHandler.Print(6);
  }
  // Lines that are not input vectors begin with "%", here and in the separators below.
  out << "% File generated by Pruv\n"
      << "% Sequences of tests from reached states in " << reachedFile << '\n';
  Tgr_Network* network = fsm->GetNetwork();
  int n = 0;
  // Deepest ring first, because long sequences also cover missing states at smaller depths. Depth
  // 0 is left out since it needs no input, and stopping at 1 also keeps the unsigned index from
  // wrapping. An empty target list starts at 0 and writes just the header.
  for (size_t k = targets.empty() ? 0 : targets.size() - 1; k >= 1; --k) {
    // Intersected with the current m, so states already covered by longer sequences are dropped
    // before this depth starts.
    Tgr_Bdd s = targets[k] & m;
    while (!s.IsZero()) {
      std::vector<Tgr_LiteralList> states, inputs;
      s = ExtractMissingMintermAndTrace(fsm, hidden, s, targets, m, k, states, inputs);
      ++n;
      out << SequenceSeparator << '\n' << "%----- Sequence " << n << " \n" << SequenceSeparator << '\n';
      std::cerr << "--- pruv: Generating sequence " << n << std::endl;
      for (const Tgr_LiteralList& vector : inputs) {
        std::string present, absent;
        // Splits one vector by polarity: a = 1 and b = 0 give the line "a ; absent: b ".
        for (const Tgr_Literal& literal : vector) {
          Tgr_Vertex* v = Tgr_NetworkGetVertexByLabel(network, literal.label);
          std::string name = v ? Tgr_VertexGetName(v) : "?";
          (literal.polarity ? present : absent) += name + " ";
        }
        out << present << "; absent: " << absent << '\n';
      }
    }
  }
  out.close();
  std::cerr << "--- pruv: test sequences generated in file " << outputFile << std::endl;
  return 1;
}
}  // namespace

void PruvFsm::GetTestCasesFromReachedStates(char* reachedFile, char* outputFile) {
  // The file is read before the reachability computation, so an unreadable or malformed one ends
  // the method early; the reason has been printed by then.
  std::optional<Tgr_Bdd> reached = GetReachedStateBdd(this, reachedFile);
  if (!reached) return;
  // Must come before the state space and the rings are used below.
  SetReachableInfo();
  const Tgr_LabelList& x = VariableSet(PRUV_VARIABLE_SRC);
  Tgr_Bdd m = Tgr_BddSubtract(*GetStateSpaceBdd(), *reached);
  const Tgr_BddArray& rings = Tgr_FsmGetReachableTrace(GetFsm());
  std::optional<RingList> targets = InitializeNewTraceList(GetFsm(), rings, m);
  if (!targets) return;
  std::cerr << "--- pruv: " << GetStateSpaceSize() << " reachable states (depth " << rings.size()
            << ")" << std::endl
            << "--- pruv: " << Tgr_BddGetOnsetSize(*reached, x) << " reached states." << std::endl;
  // The empty list means there are no hidden latches, so Widen leaves the sets as they are.
  GetTestCases(this, Tgr_LabelList(), m, *targets, reachedFile, outputFile);
}

void PruvFsm::GetTestCasesFromReachedStatesAndSeqdc(PruvFsm* product, char* reachedFile,
                                                    char* outputFile) {
  std::optional<Tgr_Bdd> reached = GetReachedStateBdd(this, reachedFile);
  if (!reached) return;
  // The product's latches: those of the care set (hidden) and the machine's own.
  Tgr_Network* own = GetNetwork();
  // productOwn and machineOwn grow together, so the same index names the same latch in both; the
  // renaming below depends on that. A product latch whose name is absent from the machine, or is
  // not a latch there, counts as hidden.
  Tgr_LabelList hidden, productOwn, machineOwn;
  for (Tgr_Vertex* latch : Tgr_NetworkGetLatchList(product->GetNetwork())) {
    Tgr_Vertex* namesake = Tgr_NetworkGetVertexByName(own, Tgr_VertexGetName(latch));
    if (namesake && Tgr_VertexIsLatch(namesake)) {
      productOwn.push_back(Tgr_VertexGetLabel(latch));
      machineOwn.push_back(Tgr_VertexGetLabel(namesake));
    } else {
      hidden.push_back(Tgr_VertexGetLabel(latch));
    }
  }
  Tgr_Bdd reachedInProduct =
      Tgr_BddSubst(*reached, Tgr_SubstListCreateRenaming(machineOwn, productOwn));
  product->SetReachableInfo();
  const Tgr_Bdd& productStates = *product->GetStateSpaceBdd();
  // The reached set says nothing about hidden latches, so a reached state removes all product
  // states that extend it. With own latch a, hidden latch h and a = 1 reached, product states 00,
  // 01 and 10 (a, h) leave 00 and 01.
  Tgr_Bdd mp = Tgr_BddSubtract(productStates, reachedInProduct);
  // Projection onto the own latches: the two states 00 and 01 above become the single entry a = 0.
  // The rings are checked against mp, which keeps the hidden part, while m keeps account of what
  // the sequences still have to cover.
  Tgr_Bdd m = Tgr_BddExist(mp, hidden);
  const Tgr_BddArray& rings = Tgr_FsmGetReachableTrace(product->GetFsm());
  std::optional<RingList> targets = InitializeNewTraceList(product->GetFsm(), rings, mp);
  if (!targets) return;
  std::cerr << "--- pruv: " << product->GetStateSpaceSize() << " reachable states in product (depth "
            << rings.size() << ")" << std::endl
            << "--- pruv: " << Tgr_BddGetOnsetSize(Tgr_BddExist(productStates, hidden), productOwn)
            << " reachable states (depth " << rings.size() << ")" << std::endl
            << "--- pruv: " << Tgr_BddGetOnsetSize(*reached, VariableSet(PRUV_VARIABLE_SRC))
            << " reached states." << std::endl;
  GetTestCases(product, hidden, m, *targets, reachedFile, outputFile);
}

}  // namespace pruv
