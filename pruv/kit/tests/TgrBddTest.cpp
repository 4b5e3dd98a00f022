// BDD operations of the kit against truth tables of random functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "pruv/kit/TgrBuddy.h"
#include "pruv/kit/TgrInternal.h"
#include "pruv/kit/tests/TgrTestSupport.h"

using namespace pruv::kit;

namespace {

// Checks the kit's BDD operations by brute force. A function of five variables is a truth table in
// the low 32 bits of a uint64_t: bit m is its value at the assignment where bit k of m is variable
// k. Most tests draw random tables, build BDDs from them through the fixture's space, run an
// operation and compare the table of its result with one worked out by loops over the minterms.
// The remaining ones look at the package below the handles: live nodes, a full node table, the
// variable reserve and the variable order, all of which are shared by the whole process.
constexpr int kVars = 5;

// The seed is fixed and gtest builds a fresh fixture for each test, so a failing trial number
// comes back with the same tables. The BDD package is started once per process, so variables made
// by one test can still be there in the next.
class BddTest : public ::testing::Test {
 protected:
  TruthSpace space{kVars};
  std::mt19937_64 rng{12345};
  // The generator gives 64 bits but only the low 32 are minterms. Without the mask, two tables of
  // the same function could differ in the high bits and comparisons such as a == b would be wrong.
  uint64_t Random() { return rng() & space.Mask(); }
  // Takes each variable with a chance of one half, in the order of space.vars. The list may be
  // empty, and quantifying over it must then leave the function unchanged.
  Tgr_LabelList RandomSubset() {
    Tgr_LabelList list;
    for (Tgr_Label l : space.vars)
      if (rng() & 1) list.push_back(l);
    return list;
  }
  // Table of exists vars . table.
  uint64_t ExistTable(uint64_t t, const Tgr_LabelList& vars) {
    // One variable is removed per pass and the result feeds the next pass. Existential quantifiers
    // commute, so the order of the list does not matter.
    for (Tgr_Label l : vars) {
      // The position of the label in space.vars is its bit in the minterm index, so the labels
      // must come from space.vars.
      int k = static_cast<int>(std::find(space.vars.begin(), space.vars.end(), l) - space.vars.begin());
      uint64_t r = 0;
      // A minterm is in the result when it or its partner across variable k is in t. With k = 0
      // and t = 0b10, minterm 0 has partner 1 and minterm 1 is set itself, so r = 0b11. The passes
      // write to r because t must stay unchanged while partners are read.
      for (int m = 0; m < space.Size(); ++m)
        if (((t >> m) & 1) || ((t >> (m ^ (1 << k))) & 1)) r |= 1ull << m;
      t = r;
    }
    return t;
  }
};

// Receives the cubes of an enumeration. Disjoint cubes over five variables number at most 32, so
// the default stopAfter lets every enumeration here run to its end.
struct Collected {
  std::vector<Tgr_LiteralList> cubes;
  std::size_t stopAfter = 1000;
};
// Callback for Tgr_BddEnumOnsetPaths; user must point to a Collected. It returns 1 to go on and 0
// to stop. The cube is stored before the test, so stopAfter = 1 keeps one cube and stops on it.
int Collect(const Tgr_LiteralList& cube, void* user) {
  auto* c = static_cast<Collected*>(user);
  c->cubes.push_back(cube);
  return c->cubes.size() < c->stopAfter ? 1 : 0;
}

// Pairs a BDD operation with the same operation on tables. The table side may set bits above the
// 32 minterms, as ~a does, so its user has to mask the result.
struct BinaryCase {
  const char* name;
  std::function<Tgr_Bdd(const Tgr_Bdd&, const Tgr_Bdd&)> op;
  std::function<uint64_t(uint64_t, uint64_t)> table;
};
// Failures and test listings name the case (the raw bytes would say nothing).
void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

// The unary negation fits the binary form by ignoring its second argument. The last row builds
// exclusive or from the overloaded operators, so its table is a ^ b.
const BinaryCase kBinary[] = {
    {"And", Tgr_BddAnd, [](uint64_t a, uint64_t b) { return a & b; }},
    {"Or", Tgr_BddOr, [](uint64_t a, uint64_t b) { return a | b; }},
    {"Xor", Tgr_BddXor, [](uint64_t a, uint64_t b) { return a ^ b; }},
    {"Subtract", Tgr_BddSubtract, [](uint64_t a, uint64_t b) { return a & ~b; }},
    {"Equiv", Tgr_BddEquiv, [](uint64_t a, uint64_t b) { return ~(a ^ b); }},
    {"NotFirst", [](const Tgr_Bdd& a, const Tgr_Bdd&) { return Tgr_BddNot(a); },
     [](uint64_t a, uint64_t) { return ~a; }},
    {"Operators", [](const Tgr_Bdd& a, const Tgr_Bdd& b) { return (a & (!b)) | ((!a) & b); },
     [](uint64_t a, uint64_t b) { return a ^ b; }},
};

class BinaryOpTest : public BddTest, public ::testing::WithParamInterface<BinaryCase> {};

TEST_P(BinaryOpTest, MatchesTruthTable) {
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t a = Random(), b = Random();
    Tgr_Bdd r = GetParam().op(space.FromTable(a), space.FromTable(b));
    // The mask belongs on the expected side: rows with a complement also set bits 32 to 63, which
    // the table of a BDD does not have.
    EXPECT_EQ(space.ToTable(r), GetParam().table(a, b) & space.Mask()) << GetParam().name;
  }
}

