// Output files created with permission 0664 (before the umask), written through a
// stream, flushed and closed explicitly with every write error reported.
#ifndef HUBKIT6_OUTPUTFILE_H
#define HUBKIT6_OUTPUTFILE_H

#include <ostream>
#include <streambuf>
#include <string>

namespace hubkit6 {

class OutputFile {
 public:
  OutputFile();
  ~OutputFile();  // closes a file still open; errors are then lost, so call Close()
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates or truncates path. False on failure, with errno as open(2) left it.
  bool Open(const std::string& path, int mode = 0664);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  std::ostream& Stream() { return stream_; }
  // Flushes and closes. False when any write since Open, the flush or the close failed.
  bool Close();
  // Closes without writing what is still buffered: a file left behind by an error
  // keeps what had reached it and no more.
  void Abandon();

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(OutputFile& owner);
    int sync() override;
    int_type overflow(int_type ch) override;
    void Discard();  // forgets what is buffered

   private:
    bool Drain();
    OutputFile& owner_;
    char data_[8192];
  };

  int fd_ = -1;
  bool failed_ = false;  // a write failed since Open
  std::string path_;
  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace hubkit6

#endif
