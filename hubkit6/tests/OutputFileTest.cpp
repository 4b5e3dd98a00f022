#include "hubkit6/OutputFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
std::string TempPath(const char* name) { return testing::TempDir() + name; }
}  // namespace

TEST(OutputFile, WritesWholeTextWithMode0664UnderUmaskZero) {
  std::string path = TempPath("hubkit6_out_mode.txt");
  std::remove(path.c_str());
  mode_t old = umask(0);
  hubkit6::OutputFile f;
  ASSERT_TRUE(f.Open(path));
  umask(old);
  std::string big(100000, 'x');  // larger than the buffer
  f.Stream() << "head\n" << big << "\n";
  ASSERT_TRUE(f.Close());
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
  EXPECT_EQ(Slurp(path), "head\n" + big + "\n");
}

TEST(OutputFile, OpenFailsInMissingDirectory) {
  hubkit6::OutputFile f;
  EXPECT_FALSE(f.Open(TempPath("no/such/dir/file")));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(f.Close());
}

TEST(OutputFile, WriteErrorIsReportedAtClose) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  hubkit6::OutputFile f;
  ASSERT_TRUE(f.Open("/dev/full"));
  f.Stream() << "cannot be written\n";
  EXPECT_FALSE(f.Close());
}

// An abandoned file keeps what had reached it (the full buffers), not what is
// still buffered: the file a program ending on an error leaves behind.
TEST(OutputFile, AbandonKeepsOnlyWhatWasWritten) {
  std::string path = TempPath("hubkit6_out_abandon.txt");
  hubkit6::OutputFile f;
  ASSERT_TRUE(f.Open(path));
  f.Stream() << "short";
  f.Abandon();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(Slurp(path), "");
  ASSERT_TRUE(f.Open(path));
  std::string big(10000, 'y');  // more than the buffer holds: its first part is written
  f.Stream() << big;
  f.Abandon();
  std::string kept = Slurp(path);
  EXPECT_GT(kept.size(), 0u);
  EXPECT_LT(kept.size(), big.size());
  EXPECT_EQ(kept, big.substr(0, kept.size()));
  f.Abandon();  // a closed file: nothing happens
}
