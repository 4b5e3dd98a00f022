// The test processor's definitions of everything a processor of the common library
// supplies: hooks, message emitters, the PrintJava/Self bodies and the variable names.
// PrintJava writes the construct back in its own syntax, so a dump can be read again.
#include "common/tests/DumpProcessor.h"

#include <iostream>
#include <string>

#include "common/Common.h"
#include "hubkit6/FatalError.h"

using namespace common;

namespace {
std::ostream* gOut = &std::cout;
// Set by ProcessorCheckFormat and printed by ProcessorBeginModule, so the check has to come before
// the module starts.
std::string gFormat;
// Tell whether the "dags:" and "states:" headers of the current module have been written;
// ProcessorState writes each header when the first body of its sort arrives.
bool gDagsOpen = false, gStatesOpen = false;
// The call count printed in the "dags:" header; it is read only while gDagsOpen is set, so it
// needs no reset between modules.
int gDagCalls = 0;

std::ostream& Out() { return *gOut; }

// An undefined index prints as "-", a predefined one with a dollar sign and any other as its bare
// number: predefined 3 gives $3, ordinary 3 gives 3. The dollar sign is what keeps the two number
// ranges apart in the dump.
void PrintIndex(std::ostream& o, const Index& i) {
  if (!i.IsDefined()) o << "-";
  else if (i.IsPredefined()) o << "$" << i.RawNumber();
  else o << i.RawNumber();
}

// An empty list prints nothing, so callers that add parentheses get "()". Some callers pass a
// blank as separator instead of the comma.
void PrintIndexList(std::ostream& o, const IndexList& l, const char* sep = ", ") {
  bool first = true;
  for (const Index& i : l) {
    if (!first) o << sep;
    PrintIndex(o, i);
    first = false;
  }
}

// Doubles each quote inside the text, the form that Scanner::Next folds back into one: a"b is
// written as "a""b". The text must not be null, since the loop reads it at once.
void PrintQuoted(std::ostream& o, const char* s) {
  o << '"';
  for (; *s; ++s) {
    if (*s == '"') o << '"';
    o << *s;
  }
  o << '"';
}

// Pragmas as written: the position pragmas, which print nothing themselves, in full.
void PrintPragmas(std::ostream& o, PragmaList* list) {
  if (!list) return;
  for (Pragma* p = list->First(); p; p = p->Next()) {
    o << " ";
    int k = p->Kind();
    // The range test relies on the signal incarnation kinds having consecutive codes from
    // SIP_PRAGMA to SIAS_PRAGMA. A kind added between them must also be a SigIncarnPragma, or the
    // cast below is invalid.
    if (k >= SIP_PRAGMA && k <= SIAS_PRAGMA) {
      auto* s = static_cast<SigIncarnPragma*>(p);
      o << "%" << PragmaKeyword(k) << " " << s->Signal() << " " << s->Incarnation() << " "
        << s->First() << " " << s->Second() << " " << s->GetIndex().RawNumber() << "%";
    } else if (k == LC_PRAGMA || k == LC_END_PRAGMA || k == INSTANCE_PRAGMA) {
      auto* s = static_cast<SourcePragma*>(p);
      o << "%" << PragmaKeyword(k) << " " << s->First() << " " << s->Second() << " "
        << s->GetIndex().RawNumber() << "%";
    } else if ((k == PREVIOUS_PRAGMA || k == SIGVAL_PRAGMA || k == SIGBOOL_PRAGMA) &&
               static_cast<IndexPragma*>(p)->GetIndex().IsPredefined()) {
      // Only a predefined index is written out here, because it needs its dollar sign; the same
      // kinds with an ordinary index go through Print.
      o << "%" << PragmaKeyword(k) << " $" << static_cast<IndexPragma*>(p)->GetIndex().RawNumber()
        << "%";
    } else {
      p->Print(o);
    }
  }
  for (int k : {COUNT_PRAGMA, WIRE_PRAGMA, REGISTER_PRAGMA})
    if (list->Has(k)) o << " %" << PragmaKeyword(k) << "%";
}

// A missing table prints no header, and callers leave out "end:" under the same condition. The
// count is the number of slots: with slot 1 of 3 empty the header says 3 and two entries follow,
// each under its own number.
void Section(const char* keyword, EntryTable* t) {
  if (!t) return;
  Out() << keyword << " " << t->Count() << "\n";
}

void PrintExpressionList(std::ostream& o, const ExpressionList& l) {
  bool first = true;
  for (Expression* e : l) {
    if (!first) o << ", ";
    e->PrintJava(o);
    first = false;
  }
}

void PrintOwn(IndexEntry* e) {
  PrintIndex(Out(), e->GetIndex());
  Out() << ":";
}

// Streaming a null char pointer is undefined, so names that may be missing pass through here
// first.
const char* Name(const char* s) { return s ? s : "(none)"; }

// The tests are independent, so a signal can print several parts, and each part brings its own
// leading blank. A single signal shows its variable; a multiple one shows its variable and then
// its combination.
void PrintChannel(Signal* s) {
  if (s->IsPure()) Out() << " pure:";
  if (s->IsSingle()) { Out() << " single: "; PrintIndex(Out(), s->GetVariable()); }
  if (s->IsMultiple()) {
    Out() << " multiple: ";
    PrintIndex(Out(), s->GetVariable());
    Out() << " ";
    PrintIndex(Out(), s->GetCombination());
  }
  if (s->GetBool().IsDefined()) { Out() << " bool: "; PrintIndex(Out(), s->GetBool()); }
}

// The first matching test decides the keyword, so the order counts: a signal that also answered to
// input or output would still print as inputoutput or sensor if it passes those tests. What
// matches none of them prints as an exception. The declaration comes first, and the "--" line
// after it holds the links found for the signal, such as type, exec and previous signal.
void PrintSignal(Signal* s) {
  PrintOwn(s);
  if (s->IsInputOutput()) {
    Out() << " inputoutput: " << s->GetName() << " ";
    PrintIndex(Out(), s->GetInputSide());
    Out() << " ";
    PrintIndex(Out(), s->GetOutputSide());
  } else if (s->IsSensor()) {
    Out() << " sensor: " << s->GetName();
  } else if (s->IsInput()) {
    Out() << " input: " << s->GetName() << " ";
    PrintIndex(Out(), s->GetInputSide());
  } else if (s->IsOutput()) {
    Out() << " output: " << s->GetName() << " ";
    PrintIndex(Out(), s->GetOutputSide());
  } else if (s->IsReturn()) {
    Out() << " return: " << s->GetName() << " ";
    PrintIndex(Out(), s->GetInputSide());
  } else if (s->IsLocal()) {
    Out() << " local:";
  } else {
    Out() << " exception:";
  }
  PrintChannel(s);
  PrintPragmas(Out(), s->GetPragmas());
  Out() << "\n-- signal " << s->GetIndex().RawNumber() << ": name " << Name(s->GetName())
        << ", type ";
  PrintIndex(Out(), s->GetType());
  Out() << ", exec ";
  PrintIndex(Out(), s->GetExec());
  Out() << ", previous ";
  PrintIndex(Out(), s->GetPrevious());
  if (s->IsPreviousFirst()) Out() << " first";
  if (s->IsRendezvous()) Out() << ", rendezvous";
  // The index w picks both the list and its label, so names must stay in the order of
  // Incarnations: 0 is sies, 1 is sias, 2 is sips. Empty lists are left out.
  for (int w = 0; w < 3; ++w)
    if (s->Incarnations(w).Count()) {
      static const char* const names[3] = {"sies", "sias", "sips"};
      Out() << ", " << names[w] << ":";
      PrintPragmas(Out(), &s->Incarnations(w));
    }
  Out() << "\n";
}

// Writes the tables in a fixed order, each as header, entries and "end:", leaving out tables the
// module lacks. Empty slots are skipped, but the entries around them keep their numbers. Helpers
// such as TypeByNumber take no module, so m has to be the current module, as it is when
// ProcessorEndDeclarations calls this.
void PrintDeclarations(Module* m) {
  if (InstanceTable* t = m->Instances()) {
    Out() << "instances: " << t->Count() << " root: ";
    PrintIndex(Out(), t->GetRoot());
    Out() << "\n";
    for (int i = 0; i < t->Count(); ++i) {
      auto* e = static_cast<Instance*>(t->At(i));
      if (!e) continue;
      PrintOwn(e);
      Out() << " " << e->GetName();
      // The module name is added only when its characters differ from the instance name: A of
      // module B prints as "A / B", A of module A just as "A".
      if (std::string(e->GetName()) != e->GetModuleName()) Out() << " / " << e->GetModuleName();
      Out() << " ";
      PrintIndex(Out(), e->GetInstanceIndex());
      Out() << " ";
      PrintQuoted(Out(), e->GetFirstText());
      Out() << " ";
      PrintQuoted(Out(), e->GetSecondText());
      PrintPragmas(Out(), e->GetPragmas());
      Out() << "\n-- instance " << i << ": lc " << e->GetSourcePragma()->Line() << " "
            << e->GetSourcePragma()->Column() << ", lc_end " << e->GetEndPragma()->Line()
            << ", instance " << e->GetInstancePragma()->Line() << "\n";
    }
    Out() << "end:\n";
  }
  Section("types:", m->Table(TYPES));
  // The table is tested in the loop condition, so a module without types runs the body zero times
  // and Count is not called on null.
  for (int i = 0; m->Table(TYPES) && i < m->Table(TYPES)->Count(); ++i) {
    Type* t = TypeByNumber(i);
    if (!t) continue;
    PrintOwn(t);
    Out() << " " << t->GetName();
    for (int k = 0; k < 4; ++k) { Out() << " "; PrintIndex(Out(), t->GetTypeIndex(k)); }
    PrintPragmas(Out(), t->GetPragmas());
    Out() << "\n";
  }
  if (m->Table(TYPES)) Out() << "end:\n";
  Section("constants:", m->Table(CONSTANTS));
  for (int i = 0; m->Table(CONSTANTS) && i < m->Table(CONSTANTS)->Count(); ++i) {
    Constant* c = ConstantByNumber(i);
    if (!c) continue;
    PrintOwn(c);
    Out() << " " << c->GetName() << " ";
    PrintIndex(Out(), c->GetType());
    if (c->GetValue()) { Out() << " value: "; c->GetValue()->PrintJava(Out()); }
    PrintPragmas(Out(), c->GetPragmas());
    Out() << "\n";
  }
  if (m->Table(CONSTANTS)) Out() << "end:\n";
  Section("functions:", m->Table(FUNCTIONS));
  for (int i = 0; m->Table(FUNCTIONS) && i < m->Table(FUNCTIONS)->Count(); ++i) {
    Function* f = FunctionByNumber(i);
    if (!f) continue;
    PrintOwn(f);
    Out() << " " << f->GetName() << " (";
    PrintIndexList(Out(), f->GetArguments());
    Out() << ") : ";
    PrintIndex(Out(), f->GetResult());
    PrintPragmas(Out(), f->GetPragmas());
    Out() << "\n";
  }
  if (m->Table(FUNCTIONS)) Out() << "end:\n";
  Section("procedures:", m->Table(PROCEDURES));
  for (int i = 0; m->Table(PROCEDURES) && i < m->Table(PROCEDURES)->Count(); ++i) {
    Procedure* p = ProcedureByNumber(i);
    if (!p) continue;
    PrintOwn(p);
    Out() << " " << p->GetName() << " (";
    PrintIndexList(Out(), p->GetReferenceArguments());
    Out() << ") (";
    PrintIndexList(Out(), p->GetValueArguments());
    Out() << ")";
    PrintPragmas(Out(), p->GetPragmas());
    Out() << (p->IsAssignment() ? "\n-- assignment\n" : "\n");
  }
  if (m->Table(PROCEDURES)) Out() << "end:\n";
  Section("signals:", m->Table(SIGNALS));
  for (int i = 0; m->Table(SIGNALS) && i < m->Table(SIGNALS)->Count(); ++i)
    if (Signal* s = SignalByNumber(i)) PrintSignal(s);
  if (m->Table(SIGNALS)) Out() << "end:\n";
  if (EntryTable* t = m->Table(IMPLICATIONS)) {
    Section("implications:", t);
    for (int i = 0; i < t->Count(); ++i) {
      auto* e = static_cast<Implication*>(t->At(i));
      if (!e) continue;
      PrintOwn(e);
      Out() << " ";
      PrintIndex(Out(), e->GetFirst());
      Out() << " ";
      PrintIndex(Out(), e->GetSecond());
      PrintPragmas(Out(), e->GetPragmas());
      Out() << "\n";
    }
    Out() << "end:\n";
  }
  if (EntryTable* t = m->Table(EXCLUSIONS)) {
    Section("exclusions:", t);
    for (int i = 0; i < t->Count(); ++i) {
      auto* e = static_cast<Exclusion*>(t->At(i));
      if (!e) continue;
      PrintOwn(e);
      Out() << " (";
      PrintIndexList(Out(), e->GetSignals());
      Out() << ")";
      PrintPragmas(Out(), e->GetPragmas());
      Out() << "\n";
    }
    Out() << "end:\n";
  }
  Section("variables:", m->Table(VARIABLES));
  for (int i = 0; m->Table(VARIABLES) && i < m->Table(VARIABLES)->Count(); ++i) {
    Variable* v = VariableByNumber(i);
    if (!v) continue;
    PrintOwn(v);
    Out() << " ";
    PrintIndex(Out(), v->GetType());
    if (v->GetValue()) { Out() << " value: "; v->GetValue()->PrintJava(Out()); }
    PrintPragmas(Out(), v->GetPragmas());
    Out() << "\n-- variable " << i << ": name " << Name(v->GetName()) << ", sigval ";
    PrintIndex(Out(), v->GetSigval());
    Out() << ", sigbool ";
    PrintIndex(Out(), v->GetSigbool());
    Out() << (v->IsCount() ? ", count\n" : "\n");
  }
  if (m->Table(VARIABLES)) Out() << "end:\n";
  Section("tasks:", m->Table(TASKS));
  for (int i = 0; m->Table(TASKS) && i < m->Table(TASKS)->Count(); ++i) {
    Task* t = TaskByNumber(i);
    if (!t) continue;
    PrintOwn(t);
    Out() << " " << t->GetName() << " (";
    PrintIndexList(Out(), t->GetReferenceArguments());
    Out() << ") (";
    PrintIndexList(Out(), t->GetValueArguments());
    Out() << ")";
    PrintPragmas(Out(), t->GetPragmas());
    Out() << "\n-- task " << i << ": " << t->GetExecCount() << " execs, return signals ";
    PrintIndexList(Out(), t->GetReturnSignals());
    Out() << "\n";
  }
  if (m->Table(TASKS)) Out() << "end:\n";
  Section("execs:", m->Table(EXECS));
  for (int i = 0; m->Table(EXECS) && i < m->Table(EXECS)->Count(); ++i) {
    Exec* e = ExecByNumber(i);
    if (!e) continue;
    PrintOwn(e);
    Out() << " ";
    PrintIndex(Out(), e->GetTask());
    Out() << " ";
    PrintIndex(Out(), e->GetReturnSignal());
    Out() << " (";
    PrintIndexList(Out(), e->GetReferenceArguments());
    Out() << ") (";
    // Value arguments of an exec are whole expressions, whereas its reference arguments are plain
    // indexes, hence the two list printers.
    PrintExpressionList(Out(), e->GetValueArguments());
    Out() << ")";
    PrintPragmas(Out(), e->GetPragmas());
    Out() << "\n-- exec " << i << ": ordinal " << e->GetOrdinal() << "\n";
  }
  if (m->Table(EXECS)) Out() << "end:\n";
}

// Takes ownership of l and deletes it after printing. PrintActions passes the lists made by
// ReadVariables and WrittenVariables straight in, so a list that someone else still holds must not
// be given.
void PrintVariables(const char* label, IndexList* l) {
  Out() << " " << label << " ";
  PrintIndexList(Out(), *l, " ");
  delete l;
}

// Prints the actions twice over: first the section in source syntax, for the slots below FileCount
// only, then a comment line for each filled slot of the whole table. With FileCount 3 and Count 5
// the section covers slots 0 to 2, and the comment lines cover 0 to 4.
void PrintActions(Module* m) {
  ActionTable* t = m->Actions();
  if (t->FileCount() > 0) {
    Out() << "actions: " << t->FileCount() << "\n";
    for (int i = 0; i < t->FileCount(); ++i) {
      ActionEntry* e = t->At(i);
      if (!e) continue;
      Out() << i << ":";
      for (ActionBody* p = e->FirstPart(); p; p = p->Next()) {
        Out() << " ";
        p->PrintJava(Out());
        PrintPragmas(Out(), p->GetPragmas());
      }
      Out() << "\n";
    }
    Out() << "end:\n";
  }
  Out() << "-- action table: " << t->Count() << " slots, " << ModuleValues().generatedActions
        << " generated\n";
  for (int i = 0; i < t->Count(); ++i) {
    ActionEntry* e = t->At(i);
    if (!e) continue;
    Out() << "-- action " << i << ": number ";
    PrintIndex(Out(), e->GetGeneratedNumber());
    // Slots from FileCount on do not appear in the section above, so the body of the first part is
    // shown here.
    if (i >= t->FileCount()) {
      Out() << ", predefined ";
      e->FirstPart()->PrintJava(Out());
    }
    Out() << ", parts";
    for (ActionBody* p = e->FirstPart(); p; p = p->Next()) {
      Out() << " " << p->GetPosition() << "@";
      PrintIndex(Out(), p->GetGeneratedNumber());
      if (p->GetSourcePragma()->IsSet()) Out() << " lc " << p->GetSourcePragma()->Line();
      PrintVariables("reads", p->ReadVariables());
      PrintVariables("writes", p->WrittenVariables());
    }
    Out() << "\n";
  }
  // Groups list action indexes by use; empty ones are left out to keep the dump short.
  for (int g = 0; g < NUMBER_OF_ACTION_GROUPS; ++g) {
    if (ActionGroup(g).IsEmpty()) continue;
    Out() << "-- group " << ActionGroupName(g) << ": ";
    PrintIndexList(Out(), ActionGroup(g), " ");
    Out() << "\n";
  }
}

const char* NameOf(const char* s) { return s ? s : "?"; }

// The ssc5 form of an operand or right side.
void PrintSsc(std::ostream& o, Expression* e) {
  // Operands that are not calls have the same form in both syntaxes.
  if (!e->IsFunctionCall()) {
    e->PrintJava(o);
    return;
  }
  auto* call = static_cast<FunctionCallExpression*>(e);
  // Negation is written as a prefix, and its operand is printed by this function again so that
  // nested calls keep the ssc5 form.
  if (call->GetIndex() == PredefinedNot) {
    o << "!";
    PrintSsc(o, *call->Arguments().begin());
    return;
  }
  // A left-nested chain of one function prints flat.
  const Index f = call->GetIndex();
  std::string tail;
  Expression* cur = e;
  std::vector<Expression*> rights;
  // Walks down the first arguments while the function stays the same, and collects the second ones
  // from the outside in. For and(and(a, b), c), rights becomes c, b and cur ends at a; read
  // backwards this prints "and: (a, b, c)". Each call in the chain must have two arguments. A
  // chain nested on the right is not flattened: and(a, and(b, c)) prints "and: (a, and: (b, c))".
  while (cur->IsFunctionCall() && static_cast<FunctionCallExpression*>(cur)->GetIndex() == f) {
    auto* c = static_cast<FunctionCallExpression*>(cur);
    auto it = c->Arguments().begin();
    Expression* left = *it;
    ++it;
    rights.push_back(*it);
    cur = left;
  }
  o << (f == PredefinedAnd ? "and: (" : "or: (");
  PrintSsc(o, cur);
  for (auto r = rights.rbegin(); r != rights.rend(); ++r) {
    o << ", ";
    PrintSsc(o, *r);
  }
  o << ")";
}

}  // namespace

