/* Grammar of sc version 8 text. The parser stays thin: every action is one call
   into the module builder, which creates the model objects and the tables. All
   lists are left-recursive, so long sections keep the parser stack flat. */
%{
#include <cstdio>
#include <cstring>

#include "tessil/reader/ScBuilder.h"
#include "tessil/reader/ScReader.h"
#include "tessil/reader/ScReaderState.h"

/* The parser's own two messages carry this reader's traditional wording. */
#define YY_(Msgid) tessil::ScReaderParserMessage(Msgid)

/* Stack of 200 entries at first, doubled when full, never beyond 10000 entries. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
/* Grown stacks are recorded, so that a parse ended by an error leaks none. */
#define YYMALLOC tessil::ScReaderStackAlloc
#define YYFREE tessil::ScReaderStackFree

using tessil::ScTableKind;
static tessil::ScBuilder& B() { return tessil::ScBuilder::Current(); }
%}

%code requires {
namespace tessil {
class Ident;
class Index;
class IndexList;
class Expr;
class ExprList;
class PragmaList;
class SignalChannel;
class Incarnation;
class NetId;
class NetRef;
class NetRefList;
class NetExpr;
class RenamingList;
class ConstantRenamingList;
class Renaming;
class ConstantRenaming;
}
}

%union {
  long long num;                 /* INTEGER, not yet checked against the int range */
  int value;                     /* a checked integer */
  char* text;                    /* IDENT STRING FLOAT DOUBLE PRAGMA: malloc'ed copies */
  tessil::Ident* ident;
  tessil::Index* index;
  tessil::IndexList* indexList;
  tessil::Expr* expr;
  tessil::ExprList* exprList;
  tessil::PragmaList* pragmas;
  tessil::SignalChannel* channel;
  tessil::Incarnation* incarnation;
  tessil::NetId* netId;
  tessil::NetRef* netRef;
  tessil::NetRefList* netRefList;
  tessil::NetExpr* netExpr;
  tessil::RenamingList* renamings;
  tessil::ConstantRenamingList* constantRenamings;
  tessil::Renaming* renaming;
  tessil::ConstantRenaming* constantRenaming;
}

%token <num> INTEGER
%token <text> IDENT STRING FLOAT DOUBLE PRAGMA
%token KW_SC8 KW_TASKS KW_KILL KW_RETURN KW_INSTANCES KW_TYPES KW_CONSTANTS
%token KW_FUNCTIONS KW_PROCEDURES KW_EXECS KW_VALUE KW_END KW_ROOT KW_MODULE
%token KW_ENDMODULE KW_SIGNALS KW_EXCLUSIONS KW_IMPLICATIONS KW_VARIABLES KW_GOTO
%token KW_IF KW_CALL KW_RESET KW_COMBINE KW_START KW_SUSPEND KW_ACTIVATE KW_DSZ
%token KW_PRESENT KW_ACTIONS KW_PAUSES KW_INPUT KW_OUTPUT KW_INPUTOUTPUT KW_LOCAL
%token KW_TRAP KW_SENSOR KW_BOOL KW_PURE KW_SINGLE KW_MULTIPLE KW_PREVIOUS KW_PRE
%token KW_NETS KW_REGISTERS KW_SELINC KW_SELROOT KW_ACT KW_IFT KW_GO KW_RES KW_STAY
%token KW_K0 KW_K1 KW_INP KW_INU KW_OUTP KW_OUTU KW_EXT KW_SEL KW_ACCESS KW_TRACE
%token KW_OR KW_AND KW_REG KW_SP KW_SU KW_FIRST KW_SORTED KW_RUN KW_MAIN KW_INA

