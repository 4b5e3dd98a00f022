// tolva: sc version 8 to dc.
#include "hubkit6/FatalError.h"
#include "sctodc/Driver.h"

int main(int argc, char** argv) { return hubkit6::RunProgram(sctodc::TolvaMain, argc, argv); }
