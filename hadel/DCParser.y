/* LALR(1) grammar of dc text. Every action is one call into the package, the
   current node or the current record being read. */
%define api.prefix {hadeldc_}
%define api.pure full
%define api.token.prefix {TOK_}
%parse-param {hadel::DCReaderState& st}
%lex-param {hadel::DCReaderState& st}

%code requires {
#include <cstdint>
#include "hadel/DCReaderState.h"
}

%code {
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hadel/DCPackage.h"

// The parser's state stack grows as it fills, up to a bound far beyond what
// real files need: a call of 10,000 operands that tolva writes nests 10,000
// calls deep, about three states each. The printers recurse as deep, so the
// bound also keeps them within hadel's stack.
#define YYINITDEPTH 500
#define YYMAXDEPTH 300000

// A fatal error of an action or of the scanner unwinds through the parser (a
// C++ function, whose values are plain unions), skipping its own clean-up:
// the stack it grew into is therefore kept in the state, for dc_parse to free.
#define YYMALLOC(size) grow_parser_stack(st, size)
#define YYFREE(stack) free_parser_stack(st, stack)

using namespace hadel;

static int hadeldc_lex(HADELDC_STYPE* lval, DCReaderState& st);
static void hadeldc_error(DCReaderState& st, const char* message);

#define P (st.package)
#define N (st.node)
static DCIndex usr(long n) { return DCIndex::usr_index(static_cast<int>(n)); }
static DCIndex predef(long n) { return DCIndex::predef_index(static_cast<int>(n)); }
static DCIndex ref(int32_t raw) { return DCIndex::from_value(raw); }
static void* grow_parser_stack(DCReaderState& st, size_t size) {
  st.parser_stack = std::malloc(size);
  return st.parser_stack;
}
static void free_parser_stack(DCReaderState& st, void* stack) {
  if (stack == st.parser_stack) st.parser_stack = nullptr;
  std::free(stack);
}
}

%union {
  long num;
  double real;
  const char* text;
  int32_t ref;  /* a DCIndex in its stored form */
  int property;
  hadel::DCPragma* pragmas;
  hadel::DCTypeDef* type_def;
  hadel::DCConstantDef* const_def;
  hadel::DCFunctionDef* func_def;
  hadel::DCProcDef* proc_def;
  hadel::DCParameter* param;
  hadel::DCNodeDef* node_def;
  hadel::DCFlowDef* flow_def;
  hadel::DCAssertAttributeList* attrs;
  hadel::DCDef* def;
  hadel::DCExp* exp;
  hadel::DCFlowRef* flow_ref;
  hadel::DCRange* range;
  hadel::DCFieldValue* field_value;
  hadel::DCArrayValue* array_value;
  /* lists being read, closed once complete */
  hadel::DCListBuild<hadel::DCPragma> pragma_run;
  hadel::DCListBuild<hadel::DCParameter> param_run;
  hadel::DCListBuild<hadel::DCAssertAttributeList> attr_run;
  hadel::DCListBuild<hadel::DCExp> exp_run;
  hadel::DCListBuild<hadel::DCFlowRef> ref_run;
  hadel::DCListBuild<hadel::DCRange> range_run;
  hadel::DCListBuild<hadel::DCFieldValue> field_run;
  hadel::DCListBuild<hadel::DCArrayValue> item_run;
}

/* Declared in the order of the scanner's token numbers (257 to 311), so that the
   scanner's numbers map onto these by one offset. */
%token AT RBRACKET COLON COMMA RPAREN DOT DOLLAR LBRACKET LPAREN CARET SEMICOLON
%token ACTCALL ACTIONS ARRAY ASSERT ASSERTIONS ASSUME AT_KW CHECK CONSTANTS DEFINITIONS
%token DEPENDS DEPENDENCES END ENDPACKAGE EQU EXTERN FLOWS FUNCTIONS INFLOWS INSTANCES
%token KNOWN LOCFLOWS MEMO MEMORYSAFE NODECALL NODES OUTFLOWS PACKAGE PACKAGES PROCCALL
%token PROCEDURES PROVE RECORD ROOT SAFE TYPES UNSAFE VALUE WINDOW
%token <num> INDEX INT
%token <real> REAL
%token <text> IDENT PRAGMA

