// Reader of ic7 modules (and of sc8-headed modules of the same layout) on QuorinLexer.
#ifndef TESSIL_IC7_ICREADER_H
#define TESSIL_IC7_ICREADER_H

#include "tessil/QuorinModule.h"
#include "tessil/ic7/QuorinLexer.h"

namespace tessil {

// Reads one module up to its "endmodule:": an IcModule for an "ic7" header, an ScModule
// for "sc8". Every error ends the program through ReportError with status 1.
QuorinModule* ReadQuorinModule(QuorinLexer& lexer);

}  // namespace tessil

#endif
