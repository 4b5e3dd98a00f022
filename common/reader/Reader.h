// The oc5/ssc5 reader: a hand-written scanner and a recursive-descent parser that
// builds the current module and calls the processor hooks at fixed points.
#ifndef COMMON_READER_READER_H
#define COMMON_READER_READER_H

#include <cstdio>

namespace common {
namespace reader {

// Token codes of the reader.
enum TokenCode {
  END_OF_INPUT = 0, IDENT = 257, INTEGER = 258, STRING = 259, FLOAT = 260, DOUBLE = 261,
  MODULE = 262, KW_INSTANCES = 263, ROOT = 264, KW_TYPES = 265, KW_CONSTANTS = 266, KW_FUNCTIONS = 267,
  KW_PROCEDURES = 268, ASSIGN_WORD = 269, KW_TASKS = 270, KW_EXECS = 271, VARIABLES_KW = 272,
  VALUE = 273, SIGNALS_KW = 276, INPUT = 277, INPUTOUTPUT = 278, OUTPUT = 279, LOCAL = 280,
  EXCEPTION = 281, SENSOR = 282, SINGLE = 283, PURE = 284, MULTIPLE = 285, BOOL = 286,
  IMPLICATIONS_KW = 287, EXCLUSIONS_KW = 288, HALTS_KW = 289, ACTIONS_KW = 290, GOTO = 291,
  PRESENT = 292, CALL = 293, COMBINE = 294, RESET = 295, IF = 296, DSZ = 297, START = 298,
  KILL = 299, SUSPEND = 300, ACTIVATE = 301, RETURN = 302, ACT = 303, STATEMENTS = 304,
  NETS = 305, DAGS = 306, STATES = 307, CALLS = 308, STARTPOINT = 309, SINK = 310, IFT = 311,
  SELECTINC = 312, SIG = 313, ACCESS = 314, ANDNOT = 315, HALT = 316, SEQUENTIAL = 317,
  EQUATIONS = 318, REGISTERS = 319, HALTING = 320, WIRE = 321, REG = 322, REG0 = 323,
  REG1 = 324, COND = 325, AND = 326, OR = 327, MODULES = 328, EXECUTE = 329, INTER = 330,
  END = 331, ENDMODULE = 332
};

// Fills the keyword hash table (done by InitializeCommon; repeated calls are harmless).
void InitializeKeywords();
// Reads every module of in; name is the input's name for messages (null: keep the
// current name, "stdin" at first). The line counter restarts at 1.
void ReadStream(std::FILE* in, const char* name);
const char* InputName();
int Line();
// Drops what an interrupted read left behind (used by the fuzz harness).
void ResetReader();
// Keyword code of a word (0 when it is none).
int KeywordCode(const char* word);

}  // namespace reader
}  // namespace common

#endif
