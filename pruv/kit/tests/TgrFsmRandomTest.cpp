// Machines of random small circuits against an explicit model of the same
// circuit: image, pre-image, breadth-first rings and shortest goal traces.
#include <gtest/gtest.h>

#include "pruv/kit/tests/TgrTestSupport.h"

using namespace pruv::kit;

namespace {

// A circuit with nl latches q0.. and ni inputs i0..; latch k loads d<k>, whose
// truth table next[k] has bit m set when d<k> is 1 at point m, where bits 0..nl-1
// of m are the latches and the bits above the inputs.
struct Circuit {
  // nl + ni must stay at or below 6, because each truth table is one 64-bit word with a bit for
  // each of the 2^(nl+ni) points.
  int nl, ni;
  std::vector<uint64_t> next;
  // Values 0 and 1 fix the latch at the start, while 2 and 3 both leave it free.
  std::vector<int> init;  // 0, 1, 2 or 3
  uint64_t care;          // over the inputs: bit x set when input word x is allowed

  int Points() const { return 1 << (nl + ni); }
  // Looks up one point in each table and packs the results into the next state. With nl = 2, state
  // s = 2 and input word x = 1 give m = 2 | (1 << 2) = 6, so bit 6 of next[0] becomes bit 0 of the
  // result and bit 6 of next[1] becomes bit 1.
  int Step(int s, int x) const {
    int m = s | (x << nl), t = 0;
    for (int k = 0; k < nl; ++k) t |= static_cast<int>((next[static_cast<std::size_t>(k)] >> m) & 1) << k;
    return t;
  }
  // With init = {1, 3} the states 1 and 3 are initial: bit 0 must be 1 and bit 1 is unconstrained.
  // At least one state always qualifies, so the first ring is not empty.
  bool Initial(int s) const {
    for (int k = 0; k < nl; ++k) {
      int v = init[static_cast<std::size_t>(k)];
      if (v < 2 && ((s >> k) & 1) != v) return false;
    }
    return true;
  }
  bool Allowed(int x) const { return (care >> x) & 1; }
  // Writes the same tables as BLIF text. The column order, latches before inputs, must match the
  // bit order of m used in Step, or the kit would read another circuit than the model.
  std::string Blif() const {
    std::string t = ".model r\n.inputs";
    for (int k = 0; k < ni; ++k) t += " i" + std::to_string(k);
    t += "\n.outputs d0\n";
    for (int k = 0; k < nl; ++k)
      t += ".latch d" + std::to_string(k) + " q" + std::to_string(k) + " " + std::to_string(init[static_cast<std::size_t>(k)]) + "\n";
    for (int k = 0; k < nl; ++k) {
      t += ".names";
      for (int j = 0; j < nl; ++j) t += " q" + std::to_string(j);
      for (int j = 0; j < ni; ++j) t += " i" + std::to_string(j);
      t += " d" + std::to_string(k) + "\n";
      for (int m = 0; m < Points(); ++m) {
        // Only on-set rows are written. A table without set bits becomes a .names line with no
        // rows, which reads as constant 0.
        if (!((next[static_cast<std::size_t>(k)] >> m) & 1)) continue;
        // Column j carries bit j of m, so the lowest bit comes first: m = 6 over three columns is
        // written as 011.
        for (int j = 0; j < nl + ni; ++j) t += ((m >> j) & 1) ? '1' : '0';
        t += " 1\n";
      }
    }
    return t + ".end\n";
  }
};

// Holds the explicit model and the kit's machine of the same circuit side by side. State sets
// travel between them as 64-bit words with one bit per state, through States and StateTable, and
// single states as integers through Word and Value.
class FsmRandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tgr_UtilLibInit();
    Tgr_TgrLibInit();
  }
  void Build(const Circuit& c) {
    circuit = c;
    net = ReadBlifText(c.Blif());
    ASSERT_NE(net, nullptr);
    // Build runs once per trial, and the helpers take latches[k] to be latch k, so labels of the
    // previous network must not remain in front.
    latches.clear();
    inputs.clear();
    for (int k = 0; k < c.nl; ++k) latches.push_back(Label("q" + std::to_string(k)));
    for (int k = 0; k < c.ni; ++k) inputs.push_back(Label("i" + std::to_string(k)));
    // The care set is the union of the minterms of the allowed input words, built up from the
    // empty set.
    Tgr_Bdd care = Tgr_BddZero();
    for (int x = 0; x < (1 << c.ni); ++x)
      if (c.Allowed(x)) care = Tgr_BddOr(care, Word(inputs, x));
    fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), care);
  }
  Tgr_Label Label(const std::string& name) {
    Tgr_Vertex* v = Tgr_NetworkGetVertexByName(net, name.c_str());
    EXPECT_NE(v, nullptr) << name;
    return Tgr_VertexGetLabel(v);
  }
  // The minterm of value w over labels (bit k for labels[k]).
  static Tgr_Bdd Word(const Tgr_LabelList& labels, int w) {
    Tgr_LiteralList cube;
    for (std::size_t k = 0; k < labels.size(); ++k) cube.push_back({labels[k], (w >> k) & 1});
    return Tgr_LiteralListAnd(cube);
  }
  // Bit s of the set stands for state s: with two latches, 9 (binary 1001) gives states 0 and 3.
  // An empty set gives the zero function.
  Tgr_Bdd States(uint64_t set) {
    Tgr_Bdd f = Tgr_BddZero();
    for (int s = 0; s < (1 << circuit.nl); ++s)
      if ((set >> s) & 1) f = Tgr_BddOr(f, Word(latches, s));
    return f;
  }
  // Reverses States by asking for each state whether f meets its minterm. A minterm over the
  // latches is a single state, so for a function of the latches alone this reads f point by point.
  uint64_t StateTable(const Tgr_Bdd& f) {
    uint64_t t = 0;
    for (int s = 0; s < (1 << circuit.nl); ++s)
      if (Tgr_BddTestAnd(f, Word(latches, s))) t |= 1ull << s;
    return t;
  }
  // Reverses Word by position alone and ignores the labels, so the literals must stand in the
  // order of latches or inputs.
  static int Value(const Tgr_LiteralList& minterm) {
    int w = 0;
    for (std::size_t k = 0; k < minterm.size(); ++k) w |= minterm[k].polarity << k;
    return w;
  }
  // Explicit rings: the initial states, then the states new at each step.
  std::vector<uint64_t> Rings() {
    uint64_t reached = 0;
    for (int s = 0; s < (1 << circuit.nl); ++s)
      if (circuit.Initial(s)) reached |= 1ull << s;
    std::vector<uint64_t> rings{reached};
    for (;;) {
      // Only the newest ring is expanded, since successors of the older rings are already in
      // reached.
      uint64_t image = 0;
      for (int s = 0; s < (1 << circuit.nl); ++s)
        if ((rings.back() >> s) & 1)
          for (int x = 0; x < (1 << circuit.ni); ++x)
            if (circuit.Allowed(x)) image |= 1ull << circuit.Step(s, x);
      // With reached = 0011 and image = 0110, fresh is 0100: states seen at an earlier step stay
      // in their first ring.
      uint64_t fresh = image & ~reached;
      // The loop ends because each further ring adds at least one of the finitely many states to
      // reached.
      if (fresh == 0) return rings;
      reached |= fresh;
      rings.push_back(fresh);
    }
  }
  // nl + ni stays at most 6 (truth tables of 64 points).
  Circuit RandomCircuit(int latchesAtLeast = 2) {
    Circuit c;
    // Gives latchesAtLeast or one more: 2 or 3 latches by default, 4 or 5 when called with 4.
    c.nl = latchesAtLeast + static_cast<int>(rng() % 2);
    c.ni = 1 + static_cast<int>(rng() % 2);
    // Takes effect for 5 latches with 2 inputs, where the inputs are cut to 1.
    if (c.nl + c.ni > 6) c.ni = 6 - c.nl;
    int points = 1 << (c.nl + c.ni);
    // Six variables give 64 points, and shifting a 64-bit value by 64 is undefined, so the full
    // mask is a separate case. Three variables give 8 points and the mask 255.
    uint64_t mask = points >= 64 ? ~0ull : (1ull << points) - 1;
    for (int k = 0; k < c.nl; ++k) {
      c.next.push_back(rng() & mask);
      c.init.push_back(static_cast<int>(rng() % 4));
    }
    c.care = rng() & ((1ull << (1 << c.ni)) - 1);
    // At least one input word stays allowed, so each state has a successor and the care set is not
    // the zero function.
    if (c.care == 0) c.care = 1;
    return c;
  }

  // The fixed seed gives the same circuits on each run, and each test starts the sequence afresh
  // because it gets its own fixture object.
  std::mt19937_64 rng{2718};
  Circuit circuit;
  Tgr_Network* net = nullptr;
  Tgr_Fsm* fsm = nullptr;
  Tgr_LabelList latches, inputs;
};

