// Reader of the BLIF subset that bexil converts: one model of inputs, outputs,
// single-output PLA tables and latches, kept in an identifier table.
#ifndef BEXIL_BLIF_H
#define BEXIL_BLIF_H

#include <cstdio>
#include <string>
#include <unordered_map>

#include "bexil/containers.h"

enum table_mode { SUM_OF_PRODUCTS = 0, PRODUCT_OF_SUMS = 1, UNDEFINED_MODE = 2 };

enum blif_reading_mode { READING_INPUTS = 0, READING_OUTPUTS = 1, READING_OTHER = 2, READING_MODEL = 3 };

constexpr int BLIF_ID_TABLE_SIZE = 257;

// One BLIF identifier, created on first sight and never freed.
struct identifier_struct {
  std::string name;  // as written
  int is_input = 0;
  int is_output = 0;
  int is_latch = 0;
  int latch_init_value = -1;        // 0, 1, or -1 for the BLIF value 3
  glist_struct* fanin_ids = nullptr;  // identifier_struct*, in line order
  table_mode mode = UNDEFINED_MODE;
  glist_struct* table = nullptr;    // rows (int_list_struct*: 1, 0, -1 for "-"), last row first
  identifier_struct* next = nullptr;  // next identifier of the same bucket (older)
  glist_struct* dep_list = nullptr;   // not used
  int is_names = 0;                   // defined by a ".names" line
};

// The identifier table: buckets give the order in which identifiers become nets;
// the index finds a name without walking a bucket, so large netlists read in linear time.
struct blif_id_table_s {
  identifier_struct* buckets[BLIF_ID_TABLE_SIZE] = {};
  std::unordered_map<std::string, identifier_struct*> index;
};

struct blif_info_s {
  blif_id_table_s* id_table = nullptr;
  glist_struct* input_list = nullptr;      // newest first
  glist_struct* output_list = nullptr;     // newest first
};

// Results of the last parse.
extern blif_id_table_s* the_id_table;
extern glist_struct* the_input_list;
extern glist_struct* the_output_list;
extern FILE* blifin;
// Number of syntax errors reported since the program started.
extern int blif_syntax_errors;

// Bucket of a name: the sum of its characters (signed), modulo 257 after each addition.
int blif_hash(const char* name);
identifier_struct* new_or_get_identifier(blif_id_table_s* table, const char* name);
identifier_struct* get_identifier(const blif_id_table_s* table, const char* name);

void initialize_blif_scanner();
int blifyylex();
void blifyyerror(const char* text);
int blifyyparse();

// Reads one file with a fresh scanner. Returns false when no identifier table was
// made (the parse gave up before the model's name line).
bool read_blif_file(FILE* in, blif_info_s* info);

// Grammar actions.
void blif_begin_model();
void blif_model_named();
void blif_set_reading_mode(blif_reading_mode mode);
identifier_struct* blif_name(const char* text);
void blif_names_line(glist_struct* names_newest_first);
void blif_row(int_list_struct* plane_reversed, int value);
void blif_constant_row(int value);
void blif_latch(identifier_struct* input, identifier_struct* output, int init);
void blif_rows_done();

#endif