// The case name becomes part of the gtest name, so a new row needs a unique name made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Ops, BinaryOpTest, ::testing::ValuesIn(kBinary),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BddTest, HandlesAreCanonicalAndTestsAgree) {
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t a = Random(), b = Random();
    Tgr_Bdd fa = space.FromTable(a), fb = space.FromTable(b);
    // Handles must be equal exactly when the functions are. Later tests rely on this when they
    // compare handles instead of tables.
    EXPECT_EQ(fa == fb, a == b);
    EXPECT_EQ(Tgr_BddTestAnd(fa, fb), (a & b) != 0);
    EXPECT_EQ(Tgr_BddTestImplies(fa, fb), (a & ~b) == 0);
    EXPECT_EQ(Tgr_BddTestIsZero(fa), a == 0);
    // With the negation of fb as the else branch, if-then-else becomes equivalence: b where a
    // holds and not b elsewhere.
    EXPECT_EQ(space.ToTable(Tgr_BddIte(fa, fb, Tgr_BddNot(fb))), ((a & b) | (~a & ~b)) & space.Mask());
  }
}

TEST_F(BddTest, CubesClausesAndSupport) {
  for (int trial = 0; trial < 40; ++trial) {
    Tgr_LiteralList literals;
    // These are the neutral elements: with no literal drawn, the cube stays the full table (One)
    // and the clause stays 0 (Zero), which is what the kit must give for an empty list.
    uint64_t cube = space.Mask(), clause = 0;
    for (int k = 0; k < kVars; ++k) {
      // Each variable is left out half of the time, so the lists have zero to five literals, in
      // ascending variable order. The support check further down depends on that order.
      if (rng() % 2) continue;
      int polarity = static_cast<int>(rng() % 2);
      literals.push_back({space.vars[static_cast<std::size_t>(k)], polarity});
      uint64_t v = polarity ? space.Var(k) : ~space.Var(k) & space.Mask();
      cube &= v;
      clause |= v;
    }
    EXPECT_EQ(space.ToTable(Tgr_LiteralListAnd(literals)), cube);
    EXPECT_EQ(space.ToTable(Tgr_LiteralListOr(literals)), clause);
    Tgr_LabelList support = Tgr_BddGetSupport(Tgr_LiteralListAnd(literals));
    ASSERT_EQ(support.size(), literals.size());
    for (std::size_t k = 0; k < support.size(); ++k) EXPECT_EQ(support[k], literals[k].label) << "order kept";
    // A constant has no top variable, so an empty cube must give a null label.
    EXPECT_EQ(Tgr_BddGetTopLabel(Tgr_LiteralListAnd(literals)), literals.empty() ? nullptr : literals[0].label);
    // A cube: one node per literal and both constants; the constant One alone: one node.
    EXPECT_EQ(Tgr_TgrGetSize(Tgr_LiteralListAnd(literals)), literals.empty() ? 1 : static_cast<long>(literals.size()) + 2);
  }
}

TEST_F(BddTest, TestAndWithConstants) {
  // Constants have no support: the test must still see that they meet.
  Tgr_Bdd x = Tgr_BddCreateAtomic(space.vars[0]);
  // One stands on either side of x in turn, so neither argument position may treat a constant as
  // an empty function. The last three rows have an empty conjunction.
  const struct {
    Tgr_Bdd f, g;
    int meet;
  } rows[] = {
      {x, Tgr_BddOne(), 1},           {Tgr_BddOne(), x, 1},
      {Tgr_BddOne(), Tgr_BddOne(), 1}, {x, Tgr_BddZero(), 0},
      {Tgr_BddNot(x), x, 0},          {Tgr_BddOne(), Tgr_BddZero(), 0},
  };
  for (const auto& row : rows) EXPECT_EQ(Tgr_BddTestAnd(row.f, row.g), row.meet);
}

TEST_F(BddTest, QuantificationMatchesTruthTable) {
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t a = Random(), b = Random();
    Tgr_LabelList vars = RandomSubset();
    Tgr_Bdd fa = space.FromTable(a), fb = space.FromTable(b);
    EXPECT_EQ(space.ToTable(Tgr_BddExist(fa, vars)), ExistTable(a, vars));
    // Universal quantification is worked out as its dual, not exists not. The inner mask keeps the
    // complement a valid table before ExistTable shifts it.
    uint64_t forall = ~ExistTable(~a & space.Mask(), vars) & space.Mask();
    EXPECT_EQ(space.ToTable(Tgr_BddForall(fa, vars)), forall);
    EXPECT_EQ(space.ToTable(Tgr_BddExistAnd(fa, fb, vars)), ExistTable(a & b, vars));
    // The same quantified conjunction as the line above, but with the variables given as a cube
    // BDD instead of a label list.
    EXPECT_EQ(space.ToTable(Tgr_BddExistAndVine(fa, fb, Tgr_BddCubeFromLabels(vars))), ExistTable(a & b, vars));
  }
}

TEST_F(BddTest, SubstitutionIsSimultaneous) {
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t f = Random();
    // Replace a random subset of variables by random functions, or by other
    // variables (a renaming, which may swap variables).
    bool renaming = trial % 2 == 0;
    std::vector<int> perm(kVars);
    for (int k = 0; k < kVars; ++k) perm[k] = k;
    std::shuffle(perm.begin(), perm.end(), rng);
    std::vector<uint64_t> value(kVars);
    Tgr_SubstList subst;
    for (int k = 0; k < kVars; ++k) {
      // A variable without a pair in subst stands for itself. This default keeps the expected
      // table right when the next line skips the variable.
      value[k] = space.Var(k);
      if (rng() % 3 == 0) continue;
      // The permutation itself is one-to-one, but skipped variables stay in place, so a renamed
      // variable can land on one that did not move.
      value[k] = renaming ? space.Var(perm[k]) : Random();
      subst.push_back({space.vars[k], space.FromTable(value[k])});
    }
    uint64_t expected = 0;
    // All replacements are evaluated at the same m before f is looked up, which is what makes the
    // substitution simultaneous. For a swap of variables 0 and 1, m = 1 has variable 0 set;
    // value[0] reads 0 and value[1] reads 1 there, so image = 2 and f is taken at 2.
    for (int m = 0; m < space.Size(); ++m) {
      int image = 0;
      for (int k = 0; k < kVars; ++k)
        if ((value[k] >> m) & 1) image |= 1 << k;
      if ((f >> image) & 1) expected |= 1ull << m;
    }
    EXPECT_EQ(space.ToTable(Tgr_BddSubst(space.FromTable(f), subst)), expected) << "trial " << trial;
    // The same substitution kept pending in a characteristic function must give the same function
    // once it is applied.
    Tgr_Cbf cbf = Tgr_CbfCreate(space.FromTable(f), subst);
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(cbf)), expected);
  }
}