TEST_F(FsmRandomTest, ImageAndPreImageMatchTheExplicitMachine) {
  for (int trial = 0; trial < 25; ++trial) {
    Build(RandomCircuit());
    int states = 1 << circuit.nl, words = 1 << circuit.ni;
    // Both sets are arbitrary subsets, so they may be empty or hold states that the machine cannot
    // reach.
    uint64_t from = rng() & ((1ull << states) - 1), to = rng() & ((1ull << states) - 1);
    uint64_t image = 0;
    for (int s = 0; s < states; ++s)
      if ((from >> s) & 1)
        for (int x = 0; x < words; ++x)
          if (circuit.Allowed(x)) image |= 1ull << circuit.Step(s, x);
    EXPECT_EQ(StateTable(Tgr_FsmGetImage(fsm, States(from))), image) << circuit.Blif();
    // The pre-image is a set of (state, input) pairs, not of states alone, so it is checked at
    // each pair.
    Tgr_Bdd pre = Tgr_FsmGetPreImage(fsm, States(to));
    for (int s = 0; s < states; ++s)
      for (int x = 0; x < words; ++x) {
        // A pair whose input is not allowed stays out, even when its step would land in the target
        // set.
        bool expected = circuit.Allowed(x) && ((to >> circuit.Step(s, x)) & 1);
        EXPECT_EQ(Tgr_BddTestAnd(pre, Tgr_BddAnd(Word(latches, s), Word(inputs, x))), expected ? 1 : 0)
            << "state " << s << " input " << x << "\n" << circuit.Blif();
      }
    // The next-state vector gives the same image and pre-image.
    Tgr_Vbf vector = Tgr_FsmGetNextStateFunction(fsm, Tgr_BddOne());
    // The vector knows nothing of the care set, so it is added by hand: to the result here, and to
    // the source set for the image below.
    EXPECT_EQ(Tgr_BddAnd(Tgr_VbfGetReverseImage(vector, States(to)), Tgr_FsmGetInputCareSet(fsm)), pre);
    EXPECT_EQ(StateTable(Tgr_VbfGetImage(vector, Tgr_BddAnd(States(from), Tgr_FsmGetInputCareSet(fsm)))), image);
  }
}

