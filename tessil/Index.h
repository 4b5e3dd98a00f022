// References to table entries: a number, "$" and a number (predefined part), or "-".
#ifndef TESSIL_INDEX_H
#define TESSIL_INDEX_H

#include <ostream>

namespace tessil {

class Index {
 public:
  virtual bool IsDefined() const { return false; }
  virtual bool IsUndefined() const { return false; }
  virtual bool IsPredefined() const { return false; }
  virtual bool IsNum() const { return false; }
  virtual void Print(std::ostream& os) const = 0;
  virtual ~Index() {}
  virtual int Value() const = 0;
  virtual bool Equals(const Index* other) const = 0;
  virtual Index* Copy() const = 0;
  // Replaces the number v by map[v]; must not be called on an undefined index.
  virtual void Renumber(int MapTableSize, const int* map);
};

class DefinedIndex : public Index {
 public:
  explicit DefinedIndex(int value) : _value(value) {}
  bool IsDefined() const override { return true; }
  int Value() const override { return _value; }
  void Renumber(int MapTableSize, const int* map) override;

 protected:
  int _value;
};

class NumIndex : public DefinedIndex {
 public:
  explicit NumIndex(int value) : DefinedIndex(value) {}
  bool IsNum() const override { return true; }
  void Print(std::ostream& os) const override;
  bool Equals(const Index* other) const override;
  Index* Copy() const override;
};

class PredefinedIndex : public DefinedIndex {
 public:
  explicit PredefinedIndex(int value) : DefinedIndex(value) {}
  bool IsPredefined() const override { return true; }
  void Print(std::ostream& os) const override;
  bool Equals(const Index* other) const override;
  Index* Copy() const override;
  // Predefined entries keep their number.
  void Renumber(int MapTableSize, const int* map) override {}
};

class UndefinedIndex : public Index {
 public:
  UndefinedIndex() {}
  bool IsUndefined() const override { return true; }
  void Print(std::ostream& os) const override;
  int Value() const override { return -1; }
  bool Equals(const Index* other) const override;
  Index* Copy() const override;
};

// The one undefined index that channel getters hand out; never delete it.
Index* SharedUndefinedIndex();

std::ostream& operator<<(std::ostream& os, const Index& index);

// Prints the index, or "-" for a missing (null) one.
void PrintIndex(std::ostream& os, const Index* index);

}  // namespace tessil

#endif
