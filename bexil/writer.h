// Writer of the sc net section of a net table.
#ifndef BEXIL_WRITER_H
#define BEXIL_WRITER_H

#include <cstdio>

#include "bexil/nettable.h"

namespace bexil {

void print_net_table(FILE* out, const net_table_s& table);

}  // namespace bexil

#endif
