// ScSort: order of the ready stack, register loops, cycles, gaps, bad references, scale.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tessil/tests/Builders.h"
#include "hubkit6/tests/AsProgram.h"

namespace tessil_test {
namespace {

// One net to build: what it reads (n >= 0 a net, -1 "$0", -2 "$1"), whether it is a
// register, and its access list. A "gap" leaves its number out (a DumbNet fills it).
struct NetPlan {
  std::vector<int> reads;
  bool reg = false;
  std::vector<int> access = {};
  bool gap = false;
};

std::string NameOf(int n) { return "n" + std::to_string(n); }

ScModule* BuildModule(const std::vector<NetPlan>& plans, int sorted = 0) {
  ScModule* m = new ScModule(new Ident("sc8"), new Ident("M"), 1, sorted);
  NetTable* nets = new NetTable(static_cast<int>(plans.size()), 0, 0);
  for (int p = 0; p < static_cast<int>(plans.size()); ++p) {
    const NetPlan& s = plans[p];
    if (s.gap) continue;
    NetExpr* expr = nullptr;
    if (s.reg) {
      expr = new RegNetExpr(new PredefinedIndex(0), Ref(s.reads.at(0)));
    } else if (s.reads.size() == 1) {
      expr = Ref(s.reads[0], p % 2 == 1);
    } else if (!s.reads.empty()) {
      NetRefList* ops = new NetRefList();
      for (int r : s.reads) ops->Append(Ref(r));
      expr = p % 2 ? static_cast<NetExpr*>(new OrNetExpr(ops)) : new AndNetExpr(ops);
    }
    IndexList* access = new IndexList();
    for (int a : s.access) access->Append(NI(a));
    Net* net = s.reg ? static_cast<Net*>(new RegisterNet(NI(p), Id(NameOf(p).c_str(), 0), access,
                                                          expr, nullptr))
                     : new StandardNet(NI(p), Id(NameOf(p).c_str(), 0), access, expr, nullptr);
    nets->Set(net);
  }
  nets->SetDumbNets();
  m->SetNetTable(nets);
  return m;
}

// The indexes a net reads through its expression (with whether it is a register input)
// and its access list.
std::vector<const Index*> ReadIndexes(const Net* net, bool& reg) {
  std::vector<const Index*> out;
  const NetExpr* e = net->GetExpr();
  reg = e && e->IsReg();
  if (e && e->IsNetRef()) out.push_back(static_cast<const NetRef*>(e)->NetIdx());
  if (e && (e->IsOr() || e->IsAnd()))
    for (NetRef* r : *static_cast<const NaryNetExpr*>(e)->Operands()) out.push_back(r->NetIdx());
  for (const Index* a : *net->AccessList()) out.push_back(a);
  return out;
}

std::string RefName(const NetTable* nets, const Index* index) {
  if (index->IsPredefined()) return Printed(*index);
  return nets->Get(index)->Name();
}

// Names every net reads, by name of the reading net, to compare before and after.
std::map<std::string, std::vector<std::string>> Reads(const NetTable* nets) {
  std::map<std::string, std::vector<std::string>> out;
  for (int k = 0; k < nets->Size(); ++k) {
    const Net* net = nets->Get(k);
    if (net->IsDumb()) continue;
    bool reg;
    for (const Index* i : ReadIndexes(net, reg)) out[net->Name()].push_back(RefName(nets, i));
  }
  return out;
}

// After a sort every net sits at its own number and reads only lower nets (registers
// excepted), and every net still reads the nets it read before.
void ExpectSortedProperty(ScModule* m, const std::map<std::string, std::vector<std::string>>& before) {
  const NetTable* nets = m->GetNetTable();
  EXPECT_TRUE(m->IsSorted());
  for (int k = 0; k < nets->Size(); ++k) {
    const Net* net = nets->Get(k);
    ASSERT_NE(net, nullptr);
    if (!net->IsDumb()) {
      ASSERT_EQ(net->OwnIndex()->Value(), k);
    }
    bool reg;
    std::vector<const Index*> reads = ReadIndexes(net, reg);
    for (size_t i = 0; i < reads.size(); ++i) {
      const Index* r = reads[i];
      const bool combinational = !(reg && i == 0);
      if (r->IsNum() && combinational) {
        ASSERT_LT(r->Value(), k) << net->Name();
      }
    }
  }
  EXPECT_EQ(Reads(nets), before);
}

// The names of the nets in their new order.
std::vector<std::string> Order(ScModule* m) {
  std::vector<std::string> names;
  const NetTable* nets = m->GetNetTable();
  for (int k = 0; k < nets->Size(); ++k) names.push_back(nets->Get(k)->Name());
  return names;
}

struct SortCase {
  const char* name;
  std::vector<NetPlan> nets;
  std::vector<std::string> order;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

const SortCase kSortCases[] = {
    {"two_readers_of_one_net", {{{-2}}, {{0}}, {{0}}}, {"n0", "n2", "n1"}},
    {"independent_nets_reverse", {{{}}, {{}}, {{-1}}}, {"n2", "n1", "n0"}},
    {"register_loop", {{{1}, true}, {{0}}}, {"n0", "n1"}},
    {"register_reads_itself", {{{0}, true}}, {"n0"}},
    {"chain_backwards", {{{1}}, {{2}}, {{3}}, {{}}}, {"n3", "n2", "n1", "n0"}},
    {"or_and_operands", {{{1, 2}}, {{2, -1}}, {{}}}, {"n2", "n1", "n0"}},
    {"duplicate_operand", {{{1, 1}}, {{}}}, {"n1", "n0"}},
    {"access_list_counts", {{{}, false, {1}}, {{}}}, {"n1", "n0"}},
    {"gap_filled_by_dumb", {{{2}}, {{}, false, {}, true}, {{-1}}}, {"n2", "n0", "Dumb"}},
    {"newly_ready_before_waiting", {{{}}, {{}}, {{1}}, {{}}}, {"n3", "n1", "n2", "n0"}},
};

class ScSortCases : public testing::TestWithParam<SortCase> {};

TEST_P(ScSortCases, OrderAndReferences) {
  std::unique_ptr<ScModule> m(BuildModule(GetParam().nets));
  auto before = Reads(m->GetNetTable());
  ScSort(m.get());
  EXPECT_EQ(Order(m.get()), GetParam().order);
  ExpectSortedProperty(m.get(), before);
}

INSTANTIATE_TEST_SUITE_P(All, ScSortCases, testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScSortTest, RenumberedTextOfTheFirstCase) {
  std::unique_ptr<ScModule> m(BuildModule({{{-2}}, {{0}}, {{0}}}));
  ScSort(m.get());
  // Old net 2 (odd-numbered nets read negated) is now net 1, old net 1 is net 2.
  EXPECT_EQ(Printed(*m->GetNetTable()),
            "nets: 3\nregisters: 0\nsignals: 0\n"
            "0: n0 0 trace:  \n$1\n\n"
            "1: n2 0 trace:  \n0\n\n"
            "2: n1 0 trace:  \n!0\n\n"
            "end:\n\n");
}

TEST(ScSortTest, SortedModuleIsLeftAlone) {
  // Marked sorted: not even the cycle is looked at.
  std::unique_ptr<ScModule> m(BuildModule({{{1}}, {{0}}, {{}}}, 1));
  ScSort(m.get());
  EXPECT_EQ(Order(m.get()), (std::vector<std::string>{"n0", "n1", "n2"}));
}

TEST(ScSortTest, EmptyTableSortsAndIsMarked) {
  std::unique_ptr<ScModule> m(BuildModule({}));
  ScSort(m.get());
  EXPECT_TRUE(m->IsSorted());
  EXPECT_EQ(m->GetNetTable()->Size(), 0);
  EXPECT_EQ(m->GetNetTable()->PredefinedSize(), 2);
}

struct SortError {
  const char* name;
  std::vector<NetPlan> nets;
  const char* message;
};

void PrintTo(const SortError& e, std::ostream* os) { *os << e.name; }

const SortError kSortErrors[] = {
    {"self_loop", {{{}}, {{1}}}, "tessil: ScSort: Cyclic Sc\\. Aborting\\.\\.\\. "},
    {"cycle_of_three", {{{2}}, {{0}}, {{1}}, {{}}}, "tessil: ScSort: Cyclic Sc\\. Aborting\\.\\.\\. "},
    {"cycle_through_access", {{{}, false, {1}}, {{0}}}, "tessil: ScSort: Cyclic Sc\\. Aborting\\.\\.\\. "},
    {"reference_past_table", {{{}}, {{7}}},
     "tessil: ScSort: net 1 reads net 7, which is outside the net table\\. Aborting\\.\\.\\. "},
    {"access_past_table", {{{}, false, {2}}},
     "tessil: ScSort: net 0 reads net 2, which is outside the net table\\. Aborting\\.\\.\\. "},
    // A register input is no dependency, but renumbering would still read the map there.
    {"register_input_past_table", {{{}}, {{7}, true}},
     "tessil: ScSort: net 1 reads net 7, which is outside the net table\\. Aborting\\.\\.\\. "},
};

class ScSortErrors : public testing::TestWithParam<SortError> {};

TEST_P(ScSortErrors, ExitWithStatus1) {
  std::unique_ptr<ScModule> m(BuildModule(GetParam().nets));
  EXPECT_EXIT(hubkit6::AsProgram([&] { ScSort(m.get()); }), testing::ExitedWithCode(1),
              std::string("^ERROR : ") + GetParam().message + "\n$");
}

INSTANTIATE_TEST_SUITE_P(All, ScSortErrors, testing::ValuesIn(kSortErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Random acyclic modules: each net reads nets of lower rank in a random permutation,
// registers read anything; some numbers are gaps.
std::vector<NetPlan> RandomNets(int n, unsigned seed, int maxReads) {
  std::mt19937 rng(seed);
  std::vector<int> rank(n);
  for (int i = 0; i < n; ++i) rank[i] = i;
  std::shuffle(rank.begin(), rank.end(), rng);
  std::vector<int> byRank(n);
  for (int i = 0; i < n; ++i) byRank[rank[i]] = i;
  std::vector<NetPlan> plans(n);
  for (int p = 0; p < n; ++p) {
    NetPlan& s = plans[p];
    if (rng() % 50 == 0 && p > 0) {
      s.gap = true;
      continue;
    }
    if (rng() % 10 == 0) {
      s.reg = true;
      s.reads.push_back(static_cast<int>(rng() % n));
      continue;
    }
    int reads = static_cast<int>(rng() % (maxReads + 1));
    for (int k = 0; k < reads && rank[p] > 0; ++k)
      s.reads.push_back(byRank[rng() % rank[p]]);
    if (rng() % 7 == 0) s.reads.push_back(-1 - static_cast<int>(rng() % 2));
    if (rank[p] > 0 && rng() % 5 == 0) s.access.push_back(byRank[rng() % rank[p]]);
  }
  // A gap cannot be read: point such reads at a constant instead.
  for (NetPlan& s : plans)
    for (int& r : s.reads)
      if (r >= 0 && plans[r].gap) r = -1;
  for (NetPlan& s : plans)
    for (int& a : s.access)
      if (plans[a].gap) a = 0;
  return plans;
}

TEST(ScSortPropertyTest, RandomModules) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // Access entries pointing at net 0 may close a cycle through net 0; keep net 0 free.
    std::vector<NetPlan> plans = RandomNets(300, seed, 4);
    plans[0] = NetPlan{{}};
    std::unique_ptr<ScModule> m(BuildModule(plans));
    auto before = Reads(m->GetNetTable());
    ScSort(m.get());
    ExpectSortedProperty(m.get(), before);
  }
}

TEST(ScSortScaleTest, TwoHundredThousandNets) {
  // A long chain written backwards plus wide or-nets: a quadratic step would show here.
  const int n = 200000;
  std::vector<NetPlan> plans = RandomNets(n, 99, 3);
  plans[0] = NetPlan{{}};
  std::vector<int> wide;
  for (int k = 1; k < 2000; ++k) wide.push_back(k);
  plans[n - 1] = NetPlan{wide};  // one net reading two thousand others
  for (int k = 1; k < 2000; ++k) plans[k] = NetPlan{{0}};
  std::unique_ptr<ScModule> m(BuildModule(plans));
  auto before = Reads(m->GetNetTable());
  ScSort(m.get());
  ExpectSortedProperty(m.get(), before);
}

}  // namespace
}  // namespace tessil_test
