#include "record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "errors.h"
#include "text.h"

namespace rt {

namespace {
constexpr std::int64_t kReadAhead = 64 * 1024;

[[noreturn]] void fail(const std::string& what) {
  const int e = errno;
  throw RuntimeError(errorFromErrno(e), what + ": " + std::to_string(e));
}

// Reads up to `want` bytes from `offset`, fewer only at the end of the
// file: the count read, or -1 with errno set.
std::int64_t readFully(int fd, char* into, std::int64_t want, std::int64_t offset) {
  std::int64_t got = 0;
  while (got < want) {
    const ssize_t r = ::pread(fd, into + got, static_cast<std::size_t>(want - got), offset + got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    got += r;
  }
  return got;
}

}  // namespace

RecordFile::RecordFile(const std::string& path, int recordLength)
    : path_(path), length_(recordLength), buffer_(static_cast<std::size_t>(recordLength), ' ') {
  if (recordLength <= 0) throw RuntimeError(err::BadRecordNumber, "bad record length");
  fd_ = openPath(path_, writable_);
}

// Opens for reading and writing, or for reading only where writing is
// refused (`writable` tells which).
int RecordFile::openPath(const std::string& path, bool& writable) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  writable = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("open " + path);
  return fd;
}

// The read-only descriptor stays when writing is still refused; the error
// then comes from the write.
void RecordFile::reopenForWriting() {
  if (writable_ || fd_ < 0 || locked_) return;
  const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  ::close(fd_);
  fd_ = fd;
  writable_ = true;
  dropCache();
}

RecordFile::RecordFile(RecordFile&& o) noexcept { *this = std::move(o); }

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  if (this != &o) {
    close();
    path_ = std::move(o.path_);
    fd_ = o.fd_;
    writable_ = o.writable_;
    length_ = o.length_;
    locked_ = o.locked_;
    buffer_ = std::move(o.buffer_);
    cacheFirst_ = o.cacheFirst_;
    cacheBytes_ = std::move(o.cacheBytes_);
    o.fd_ = -1;
    o.locked_ = false;
  }
  return *this;
}

RecordFile::~RecordFile() { close(); }

std::int64_t RecordFile::sizeBytes() const {
  struct stat st{};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return st.st_size;
}

void RecordFile::read(long n) {
  const std::string_view record = peek(n);
  if (record.data() != buffer_.data()) buffer_.assign(record);
}

std::string_view RecordFile::peekFromFile(long n) {
  if (fd_ < 0) throw RuntimeError(err::BadRecordNumber, "file not open");
  if (n < 1) throw RuntimeError(err::BadRecordNumber, "bad record number " + std::to_string(n));
  const std::int64_t offset = static_cast<std::int64_t>(n - 1) * length_;
  const bool cached = offset >= cacheFirst_ &&
                      offset + length_ <= cacheFirst_ + static_cast<std::int64_t>(cacheBytes_.size());
  if (!cached) {
    // Read ahead from this record on, keeping only the whole records that
    // were there, so a later read of a record that was not wholly in the
    // file looks again. Of a record cut short by the end of the file, what
    // is there reads padded with blanks, in the buffer.
    const std::int64_t want = std::max<std::int64_t>(length_, kReadAhead / length_ * length_);
    cacheBytes_.resize(static_cast<std::size_t>(want));  // the bytes kept are all read over
    const std::int64_t got = readFully(fd_, cacheBytes_.data(), want, offset);
    if (got < 0) {
      dropCache();
      fail("read");
    }
    if (got < length_) {
      buffer_.assign(cacheBytes_.data(), static_cast<std::size_t>(got));
      buffer_.resize(static_cast<std::size_t>(length_), ' ');
      dropCache();
      return buffer_;
    }
    cacheBytes_.resize(static_cast<std::size_t>(got / length_ * length_));
    cacheFirst_ = offset;
  }
  return std::string_view(cacheBytes_).substr(static_cast<std::size_t>(offset - cacheFirst_),
                                              static_cast<std::size_t>(length_));
}

void RecordFile::write(long n) {
  if (fd_ < 0) throw RuntimeError(err::BadRecordNumber, "file not open");
  if (n < 1) throw RuntimeError(err::BadRecordNumber, "bad record number " + std::to_string(n));
  const std::int64_t offset = static_cast<std::int64_t>(n - 1) * length_;
  if (offset + length_ > sizeBytes())
    throw RuntimeError(err::BadRecordNumber, "record " + std::to_string(n) + " is past the end of the file");
  reopenForWriting();
  if (!writable_) {
    errno = EACCES;
    fail("write");
  }
  dropCache();
  buffer_.resize(static_cast<std::size_t>(length_), ' ');
  std::int64_t done = 0;
  while (done < length_) {
    const ssize_t w = ::pwrite(fd_, buffer_.data() + done, static_cast<std::size_t>(length_ - done), offset + done);
    if (w < 0) {
      if (errno == EINTR) continue;
      fail("write");
    }
    done += w;
  }
  if (::fdatasync(fd_) != 0) fail("sync");
}

void RecordFile::close() {
  if (fd_ >= 0) {
    if (locked_) ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  fd_ = -1;
  writable_ = false;
  locked_ = false;
  dropCache();
}

void RecordFile::lock() {
  if (fd_ < 0) throw RuntimeError(err::BadRecordNumber, "file not open");
  reopenForWriting();
  for (;;) {
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) fail("lock");
    }
    locked_ = true;
    dropCache();
    // A file put in its place under its name (by the configuration routine,
    // which holds the old file's lock meanwhile) is the one to change now.
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd_, &mine) != 0) fail("lock");
    if (::stat(path_.c_str(), &named) != 0 || (named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)) return;
    bool writable = false;
    const int fd = openPath(path_, writable);
    close();
    fd_ = fd;
    writable_ = writable;
  }
}

void RecordFile::unlock() {
  if (fd_ >= 0 && locked_) ::flock(fd_, LOCK_UN);
  locked_ = false;
  dropCache();  // others may write once the lock is gone
}

std::string RecordFile::get(Field f) const {
  return buffer_.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width));
}

void RecordFile::set(Field f, std::string_view text) {
  buffer_.replace(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width),
                  fit(text, static_cast<std::size_t>(f.width)));
}

}  // namespace rt
