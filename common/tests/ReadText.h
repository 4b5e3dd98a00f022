// Test helper: reads a text through the common reader with the dump processor's hooks.
#ifndef COMMON_TESTS_READTEXT_H
#define COMMON_TESTS_READTEXT_H

#include <cstdio>
#include <sstream>
#include <string>

#include "common/Common.h"
#include "common/reader/Reader.h"
#include "common/tests/DumpProcessor.h"

// Reads text as the input "t.oc"; returns the dump.
inline std::string ReadText(const std::string& text, common::HookObserver observer = nullptr) {
  static std::ostringstream* out = nullptr;
  delete out;
  out = new std::ostringstream;
  common::SetDumpStream(out);
  common::SetHookObserver(observer);
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  common::reader::ReadStream(in, "t.oc");
  std::fclose(in);
  common::SetHookObserver(nullptr);
  return out->str();
}

// Switches back to their defaults between tests.
inline void ResetSwitches() {
  common::CommonSettings() = common::Settings();
  common::TheDumpOptions() = common::DumpOptions();
}

#endif
