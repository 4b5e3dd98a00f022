// Signals with their channels (pure, single, multiple), and the actions on them.
#ifndef TESSIL_SIGNAL_H
#define TESSIL_SIGNAL_H

#include "tessil/Action.h"
#include "tessil/QuorinObject.h"

namespace tessil {

class SignalChannel {
 public:
  SignalChannel() {}
  SignalChannel(const SignalChannel&) = delete;
  SignalChannel& operator=(const SignalChannel&) = delete;
  virtual ~SignalChannel() {}
  virtual void Print(std::ostream& os) const = 0;
  virtual bool IsPure() const { return false; }
  virtual bool IsSingle() const { return false; }
  virtual bool IsMultiple() const { return false; }
  virtual bool IsValued() const { return false; }
  // The variable that holds the value (the shared undefined index for a pure channel).
  virtual Index* VariableIdx() const { return SharedUndefinedIndex(); }
  // The four further getters answer the shared undefined index in every class,
  // as they always did; valued channels print their stored indexes themselves.
  virtual Index* FurtherIdx1() const { return SharedUndefinedIndex(); }
  virtual Index* FurtherIdx2() const { return SharedUndefinedIndex(); }
  virtual Index* FurtherIdx3() const { return SharedUndefinedIndex(); }
  virtual Index* FurtherIdx4() const { return SharedUndefinedIndex(); }
  // The combine function (the shared undefined index unless multiple).
  virtual Index* CombineIdx() const { return SharedUndefinedIndex(); }
};

class PureSignalChannel : public SignalChannel {
 public:
  PureSignalChannel() {}
  bool IsPure() const override { return true; }
  void Print(std::ostream& os) const override;
};

class ValuedSignalChannel : public SignalChannel {
 public:
  ValuedSignalChannel(Index* var, Index* a, Index* b, Index* c, Index* d);
  ~ValuedSignalChannel() override;
  bool IsValued() const override { return true; }
  Index* VariableIdx() const override;
  // The stored further index k (0 to 3), for callers that need what the text gave.
  Index* StoredFurtherIdx(int k) const;
  virtual const char* KindWord() const = 0;
  void Print(std::ostream& os) const override;

 private:
  Index* _var;
  Index* _further[4];
};

class SingleSignalChannel : public ValuedSignalChannel {
 public:
  SingleSignalChannel(Index* var, Index* a, Index* b, Index* c, Index* d)
      : ValuedSignalChannel(var, a, b, c, d) {}
  bool IsSingle() const override { return true; }
  const char* KindWord() const override { return "single:"; }
};

class MultipleSignalChannel : public ValuedSignalChannel {
 public:
  MultipleSignalChannel(Index* var, Index* a, Index* b, Index* c, Index* d, Index* combine)
      : ValuedSignalChannel(var, a, b, c, d), _combine(combine) {}
  ~MultipleSignalChannel() override;
  bool IsMultiple() const override { return true; }
  Index* CombineIdx() const override;
  const char* KindWord() const override { return "multiple:"; }
  void Print(std::ostream& os) const override;

 private:
  Index* _combine;
};

class Signal : public QuorinObject {
 public:
  // Adopts everything; bool1, bool2 may be null; a null previous counts as undefined.
  Signal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
         Index* previous, PragmaList* pragmas);
  ~Signal() override;

  virtual bool IsInput() const { return false; }
  virtual bool IsOutput() const { return false; }
  virtual bool IsInputOutput() const { return false; }
  virtual bool IsReturn() const { return false; }
  virtual bool IsSensor() const { return false; }
  virtual bool IsLocal() const { return false; }
  virtual bool IsTrap() const { return false; }
  // The kind word, name and kind's indexes; every form ends with one blank.
  virtual void PrintKind(std::ostream& os) const = 0;
  void Print(std::ostream& os) const override;