TEST_F(FsmRandomTest, ReachabilityRingsMatchTheExplicitMachine) {
  for (int trial = 0; trial < 25; ++trial) {
    Build(RandomCircuit());
    std::vector<uint64_t> rings = Rings();
    Tgr_FsmComputeReachableStates(fsm);
    const Tgr_BddArray& trace = Tgr_FsmGetReachableTrace(fsm);
    // Stops the test on a length mismatch, because the loop below indexes trace by the model's
    // ring numbers.
    ASSERT_EQ(trace.size(), rings.size()) << circuit.Blif();
    uint64_t reached = 0;
    for (std::size_t k = 0; k < rings.size(); ++k) {
      EXPECT_EQ(StateTable(trace[k]), rings[k]) << "ring " << k << "\n" << circuit.Blif();
      reached |= rings[k];
    }
    EXPECT_EQ(StateTable(Tgr_FsmGetReachableStates(fsm)), reached);
    // The onset is counted over the latch variables, so its size is the number of reachable
    // states.
    EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(Tgr_FsmGetReachableStates(fsm), latches), __builtin_popcountll(reached));
  }
}

// Variables sifted after every step (the lowest trigger): the rings, the
// reached set and goal traces over the kit's tables stay those of the machine.
TEST_F(FsmRandomTest, ReorderingMidReachKeepsRingsAndTraces) {
  Tgr_TgrStateSetDynamicReordering(1);
  Tgr_TgrStateSetReorderTrigger(1);
  // The counter is a running total, so the test judges the difference.
  long before = Tgr_TgrStateGetReorderCount();
  int deep = 0;
  for (int trial = 0; trial < 12; ++trial) {
    Build(RandomCircuit(4));
    std::vector<uint64_t> rings = Rings();
    if (rings.size() > 2) ++deep;
    Tgr_FsmComputeReachableStates(fsm);
    const Tgr_BddArray& trace = Tgr_FsmGetReachableTrace(fsm);
    ASSERT_EQ(trace.size(), rings.size()) << circuit.Blif();
    for (std::size_t k = 0; k < rings.size(); ++k)
      EXPECT_EQ(StateTable(trace[k]), rings[k]) << "ring " << k << "\n" << circuit.Blif();
    // A goal in the last ring is found at its depth, along the machine.
    uint64_t last = rings.back();
    // Picks the lowest-numbered state of the last ring. Rings are not empty, so there is a bit to
    // find.
    int goalState = __builtin_ctzll(last);
    std::vector<Tgr_LiteralList> stateTrace, inputTrace;
    ASSERT_EQ(Tgr_FsmReachGoal(fsm, Word(latches, goalState), &stateTrace, &inputTrace), 1);
    ASSERT_EQ(stateTrace.size(), rings.size()) << circuit.Blif();
    EXPECT_TRUE(circuit.Initial(Value(stateTrace[0])));
    for (std::size_t k = 0; k + 1 < stateTrace.size(); ++k)
      EXPECT_EQ(circuit.Step(Value(stateTrace[k]), Value(inputTrace[k])), Value(stateTrace[k + 1])) << k;
    EXPECT_EQ(Value(stateTrace.back()), goalState);
    Tgr_FsmDelete(fsm);
  }
  Tgr_TgrStateSetDynamicReordering(0);
  Tgr_TgrStateSetReorderTrigger(0);
  // Guards the test itself: with too few machines of three or more rings, little would be
  // reordered in mid-reach. Changing the seed or the circuit sizes can trip it.
  EXPECT_GT(deep, 3);
  EXPECT_GE(Tgr_TgrStateGetReorderCount() - before, deep);
}

