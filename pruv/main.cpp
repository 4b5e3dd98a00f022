// pruv, tamrel and vornek: one program, the personality chosen by its name.
#include "hubkit6/FatalError.h"
#include "pruv/PruvGui.h"
#include "pruv/PruvShell.h"

using namespace pruv;

namespace {
int PruvBody(int argc, char** argv) {
  StartGuiMode = StartPruvGuiMode;
  return PruvMain(argc, argv);
}
}  // namespace

int main(int argc, char** argv) { return hubkit6::RunProgram(PruvBody, argc, argv); }