// Renamings that are not one-to-one on the function's variables.
TEST_F(BddTest, SubstitutionWithSharedTargets) {
  Tgr_Bdd x = Tgr_BddCreateAtomic(space.vars[0]), y = Tgr_BddCreateAtomic(space.vars[1]),
          z = Tgr_BddCreateAtomic(space.vars[2]);
  // Capitals are the labels to be replaced; the small letters above are the functions of those
  // same variables.
  Tgr_Label X = space.vars[0], Y = space.vars[1], Z = space.vars[2];
  // Merging variables can collapse a function, which a plain relabelling of nodes would miss: x &
  // !y with x replaced by y is y & !y, so Zero, and x | !y with both replaced by z is One. When a
  // variable has two pairs, the first one wins.
  const struct {
    const char* name;
    Tgr_Bdd f;
    Tgr_SubstList subst;
    Tgr_Bdd expected;
  } rows[] = {
      {"IntoAVariableThatStays", Tgr_BddAnd(x, !y), {{X, y}}, Tgr_BddZero()},
      {"IntoAVariableMappedToItself", Tgr_BddXor(x, y), {{X, y}, {Y, y}}, Tgr_BddZero()},
      {"TwoIntoOne", Tgr_BddOr(x, !y), {{X, z}, {Y, z}}, Tgr_BddOne()},
      {"TwoIntoOneAnd", Tgr_BddAnd(x, y), {{X, z}, {Y, z}}, z},
      {"Swap", Tgr_BddAnd(x, !y), {{X, y}, {Y, x}}, Tgr_BddAnd(y, !x)},
      {"Cycle", Tgr_BddAnd(x, Tgr_BddAnd(!y, z)), {{X, y}, {Y, z}, {Z, x}}, Tgr_BddAnd(y, Tgr_BddAnd(!z, x))},
      {"FirstPairOfAVariableCounts", x, {{X, z}, {X, y}}, z},
  };
  for (const auto& row : rows) EXPECT_EQ(Tgr_BddSubst(row.f, row.subst), row.expected) << row.name;
}

TEST_F(BddTest, SimplificationAgreesOnCareSet) {
  for (int trial = 0; trial < 60; ++trial) {
    // Setting minterm 0 keeps the care set from being empty; the empty case has its own checks in
    // the cofactor test.
    uint64_t f = Random(), care = Random() | 1;
    Tgr_Bdd ff = space.FromTable(f), cc = space.FromTable(care);
    Tgr_Bdd r = Tgr_BddRestrict(ff, cc), g = Tgr_BddGeneralizedCofactor(ff, cc);
    // Both results may differ from f outside the care set, so the comparison is limited to its
    // minterms.
    EXPECT_EQ(space.ToTable(r) & care, f & care);
    EXPECT_EQ(space.ToTable(g) & care, f & care);
    // Only Restrict is held to the support of f. A generalized cofactor can take in variables of
    // the care set.
    for (Tgr_Label l : Tgr_BddGetSupport(r)) {
      Tgr_LabelList s = Tgr_BddGetSupport(ff);
      EXPECT_NE(std::find(s.begin(), s.end(), l), s.end()) << "restrict added a variable";
    }
  }
}

TEST_F(BddTest, CompatibleProjectionChoosesSmallestMemberPerClass) {
  // x = vars 0,1 and y = vars 2,3,4; the smallest x in variable order, 0 first.
  Tgr_LabelList x{space.vars[0], space.vars[1]};
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t rel = Random();
    uint64_t p = space.ToTable(Tgr_BddCProjectRelation(space.FromTable(rel), x));
    for (int y = 0; y < 8; ++y) {
      // Stays -1 when the relation has no member for this y; the loop below then expects all four
      // bits of the class to be 0.
      int chosen = -1;
      // Candidates in order: var0 is the first variable, so it weighs most.
      for (int cand : {0, 2, 1, 3}) {
        // Bit 0 of cand is variable 0, so candidate 2 (variable 0 is 0, variable 1 is 1) comes
        // before candidate 1 (variable 0 is 1), though its number is larger.
        int m = cand | (y << 2);
        if ((rel >> m) & 1) {
          chosen = m;
          break;
        }
      }
      for (int xv = 0; xv < 4; ++xv) {
        int m = xv | (y << 2);
        EXPECT_EQ((p >> m) & 1, m == chosen ? 1u : 0u) << "trial " << trial << " y " << y << " x " << xv;
      }
    }
  }
}

