/* Grammar of the BLIF subset read by bexil: the first model of a file. */
%define api.prefix {blifyy}
%define api.token.prefix {BLIF_}
%define api.pure full
%parse-param {bexil::blif_reader_s& reader}
%lex-param {bexil::blif_reader_s& reader}

%code requires {
#include "bexil/blif.h"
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
  bexil::identifier_struct* id;
  int value;
}

%code provides {
// The scanner and the error routine; the generated parser finds them by the reader's type.
namespace bexil {
int blifyylex(BLIFYYSTYPE* lval, blif_reader_s& reader);
// Writes "*** <text>, text <token>" and counts the error; reading goes on.
void blifyyerror(blif_reader_s& reader, const char* text);
}  // namespace bexil
}

%token <text> IDENT
%token T0 T1 T2 T3 TDIGIT DASH NL SP EQ OTHER
%token K_MODEL K_INPUTS K_OUTPUTS K_CLOCK K_END K_NAMES K_LATCH K_SUBCKT K_SEARCH K_EXDC K_IGNORED

%type <id> name
%type <value> value init_opt

%%

file:
    model
  ;

model:
    K_MODEL { blif_begin_model(reader); } IDENT NL { blif_model_named(reader); } nls
    inputs_part outputs_part items nls end { YYACCEPT; }
  ;

nls:
    %empty
  | nls NL
  ;

inputs_part:
    %empty
  | K_INPUTS { blif_set_reading_mode(reader, READING_INPUTS); } name_list NL
    { blif_set_reading_mode(reader, READING_OTHER); } nls
  ;

outputs_part:
    %empty
  | K_OUTPUTS { blif_set_reading_mode(reader, READING_OUTPUTS); } name_list NL
    { blif_set_reading_mode(reader, READING_OTHER); } nls
  ;

name_list:
    %empty
  | name_list name
  ;

items:
    item
  | items nls item
  ;

item:
    K_CLOCK name_list NL
  | K_NAMES names_line NL { blif_names_line(reader); } rows { blif_rows_done(reader); }
  | K_LATCH name name latch_words init_opt NL { blif_latch($2, $3, $5); }
  | K_SUBCKT IDENT bindings NL
  | K_SEARCH IDENT NL
  | K_IGNORED anything NL
  | error NL { blif_rows_done(reader); }
  ;

name:
    IDENT { $$ = blif_name(reader, $1); }
  ;

names_line:
    name { reader.names.assign(1, $1); }
  | names_line name { reader.names.push_back($2); }
  ;

rows:
    %empty
  | plane_rows
  | value NL { blif_constant_row(reader, $1); }
  | SP value NL { blif_constant_row(reader, $2); }
  ;

plane_rows:
    plane SP value NL { blif_row(reader, $3); }
  | plane_rows plane SP value NL { blif_row(reader, $4); }
  ;

plane:
    value { reader.plane.assign(1, static_cast<signed char>($1)); }
  | plane value { reader.plane.push_back(static_cast<signed char>($2)); }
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
