/*
 * Makes writing to one file fail for the calling thread: the constructor clears the write bits
 * and, if CAP_DAC_OVERRIDE is in effect, drops it. mend() restores the mode; the destructor does
 * so too and then raises the capability again, so it must run on the thread that built the object.
 */
#include "write_refusal.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test {

namespace {
// The capability sets of the calling thread (the raw calls: the C library
// has none, and they act on the thread alone).
struct Capabilities {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  bool get() { return ::syscall(SYS_capget, &header, data) == 0; }
  bool set() { return ::syscall(SYS_capset, &header, data) == 0; }
  // Each element holds 32 capabilities: number 33 would be bit 1 of element 1.
  bool effective(int cap) const { return data[cap / 32].effective & (1u << (cap % 32)); }
  void setEffective(int cap, bool on) {
    if (on)
      data[cap / 32].effective |= 1u << (cap % 32);
    else
      data[cap / 32].effective &= ~(1u << (cap % 32));
  }
};

bool setOverride(bool on) {
  Capabilities caps;
  if (!caps.get()) return false;
  // Only the effective set changes; the permitted set keeps the capability, which is what allows
  // it to be raised again later.
  caps.setEffective(CAP_DAC_OVERRIDE, on);
  return caps.set();
}
}  // namespace

WriteRefusal::WriteRefusal(std::string path) : path_(std::move(path)) {
  struct stat st{};
  ::stat(path_.c_str(), &st);
  mode_ = st.st_mode & 07777;
  ::chmod(path_.c_str(), mode_ & ~static_cast<mode_t>(0222));
  Capabilities caps;
  if (caps.get() && caps.effective(CAP_DAC_OVERRIDE)) overrideDropped_ = setOverride(false);
}

WriteRefusal::~WriteRefusal() {
  mend();
  if (overrideDropped_) setOverride(true);
}

void WriteRefusal::mend() { ::chmod(path_.c_str(), mode_); }

bool WriteRefusal::refused() const {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

}  // namespace test