// The projection variables anywhere in the order, given in any order: for each
// value of the others, the member read smallest with the earliest variable most
// significant is kept.
TEST_F(BddTest, CompatibleProjectionWithProjectionVariablesAnywhere) {
  // The rows cover scattered, single and unsorted lists. With all five variables there is one
  // class, so a non-empty relation keeps one minterm; with none, each minterm is its own class and
  // the relation comes back unchanged.
  const std::vector<int> rows[] = {{1, 3}, {4}, {2, 0}, {3, 4, 1}, {0, 1, 2, 3, 4}, {}};
  for (const auto& row : rows) {
    Tgr_LabelList x;
    int xMask = 0;
    for (int k : row) {
      x.push_back(space.vars[static_cast<std::size_t>(k)]);
      xMask |= 1 << k;
    }
    // Reads only the projection bits, lowest variable first as the most significant. For the row
    // {2, 0}, m = 4 (variable 2 set) gives 1 and m = 1 (variable 0 set) gives 2, so 4 is the
    // smaller, whatever the order of the row.
    auto key = [&](int m) {
      int r = 0;
      for (int k = 0; k < kVars; ++k)
        if ((xMask >> k) & 1) r = r * 2 + ((m >> k) & 1);
      return r;
    };
    for (int trial = 0; trial < 30; ++trial) {
      uint64_t rel = Random();
      uint64_t expected = 0;
      for (int m = 0; m < space.Size(); ++m) {
        if (!((rel >> m) & 1)) continue;
        // Minterm m survives unless a member that agrees on the other variables has a smaller key.
        // Within a class the keys differ, so one member of each non-empty class is kept.
        bool smallest = true;
        for (int o = 0; o < space.Size(); ++o)
          if (((rel >> o) & 1) && (o & ~xMask) == (m & ~xMask) && key(o) < key(m)) smallest = false;
        if (smallest) expected |= 1ull << m;
      }
      EXPECT_EQ(space.ToTable(Tgr_BddCProjectRelation(space.FromTable(rel), x)), expected) << "trial " << trial;
    }
  }
}

// Variables of a network are placed on first use, possibly by the projection
// itself, after the projection has looked at the variable count.
TEST_F(BddTest, CompatibleProjectionOnVariablesNotPlacedYet) {
  Tgr_Network* net = Tgr_NetworkCreate("late");
  Tgr_Vertex* in[3];
  for (int k = 0; k < 3; ++k) {
    in[k] = Tgr_NetworkCreateVertex(net, ("in" + std::to_string(k)).c_str());
    Tgr_NetworkDeclareInput(net, in[k]);
  }
  // Taking the labels builds no BDD over them, so the projection below can be the first to need
  // their variables.
  Tgr_LabelList x{Tgr_VertexGetLabel(in[0]), Tgr_VertexGetLabel(in[1]), Tgr_VertexGetLabel(in[2])};
  // One relates all eight values, and the smallest has all three variables 0.
  Tgr_Bdd p = Tgr_BddCProjectRelation(Tgr_BddOne(), x);
  EXPECT_EQ(p, Tgr_LiteralListAnd({{x[0], 0}, {x[1], 0}, {x[2], 0}}));
}

// The generalized cofactor is f at the point of the care set nearest to the
// argument, in the distance where the first variable weighs most.
TEST_F(BddTest, GeneralizedCofactorTakesTheNearestCarePoint) {
  // Bit 0 of the difference ends up most significant. From point 0, point 1 is at distance 16,
  // while point 30, which differs in the four other variables, is only at 15 and so is nearer.
  auto weight = [](int a, int b) {
    int d = a ^ b, r = 0;
    for (int k = 0; k < kVars; ++k) r = r * 2 + ((d >> k) & 1);
    return r;
  };
  for (int trial = 0; trial < 60; ++trial) {
    // The added bit makes the care set non-empty, so nearest is set for every m and the shift by
    // it below is valid.
    uint64_t f = Random(), care = Random() | (1ull << (trial % 32));
    uint64_t expected = 0;
    for (int m = 0; m < space.Size(); ++m) {
      int nearest = -1;
      // Two different care points have different distances from m, so there are no ties and the
      // order of this scan does not matter.
      for (int c = 0; c < space.Size(); ++c)
        if (((care >> c) & 1) && (nearest < 0 || weight(m, c) < weight(m, nearest))) nearest = c;
      if ((f >> nearest) & 1) expected |= 1ull << m;
    }
    EXPECT_EQ(space.ToTable(Tgr_BddGeneralizedCofactor(space.FromTable(f), space.FromTable(care))), expected);
  }
  // An empty care set leaves f as it is, for both simplifications.
  Tgr_Bdd x = Tgr_BddCreateAtomic(space.vars[2]);
  EXPECT_EQ(Tgr_BddGeneralizedCofactor(x, Tgr_BddZero()), x);
  EXPECT_EQ(Tgr_BddRestrict(x, Tgr_BddZero()), x);
}

TEST_F(BddTest, IrredundantVectorKeepsTheImage) {
  for (int trial = 0; trial < 30; ++trial) {
    uint64_t f0 = Random(), f1 = Random(), care = Random() | 1;
    Tgr_Label v0 = space.vars[0], v1 = space.vars[1];
    // v0 twice with two functions, and one pair repeated exactly.
    Tgr_Vbf vector{{v0, space.FromTable(f0)}, {v1, space.FromTable(f1)}, {v0, space.FromTable(f1)},
                   {v1, space.FromTable(f1)}};
    // The image relates the vector's variables to values the functions take together on the care
    // set. Variable 0 must equal both f0 and f1, so a care point where they differ adds nothing.
    uint64_t image = 0;
    for (int m = 0; m < space.Size(); ++m) {
      if (!((care >> m) & 1)) continue;
      int a = static_cast<int>((f0 >> m) & 1), b = static_cast<int>((f1 >> m) & 1);
      if (a != b) continue;  // v0 cannot equal both
      // Variables 2 to 4 are not in the vector and stay free, so each image point fills eight
      // minterms of the table.
      for (int rest = 0; rest < 8; ++rest) image |= 1ull << (a | (b << 1) | (rest << 2));
    }
    Tgr_Bdd cc = space.FromTable(care);
    EXPECT_EQ(space.ToTable(Tgr_VbfGetImage(vector, cc)), image);
    Tgr_SubstList renaming;
    Tgr_Vbf reduced = Tgr_VbfGetIrredundant(vector, renaming);
    // Of the four pairs the exact repeat goes, which leaves three. When f0 equals f1, both pairs
    // of v0 are the same as well, which leaves two. Two different functions for v0 must both stay,
    // since together they restrict the image.
    EXPECT_EQ(reduced.size(), f0 == f1 ? 2u : 3u);
    // The image of the reduced vector equals the original one only after the renaming handed back
    // by the reduction is applied.
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(Tgr_CbfCreate(Tgr_VbfGetImage(reduced, cc), renaming))), image);
  }
}

