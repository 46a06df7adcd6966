// The set-up saved whole or not at all: a save that fails at any step puts
// every file back before it says so; a run ended by force at any step
// leaves the programs the three data files all as they were or all as
// saved, with whole records; the next run settles what it left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "child_process.h"
#include "configuration.h"
#include "data_files.h"
#include "harness.h"
#include "records.h"
#include "text.h"

namespace {

using namespace std::chrono_literals;
using valdor::config::Configuration;
using valdor::config::FileError;
using Files = std::map<std::string, std::string>;

constexpr const char* kDataFiles[] = {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT"};

std::string slot(char status, const std::string& name = "") {
  std::string r(79, ' ');
  r[0] = status;
  r.replace(1, name.size(), name);
  return r;
}

Files dataFilesOf(const Files& all) {
  Files out;
  for (const char* name : kDataFiles) out[name] = all.count(name) ? all.at(name) : "(absent)";
  return out;
}

// How the save is asked to change the trainee file.
enum class Slots { Same, Grow, Shrink };
constexpr const char* kSlotChange[] = {"the slots kept", "growing", "shrinking"};

class ConfigSave : public ::testing::Test {
 protected:
  // An installation of five slots, two of them trainees, with bytes in
  // places that hold no field.
  void writeOld() const {
    std::string c1(145, ' ');
    c1.replace(0, 22, "YOLD CHEMICAL COMPANY ");
    c1.replace(143, 2, "@@");
    dir.write("CONFIG1.DAT", c1);
    std::string c2(1240, '.');
    c2.replace(0, 7, "5     Y");
    for (int k = 0; k < 5; ++k) c2.replace(7 + 30 * k, 30, rt::fit("CHEMICAL " + std::to_string(k + 1), 30));
    c2.replace(157, 11, "GOOD3MATRIX");
    dir.write("CONFIG2.DAT", c2);
    dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&', "LEFT OVER") + slot('!', "BOB") + slot('&') + slot('&'));
    dir.write("LPT1.PRN", "earlier printout\r\n");
  }
  // Another company name, another first chemical and a slot count.
  static Configuration changed(Slots slots) {
    test::Session s;
    Configuration c = valdor::config::readConfiguration(s.runtime());
    c.companyName = "NEW CHEMICAL COMPANY";
    c.chemicals[0] = "BENZENE";
    c.slots = slots == Slots::Grow ? 30000 : slots == Slots::Shrink ? 3 : 5;
    return c;
  }
  Files files() const {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.is_regular_file()) out[e.path().filename().string()] = dir.read(e.path().filename().string());
    return out;
  }
  // The files as an uninterrupted save leaves them; then the old ones again.
  Files savedFiles(Slots slots) const {
    writeOld();
    {
      test::Session s;
      valdor::config::writeConfiguration(s.runtime(), changed(slots));
    }
    const Files saved = files();
    writeOld();
    return saved;
  }
  // The data files' whole records as the programs read them.
  static Files seenByThePrograms() {
    test::Session s;
    const auto all = [](rt::RecordFile f) {
      std::string bytes;
      for (long n = 1; n <= f.wholeRecords(); ++n) {
        f.read(n);
        bytes += f.buffer();
      }
      return bytes;
    };
    return {{"CONFIG1.DAT", all(valdor::OpenCompanyFile(s.runtime()))},
            {"CONFIG2.DAT", all(valdor::OpenSetupFile(s.runtime()))},
            {"CONFIG3.DAT", all(valdor::OpenTraineeFile(s.runtime()))}};
  }
  // A save that fails at each step named in `failAt` (the run-time
  // failure of that step) and is killed at the `nth` step `killAt`, in a
  // child process: its exit status (137 when killed).
  static int saveInChild(Slots slots, std::set<std::string> failAt, const std::string& killAt = "", int nth = 1) {
    const Configuration c = changed(slots);
    test::ChildProcess child([&] {
      test::Session s;
      int reached = 0;
      try {
        valdor::config::writeConfiguration(s.runtime(), c, [&](const std::string& step) {
          if (step == killAt && ++reached == nth) ::raise(SIGKILL);
          if (failAt.count(step)) throw FileError(step + ": failed for the test");
        });
      } catch (const FileError&) {
        return 1;
      }
      return 0;
    });
    return child.wait(10s).value_or(-1);
  }

  test::ScratchDir dir;
};

// A failure at each step of the save: the files back as they were, byte for
// byte and with nothing beside them, before the failure is reported.
TEST_F(ConfigSave, AFailureAtAnyStepPutsEveryFileBackBeforeItIsReported) {
  struct Case {
    const char* step;
    Slots slots;
  };
  const Case cases[] = {
      {"grow", Slots::Grow},
      {"shrink", Slots::Shrink},
      {"replace CONFIG2.DAT", Slots::Grow},
      {"replace CONFIG1.DAT", Slots::Grow},
      {"replace CONFIG3.DAT", Slots::Grow},
      {"replace CONFIG1.DAT", Slots::Shrink},
      {"replace CONFIG3.DAT", Slots::Shrink},
      {"replace CONFIG1.DAT", Slots::Same},
      {"saved", Slots::Same},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + ", " + kSlotChange[static_cast<int>(c.slots)]);
    writeOld();
    const Files before = files();
    test::Session s;
    try {
      valdor::config::writeConfiguration(s.runtime(), changed(c.slots), [&](const std::string& step) {
        if (step == c.step) throw FileError(step + ": failed for the test");
      });
      ADD_FAILURE() << "the save went through";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), std::string(c.step) + ": failed for the test");
      EXPECT_TRUE(e.leftNew.empty());
      EXPECT_EQ(valdor::config::filesLeftBy(e),
                std::vector<std::string>{"The files of the installation are as they were."});
    }
    EXPECT_EQ(files(), before);
  }
}

