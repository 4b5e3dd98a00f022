// The generator's own emitters of its messages (the others are the hooks the
// common library declares); each error ends the run with status 1.
#ifndef JAVAGEN_JAVAMESSAGES_H
#define JAVAGEN_JAVAMESSAGES_H

namespace javagen {

[[noreturn]] void SystemErrorWrongArgumentCount(const char* text);
[[noreturn]] void SystemErrorTestInCompoundAction();
[[noreturn]] void SystemErrorSubDags();
[[noreturn]] void SystemErrorOpenOutput(const char* name);
// Adds the common library's tag to the version record.
void UseCommonLibrary();

}  // namespace javagen

#endif