%type <ident> header ident
%type <value> integer count reg_init
%type <index> num_index predefined_index defined_index optional_index scope_index
%type <indexList> num_index_list num_index_items defined_index_comma_list
%type <indexList> defined_index_items defined_index_list access_list
%type <expr> expr atom
%type <exprList> expr_list expr_items
%type <pragmas> pragma_list
%type <channel> signal_channel
%type <incarnation> incarnation
%type <netId> net_id
%type <netRef> net_ref
%type <netRefList> net_ref_list
%type <netExpr> net_expr reg_net_expr
%type <renamings> renaming_list renaming_items type_renamings function_renamings
%type <renamings> procedure_renamings task_renamings signal_renamings
%type <constantRenamings> constant_renaming_list constant_renaming_items constant_renamings
%type <renaming> renaming
%type <constantRenaming> constant_renaming

%expect 0
%start module_list

%%

module_list
  : %empty
  | module_list scmodule
  ;

scmodule
  : header KW_MODULE ident { B().BeginModule($1, $3); }
    instance_table type_table constant_table function_table procedure_table
    signal_table implication_table exclusion_table variable_table task_table
    exec_table action_table pause_table net_table
    KW_ENDMODULE { B().EndModule(); }
  ;

header
  : KW_SC8                    { $$ = B().Header(0, 0); }
  | KW_SC8 KW_MAIN            { $$ = B().Header(1, 0); }
  | KW_SC8 KW_MAIN KW_SORTED  { $$ = B().Header(1, 1); }
  ;

/* ---- declaration sections ---- */

instance_table
  : %empty { B().NoTable(ScTableKind::Instance); }
  | KW_INSTANCES count KW_ROOT num_index { B().BeginInstanceTable($2, $4); }
    instance_list KW_END { B().EndTable(); }
  ;
instance_list : %empty | instance_list instance ;
instance
  : num_index ':' ident num_index STRING STRING pragma_list
      { B().Instance($1, $3, nullptr, $4, $5, $6, $7); }
  | num_index ':' ident '/' ident num_index STRING STRING pragma_list
      { B().Instance($1, $3, $5, $6, $7, $8, $9); }
  ;

type_table
  : %empty { B().NoTable(ScTableKind::Type); }
  | KW_TYPES count { B().BeginTable(ScTableKind::Type, $2); } type_list KW_END { B().EndTable(); }
  ;
type_list : %empty | type_list type ;
type
  : num_index ':' ident optional_index optional_index optional_index optional_index pragma_list
      { B().Type($1, $3, $4, $5, $6, $7, $8); }
  ;

constant_table
  : %empty { B().NoTable(ScTableKind::Constant); }
  | KW_CONSTANTS count { B().BeginTable(ScTableKind::Constant, $2); } constant_list KW_END { B().EndTable(); }
  ;
constant_list : %empty | constant_list constant ;
constant
  : num_index ':' ident defined_index pragma_list { B().Constant($1, $3, $4, nullptr, $5); }
  | num_index ':' ident defined_index KW_VALUE expr pragma_list { B().Constant($1, $3, $4, $6, $7); }
  ;

function_table
  : %empty { B().NoTable(ScTableKind::Function); }
  | KW_FUNCTIONS count { B().BeginTable(ScTableKind::Function, $2); } function_list KW_END { B().EndTable(); }
  ;
function_list : %empty | function_list function ;
function
  : num_index ':' ident '(' defined_index_comma_list ')' ':' defined_index pragma_list
      { B().Function($1, $3, $5, $8, $9); }
  ;

procedure_table
  : %empty { B().NoTable(ScTableKind::Procedure); }
  | KW_PROCEDURES count { B().BeginTable(ScTableKind::Procedure, $2); } procedure_list KW_END { B().EndTable(); }
  ;
procedure_list : %empty | procedure_list procedure ;
procedure
  : num_index ':' ident '(' defined_index_comma_list ')' '(' defined_index_comma_list ')' pragma_list
      { B().Procedure($1, $3, $5, $8, $10); }
  ;

