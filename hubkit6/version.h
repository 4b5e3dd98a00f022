// Process-wide version record behind every program's "-info" and "-version".
#ifndef HUBKIT6_VERSION_H
#define HUBKIT6_VERSION_H

#include <ostream>

namespace hubkit6 {

// Static members only; every text is borrowed except librairies_string, which the
// record builds and owns. The build settings are defined by the program's
// information unit (see quorin_program_info in cmake/QuorinInfo.cmake).
class Information {
 public:
  Information() = delete;

  static void SetProcessorInformation(const char* name, const char* format);
  static void PrintMessageHeader(std::ostream& out);  // "--- <name>: "
  static void DisplayVersion();
  static void DisplayInfo();
  static void UseLibrary(const char* tag);

  static const char* ProcessorName() { return processor_name; }
  static const char* FormatString() { return format_string; }
  static const char* VersionName() { return version_name; }
  static const char* RcsName() { return rcs_name; }
  static const char* VersionDate() { return version_date; }
  static const char* VersionMarker() { return version_marker; }
  static const char* MachineName() { return machine_name; }
  static const char* HostName() { return host_name; }
  static const char* SystemName() { return system_name; }
  static const char* CompilerName() { return compiler_name; }
  static const char* CompilationDate() { return compilation_date; }
  static const char* CompilationUID() { return compilation_uid; }
  static const char* LibrariesString() { return librairies_string; }
  static const char* Copyright() { return copyright; }

  static const char* processor_name;
  static const char* format_string;
  static const char* version_name;
  static const char* rcs_name;
  static const char* version_date;
  static const char* version_marker;
  static const char* library_marker;
  static char* librairies_string;
  static const char* machine_name;
  static const char* host_name;
  static const char* system_name;
  static const char* compiler_name;
  static const char* compilation_date;  // blanks replaced by "_"
  static const char* compilation_uid;
  static const char* copyright;  // optional notice line, null when unset
};

}  // namespace hubkit6

#endif
