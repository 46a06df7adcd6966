/*
 * These tests save a Configuration with writeConfiguration and compare the bytes on disk:
 * CONFIG1.DAT for the company, CONFIG2.DAT for the settings, CONFIG3.DAT for the trainee slots,
 * LPT1.PRN for printing. A test sets up a ScratchDir before anything else, because bare names such
 * as "CONFIG1.DAT" passed to chmod or stat must reach the files in it. It then lays out the
 * earlier files, opens a Session and saves through the session's runtime. Later tests cover saves
 * that fail, and the owner and mode of the files.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "configuration.h"
#include "data_files.h"
#include "harness.h"
#include "records.h"
#include "text.h"

namespace {

using valdor::config::Configuration;

// Builds one 79-byte record of CONFIG3.DAT: the status in byte 0, the name from byte 1, blanks
// after it. A name must fit in the remaining 78 bytes, since a longer one would lengthen the
// record and shift those behind it.
std::string slot(char status, const std::string& name = "") {
  std::string r(79, ' ');
  r[0] = status;
  r.replace(1, name.size(), name);
  return r;
}

TEST(Config, TheDemoWritesEveryFileInItsLayout) {
  test::ScratchDir dir;
  test::Session s;
  valdor::config::writeConfiguration(s.runtime(), valdor::config::demoConfiguration());
  const std::string c1 = dir.read("CONFIG1.DAT"), c2 = dir.read("CONFIG2.DAT"), c3 = dir.read("CONFIG3.DAT");
  ASSERT_EQ(c1.size(), 145u);
  EXPECT_EQ(c1.substr(0, 1), "Y");
  EXPECT_EQ(c1.substr(1, 35), rt::fit("CRESTVIEW COATINGS, INC.", 35));
  EXPECT_EQ(c1.substr(126, 2), "OH");
  // The offsets below follow from the field widths: five chemicals of 30 bytes from 7 end at 157,
  // and the printer codes start at 620 with 32 bytes each, so 620 + 192 is the seventh code and
  // 620 + 224 the eighth.
  ASSERT_EQ(c2.size(), 1240u);
  EXPECT_EQ(c2.substr(0, 6), "25    ");
  EXPECT_EQ(c2.substr(6, 1), "Y");
  EXPECT_EQ(c2.substr(7, 30), rt::fit("TOLUENE", 30));
  EXPECT_EQ(c2.substr(157, 4), "GOOD");
  EXPECT_EQ(c2.substr(161, 1), "3");
  EXPECT_EQ(c2.substr(162, 6), "MATRIX");
  EXPECT_EQ(c2.substr(620, 12), "027064027080");
  EXPECT_EQ(c2.substr(620 + 192, 6), "027014");
  EXPECT_EQ(c2.substr(620 + 224, 3), "020");
  ASSERT_EQ(c3.size(), 25u * 79);
  for (int n = 0; n < 25; ++n) EXPECT_EQ(c3.substr(n * 79, 79), slot('&'));
}

TEST(Config, RunningAgainKeepsEveryTraineeAndRemovesOnlyEmptySlotsAtTheEnd) {
  test::ScratchDir dir;
  dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&') + slot('!', "BOB") + slot('&') + slot('&'));
  test::Session s;
  Configuration c = valdor::config::demoConfiguration();
  // Two slots are asked for, but BOB stands in the third, so the file can only shrink from 5 to 3.
  // The empty slot between ANN and BOB stays.
  c.slots = 2;
  auto r = valdor::config::writeConfiguration(s.runtime(), c);
  EXPECT_EQ(r.after, 3);
  EXPECT_TRUE(r.keptUsedSlots);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('!', "ANN") + slot('&') + slot('!', "BOB"));
  // CONFIG2.DAT must hold the count that was reached, 3, and not the 2 asked for, so that it
  // agrees with the records in CONFIG3.DAT.
  EXPECT_EQ(dir.read("CONFIG2.DAT").substr(0, 6), "3     ");

  c.slots = 5;
  r = valdor::config::writeConfiguration(s.runtime(), c);
  EXPECT_EQ(r.after, 5);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('!', "ANN") + slot('&') + slot('!', "BOB") + slot('&') + slot('&'));
}

TEST(Config, APartialRecordAtTheEndBecomesAnEmptySlot) {
  test::ScratchDir dir;
  // 79 + 3 bytes: one whole record and the start of a second. With two slots wanted the file must
  // come out at exactly 158 bytes.
  dir.write("CONFIG3.DAT", slot('!', "ANN") + "&  ");
  test::Session s;
  Configuration c = valdor::config::demoConfiguration();
  c.slots = 2;
  valdor::config::writeConfiguration(s.runtime(), c);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('!', "ANN") + slot('&'));
}

TEST(Config, ReadsBackWhatItWrote) {
  test::ScratchDir dir;
  test::Session s;
  Configuration c = valdor::config::demoConfiguration();
  // The type, its codes and the slot count are set to values other than the demo's MATRIX and 25,
  // so a reader that merely returned the demo would fail. The codes are set along with the type
  // because they belong to it.
  c.printerType = "HLASER";
  c.printerCodes = valdor::config::defaultPrinterCodes("HLASER");
  c.slots = 7;
  valdor::config::writeConfiguration(s.runtime(), c);
  const Configuration back = valdor::config::readConfiguration(s.runtime());
  EXPECT_EQ(back.companyName, c.companyName);
  EXPECT_EQ(back.chemicals, c.chemicals);
  EXPECT_EQ(back.printerType, "HLASER");
  EXPECT_EQ(back.printerCodes, c.printerCodes);
  EXPECT_EQ(back.slots, 7);
}

// Every regular file of the directory and its bytes.
std::map<std::string, std::string> files(const test::ScratchDir& dir) {
  // The map sorts by name, so two listings compare equal whatever order the directory gives.
  // Directories are left out.
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.is_regular_file()) out[e.path().filename().string()] = dir.read(e.path().filename().string());
  return out;
}

// The data files under names in other cases are the ones written: no
// second file appears, whether slots are added or removed.
TEST(Config, WritesTheDataFilesUnderTheNamesTheyHave) {
  // The save wants 25 slots, so 30 makes it remove five empty ones and 10 makes it add fifteen.
  for (long slots : {30L, 10L}) {
    SCOPED_TRACE(slots);
    test::ScratchDir dir;
    std::string trainees = slot('!', "ANN");
    for (long n = 2; n <= slots; ++n) trainees += slot('&');
    dir.write("config3.dat", trainees);
    dir.write("Config2.Dat", std::string(1240, ' '));
    dir.write("config1.DAT", std::string(145, ' '));
    dir.write("lpt1.prn", "printed before");
    test::Session s;
    const auto r = valdor::config::writeConfiguration(s.runtime(), valdor::config::demoConfiguration());
    EXPECT_EQ(r.after, 25);
    const auto now = files(dir);
    ASSERT_EQ(now.size(), 4u) << "no file was added";
    EXPECT_EQ(now.at("config3.dat").size(), 25u * 79);
    EXPECT_EQ(now.at("config3.dat").substr(0, 79), slot('!', "ANN"));
    EXPECT_EQ(now.at("Config2.Dat").substr(0, 6), "25    ");
    EXPECT_EQ(now.at("config1.DAT").substr(0, 1), "Y");
    EXPECT_EQ(now.at("lpt1.prn"), "printed before");
  }
}

// Writes past this many bytes of any file fail, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without privileges.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(Config, ASaveThatFailsLeavesEveryFileAsItWasAndNamesTheFile) {
  struct Case {
    const char* what;
    const char* directoryNamed;  // a directory where a file is wanted
    rlim_t sizeLimit;            // 0: none
    const char* file;            // the name in the message
  };
  // In the first case 25 slots need 25 * 79 = 1975 bytes, over the limit of 1500, while the 145
  // and 1240 bytes of the other two files fit under it. Only the trainee file can fail.
  const Case cases[] = {
      {"new slots past the disk's room", nullptr, 1500, "CONFIG3.DAT"},
      {"the trainee file is a directory", "CONFIG3.DAT", 0, "CONFIG3.DAT"},
      {"the company file is a directory", "config1.dat", 0, "CONFIG1.DAT"},
      {"the set-up file is a directory", "CONFIG2.DAT", 0, "CONFIG2.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    if (c.directoryNamed) std::filesystem::create_directory(c.directoryNamed);
    if (std::string(c.file) != "CONFIG3.DAT" || c.sizeLimit)
      dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&') + "!part");
    // No CONFIG1.DAT is written beside the directory config1.dat, which must be the only entry
    // that can stand for that name.
    if (!c.directoryNamed || std::string(c.directoryNamed) != "config1.dat")
      dir.write("CONFIG1.DAT", "Y" + std::string(144, ' '));
    const auto before = files(dir);
    test::Session s;
    std::string message;
    {
      // The limit holds for the whole process, so this block ends it before the checks below
      // report anything.
      std::unique_ptr<FileSizeLimit> limit;
      if (c.sizeLimit) limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
      try {
        valdor::config::writeConfiguration(s.runtime(), valdor::config::demoConfiguration());
      } catch (const valdor::config::FileError& e) {
        message = e.what();
      }
    }
    // Each name has 11 characters, so 13 take in the colon and blank. A save that throws nothing
    // leaves the message empty and fails here too.
    EXPECT_EQ(message.substr(0, 13), std::string(c.file) + ": ") << message;
    EXPECT_EQ(files(dir), before) << "no file changed, none was added";
  }
}

TEST(Config, GrowingTheTraineeFileWritesTheNewSlotsAfterTheTrainees) {
  test::ScratchDir dir;
  const std::string trainees = slot('!', "ANN") + slot('&') + slot('!', "BOB");
  dir.write("CONFIG3.DAT", trainees);
  test::Session s;
  valdor::config::Configuration c = valdor::config::demoConfiguration();
  c.slots = 100003;
  const auto r = valdor::config::writeConfiguration(s.runtime(), c);
  EXPECT_EQ(r.before, 3);
  EXPECT_EQ(r.after, 100003);
  const std::string now = dir.read("CONFIG3.DAT");
  ASSERT_EQ(now.size(), 100003u * 79);
  EXPECT_EQ(now.substr(0, 3 * 79), trainees);
  std::string empty;
  for (int n = 0; n < 100000; ++n) empty += slot('&');
  // A plain comparison, because EXPECT_EQ would print both strings of 7,900,000 bytes on a
  // failure.
  EXPECT_TRUE(now.substr(3 * 79) == empty);
  EXPECT_EQ(dir.read("CONFIG2.DAT").substr(0, 6), "100003");
}

TEST(Config, ReplacedFilesKeepTheirModeAndOwnership) {
  test::ScratchDir dir;
  dir.write("CONFIG1.DAT", std::string(145, ' '));
  dir.write("CONFIG2.DAT", std::string(1240, ' '));
  dir.write("CONFIG3.DAT", slot('&'));
  // Only root may give files to another owner, so other accounts check the mode alone.
  const bool root = ::geteuid() == 0;
  for (const char* name : {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT"}) {
    ::chmod(name, 0640);
    if (root) {
      ASSERT_EQ(::chown(name, 4321, 5432), 0);
    }
  }
  test::Session s;
  valdor::config::writeConfiguration(s.runtime(), valdor::config::demoConfiguration());
  for (const char* name : {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT", "LPT1.PRN"}) {
    SCOPED_TRACE(name);
    struct stat st {};
    ASSERT_EQ(::stat(name, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
      EXPECT_EQ(st.st_gid, 5432u);
    }
    // LPT1.PRN did not exist before the save. It is expected to take the mode and group of the
    // data files, but its owner is not checked.
    if (root && std::string(name) != "LPT1.PRN") {
      EXPECT_EQ(st.st_uid, 4321u);
    }
  }
  EXPECT_EQ(dir.read("CONFIG1.DAT").substr(0, 1), "Y");
}

// A supervisor who does not own the set-up files (root made them) but may
// write them: the contents go into the files themselves, which keep their
// owner. Needs root to make the files another's.
TEST(Config, FilesOfAnotherOwnerAreWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  test::ScratchDir dir;
  dir.write("CONFIG1.DAT", std::string(145, ' '));
  dir.write("CONFIG2.DAT", std::string(1240, ' '));
  dir.write("CONFIG3.DAT", slot('&'));
  // Everyone may write these files. The sticky bit set on the directory next lets other accounts
  // add files there but not rename or delete root's, so replacing a file by renaming is closed to
  // the child.
  for (const char* name : {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT"}) ::chmod(name, 0666);
  ::chmod(dir.path().c_str(), 01777);
  struct stat before {};
  ::stat("CONFIG1.DAT", &before);
  // The identity is given up in a child, since a process that drops all its root ids cannot take
  // them back and the parent still has to check and clean up.
  const pid_t child = ::fork();
  if (child == 0) {
    // 1 means the change of identity failed, 2 that the save threw, 0 that it went through. The
    // child leaves by _exit, so the destructor of its copy of dir does not run.
    int status = 1;
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group.
    if (::setresgid(65534, 65534, 65534) == 0 && ::setresuid(65534, 65534, 65534) == 0) {
      try {
        test::Session s;
        valdor::config::writeConfiguration(s.runtime(), valdor::config::demoConfiguration());
        status = 0;
      } catch (...) {
        status = 2;
      }
    }
    ::_exit(status);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  struct stat after {};
  ::stat("CONFIG1.DAT", &after);
  // The same inode shows that the contents went into the existing file and no new file took its
  // name.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(dir.read("CONFIG1.DAT").substr(0, 25), "YCRESTVIEW COATINGS, INC.");
  EXPECT_EQ(dir.read("CONFIG3.DAT").size(), 25u * 79);
  // Three data files and LPT1.PRN.
  EXPECT_EQ(files(dir).size(), 4u) << "no temporary file is left";
}

}  // namespace