// Every operation, repeated, leaves no live node of the package behind.
TEST_F(BddTest, OperationsLeaveNoReferencedNodesBehind) {
  // The network is a two-bit counter with an enable: b0 flips when en is 1, and b1 flips when en
  // and b0 are both 1. From the initial state 00 it reaches all four states, so the reachability
  // run takes several steps.
  Tgr_Network* net = ReadBlifText(".model c\n.inputs en\n.outputs o\n.latch n0 b0 0\n.latch n1 b1 0\n"
                                  ".names en b0 n0\n10 1\n01 1\n.names en b0 b1 n1\n0-1 1\n101 1\n110 1\n"
                                  ".names b0 b1 o\n11 1\n.end\n");
  ASSERT_NE(net, nullptr);
  auto round = [&] {
    // A local generator with a fixed seed makes each round build the same functions, so a higher
    // node count after many rounds points to references left behind and not to different work.
    std::mt19937_64 r(99);
    auto rnd = [&] { return space.FromTable(r() & space.Mask()); };
    Tgr_Bdd f = rnd(), g = rnd(), h = rnd();
    Tgr_LabelList some{space.vars[0], space.vars[3]};
    Tgr_Bdd keep = Tgr_BddExistAnd(f, g, some) | Tgr_BddForall(h, some) | Tgr_BddRestrict(f, g) |
                   Tgr_BddGeneralizedCofactor(g, h) | Tgr_BddCProjectRelation(f, some) |
                   Tgr_BddSubst(f, {{space.vars[1], g}, {space.vars[2], Tgr_BddCreateAtomic(space.vars[4])}}) |
                   Tgr_BddSubst(g, Tgr_SubstListCreateRenaming(some, {space.vars[3], space.vars[0]}));
    // The lower bound f & g lies inside the upper bound f | h, as the cover needs. The results
    // here are dropped at once, since only the references they leave matter.
    Tgr_CubeSetToBdd(Tgr_CubeSetIsop(Tgr_BddAnd(f, g), Tgr_BddOr(f, h)));
    Tgr_VbfGetImage({{space.vars[0], f}, {space.vars[1], g}}, h);
    Tgr_BddGetOnsetSize(keep, some);
    Collected c;
    Tgr_BddEnumOnsetPaths(keep, Collect, &c);
    Tgr_Fsm* fsm = Tgr_FsmCreate(net, Tgr_NetworkGetInitialStateSet(net), Tgr_BddOne());
    Tgr_FsmComputeReachableStates(fsm);
    Tgr_FsmReachGoal(fsm, Tgr_FsmGetReachableTrace(fsm).back(), nullptr, nullptr);
    // The machine has to go before the round ends, or the sets it holds would count as live nodes.
    Tgr_FsmDelete(fsm);
  };
  round();  // first use creates the variables and tables that stay
  // The package counts dead nodes as in use until a collection, so both counts are taken right
  // after one.
  bdd_gbc();
  int live = bdd_getnodenum();
  for (int k = 0; k < 50; ++k) round();
  bdd_gbc();
  EXPECT_EQ(bdd_getnodenum(), live);
}

TEST_F(BddTest, OnsetSizeQuantifiesVariablesOutsideTheList) {
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t f = Random();
    Tgr_LabelList list = RandomSubset();
    Tgr_LabelList others;
    for (Tgr_Label l : space.vars)
      if (std::find(list.begin(), list.end(), l) == list.end()) others.push_back(l);
    // Only the listed variables are counted; the rest are quantified away first, so a minterm over
    // the list counts once however many extensions it has in f.
    uint64_t projected = ExistTable(f, others);
    // Each minterm over the list shows 2^|others| times in the projected table.
    double expected = static_cast<double>(__builtin_popcountll(projected)) / (1 << others.size());
    EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(space.FromTable(f), list), expected);
  }
  // A variable of the list that f does not mention doubles the count.
  Tgr_Label extra = Tgr_LabelCreate();
  Tgr_Bdd x0 = Tgr_BddCreateAtomic(space.vars[0]);
  EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(x0, {space.vars[0], extra}), 2.0);
  // Over an empty list there is one assignment, the empty one, so One has size 1.
  EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(Tgr_BddOne(), {}), 1.0);
  EXPECT_DOUBLE_EQ(Tgr_BddGetOnsetSize(Tgr_BddZero(), {extra}), 0.0);
}