%type <pragmas> pragmas entry_end
%type <text> opt_ident
%type <ref> table_ref constant_ref
%type <type_def> type_def record_type array_type
%type <exp> array_size value expression opt_exps expression_list activation at_clause opt_value
%type <exp> record_value array_value
%type <const_def> constant_def
%type <func_def> function_def
%type <proc_def> procedure_def
%type <param> opt_params parameter_list parameter
%type <property> process_property
%type <node_def> node_def given_node
%type <flow_def> flow_def
%type <attrs> attribute_list attribute
%type <def> definition
%type <flow_ref> flow_ref array_access part_access left_part left_part_list flow_ref_list opt_flow_refs
%type <range> ranges range
%type <field_value> field_values field_value
%type <array_value> array_items array_item
%type <pragma_run> pragma_run
%type <param_run> param_run
%type <attr_run> attr_run
%type <exp_run> exp_run
%type <ref_run> ref_run left_part_run
%type <range_run> range_run
%type <field_run> field_run
%type <item_run> item_run

%%

file: pragmas packages { st.global_pragmas = $1; } ;

packages: package | packages package ;

/* Lists are linked as they are read and closed when complete, so that long
   lists cost time in proportion to their length. */
pragmas: pragma_run { $$ = DCPragma::close($1); } ;
pragma_run: %empty { $$ = DCListBuild<DCPragma>{nullptr, nullptr}; }
  | pragma_run PRAGMA { $$ = $1.add(new DCPragma($2)); } ;

entry_end: SEMICOLON pragmas { $$ = $2; } ;

opt_ident: %empty { $$ = nullptr; } | IDENT { $$ = $1; } ;

package: PACKAGE IDENT pragmas { P = new DCPackage($2, P, $3); }
    opt_packages opt_actions opt_types opt_constants opt_functions opt_procedures
    opt_instances opt_nodes ENDPACKAGE { P->check_references(); } ;

opt_packages: %empty
  | PACKAGES INDEX pragmas { P->init_package_table($2, $3); } package_entries END ;
package_entries: package_entry | package_entries package_entry ;
package_entry: INDEX COLON IDENT entry_end { P->add_package_entry($1, $3, $4); } ;

opt_actions: %empty | ACTIONS IDENT entry_end { P->init_action_package($2, $3); } ;

opt_types: %empty
  | TYPES INDEX pragmas { P->init_type_table($2, $3); } type_entries END ;
type_entries: type_entry | type_entries type_entry ;
type_entry: INDEX COLON type_def entry_end { P->add_type_entry($1, $3, $4); } ;
type_def: IDENT { $$ = P->new_external_type($1); }
  | INDEX DOT IDENT { $$ = P->new_imported_type($3, $1); }
  | record_type
  | array_type ;
record_type: opt_ident RECORD INDEX { st.record = P->new_record_type($1, $3); } field_entries END
    { $$ = st.record; } ;
field_entries: field_entry | field_entries field_entry ;
field_entry: INDEX COLON IDENT table_ref entry_end { st.record->add_field($1, $3, ref($4), $5); } ;
array_type: opt_ident ARRAY LBRACKET array_size RBRACKET table_ref
    { $$ = P->new_array_type($1, $4, ref($6)); } ;
array_size: constant_ref pragmas { $$ = DCExp::new_const(ref($1), $2); }
  | INT pragmas { $$ = DCExp::new_int($1, $2); } ;
table_ref: INDEX { $$ = usr($1).get_value(); } | DOLLAR INDEX { $$ = predef($2).get_value(); } ;

opt_constants: %empty
  | CONSTANTS INDEX pragmas { P->init_constant_table($2, $3); } constant_entries END ;
