// The net table of the sc module: built from the BLIF identifiers and joined to the
// control table's controls and dependencies.
#ifndef BEXIL_NETTABLE_H
#define BEXIL_NETTABLE_H

#include <cstdio>
#include <string>
#include <vector>

#include "bexil/blif.h"
#include "bexil/ctbl.h"

namespace bexil {

enum net_type_e {
  SC_STANDARD = 0, SC_K0 = 1, SC_K1 = 2, SC_GO = 3, SC_RES = 4, SC_KILL = 5, SC_SUSP = 6,
  SC_SEL = 7, SC_ACT = 8, SC_INA = 9, SC_IFT = 10, SC_OUTP = 11, SC_OUTU = 12, SC_INP = 13,
  SC_INU = 14, SC_EXT = 15
};

enum netexpr_e { NETEXPR_UNKNOWN = 0, NETEXPR_AND = 1, NETEXPR_OR = 2, NETEXPR_REG = 3, NETEXPR_IN = 4 };

constexpr int CONSTANT_FALSE_NET = -1;
constexpr int CONSTANT_TRUE_NET = -2;

struct netid_s {
  std::string name;
  int instance = 0;
  int l = 0, d = 0;  // both negative: no incarnation ("trace:")
};

struct netref_s {
  int is_not;
  int net_index;  // -1 constant false, -2 constant true
};

struct netexpr_s {
  netexpr_e type = NETEXPR_UNKNOWN;
  std::vector<netref_s> refs;  // and/or, in the order written
  int init_val = 0;            // register
  int input = 0;               // register: index of the input net
};

struct net_s {
  int index = 0;
  netid_s id;
  net_type_e type = SC_STANDARD;
  netexpr_s expr;
  std::vector<int> access_list;  // in the order written
  net_attr_s attr;
  int do_not_remove = 0;  // the squeeze keeps the net
};

struct net_table_s {
  std::vector<net_s> nets;  // net i at position i
  int num_signals = 0;      // always 0 here
  int num_registers = 0;    // number of latches
};

// What one BLIF identifier became; the four are one net unless it is a BLIF output.
struct nets_for_ident_s {
  int fanout_index;  // referenced by the identifier's readers
  int fanin_index;   // receives its logic
  int access_index;  // receives access lists
  int output_index;  // receives kind, instance and indexes
};

// Everything the run needs from the command line and the control table.
struct bexil_ctx_s {
  int is_submodule = 0;
  int nosqueezeflag = 0;  // "-nosqueeze"
  const char* sblif_path = nullptr;
  const char* blif_path = nullptr;
  const char* ctbl_path = nullptr;
  FILE* sblif_file = nullptr;  // opened by the driver before anything is written
  FILE* blif_file = nullptr;
  std::vector<register_s> reg_table;
  std::vector<dependency_s> dependency_table;
  controls_u controls;
  int blif_syntax_errors = 0;  // reported while reading the netlists
};

std::string net_name_from_blif_id(const std::string& blif_name);
std::string aux_net_name_from_blif_id(const std::string& blif_name);
std::string acc_net_name_from_blif_id(const std::string& blif_name);
std::string inter_result_net_name_from_net_id(const std::string& net_name, int i);

int num_nets_from_blif(const blif_info_s* info);
// Makes net an or of the single reference.
void make_single_or(net_s& net, int is_not, int net_index);

// Reads the BLIF file(s) of the context (closing them) and builds the table.
net_table_s make_net_table(bexil_ctx_s* ctx);
// Builds the table from netlists already read (surface is null for a main module).
net_table_s make_net_table_from_blif(const bexil_ctx_s* ctx, const blif_info_s* main_info,
                                     const blif_info_s* surface_info);
// Ends the run when the nets' logic (not through latches) loops back on itself:
// such a module has no order in which its nets can be computed, and the
// programs that read it refuse it.
void check_no_combinational_cycle(const net_table_s& table);

}  // namespace bexil

#endif
