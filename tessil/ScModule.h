// Everything a program needs to read, walk and print an sc module.
#ifndef TESSIL_SCMODULE_H
#define TESSIL_SCMODULE_H

#include "tessil/Expr.h"
#include "tessil/Pragma.h"
#include "tessil/QuorinModule.h"
#include "tessil/ScSort.h"

#endif
