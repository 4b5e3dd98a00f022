// Pragmas: the annotations between two "%" after an entry, parsed into classes.
#ifndef TESSIL_PRAGMA_H
#define TESSIL_PRAGMA_H

#include <ostream>
#include <string>

#include "tessil/List.h"

namespace tessil {

class Pragma {
 public:
  Pragma() {}
  Pragma(const Pragma&) = delete;
  Pragma& operator=(const Pragma&) = delete;
  virtual ~Pragma() {}
  virtual void Print(std::ostream& os) const = 0;
  virtual bool IsUnknown() const { return false; }
  virtual bool IsSourceRef() const { return false; }
  virtual bool IsSourceEndRef() const { return false; }
  virtual bool IsSignalIncarnRef() const { return false; }
  virtual bool IsCount() const { return false; }
  virtual bool IsSigVal() const { return false; }
  virtual bool IsSigBool() const { return false; }
  virtual bool IsEqual() const { return false; }
  virtual Pragma* Clone() const = 0;
};

// Any text that is not recognised; printed back unchanged.
class UnknownPragma : public Pragma {
 public:
  explicit UnknownPragma(const char* text);
  ~UnknownPragma() override;
  bool IsUnknown() const override { return true; }
  const char* Text() const { return _text; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override;

 private:
  char* _text;
};

// "%lc: x y z%": a source position.
class SourceRefPragma : public Pragma {
 public:
  SourceRefPragma(int x, int y, int z) : _x(x), _y(y), _z(z), _end(0) {}
  bool IsSourceRef() const override { return true; }
  int X() const { return _x; }
  int Y() const { return _y; }
  int Z() const { return _z; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override;

 protected:
  int _x, _y, _z;
  int _end;  // 1 for "lc_end"
};

// "%lc_end: x y z%": the end of a source range.
class SourceEndRefPragma : public Pragma {
 public:
  SourceEndRefPragma(int x, int y, int z) : _x(x), _y(y), _z(z) {}
  bool IsSourceEndRef() const override { return true; }
  int X() const { return _x; }
  int Y() const { return _y; }
  int Z() const { return _z; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override;

 private:
  int _x, _y, _z;
};

// "%sip: u w x y z%" and its five siblings: kinds 0 sip, 1 siu, 2 sies, 3 sius, 4 sips, 5 sias.
class SignalIncarnRefPragma : public SourceRefPragma {
 public:
  SignalIncarnRefPragma(int kind, int u, int w, int x, int y, int z)
      : SourceRefPragma(x, y, z), _u(u), _w(w), _kind(kind) {}
  bool IsSignalIncarnRef() const override { return true; }
  int Kind() const { return _kind; }
  int U() const { return _u; }
  int W() const { return _w; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override;
  // "sip: " ... "sias: " for kinds 0 to 5.
  static const char* KindWord(int kind);

 private:
  int _u, _w;
  int _kind;
};

class CountPragma : public Pragma {
 public:
  bool IsCount() const override { return true; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override { return new CountPragma(); }
};

class EqualPragma : public Pragma {
 public:
  bool IsEqual() const override { return true; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override { return new EqualPragma(); }
};

class SigValPragma : public Pragma {
 public:
  explicit SigValPragma(int signal) : _signal(signal) {}
  bool IsSigVal() const override { return true; }
  int SignalNumber() const { return _signal; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override { return new SigValPragma(_signal); }

 private:
  int _signal;
};

// Answers false to every predicate, as it always did: callers know it by class only.
class PreValPragma : public Pragma {
 public:
  explicit PreValPragma(int signal) : _signal(signal) {}
  int SignalNumber() const { return _signal; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override { return new PreValPragma(_signal); }

 private:
  int _signal;
};

class SigBoolPragma : public Pragma {
 public:
  explicit SigBoolPragma(int signal) : _signal(signal) {}
  bool IsSigBool() const override { return true; }
  int SignalNumber() const { return _signal; }
  void Print(std::ostream& os) const override;
  Pragma* Clone() const override { return new SigBoolPragma(_signal); }

 private:
  int _signal;
};

// Builds the pragma for one text (the characters between the two "%").
Pragma* ParsePragma(const char* text);

SigBoolPragma* FindSigBoolPragma(const PragmaList* list);
SigValPragma* FindSigValPragma(const PragmaList* list);
bool HasEqualPragma(const PragmaList* list);

// Skips white space, takes letters, digits, ':' and '_', advances the cursor past them.
std::string ReadPragmaWord(const char** cursor);

std::ostream& operator<<(std::ostream& os, const Pragma& pragma);

}  // namespace tessil

#endif
