// Units of the ic7 tokenizer and of the statement classes.
#include <gtest/gtest.h>

#include <sstream>

#include "tessil/Statement.h"
#include "tessil/ic7/QuorinLexer.h"
