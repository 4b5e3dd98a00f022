// The command table of the command process.
#include "pruv/PruvTclShell.h"

Tcl_UserCommand childNewCommands[] = {
    {nullptr, nullptr, nullptr, nullptr},
};
