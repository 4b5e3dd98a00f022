// The sc reader's per-module hook: translate the module, write its package and, with
// -header, its Lustre import file.
#include "sctodc/Driver.h"
#include "sctodc/TOLVA.h"
#include "tessil/reader/ScReader.h"

void tessil::ProcessScModule(tessil::ScModule* module) {
  sctodc::DCPrinter& printer = *sctodc::gDCPrinter;
  sctodc::TOLVA tolva;
  tolva.init(module);
  tolva.translate(printer.inlineFlag());
  tolva.print(printer);
  if (printer.headerFlag()) tolva.printImport(printer);
}
