// State of one run of the dc reader, shared by the parser's actions.
#ifndef HADEL_DCREADERSTATE_H
#define HADEL_DCREADERSTATE_H

#include "hadel/DCLexer.h"
#include "hadel/DCPackage.h"

namespace hadel {

struct DCReaderState {
  DCLexer* lexer;
  DCPackage* package = nullptr;       // the package being read; afterwards the last one
  DCGivenNode* node = nullptr;        // the given node being read
  DCRecordType* record = nullptr;     // the record type being read
  DCPragma* global_pragmas = nullptr;  // pragmas at the head of the file
  bool in_assertions = false;         // def entries go to the assertion table
  void* parser_stack = nullptr;       // the stack the parser grew into, while it lives
};

}  // namespace hadel

#endif