signal_table
  : %empty { B().NoTable(ScTableKind::Signal); }
  | KW_SIGNALS count { B().BeginTable(ScTableKind::Signal, $2); } signal_list KW_END { B().EndTable(); }
  ;
signal_list : %empty | signal_list signal ;
signal
  : num_index ':' KW_INPUT ident num_index signal_channel
    KW_BOOL num_index num_index KW_PREVIOUS optional_index pragma_list
      { B().InputSignal($1, $4, $5, $6, $8, $9, $11, $12); }
  | num_index ':' KW_OUTPUT ident num_index signal_channel
    KW_BOOL num_index num_index KW_PREVIOUS optional_index pragma_list
      { B().OutputSignal($1, $4, $5, $6, $8, $9, $11, $12); }
  | num_index ':' KW_OUTPUT ident num_index signal_channel
    KW_PREVIOUS optional_index pragma_list
      { B().OutputSignal($1, $4, $5, $6, nullptr, nullptr, $8, $9); }
  | num_index ':' KW_INPUTOUTPUT ident num_index num_index signal_channel
    KW_BOOL num_index num_index KW_PREVIOUS optional_index pragma_list
      { B().InputOutputSignal($1, $4, $5, $6, $7, $9, $10, $12, $13); }
  | num_index ':' KW_RETURN ident num_index signal_channel
    KW_BOOL num_index num_index KW_PREVIOUS optional_index pragma_list
      { B().ReturnSignal($1, $4, $5, $6, $8, $9, $11, $12); }
  | num_index ':' KW_SENSOR ident signal_channel
    KW_BOOL num_index num_index KW_PREVIOUS optional_index pragma_list
      { B().SensorSignal($1, $4, $5, $7, $8, $10, $11); }
  | num_index ':' KW_LOCAL ident signal_channel
    KW_BOOL num_index num_index KW_PREVIOUS optional_index pragma_list
      { B().LocalSignal($1, $4, $5, $7, $8, $10, $11); }
  | num_index ':' KW_LOCAL ident signal_channel KW_PREVIOUS optional_index pragma_list
      { B().LocalSignal($1, $4, $5, nullptr, nullptr, $7, $8); }
  | num_index ':' KW_TRAP ident signal_channel KW_BOOL num_index num_index pragma_list
      { B().TrapSignal($1, $4, $5, $7, $8, $9); }
  | num_index ':' KW_TRAP ident signal_channel pragma_list
      { B().TrapSignal($1, $4, $5, nullptr, nullptr, $6); }
  ;
signal_channel
  : KW_PURE { $$ = B().PureChannel(); }
  | KW_SINGLE num_index optional_index optional_index optional_index optional_index
      { $$ = B().SingleChannel($2, $3, $4, $5, $6); }
  | KW_MULTIPLE num_index num_index optional_index optional_index optional_index defined_index
      { $$ = B().MultipleChannel($2, $3, $4, $5, $6, $7); }
  ;

implication_table
  : %empty { B().NoTable(ScTableKind::Implication); }
  | KW_IMPLICATIONS count { B().BeginTable(ScTableKind::Implication, $2); } implication_list KW_END { B().EndTable(); }
  ;
implication_list : %empty | implication_list implication ;
implication
  : num_index ':' num_index num_index pragma_list { B().Implication($1, $3, $4, $5); }
  ;

exclusion_table
  : %empty { B().NoTable(ScTableKind::Exclusion); }
  | KW_EXCLUSIONS count { B().BeginTable(ScTableKind::Exclusion, $2); } exclusion_list KW_END { B().EndTable(); }
  ;
exclusion_list : %empty | exclusion_list exclusion ;
exclusion
  : num_index ':' '(' defined_index_comma_list ')' pragma_list { B().Exclusion($1, $4, $6); }
  ;

variable_table
  : %empty { B().NoTable(ScTableKind::Variable); }
  | KW_VARIABLES count { B().BeginTable(ScTableKind::Variable, $2); } variable_list KW_END { B().EndTable(); }
  ;
