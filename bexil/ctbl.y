/* Grammar of control tables: sc declaration tables, dependencies, controls. */
%define api.prefix {ctblyy}
%define api.token.prefix {CTBL_}
%define api.pure full
%parse-param {bexil::ctbl_reader_s& reader}
%lex-param {bexil::ctbl_reader_s& reader}

%code requires {
#include "bexil/ctbl.h"
}

%code {
using namespace bexil;

// The parser's stacks start at their largest size, so they are never moved to the heap:
// the generated parser frees a grown stack only when it returns, and a fatal error
// (hubkit6::FatalError, thrown by an action, the scanner or the error routine) unwinds
// through it. The stack still overflows at the same depth as with growing stacks.
#define YYMAXDEPTH 10000
#define YYINITDEPTH YYMAXDEPTH
}

%union {
  const char* text;
  int value;
}

%code provides {
// The scanner and the error routine; the generated parser finds them by the reader's type.
namespace bexil {
int ctblyylex(CTBLYYSTYPE* lval, ctbl_reader_s& reader);
// Writes "### <line> : <text>" and ends the run with status 255.
[[noreturn]] void ctblyyerror(ctbl_reader_s& reader, const char* text);
}  // namespace bexil
}

%token <text> IDENT FLOAT STRING PRAGMA
%token <value> INTEGER
%token BADCHAR
%token K_INSTANCES K_END K_TYPES K_MODULE K_ENDMODULE K_ROOT K_CONSTANTS K_VALUE
%token K_FUNCTIONS K_PROCEDURES K_TASKS K_EXECS K_INPUT K_OUTPUT K_INPUTOUTPUT K_LOCAL
%token K_SENSOR K_RETURN K_SIGNALS K_BOOL K_PURE K_SINGLE K_MULTIPLE K_EXCLUSIONS
%token K_IMPLICATIONS K_VARIABLES K_GOTO K_IF K_CALL K_RESET K_COMBINE K_START K_KILL
%token K_SUSPEND K_ACTIVATE K_DSZ K_ACTIONS K_PAUSES K_TRACE K_MAIN K_SORTED K_SC8
%token K_PREVIOUS K_TRAP K_CONTROLS K_HALTING K_GO K_RES K_S_KILL K_D_KILL K_D_STAY
%token K_S_K0 K_D_K0 K_S_K1 K_D_K1 K_SEL K_EXT_OUT K_EXT_IN K_HALT K_DEPENDENCIES

%type <value> num_index defined_index optional_index

%%

ctbl:
    header K_MODULE IDENT instance_table type_table constant_table function_table
    procedure_table signal_table implication_table exclusion_table variable_table
    task_table exec_table action_table pause_table { ctbl_echo_off(reader); }
    dependency_table controls_table K_ENDMODULE
  ;

header:
    K_SC8
  | K_SC8 K_MAIN
  | K_SC8 K_MAIN K_SORTED
  ;

/* Indexes */

num_index:
    INTEGER { $$ = $1; }
  ;

defined_index:
    num_index { $$ = $1; }
  | '$' INTEGER { $$ = ctbl_predefined(reader, $2); }
  ;

optional_index:
    '-' { $$ = UNDEFINED_INDEX; }
  | defined_index { $$ = $1; }
  ;

defined_index_comma_list:
    %empty
  | defined_index_comma_list1
  ;

defined_index_comma_list1:
    defined_index
  | defined_index_comma_list1 ',' defined_index
  ;

defined_index_list:
    %empty
  | defined_index_list defined_index
  ;

num_index_list:
    %empty
  | num_index_list1
  ;

num_index_list1:
    num_index
  | num_index_list1 ',' num_index
  ;

pragma_list:
    %empty
  | pragma_list PRAGMA
  ;

/* Expressions */

expr:
    '#' INTEGER
  | '#' '-' INTEGER
  | '#' STRING
  | '#' FLOAT
  | '#' '-' FLOAT
  | '@' defined_index
  | '?' num_index
  | num_index
  | defined_index '(' expr_list ')'
  ;

expr_list:
    %empty
  | expr_list1
  ;

expr_list1:
    expr
  | expr_list1 ',' expr
  ;

value_opt:
    %empty
  | K_VALUE expr
  ;

/* Declaration tables */

instance_table:
    %empty
  | K_INSTANCES INTEGER K_ROOT num_index instances K_END
  ;

instances:
    %empty
  | instances num_index ':' IDENT instance_parent num_index STRING STRING pragma_list
  ;

instance_parent:
    %empty
  | '/' IDENT
  ;

type_table:
    %empty
  | K_TYPES INTEGER types K_END
  ;

types:
    %empty
  | types num_index ':' IDENT optional_index optional_index optional_index optional_index
    pragma_list
  ;

constant_table:
    %empty
  | K_CONSTANTS INTEGER constants K_END
  ;

constants:
    %empty
  | constants num_index ':' IDENT defined_index value_opt pragma_list
  ;

function_table:
    %empty
  | K_FUNCTIONS INTEGER functions K_END
  ;

functions:
    %empty
  | functions num_index ':' IDENT '(' defined_index_comma_list ')' ':' defined_index
    pragma_list
  ;

procedure_table:
    %empty
  | K_PROCEDURES INTEGER procedures K_END
  ;

procedures:
    %empty
  | procedures num_index ':' IDENT '(' defined_index_comma_list ')'
    '(' defined_index_comma_list ')' pragma_list
  ;

signal_table:
    %empty
  | K_SIGNALS INTEGER signals K_END
  ;

signals:
    %empty
  | signals num_index ':' signal_body pragma_list
  ;

