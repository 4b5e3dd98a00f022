// Process-wide choice of the sc version (8 by default, or 6) that every Print writes.
#ifndef TESSIL_OUTPUTVERSION_H
#define TESSIL_OUTPUTVERSION_H

namespace tessil {

struct ScOutputTag {
  const char* name;
};

extern const ScOutputTag Sc8OutputTag;
extern const ScOutputTag Sc6OutputTag;
// Points at Sc8OutputTag until SetSc6Output is called.
extern const ScOutputTag* ScOutputVersion;

bool IsSc6Output();
bool IsSc8Output();
void SetSc6Output();

}  // namespace tessil

#endif
