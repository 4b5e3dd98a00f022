// Everything a program needs to read, walk and print an sc module.
#ifndef TESSIL_SCMODULE_H
#define TESSIL_SCMODULE_H

#include "tessil/Expr.h"
#include "tessil/Pragma.h"
#include "tessil/QuorinModule.h"
#include "tessil/ScSort.h"

// The per-module hook of the sc reader: each program defines it; the reader calls it
// once per module after "endmodule:". The module is borrowed and lives until exit.
void ProcessScModule(tessil::ScModule* module);

#endif
