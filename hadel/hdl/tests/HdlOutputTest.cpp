// Output files of the HDL printers: an error exit leaves no half-written file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "hadel/VORSAK/errors.h"
#include "hadel/hdl/HDLOutput.h"
#include "hadel/VORSAK/tests/FatalText.h"

namespace hadel::hdl {
namespace {

using vorsak::FatalText;

// Checks through the file system what HDLOutput leaves behind when a run ends in an error. Each
// test builds its path first, triggers the error inside FatalText, then matches the message and
// looks for the file. The process id in scratchPath keeps test runs going on at the same time from
// sharing files.
std::string scratchPath(const char* name) {
  return testing::TempDir() + "hdloutput_" + std::to_string(getpid()) + "_" + name;
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

TEST(HdlOutput, ErrorExitRemovesTheFileBeingWritten) {
  std::string path = scratchPath("half.v");
  EXPECT_THAT(FatalText([&] {
        HDLOutput out(path, "test");
        // The flush pushes the partial text out of the stream buffer, so the error strikes with
        // output already written.
        out.Stream() << "module half(clk,rst);\n" << std::flush;
        vorsak::Error("stop\n");
      }),
              testing::ContainsRegex("stop"));
  EXPECT_FALSE(exists(path));
}

TEST(HdlOutput, ClosedFileStaysAfterALaterError) {
  std::string done = scratchPath("done.v");
  std::string half = scratchPath("next.v");
  EXPECT_THAT(FatalText([&] {
        HDLOutput first(done, "test");
        first.Stream() << "endmodule //a\n";
        // Close comes before the error, and this is what separates the file that stays from the
        // second one, still open.
        first.Close();
        HDLOutput second(half, "test");
        second.Stream() << "module b" << std::flush;
        vorsak::IError("stop\n");
      }),
              testing::ContainsRegex("stop"));
  EXPECT_TRUE(exists(done));
  EXPECT_FALSE(exists(half));
  std::ifstream in(done);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "endmodule //a");
  std::remove(done.c_str());
}

TEST(HdlOutput, UnopenableFileIsAnError) {
  EXPECT_THAT(FatalText([&] { HDLOutput(testing::TempDir() + "no/such/dir/x.v", "DCPackage::printVerilog"); }), testing::ContainsRegex("DCPackage::printVerilog: can't open.*no/such/dir/x.v"));
}

}  // namespace
}  // namespace hadel::hdl
