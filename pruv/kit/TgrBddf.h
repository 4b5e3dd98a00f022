// The bddf machine file: a machine's network, the BDDs of its combinational
// outputs in one shared node table, its input care set and its reachable states
// with their breadth-first trace.
#ifndef PRUV_KIT_TGRBDDF_H
#define PRUV_KIT_TGRBDDF_H

#include <cstdio>
#include <string>

#include "pruv/kit/TgrFsm.h"

namespace pruv::kit {

// Reads a machine. On any error it prints "***SYNTAX ERROR at line N: text" on
// the standard output, deletes what it read and returns null.
Tgr_Fsm* Tgr_BddfFileRead(FILE* file);

// Writes the machine. A machine without its vertex-to-BDD table, or a
// combinational output without a BDD, is a kit failure (Tgr_TransactionAbort).
// A network or vertex name that the reader could not read back (empty, starting
// with a digit, "!", "-" or "#", holding a blank, tab, newline or ":", or spelled
// like a section keyword) makes the save fail before anything is written: the
// function then prints one line naming it on the standard error stream and
// returns 0. Returns 1 when written (write errors of the stream are the caller's).
int Tgr_BddfFileWrite(FILE* file, Tgr_Fsm* fsm);

// 1 when the reader accepts name where a name is expected.
int Tgr_BddfNameIsReadable(const std::string& name);

}  // namespace pruv::kit

#endif
