// Indexed tables: storage with overflow lists, checked access, printing, renumbering,
// and the predefined contents of the typed tables.
#include "tessil/QuorinTable.h"

#include <cassert>
#include <string>

namespace tessil {

// ---- QuorinTable

QuorinTable::QuorinTable() {}

// Only the count is set; the slots grow later. Numbers below the count are thus in range before
// anything is stored there.
QuorinTable::QuorinTable(int declaredCount) {
  if (declaredCount < 0) ReportError("QuorinTable : negative declared count");
  _numbered.count = declaredCount;
}

// The table owns its entries, so an object may sit in one slot only. Unset slots are null and
// harmless to delete.
QuorinTable::~QuorinTable() {
  for (QuorinObject* obj : _numbered.slots) delete obj;
  for (QuorinObject* obj : _predefined.slots) delete obj;
}

// Must run once, before any predefined entry is stored, because storing $0 would already raise the
// count.
void QuorinTable::ReservePredefined(int count) {
  assert(_predefined.count == 0 && count >= 0);
  _predefined.count = count;
}

// Growing fills the gap with null: storing at 4 in an empty part makes five slots, of which 0 to 3
// are unset. The count is left to the caller.
void QuorinTable::Part::Put(int n, QuorinObject* obj) {
  if (n >= static_cast<int>(slots.size())) slots.resize(n + 1, nullptr);
  slots[n] = obj;  // a replaced object is not destroyed
}

// With a count of 3, index 1 fills or replaces a slot, index 3 appends and raises the count to 4,
// and index 5 is an error. This keeps the numbers free of holes beyond the declared range.
void QuorinTable::Store(QuorinObject* obj, int v, Part& part) {
  if (v > part.count)
    ReportError("QuorinTable::Set : trying to set a nonconsecutive extra object");
  if (v == part.count) ++part.count;
  part.Put(v, obj);
}

// The entry's own index decides both the part and the slot, so it must be defined before the call.
// A null object gets the same error as an undefined index.
void QuorinTable::Set(QuorinObject* obj) {
  Index* idx = obj ? obj->OwnIndex() : nullptr;
  if (!idx || idx->IsUndefined())
    ReportError("QuorinTable::Set : trying to set an object with an undefined index.");
  const int v = idx->Value();
  if (v < 0) ReportError("QuorinTable::Set : index " + std::to_string(v) + " out of range");
  Store(obj, v, idx->IsNum() ? _numbered : _predefined);
}

// Places an object by an explicit number, not by its own index, which lets SetDumb store nets
// built without one. It never extends the count.
void QuorinTable::PutNumbered(int n, QuorinObject* obj) {
  if (n < 0 || n >= _numbered.count)
    ReportError("QuorinTable::Set : index " + std::to_string(n) + " out of range (table size " +
                std::to_string(_numbered.count) + ")");
  _numbered.Put(n, obj);
}

QuorinObject* QuorinTable::Get(int n) const {
  // The limit is the count, not the number of slots, which may still be smaller.
  if (n < 0 || n >= _numbered.count)
    ReportError("QuorinTable::Get : index " + std::to_string(n) + " out of range (table size " +
                std::to_string(_numbered.count) + ")");
  return _numbered.At(n);
}

QuorinObject* QuorinTable::GetPredefined(int n) const {
  if (n < 0 || n >= _predefined.count)
    ReportError("QuorinTable::Get : index $" + std::to_string(n) +
                " out of range (predefined size " + std::to_string(_predefined.count) + ")");
  return _predefined.At(n);
}

QuorinObject* QuorinTable::Get(const Index* index) const {
  if (!index || !index->IsDefined())
    ReportError("QuorinTable::Get : trying to access an undefined index");
  if (index->IsNum()) return Get(index->Value());
  if (index->IsPredefined()) return GetPredefined(index->Value());
  return nullptr;
}

// Returns a copy padded with null up to the count, so positions equal entry numbers and the table
// may change while a caller loops over it. The objects still belong to the table.
std::vector<QuorinObject*> QuorinTable::Numbered() const {
  std::vector<QuorinObject*> objects(_numbered.slots);
  objects.resize(_numbered.count, nullptr);
  return objects;
}

// The number is not reserved: two calls without a Set between them give equal indexes. Each result
// is a new object that the caller must hand to an owner or delete.
Index* QuorinTable::NextNumIndex() const { return new NumIndex(_numbered.count); }
Index* QuorinTable::NextPredefinedIndex() const { return new PredefinedIndex(_predefined.count); }

// The index still belongs to the entry, so the caller must not delete it. An unset slot gives
// null.
Index* QuorinTable::IndexOf(int n) const {
  QuorinObject* obj = Get(n);
  return obj ? obj->OwnIndex() : nullptr;
}

// Writes numbered entries only; the predefined ones that table constructors add are left out.
void QuorinTable::Print(std::ostream& os) const {
  PrintHeader(os);
  // Slots declared but never set are skipped.
  for (QuorinObject* obj : _numbered.slots)
    if (obj) obj->PrintEntry(os);
  os << "end:\n\n";
}

// The map gives the new number for each old one: {2, 0, 1} turns slots A, B, C into B, C, A. It
// must be one-to-one, as the asserts check only the range and a repeated target would drop an
// object. The entries' own indexes are not changed here.
void QuorinTable::Renumber(int MapTableSize, const int* map) {
  assert(Size() == MapTableSize);
  const int size = _numbered.count;
  // A separate vector is needed because moving in place would overwrite entries not yet moved.
  std::vector<QuorinObject*> moved(size, nullptr);
  for (int n = 0; n < static_cast<int>(_numbered.slots.size()); ++n) {
    assert((map[n] >= 0) && (map[n] < size));
    moved[map[n]] = _numbered.slots[n];
  }
  _numbered.slots.swap(moved);
}

// ---- Typed tables

InstanceTable::InstanceTable(int declaredCount, Index* root)
    : TypedTable<Instance>(declaredCount), _root(root) {}

InstanceTable::~InstanceTable() { delete _root; }

void InstanceTable::PrintHeader(std::ostream& os) const {
  os << "instances: " << Size() << "\nroot: ";
  PrintIndex(os, _root);
  os << '\n';
}

namespace {
// Makes a new index on each call, since every entry deletes its own and none can be shared.
Index* P(int n) { return new PredefinedIndex(n); }

IndexList* PList(std::initializer_list<int> types) {
  IndexList* list = new IndexList();
  for (int t : types) list->Append(P(t));
  return list;
}
}  // namespace

TypeTable::TypeTable(int declaredCount) : TypedTable<Type>(declaredCount) {
  struct Row {
    const char* name;
    // These are $ numbers that must match the other predefined tables: assign names a
    // ProcedureTable entry, the rest name FunctionTable entries. For "string", 22, 23 and 24 are
    // the "eq", "ne" and "cond" rows that take type $2.
    int assign, eq, ne, cond;
  };
  static const Row rows[] = {{"int", 0, 0, 1, 2},
                             {"integer", 1, 6, 7, 8},
                             {"string", 2, 22, 23, 24},
                             {"float", 3, 25, 26, 27},
                             {"double", 4, 37, 38, 39}};
  ReservePredefined(5);
  for (int k = 0; k < 5; ++k) {
    const Row& r = rows[k];
    Set(new Type(P(k), new Ident(r.name), P(r.assign), P(r.eq), P(r.ne), P(r.cond), nullptr));
  }
}

void TypeTable::PrintHeader(std::ostream& os) const { os << "types: " << Size() << '\n'; }

ConstantTable::ConstantTable(int declaredCount) : TypedTable<Constant>(declaredCount) {
  ReservePredefined(2);
  Set(new Constant(P(0), new Ident("0"), P(0), nullptr));
  Set(new Constant(P(1), new Ident("1"), P(0), nullptr));
}

void ConstantTable::PrintHeader(std::ostream& os) const {
  os << "constants: " << Size() << '\n';
}

FunctionTable::FunctionTable(int declaredCount) : TypedTable<Function>(declaredCount) {
  struct Row {
    const char* name;
    std::initializer_list<int> args;
    int result;  // -1: undefined
  };
  // Float ($3) operators at $25 to $36; the double ($4) ones repeat them at $37 to $48.
  static const char* const realNames[] = {"eq",   "ne",    "cond",  "lt",  "le", "gt",
                                          "ge",   "plus",  "minus", "times", "div", "uminus"};
  // 25 rows from the table below plus 12 operators for each of two types make 49, which the assert
  // at the end confirms.
  ReservePredefined(49);
  // A row's position is its $ number, so rows must not be moved or removed: the numbers in
  // TypeTable point here. The "dumb" rows fill $19 to $21 and keep "eq" on strings at $22.
  const Row rows[] = {
      {"eq", {0, 0}, 0},      {"ne", {0, 0}, 0},      {"cond", {0, 0, 0}, 0},
      {"or", {0, 0}, 0},      {"and", {0, 0}, 0},     {"not", {0}, 0},
      {"eq", {1, 1}, 0},      {"ne", {1, 1}, 0},      {"cond", {0, 1, 1}, 1},
      {"lt", {1, 1}, 0},      {"le", {1, 1}, 0},      {"gt", {1, 1}, 0},
      {"ge", {1, 1}, 0},      {"plus", {1, 1}, 1},    {"minus", {1, 1}, 1},
      {"mult", {1, 1}, 1},    {"mod", {1, 1}, 1},     {"div", {1, 1}, 1},
      {"uminus", {1}, 1},     {"dumb", {}, -1},       {"dumb", {}, -1},
      {"dumb", {}, -1},       {"eq", {2, 2}, 1},      {"ne", {2, 2}, 1},
      {"cond", {0, 2, 2}, 2},
  };
  int k = 0;
  for (const Row& r : rows) {
    Index* result = r.result < 0 ? static_cast<Index*>(new UndefinedIndex()) : P(r.result);
    Set(new Function(P(k), new Ident(r.name), PList(r.args), result, nullptr));
    ++k;
  }
  // k runs on from 25, so type 4 with i = 9 stores "times" at 25 + 12 + 9 = $46.
  for (int t = 3; t <= 4; ++t) {
    for (int i = 0; i < 12; ++i) {
      IndexList* args;
      int result = t;
      if (i == 2)
        args = PList({0, t, t});
      else if (i == 11)
        args = PList({t});
      else
        args = PList({t, t});
      // Comparisons, at i = 0, 1 and 3 to 6, return $0; "cond" and the arithmetic operators return
      // the operand type.
      if (i <= 1 || (i >= 3 && i <= 6)) result = 0;
      Set(new Function(P(k), new Ident(realNames[i]), args, P(result), nullptr));
      ++k;
    }
  }
  assert(k == 49);
}

void FunctionTable::PrintHeader(std::ostream& os) const {
  os << "functions: " << Size() << '\n';
}

ProcedureTable::ProcedureTable(int declaredCount) : TypedTable<Procedure>(declaredCount) {
  // Procedure $k assigns type $k, which is why the assign column in TypeTable equals the row
  // number.
  ReservePredefined(5);
  for (int k = 0; k < 5; ++k)
    Set(new Procedure(P(k), new Ident("assign"), PList({k}), PList({k}), nullptr));
}

void ProcedureTable::PrintHeader(std::ostream& os) const {
  os << "procedures: " << Size() << '\n';
}

void TaskTable::PrintHeader(std::ostream& os) const { os << "tasks: " << Size() << '\n'; }
void ExecTable::PrintHeader(std::ostream& os) const { os << "execs: " << Size() << '\n'; }

// Only this path raises the interface count; a plain Set does not. A signal that answers several
// of the tests counts once, but adding it again counts it again.
void SignalTable::Add(Signal* signal) {
  if (signal->IsInput() || signal->IsOutput() || signal->IsInputOutput() ||
      signal->IsReturn() || signal->IsSensor())
    ++_interfaceCount;
  Set(signal);
}

void SignalTable::PrintHeader(std::ostream& os) const { os << "signals: " << Size() << '\n'; }

void ImplicationTable::PrintHeader(std::ostream& os) const {
  os << "implications: " << Size() << '\n';
}

void ExclusionTable::PrintHeader(std::ostream& os) const {
  os << "exclusions: " << Size() << '\n';
}

void VariableTable::PrintHeader(std::ostream& os) const {
  os << "variables: " << Size() << '\n';
}

void ActionTable::PrintHeader(std::ostream& os) const { os << "actions: " << Size() << '\n'; }

void PauseTable::PrintHeader(std::ostream& os) const {
  os << (IsSc6Output() ? "halts: " : "pauses: ") << Size() << '\n';
}

// ---- NetTable

NetTable::NetTable(int declaredCount, int registers, int signals)
    : TypedTable<Net>(declaredCount), _registers(registers), _signals(signals) {
  ReservePredefined(2);
  for (int k = 0; k < 2; ++k) {
    NetId* id = new NetId(new Ident(k == 0 ? "$0" : "$1"), new UndefinedIndex(),
                          new TraceIncarnation());
    Set(new ConstantNet(P(k), id, k, nullptr));
  }
}

// The count starts from the constructor's registers value and grows here. A table built with 5
// prints 6 after one register is added, so nets already included in that value should go through
// Set.
void NetTable::Add(Net* net) {
  if (net->IsRegister() || net->IsPause() || net->IsPre()) ++_registers;
  Set(net);
}

void NetTable::SetDumb(int n) { PutNumbered(n, new DumbNet()); }

// Fills each unset number below the count: with a count of 4 and nets at 1 and 3, dummies go to 0
// and 2. Working on a copy keeps the loop unaffected as slots grow.
void NetTable::SetDumbNets() {
  std::vector<QuorinObject*> nets = Numbered();
  for (int n = 0; n < static_cast<int>(nets.size()); ++n)
    if (!nets[n]) SetDumb(n);
}

// Moving the slots is half the work; each net must then apply the same map to the net numbers it
// refers to, or they would still name the old positions. The predefined nets are not visited.
void NetTable::Renumber(int MapTableSize, const int* map) {
  QuorinTable::Renumber(MapTableSize, map);
  for (QuorinObject* obj : Numbered())
    if (obj) static_cast<Net*>(obj)->Renumber(MapTableSize, map);
}

void NetTable::PrintHeader(std::ostream& os) const {
  os << "nets: " << Size() << "\nregisters: " << _registers << "\nsignals: " << _signals
     << '\n';
}

// ---- StatementTable

StatementTable::StatementTable(int declaredCount, Index* startPoint, int goloops,
                               int exitLevels)
    : TypedTable<Statement>(declaredCount), _startPoint(startPoint), _goloops(goloops),
      _exitLevels(exitLevels) {}

StatementTable::~StatementTable() { delete _startPoint; }

void StatementTable::PrintHeader(std::ostream& os) const {
  os << "instructions: " << Size() << "\nstartpoint: ";
  PrintIndex(os, _startPoint);
  os << "\ngoloops: " << _goloops << "\nexitlevels: " << _exitLevels << '\n';
}

// ---- Presence nets of signals

void LinkPresenceNets(SignalTable* signals, NetTable* nets) {
  // Both tables must be filled before this runs. Nothing checks for earlier links, so a second
  // call would hand the signals their nets again.
  for (QuorinObject* obj : nets->Numbered()) {
    if (!obj) continue;
    Net* net = static_cast<Net*>(obj);
    if (!net->IsPresence()) continue;
    Signal* signal = signals->Get(net->SignalIdx());
    // Catches a signal number that lies within the table's count but whose slot was never filled.
    if (!signal)
      ReportError("LinkPresenceNets : a presence net names signal " +
                  std::to_string(net->SignalIdx()->Value()) + ", which is not defined");
    // The net deletes its own index, so the signal gets a copy that does not depend on the net's
    // lifetime.
    signal->AddPresenceNet(net->OwnIndex()->Copy());
  }
}

}  // namespace tessil
