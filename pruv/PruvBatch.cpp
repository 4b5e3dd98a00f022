// Kit start-up and the batch drivers of tamrel and vornek.
#include "pruv/PruvShell.h"

void InitializeTgrEnvironment() {}
int RunTamrelProcessor(const char*, const char*) { return 0; }
int RunVornekProcessor(const char*, const char*) { return 0; }
