// Sessions of MAIN on the same installation at once, in separate
// processes: enrolments never share a slot or enrol one name twice, a
// session on its error screen holds up no other, and what another session
// wrote meanwhile is never lost.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <deque>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "error_screen.h"
#include "headless_display.h"
#include "main_fixture.h"
#include "main_sessions.h"
#include "records.h"
#include "text.h"

namespace {

using namespace sessions;
using valdor::TraineeRecord;

// Scripted keys, but pauses take real time, so that both processes are
// inside their read-to-write steps at the same moment. Notes which of the
// two endings of an enrolment it showed.
class RealTimeDisplay final : public rt::Display {
 public:
  explicit RealTimeDisplay(std::string keys) : keys_(keys.begin(), keys.end()) {}
  void present(const rt::Screen& screen) override {
    if (test::find(screen, "YOUR FILE IS NOW SETUP").first) enrolled = true;
    if (test::find(screen, "THERE ARE NO EMPTY FILES AVAILABLE").first) refused = true;
    if (test::find(screen, "YOUR FILE WAS FOUND").first == 1) found = true;
  }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override {
    if (!asking || keys_.empty()) {
      if (!asking) std::this_thread::sleep_for(maxWait);
      if (asking) throw test::ScriptExhausted();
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

// How an enrolment ended, as the exit status of its process.
enum Ending { Enrolled = 0, Refused = 1, FoundOnFile = 2, Other = 3 };

// The enrolment of one trainee.
int enrolInChild(const std::string& name) {
  rt::RealClock clock;
  RealTimeDisplay display("Y" + name.substr(0, 4) + "\n2Yz");
  rt::Settings settings;
  settings.countMicros = 20;  // the 9232 and 9200 counts around the read take about 0.2 s each
  try {
    if (!runMain(display, clock, &valdor::MainProgram::AskToBeAdded, newcomer(name), settings).scriptExhausted)
      return Other;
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
    test::Installation{}.writeSetupFiles(dir);
    const std::string before = test::traineeRecord(test::trainee("ANN")) + test::emptySlots(c.freeSlots) +
                               test::traineeRecord(test::trainee("BOB"));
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

// One session's write fails: it shows the error screen and waits there for
// a key. Meanwhile another session reads and writes the same file, the
// same slot even, and is not held up. After the key the first session
// takes the file again and writes on top of what the other wrote.
TEST(SessionOnItsErrorScreen, HoldsUpNoOtherAndLosesNothingTheOtherWrote) {
  using test::trainee;
  using valdor::MainProgram;
  const rt::Field grade1 = TraineeRecord::lessonGrades(1), grade3 = TraineeRecord::lessonGrades(3);
  const struct {
    const char* what;
    std::vector<test::Trainee> slots;
    SessionRun waiting;  // its writes at record 2 or later fail until the key
    SessionRun other;
    const char* waitingShows;  // on its way from the error screen to the course options
    std::vector<std::tuple<long, rt::Field, std::string>> after;
  } cases[] = {
      {"grades of one trainee",
       {trainee("BOB"), trainee("ANN LEE")},
       {&MainProgram::StoreResult, returnBlock(valdor::kGraded, 3, 70, "ANN LEE"), test::KeyScript{}.space()},
       {&MainProgram::StoreResult, returnBlock(valdor::kGraded, 1, 90, "ANN LEE"), {}},
       "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.",
       {{2, grade1, " 90"}, {2, grade3, " 70"}, {1, grade1, "   "}}},
      {"two enrolments, the slot taken meanwhile",
       {trainee("BOB"), test::Trainee{}, test::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), test::KeyScript{}.type("Y").line("42").type("2Y").space().type("z")},
       {&MainProgram::AskToBeAdded, newcomer("ERIN FOX"), test::KeyScript{}.type("Y").line("7").type("2Yz")},
       "***  YOUR FILE IS NOW SETUP FOR CHEMICAL WORKER V-L-D TRAINING.  ***",
       {{2, TraineeRecord::traineeName, rt::fit("ERIN FOX", 35)},
        {3, TraineeRecord::traineeName, rt::fit("DANA CRUZ", 35)},
        {3, TraineeRecord::idNumber, rt::fit("42", 9)}}},
      {"one trainee enrolled by two sessions",
       {trainee("BOB"), test::Trainee{}, test::Trainee{}},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), test::KeyScript{}.type("Y").line("42").type("2Y").space().space()},
       {&MainProgram::AskToBeAdded, newcomer("DANA CRUZ"), test::KeyScript{}.type("Y").line("7").type("3Yz")},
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
    test::Installation{}.writeSetupFiles(dir);
    const std::string before = test::writeTrainees(dir, c.slots);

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
      test::HeadlessDisplay display(clock, c.other.keys);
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
      EXPECT_EQ(test::field(after, 79, record, field.offset, field.width), value) << "record " << record;
  }
}

// Another session holds the lock, having read the trainee's record, while
// MAIN comes to record a grade: MAIN waits for the lock and reads the
// record after the other's write, so neither change is lost.
TEST(GradeRecording, WaitsForASessionThatHoldsTheLockAndKeepsItsChange) {
  test::ScratchDir dir;
  test::Installation{}.writeSetupFiles(dir);
  test::writeTrainees(dir, {test::trainee("BOB"), test::trainee("ANN LEE")});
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
  test::HeadlessDisplay display(clock);
  display.record(true);
  runMain(display, clock, &valdor::MainProgram::StoreResult, returnBlock(valdor::kGraded, 4, 85, "ANN LEE"));
  EXPECT_EQ(holder.wait(std::chrono::seconds(20)), std::optional<int>(0));
  EXPECT_TRUE(atCourseOptions(display));
  const std::string after = dir.read("CONFIG3.DAT");
  EXPECT_EQ(test::field(after, 79, 2, TraineeRecord::idNumber.offset, 9), rt::fit("NEW ID", 9));
  EXPECT_EQ(test::field(after, 79, 2, TraineeRecord::lessonGrades(4).offset, 3), " 85");
}

}  // namespace