namespace {
HookObserver gObserver = nullptr;
// Does nothing while no observer is set. The hooks call it after their own output, so an observer
// finds that part of the dump already written; state is null except from ProcessorState.
void Observe(const char* hook, StateBase* state = nullptr) {
  if (gObserver) gObserver(hook, state);
}
}  // namespace

namespace common {
// Holds one observer at a time: a new one replaces the last, and null switches observing off.
void SetHookObserver(HookObserver observer) { gObserver = observer; }

// One object for the whole program, made at the first call. The reference can be written to, and
// printers read it at the moment they run, so options should be set before the read starts.
DumpOptions& TheDumpOptions() {
  static DumpOptions options;
  return options;
}
// Keeps the pointer without owning it: the stream must outlive all printing and must not be null,
// because Out() dereferences it.
void SetDumpStream(std::ostream* out) { gOut = out; }
}  // namespace common

// --- hooks -----------------------------------------------------------------------------

int ProcessorCheckFormat(const char* word) {
  // The word is stored even when it is then refused. It includes its colon, since the scanner
  // takes a colon directly behind a word as part of it; 0 means refused.
  gFormat = word;
  if (TheDumpOptions().refuseFormat) return 0;
  return gFormat == "oc5:" || gFormat == "ssc5:";
}

// The stream argument is ignored here and in the other hooks, since the dump goes to the stream
// set by SetDumpStream.
void ProcessorBeginModule(std::ostream*) {
  Module* m = CurrentModule();
  Out() << gFormat << (m->IsSequential() ? " sequential:" : "") << "\nmodule: " << m->GetName()
        << "\n";
  // Without this reset a second module in the same input would get no "dags:" or "states:" header.
  gDagsOpen = gStatesOpen = false;
  Observe("BeginModule");
}

