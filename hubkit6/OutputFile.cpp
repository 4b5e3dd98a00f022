// OutputFile: an fd opened with an explicit mode behind a small stream buffer.
#include "hubkit6/OutputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace hubkit6 {

// Sends stream output through a fixed buffer to a file descriptor. Text written to Stream() fills
// the buffer, and a full buffer or a flush drains it with write(2). A failure sets failed_, which
// stays set until the next Open, so Close can report an error from long before.
OutputFile::Buffer::Buffer(OutputFile& owner) : owner_(owner) { setp(data_, data_ + sizeof data_); }

bool OutputFile::Buffer::Drain() {
  const char* p = pbase();
  ssize_t left = pptr() - pbase();
  while (left > 0) {
    if (owner_.fd_ < 0) return false;
    ssize_t n = ::write(owner_.fd_, p, static_cast<size_t>(left));
    if (n < 0) {
      // A signal that interrupts the write before any byte has moved is no error, so the same
      // range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  setp(data_, data_ + sizeof data_);
  return true;
}

int OutputFile::Buffer::sync() {
  if (Drain()) return 0;
  owner_.failed_ = true;
  Discard();  // drop what cannot be written
  return -1;
}

void OutputFile::Buffer::Discard() { setp(data_, data_ + sizeof data_); }

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type ch) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

OutputFile::OutputFile() : buffer_(*this), stream_(&buffer_) {}

OutputFile::~OutputFile() {
  if (IsOpen()) Close();
}

bool OutputFile::Open(const std::string& path, int mode) {
  if (IsOpen()) Close();
  path_ = path;
  failed_ = false;
  stream_.clear();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  return fd_ >= 0;
}

bool OutputFile::Close() {
  if (!IsOpen()) return false;
  if (buffer_.pubsync() != 0) failed_ = true;
  if (!stream_) failed_ = true;
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  stream_.clear();
  return !failed_;
}

void OutputFile::Abandon() {
  if (!IsOpen()) return;
  // Bytes left here would otherwise go into the next file opened with this object.
  buffer_.Discard();
  ::close(fd_);
  fd_ = -1;
  stream_.clear();
}

}  // namespace hubkit6
