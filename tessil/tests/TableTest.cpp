// Tables and modules: storage and overflow, checked access, predefined contents, printing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tessil/tests/Builders.h"
#include "hubkit6/tests/AsProgram.h"

namespace tessil_test {
namespace {

// Checks how tables store, replace, renumber and print their objects, and how modules write those
// tables out. Objects come from P and the Builders helpers, go into a table through Set or Add,
// and are read back through Get or compared as exact printed text. Where both text formats matter,
// the version 8 text is checked first, then a Sc6Scope switches printing to version 6 until that
// scope ends. Misuse that ends the program is checked with death tests, which run the statement in
// a child process so that the test binary survives.
Pause* P(int n) { return new Pause(NI(n), nullptr); }

// Numbers below the declared count may be set in any order, here 1 before 0, but those past it
// must follow on one by one. With two declared slots, 2 and 3 are the extra objects and raise Size
// from 2 to 4.
TEST(TableTest, ConsecutiveExtraObjectsGoToTheOverflowList) {
  PauseTable table(2);
  Pause* objects[4] = {P(1), P(0), P(2), P(3)};
  for (Pause* p : objects) table.Set(p);
  EXPECT_EQ(table.Size(), 4);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(table.Get(n)->OwnIndex()->Value(), n);
  EXPECT_EQ(table.Get(2), objects[2]);
  NumIndex three(3);
  EXPECT_EQ(table.Get(&three), objects[3]);
  // Pointer comparison: IndexOf hands out the object's own index, not a copy, so it must not be
  // deleted. NextNumIndex below differs, as it makes a new index that the caller has to free.
  EXPECT_EQ(table.IndexOf(3), objects[3]->OwnIndex());
  std::unique_ptr<Index> next(table.NextNumIndex());
  EXPECT_EQ(Printed(*next), "4");
}

// Slot 1 lies in the declared array of two and number 3 in the overflow list, so the two Set calls
// take both replacement paths. Neither may count as an append: Size stays 4.
TEST(TableTest, SetReplacesInsideTheArrayAndInsideTheOverflowList) {
  PauseTable table(2);
  Pause* first[4];
  for (int n = 0; n < 4; ++n) table.Set(first[n] = P(n));
  Pause* again1 = P(1);
  Pause* again3 = P(3);
  table.Set(again1);
  table.Set(again3);
  EXPECT_EQ(table.Size(), 4);
  EXPECT_EQ(table.Get(1), again1);
  EXPECT_EQ(table.Get(3), again3);
  // A replaced object is not destroyed: it is still the caller's.
  delete first[1];
  delete first[3];
}

// An unset slot below the declared count reads as null instead of being an error, and the printer
// passes over it. The header still gives the declared count, so it says 3 although only 0 and 2
// are listed.
TEST(TableTest, DeclaredSlotsStartEmptyAndPrintingSkipsThem) {
  PauseTable table(3);
  EXPECT_EQ(table.Get(1), nullptr);
  table.Set(P(0));
  table.Set(new Pause(NI(2), Pragmas({"count:"})));
  EXPECT_EQ(Printed(table), "pauses: 3\n0: \n2:  %count:%\nend:\n\n");
  Sc6Scope sc6;
  EXPECT_EQ(Printed(table), "halts: 3\n0: \n2:  %count:%\nend:\n\n");
}

struct HeaderRow {
  const char* name;
  // Makes a new table that the caller owns. The rows use lambdas without captures, because only
  // those convert to a plain function pointer.
  QuorinTable* (*make)();
  const char* v8;  // an empty table of declared count 2
  const char* v6;  // null: as version 8
};

void PrintTo(const HeaderRow& r, std::ostream* os) { *os << r.name; }

// The tables hold no objects, so each text shows the header alone. The nets row passes three
// different numbers, 2, 3 and 4, so that swapped size, register and signal counts would show. Only
// the pauses row needs a version 6 text, since its keyword changes to halts.
const HeaderRow kHeaderRows[] = {
    {"instances", [] () -> QuorinTable* { return new InstanceTable(2, NI(1)); },
     "instances: 2\nroot: 1\nend:\n\n", nullptr},
    {"types", [] () -> QuorinTable* { return new TypeTable(2); }, "types: 2\nend:\n\n", nullptr},
    {"constants", [] () -> QuorinTable* { return new ConstantTable(2); },
     "constants: 2\nend:\n\n", nullptr},
    {"functions", [] () -> QuorinTable* { return new FunctionTable(2); },
     "functions: 2\nend:\n\n", nullptr},
    {"procedures", [] () -> QuorinTable* { return new ProcedureTable(2); },
     "procedures: 2\nend:\n\n", nullptr},
    {"tasks", [] () -> QuorinTable* { return new TaskTable(2); }, "tasks: 2\nend:\n\n", nullptr},
    {"execs", [] () -> QuorinTable* { return new ExecTable(2); }, "execs: 2\nend:\n\n", nullptr},
    {"signals", [] () -> QuorinTable* { return new SignalTable(2); }, "signals: 2\nend:\n\n",
     nullptr},
    {"implications", [] () -> QuorinTable* { return new ImplicationTable(2); },
     "implications: 2\nend:\n\n", nullptr},
    {"exclusions", [] () -> QuorinTable* { return new ExclusionTable(2); },
     "exclusions: 2\nend:\n\n", nullptr},
    {"variables", [] () -> QuorinTable* { return new VariableTable(2); },
     "variables: 2\nend:\n\n", nullptr},
    {"actions", [] () -> QuorinTable* { return new ActionTable(2); }, "actions: 2\nend:\n\n",
     nullptr},
    {"pauses", [] () -> QuorinTable* { return new PauseTable(2); }, "pauses: 2\nend:\n\n",
     "halts: 2\nend:\n\n"},
    {"nets", [] () -> QuorinTable* { return new NetTable(2, 3, 4); },
     "nets: 2\nregisters: 3\nsignals: 4\nend:\n\n", nullptr},
};

class TableHeaders : public testing::TestWithParam<HeaderRow> {};

TEST_P(TableHeaders, HeaderLinesAndEnd) {
  std::unique_ptr<QuorinTable> table(GetParam().make());
  EXPECT_EQ(Printed(*table), GetParam().v8);
  // Declared after the version 8 check on purpose: the format switch affects every print from here
  // to the end of the test.
  Sc6Scope sc6;
  EXPECT_EQ(Printed(*table), GetParam().v6 ? GetParam().v6 : GetParam().v8);
}

INSTANTIATE_TEST_SUITE_P(All, TableHeaders, testing::ValuesIn(kHeaderRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the high-water mark of the process's resident memory, which Linux reports in kilobytes. It
// never falls, so the difference of two calls shows only growth beyond the earlier peak, not
// memory that was used and given back below it.
long PeakKilobytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(TableTest, LargeDeclaredCountStoresOnlyWhatIsSet) {
  // Slots allocated up front for this count would take 800 MB: the peak would jump.
  const long before = PeakKilobytes();
  PauseTable table(100000000);
  Pause* p = P(5);
  table.Set(p);
  EXPECT_EQ(table.Get(5), p);
  // The last declared number is in range although nothing was stored for it, so Get must answer
  // null without creating storage. Number 100000000 would be the first one out of range.
  EXPECT_EQ(table.Get(99999999), nullptr);
  EXPECT_EQ(Printed(table), "pauses: 100000000\n5: \nend:\n\n");
  // The bound is 64 MB in kilobytes, far below the 800 MB of a full pointer array but wide enough
  // for allocator and printing overhead.
  EXPECT_LT(PeakKilobytes() - before, 64 * 1024);
}

// Renumber takes a map from old number to new: map[old] is the place the object moves to. The
// identity comes first because it must also carry over objects 2 and 3, which start in the
// overflow list of a table declared with two slots.
TEST(TableTest, RenumberWithTheIdentityKeepsEveryObjectReachable) {
  PauseTable table(2);
  Pause* objects[4] = {P(0), P(1), P(2), P(3)};
  for (Pause* p : objects) table.Set(p);
  const int identity[] = {0, 1, 2, 3};
  table.Renumber(4, identity);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(table.Get(n), objects[n]);
  // This map reverses the order, so the object at n moves to 3 - n: objects[0] is now found at 3
  // and objects[3] at 0.
  const int swap[] = {3, 2, 1, 0};
  table.Renumber(4, swap);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(table.Get(3 - n), objects[n]);
  table.Set(P(4));  // appending still works after a renumbering
  EXPECT_EQ(table.Size(), 5);
  // Number 3 lies past the declared count but now inside the array: Set replaces it.
  Pause* again3 = P(3);
  table.Set(again3);
  EXPECT_EQ(table.Get(3), again3);
  EXPECT_EQ(table.Size(), 5);
  delete objects[0];  // the object that number 3 held before
  // The table has grown to five objects, so a map of four entries no longer covers it. Renumber
  // asserts that the map size equals Size, which keeps it from reading past the end of the map.
  EXPECT_DEATH(table.Renumber(4, identity), "Size\\(\\)==MapTableSize|MapTableSize");
}

struct TableError {
  const char* name;
  // Performs one misuse that must end the program. Everything it needs is built inside, so each
  // row stands alone and nothing has to be released afterwards in the test process.
  void (*run)();
  const char* message;  // the line after "ERROR : "
};

void PrintTo(const TableError& e, std::ostream* os) { *os << e.name; }

// Messages are regular expressions, so dots, dollar signs and parentheses that are meant literally
// carry a double backslash. Numbered and predefined indexes are checked against separate limits: a
// ConstantTable declared with one slot still refuses $2, because its predefined size is 2 and only
// $0 and $1 exist.
const TableError kTableErrors[] = {
    {"set_undefined", [] { PauseTable t(2); t.Set(new Pause(UI(), nullptr)); },
     "QuorinTable::Set : trying to set an object with an undefined index\\."},
    {"set_nonconsecutive",
     [] {
       PauseTable t(2);
       // Fills both declared slots and appends 2, so the only extra number accepted next is 3.
       // Setting 4 would leave a hole, which is the error wanted here.
       for (int n : {1, 0, 2}) t.Set(P(n));
       t.Set(P(4));
     },
     "QuorinTable::Set : trying to set a nonconsecutive extra object"},
    {"set_predefined_nonconsecutive",
     [] { ConstantTable t(0); t.Set(new Constant(PI(3), new Ident("c"), PI(0), nullptr)); },
     "QuorinTable::Set : trying to set a nonconsecutive extra object"},
    {"get_undefined", [] { PauseTable t(2); UndefinedIndex u; t.Get(&u); },
     "QuorinTable::Get : trying to access an undefined index"},
    {"get_number_past_size", [] { PauseTable t(3); t.Get(3); },
     "QuorinTable::Get : index 3 out of range \\(table size 3\\)"},
    {"get_negative_number", [] { PauseTable t(3); t.Get(-1); },
     "QuorinTable::Get : index -1 out of range \\(table size 3\\)"},
    {"get_num_index_past_size", [] { PauseTable t(0); NumIndex i(5); t.Get(&i); },
     "QuorinTable::Get : index 5 out of range \\(table size 0\\)"},
    {"get_predefined_past_count", [] { ConstantTable t(1); PredefinedIndex i(2); t.Get(&i); },
     "QuorinTable::Get : index \\$2 out of range \\(predefined size 2\\)"},
    {"get_predefined_in_plain_table", [] { PauseTable t(1); t.GetPredefined(0); },
     "QuorinTable::Get : index \\$0 out of range \\(predefined size 0\\)"},
    {"set_dumb_past_size", [] { NetTable t(2, 0, 0); t.SetDumb(2); },
     "QuorinTable::Set : index 2 out of range \\(table size 2\\)"},
    {"register_init_not_boolean", [] { RegNetExpr r(new PredefinedIndex(2), Ref(0)); },
     "RegNetExpr : register initial value \\$2 is neither \\$0 nor \\$1"},
    {"module_clone", [] { ScModule m(new Ident("sc8"), new Ident("M"), 0, 0); m.Clone(); },
     "Cloning QuorinModules is not implemented"},
    {"ic_module_format", [] { IcModule m(new Ident("ic6"), new Ident("M"), 0); },
     "Bad module type : expecting ic7, got ic6"},
    {"run_clone", [] { Run r(new Ident("r")); r.Clone(); },
     "Run::Clone : cloning runs is not implemented"},
    {"surface_clone",
     [] { Surface s(new TraceIncarnation(), NI(0), NI(1), NI(2), NI(3)); s.Clone(); },
     "Surface::Clone : cloning surfaces is not implemented"},
    {"renaming_clone", [] { Renaming r(new Ident("a"), NI(0)); r.Clone(); },
     "Renaming::Clone : cloning renamings is not implemented"},
    {"constant_renaming_clone", [] { ConstantRenaming r(new Ident("a"), new IntegerAtom(1)); r.Clone(); },
     "ConstantRenaming::Clone : cloning constant renamings is not implemented"},
};

class TableErrors : public testing::TestWithParam<TableError> {};

// The pattern is anchored at both ends, so the misuse must print exactly one error line to stderr
// and exit with status 1. Additional output fails the test as well.
TEST_P(TableErrors, ExitWithTheLibraryError) {
  EXPECT_EXIT(hubkit6::AsProgram([&] { GetParam().run(); }), testing::ExitedWithCode(1),
              std::string("^ERROR : ") + GetParam().message + "\n$");
}

INSTANTIATE_TEST_SUITE_P(All, TableErrors, testing::ValuesIn(kTableErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// A table declared with no slots still holds its predefined functions, numbered $0 to $48. The
// printed body gives argument types and then the result type as predefined type indexes: "cond
// ($0,$2,$2): $2" takes one $0 and two $2 and yields a $2. The rows sample the numbering at
// several places, so an entry inserted or dropped in the built-in list shifts later rows and fails
// here.
TEST(PredefinedTest, FunctionsByIndex) {
  FunctionTable table(0);
  EXPECT_EQ(table.PredefinedSize(), 49);
  struct Row {
    int index;
    const char* name;
    const char* body;
  };
  const Row rows[] = {
      {0, "eq", "eq ($0,$0): $0"},          {2, "cond", "cond ($0,$0,$0): $0"},
      {5, "not", "not ($0): $0"},           {8, "cond", "cond ($0,$1,$1): $1"},
      {15, "mult", "mult ($1,$1): $1"},     {18, "uminus", "uminus ($1): $1"},
      {19, "dumb", "dumb (): -"},           {21, "dumb", "dumb (): -"},
      {22, "eq", "eq ($2,$2): $1"},         {24, "cond", "cond ($0,$2,$2): $2"},
      {25, "eq", "eq ($3,$3): $0"},         {31, "ge", "ge ($3,$3): $0"},
      {34, "times", "times ($3,$3): $3"},   {36, "uminus", "uminus ($3): $3"},
      {37, "eq", "eq ($4,$4): $0"},         {39, "cond", "cond ($0,$4,$4): $4"},
      {46, "times", "times ($4,$4): $4"},   {48, "uminus", "uminus ($4): $4"},
  };
  for (const Row& r : rows) {
    PredefinedIndex idx(r.index);
    Function* f = table.Get(&idx);
    ASSERT_NE(f, nullptr) << r.index;
    EXPECT_STREQ(f->Name(), r.name) << r.index;
    EXPECT_EQ(Printed(*f), r.body) << r.index;
    EXPECT_EQ(Printed(*f->OwnIndex()), "$" + std::to_string(r.index));
  }
}

// The last three numbers of a type body refer to predefined functions, which ties this test to
// FunctionsByIndex. For string they are $22, $23 and $24, and the rows there show $22 as eq and
// $24 as cond on type $2. Changing the numbering of one table therefore means changing the other.
TEST(PredefinedTest, TypesConstantsProceduresNets) {
  TypeTable types(0);
  const char* typeBodies[] = {"int $0 $0 $1 $2", "integer $1 $6 $7 $8", "string $2 $22 $23 $24",
                              "float $3 $25 $26 $27", "double $4 $37 $38 $39"};
  ASSERT_EQ(types.PredefinedSize(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Printed(*types.GetPredefined(k)), typeBodies[k]);

  ConstantTable constants(0);
  ASSERT_EQ(constants.PredefinedSize(), 2);
  EXPECT_EQ(Printed(*constants.GetPredefined(0)), "0 $0");
  EXPECT_EQ(Printed(*constants.GetPredefined(1)), "1 $0");
  // The constant is called "1", but that is only its name: Value is a separate field and stays
  // null for it.
  EXPECT_EQ(constants.GetPredefined(1)->Value(), nullptr);

  ProcedureTable procedures(0);
  ASSERT_EQ(procedures.PredefinedSize(), 5);
  // There is one assign procedure for each predefined type, under the same number, so $3 assigns a
  // $3 to a $3.
  for (int k = 0; k < 5; ++k) {
    std::string kk = "$" + std::to_string(k);
    EXPECT_EQ(Printed(*procedures.GetPredefined(k)), "assign (" + kk + ") (" + kk + ")");
  }

  NetTable nets(0, 0, 0);
  EXPECT_EQ(nets.Size(), 0);
  ASSERT_EQ(nets.PredefinedSize(), 2);
  for (int k = 0; k < 2; ++k) {
    Net* c = nets.GetPredefined(k);
    EXPECT_TRUE(c->IsConstant());
    // The cast relies on the IsConstant check above. The net's value equals its predefined number:
    // $0 is constant 0 and $1 is constant 1.
    EXPECT_EQ(static_cast<ConstantNet*>(c)->Value(), k);
    EXPECT_TRUE(c->IsTrace());
    EXPECT_TRUE(c->Id()->InstanceIdx()->IsUndefined());
  }
  EXPECT_EQ(Printed(nets), "nets: 0\nregisters: 0\nsignals: 0\nend:\n\n");
  // Predefined objects are never printed, and the plain tables have none.
  EXPECT_EQ(Printed(types), "types: 0\nend:\n\n");
  EXPECT_EQ(TaskTable(0).PredefinedSize(), 0);
}

// Add keeps the register count, which starts at the declared 0 and reaches 2, as both the
// RegisterNet and the PauseNet count. The signal count remains the 2 given to the constructor.
// Number 2 is left out so that SetDumbNets has one gap to fill, and the last check shows that it
// leaves an existing net alone.
TEST(NetTableTest, AddCountsRegistersAndDumbNetsFillGaps) {
  NetTable nets(4, 0, 2);
  nets.Add(new StandardNet(NI(0), Id("a", 0), nullptr, Ref(-1), nullptr));
  nets.Add(new RegisterNet(NI(1), Id("r", 0), nullptr,
                           new RegNetExpr(new PredefinedIndex(0), Ref(0)), nullptr));
  nets.Add(new PauseNet(NI(3), Id("p", 0), NI(0), nullptr,
                        new RegNetExpr(new PredefinedIndex(1), Ref(0)), nullptr));
  EXPECT_EQ(nets.RegisterCount(), 2);
  EXPECT_EQ(nets.SignalCount(), 2);
  nets.SetDumbNets();
  ASSERT_NE(nets.Get(2), nullptr);
  EXPECT_TRUE(nets.Get(2)->IsDumb());
  EXPECT_FALSE(nets.Get(3)->IsDumb());
}

// The map sends a from 0 to 2, b from 1 to 0 and c from 2 to 1. References to nets follow the map
// wherever they occur: b's access list and or-operand, and c's register input, change from 0 to 2.
// Predefined references such as $1 and the negation marks stay as they were. The header shows 0
// registers despite net c, because Set, unlike Add, does not count them.
TEST(NetTableTest, RenumberMovesNetsAndRewritesReferences) {
  NetTable nets(3, 0, 0);
  nets.Set(new StandardNet(NI(0), Id("a", 0), nullptr, Ref(-2), nullptr));
  nets.Set(new StandardNet(NI(1), Id("b", 0), Nums({0}),
                           new OrNetExpr(Refs({Ref(0), Ref(-2, true)})), nullptr));
  nets.Set(new RegisterNet(NI(2), Id("c", 0), nullptr,
                           new RegNetExpr(new PredefinedIndex(1), Ref(0, true)), nullptr));
  const int map[] = {2, 0, 1};
  nets.Renumber(3, map);
  EXPECT_EQ(Printed(nets),
            "nets: 3\nregisters: 0\nsignals: 0\n"
            "0: b 0 trace:  \naccess: (2)\n\nor: (2 !$1)\n\n"
            "1: c 0 trace:  \nreg: $1 !2\n\n"
            "2: a 0 trace:  \n$1\n\n"
            "end:\n\n");
}

// Input and sensor signals count as interface signals, while the local one does not, which gives 2
// of 3. The trap signal then lengthens the table to 4 without changing that count.
TEST(SignalTableTest, AddCountsInterfaceSignals) {
  SignalTable signals(3);
  signals.Add(new InputSignal(NI(0), new Ident("I"), NI(0), new PureSignalChannel(), NI(0), NI(1),
                              UI(), nullptr));
  signals.Add(new LocalSignal(NI(1), new Ident("L"), new PureSignalChannel(), UI(), nullptr));
  signals.Add(new SensorSignal(NI(2), new Ident("S"), new PureSignalChannel(), NI(2), NI(3), UI(),
                               nullptr));
  EXPECT_EQ(signals.InterfaceSignalCount(), 2);
  signals.Set(new TrapSignal(NI(3), new Ident("T"), new PureSignalChannel(), nullptr));
  EXPECT_EQ(signals.Size(), 4);
  EXPECT_EQ(signals.InterfaceSignalCount(), 2);
}

// Nets 0 and 2 both name signal 1, so its list becomes "0,2" in net order, and the go net between
// them is passed over. Signal 0 has no presence nets and keeps a null list rather than an empty
// one, so callers must test for null.
TEST(LinkPresenceNetsTest, AppendsTheNetsOfEverySignal) {
  SignalTable signals(2);
  signals.Set(new LocalSignal(NI(0), new Ident("A"), new PureSignalChannel(), UI(), nullptr));
  signals.Set(new LocalSignal(NI(1), new Ident("B"), new PureSignalChannel(), UI(), nullptr));
  NetTable nets(3, 0, 0);
  nets.Set(new PresenceNet(NI(0), Id("p", 0), NI(1), nullptr, Ref(-2), nullptr));
  nets.Set(new GoNet(NI(1), Id("g", 0), nullptr));
  nets.Set(new PresenceNet(NI(2), Id("q", 0), NI(1), nullptr, Ref(0), nullptr));
  LinkPresenceNets(&signals, &nets);
  EXPECT_EQ(signals.Get(0)->PresenceNets(), nullptr);
  ASSERT_NE(signals.Get(1)->PresenceNets(), nullptr);
  std::ostringstream os;
  signals.Get(1)->PresenceNets()->Print(os, 1);
  EXPECT_EQ(os.str(), "0,2");

  NetTable bad(1, 0, 0);
  // This net names signal 5, but the signal table has only two entries. The lookup goes through
  // the checked Get, so a bad reference ends the program with its range message.
  bad.Set(new PresenceNet(NI(0), Id("p", 0), NI(5), nullptr, Ref(-2), nullptr));
  EXPECT_EXIT(hubkit6::AsProgram([&] { LinkPresenceNets(&signals, &bad); }), testing::ExitedWithCode(1),
              "^ERROR : QuorinTable::Get : index 5 out of range \\(table size 2\\)\n$");
}

// Builds the smallest module these tests print. The net table has to be set even when it is empty,
// because GetNetTable asserts that one is present. The caller owns the result.
ScModule* EmptyModule(int main, int sorted) {
  ScModule* m = new ScModule(new Ident("sc8"), new Ident("M"), main, sorted);
  m->SetNetTable(new NetTable(0, 0, 0));
  return m;
}

struct HeaderCase {
  int main, sorted;
  const char* v8;
};

// The sorted mark is written only together with main: the case {0, 1} prints the same header as
// {0, 0}. Version 6 writes neither mark, so all four cases share one text there.
TEST(ModuleTest, EmptyModuleHeaders) {
  const HeaderCase cases[] = {{1, 1, "sc8: main: sorted: \n"},
                              {1, 0, "sc8: main: \n"},
                              {0, 1, "sc8: \n"},
                              {0, 0, "sc8: \n"}};
  const std::string rest =
      "module: M\n\nnets: 0\nregisters: 0\nsignals: 0\nend:\n\nendmodule:\n";
  for (const HeaderCase& c : cases) {
    std::unique_ptr<ScModule> m(EmptyModule(c.main, c.sorted));
    EXPECT_EQ(Printed(*m), c.v8 + rest);
    // The scope ends with each pass of the loop, which returns printing to version 8 before the
    // next case checks its version 8 header.
    Sc6Scope sc6;
    EXPECT_EQ(Printed(*m), "sc6: \n" + rest);
  }
}

TEST(ModuleTest, TablesInWriterOrderEmptyOnesLeftOut) {
  std::unique_ptr<ScModule> m(EmptyModule(1, 0));
  m->SetInstanceTable(new InstanceTable(1, NI(0)));
  m->GetInstanceTable()->Set(new Instance(NI(0), new Ident("M"), NI(0), "f.strl", "M", nullptr));
  // An empty type table is set on purpose: it must leave no "types:" section in the output. The
  // net table is different, as it is written even when empty.
  m->SetTypeTable(new TypeTable(0));
  m->SetSignalTable(new SignalTable(1));
  m->GetSignalTable()->Set(new OutputSignal(NI(0), new Ident("O"), NI(0), new PureSignalChannel(),
                                            UI(), nullptr));
  m->SetTaskTable(new TaskTable(1));
  m->GetTaskTable()->Set(new Task(NI(0), new Ident("t"), nullptr, nullptr, nullptr));
  m->SetActionTable(new ActionTable(1));
  m->GetActionTable()->Set(new OutputAction(NI(0), NI(0), nullptr));
  m->SetPauseTable(new PauseTable(1));
  m->GetPauseTable()->Set(new Pause(NI(0), nullptr));
  NetTable* nets = new NetTable(1, 0, 1);
  nets->Set(new GoNet(NI(0), Id("go", 0), nullptr));
  m->SetNetTable(nets);
  m->AddRun(new tessil::Run(new Ident("sub")));  // runs are never written
  const std::string v8 =
      "sc8: main: \nmodule: M\n\n"
      "instances: 1\nroot: 0\n0: M / M 0 \"f.strl\" \"M\"\nend:\n\n"
      "tasks: 1\n0: t () ()\nend:\n\n"
      "signals: 1\n0: output: O 0 pure: previous: -\nend:\n\n"
      "actions: 1\n0: output: 0\nend:\n\n"
      "pauses: 1\n0: \nend:\n\n"
      "nets: 1\nregisters: 0\nsignals: 1\n0: go 0 trace:  go:\n\nend:\n\n"
      "endmodule:\n";
  EXPECT_EQ(Printed(*m), v8);
  const std::string v6 =
      "sc6: \nmodule: M\n\n"
      "instances: 1\nroot: 0\n0: M / M 0 \"f.strl\" \"M\"\nend:\n\n"
      "tasks: 1\n0: t () ()\nend:\n\n"
      "signals: 1\n0: output: O 0 pure: %name: O% %previous: first:%\nend:\n\n"
      "actions: 1\n0: output: 0\nend:\n\n"
      "halts: 1\n0: \nend:\n\n"
      "nets: 1\nregisters: 0\nsignals: 1\n0: go_0_ go:\n%inst: 0%\n\nend:\n\n"
      "endmodule:\n";
  {
    Sc6Scope sc6;
    EXPECT_EQ(Printed(*m), v6);
  }
  EXPECT_EQ(m->GetRunList()->Size(), 1);
  EXPECT_TRUE(m->IsSc());
  EXPECT_FALSE(m->IsIc());
  EXPECT_STREQ(m->Name(), "M");
}

// The setters run in the reverse of the written order, apart from the net table, which comes last
// in both. Each table holds a single object, so a missing or misplaced section changes the text.
// Undefined indexes print as "-", which is why the type line reads "t - - - -".
TEST(ModuleTest, EveryTableInWriterOrder) {
  ScModule m(new Ident("sc8"), new Ident("N"), 0, 0);
  // Set in another order than printed: the writer's order does not follow the setters.
  m.SetPauseTable(new PauseTable(1));
  m.GetPauseTable()->Set(new Pause(NI(0), nullptr));
  m.SetActionTable(new ActionTable(1));
  m.GetActionTable()->Set(new DszAction(NI(0), NI(0), nullptr));
  m.SetVariableTable(new VariableTable(1));
  m.GetVariableTable()->Set(new Variable(NI(0), PI(0), nullptr));
  m.SetExclusionTable(new ExclusionTable(1));
  m.GetExclusionTable()->Set(new Exclusion(NI(0), Nums({0}), nullptr));
  m.SetImplicationTable(new ImplicationTable(1));
  m.GetImplicationTable()->Set(new Implication(NI(0), NI(0), NI(0), nullptr));
  m.SetSignalTable(new SignalTable(1));
  m.GetSignalTable()->Set(new LocalSignal(NI(0), new Ident("L"), new PureSignalChannel(), UI(),
                                          nullptr));
  m.SetExecTable(new ExecTable(1));
  m.GetExecTable()->Set(new Exec(NI(0), NI(0), NI(1), nullptr, nullptr, nullptr));
  m.SetTaskTable(new TaskTable(1));
  m.GetTaskTable()->Set(new Task(NI(0), new Ident("k"), nullptr, nullptr, nullptr));
  m.SetProcedureTable(new ProcedureTable(1));
  m.GetProcedureTable()->Set(new Procedure(NI(0), new Ident("p"), nullptr, nullptr, nullptr));
  m.SetFunctionTable(new FunctionTable(1));
  m.GetFunctionTable()->Set(new Function(NI(0), new Ident("f"), nullptr, PI(0), nullptr));
  m.SetConstantTable(new ConstantTable(1));
  m.GetConstantTable()->Set(new Constant(NI(0), new Ident("c"), PI(1), nullptr));
  m.SetTypeTable(new TypeTable(1));
  m.GetTypeTable()->Set(new Type(NI(0), new Ident("t"), UI(), UI(), UI(), UI(), nullptr));
  m.SetInstanceTable(new InstanceTable(1, NI(0)));
  m.GetInstanceTable()->Set(new Instance(NI(0), new Ident("m"), NI(0), "a", "b", nullptr));
  m.SetNetTable(new NetTable(0, 0, 0));
  EXPECT_EQ(Printed(m),
            "sc8: \nmodule: N\n\n"
            "instances: 1\nroot: 0\n0: m / m 0 \"a\" \"b\"\nend:\n\n"
            "types: 1\n0: t - - - -\nend:\n\n"
            "constants: 1\n0: c $1\nend:\n\n"
            "functions: 1\n0: f (): $0\nend:\n\n"
            "procedures: 1\n0: p () ()\nend:\n\n"
            "tasks: 1\n0: k () ()\nend:\n\n"
            "execs: 1\n0: 0 1 () ()\nend:\n\n"
            "signals: 1\n0: local: L pure: previous: -\nend:\n\n"
            "implications: 1\n0: 0 0\nend:\n\n"
            "exclusions: 1\n0: (0)\nend:\n\n"
            "variables: 1\n0: $0\nend:\n\n"
            "actions: 1\n0: dsz: 0\nend:\n\n"
            "pauses: 1\n0: \nend:\n\n"
            "nets: 0\nregisters: 0\nsignals: 0\nend:\n\n"
            "endmodule:\n");
}

// A wrong format name only prints a diagnostic here and the ScModule is still built, whereas
// IcModule ends the program for the same mistake. An empty module name is a warning too. Each
// capture must be closed by GetCapturedStderr before the next one begins.
TEST(ModuleTest, ConstructorDiagnostics) {
  testing::internal::CaptureStderr();
  ScModule odd(new Ident("sc7"), new Ident("M"), 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Bad module type : expecting sc8, got sc7 header\n");
  testing::internal::CaptureStderr();
  ScModule anonymous(new Ident("sc8"), new Ident(""), 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "WARNING : Trying to build a module with no name\n");
  // The pattern matches the text of the failed assertion, where __null is what GCC and Clang use
  // for NULL in C++. Renaming the field or rewording the assertion breaks these two checks.
  EXPECT_DEATH(odd.GetNetTable(), "_netTable != __null");
  EXPECT_DEATH(odd.GetSignalTable(), "_signalTable != __null");
}

// The statement table writes its header even with no statements in it. The constructor arguments
// 0, NI(0), 2 and 3 appear in that order as instructions, startpoint, goloops and exitlevels.
TEST(ModuleTest, IcModulePrint) {
  IcModule m(new Ident("ic7"), new Ident("P"), 1);
  m.SetStatementTable(new StatementTable(0, NI(0), 2, 3));
  EXPECT_TRUE(m.IsIc());
  EXPECT_EQ(Printed(m),
            "ic7: main: \nmodule: P\n\ninstructions: 0\nstartpoint: 0\ngoloops: 2\n"
            "exitlevels: 3\nend:\n\nendmodule:\n");
}

}  // namespace
}  // namespace tessil_test