// Once the new trainee file is in place the save is done: a failure after
// it is none.
TEST_F(ConfigSave, AFailureAfterTheNewTraineeFileIsInPlaceLeavesTheSaveDone) {
  const Files saved = savedFiles(Slots::Grow);
  test::Session s;
  valdor::config::writeConfiguration(s.runtime(), changed(Slots::Grow), [](const std::string& step) {
    if (step == "saved") throw FileError("saved: failed for the test");
  });
  EXPECT_EQ(files(), saved);
}

// The files could not all be put back: the failure names the new ones and
// the old ones; the programs still read the old set-up, and the next run
// puts the old files back.
TEST_F(ConfigSave, FilesThatCannotBePutBackAreNamedAndTheNextRunPutsThemBack) {
  struct Case {
    std::set<std::string> failAt;
    std::vector<std::string> leftNew;
    const char* line;
  };
  const Case cases[] = {
      {{"replace CONFIG3.DAT", "restore CONFIG1.DAT"},
       {"CONFIG1.DAT"},
       "New: CONFIG1.DAT.  As they were: CONFIG2.DAT, CONFIG3.DAT."},
      {{"replace CONFIG3.DAT", "restore CONFIG1.DAT", "restore CONFIG2.DAT"},
       {"CONFIG2.DAT", "CONFIG1.DAT"},
       "New: CONFIG1.DAT, CONFIG2.DAT.  As they were: CONFIG3.DAT."},
      {{"replace CONFIG1.DAT", "restore CONFIG2.DAT"},
       {"CONFIG2.DAT"},
       "New: CONFIG2.DAT.  As they were: CONFIG1.DAT, CONFIG3.DAT."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Files saved = savedFiles(Slots::Grow);
    const Files before = files();
    {
      test::Session s;
      try {
        valdor::config::writeConfiguration(s.runtime(), changed(Slots::Grow), [&](const std::string& step) {
          if (c.failAt.count(step)) throw FileError(step + ": failed for the test");
        });
        ADD_FAILURE() << "the save went through";
      } catch (const FileError& e) {
        EXPECT_EQ(e.leftNew, c.leftNew);
        const auto lines = valdor::config::filesLeftBy(e);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "The old files could not all be put back.");
        EXPECT_EQ(lines[1], c.line);
        EXPECT_EQ(lines[2], "Run CONFIG again to put the old files back.");
      }
    }
    const Files now = files();
    for (const char* name : kDataFiles) {
      const bool isNew = std::find(c.leftNew.begin(), c.leftNew.end(), name) != c.leftNew.end();
      EXPECT_EQ(now.at(name), isNew ? saved.at(name) : before.at(name)) << name;
    }
    EXPECT_EQ(seenByThePrograms(), dataFilesOf(before));
    valdor::config::settleUnfinishedSave();
    EXPECT_EQ(files(), before);
  }
}

