// juvra (and dravik): Java source from oc5 automata and ssc5 sorted equations.
#include "javagen/JavaDriver.h"

int main(int argc, char** argv) { return javagen::RunJavaGenerator(argc, argv); }
