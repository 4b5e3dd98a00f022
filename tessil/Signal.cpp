// Signals and their channels: kinds, predicates and the text each writes.
#include "tessil/Signal.h"

#include <cassert>

namespace tessil {

// Builds the text of a signal in stages: Signal::Print calls the virtual PrintKind for the opening
// part, lets the channel write itself, then adds the status and previous indexes, with a layout
// that depends on the output version. The channel queries of Signal forward to its channel and
// assert that there is one, whereas Print accepts a null channel. A signal owns its identifier,
// indexes and channel, and a valued channel owns its indexes, so the destructors delete them.
void PureSignalChannel::Print(std::ostream& os) const { os << "pure:"; }

ValuedSignalChannel::ValuedSignalChannel(Index* var, Index* a, Index* b, Index* c, Index* d)
    : _var(var), _further{a, b, c, d} {}

ValuedSignalChannel::~ValuedSignalChannel() {
  delete _var;
  for (Index* index : _further) delete index;
}

Index* ValuedSignalChannel::VariableIdx() const {
  assert(_var != __null);
  return _var;
}

Index* ValuedSignalChannel::StoredFurtherIdx(int k) const {
  assert((k >= 0) && (k < 4));
  return _further[k];
}

void ValuedSignalChannel::Print(std::ostream& os) const {
  os << KindWord() << ' ';
  PrintIndex(os, _var);
  // Version 6 output stops after the variable; the four further indexes appear only in sc8 output.
  if (IsSc8Output()) {
    for (const Index* index : _further) {
      os << ' ';
      PrintIndex(os, index);
    }
  }
}

MultipleSignalChannel::~MultipleSignalChannel() { delete _combine; }

Index* MultipleSignalChannel::CombineIdx() const {
  assert(_combine != __null);
  return _combine;
}

// The combine index comes last in both versions: after the four further indexes in sc8 output,
// directly after the variable in version 6.
void MultipleSignalChannel::Print(std::ostream& os) const {
  ValuedSignalChannel::Print(os);
  os << ' ';
  PrintIndex(os, _combine);
}

// A null previous is replaced by a new UndefinedIndex, so Print can call IsUndefined on it and
// dereference it without a null check.
Signal::Signal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
               Index* previous, PragmaList* pragmas)
    : QuorinObject(own, pragmas), _ident(name), _bool1(bool1), _bool2(bool2),
      _previous(previous ? previous : new UndefinedIndex()), _channel(channel),
      _presenceNets(nullptr) {}

Signal::~Signal() {
  delete _ident;
  delete _bool1;
  delete _bool2;
  delete _previous;
  delete _channel;
  DestroyList(_presenceNets);
}

// A pure local signal X without status and previous indexes prints in version 6 as "local: pure:
// %name: X% %previous: first:%". In sc8 output the name moves forward, giving "local: X pure:
// previous: " and then the undefined index.
void Signal::Print(std::ostream& os) const {
  const bool sc6 = IsSc6Output();
  PrintKind(os);
  if (_channel) _channel->Print(os);
  os << ' ';
  // The second status index depends on the first: it is written only when _bool1 is defined, and
  // only outside version 6.
  if (_bool1 && !_bool1->IsUndefined()) {
    os << "bool: " << *_bool1 << ' ';
    if (!sc6) {
      PrintIndex(os, _bool2);
      os << ' ';
    }
  }
  // Locals and traps leave their name out of PrintKind in version 6, so this is the one place
  // where it is written for them.
  if (sc6) {
    os << "%name: " << *_ident << "% ";
    if (!IsTrap()) {
      os << "%previous: ";
      if (_previous->IsUndefined())
        os << "first:";
      else
        os << *_previous;
      os << '%';
    }
  } else if (!IsTrap()) {
    os << "previous: " << *_previous;
  }
}

const char* Signal::Name() const {
  assert(_ident != __null);
  return _ident->Name();
}

// Stricter than the channel's own getter: a pure channel would answer the shared undefined index,
// but here it fails the assertion.
Index* Signal::VariableIdx() const {
  assert(_channel != __null);
  assert(_channel->IsValued());
  return _channel->VariableIdx();
}

