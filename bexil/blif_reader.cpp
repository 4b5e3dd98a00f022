// Actions of the BLIF grammar: the identifier table, fan-ins, PLA rows and latches.
#include <cstdio>

#include "bexil/blif.h"
#include "bexil/diag.h"
#include "bexil/keywords.h"
#include "blif_parser.h"

namespace bexil {

namespace {

// Turns the parser's actions into an identifier table whose entries carry their fan-ins, PLA rows
// and latch data. The actions share one blif_reader_s: blif_model_named makes the table that
// blif_name fills, blif_names_line picks the identifier being defined, and the row actions add to
// it until blif_rows_done lets go of it. Names therefore need a named model first, and rows need a
// names line first. read_blif_file runs the whole parse and hands the result to its caller.
const char* row_value_text(int value) { return value == 1 ? "1" : "0"; }

// Sets the table mode from a row's output value, refusing "-" and mixed values.
void take_row_value(blif_reader_s& reader, int value) {
  identifier_struct* defining = reader.defining;
  if (value < 0) bexil_fatal(".names %s: row with output value -", defining->name.c_str());
  // Compares with the rows already taken; -1 means that this is the first row, which fixes the
  // value for the rest.
  if (reader.first_row_value >= 0 && reader.first_row_value != value)
    bexil_fatal(".names %s: rows with output values %s and %s", defining->name.c_str(),
                row_value_text(reader.first_row_value), row_value_text(value));
  reader.first_row_value = value;
  // Rows ending in 1 make a sum of products, rows ending in 0 a product of sums; a table without
  // rows gets no mode here.
  defining->mode = value == 1 ? SUM_OF_PRODUCTS : PRODUCT_OF_SUMS;
}

}  // namespace

int blif_hash(const char* name) { return hash_function_on_ident(name, BLIF_ID_TABLE_SIZE); }

identifier_struct* get_identifier(const blif_id_table_s* table, const char* name) {
  auto it = table->index.find(name);
  return it == table->index.end() ? nullptr : it->second;
}

identifier_struct* new_or_get_identifier(blif_id_table_s* table, const char* name) {
  auto it = table->index.find(name);
  if (it != table->index.end()) return it->second;
  // The deque keeps its elements in place as it grows, so the pointers held in the index, the
  // fan-ins and the input and output lists stay valid.
  identifier_struct& id = table->identifiers.emplace_back();
  id.name = name;
  id.number = static_cast<int>(table->identifiers.size()) - 1;
  id.bucket = blif_hash(name);
  // The key views the name kept in the identifier, which never moves.
  table->index.emplace(id.name, &id);
  return &id;
}

std::vector<const identifier_struct*> identifiers_in_bucket_order(const blif_id_table_s& table) {
  // A counting sort by bucket; within a bucket the newest identifier comes first.
  std::vector<size_t> start(BLIF_ID_TABLE_SIZE + 1, 0);
  // Counts are stored one place up so that the sums below turn them into start positions: with
  // buckets 5, 5 and 9, start[6] is 2 and start[10] is 1, then start[5] becomes 0 and start[9]
  // becomes 2.
  for (const identifier_struct& id : table.identifiers) ++start[id.bucket + 1];
  for (int b = 0; b < BLIF_ID_TABLE_SIZE; ++b) start[b + 1] += start[b];
  std::vector<const identifier_struct*> order(table.identifiers.size());
  // Walking from the newest identifier back is what puts the newest first in its bucket.
  for (auto it = table.identifiers.rbegin(); it != table.identifiers.rend(); ++it)
    order[start[it->bucket]++] = &*it;
  return order;
}

void blif_begin_model(blif_reader_s& reader) {
  blif_set_newlines(reader, true);
  reader.reading_mode = READING_MODEL;
}

void blif_model_named(blif_reader_s& reader) {
  reader.info.id_table = std::make_unique<blif_id_table_s>();
  // The lists point into the table just replaced, so they are emptied with it.
  reader.info.input_list.clear();
  reader.info.output_list.clear();
  reader.reading_mode = READING_OTHER;
}

void blif_set_reading_mode(blif_reader_s& reader, blif_reading_mode mode) { reader.reading_mode = mode; }

// Needs the table made by blif_model_named. A name listed twice gives one identifier but two
// entries in the list.
identifier_struct* blif_name(blif_reader_s& reader, const char* text) {
  identifier_struct* id = new_or_get_identifier(reader.info.id_table.get(), text);
  if (reader.reading_mode == READING_INPUTS) {
    id->is_input = 1;
    reader.info.input_list.push_back(id);
  } else if (reader.reading_mode == READING_OUTPUTS) {
    id->is_output = 1;
    reader.info.output_list.push_back(id);
  }
  return id;
}

void blif_names_line(blif_reader_s& reader) {
  // The last name is the one defined; the names before it are its fan-ins.
  identifier_struct* defining = reader.names.back();
  reader.defining = defining;
  if (defining->is_latch) bexil_fatal("%s is defined by both .latch and .names", defining->name.c_str());
  defining->is_names = 1;
  // For the names a, b and y, y gets the fan-ins a and b and the width 2; a single name gets width
  // 0.
  defining->fanin_ids.assign(reader.names.begin(), reader.names.end() - 1);
  reader.defining_width = static_cast<int>(defining->fanin_ids.size());
  defining->table.clear();
  reader.first_row_value = -1;
  // Blanks become tokens here because they are what divides a row's columns from its output value.
  blif_set_separators(reader, true);
}

void blif_row(blif_reader_s& reader, int value) {
  int width = static_cast<int>(reader.plane.size());
  if (width != reader.defining_width)
    bexil_fatal(".names %s: row of %d columns for %d inputs", reader.defining->name.c_str(), width,
                reader.defining_width);
  take_row_value(reader, value);
  reader.defining->table.insert(reader.defining->table.end(), reader.plane.begin(), reader.plane.end());
}

// A constant has no columns to store: only the mode records its value, and the table stays empty.
void blif_constant_row(blif_reader_s& reader, int value) { take_row_value(reader, value); }

void blif_rows_done(blif_reader_s& reader) {
  blif_set_separators(reader, false);
  reader.defining = nullptr;
}

void blif_latch(identifier_struct* input, identifier_struct* output, int init) {
  if (output->is_names) bexil_fatal("%s is defined by both .latch and .names", output->name.c_str());
  output->is_latch = 1;
  output->latch_init_value = init;
  output->fanin_ids.assign(1, input);
  output->table.clear();
}

bool read_blif_file(FILE* in, blif_info_s* info, int* syntax_errors) {
  blif_reader_s reader;
  reader.blifin = in;
  initialize_blif_scanner(reader);
  blifyyparse(reader);
  *syntax_errors += reader.syntax_errors;
  // Errors are counted even when nothing is returned, and *info is then left as it was.
  if (reader.info.id_table == nullptr) return false;
  *info = std::move(reader.info);
  return true;
}

}  // namespace bexil
