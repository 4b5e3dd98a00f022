// bexil's command line and the order of a run.
#ifndef BEXIL_DRIVER_H
#define BEXIL_DRIVER_H

#include <memory>

#include "bexil/nettable.h"

namespace bexil {

// The context of the run, or null when an option ("-help", "-version", "-info") has
// done all there is to do and the run ends with status 0.
std::unique_ptr<bexil_ctx_s> parse_command_line(int argc, char** argv);
int bexil_main(int argc, char** argv);

}  // namespace bexil

#endif
