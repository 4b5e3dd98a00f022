// Table-driven command-line manager of the utility package (hadel itself reads
// its options on its own).
#ifndef HADEL_VORSAK_ARGS_H
#define HADEL_VORSAK_ARGS_H

namespace vorsak {

enum ArgTokenMode { ARG_ATOME = 0, ARG_SECTION = 1 };

class ArgsMng;

// One row of an option table. A table ends with an ARG_ATOME row whose key is
// empty; that row also takes every argument no other row matches.
struct ArgToken {
  ArgTokenMode mode;
  int used;         // shown by usage(false)
  const char* key;  // option text
  void (*treat)(ArgsMng& mng, int param);
  int param;
  const char* comment;  // help text
};

class ArgsMng {
 public:
  ArgsMng() = default;
  virtual ~ArgsMng() = default;

  // Walks the arguments after the program name and calls, for each, the handler
  // of the first ARG_ATOME row whose key equals it, or of the closing row.
  void parse(int argc, char** argv, const ArgToken* tokens);
  const char* current() const;
  const char* next();  // steps to the next argument; nullptr at the end
  const char* tool() const { return argc > 0 ? argv[0] : ""; }
  virtual void usage(bool all) const;

 protected:
  int argc = 0;
  char** argv = nullptr;
  int curarg = 0;
  const ArgToken* tokens = nullptr;
};

}  // namespace vorsak

#endif