Index* Signal::CombineIdx() const {
  assert(_channel != __null);
  assert(_channel->IsMultiple());
  return _channel->CombineIdx();
}

bool Signal::IsValued() const {
  assert(_channel != __null);
  return _channel->IsValued();
}

bool Signal::IsPure() const {
  assert(_channel != __null);
  return _channel->IsPure();
}

bool Signal::IsSingle() const {
  assert(_channel != __null);
  return _channel->IsSingle();
}

bool Signal::IsMultiple() const {
  assert(_channel != __null);
  return _channel->IsMultiple();
}

// Only locals and traps answer false. A ReturnSignal already passes through IsInput, which it
// inherits from InputSignal.
bool Signal::IsInterface() const {
  return IsInput() || IsOutput() || IsInputOutput() || IsSensor() || IsReturn();
}

// The list stays null until the first call, so readers of PresenceNets must allow for null.
void Signal::AddPresenceNet(Index* net) {
  if (!_presenceNets) _presenceNets = new IndexList();
  _presenceNets->Append(net);
}

InputSignal::InputSignal(Index* own, Ident* name, Index* inputAction, SignalChannel* channel,
                         Index* bool1, Index* bool2, Index* previous, PragmaList* pragmas)
    : Signal(own, name, channel, bool1, bool2, previous, pragmas), _inputAction(inputAction) {}

InputSignal::~InputSignal() {
  assert(_inputAction != __null);
  delete _inputAction;
}

void InputSignal::PrintKind(std::ostream& os) const {
  os << "input: " << *_ident << ' ';
  PrintIndex(os, _inputAction);
  os << ' ';
}

// Differs from the inherited form only in the kind word; the action index is still owned and
// deleted by InputSignal.
void ReturnSignal::PrintKind(std::ostream& os) const {
  os << "return: " << *_ident << ' ';
  PrintIndex(os, _inputAction);
  os << ' ';
}

OutputSignal::OutputSignal(Index* own, Ident* name, Index* index, SignalChannel* channel,
                           Index* bool1, Index* bool2, Index* previous, PragmaList* pragmas)
    : Signal(own, name, channel, bool1, bool2, previous, pragmas), _index(index) {}

// Passing null for both status indexes makes Print leave out the "bool: " part.
OutputSignal::OutputSignal(Index* own, Ident* name, Index* index, SignalChannel* channel,
                           Index* previous, PragmaList* pragmas)
    : Signal(own, name, channel, nullptr, nullptr, previous, pragmas), _index(index) {}

OutputSignal::~OutputSignal() { delete _index; }

void OutputSignal::PrintKind(std::ostream& os) const {
  os << "output: " << *_ident << ' ';
  PrintIndex(os, _index);
  os << ' ';
}

InputOutputSignal::InputOutputSignal(Index* own, Ident* name, Index* first, Index* second,
                                     SignalChannel* channel, Index* bool1, Index* bool2,
                                     Index* previous, PragmaList* pragmas)
    : Signal(own, name, channel, bool1, bool2, previous, pragmas), _first(first),
      _second(second) {}

InputOutputSignal::~InputOutputSignal() {
  delete _first;
  delete _second;
}

void InputOutputSignal::PrintKind(std::ostream& os) const {
  os << "inputoutput: " << *_ident << ' ';
  PrintIndex(os, _first);
  os << ' ';
  PrintIndex(os, _second);
  os << ' ';
}

void SensorSignal::PrintKind(std::ostream& os) const { os << "sensor: " << *_ident << ' '; }

// The name is skipped in version 6 because Signal::Print writes it later in its "%name: " part.
void LocalSignal::PrintKind(std::ostream& os) const {
  os << "local:";
  if (IsSc8Output()) os << ' ' << *_ident;
  os << ' ';
}

// Version 6 uses another kind word and leaves the name to Signal::Print, as for local signals.
void TrapSignal::PrintKind(std::ostream& os) const {
  if (IsSc6Output())
    os << "exception:";
  else
    os << "trap: " << *_ident;
  os << ' ';
}

}  // namespace tessil