// Ended by force at each step, and afterwards: what the programs read,
// then what the next run leaves.
TEST_F(ConfigSave, ARunKilledAtAnyStepLeavesTheFilesAllOldOrAllNew) {
  struct Case {
    const char* what;
    Slots slots;
    std::set<std::string> failAt;
    const char* killAt;
    int nth;
    bool saved;  // all new afterwards, else all old
  };
  const Case cases[] = {
      {"at the growth write", Slots::Grow, {}, "grow", 1, false},
      {"during a shrink", Slots::Shrink, {}, "shrink", 1, false},
      {"before the first rename", Slots::Grow, {}, "replace CONFIG2.DAT", 1, false},
      {"between the renames", Slots::Grow, {}, "replace CONFIG1.DAT", 1, false},
      {"before the trainee file's rename", Slots::Grow, {}, "replace CONFIG3.DAT", 1, false},
      {"between the renames of a shrink", Slots::Shrink, {}, "replace CONFIG3.DAT", 1, false},
      {"after the trainee file's rename", Slots::Grow, {}, "saved", 1, true},
      {"between the renames, the slots unchanged", Slots::Same, {}, "replace CONFIG1.DAT", 1, false},
      {"after the renames, the slots unchanged", Slots::Same, {}, "saved", 1, false},
      {"while putting the files back", Slots::Grow, {"replace CONFIG3.DAT"}, "restore CONFIG1.DAT", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Files saved = savedFiles(c.slots);
    const Files before = files();
    const Files& expected = c.saved ? saved : before;
    ASSERT_EQ(saveInChild(c.slots, c.failAt, c.killAt, c.nth), 137) << "killed at its step";
    EXPECT_EQ(seenByThePrograms(), dataFilesOf(expected));
    valdor::config::settleUnfinishedSave();
    EXPECT_EQ(files(), expected) << "all old or all new, and nothing beside them";
  }
}

// Killed at any moment of a save that grows the trainee file by 100,000
// slots: the same, whatever the moment.
TEST_F(ConfigSave, ARunKilledAtAnyMomentLeavesTheFilesAllOldOrAllNew) {
  const Configuration grow = [] {
    Configuration c = changed(Slots::Same);
    c.slots = 100005;
    return c;
  }();
  writeOld();
  const Files before = files();
  const auto start = std::chrono::steady_clock::now();
  {
    test::Session s;
    valdor::config::writeConfiguration(s.runtime(), grow);
  }
  const auto took = std::chrono::steady_clock::now() - start;
  const Files saved = files();
  constexpr int kRuns = 12;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(run);
    writeOld();
    {
      test::ChildProcess child([&] {
        test::Session s;
        valdor::config::writeConfiguration(s.runtime(), grow);
        return 0;
      });
      std::this_thread::sleep_for(took * run / (kRuns - 2));
    }  // killed here, or ended before
    const Files seen = seenByThePrograms();
    EXPECT_TRUE(seen == dataFilesOf(saved) || seen == dataFilesOf(before)) << "the programs read a mixed set-up";
    valdor::config::settleUnfinishedSave();
    const Files now = files();
    EXPECT_TRUE(now == saved || now == before) << "all old or all new, and nothing beside them";
  }
}

// A program that starts while a save puts the files in place waits for it
// and then reads the new set-up.
TEST_F(ConfigSave, AProgramStartingDuringTheRenamesWaitsAndReadsTheNewSetUp) {
  const Files saved = savedFiles(Slots::Grow);
  test::Rendezvous inSave;
  const Configuration c = changed(Slots::Grow);
  test::ChildProcess config([&] {
    test::Session s;
    valdor::config::writeConfiguration(s.runtime(), c, [&](const std::string& step) {
      if (step == "replace CONFIG1.DAT") {
        inSave.tell();
        inSave.awaitRelease();
      }
    });
    return 0;
  });
  ASSERT_TRUE(inSave.reached(5s));
  test::ChildProcess program([&] {
    const Files seen = seenByThePrograms();
    dir.write("seen", seen.at("CONFIG1.DAT"));
    return 0;
  });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!test::lockIsAwaited(dir.path() + "/CONFIG.SAV") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(test::lockIsAwaited(dir.path() + "/CONFIG.SAV")) << "the program waits for the save";
  inSave.release();
  ASSERT_EQ(config.wait(5s), 0);
  ASSERT_EQ(program.wait(5s), 0);
  EXPECT_EQ(dir.read("seen"), saved.at("CONFIG1.DAT"));
}

