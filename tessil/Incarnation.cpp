// Incarnations: "trace: " or "first/second " in version 8; nothing or "first" in version 6.
#include "tessil/Incarnation.h"

#include "tessil/OutputVersion.h"

namespace tessil {

void TraceIncarnation::Print(std::ostream& os) const {
  if (IsSc8Output()) os << "trace: ";
}

void NormalIncarnation::Print(std::ostream& os) const {
  if (IsSc6Output())
    os << _first;
  else
    os << _first << '/' << _second << ' ';
}

std::string NormalIncarnation::Text() const {
  return std::to_string(_first) + "/" + std::to_string(_second);
}

std::ostream& operator<<(std::ostream& os, const Incarnation& incarnation) {
  incarnation.Print(os);
  return os;
}

}  // namespace tessil
