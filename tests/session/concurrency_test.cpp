// Sessions of MAIN on the same installation at once, in separate
// processes: enrolments never share a slot or enrol one name twice, a
// session on its error screen holds up no other, and what another session
// wrote meanwhile is never lost. The trainee file's lock is held from the
// read to the write only: no pause, wait or message of a session holds it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "error_screen.h"
#include "headless_display.h"
#include "main_fixture.h"
#include "records.h"
#include "text.h"

namespace {

using valdor::TraineeRecord;

// Scripted keys, but pauses take real time, so that both processes are
// inside their read-to-write steps at the same moment. Notes which of the
// two endings of an enrolment it showed.
class RealTimeDisplay final : public rt::Display {
 public:
  explicit RealTimeDisplay(std::string keys) : keys_(keys.begin(), keys.end()) {}
  void present(const rt::Screen& screen) override {
    if (screen.find("YOUR FILE IS NOW SETUP").first) enrolled = true;
    if (screen.find("THERE ARE NO EMPTY FILES AVAILABLE").first) refused = true;
    if (screen.find("YOUR FILE WAS FOUND").first == 1) found = true;
  }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override {
    if (!asking || keys_.empty()) {
      if (!asking) std::this_thread::sleep_for(maxWait);
      if (asking) throw rt::ScriptExhausted();
      return std::nullopt;
    }
    const char c = keys_.front();
    keys_.pop_front();
    return rt::Key::character(static_cast<std::uint8_t>(c == '\n' ? 13 : c));
  }
  void beep() override {}
  void suspend() override {}
  void finish() override {}

  bool enrolled = false, refused = false, found = false;

 private:
  std::deque<char> keys_;
};

void writeSetupFiles(const test::ScratchDir& dir) {
  const fixture::Setup setup;
  dir.write("CONFIG1.DAT", fixture::companyFile(setup));
  dir.write("CONFIG2.DAT", fixture::setupFile(setup));
}

// How an enrolment ended, as the exit status of its process.
enum Ending { Enrolled = 0, Refused = 1, FoundOnFile = 2, Other = 3 };

// The enrolment of one trainee.
int enrolInChild(const std::string& name) {
  rt::RealClock clock;
  RealTimeDisplay display("Y" + name.substr(0, 4) + "\n2Yz");
  rt::Settings settings;
  settings.countMicros = 20;  // the 9232 and 9200 counts around the read take about 0.2 s each
  rt::Runtime rt(display, clock, settings);
  valdor::CommonBlock block;
  block.traineeName = name;
  block.driveSetupCode = "3";
  valdor::MainProgram program(rt, block);
  valdor::installErrorScreen(rt, valdor::kMainErrorScreen);
  program.ReadSetupWorkValues();
  try {
    program.RunFrom({&valdor::MainProgram::AskToBeAdded});
  } catch (const rt::ScriptExhausted&) {
  } catch (...) {
    return Other;
  }
  const int endings = display.enrolled + display.refused + display.found;
  if (endings != 1) return Other;
  return display.enrolled ? Enrolled : display.refused ? Refused : FoundOnFile;
}

// Both sessions start their enrolment at the same moment.
TEST(ConcurrentEnrolment, NeitherTwoTraineesInOneSlotNorOneTraineeInTwo) {
  const struct {
    const char* what;
    std::string names[2];
    int freeSlots;
    Ending second;  // how the session that comes second ends
  } cases[] = {
      {"two trainees, one free slot", {"FIRST TRAINEE", "SECOND TRAINEE"}, 1, Refused},
      {"one trainee in two sessions, two free slots", {"SAME TRAINEE", "SAME TRAINEE"}, 2, FoundOnFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    writeSetupFiles(dir);
    const std::string before = fixture::traineeRecord(fixture::trainee("ANN")) + fixture::emptySlots(c.freeSlots) +
                               fixture::traineeRecord(fixture::trainee("BOB"));
    dir.write("CONFIG3.DAT", before);

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) {
      pids[i] = ::fork();
      ASSERT_GE(pids[i], 0);
      if (pids[i] == 0) {
        ::close(go[1]);
        char ch;
        if (::read(go[0], &ch, 1) != 1) ::_exit(4);
        ::_exit(enrolInChild(c.names[i]));
      }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);  // both start at once
    ::close(go[1]);
    int endings[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2; ++i) {
      int status = 0;
      ASSERT_EQ(::waitpid(pids[i], &status, 0), pids[i]);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      ASSERT_TRUE(code == Enrolled || code == c.second) << "child " << i << " ended with " << code;
      ++endings[code];
    }
    EXPECT_EQ(endings[Enrolled], 1) << "one enrolment";
    EXPECT_EQ(endings[c.second], 1);

    // Only the first free slot changed; it holds one of the two.
    const std::string after = dir.read("CONFIG3.DAT");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, 79), before.substr(0, 79));
    EXPECT_EQ(after.substr(158), before.substr(158));
    const std::string slot = after.substr(79, 79);
    EXPECT_EQ(slot.substr(0, 1), "!");
    const std::string stored = rt::trimRight(slot.substr(1, 35));
    EXPECT_TRUE(stored == c.names[0] || stored == c.names[1]) << stored;
  }
}