// A session that opened the trainee file before a save grew it writes its
// record into the new file, not into the old one left behind.
TEST_F(ConfigSave, ASessionThatOpenedTheTraineeFileBeforeTheSaveWritesIntoTheNewFile) {
  writeOld();
  test::Session s;
  rt::RecordFile trainees = valdor::OpenTraineeFile(s.runtime());
  valdor::config::writeConfiguration(s.runtime(), changed(Slots::Grow));
  s.runtime().underLock(trainees, [&] {
    trainees.read(3);
    trainees.set(valdor::TraineeRecord::finalGrade, "100");
    trainees.write(3);
  });
  const std::string now = dir.read("CONFIG3.DAT");
  ASSERT_EQ(now.size(), 30000u * 79);
  EXPECT_EQ(now.substr(2 * 79, 79), [] {
    std::string r = slot('!', "BOB");
    r.replace(45, 3, "100");
    return r;
  }());
}

// What runs ended by force left beside the data files goes at the next
// run; other files stay.
TEST_F(ConfigSave, TheNextRunRemovesWhatKilledRunsLeftBesideTheFiles) {
  writeOld();
  const Files before = files();
  for (const char* left : {"CONFIG1.DAT.a1B2c3", "config3.dat.XyZ789", "CONFIG.SAV.q1w2e3", "Config2.Dat.000000"})
    dir.write(left, "left over");
  for (const char* other : {"CONFIG1.DAT.keep", "CONFIG1.DAT.a1B2c3d", "NOTES.TXT.a1B2c3", "CONFIG1.BAK"})
    dir.write(other, "the supervisor's");
  valdor::config::settleUnfinishedSave();
  Files expected = before;
  for (const char* other : {"CONFIG1.DAT.keep", "CONFIG1.DAT.a1B2c3d", "NOTES.TXT.a1B2c3", "CONFIG1.BAK"})
    expected[other] = "the supervisor's";
  EXPECT_EQ(files(), expected);
}

// Data files of another owner, which the routine writes in place, as the
// account "nobody" in a directory open to all: the same, through copies of
// their bytes. Needs root to make the files another's.
TEST_F(ConfigSave, FilesWrittenInPlaceArePutBackToo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  struct Case {
    const char* what;
    Slots slots;
    std::set<std::string> failAt;
    const char* killAt;
  };
  const Case cases[] = {
      {"a failure at the growth", Slots::Grow, {"grow"}, ""},
      {"a failure at the shrinking", Slots::Shrink, {"shrink"}, ""},
      {"a failure at the company file", Slots::Grow, {"replace CONFIG1.DAT"}, ""},
      {"killed between the set-up files", Slots::Grow, {}, "replace CONFIG1.DAT"},
      {"killed at the growth write", Slots::Grow, {}, "grow"},
      {"killed during a shrink", Slots::Shrink, {}, "shrink"},
  };
  ::chmod(dir.path().c_str(), 01777);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeOld();
    for (const char* name : kDataFiles) ::chmod(name, 0666);
    const Files before = files();
    const Configuration config = changed(c.slots);
    test::ChildProcess child([&] {
      if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) return 3;
      test::Session s;
      try {
        valdor::config::writeConfiguration(s.runtime(), config, [&](const std::string& step) {
          if (step == c.killAt) ::raise(SIGKILL);
          if (c.failAt.count(step)) throw FileError(step + ": failed for the test");
        });
      } catch (const FileError& e) {
        return e.leftNew.empty() ? 1 : 2;
      }
      return 0;
    });
    ASSERT_EQ(child.wait(10s), *c.killAt ? 137 : 1);
    if (std::string(c.killAt) != "grow") {
      EXPECT_EQ(seenByThePrograms(), dataFilesOf(before));
    }
    valdor::config::settleUnfinishedSave();
    EXPECT_EQ(files(), before);
    struct stat st {};
    ::stat("CONFIG3.DAT", &st);
    EXPECT_EQ(st.st_uid, 0u) << "the file kept its owner";
  }
}

}  // namespace
