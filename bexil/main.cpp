// bexil: BLIF and a control table to one sc module.
#include "bexil/driver.h"

int main(int argc, char** argv) { return bexil_main(argc, argv); }