// Runs when the declarations are complete, and writes halts after the actions. The closing comment
// line gives the signal counts per sort from ModuleValues and the list of input signals.
void ProcessorEndDeclarations(std::ostream*) {
  Module* m = CurrentModule();
  PrintDeclarations(m);
  PrintActions(m);
  if (EntryTable* t = m->Table(HALTS)) {
    Out() << "halts: " << t->Count() << "\n";
    for (int i = 0; i < t->Count(); ++i)
      if (IndexEntry* h = t->At(i)) {
        PrintOwn(h);
        PrintPragmas(Out(), h->GetPragmas());
        Out() << "\n";
      }
    Out() << "end:\n";
  }
  const ModuleValueSet& v = ModuleValues();
  Out() << "-- signals: " << v.inputs << " inputs, " << v.outputs << " outputs, " << v.sensors
        << " sensors, " << v.returns << " returns, " << v.locals << " locals, " << v.exceptions
        << " exceptions; input list ";
  PrintIndexList(Out(), ThePragmaDefaults().inputSignals, " ");
  Out() << "\n";
  Observe("EndDeclarations");
}

// Prints one sub dag or state, opening its section first if needed. This relies on all sub dags
// arriving before the first state: the first state closes the dags section with "end:" and opens
// the other one.
void ProcessorState(StateBase* s, std::ostream*) {
  const ModuleValueSet& v = ModuleValues();
  if (s->IsSubDag() && !gDagsOpen) {
    Out() << "dags: " << v.subDags << " calls: " << v.calls << "\n";
    gDagsOpen = true;
    // Kept so that the states header can subtract it.
    gDagCalls = v.calls;
  }
  if (!s->IsSubDag() && !gStatesOpen) {
    if (gDagsOpen) Out() << "end:\n";
    Out() << "states: " << v.states << " startpoint: " << v.startState;
    if (v.sinkState != -1) Out() << " sink: " << v.sinkState;
    // The total in v.calls includes those of the dags section, so they are taken off: with 7 in
    // all and 3 for the dags the header says 4. Without dags the full 7 is printed.
    Out() << " calls: " << v.calls - (gDagsOpen ? gDagCalls : 0) << "\n";
    gStatesOpen = true;
  }
  Out() << s->GetNumber() << ":";
  if (s->IsState()) PrintPragmas(Out(), static_cast<State*>(s)->GetHeadPragmas());
  Out() << "\n";
  s->GetTree()->PrintJava(Out());
  if (s->IsState()) PrintPragmas(Out(), static_cast<State*>(s)->GetTailPragmas());
  if (s->IsOpenSubDag()) Out() << " ;";
  Out() << "\n-- " << (s->IsState() ? "state " : s->IsOpenSubDag() ? "open dag " : "closed dag ")
        << s->GetNumber() << ": size " << s->GetTree()->CodeSize() << ", haltset ";
  PrintIndexList(Out(), s->GetHaltset(), " ");
  Out() << ", awaited ";
  PrintIndexList(Out(), s->GetAwaited(), " ");
  Out() << "\n";
  Observe("State", s);
}