  Ident* Id() const { return _ident; }
  const char* Name() const;
  SignalChannel* Channel() const { return _channel; }
  Index* BoolIdx() const { return _bool1; }         // the status variable, or null
  Index* PreviousIdx() const { return _previous; }  // undefined when absent
  IndexList* PresenceNets() const { return _presenceNets; }  // null until the first net
  Index* VariableIdx() const;
  Index* CombineIdx() const;
  bool IsValued() const;
  bool IsPure() const;
  bool IsSingle() const;
  bool IsMultiple() const;
  bool IsInterface() const;
  // Appends (adopts) a presence-net index, creating the list on first use.
  void AddPresenceNet(Index* net);

 protected:
  Ident* _ident;
  Index* _bool1;
  Index* _bool2;
  Index* _previous;
  SignalChannel* _channel;
  IndexList* _presenceNets;
};

class InputSignal : public Signal {
 public:
  InputSignal(Index* own, Ident* name, Index* inputAction, SignalChannel* channel,
              Index* bool1, Index* bool2, Index* previous, PragmaList* pragmas);
  ~InputSignal() override;
  bool IsInput() const override { return true; }
  void PrintKind(std::ostream& os) const override;

 protected:
  Index* _inputAction;
};

class ReturnSignal : public InputSignal {
 public:
  using InputSignal::InputSignal;
  bool IsReturn() const override { return true; }
  void PrintKind(std::ostream& os) const override;
};

class OutputSignal : public Signal {
 public:
  OutputSignal(Index* own, Ident* name, Index* index, SignalChannel* channel, Index* bool1,
               Index* bool2, Index* previous, PragmaList* pragmas);
  OutputSignal(Index* own, Ident* name, Index* index, SignalChannel* channel,
               Index* previous, PragmaList* pragmas);
  ~OutputSignal() override;
  bool IsOutput() const override { return true; }
  void PrintKind(std::ostream& os) const override;

 private:
  Index* _index;
};

class InputOutputSignal : public Signal {
 public:
  InputOutputSignal(Index* own, Ident* name, Index* first, Index* second,
                    SignalChannel* channel, Index* bool1, Index* bool2, Index* previous,
                    PragmaList* pragmas);
  ~InputOutputSignal() override;
  bool IsInputOutput() const override { return true; }
  Index* FirstIdx() const { return _first; }
  Index* SecondIdx() const { return _second; }
  void PrintKind(std::ostream& os) const override;

 private:
  Index* _first;
  Index* _second;
};

class SensorSignal : public Signal {
 public:
  SensorSignal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
               Index* previous, PragmaList* pragmas)
      : Signal(own, name, channel, bool1, bool2, previous, pragmas) {}
  bool IsSensor() const override { return true; }
  void PrintKind(std::ostream& os) const override;
};

class LocalSignal : public Signal {
 public:
  LocalSignal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
              Index* previous, PragmaList* pragmas)
      : Signal(own, name, channel, bool1, bool2, previous, pragmas) {}
  LocalSignal(Index* own, Ident* name, SignalChannel* channel, Index* previous,
              PragmaList* pragmas)
      : Signal(own, name, channel, nullptr, nullptr, previous, pragmas) {}
  bool IsLocal() const override { return true; }
  void PrintKind(std::ostream& os) const override;
};

// A trap has no previous index (it is set to a new undefined index).
class TrapSignal : public Signal {
 public:
  TrapSignal(Index* own, Ident* name, SignalChannel* channel, Index* bool1, Index* bool2,
             PragmaList* pragmas)
      : Signal(own, name, channel, bool1, bool2, new UndefinedIndex(), pragmas) {}
  TrapSignal(Index* own, Ident* name, SignalChannel* channel, PragmaList* pragmas)
      : Signal(own, name, channel, nullptr, nullptr, new UndefinedIndex(), pragmas) {}
  bool IsTrap() const override { return true; }
  void PrintKind(std::ostream& os) const override;
};

}  // namespace tessil

#endif