TEST_F(BddTest, EnumerationGivesOrderedDisjointCover) {
  for (int trial = 0; trial < 60; ++trial) {
    uint64_t f = Random();
    Collected c;
    // The result is 1 when the enumeration ran to its end and 0 when the callback stopped it. For
    // f = 0 no cube arrives and the cover stays 0.
    EXPECT_EQ(Tgr_BddEnumOnsetPaths(space.FromTable(f), Collect, &c), 1);
    uint64_t cover = 0;
    int previous = -1;
    for (const auto& cube : c.cubes) {
      uint64_t t = space.ToTable(Tgr_LiteralListAnd(cube));
      EXPECT_EQ(cover & t, 0u) << "cubes overlap";
      cover |= t;
      // Literals come last variable first.
      for (std::size_t k = 1; k < cube.size(); ++k) EXPECT_GT(Tgr_LabelCompareOrder(cube[k - 1].label, cube[k].label), 0);
      // Depth first, 0 before 1: the smallest minterm of each cube grows, read
      // with the first variable most significant.
      int key = 0;
      // A variable missing from the cube is read as 0, which gives the smallest minterm of the
      // cube. A cube with only variable 1 set has key 01000, which is 8.
      for (int k = 0; k < kVars; ++k) {
        int bit = 0;
        for (const auto& lit : cube)
          if (lit.label == space.vars[k]) bit = lit.polarity;
        key = key * 2 + bit;
      }
      EXPECT_GT(key, previous);
      previous = key;
    }
    EXPECT_EQ(cover, f);
    // The zero function has no cube, so c.cubes.front() exists only for a non-zero f.
    if (f != 0) {
      EXPECT_EQ(Tgr_BddGetOnsetCube(space.FromTable(f)), c.cubes.front());
    }
  }
  Collected first;
  first.stopAfter = 1;
  // This table has the minterms with bit 2 clear, so it is the negation of variable 2 and has a
  // single path. The callback returns 0 on that path, and the enumeration reports the stop even
  // though no other path follows.
  EXPECT_EQ(Tgr_BddEnumOnsetPaths(space.FromTable(0x0f0f0f0f0full & space.Mask()), Collect, &first), 0);
  EXPECT_EQ(first.cubes.size(), 1u);
}

TEST_F(BddTest, OnsetMintermIsTheSmallestInVariableOrder) {
  // The reversed list keeps two rules apart: the literals come back in the order of the list, but
  // which minterm is chosen follows the variable order.
  Tgr_LabelList reversed(space.vars.rbegin(), space.vars.rend());
  for (int trial = 0; trial < 60; ++trial) {
    // Setting minterm 7 keeps f non-empty, so the search below finds a best minterm.
    uint64_t f = Random() | (1ull << 7);
    Tgr_LiteralList m = Tgr_BddGetOnsetMinterm(space.FromTable(f), reversed);
    ASSERT_EQ(m.size(), reversed.size());
    int best = -1;
    // Goes through the keys from the smallest and stops at the first one in f. The inner loop
    // turns the key back into a minterm by reversing its bits: key 1 is variable 4 alone, minterm
    // 16.
    for (int key = 0; key < space.Size() && best < 0; ++key) {
      int minterm = 0;  // key read with var0 most significant
      for (int k = 0; k < kVars; ++k)
        if ((key >> (kVars - 1 - k)) & 1) minterm |= 1 << k;
      if ((f >> minterm) & 1) best = minterm;
    }
    for (std::size_t k = 0; k < m.size(); ++k) {
      EXPECT_EQ(m[k].label, reversed[k]) << "list order kept";
      int var = kVars - 1 - static_cast<int>(k);
      EXPECT_EQ(m[k].polarity, (best >> var) & 1);
    }
  }
}

TEST_F(BddTest, IsopIsAnIrredundantPrimeCoverBetweenBounds) {
  for (int trial = 0; trial < 80; ++trial) {
    // The upper bound contains the lower one by construction, without which no cover could lie
    // between them. Minterms in upper but not in lower may be covered or not.
    uint64_t lower = Random() & Random(), upper = lower | Random();
    Tgr_CubeSet cubes = Tgr_CubeSetIsop(space.FromTable(lower), space.FromTable(upper));
    uint64_t cover = space.ToTable(Tgr_CubeSetToBdd(cubes));
    EXPECT_EQ(lower & ~cover, 0u) << "cover below lower";
    EXPECT_EQ(cover & ~upper, 0u) << "cover above upper";
    for (std::size_t k = 0; k < cubes.size(); ++k) {
      Tgr_CubeSet rest = cubes;
      rest.erase(rest.begin() + static_cast<long>(k));
      // Without cube k, some minterm of the lower bound must be left uncovered; otherwise the cube
      // was not needed.
      EXPECT_NE(lower & ~space.ToTable(Tgr_CubeSetToBdd(rest)), 0u) << "redundant cube";
      for (std::size_t j = 0; j < cubes[k].size(); ++j) {
        Tgr_LiteralList bigger = cubes[k];
        bigger.erase(bigger.begin() + static_cast<long>(j));
        // Dropping a literal doubles the cube. The larger cube must leave the upper bound, or the
        // original was not prime.
        EXPECT_NE(space.ToTable(Tgr_LiteralListAnd(bigger)) & ~upper, 0u) << "cube not prime";
      }
    }
  }
  EXPECT_TRUE(Tgr_CubeSetIsop(Tgr_BddZero(), Tgr_BddOne()).empty());
  // One is covered by a single cube without literals, while an empty cube set, as in the line
  // above, stands for Zero.
  EXPECT_EQ(Tgr_CubeSetIsop(Tgr_BddOne(), Tgr_BddOne()), Tgr_CubeSet{Tgr_LiteralList{}});
}

