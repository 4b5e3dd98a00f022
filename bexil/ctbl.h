// Reader of control tables: the sc declaration part (echoed while read), the
// dependencies that give BLIF identifiers their roles, and the control wires.
#ifndef BEXIL_CTBL_H
#define BEXIL_CTBL_H

#include <climits>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace bexil {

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
  std::string other_name;        // DoubleNet entries only
  std::vector<int> access_list;  // positions of accessed dependencies, file order
  int l = -1, d = -1;            // incarnation; both -1 for "trace:"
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
// and res, as the two layouts of the table overlap; an unset name is empty (a name
// read is never empty).
struct controls_u {
  std::string go, res, skill, dkill, dstay, sk0, dk0, sk1, dk1, sel;
  std::string& k0() { return go; }
  std::string& k1() { return res; }
  const std::string& k0() const { return go; }
  const std::string& k1() const { return res; }
};

// What a control table gives the net building. Both tables are in file order and hold
// exactly the entries their sections announce.
struct ctbl_tables_s {
  std::vector<dependency_s> dependency_table;
  std::vector<register_s> reg_table;
  controls_u controls;
};

// The state of one control-table read: the scanner's, the grammar's and what it read.
struct ctbl_reader_s {
  FILE* ctblin = nullptr;
  FILE* ctblout = nullptr;     // receives the echo
  int ctblscanner_echoes = 0;  // the echo switch
  int lookahead;               // set by initialize_ctbl_scanner
  int line_counter = 0;
  std::string token_text;
  std::deque<std::string> token_pool;  // texts handed to the parser
  int current_l = -1, current_d = -1;  // incarnation of the dependency being read
  int announced_dependencies = 0;
  int announced_registers = 0;
  std::vector<int> access;  // access list of the dependency being read, file order
  ctbl_tables_s tables;
};

// Resets the scanner of reader for a new file.
void initialize_ctbl_scanner(ctbl_reader_s& reader);
// Reads one character and echoes it to the reader's output while the echo is on.
int getce(ctbl_reader_s& reader);

// Reads a whole control table from in, echoing its declaration part to out.
ctbl_tables_s read_ctbl_file(FILE* in, FILE* out);

// Grammar actions.
void ctbl_echo_off(ctbl_reader_s& reader);
void ctbl_begin_dependencies(ctbl_reader_s& reader, int count);
void ctbl_end_dependencies(ctbl_reader_s& reader);
void ctbl_set_incarnation(ctbl_reader_s& reader, int l, int d);
void ctbl_dependency(ctbl_reader_s& reader, const char* first, const char* second, const char* third, int form,
                     int action, int signal, int instance);
void ctbl_begin_controls(ctbl_reader_s& reader, int count);
void ctbl_end_controls(ctbl_reader_s& reader);
void ctbl_register(ctbl_reader_s& reader, const char* name, const char* extout, const char* extin);
int ctbl_predefined(ctbl_reader_s& reader, int n);  // "$n"

}  // namespace bexil

#endif
