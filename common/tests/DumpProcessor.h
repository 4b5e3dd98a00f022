// A test processor of the common library: its hooks write back what the reader built,
// in the oc5/ssc5 syntax (so a dump reads again), with the derived facts as comments.
#ifndef COMMON_TESTS_DUMPPROCESSOR_H
#define COMMON_TESTS_DUMPPROCESSOR_H

#include <ostream>

namespace common {

class StateBase;

struct DumpOptions {
  bool suppressReset = false;   // Reset::IsSuppressed answers true
  bool variableArrays = false;  // "W[n]" and "R[n]" names
  bool fanouts = false;         // compute the net fan-outs and print them
  bool refuseFormat = false;    // ProcessorCheckFormat refuses every word
};
DumpOptions& TheDumpOptions();
// Where the dump goes (the standard output by default).
void SetDumpStream(std::ostream* out);
// Called at every hook, after the dump of that point, while the module is current:
// hook is the hook's name less "Processor", state the state or sub-DAG (else null).
using HookObserver = void (*)(const char* hook, StateBase* state);
void SetHookObserver(HookObserver observer);

}  // namespace common

#endif