TEST_F(BddTest, ImageAndPreImageOfFunctionVectors) {
  // Vector over the first three variables, functions of all five.
  for (int trial = 0; trial < 40; ++trial) {
    uint64_t fn[3] = {Random(), Random(), Random()};
    // The care set may be empty here; the image must then be empty too.
    uint64_t care = Random();
    Tgr_Vbf vector;
    for (int k = 0; k < 3; ++k) vector.push_back({space.vars[k], space.FromTable(fn[k])});
    uint64_t image = 0;  // over vars 0..2, the others free
    for (int m = 0; m < space.Size(); ++m) {
      if (!((care >> m) & 1)) continue;
      int point = 0;
      for (int k = 0; k < 3; ++k) point |= static_cast<int>((fn[k] >> m) & 1) << k;
      // Variables 3 and 4 are inputs of the functions but not part of the vector, so each image
      // point appears with all four of their values.
      for (int rest = 0; rest < 4; ++rest) image |= 1ull << (point | (rest << 3));
    }
    EXPECT_EQ(space.ToTable(Tgr_VbfGetImage(vector, space.FromTable(care))), image) << "trial " << trial;
    Tgr_SubstList renaming;
    Tgr_Vbf reduced = Tgr_VbfGetIrredundant(vector, renaming);
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(Tgr_CbfCreate(Tgr_VbfGetImage(reduced, space.FromTable(care)),
                                                                  renaming))),
              image);
    uint64_t set = Random(), pre = 0;
    for (int m = 0; m < space.Size(); ++m) {
      // The reverse image replaces variables 0 to 2 by the functions and keeps variables 3 and 4
      // as they are in m, because the set may depend on those as well.
      int point = m & ~7;
      for (int k = 0; k < 3; ++k) point |= static_cast<int>((fn[k] >> m) & 1) << k;
      if ((set >> point) & 1) pre |= 1ull << m;
    }
    EXPECT_EQ(space.ToTable(Tgr_VbfGetReverseImage(vector, space.FromTable(set))), pre);
  }
}

TEST_F(BddTest, CharacteristicFunctionsKeepOrApplyRenaming) {
  // Each operand carries the same pending swap, so its equivalent BDD is its table with variables
  // 0 and 1 exchanged.
  Tgr_SubstList swap{{space.vars[0], Tgr_BddCreateAtomic(space.vars[1])},
                     {space.vars[1], Tgr_BddCreateAtomic(space.vars[0])}};
  for (int trial = 0; trial < 30; ++trial) {
    uint64_t a = Random(), b = Random();
    Tgr_Cbf fa = Tgr_CbfCreate(space.FromTable(a), swap), fb = Tgr_CbfCreate(space.FromTable(b), swap);
    Tgr_Cbf plain(space.FromTable(b));
    uint64_t ea = space.ToTable(Tgr_CbfGetEquivalentBdd(fa)), eb = space.ToTable(Tgr_CbfGetEquivalentBdd(fb));
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(Tgr_CbfAnd(fa, fb))), ea & eb);
    // With equal lists the conjunction can be formed before the renaming, so both pairs must still
    // be in the result instead of being applied early.
    EXPECT_EQ(Tgr_CbfAnd(fa, fb).GetSubstList().size(), 2u) << "a shared renaming stays pending";
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(Tgr_CbfOr(fa, plain))), ea | b);
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(Tgr_CbfSubtract(fa, plain))), ea & ~b);
    EXPECT_EQ(Tgr_CbfTestIsZero(Tgr_CbfSubtract(fa, fa)), 1);
    // The variable to quantify is meant after the renaming: the expected table removes variable 0
    // from the swapped function, not from the stored one.
    EXPECT_EQ(space.ToTable(Tgr_CbfGetEquivalentBdd(Tgr_CbfExist(fa, {space.vars[0]}))), ExistTable(ea, {space.vars[0]}));
  }
}

// New variables while the node table has no free node left, or one: the
// package must not collect in the middle of adding them (a collection there
// marks from a slot of its stack not yet written; valgrind sees it).
TEST_F(BddTest, VariablesCreatedWhenTheNodeTableIsFull) {
  Tgr_Label top = Tgr_LabelCreate();
  std::vector<int> below;
  std::vector<Tgr_Bdd> held;
  for (int spare = 0; spare < 2; ++spare) {
    // The variables come before the filling because adding them takes nodes too. The second pass
    // adds 400 more, which gives it new pairs to fill the table with.
    for (int k = 0; k < 400; ++k) below.push_back(TgrVar(Tgr_LabelCreate()));
    // Each "top ? v_i : v_j" is one new node (or one made before); they are
    // held until the end.
    bdd_gbc();
    BDD t = bdd_ithvar(TgrVar(top));
    for (std::size_t i = 0; i < below.size(); ++i)
      for (std::size_t j = 0; j < below.size(); ++j) {
        // Stops adding nodes once the free ones are down to spare. The loops then run on without
        // building anything, so the table is not made to grow.
        if (i == j || bdd_getallocnum() - bdd_getnodenum() <= spare) continue;
        // The handles keep the nodes referenced. Without them a collection could free the nodes
        // and the table would no longer be full.
        held.push_back(Tgr_Bdd::FromRoot(bdd_ite(t, bdd_ithvar(below[i]), bdd_ithvar(below[j]))));
      }
    // Confirms that the table is as full as the case needs; had it grown or been left with more
    // room, the creation below would not test anything.
    ASSERT_EQ(bdd_getallocnum() - bdd_getnodenum(), spare);
    Tgr_Label made = Tgr_LabelCreate();
    Tgr_Bdd both = Tgr_BddCreateAtomic(made) & Tgr_BddCreateAtomic(top);
    EXPECT_EQ(Tgr_BddGetSupport(both).size(), 2u);
    EXPECT_EQ(Tgr_BddGetOnsetSize(both, {made, top}), 1.0);
  }
}