// Finishes whichever body the module has: it closes the states section, or writes the nets or the
// equations in full, since those do not come through ProcessorState. With none of the three, a
// comment line says so.
void ProcessorEndBody(std::ostream*) {
  Module* m = CurrentModule();
  const ModuleValueSet& v = ModuleValues();
  if (gStatesOpen) {
    Out() << "end:\n-- automaton: " << v.subDags << " dags, " << v.states << " states, start "
          << v.startState << ", sink " << v.sinkState << ", calls " << v.calls << "\n";
  }
  if (!gStatesOpen && !m->Nets() && !m->Equations())
    Out() << "-- no body: start " << v.startState << ", sink " << v.sinkState << "\n";
  if (NetTable* t = m->Nets()) {
    // The user lists printed further down are computed by this call, so both depend on the same
    // option.
    if (TheDumpOptions().fanouts) t->ComputeFanouts();
    Out() << "nets: " << t->Count() << " registers: " << t->RegisterCount()
          << " signals: " << t->SignalCount() << "\n";
    for (int i = 0; i < t->Count(); ++i) {
      Net* n = t->NetAt(i);
      if (!n) continue;
      Out() << i << ": " << n->GetName();
      // Shared by the two branches below, which need the access list at different places; an empty
      // list prints nothing.
      auto access = [&] {
        if (n->GetAccess().IsEmpty()) return;
        Out() << " access: (";
        PrintIndexList(Out(), n->GetAccess(), " ");
        Out() << ")";
      };
      std::string kind = n->KindName();
      // An input net is written with its signal and action only; the other nets also print an
      // expression.
      if (auto* in = dynamic_cast<InputNet*>(n)) {
        Out() << " input: " << in->GetSignal() << " ift: " << in->GetAction();
        access();
      } else {
        // The first cast that succeeds picks the keyword. A net class derived from another one in
        // this chain has to be tested before its base, or it prints under the wrong word.
        if (auto* o = dynamic_cast<OutputNet*>(n)) Out() << " output: " << o->GetSignal() << " act: " << o->GetAction();
        else if (dynamic_cast<HaltingNet*>(n)) Out() << " halting:";
        else if (auto* r = dynamic_cast<ReturnNet*>(n)) Out() << " return: " << r->GetNumber();
        else if (auto* s = dynamic_cast<SingleNet*>(n)) Out() << " single: " << s->GetNumber();
        else if (auto* g = dynamic_cast<SignalNet*>(n)) Out() << " sig: " << g->GetNumber();
        else if (dynamic_cast<SelectincNet*>(n)) Out() << " selectinc:";
        else if (auto* f = dynamic_cast<IftNet*>(n)) Out() << " ift: " << f->GetAction();
        else if (auto* a = dynamic_cast<ActionNet*>(n)) Out() << " act: " << a->GetAction();
        else if (auto* h = dynamic_cast<HaltNet*>(n)) Out() << " halt: " << h->GetHalt();
        access();
        if (dynamic_cast<RegNet*>(n)) Out() << " reg: $" << n->Value();
        // The cast is unchecked: a net that is not an InputNet must have an NaryNetExpr as its
        // expression.
        auto* e = static_cast<NaryNetExpr*>(n->GetExpression());
        // One literal under operator code 1 is written bare, as in " !5". One literal under code 0
        // keeps "and: (5)", so the operator stays visible. Several literals are separated by
        // blanks: 4 and negated 7 give "and: (4 !7)".
        bool single = e->Literals().size() == 1 && e->OperatorCode() == 1;
        if (!single) Out() << (e->OperatorCode() == 0 ? " and: (" : " or: (");
        bool first = true;
        for (const NetLiteral& l : e->Literals()) {
          Out() << (first && !single ? "" : " ") << (l.negated ? "!" : "");
          PrintIndex(Out(), l.net);
          first = false;
        }
        if (!single) Out() << ")";
      }
      PrintPragmas(Out(), n->GetPragmas());
      Out() << "\n-- net " << i << ": " << kind << ", source " << (n->IsSource() ? 1 : 0)
            << ", operator " << n->OperatorCode() << ", value " << n->Value() << ", arity "
            << n->Arity() << ", lc " << n->GetSourceList().size();
      if (TheDumpOptions().fanouts) {
        Out() << ", positive ";
        PrintIndexList(Out(), n->PositiveUsers(), " ");
        Out() << ", negative ";
        PrintIndexList(Out(), n->NegativeUsers(), " ");
        Out() << ", access ";
        PrintIndexList(Out(), n->AccessUsers(), " ");
      }
      Out() << "\n";
    }
    // PrintSignal showed these lists when the declarations ended; printing them here too shows how
    // they stand after the nets were read.
    for (int i = 0; m->Table(SIGNALS) && i < m->Table(SIGNALS)->Count(); ++i) {
      Signal* s = SignalByNumber(i);
      if (!s) continue;
      for (int w = 0; w < 3; ++w) {
        if (!s->Incarnations(w).Count()) continue;
        static const char* const names[3] = {"sies", "sias", "sips"};
        Out() << "-- signal " << i << " " << names[w] << ":";
        PrintPragmas(Out(), &s->Incarnations(w));
        Out() << "\n";
      }
    }
    Out() << "end:\n-- nets: false " << t->GetFalseNet()->GetName() << " " << t->GetFalseNet()->Num()
          << ", true " << t->GetTrueNet()->GetName() << " " << t->GetTrueNet()->Num() << ", return ";
    PrintIndex(Out(), t->GetReturnNet());
    Out() << ", halting ";
    PrintIndex(Out(), t->GetHaltingNet());
    Out() << "\n";
  }
  if (SortedEquations* q = m->Equations()) {
    Out() << "equations: " << q->Count() << " registers: " << q->RegisterCount() << " return: ";
    PrintSsc(Out(), q->GetReturnOperand());
    Out() << " ";
    PrintIndex(Out(), q->GetReturnIndex());
    Out() << " halting: ";
    PrintSsc(Out(), q->GetHaltingOperand());
    Out() << "\n";
    q->PrintEquations(Out());
    // Declarations and initialisations are added to lines begun with "--". The printers they use
    // here write no line end, which keeps the whole list inside the comment.
    Out() << "end:\n-- wire variables: " << q->WireVariableCount() << "\n-- declarations:";
    q->PrintWireDeclarations(Out());
    q->PrintRegisterDeclarations(Out());
    Out() << "\n-- initialisations:";
    q->PrintRegisterInitialisations(Out());
    Out() << "\n";
  }
  Observe("EndBody");
}

