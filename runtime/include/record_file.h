// Fixed-length record files: opened by plain name in the current directory,
// read and written by record number (from 1), with named fields laid over
// the record buffer. A write is one positioned write of the whole record and
// is on disk before the call returns. Failures raise run-time errors.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// A field of a record layout: offset from 0 and width.
struct Field {
  int offset;
  int width;
};

class RecordFile {
 public:
  RecordFile() = default;
  // Opens (creating an absent file empty) for reading and writing, or for
  // reading only when its mode refuses writing. Writing a record past the
  // end of the file raises 63 instead of extending it.
  RecordFile(const std::string& path, int recordLength);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  int recordLength() const { return length_; }
  std::int64_t sizeBytes() const;                // file length in bytes
  long wholeRecords() const { return static_cast<long>(sizeBytes() / length_); }

  // Reads record n into the buffer. Bytes past the end of the file read as
  // blanks, so a record past the end is all blanks.
  void read(long n);
  // Record n as read(n) would leave it in the buffer, without copying it
  // there (for scans over many records). The view lasts until the next call
  // on the file; the buffer may change.
  std::string_view peek(long n) {
    const std::int64_t at = static_cast<std::int64_t>(n - 1) * length_ - cacheFirst_;
    if (n >= 1 && at >= 0 && at + length_ <= static_cast<std::int64_t>(cacheBytes_.size()))
      return std::string_view(cacheBytes_).substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length_));
    return peekFromFile(n);
  }
  // Writes the buffer as record n, durably. A file opened for reading only
  // is first opened again for writing, so that a write retried once its
  // mode is mended goes through; still refused, the write raises 70.
  void write(long n);
  void close();

  // Advisory exclusive lock on the whole file, held until unlock or close;
  // other processes that lock the file wait. Drops any read-ahead. A lock
  // is taken to write: a file opened for reading only is first opened again
  // for writing when its mode allows it now (the lock belongs to the
  // descriptor, which cannot change under it). When another file has taken
  // the name meanwhile, that one is opened and locked instead.
  void lock();
  void unlock();

  // Field access on the record buffer.
  std::string get(Field f) const;
  // Left-justified, blank-padded and cut at the field's width.
  void set(Field f, std::string_view text);
  const std::string& buffer() const { return buffer_; }
  std::string& buffer() { return buffer_; }

 private:
  static int openPath(const std::string& path, bool& writable);
  std::string_view peekFromFile(long n);
  void dropCache() { cacheFirst_ = 0; cacheBytes_.clear(); }
  void reopenForWriting();

  std::string path_;
  int fd_ = -1;
  bool writable_ = false;
  int length_ = 0;
  bool locked_ = false;
  std::string buffer_;
  // Read-ahead window: whole records from file offset cacheFirst_.
  std::int64_t cacheFirst_ = 0;
  std::string cacheBytes_;
};

// Holds a file's advisory lock for the life of the object: a failure
// that leaves the scope releases the lock on its way out.
class RecordLock {
 public:
  explicit RecordLock(RecordFile& file) : file_(file) { file_.lock(); }
  ~RecordLock() { file_.unlock(); }
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

 private:
  RecordFile& file_;
};

}  // namespace rt
