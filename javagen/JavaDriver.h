// The juvra/dravik program: mode, options, the reader's hooks and the main file.
#ifndef JAVAGEN_JAVADRIVER_H
#define JAVAGEN_JAVADRIVER_H

namespace javagen {

// Oc mode unless the program's name (after its last "/") is "dravik".
bool IsSscProgramName(const char* argv0);
int RunJavaGenerator(int argc, char** argv);

}  // namespace javagen

#endif
