// mirra: sc version 8 to version 6 converter.
#include "hubkit6/FatalError.h"
#include "scversion/MirraDriver.h"

int main(int argc, char** argv) {
  return hubkit6::RunProgram(scversion::MirraDriver::Run, argc, argv);
}
