// bexil's command line and the order of a run.
#ifndef BEXIL_DRIVER_H
#define BEXIL_DRIVER_H

#include "bexil/nettable.h"

// Set by "-nosqueeze".
extern int nosqueezeflag;

bexil_ctx_s* parse_command_line(int argc, char** argv);
int bexil_main(int argc, char** argv);

#endif
