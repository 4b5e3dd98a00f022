// Reader of control tables: the sc declaration part (echoed while read), the
// dependencies that give BLIF identifiers their roles, and the control wires.
#ifndef BEXIL_CTBL_H
#define BEXIL_CTBL_H

#include <climits>
#include <cstdio>
#include <string>

#include "bexil/containers.h"

// An index written "-"; "$n" is stored as -n-1.
constexpr int UNDEFINED_INDEX = INT_MIN;

enum dependency_type_e {
  DEP_ACT = 0, DEP_INA = 1, DEP_DOUBLE = 2, DEP_OUT = 3, DEP_OUTU = 4,
  DEP_IN = 5, DEP_INU = 6, DEP_K0 = 7, DEP_K1 = 8
};

struct net_attr_s {
  int signal_index = UNDEFINED_INDEX;
  int action_index = UNDEFINED_INDEX;
};

struct dependency_s {
  int index = 0;  // position in the table
  std::string name;
  std::string other_name;  // DoubleNet entries only
  int_list_struct* access_list = nullptr;  // positions of accessed dependencies, file order
  int l = -1, d = -1;                      // incarnation; both -1 for "trace:"
  dependency_type_e type = DEP_ACT;
  int instance_index = UNDEFINED_INDEX;
  net_attr_s attr;
};

struct register_s {
  int index = 0;
  std::string name;
  int halt_index = 0;  // not filled
  std::string extout_name;
  std::string extin_name;
};

// The control wires. A main module uses k0 and k1, which share their storage with go
// and res, as the two layouts of the table overlap; an unset name is null.
struct controls_u {
  const char* go = nullptr;
  const char* res = nullptr;
  const char* skill = nullptr;
  const char* dkill = nullptr;
  const char* dstay = nullptr;
  const char* sk0 = nullptr;
  const char* dk0 = nullptr;
  const char* sk1 = nullptr;
  const char* dk1 = nullptr;
  const char* sel = nullptr;
  const char*& k0() { return go; }
  const char*& k1() { return res; }
};

extern table_by_index_struct the_dependency_table;  // dependency_s*
extern table_by_index_struct the_reg_table;         // register_s*
extern controls_u the_controls;
extern FILE* ctblin;
extern FILE* ctblout;
extern int ctblscanner_echoes;

void initialize_ctbl_scanner();
int ctblyylex();
[[noreturn]] void ctblyyerror(const char* text);
int ctblyyparse();
// Reads one character and echoes it to out while the echo is on.
int getce(FILE* in, FILE* out);

// Reads a whole control table from in, echoing its declaration part to out.
void read_ctbl_file(FILE* in, FILE* out);

// Grammar actions.
void ctbl_echo_off();
void ctbl_begin_dependencies(int count);
void ctbl_end_dependencies();
void ctbl_set_incarnation(int l, int d);
void ctbl_dependency(const char* first, const char* second, const char* third, int form,
                     int_list_struct* access_reversed, int action, int signal, int instance);
void ctbl_begin_controls(int count);
void ctbl_end_controls();
void ctbl_control(const char** field, const char* name);
void ctbl_register(const char* name, const char* extout, const char* extin);
int ctbl_predefined(int n);  // "$n"

#endif