TEST_F(FsmRandomTest, GoalTracesAreShortestAndFollowTheMachine) {
  for (int trial = 0; trial < 40; ++trial) {
    Build(RandomCircuit());
    int states = 1 << circuit.nl, words = 1 << circuit.ni;
    // A goal of two random (state, input) pairs.
    int gs[2], gx[2];
    Tgr_Bdd goal = Tgr_BddZero();
    for (int g = 0; g < 2; ++g) {
      gs[g] = static_cast<int>(rng() % static_cast<unsigned>(states));
      gx[g] = static_cast<int>(rng() % static_cast<unsigned>(words));
      goal = Tgr_BddOr(goal, Tgr_BddAnd(Word(latches, gs[g]), Word(inputs, gx[g])));
    }
    // A pair with a forbidden input does not count as a goal, so a goal may be unreachable
    // although its state is reached.
    auto inGoal = [&](int s, int x) {
      return circuit.Allowed(x) && ((s == gs[0] && x == gx[0]) || (s == gs[1] && x == gx[1]));
    };
    std::vector<uint64_t> rings = Rings();
    // Becomes the number of the first ring with a goal pair, or stays -1. Further hits inside that
    // ring store the same number.
    long depth = -1;
    for (std::size_t k = 0; k < rings.size() && depth < 0; ++k)
      for (int s = 0; s < states; ++s)
        for (int x = 0; x < words; ++x)
          if (((rings[k] >> s) & 1) && inGoal(s, x)) depth = static_cast<long>(k);
    std::vector<Tgr_LiteralList> stateTrace, inputTrace;
    int found = Tgr_FsmReachGoal(fsm, goal, &stateTrace, &inputTrace);
    ASSERT_EQ(found, depth >= 0 ? 1 : 0) << circuit.Blif();
    if (!found) continue;
    ASSERT_EQ(stateTrace.size(), static_cast<std::size_t>(depth + 1));
    // The last state has an input too, because the goal constrains inputs as well as latches.
    ASSERT_EQ(inputTrace.size(), stateTrace.size());
    EXPECT_TRUE(circuit.Initial(Value(stateTrace[0])));
    for (std::size_t k = 0; k < stateTrace.size(); ++k) {
      ASSERT_EQ(stateTrace[k].size(), latches.size());
      ASSERT_EQ(inputTrace[k].size(), inputs.size());
      // Value relies on this literal order, so the labels are checked before the traces are
      // decoded.
      for (std::size_t j = 0; j < latches.size(); ++j) EXPECT_EQ(stateTrace[k][j].label, latches[j]);
      for (std::size_t j = 0; j < inputs.size(); ++j) EXPECT_EQ(inputTrace[k][j].label, inputs[j]);
      int s = Value(stateTrace[k]), x = Value(inputTrace[k]);
      EXPECT_TRUE(circuit.Allowed(x)) << "step " << k;
      if (k + 1 < stateTrace.size())
        EXPECT_EQ(circuit.Step(s, x), Value(stateTrace[k + 1])) << "step " << k << "\n" << circuit.Blif();
      else
        EXPECT_TRUE(inGoal(s, x)) << circuit.Blif();
    }
  }
}

