// The trainee file's lock is held from the read to the write only: no
// pause, wait or message of a session holds it, and nothing another
// session does slips in between MAIN's read and its write of a grade.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "main_sessions.h"
#include "records.h"
#include "text.h"

namespace {

using namespace sessions;
using valdor::TraineeRecord;

// ---- the lock is held by no pause, wait or message

// Whether another session could take the lock of the file at `path` now.
bool lockIsFree(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// MAIN's display, which at every look at the keyboard (a key read, a poll
// or a pause) while one of `waits` stands on the screen notes whether
// another session could take the trainee file's lock then; `meanwhile` then
// runs, as another session's doing while that screen waits.
class LockProbingDisplay final : public rt::Display {
 public:
  LockProbingDisplay(rt::VirtualClock& clock, test::KeyScript keys, std::string path, std::vector<std::string> waits,
                     std::function<void(const rt::Screen&)> meanwhile)
      : inner_(clock, std::move(keys)), path_(std::move(path)), waits_(std::move(waits)),
        meanwhile_(std::move(meanwhile)) {
    inner_.record(true);
  }
  void present(const rt::Screen& screen) override { inner_.present(screen); }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override {
    if (!inner_.shownScreens().empty()) {
      const rt::Screen& shown = inner_.shownScreens().back();
      for (const std::string& wait : waits_)
        if (test::find(shown, wait).first != 0) {
          Probe& p = probes[wait];
          ++p.looks;
          if (!lockIsFree(path_)) ++p.locked;
        }
      if (meanwhile_) meanwhile_(shown);
    }
    return inner_.readKey(maxWait, asking);
  }
  void beep() override {}
  void suspend() override {}
  void finish() override {}
  const test::HeadlessDisplay& inner() const { return inner_; }

  struct Probe {
    int looks = 0, locked = 0;
  };
  std::map<std::string, Probe> probes;

 private:
  test::HeadlessDisplay inner_;
  std::string path_;
  std::vector<std::string> waits_;
  std::function<void(const rt::Screen&)> meanwhile_;
};

// Every pause, wait and message of an enrolment and of a grade's recording
// leaves the trainee file free for the other sessions, also when another
// session took the slot, or enrolled the same name, during the pause
// before the write.
TEST(TraineeFileLock, IsHeldByNoPauseWaitOrMessage) {
  using test::trainee;
  using valdor::MainProgram;
  const std::string searching = "PLEASE WAIT WHILE LOOKING FOR AN EMPTY RECORD.";
  const std::string initializing = "PLEASE WAIT WHILE INITIALIZING YOUR TRAINING FILE.";
  const std::string noEmpty = "THERE ARE NO EMPTY FILES AVAILABLE.  PLEASE NOTIFY YOUR SUPERVISOR.";
  const std::string setUp = "***  YOUR FILE IS NOW SETUP FOR CHEMICAL WORKER V-L-D TRAINING.  ***";
  const std::string updating = "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.";
  const test::KeyScript enrol = test::KeyScript{}.type("Y").line("42").type("2Y").idle();
  const struct {
    const char* what;
    std::vector<test::Trainee> slots;
    SessionRun run;
    std::vector<std::string> waits;  // each must be seen with the file free
    const char* meanwhileName;       // enrolled into slot 2 during the pause before the write
    std::string slot2Name;           // afterwards
  } cases[] = {
      {"enrolment", {trainee("BOB"), test::Trainee{}}, {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), enrol},
       {searching, initializing, setUp}, nullptr, "DANA CRUZ"},
      {"no empty slot at the search", {trainee("BOB"), trainee("CAL")},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), enrol}, {searching, noEmpty}, nullptr, "CAL"},
      {"the slot taken before the write",
       {trainee("BOB"), test::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), enrol},
       {initializing, noEmpty}, "ERIN FOX", "ERIN FOX"},
      {"the same name enrolled before the write",
       {trainee("BOB"), test::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), test::KeyScript{}.type("Y").line("42").type("2Y").space()},
       {initializing, "YOUR FILE WAS FOUND"}, "DANA CRUZ", "DANA CRUZ"},
      {"a grade", {trainee("BOB"), trainee("ANN LEE")},
       {&MainProgram::StoreResult, returnBlock(valdor::kGraded, 3, 70, "ANN LEE"), {}}, {updating}, nullptr, "ANN LEE"},
      {"a grade for a trainee not on file", {trainee("BOB"), trainee("ANN LEE")},
       {&MainProgram::StoreResult, returnBlock(valdor::kGraded, 3, 70, "ANN LEA"), {}},
       {updating, "THIS SESSION HAS `NOT' BEEN RECORDED."}, nullptr, "ANN LEE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    test::Installation{}.writeSetupFiles(dir);
    const std::string before = test::writeTrainees(dir, c.slots);
    const std::string path = dir.path() + "/CONFIG3.DAT";
    bool taken = false;
    auto meanwhile = [&](const rt::Screen& shown) {
      if (!c.meanwhileName || taken || test::find(shown, initializing).first == 0) return;
      const std::string record = test::traineeRecord(trainee(c.meanwhileName));
      const int fd = ::open(path.c_str(), O_RDWR);
      ASSERT_EQ(::pwrite(fd, record.data(), 79, 79), 79);
      ::close(fd);
      taken = true;
    };
    rt::VirtualClock clock;
    LockProbingDisplay display(clock, c.run.keys, path, c.waits, meanwhile);
    runMain(display, clock, c.run.first, c.run.block);
    EXPECT_EQ(taken, c.meanwhileName != nullptr);
    for (const std::string& wait : c.waits) {
      EXPECT_GT(display.probes[wait].looks, 0) << "never waited at " << wait;
      EXPECT_EQ(display.probes[wait].locked, 0) << "the file stayed locked at " << wait;
    }
    EXPECT_TRUE(atCourseOptions(display.inner())) << "ended elsewhere";
    const std::string after = dir.read("CONFIG3.DAT");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, 79), before.substr(0, 79));
    EXPECT_EQ(test::field(after, 79, 2, TraineeRecord::traineeName.offset, 35), rt::fit(c.slot2Name, 35));
  }
}

