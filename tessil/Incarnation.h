// Incarnations of a net or a run part: "trace:" or two numbers "first/second".
#ifndef TESSIL_INCARNATION_H
#define TESSIL_INCARNATION_H

#include <ostream>
#include <string>

namespace tessil {

// Describes an incarnation, which is either a trace or a pair of numbers. Callers work through
// this base: the defaults answer false or -1, and each subclass overrides what applies to it.
// Print depends on the output version, while Text gives the same form in either. Clone returns a
// new object that the caller owns, which replaces the deleted copy operations.
class Incarnation {
 public:
  Incarnation() {}
  Incarnation(const Incarnation&) = delete;
  Incarnation& operator=(const Incarnation&) = delete;
  virtual ~Incarnation() {}
  virtual void Print(std::ostream& os) const = 0;
  // A text form: "trace:" or "first/second".
  virtual std::string Text() const = 0;
  virtual bool IsTrace() const { return false; }
  virtual bool IsNormal() const { return false; }
  virtual bool IsFirstZero() const { return false; }
  virtual bool IsNotFirstZero() const { return false; }
  // -1 marks the absence of a number, as for a trace.
  virtual int First() const { return -1; }
  virtual int Second() const { return -1; }
  virtual Incarnation* Clone() const = 0;
};

class TraceIncarnation : public Incarnation {
 public:
  TraceIncarnation() {}
  void Print(std::ostream& os) const override;
  std::string Text() const override { return "trace:"; }
  bool IsTrace() const override { return true; }
  Incarnation* Clone() const override { return new TraceIncarnation(); }
};

class NormalIncarnation : public Incarnation {
 public:
  NormalIncarnation(int first, int second) : _first(first), _second(second) {}
  void Print(std::ostream& os) const override;
  std::string Text() const override;
  bool IsNormal() const override { return true; }
  // Needs a positive second number as well: 0/3 is true, 0/0 and 1/3 are false.
  bool IsFirstZero() const override { return _first == 0 && _second > 0; }
  // The exact opposite for normal incarnations, so 0/0 counts here; a trace answers false to both
  // tests.
  bool IsNotFirstZero() const override { return !IsFirstZero(); }
  int First() const override { return _first; }
  int Second() const override { return _second; }
  Incarnation* Clone() const override { return new NormalIncarnation(_first, _second); }

 private:
  int _first;
  int _second;
};

std::ostream& operator<<(std::ostream& os, const Incarnation& incarnation);

}  // namespace tessil

#endif
