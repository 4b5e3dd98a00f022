// The squeeze: the pass that removes the nets that only copy another net.
#ifndef BEXIL_SQUEEZE_H
#define BEXIL_SQUEEZE_H

#include "bexil/nettable.h"

namespace bexil {

// The table without its alias nets (a standard, unprotected or of one reference to
// another net, with no access list): every reference to an alias goes to the end of
// its chain, negated when the chain negates an odd number of times. The kept nets are
// renumbered in their order; a register whose input becomes negated gets an "AUX_"
// net after them. Ends the run when aliases copy each other in a cycle.
net_table_s squeeze_net_table(net_table_s table);

}  // namespace bexil

#endif
