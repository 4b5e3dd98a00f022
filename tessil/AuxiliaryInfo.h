// A tool's own data attached to one model object; the library never creates one.
#ifndef TESSIL_AUXILIARYINFO_H
#define TESSIL_AUXILIARYINFO_H

namespace tessil {

class QuorinObject;

class AuxiliaryInfo {
 public:
  explicit AuxiliaryInfo(QuorinObject* object) : _object(object) {}
  virtual ~AuxiliaryInfo() {}
  QuorinObject* GetObject() const { return _object; }

 private:
  QuorinObject* _object;  // the object the information belongs to (not owned)
};

}  // namespace tessil

#endif
