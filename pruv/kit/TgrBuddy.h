// BuDDy's C interface for the kit's sources: the package's C++ layer renames a
// few C functions and constants to its own class; the kit works on plain nodes.
#ifndef PRUV_KIT_TGRBUDDY_H
#define PRUV_KIT_TGRBUDDY_H

#include <bdd.h>

#undef bddtrue
#undef bddfalse
#undef bdd_init
#undef bdd_ithvar
#undef bdd_nithvar
#undef bdd_makeset
#undef bdd_ibuildcube
#undef bdd_anodecount

extern "C" {
BDD bdd_makeset(int*, int);
// Grows the node table as the package does when it runs out of nodes; the
// package exports it without declaring it in its header.
void bdd_noderesize(int doRehash);
}

constexpr BDD bddtrue = 1;   // the package's constant nodes
constexpr BDD bddfalse = 0;

#endif
