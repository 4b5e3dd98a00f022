// Version record: the "-version" line, the "-info" block and the library list.
#include "hubkit6/version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace hubkit6;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string CaptureInfo() {
  testing::internal::CaptureStderr();
  Information::DisplayInfo();
  return testing::internal::GetCapturedStderr();
}

class InformationTest : public testing::Test {
 protected:
  // The record is static and outlives each test, so every test starts with an empty library list,
  // no notice and known names. The list is a malloc block made by UseLibrary, hence free, and the
  // pointer must then become null because UseLibrary reads and frees whatever it finds there.
  void SetUp() override {
    free(Information::librairies_string);
    Information::librairies_string = nullptr;
    Information::copyright = nullptr;
    Information::SetProcessorInformation("tolva", "sc8--> dc");
  }
};

TEST_F(InformationTest, VersionLine) {
  testing::internal::CaptureStderr();
  Information::DisplayVersion();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "--- tolva: campus version v6_01\n");
  Information::copyright = "(c) notice";
  testing::internal::CaptureStderr();
  Information::DisplayVersion();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "--- tolva: campus version v6_01\n(c) notice\n");
}

TEST_F(InformationTest, InfoLayout) {
  struct Row {
    const char* format;
    const char* notice;
    // The bare block has 8 lines, the header and seven labelled ones. A format and a notice add
    // one line each, which gives 9, 8 and 10.
    size_t lines;
  } rows[] = {{"sc8--> dc", nullptr, 9}, {nullptr, nullptr, 8}, {"x", "(c) n", 10}};
  for (const Row& r : rows) {
    // DisplayInfo appends its tag to the list at each call, so without a reset the second row
    // would find the tag twice.
    SetUp();
    Information::SetProcessorInformation("tolva", r.format);
    Information::copyright = r.notice;
    std::vector<std::string> lines = Lines(CaptureInfo());
    ASSERT_EQ(lines.size(), r.lines);
    EXPECT_EQ(lines[0], "--- tolva:  version v6_01");
    size_t first = r.notice ? 2 : 1;
    if (r.notice) {
      EXPECT_EQ(lines[1], r.notice);
    }
    for (size_t i = first; i < lines.size(); ++i) {
      // Labels are padded on the left so that their colons line up: ten blanks and the seven
      // letters of "formats" put the colon at index 17.
      EXPECT_EQ(lines[i].find(':'), 17u) << lines[i];
      EXPECT_EQ(lines[i].compare(18, 1, " "), 0) << lines[i];
    }
    if (r.format) {
      EXPECT_EQ(lines[first], std::string("          formats: ") + r.format);
    }
    // Counted from the end, since the optional lines come earlier and shift only the front.
    EXPECT_EQ(lines[lines.size() - 5], "  with librairies: hubkit6 (p04)");
    EXPECT_EQ(lines[lines.size() - 4], std::string("      compiled on: PCi586/Linux 2.2.17pre19 i686 (") +
                                           Information::HostName() + ")");
  }
}

TEST_F(InformationTest, EveryInfoAddsTheLibraryTagAgain) {
  CaptureInfo();
  std::vector<std::string> lines = Lines(CaptureInfo());
  // Header, formats, released and rcs name come first, so the library line has index 4.
  EXPECT_EQ(lines[4], "  with librairies: hubkit6 (p04), hubkit6 (p04)");
}

TEST_F(InformationTest, UseLibrary) {
  Information::UseLibrary(nullptr);
  EXPECT_EQ(Information::LibrariesString(), nullptr);
  Information::UseLibrary("a");
  Information::UseLibrary(nullptr);
  Information::UseLibrary("b");
  EXPECT_STREQ(Information::LibrariesString(), "a, b");
}

TEST_F(InformationTest, BuildDateHasNoBlanks) {
  std::string date = Information::CompilationDate();
  EXPECT_FALSE(date.empty());
  EXPECT_EQ(date.find(' '), std::string::npos);
}

TEST_F(InformationTest, NullEditionLabelPrintsEmpty) {
  // SetUp does not reset this field, so the test has to put the old value back itself.
  const char* saved = Information::version_marker;
  Information::version_marker = nullptr;
  testing::internal::CaptureStderr();
  Information::DisplayVersion();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "--- tolva:  version v6_01\n");
  Information::version_marker = saved;
}

}  // namespace