// ---- nothing slips in between the read and the write of a grade

// A session's update of the trainee's record as MAIN makes it: under the
// lock, the record read and written back with a new identification number.
int changeIdNumber(const std::string& path, long record) {
  rt::RecordFile file(path, TraineeRecord::kLength);
  file.lock();
  file.read(record);
  file.set(TraineeRecord::idNumber, "NEW ID");
  file.write(record);
  file.unlock();
  return 0;
}

// MAIN records a grade in a child that the test steps system call by system
// call. Right after MAIN's first read of the trainee file, another session
// sets out to change the same record; before each further call of MAIN, up
// to the end of its write, the test lets that session go as far as it can
// (to its end, or to a wait for the lock). Had MAIN left the lock anywhere
// between its read and its write, the other's change would be written
// first and then lost under MAIN's record, or MAIN's grade lost under the
// other's.
TEST(GradeRecording, NoOtherSessionWritesTheRecordBetweenTheReadAndTheWrite) {
  test::ScratchDir dir;
  test::Installation{}.writeSetupFiles(dir);
  test::writeTrainees(dir, {test::trainee("BOB"), test::trainee("ANN LEE")});
  const std::string path = dir.path() + "/CONFIG3.DAT";
  const std::filesystem::path file = std::filesystem::canonical(path);

  const pid_t main = ::fork();
  ASSERT_GE(main, 0);
  if (main == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(77);
    ::raise(SIGSTOP);
    rt::VirtualClock clock;
    test::HeadlessDisplay display(clock);
    display.record(true);
    runMain(display, clock, &valdor::MainProgram::StoreResult, returnBlock(valdor::kGraded, 4, 85, "ANN LEE"));
    ::_exit(atCourseOptions(display) ? 0 : 1);
  }
  struct Reaper {
    pid_t pid;
    ~Reaper() {
      if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
    }
  } reaper{main};
  int status = 0;
  ASSERT_EQ(::waitpid(main, &status, 0), main);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tracing of processes here";
  ASSERT_TRUE(WIFSTOPPED(status));
  ASSERT_EQ(::ptrace(PTRACE_SETOPTIONS, main, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);

  auto onTraineeFile = [&](std::uint64_t fd) {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(main) + "/fd/" + std::to_string(fd), ec);
    return !ec && target == file;
  };
  std::optional<test::ChildProcess> other;
  std::optional<int> otherEnded;
  // Lets the other session run until it has ended or waits for the lock.
  auto letOtherGoOn = [&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!otherEnded && !test::lockIsAwaited(path) && std::chrono::steady_clock::now() < deadline)
      otherEnded = other->wait(std::chrono::milliseconds(1));
    return otherEnded || test::lockIsAwaited(path);
  };
  enum { BeforeTheRead, BetweenReadAndWrite } phase = BeforeTheRead;
  std::uint64_t callNumber = 0, callFd = 0;
  bool written = false;
  int signal = 0;
  while (!written) {
    ASSERT_EQ(::ptrace(PTRACE_SYSCALL, main, nullptr, signal), 0);
    ASSERT_EQ(::waitpid(main, &status, 0), main);
    ASSERT_TRUE(WIFSTOPPED(status)) << "MAIN ended before its write";
    signal = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    ASSERT_GT(::ptrace(PTRACE_GET_SYSCALL_INFO, main, sizeof info, &info), 0);
    if (phase == BetweenReadAndWrite) {
      ASSERT_TRUE(letOtherGoOn()) << "the other session neither ended nor waited";
    }
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
      callNumber = info.entry.nr;
      callFd = info.entry.args[0];
      continue;
    }
    if (info.op != PTRACE_SYSCALL_INFO_EXIT || !onTraineeFile(callFd)) continue;
    if (phase == BeforeTheRead && callNumber == SYS_pread64) {
      other.emplace([&] { return changeIdNumber(path, 2); });
      phase = BetweenReadAndWrite;
      ASSERT_TRUE(letOtherGoOn()) << "the other session neither ended nor waited";
    } else if (phase == BetweenReadAndWrite && callNumber == SYS_pwrite64) {
      written = true;
    }
  }
  ASSERT_EQ(::ptrace(PTRACE_DETACH, main, nullptr, nullptr), 0);
  ASSERT_EQ(::waitpid(main, &status, 0), main);
  reaper.pid = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "MAIN did not end at the course options";
  if (!otherEnded) otherEnded = other->wait(std::chrono::seconds(20));
  EXPECT_EQ(otherEnded, std::optional<int>(0));
  const std::string after = dir.read("CONFIG3.DAT");
  EXPECT_EQ(test::field(after, 79, 2, TraineeRecord::lessonGrades(4).offset, 3), " 85") << "MAIN's grade was lost";
  EXPECT_EQ(test::field(after, 79, 2, TraineeRecord::idNumber.offset, 9), rt::fit("NEW ID", 9))
      << "the other session's change was lost";
  EXPECT_EQ(after.substr(0, 79), test::traineeRecord(test::trainee("BOB")));
}

}  // namespace