void ProcessorNetworkBody(std::ostream*) { Observe("NetworkBody"); }

void ProcessorEndModule(std::ostream*) {
  Out() << "endmodule:\n";
  Observe("EndModule");
}

// --- emitters ------------------------------------------------------------------------------

namespace {
// Flushes standard output first, so that dump text written there comes before the message when
// both go to one place. It must not return, and ends through hubkit6::Fail.
[[noreturn]] void Stop(const std::string& text) {
  std::cout.flush();
  std::cerr << "ocdump: " << text << std::endl;
  hubkit6::Fail(1);
}
}  // namespace

void SyntaxErrorLastToken(const char* file, int line, const char* token) {
  Stop(std::string("syntax error: \"") + file + "\", line " + std::to_string(line) +
       ": last token \"" + token + "\"");
}
void ErrorBadOcVersion() { Stop("bad oc version"); }
void OptionDirnameMissing() { Stop("usage: -D dirname"); }
void OptionBasenameMissing() { Stop("usage: -B basename"); }
void SystemErrorOutOfMemory() { Stop("out of memory"); }
void SystemErrorCannotOpenInputFile(const char* name) {
  Stop(std::string("cannot open input file: ") + name);
}
void SystemErrorCannotOpenOutputFile(const char* name) {
  Stop(std::string("cannot open output file: ") + name);
}
void SystemErrorCannotHandleSubDags() { Stop("cannot handle sub dags"); }
void InternalError(const char* unit, int line, const char* text) {
  (void)line;  // the line of the check moves with every edit; the unit names the place
  Stop(std::string("internal error: ") + unit + ": " + text);
}
// Unlike the error emitters above, this one only reports and returns.
void InfoProducingCode(const char* module) {
  std::cerr << "ocdump: producing code for module: " << module << std::endl;
}
void ListAllMessages() { std::cout << "ocdump messages\n"; }

