// Index checks shared by the package and node tables of the dc model.
#ifndef HADEL_DCCHECK_H
#define HADEL_DCCHECK_H

#include <string>

#include "hadel/DCBase.h"
#include "hadel/VORSAK/errors.h"

namespace hadel {

// Ends the program with "<where> : index '<index>' <what>".
[[noreturn]] inline void index_error(const char* where, int index, const char* what) {
  vorsak::Error(std::string(where) + " : index '" + std::to_string(index) + "' " + what + "\n");
}

// Ends the program with "<where> : size '<size>' out of bounds" for a negative size.
inline void check_size(const char* where, long size) {
  if (size < 0) vorsak::Error(std::string(where) + " : size '" + std::to_string(size) + "' out of bounds\n");
}

// The entry at index, checked to be in bounds and not yet filled. The package's
// tables name no index in their out-of-bounds text (quiet_bound), the node's do.
template <class E>
E& fill_checked(DCTable<E>& table, const char* where, int index, bool quiet_bound = false) {
  if (!table.in_bounds(index)) {
    if (quiet_bound) vorsak::Error(std::string(where) + " : index out of bounds\n");
    index_error(where, index, "out of bounds");
  }
  if (table.defined(index)) index_error(where, index, "defined twice");
  return table.fill(index);
}

}  // namespace hadel

#endif
