// Actions of the control-table grammar: the dependency and register tables and the
// control names.
#include <climits>
#include <cstdio>
#include <string>

#include "bexil/ctbl.h"
#include "bexil/diag.h"
#include "ctbl_parser.h"

namespace bexil {

namespace {

// Builds the dependency table, the register table and their checks from the actions of the
// control-table grammar. Each section opens with its announced count, takes its entries one by one
// and closes with a comparison of the two, all through the shared ctbl_reader_s. A dependency also
// picks up the incarnation and access list left in the reader by earlier actions. read_ctbl_file
// sets up the reader, runs the parser and returns the tables.
struct kind_word_s {
  const char* word;
  dependency_type_e type;
};

// Words accepted in the plain form of a dependency. ActNet and DoubleNet are missing because they
// have forms of their own in ctbl_dependency.
const kind_word_s kKinds[] = {
    {"InaNet", DEP_INA}, {"OutNet", DEP_OUT}, {"OutuNet", DEP_OUTU}, {"InNet", DEP_IN},
    {"InuNet", DEP_INU}, {"K0", DEP_K0},      {"K1", DEP_K1},
};

[[noreturn]] void wrong_kind(const char* name, const char* kind, const char* wanted) {
  bexil_fatal("%s: dependency kind %s where %s is expected", name, kind, wanted);
}

// Declared as not returning, which relies on ctblyyerror not returning either.
[[noreturn]] void too_many(ctbl_reader_s& reader, const char* what, int announced) {
  char message[96];
  std::snprintf(message, sizeof message, "more %s than the %d announced", what, announced);
  ctblyyerror(reader, message);
}

// A count section must hold exactly its announced number of entries.
void check_count(ctbl_reader_s& reader, const char* what, int announced, size_t read) {
  // A surplus is already stopped when the entry is added, so what is caught here is a section that
  // ends too early.
  if (read == static_cast<size_t>(announced)) return;
  char message[112];
  std::snprintf(message, sizeof message, "%d %s announced, %zu given", announced, what, read);
  ctblyyerror(reader, message);
}

}  // namespace

void ctbl_echo_off(ctbl_reader_s& reader) { reader.ctblscanner_echoes = 0; }

int ctbl_predefined(ctbl_reader_s& reader, int n) {
  // -n-1 must stay apart from the undefined index.
  if (n == INT_MAX) ctblyyerror(reader, "integer out of range");
  // $0 becomes -1 and $3 becomes -4, so predefined indices are negative and cannot meet ordinary
  // ones from 0 up. INT_MAX would give INT_MIN, which is UNDEFINED_INDEX.
  return -n - 1;
}

void ctbl_begin_dependencies(ctbl_reader_s& reader, int count) {
  reader.tables.dependency_table.clear();
  reader.announced_dependencies = count;
}

void ctbl_end_dependencies(ctbl_reader_s& reader) {
  check_count(reader, "dependencies", reader.announced_dependencies, reader.tables.dependency_table.size());
}

// The pair stays in force for the dependencies that follow, until it is set again.
void ctbl_set_incarnation(ctbl_reader_s& reader, int l, int d) {
  reader.current_l = l;
  reader.current_d = d;
}

// The form decides what the three words mean: in form 1 a name and its kind, in form 2 the other
// name, DoubleNet and the name, and otherwise a name and ActNet. The third word is read only in
// form 2.
void ctbl_dependency(ctbl_reader_s& reader, const char* first, const char* second, const char* third, int form,
                     int action, int signal, int instance) {
  dependency_s dep;
  if (form == 1) {
    dep.name = first;
    bool known = false;
    for (const kind_word_s& k : kKinds)
      if (std::string(second) == k.word) {
        dep.type = k.type;
        known = true;
      }
    if (!known) bexil_fatal("%s", first);
  } else if (form == 2) {
    if (std::string(second) != "DoubleNet") wrong_kind(third, second, "DoubleNet");
    dep.other_name = first;
    dep.name = third;
    dep.type = DEP_DOUBLE;
  } else {
    if (std::string(second) != "ActNet") wrong_kind(first, second, "ActNet");
    dep.name = first;
    dep.type = DEP_ACT;
  }
  // The list is copied, so the reader's own list is still filled afterwards and is not cleared
  // here.
  dep.access_list = reader.access;
  dep.l = reader.current_l;
  dep.d = reader.current_d;
  dep.instance_index = instance;
  dep.attr.signal_index = signal;
  dep.attr.action_index = action;
  std::vector<dependency_s>& table = reader.tables.dependency_table;
  // Checked before the entry is added, so the table never grows past its announced count.
  if (table.size() >= static_cast<size_t>(reader.announced_dependencies))
    too_many(reader, "dependencies", reader.announced_dependencies);
  // The index equals the entry's position, which is how access lists refer to dependencies.
  dep.index = static_cast<int>(table.size());
  table.push_back(std::move(dep));
}

void ctbl_begin_controls(ctbl_reader_s& reader, int count) {
  reader.tables.reg_table.clear();
  reader.announced_registers = count;
}

void ctbl_end_controls(ctbl_reader_s& reader) {
  check_count(reader, "registers", reader.announced_registers, reader.tables.reg_table.size());
}

void ctbl_register(ctbl_reader_s& reader, const char* name, const char* extout, const char* extin) {
  std::vector<register_s>& table = reader.tables.reg_table;
  // Same limit as for dependencies: the register after the last announced one is refused before it
  // is stored.
  if (table.size() >= static_cast<size_t>(reader.announced_registers))
    too_many(reader, "registers", reader.announced_registers);
  register_s reg;
  reg.index = static_cast<int>(table.size());
  reg.name = name;
  reg.extout_name = extout;
  reg.extin_name = extin;
  table.push_back(std::move(reg));
}

ctbl_tables_s read_ctbl_file(FILE* in, FILE* out) {
  ctbl_reader_s reader;
  initialize_ctbl_scanner(reader);
  reader.ctblin = in;
  reader.ctblout = out;
  reader.ctblscanner_echoes = 1;  // the copy starts with the first character
  ctblyyparse(reader);
  // The reader is local, so its tables are moved out instead of copied.
  return std::move(reader.tables);
}

}  // namespace bexil