// ---- a session held on its error screen while another uses the file

// MAIN from one of its screens, as the start-up leaves it: the error trap
// and the set-up work values first. Ends when the keys run out.
void runMain(rt::Display& display, rt::Clock& clock, valdor::StepFn first, const valdor::CommonBlock& block) {
  rt::Runtime rt(display, clock, test::Session::quickSettings());
  valdor::MainProgram program(rt, block);
  valdor::installErrorScreen(rt, valdor::kMainErrorScreen);
  program.ReadSetupWorkValues();
  try {
    program.RunFrom({first});
  } catch (const rt::ScriptExhausted&) {
  }
}

bool atCourseOptions(const rt::Screen* screen) {
  return screen && screen->find("***  COURSE OPTIONS  ***").first == 4;
}
bool atCourseOptions(const rt::HeadlessDisplay& display) {
  return !display.shownScreens().empty() && atCourseOptions(&display.shownScreens().back());
}

// Writes at or past this many bytes of any file of the process fail (as on
// a full disk) until lifted; the signal of such a write is ignored.
void limitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}
void liftFileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

struct SessionRun {
  valdor::StepFn first;
  valdor::CommonBlock block;
  rt::KeyScript keys;
};

valdor::CommonBlock newcomer(const std::string& name) {
  valdor::CommonBlock b;
  b.traineeName = name;
  b.driveSetupCode = "3";
  return b;
}

