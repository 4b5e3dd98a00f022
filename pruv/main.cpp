// pruv, tamrel and vornek: one program, the personality chosen by its name.
#include "pruv/PruvGui.h"
#include "pruv/PruvShell.h"

int main(int argc, char** argv) {
  StartGuiMode = StartPruvGuiMode;
  return PruvMain(argc, argv);
}
