// Net expressions: printing and renumbering of the net indexes they hold.
#include "tessil/NetExpr.h"

#include <cassert>
#include <string>

#include "tessil/Report.h"

namespace tessil {

NetRef::NetRef(const NetRef* other)
    : _negated(other->_negated), _net(other->_net ? other->_net->Copy() : nullptr) {}

void NetRef::Print(std::ostream& os) const {
  if (_negated) os << '!';
  _net->Print(os);
}

void NetRef::Renumber(int MapTableSize, const int* map) { _net->Renumber(MapTableSize, map); }

RegNetExpr::RegNetExpr(PredefinedIndex* init, NetRef* input)
    : NetRef(input), _init(init ? init->Value() : 0) {
  // The initial value comes from the text: anything but $0 or $1 is refused here rather
  // than left to abort a later Init.
  if (_init != 0 && _init != 1)
    ReportError("RegNetExpr : register initial value $" + std::to_string(_init) +
                " is neither $0 nor $1");
  delete init;
  delete input;
}

int RegNetExpr::Init() const {
  assert(_init == 0 || _init == 1);
  return _init;
}

void RegNetExpr::Print(std::ostream& os) const {
  os << "reg: $" << _init << ' ';
  NetRef::Print(os);
}

NaryNetExpr::NaryNetExpr(NetRefList* operands)
    : _operands(operands ? operands : new NetRefList()) {}

NaryNetExpr::~NaryNetExpr() { DestroyList(_operands); }

void NaryNetExpr::Renumber(int MapTableSize, const int* map) {
  for (NetRef* ref : *_operands) ref->Renumber(MapTableSize, map);
}

void NaryNetExpr::PrintOperands(std::ostream& os, const char* keyword) const {
  os << keyword;
  _operands->Print(os, kSepBlank);
  os << ')';
}

std::ostream& operator<<(std::ostream& os, const NetExpr& expr) {
  expr.Print(os);
  return os;
}

}  // namespace tessil