variable_list : %empty | variable_list variable ;
variable
  : num_index ':' defined_index pragma_list { B().Variable($1, $3, nullptr, $4); }
  | num_index ':' defined_index KW_VALUE expr pragma_list { B().Variable($1, $3, $5, $6); }
  ;

task_table
  : %empty { B().NoTable(ScTableKind::Task); }
  | KW_TASKS count { B().BeginTable(ScTableKind::Task, $2); } task_list KW_END { B().EndTable(); }
  ;
task_list : %empty | task_list task ;
task
  : num_index ':' ident '(' defined_index_comma_list ')' '(' defined_index_comma_list ')' pragma_list
      { B().Task($1, $3, $5, $8, $10); }
  ;

exec_table
  : %empty { B().NoTable(ScTableKind::Exec); }
  | KW_EXECS count { B().BeginTable(ScTableKind::Exec, $2); } exec_list KW_END { B().EndTable(); }
  ;
exec_list : %empty | exec_list exec ;
exec
  : num_index ':' num_index num_index '(' num_index_list ')' '(' expr_list ')' pragma_list
      { B().Exec($1, $3, $4, $6, $9, $11); }
  ;

action_table
  : %empty { B().NoTable(ScTableKind::Action); }
  | KW_ACTIONS count { B().BeginTable(ScTableKind::Action, $2); } action_list KW_END { B().EndTable(); }
  ;
action_list : %empty | action_list action ;
action
  : num_index ':' KW_GOTO defined_index pragma_list     { B().GotoAction($1, $4, $5); }
  | num_index ':' KW_IF expr pragma_list                { B().IftAction($1, $4, $5); }
  | num_index ':' KW_CALL defined_index '(' num_index_list ')' '(' expr_list ')' pragma_list
      { B().CallAction($1, $4, $6, $9, $11); }
  | num_index ':' KW_OUTPUT num_index pragma_list       { B().OutputAction($1, $4, $5); }
  | num_index ':' KW_RESET num_index pragma_list        { B().ResetAction($1, $4, $5); }
  | num_index ':' KW_COMBINE num_index expr pragma_list { B().CombineAction($1, $4, $5, $6); }
  | num_index ':' KW_START num_index pragma_list        { B().StartAction($1, $4, $5); }
  | num_index ':' KW_KILL num_index pragma_list         { B().KillAction($1, $4, $5); }
  | num_index ':' KW_RETURN num_index pragma_list       { B().ReturnAction($1, $4, $5); }
  | num_index ':' KW_SUSPEND num_index pragma_list      { B().SuspendAction($1, $4, $5); }
  | num_index ':' KW_ACTIVATE num_index pragma_list     { B().ActivateAction($1, $4, $5); }
  | num_index ':' KW_DSZ num_index pragma_list          { B().DszAction($1, $4, $5); }
  | num_index ':' KW_INPUT num_index pragma_list        { B().InputAction($1, $4, $5); }
  ;

pause_table
  : %empty { B().NoTable(ScTableKind::Pause); }
  | KW_PAUSES count { B().BeginTable(ScTableKind::Pause, $2); } pause_list KW_END { B().EndTable(); }
  ;
pause_list : %empty | pause_list pause ;
pause
  : num_index ':' pragma_list { B().Pause($1, $3); }
  ;

/* ---- net section ---- */

net_table
  : %empty { B().NoNetTable(); }
  | KW_NETS count KW_REGISTERS integer KW_SIGNALS integer { B().BeginNetTable($2, $4, $6); }
    net_list KW_END { B().EndNetTable(); }
  ;
