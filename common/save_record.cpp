/*
 * Writes and reads the text record of a set-up save, and uses it to choose which copy of a set-up
 * file is opened. While the record shows an unfinished save, openSavedSetupFile gives the kept old
 * copy; otherwise it opens the file under its own name. formatSaveRecord and parseEntry must agree
 * on the keywords, the tabs and the order of the fields.
 */
#include "save_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "errors.h"
#include "text.h"

namespace valdor {

namespace {

constexpr std::string_view kHeading = "VALDOR SET-UP SAVE";
// Closes a full record; parseSaveRecord refuses a text without it, so a record cut short is not
// taken as whole.
constexpr std::string_view kEnd = "END";

// Empty parts are kept: a text that ends in the separator gives an empty last part, which
// parseSaveRecord counts on. The parts are views into the caller's text.
std::vector<std::string_view> split(std::string_view line, char at) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = line.find(at);
    parts.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return parts;
    line.remove_prefix(end + 1);
  }
}

template <class Number>
bool number(std::string_view text, Number& into) {
  // from_chars stops at the first character that does not fit, so "12x" reads as 12 without an
  // error; the end check refuses it. An overflow is refused through ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), into);
  return ec == std::errc() && end == text.data() + text.size();
}

std::optional<SaveEntry> parseEntry(std::string_view line) {
  const std::vector<std::string_view> f = split(line, '\t');
  SaveEntry e;
  if (f.size() < 3 || f[1].empty() || f[2].empty()) return std::nullopt;
  e.dosName = f[1];
  e.name = f[2];
  if (f[0] == "kept" && f.size() == 6 && (f[4] == "inplace" || f[4] == "renamed") &&
      (f[5] == "created" || f[5] == "existed")) {
    e.kind = SaveEntry::Kind::Kept;
    e.copy = f[3];
    e.inPlace = f[4] == "inplace";
    e.created = f[5] == "created";
    return e;
  }
  if (f[0] == "replaced" && f.size() == 4 && number(f[3], e.inode)) {
    e.kind = SaveEntry::Kind::Replaced;
    return e;
  }
  if (f[0] == "cut" && f.size() == 5 && number(f[4], e.from)) {
    e.kind = SaveEntry::Kind::Cut;
    e.copy = f[3];
    return e;
  }
  // One line that fits no form makes parseSaveRecord refuse the whole record.
  return std::nullopt;
}

// Closes the descriptor on every way out of a scope, a throw or a continue included, which also
// drops the lock taken through it. Copying is barred because two owners would close the same
// number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void fail(const std::string& what) {
  // Taken first, since building the message may change errno.
  const int e = errno;
  throw rt::RuntimeError(rt::errorFromErrno(e), what + ": " + std::to_string(e));
}

// The old copy of a set-up file while an unfinished save's record stands,
// opened under the record's shared lock (the routine holds it exclusively
// while it saves or settles a save, so no copy goes meanwhile).
std::optional<rt::RecordFile> openOldCopy(std::string_view dosName, int recordLength) {
  const std::string recordPath = "./" + std::string(kSaveRecordName);
  for (;;) {
    Descriptor record(::open(recordPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (record.get() < 0) {
      if (errno == ENOENT) return std::nullopt;
      fail("open " + recordPath);
    }
    while (::flock(record.get(), LOCK_SH) != 0)
      if (errno != EINTR) fail("lock " + recordPath);
    struct stat st {};
    if (::fstat(record.get(), &st) != 0) fail("stat " + recordPath);
    // The lock belongs to the open file, not to its name, so the record can be unlinked between
    // the open and the lock. A link count of 0 shows that.
    if (st.st_nlink == 0) continue;  // settled meanwhile: look again
    const auto text = readSaveRecord(record.get());
    if (!text) fail("read " + recordPath);
    const auto entries = parseSaveRecord(*text);
    if (!entries || saveIsDone(*entries)) return std::nullopt;
    for (const SaveEntry& e : *entries) {
      if (e.kind != SaveEntry::Kind::Kept || rt::upper(e.dosName) != rt::upper(dosName)) continue;
      const std::string copy = "./" + e.copy;
      // A copy already gone was put back in the file's place.
      if (::access(copy.c_str(), F_OK) != 0) return std::nullopt;
      // The result is built before the destructor of record drops the shared lock.
      return rt::RecordFile(copy, recordLength);
    }
    return std::nullopt;
  }
}

}  // namespace

std::string formatSaveRecord(const std::vector<SaveEntry>& entries) {
  std::string text = std::string(kHeading) + "\n";
  for (const SaveEntry& e : entries) {
    switch (e.kind) {
      case SaveEntry::Kind::Kept:
        text += "kept\t" + e.dosName + "\t" + e.name + "\t" + e.copy + "\t" + (e.inPlace ? "inplace" : "renamed") +
                "\t" + (e.created ? "created" : "existed");
        break;
      case SaveEntry::Kind::Replaced:
        text += "replaced\t" + e.dosName + "\t" + e.name + "\t" + std::to_string(e.inode);
        break;
      case SaveEntry::Kind::Cut:
        text += "cut\t" + e.dosName + "\t" + e.name + "\t" + e.copy + "\t" + std::to_string(e.from);
        break;
    }
    text += "\n";
  }
  return text + std::string(kEnd) + "\n";
}

std::optional<std::vector<SaveEntry>> parseSaveRecord(std::string_view text) {
  std::vector<std::string_view> lines = split(text, '\n');
  // The smallest record, one without entries, splits into three parts: the heading, the end line
  // and the empty part after the last newline.
  if (lines.size() < 3 || lines.front() != kHeading || !lines.back().empty() || lines[lines.size() - 2] != kEnd)
    return std::nullopt;
  std::vector<SaveEntry> entries;
  // Leaves out the end line and the empty part: with five parts, i takes 1 and 2.
  for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
    auto e = parseEntry(lines[i]);
    if (!e) return std::nullopt;
    entries.push_back(std::move(*e));
  }
  return entries;
}

std::optional<std::string> readSaveRecord(int fd) {
  std::string text;
  char chunk[4096];
  for (off_t at = 0;;) {
    // Reads at its own offset, so the descriptor's position neither matters nor moves. A short
    // read just advances the offset; 0 marks the end.
    const ssize_t r = ::pread(fd, chunk, sizeof chunk, at);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return std::nullopt;
    if (r == 0) return text;
    text.append(chunk, static_cast<std::size_t>(r));
    at += r;
  }
}

bool saveIsDone(const std::vector<SaveEntry>& entries) {
  for (const SaveEntry& e : entries) {
    if (e.kind != SaveEntry::Kind::Replaced) continue;
    struct stat st {};
    // The first replaced entry decides: the save is done once its name leads to the recorded
    // inode. A record without such an entry counts as unfinished.
    return ::stat(("./" + e.name).c_str(), &st) == 0 && st.st_ino == e.inode;
  }
  return false;
}

rt::RecordFile openSavedSetupFile(rt::Runtime& rt, std::string_view dosName, int recordLength) {
  std::optional<rt::RecordFile> old = rt.guard([&] { return openOldCopy(dosName, recordLength); });
  if (old) return std::move(*old);
  return rt.openRecordFile(dosName, recordLength);
}

}  // namespace valdor
