// Output of the version record: the "-version" line and the "-info" block.
#include "hubkit6/version.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace hubkit6 {

const char* Information::processor_name = "XXX";
const char* Information::format_string = nullptr;
const char* Information::version_marker = "VERSION_MARKER";
// Either null or a malloc block owned by the record. UseLibrary frees it, so a string literal must
// not be stored here.
char* Information::librairies_string = nullptr;
const char* Information::copyright = nullptr;

namespace {
// A null text prints as an empty one.
const char* Text(const char* s) { return s ? s : ""; }

void Line(std::ostream& out, const char* label, const std::string& value) {
  out << label << value << std::endl;
}
}  // namespace

void Information::SetProcessorInformation(const char* name, const char* format) {
  // Only the pointers are kept, so both texts must live as long as the record may be printed.
  processor_name = name;
  format_string = format;
}

void Information::PrintMessageHeader(std::ostream& out) {
  out << "--- " << Text(processor_name) << ": ";
}

void Information::DisplayVersion() {
  std::ostream& out = std::cerr;
  PrintMessageHeader(out);
  out << Text(version_marker) << " version " << Text(version_name) << std::endl;
  if (copyright) out << copyright << std::endl;
}

void Information::DisplayInfo() {
  // Must come before the library line is written, so that the list names this library too. Each
  // call adds the tag again.
  UseLibrary(library_marker);
  std::ostream& out = std::cerr;
  PrintMessageHeader(out);
  out << " version " << Text(version_name) << std::endl;
  if (copyright) out << copyright << std::endl;
  // A null format drops the whole line, while the null texts below keep their label with an empty
  // value.
  if (format_string) Line(out, "          formats: ", format_string);
  Line(out, "         released: ", Text(version_date));
  Line(out, "         rcs name: ", Text(rcs_name));
  Line(out, "  with librairies: ", Text(librairies_string));
  // A record without a build host (the older line keeps none) shows no host part.
  std::string host = host_name && *host_name ? std::string(" (") + host_name + ")" : "";
  Line(out, "      compiled on: ",
       std::string(Text(machine_name)) + "/" + Text(system_name) + host);
  Line(out, "             with: ", Text(compiler_name));
  Line(out, "             date: ", Text(compilation_date));
  Line(out, "               by: ", Text(compilation_uid));
}

void Information::UseLibrary(const char* tag) {
  if (!tag) return;
  // The new text is complete before the old block is freed, so a tag that points into the old list
  // still works. With "a" stored, adding "b" gives "a, b".
  std::string joined = librairies_string ? std::string(librairies_string) + ", " + tag : std::string(tag);
  char* fresh = static_cast<char*>(std::malloc(joined.size() + 1));
  // When memory runs out the old list stays as it was and the tag is left out.
  if (!fresh) return;
  std::memcpy(fresh, joined.c_str(), joined.size() + 1);
  std::free(librairies_string);
  librairies_string = fresh;
}

}  // namespace hubkit6
