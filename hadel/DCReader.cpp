// Entry points of the dc reader.
#include "hadel/DCReader.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "DCParser.hpp"
#include "hadel/DCReaderState.h"

namespace hadel {

namespace {
// One symbol table per file read; the model keeps pointers into every one of
// them until the program ends.
std::vector<std::unique_ptr<vorsak::SymbolTable>>& symbol_tables() {
  static std::vector<std::unique_ptr<vorsak::SymbolTable>> tables;
  return tables;
}
DCPragma* global_pragmas = nullptr;
}  // namespace

DCPackage* dc_parse(FILE* file) {
  symbol_tables().emplace_back(new vorsak::SymbolTable(1024));
  DCLexer lexer(file, symbol_tables().back().get());
  DCReaderState st{&lexer};
  global_pragmas = nullptr;
  int status;
  try {
    status = hadeldc_parse(st);
  } catch (...) {
    std::free(st.parser_stack);
    throw;
  }
  global_pragmas = st.global_pragmas;
  return status == 0 ? st.package : nullptr;
}

DCPackage* dc_parse_path(const char* path, bool& opened) {
  FILE* file = std::fopen(path, "r");
  opened = file != nullptr;
  if (file == nullptr) return nullptr;
  DCPackage* package = dc_parse(file);
  std::fclose(file);
  return package;
}

DCPragma* dc_pragmas() { return global_pragmas; }

void testlex(FILE* file) {
  symbol_tables().emplace_back(new vorsak::SymbolTable(1024));
  DCLexer lexer(file, symbol_tables().back().get());
  for (int token = lexer.yylex(); token >= 0; token = lexer.yylex())
    std::printf("%s\n", lexer.print_lexeme(token).c_str());
}

}  // namespace hadel
