// pruv, tamrel and vornek: one program, the personality chosen by its name.
#include "pruv/PruvShell.h"

int main(int argc, char** argv) { return PruvMain(argc, argv); }
