// mirra: sc version 8 to version 6 converter.
#include "scversion/MirraDriver.h"

int main(int argc, char** argv) { return scversion::MirraDriver::Run(argc, argv); }