constant_entries: constant_entry | constant_entries constant_entry ;
constant_entry: INDEX COLON constant_def entry_end { P->add_constant_entry($1, $3, $4); } ;
constant_def: IDENT table_ref { $$ = P->new_external_const($1, ref($2)); }
  | INDEX DOT IDENT { $$ = P->new_imported_const($3, $1); }
  | IDENT table_ref VALUE value { $$ = P->new_given_const($1, ref($2), $4); } ;
value: expression | record_value | array_value ;

opt_functions: %empty
  | FUNCTIONS INDEX pragmas { P->init_function_table($2, $3); } function_entries END ;
function_entries: function_entry | function_entries function_entry ;
function_entry: INDEX COLON function_def entry_end { P->add_function_entry($1, $3, $4); } ;
function_def: IDENT LPAREN opt_params RPAREN COLON table_ref process_property
    { $$ = P->new_external_func($1, ref($6), $3, static_cast<DCProcessProperty>($7)); }
  | INDEX DOT IDENT { $$ = P->new_imported_func($3, $1); } ;
opt_params: %empty { $$ = nullptr; } | parameter_list ;
parameter_list: param_run { $$ = DCParameter::close($1); } ;
param_run: parameter { $$ = DCListBuild<DCParameter>{$1, $1}; }
  | param_run COMMA parameter { $$ = $1.add($3); } ;
parameter: opt_ident table_ref pragmas { $$ = P->new_parameter($1, ref($2), $3); } ;
process_property: SAFE { $$ = DCPP_SAFE; } | MEMORYSAFE { $$ = DCPP_MEMORYSAFE; } | UNSAFE { $$ = DCPP_UNSAFE; } ;

opt_procedures: %empty
  | PROCEDURES INDEX pragmas { P->init_proc_table($2, $3); } procedure_entries END ;
procedure_entries: procedure_entry | procedure_entries procedure_entry ;
procedure_entry: INDEX COLON procedure_def entry_end { P->add_proc_entry($1, $3, $4); } ;
procedure_def: IDENT LPAREN opt_params RPAREN LPAREN opt_params RPAREN process_property
    { $$ = P->new_external_proc($1, $3, $6, static_cast<DCProcessProperty>($8)); }
  | INDEX DOT IDENT { $$ = P->new_imported_proc($3, $1); } ;

opt_instances: %empty
  | INSTANCES INDEX ROOT INDEX { P->init_instance_table($2, $4); } instance_entries END ;
instance_entries: instance_entry | instance_entries instance_entry ;
instance_entry: INDEX COLON IDENT INDEX pragmas { P->add_instance_entry($1, P->new_instance($3, $4, $5)); } ;

opt_nodes: %empty
  | NODES INDEX pragmas { P->init_node_table($2, $3); } node_entries END ;
node_entries: node_entry | node_entries node_entry ;
node_entry: INDEX COLON node_def { P->add_node_entry($1, $3); } ;
node_def: INDEX DOT IDENT pragmas { $$ = P->new_imported_node($3, $1, $4); }
  | given_node ;
given_node: IDENT pragmas FLOWS INDEX { N = P->new_given_node($1, $4, $2); }
    in_group out_group assert_group local_group opt_definitions opt_assertions opt_dependences
    { $$ = N; } ;

/* Flow entries are added before their group's size is set. */
in_group: %empty { N->set_nb_ins(0, nullptr); }
  | INFLOWS INDEX pragmas flow_entries END { N->set_nb_ins($2, $3); } ;
out_group: %empty { N->set_nb_outs(0, nullptr); }
  | OUTFLOWS INDEX pragmas flow_entries END { N->set_nb_outs($2, $3); } ;
assert_group: %empty { N->set_nb_asserts(0, nullptr); }
  | ASSERT INDEX pragmas flow_entries END { N->set_nb_asserts($2, $3); } ;
