// Entries of the declaration tables.
#include "common/Declarations.h"

namespace common {

IndexEntry::IndexEntry(const Index& own, PragmaList* pragmas)
    : index_(own), pragmas_(pragmas ? pragmas : new PragmaList) {
  // Looked up once and kept as a plain pointer; the destructor frees only the list.
  source_ = pragmas_->GetSourcePragma(LC_PRAGMA);
}

IndexEntry::~IndexEntry() { delete pragmas_; }

Instance::Instance(const Index& own, const std::string& name, const std::string& moduleName,
                   const Index& index, const std::string& first, const std::string& second,
                   PragmaList* pragmas)
    : IndexEntry(own, pragmas), name_(name), moduleName_(moduleName), index_(index),
      first_(first), second_(second) {
  end_ = GetPragmas()->GetSourcePragma(LC_END_PRAGMA);
  instance_ = GetPragmas()->GetSourcePragma(INSTANCE_PRAGMA);
}

GenericSignal::GenericSignal(const Index& own, const char* name, int kinds, int channel,
                             const Index& variable, const Index& combination,
                             const Index& boolIndex, PragmaList* pragmas)
    : NameIndexEntry(own, name, pragmas), kinds_(kinds), channel_(channel), bool_(boolIndex),
      variable_(variable), combination_(combination) {
  previous_ = GetPragmas()->GetIndexPragma(PREVIOUS_PRAGMA);
  previousFirst_ = GetPragmas()->Has(PREVIOUS_FIRST_PRAGMA);
  if (!name) SetName(GetPragmas()->GetName());
}

Signal::~Signal() = default;

Variable::Variable(const Index& own, const Index& type, Expression* value, PragmaList* pragmas)
    : NameIndexEntry(own, nullptr, pragmas), type_(type), value_(value) {
  SetName(GetPragmas()->GetName());
  sigval_ = GetPragmas()->GetIndexPragma(SIGVAL_PRAGMA);
  sigbool_ = GetPragmas()->GetIndexPragma(SIGBOOL_PRAGMA);
  count_ = GetPragmas()->Has(COUNT_PRAGMA);
}

}  // namespace common
