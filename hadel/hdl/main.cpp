// hadel: prints the nodes of dc packages as Verilog modules or VHDL entities.
#include "hadel/hdl/HDLPrinter.h"
#include "hubkit6/FatalError.h"

int main(int argc, char** argv) { return hubkit6::RunProgram(hadel::hdl::hadelMain, argc, argv); }
