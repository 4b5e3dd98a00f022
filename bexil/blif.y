/* Grammar of the BLIF subset read by bexil: the first model of a file. */
%define api.prefix {blifyy}
%define api.token.prefix {BLIF_}

%code requires {
#include "bexil/blif.h"
}

%code {
#include "bexil/blif_scanner.h"
}

%union {
  const char* text;
  identifier_struct* id;
  glist_struct* list;
  int_list_struct* ints;
  int value;
}

%token <text> IDENT
%token T0 T1 T2 T3 TDIGIT DASH NL SP EQ OTHER
%token K_MODEL K_INPUTS K_OUTPUTS K_CLOCK K_END K_NAMES K_LATCH K_SUBCKT K_SEARCH K_EXDC K_IGNORED

%type <id> name
%type <list> name_list names_line
%type <ints> plane
%type <value> value init_opt

%%

file:
    model
  ;

model:
    K_MODEL { blif_begin_model(); } IDENT NL { blif_model_named(); } nls
    inputs_part outputs_part items nls end { YYACCEPT; }
  ;

nls:
    %empty
  | nls NL
  ;

inputs_part:
    %empty
  | K_INPUTS { blif_set_reading_mode(READING_INPUTS); } name_list NL
    { blif_set_reading_mode(READING_OTHER); } nls
  ;

outputs_part:
    %empty
  | K_OUTPUTS { blif_set_reading_mode(READING_OUTPUTS); } name_list NL
    { blif_set_reading_mode(READING_OTHER); } nls
  ;

name_list:
    %empty { $$ = nullptr; }
  | name_list name { $$ = append_to_glist($1, $2); }
  ;

items:
    item
  | items nls item
  ;

item:
    K_CLOCK name_list NL
  | K_NAMES names_line NL { blif_names_line($2); } rows { blif_rows_done(); }
  | K_LATCH name name latch_words init_opt NL { blif_latch($2, $3, $5); }
  | K_SUBCKT IDENT bindings NL
  | K_SEARCH IDENT NL
  | K_IGNORED anything NL
  | error NL { blif_rows_done(); }
  ;

name:
    IDENT { $$ = blif_name($1); }
  ;

names_line:
    name { $$ = append_to_glist(nullptr, $1); }
  | names_line name { $$ = append_to_glist($1, $2); }
  ;

rows:
    %empty
  | plane_rows
  | value NL { blif_constant_row($1); }
  | SP value NL { blif_constant_row($2); }
  ;

plane_rows:
    plane SP value NL { blif_row($1, $3); }
  | plane_rows plane SP value NL { blif_row($2, $4); }
  ;

plane:
    value { $$ = append_to_int_list(nullptr, $1); }
  | plane value { $$ = append_to_int_list($1, $2); }
  ;

value:
    T1 { $$ = 1; }
  | T0 { $$ = 0; }
  | DASH { $$ = -1; }
  ;

latch_words:
    %empty
  | IDENT IDENT
  ;

init_opt:
    %empty { $$ = 0; }
  | T0 { $$ = 0; }
  | T1 { $$ = 1; }
  | T3 { $$ = -1; }
  ;

bindings:
    binding
  | bindings binding
  ;

binding:
    IDENT EQ IDENT
  ;

anything:
    %empty
  | anything any_token
  ;

any_token:
    IDENT | T0 | T1 | T2 | T3 | TDIGIT | DASH | EQ | OTHER
  | K_MODEL | K_INPUTS | K_OUTPUTS | K_CLOCK | K_NAMES | K_LATCH | K_SUBCKT | K_SEARCH
  | K_EXDC | K_IGNORED
  ;

end:
    K_END
  | K_EXDC skipped K_END
  | error K_END
  ;

skipped:
    %empty
  | skipped any_token
  | skipped NL
  ;

%%
