// Reader of the BLIF subset that bexil converts: one model of inputs, outputs,
// single-output PLA tables and latches, kept in an identifier table.
#ifndef BEXIL_BLIF_H
#define BEXIL_BLIF_H

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bexil {

enum table_mode { SUM_OF_PRODUCTS = 0, PRODUCT_OF_SUMS = 1, UNDEFINED_MODE = 2 };

enum blif_reading_mode { READING_INPUTS = 0, READING_OUTPUTS = 1, READING_OTHER = 2, READING_MODEL = 3 };

constexpr int BLIF_ID_TABLE_SIZE = 257;

// One BLIF identifier, created on first sight and kept by its table.
struct identifier_struct {
  std::string name;  // as written
  int number = 0;    // position in the order of creation
  int bucket = 0;    // blif_hash of the name
  int is_input = 0;
  int is_output = 0;
  int is_latch = 0;
  int is_names = 0;                              // defined by a ".names" line
  int latch_init_value = -1;                     // 0, 1, or -1 for the BLIF value 3
  std::vector<identifier_struct*> fanin_ids;     // in line order
  table_mode mode = UNDEFINED_MODE;
  // The PLA rows in file order, one after the other, each with one column per fan-in:
  // 1, 0, or -1 for "-".
  std::vector<signed char> table;

  int row_count() const { return fanin_ids.empty() ? 0 : static_cast<int>(table.size() / fanin_ids.size()); }
  const signed char* row(int r) const { return table.data() + r * fanin_ids.size(); }
};

// The identifier table: every identifier of a file, found by name in linear time.
struct blif_id_table_s {
  std::deque<identifier_struct> identifiers;  // in the order of creation
  std::unordered_map<std::string_view, identifier_struct*> index;  // keys view the names
};

struct blif_info_s {
  std::unique_ptr<blif_id_table_s> id_table;
  std::vector<identifier_struct*> input_list;   // file order
  std::vector<identifier_struct*> output_list;  // file order
};

// The state of one BLIF read: the scanner's, the grammar's and what it read.
struct blif_reader_s {
  FILE* blifin = nullptr;
  int lookahead;  // set by initialize_blif_scanner
  bool newlines_on = false;
  bool separators_on = false;
  std::string token_text;
  // An identifier's text stays valid while the parser reads one token ahead.
  std::string texts[2];
  int next_text = 0;
  blif_reading_mode reading_mode = READING_OTHER;
  identifier_struct* defining = nullptr;     // the identifier of the current ".names"
  int defining_width = 0;                    // its number of fan-ins
  int first_row_value = -1;                  // output value of its first row, -1 before any
  std::vector<identifier_struct*> names;     // the ".names" line being read
  std::vector<signed char> plane;            // the row being read
  blif_info_s info;
  int syntax_errors = 0;
};

// Bucket of a name: the sum of its characters (signed), modulo 257 after each addition.
int blif_hash(const char* name);
identifier_struct* new_or_get_identifier(blif_id_table_s* table, const char* name);
identifier_struct* get_identifier(const blif_id_table_s* table, const char* name);
// The identifiers in the order they become nets: buckets 0 to 256, and within a bucket
// from the newest identifier to the oldest.
std::vector<const identifier_struct*> identifiers_in_bucket_order(const blif_id_table_s& table);

void initialize_blif_scanner(blif_reader_s& reader);
void blif_set_newlines(blif_reader_s& reader, bool on);    // newlines are tokens
void blif_set_separators(blif_reader_s& reader, bool on);  // runs of blanks are tokens

// Reads one file with a fresh scanner and adds the number of syntax errors it reported
// to *syntax_errors. Returns false when no identifier table was made (the parse gave
// up before the model's name line).
bool read_blif_file(FILE* in, blif_info_s* info, int* syntax_errors);

// Grammar actions.
void blif_begin_model(blif_reader_s& reader);
void blif_model_named(blif_reader_s& reader);
void blif_set_reading_mode(blif_reader_s& reader, blif_reading_mode mode);
identifier_struct* blif_name(blif_reader_s& reader, const char* text);
void blif_names_line(blif_reader_s& reader);
void blif_row(blif_reader_s& reader, int value);
void blif_constant_row(blif_reader_s& reader, int value);
void blif_latch(identifier_struct* input, identifier_struct* output, int init);
void blif_rows_done(blif_reader_s& reader);

}  // namespace bexil

#endif
