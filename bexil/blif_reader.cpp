// Actions of the BLIF grammar: the identifier table, fan-ins, PLA rows and latches.
#include <cstdio>

#include "bexil/blif.h"
#include "bexil/blif_scanner.h"
#include "bexil/diag.h"

blif_id_table_s* the_id_table = nullptr;
glist_struct* the_input_list = nullptr;
glist_struct* the_output_list = nullptr;
int blif_syntax_errors = 0;

namespace {

blif_reading_mode reading_mode = READING_OTHER;
identifier_struct* defining = nullptr;  // the identifier of the current ".names"
int defining_width = 0;                 // its number of fan-ins
int first_row_value = -1;               // output value of its first row, -1 before any

const char* row_value_text(int value) { return value == 1 ? "1" : "0"; }

// Sets the table mode from a row's output value, refusing "-" and mixed values.
void take_row_value(int value) {
  if (value < 0) bexil_fatal(".names %s: row with output value -", defining->name.c_str());
  if (first_row_value >= 0 && first_row_value != value)
    bexil_fatal(".names %s: rows with output values %s and %s", defining->name.c_str(),
                row_value_text(first_row_value), row_value_text(value));
  first_row_value = value;
  defining->mode = value == 1 ? SUM_OF_PRODUCTS : PRODUCT_OF_SUMS;
}

}  // namespace

int blif_hash(const char* name) { return hash_function_on_ident(name, BLIF_ID_TABLE_SIZE); }

identifier_struct* get_identifier(const blif_id_table_s* table, const char* name) {
  auto it = table->index.find(name);
  return it == table->index.end() ? nullptr : it->second;
}

identifier_struct* new_or_get_identifier(blif_id_table_s* table, const char* name) {
  auto [it, added] = table->index.emplace(name, nullptr);
  if (!added) return it->second;
  int bucket = blif_hash(name);
  auto* id = new identifier_struct;
  id->name = name;
  id->next = table->buckets[bucket];
  table->buckets[bucket] = id;
  it->second = id;
  return id;
}

void blif_begin_model() {
  blif_set_newlines(true);
  reading_mode = READING_MODEL;
}

void blif_model_named() {
  the_id_table = new blif_id_table_s;
  the_input_list = nullptr;
  the_output_list = nullptr;
  reading_mode = READING_OTHER;
}

void blif_set_reading_mode(blif_reading_mode mode) { reading_mode = mode; }

identifier_struct* blif_name(const char* text) {
  identifier_struct* id = new_or_get_identifier(the_id_table, text);
  if (reading_mode == READING_INPUTS) {
    id->is_input = 1;
    the_input_list = append_to_glist(the_input_list, id);
  } else if (reading_mode == READING_OUTPUTS) {
    id->is_output = 1;
    the_output_list = append_to_glist(the_output_list, id);
  }
  return id;
}

void blif_names_line(glist_struct* names_newest_first) {
  defining = static_cast<identifier_struct*>(names_newest_first->elem);
  if (defining->is_latch)
    bexil_fatal("%s is defined by both .latch and .names", defining->name.c_str());
  defining->is_names = 1;
  // The list runs from the last name back; rebuilding it front-first gives line order.
  glist_struct* fanins = nullptr;
  defining_width = 0;
  for (glist_struct* p = names_newest_first->p_next; p; p = p->p_next) {
    fanins = append_to_glist(fanins, p->elem);
    ++defining_width;
  }
  defining->fanin_ids = fanins;
  defining->table = nullptr;
  first_row_value = -1;
  blif_set_separators(true);
}

void blif_row(int_list_struct* plane_reversed, int value) {
  int width = size_of_int_list(plane_reversed);
  if (width != defining_width)
    bexil_fatal(".names %s: row of %d columns for %d inputs", defining->name.c_str(), width,
                defining_width);
  take_row_value(value);
  defining->table = append_to_glist(defining->table, copy_int_list(plane_reversed));
}

void blif_constant_row(int value) { take_row_value(value); }

void blif_rows_done() {
  blif_set_separators(false);
  defining = nullptr;
}

void blif_latch(identifier_struct* input, identifier_struct* output, int init) {
  if (output->is_names)
    bexil_fatal("%s is defined by both .latch and .names", output->name.c_str());
  output->is_latch = 1;
  output->latch_init_value = init;
  output->fanin_ids = append_to_glist(nullptr, input);
  output->table = nullptr;
}

bool read_blif_file(FILE* in, blif_info_s* info) {
  blifin = in;
  the_id_table = nullptr;
  the_input_list = nullptr;
  the_output_list = nullptr;
  reading_mode = READING_OTHER;
  defining = nullptr;
  initialize_blif_scanner();
  blifyyparse();
  if (the_id_table == nullptr) return false;
  info->id_table = the_id_table;
  info->input_list = the_input_list;
  info->output_list = the_output_list;
  return true;
}