// --- bodies of the model's print operations ---------------------------------------------------

namespace common {

void IntegerExpression::PrintJava(std::ostream& o) { o << "#" << value_; }
// Puts back the f that the scanner takes off a FLOAT token, so 1.5f is written as #1.5f and reads
// again as a float, not a double.
void FloatExpression::PrintJava(std::ostream& o) { o << "#" << text_ << "f"; }
void DoubleExpression::PrintJava(std::ostream& o) { o << "#" << text_; }
void StringExpression::PrintJava(std::ostream& o) {
  o << "#";
  PrintQuoted(o, text_.c_str());
}
// A constant is written as @3 in general, but as plain 3 in a module with equations. The test for
// a current module lets the expression be printed when there is none.
void ConstantExpression::PrintJava(std::ostream& o) {
  o << (CurrentModule() && CurrentModule()->Equations() ? "" : "@");
  PrintIndex(o, constant_);
}
void SensorExpression::PrintJava(std::ostream& o) {
  o << "?";
  PrintIndex(o, sensor_);
}
void VariableExpression::PrintJava(std::ostream& o) { PrintIndex(o, variable_); }
// The function index comes first and the arguments follow in parentheses, as in "2(1, @3)"; nested
// calls recurse through PrintExpressionList.
void FunctionCallExpression::PrintJava(std::ostream& o) {
  PrintIndex(o, function_);
  o << "(";
  PrintExpressionList(o, arguments_);
  o << ")";
}
void ReferenceExpression::PrintJava(std::ostream& o) {
  expression_->PrintJava(o);
  o << "." << field_;
}
void EquationExpression::PrintJava(std::ostream& o) { o << equation_; }
void TestExpression::PrintJava(std::ostream& o) { o << "@" << number_; }

// Defines Self for each action class listed below; this processor returns the object itself and
// puts no class of its own in its place.
#define SELF(Kind) \
  ActionBody* Kind::Self() { return this; }
SELF(Present) SELF(Output) SELF(Call) SELF(Combine) SELF(Reset) SELF(If) SELF(Dsz) SELF(Start)
SELF(Kill) SELF(Suspend) SELF(Activate) SELF(Return) SELF(ActionRef) SELF(ChangeToClosedDag)
SELF(ChangeToOpenDag)
#undef SELF

bool Reset::IsSuppressed() const { return TheDumpOptions().suppressReset; }

void Present::PrintJava(std::ostream& o) { o << "present: "; PrintIndex(o, signal_); }
void Output::PrintJava(std::ostream& o) { o << "output: "; PrintIndex(o, signal_); }
// The first parentheses hold the variables passed by reference, the second the value expressions;
// both pairs are printed even when empty.
void Call::PrintJava(std::ostream& o) {
  o << "call: ";
  PrintIndex(o, procedure_);
  o << " (";
  PrintIndexList(o, references_);
  o << ") (";
  PrintExpressionList(o, values_);
  o << ")";
}
void Combine::PrintJava(std::ostream& o) {
  o << "combine: ";
  PrintIndex(o, signal_);
  o << " ";
  expression_->PrintJava(o);
}
void Reset::PrintJava(std::ostream& o) { o << "reset: "; PrintIndex(o, variable_); }
void If::PrintJava(std::ostream& o) { o << "if: "; condition_->PrintJava(o); }
void Dsz::PrintJava(std::ostream& o) { o << "dsz: "; PrintIndex(o, variable_); }
void Start::PrintJava(std::ostream& o) { o << "start: "; PrintIndex(o, GetExec()); }
void Kill::PrintJava(std::ostream& o) { o << "kill: "; PrintIndex(o, GetExec()); }
void Suspend::PrintJava(std::ostream& o) { o << "suspend: "; PrintIndex(o, GetExec()); }
void Activate::PrintJava(std::ostream& o) { o << "activate: "; PrintIndex(o, GetExec()); }
void Return::PrintJava(std::ostream& o) { o << "return: "; PrintIndex(o, GetExec()); }
void ActionRef::PrintJava(std::ostream& o) { o << "act: "; PrintIndex(o, action_); }
void ChangeToClosedDag::PrintJava(std::ostream& o) { o << "change to closed dag"; }
void ChangeToOpenDag::PrintJava(std::ostream& o) { o << "change to open dag"; }

namespace {
// Each number is followed by a blank, so the test or bracket printed next needs no separator and
// an empty list leaves no trace.
void PrintActionNumbers(std::ostream& o, const ActionTree& t) {
  for (const Index& i : t.GetActions()) o << i.RawNumber() << " ";
}
// The brackets tell the kind of leaf: actions 4 and 7 leading to state 12 give "4 7 <12>", a
// closed dag uses square brackets and an open dag braces. The line end after the comment is
// required: OpenTest prints ")" right after a branch, and on the same line the scanner would skip
// it as part of the comment.
void PrintLeaf(std::ostream& o, NewState& s, char open, char close) {
  PrintActionNumbers(o, s);
  o << open << s.GetTarget() << close;
  PrintPragmas(o, s.GetPragmas());
  o << "\n-- leaf " << open << s.GetTarget() << close << ": emitted ";
  PrintIndexList(o, s.GetEmitted(), " ");
  o << "; started ";
  PrintIndexList(o, s.GetStarted(), " ");
  o << "; killed ";
  PrintIndexList(o, s.GetKilled(), " ");
  o << "; suspended ";
  PrintIndexList(o, s.GetSuspended(), " ");
  o << "; activated ";
  PrintIndexList(o, s.GetActivated(), " ");
  o << "; size " << s.CodeSize();
  // A change action exists for the two dag leaves only, so a plain new state must not be asked for
  // its number.
  if (s.IsNewClosedDag() || s.IsNewOpenDag()) o << "; change " << s.ChangeActionNumber();
  o << "\n";
}
}  // namespace

void ActionTree::PrintJava(std::ostream& o) { PrintActionNumbers(o, *this); }
void LinearActionTree::PrintJava(std::ostream& o) { PrintActionNumbers(o, *this); }
void NewState::PrintJava(std::ostream& o) { PrintLeaf(o, *this, '<', '>'); }
void NewClosedDag::PrintJava(std::ostream& o) { PrintLeaf(o, *this, '[', ']'); }
// The code that follows the dag comes after the leaf and is printed when there is any.
void NewOpenDag::PrintJava(std::ostream& o) {
  PrintLeaf(o, *this, '{', '}');
  if (continuation_) continuation_->PrintJava(o);
}
// Writes the actions, the test, then both branches in parentheses, the "then" branch first, and at
// last the shared continuation if there is one. The recursion follows the tree, so nested tests
// appear inside the parentheses of their branch.
void OpenTest::PrintJava(std::ostream& o) {
  PrintActionNumbers(o, *this);
  PrintIndex(o, test_);
  o << "\n-- test ";
  PrintIndex(o, test_);
  o << ": size " << CodeSize() << ", jump " << ElseJumpSize() << (IsOpen() ? ", open" : "")
    << "\n(";
  then_->PrintJava(o);
  o << ")\n(";
  else_->PrintJava(o);
  o << ")\n";
  if (continuation_) continuation_->PrintJava(o);
}
// Prints like an open test; the qualified call avoids calling itself again, and the word "open" on
// the comment line depends on IsOpen.
void ClosedTest::PrintJava(std::ostream& o) { OpenTest::PrintJava(o); }

void WireEquation::PrintName(std::ostream& o) { o << NameOf(name_); }
// Declares a name only for a wire that has its own new variable. An inlined wire has none, and one
// that reuses a variable must not declare it a second time.
void WireEquation::PrintDeclaration(std::ostream& o) {
  if (!IsInlined() && newVariable_) o << " " << NameOf(name_);
}
// The equation itself is in ssc5 syntax. The comment line then shows how the wire is held: put
// into its users, standing for a register, or stored in a variable that is new or reused. Inlining
// is tested first, so it wins over the other two.
void WireEquation::Print(std::ostream& o) {
  o << GetNumber() << ": wire: ";
  PrintSsc(o, GetExpression());
  PrintPragmas(o, GetPragmas());
  o << "\n-- wire " << GetNumber() << ": users " << GetUsers() << ", ";
  if (IsInlined()) o << "inlined";
  else if (IsSynonym()) o << "synonym of register " << synonymRegister_ << " " << NameOf(name_);
  else o << "variable " << variable_ << (newVariable_ ? " new " : " reused ") << NameOf(name_);
  if (IsCopiedByRegister()) o << ", copied by a register";
  o << "\n";
}
// Intentionally empty: an action equation adds no name to the declarations.
void ActionEquation::PrintDeclaration(std::ostream&) {}
void ActionEquation::Print(std::ostream& o) {
  o << GetNumber() << ": act: " << actionNumber_ << " cond: ";
  PrintSsc(o, GetExpression());
  PrintPragmas(o, GetPragmas());
  o << "\n-- act " << GetNumber() << ": name ";
  PrintName(o);  // requires a "sequential:" module
  o << "\n";
}
void RegisterEquation::PrintName(std::ostream& o) { o << NameOf(name_); }
void RegisterEquation::PrintDeclaration(std::ostream& o) { o << " " << NameOf(name_); }
// The keyword carries the initial value: reg1 for a register that starts true, reg0 for one that
// starts false. The halt is written only when it is defined, so no "-" appears after "halt:".
void RegisterEquation::Print(std::ostream& o) {
  o << GetNumber() << (initiallyTrue_ ? ": reg1: " : ": reg0: ");
  PrintSsc(o, GetExpression());
  if (halt_.IsDefined()) o << " halt: " << halt_.RawNumber();
  PrintPragmas(o, GetPragmas());
  o << "\n-- register " << GetNumber() << ": number " << registerNumber_ << ", name "
    << NameOf(name_) << ", users " << GetUsers() << ", copies " << copied_
    << (synonym_ ? ", synonym" : "") << "\n";
}

// Number 3 becomes W3, or W[3] when variableArrays is set. The option is read at the call, so
// changing it between calls would mix both forms in one dump.
const char* WireVariableName(int n) {
  return PoolString(TheDumpOptions().variableArrays ? "W[%d]" : "W%d", n);
}
const char* RegisterVariableName(int n) {
  return PoolString(TheDumpOptions().variableArrays ? "R[%d]" : "R%d", n);
}
// Arrays are announced once as a whole; with separate variables there is nothing to allocate and
// nothing is printed.
void PrintWireArrayAllocation(std::ostream& o) {
  if (TheDumpOptions().variableArrays) o << " W[]";
}
void PrintRegisterArrayAllocation(std::ostream& o) {
  if (TheDumpOptions().variableArrays) o << " R[]";
}
// Starts with a blank and writes no line end, so that several initialisations can share the
// comment line begun in ProcessorEndBody.
void PrintRegisterInitialisation(std::ostream& o, RegisterEquation& r) {
  o << " " << r.GetName() << "=";
  r.InitialValue()->PrintJava(o);
}

}  // namespace common
