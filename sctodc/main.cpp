// tolva: sc version 8 to dc.
#include "sctodc/Driver.h"

int main(int argc, char** argv) { return tolva::tolvaMain(argc, argv); }