net_list : %empty | net_list net | net_list run ;
net
  : num_index ':' net_id access_list net_expr pragma_list
      { B().StandardNet($1, $3, $4, $5, $6); }
  | num_index ':' net_id access_list reg_net_expr pragma_list
      { B().RegisterNet($1, $3, $4, $5, $6); }
  | num_index ':' net_id KW_ACT defined_index integer access_list net_expr pragma_list
      { B().ActionNet($1, $3, $5, $6, $7, $8, $9); }
  | num_index ':' net_id KW_INA num_index KW_ACT num_index integer access_list net_expr pragma_list
      { B().AcquireNet($1, $3, $5, $7, $8, $9, $10, $11); }
  | num_index ':' net_id KW_IFT defined_index integer access_list net_expr pragma_list
      { B().IftNet($1, $3, $5, $6, $7, $8, $9); }
  | num_index ':' net_id KW_GO pragma_list   { B().ControlNet(tessil::ScControlKind::Go, $1, $3, $5); }
  | num_index ':' net_id KW_RES pragma_list  { B().ControlNet(tessil::ScControlKind::Res, $1, $3, $5); }
  | num_index ':' net_id KW_KILL pragma_list { B().ControlNet(tessil::ScControlKind::Kill, $1, $3, $5); }
  | num_index ':' net_id KW_STAY pragma_list { B().ControlNet(tessil::ScControlKind::Stay, $1, $3, $5); }
  | num_index ':' net_id KW_K0 access_list net_expr pragma_list
      { B().K0Net($1, $3, $5, $6, $7); }
  | num_index ':' net_id KW_K1 access_list net_expr pragma_list
      { B().K1Net($1, $3, $5, $6, $7); }
  | num_index ':' net_id KW_SP num_index access_list net_expr pragma_list
      { B().PresenceNet($1, $3, $5, 0, $6, $7, $8); }
  | num_index ':' net_id KW_SP num_index KW_SINGLE access_list net_expr pragma_list
      { B().PresenceNet($1, $3, $5, 1, $7, $8, $9); }
  | num_index ':' net_id KW_SU num_index access_list net_expr pragma_list
      { B().UpdatedNet($1, $3, $5, $6, $7, $8); }
  | num_index ':' net_id KW_INP num_index pragma_list
      { B().InputPresenceNet($1, $3, $5, nullptr, 0, $6); }
  | num_index ':' net_id KW_INP num_index KW_IFT num_index integer pragma_list
      { B().InputPresenceNet($1, $3, $5, $7, $8, $9); }
  | num_index ':' net_id KW_INU num_index pragma_list
      { B().InputUpdatedNet($1, $3, $5, $6); }
  | num_index ':' net_id KW_OUTP num_index access_list net_expr pragma_list
      { B().OutputPresenceNet($1, $3, $5, nullptr, 0, $6, $7, $8); }
  | num_index ':' net_id KW_OUTP num_index KW_ACT num_index integer access_list net_expr pragma_list
      { B().OutputPresenceNet($1, $3, $5, $7, $8, $9, $10, $11); }
  | num_index ':' net_id KW_OUTU num_index KW_ACT defined_index integer access_list net_expr pragma_list
      { B().OutputUpdatedNet($1, $3, $5, $7, $8, $9, $10, $11); }
  | num_index ':' net_id KW_PAUSES num_index access_list reg_net_expr pragma_list
      { B().PauseNet($1, $3, $5, $6, $7, $8); }
  | num_index ':' net_id KW_PRE num_index access_list reg_net_expr pragma_list
      { B().PreNet($1, $3, $5, $6, $7, $8); }
  | num_index ':' net_id KW_EXT access_list net_expr pragma_list
      { B().ExtensibleNet($1, $3, $5, $6, $7); }
  | num_index ':' net_id KW_SELROOT access_list net_expr pragma_list
      { B().SelectionNet(tessil::ScSelectionKind::Root, $1, $3, $5, $6, $7); }
  | num_index ':' net_id KW_SELINC access_list net_expr pragma_list
      { B().SelectionNet(tessil::ScSelectionKind::Inc, $1, $3, $5, $6, $7); }
  | num_index ':' net_id KW_SEL access_list net_expr pragma_list
      { B().SelectionNet(tessil::ScSelectionKind::Par, $1, $3, $5, $6, $7); }
  ;