// A written machine reads back with the same functions, care set and
// reachability, and writes back to the same text.
TEST_F(FsmRandomTest, StoredMachinesReadBackTheSame) {
  for (int trial = 0; trial < 20; ++trial) {
    Build(RandomCircuit());
    // The reached sets are computed before writing, and the machine read back is not asked to
    // compute them, so the comparison below tests what the text carried.
    Tgr_FsmComputeReachableStates(fsm);
    Tgr_FsmBuildVertexToBddTable(fsm);
    std::string text = WriteBddf(fsm);
    Tgr_Fsm* back = ReadBddf(text);
    ASSERT_NE(back, nullptr) << text;
    EXPECT_EQ(WriteBddf(back), text);
    // The same functions over the new network's variables: compare point by point.
    Tgr_Network* other = Tgr_FsmGetNetwork(back);
    // Latches first, then inputs, so that Word(vars, m) means the same point m as in the circuit's
    // truth tables.
    Tgr_LabelList vars, otherVars;
    for (Tgr_Label l : latches) vars.push_back(l);
    for (Tgr_Label l : inputs) vars.push_back(l);
    // The two networks have different variables, so each one is matched through the name of its
    // vertex.
    for (Tgr_Label l : vars)
      otherVars.push_back(Tgr_VertexGetLabel(Tgr_NetworkGetVertexByName(other, Tgr_VertexGetName(
          Tgr_NetworkGetVertexByLabel(net, l)))));
    auto same = [&](const Tgr_Bdd& f, const Tgr_Bdd& g) {
      for (int m = 0; m < circuit.Points(); ++m)
        if (Tgr_BddTestAnd(f, Word(vars, m)) != Tgr_BddTestAnd(g, Word(otherVars, m))) return false;
      return true;
    };
    for (int k = 0; k < circuit.nl; ++k) {
      std::string d = "d" + std::to_string(k);
      EXPECT_TRUE(same(*Tgr_FsmGetVertexBdd(fsm, Tgr_NetworkGetVertexByName(net, d.c_str())),
                       *Tgr_FsmGetVertexBdd(back, Tgr_NetworkGetVertexByName(other, d.c_str()))))
          << d << "\n" << text;
    }
    EXPECT_TRUE(same(Tgr_FsmGetInputCareSet(fsm), Tgr_FsmGetInputCareSet(back)));
    EXPECT_TRUE(same(Tgr_FsmGetInitialStates(fsm), Tgr_FsmGetInitialStates(back)));
    EXPECT_TRUE(same(Tgr_FsmGetReachableStates(fsm), Tgr_FsmGetReachableStates(back)));
    ASSERT_EQ(Tgr_FsmGetReachableTrace(back).size(), Tgr_FsmGetReachableTrace(fsm).size());
    for (std::size_t k = 0; k < Tgr_FsmGetReachableTrace(fsm).size(); ++k)
      EXPECT_TRUE(same(Tgr_FsmGetReachableTrace(fsm)[k], Tgr_FsmGetReachableTrace(back)[k])) << k;
  }
}

}  // namespace