// One session's write fails: it shows the error screen and waits there for
// a key. Meanwhile another session reads and writes the same file, the
// same slot even, and is not held up. After the key the first session
// takes the file again and writes on top of what the other wrote.
TEST(SessionOnItsErrorScreen, HoldsUpNoOtherAndLosesNothingTheOtherWrote) {
  using fixture::trainee;
  using valdor::MainProgram;
  const rt::Field grade1 = TraineeRecord::lessonGrades(1), grade3 = TraineeRecord::lessonGrades(3);
  const struct {
    const char* what;
    std::vector<fixture::Trainee> slots;
    SessionRun waiting;  // its writes at record 2 or later fail until the key
    SessionRun other;
    const char* waitingShows;  // on its way from the error screen to the course options
    std::vector<std::tuple<long, rt::Field, std::string>> after;
  } cases[] = {
      {"grades of one trainee",
       {trainee("BOB"), trainee("ANN LEE")},
       {&MainProgram::StoreResult, returnBlock(valdor::kGraded, 3, 70, "ANN LEE"), rt::KeyScript{}.space()},
       {&MainProgram::StoreResult, returnBlock(valdor::kGraded, 1, 90, "ANN LEE"), {}},
       "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.",
       {{2, grade1, " 90"}, {2, grade3, " 70"}, {1, grade1, "   "}}},
      {"two enrolments, the slot taken meanwhile",
       {trainee("BOB"), fixture::Trainee{}, fixture::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), rt::KeyScript{}.type("Y").line("42").type("2Y").space().type("z")},
       {&MainProgram::AskToBeAdded, newcomer("ERIN FOX"), rt::KeyScript{}.type("Y").line("7").type("2Yz")},
       "***  YOUR FILE IS NOW SETUP FOR CHEMICAL WORKER V-L-D TRAINING.  ***",
       {{2, TraineeRecord::traineeName, rt::fit("ERIN FOX", 35)},
        {3, TraineeRecord::traineeName, rt::fit("DANA CRUZ", 35)},
        {3, TraineeRecord::idNumber, rt::fit("42", 9)}}},
      {"one trainee enrolled by two sessions",
       {trainee("BOB"), fixture::Trainee{}, fixture::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), rt::KeyScript{}.type("Y").line("42").type("2Y").space().space()},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), rt::KeyScript{}.type("Y").line("7").type("3Yz")},
       "----------- YOUR FILE WAS FOUND --------------------------",
       {{2, TraineeRecord::traineeName, rt::fit("DANA CRUZ", 35)},
        {2, TraineeRecord::idNumber, rt::fit("7", 9)},
        {2, TraineeRecord::lessonGrades(2), "999"},
        {3, TraineeRecord::slotStatus, "&"},
        {3, TraineeRecord::traineeName, std::string(35, ' ')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    writeSetupFiles(dir);
    std::string before;
    for (const auto& t : c.slots) before += fixture::traineeRecord(t);
    dir.write("CONFIG3.DAT", before);

    test::Rendezvous errorScreen;
    test::ChildProcess waiting([&] {
      rt::VirtualClock clock;
      test::HoldingDisplay display(clock, c.waiting.keys, "U N R E C O V E R A B L E  E R R O R", errorScreen,
                                   liftFileSizeLimit);
      limitFileSize(TraineeRecord::kLength);
      runMain(display, clock, c.waiting.first, c.waiting.block);
      if (!atCourseOptions(display.lastScreen())) return 1;
      return display.wasShown(c.waitingShows) ? 0 : 2;
    });
    ASSERT_TRUE(errorScreen.reached(std::chrono::seconds(20))) << "the write did not fail";

    test::ChildProcess other([&] {
      rt::VirtualClock clock;
      rt::HeadlessDisplay display(clock, c.other.keys);
      display.record(true);
      runMain(display, clock, c.other.first, c.other.block);
      return atCourseOptions(display) ? 0 : 1;
    });
    EXPECT_EQ(other.wait(std::chrono::seconds(20)), std::optional<int>(0)) << "the other session was held up";

    errorScreen.release();
    EXPECT_EQ(waiting.wait(std::chrono::seconds(20)), std::optional<int>(0));
    const std::string after = dir.read("CONFIG3.DAT");
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [record, field, value] : c.after)
      EXPECT_EQ(fixture::field(after, 79, record, field.offset, field.width), value) << "record " << record;
  }
}

