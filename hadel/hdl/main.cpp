// hadel: prints the nodes of dc packages as Verilog modules or VHDL entities.
#include "hadel/hdl/HDLPrinter.h"

int main(int argc, char** argv) { return hadel::hadelMain(argc, argv); }
