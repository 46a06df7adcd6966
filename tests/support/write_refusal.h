// A file that this thread may read but not write, as for an account whose
// group lacks the write permission, until the supervisor mends its mode.
#pragma once
#include <sys/types.h>

#include <string>

namespace test {

class WriteRefusal {
 public:
  // Takes the write permission from the file. Root, whom a file's mode does
  // not bind, gives up its power to override modes in this thread (not in
  // the process: other threads stand for other accounts) for the object's
  // life.
  explicit WriteRefusal(std::string path);
  ~WriteRefusal();
  WriteRefusal(const WriteRefusal&) = delete;
  WriteRefusal& operator=(const WriteRefusal&) = delete;

  // The mend: the file's mode as it was.
  void mend();
  // Whether a write would be refused now (the refusal took hold).
  bool refused() const;

 private:
  std::string path_;
  mode_t mode_ = 0;
  bool overrideDropped_ = false;
};

}  // namespace test
