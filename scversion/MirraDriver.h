// mirra: reads sc version 8 on the standard input and writes every module again in sc
// version 6 on the standard output; every module must be a main module.
#ifndef SCVERSION_MIRRADRIVER_H
#define SCVERSION_MIRRADRIVER_H

namespace tessil {
class ScModule;
}

namespace scversion {

class MirraDriver {
 public:
  // The whole program: options, the reader run, the final flush. Returns the exit
  // status; an error ends it by throwing hubkit6::FatalError (main catches it).
  static int Run(int argc, char** argv);
  // The reader's per-module hook: prints a main module, ends the program (status 1)
  // on any other.
  static void ProcessModule(tessil::ScModule* module);
};

}  // namespace scversion

#endif