net_id
  : ident num_index incarnation { $$ = B().MakeNetId($1, $2, $3); }
  ;
incarnation
  : KW_TRACE            { $$ = B().MakeTraceIncarnation(); }
  | integer '/' integer { $$ = B().MakeNormalIncarnation($1, $3); }
  ;
access_list
  : %empty                                { $$ = B().EmptyIndexList(); }
  | KW_ACCESS '(' defined_index_list ')'  { $$ = $3; }
  ;
net_expr
  : net_ref                          { $$ = B().NetRefExpr($1); }
  | KW_OR '(' net_ref_list ')'       { $$ = B().OrExpr($3); }
  | KW_AND '(' net_ref_list ')'      { $$ = B().AndExpr($3); }
  ;
net_ref_list
  : %empty                 { $$ = B().EmptyNetRefList(); }
  | net_ref_list net_ref   { $$ = B().Append($1, $2); }
  ;
net_ref
  : defined_index      { $$ = B().MakeNetRef($1, 0); }
  | '!' defined_index  { $$ = B().MakeNetRef($2, 1); }
  ;
reg_net_expr
  : KW_REG reg_init net_ref { $$ = B().RegExpr($2, $3); }
  ;
reg_init
  : '$' integer { $$ = B().RegisterInit($2); }
  ;

/* ---- run entries ---- */

run
  : run_head '[' renamings scope_index ']' '{' run_instance depth surface_list '}' pragma_list
      { B().EndRun($4, $11); }
  ;
run_head
  : index_range ':' KW_RUN ident            { B().BeginRun($4, nullptr); }
  | index_range ':' KW_RUN ident '/' ident  { B().BeginRun($4, $6); }
  ;
index_range
  : integer '-' integer
  ;
scope_index
  : num_index  { $$ = $1; }
  | KW_FIRST   { $$ = B().MakeUndefinedIndex(); }
  ;
run_instance
  : integer { B().RunInstance($1); }
  ;
renamings
  : type_renamings constant_renamings function_renamings procedure_renamings
    task_renamings signal_renamings
      { B().RunRenamings($1, $2, $3, $4, $5, $6); }
  ;
type_renamings
  : %empty                            { $$ = B().EmptyRenamingList(); }
  | KW_TYPES renaming_list ';'        { $$ = $2; }
  ;
constant_renamings
  : %empty                                  { $$ = B().EmptyConstantRenamingList(); }
  | KW_CONSTANTS constant_renaming_list ';' { $$ = $2; }
  ;
function_renamings
  : %empty                            { $$ = B().EmptyRenamingList(); }
  | KW_FUNCTIONS renaming_list ';'    { $$ = $2; }
  ;
procedure_renamings
  : %empty                            { $$ = B().EmptyRenamingList(); }
  | KW_PROCEDURES renaming_list ';'   { $$ = $2; }
  ;
task_renamings
  : %empty                            { $$ = B().EmptyRenamingList(); }
  | KW_TASKS renaming_list ';'        { $$ = $2; }
  ;
signal_renamings
  : %empty                            { $$ = B().EmptyRenamingList(); }
  | KW_SIGNALS renaming_list ';'      { $$ = $2; }
  ;
renaming_list
  : %empty          { $$ = B().EmptyRenamingList(); }
  | renaming_items  { $$ = $1; }
  ;
renaming_items
  : renaming                     { $$ = B().Append(B().EmptyRenamingList(), $1); }
  | renaming_items ',' renaming  { $$ = B().Append($1, $3); }
  ;
renaming
  : ident '=' num_index { $$ = B().MakeRenaming($1, $3); }
  ;
constant_renaming_list
  : %empty                   { $$ = B().EmptyConstantRenamingList(); }
  | constant_renaming_items  { $$ = $1; }
  ;