local_group: %empty { N->set_nb_locals(0, nullptr); }
  | LOCFLOWS INDEX pragmas flow_entries END { N->set_nb_locals($2, $3); } ;
flow_entries: flow_entry | flow_entries flow_entry ;
flow_entry: INDEX COLON flow_def entry_end { N->add_flow_entry($1, $3, $4); } ;
flow_def: opt_ident table_ref opt_value attribute_list { $$ = P->new_flow_def($1, ref($2), $3, $4); } ;
opt_value: %empty { $$ = nullptr; } | VALUE value { $$ = $2; } ;
attribute_list: attr_run { $$ = DCAssertAttributeList::close($1); } ;
/* An empty attribute adds nothing. */
attr_run: attribute { $$ = DCListBuild<DCAssertAttributeList>{nullptr, nullptr}.add($1); }
  | attr_run COMMA attribute { $$ = $1.add($3); } ;
attribute: %empty { $$ = nullptr; }
  | ASSUME { $$ = P->new_assert_attribute_list(DCAA_ASSUME); }
  | KNOWN { $$ = P->new_assert_attribute_list(DCAA_KNOWN); }
  | CHECK { $$ = P->new_assert_attribute_list(DCAA_CHECK); }
  | PROVE { $$ = P->new_assert_attribute_list(DCAA_PROVE); } ;

opt_definitions: %empty
  | DEFINITIONS INDEX pragmas { N->init_def_table($2, $3); st.in_assertions = false; } def_entries END
  | EXTERN pragmas { N->init_def_table(-1, $2); } ;
opt_assertions: %empty
  | ASSERTIONS INDEX pragmas { N->init_assert_def_table($2, $3); st.in_assertions = true; } def_entries END ;
def_entries: def_entry | def_entries def_entry ;
def_entry: INDEX COLON definition at_clause entry_end
    { if (st.in_assertions) N->add_assert_def_entry($1, $3, $4, $5); else N->add_def_entry($1, $3, $4, $5); } ;
at_clause: AT_KW activation { $$ = $2; } ;
activation: flow_ref { $$ = DCExp::new_flow_ref($1); }
  | constant_ref pragmas { $$ = DCExp::new_const(ref($1), $2); } ;
definition: EQU left_part expression { $$ = P->new_equation($2, $3); }
  | MEMO left_part expression { $$ = P->new_memo($2, $3); }
  | PROCCALL table_ref LPAREN opt_exps RPAREN LPAREN opt_flow_refs RPAREN
    { $$ = P->new_proc_call(ref($2), $4, $7); }
  | NODECALL table_ref LPAREN expression_list RPAREN LPAREN flow_ref_list RPAREN
    { $$ = P->new_node_call(ref($2), $4, $7); }
  | ACTCALL flow_ref INDEX { $$ = P->new_act_call($2, $3); }
  | WINDOW left_part expression { $$ = P->new_window($2, $3); } ;
opt_exps: %empty { $$ = nullptr; } | expression_list ;
expression_list: exp_run { $$ = DCExp::close($1); } ;
exp_run: expression { $$ = DCListBuild<DCExp>{$1, $1}; } | exp_run COMMA expression { $$ = $1.add($3); } ;
opt_flow_refs: %empty { $$ = nullptr; } | flow_ref_list ;
flow_ref_list: ref_run { $$ = DCFlowRef::close($1); } ;
ref_run: flow_ref { $$ = DCListBuild<DCFlowRef>{$1, $1}; } | ref_run COMMA flow_ref { $$ = $1.add($3); } ;

opt_dependences: %empty
  | DEPENDENCES INDEX pragmas { N->init_dependence_table($2, $3); } dependence_entries END ;
dependence_entries: dependence_entry | dependence_entries dependence_entry ;
dependence_entry: INDEX COLON left_part_list DEPENDS left_part_list at_clause entry_end
    { N->add_dependence_entry($1, P->new_depend_def($3, $5, $6), $7); } ;