signal_body:
    K_INPUT IDENT num_index signal_channel bool_part previous
  | K_OUTPUT IDENT num_index signal_channel bool_opt previous
  | K_INPUTOUTPUT IDENT num_index num_index signal_channel bool_part previous
  | K_RETURN IDENT num_index signal_channel bool_part previous
  | K_SENSOR IDENT signal_channel bool_part previous
  | K_LOCAL IDENT signal_channel bool_opt previous
  | K_TRAP IDENT signal_channel bool_opt
  ;

signal_channel:
    K_PURE
  | K_SINGLE num_index optional_index optional_index optional_index optional_index
  | K_MULTIPLE num_index optional_index optional_index optional_index optional_index
    defined_index
  ;

bool_part:
    K_BOOL num_index num_index
  ;

bool_opt:
    %empty
  | bool_part
  ;

previous:
    K_PREVIOUS optional_index
  ;

implication_table:
    %empty
  | K_IMPLICATIONS INTEGER implications K_END
  ;

implications:
    %empty
  | implications num_index ':' num_index num_index pragma_list
  ;

exclusion_table:
    %empty
  | K_EXCLUSIONS INTEGER exclusions K_END
  ;

exclusions:
    %empty
  | exclusions num_index ':' '(' defined_index_comma_list ')' pragma_list
  ;

variable_table:
    %empty
  | K_VARIABLES INTEGER variables K_END
  ;

variables:
    %empty
  | variables num_index ':' defined_index value_opt pragma_list
  ;

task_table:
    %empty
  | K_TASKS INTEGER tasks K_END
  ;

tasks:
    %empty
  | tasks num_index ':' IDENT '(' defined_index_list ')' '(' defined_index_list ')' pragma_list
  ;

exec_table:
    %empty
  | K_EXECS INTEGER execs K_END
  ;

execs:
    %empty
  | execs num_index ':' num_index num_index '(' num_index_list ')' '(' expr_list ')'
    pragma_list
  ;

action_table:
    %empty
  | K_ACTIONS INTEGER actions K_END
  ;

actions:
    %empty
  | actions num_index ':' action_body pragma_list
  ;

action_body:
    K_GOTO defined_index
  | K_IF expr
  | K_CALL defined_index '(' num_index_list ')' '(' expr_list ')'
  | K_OUTPUT num_index
  | K_RESET num_index
  | K_COMBINE num_index expr
  | K_START num_index
  | K_KILL num_index
  | K_RETURN num_index
  | K_SUSPEND num_index
  | K_ACTIVATE num_index
  | K_DSZ num_index
  | K_INPUT num_index
  ;

pause_table:
    %empty
  | K_PAUSES INTEGER pauses K_END
  ;

pauses:
    %empty
  | pauses num_index ':' pragma_list
  ;

/* Dependencies */

dependency_table:
    K_DEPENDENCIES INTEGER { ctbl_begin_dependencies(reader, $2); } dependencies K_END
    { ctbl_end_dependencies(reader); }
  ;

dependencies:
    %empty
  | dependencies dependency
  ;

dependency:
    INTEGER ':' IDENT IDENT access ':' optional_index ':' optional_index optional_index
    incarnation pragma_list
    { ctbl_dependency(reader, $3, $4, nullptr, 1, $7, $9, $10); }
  | INTEGER ':' IDENT IDENT IDENT access ':' optional_index optional_index incarnation
    pragma_list
    { ctbl_dependency(reader, $3, $4, $5, 2, $8, UNDEFINED_INDEX, $9); }
  | INTEGER ':' IDENT IDENT access ':' optional_index optional_index incarnation pragma_list
    { ctbl_dependency(reader, $3, $4, nullptr, 3, $7, UNDEFINED_INDEX, $8); }
  ;

access:
    %empty { reader.access.clear(); }
  | access defined_index { reader.access.push_back($2); }
  ;

incarnation:
    K_TRACE { ctbl_set_incarnation(reader, -1, -1); }
  | INTEGER '/' INTEGER { ctbl_set_incarnation(reader, $1, $3); }
  ;

/* Controls */

controls_table:
    K_CONTROLS INTEGER { ctbl_begin_controls(reader, $2); } controls registers K_END
    { ctbl_end_controls(reader); }
  ;

controls:
    K_RETURN IDENT INTEGER K_HALTING IDENT
    { reader.tables.controls.k0() = $2; reader.tables.controls.k1() = $5; }
  | K_HALTING IDENT K_RETURN IDENT INTEGER
    { reader.tables.controls.k0() = $4; reader.tables.controls.k1() = $2; }
  | submodule_controls
  ;

submodule_controls:
    %empty
  | submodule_controls submodule_control
  ;

submodule_control:
    K_GO IDENT { reader.tables.controls.go = $2; }
  | K_RES IDENT { reader.tables.controls.res = $2; }
  | K_S_KILL IDENT { reader.tables.controls.skill = $2; }
  | K_D_KILL IDENT { reader.tables.controls.dkill = $2; }
  | K_D_STAY IDENT { reader.tables.controls.dstay = $2; }
  | K_S_K0 IDENT { reader.tables.controls.sk0 = $2; }
  | K_D_K0 IDENT { reader.tables.controls.dk0 = $2; }
  | K_S_K1 IDENT { reader.tables.controls.sk1 = $2; }
  | K_D_K1 IDENT { reader.tables.controls.dk1 = $2; }
  | K_SEL IDENT { reader.tables.controls.sel = $2; }
  ;

registers:
    %empty
  | registers register
  ;

register:
    INTEGER ':' IDENT halt_opt K_EXT_OUT IDENT K_EXT_IN IDENT { ctbl_register(reader, $3, $6, $8); }
  ;

halt_opt:
    %empty
  | K_HALT INTEGER
  ;

%%