constant_renaming_items
  : constant_renaming                              { $$ = B().Append(B().EmptyConstantRenamingList(), $1); }
  | constant_renaming_items ',' constant_renaming  { $$ = B().Append($1, $3); }
  ;
constant_renaming
  : ident '=' expr { $$ = B().MakeConstantRenaming($1, $3); }
  ;
depth
  : incarnation ':' KW_RES defined_index KW_STAY defined_index KW_SEL num_index
    KW_KILL defined_index KW_K0 num_index KW_K1 num_index
      { B().RunDepth($1, $4, $6, $8, $10, $12, $14); }
  ;
surface_list : %empty | surface_list surface ;
surface
  : incarnation ':' KW_GO defined_index KW_KILL defined_index KW_K0 num_index KW_K1 num_index
      { B().RunSurface($1, $4, $6, $8, $10); }
  ;

/* ---- indexes, lists, expressions, pragmas ---- */

integer
  : INTEGER { $$ = B().Integer($1); }
  ;
count
  : integer { $$ = B().DeclaredCount($1); }
  ;
num_index
  : integer { $$ = B().MakeNumIndex($1); }
  ;
predefined_index
  : '$' integer { $$ = B().MakePredefinedIndex($2); }
  ;
defined_index
  : num_index         { $$ = $1; }
  | predefined_index  { $$ = $1; }
  ;
optional_index
  : '-'            { $$ = B().MakeUndefinedIndex(); }
  | defined_index  { $$ = $1; }
  ;
num_index_list
  : %empty           { $$ = B().EmptyIndexList(); }
  | num_index_items  { $$ = $1; }
  ;
num_index_items
  : num_index                      { $$ = B().Append(B().EmptyIndexList(), $1); }
  | num_index_items ',' num_index  { $$ = B().Append($1, $3); }
  ;
defined_index_comma_list
  : %empty               { $$ = B().EmptyIndexList(); }
  | defined_index_items  { $$ = $1; }
  ;
defined_index_items
  : defined_index                          { $$ = B().Append(B().EmptyIndexList(), $1); }
  | defined_index_items ',' defined_index  { $$ = B().Append($1, $3); }
  ;
defined_index_list
  : %empty                            { $$ = B().EmptyIndexList(); }
  | defined_index_list defined_index  { $$ = B().Append($1, $2); }
  ;
expr_list
  : %empty      { $$ = B().EmptyExprList(); }
  | expr_items  { $$ = $1; }
  ;
expr_items
  : expr                 { $$ = B().Append(B().EmptyExprList(), $1); }
  | expr_items ',' expr  { $$ = B().Append($1, $3); }
  ;
ident
  : IDENT { $$ = B().MakeIdent($1); }
  ;
expr
  : atom                             { $$ = $1; }
  | '@' defined_index                { $$ = B().ConstantRef($2); }
  | '?' num_index                    { $$ = B().SensorRef($2); }
  | num_index                        { $$ = B().VariableRef($1); }
  | defined_index '(' expr_list ')'  { $$ = B().FunctionCall($1, $3); }
  ;
atom
  : '#' INTEGER      { $$ = B().IntegerAtom($2, false); }
  | '#' '-' INTEGER  { $$ = B().IntegerAtom($3, true); }
  | '#' STRING       { $$ = B().StringAtom($2); }
  | '#' FLOAT        { $$ = B().FloatAtom($2, false); }
  | '#' '-' FLOAT    { $$ = B().FloatAtom($3, true); }
  | '#' DOUBLE       { $$ = B().DoubleAtom($2, false); }
  | '#' '-' DOUBLE   { $$ = B().DoubleAtom($3, true); }
  ;
pragma_list
  : %empty              { $$ = B().EmptyPragmaList(); }
  | pragma_list PRAGMA  { $$ = B().AddPragma($1, $2); }
  ;

%%