// The package's stack of protected nodes holds two entries per package
// variable and a renaming that moves variables up nests two recursions: the
// package keeps at least twice as many variables as carry a label, also after
// spares are taken, while spares themselves are not doubled.
TEST_F(BddTest, PackageKeepsTheStackReserveOfLabelledVariables) {
  // Counts the package variables that carry a label. Spares waiting for a label, and the reserve,
  // have none and are left out.
  auto labelled = [] {
    int count = 0;
    for (int v = 0; v < bdd_varnum(); ++v)
      if (TgrLabelOfVar(v) != nullptr) ++count;
    return count;
  };
  constexpr int kLatches = 150, kSpares = 3;
  std::vector<Tgr_Label> top;
  for (int k = 0; k < kLatches; ++k) top.push_back(TgrLabelNew(nullptr, nullptr));
  TgrPlaceLabels(top, std::vector<int>(kLatches, kSpares));
  EXPECT_GE(bdd_varnum(), 2 * labelled() + 64);
  // The 150 labels with three spares each need 600 variables, and the reserve must not count the
  // 450 spares as if they were labelled.
  EXPECT_LT(bdd_varnum(), 2 * (labelled() + kLatches * kSpares)) << "spares are doubled";
  // Every spare taken: the labelled count grows without new variables placed.
  std::vector<Tgr_Label> after;
  // Takes the three spares behind each label, which raises the labelled count by 450. The reserve
  // must be topped up for these as well.
  for (Tgr_Label l : top)
    for (int s = 0; s < kSpares; ++s) after.push_back(Tgr_LabelCreateAfter(l));
  EXPECT_GE(bdd_varnum(), 2 * labelled() + 64);
  // A chain over variables placed last, renamed to the ones placed first: every
  // level moves up past all the others, the first few also reversed.
  std::vector<Tgr_Label> bottom;
  for (int k = 0; k < kLatches; ++k) bottom.push_back(Tgr_LabelCreate());
  EXPECT_GE(bdd_varnum(), 2 * labelled() + 64);
  // Alternates exclusive or and conjunction from Zero: v0, then v0 & v1, then (v0 & v1) ^ v2, and
  // so on. The result depends on every variable, so the renaming has to go through all 150 levels.
  auto chain = [](const std::vector<Tgr_Label>& vars) {
    Tgr_Bdd f = Tgr_BddZero();
    for (std::size_t k = 0; k < vars.size(); ++k)
      f = (k % 2 == 0) ? Tgr_BddXor(f, Tgr_BddCreateAtomic(vars[k])) : Tgr_BddAnd(f, Tgr_BddCreateAtomic(vars[k]));
    return f;
  };
  constexpr int kReversed = 10;
  std::vector<Tgr_Label> targets;
  // The first ten targets are reversed: bottom 0 goes to top 9 and bottom 9 to top 0, while from
  // 10 on the index stays the same. The renaming thus also changes the relative order of
  // variables.
  for (int k = 0; k < kLatches; ++k) targets.push_back(top[static_cast<std::size_t>(k < kReversed ? kReversed - 1 - k : k)]);
  std::vector<int> from, to;
  for (int k = 0; k < kLatches; ++k) {
    from.push_back(TgrVar(bottom[static_cast<std::size_t>(k)]));
    to.push_back(TgrVar(targets[static_cast<std::size_t>(k)]));
  }
  // Renaming the chain must give the same handle as building it directly over the targets.
  EXPECT_TRUE(TgrReplace(chain(bottom), from, to) == chain(targets));
}

// A BDD kept outside the package comes back as the same function, also after
// the order changed in between (every level reversed).
TEST_F(BddTest, StoredBddsLoadBackInAnotherOrder) {
  // The two constants, a single variable and a negated one come first, as the smallest shapes to
  // store, then random functions.
  std::vector<uint64_t> tables{0, space.Mask(), space.Var(2), space.Mask() & ~space.Var(0)};
  for (int k = 0; k < 12; ++k) tables.push_back(Random());
  std::vector<TgrStoredBdd> stored;
  std::vector<Tgr_Bdd> kept;
  for (uint64_t t : tables) {
    kept.push_back(space.FromTable(t));
    stored.push_back(TgrStore(kept.back()));
    EXPECT_EQ(stored.back().nodes.size(), static_cast<std::size_t>(bdd_nodecount(kept.back().Root())));
  }
  // Records the variable at each level, so that the order can be reversed and put back at the end.
  std::vector<int> order(static_cast<std::size_t>(bdd_varnum())), reversed;
  for (int level = 0; level < bdd_varnum(); ++level) order[static_cast<std::size_t>(level)] = bdd_level2var(level);
  reversed.assign(order.rbegin(), order.rend());
  bdd_setvarorder(reversed.data());
  // Makes sure that the reversal took effect: the variable that was first must now be last.
  ASSERT_EQ(bdd_var2level(order.front()), bdd_varnum() - 1);
  for (std::size_t k = 0; k < tables.size(); ++k) {
    Tgr_Bdd loaded = TgrLoad(stored[k]);
    EXPECT_EQ(space.ToTable(loaded), tables[k]) << k;
    // The handles kept across the reordering still stand for their functions, so a loaded BDD must
    // be the same node and not just an equal table.
    EXPECT_TRUE(loaded == kept[k]) << k;
  }
  // The order is shared by the whole process, and other tests here expect the first variable of
  // space to come first, so it is put back.
  bdd_setvarorder(order.data());
}

TEST_F(BddTest, NewVariablesFollowTheGivenOne) {
  Tgr_Label a = space.vars[1];
  Tgr_Label after = Tgr_LabelCreateAfter(a);
  EXPECT_GT(Tgr_LabelCompareOrder(after, a), 0);
  EXPECT_LT(Tgr_LabelCompareOrder(a, after), 0);
  EXPECT_EQ(Tgr_LabelCompareOrder(a, a), 0);
  // The list is deliberately out of order and has both the new label and the one it follows, so
  // the sort must separate neighbours correctly.
  Tgr_LabelList list{space.vars[3], after, space.vars[0], a};
  Tgr_LabelListSortByOrder(list);
  for (std::size_t k = 1; k < list.size(); ++k) EXPECT_LT(Tgr_LabelCompareOrder(list[k - 1], list[k]), 0);
}

}  // namespace