left_part_list: left_part_run { $$ = DCFlowRef::close($1); } ;
left_part_run: left_part { $$ = DCListBuild<DCFlowRef>{$1, $1}; }
  | left_part_run COMMA left_part { $$ = $1.add($3); } ;
left_part: flow_ref | part_access ;

flow_ref: INDEX pragmas { $$ = P->new_flow_access($1, $2); }
  | flow_ref DOT INDEX pragmas { $$ = P->new_field_access($1, $3, $4); }
  | array_access ;
array_access: flow_ref LBRACKET expression RBRACKET pragmas { $$ = P->new_array_access($1, $3, $5); } ;
part_access: ranges array_access { $$ = P->new_part_access($2, $1); } ;
ranges: range_run { $$ = DCRange::close($1); } ;
range_run: range { $$ = DCListBuild<DCRange>{$1, $1}; } | range_run range { $$ = $1.add($2); } ;
range: LBRACKET CARET INDEX COLON expression COMMA expression RBRACKET { $$ = P->new_range($3, $5, $7); } ;

expression: constant_ref pragmas { $$ = DCExp::new_const(ref($1), $2); }
  | flow_ref { $$ = DCExp::new_flow_ref($1); }
  | INT pragmas { $$ = DCExp::new_int($1, $2); }
  | REAL pragmas { $$ = DCExp::new_float($1, $2); }
  | CARET INDEX pragmas { $$ = DCExp::new_symb_index($2, $3); }
  | INDEX pragmas LPAREN opt_exps RPAREN { $$ = DCExp::new_call(usr($1), $2, $4); }
  | DOLLAR INDEX pragmas LPAREN opt_exps RPAREN { $$ = DCExp::new_call(predef($2), $3, $5); } ;
constant_ref: AT INDEX { $$ = usr($2).get_value(); } | AT DOLLAR INDEX { $$ = predef($3).get_value(); } ;

record_value: LPAREN field_values RPAREN pragmas { $$ = DCExp::new_record_value($2, $4); } ;
field_values: field_run { $$ = DCFieldValue::close($1); } ;
field_run: field_value { $$ = DCListBuild<DCFieldValue>{$1, $1}; }
  | field_run COMMA field_value { $$ = $1.add($3); } ;
field_value: INDEX COLON value { $$ = P->new_field_value($1, $3); } ;
array_value: LBRACKET array_items RBRACKET { $$ = DCExp::new_array_value($2); } ;
array_items: item_run { $$ = DCArrayValue::close($1); } ;
item_run: array_item { $$ = DCListBuild<DCArrayValue>{$1, $1}; } | item_run COMMA array_item { $$ = $1.add($3); } ;
array_item: array_access expression { $$ = P->new_array_value($1, $2); }
  | part_access expression { $$ = P->new_array_value($1, $2); } ;

%%

static_assert(TOK_PRAGMA - TOK_AT == 311 - 257, "parser tokens follow the scanner's numbering");

static int hadeldc_lex(HADELDC_STYPE* lval, DCReaderState& st) {
  int token = st.lexer->yylex();
  if (token < 0) return 0;  // every negative token is the end of the input
  switch (token) {
    case DCT_INDEX:
    case DCT_INT: lval->num = st.lexer->get_int_value(); break;
    case DCT_REAL: lval->real = st.lexer->get_real_value(); break;
    case DCT_IDENT:
    case DCT_PRAGMA: lval->text = st.lexer->get_text(); break;
    default: break;
  }
  return token - DCT_AT + TOK_AT;
}

static void hadeldc_error(DCReaderState& st, const char* message) {
  // The parser generator calls a full stack "memory exhausted"; the reader has
  // always reported it as a stack overflow.
  if (std::strcmp(message, "memory exhausted") == 0) message = "yacc stack overflow";
  std::printf("%s     - at line %d\n", message, st.lexer->get_line());
  std::printf("last token : %s\n", st.lexer->print_lexeme(st.lexer->get_last_token()).c_str());
}
