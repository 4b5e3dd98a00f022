// Print forms of every entry kind in sc version 8 and version 6.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tessil/tests/Builders.h"
#include "hubkit6/tests/AsProgram.h"

namespace tessil_test {
namespace {

// One object and the text it must print in each version. Each call of make builds a new object,
// which the test owns.
struct PrintCase {
  const char* name;
  std::function<QuorinObject*()> make;
  const char* v8;
  const char* v6;  // null: the same as version 8
};

// The test framework calls this to show a parameter. Without it the row would appear as raw bytes,
// since the struct has no stream operator.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class EntryPrint : public testing::TestWithParam<PrintCase> {};

TEST_P(EntryPrint, Version8AndVersion6) {
  const PrintCase& c = GetParam();
  // The object is deleted through the base class, so QuorinObject needs a virtual destructor for
  // the derived parts to be released.
  std::unique_ptr<QuorinObject> object(c.make());
  EXPECT_EQ(Entry(*object), c.v8) << "version 8";
  // Opened after the version 8 check and in force until the test ends. The same object is printed
  // twice, so the version must be looked up while printing, not when the object is built, and
  // printing must leave the object unchanged.
  Sc6Scope sc6;
  EXPECT_EQ(Entry(*object), c.v6 ? c.v6 : c.v8) << "version 6";
}

// Test names may hold only letters, digits and underscores and must be unique within one
// instantiation, which is why the rows are called go_trace and not "go trace".
std::string CaseName(const testing::TestParamInfo<PrintCase>& info) { return info.param.name; }

// The second argument is the number that follows the action in version 8, as in "act: 9 1".
// Version 6 leaves it out.
ActionId* Aid(int action, int number) { return new ActionId(NI(action), number); }
// The initial value is a predefined index, so it prints as $0 or $1 before the input: Reg(1, 6,
// true) gives "reg: $1 !6".
NetExpr* Reg(int init, int input, bool negated = false) {
  return new RegNetExpr(new PredefinedIndex(init), Ref(input, negated));
}

const PrintCase kNetCases[] = {
    {"go_trace", [] { return new GoNet(NI(4), Id("g", 0), nullptr); },
     "4: g 0 trace:  go:\n\n", "4: g_0_ go:\n%inst: 0%\n\n"},
    {"go_normal", [] { return new GoNet(NI(4), Id("g", 0, 2, 1), nullptr); },
     "4: g 0 2/1  go:\n\n", "4: g_0_2 go:\n%inst: 0%\n\n"},
    {"res", [] { return new ResNet(NI(1), Id("r", 3), nullptr); },
     "1: r 3 trace:  res:\n\n", "1: r_3_ res:\n%inst: 3%\n\n"},
    {"kill", [] { return new KillNet(NI(1), Id("k", 0), nullptr); },
     "1: k 0 trace:  kill:\n\n", "1: k_0_ kill:\n%inst: 0%\n\n"},
    {"stay", [] { return new StayNet(NI(1), Id("s", 0), Pragmas({"lc: 3 4 1"})); },
     "1: s 0 trace:  stay:\n %lc: 3 4 1%\n", "1: s_0_ stay:\n%inst: 0%\n %lc: 3 4 1%\n"},
    {"standard_or_with_pragma",
     [] {
       return new StandardNet(NI(7), Id("x", 2, 1, 0), nullptr,
                              new OrNetExpr(Refs({Ref(3), Ref(5, true)})), Pragmas({"count:"}));
     },
     "7: x 2 1/0  \nor: (3 !5)\n %count:%\n", "7: x_2_1 \nor: (3 !5)\n%inst: 2%\n %count:%\n"},
    {"standard_and_access",
     [] {
       // Ref(-2) stands for the predefined index 1, since -(-2) - 1 = 1, and prints as $1. The
       // access list takes its own line and is followed by an empty one before the expression. The
       // rows that pass null for it print neither.
       return new StandardNet(NI(8), Id("a", 1), Nums({1, 2}),
                              new AndNetExpr(Refs({Ref(-2), Ref(0, true)})), nullptr);
     },
     "8: a 1 trace:  \naccess: (1 2)\n\nand: ($1 !0)\n\n",
     "8: a_1_ \naccess: (1 2)\n\nand: ($1 !0)\n%inst: 1%\n\n"},
    {"standard_empty_or",
     [] { return new StandardNet(NI(0), Id("e", 0), nullptr, new OrNetExpr(Refs({})), nullptr); },
     "0: e 0 trace:  \nor: ()\n\n", "0: e_0_ \nor: ()\n%inst: 0%\n\n"},
    {"register_negated",
     [] { return new RegisterNet(NI(3), Id("r", 0), nullptr, Reg(1, 6, true), nullptr); },
     "3: r 0 trace:  \nreg: $1 !6\n\n", "3: r_0_ \nreg: $1 !6\n%inst: 0%\n\n"},
    {"action_trace",
     [] { return new ActionNet(NI(5), Id("a", 0), Aid(9, 0), nullptr, Ref(1), nullptr); },
     "5: a 0 trace:  act: 9 0\n1\n\n", "5: a_0_ \n1\n%inst: 0%\n\n"},
    {"action_normal",
     [] { return new ActionNet(NI(5), Id("a", 0, 1, 1), Aid(9, 0), nullptr, Ref(1), nullptr); },
     "5: a 0 1/1  act: 9 0\n1\n\n", "5: a_0_1 act: 9 \n1\n%inst: 0%\n\n"},
    {"acquire",
     [] {
       // Version 8 shows the index 7 after ina: and version 6 drops it. Although the incarnation
       // is a trace, version 6 still prints act: 9 here, while the plain action net of the
       // action_trace row loses its action.
       return new AcquireNet(NI(5), Id("q", 0), NI(7), Aid(9, 1), nullptr, Ref(2), nullptr);
     },
     "5: q 0 trace:  ina: 7 act: 9 1\n2\n\n", "5: q_0_  act: 9 \n2\n%inst: 0%\n\n"},
    {"ift_trace",
     [] { return new IftNet(NI(5), Id("i", 0), Aid(3, 1), nullptr, Ref(2), nullptr); },
     "5: i 0 trace:  ift: 3 1\n2\n\n", "5: i_0_ \n2\n%inst: 0%\n\n"},
    {"ift_normal",
     [] { return new IftNet(NI(5), Id("i", 0, 0, 2), Aid(3, 1), nullptr, Ref(2), nullptr); },
     "5: i 0 0/2  ift: 3 1\n2\n\n", "5: i_0_0 ift: 3 \n2\n%inst: 0%\n\n"},
    {"k0", [] { return new K0Net(NI(2), Id("k", 0), nullptr, Ref(1), nullptr); },
     "2: k 0 trace:  K0:\n1\n\n", "2: k_0_ return: 0\n1\n%inst: 0%\n\n"},
    {"k1", [] { return new K1Net(NI(2), Id("k", 0), nullptr, Ref(1), nullptr); },
     "2: k 0 trace:  K1:\n1\n\n", "2: k_0_ halting:\n1\n%inst: 0%\n\n"},
    {"presence_single_trace",
     [] { return new PresenceNet(NI(5), Id("s", 0), NI(3), nullptr, Ref(2), nullptr, 1); },
     "5: s 0 trace:  sp: 3 single:\n2\n\n", "5: s_0_ sig: 3 single: 3\n2\n%inst: 0%\n\n"},
    {"presence_plain_normal",
     [] { return new PresenceNet(NI(5), Id("s", 0, 1, 2), NI(3), nullptr, Ref(2), nullptr); },
     "5: s 0 1/2  sp: 3 \n2\n\n", "5: s_0_1 \n2\n%inst: 0%\n\n"},
    {"updated", [] { return new UpdatedNet(NI(2), Id("u", 0), NI(3), nullptr, Ref(1), nullptr); },
     "2: u 0 trace:  su: 3\n1\n\n", "2: u_0_ \n1\n%inst: 0%\n\n"},
    {"input_presence_with_ift",
     [] { return new InputPresenceNet(NI(2), Id("p", 0), NI(3), Aid(4, 0), nullptr); },
     "2: p 0 trace:  inp: 3 ift: 4 0\n\n", "2: p_0_ in: 3 ift: 4 \n%inst: 0%\n\n"},
    {"input_presence_plain",
     [] { return new InputPresenceNet(NI(2), Id("p", 0), NI(3), nullptr); },
     "2: p 0 trace:  inp: 3\n\n", "2: p_0_ in: 3\n%inst: 0%\n\n"},
    {"input_updated", [] { return new InputUpdatedNet(NI(2), Id("n", 0), NI(3), nullptr); },
     "2: n 0 trace:  inu: 3\n\n", "2: n_0_ inu: 3\n%inst: 0%\n\n"},
    {"output_presence_plain",
     [] { return new OutputPresenceNet(NI(6), Id("o", 0), NI(4), nullptr, Ref(-2), nullptr); },
     "6: o 0 trace:  outp: 4\n$1\n\n", "6: o_0_ out: 4\n$1\n%inst: 0%\n\n"},
    {"output_presence_with_act",
     [] {
       // The action stands between the signal and the reference. Version 6 keeps the action 9 but
       // not its number 2, and shortens outp: to out:.
       return new OutputPresenceNet(NI(6), Id("o", 0), NI(4), Aid(9, 2), nullptr, Ref(1),
                                    nullptr);
     },
     "6: o 0 trace:  outp: 4 act: 9 2\n1\n\n", "6: o_0_ out: 4 act: 9 \n1\n%inst: 0%\n\n"},
    {"output_presence_undefined_act",
     [] {
       // An action identity whose index is undefined counts as no action: nothing is printed for
       // it in either version, just as when the constructor without an action is used.
       return new OutputPresenceNet(NI(6), Id("o", 0), NI(4), new ActionId(UI(), 0), nullptr,
                                    Ref(1), nullptr);
     },
     "6: o 0 trace:  outp: 4\n1\n\n", "6: o_0_ out: 4\n1\n%inst: 0%\n\n"},
    {"output_updated",
     [] {
       // The keyword outu: is the same in both versions, unlike outp:, which version 6 writes as
       // out:.
       return new OutputUpdatedNet(NI(2), Id("w", 0), NI(3), Aid(4, 1), nullptr, Ref(1), nullptr);
     },
     "2: w 0 trace:  outu: 3 act: 4 1\n1\n\n", "2: w_0_ outu: 3 act: 4 \n1\n%inst: 0%\n\n"},
    {"pause", [] { return new PauseNet(NI(2), Id("h", 0), NI(1), nullptr, Reg(0, 5), nullptr); },
     "2: h 0 trace:  pause: 1\nreg: $0 5\n\n", "2: h_0_ halt: 1\nreg: $0 5\n%inst: 0%\n\n"},
    {"pre", [] { return new PreNet(NI(2), Id("v", 0), NI(3), nullptr, Reg(0, 5), nullptr); },
     "2: v 0 trace:  pre: 3\nreg: $0 5\n\n", "2: v_0_ \nreg: $0 5\n%inst: 0%\n\n"},
    {"extensible",
     [] { return new ExtensibleNet(NI(2), Id("e", 0), nullptr, Ref(1), nullptr); },
     "2: e 0 trace:  ext: \n1\n\n", "2: e_0_ \n1\n%inst: 0%\n\n"},
    {"selection_par",
     [] { return new SelectionParNet(NI(2), Id("s", 0), nullptr, Ref(1), nullptr); },
     "2: s 0 trace:  sel:\n1\n\n", "2: s_0_ \n1\n%inst: 0%\n\n"},
    {"selection_inc",
     [] { return new SelectionIncNet(NI(2), Id("s", 0), nullptr, Ref(1), nullptr); },
     "2: s 0 trace:  selinc:\n1\n\n", "2: s_0_ selectinc:\n1\n%inst: 0%\n\n"},
    {"selection_root",
     [] { return new SelectionRootNet(NI(2), Id("s", 0), nullptr, Ref(1), nullptr); },
     "2: s 0 trace:  selroot:\n1\n\n", "2: s_0_ \n1\n%inst: 0%\n\n"},
    {"suboutput", [] { return new SubOutputNet(NI(9), Id("SUB_K0", 3, 0, 1)); },
     "9: SUB_K0 3 0/1  suboutput:\n\n", "9: SUB_K0_3_0 suboutput:\n%inst: 3%\n\n"},
    {"dumb", [] { return new DumbNet(); }, "-: Dumb - trace:  dumb:\n\n",
     "-: Dumb_-_ dumb:\n%inst: -%\n\n"},
    {"constant",
     [] {
       // The predefined index serves as the entry number and its text $1 as the name. The instance
       // is undefined, so a dash takes its place in both versions, also in the %inst: line. The
       // value 1 prints as one:.
       return new ConstantNet(PI(1), new NetId(new Ident("$1"), UI(), new TraceIncarnation()), 1,
                              nullptr);
     },
     "$1: $1 - trace:  one:\n\n", "$1: $1_-_ one:\n%inst: -%\n\n"},
};

// All entry tables run through the same test, and the prefix keeps their names apart: kill is a
// row of both the nets and the actions, and pause of both the nets and the declarations.
INSTANTIATE_TEST_SUITE_P(Nets, EntryPrint, testing::ValuesIn(kNetCases), CaseName);

// A channel without a value: it prints as pure: with no index after it.
SignalChannel* Pure() { return new PureSignalChannel(); }
// The four undefined indexes print as dashes in version 8, so Single(2) reads "single: 2 - - - -".
// Version 6 writes "single: 2" alone.
SignalChannel* Single(int var) { return new SingleSignalChannel(NI(var), UI(), UI(), UI(), UI()); }

// Version 6 moves the name into %name: and the previous index into %previous:, where an undefined
// index reads first:. It keeps the first of the two bool indexes. Interface signals show their
// name in front as well; locals and traps do not, and a trap is called exception:. Traps have no
// previous part in either version. A local built with two undefined bool indexes must print
// exactly like one built without them.
const PrintCase kSignalCases[] = {
    {"input",
     [] { return new InputSignal(NI(0), new Ident("I"), NI(5), Pure(), NI(2), NI(3), UI(), nullptr); },
     "0: input: I 5 pure: bool: 2 3 previous: -\n",
     "0: input: I 5 pure: bool: 2 %name: I% %previous: first:%\n"},
    {"return",
     [] { return new ReturnSignal(NI(0), new Ident("R"), NI(6), Pure(), NI(1), NI(2), UI(), nullptr); },
     "0: return: R 6 pure: bool: 1 2 previous: -\n",
     "0: return: R 6 pure: bool: 1 %name: R% %previous: first:%\n"},
    {"output_multiple_no_bool",
     [] {
       // The last channel argument is the combine index. Version 8 prints all six indexes, "4 5 -
       // - - $1", and version 6 only the first and the last, "4 $1". No bool indexes are passed,
       // so the bool: part is absent.
       return new OutputSignal(NI(0), new Ident("O"), NI(3),
                               new MultipleSignalChannel(NI(4), NI(5), UI(), UI(), UI(), PI(1)),
                               UI(), nullptr);
     },
     "0: output: O 3 multiple: 4 5 - - - $1 previous: -\n",
     "0: output: O 3 multiple: 4 $1 %name: O% %previous: first:%\n"},
    {"inputoutput",
     [] {
       // Two indexes follow the name here, where an input or output signal has one. Next come the
       // channel, the bool pair 3 and 4, and the previous index 5, of which version 6 drops the 4.
       return new InputOutputSignal(NI(0), new Ident("IO"), NI(1), NI(2), Pure(), NI(3), NI(4),
                                    NI(5), nullptr);
     },
     "0: inputoutput: IO 1 2 pure: bool: 3 4 previous: 5\n",
     "0: inputoutput: IO 1 2 pure: bool: 3 %name: IO% %previous: 5%\n"},
    {"sensor_single",
     [] { return new SensorSignal(NI(0), new Ident("S"), Single(2), NI(1), NI(0), UI(), nullptr); },
     "0: sensor: S single: 2 - - - - bool: 1 0 previous: -\n",
     "0: sensor: S single: 2 bool: 1 %name: S% %previous: first:%\n"},
    {"local_no_bool",
     [] { return new LocalSignal(NI(0), new Ident("L"), Pure(), NI(7), nullptr); },
     "0: local: L pure: previous: 7\n", "0: local: pure: %name: L% %previous: 7%\n"},
    {"local_undefined_bool",
     [] { return new LocalSignal(NI(0), new Ident("L"), Pure(), UI(), UI(), NI(7), nullptr); },
     "0: local: L pure: previous: 7\n", "0: local: pure: %name: L% %previous: 7%\n"},
    {"trap_single",
     [] { return new TrapSignal(NI(0), new Ident("T"), Single(4), nullptr); },
     "0: trap: T single: 4 - - - - \n", "0: exception: single: 4 %name: T% \n"},
    {"trap_with_bool_and_pragma",
     [] { return new TrapSignal(NI(1), new Ident("T"), Pure(), NI(2), NI(3), Pragmas({"sigbool: 2"})); },
     "1: trap: T pure: bool: 2 3  %sigbool: 2%\n", "1: exception: pure: bool: 2 %name: T%  %sigbool: 2%\n"},
};

INSTANTIATE_TEST_SUITE_P(Signals, EntryPrint, testing::ValuesIn(kSignalCases), CaseName);

// Keeps the order given, which is the order in which the arguments of a call are printed.
ExprList* Exprs(std::initializer_list<Expr*> exprs) {
  ExprList* list = new ExprList();
  for (Expr* e : exprs) list->Append(e);
  return list;
}

// Plus(2, 1) prints as $13(2,#1): a call shows the index of its function and no operator, a
// variable its bare number, and an integer atom a leading '#'.
Expr* Plus(int var, int value) {
  return new FunctionCall(PI(13), Exprs({new VariableRef(NI(var)), new IntegerAtom(value)}));
}

const PrintCase kActionCases[] = {
    {"goto", [] { return new GotoAction(NI(1), NI(3), nullptr); }, "1: goto: 3\n", nullptr},
    {"if", [] { return new IftAction(NI(1), Plus(2, 1), nullptr); }, "1: if: $13(2,#1)\n", nullptr},
    {"call",
     [] {
       // The index list comes first and the expressions second, each in its own parentheses and
       // separated by commas. The parentheses stay when a list is null, as the call_empty row
       // shows with "() ()".
       return new CallAction(NI(1), NI(3), Nums({1, 2}),
                             Exprs({new IntegerAtom(1), new ConstantRef(PI(0))}), nullptr);
     },
     "1: call: 3 (1,2) (#1,@$0)\n", nullptr},
    {"call_empty", [] { return new CallAction(NI(1), PI(0), nullptr, nullptr, nullptr); },
     "1: call: $0 () ()\n", nullptr},
    {"output", [] { return new OutputAction(NI(1), NI(2), nullptr); }, "1: output: 2\n", nullptr},
    {"reset", [] { return new ResetAction(NI(1), NI(4), nullptr); }, "1: reset: 4\n", nullptr},
    {"combine", [] { return new CombineAction(NI(1), NI(2), Plus(2, 1), nullptr); },
     "1: combine: 2 $13(2,#1)\n", nullptr},
    {"start", [] { return new StartAction(NI(1), NI(0), nullptr); }, "1: start: 0\n", nullptr},
    {"kill", [] { return new KillAction(NI(1), NI(0), nullptr); }, "1: kill: 0\n", nullptr},
    {"return", [] { return new ReturnAction(NI(1), NI(0), nullptr); }, "1: return: 0\n", nullptr},
    {"suspend", [] { return new SuspendAction(NI(1), NI(0), nullptr); }, "1: suspend: 0\n", nullptr},
    {"activate", [] { return new ActivateAction(NI(1), NI(0), nullptr); }, "1: activate: 0\n",
     nullptr},
    {"dsz", [] { return new DszAction(NI(1), NI(4), nullptr); }, "1: dsz: 4\n", nullptr},
    {"input", [] { return new InputAction(NI(1), NI(2), Pragmas({"lc: 1 2 3"})); },
     "1: input: 2 %lc: 1 2 3%\n", "1: present: 2 %lc: 1 2 3%\n"},
};

INSTANTIATE_TEST_SUITE_P(Actions, EntryPrint, testing::ValuesIn(kActionCases), CaseName);

const PrintCase kDeclarationCases[] = {
    {"type", [] { return new Type(NI(0), new Ident("t"), UI(), UI(), UI(), UI(), nullptr); },
     "0: t - - - -\n", nullptr},
    {"constant_value",
     [] { return new Constant(NI(1), new Ident("c"), PI(1), new IntegerAtom(3), nullptr); },
     "1: c $1 value: #3\n", nullptr},
    {"constant_plain", [] { return new Constant(NI(1), new Ident("c"), NI(0), nullptr); },
     "1: c 0\n", nullptr},
    {"function_no_args", [] { return new Function(NI(2), new Ident("f"), nullptr, PI(1), nullptr); },
     "2: f (): $1\n", nullptr},
    {"function_args",
     [] {
       // Built by hand because Nums makes plain number indexes only, and the first argument type
       // here is the predefined $1.
       IndexList* args = new IndexList(PI(1));
       args->Append(NI(3));
       return new Function(NI(2), new Ident("g"), args, PI(0), nullptr);
     },
     "2: g ($1,3): $0\n", nullptr},
    {"procedure_empty",
     [] { return new Procedure(NI(0), new Ident("p"), nullptr, nullptr, nullptr); },
     "0: p () ()\n", nullptr},
    {"task", [] { return new Task(NI(0), new Ident("t"), Nums({1}), new IndexList(PI(2)), nullptr); },
     "0: t (1) ($2)\n", nullptr},
    {"exec",
     [] {
       // Two plain indexes are followed by an index list and an expression list. The 5 is an
       // integer atom and prints as #5, while the variable 6 prints bare.
       return new Exec(NI(0), NI(1), NI(2), Nums({3, 4}),
                       Exprs({new IntegerAtom(5), new VariableRef(NI(6))}), nullptr);
     },
     "0: 1 2 (3,4) (#5,6)\n", nullptr},
    {"instance_one_name",
     [] { return new Instance(NI(0), new Ident("m"), NI(0), "a", "b", nullptr); },
     "0: m / m 0 \"a\" \"b\"\n", nullptr},
    {"instance_two_names",
     [] { return new Instance(NI(1), new Ident("m"), new Ident("n"), NI(2), "x y", "", nullptr); },
     "1: m / n 2 \"x y\" \"\"\n", nullptr},
    {"variable_value",
     [] { return new Variable(NI(3), PI(1), new IntegerAtom(-5), Pragmas({"sigval: 2"})); },
     "3: $1 value: #-5 %sigval: 2%\n", nullptr},
    {"variable_plain", [] { return new Variable(NI(3), NI(0), nullptr); }, "3: 0\n", nullptr},
    {"implication", [] { return new Implication(NI(0), NI(1), NI(2), nullptr); }, "0: 1 2\n",
     nullptr},
    {"exclusion", [] { return new Exclusion(NI(0), Nums({1, 2, 5}), nullptr); }, "0: (1,2,5)\n",
     nullptr},
    {"pause", [] { return new Pause(NI(0), nullptr); }, "0: \n", nullptr},
    {"pause_two_pragmas", [] { return new Pause(NI(0), Pragmas({"count:", "lc: 1 2 3"})); },
     "0:  %count:% %lc: 1 2 3%\n", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Declarations, EntryPrint, testing::ValuesIn(kDeclarationCases), CaseName);

// There is a single expected text because expressions must print the same in both versions.
struct ExprCase {
  const char* name;
  std::function<Expr*()> make;
  const char* text;
};

void PrintTo(const ExprCase& c, std::ostream* os) { *os << c.name; }

// The prefix tells the kind of operand: '#' for a literal, '@' for a constant, '?' for a sensor,
// nothing for a variable. Float and double atoms keep the text they were given, so "12." retains
// its final point and "-1.5f" its suffix. Strings are put in quotes after the '#'. A call with a
// null argument list still prints its parentheses.
const ExprCase kExprCases[] = {
    {"call", [] { return Plus(2, 1); }, "$13(2,#1)"},
    {"call_no_args", [] { return new FunctionCall(PI(19), nullptr); }, "$19()"},
    {"negative_integer", [] { return new IntegerAtom(-5); }, "#-5"},
    {"float", [] { return new FloatAtom("-1.5f"); }, "#-1.5f"},
    {"double", [] { return new DoubleAtom("12."); }, "#12."},
    {"string_with_blank", [] { return new StringAtom("a b"); }, "#\"a b\""},
    {"constant_ref", [] { return new ConstantRef(PI(1)); }, "@$1"},
    {"sensor_ref", [] { return new SensorRef(NI(3)); }, "?3"},
    {"variable_ref", [] { return new VariableRef(NI(4)); }, "4"},
    {"nested",
     [] { return new FunctionCall(NI(0), Exprs({Plus(1, 2), new StringAtom("s")})); },
     "0($13(1,#2),#\"s\")"},
};

class ExprPrint : public testing::TestWithParam<ExprCase> {};

TEST_P(ExprPrint, SameInBothVersions) {
  std::unique_ptr<Expr> e(GetParam().make());
  EXPECT_EQ(Printed(*e), GetParam().text);
  // Opened between the two checks, so one and the same expression is printed under each version.
  Sc6Scope sc6;
  EXPECT_EQ(Printed(*e), GetParam().text);
}

// CaseName takes the parameter info of PrintCase and does not fit ExprCase, hence a lambda of its
// own.
INSTANTIATE_TEST_SUITE_P(All, ExprPrint, testing::ValuesIn(kExprCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExprTest, PredicatesAndClone) {
  std::unique_ptr<Expr> f(new FloatAtom("1.5f"));
  // Float and double atoms both hold text, yet the predicates keep them apart; both an atom's
  // general kind and its exact kind can be asked.
  EXPECT_TRUE(f->IsAtom());
  EXPECT_TRUE(f->IsFloat());
  EXPECT_FALSE(f->IsDouble());
  std::unique_ptr<Expr> v(new VariableRef(NI(1)));
  EXPECT_FALSE(v->IsAtom());
  EXPECT_TRUE(v->IsVariableRef());
  EXPECT_EXIT(hubkit6::AsProgram([&] { v->Clone(); }), testing::ExitedWithCode(1),
              "^ERROR : Expr::Clone : cloning Expressions is not implemented\n$");
}

TEST(ActionIdTest, NumberOnlyInVersion8) {
  ActionId id(NI(12), 0);
  EXPECT_EQ(Printed(id), "12 0");
  Sc6Scope sc6;
  // The blank after the action remains when version 6 drops the number. That is why the version 6
  // net rows expect "act: 9 " with a blank before the line break.
  EXPECT_EQ(Printed(id), "12 ");
}

TEST(IncarnationTest, PredicatesAndText) {
  // IsFirstZero asks for more than a first number of 0: 0/3 satisfies it, but 0/0 does not.
  NormalIncarnation zero(0, 3), one(1, 3), flat(0, 0);
  TraceIncarnation trace;
  EXPECT_TRUE(zero.IsFirstZero());
  EXPECT_FALSE(zero.IsNotFirstZero());
  EXPECT_FALSE(one.IsFirstZero());
  EXPECT_TRUE(one.IsNotFirstZero());
  EXPECT_FALSE(flat.IsFirstZero());
  // A trace has no numbers and answers -1 for both, so a caller has to ask IsTrace() before using
  // them as numbers.
  EXPECT_EQ(trace.First(), -1);
  EXPECT_EQ(trace.Second(), -1);
  EXPECT_TRUE(trace.IsTrace());
  EXPECT_EQ(trace.Text(), "trace:");
  // Each text is its own string: a second call does not overwrite the first.
  NormalIncarnation big(123456789, 987654321);
  std::string a = one.Text();
  std::string b = big.Text();
  EXPECT_EQ(a, "1/3");
  EXPECT_EQ(b, "123456789/987654321");
  // The clone is held through the base class and must still be a normal incarnation with both
  // numbers.
  std::unique_ptr<Incarnation> clone(big.Clone());
  EXPECT_TRUE(clone->IsNormal());
  EXPECT_EQ(clone->Text(), "123456789/987654321");
}

TEST(SignalTest, PredicatesAndGetters) {
  std::unique_ptr<Signal> in(new InputSignal(NI(0), new Ident("I"), NI(5), Pure(), NI(2), NI(3),
                                             UI(), nullptr));
  std::unique_ptr<Signal> ret(new ReturnSignal(NI(1), new Ident("R"), NI(5), Pure(), NI(2),
                                               NI(3), UI(), nullptr));
  std::unique_ptr<Signal> io(new InputOutputSignal(NI(2), new Ident("B"), NI(1), NI(2), Pure(),
                                                   NI(3), NI(4), UI(), nullptr));
  std::unique_ptr<Signal> local(new LocalSignal(NI(3), new Ident("L"), Single(4), UI(), nullptr));
  std::unique_ptr<Signal> trap(new TrapSignal(NI(4), new Ident("T"), Pure(), nullptr));
  std::unique_ptr<Signal> sensor(new SensorSignal(NI(5), new Ident("S"), Pure(), NI(1), NI(2),
                                                  UI(), nullptr));
  std::unique_ptr<Signal> out(new OutputSignal(
      NI(6), new Ident("O"), NI(0), new MultipleSignalChannel(NI(4), UI(), UI(), UI(), UI(), PI(1)),
      UI(), nullptr));
  // A return signal is an input as well, so code that treats the two differently must ask
  // IsReturn() too.
  EXPECT_TRUE(in->IsInput() && !in->IsReturn());
  EXPECT_TRUE(ret->IsInput() && ret->IsReturn());
  // An inputoutput signal answers false to both IsInput() and IsOutput(), so code that collects
  // all inputs or all outputs must also ask IsInputOutput().
  EXPECT_TRUE(!io->IsInput() && !io->IsOutput() && io->IsInputOutput());
  for (Signal* s : {in.get(), ret.get(), io.get(), sensor.get(), out.get()})
    EXPECT_TRUE(s->IsInterface()) << s->Name();
  // Locals and traps are the two signal kinds here that do not belong to the interface.
  EXPECT_FALSE(local->IsInterface());
  EXPECT_FALSE(trap->IsInterface());
  EXPECT_TRUE(local->IsSingle() && local->IsValued() && !local->IsPure());
  EXPECT_EQ(local->VariableIdx()->Value(), 4);
  EXPECT_TRUE(out->IsMultiple());
  EXPECT_EQ(Printed(*out->CombineIdx()), "$1");
  // A trap is built without a previous index, and the getter answers an undefined index object,
  // not null.
  EXPECT_TRUE(trap->PreviousIdx()->IsUndefined());
  // The bool index does the opposite: when none was passed the getter returns null, so it has to
  // be tested before use.
  EXPECT_EQ(trap->BoolIdx(), nullptr);
  // The further channel getters answer the shared undefined index.
  EXPECT_EQ(local->Channel()->FurtherIdx1(), SharedUndefinedIndex());
  EXPECT_EQ(in->Channel()->CombineIdx(), SharedUndefinedIndex());
  // Asked through the signal, an index that the channel lacks is an assertion failure. Asked of
  // the channel itself, as just above for the combine index, it gives the shared undefined index.
  // Callers of the signal getters must therefore check IsValued() or IsMultiple() first.
  EXPECT_DEATH(in->VariableIdx(), "_channel->IsValued");
  EXPECT_DEATH(local->CombineIdx(), "_channel->IsMultiple");
  // The list does not exist until the first net is added, so a reader has to expect null. The
  // added indexes keep their order, 8 before 9.
  EXPECT_EQ(in->PresenceNets(), nullptr);
  in->AddPresenceNet(NI(8));
  in->AddPresenceNet(NI(9));
  std::ostringstream os;
  in->PresenceNets()->Print(os, 0);
  EXPECT_EQ(os.str(), "8 9");
}

TEST(NetTest, PredicatesOfEveryKind) {
  // A maker for one kind of net and the predicates that must hold for it; every other predicate in
  // the list named all must answer false.
  struct Row {
    std::function<Net*()> make;
    std::vector<bool (Net::*)() const> truths;
  };
  // A row with several predicates shows a kind that also counts as a broader one: an acquire net
  // is an action, pause and pre nets are registers, and a selection root is also a selectinc. An
  // ift net is not an action, and neither are output nets that carry one. Many operands are null,
  // since the predicates must not depend on them.
  const std::vector<Row> rows = {
      {[] { return new StandardNet(NI(0), Id("n", 0), nullptr, nullptr, nullptr); }, {&Net::IsStandard}},
      {[] { return new ActionNet(NI(0), Id("n", 0), Aid(1, 0), nullptr, nullptr, nullptr); }, {&Net::IsAction}},
      {[] { return new AcquireNet(NI(0), Id("n", 0), NI(2), Aid(1, 0), nullptr, nullptr, nullptr); },
       {&Net::IsAction, &Net::IsAcquire}},
      {[] { return new IftNet(NI(0), Id("n", 0), Aid(1, 0), nullptr, nullptr, nullptr); }, {&Net::IsIft}},
      {[] { return new GoNet(NI(0), Id("n", 0), nullptr); }, {&Net::IsControl, &Net::IsGo}},
      {[] { return new ResNet(NI(0), Id("n", 0), nullptr); }, {&Net::IsControl, &Net::IsRes}},
      {[] { return new KillNet(NI(0), Id("n", 0), nullptr); }, {&Net::IsControl, &Net::IsKill}},
      {[] { return new StayNet(NI(0), Id("n", 0), nullptr); }, {&Net::IsControl, &Net::IsStay}},
      {[] { return new K0Net(NI(0), Id("n", 0), nullptr, nullptr, nullptr); }, {&Net::IsK0}},
      {[] { return new K1Net(NI(0), Id("n", 0), nullptr, nullptr, nullptr); }, {&Net::IsK1}},
      {[] { return new PresenceNet(NI(0), Id("n", 0), NI(1), nullptr, nullptr, nullptr); }, {&Net::IsPresence}},
      {[] { return new UpdatedNet(NI(0), Id("n", 0), NI(1), nullptr, nullptr, nullptr); }, {&Net::IsUpdated}},
      {[] { return new InputPresenceNet(NI(0), Id("n", 0), NI(1), nullptr); }, {&Net::IsInputPresence}},
      {[] { return new InputUpdatedNet(NI(0), Id("n", 0), NI(1), nullptr); }, {&Net::IsInputUpdated}},
      {[] { return new OutputPresenceNet(NI(0), Id("n", 0), NI(1), nullptr, nullptr, nullptr); },
       {&Net::IsOutputPresence}},
      {[] { return new OutputUpdatedNet(NI(0), Id("n", 0), NI(1), Aid(1, 0), nullptr, nullptr, nullptr); },
       {&Net::IsOutputUpdated}},
      {[] { return new RegisterNet(NI(0), Id("n", 0), nullptr, nullptr, nullptr); }, {&Net::IsRegister}},
      {[] { return new PauseNet(NI(0), Id("n", 0), NI(1), nullptr, nullptr, nullptr); },
       {&Net::IsRegister, &Net::IsPause}},
      {[] { return new PreNet(NI(0), Id("n", 0), NI(1), nullptr, nullptr, nullptr); },
       {&Net::IsRegister, &Net::IsPre}},
      {[] { return new ExtensibleNet(NI(0), Id("n", 0), nullptr, nullptr, nullptr); }, {&Net::IsExtensible}},
      {[] { return new SelectionParNet(NI(0), Id("n", 0), nullptr, nullptr, nullptr); },
       {&Net::IsSelection, &Net::IsSelectionPar}},
      {[] { return new SelectionIncNet(NI(0), Id("n", 0), nullptr, nullptr, nullptr); },
       {&Net::IsSelection, &Net::IsSelectionInc}},
      {[] { return new SelectionRootNet(NI(0), Id("n", 0), nullptr, nullptr, nullptr); },
       {&Net::IsSelection, &Net::IsSelectionInc, &Net::IsSelectionRoot}},
      {[] { return new SubOutputNet(NI(0), Id("n", 0)); }, {&Net::IsSubOutput}},
      {[] { return new DumbNet(); }, {&Net::IsDumb}},
      {[] { return new ConstantNet(PI(0), Id("n", 0), 0, nullptr); }, {&Net::IsConstant}},
  };
  // A predicate takes part in the test only if it is listed here; naming it in a row alone would
  // check nothing. The 28 entries are one for each of the 26 rows plus IsControl and IsSelection,
  // which group several kinds and have no row of their own.
  const std::vector<bool (Net::*)() const> all = {
      &Net::IsStandard, &Net::IsAction, &Net::IsIft, &Net::IsGo, &Net::IsRes, &Net::IsKill,
      &Net::IsStay, &Net::IsK0, &Net::IsK1, &Net::IsPresence, &Net::IsUpdated,
      &Net::IsInputPresence, &Net::IsInputUpdated, &Net::IsOutputPresence,
      &Net::IsOutputUpdated, &Net::IsRegister, &Net::IsPause, &Net::IsPre, &Net::IsExtensible,
      &Net::IsSelection, &Net::IsSelectionRoot, &Net::IsSelectionPar, &Net::IsSelectionInc,
      &Net::IsSubOutput, &Net::IsDumb, &Net::IsControl, &Net::IsConstant, &Net::IsAcquire};
  // A new kind of net needs a row above and a higher count here, or the test stops at once.
  ASSERT_EQ(rows.size(), 26u);
  for (size_t r = 0; r < rows.size(); ++r) {
    std::unique_ptr<Net> net(rows[r].make());
    for (size_t k = 0; k < all.size(); ++k) {
      // Becomes true when the predicate appears in the row's own list. For the acquire net, row 2,
      // that happens at k = 1, IsAction, and at k = 27, IsAcquire.
      bool expected = false;
      for (auto t : rows[r].truths) expected = expected || t == all[k];
      // Calls the predicate through its member pointer. The message gives both positions counted
      // from 0, to be looked up in the two vectors above.
      EXPECT_EQ((net.get()->*all[k])(), expected) << "row " << r << " predicate " << k;
    }
  }
}

TEST(NetTest, AuxAndSignalGetters) {
  std::unique_ptr<AcquireNet> acquire(
      new AcquireNet(NI(0), Id("n", 0), NI(7), Aid(9, 1), nullptr, nullptr, nullptr));
  // The type of the pointer decides which Aux() answers: through Net it is the action 9, through
  // AcquireNet the index 7. Code that holds a plain Net pointer cannot reach the 7 this way.
  const Net* asNet = acquire.get();
  EXPECT_EQ(asNet->Aux()->Value(), 9);      // the action of the action identity
  EXPECT_EQ(acquire->Aux()->Value(), 7);    // the acquired index
  std::unique_ptr<PauseNet> pause(new PauseNet(NI(0), Id("n", 0), NI(4), nullptr, nullptr, nullptr));
  EXPECT_EQ(pause->Aux()->Value(), 4);
  std::unique_ptr<PreNet> pre(new PreNet(NI(0), Id("n", 0), NI(5), nullptr, nullptr, nullptr));
  EXPECT_EQ(pre->Aux()->Value(), 5);
  // The index of a pre net is not reported as a signal when the net is seen as a plain Net; the 5
  // comes from Aux() of PreNet.
  EXPECT_EQ(static_cast<const Net*>(pre.get())->SignalIdx(), nullptr);
  std::unique_ptr<Net> presence(new PresenceNet(NI(0), Id("n", 0), NI(3), nullptr, nullptr, nullptr));
  EXPECT_EQ(presence->SignalIdx()->Value(), 3);
  std::unique_ptr<Net> go(new GoNet(NI(0), Id("n", 0, 0, 2), nullptr));
  // A control net has neither an auxiliary index nor a signal index, and both getters return null,
  // so their results must be tested before use.
  EXPECT_EQ(go->Aux(), nullptr);
  EXPECT_EQ(go->SignalIdx(), nullptr);
  EXPECT_FALSE(go->IsTrace());
  EXPECT_STREQ(go->Name(), "n");
  // A net built without an access list still returns an empty list, unlike the getters that return
  // null, so the result can be asked without a null test.
  EXPECT_TRUE(go->AccessList()->IsEmpty());
  EXPECT_EQ(go->GetExpr(), nullptr);
}

TEST(NetExprTest, RegisterInitAndRenumber) {
  RegNetExpr reg(new PredefinedIndex(1), Ref(6, true));
  // The initial value is returned as the plain number of the predefined index, so $1 gives 1.
  EXPECT_EQ(reg.Init(), 1);
  // A register expression is also a net reference: its input and the negation are those of the
  // reference.
  EXPECT_TRUE(reg.IsReg() && reg.IsNetRef());
  EXPECT_EQ(reg.IsNegated(), 1);
  // Input 6 needs a map of at least seven entries; the last one sends it to 0. The initial value
  // $1 is predefined and stays, although it would also map to 1, and the negation is kept, which
  // gives "reg: $1 !0".
  const int map[] = {0, 1, 2, 3, 4, 5, 0};
  reg.Renumber(7, map);
  EXPECT_EQ(Printed(reg), "reg: $1 !0");
  // Copying the register expression as a net reference takes just the input and its negation, so
  // the reg: part and the initial value are gone. The copy is made after renumbering and therefore
  // shows the new input 0.
  NetRef copy(&reg);
  EXPECT_EQ(Printed(copy), "!0");
}

}  // namespace
}  // namespace tessil_test