// Another session holds the lock, having read the trainee's record, while
// MAIN comes to record a grade: MAIN waits for the lock and reads the
// record after the other's write, so neither change is lost.
TEST(GradeRecording, WaitsForASessionThatHoldsTheLockAndKeepsItsChange) {
  test::ScratchDir dir;
  writeSetupFiles(dir);
  dir.write("CONFIG3.DAT", fixture::traineeRecord(fixture::trainee("BOB")) +
                               fixture::traineeRecord(fixture::trainee("ANN LEE")));
  const std::string path = dir.path() + "/CONFIG3.DAT";

  test::Rendezvous locked;
  test::ChildProcess holder([&] {
    rt::RecordFile file(path, TraineeRecord::kLength);
    file.lock();
    file.read(2);
    locked.tell();
    // Writes once MAIN waits for the lock (or gives up waiting for that).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!test::lockIsAwaited(path) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    file.set(TraineeRecord::idNumber, "NEW ID");
    file.write(2);
    file.unlock();
    return 0;
  });
  ASSERT_TRUE(locked.reached(std::chrono::seconds(20)));
  rt::VirtualClock clock;
  rt::HeadlessDisplay display(clock);
  display.record(true);
  runMain(display, clock, &valdor::MainProgram::StoreResult, returnBlock(valdor::kGraded, 4, 85, "ANN LEE"));
  EXPECT_EQ(holder.wait(std::chrono::seconds(20)), std::optional<int>(0));
  EXPECT_TRUE(atCourseOptions(display));
  const std::string after = dir.read("CONFIG3.DAT");
  EXPECT_EQ(fixture::field(after, 79, 2, TraineeRecord::idNumber.offset, 9), rt::fit("NEW ID", 9));
  EXPECT_EQ(fixture::field(after, 79, 2, TraineeRecord::lessonGrades(4).offset, 3), " 85");
}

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
  LockProbingDisplay(rt::VirtualClock& clock, rt::KeyScript keys, std::string path, std::vector<std::string> waits,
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
        if (shown.find(wait).first != 0) {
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
  const rt::HeadlessDisplay& inner() const { return inner_; }

  struct Probe {
    int looks = 0, locked = 0;
  };
  std::map<std::string, Probe> probes;

 private:
  rt::HeadlessDisplay inner_;
  std::string path_;
  std::vector<std::string> waits_;
  std::function<void(const rt::Screen&)> meanwhile_;
};

// Every pause, wait and message of an enrolment and of a grade's recording
// leaves the trainee file free for the other sessions, also when another
// session took the slot, or enrolled the same name, during the pause
// before the write.
TEST(TraineeFileLock, IsHeldByNoPauseWaitOrMessage) {
  using fixture::trainee;
  using valdor::MainProgram;
  const std::string searching = "PLEASE WAIT WHILE LOOKING FOR AN EMPTY RECORD.";
  const std::string initializing = "PLEASE WAIT WHILE INITIALIZING YOUR TRAINING FILE.";
  const std::string noEmpty = "THERE ARE NO EMPTY FILES AVAILABLE.  PLEASE NOTIFY YOUR SUPERVISOR.";
  const std::string setUp = "***  YOUR FILE IS NOW SETUP FOR CHEMICAL WORKER V-L-D TRAINING.  ***";
  const std::string updating = "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.";
  const rt::KeyScript enrol = rt::KeyScript{}.type("Y").line("42").type("2Y").idle();
  const struct {
    const char* what;
    std::vector<fixture::Trainee> slots;
    SessionRun run;
    std::vector<std::string> waits;  // each must be seen with the file free
    const char* meanwhileName;       // enrolled into slot 2 during the pause before the write
    std::string slot2Name;           // afterwards
  } cases[] = {
      {"enrolment", {trainee("BOB"), fixture::Trainee{}}, {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), enrol},
       {searching, initializing, setUp}, nullptr, "DANA CRUZ"},
      {"no empty slot at the search", {trainee("BOB"), trainee("CAL")},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), enrol}, {searching, noEmpty}, nullptr, "CAL"},
      {"the slot taken before the write",
       {trainee("BOB"), fixture::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), enrol},
       {initializing, noEmpty}, "ERIN FOX", "ERIN FOX"},
      {"the same name enrolled before the write",
       {trainee("BOB"), fixture::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), rt::KeyScript{}.type("Y").line("42").type("2Y").space()},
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
    writeSetupFiles(dir);
    std::string before;
    for (const auto& t : c.slots) before += fixture::traineeRecord(t);
    dir.write("CONFIG3.DAT", before);
    const std::string path = dir.path() + "/CONFIG3.DAT";
    bool taken = false;
    auto meanwhile = [&](const rt::Screen& shown) {
      if (!c.meanwhileName || taken || shown.find(initializing).first == 0) return;
      const std::string record = fixture::traineeRecord(trainee(c.meanwhileName));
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
    EXPECT_EQ(fixture::field(after, 79, 2, TraineeRecord::traineeName.offset, 35), rt::fit(c.slot2Name, 35));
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
  writeSetupFiles(dir);
  dir.write("CONFIG3.DAT", fixture::traineeRecord(fixture::trainee("BOB")) +
                               fixture::traineeRecord(fixture::trainee("ANN LEE")));
  const std::string path = dir.path() + "/CONFIG3.DAT";
  const std::filesystem::path file = std::filesystem::canonical(path);

  const pid_t main = ::fork();
  ASSERT_GE(main, 0);
  if (main == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(77);
    ::raise(SIGSTOP);
    rt::VirtualClock clock;
    rt::HeadlessDisplay display(clock);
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
  EXPECT_EQ(fixture::field(after, 79, 2, TraineeRecord::lessonGrades(4).offset, 3), " 85") << "MAIN's grade was lost";
  EXPECT_EQ(fixture::field(after, 79, 2, TraineeRecord::idNumber.offset, 9), rt::fit("NEW ID", 9))
      << "the other session's change was lost";
  EXPECT_EQ(after.substr(0, 79), fixture::traineeRecord(fixture::trainee("BOB")));
}

}  // namespace
