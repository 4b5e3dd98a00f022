// The passes that translate one sc module: declarations, signals, variables, nets in
// sorted order, then the memos that carry each variable to the next reaction.
#include "sctodc/TOLVA.h"

#include "sctodc/DCBuild.h"
#include "sctodc/Driver.h"
#include "sctodc/TolvaMessages.h"

namespace sctodc {

using namespace tessil;

namespace {
SinglePragmaList OnePragma(std::unique_ptr<SinglePragma> pragma) {
  SinglePragmaList list;
  list.append(std::move(pragma));
  return list;
}

SinglePragmaList Pure(const std::string& name) {
  return OnePragma(std::make_unique<ControlPragma>(name));
}
}  // namespace

// ---------------------------------------------------------------- connexion

TOLVAConnexion::TOLVAConnexion(int signals, int variables, int nets)
    : signals_(signals), variables_(variables), netFlows_(nets, nullptr), aliases_(nets) {}

// Fails when no base flow was ever set for the variable, so fromSignals and fromVariables must
// both have run before any net or action reads one. The index itself is not checked here;
// variableNumber does that for the callers.
DCFlow* TOLVAConnexion::getCurrentOccurrence(int variable) {
  const VariableOccurrences& record = variables_[variable];
  if (!record.exists) noDefinedFlow("TOLVAConnexion::getCurrentOccurrence");
  return record.newest ? record.newest : record.base;
}

// Earlier occurrences drop out of this record but stay in the package, where the equations that
// read them still refer to them. The base is left alone, because memoVariables needs both ends:
// after two assignments count is 2, newest is the second flow and base is still the value the
// reaction started with.
void TOLVAConnexion::addOccurrence(int variable, DCFlow* flow) {
  VariableOccurrences& record = variables_[variable];
  record.newest = flow;
  ++record.count;
}

// Sets exists, which getCurrentOccurrence tests; a variable that never comes through here cannot
// be read or assigned.
void TOLVAConnexion::setBaseFlow(int variable, DCFlow* flow) {
  VariableOccurrences& record = variables_[variable];
  record.exists = true;
  record.base = flow;
}

// ---------------------------------------------------------------- checked indexes

namespace {
// The number of a numbered index that names a set entry of the table.
template <class Table>
int CheckedNumber(const Table* table, const Index* index, const char* operation) {
  // The order of the tests matters: null is ruled out before the index is used, and the range
  // before the table is read. A numbered index inside the range still fails when its table entry
  // is empty, so callers may dereference the entry without another test.
  if (!index || !index->IsNum() || index->Value() < 0 || index->Value() >= table->Size() ||
      !table->Get(index->Value()))
    undefinedIndex(operation);
  return index->Value();
}
}  // namespace

// The operation name goes unchanged into the error message, so a failure is reported under the
// pass that asked, not under this helper.
int TOLVA::signalNumber(const Index* index, const char* operation) {
  return CheckedNumber(module_->GetSignalTable(), index, operation);
}

int TOLVA::variableNumber(const Index* index, const char* operation) {
  return CheckedNumber(module_->GetVariableTable(), index, operation);
}

Variable* TOLVA::variable(int number, const char* operation) {
  Variable* var = module_->GetVariableTable()->Get(number);
  if (!var) undefinedIndex(operation);
  return var;
}

Action* TOLVA::action(const Index* index, const char* operation) {
  ActionTable* actions = module_->GetActionTable();
  return actions->Get(CheckedNumber(actions, index, operation));
}

// Besides the numbered nets this accepts the predefined indexes 0 and 1. Callers must therefore
// ask isNumbered() before using value() as a net number: predefined 1 is not net 1.
DCIndex TOLVA::netIndex(const Index* index, const char* operation) {
  DCIndex net = toDCIndex(index);
  bool valid = (net.isNumbered() && net.value() >= 0 && net.value() < connexion_->netCount()) ||
               (net.isPredefined() && (net.value() == 0 || net.value() == 1));
  if (!valid) undefinedIndex(operation);
  return net;
}

// The signal number must already be checked, since signalFlows indexes its vector directly. A null
// presence means that fromSignals skipped the signal because it is no interface signal.
const TOLVAConnexion::SignalFlows& TOLVA::interfaceFlows(int signal, const char* operation) {
  const TOLVAConnexion::SignalFlows& flows = connexion_->signalFlows(signal);
  if (!flows.presence) unexpectedSignal(operation);
  return flows;
}

// ---------------------------------------------------------------- helpers

std::unique_ptr<DCFlow> TOLVA::netFlow(const std::string& name, int net, DCExprPtr value) {
  // The connexion gets a raw pointer while the caller still owns the flow. Moving the unique_ptr
  // into the package does not move the object, so the pointer stays good, but the caller must hand
  // the flow over and not drop it.
  auto flow = std::make_unique<DCFlow>(name, DCIndex::Predefined(0), std::move(value), Pure(name));
  connexion_->setNetFlow(net, flow.get());
  return flow;
}

// A null activation, the default, leaves the equation unconditional; otherwise the equation is
// tied to that flow.
void TOLVA::addEquation(const DCFlow* left, DCExprPtr right, const DCFlow* activation,
                        SinglePragmaList pragmas) {
  package_->addDefinition(
      std::make_unique<DCEquation>(left, std::move(right), activation, std::move(pragmas)));
}

DCFlow* TOLVA::addLocal(std::string name, DCIndex type, SinglePragmaList pragmas) {
  return package_->flows().addLocal(
      std::make_unique<DCFlow>(std::move(name), type, std::move(pragmas)));
}

std::string TOLVA::variableStem(int number) {
  bool counter = false;
  if (PragmaList* pragmas = module_->GetVariableTable()->Get(number)->Pragmas())
    for (Pragma* pragma : *pragmas)
      if (pragma->IsCount()) {
        counter = true;
        break;
      }
  return variableFlowName(number, counter);
}

// The count is read before addOccurrence raises it, so the first occurrence of a variable is named
// with 0 and the second with 1. Callers that need the previous value must fetch
// getCurrentOccurrence first, because afterwards it returns the new flow.
DCFlow* TOLVA::newOccurrence(int number, const char* operation) {
  int count = connexion_->occurrences(number).count;
  DCIndex type =
      package_->types().getDCTypeIndex(toDCIndex(variable(number, operation)->TypeIdx()), operation);
  DCFlow* flow = addLocal(occurrenceFlowName(variableStem(number), count), type);
  connexion_->addOccurrence(number, flow);
  return flow;
}

// ---------------------------------------------------------------- module

void TOLVA::init(ScModule* module) {
  module_ = module;
  package_ = std::make_unique<DCPackage>(module->Name());
  connexion_ = std::make_unique<TOLVAConnexion>(module->GetSignalTable()->Size(),
                                                module->GetVariableTable()->Size(),
                                                module->GetNetTable()->Size());
  package_->setNetMap(connexion_.get());
}

// The order of the passes is fixed. Signals and variables get their base flows first because the
// nets look them up; nets then add flows and occurrences, so flows are numbered after them; memos
// come last, when the newest occurrence of each variable is final.
void TOLVA::translate(bool inlineFlag) {
  const char* const operation = "TOLVA::translate";
  TypeTable* types = module_->GetTypeTable();
  FunctionTable* functions = module_->GetFunctionTable();
  int typeCount = types->Size();
  int functionCount = functions->Size();

  // The nets must follow their readers' order before aliases and flows are made.
  if (!module_->IsSorted()) ScSort(module_);
  // Aliases exist before any flow, so that aliased nets never get one.
  if (inlineFlag) connexion_->inlineNets(module_);

  std::vector<std::string> typeNames;
  typeNames.reserve(typeCount);
  for (int i = 0; i < typeCount; ++i) {
    Type* type = types->Get(i);
    if (!type) undefinedIndex(operation);
    typeNames.push_back(type->Name());
  }
  package_->types().init(std::move(typeNames));
  package_->functions().init(functionCount);
  DCTypeTable& dcTypes = package_->types();

  // Declarations hand out the string and undefined type numbers before any flow.
  ConstantTable* constants = module_->GetConstantTable();
  for (int i = 0; i < constants->Size(); ++i) {
    Constant* constant = constants->Get(i);
    if (!constant) undefinedIndex(operation);
    DCIndex type = toDCIndex(constant->TypeIdx());
    dcTypes.need(type);
    std::function<DCExprPtr()> value;
    // The value is converted only when the package calls the closure. The closure holds this
    // object and the module's expression by pointer, so both must still exist at that time. A
    // constant without a value leaves the function empty.
    if (Expr* expr = constant->Value()) value = [this, expr] { return dataToDCExpr(expr); };
    package_->addConstant({i, constant->Name(), type, std::move(value)});
  }
  for (int i = 0; i < functionCount; ++i) {
    Function* function = functions->Get(i);
    if (!function) undefinedIndex(operation);
    DCFunctionDecl decl{i, function->Name(), {}, toDCIndex(function->ResultIdx())};
    if (IndexList* args = function->Args())
      for (Index* arg : *args) decl.args.push_back(toDCIndex(arg));
    for (DCIndex arg : decl.args) dcTypes.need(arg);
    dcTypes.need(decl.result);
    package_->addFunction(std::move(decl));
  }
  ProcedureTable* procedures = module_->GetProcedureTable();
  for (int i = 0; i < procedures->Size(); ++i) {
    Procedure* procedure = procedures->Get(i);
    if (!procedure) undefinedIndex(operation);
    DCProcedureDecl decl{i, procedure->Name(), {}, {}};
    if (IndexList* values = procedure->ValArgs())
      for (Index* arg : *values) decl.values.push_back(toDCIndex(arg));
    if (IndexList* refs = procedure->RefArgs())
      for (Index* arg : *refs) decl.refs.push_back(toDCIndex(arg));
    for (DCIndex arg : decl.values) dcTypes.need(arg);
    for (DCIndex arg : decl.refs) dcTypes.need(arg);
    package_->addProcedure(std::move(decl));
  }

  // Sized by the net count, so that any checked net number has a bit.
  marks_ = std::make_unique<bitvector::DCBitVector>(connexion_->netCount());
  fromSignals();
  fromVariables();
  fromNets();
  package_->flows().numberFlows();
  memoVariables();
}

void TOLVA::print(DCLayout& layout) { package_->print(layout); }

void TOLVA::printImport(DCPrinter& printer) {
  hubkit6::OutputFile& file = printer.openImportFile(importFileName(package_->name()));
  printLustreImport(file.Stream(), *package_);
  printer.closeImportFile();
}

// ---------------------------------------------------------------- signals and variables

void TOLVA::fromSignals() {
  const char* const operation = "TOLVA::fromSignals";
  SignalTable* signals = module_->GetSignalTable();
  DCFlowTable& flows = package_->flows();
  for (int i = 0; i < signals->Size(); ++i) {
    Signal* signal = signals->Get(i);
    if (!signal || !signal->IsInterface()) continue;
    const std::string name = signal->Name();
    // An input-output signal counts as an output here, so its presence and value are flows that
    // this node defines.
    bool output = signal->IsOutput() || signal->IsInputOutput();
    auto presence = std::make_unique<DCFlow>(name, DCIndex::Predefined(0), Pure(name));
    DCFlow* p = output ? flows.addOutput(std::move(presence)) : flows.addInput(std::move(presence));
    TOLVAConnexion::SignalFlows& record = connexion_->signalFlows(i);
    // Clears the value too, so a pure signal, which leaves the loop at the IsValued test, keeps a
    // null value flow.
    record = {p, nullptr};
    Index* status = signal->BoolIdx();
    // The status variable of a signal shares the presence flow as its base, so reading the status
    // reads the presence.
    if (status && status->IsDefined()) connexion_->setBaseFlow(variableNumber(status, operation), p);
    if (!signal->IsValued()) continue;
    int var = variableNumber(signal->VariableIdx(), operation);
    DCIndex type =
        package_->types().getDCTypeIndex(toDCIndex(variable(var, operation)->TypeIdx()), operation);
    auto value = std::make_unique<DCFlow>(signalDataName(name), type,
                                          OnePragma(std::make_unique<ValuePragma>(name)));
    if (output) {
      record.value = flows.addOutput(std::move(value));
      // The base of an output's variable is a separate local, not the output flow. The local
      // carries the value from the previous reaction, while the output is defined from the current
      // occurrence by the output nets.
      connexion_->setBaseFlow(var, addLocal(signalRegName(name), type));
    } else {
      record.value = flows.addInput(std::move(value));
      connexion_->setBaseFlow(var, record.value);
    }
  }
}

bool TOLVA::isSignalVariable(Variable* var) {
  const char* const operation = "TOLVA::isSignalVariable";
  SignalTable* signals = module_->GetSignalTable();
  auto interfaceSignal = [&](int number) {
    if (number < 0 || number >= signals->Size() || !signals->Get(number)) undefinedIndex(operation);
    return signals->Get(number)->IsInterface();
  };
  SigBoolPragma* status = FindSigBoolPragma(var->Pragmas());
  SigValPragma* value = FindSigValPragma(var->Pragmas());
  return (status && interfaceSignal(status->SignalNumber())) ||
         (value && interfaceSignal(value->SignalNumber()));
}

void TOLVA::fromVariables() {
  const char* const operation = "TOLVA::fromVariables";
  VariableTable* variables = module_->GetVariableTable();
  for (int i = 0; i < variables->Size(); ++i) {
    Variable* var = variables->Get(i);
    if (!var || isSignalVariable(var)) continue;
    DCIndex type = package_->types().getDCTypeIndex(toDCIndex(var->TypeIdx()), operation);
    DCExprPtr value;
    // Without an initial expression the flow is made with a null value.
    if (var->Value()) value = dataToDCExpr(var->Value());
    DCFlow* flow = package_->flows().addLocal(
        std::make_unique<DCFlow>(variableStem(i), type, std::move(value)));
    connexion_->setBaseFlow(i, flow);
  }
}

// Closes the loop between reactions: the base flow takes, one reaction later, what the newest
// occurrence holds now. With occurrences A then B on base V, the memo feeds B into V and A is only
// a step between them. A variable that was never assigned gets no memo.
void TOLVA::memoVariables() {
  for (int i = 0; i < module_->GetVariableTable()->Size(); ++i) {
    const TOLVAConnexion::VariableOccurrences& record = connexion_->occurrences(i);
    if (record.count > 0)
      package_->addDefinition(std::make_unique<DCMemo>(record.base, makeFlowRef(record.newest)));
  }
}

// ---------------------------------------------------------------- nets

void TOLVA::fromNets() {
  NetTable* nets = module_->GetNetTable();
  for (int i = 0; i < nets->Size(); ++i) {
    Net* net = nets->Get(i);
    // Numbers the text left out hold dumb nets: they stand for nothing.
    if (!net || net->IsDumb()) continue;
    // The first test that holds decides, so a trace net is treated as a standard net whatever else
    // it answers to. The casts to IftNet and ActionNet rest on the test in the same line.
    if (net->IsTrace()) fromStdNet(net, i);
    else if (net->IsControl()) fromControlNet(net, i);
    else if (net->IsInputPresence() || net->IsInputUpdated()) fromInpNet(net, i);
    else if (net->IsIft()) fromIftNet(static_cast<IftNet*>(net), i);
    else if (net->IsOutputPresence()) fromOutpNet(net, i);
    else if (net->IsOutputUpdated()) fromOutuNet(net, i);
    else if (net->IsAction()) fromActionNet(static_cast<ActionNet*>(net), i);
    else if (net->IsRegister()) fromRegNet(net, i);
    else fromStdNet(net, i);
  }
}

void TOLVA::fromStdNet(Net* net, int n) {
  // An aliased net gets no flow and no equation, since its readers use the alias.
  const NetAlias* alias = connexion_->netAlias(n);
  if (!alias) {
    std::unique_ptr<DCFlow> flow = netFlow(netFlowName(net, n), n);
    DCExprPtr expr = toDCExpr(net->GetExpr());
    DCFlow* f = package_->flows().addLocal(std::move(flow));
    addEquation(f, std::move(expr));
    addDependence(f, net->AccessList());
    return;
  }
  // The constant test must come first: a constant alias has a predefined index whose value would
  // otherwise be looked up as a net number. For any other alias the target must already have its
  // flow, so it has to stand earlier in the sorted order.
  if (!isConstantRef(alias->net, alias->negated) && !connexion_->netFlow(alias->net.value()))
    noFlowForNet(net->Name());
}

// A control net comes from outside the node: it becomes an input and gets no equation.
void TOLVA::fromControlNet(Net* net, int n) {
  if (connexion_->netAlias(n)) return;
  package_->flows().addInput(netFlow(netFlowName(net, n), n));
}

// The net's flow just copies the signal's presence flow; the net's own expression is not read.
void TOLVA::fromInpNet(Net* net, int n) {
  const char* const operation = "TOLVA::fromInpNet";
  const DCFlow* presence = interfaceFlows(signalNumber(net->SignalIdx(), operation), operation).presence;
  DCFlow* f = package_->flows().addLocal(netFlow(netFlowName(net, n), n));
  addEquation(f, makeFlowRef(presence));
}

// The net is true when it is reached and its test holds. For an ift action the test is the data
// expression; for a dsz action it is the decremented counter being zero, which also makes a new
// occurrence of the counter.
void TOLVA::fromIftNet(IftNet* net, int n) {
  const char* const operation = "TOLVA::fromIftNet";
  DCExprPtr e = toDCExpr(net->GetExpr());
  DCFlow* f = package_->flows().addLocal(netFlow(netFlowName(net, n), n));
  Action* act = action(net->GetActionId() ? net->GetActionId()->GetAction() : nullptr, operation);
  if (act->IsIft()) {
    addEquation(f, makeAnd(std::move(e), dataToDCExpr(static_cast<IftAction*>(act)->GetExpr())));
  } else if (act->IsDsz()) {
    int v = variableNumber(static_cast<DszAction*>(act)->VariableIdx(), operation);
    DCFlow* current = connexion_->getCurrentOccurrence(v);
    int count = connexion_->occurrences(v).count;
    DCFlow* next = addLocal(dszFlowName(current->name(), count), current->type());
    connexion_->addOccurrence(v, next);
    // The condition is needed twice and makeCond consumes the original, so a copy is taken first.
    DCExprPtr test = e->clone();
    // With the counter at 1 and the net reached, next is 0 and f is true. When the net is not
    // reached, next repeats the current value and f is false, even if the counter already stands
    // at 0.
    addEquation(next, makeCond(std::move(e), makeDecrement(makeFlowRef(current)), makeFlowRef(current)));
    addEquation(f, makeAnd(std::move(test), makeIsZero(makeFlowRef(next))));
  } else {
    unexpectedAction(operation);
  }
  addDependence(f, net->AccessList());
}

// Makes no local flow: the signal's presence output itself stands for the net, so later readers of
// net n refer to the output. A valued signal also gets an equation that copies the variable's
// current occurrence to the value output.
void TOLVA::fromOutpNet(Net* net, int n) {
  const char* const operation = "TOLVA::fromOutpNet";
  Signal* signal = module_->GetSignalTable()->Get(signalNumber(net->SignalIdx(), operation));
  // An output action on an input signal would define an input flow.
  if (!signal->IsOutput() && !signal->IsInputOutput()) unexpectedSignal(operation);
  const TOLVAConnexion::SignalFlows& flows = interfaceFlows(net->SignalIdx()->Value(), operation);
  connexion_->setNetFlow(n, flows.presence);
  auto d = std::make_unique<DCEquation>(flows.presence, toDCExpr(net->GetExpr()));
  if (signal->IsPure()) {
    package_->addDefinition(std::move(d));
  } else {
    Index* var = signal->VariableIdx();
    if (!var || !var->IsDefined() || !flows.value) unexpectedSignal(operation);
    DCFlow* current = connexion_->getCurrentOccurrence(variableNumber(var, operation));
    // Counting definitions from 0, this is the position of the value equation added right after
    // this one: with 4 definitions so far, the presence equation takes place 4 and the value
    // equation place 5. No other definition may be added between the two.
    d->pragmas().append(std::make_unique<MovPragma>(package_->definitionCount() + 1));
    package_->addDefinition(std::move(d));
    addEquation(flows.value, makeFlowRef(current), nullptr,
                OnePragma(std::make_unique<IsMovPragma>()));
  }
  addDependence(flows.presence, net->AccessList());
}

// Updates the value output without touching the presence: the net keeps a local flow of its own,
// and that flow is the activation of the value equation.
void TOLVA::fromOutuNet(Net* net, int n) {
  const char* const operation = "TOLVA::fromOutuNet";
  std::unique_ptr<DCFlow> flow = netFlow(netFlowName(net, n), n);
  DCExprPtr expr = toDCExpr(net->GetExpr());
  DCFlow* f = package_->flows().addLocal(std::move(flow));
  addEquation(f, std::move(expr));
  int s = signalNumber(net->SignalIdx(), operation);
  Signal* signal = module_->GetSignalTable()->Get(s);
  const TOLVAConnexion::SignalFlows& flows = interfaceFlows(s, operation);
  // A pure signal has no value to update, and an input's value is no output.
  if ((!signal->IsOutput() && !signal->IsInputOutput()) || !signal->IsValued() || !signal->VariableIdx()->IsDefined() || !flows.value)
    unexpectedSignal(operation);
  DCFlow* current = connexion_->getCurrentOccurrence(variableNumber(signal->VariableIdx(), operation));
  addEquation(flows.value, makeFlowRef(current), f);
  addDependence(f, net->AccessList());
}

// Finds the flow that activates the action, then emits the action's code under it. The flow is
// either that of the net's alias or one made here with its own equation.
void TOLVA::fromActionNet(ActionNet* net, int n) {
  const char* const operation = "TOLVA::fromActionNet";
  const NetAlias* alias = connexion_->netAlias(n);
  const DCFlow* activation = nullptr;
  // An action acts on a flow: only a plain alias names one. A net whose alias is a
  // constant or a negated reference keeps its own flow, so that it keeps its polarity.
  if (alias && !alias->negated && !isConstantRef(alias->net, alias->negated)) {
    activation = connexion_->netFlow(alias->net.value());
    if (!activation) noFlowForNet(net->Name());
  } else {
    std::unique_ptr<DCFlow> flow = netFlow(netFlowName(net, n), n);
    DCExprPtr expr = toDCExpr(net->GetExpr());
    DCFlow* f = package_->flows().addLocal(std::move(flow));
    addEquation(f, std::move(expr));
    addDependence(f, net->AccessList());
    activation = f;
  }
  Action* act = action(net->GetActionId() ? net->GetActionId()->GetAction() : nullptr, operation);
  // A reset action emits nothing and gives no warning. Other kinds without code only warn, and the
  // translation goes on with the net's flow in place.
  if (act->IsCombine()) fromCombineAction(static_cast<CombineAction*>(act), activation);
  else if (act->IsCall()) fromCallAction(static_cast<CallAction*>(act), net, activation);
  else if (!act->IsReset()) noSpecificCode(actionKindName(act));
}

// Defines the next occurrence as the combine function applied to the current value and the new one
// when activated, and as the current value otherwise. Repeated emissions chain: with base b and
// active values 3 and 4, the results are f(b, 3) and then f(f(b, 3), 4).
void TOLVA::fromCombineAction(CombineAction* action, const DCFlow* activation) {
  const char* const operation = "TOLVA::fromCombineAction";
  Signal* signal = module_->GetSignalTable()->Get(signalNumber(action->SignalIdx(), operation));
  if (!signal->IsMultiple()) unexpectedSignal(operation);
  int v = variableNumber(signal->VariableIdx(), operation);
  DCFlow* current = connexion_->getCurrentOccurrence(v);
  DCFlow* next = newOccurrence(v, operation);
  DCIndex combine = package_->functions().getDCFunctionIndex(toDCIndex(signal->CombineIdx()));
  std::vector<DCExprPtr> args;
  args.push_back(makeFlowRef(current));
  args.push_back(dataToDCExpr(action->GetExpr()));
  addEquation(next, makeCond(makeFlowRef(activation),
                             std::make_unique<DCFunCall>(combine, std::move(args)),
                             makeFlowRef(current)));
}

// Predefined procedures become one conditional equation. A numbered procedure becomes a call
// active on the activation, plus one copying equation per reference argument active on its
// negation, so each result is defined in both cases.
void TOLVA::fromCallAction(CallAction* action, Net* net, const DCFlow* activation) {
  const char* const operation = "TOLVA::fromCallAction";
  Index* procedure = action->ProcedureIdx();
  IndexList* refs = action->RefArgs();
  ExprList* values = action->ValArgs();
  ProcedureTable* procedures = module_->GetProcedureTable();
  if (procedure->IsPredefined()) {
    // The assignment procedures: the first reference takes the first value.
    if (procedure->Value() < 0 || procedure->Value() >= procedures->PredefinedSize() || !refs ||
        refs->IsEmpty() || !values || values->IsEmpty())
      undefinedIndex(operation);
    int v = variableNumber(refs->Get(0), operation);
    DCFlow* current = connexion_->getCurrentOccurrence(v);
    // Built before newOccurrence is called, so an assignment that reads its own variable, such as
    // v := v + 1, takes the previous occurrence and not the flow being defined.
    DCExprPtr x = makeCond(makeFlowRef(activation), dataToDCExpr(values->Get(0)), makeFlowRef(current));
    addEquation(newOccurrence(v, operation), std::move(x));
    return;
  }
  // An empty table entry needs no test here, because translate has already rejected any while
  // declaring the procedures.
  if (!procedure->IsNum() || procedure->Value() < 0 || procedure->Value() >= procedures->Size())
    undefinedIndex(operation);
  std::string notName = notFlowName(net->Id()->GetIdent()->Name());
  DCFlow* notActivation = addLocal(notName, DCIndex::Predefined(0), Pure(notName));
  addEquation(notActivation, makeNot(makeFlowRef(activation)));
  // The value arguments read the variables as they are before the call.
  std::vector<DCExprPtr> args;
  if (values)
    for (Expr* value : *values) args.push_back(dataToDCExpr(value));
  std::vector<const DCFlow*> results;
  if (refs)
    for (Index* ref : *refs) {
      // Each reference gets its own occurrence in argument order; results must keep that order,
      // since it is handed to the call as its list of results.
      int v = variableNumber(ref, operation);
      DCFlow* current = connexion_->getCurrentOccurrence(v);
      DCFlow* next = newOccurrence(v, operation);
      results.push_back(next);
      // When the call does not happen, the variable keeps its value.
      addEquation(next, makeFlowRef(current), notActivation);
    }
  package_->addDefinition(std::make_unique<DCProccall>(toDCIndex(procedure), std::move(args),
                                                       std::move(results), activation));
}

// The expression is cast without a test, so the caller must have checked that it is a register, as
// fromRegNet does. Both the name and the initial value 1 are required; a register of that name
// starting at 0 is an ordinary one.
bool TOLVA::isBootRegister(Net* net) {
  const RegNetExpr* reg = static_cast<const RegNetExpr*>(net->GetExpr());
  return std::string(net->Id()->GetIdent()->Name()) == kBootRegisterName && reg->Init() == 1;
}

void TOLVA::fromRegNet(Net* net, int n) {
  const char* const operation = "TOLVA::fromRegNet";
  const NetExpr* expr = net->GetExpr();
  if (!expr || !expr->IsReg()) wrongExpressionSort(operation);
  const RegNetExpr* reg = static_cast<const RegNetExpr*>(expr);
  std::string name = netFlowName(net, n);
  if (isBootRegister(net))
    package_->setNodePragmas(OnePragma(std::make_unique<BootRegisterPragma>(name)));
  // The initial value goes into the flow, and the memo below supplies the value for later
  // reactions.
  DCFlow* f = package_->flows().addLocal(netFlow(name, n, reg->Init() == 0 ? makeFalse() : makeTrue()));
  DCIndex input = netIndex(reg->NetIdx(), operation);
  DCExprPtr value;
  // Only a numbered input may be looked up; the value of a predefined index is not a net number.
  const NetAlias* alias = input.isNumbered() ? connexion_->netAlias(input.value()) : nullptr;
  if (alias) value = refToDCExpr(alias->net, alias->negated);
  else value = std::make_unique<DCNetRef>(input);
  // Applied on top of any negation in the alias, so a negated register on a negated alias of x
  // gives not (not x), which is x.
  if (reg->IsNegated()) value = makeNot(std::move(value));
  package_->addDefinition(std::make_unique<DCMemo>(f, std::move(value)));
  addDependence(f, net->AccessList());
}

}  // namespace sctodc
