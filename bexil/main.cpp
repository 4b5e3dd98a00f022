// bexil: BLIF and a control table to one sc module.
#include "bexil/driver.h"
#include "hubkit6/FatalError.h"

int main(int argc, char** argv) { return hubkit6::RunProgram(bexil::bexil_main, argc, argv); }
