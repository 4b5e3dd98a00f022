// juvra (and dravik): Java source from oc5 automata and ssc5 sorted equations.
#include "hubkit6/FatalError.h"
#include "javagen/JavaDriver.h"

int main(int argc, char** argv) { return hubkit6::RunProgram(javagen::RunJavaGenerator, argc, argv); }
