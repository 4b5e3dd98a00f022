// Topological sort of a module's nets, so that every net comes after the nets it reads.
#ifndef TESSIL_SCSORT_H
#define TESSIL_SCSORT_H

namespace tessil {

class ScModule;

// Reorders and renumbers the net table and marks the module sorted; registers break
// dependencies. A combinational cycle or a net reference outside the table is an error.
void ScSort(ScModule* module);

}  // namespace tessil

#endif
