// Structure dump of a dc package chain, used by the reader's tests.
#ifndef HADEL_TESTS_DCDUMP_H
#define HADEL_TESTS_DCDUMP_H

#include <ostream>

#include "hadel/DCPackage.h"

namespace hadel {

// Writes every package of the chain from its head, one construct a line.
void dump_chain(std::ostream& out, const DCPackage* head, const DCPragma* global_pragmas);

}  // namespace hadel

#endif
