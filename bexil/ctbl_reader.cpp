// Actions of the control-table grammar: the dependency and register tables and the
// control names.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bexil/ctbl.h"
#include "bexil/diag.h"

table_by_index_struct the_dependency_table;
table_by_index_struct the_reg_table;
controls_u the_controls;

namespace {

int current_l = -1, current_d = -1;  // incarnation of the dependency being read
int announced_dependencies = 0;
int announced_registers = 0;
int read_dependencies = 0;
int read_registers = 0;

struct kind_word_s {
  const char* word;
  dependency_type_e type;
};

const kind_word_s kKinds[] = {
    {"InaNet", DEP_INA}, {"OutNet", DEP_OUT}, {"OutuNet", DEP_OUTU}, {"InNet", DEP_IN},
    {"InuNet", DEP_INU}, {"K0", DEP_K0},      {"K1", DEP_K1},
};

[[noreturn]] void wrong_kind(const char* name, const char* kind, const char* wanted) {
  bexil_fatal("%s: dependency kind %s where %s is expected", name, kind, wanted);
}

// A count section that must hold exactly its announced number of entries; its table
// has at least one slot, as the containers want.
void begin_counted(table_by_index_struct* table, int count) {
  init_table_by_index(table, count > 0 ? count : 1);
}

void too_many(const char* what, int announced) {
  char message[96];
  std::snprintf(message, sizeof message, "more %s than the %d announced", what, announced);
  ctblyyerror(message);
}

void too_few(const char* what, int announced, int read) {
  char message[112];
  std::snprintf(message, sizeof message, "%d %s announced, %d given", announced, what, read);
  ctblyyerror(message);
}

}  // namespace

void ctbl_echo_off() { ctblscanner_echoes = 0; }

int ctbl_predefined(int n) {
  // -n-1 must stay apart from the undefined index.
  if (n == INT_MAX) ctblyyerror("integer out of range");
  return -n - 1;
}

void ctbl_begin_dependencies(int count) {
  begin_counted(&the_dependency_table, count);
  announced_dependencies = count;
  read_dependencies = 0;
}

void ctbl_end_dependencies() {
  if (read_dependencies != announced_dependencies)
    too_few("dependencies", announced_dependencies, read_dependencies);
}

void ctbl_set_incarnation(int l, int d) {
  current_l = l;
  current_d = d;
}

void ctbl_dependency(const char* first, const char* second, const char* third, int form,
                     int_list_struct* access_reversed, int action, int signal, int instance) {
  auto* dep = new dependency_s;
  if (form == 1) {
    dep->name = first;
    bool known = false;
    for (const kind_word_s& k : kKinds)
      if (std::string(second) == k.word) {
        dep->type = k.type;
        known = true;
      }
    if (!known) bexil_fatal("%s", first);
  } else if (form == 2) {
    if (std::string(second) != "DoubleNet") wrong_kind(third, second, "DoubleNet");
    dep->other_name = first;
    dep->name = third;
    dep->type = DEP_DOUBLE;
  } else {
    if (std::string(second) != "ActNet") wrong_kind(first, second, "ActNet");
    dep->name = first;
    dep->type = DEP_ACT;
  }
  dep->access_list = copy_int_list(access_reversed);  // back to file order
  dep->l = current_l;
  dep->d = current_d;
  dep->instance_index = instance;
  dep->attr.signal_index = signal;
  dep->attr.action_index = action;
  if (read_dependencies >= announced_dependencies) too_many("dependencies", announced_dependencies);
  dep->index = read_dependencies++;
  insert_next_in_table_by_index(&the_dependency_table, dep);
}

void ctbl_begin_controls(int count) {
  begin_counted(&the_reg_table, count);
  announced_registers = count;
  read_registers = 0;
}

void ctbl_end_controls() {
  if (read_registers != announced_registers)
    too_few("registers", announced_registers, read_registers);
}

void ctbl_control(const char** field, const char* name) { *field = name; }

void ctbl_register(const char* name, const char* extout, const char* extin) {
  if (read_registers >= announced_registers) too_many("registers", announced_registers);
  auto* reg = new register_s;
  reg->index = read_registers++;
  reg->name = name;
  reg->extout_name = extout;
  reg->extin_name = extin;
  insert_next_in_table_by_index(&the_reg_table, reg);
}

void read_ctbl_file(FILE* in, FILE* out) {
  initialize_ctbl_scanner();
  ctblin = in;
  ctblout = out;
  the_controls = controls_u();
  the_dependency_table = table_by_index_struct();
  the_reg_table = table_by_index_struct();
  ctblscanner_echoes = 1;  // the copy starts with the first character
  ctblyyparse();
  ctblscanner_echoes = 0;
}
