// Test program: a driver's option loop over the version record.
//   infoprobe [-noset] [-noformat] args...   first "-info" or "-version" wins, status 0
#include <cstring>

#include "hubkit6/version.h"

using namespace hubkit6;

int main(int argc, char** argv) {
  bool set = true, format = true;
  int i = 1;
  for (; i < argc; ++i) {
    if (std::strcmp(argv[i], "-noset") == 0) set = false;
    else if (std::strcmp(argv[i], "-noformat") == 0) format = false;
    else break;
  }
  if (set) Information::SetProcessorInformation("probe", format ? "a--> b" : nullptr);
  for (; i < argc; ++i) {
    if (std::strcmp(argv[i], "-info") == 0) {
      Information::DisplayInfo();
      return 0;
    }
    if (std::strcmp(argv[i], "-version") == 0) {
      Information::DisplayVersion();
      return 0;
    }
  }
  return 3;
}
